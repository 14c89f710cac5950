// The check every fuzz target of saved control properties makes: controls created by ProgID
// read a property bag image, and what they take they write back so that it reads again the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"

namespace testing_support {

namespace control_bag_detail {

[[noreturn]] inline void failReading(std::string_view progId, const char* why) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(progId.size()), progId.data(), why);
  std::abort();
}

inline std::vector<std::uint8_t> writtenImage(plat::ControlHost& host, std::string_view name) {
  plat::ComPtr<plat::PropertyBag> out = plat::makePropertyBag();
  plat::ControlPropertyBag bag(out.get());
  host.Item(name)->WriteProperties(bag);
  return out->image();
}

}  // namespace control_bag_detail

// Loads the bytes as a property bag image and has each control of the ProgIDs read its
// properties from it. A control either refuses the bag with an automation error (and is not
// added) or takes it; one that takes it (shown and painted first, with paint) must write
// properties that a fresh control reads back to the same bag. Aborts otherwise.
inline void readControlsFromBag(const std::uint8_t* data, std::size_t size,
                                std::span<const std::string_view> progIds, bool paint) {
  using control_bag_detail::failReading;
  using control_bag_detail::writtenImage;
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
  for (std::string_view progId : progIds) {
    plat::AddOptions options;
    options.saved = saved.get();
    try {
      host.Add(progId, "Read", options);
    } catch (const plat::ComError&) {
      if (host.Count() != 0) failReading(progId, "a refused bag left the control in its container");
      continue;
    }
    if (paint) {
      host.Visible("Read", true);
      plat::UpdateWindow(host.windowOf("Read"));
    }
    const std::vector<std::uint8_t> image = writtenImage(host, "Read");
    plat::ComPtr<plat::PropertyBag> again = plat::makePropertyBag();
    again->loadImage(image);
    plat::AddOptions reread;
    reread.saved = again.get();
    try {
      host.Add(progId, "Again", reread);
    } catch (const plat::ComError&) {
      failReading(progId, "a control refused the properties it wrote");
    }
    if (writtenImage(host, "Again") != image)
      failReading(progId, "written properties do not read back");
    host.Remove("Again");
    host.Remove("Read");
  }
  form.Unload();
}

}  // namespace testing_support
