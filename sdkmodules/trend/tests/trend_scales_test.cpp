// The trend control's scales: one curve's Y scale fitted to its variable, the zoom steps and
// the fits of the tool buttons, on the chart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "sdkmodules/trend/tests/trend_control_fixture.h"
#include "sdkmodules/trend/tests/trend_recorder_probe.h"

namespace trend_control_tests {
namespace {

namespace chart = CRVHARTSDKTrend2::chart;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class TrendScalesTest : public TrendControlTest {
 protected:
  TrendScalesTest() {
    configure({}, {});
    EXPECT_EQ(initialize(), plat::S_OK);
    put(chart::CurveScale, 0, Variant(1));
  }
  void window(int s, double min, double max) {
    put(chart::YScActualRangeMin, s, Variant(min));
    put(chart::YScActualRangeMax, s, Variant(max));
  }
  std::pair<double, double> shown(int s) { return {scaleMin(s), scaleMax(s)}; }
  void xWindow(double min, double max) {
    put(chart::XScActualRangeMin, Variant(startX() + min));
    put(chart::XScActualRangeMax, Variant(startX() + max));
  }
  std::pair<double, double> xShown() {
    return {get(chart::XScActualRangeMin).toR8() - startX(),
            get(chart::XScActualRangeMax).toR8() - startX()};
  }
};

TEST_F(TrendScalesTest, OneCurvesScaleIsFittedToItsValueDataAndRanges) {
  struct Row {
    const char* name;
    double value;
    std::vector<double> data;
    std::optional<std::pair<double, double>> ranges;
    double lo, hi, windowMin, windowMax;
  };
  const Row rows[] = {
      {"forty", 40, {12, 40}, {}, -1e6, 1e6, 0, 100},
      {"below", -3, {-3, 40}, {}, -1e6, 1e6, -10, 100},
      {"negative", -250, {-250, -20}, {}, -1e6, 1e6, -1000, 0},
      {"ranged", 5, {5}, {{0, 10}}, 0, 10, 0, 10},
      {"zeroRanged", 0, {0}, {{0, 10}}, 0, 10, 0, 10},
      {"zero", 0, {0}, {}, -1e6, 1e6, -50, 50},
      {"infinite", 5, {5}, {{-kInf, kInf}}, -1e6, 1e6, 0, 10},
      {"hundred", 100, {100}, {}, -1e6, 1e6, 0, 1000},
      {"thousand", 1000, {1000}, {}, -1e6, 1e6, 0, 1000},
      {"justBelowTen", 9.99, {9.99}, {}, -1e6, 1e6, 0, 10},
      {"notANumber", kNaN, {1}, {}, 7, 8, 3, 4},  // unchanged
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    variable(r.name, Variant(r.value), "m");
    if (r.ranges) {
      Variant ends = Variant::array(plat::VT_VARIANT, 0, 2);
      ends.arrayForWrite().put(0, Variant(r.ranges->first));
      ends.arrayForWrite().put(1, Variant(r.ranges->second));
      push(r.name, sdk::sdkAORanges, ends);
    }
    trend->SetVariables({r.name});
    ASSERT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[0], r.name);
    CRVHARTSDKTrend2::chart::call(trend->chartObject(), chart::ClearCurve, {Variant(0)});
    for (std::size_t k = 0; k < r.data.size(); ++k) addPoint(0, static_cast<double>(k), r.data[k]);
    put(chart::YScRangeMin, 1, Variant(7.0));
    put(chart::YScRangeMax, 1, Variant(8.0));
    window(1, 3, 4);
    trend->FitCurveYRange(*trend->variables()[0], 0);
    EXPECT_EQ(get(chart::YScRangeMin, {Variant(1)}).toR8(), r.lo);
    EXPECT_EQ(get(chart::YScRangeMax, {Variant(1)}).toR8(), r.hi);
    EXPECT_EQ(shown(1), std::make_pair(r.windowMin, r.windowMax));
  }
}

TEST_F(TrendScalesTest, IsNaNTellsTheNumbersThatAreNotFinite) {
  for (double v : {kNaN, kInf, -kInf}) EXPECT_TRUE(trend->IsNaN(v)) << v;
  for (double v : {0.0, -1.5, 1e308, std::numeric_limits<double>::denorm_min()})
    EXPECT_FALSE(trend->IsNaN(v)) << v;
}

TEST_F(TrendScalesTest, TheZoomButtonsScaleEveryWindowAroundItsCentre) {
  struct Row {
    const char* button;
    double min, max;
  };
  const Row rows[] = {{"cmdZoomP2", 25, 75},
                      {"cmdZoomP5", 40, 60},
                      {"cmdZoomM2", -50, 150},
                      {"cmdZoomM5", -200, 300}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button);
    for (int s = 1; s <= 6; ++s) window(s, 0, 100);
    window(2, 30, 30);  // a single value stays
    window(3, 100, 0);  // a reversed window stays reversed
    xWindow(0, 100);
    click(r.button);
    EXPECT_EQ(shown(1), std::make_pair(r.min, r.max));
    EXPECT_EQ(shown(6), std::make_pair(r.min, r.max)) << "scales without a curve too";
    EXPECT_EQ(shown(2), std::make_pair(30.0, 30.0));
    EXPECT_EQ(shown(3), std::make_pair(100 - r.min, 100 - r.max));
    EXPECT_EQ(xShown(), std::make_pair(r.min, r.max)) << "the time axis like any other";
    EXPECT_FALSE(get(chart::LockUpdate).toBool());
  }
}

