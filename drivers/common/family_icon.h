// The picture every driver of the family carries (the maker: a white ring on blue), and the
// helper that draws a driver's 32 x 32, 16-colour icons from a colour per pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/win/picture.h"

namespace DriverFramework {

// A 32 x 32 image at 4 bits of the standard palette, from a colour per pixel.
template <class Colour>
constexpr std::array<std::uint8_t, 32 * 16> iconPixels(Colour colour) {
  std::array<std::uint8_t, 32 * 16> bits{};
  for (std::size_t y = 0; y < 32; ++y)
    for (std::size_t x = 0; x < 32; x += 2)
      bits[y * 16 + x / 2] = static_cast<std::uint8_t>(colour(x, y) << 4 | colour(x + 1, y));
  return bits;
}

// The 32 x 32, 4-bit image of the standard palette over such pixels.
constexpr plat::PictureImage iconImage(std::span<const std::uint8_t> pixels) {
  return {32, 32, 4, plat::kStandardPalette, pixels};
}

extern const plat::PictureImage kFamilyIcon;

}  // namespace DriverFramework
