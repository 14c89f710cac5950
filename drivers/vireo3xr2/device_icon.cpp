// The guided-wave radar's device icon.
#include "drivers/vireo3xr2/device_icon.h"

#include <cstdint>

#include "drivers/common/family_icon.h"

namespace Vireo3xR2 {

namespace {

using DriverFramework::iconPixels;
constexpr std::uint8_t kWhite = 15, kGrey = 8, kSilver = 7, kGreen = 10;
// A housing on a guided-wave probe over a green liquid.
constexpr auto kDevicePixels = iconPixels([](std::size_t x, std::size_t y) -> std::uint8_t {
  if (y < 10 && x >= 8 && x < 24) return kGrey;
  if (x >= 15 && x < 17 && y < 30) return kSilver;
  if (y >= 22) return kGreen;
  return kWhite;
});

constexpr plat::PictureImage kImage{32, 32, 4, plat::kStandardPalette, kDevicePixels};
static_assert(plat::pictureImageFits(kImage));

}  // namespace

constinit const plat::PictureImage kDeviceIcon = kImage;

}  // namespace Vireo3xR2
