// The entries of the trend recorder's library: the trend control, the SDK module a function
// window hosts by its ProgID. The module's other classes (the curve variable, the menu
// observer, the status objects, the configuration) are made by the control alone.
#include "platform/com/server.h"
#include "sdkmodules/trend/src/trend_recorder.h"

namespace CRVHARTSDKTrend2 {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{9583A12E-7AA3-484D-B344-20F052B6B9DE}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<ctrlStdTrend, _ctrlStdTrend>("ctrlStdTrend", kTrendControlProgId),
};

}  // namespace
}  // namespace CRVHARTSDKTrend2

PLAT_SERVER(kTrendModuleServer, "CRVHARTSDKTrend2", CRVHARTSDKTrend2::kTypeLib,
            CRVHARTSDKTrend2::kClasses)
