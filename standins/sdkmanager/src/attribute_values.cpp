#include "standins/sdkmanager/src/attribute_values.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/errors/errors.h"
#include "standins/sdkmanager/src/manager_core.h"
#include "standins/sdkmanager/src/typed_value.h"

namespace VXRHSDKCRVH__000Manager {

using plat::ComPtr;
using plat::Variant;
namespace ddt = VXRHartTypes;
namespace sdk = SdkTypeCatalog;

namespace {

// The attributes each kind of object serves, in the order of the contract's numbers.
constexpr std::int32_t kVariableAttributes[] = {
    sdk::sdkAOValue,          sdk::sdkAOUnit,
    sdk::sdkAOStatus,         sdk::sdkAOValidity,
    sdk::sdkAOHandling,       sdk::sdkAORanges,
    sdk::sdkAOValidEnumItems, sdk::sdkAOExtValidEnumItems,
    sdk::sdkAOFormatString,   sdk::sdkAOLabelRefString,
    sdk::sdkAOType,           sdk::sdkAOAvailable,
    sdk::sdkAOUnitXLang,      sdk::sdkAOStatusExt,
    sdk::sdkAOLabel,
};
constexpr std::int32_t kMenuAttributes[] = {sdk::sdkAOValidity, sdk::sdkAOLabelRefString,
                                            sdk::sdkAOMenuItemsExt, sdk::sdkAOAvailable,
                                            sdk::sdkAOLabel};
constexpr std::int32_t kMethodAttributes[] = {sdk::sdkAOValidity, sdk::sdkAOHandling,
                                              sdk::sdkAOLabelRefString, sdk::sdkAOLabel};

// The flags of a row of the extended menu items.
constexpr std::int32_t kItemReadOnly = 1;
constexpr std::int32_t kItemNotValid = 4;
// A method can be run: it reads and writes.
constexpr std::int32_t kMethodHandling = 3;

template <std::size_t N>
bool listed(const std::int32_t (&list)[N], std::int32_t attribute) {
  for (std::int32_t a : list)
    if (a == attribute) return true;
  return false;
}

bool absent(const Variant& v) { return v.isEmpty() || v.isNull(); }

// The factor of a scaled type; a type without one counts as unscaled.
bool scaled(ddt::_CType* type) {
  bool result = false;
  plat::ignoreErrors([&] {
    const Variant factor = type->ScalingFactor();
    if (!absent(factor) && factor.isNumeric()) result = factor.toR8() != 1.0;
  });
  return result;
}

// The type's size in bytes; 0 for the kinds that have none (the real ones).
std::int16_t sizeOf(ddt::_CType* type) {
  std::int16_t size = 0;
  plat::ignoreErrors([&] { size = type->Size(); });
  return size;
}

std::int32_t bySize(std::int16_t size, std::int32_t first, std::int32_t last) {
  const std::int32_t at = first + (size < 1 ? 0 : size - 1);
  return at > last ? last : at;
}

// The bounds of a numeric type; none for the others.
std::optional<std::pair<double, double>> typeBounds(ddt::_CType* type) {
  const std::int16_t size = sizeOf(type);
  const int bits = size < 1 ? 8 : (size > 8 ? 64 : size * 8);
  switch (type->Kind()) {
    case ddt::ddvTFloat:
      return std::pair{-double(std::numeric_limits<float>::max()),
                       double(std::numeric_limits<float>::max())};
    case ddt::ddvTDouble:
      return std::pair{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    case ddt::ddvTInt: return std::pair{-std::ldexp(1.0, bits - 1), std::ldexp(1.0, bits - 1) - 1};
    case ddt::ddvTUnsigned: return std::pair{0.0, std::ldexp(1.0, bits) - 1};
    default: return std::nullopt;
  }
}

Variant rangesOf(ddt::_CType* type) {
  const std::optional<std::pair<double, double>> bounds = typeBounds(type);
  std::vector<double> ends;
  if (bounds) {
    const std::int16_t last = type->MaxRangeNo();
    for (std::int32_t i = 0; i <= last; ++i) {
      const Variant min = type->MinValues(i), max = type->MaxValues(i);
      if (absent(min) && absent(max)) continue;
      double lower = bounds->first, upper = bounds->second;
      if (!absent(min)) plat::ignoreErrors([&] { lower = min.toR8(); });
      if (!absent(max)) plat::ignoreErrors([&] { upper = max.toR8(); });
      ends.push_back(lower);
      ends.push_back(upper);
    }
    if (ends.empty()) ends = {bounds->first, bounds->second};
  }
  Variant out = Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(ends.size()));
  plat::SafeArray& a = out.arrayForWrite();
  for (std::size_t i = 0; i < ends.size(); ++i)
    a.put(static_cast<std::int32_t>(i), Variant(ends[i]));
  return out;
}

// The enumerators of an enumerated or bit-enumerated type as value and description.
std::vector<std::pair<std::int32_t, std::string>> enumeratorsOf(ddt::_CType* type) {
  std::vector<std::pair<std::int32_t, std::string>> out;
  if (type->Kind() == ddt::ddvTEnumerator) {
    if (ComPtr<ddt::_CEnumeratorSet> set = type->EnumeratorSet())
      for (std::int32_t i = 1, n = set->Count(); i <= n; ++i) {
        ComPtr<ddt::_CEnumerator> e = set->Item(i);
        out.emplace_back(e->Value(), e->Description());
      }
  } else if (type->Kind() == ddt::ddvTBitEnumerator) {
    if (ComPtr<ddt::_CBitEnumeratorSet> set = type->BitEnumeratorSet())
      for (std::int32_t i = 1, n = set->Count(); i <= n; ++i) {
        ComPtr<ddt::_CBitEnumerator> e = set->Item(i);
        out.emplace_back(e->Value(), e->Description());
      }
  }
  return out;
}

Variant enumerationItems(ddt::_CType* type, bool extended) {
  const auto items = enumeratorsOf(type);
  const auto n = static_cast<std::uint32_t>(items.size());
  Variant out = Variant::array(extended ? plat::VT_BSTR : plat::VT_I4, 0, n);
  plat::SafeArray& a = out.arrayForWrite();
  for (std::uint32_t i = 0; i < n; ++i) {
    const auto at = static_cast<std::int32_t>(i);
    if (extended)
      a.put(at, Variant(std::to_string(items[i].first) + ":" + items[i].second));
    else
      a.put(at, Variant(items[i].first));
  }
  return out;
}

// The value as an observer sees it: numbers of enumerations, indexes and dates as VT_I4, and so
// the whole numbers of integer types without scaling where they fit.
Variant observedValue(ddt::_CVariable* variable, ddt::_CType* type) {
  const Variant value = variable->Value();
  switch (type->Kind()) {
    case ddt::ddvTInt:
    case ddt::ddvTUnsigned: {
      if (value.vt() == plat::VT_I4 || !wholeNumber(value) || scaled(type)) return value;
      Variant number = value;
      plat::ignoreErrors([&] { number = Variant(value.toI4()); });
      return number;
    }
    case ddt::ddvTEnumerator:
    case ddt::ddvTBitEnumerator:
    case ddt::ddvTIndex:
    case ddt::ddvTDate: {
      if (absent(value)) return value;
      Variant number = value;
      plat::ignoreErrors([&] { number = Variant(value.toI4()); });
      return number;
    }
    default: return value;
  }
}

std::string unitOf(ddt::_CVariable* variable) {
  std::string unit = variable->VariableUnit();
  if (unit.empty()) unit = variable->ConstantUnit();
  return unit;
}

// The display format; empty for a type that has none (the kinds other than the numbers).
std::string formatOf(ddt::_CType* type) {
  std::string format;
  plat::ignoreErrors([&] { format = type->DisplayFormat(); });
  if (format.starts_with('%')) format.erase(0, 1);
  return format;
}

struct Status {
  std::int32_t state = sdk::sdkObserverStatusUndef;
  std::int32_t code = 0;
  std::string text;
};

Status plainStatus(std::int32_t state) { return {state, 0, {}}; }

Status statusOf(const ValueContext& c, ddt::_CVariable* variable, StatusPhase& phase) {
  if (!c.online)
    return plainStatus(variable->ToBeWritten() ? sdk::sdkObserverStatusToBeWritten
                                               : sdk::sdkObserverStatusValidOffline);
  if (!c.connected) return plainStatus(sdk::sdkObserverStatusComError);
  if (const std::int32_t code = variable->ErrorCode(); code != 0)
    return {sdk::sdkObserverStatusError, code,
            c.core->languagePart(variable->ErrorText(), c.language)};
  // Read once, a variable stays available but for the ageing of a dynamic value.
  if (!variable->GetAvailablePlain()) return plainStatus(sdk::sdkObserverStatusUndef);
  bool dynamic = false;
  plat::ignoreErrors([&] { dynamic = variable->Class()->ClassInfo(ddt::ddvCDynamic); });
  if (!dynamic) return plainStatus(sdk::sdkObserverStatusValidDynStart);
  const Variant value = variable->Value();
  if (phase.seen && !sameValue(value, phase.value)) phase.second = !phase.second;
  phase.seen = true;
  phase.value = value;
  return plainStatus(phase.second ? sdk::sdkObserverStatusValid2 : sdk::sdkObserverStatusValid1);
}

Variant extendedStatus(const Status& s) {
  Variant out = Variant::array(plat::VT_VARIANT, 0, 3);
  plat::SafeArray& a = out.arrayForWrite();
  a.put(0, Variant(s.state));
  a.put(1, Variant(s.code));
  a.put(2, Variant(s.text));
  return out;
}

bool itemValid(VXRHartComps::IDDKernel* kernel, ddt::_CDefinition* d) {
  bool valid = true;
  plat::ignoreErrors([&] {
    if (d->Kind() == ddt::ddoKVariableDef)
      valid = kernel->GetVariableValidity(d);
    else if (d->Kind() == ddt::ddoKMethodDef)
      valid = kernel->GetMethodValidity(d);
  });
  return valid;
}

Variant extendedMenuItems(VXRHartComps::IDDKernel* kernel, ddt::_CMenu* menu) {
  ComPtr<ddt::_CMenuItemList> items = menu->Items();
  const std::int32_t n = items ? items->Count() : 0;
  Variant out = Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(n), 0, 3);
  plat::SafeArray& a = out.arrayForWrite();
  for (std::int32_t r = 0; r < n; ++r) {
    ComPtr<ddt::_CMenuItem> item = items->Item(Variant(r + 1));
    ComPtr<ddt::_CDefinition> d = item->Definition();
    std::int32_t flags = item->Qualification(ddt::ddmiqTReadOnly) ? kItemReadOnly : 0;
    if (!itemValid(kernel, d.get())) flags |= kItemNotValid;
    a.put(r, 0, Variant(d->Name()));
    a.put(r, 1, Variant(flags));
    a.put(r, 2, Variant(static_cast<std::int16_t>(d->Kind())));
  }
  return out;
}

void fetch(const ValueContext& c, const ObjectId& object, ObjectState& s) {
  if (s.fetched) return;
  s.fetched = true;
  ddt::_CDefinition* d = object.definition();
  try {
    switch (object.kind()) {
      case ddt::ddoKVariableDef:
        s.variable = c.kernel->GetVariable(d);
        if (s.variable) s.type = s.variable->TypeInfo();
        s.failed = !s.variable || !s.type;
        break;
      case ddt::ddoKMenuDef:
        s.menu = c.kernel->GetMenu(d);
        s.failed = !s.menu;
        break;
      case ddt::ddoKMethodDef:
        s.method = c.kernel->GetMethod(d);
        s.methodValid = c.kernel->GetMethodValidity(d);
        s.failed = !s.method;
        break;
      default: s.failed = true; break;
    }
  } catch (const plat::ComError&) {
    s.failed = true;
  }
}

std::optional<Variant> variableAttribute(const ValueContext& c, ObjectState& s,
                                         std::int32_t attribute, StatusPhase& phase) {
  ddt::_CVariable* v = s.variable.get();
  ddt::_CType* type = s.type.get();
  switch (attribute) {
    case sdk::sdkAOValue:
      if (c.online && !v->GetAvailablePlain()) return std::nullopt;
      return observedValue(v, type);
    case sdk::sdkAOUnit: return Variant(unitOf(v));
    case sdk::sdkAOUnitXLang: return Variant(c.core->languagePart(unitOf(v), c.language));
    case sdk::sdkAOStatus: return Variant(statusOf(c, v, phase).state);
    case sdk::sdkAOStatusExt: return extendedStatus(statusOf(c, v, phase));
    case sdk::sdkAOValidity: return Variant(v->Validity());
    case sdk::sdkAOHandling:
      return Variant(static_cast<std::int32_t>((v->Handling(ddt::ddvhTRead) ? 1 : 0) |
                                               (v->Handling(ddt::ddvhTWrite) ? 2 : 0)));
    case sdk::sdkAORanges: return rangesOf(type);
    case sdk::sdkAOValidEnumItems: return enumerationItems(type, false);
    case sdk::sdkAOExtValidEnumItems: return enumerationItems(type, true);
    case sdk::sdkAOFormatString: return Variant(formatOf(type));
    case sdk::sdkAOLabelRefString: return Variant(v->Label());
    case sdk::sdkAOLabel: return Variant(c.core->languagePart(v->Label(), c.language));
    case sdk::sdkAOType: return Variant(static_cast<std::int32_t>(variableType(type)));
    case sdk::sdkAOAvailable: return Variant(static_cast<std::int32_t>(v->Available() ? 1 : 0));
    default: return std::nullopt;
  }
}

std::optional<Variant> menuAttribute(const ValueContext& c, ObjectState& s,
                                     std::int32_t attribute) {
  switch (attribute) {
    case sdk::sdkAOValidity: return Variant(true);
    case sdk::sdkAOLabelRefString: return Variant(s.menu->Label());
    case sdk::sdkAOLabel: return Variant(c.core->languagePart(s.menu->Label(), c.language));
    case sdk::sdkAOMenuItemsExt: return extendedMenuItems(c.kernel.get(), s.menu.get());
    case sdk::sdkAOAvailable: return Variant(std::int32_t{1});
    default: return std::nullopt;
  }
}

std::optional<Variant> methodAttribute(const ValueContext& c, ObjectState& s,
                                       std::int32_t attribute) {
  switch (attribute) {
    case sdk::sdkAOValidity: return Variant(s.methodValid);
    case sdk::sdkAOHandling: return Variant(kMethodHandling);
    case sdk::sdkAOLabelRefString: return Variant(s.method->Label());
    case sdk::sdkAOLabel: return Variant(c.core->languagePart(s.method->Label(), c.language));
    default: return std::nullopt;
  }
}

}  // namespace

