// The trend control's scales: the fit of one curve's Y scale to its variable, the zoom steps,
// the fits to the recorded data and the mouse zoom switch.
#include <cmath>

#include "platform/errors/errors.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/trend_recorder.h"
#include "sdkmodules/trend/src/trend_tools.h"

namespace CRVHARTSDKTrend2 {
namespace {

using plat::Variant;

constexpr double kReachLimit = 1000000;
constexpr double kEmptyWindowHalf = 50;
constexpr std::int32_t kYScales = 6;

// 10 raised to one more than the whole part of the decimal logarithm of |m|, taken as the
// natural logarithms' quotient (so 100 gives 1000, 9.99 gives 10); false where that fails (m is
// 0, or the power is beyond the doubles).
bool nextPowerOfTen(double m, double& power) {
  if (m == 0) return false;
  const double digits = std::floor(std::log(std::fabs(m)) / std::log(10.0)) + 1;
  power = std::pow(10.0, digits);
  return std::isfinite(power);
}

double signOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The range of the x or a y scale in view: its identifiers and scale (0 for x).
struct ShownRange {
  plat::DispId min, max;
  std::int32_t scale;
};

double readOf(plat::Unknown* trend, plat::DispId member, std::int32_t scale) {
  return scale ? chart::number(trend, member, scale) : chart::get(trend, member).toR8();
}

void writeOf(plat::Unknown* trend, plat::DispId member, std::int32_t scale, double value) {
  if (scale)
    chart::put(trend, member, scale, Variant(value));
  else
    chart::put(trend, member, Variant(value));
}

void zoomRange(plat::Unknown* trend, const ShownRange& r, double factor) {
  const double min = readOf(trend, r.min, r.scale), max = readOf(trend, r.max, r.scale);
  const double half = (max - min) / 2, centre = (min + max) / 2;
  writeOf(trend, r.min, r.scale, centre - factor * half);
  writeOf(trend, r.max, r.scale, centre + factor * half);
}

// The x window to the recorded time: its end always, its start where the data start after 0.
void fitX(plat::Unknown* trend) {
  chart::put(trend, chart::XScActualRangeMax, chart::get(trend, chart::XScDataRangeMax));
  const double dataMin = chart::get(trend, chart::XScDataRangeMin).toR8();
  if (dataMin > 0) chart::put(trend, chart::XScActualRangeMin, Variant(dataMin));
}

bool scaleActive(plat::Unknown* trend, std::int32_t s) {
  return chart::get(trend, chart::YScActive, {Variant(s)}).toBool();
}

}  // namespace

void ctrlStdTrend::FitCurveYRange(CTrendVariable& var, std::uint8_t i) {
  plat::Unknown* trend = chartObject();
  const std::int32_t curve = i, scale = curve + 1;
  double first = 0, last = 0, dataMin = 0, dataMax = 0;
  chart::call(trend, chart::GetCurveDataRange,
              {Variant(curve), Variant::byRef(&first), Variant::byRef(&last),
               Variant::byRef(&dataMin), Variant::byRef(&dataMax)});
  double v = Tools::VariableValueAsDouble(var);
  if (IsNaN(v)) return;
  // The envelope of the data and the value.
  const double low = v > dataMin ? dataMin : v;
  const double high = v < dataMax ? dataMax : v;
  // The reachable range: the value widened by every range pair.
  double lo = v, hi = v;
  for (std::uint8_t k = 0; k < kRangePairs; ++k) {
    if (const Variant r = var.RangeMin(k); !r.isNull()) {
      const double end = r.toR8();
      if (end < lo) lo = std::isfinite(end) ? end : -kReachLimit;
    }
    if (const Variant r = var.RangeMax(k); !r.isNull()) {
      const double end = r.toR8();
      if (end > hi) hi = std::isfinite(end) ? end : kReachLimit;
    }
  }
  // The window from 0 to the next power of ten beyond the data; a failing step keeps what was
  // computed before it.
  double windowMin = 0, windowMax = 0, power = 0;
  double m = high < 0 ? low : high;
  if (nextPowerOfTen(m, power)) {
    m = signOf(m) * power;
    if (m > 0)
      windowMax = m;
    else
      windowMin = m;
    if (windowMin > low && nextPowerOfTen(low, power)) windowMin = signOf(low) * power;
  }
  if (windowMin == windowMax) {
    if (lo == hi) {
      windowMin = -kEmptyWindowHalf;
      windowMax = kEmptyWindowHalf;
    } else {
      windowMin = lo;
      windowMax = hi;
    }
  }
  if (lo == hi) {
    lo = -kReachLimit;
    hi = kReachLimit;
  }
  chart::put(trend, chart::YScRangeMin, scale, Variant(lo));
  chart::put(trend, chart::YScRangeMax, scale, Variant(hi));
  chart::put(trend, chart::YScActualRangeMin, scale, Variant(windowMin));
  chart::put(trend, chart::YScActualRangeMax, scale, Variant(windowMax));
}

void ctrlStdTrend::ZoomScales(double factor) {
  plat::Unknown* trend = chartObject();
  chart::UpdateLockBracket lock(trend);
  for (std::int32_t s = 1; s <= kYScales; ++s)
    zoomRange(trend, {chart::YScActualRangeMin, chart::YScActualRangeMax, s}, factor);
  zoomRange(trend, {chart::XScActualRangeMin, chart::XScActualRangeMax, 0}, factor);
}

void ctrlStdTrend::FitXScale() {
  plat::Unknown* trend = chartObject();
  chart::UpdateLockBracket lock(trend);
  fitX(trend);
}

void ctrlStdTrend::FitYScalesToData() {
  plat::Unknown* trend = chartObject();
  chart::UpdateLockBracket lock(trend);
  for (std::int32_t s = 1; s <= kYScales; ++s) {
    if (!scaleActive(trend, s)) continue;
    chart::put(trend, chart::YScActualRangeMax, s,
               Variant(chart::number(trend, chart::YScDataRangeMax, s)));
    chart::put(trend, chart::YScActualRangeMin, s,
               Variant(chart::number(trend, chart::YScDataRangeMin, s)));
  }
}

void ctrlStdTrend::FitAllScales() {
  plat::Unknown* trend = chartObject();
  chart::UpdateLockBracket lock(trend);
  fitX(trend);
  for (std::int32_t s = 1; s <= kYScales; ++s) {
    if (!scaleActive(trend, s)) continue;
    const double dataMax = chart::number(trend, chart::YScDataRangeMax, s);
    const double dataMin = chart::number(trend, chart::YScDataRangeMin, s);
    double margin = std::fabs(dataMax - dataMin) * 0.1;
    if (margin == 0) margin = 0.5;
    chart::put(trend, chart::YScActualRangeMax, s, Variant(dataMax + margin));
    chart::put(trend, chart::YScActualRangeMin, s, Variant(dataMin - margin));
  }
}

void ctrlStdTrend::FitYScalesToVariables() {
  for (std::size_t i = 0; i < m_CurveVarNames.size(); ++i) {
    if (m_CurveVarNames[i].empty()) continue;
    if (CTrendVariable* var = variableNamed(m_CurveVarNames[i]))
      FitCurveYRange(*var, static_cast<std::uint8_t>(i));
  }
}

void ctrlStdTrend::SetMouseZoom() {
  const std::int32_t pressed = plat::getProperty(Controls().Item("chkLoop"), "Value").toI4();
  chart::put(chartObject(), chart::ZoomEnabled, Variant(pressed != 0));
}

}  // namespace CRVHARTSDKTrend2
