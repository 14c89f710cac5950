// The display range a bar proposes for a DD variable, and the helpers beside it.
#include "stdctrl/observe/src/range_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "testing/data_items.h"
#include "testing/error_of.h"

using namespace VXRHCRVH__000Ctrl::modRangeCalc;
using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Range = testing_support::data_items::Bounds;
using testing_support::data_items::floatVariable;

TEST(RangeCalculation, TheDisplayRangeReachesTheNextPowerOfTenOnTheValuesSide) {
  struct Case {
    double value;
    std::optional<Range> typeRange;
    double factor;
    Range display, limits;
  };
  const Case cases[] = {
      {5, {}, 1, {0, 10}, {-1e6, 1e6}},
      {42, {}, 1, {0, 100}, {-1e6, 1e6}},
      {10, {}, 1, {0, 100}, {-1e6, 1e6}},
      {100, {}, 1, {0, 1000}, {-1e6, 1e6}},
      {1000, {}, 1, {0, 1000}, {-1e6, 1e6}},  // the logarithms' quotient falls below 3
      {0.05, {}, 1, {0, 0.1}, {-1e6, 1e6}},
      {0.5, {}, 1, {0, 1}, {-1e6, 1e6}},
      {-7, {}, 1, {-10, 0}, {-1e6, 1e6}},
      {-100, {}, 1, {-1000, 0}, {-1e6, 1e6}},
      {0, Range{-20, 80}, 1, {-20, 80}, {-20, 80}},
      {0, {}, 1, {-50, 50}, {-1e6, 1e6}},
      {250, Range{0, 100}, 1, {0, 1000}, {0, 250}},
      {-5, Range{0, 100}, 1, {-10, 0}, {-5, 100}},
      {kNaN, {}, 1, {-50, 50}, {-1e6, 1e6}},
      {kInf, {}, 1, {-50, 50}, {-1e6, 1e6}},
      {-kInf, Range{-20, 80}, 1, {-50, 50}, {-1e6, 1e6}},
      {4200, Range{0, 10000}, 0.001, {0, 10}, {0, 10}},
      {1e308, {}, 1, {-50, 50}, {-1e6, 1e6}},  // the power overflows: the rule is skipped
  };
  for (const Case& c : cases) {
    auto variable = floatVariable(c.value, c.typeRange, c.factor);
    double dMin = 1, dMax = 2, lMin = 3, lMax = 4;
    CalcRange(variable.get(), dMin, dMax, lMin, lMax);
    EXPECT_DOUBLE_EQ(dMin, c.display.low) << c.value;
    EXPECT_DOUBLE_EQ(dMax, c.display.high) << c.value;
    EXPECT_DOUBLE_EQ(lMin, c.limits.low) << c.value;
    EXPECT_DOUBLE_EQ(lMax, c.limits.high) << c.value;
  }
}

TEST(RangeCalculation, TheWidestOfSeveralTypeRangesAndUnsetBoundsSkipped) {
  auto v = floatVariable(0);
  v->TypeInfo()->MaxRangeNo(2);
  v->TypeInfo()->MinValues(0, Variant(-5.0));
  v->TypeInfo()->MaxValues(0, Variant(5.0));
  v->TypeInfo()->MinValues(1, Variant(-30.0));  // range 1 has no upper bound
  v->TypeInfo()->MaxValues(2, Variant(70.0));   // range 2 no lower one
  double dMin, dMax, lMin, lMax;
  CalcRange(v.get(), dMin, dMax, lMin, lMax);
  EXPECT_EQ(lMin, -30);
  EXPECT_EQ(lMax, 70);
  EXPECT_EQ(dMin, -30);
  EXPECT_EQ(dMax, 70);
}

TEST(RangeCalculation, ATypeWithoutRangesGoesToTheCaller) {
  auto text = create<_CVariable>();
  text->TypeInfo()->Kind(ddvTASCII);
  text->Value(Variant(std::string("12")));
  double dMin = 0, dMax = 0, lMin = 0, lMax = 0;
  EXPECT_NE(testing_support::errorOf([&] { CalcRange(text.get(), dMin, dMax, lMin, lMax); }), 0);
  EXPECT_EQ(dMin, 12) << "the steps done before the error stay";
  EXPECT_EQ(lMax, 12);
}

TEST(RangeCalculation, ScaledValuesFallBackToTheRawValue) {
  auto scaled = floatVariable(4200, std::nullopt, 0.001);
  auto text = create<_CVariable>();
  text->TypeInfo()->Kind(ddvTASCII);
  text->Value(Variant(std::string("abc")));
  auto numericText = create<_CVariable>();
  numericText->TypeInfo()->Kind(ddvTASCII);
  numericText->Value(Variant(std::string("7")));
  struct Case {
    _CVariable* variable;
    Variant value;
    double expected;
  };
  const Case cases[] = {
      {scaled.get(), Variant::missing(), 4.2},
      {scaled.get(), Variant(1000.0), 1.0},
      {scaled.get(), Variant(std::string("2000")), 2.0},
      {nullptr, Variant(5.0), 5.0},                  // no variable: unscaled
      {nullptr, Variant::missing(), 0.0},            // nothing to read
      {text.get(), Variant::missing(), 0.0},         // an unreadable value
      {numericText.get(), Variant::missing(), 7.0},  // a type without a factor
      {scaled.get(), Variant(kInf), kInf},           // not a number: unchanged
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(GetScaledValue(c.variable, c.value), c.expected);
  EXPECT_TRUE(std::isnan(GetScaledValue(scaled.get(), Variant(kNaN))));
  EXPECT_NE(
      testing_support::errorOf([&] { GetScaledValue(scaled.get(), Variant(std::string("abc"))); }),
      0)
      << "a given value that is no number goes to the caller";
}

TEST(RangeCalculation, NotANumberAndBitsOfAByte) {
  EXPECT_TRUE(IsNotANumber(kNaN));
  EXPECT_TRUE(IsNotANumber(kInf));
  EXPECT_TRUE(IsNotANumber(-kInf));
  EXPECT_FALSE(IsNotANumber(0));
  EXPECT_FALSE(IsNotANumber(-1e308));
  const int expected[8] = {1, 0, 1, 0, 0, 1, 0, 1};  // 0xA5, bit 0 first
  for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(GetBit(0xA5, bit), expected[bit]) << bit;
  EXPECT_EQ(GetBit(0xFF, 8), 0);
  EXPECT_EQ(GetBit(0xFF, -1), 0);
}

}  // namespace
