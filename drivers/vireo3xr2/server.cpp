// The server library VXRHCRV56E50202: the driver framework's two classes over the driver
// record of the model Vireo 3x R2.
#include "platform/com/server.h"
#include "drivers/common/driver_classes.h"
#include "drivers/vireo3xr2/driver_record.h"

namespace VXRHCRV56E50202 {

struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{00EA4F83-46AA-4B84-8CF3-E1212A102728}",
                       "{6769FE21-AF6D-4826-9F93-55F8627A20A2}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{5599D055-11ED-43C7-B04E-713A11F9120D}",
                       "{CB4252D6-E771-4549-8B8F-E4D73E1E5BF8}");
};

namespace {

class DDDataModel final : public DriverFramework::DataModel<_DDDataModel, kDriver> {};
class KernelInformation final
    : public DriverFramework::KernelInformation<_KernelInformation, kDriver> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRV56E50202.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>("KernelInformation",
                                                            "VXRHCRV56E50202.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRV56E50202

PLAT_SERVER(kVireo3xR2Server, "VXRHCRV56E50202",
            plat::guid("{E80C5A47-8F36-4177-8A5B-B8989715A4FE}"), VXRHCRV56E50202::kClasses)
