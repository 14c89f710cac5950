#include "stdctrl/trend/src/trend_view.h"

#include <algorithm>

#include "stdctrl/trend/src/trend_chart.h"

namespace VXRHCRVH__000Ctrl::trend {
namespace {

using plat::Variant;

void zoomRange(plat::Unknown* chart, plat::DispId minMember, plat::DispId maxMember,
               std::int32_t scale, double factor) {
  auto read = [&](plat::DispId m) {
    return scale > 0 ? get(chart, m, {Variant(scale)}).toR8() : get(chart, m).toR8();
  };
  auto write = [&](plat::DispId m, double v) {
    if (scale > 0)
      put(chart, m, scale, Variant(v));
    else
      put(chart, m, Variant(v));
  };
  const double lo = read(minMember), hi = read(maxMember);
  const double half = (hi - lo) / 2, mid = (lo + hi) / 2;
  write(minMember, mid - half * factor);
  write(maxMember, mid + half * factor);
}

void timeToData(plat::Unknown* chart) {
  put(chart, id::TimeMax, get(chart, id::TimeDataMax));
  put(chart, id::TimeMin, Variant(earliestTime(chart)));
}

void valuesToData(plat::Unknown* chart) {
  for (std::int32_t k = 1; k <= kCurves; ++k) {
    if (!get(chart, id::ScaleHasData, {Variant(k)}).toBool()) continue;
    put(chart, id::ScaleMax, k, get(chart, id::ScaleValueMax, {Variant(k)}));
    put(chart, id::ScaleMin, k, get(chart, id::ScaleValueMin, {Variant(k)}));
  }
}

}  // namespace

double earliestTime(plat::Unknown* chart) {
  double earliest = presentChartTime(chart);
  for (std::int32_t c = 0; c < kCurves; ++c) {
    if (get(chart, id::CurvePointCount, {Variant(c)}).toI4() <= 0) continue;
    double first = 0;
    call(chart, id::GetPointTime, {Variant(c), Variant(1), Variant::byRef(&first), Variant(1)});
    earliest = std::min(earliest, first);
  }
  return earliest;
}

void zoom(plat::Unknown* chart, double factor) {
  ChartUpdateLock lock(chart);
  for (std::int32_t k = 1; k <= kCurves; ++k)
    zoomRange(chart, id::ScaleMin, id::ScaleMax, k, factor);
  zoomRange(chart, id::TimeMin, id::TimeMax, 0, factor);
}

void fitTime(plat::Unknown* chart) {
  ChartUpdateLock lock(chart);
  timeToData(chart);
}

void fitValues(plat::Unknown* chart) {
  ChartUpdateLock lock(chart);
  valuesToData(chart);
}

void fitAll(plat::Unknown* chart) {
  ChartUpdateLock lock(chart);
  timeToData(chart);
  valuesToData(chart);
}

}  // namespace VXRHCRVH__000Ctrl::trend
