// Helpers shared by the sources of the DD text formatter; not part of its API.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/format.h"

namespace VXRHCRVH__000Vav::modDDPrintF::detail {

// The longest field, pattern or padding the formatter builds; a width or precision that asks
// for more raises the out-of-memory error (7) instead of exhausting the process.
inline constexpr std::int64_t kMaxFieldLength = plat::kMaxFormattedField;

// The text of a NaN or infinite value ("IEEE#: NOT A NUMBER", "IEEE#: +INFINITE",
// "IEEE#: -INFINITE"); nullopt for a finite value.
std::optional<std::string> ieeeText(double x);

// Reads the decimal digits at s[*pos] on and steps over them; -1 when there are none.
// Raises 6 (with the given source) when the number exceeds the 32-bit signed range.
std::int32_t readDigits(std::string_view s, std::size_t* pos, const char* source);

// Raises 7 when a field of n characters is too long to build.
void checkFieldLength(std::int64_t n, const char* source);

}  // namespace VXRHCRVH__000Vav::modDDPrintF::detail
