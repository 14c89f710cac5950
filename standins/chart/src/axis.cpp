#include "standins/chart/src/axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace CURVIXLib {

std::optional<double> placeOnAxis(double value, double lo, double hi, double from, double to) {
  const double width = hi - lo;
  if (!std::isfinite(value) || !std::isfinite(width) || width == 0) return std::nullopt;
  const double place = from + (value - lo) * (to - from) / width;
  if (!std::isfinite(place)) return std::nullopt;
  return place;
}

double tickStep(double lo, double hi, double lengthPixels, double minSpacing) {
  const double width = std::fabs(hi - lo);
  if (!std::isfinite(width) || width == 0 || !(lengthPixels >= 1)) return 0;
  const double wanted = width * minSpacing / lengthPixels;
  double decade = std::pow(10.0, std::floor(std::log10(wanted)));
  for (int round = 0; round < 2; ++round, decade *= 10)
    for (double mantissa : {1.0, 2.0, 5.0})
      if (mantissa * decade >= wanted * (1 - 1e-12)) return mantissa * decade;
  return 10 * decade;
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
  const double pixelsPerUnit = lengthPixels / std::fabs(hi - lo);
  for (int round = 0; round < 64; ++round, step = nextStep(step)) {
    const std::vector<double> ticks = ticksOf(lo, hi, step);
    if (ticks.size() <= 1) return step;
    // The widest labels are those of the largest magnitudes, at the ends.
    const int decimals = decimalsOf(step);
    const double widest = std::max(width(tickLabel(ticks.front(), decimals)),
                                   width(tickLabel(ticks.back(), decimals)));
    if (step * pixelsPerUnit >= widest + gap) return step;
  }
  return step;
}

std::vector<double> ticksOf(double lo, double hi, double step) {
  std::vector<double> ticks;
  if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return ticks;
  if (lo > hi) std::swap(lo, hi);
  const double slack = step * 1e-9;
  for (double k = std::ceil((lo - slack) / step); ticks.size() < kMaxTicks; ++k) {
    const double v = k * step;
    if (v > hi + slack) break;
    ticks.push_back(v == 0 ? 0.0 : v);
  }
  return ticks;
}

int decimalsOf(double step) {
  if (!(step > 0) || !std::isfinite(step)) return 0;
  return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 15);
}

std::string tickLabel(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s(text);
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace CURVIXLib
