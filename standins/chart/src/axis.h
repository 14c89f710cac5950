// The arithmetic both chart classes draw their axes with: a value's place on an axis and the
// ticks of a shown range on a 1-2-5 step.
//
// Contract:
// - placeOnAxis maps lo to from and hi to to, linearly, also beyond either end; it answers
//   nullopt for a value that is not finite and for a range of zero width or not finite.
// - tickStep answers the smallest step of the form {1, 2, 5} x 10^k whose ticks lie at least
//   minSpacing pixels apart over the given length; 0 when no step fits (a range of zero width,
//   a length below one pixel, values that are not finite).
// - labelStep answers the step of labelled ticks: tickStep's step for minSpacing, or the next
//   {1, 2, 5} x 10^k steps after it (never one finer than `finest`) until the labels, as
//   tickLabel writes them and `width` measures them in pixels (the widest are those at the
//   ends, of the largest magnitudes), keep at least `gap` pixels between neighbours; 0 where
//   tickStep answers 0. A range that holds one tick at most fits any step.
// - Ranges wider than the largest double (from beyond -1e308 to beyond 1e308) place and tick
//   as any other; a range with an end that is not finite has neither places nor ticks.
// - ticksOf lists the multiples of the step inside [lo, hi] (either order), at most kMaxTicks.
// - labelFormatOf answers how an axis writes its labels: plain numbers with as many decimals as
//   the step needs, or, where those would take more than seven digits and the exponent form
//   fewer, a mantissa and an exponent ("-3E+38", "1.5E-09"), the mantissa with the digits down
//   to the step's decade.
// - tickLabel writes a tick in the axis's format (or plain with the decimals given), "-0" never.
// - valueAxisTicks answers the ticks of an upright value axis from low to high: ticksOf's, and
//   each end of the range that is no multiple of the step but that the format writes exactly
//   (0 to 255 on a step of 20 ends in a tick labelled "255"), so that the axis shows how far it
//   reaches; a multiple whose label would stand closer than labelRoom pixels to an end's keeps
//   its tick without a label. None where ticksOf answers none.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CURVIXLib {

inline constexpr std::size_t kMaxTicks = 200;

std::optional<double> placeOnAxis(double value, double lo, double hi, double from, double to);
double tickStep(double lo, double hi, double lengthPixels, double minSpacing);
double labelStep(double lo, double hi, double lengthPixels, double minSpacing, double finest,
                 double gap, const std::function<double(const std::string&)>& width);
std::vector<double> ticksOf(double lo, double hi, double step);
int decimalsOf(double step);

struct LabelFormat {
  int decimals = 0;         // of a plain label
  bool scientific = false;  // a mantissa and an exponent
  double step = 0;          // whose decade is a scientific label's last digit
};
LabelFormat labelFormatOf(double lo, double hi, double step);
std::string tickLabel(double value, const LabelFormat& format);
std::string tickLabel(double value, int decimals);

struct AxisTick {
  double value = 0;
  bool labelled = true;
  bool end = false;  // an end of the range, no multiple of the step
};
std::vector<AxisTick> valueAxisTicks(double lo, double hi, double step, const LabelFormat& format,
                                     double pixelsPerUnit, double labelRoom);

}  // namespace CURVIXLib