bool servesAttribute(ddt::enumDDObjectKind kind, std::int32_t attribute) {
  switch (kind) {
    case ddt::ddoKVariableDef: return listed(kVariableAttributes, attribute);
    case ddt::ddoKMenuDef: return listed(kMenuAttributes, attribute);
    case ddt::ddoKMethodDef: return listed(kMethodAttributes, attribute);
    default: return false;
  }
}

std::optional<Variant> attributeValue(const ValueContext& context, const ObjectId& object,
                                      ObjectState& state, std::int32_t attribute,
                                      StatusPhase& phase) {
  if (!context.kernel) return std::nullopt;
  fetch(context, object, state);
  if (state.failed) return std::nullopt;
  try {
    switch (object.kind()) {
      case ddt::ddoKVariableDef: return variableAttribute(context, state, attribute, phase);
      case ddt::ddoKMenuDef: return menuAttribute(context, state, attribute);
      case ddt::ddoKMethodDef: return methodAttribute(context, state, attribute);
      default: return std::nullopt;
    }
  } catch (const plat::ComError&) {
    return std::nullopt;
  }
}

sdk::enumSDKVariableType variableType(ddt::_CType* type) {
  const std::int16_t size = sizeOf(type);
  switch (type->Kind()) {
    case ddt::ddvTFloat: return sdk::sdkVTFloat;
    case ddt::ddvTDouble: return sdk::sdkVTDouble;
    case ddt::ddvTInt:
      return static_cast<sdk::enumSDKVariableType>(
          scaled(type) ? bySize(size, sdk::sdkVTInt8FP, sdk::sdkVTInt32FP)
                       : bySize(size, sdk::sdkVTInt8, sdk::sdkVTInt32));
    case ddt::ddvTUnsigned:
      if (scaled(type))
        return static_cast<sdk::enumSDKVariableType>(
            bySize(size, sdk::sdkVTUInt8FP, sdk::sdkVTUInt32FP));
      return static_cast<sdk::enumSDKVariableType>(bySize(size, sdk::sdkVTUInt8, sdk::sdkVTULong));
    case ddt::ddvTEnumerator:
      return static_cast<sdk::enumSDKVariableType>(bySize(size, sdk::sdkVTEnum8, sdk::sdkVTEnum32));
    case ddt::ddvTBitEnumerator:
      return static_cast<sdk::enumSDKVariableType>(
          bySize(size, sdk::sdkVTBitEnum8, sdk::sdkVTBitEnum32));
    case ddt::ddvTIndex: return sdk::sdkVTIndex;
    case ddt::ddvTASCII:
    case ddt::ddvTPackedASCII: return sdk::sdkVTVisibleString;
    case ddt::ddvTPassword: return sdk::sdkVTPassword;
    case ddt::ddvTBitString: return sdk::sdkVTBitString;
    case ddt::ddvTDate: return sdk::sdkVTDate;
    case ddt::ddvTTime: return sdk::sdkVTTime;
    case ddt::ddvTDateAndTime: return sdk::sdkVTDateTime;
    case ddt::ddvTDuration: return sdk::sdkVTTimeValue;
    default: return sdk::sdkVTUnknown;
  }
}

bool sameValue(const Variant& a, const Variant& b) {
  if (a.isArray() || b.isArray()) {
    if (a.vt() != b.vt()) return false;
    const plat::SafeArray& x = a.array();
    const plat::SafeArray& y = b.array();
    if (x.dims() != y.dims() || x.size() != y.size()) return false;
    for (int d = 1; d <= x.dims(); ++d)
      if (x.lower(d) != y.lower(d) || x.count(d) != y.count(d)) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (!sameValue(x.at(i), y.at(i))) return false;
    return true;
  }
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (a.isObject() || b.isObject()) return a.identical(b);
  try {
    return plat::compare(a, b) == plat::VarCmp::Eq;
  } catch (const plat::ComError&) {
    return false;
  }
}

}  // namespace VXRHSDKCRVH__000Manager
