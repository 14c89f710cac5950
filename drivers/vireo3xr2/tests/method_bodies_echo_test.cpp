// The echo curve read and the automatic target calibration on the library's kernel.
#include <gtest/gtest.h>

#include <cmath>

#include "drivers/vireo3xr2/tests/loop_current_model.h"
#include "drivers/vireo3xr2/tests/vireo_method_run.h"

namespace {

using namespace VXRHartComps;
using vireo_tests::be16;
using vireo_tests::VireoMethodModel;
using Strings = std::vector<std::string>;

// A device whose curve summary has Points points over Width millimetres, sensor reference at
// 100 mm, level at 1200 mm; its blocks of amplitudes each 0, 255, then 2, 3, ... 23 (point i of
// a block from the third on: i - 1); the level unit inches.
struct EchoCurveModel : VireoMethodModel {
  explicit EchoCurveModel(std::int32_t points = 300, std::int32_t width = 6000) {
    holds("level_units", plat::Variant(47));
    holds("curveType", plat::Variant(0));
    holds("startIndex", plat::Variant(0));
    auto summary = be16({points, width, 20, 150, 1200, 0, 100, 5000, 0});
    summary.insert(summary.end(), {0x50, 0x60, 0x70});
    answers(146, 0, 0, summary);
    std::vector<std::uint8_t> amplitudes{0, 255};
    for (std::uint8_t k = 2; k < 24; ++k) amplitudes.push_back(k);
    answers(145, 0, 0, amplitudes);
    confirms();  // the waiting message
  }
};
class EchoCurve : public ::testing::Test, public EchoCurveModel {};

TEST_F(EchoCurve, PositionsAreInTheLevelUnitFromTheSensorReference) {
  run("Refresh_Echo_Curve");
  EXPECT_NEAR(number("minX"), -3.937, 1e-5);
  EXPECT_NEAR(number("maxX"), 232.283, 1e-3);
  EXPECT_EQ(number("graphSensorRefPos"), 0.0);
  EXPECT_NEAR(number("graphLevelPos"), 43.307, 1e-3);
  EXPECT_NEAR(number("graphBlkPos"), 1.9685, 1e-4);
  EXPECT_EQ(number("graphLvlThreshold"), -95.0);
  EXPECT_EQ(number("graphIfcLvlThreshold"), -63.0);
  EXPECT_EQ(number("graphEOPThreshold"), -31.0);
  EXPECT_EQ(number("tickmaxY"), -204.0);
  EXPECT_EQ(number("tickminY"), -255.0);
  EXPECT_TRUE(errors().empty());
}

TEST_F(EchoCurve, ReadsSixteenBlocksAndRepeatsTheLastPointPastTheCurve) {
  run("Refresh_Echo_Curve");
  EXPECT_EQ(sent().front(), "146");
  EXPECT_EQ(sentCount("145"), 16u);
  EXPECT_EQ(sent().size(), 17u);
  EXPECT_EQ(prompts().size(), 1u);
  // The first point at minX rounded to a whole unit, then 20 mm apart.
  const double spacing = 0.03937 * 20;
  EXPECT_NEAR(element("xvalues", 1).toR8(), -4.0, 1e-4);
  EXPECT_NEAR(element("xvalues", 300).toR8(), -4.0 + 299 * spacing, 1e-2);
  for (std::int32_t i : {301, 340, 384}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(element("xvalues", i).toR8(), element("xvalues", 300).toR8());
    EXPECT_EQ(element("adjyvalues", i).toR8(), element("adjyvalues", 300).toR8());
  }
  // Amplitude bytes on the drawn scale: 0 is -255, 255 stays 255, k is 2k - 255.
  EXPECT_EQ(element("adjyvalues", 1).toR8(), -255.0);
  EXPECT_EQ(element("adjyvalues", 2).toR8(), 255.0);
  EXPECT_EQ(element("adjyvalues", 26).toR8(), 255.0);
  EXPECT_EQ(element("adjyvalues", 27).toR8(), 2 * 2 - 255.0);
  EXPECT_EQ(element("adjyvalues", 300).toR8(), 2 * 11 - 255.0);
  EXPECT_EQ(value("startIndex").toI4(), 15 * 24);
}

// The width is unsigned: one above 32767 still gives its axis.
TEST(EchoCurveWidth, AWidthAboveThe16BitSignedRangeGivesItsAxis) {
  EchoCurveModel f(300, 40000);
  f.run("Refresh_Echo_Curve");
  EXPECT_NEAR(f.number("maxX"), 1570.863, 1e-2);
  EXPECT_TRUE(f.errors().empty());
}

// No points: no spacing, every position the first one; the blocks are still read.
TEST(EchoCurveWidth, ACurveWithoutPointsPutsEveryPositionAtTheStart) {
  EchoCurveModel f(0);
  f.run("Refresh_Echo_Curve");
  for (std::int32_t i : {1, 2, 384}) EXPECT_EQ(f.element("xvalues", i).toR8(), -4.0);
  EXPECT_EQ(f.sentCount("145"), 16u);
  EXPECT_TRUE(f.errors().empty());
}

TEST_F(EchoCurve, AFailedBlockEndsTheReadWithTheBlocksBeforeItSaved) {
  answers(145, 0, 0x82);  // the second block fails
  run("Refresh_Echo_Curve");
  EXPECT_EQ(sentCount("145"), 2u);
  EXPECT_EQ(element("adjyvalues", 2).toR8(), 255.0);
  EXPECT_EQ(element("adjyvalues", 25).toR8(), 0.0);
}

// ---- target calibration -------------------------------------------------------------------

using vireo_tests::kWarningPrompt;

// A steam probe whose target reads the given tick counts in turn (the last one repeating).
struct TargetModel : VireoMethodModel {
  explicit TargetModel(std::vector<std::int32_t> ticks) {
    holds("TargOperMode", plat::Variant(0));
    holds("TargetCalValue", plat::Variant(500));
    for (std::int32_t t : ticks) answers(177, 0, 0, be16({t}));
    watch(174, "TargOperMode");
  }
  // Confirms every message; the abort methods' messages may follow the body's own.
  void confirmsAll() { confirms(200); }
  std::vector<std::string> promptsStartingWith(std::string_view start) const {
    std::vector<std::string> out;
    for (const std::string& p : prompts())
      if (p.starts_with(start)) out.push_back(p);
    return out;
  }
};

TEST(TargetCalibration, NineteenEqualReadingsAreOkAndTheTargetReturnsToRun) {
  TargetModel f({812});
  f.answers(174, 0, 0);
  f.answers(176, 0, 0);
  f.confirmsAll();
  f.run("AutoTargCalib_method");
  EXPECT_EQ(f.sentCount("177"), 19u);
  EXPECT_EQ(f.promptsStartingWith("Target Ticks = ").size(), 18u);
  EXPECT_EQ(f.promptsStartingWith("Target Ticks = ").front(), "Target Ticks =  812");
  ASSERT_FALSE(f.prompts().empty());
  EXPECT_EQ(f.prompts().front(), kWarningPrompt);
  EXPECT_EQ(f.promptsStartingWith("Calibration ok\r\nSet Targ Air = ").size(), 1u);
  EXPECT_EQ(f.value("TargetCalValue").toI4(), 812);
  EXPECT_EQ(f.sentCount("176"), 1u);
  // Calibration at the start, run again by the abort method at the normal end.
  EXPECT_EQ(f.watched, (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(f.value("TargOperMode").toI4(), 0);
}

// Ticks that keep changing: 125 readings after the first, then a bad calibration; a run of ten
// to seventeen equal readings at the 125th still counts as stable.
TEST(TargetCalibration, TheLastReadingsDecideWhetherTheCalibrationIsGood) {
  const struct Case {
    const char* name;
    std::int32_t changing;  // readings that differ, before one that repeats
    const char* shown;
    std::size_t sent176;
    std::int32_t calValue;
  } cases[] = {
      {"changing to the end", 130, "Calibration bad\r\nTargTks unstable", 0, 500},
      {"ten equal at the end", 115, "Calibration ok\r\nSet Targ Air = ", 1, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> ticks;
    for (std::int32_t k = 0; k < c.changing; ++k) ticks.push_back(700 + k);
    ticks.push_back(900);
    TargetModel f(ticks);
    f.answers(174, 0, 0);
    f.answers(176, 0, 0);
    f.confirmsAll();
    f.run("AutoTargCalib_method");
    EXPECT_EQ(f.sentCount("177"), 126u);
    EXPECT_EQ(f.promptsStartingWith(c.shown).size(), 1u);
    EXPECT_EQ(f.sentCount("176"), c.sent176);
    EXPECT_EQ(f.value("TargetCalValue").toI4(), c.calValue);
    EXPECT_EQ(f.watched, (std::vector<std::int32_t>{1, 0}));
  }
}

// How a calibration of a steady target ends, by the device's answers and the user's: every end
// after the switch to calibration returns the target to run mode through the abort methods, also
// an end by a response code that the command does not define (174 defines no 7, 176 no 8: the
// library's internal error keeps the abort methods).
TEST(TargetCalibration, EveryEndReturnsTheTargetToRun) {
  constexpr int kNoCancel = -1;
  const struct Case {
    const char* name;
    std::uint8_t code174, code176;
    int cancelAt;  // the message the user cancels, from 0
    std::size_t sent177, sent176;
    std::int32_t calValue;
    std::vector<std::int32_t> modes;  // TargOperMode as each 174 went out
    const char* shown;                // a message shown, by its start
    std::size_t internalErrors;
  } cases[] = {
      {"refused write", 0, 29, kNoCancel, 19, 1, 500, {1, 0}, "In RUN mode or a measurement", 0},
      {"refused calibration mode", 28, 0, kNoCancel, 0, 0, 500, {1, 0}, "No Target detected", 0},
      {"undefined code of 174", 7, 0, kNoCancel, 0, 0, 500, {1, 0}, kWarningPrompt.c_str(), 1},
      {"undefined code of 176", 0, 8, kNoCancel, 19, 1, 812, {1, 0}, "Calibration ok", 1},
      {"warning cancelled", 0, 0, 0, 0, 0, 500, {0}, kWarningPrompt.c_str(), 0},
      {"confirmation cancelled", 0, 0, 19, 19, 0, 500, {1, 0}, "Calibration ok", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TargetModel f({812});
    f.answers(174, 0, c.code174);
    f.answers(174, 0, 0);
    f.answers(176, 0, c.code176);
    if (c.cancelAt != kNoCancel) {
      f.confirms(c.cancelAt);
      f.cancels();
    }
    f.confirmsAll();
    f.run("AutoTargCalib_method");
    EXPECT_EQ(f.sentCount("177"), c.sent177);
    EXPECT_EQ(f.sentCount("176"), c.sent176);
    EXPECT_EQ(f.value("TargetCalValue").toI4(), c.calValue);
    EXPECT_EQ(f.watched, c.modes);
    EXPECT_EQ(f.value("TargOperMode").toI4(), 0);
    EXPECT_EQ(f.promptsStartingWith(c.shown).size(), 1u);
    EXPECT_EQ(f.internalErrors().size(), c.internalErrors);
  }
}

}  // namespace
