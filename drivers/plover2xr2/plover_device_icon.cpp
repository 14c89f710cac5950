// The flow meter's device icon.
#include "drivers/plover2xr2/plover_device_icon.h"

#include <cstdint>

#include "drivers/common/family_icon.h"

namespace Plover2xR2 {

namespace {

using DriverFramework::iconPixels;
constexpr std::uint8_t kWhite = 15, kGrey = 8, kSilver = 7, kBlue = 12, kLime = 10;
// A transmitter head with its green display on a grey pipe between two flanges, a blue arrow of
// the flow through the pipe.
constexpr auto kFlowPixels = iconPixels([](std::size_t px, std::size_t py) -> std::uint8_t {
  const auto x = static_cast<int>(px), y = static_cast<int>(py);
  if (y >= 4 && y <= 12 && x >= 9 && x <= 22) {
    if (y >= 6 && y <= 8 && x >= 12 && x <= 19) return kLime;
    return kGrey;
  }
  if (y >= 13 && y <= 16 && x >= 13 && x <= 18) return kSilver;
  if (y >= 15 && y <= 28 && ((x >= 3 && x <= 5) || (x >= 26 && x <= 28))) return kGrey;
  if (y >= 17 && y <= 26) {
    const int mid = 21;  // the arrow's row, its head from x = 21 to 25
    if (x >= 6 && x <= 20 && (y == mid || y == mid + 1)) return kBlue;
    const int head = y <= mid ? mid - y : y - mid - 1;
    if (x >= 21 && x <= 25 - head && head <= 3) return kBlue;
    return kSilver;
  }
  return kWhite;
});

static_assert(plat::pictureImageFits(DriverFramework::iconImage(kFlowPixels)));

}  // namespace

constinit const plat::PictureImage kDeviceIcon = DriverFramework::iconImage(kFlowPixels);

}  // namespace Plover2xR2
