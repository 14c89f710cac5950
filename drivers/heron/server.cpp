// The server library VXRHCRV56E40101: the driver framework's two classes over the driver record
// of the model Heron.
#include "platform/com/server.h"
#include "drivers/common/driver_classes.h"
#include "drivers/heron/heron_driver.h"

namespace VXRHCRV56E40101 {

struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{49E737D5-79AC-4099-8EBF-4B886CA39138}",
                       "{61D6FA29-0737-45D1-8CF2-CF1A9EA47C1E}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{CA00210D-39EB-4C88-9547-F3F41BFD77C5}",
                       "{AD9EC143-CC31-4849-9206-3F4994B2FE99}");
};

namespace {

class DDDataModel final : public DriverFramework::DataModel<_DDDataModel, kDriver> {};
class KernelInformation final
    : public DriverFramework::KernelInformation<_KernelInformation, kDriver> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRV56E40101.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>("KernelInformation",
                                                            "VXRHCRV56E40101.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRV56E40101

PLAT_SERVER(kHeronServer, "VXRHCRV56E40101", plat::guid("{BCFF661B-5EC0-4569-981E-915CEDB43F8D}"),
            VXRHCRV56E40101::kClasses)
