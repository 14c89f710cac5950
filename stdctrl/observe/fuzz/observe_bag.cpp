#include "stdctrl/observe/fuzz/observe_bag.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "stdctrl/observe/src/observe_interfaces.h"

namespace VXRHCRVH__000Ctrl::fuzz {
namespace {

[[noreturn]] void failRead(std::string_view progId, const char* why) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(progId.size()), progId.data(), why);
  std::abort();
}

constexpr std::string_view kSavedControls[] = {kBarProgId, kIndicatorProgId};

std::vector<std::uint8_t> imageOf(plat::ControlHost& host, std::string_view name) {
  plat::ComPtr<plat::PropertyBag> out = plat::makePropertyBag();
  plat::ControlPropertyBag bag(out.get());
  host.Item(name)->WriteProperties(bag);
  return out->image();
}

}  // namespace

void readObserveControlsFromBag(const std::uint8_t* data, std::size_t size) {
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
  for (std::string_view progId : kSavedControls) {
    plat::AddOptions options;
    options.saved = saved.get();
    try {
      host.Add(progId, "Read", options);
    } catch (const plat::ComError&) {
      if (host.Count() != 0) failRead(progId, "a refused bag left the control in its container");
      continue;
    }
    host.Visible("Read", true);
    plat::UpdateWindow(host.windowOf("Read"));
    const std::vector<std::uint8_t> image = imageOf(host, "Read");
    plat::ComPtr<plat::PropertyBag> again = plat::makePropertyBag();
    again->loadImage(image);
    plat::AddOptions reread;
    reread.saved = again.get();
    try {
      host.Add(progId, "Again", reread);
    } catch (const plat::ComError&) {
      failRead(progId, "a control refused the properties it wrote");
    }
    if (imageOf(host, "Again") != image) failRead(progId, "written properties do not read back");
    host.Remove("Again");
    host.Remove("Read");
  }
  form.Unload();
}

}  // namespace VXRHCRVH__000Ctrl::fuzz
