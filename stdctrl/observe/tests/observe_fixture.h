// A shown form that hosts the observe part's controls by ProgID, on the deterministic text
// metric and the manual clock of the harness.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "testing/ui_harness.h"

namespace observe_fixture {

class ObserveHostTest : public ::testing::Test {
 protected:
  ObserveHostTest() {
    form.Move(0, 0, 800 * 15, 600 * 15);
    form.Show();
  }
  // The control placed in pixels and shown, as the class that implements it.
  template <class Control>
  Control* add(std::string_view progId, std::string_view name, plat::RECT place,
               plat::IPropertyBag* saved = nullptr) {
    plat::AddOptions options;
    options.place = &place;
    options.saved = saved;
    plat::IHostedControl* c = form.Controls().Add(progId, name, options);
    form.Controls().Visible(name, true);
    ui.pump();
    return dynamic_cast<Control*>(c);
  }
  // A property of a constituent control of a user control.
  static plat::Variant part(plat::UserControl* control, std::string_view name,
                            std::string_view property) {
    return plat::getProperty(control->Controls().Item(name), property);
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
};

}  // namespace observe_fixture
