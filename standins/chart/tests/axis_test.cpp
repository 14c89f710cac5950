#include "standins/chart/src/axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace CURVIXLib;

TEST(ChartAxis, PlacesValuesLinearlyAlsoBeyondTheEnds) {
  struct Case {
    double value, lo, hi;
    double expected;
  };
  const Case cases[] = {
      {0, 0, 100, 30},    {100, 0, 100, 330}, {50, 0, 100, 180}, {-50, 0, 100, -120},
      {200, 0, 100, 630}, {15, 10, 20, 180},  {0, 100, 0, 330},
  };
  for (const Case& c : cases) {
    const auto place = placeOnAxis(c.value, c.lo, c.hi, 30, 330);
    ASSERT_TRUE(place) << c.value;
    EXPECT_DOUBLE_EQ(*place, c.expected) << c.value;
  }
}

TEST(ChartAxis, CannotPlaceWhatIsNoFiniteNumberOrOnARangeOfZeroWidth) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(placeOnAxis(nan, 0, 100, 0, 300));
  EXPECT_FALSE(placeOnAxis(inf, 0, 100, 0, 300));
  EXPECT_FALSE(placeOnAxis(-inf, 0, 100, 0, 300));
  EXPECT_FALSE(placeOnAxis(5, 7, 7, 0, 300));
  EXPECT_FALSE(placeOnAxis(5, 0, inf, 0, 300));
}

TEST(ChartAxis, TicksFollowTheOneTwoFiveSteps) {
  struct Case {
    double lo, hi, pixels;
    double step;
    std::size_t ticks;
    int decimals;
  };
  const Case cases[] = {
      {0, 100, 300, 20, 6, 0},    {0, 100, 400, 10, 11, 0}, {0, 22, 240, 5, 5, 0},
      {0, 1, 200, 0.2, 6, 1},     {-7, 3, 400, 1, 11, 0},   {10, 20, 244, 2, 6, 0},
      {0, 0.05, 300, 0.01, 6, 2}, {100, 0, 300, 20, 6, 0},
  };
  for (const Case& c : cases) {
    const double step = tickStep(c.lo, c.hi, c.pixels, 40);
    EXPECT_DOUBLE_EQ(step, c.step) << c.lo << ".." << c.hi;
    EXPECT_EQ(ticksOf(c.lo, c.hi, step).size(), c.ticks) << c.lo << ".." << c.hi;
    EXPECT_EQ(decimalsOf(step), c.decimals) << c.lo << ".." << c.hi;
  }
  EXPECT_EQ(tickStep(5, 5, 300, 40), 0);
  EXPECT_EQ(tickStep(0, 1, 0, 40), 0);
  EXPECT_TRUE(ticksOf(0, 1, 0).empty());
}

TEST(ChartAxis, LabelsCarryTheStepsDecimalsAndNoNegativeZero) {
  EXPECT_EQ(tickLabel(0.2, 1), "0.2");
  EXPECT_EQ(tickLabel(-1e-17, 1), "0.0");
  EXPECT_EQ(tickLabel(-3, 0), "-3");
  EXPECT_EQ(tickLabel(1000000, 0), "1000000");
}

// Labels of 20 pixels a character (a large font), a gap of one: the step grows until they fit.
TEST(ChartAxis, TheLabelStepGrowsUntilItsLabelsKeepApart) {
  const auto wide = [](const std::string& label) { return 20.0 * label.size(); };
  const auto narrow = [](const std::string& label) { return 6.0 * label.size(); };
  struct Case {
    double lo, hi, pixels, finest;
    bool wideLabels;
    double step;
  };
  const Case cases[] = {
      {0, 10, 870, 1e-9, true, 1},        // "10.0" and a gap need 100 of 43.5 pixels
      {0, 100, 870, 1e-9, true, 10},      // "100" and a gap: 80 of 43.5, then of 87
      {0, 22, 950, 1e-9, true, 2},        // "22" and a gap: 60 of 43.2, then of 86.4
      {0, 100, 320, 1e-9, false, 20},     // narrow labels keep the spacing's step
      {-50, 50, 400, 1e-9, true, 20},     // "-50" and a gap: 80 of 40, then of 80
      {0, 1, 300, 0.5, false, 0.5},       // never finer than the finest step
      {0.21, 0.29, 50, 1e-9, true, 0.1},  // one tick at most fits any step
  };
  for (const Case& c : cases) {
    const double step =
        labelStep(c.lo, c.hi, c.pixels, 40, c.finest, 20, c.wideLabels ? wide : narrow);
    EXPECT_DOUBLE_EQ(step, c.step) << c.lo << ".." << c.hi << " over " << c.pixels;
  }
  EXPECT_EQ(labelStep(5, 5, 300, 40, 1e-9, 20, wide), 0);
}

