// The server library VXRHCRV56E10101: the driver framework's two classes over the driver record
// of the model Plover 2x.
#include "platform/com/server.h"
#include "drivers/common/driver_classes.h"
#include "drivers/plover2x/plover1_driver.h"

namespace VXRHCRV56E10101 {

// The default interfaces' identifiers are this library's own; the class identifiers are the
// ones the model has always been registered under.
struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{0A7FEF75-C93E-4185-B710-7DF2D43F91A4}",
                       "{BA1BAAF4-DC39-4554-BA89-15F97BC86248}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{7581C3E4-BA47-48EF-92DD-39CDCC732551}",
                       "{B413076B-5E11-4626-91FC-70188ECFEBA8}");
};

namespace {

class DDDataModel final : public DriverFramework::DataModel<_DDDataModel, kDriver> {};
class KernelInformation final
    : public DriverFramework::KernelInformation<_KernelInformation, kDriver> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRV56E10101.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>("KernelInformation",
                                                            "VXRHCRV56E10101.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRV56E10101

PLAT_SERVER(kPlover2xServer, "VXRHCRV56E10101",
            plat::guid("{21AB0AE9-EAD0-45C1-B4A3-37C210D1A6E2}"), VXRHCRV56E10101::kClasses)
