#include "ddcontrols/fuzz/controls_bag.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "ddcontrols/controls.h"
#include "platform/com/persistence.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"

namespace VXRControls::fuzz {
namespace {

[[noreturn]] void fail(std::string_view progId, const char* why) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(progId.size()), progId.data(), why);
  std::abort();
}

constexpr std::string_view kLibraryProgIds[] = {kImageListProgId, kMenuItemProgId,
                                                kToolTipProgId,   kEditProgId,
                                                kDisplayProgId,   kDisplayStackProgId};

std::vector<std::uint8_t> savedImage(plat::ControlHost& host, std::string_view name) {
  plat::ComPtr<plat::PropertyBag> out = plat::makePropertyBag();
  plat::ControlPropertyBag bag(out.get());
  host.Item(name)->WriteProperties(bag);
  return out->image();
}

}  // namespace

void readControlsFromBag(const std::uint8_t* data, std::size_t size) {
  plat::ComPtr<plat::PropertyBag> saved = plat::makePropertyBag();
  try {
    saved->loadImage(std::span<const std::uint8_t>(data, size));
  } catch (const plat::ComError&) {
    return;  // not a bag: the bag reader's own target covers it
  }
  plat::FixedTextMetric metric;
  plat::ScopedTextMetric scoped(metric);
  plat::Form form;
  form.Load();
  plat::ControlHost host(form.hWnd(), &form.scale());
  for (std::string_view progId : kLibraryProgIds) {
    plat::AddOptions options;
    options.saved = saved.get();
    try {
      host.Add(progId, "Read", options);
    } catch (const plat::ComError&) {
      if (host.Count() != 0) fail(progId, "a refused bag left the control in its container");
      continue;
    }
    // What was read paints.
    host.Visible("Read", true);
    plat::UpdateWindow(host.windowOf("Read"));
    const std::vector<std::uint8_t> image = savedImage(host, "Read");
    plat::ComPtr<plat::PropertyBag> again = plat::makePropertyBag();
    again->loadImage(image);
    plat::AddOptions reread;
    reread.saved = again.get();
    try {
      host.Add(progId, "Again", reread);
    } catch (const plat::ComError&) {
      fail(progId, "a control refused the properties it wrote");
    }
    if (savedImage(host, "Again") != image) fail(progId, "written properties do not read back");
    host.Remove("Again");
    host.Remove("Read");
  }
  form.Unload();
}

}  // namespace VXRControls::fuzz
