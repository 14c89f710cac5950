// The names of the online states of the communication side.
#pragma once

#include <cstdint>
#include <string_view>

namespace VXRHCRVH__000Vav {

// The name of an online state of the communication side; empty for a number without one.
std::string_view OnlineStateName(std::int32_t state) noexcept;

}  // namespace VXRHCRVH__000Vav
