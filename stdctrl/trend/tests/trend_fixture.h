// A shown form that hosts the trend chart or the trend page by ProgID on the deterministic text
// metric and the manual clock of the harness, with the chart component and the standard-code
// library (its language texts) registered.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "stdctrl/trend/src/std_trend.h"
#include "stdctrl/trend/src/trend_chart.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace trend_fixture {

namespace tid = VXRHCRVH__000Ctrl::trend::id;
using plat::Variant;

class TrendHostTest : public ::testing::Test {
 protected:
  TrendHostTest() {
    form.Move(0, 0, 800 * 15, 600 * 15);
    form.Show();
  }
  // A chart placed in pixels and shown.
  plat::Unknown* addChart(plat::RECT place = {0, 0, 400, 300}) {
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* c = form.Controls().Add(VXRHCRVH__000Ctrl::trend::kTrendProgId,
                                                  "chart" + std::to_string(++added_), options);
    form.Controls().Visible("chart" + std::to_string(added_), true);
    ui.pump();
    return c;
  }
  // A trend page placed in twips and shown.
  VXRHCRVH__000Ctrl::ctrlStdTrend* addPage(std::int32_t width = 8000, std::int32_t height = 6000) {
    plat::IHostedControl* c =
        form.Controls().Add(VXRHCRVH__000Ctrl::kStdTrendProgId, "page" + std::to_string(++added_));
    const std::string name = "page" + std::to_string(added_);
    form.Controls().Move(name, 0, 0, width, height);
    form.Controls().Visible(name, true);
    ui.pump();
    return dynamic_cast<VXRHCRVH__000Ctrl::ctrlStdTrend*>(c);
  }
  static Variant get(plat::Unknown* chart, plat::DispId id,
                     std::initializer_list<Variant> args = {}) {
    return VXRHCRVH__000Ctrl::trend::get(chart, id, args);
  }
  static void put(plat::Unknown* chart, plat::DispId id, std::int32_t index, Variant v) {
    VXRHCRVH__000Ctrl::trend::put(chart, id, index, v);
  }
  static void put(plat::Unknown* chart, plat::DispId id, Variant v) {
    VXRHCRVH__000Ctrl::trend::put(chart, id, v);
  }
  static void addPoint(plat::Unknown* chart, int curve, double time, double value) {
    VXRHCRVH__000Ctrl::trend::call(chart, tid::AddPointTime,
                                   {Variant(curve), Variant(time), Variant(1)});
    VXRHCRVH__000Ctrl::trend::call(
        chart, tid::AddPointValue,
        {Variant(curve), Variant(value), Variant(0), Variant(false), Variant(1)});
  }
  static double scaleMin(plat::Unknown* chart, int k) {
    return get(chart, tid::ScaleMin, {Variant(k)}).toR8();
  }
  static double scaleMax(plat::Unknown* chart, int k) {
    return get(chart, tid::ScaleMax, {Variant(k)}).toR8();
  }
  static std::int32_t pointCount(plat::Unknown* chart, int curve) {
    return get(chart, tid::CurvePointCount, {Variant(curve)}).toI4();
  }

  testing_support::RegisteredServers chart_{{"CURVIXLib", "VXRHCRVH__000Vav"}};
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  int added_ = 0;
};

}  // namespace trend_fixture
