// The range arithmetic the bar controls and the observe, simulation and trend pages share: a
// bar's default display range for a DD variable, a variable's scaled value, the test for a
// number that is not finite and one bit of a byte. No state.
//
// Contract:
// - GetScaledValue(variable, value): value missing: the variable's own value (0 when it cannot
//   be read or converted); given: the value converted to a number (a failed conversion goes to
//   the caller). A NaN or an infinity comes back unchanged, and so does every value when the
//   variable is null or its type's scaling factor cannot be read; otherwise value x factor.
// - CalcRange(variable, displayMin, displayMax, limitMin, limitMax): the limits are the
//   smallest lower and the largest upper scaled bound of the type's ranges, widened to the
//   scaled value; the display range runs from 0 to (10 to the power floor(ln|v| / ln 10) + 1,
//   computed in double precision) on the value's side of 0. A value of 0 or one that is not
//   finite takes the limits as display range when they differ, else -50 to 50; limits that
//   do not differ become -1,000,000 to 1,000,000. An error reading the type's ranges (a type
//   that is not numeric) goes to the caller with the outputs as far as they were set.
// - IsNotANumber: true for a NaN and for either infinity.
// - GetBit(byte, bit): bit 0 (least significant) to 7 of the byte; 0 for any other bit number.
#pragma once

#include <cstdint>

#include "ddtypes/ddtypes.h"

namespace VXRHCRVH__000Ctrl::modRangeCalc {

double GetScaledValue(VXRHartTypes::_CVariable* variable,
                      const plat::Variant& value = plat::Variant::missing());
void CalcRange(VXRHartTypes::_CVariable* variable, double& displayMin, double& displayMax,
               double& limitMin, double& limitMax);
bool IsNotANumber(double value);
std::uint8_t GetBit(std::uint8_t byteValue, int bitNo);

}  // namespace VXRHCRVH__000Ctrl::modRangeCalc
