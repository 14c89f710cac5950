// The entries of the chart component: its two classes, created by ProgID.
#include "platform/com/server.h"
#include "standins/chart/src/scale_control.h"
#include "standins/chart/src/trend_control.h"

namespace CURVIXLib {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{5B0E3C61-2A7D-4E9B-8C14-6F3A9D2E7B00}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<ScaleControl, _DScale>("Scale", kScaleProgId),
    plat::classEntry<TrendControl, _DTrend>("Trend", kTrendProgId),
};

}  // namespace
}  // namespace CURVIXLib

PLAT_SERVER(kChartServer, "CURVIXLib", CURVIXLib::kTypeLib, CURVIXLib::kClasses)
