// The driver record of the model Kestrel R2.
#include "drivers/kestrelr2/kestrel_driver.h"

#include <string>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/family_icon.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/kestrelr2/kestrel_device_icon.h"

namespace VXRHCRV00005600E20301 {

using namespace KestrelR2;
using namespace DriverFramework;
using namespace VXRHartTypes;

namespace {

const ContentBlocks kBlocks{kVariableBlock, kCommandBlock, kMenuBlock,      kMethodBlock,
                            kRelationBlock, kArrayBlock,   kCollectionBlock};

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV00005600E20301",
     .manufacturer = "Corvane",
     .deviceName = "Model Kestrel R2",
     .deviceDescription = "Level",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kCommonStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &KestrelR2::kDeviceIcon},
    catalogueOf(kBlocks),
    {},
    true,  // its fills read values only through the kernel
    &prepareBlocks<kDriver, kBlocks>,
};

std::vector<std::string> tableFindings() { return assembleContent(kBlocks).findings; }

}  // namespace VXRHCRV00005600E20301
