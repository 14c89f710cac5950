// Small services of the system interface: GUID texts, tick intervals and non-finite reals.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

namespace API32Helpers {
// A new GUID in registry form, upper case: 36 characters, or 38 with the braces kept; empty
// when none could be made.
std::string NewGuidString(bool keepBraces) noexcept;
// False while the tick count lies from lastTick up to below lastTick + intervalMs; otherwise
// lastTick becomes the tick count and the answer is True (also when the counter wrapped).
bool IntervalElapsed(std::int32_t& lastTick, std::int32_t intervalMs) noexcept;
// True for a single or double real that is a NaN or an infinity.
bool IsNaNOrInfinite(const plat::Variant& value) noexcept;
}  // namespace API32Helpers

}  // namespace VXRHCRVH__000Vav
