// The trend control's variable list, observation switch and samples on the manager's double
// and the chart, on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "sdkmodules/trend/tests/trend_control_fixture.h"
#include "sdkmodules/trend/tests/trend_recorder_probe.h"

namespace trend_control_tests {
namespace {

namespace chart = CRVHARTSDKTrend2::chart;

Variant rangePair(double low, double high) {
  Variant ranges = Variant::array(plat::VT_VARIANT, 0, 2);
  ranges.arrayForWrite().put(0, Variant(low));
  ranges.arrayForWrite().put(1, Variant(high));
  return ranges;
}

class TrendSamplingTest : public TrendControlTest {
 protected:
  // An online module recording the list (no configured curves).
  void record(const std::vector<std::string>& list) {
    configure({}, list);
    ASSERT_EQ(initialize(), plat::S_OK);
  }
  std::string caption(int scale) { return get(chart::YScText, {Variant(scale)}).toText(); }
};

TEST_F(TrendSamplingTest, SixCurvesHoldASampleForEachReportedChangeAndOneEachSecond) {
  variable("level", Variant(1.5), "m");
  variable("distance", Variant(2), "m", "Distance");
  variable("volume", Variant(3), "l", "", false);
  variable("current", Variant(4), "mA");
  push("current", sdk::sdkAORanges, rangePair(4, 20));
  variable("temperature", Variant(std::numeric_limits<double>::quiet_NaN()), "°C");
  variable("quality", Variant(5), "%");
  record({"level", "distance", "volume", "current", "temperature", "quality"});
  ui.advance(2500);
  push("quality", sdk::sdkAOValue, Variant(6));
  ui.advance(1000);
  push("temperature", sdk::sdkAOValue, Variant(21));
  ui.advance(2000);
  const Lines expected[6] = {
      // validity made the first sample; then one a tick
      {"0=1.5", "1=1.5", "2=1.5", "3=1.5", "4=1.5", "5=1.5"},
      // the label's change cleared the curve before its sample
      {"0=2", "1=2", "2=2", "3=2", "4=2", "5=2"},
      // an invalid variable adds nothing
      {},
      // the ranges' change within the first second adds no second point at its time
      {"0=4", "1=4", "2=4", "3=4", "4=4", "5=4"},
      // not a number: gaps, until a number continues the curve (a number after one that is
      // none counts as no change, by the runtime's comparison: the next tick takes it)
      {"0=gap", "1=gap", "2=gap", "3=gap", "4=21", "5=21"},
      // a change within the second of a tick's sample: the next tick records it
      {"0=5", "1=5", "2=5", "3=6", "4=6", "5=6"},
  };
  for (int c = 0; c < 6; ++c) EXPECT_EQ(points(c), expected[c]) << "curve " << c;
  EXPECT_EQ(caption(1), "level [m]");
  EXPECT_EQ(caption(2), "Distance [m]");
  EXPECT_EQ(get(chart::CurveText, {Variant(1)}).toText(), "Distance [m]");
  EXPECT_EQ(caption(3), "Data 3") << "an invalid variable leaves its caption";
  EXPECT_EQ(caption(5), "temperature [°C]");
  EXPECT_EQ(get(chart::YScRangeMin, {Variant(1)}).toR8(), -1000000);
  EXPECT_EQ(get(chart::YScRangeMax, {Variant(1)}).toR8(), 1000000);
}

// A valid variable whose value the device has not answered yet (the manager delivers none
// before the first read) gets no sample: no 0 is drawn for it; the first value answered is its
// first point, at its second.
TEST_F(TrendSamplingTest, AVariableIsSampledOnlyOnceTheDeviceAnsweredItsValue) {
  variable("level", Variant(1.5), "m");
  for (sdk::enumSDKAccessType access : {sdk::sdkATonline, sdk::sdkAToffline})
    manager->knows(access, "loop");
  push("loop", sdk::sdkAOValidity, Variant(1));
  push("loop", sdk::sdkAOUnit, Variant("mA"));
  record({"level", "loop"});
  ui.advance(2500);
  EXPECT_EQ(points(0), (Lines{"0=1.5", "1=1.5", "2=1.5"}));
  EXPECT_EQ(points(1), Lines{}) << "no value read yet";
  EXPECT_EQ(caption(2), "loop [mA]");
  push("loop", sdk::sdkAOValue, Variant(12.5));
  ui.advance(1000);
  EXPECT_EQ(points(1), (Lines{"2=12.5", "3=12.5"}));
}

TEST_F(TrendSamplingTest, AnInvalidVariableChangesNothingNotEvenItsCaption) {
  variable("level", Variant(1.5), "m");
  record({"level"});
  ui.advance(1000);
  ASSERT_EQ(points(0), (Lines{"0=1.5", "1=1.5"}));
  push("level", sdk::sdkAOValidity, Variant(0));
  push("level", sdk::sdkAOLabel, Variant("Height"));
  ui.advance(2000);
  EXPECT_EQ(points(0), (Lines{"0=1.5", "1=1.5"}));
  EXPECT_EQ(caption(1), "level [m]");
}

TEST_F(TrendSamplingTest, TheLabelAndUnitMakeTheCaptionAndANewLabelRestartsTheCurve) {
  variable("level", Variant(1.5), "m", "Level");
  record({"level"});
  EXPECT_EQ(caption(1), "Level [m]");
  EXPECT_EQ(get(chart::CurveText, {Variant(0)}).toText(), "Level [m]");
  ui.advance(2000);
  EXPECT_EQ(pointCount(0), 3);
  push("level", sdk::sdkAOLabel, Variant("Height"));
  EXPECT_EQ(points(0), Lines{"2=1.5"}) << "cleared, then sampled";
  EXPECT_EQ(caption(1), "Height [m]");
  push("level", sdk::sdkAOUnit, Variant("ft"));
  EXPECT_EQ(caption(1), "Height [ft]");
  push("level", sdk::sdkAOUnit, Variant("% "));
  EXPECT_EQ(caption(1), "Height [%]") << "the unit's blank stays out of the brackets";
  EXPECT_EQ(pointCount(0), 1);
}

TEST_F(TrendSamplingTest, AValueOfAnotherShapeFailsTheSampleWithTheCurveAsItWas) {
  variable("level", Variant(1.5), "m");
  record({"level"});
  push("level", sdk::sdkAOValue, Variant("high"));
  EXPECT_EQ(points(0), Lines{"0=1.5"});
  push("level", sdk::sdkAOLabel, Variant("Height"));
  EXPECT_EQ(points(0), Lines{"0=1.5"}) << "not cleared either";
  EXPECT_EQ(caption(1), "level [m]");
  ui.advance(1000);
  EXPECT_EQ(pointCount(0), 1) << "the tick fails the same way";
}

TEST_F(TrendSamplingTest, TheDevicesRangeReplacesAReversedWindowAndNotAnOrderedOne) {
  variable("level", Variant(1.5), "m");
  variable("distance", Variant(2.5), "m");
  configure({{"1", "level", 1, 0, "0000FF"}, {"2", "distance", 0, 10, "008000"}},
            {"level", "distance"});
  ASSERT_EQ(initialize(), plat::S_OK);
  EXPECT_EQ(scaleMin(1), 1);
  EXPECT_EQ(scaleMax(1), 0) << "the configured window as it stands";
  EXPECT_EQ(get(chart::CurveColor, {Variant(0)}).toI4(), 0x0000FF);
  EXPECT_EQ(caption(1), "level [m]");
  push("level", sdk::sdkAORanges, rangePair(-5, 50));
  push("distance", sdk::sdkAORanges, rangePair(-5, 50));
  EXPECT_EQ(scaleMin(1), -5);
  EXPECT_EQ(scaleMax(1), 50);
  EXPECT_EQ(scaleMin(2), 0);
  EXPECT_EQ(scaleMax(2), 10);
}

TEST_F(TrendSamplingTest, TheListPutsItsFirstSixDistinctNamesOnTheCurves) {
  struct Row {
    const char* name;
    std::vector<std::string> list;
    std::vector<std::string> refusedUnit;
    Lines curves;
    std::size_t variables;
    bool observing;
  };
  const Row rows[] = {
      {"eight",
       {"a", "b", "c", "d", "e", "f", "g", "h"},
       {},
       {"a", "b", "c", "d", "e", "f"},
       8,
       true},
      {"twice", {"a", "b", "a", "B"}, {}, {"a", "b", "", "", "", ""}, 2, true},
      {"empty", {}, {}, {"", "", "", "", "", ""}, 0, false},
      {"refused", {"a", "b"}, {"b"}, {"", "", "", "", "", ""}, 2, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    manager = plat::makeObject<RecordingSdkManager>();
    face = plat::makeObject<ManagerFace>(manager.get());
    manager->dataPath(folder.path());
    callsSeen_ = 0;
    for (const std::string& n : r.list) variable(n, Variant(1.0), "m");
    for (const std::string& n : r.refusedUnit)
      manager->refuses(sdk::sdkATonline, n, sdk::sdkAOUnit);
    if (trend) {
      trend->Disconnect();
      form.Controls().Remove("trend");
      trend = nullptr;
    }
    record(r.list);
    EXPECT_EQ(Lines(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend).begin(),
                    CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend).end()),
              r.curves);
    EXPECT_EQ(trend->variables().size(), r.variables);
    EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend), r.observing);
    EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend), r.observing);
    int enabledOnes = 0;
    for (const std::string& n : std::set<std::string>(r.list.begin(), r.list.end()))
      enabledOnes += manager->enabled(sdk::sdkATonline, n, sdk::sdkAOValue);
    EXPECT_EQ(enabledOnes, r.observing ? std::min<int>(6, static_cast<int>(r.variables)) : 0);
    for (const std::string& c : calls({"GetObjectID"}))
      EXPECT_TRUE(c != "GetObjectID 0 g" && c != "GetObjectID 0 h") << "beyond the sixth: " << c;
  }
}

