#include "standins/chart/src/axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace CURVIXLib {

// Ranges are measured in halves, so that one wider than the largest double still has a width;
// halving is exact, so every place and step is the one the whole width would give.
std::optional<double> placeOnAxis(double value, double lo, double hi, double from, double to) {
  const double half = hi / 2 - lo / 2;
  if (!std::isfinite(value) || !std::isfinite(half) || half == 0) return std::nullopt;
  double place = from + (value / 2 - lo / 2) * (to - from) / half;
  if (!std::isfinite(place)) place = from + (value / 2 - lo / 2) / half * (to - from);
  if (!std::isfinite(place)) return std::nullopt;
  return place;
}

double tickStep(double lo, double hi, double lengthPixels, double minSpacing) {
  const double half = std::fabs(hi / 2 - lo / 2);
  if (!std::isfinite(half) || half == 0 || !(lengthPixels >= 1)) return 0;
  double wanted = half * minSpacing / lengthPixels * 2;
  if (!std::isfinite(wanted)) wanted = half * (minSpacing / lengthPixels) * 2;
  double decade = std::pow(10.0, std::floor(std::log10(wanted)));
  for (int round = 0; round < 2; ++round, decade *= 10)
    for (double mantissa : {1.0, 2.0, 5.0})
      if (mantissa * decade >= wanted * (1 - 1e-12))
        return std::isfinite(mantissa * decade) ? mantissa * decade : 0;
  return std::isfinite(10 * decade) ? 10 * decade : 0;
}

namespace {

// The {1, 2, 5} x 10^k step after one.
double nextStep(double step) {
  const double decade = std::pow(10.0, std::floor(std::log10(step)));
  const double mantissa = step / decade;
  return decade * (mantissa < 1.5 ? 2 : mantissa < 3.5 ? 5 : 10);
}

// The smallest {1, 2, 5} x 10^k step not below `least`.
double stepNotBelow(double least) {
  double decade = std::pow(10.0, std::floor(std::log10(least)));
  for (int round = 0; round < 2; ++round, decade *= 10)
    for (double mantissa : {1.0, 2.0, 5.0})
      if (mantissa * decade >= least * (1 - 1e-12)) return mantissa * decade;
  return 10 * decade;
}

}  // namespace

double labelStep(double lo, double hi, double lengthPixels, double minSpacing, double finest,
                 double gap, const std::function<double(const std::string&)>& width) {
  double step = tickStep(lo, hi, lengthPixels, minSpacing);
  if (step == 0) return 0;
  if (std::isfinite(finest) && finest > step) step = stepNotBelow(finest);
  const double pixelsPerUnit = lengthPixels / 2 / std::fabs(hi / 2 - lo / 2);
  for (int round = 0; round < 64 && std::isfinite(nextStep(step)); ++round, step = nextStep(step)) {
    const std::vector<double> ticks = ticksOf(lo, hi, step);
    if (ticks.size() <= 1) return step;
    // The widest labels are those of the largest magnitudes, at the ends.
    const LabelFormat format = labelFormatOf(lo, hi, step);
    const double widest =
        std::max(width(tickLabel(ticks.front(), format)), width(tickLabel(ticks.back(), format)));
    if (step * pixelsPerUnit >= widest + gap) return step;
  }
  return step;
}

std::vector<double> ticksOf(double lo, double hi, double step) {
  std::vector<double> ticks;
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(lo) || !std::isfinite(hi)) return ticks;
  if (lo > hi) std::swap(lo, hi);
  // The slack keeps an end that is a multiple but for rounding; at the largest doubles it
  // would pass infinity, and the ends serve as they are.
  const double slack = step * 1e-9;
  const double bottom = std::isfinite(lo - slack) ? lo - slack : lo;
  const double top = std::isfinite(hi + slack) ? hi + slack : hi;
  for (double k = std::ceil(bottom / step); ticks.size() < kMaxTicks; ++k) {
    const double v = k * step;
    if (!std::isfinite(v) || v > top) break;
    ticks.push_back(v == 0 ? 0.0 : v);
  }
  return ticks;
}

int decimalsOf(double step) {
  if (!(step > 0) || !std::isfinite(step)) return 0;
  return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 15);
}

namespace {

// The power of ten of a magnitude's leading digit (of 1 for 0).
int decadeOf(double magnitude) {
  return magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude) + 1e-9)) : 0;
}

}  // namespace

// Plain labels are kept up to seven digits, and beyond where the exponent form is no shorter
// (10000010 stays plain; 30000000 becomes 3E+07, 0.0000002 becomes 2E-07).
LabelFormat labelFormatOf(double lo, double hi, double step) {
  LabelFormat format;
  format.decimals = decimalsOf(step);
  format.step = step;
  const double top = std::max(std::fabs(lo), std::fabs(hi));
  if (!std::isfinite(top) || !(step > 0) || !std::isfinite(step)) return format;
  const int plainDigits = (top >= 1 ? decadeOf(top) + 1 : 1) + format.decimals;
  const int exponentDigits = std::abs(decadeOf(top)) >= 100 ? 3 : 2;
  const int scientificDigits =
      std::max(0, decadeOf(top) - decadeOf(step)) + 1 + 2 + exponentDigits;  // "E+" and digits
  format.scientific = plainDigits > 7 && scientificDigits < plainDigits;
  return format;
}

std::string tickLabel(double value, const LabelFormat& format) {
  if (!format.scientific) return tickLabel(value, format.decimals);
  if (value == 0) return "0";
  const int digits = std::clamp(decadeOf(std::fabs(value)) - decadeOf(format.step), 0, 15);
  char text[64];
  std::snprintf(text, sizeof text, "%.*E", digits, value);
  return text;
}

std::string tickLabel(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s(text);
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::vector<AxisTick> valueAxisTicks(double lo, double hi, double step, const LabelFormat& format,
                                     double pixelsPerUnit, double labelRoom) {
  std::vector<AxisTick> ticks;
  for (double v : ticksOf(lo, hi, step)) ticks.push_back({v});
  if (ticks.empty()) return ticks;
  if (lo > hi) std::swap(lo, hi);
  const auto writtenExactly = [&](double end) {
    const double read = std::strtod(tickLabel(end, format).c_str(), nullptr);
    return std::fabs(read - end) <= 1e-9 * std::max(std::fabs(end), step);
  };
  const auto pixelsApart = [&](double a, double b) { return std::fabs(a - b) * pixelsPerUnit; };
  for (const double end : {lo, hi}) {
    const bool onTick = std::any_of(ticks.begin(), ticks.end(), [&](const AxisTick& t) {
      return std::fabs(t.value - end) <= step * 1e-9;
    });
    if (onTick || !writtenExactly(end)) continue;
    for (AxisTick& t : ticks)
      if (!t.end && pixelsApart(t.value, end) < labelRoom) t.labelled = false;
    ticks.insert(end == lo ? ticks.begin() : ticks.end(), AxisTick{end, true, true});
  }
  return ticks;
}

}  // namespace CURVIXLib
