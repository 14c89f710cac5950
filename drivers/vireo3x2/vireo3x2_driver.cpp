// The driver record of the model Vireo 3x 2.
#include "drivers/vireo3x2/vireo3x2_driver.h"

#include <string>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/family_icon.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/device_icon.h"

namespace VXRHCRV56E50101A {

using namespace Vireo3x2;
using namespace DriverFramework;

namespace {

const ContentBlocks kBlocks{kVariableBlock, kCommandBlock, kMenuBlock,      kMethodBlock,
                            kRelationBlock, kArrayBlock,   kCollectionBlock};

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E50101A",
     .manufacturer = "Corvane",
     .deviceName = "Model Vireo 3x 2",
     .deviceDescription = "Level (Glidepath Guided Wave Radar)",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kCommonStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Vireo3x2\\vireo3x2.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &Vireo3xR2::kDeviceIcon},
    catalogueOf(kBlocks),
    {},
    true,  // its fills read values only through the kernel
    &prepareBlocks<kDriver, kBlocks>,
};

std::vector<std::string> tableFindings() { return assembleContent(kBlocks).findings; }

}  // namespace VXRHCRV56E50101A