TEST_F(TrendSamplingTest, ALostConnectionPausesTheObservationAndItsReturnResumesIt) {
  variable("level", Variant(1.5), "m");
  record({"level"});
  calls();
  ASSERT_EQ(trend->OnConnectionStatusChange("HART", sdk::sdkCSDisconnecting), plat::S_OK);
  EXPECT_EQ(calls({"Disable", "Enable"}),
            (Lines{"Disable level 1", "Disable level 3", "Disable level 5", "Disable level 6",
                   "Disable level 31", "Disable level 7"}));
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  ui.advance(3000);
  EXPECT_EQ(points(0), Lines{"0=1.5"});
  ASSERT_EQ(trend->OnConnectionStatusChange("HART", sdk::sdkCSConnected), plat::S_OK);
  EXPECT_EQ(calls({"Disable", "Enable"}).size(), 6u);
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  ui.advance(1000);
  EXPECT_EQ(points(0), (Lines{"0=1.5", "4=1.5"}));
}

TEST_F(TrendSamplingTest, OfflineAListIsObservedOnTheOfflineDataWithoutTimer) {
  variable("level", Variant(1.5), "m");
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValidity, Variant(1));
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(1.5));
  configure({}, {"level"});
  ASSERT_EQ(initialize("IsOnline=0"), plat::S_OK);
  trend->SetVariables({"level"});
  EXPECT_EQ(calls({"GetObjectID"}), Lines{"GetObjectID 1 level"});
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend));
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  ui.advance(3000);
  EXPECT_EQ(points(0), Lines{"0=1.5"}) << "the change, no tick";
  trend->StopObservation();
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
}

}  // namespace
}  // namespace trend_control_tests
