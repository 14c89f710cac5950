// The standard attributes the manager serves and the forms of their values.
//
// Variables: 1 value (known offline always, online once it was read: an aged dynamic value is
// the one read last; an enumerated, bit-enumerated or index value and a date as VT_I4, the
// date with the day in bits 16-23, the month in 8-15 and the year - 1900 in 0-7, and so a whole
// number of an integer type without scaling where it fits; any other as held), 3 unit (the variable
// unit, else the constant unit, as held) and 15 its part in the current language, 4 status and 30
// extended status (the state, an error code and its text in the current language, VT_ARRAY |
// VT_VARIANT), 5 validity (VT_BOOL), 6 handling (VT_I4: 1 read, 2 write), 7 ranges (VT_ARRAY |
// VT_VARIANT of VT_R8 lower and upper ends in turn for the numeric types, an end the DD leaves open
// taking the type's bound, the type's bounds where the DD gives no range; empty for every other
// type), 8 valid enumeration items (VT_ARRAY | VT_I4 of the enumerators' values), 9 extended items
// (VT_ARRAY | VT_BSTR, "value:description"), 10 the display format without its "%", 11 the label as
// computed and 31 its part in the current language, 13 the SDK variable type, 14 available (VT_I4 1
// or 0). Menus: 5 (True), 11, 12 extended menu items (rows of name, flags and kind: a VT_ARRAY |
// VT_VARIANT of two dimensions, dimension 1 the rows, lower bounds 0; flags 1 read-only, 4 not
// valid; kind VT_I2), 14 (1), 31. Methods: 5 (the method's validity), 6 (3), 11, 31.
//
// Status: offline 4, 2 while the value waits to be written; online 8 while the DTM is not
// connected, 1 after a failed read, 0 before the first read, 6 and 7 in turn with each new value
// of a dynamic variable, 5 for a static one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/automation/variant.h"

namespace VXRHSDKCRVH__000Manager {

struct ManagerCore;
class ObjectId;
struct StatusPhase;

// The facts of one data set that every attribute is computed from.
struct ValueContext {
  plat::ComPtr<VXRHartComps::IDDKernel> kernel;
  std::string language;  // the GUI manager's language code; "en" where it names none
  bool online = false;
  bool connected = false;
  ManagerCore* core = nullptr;
};

// An object as the kernel computes it, asked once per pass.
struct ObjectState {
  bool fetched = false;
  bool failed = false;
  plat::ComPtr<VXRHartTypes::_CVariable> variable;
  plat::ComPtr<VXRHartTypes::_CType> type;
  plat::ComPtr<VXRHartTypes::_CMenu> menu;
  plat::ComPtr<VXRHartTypes::_CMethod> method;
  bool methodValid = false;
};
using StateCache = std::unordered_map<const ObjectId*, ObjectState>;

// Whether an object of the kind serves the attribute.
bool servesAttribute(VXRHartTypes::enumDDObjectKind kind, std::int32_t attribute);

// The attribute's value now; none when it is not known (the object cannot be computed, or an
// online value not yet read).
std::optional<plat::Variant> attributeValue(const ValueContext& context, const ObjectId& object,
                                            ObjectState& state, std::int32_t attribute,
                                            StatusPhase& phase);

// The SDK variable type of a DD type.
SdkTypeCatalog::enumSDKVariableType variableType(VXRHartTypes::_CType* type);

// Two values the same for an observer: scalars that compare equal (of any type), two Nulls,
// arrays of the same shape whose elements are the same.
bool sameValue(const plat::Variant& a, const plat::Variant& b);

}  // namespace VXRHSDKCRVH__000Manager
