// A value written through the DD processing, converted to the variable's type as an edit of
// the standard parameter page converts what is typed into it: texts are read in the thread's
// locale, whole numbers rounded halves to even.
// - float, double: VT_R8;
// - integer, unsigned below four bytes, enumerated (one of its enumerators), bit-enumerated,
//   index: VT_I4; unsigned of four bytes or more: 0 to 4294967295, as the signed VT_I4 of its
//   32-bit pattern;
// - ASCII, packed ASCII, password, bit string: the text;
// - date, time, date and time, duration: a whole number as the date's value (day in bits
//   16-23, month 8-15, year - 1900 in 0-7), a date or a text read as a date taken to that
//   form for the years 1900 to 2155.
// The result must be a legal value of the variable (its ranges, its length); otherwise there
// is none and the reason says why.
#pragma once

#include <optional>
#include <string>

#include "ddtypes/ddtypes.h"

namespace VXRHSDKCRVH__000Manager {

// Whether the value is a whole number of one of the integer types (I1 to UI8).
bool wholeNumber(const plat::Variant& v);

std::optional<plat::Variant> typedValue(VXRHartTypes::_CVariable* variable,
                                        const plat::Variant& value, std::string& reason);

}  // namespace VXRHSDKCRVH__000Manager
