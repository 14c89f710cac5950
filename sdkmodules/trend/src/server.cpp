// The entries of the trend recorder's library. Its classes so far are the module's own,
// created by the module alone (the curve variable, the menu observer, the status objects, the
// configuration); the trend control comes with the recorder itself.
#include <span>

#include "platform/com/server.h"

namespace CRVHARTSDKTrend2 {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{9583A12E-7AA3-484D-B344-20F052B6B9DE}");

}  // namespace
}  // namespace CRVHARTSDKTrend2

PLAT_SERVER(kTrendModuleServer, "CRVHARTSDKTrend2", CRVHARTSDKTrend2::kTypeLib,
            std::span<const plat::ClassEntry>())
