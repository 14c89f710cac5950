#include "stdctrl/trend/src/curve_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/errors/errors.h"
#include "stdctrl/trend/src/trend_chart.h"

namespace VXRHCRVH__000Ctrl::trend {
namespace {

using VXRHartTypes::_CType;
using VXRHartTypes::_CVariable;

double decadeOf(double x) {
  const double e = std::floor(std::log(std::fabs(x)) / std::log(10.0)) + 1;
  const double d = std::copysign(std::pow(10.0, e), x);
  if (!std::isfinite(d)) plat::raiseError(plat::rt::Overflow);
  return d;
}

bool isNumber(double x) { return !std::isnan(x); }

int firstRangeIndex(VXRHartTypes::enumDDVariableType kind) {
  return kind == VXRHartTypes::ddvTEnumerator || kind == VXRHartTypes::ddvTBitEnumerator ? 1 : 0;
}

// The entries of an enumerated type end at MaxEnumIndex + 1 or at the last entry of its set,
// whichever comes first: the drivers keep the highest value there, not the number of entries.
int lastRangeIndex(_CType* type, VXRHartTypes::enumDDVariableType kind) {
  if (kind == VXRHartTypes::ddvTEnumerator)
    return std::min(type->MaxEnumIndex() + 1, type->EnumeratorSet()->Count());
  if (kind == VXRHartTypes::ddvTBitEnumerator)
    return std::min(type->MaxBitEnumIndex() + 1, type->BitEnumeratorSet()->Count());
  return type->MaxRangeNo();
}

plat::Variant rangeBound(_CType* type, int index, VXRHartTypes::enumDDVariableType kind,
                         bool high) {
  if (kind == VXRHartTypes::ddvTEnumerator) {
    const std::int32_t v = type->EnumeratorSet()->Item(index)->Value();
    return plat::Variant(static_cast<double>(v) + (high ? 1 : -1));
  }
  if (kind == VXRHartTypes::ddvTBitEnumerator) {
    const std::int32_t v = type->BitEnumeratorSet()->Item(index)->Value();
    return plat::Variant(static_cast<double>(v) - (high ? 0 : 1));
  }
  return high ? type->MaxValues(index) : type->MinValues(index);
}

// Lowers low and raises high to the scaled bounds of the variable's ranges or entries.
void widenToVariableRange(_CVariable* var, double& low, double& high,
                          VXRHartTypes::enumDDVariableType kind) {
  const plat::ComPtr<_CType> type = var->TypeInfo();
  if (!type) plat::raiseError(plat::rt::ObjectNotSet);
  const int first = firstRangeIndex(kind), last = lastRangeIndex(type.get(), kind);
  for (int i = first; i <= last; ++i) {
    const plat::Variant b = rangeBound(type.get(), i, kind, false);
    if (!b.isNull()) {
      const double s = ScaledValue(var, b);
      if (s < low) low = s;
    }
    const plat::Variant t = rangeBound(type.get(), i, kind, true);
    if (!t.isNull()) {
      const double s = ScaledValue(var, t);
      if (s > high) high = s;
    }
  }
}

}  // namespace

double ScaledValue(_CVariable* var, const plat::Variant& value) {
  if (!var) plat::raiseError(plat::rt::ObjectNotSet);
  const double raw = value.isMissing() ? var->Value().toR8() : value.toR8();
  double scaled = raw;
  plat::ignoreErrors([&] { scaled = raw * var->TypeInfo()->ScalingFactor().toR8(); });
  return scaled;
}

void AdjustCurveScale(plat::Unknown* chart, int curve, _CVariable* var) {
  double t0 = 0, t1 = 0, yMin = 0, yMax = 0;
  call(chart, id::GetCurveExtent,
       {plat::Variant(curve), plat::Variant::byRef(&t0), plat::Variant::byRef(&t1),
        plat::Variant::byRef(&yMin), plat::Variant::byRef(&yMax)});
  const double m = ScaledValue(var);
  double rangeLow = m, rangeHigh = m;
  const double low = m > yMin ? yMin : m;
  const double high = m < yMax ? yMax : m;

  const plat::ComPtr<_CType> type = var->TypeInfo();
  if (!type) plat::raiseError(plat::rt::ObjectNotSet);
  const VXRHartTypes::enumDDVariableType kind =
      type->CheckForExactKind() ? type->Kind() : VXRHartTypes::ddvTDouble;
  // A type that cannot answer its ranges (an enumeration asked as a number) has none.
  plat::ignoreErrors([&] { widenToVariableRange(var, rangeLow, rangeHigh, kind); });

  double lower = 0, upper = 0;
  plat::ignoreErrors([&] {
    const double t = high >= 0 ? high : low;
    if (t == 0) return;
    const double p = decadeOf(t);
    if (p > 0) {
      lower = 0;
      upper = p;
    } else {
      lower = p;
      upper = 0;
    }
  });
  plat::ignoreErrors([&] {
    if (lower > low && low != 0) lower = decadeOf(low);
  });
  if (lower == upper || !isNumber(lower) || !isNumber(upper)) {
    if (rangeLow != rangeHigh && isNumber(rangeLow) && isNumber(rangeHigh)) {
      lower = rangeLow;
      upper = rangeHigh;
    } else {
      lower = -50;
      upper = 50;
    }
  }
  if (rangeLow == rangeHigh || !isNumber(rangeLow) || !isNumber(rangeHigh)) {
    rangeLow = -1000000;
    rangeHigh = 1000000;
  }
  const int k = curve + 1;
  put(chart, id::ScaleRangeMin, k, plat::Variant(rangeLow));
  put(chart, id::ScaleRangeMax, k, plat::Variant(rangeHigh));
  put(chart, id::ScaleMin, k, plat::Variant(lower));
  put(chart, id::ScaleMax, k, plat::Variant(upper));
}

}  // namespace VXRHCRVH__000Ctrl::trend
