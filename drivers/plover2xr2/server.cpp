// The server library VXRHCRV56E10201: the driver framework's two classes over the driver record
// of the model Plover 2x R2.
#include "platform/com/server.h"
#include "drivers/common/driver_classes.h"
#include "drivers/plover2xr2/plover_driver.h"

namespace VXRHCRV56E10201 {

struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{E9A87D35-4DE0-4B89-919B-6D199F8F7717}",
                       "{1ACFA705-BFB0-47F8-BB5B-DF6A043038FB}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{42CA22FB-1C04-4315-A11A-6791CCA4CF93}",
                       "{9CE335CE-503F-468A-9EEC-91B38EB3B52F}");
};

namespace {

class DDDataModel final : public DriverFramework::DataModel<_DDDataModel, kDriver> {};
class KernelInformation final
    : public DriverFramework::KernelInformation<_KernelInformation, kDriver> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRV56E10201.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>("KernelInformation",
                                                            "VXRHCRV56E10201.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRV56E10201

PLAT_SERVER(kPlover2xR2Server, "VXRHCRV56E10201",
            plat::guid("{8D8298B3-5757-4781-B4E2-D2F453D19F93}"), VXRHCRV56E10201::kClasses)
