// The server library VXRHCRV00005600E20301: the driver framework's two classes over the driver
// record of the model Kestrel R2.
#include "platform/com/server.h"
#include "drivers/common/driver_classes.h"
#include "drivers/kestrelr2/kestrel_driver.h"

namespace VXRHCRV00005600E20301 {

struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{C80851EA-4FB7-4900-B7C4-39E1CD0294B5}",
                       "{1A258010-EB99-45C6-A5D0-1FCF84103E42}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{EC9E6D1F-B0A3-4B2B-AA9C-302B9812E053}",
                       "{2A91C05D-3A5B-4DBD-BC12-88A448E21F38}");
};

namespace {

class DDDataModel final : public DriverFramework::DataModel<_DDDataModel, kDriver> {};
class KernelInformation final
    : public DriverFramework::KernelInformation<_KernelInformation, kDriver> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRV00005600E20301.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>(
        "KernelInformation", "VXRHCRV00005600E20301.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRV00005600E20301

PLAT_SERVER(kKestrelR2Server, "VXRHCRV00005600E20301",
            plat::guid("{6F5BEB39-41A0-44BA-8193-5BB69192AC61}"), VXRHCRV00005600E20301::kClasses)
