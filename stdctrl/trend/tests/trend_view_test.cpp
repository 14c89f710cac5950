// The trend page's view commands on the chart: zoom steps, range fits and the update lock.
#include "stdctrl/trend/src/trend_view.h"

#include "platform/automation/oledate.h"
#include "stdctrl/trend/tests/chart_time.h"
#include "stdctrl/trend/tests/trend_fixture.h"
#include "testing/error_of.h"

namespace {

using trend_fixture::tid::TimeDataMax;
using trend_fixture::tid::TimeMax;
using trend_fixture::tid::TimeMin;
using trend_fixture::tid::UpdateLock;
namespace tv = VXRHCRVH__000Ctrl::trend;

class TrendViewTest : public trend_fixture::TrendHostTest {};

TEST_F(TrendViewTest, ZoomStepsKeepEveryRangesCentre) {
  struct Case {
    double factor, low, high;
  };
  const Case cases[] = {{0.5, 25, 75}, {0.2, 40, 60}, {2, -50, 150}, {5, -200, 300}};
  plat::Unknown* chart = addChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    for (int k = 1; k <= 6; ++k) {
      put(chart, trend_fixture::tid::ScaleMin, k, Variant(0.0));
      put(chart, trend_fixture::tid::ScaleMax, k, Variant(k == 6 ? 0.0 : 100.0));
    }
    put(chart, TimeMin, Variant(0.0));
    put(chart, TimeMax, Variant(100.0));
    tv::zoom(chart, c.factor);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_DOUBLE_EQ(scaleMin(chart, k), c.low);
      EXPECT_DOUBLE_EQ(scaleMax(chart, k), c.high);
    }
    EXPECT_DOUBLE_EQ(scaleMin(chart, 6), 0);  // equal bounds stay
    EXPECT_DOUBLE_EQ(scaleMax(chart, 6), 0);
    EXPECT_DOUBLE_EQ(get(chart, TimeMin).toR8(), c.low);
    EXPECT_DOUBLE_EQ(get(chart, TimeMax).toR8(), c.high);
    EXPECT_FALSE(get(chart, UpdateLock).toBool());
  }
}

TEST_F(TrendViewTest, TheTimeFitEndsAtTheDataAndStartsNoLaterThanNow) {
  plat::Unknown* chart = addChart();
  const double now = trend_tests::chartTimeOfDate(ui.clock().now());
  put(chart, trend_fixture::tid::TimeDataMax, Variant(now - 1));
  tv::fitTime(chart);  // all curves empty: from the present time to the data's end
  EXPECT_DOUBLE_EQ(get(chart, TimeMin).toR8(), now);
  EXPECT_DOUBLE_EQ(get(chart, TimeMax).toR8(), get(chart, TimeDataMax).toR8());

  addPoint(chart, 3, now + 2, 1);  // a first point in the future: the present time stays
  tv::fitTime(chart);
  EXPECT_DOUBLE_EQ(get(chart, TimeMin).toR8(), now);
  addPoint(chart, 4, now - 0.5, 1);  // an earlier first point
  tv::fitTime(chart);
  EXPECT_DOUBLE_EQ(get(chart, TimeMin).toR8(), now - 0.5);
}

TEST_F(TrendViewTest, TheValueFitTouchesOnlyScalesWithData) {
  plat::Unknown* chart = addChart();
  for (int k = 1; k <= 6; ++k) {
    put(chart, trend_fixture::tid::ScaleMin, k, Variant(-1.0));
    put(chart, trend_fixture::tid::ScaleMax, k, Variant(1.0));
  }
  put(chart, trend_fixture::tid::CurveScale, 2, Variant(3));
  addPoint(chart, 2, 45292.0, 4);
  addPoint(chart, 2, 45292.1, 9);
  tv::fitValues(chart);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(scaleMin(chart, k), k == 3 ? 4 : -1);
    EXPECT_DOUBLE_EQ(scaleMax(chart, k), k == 3 ? 9 : 1);
  }
  put(chart, trend_fixture::tid::ScaleMin, 3, Variant(0.0));
  tv::fitAll(chart);
  EXPECT_DOUBLE_EQ(scaleMin(chart, 3), 4);
  EXPECT_DOUBLE_EQ(get(chart, TimeMin).toR8(), 45292.0);
  EXPECT_FALSE(get(chart, UpdateLock).toBool());
}

TEST_F(TrendViewTest, AFailingChartCallLeavesTheUpdateLockOff) {
  plat::Unknown* chart = addChart();
  put(chart, trend_fixture::tid::ScaleMin, 1, Variant(-1e308));
  put(chart, trend_fixture::tid::ScaleMax, 1, Variant(1e308));
  EXPECT_NE(testing_support::errorOf([&] { tv::zoom(chart, 5); }), 0);  // beyond a double
  EXPECT_FALSE(get(chart, UpdateLock).toBool());
}

}  // namespace
