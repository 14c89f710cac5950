// The server library VXRHCRV56E50101A: the driver framework's two classes over the driver record
// of the model Vireo 3x 2.
#include "platform/com/server.h"
#include "drivers/common/driver_classes.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"

namespace VXRHCRV56E50101A {

struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{5FC6F8B8-52DC-47AA-8452-40B961D0B83C}",
                       "{6A0C4DFC-C800-49AA-8E43-667C382B31AF}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{04D761C1-B63E-40D0-9835-75C0723329B6}",
                       "{1E6B2365-6BEF-4C94-B13F-3EA2C562F9B5}");
};

namespace {

class DDDataModel final : public DriverFramework::DataModel<_DDDataModel, kDriver> {};
class KernelInformation final
    : public DriverFramework::KernelInformation<_KernelInformation, kDriver> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRV56E50101A.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>("KernelInformation",
                                                            "VXRHCRV56E50101A.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRV56E50101A

PLAT_SERVER(kVireo3x2Server, "VXRHCRV56E50101A",
            plat::guid("{3BE74AD1-BB5B-46D7-A4E6-42B28A219DE3}"), VXRHCRV56E50101A::kClasses)