TEST_F(TrendScalesTest, TenStepsInAndOutComeBackToTheWindow) {
  window(1, -3, 97);
  for (int k = 0; k < 10; ++k) trend->ZoomScales(0.5);
  EXPECT_NEAR(scaleMax(1) - scaleMin(1), 100.0 / 1024, 1e-9);
  for (int k = 0; k < 10; ++k) trend->ZoomScales(2);
  EXPECT_NEAR(scaleMin(1), -3, 1e-9);
  EXPECT_NEAR(scaleMax(1), 97, 1e-9);
}

TEST_F(TrendScalesTest, AChartThatRefusesAZoomedValueIsLeftUnlocked) {
  window(3, -1e308, 1e308);  // five times as wide is beyond the doubles
  try {
    trend->ZoomScales(5);
    ADD_FAILURE() << "the chart refuses an infinite end";
  } catch (const plat::ComError& e) {
    EXPECT_EQ(e.number(), 380);
  }
  EXPECT_FALSE(get(chart::LockUpdate).toBool());
}

TEST_F(TrendScalesTest, TheTimeFitSetsTheEndAndTheStartOnlyAfterZero) {
  // A data minimum of 0: only the end moves.
  xWindow(-40, -30);
  CRVHARTSDKTrend2::chart::call(trend->chartObject(), chart::AddCurveX,
                                {Variant(0), Variant(0.0), Variant(1)});
  CRVHARTSDKTrend2::chart::call(trend->chartObject(), chart::AddCurveY,
                                {Variant(0), Variant(1.0), Variant(0), Variant(false), Variant(1)});
  addPoint(0, 50, 2);
  click("cmdHOptimize");
  EXPECT_EQ(get(chart::XScActualRangeMax).toR8(), startX() + 50);
  EXPECT_EQ(get(chart::XScActualRangeMin).toR8(), startX() - 40);
}

TEST_F(TrendScalesTest, OnePointMakesTheTimeWindowThatInstantAndAZoomKeepsIt) {
  addPoint(0, 10, 2);
  click("cmdHOptimize");
  EXPECT_EQ(xShown(), std::make_pair(10.0, 10.0));
  click("cmdZoomM5");
  EXPECT_EQ(xShown(), std::make_pair(10.0, 10.0));
  xWindow(0, 100);
  click("cmdVHOptimize");
  EXPECT_EQ(xShown(), std::make_pair(10.0, 10.0)) << "the X part of the fit of all scales";
}

TEST_F(TrendScalesTest, TheDataFitsTakeTheScalesInUseWithAndWithoutMargin) {
  for (double x : {0.0, 1.0, 2.0}) addPoint(0, x, 7);
  window(1, 0, 100);
  window(2, 0, 100);  // no curve on it: not in use
  click("cmdVHOptimize");
  EXPECT_EQ(shown(1), std::make_pair(6.5, 7.5)) << "a span of 0 gets 0.5 each side";
  EXPECT_EQ(shown(2), std::make_pair(0.0, 100.0));
  click("cmdVOptimize");
  EXPECT_EQ(shown(1), std::make_pair(7.0, 7.0)) << "no margin: an empty window";
  EXPECT_EQ(shown(2), std::make_pair(0.0, 100.0));
  addPoint(0, 3, 17);
  click("cmdVHOptimize");
  EXPECT_EQ(shown(1), std::make_pair(6.0, 18.0)) << "a tenth of the span each side";
  click("cmdZoomP2");
  EXPECT_EQ(shown(2), std::make_pair(25.0, 75.0)) << "the unused scale is zoomed all the same";
}

TEST_F(TrendScalesTest, TheVariableFitRunsForEachAssignedCurveAndTheLoopFollowsItsToggle) {
  click("cmdYScOpti");  // no curve assigned: nothing changes
  EXPECT_EQ(shown(1), std::make_pair(0.0, 100.0));
  variable("level", Variant(5), "m");
  trend->SetVariables({"level"});
  click("cmdYScOpti");
  EXPECT_EQ(shown(1), std::make_pair(0.0, 10.0));
  EXPECT_FALSE(get(chart::ZoomEnabled).toBool());
  click("chkLoop");
  EXPECT_TRUE(get(chart::ZoomEnabled).toBool());
  click("chkLoop");
  EXPECT_FALSE(get(chart::ZoomEnabled).toBool());
}

}  // namespace
}  // namespace trend_control_tests
