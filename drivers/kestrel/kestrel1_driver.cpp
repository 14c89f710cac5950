// The driver record of the model Kestrel.
#include "drivers/kestrel/kestrel1_driver.h"

#include <string>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/family_icon.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrelr2/kestrel_device_icon.h"

namespace VXRHCRV56E20101 {

using namespace Kestrel;
using namespace DriverFramework;
using namespace VXRHartTypes;

namespace {

const ContentBlocks kBlocks{kVariableBlock, kCommandBlock, kMenuBlock,      kMethodBlock,
                            kRelationBlock, kArrayBlock,   kCollectionBlock};

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E20101",
     .manufacturer = "Corvane",
     .deviceName = "Model Kestrel",
     .deviceDescription = "Level",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kCommonStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Kestrel\\kestrel.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &KestrelR2::kDeviceIcon},
    catalogueOf(kBlocks),
    {},
    true,  // its fills read values only through the kernel
    &prepareBlocks<kDriver, kBlocks>,
};

std::vector<std::string> tableFindings() { return assembleContent(kBlocks).findings; }

}  // namespace VXRHCRV56E20101
