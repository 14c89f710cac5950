// The Heron's device icon.
#include "drivers/heron/heron_device_icon.h"

#include <cstdint>

#include "drivers/common/family_icon.h"

namespace Heron {

namespace {

using DriverFramework::iconPixels;
constexpr std::uint8_t kWhite = 15, kGrey = 8, kSilver = 7, kNavy = 4, kBlue = 12, kTeal = 6;
// A transmitter on the roof of a tank (navy walls) whose cone sends its echoes (teal dashes)
// down to the blue liquid.
constexpr auto kLevelPixels = iconPixels([](std::size_t px, std::size_t py) -> std::uint8_t {
  const auto x = static_cast<int>(px), y = static_cast<int>(py);
  if (y <= 6 && x >= 11 && x <= 20) return kGrey;
  if (y >= 7 && y <= 10 && x >= 14 - (y - 7) && x <= 17 + (y - 7)) return kSilver;
  if (y == 11 && x >= 2 && x <= 29) return kNavy;  // the roof
  if (y >= 11 && (x == 2 || x == 29 || y == 31)) return kNavy;
  if (y >= 22 && x > 2 && x < 29) return kBlue;
  if (y >= 13 && y <= 20 && (x == 12 || x == 19) && y % 3 != 0) return kTeal;
  return kWhite;
});

static_assert(plat::pictureImageFits(DriverFramework::iconImage(kLevelPixels)));

}  // namespace

constinit const plat::PictureImage kDeviceIcon = DriverFramework::iconImage(kLevelPixels);

}  // namespace Heron
