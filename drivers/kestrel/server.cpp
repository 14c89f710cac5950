// The server library VXRHCRV56E20101: the driver framework's two classes over the driver record
// of the model Kestrel.
#include "platform/com/server.h"
#include "drivers/common/driver_classes.h"
#include "drivers/kestrel/kestrel1_driver.h"

namespace VXRHCRV56E20101 {

struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{8365D152-D486-4939-A5B6-C3D7B6B269A3}",
                       "{A028CA88-C63A-4275-ACC9-958966779638}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{39667E61-F8C2-47FC-859C-971DF8A59F22}",
                       "{443671BE-8DB0-4401-8522-C0F1F56D4BA7}");
};

namespace {

class DDDataModel final : public DriverFramework::DataModel<_DDDataModel, kDriver> {};
class KernelInformation final
    : public DriverFramework::KernelInformation<_KernelInformation, kDriver> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRV56E20101.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>("KernelInformation",
                                                            "VXRHCRV56E20101.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRV56E20101

PLAT_SERVER(kKestrelServer, "VXRHCRV56E20101", plat::guid("{9520BE4C-38C8-416D-8A33-6213CF4FD70F}"),
            VXRHCRV56E20101::kClasses)
