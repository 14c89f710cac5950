// The automation runtime's arithmetic as the echo curve modules compute: whole numbers of 16
// and 32 bits that raise 6 on an overflow, a division that raises 11 for a zero divisor (6 for
// 0 / 0) and never answers an infinity, and fractional values made whole by rounding halves to
// the even neighbour. The errors come from the source "TKCVEchoCtrl".
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/errors/errors.h"

namespace SdkModuleSupport::arith {

[[noreturn]] inline void overflow() { plat::raiseError(plat::rt::Overflow, "TKCVEchoCtrl"); }

template <class Whole>
Whole whole(double v) {
  if (std::isnan(v)) overflow();
  const double r = std::nearbyint(v);  // the default rounding: halves to even
  if (r < static_cast<double>(std::numeric_limits<Whole>::min()) ||
      r > static_cast<double>(std::numeric_limits<Whole>::max()))
    overflow();
  return static_cast<Whole>(r);
}
// A value made a 32-bit (Long) or 16-bit (Integer) whole number.
inline std::int32_t toLong(double v) { return whole<std::int32_t>(v); }
inline std::int16_t toInteger(double v) { return whole<std::int16_t>(v); }

inline std::int32_t addLong(std::int32_t a, std::int32_t b) {
  return toLong(static_cast<double>(a) + static_cast<double>(b));
}
inline std::int32_t subtractLong(std::int32_t a, std::int32_t b) {
  return toLong(static_cast<double>(a) - static_cast<double>(b));
}
inline std::int16_t addInteger(std::int16_t a, std::int16_t b) {
  return toInteger(static_cast<double>(a) + static_cast<double>(b));
}

// a / b in floating point.
inline double divide(double a, double b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a)) overflow();
    plat::raiseError(plat::rt::DivisionByZero, "TKCVEchoCtrl");
  }
  const double q = a / b;
  if (!std::isfinite(q)) overflow();
  return q;
}

}  // namespace SdkModuleSupport::arith
