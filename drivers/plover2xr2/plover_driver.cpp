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

namespace {

// The DD menus of the standard functions 1 to 11.
constexpr StandardMenus kStandardMenus = {
    "", "upload_variables", "offline_print_menu", "root_menu", "DTM_DynamicParameters",
    "", "DTM_Diagnosis"};

void prepare() {
  static const ContentTables t = assembledContent();
  static const bool done = (completeDispatch(kDriver, t), true);
  (void)done;
}

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E10201",
     .manufacturer = "Corvane",
     .deviceName = "Model Plover 2x R2",
     .deviceDescription = "Flow",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &Plover2xR2::kDeviceIcon,
     .historySource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2_history.ddl"},
    catalogueOf({kVariableBlock, kCommandBlock, kMenuBlock, kMethodBlock, kRelationBlock,
                 kArrayBlock, kCollectionBlock}),
    {},
    true,  // every command, array and collection procedure reads only through the kernel
    &prepare,
};

std::vector<std::string> tableFindings() { return assembledContent().findings; }

}  // namespace VXRHCRV56E10201
