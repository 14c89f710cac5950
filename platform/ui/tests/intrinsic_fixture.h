// A shown form whose host places intrinsic controls, with their properties read and written
// through the extenders and their events counted, on the deterministic text metric.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <span>
#include <string_view>

#include "platform/draw/text_metric.h"
#include "platform/ui/edit_core.h"
#include "platform/ui/form.h"
#include "testing/ui_harness.h"

namespace intrinsic_fixture {

using namespace plat;

class IntrinsicControlsTest : public ::testing::Test {
 protected:
  IntrinsicControlsTest() {
    ui::setClipboardText("");
    form.Show();
  }
  ControlHost& host() { return form.Controls(); }
  // Adds a control shown at a place in pixels.
  HWND add(std::string_view progId, std::string_view name, RECT place,
           std::string_view container = {}) {
    AddOptions options;
    options.place = &place;
    options.container = container;
    host().Add(progId, name, options);
    host().Visible(name, true);
    ui.pump();
    return host().windowOf(name);
  }
  Variant get(std::string_view control, std::string_view property) {
    return getProperty(host().Extender(control).get(), property);
  }
  void put(std::string_view control, std::string_view property, const Variant& v) {
    putProperty(host().Extender(control).get(), property, v);
  }
  // Counts the control's event.
  int& count(std::string_view control, std::string_view event) {
    int& n = counts_.emplace_back(0);
    host().setHandler(control, event, [&n](std::span<Variant>) { ++n; });
    return n;
  }

  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  Form form;
  std::deque<int> counts_;
};

}  // namespace intrinsic_fixture
