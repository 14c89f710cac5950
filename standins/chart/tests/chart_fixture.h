// A shown form that hosts the chart's controls by ProgID, on the deterministic text metric and
// the manual clock of the harness, with late-bound calls by dispatch identifier.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "standins/chart/chart.h"
#include "testing/ui_harness.h"

namespace chart_fixture {

class ChartHostTest : public ::testing::Test {
 protected:
  ChartHostTest() {
    form.Move(0, 0, 800 * 15, 600 * 15);
    form.Show();
  }
  // The control placed in pixels and shown, as its late-bound object.
  plat::ComPtr<plat::IDispatch> add(std::string_view progId, std::string_view name,
                                    plat::RECT place) {
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* c = form.Controls().Add(progId, name, options);
    form.Controls().Visible(name, true);
    ui.pump();
    return plat::query<plat::IDispatch>(c);
  }
  static plat::Variant get(plat::IDispatch* o, plat::DispId id,
                           std::initializer_list<plat::Variant> args = {}) {
    return plat::invokeById(o, id, plat::DISPATCH_PROPERTYGET, args);
  }
  static void put(plat::IDispatch* o, plat::DispId id, plat::Variant value,
                  std::initializer_list<plat::Variant> index = {}) {
    std::vector<plat::Variant> args(index);
    args.push_back(std::move(value));
    plat::invokeById(o, id, plat::DISPATCH_PROPERTYPUT, args);
  }
  static plat::Variant call(plat::IDispatch* o, plat::DispId id,
                            std::initializer_list<plat::Variant> args = {}) {
    return plat::invokeById(o, id, plat::DISPATCH_METHOD, args);
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
};

}  // namespace chart_fixture
