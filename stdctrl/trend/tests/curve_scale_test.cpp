// The fitting of a curve's value scale to its variable and the curve's points.
#include "stdctrl/trend/src/curve_scale.h"

#include <optional>
#include <vector>

#include "stdctrl/trend/tests/trend_fixture.h"
#include "testing/data_items.h"

using namespace VXRHartTypes;
using plat::ComPtr;
using trend_fixture::tid::ScaleMax;
using trend_fixture::tid::ScaleMin;
using trend_fixture::tid::ScaleRangeMax;
using trend_fixture::tid::ScaleRangeMin;
using VXRHCRVH__000Ctrl::trend::AdjustCurveScale;
using VXRHCRVH__000Ctrl::trend::ScaledValue;

namespace {

using testing_support::data_items::Bounds;
using testing_support::data_items::floatVariable;

// An enumerated variable of the values.
ComPtr<_CVariable> enumeratedVariable(enumDDVariableType kind, std::vector<std::int32_t> values,
                                      bool exact) {
  auto v = create<_CVariable>();
  ComPtr<_CType> type = v->TypeInfo();
  type->Kind(kind);
  type->CheckForExactKind(exact);
  // The highest value first, as the drivers set it: it makes the type a fresh, empty set.
  if (kind == ddvTEnumerator)
    type->MaxEnumIndex(values.back());
  else
    type->MaxBitEnumIndex(values.back());
  for (std::int32_t value : values) {
    if (kind == ddvTEnumerator) {
      auto e = create<_CEnumerator>();
      e->Value(value);
      type->EnumeratorSet()->Add(e.get());
    } else {
      auto e = create<_CBitEnumerator>();
      e->Value(value);
      type->BitEnumeratorSet()->Add(e.get());
    }
  }
  v->Value(Variant(values.front()));
  return v;
}

class CurveScaleTest : public trend_fixture::TrendHostTest {
 protected:
  struct Fitted {
    Bounds shown, limits;
  };
  Fitted fitted(plat::Unknown* chart, int curve) {
    const Variant k(curve + 1);
    return {{get(chart, ScaleMin, {k}).toR8(), get(chart, ScaleMax, {k}).toR8()},
            {get(chart, ScaleRangeMin, {k}).toR8(), get(chart, ScaleRangeMax, {k}).toR8()}};
  }
};

TEST_F(CurveScaleTest, TheShownRangeIsTheDecadeOfTheValueAndThePointsWithinTheTypesLimits) {
  struct Case {
    std::vector<double> points;  // drawn before; the value is the last of them
    std::optional<Bounds> range;
    Bounds shown, limits;
  };
  const Case cases[] = {
      {{42}, {}, {0, 100}, {-1e6, 1e6}},
      {{-3}, {}, {-10, 0}, {-1e6, 1e6}},
      {{10}, {}, {0, 100}, {-1e6, 1e6}},
      {{9.99}, {}, {0, 10}, {-1e6, 1e6}},
      {{100}, {}, {0, 1000}, {-1e6, 1e6}},
      {{1000}, {}, {0, 1000}, {-1e6, 1e6}},  // the quotient of the logarithms falls below 3
      {{-3, 42}, {}, {-10, 100}, {-1e6, 1e6}},
      {{-3, 0}, {}, {-10, 0}, {-1e6, 1e6}},
      {{0.5}, {}, {0, 1}, {-1e6, 1e6}},
      {{0}, Bounds{0, 10}, {0, 10}, {0, 10}},
      {{0}, {}, {-50, 50}, {-1e6, 1e6}},
      {{250}, Bounds{0, 100}, {0, 1000}, {0, 250}},
  };
  plat::Unknown* chart = addChart();
  int curve = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.points));
    const int i = curve++ % 6;
    VXRHCRVH__000Ctrl::trend::call(chart, trend_fixture::tid::ClearCurve, {Variant(i)});
    for (std::size_t p = 0; p < c.points.size(); ++p) addPoint(chart, i, 45292.0 + p, c.points[p]);
    AdjustCurveScale(chart, i, floatVariable(c.points.back(), c.range).get());
    const Fitted f = fitted(chart, i);
    EXPECT_DOUBLE_EQ(f.shown.low, c.shown.low);
    EXPECT_DOUBLE_EQ(f.shown.high, c.shown.high);
    EXPECT_DOUBLE_EQ(f.limits.low, c.limits.low);
    EXPECT_DOUBLE_EQ(f.limits.high, c.limits.high);
  }
}

TEST_F(CurveScaleTest, EnumeratedTypesReachOneBeyondTheirEntriesWhileTheKindIsExact) {
  struct Case {
    enumDDVariableType kind;
    bool exact;
    Bounds limits;
  };
  const Case cases[] = {
      {ddvTEnumerator, true, {0, 6}},     // 1, 2, 5: one below the least, one above the most
      {ddvTBitEnumerator, true, {0, 4}},  // 1, 2, 4: one below the least, the most itself
      // Asked as a number, an enumeration has no ranges: the limits of a type without any.
      {ddvTEnumerator, false, {-1e6, 1e6}},
  };
  plat::Unknown* chart = addChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<std::int32_t> entries = c.kind == ddvTEnumerator
                                                  ? std::vector<std::int32_t>{1, 2, 5}
                                                  : std::vector<std::int32_t>{1, 2, 4};
    AdjustCurveScale(chart, 2, enumeratedVariable(c.kind, entries, c.exact).get());
    const Fitted f = fitted(chart, 2);
    EXPECT_DOUBLE_EQ(f.limits.low, c.limits.low);
    EXPECT_DOUBLE_EQ(f.limits.high, c.limits.high);
  }
}

TEST_F(CurveScaleTest, ScaledValuesMultiplyByTheTypesFactorAndFallBackToTheRawNumber) {
  EXPECT_DOUBLE_EQ(ScaledValue(floatVariable(4, {}, 2.5).get()), 10);
  EXPECT_DOUBLE_EQ(ScaledValue(floatVariable(4, {}, 2.5).get(), Variant(3.0)), 7.5);
  auto noFactor = floatVariable(4);
  noFactor->TypeInfo()->ScalingFactor(Variant("not a number"));
  EXPECT_DOUBLE_EQ(ScaledValue(noFactor.get()), 4);
  // Scaled bounds: a factor of 10 puts the range 0 to 10 at 0 to 100.
  plat::Unknown* chart = addChart();
  AdjustCurveScale(chart, 0, floatVariable(0, Bounds{0, 10}, 10).get());
  EXPECT_DOUBLE_EQ(fitted(chart, 0).limits.high, 100);
}

}  // namespace
