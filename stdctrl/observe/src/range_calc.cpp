#include "stdctrl/observe/src/range_calc.h"

#include <cmath>

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Ctrl::modRangeCalc {

bool IsNotANumber(double value) { return !std::isfinite(value); }

std::uint8_t GetBit(std::uint8_t byteValue, int bitNo) {
  if (bitNo < 0 || bitNo > 7) return 0;
  return static_cast<std::uint8_t>((byteValue >> bitNo) & 1);
}

double GetScaledValue(VXRHartTypes::_CVariable* variable, const plat::Variant& value) {
  double raw = 0;
  if (value.isMissing()) {
    plat::ignoreErrors([&] {
      if (!variable) plat::raiseError(plat::rt::ObjectNotSet);
      raw = variable->Value().toR8();
    });
  } else {
    raw = value.toR8();
  }
  if (IsNotANumber(raw) || !variable) return raw;
  double scaled = raw;
  plat::ignoreErrors([&] { scaled = raw * variable->TypeInfo()->ScalingFactor().toR8(); });
  return scaled;
}

namespace {

// The next power of ten above |v| on v's side of 0, as double arithmetic gives it (for an
// exact power of ten the quotient of the logarithms may fall just below the integer); nothing
// for 0, a value that is not finite, or a power beyond the range of doubles.
bool decade(double v, double& displayMin, double& displayMax) {
  if (v == 0 || IsNotANumber(v)) return false;
  const double a = std::fabs(v);
  const double e = std::floor(std::log(a) / std::log(10.0)) + 1;
  const double t = (v / a) * std::pow(10.0, e);
  if (IsNotANumber(t)) return false;
  displayMin = t > 0 ? 0 : t;
  displayMax = t > 0 ? t : 0;
  return true;
}

bool differingNumbers(double a, double b) { return !IsNotANumber(a) && !IsNotANumber(b) && a != b; }

}  // namespace

void CalcRange(VXRHartTypes::_CVariable* variable, double& displayMin, double& displayMax,
               double& limitMin, double& limitMax) {
  const double v = GetScaledValue(variable);
  limitMin = limitMax = displayMin = displayMax = v;
  if (!variable) plat::raiseError(plat::rt::ObjectNotSet);
  const plat::ComPtr<VXRHartTypes::_CType> type = variable->TypeInfo();
  if (!type) plat::raiseError(plat::rt::ObjectNotSet);
  const std::int16_t ranges = type->MaxRangeNo();
  for (std::int32_t i = 0; i <= ranges; ++i) {
    const plat::Variant low = type->MinValues(i);
    if (!low.isNull()) {
      const double m = GetScaledValue(variable, low);
      if (!(m >= limitMin)) limitMin = m;
    }
    const plat::Variant high = type->MaxValues(i);
    if (!high.isNull()) {
      const double m = GetScaledValue(variable, high);
      if (m > limitMax) limitMax = m;
    }
  }
  decade(v, displayMin, displayMax);
  if (!differingNumbers(displayMin, displayMax)) {
    if (differingNumbers(limitMin, limitMax)) {
      displayMin = limitMin;
      displayMax = limitMax;
    } else {
      displayMin = -50;
      displayMax = 50;
    }
  }
  if (!differingNumbers(limitMin, limitMax)) {
    limitMin = -1000000;
    limitMax = 1000000;
  }
}

}  // namespace VXRHCRVH__000Ctrl::modRangeCalc
