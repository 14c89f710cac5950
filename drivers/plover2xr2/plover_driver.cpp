// The driver record of the model Plover 2x R2.
#include "drivers/plover2xr2/plover_driver.h"

#include <string>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/family_icon.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/plover2xr2/plover_device_icon.h"

namespace VXRHCRV56E10201 {

using namespace Plover2xR2;
using namespace DriverFramework;
using namespace VXRHartTypes;

namespace {}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E10201",
     .manufacturer = "Corvane",
     .deviceName = "Model Plover 2x R2",
     .deviceDescription = "Flow",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kCommonStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &Plover2xR2::kDeviceIcon,
     .historySource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2_history.ddl"},
    catalogueOf(kContentBlocks),
    {},
    true,  // every command, array and collection procedure reads only through the kernel
    &prepareBlocks<kDriver, kContentBlocks>,
};

std::vector<std::string> tableFindings() { return assembledContent().findings; }

}  // namespace VXRHCRV56E10201
