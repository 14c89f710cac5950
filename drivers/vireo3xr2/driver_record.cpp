// The driver record of the model Vireo 3x R2.
#include "drivers/vireo3xr2/driver_record.h"

#include <array>
#include <cstdint>

#include "drivers/common/family_icon.h"
#include "drivers/vireo3xr2/content.h"
#include "platform/win/picture.h"

namespace VXRHCRV56E50202 {

using namespace Vireo3xR2;

namespace {

// The DD menus of the standard functions 1 to 11.
constexpr DriverFramework::StandardMenus kStandardMenus = {
    "", "upload_variables", "offline_print_menu", "root_menu", "process_variables_ams_menu",
    "", "DTM_Diagnosis"};

using DriverFramework::iconPixels;
constexpr std::uint8_t kWhite = 15, kGrey = 8, kSilver = 7, kGreen = 10;
// The device: a housing on a guided-wave probe over a green liquid.
constexpr auto kDevicePixels = iconPixels([](std::size_t x, std::size_t y) -> std::uint8_t {
  if (y < 10 && x >= 8 && x < 24) return kGrey;
  if (x >= 15 && x < 17 && y < 30) return kSilver;
  if (y >= 22) return kGreen;
  return kWhite;
});
constexpr plat::PictureImage kDeviceIcon{32, 32, 4, plat::kStandardPalette, kDevicePixels};
static_assert(plat::pictureImageFits(kDeviceIcon));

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
     .manufacturerIcon = &DriverFramework::kFamilyIcon,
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
