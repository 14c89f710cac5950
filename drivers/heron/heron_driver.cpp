// The driver record of the model Heron.
#include "drivers/heron/heron_driver.h"

#include <string>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/family_icon.h"
#include "drivers/heron/heron_content.h"
#include "drivers/heron/heron_device_icon.h"

namespace VXRHCRV56E40101 {

using namespace Heron;
using namespace DriverFramework;
using namespace VXRHartTypes;

namespace {

const ContentBlocks kBlocks{kVariableBlock, kCommandBlock, kMenuBlock,      kMethodBlock,
                            kRelationBlock, kArrayBlock,   kCollectionBlock};

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E40101",
     .manufacturer = "Corvane",
     .deviceName = "Model Heron",
     .deviceDescription = "Level",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kCommonStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Heron\\heron.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &Heron::kDeviceIcon},
    catalogueOf(kBlocks),
    {},
    true,  // its fills read values only through the kernel
    &prepareBlocks<kDriver, kBlocks>,
};

std::vector<std::string> tableFindings() { return assembleContent(kBlocks).findings; }

}  // namespace VXRHCRV56E40101
