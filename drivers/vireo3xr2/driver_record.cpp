// The driver record of the model Vireo 3x R2.
#include "drivers/vireo3xr2/driver_record.h"

#include <array>
#include <string>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/family_icon.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/device_icon.h"

namespace VXRHCRV56E50202 {

using namespace Vireo3xR2;

namespace {

// The DD menus of the standard functions 1 to 11.
constexpr DriverFramework::StandardMenus kStandardMenus = {
    "", "upload_variables", "offline_print_menu", "root_menu", "process_variables_ams_menu",
    "", "DTM_Diagnosis"};

const DriverFramework::ContentBlocks kBlocks{kVariableBlock,  kCommandBlock,  kMenuBlock,
                                             kMethodBlock,    kRelationBlock, kArrayBlock,
                                             kCollectionBlock};

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E50202",
     .manufacturer = "Corvane",
     .deviceName = "Model Vireo 3x R2",
     .deviceDescription = "Level (Glidepath Guided Wave Radar)",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Vireo3xR2\\vireo3xr2.ddl",
     .manufacturerIcon = &DriverFramework::kFamilyIcon,
     .deviceIcon = &Vireo3xR2::kDeviceIcon},
    DriverFramework::catalogueOf(kContentBlocks),
    {},
    true,  // its fills read values only through the kernel
    &DriverFramework::prepareBlocks<kDriver, kContentBlocks>,
};

std::vector<std::string> tableFindings() { return assembledContent().findings; }

}  // namespace VXRHCRV56E50202
