#include "stdctrl/observe/src/observe_control.h"

#include <cmath>

#include "platform/errors/errors.h"
#include "platform/win/clock.h"

namespace VXRHCRVH__000Ctrl {

std::int32_t roundToLong(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) plat::raiseError(plat::rt::Overflow);
  return static_cast<std::int32_t>(r);
}

std::int64_t wholeSecondsNow() {
  return std::llround(plat::currentClock().now() * 86400000.0) / 1000;
}

}  // namespace VXRHCRVH__000Ctrl
