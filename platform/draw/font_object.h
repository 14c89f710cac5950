// Font objects as controls and forms share them: one object assigned by reference to several
// controls (Set ctl.Font = f), each told when a property changes so that it redraws.
//
// Contract:
// - Properties: Name, Size (points), Bold, Italic, Underline, Strikethrough, Weight, Charset.
//   Bold and Weight go together: Bold sets Weight 700 (or 400), Weight of 600 and above reads
//   Bold. A size must be above 0 and at most 2,160 points, a weight from 0 to 1,000, a name not
//   empty: else 380 "Invalid property value" and nothing changes.
// - Every listener advised is told of each change that alters the font (setting a property to
//   the value it has tells nobody), in the order they were advised, with the property's name.
//   Listeners are not owned: a listener unadvises before it goes.
// - clone() makes an independent font of the same properties.
// - dialogBaseUnits: the platform's dialog units of a font under a metric, the average width
//   of the 52 letters ((width of "A".."Z""a".."z" / 26 + 1) / 2) and the cell height.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/draw/text_metric.h"
#include "platform/objects/unknown.h"

namespace plat {

class PLAT_API FontListener {
 public:
  virtual ~FontListener() = default;
  virtual void FontChanged(std::string_view property) = 0;
};

struct IFontObject : Unknown {
  PLAT_INTERFACE(Unknown, "{7E3B2A10-5C4D-4F6E-8A9B-0C1D2E3F4A53}");
  virtual std::string Name() = 0;
  virtual void Name(const std::string& name) = 0;
  virtual double Size() = 0;
  virtual void Size(double points) = 0;
  virtual bool Bold() = 0;
  virtual void Bold(bool on) = 0;
  virtual bool Italic() = 0;
  virtual void Italic(bool on) = 0;
  virtual bool Underline() = 0;
  virtual void Underline(bool on) = 0;
  virtual bool Strikethrough() = 0;
  virtual void Strikethrough(bool on) = 0;
  virtual std::int32_t Weight() = 0;
  virtual void Weight(std::int32_t weight) = 0;
  virtual std::int32_t Charset() = 0;
  virtual void Charset(std::int32_t charset) = 0;
  virtual FontSpec spec() = 0;
  virtual ComPtr<IFontObject> clone() = 0;
  virtual void advise(FontListener* listener) = 0;
  virtual void unadvise(FontListener* listener) = 0;
};

PLAT_API ComPtr<IFontObject> makeFont(const FontSpec& spec = {});

struct DialogUnits {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  bool operator==(const DialogUnits&) const = default;
};
PLAT_API DialogUnits dialogBaseUnits(TextMetric& metric, const FontSpec& font);

}  // namespace plat
