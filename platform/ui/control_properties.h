// What a hosted control sees of its container's persistence and ambience: the property bag of
// ReadProperties and WriteProperties, and the ambient properties with the check of the
// properties that exist only at run time.
//
// Contract:
// - WriteProperty writes a value only when it differs from the default the control names
//   (compared as the automation runtime compares, texts with case); a value equal to the
//   default removes nothing already written.
// - ReadProperty answers the stored value, or the default when the name is missing. The typed
//   reads change the stored value to their kind; a value that is not of that kind raises 13
//   (type mismatch) and the caller keeps what it had, since nothing is assigned.
// - requireRunTime raises 383 for a write and 394 for a read while the ambient UserMode is
//   false: the one check of every run-time-only property.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/com/persistence.h"
#include "platform/draw/colors.h"
#include "platform/draw/text_metric.h"

namespace plat {

class PLAT_API ControlPropertyBag {
 public:
  explicit ControlPropertyBag(IPropertyBag* bag) : bag_(bag) {}

  void WriteProperty(std::string_view name, const Variant& value,
                     const Variant& defaultValue = Variant());
  Variant ReadProperty(std::string_view name, const Variant& defaultValue = Variant()) const;

  std::int32_t readLong(std::string_view name, std::int32_t defaultValue) const;
  float readSingle(std::string_view name, float defaultValue) const;
  double readDouble(std::string_view name, double defaultValue) const;
  std::string readString(std::string_view name, std::string_view defaultValue) const;
  bool readBoolean(std::string_view name, bool defaultValue) const;
  // A colour is a long (an OLE colour).
  COLORREF readColor(std::string_view name, COLORREF defaultValue) const;

 private:
  Variant typed(std::string_view name, const Variant& defaultValue, VarType vt) const;
  IPropertyBag* bag_;
};

// The ambient properties a container offers its controls.
struct AmbientProperties {
  bool UserMode = true;
  COLORREF BackColor = GetSysColor(COLOR_BTNFACE);
  COLORREF ForeColor = GetSysColor(COLOR_BTNTEXT);
  FontSpec Font;
  std::string DisplayName;  // the extender's name
};

PLAT_API void requireRunTime(const AmbientProperties& ambient, bool write,
                             std::string_view property);

}  // namespace plat
