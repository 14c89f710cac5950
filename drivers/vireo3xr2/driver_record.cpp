// The driver record of the model Vireo 3x R2.
#include "drivers/vireo3xr2/driver_record.h"

#include <array>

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
     .deviceIcon = &Vireo3xR2::kDeviceIcon},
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
