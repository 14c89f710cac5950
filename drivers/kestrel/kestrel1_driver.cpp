// The driver record of the model Kestrel.
#include "drivers/kestrel/kestrel1_driver.h"

#include <string>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/family_icon.h"
#include "drivers/kestrel/kestrel1_content.h"

namespace VXRHCRV56E20101 {

using namespace Kestrel;
using namespace DriverFramework;
using namespace VXRHartTypes;

namespace {

// The DD menus of the standard functions 1 to 11.
constexpr StandardMenus kStandardMenus = {
    "", "upload_variables", "offline_print_menu", "root_menu", "DTM_DynamicParameters",
    "", "DTM_Diagnosis"};

// The device: a radar antenna (white horn) sending its waves (yellow arcs) down onto a blue
// ground.
constexpr std::uint8_t kSky = 12, kWhite = 15, kWave = 14;
constexpr auto kRadarPixels = iconPixels([](std::size_t x, std::size_t y) -> std::uint8_t {
  const auto dx = static_cast<int>(x) - 16, dy = static_cast<int>(y);
  if (dy >= 2 && dy <= 10 && dx >= -(dy / 2) - 1 && dx <= dy / 2) return kWhite;
  const int r2 = dx * dx + (dy - 6) * (dy - 6);
  const bool below = dy > 10 && dx * dx <= (dy - 6) * (dy - 6);
  if (below && ((r2 >= 100 && r2 <= 130) || (r2 >= 256 && r2 <= 300) || (r2 >= 484 && r2 <= 530)))
    return kWave;
  return kSky;
});
constinit const plat::PictureImage kRadarIcon{32, 32, 4, plat::kStandardPalette, kRadarPixels};

const ContentBlocks kBlocks{kVariableBlock, kCommandBlock, kMenuBlock,      kMethodBlock,
                            kRelationBlock, kArrayBlock,   kCollectionBlock};

void prepare() {
  static const ContentTables t = assembleContent(kBlocks);
  static const bool done = (completeDispatch(kDriver, t), true);
  (void)done;
}

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E20101",
     .manufacturer = "Corvane",
     .deviceName = "Model Kestrel",
     .deviceDescription = "Level",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Kestrel\\kestrel.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &kRadarIcon},
    catalogueOf(kBlocks),
    {},
    true,  // its fills read values only through the kernel
    &prepare,
};

std::vector<std::string> tableFindings() { return assembleContent(kBlocks).findings; }

}  // namespace VXRHCRV56E20101
