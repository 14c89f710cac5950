// The automation runtime's arithmetic as the echo control computes: whole numbers of 16 and 32
// bits that raise 6 on an overflow, a division that raises 11 for a zero divisor (6 for 0 / 0)
// and never answers an infinity, halves rounded to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/errors/errors.h"

namespace TKCRVE5HEchoCurveGUI::arith {

[[noreturn]] inline void overflow() { plat::raiseError(plat::rt::Overflow, "TKCVEchoCtrl"); }

template <class Whole>
Whole whole(double v) {
  if (std::isnan(v)) overflow();
  const double r = std::nearbyint(v);
  if (r < static_cast<double>(std::numeric_limits<Whole>::min()) ||
      r > static_cast<double>(std::numeric_limits<Whole>::max()))
    overflow();
  return static_cast<Whole>(r);
}
inline std::int32_t toLong(double v) { return whole<std::int32_t>(v); }
inline std::int16_t toInteger(double v) { return whole<std::int16_t>(v); }

inline double divide(double a, double b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a)) overflow();
    plat::raiseError(plat::rt::DivisionByZero, "TKCVEchoCtrl");
  }
  const double q = a / b;
  if (!std::isfinite(q)) overflow();
  return q;
}

}  // namespace TKCRVE5HEchoCurveGUI::arith
