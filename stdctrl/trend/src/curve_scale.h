// The value of a curve's variable as the chart shows it, and the fitting of a curve's value
// scale to its variable.
//
// Contract:
// - ScaledValue(var, value): the value (var's own value when missing) as a number times the
//   scaling factor of var's type; the unscaled number when the type or its factor cannot be
//   read or the product fails. A value that cannot be read or converted raises to the caller.
// - AdjustCurveScale(chart, c, var): sets ScaleRangeMin, ScaleRangeMax, ScaleMin and ScaleMax
//   of value scale c + 1, in this order. The shown range is the decade range enclosing the
//   scaled value and the curve's points (d(x) = sign x * 10^(Int(Log|x| / Log 10) + 1) of the
//   largest value, or of the smallest when that is negative; the smallest value negative below
//   a positive decade gets its own decade), else the limits when they differ, else -50 to 50.
//   The limits are the scaled bounds of the type's ranges (for enumerated types while
//   CheckForExactKind: each enumerator value minus 1 to plus 1, a bit enumerator's minus 1 to
//   the value itself) widened to the value, or -1000000 to 1000000 when they do not differ; a
//   type that cannot answer its ranges counts as one without. Errors reading the value, the
//   type itself or the chart go to the caller.
#pragma once

#include "ddtypes/ddtypes.h"

namespace VXRHCRVH__000Ctrl::trend {

double ScaledValue(VXRHartTypes::_CVariable* var,
                   const plat::Variant& value = plat::Variant::missing());
void AdjustCurveScale(plat::Unknown* chart, int curve, VXRHartTypes::_CVariable* var);

}  // namespace VXRHCRVH__000Ctrl::trend
