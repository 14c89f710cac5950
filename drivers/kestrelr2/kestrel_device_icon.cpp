// The radar level transmitter's device icon.
#include "drivers/kestrelr2/kestrel_device_icon.h"

#include <cstdint>

#include "drivers/common/family_icon.h"

namespace KestrelR2 {

namespace {

using DriverFramework::iconPixels;
constexpr std::uint8_t kSky = 12, kWhite = 15, kWave = 14;
// A radar antenna (white horn) sending its waves (cyan arcs) down onto a blue ground.
constexpr auto kRadarPixels = iconPixels([](std::size_t x, std::size_t y) -> std::uint8_t {
  const auto dx = static_cast<int>(x) - 16, dy = static_cast<int>(y);
  if (dy >= 2 && dy <= 10 && dx >= -(dy / 2) - 1 && dx <= dy / 2) return kWhite;
  const int r2 = dx * dx + (dy - 6) * (dy - 6);
  const bool below = dy > 10 && dx * dx <= (dy - 6) * (dy - 6);
  if (below && ((r2 >= 100 && r2 <= 130) || (r2 >= 256 && r2 <= 300) || (r2 >= 484 && r2 <= 530)))
    return kWave;
  return kSky;
});

static_assert(plat::pictureImageFits(DriverFramework::iconImage(kRadarPixels)));

}  // namespace

constinit const plat::PictureImage kDeviceIcon = DriverFramework::iconImage(kRadarPixels);

}  // namespace KestrelR2
