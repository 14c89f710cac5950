#include "standins/sdkmanager/src/typed_value.h"

#include <cmath>

#include "ddtypes/hart_date.h"
#include "platform/automation/oledate.h"
#include "platform/errors/errors.h"

namespace VXRHSDKCRVH__000Manager {

using plat::Variant;
namespace ddt = VXRHartTypes;

namespace {

constexpr double kLargestUnsigned32 = 4294967295.0;
constexpr double kUnsignedSpan = 4294967296.0;
constexpr int kFirstDateYear = 1900, kLastDateYear = 2155;

std::string shown(const Variant& value) {
  std::string text = "(no text)";
  plat::ignoreErrors([&] { text = "\"" + value.toText() + "\""; });
  return text;
}

// The value in the variable's type; raises what the conversion raises, and a type mismatch
// for a value the type cannot take.
Variant converted(ddt::_CType* type, const Variant& value) {
  switch (type->Kind()) {
    case ddt::ddvTFloat:
    case ddt::ddvTDouble: return Variant(value.toR8());
    case ddt::ddvTInt:
    case ddt::ddvTBitEnumerator:
    case ddt::ddvTIndex: return Variant(value.toI4());
    case ddt::ddvTUnsigned: {
      std::int16_t size = 4;
      plat::ignoreErrors([&] { size = type->Size(); });
      if (size < 4) {
        const std::int32_t n = value.toI4();
        if (n < 0) plat::raiseError(plat::rt::Overflow);
        return Variant(n);
      }
      const double n = std::nearbyint(value.toR8());
      if (!(n >= 0 && n <= kLargestUnsigned32)) plat::raiseError(plat::rt::Overflow);
      return Variant(static_cast<std::int32_t>(n > 2147483647.0 ? n - kUnsignedSpan : n));
    }
    case ddt::ddvTEnumerator: {
      const std::int32_t n = value.toI4();
      plat::ComPtr<ddt::_CEnumeratorSet> set = type->EnumeratorSet();
      if (!set || !set->FindItem(n)) plat::raiseError(plat::rt::InvalidCall);
      return Variant(n);
    }
    case ddt::ddvTASCII:
    case ddt::ddvTPackedASCII:
    case ddt::ddvTPassword:
    case ddt::ddvTBitString: return Variant(value.toText());
    case ddt::ddvTDate:
    case ddt::ddvTTime:
    case ddt::ddvTDateAndTime:
    case ddt::ddvTDuration: {
      if (wholeNumber(value)) return Variant(value.toI4());
      const double serial = value.toDate();
      const int year = plat::Year(serial);
      if (year < kFirstDateYear || year > kLastDateYear) plat::raiseError(plat::rt::Overflow);
      return Variant(ddt::encodeHartDate(plat::Day(serial), plat::Month(serial), year));
    }
    default: plat::raiseError(plat::rt::TypeMismatch);
  }
}

}  // namespace

bool wholeNumber(const Variant& v) {
  switch (v.vt()) {
    case plat::VT_I1:
    case plat::VT_UI1:
    case plat::VT_I2:
    case plat::VT_UI2:
    case plat::VT_I4:
    case plat::VT_UI4:
    case plat::VT_I8:
    case plat::VT_UI8: return true;
    default: return false;
  }
}

std::optional<Variant> typedValue(ddt::_CVariable* variable, const Variant& given,
                                  std::string& reason) {
  const Variant value = given.deref();
  const std::string name = variable->Definition()->Name();
  if (value.isEmpty() || value.isNull()) {
    reason = "No value was given for " + name + ".";
    return std::nullopt;
  }
  plat::ComPtr<ddt::_CType> type = variable->TypeInfo();
  Variant typed;
  try {
    typed = converted(type.get(), value);
  } catch (const plat::ComError& e) {
    if (type->Kind() == ddt::ddvTEnumerator && e.number() == plat::rt::InvalidCall)
      reason = "The value " + shown(value) + " is none of the enumerators of " + name + ".";
    else if (e.number() == plat::rt::Overflow)
      reason = "The value " + shown(value) + " lies outside what " + name + " can hold.";
    else
      reason = "The value " + shown(value) + " does not convert to the type of " + name + ".";
    return std::nullopt;
  }
  ddt::enumDDVariableType kind = type->Kind();
  if (!variable->IsLegalValue(typed, &kind)) {
    reason = "The value " + shown(value) + " lies outside the ranges of " + name + ".";
    return std::nullopt;
  }
  return typed;
}

}  // namespace VXRHSDKCRVH__000Manager
