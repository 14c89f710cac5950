// The frame-integration error: its texts and the failure it raises.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VXRHCRVH__000Vav {

namespace VAZIruzeError {
inline constexpr std::string_view kSource = "VAZIruze Intern";
// Fails the call with the frame-integration error of the code; code 0 raises error 5 instead.
[[noreturn]] void CommErrorText(std::int32_t code, std::string_view text);
// The description CommErrorText gives a code.
std::string Description(std::int32_t code, std::string_view text);
}  // namespace VAZIruzeError

}  // namespace VXRHCRVH__000Vav