// Plain numbers while they are short; beyond seven digits the exponent form where it is the
// shorter, its mantissa down to the step's decade.
TEST(ChartAxis, LongNumbersAreLabelledWithAnExponent) {
  const double most = std::numeric_limits<double>::max();
  struct Case {
    double lo, hi, step, value;
    const char* label;
  };
  const Case cases[] = {
      {-3.4e38, 3.4e38, 1e38, 3e38, "3E+38"},
      {-3.4e38, 3.4e38, 1e38, -3e38, "-3E+38"},
      {-3.4e38, 3.4e38, 1e38, 0, "0"},
      {0, 2e38, 5e37, 1.5e38, "1.5E+38"},
      {0, 2e38, 5e37, 1e38, "1.0E+38"},
      {-most, most, 5e307, 1.5e308, "1.5E+308"},
      {0, 1e7, 2e6, 1e7, "1.0E+07"},
      {0, 1e7, 2e6, 4e6, "4E+06"},
      {1e7, 1e7 + 10, 2, 1e7 + 4, "10000004"},  // the exponent form would be longer
      {0, 1e6, 2e5, 4e5, "400000"},
      {0, 1e-6, 2e-7, 4e-7, "4E-07"},
      {0, 1e-20, 2e-21, 6e-21, "6E-21"},
      {1, 1.000001, 2e-7, 1.0000004, "1.0000004"},
      {0, 100, 20, 40, "40"},
      {0, 1, 0.2, 0.4, "0.4"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tickLabel(c.value, labelFormatOf(c.lo, c.hi, c.step)), c.label)
        << c.lo << ".." << c.hi << " by " << c.step;
}

// The float type's limits, the double's and a range past the largest double: a few ticks,
// each with a short label, placed across the axis; ranges without width or with an end that is
// not finite have none.
TEST(ChartAxis, HugeRangesTickAndDegenerateOnesDoNot) {
  const double most = std::numeric_limits<double>::max();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const auto narrow = [](const std::string& label) { return 6.0 * label.size(); };
  struct Span {
    double lo, hi;
  };
  for (const Span& s : {Span{-3.4028234663853e38, 3.4028234663853e38}, Span{-most, most},
                        Span{-most, 0}, Span{most, -most}}) {
    for (const double step :
         {tickStep(s.lo, s.hi, 300, 40), labelStep(s.lo, s.hi, 300, 40, 1e-9, 6, narrow)}) {
      ASSERT_GT(step, 0) << s.lo << ".." << s.hi;
      ASSERT_TRUE(std::isfinite(step));
      const std::vector<double> ticks = ticksOf(s.lo, s.hi, step);
      EXPECT_GE(ticks.size(), 3u) << s.lo << ".." << s.hi;
      for (double v : ticks) {
        EXPECT_LE(tickLabel(v, labelFormatOf(s.lo, s.hi, step)).size(), 9u) << v;
        const auto place = placeOnAxis(v, s.lo, s.hi, 0, 300);
        ASSERT_TRUE(place) << v;
        EXPECT_GE(*place, 0);
        EXPECT_LE(*place, 300);
      }
    }
  }
  EXPECT_DOUBLE_EQ(placeOnAxis(0, -most, most, 0, 300).value_or(-1), 150);
  const Span degenerate[] = {{5, 5}, {nan, 1}, {0, nan}, {-inf, 0}, {0, inf}, {-inf, inf}};
  for (const Span& s : degenerate) {
    EXPECT_EQ(tickStep(s.lo, s.hi, 300, 40), 0) << s.lo << ".." << s.hi;
    EXPECT_EQ(labelStep(s.lo, s.hi, 300, 40, 1e-9, 6, narrow), 0) << s.lo << ".." << s.hi;
    EXPECT_FALSE(placeOnAxis(1, s.lo, s.hi, 0, 300)) << s.lo << ".." << s.hi;
  }
  EXPECT_TRUE(ticksOf(0, 1, inf).empty());
  EXPECT_TRUE(ticksOf(0, 1, nan).empty());
}

// An upright value axis shows how far it reaches: an end the labels can write exactly gets its
// own labelled tick, and a multiple whose label would crowd it keeps only its tick.
TEST(ChartAxis, AValueAxisLabelsAnEndItsFormatWritesExactly) {
  struct Case {
    double lo, hi, step, pixelsPerUnit;
    std::vector<double> values;      // every tick, from low to high
    std::vector<double> unlabelled;  // of those, the ticks without a label
  };
  const std::vector<double> none;
  const Case cases[] = {
      // The device range of a signal: 255 is no multiple of 20.
      {0, 255, 20, 2, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 255}, none},
      // The same less tall: 240 stands 7.5 pixels below 255, less than a line.
      {0, 255, 20, 0.5, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 255}, {240}},
      // Ends on the step: nothing added.
      {0, 100, 10, 3, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, none},
      {4, 20, 1, 20, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, none},
      // Both ends off the step, the low end too; an inverted range the same.
      {-5, 23, 10, 10, {-5, 0, 10, 20, 23}, none},
      {23, -5, 10, 10, {-5, 0, 10, 20, 23}, none},
      // Ends the labels would round ("87" for 87.21) are left as they are.
      {13.37, 87.21, 20, 4, {20, 40, 60, 80}, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lo) + " to " + std::to_string(c.hi));
    const LabelFormat format = labelFormatOf(c.lo, c.hi, c.step);
    std::vector<double> values, unlabelled;
    for (const AxisTick& t : valueAxisTicks(c.lo, c.hi, c.step, format, c.pixelsPerUnit, 13)) {
      values.push_back(t.value);
      if (!t.labelled) unlabelled.push_back(t.value);
    }
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(unlabelled, c.unlabelled);
  }
  EXPECT_TRUE(valueAxisTicks(7, 7, 0, {}, 1, 13).empty()) << "a range of zero width";
}
