#include "stdctrl/trend/src/trend_view.h"

#include <algorithm>
#include <optional>
#include <utility>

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

void fitRecording(plat::Unknown* chart) {
  std::optional<std::pair<double, double>> span;
  for (std::int32_t c = 0; c < kCurves; ++c) {
    const std::int32_t n = get(chart, id::CurvePointCount, {Variant(c)}).toI4();
    if (n <= 0) continue;
    double first = 0, last = 0;
    call(chart, id::GetPointTime, {Variant(c), Variant(1), Variant::byRef(&first), Variant(1)});
    call(chart, id::GetPointTime, {Variant(c), Variant(n), Variant::byRef(&last), Variant(1)});
    span = span ? std::pair{std::min(span->first, first), std::max(span->second, last)}
                : std::pair{first, last};
  }
  if (!span) return;
  ChartUpdateLock lock(chart);
  put(chart, id::TimeMin, Variant(span->first));
  put(chart, id::TimeMax, Variant(span->second));
  for (std::int32_t k = 1; k <= kCurves; ++k) {
    if (!get(chart, id::ScaleHasData, {Variant(k)}).toBool()) continue;
    const double low = get(chart, id::ScaleValueMin, {Variant(k)}).toR8();
    const double high = get(chart, id::ScaleValueMax, {Variant(k)}).toR8();
    const double margin = high == low ? 0.5 : (high - low) / 10;
    put(chart, id::ScaleMax, k, Variant(high + margin));
    put(chart, id::ScaleMin, k, Variant(low - margin));
  }
}

}  // namespace VXRHCRVH__000Ctrl::trend
