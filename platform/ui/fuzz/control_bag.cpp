#include "platform/ui/fuzz/control_bag.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"
#include "platform/ui/intrinsic_controls.h"

namespace plat::uifuzz {
namespace {

[[noreturn]] void fail(std::string_view progId, const char* why) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(progId.size()), progId.data(), why);
  std::abort();
}

constexpr std::string_view kProgIds[] = {
    ui::kTextBoxProgId,       ui::kHScrollBarProgId,  ui::kVScrollBarProgId,   ui::kTimerProgId,
    ui::kCommandButtonProgId, ui::kCheckBoxProgId,    ui::kOptionButtonProgId, ui::kFrameProgId,
    ui::kLabelProgId,         ui::kPictureBoxProgId,  ui::kImageProgId,        ui::kLineProgId,
    ui::kShapeProgId,         ui::kComboBoxProgId,    ui::kListBoxProgId,      ui::kTabStripProgId,
    ui::kImageListProgId,     ui::kProgressBarProgId, ui::kRichTextBoxProgId,
};

std::vector<std::uint8_t> written(ControlHost& host, std::string_view name) {
  ComPtr<PropertyBag> out = makePropertyBag();
  ControlPropertyBag bag(out.get());
  host.Item(name)->WriteProperties(bag);
  return out->image();
}

}  // namespace

void readControlsFromBag(const std::uint8_t* data, std::size_t size) {
  ComPtr<PropertyBag> saved = makePropertyBag();
  try {
    saved->loadImage(std::span<const std::uint8_t>(data, size));
  } catch (const ComError&) {
    return;  // not a bag: the bag reader's own target covers it
  }
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  Form form;
  form.Load();
  ControlHost host(form.hWnd(), &form.scale());
  for (std::string_view progId : kProgIds) {
    AddOptions options;
    options.saved = saved.get();
    try {
      host.Add(progId, "Read", options);
    } catch (const ComError& e) {
      if (host.Count() != 0) fail(progId, "a refused bag left the control in its container");
      continue;
    }
    const std::vector<std::uint8_t> image = written(host, "Read");
    ComPtr<PropertyBag> again = makePropertyBag();
    again->loadImage(image);
    AddOptions reread;
    reread.saved = again.get();
    try {
      host.Add(progId, "Again", reread);
    } catch (const ComError&) {
      fail(progId, "a control refused the properties it wrote");
    }
    if (written(host, "Again") != image) fail(progId, "written properties do not read back");
    host.Remove("Again");
    host.Remove("Read");
  }
  form.Unload();
}

}  // namespace plat::uifuzz
