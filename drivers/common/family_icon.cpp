// The family's picture.
#include "drivers/common/family_icon.h"

namespace DriverFramework {

namespace {

constexpr std::uint8_t kRingBlue = 12, kRingWhite = 15;
constexpr auto kRingPixels = iconPixels([](std::size_t x, std::size_t y) -> std::uint8_t {
  const auto dx = static_cast<int>(x) - 16, dy = static_cast<int>(y) - 16;
  const int r2 = dx * dx + dy * dy;
  return r2 >= 64 && r2 <= 121 ? kRingWhite : kRingBlue;
});

}  // namespace

constinit const plat::PictureImage kFamilyIcon{32, 32, 4, plat::kStandardPalette, kRingPixels};
static_assert(plat::pictureImageFits({32, 32, 4, plat::kStandardPalette, kRingPixels}));

}  // namespace DriverFramework
