#include "stdlib/infra/api32_helpers.h"

#include <cmath>
#include <string>

#include "platform/sys/process.h"
#include "platform/win/win.h"

namespace VXRHCRVH__000Vav {

namespace API32Helpers {

std::string NewGuidString(bool keepBraces) noexcept {
  std::string text;
  plat::ignoreErrors([&] { text = plat::newGuidText(keepBraces); });
  return text;
}

bool IntervalElapsed(std::int32_t& lastTick, std::int32_t intervalMs) noexcept {
  const auto now = static_cast<std::int32_t>(plat::GetTickCount());
  if (now >= lastTick && static_cast<std::int64_t>(now) - lastTick < intervalMs) return false;
  lastTick = now;
  return true;
}

bool IsNaNOrInfinite(const plat::Variant& value) noexcept {
  bool result = false;
  plat::ignoreErrors([&] {
    plat::Variant v = value.deref();
    if (v.vt() == plat::VT_R4 || v.vt() == plat::VT_R8) result = !std::isfinite(v.toR8());
  });
  return result;
}

}  // namespace API32Helpers

}  // namespace VXRHCRVH__000Vav
