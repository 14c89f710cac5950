// What a hosted control sees of its container's persistence and ambience: the property bag of
// ReadProperties and WriteProperties, and the ambient properties with the check of the
// properties that exist only at run time.
//
// Contract:
// - WriteProperty writes a value only when it differs from the default the control names
//   (compared as the automation runtime compares, texts with case; a NaN differs from every
//   default but a NaN, so that it reads back); a value equal to the default removes nothing
//   already written.
// - ReadProperty answers the stored value, or the default when the name is missing. The typed
//   reads change the stored value to their kind; a value that is not of that kind raises 13
//   (type mismatch) and the caller keeps what it had, since nothing is assigned.
// - Font and picture objects are kept as byte images (an array of bytes): a font in its own
//   layout (fontImage), a picture as a PNG file (an icon as an ICO file), and read back as new
//   objects. A font is written only when it differs from the default font, a picture only when
//   there is one (Nothing is the default); a missing name reads as a new default font or as
//   Nothing. A value that is no byte array raises 13; a font image that does not read back
//   raises 321 and a picture image 481, with no object made.
// - readCount reads the count of a saved collection (tabs, list items, images): a long from 0
//   to kMaxSavedCount, else 380 ("Invalid property value") with the control's source, as
//   every other property out of its range; the control reads nothing of the items then.
// - requireRunTime raises 383 for a write and 394 for a read while the ambient UserMode is
//   false: the one check of every run-time-only property.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/com/persistence.h"
#include "platform/draw/colors.h"
#include "platform/draw/text_metric.h"
#include "platform/objects/unknown.h"
#include "platform/win/picture.h"

namespace plat {

struct IFontObject;

// A font's byte image (our own layout; numbers little-endian):
//   0 4 magic "VXFN"; 4 2 version, 1; 6 4 the size in ten-thousandths of a point (above 0, at
//   most 2,160 points); 10 2 the weight (0 to 1,000); 12 1 the character set; 13 1 flags (bit
//   0 italic, 1 underline, 2 strikethrough; no other); 14 2 N, the name's byte count (1 to
//   255); 16 N the name (UTF-8). Nothing after it.
PLAT_API std::vector<std::uint8_t> fontImage(const FontSpec& font);
// Raises 321 "Invalid file format" (with what is wrong) for anything but that layout.
PLAT_API FontSpec fontFromImage(std::span<const std::uint8_t> image);

// The most items a saved collection of a control holds (the 16-bit bound of a control's item
// indexes).
inline constexpr std::int32_t kMaxSavedCount = 32767;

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
  std::int32_t readCount(std::string_view name, std::string_view source) const;
  // A colour is a long (an OLE colour).
  COLORREF readColor(std::string_view name, COLORREF defaultValue) const;

  void writeFont(std::string_view name, IFontObject* font, const FontSpec& defaultFont);
  ComPtr<IFontObject> readFont(std::string_view name, const FontSpec& defaultFont) const;
  void writePicture(std::string_view name, IPicture* picture);
  ComPtr<IPicture> readPicture(std::string_view name) const;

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
