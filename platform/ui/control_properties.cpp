#include "platform/ui/control_properties.h"

#include <cmath>

namespace plat {
namespace {

bool notANumber(const Variant& v) {
  return (v.vt() == VT_R8 || v.vt() == VT_R4) && std::isnan(v.toR8());
}

// Whether a value equals its default as the automation runtime compares them; values that do
// not compare (an error against a number, an object) count as different. A NaN, which the
// runtime finds equal to every number, is the default only where that is a NaN too.
bool equalsDefault(const Variant& value, const Variant& defaultValue) {
  if (value.identical(defaultValue)) return true;
  if (notANumber(value) || notANumber(defaultValue))
    return notANumber(value) && notANumber(defaultValue);
  try {
    return compare(value, defaultValue, 0) == VarCmp::Eq;
  } catch (const ComError&) {
    return false;
  }
}

}  // namespace

void ControlPropertyBag::WriteProperty(std::string_view name, const Variant& value,
                                       const Variant& defaultValue) {
  if (!bag_) raiseError(91, "PropertyBag", "Object variable or With block variable not set");
  if (equalsDefault(value, defaultValue)) return;
  check(bag_->Write(name, value), "PropertyBag");
}

Variant ControlPropertyBag::ReadProperty(std::string_view name, const Variant& defaultValue) const {
  if (!bag_) raiseError(91, "PropertyBag", "Object variable or With block variable not set");
  Variant v;
  if (failed(bag_->Read(name, &v))) return defaultValue;
  return v;
}

Variant ControlPropertyBag::typed(std::string_view name, const Variant& defaultValue,
                                  VarType vt) const {
  const Variant v = ReadProperty(name, defaultValue);
  if (v.vt() == VT_NULL || v.vt() == VT_ERROR || v.vt() == VT_UNKNOWN || v.vt() == VT_DISPATCH)
    raiseError(13, "PropertyBag", "Type mismatch");
  return v.changeType(vt);
}

std::int32_t ControlPropertyBag::readLong(std::string_view name, std::int32_t defaultValue) const {
  return typed(name, Variant(defaultValue), VT_I4).toI4();
}

std::int32_t ControlPropertyBag::readCount(std::string_view name, std::string_view source) const {
  const std::int32_t n = readLong(name, 0);
  if (n < 0 || n > kMaxSavedCount) raiseError(380, std::string(source), "Invalid property value");
  return n;
}

float ControlPropertyBag::readSingle(std::string_view name, float defaultValue) const {
  return typed(name, Variant(defaultValue), VT_R4).toR4();
}

double ControlPropertyBag::readDouble(std::string_view name, double defaultValue) const {
  return typed(name, Variant(defaultValue), VT_R8).toR8();
}

std::string ControlPropertyBag::readString(std::string_view name,
                                           std::string_view defaultValue) const {
  return typed(name, Variant(defaultValue), VT_BSTR).toText();
}

bool ControlPropertyBag::readBoolean(std::string_view name, bool defaultValue) const {
  return typed(name, Variant(defaultValue), VT_BOOL).toBool();
}

COLORREF ControlPropertyBag::readColor(std::string_view name, COLORREF defaultValue) const {
  return static_cast<COLORREF>(
      typed(name, Variant(static_cast<std::int32_t>(defaultValue)), VT_I4).toI4());
}

void requireRunTime(const AmbientProperties& ambient, bool write, std::string_view property) {
  if (ambient.UserMode) return;
  if (write) raiseError(383, std::string(property), "'Set' not supported (read-only property)");
  raiseError(394, std::string(property), "'Get' not supported (write-only property)");
}

}  // namespace plat
