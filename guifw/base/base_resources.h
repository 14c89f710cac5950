// The base library's own resources: the eighteen state pictures of the state icon, bitmap
// resources 4200 to 4217 (16 x 16 pixels, cyan the transparent colour), registered under the
// library's instance the first time it is asked for.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace GuiFrameworkBase {

// The first and last number of the state pictures.
inline constexpr std::uint32_t kFirstStateBitmap = 4200;
inline constexpr std::uint32_t kLastStateBitmap = 4217;

plat::HINSTANCE BaseLibraryInstance();

}  // namespace GuiFrameworkBase
