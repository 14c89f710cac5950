// The texts of the device identity report, by the kind of the variable's type.
//
// - ExpectedValuesText: what the device description allows. Numeric kinds (float, double,
//   integer, unsigned) list their ranges as "min..max", ">min" (lower bound only) or "max<"
//   (upper bound only), joined by ", "; a range without bounds adds nothing, and a type
//   without ranges or any failure while they are read gives "". An enumerated type lists its
//   enumerators as "value (description)" joined by ", ", the description reduced to the
//   language. Every other kind answers the variable's current value as text; their failures
//   are raised.
// - DeviceValueText: the display text of the variable's value; for an enumerated value that
//   the type allows, "value (display text)". Failures are raised.
// - HasLegalValue: whether the variable's current value is one its type allows.
// languageId selects the part of a multi-language text ("en", "de", "ru").
#pragma once

#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"

namespace VXRHCRVH__000Vav {

std::string ExpectedValuesText(VXRHartTypes::_CVariable* variable, std::string_view languageId);
std::string DeviceValueText(VXRHartTypes::_CVariable* variable, std::string_view languageId);
bool HasLegalValue(VXRHartTypes::_CVariable* variable);

}  // namespace VXRHCRVH__000Vav
