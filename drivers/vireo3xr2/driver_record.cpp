// The driver record of the model Vireo 3x R2.
#include "drivers/vireo3xr2/driver_record.h"

#include <array>
#include <cstdint>

#include "drivers/vireo3xr2/content.h"
#include "platform/win/picture.h"

namespace VXRHCRV56E50202 {

using namespace Vireo3xR2;

namespace {

// The DD menus of the standard functions 1 to 11.
constexpr DriverFramework::StandardMenus kStandardMenus = {
    "", "upload_variables", "offline_print_menu", "root_menu", "process_variables_ams_menu",
    "", "DTM_Diagnosis"};

// The two icons, 32 x 32 at 4 bits of the standard palette, from a colour per pixel.
template <class Colour>
constexpr std::array<std::uint8_t, 32 * 16> iconPixels(Colour colour) {
  std::array<std::uint8_t, 32 * 16> bits{};
  for (std::size_t y = 0; y < 32; ++y)
    for (std::size_t x = 0; x < 32; x += 2)
      bits[y * 16 + x / 2] = static_cast<std::uint8_t>(colour(x, y) << 4 | colour(x + 1, y));
  return bits;
}
constexpr std::uint8_t kBlue = 12, kWhite = 15, kGrey = 8, kSilver = 7, kGreen = 10;
// The maker: a white ring on blue.
constexpr auto kMakerPixels = iconPixels([](std::size_t x, std::size_t y) -> std::uint8_t {
  const auto dx = static_cast<int>(x) - 16, dy = static_cast<int>(y) - 16;
  const int r2 = dx * dx + dy * dy;
  return r2 >= 64 && r2 <= 121 ? kWhite : kBlue;
});
// The device: a housing on a guided-wave probe over a green liquid.
constexpr auto kDevicePixels = iconPixels([](std::size_t x, std::size_t y) -> std::uint8_t {
  if (y < 10 && x >= 8 && x < 24) return kGrey;
  if (x >= 15 && x < 17 && y < 30) return kSilver;
  if (y >= 22) return kGreen;
  return kWhite;
});
constexpr plat::PictureImage kMakerIcon{32, 32, 4, plat::kStandardPalette, kMakerPixels};
constexpr plat::PictureImage kDeviceIcon{32, 32, 4, plat::kStandardPalette, kDevicePixels};
static_assert(plat::pictureImageFits(kMakerIcon) && plat::pictureImageFits(kDeviceIcon));

}  // namespace

const DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E50202",
     .manufacturer = "Corvane",
     .deviceName = "Model Vireo 3x R2",
     .deviceDescription = "Level (Glidepath Guided Wave Radar)",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Vireo3xR2\\vireo3xr2.ddl",
     .manufacturerIcon = &kMakerIcon,
     .deviceIcon = &kDeviceIcon},
    {kVariableBlock.names,
     kCommandBlock.names,
     kMenuBlock.names,
     {},
     kMethodBlock.names,
     kRelationBlock.items,
     kArrayBlock.names,
     kCollectionBlock.names},
    {kVariableBlock.attrs,
     kVariableBlock.validity,
     kCommandBlock.attrs,
     kMenuBlock.attrs,
     {},
     kMethodBlock.attrs,
     kMethodBlock.validity,
     kMethodBlock.bodies,
     kRelationBlock.refresh,
     kRelationBlock.unit,
     kRelationBlock.writeAsOne,
     kArrayBlock.attrs,
     kCollectionBlock.attrs},
    true,  // its fills read values only through the kernel
};

}  // namespace VXRHCRV56E50202
