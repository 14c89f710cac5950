// Bit shifts and the fixed helpers that item procedures share.
//
// Contract:
// - RShift and LShift move the bit pattern of a Byte, Integer or Long n places (a negative n
//   shifts the other way, through the other shift); the result keeps Value's type and always
//   fits it, no shift overflows. n of the type's width or more gives 0 of the type, except that
//   LShift of a Long gives the Integer 0. n of 0 gives Value back, whatever its type.
// - Any other type with n other than 0 raises E_INVALIDARG "wrong data type" with the source
//   "BinaryShift.RShift" or "BinaryShift.LShift" (the shift that made the test); a count that
//   cannot be negated raises an overflow before any shift.
// - IsNaNOrInfinity is true when all eleven exponent bits are ones, whatever sign and fraction.
// - The clearing helpers set every class bit (or both handling bits) false, in index order;
//   errors of the DD types pass to the caller.
#pragma once

#include <cstdint>

#include "ddtypes/ddtypes.h"
#include "platform/automation/variant.h"

namespace DriverFramework {

namespace BinaryShift {
plat::Variant RShift(const plat::Variant& value, std::int32_t n);
plat::Variant LShift(const plat::Variant& value, std::int32_t n);
}  // namespace BinaryShift

bool IsNaNOrInfinity(double x) noexcept;

void ClearVariableClass(VXRHartTypes::_CVariableClass* variableClass);
void ClearVariableHandling(VXRHartTypes::_CVariable* variable);
void ClearMethodClass(VXRHartTypes::_CMethodClass* methodClass);

}  // namespace DriverFramework
