#include "stdctrl/observe/src/bar_control.h"

#include <algorithm>
#include <cmath>

#include "platform/automation/format.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/scale_modes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/observe/src/range_calc.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::Variant;

constexpr std::string_view kBackground = "picBarBgnd", kFilled = "picBar", kOuterText = "lblValue",
                           kInnerText = "lblValue2";

constexpr plat::DesignProperty kBackgroundLook[] = {
    {"BackColor", 0}, {"BorderStyle", 1}, {"Appearance", 0}, {"ScaleMode", 3}, {"TabIndex", 0},
};
constexpr plat::DesignProperty kFilledLook[] = {
    {"BackColor", 0xFFFFFF},
    {"BorderStyle", 0},
    {"ScaleMode", 3},
    {"TabIndex", 1},
};
// The value's text: one colour on a plain box of its own, readable over the filled box and the
// background alike whatever their colours.
constexpr std::int32_t kTextInk = 0x000000, kTextBox = 0xFFFFFF;
constexpr double kTextPadding = 3;   // pixels of box left and right of the text
constexpr double kEndClearance = 3;  // pixels of bar kept free each side of the bar's end
constexpr std::string_view kTextFont = "Arial";
constexpr plat::DesignProperty kTextLook[] = {
    {"BackStyle", 1},      {"BackColor", kTextBox}, {"ForeColor", kTextInk}, {"Alignment", 2},
    {"FontName", "Arial"}, {"FontSize", 8.25},      {"FontBold", false},     {"Caption", "0"},
};
constexpr plat::DesignedControl kBarDesign[] = {
    {kBackground, plat::ui::kPictureBoxProgId, {}, 0, 0, 3000, 300, kBackgroundLook},
    {kFilled, plat::ui::kPictureBoxProgId, kBackground, 0, 0, 1500, 300, kFilledLook},
    {kOuterText, plat::ui::kLabelProgId, kBackground, 0, 0, 3000, 300, kTextLook},
    {kInnerText, plat::ui::kLabelProgId, kFilled, 0, 0, 3000, 300, kTextLook},
};

constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr double kTextHeightShare = 0.9;
constexpr double kLeastLaidOutHeight = 6;

}  // namespace

ctrlBar::ctrlBar() { ScaleMode(plat::vbPixels); }

std::span<const plat::DesignedControl> ctrlBar::designedControls() const { return kBarDesign; }

std::string ctrlBar::formatFor(double v) {
  if (v == 0) return "0.0";
  const double e = std::floor(std::log(std::fabs(v)) / std::log(10.0));
  if (e < -4 || e > 4) return "0.0E+00";
  std::string format = "0.0#";
  if (e <= 0) format.append(static_cast<std::size_t>(1 - e), '#');
  return format;
}

ctrlBar::Label ctrlBar::labelFor(double value) const {
  Label l{{}, format_};
  if (labelStyle_ == 2) {
    l.text = caption_;
  } else if (labelStyle_ == 1) {
    if (std::isnan(value)) {
      l.format.clear();
      l.text = "IEEE#: NOT A NUMBER";
    } else if (std::isinf(value)) {
      l.format.clear();
      l.text = value > 0 ? "IEEE#: +INFINITE" : "IEEE#: -INFINITE";
    } else {
      if (autoFormat_) l.format = formatFor(value);
      l.text = plat::Format(Variant(value), l.format);
    }
  }
  return l;
}

void ctrlBar::showLabel(const Label& label) {
  format_ = label.format;
  plat::putProperty(Controls().Item(kOuterText), "Caption", Variant(label.text));
  plat::putProperty(Controls().Item(kInnerText), "Caption",
                    plat::getProperty(Controls().Item(kOuterText), "Caption"));
  placeText();
}

// The text's box as wide as the text and its padding, as high as a line, placed by the
// alignment over the background; the inner text lies in the filled box exactly over the outer
// one, so the two halves read as one text. No text, no box.
void ctrlBar::placeText() {
  plat::ControlHost& c = Controls();
  plat::Unknown* background = c.Item(kBackground);
  const double width = plat::getProperty(background, "ScaleWidth").toR8();
  const double height = plat::getProperty(background, "ScaleHeight").toR8();
  const std::string text = plat::getProperty(c.Item(kOuterText), "Caption").toText();
  const bool shown = !text.empty() && width > 0 && height > 0;
  c.Visible(kOuterText, shown);
  c.Visible(kInnerText, shown);
  if (!shown) return;
  plat::FontSpec font;
  font.name = std::string(kTextFont);
  font.sizePoints = plat::getProperty(c.Item(kOuterText), "FontSize").toR8();
  font.weight = FontBold() ? 700 : 400;
  const plat::TextSize size = plat::currentTextMetric().extent(font, text);
  const double w = std::min(width, size.cx + 2 * kTextPadding);
  const double h = std::min(height, static_cast<double>(size.cy));
  const std::int32_t alignment = Alignment();
  double left = alignment == 0   ? 0
                : alignment == 1 ? width - w
                                 : static_cast<double>(roundToLong((width - w) / 2));
  // The bar's end tells the value: a box that would cover it moves beside it, onto the part the
  // bar leaves free where that holds it (so the bar reads whole up to its end), else onto the
  // bar.
  if (end_ >= 0) {
    const double clearFrom = end_ - kEndClearance, clearTo = end_ + kEndClearance;
    if (left < clearTo && left + w > clearFrom) {
      const double after = clearTo, before = clearFrom - w;
      const bool fitsAfter = after + w <= width, fitsBefore = before >= 0;
      const bool freeAfter = !(min_ > max_);  // the free part lies after the end
      if (fitsAfter && (freeAfter || !fitsBefore))
        left = after;
      else if (fitsBefore)
        left = before;
      else
        left = width - end_ > end_ ? width - w : 0;
    }
  }
  const double top = static_cast<double>(roundToLong((height - h) / 2));
  c.Move(kOuterText, left, top, w, h);
  c.Move(kInnerText, left - textOffset_, top, w, h);
}

ctrlBar::Geometry ctrlBar::geometryFor(double value, double min, double max) {
  Geometry g;
  if (modRangeCalc::IsNotANumber(value)) {
    g.known = true;
    return g;
  }
  const double width = plat::getProperty(Controls().Item(kBackground), "ScaleWidth").toR8();
  if (!(width > 0)) return g;
  const double span = max - min;
  if (span > 0) {
    std::int32_t x = 0;
    const std::int32_t whole = roundToLong(ScaleWidth());
    if (value > max)
      x = whole;
    else if (value >= min)
      x = roundToLong((value - min) * width / span);
    g.known = true;
    g.shown = x >= 1;
    g.width = std::min(x, whole);
  } else if (span < 0) {
    // A reversed scale: the box runs from x to the right edge; at or beyond the maximum, the
    // whole width, as the normal scale shows beyond its far end.
    const std::int32_t x = roundToLong((value - max) * width / (min - max));
    g.known = true;
    g.shown = true;
    g.left = x >= 1 ? x : 0;
    g.width = roundToLong(width);
    g.textOffset = g.left;
  } else if (!(span == 0)) {
    plat::raiseError(plat::rt::Overflow);  // ends that are no numbers to subtract
  }
  return g;
}

void ctrlBar::place(const Geometry& g) {
  plat::Unknown* background = Controls().Item(kBackground);
  const double width = plat::getProperty(background, "ScaleWidth").toR8();
  const double height = plat::getProperty(background, "ScaleHeight").toR8();
  if (!modRangeCalc::IsNotANumber(value_) && !(width > 0)) return;
  if (g.known) {
    Controls().Visible(kFilled, g.shown);
    if (g.shown) Controls().Move(kFilled, g.left, 0, g.width, height);
    // Where the filled box ends (on a reversed scale, where it begins): none without a value.
    end_ = modRangeCalc::IsNotANumber(value_) ? -1
           : g.textOffset > 0 || min_ > max_  ? g.left
           : g.shown                          ? g.width
                                              : 0;
  }
  textOffset_ = g.textOffset;
  const double points = kTextHeightShare * height * kPointsPerPixel;
  if (points > 0) {
    plat::putProperty(Controls().Item(kOuterText), "FontSize", Variant(points));
    plat::putProperty(Controls().Item(kInnerText), "FontSize", Variant(points));
  }
  placeText();
}

void ctrlBar::MinValue(double v) {
  if (v == min_ || std::isnan(v)) return;
  const Geometry g = geometryFor(value_, v, max_);
  min_ = v;
  place(g);
}

void ctrlBar::MaxValue(double v) {
  if (v == max_ || std::isnan(v)) return;
  const Geometry g = geometryFor(value_, min_, v);
  max_ = v;
  place(g);
}

void ctrlBar::Value(double v) {
  if (!modRangeCalc::IsNotANumber(v) && v == value_ && !std::isnan(value_)) return;
  const Label l = labelFor(v);
  const Geometry g = geometryFor(v, min_, max_);
  value_ = v;
  showLabel(l);
  place(g);
}

void ctrlBar::BarColor(std::int32_t color) {
  plat::putProperty(Controls().Item(kFilled), "BackColor", Variant(color));
  barColor_ = color;
}

void ctrlBar::BackColor(std::int32_t color) {
  plat::putProperty(Controls().Item(kBackground), "BackColor", Variant(color));
  backColor_ = color;
}

std::int32_t ctrlBar::Alignment() {
  return plat::getProperty(Controls().Item(kOuterText), "Alignment").toI4();
}

void ctrlBar::Alignment(std::int32_t alignment) {
  const Variant v(static_cast<std::int16_t>(alignment));
  plat::putProperty(Controls().Item(kOuterText), "Alignment", v);
  plat::putProperty(Controls().Item(kInnerText), "Alignment", v);
  placeText();
}

void ctrlBar::LabelStyle(std::int32_t style) {
  const std::int32_t before = labelStyle_;
  labelStyle_ = style;
  try {
    showLabel(labelFor(value_));
  } catch (...) {
    labelStyle_ = before;
    throw;
  }
}

void ctrlBar::Caption(std::string_view caption) {
  std::string before = std::move(caption_);
  caption_ = std::string(caption);
  try {
    showLabel(labelFor(value_));
  } catch (...) {
    caption_ = std::move(before);
    throw;
  }
}

bool ctrlBar::FontBold() {
  return plat::getProperty(Controls().Item(kOuterText), "FontBold").toBool();
}

void ctrlBar::FontBold(bool on) {
  plat::putProperty(Controls().Item(kOuterText), "FontBold", Variant(on));
  plat::putProperty(Controls().Item(kInnerText), "FontBold", Variant(on));
  placeText();
}

std::int32_t ctrlBar::BorderStyle() {
  plat::Unknown* background = Controls().Item(kBackground);
  if (plat::getProperty(background, "BorderStyle").toI4() == 0) return 0;
  return plat::getProperty(background, "Appearance").toI4() == 1 ? 2 : 1;
}

void ctrlBar::BorderStyle(std::int32_t style) {
  plat::Unknown* background = Controls().Item(kBackground);
  if (style == 0) {
    plat::putProperty(background, "BorderStyle", Variant(std::int32_t{0}));
    return;
  }
  plat::putProperty(background, "BorderStyle", Variant(std::int32_t{1}));
  plat::putProperty(background, "Appearance", Variant(std::int32_t{style == 1 ? 0 : 1}));
}

void ctrlBar::UserControl_InitProperties() {
  made_ = true;
  min_ = 0;
  max_ = 100;
  value_ = 0;
  labelStyle_ = 1;
  Alignment(2);
  autoFormat_ = true;
}

void ctrlBar::UserControl_ReadProperties(plat::ControlPropertyBag& bag) {
  if (!made_) UserControl_InitProperties();
  Caption(bag.readString("Caption", ""));
  LabelStyle(bag.readLong("LabelStyle", 1));
  Alignment(bag.ReadProperty("Alignment", Variant(std::int16_t{2})).toI4());
  BorderStyle(bag.readLong("Border", BorderStyle()));
  BackColor(bag.readLong("BarBackColor", 0));
  BarColor(bag.readLong("BarColor", 0xFF0000));
  Value(bag.readDouble("Value", 50));
  MaxValue(bag.readDouble("MaxValue", 100));
  MinValue(bag.readDouble("MinValue", 0));
  FontBold(bag.readBoolean("FontBold", false));
  CurrentFormat(bag.readString("CurrentFormat", ""));
  AutoCalcFormat(bag.readBoolean("AutoCalcFormat", true));
}

void ctrlBar::UserControl_WriteProperties(plat::ControlPropertyBag& bag) {
  bag.WriteProperty("Caption", Variant(caption_), Variant(std::string()));
  bag.WriteProperty("LabelStyle", Variant(labelStyle_), Variant(std::int32_t{1}));
  bag.WriteProperty("Alignment", Variant(static_cast<std::int16_t>(Alignment())),
                    Variant(std::int16_t{2}));
  bag.WriteProperty("BarBackColor", Variant(backColor_), Variant(std::int32_t{0}));
  bag.WriteProperty("BarColor", Variant(barColor_), Variant(std::int32_t{0xFF0000}));
  bag.WriteProperty("Border", Variant(BorderStyle()), Variant::null());
  bag.WriteProperty("Value", Variant(value_), Variant(50.0));
  bag.WriteProperty("MaxValue", Variant(max_), Variant(100.0));
  bag.WriteProperty("MinValue", Variant(min_), Variant(0.0));
  bag.WriteProperty("FontBold", Variant(FontBold()), Variant(false));
  bag.WriteProperty("CurrentFormat", Variant(format_), Variant(std::string()));
  bag.WriteProperty("AutoCalcFormat", Variant(autoFormat_), Variant(true));
}

void ctrlBar::UserControl_Resize() {
  if (!(ScaleHeight() > kLeastLaidOutHeight)) return;
  Controls().Move(kBackground, 0, 0, ScaleWidth(), ScaleHeight());
  drawBar();
}

}  // namespace VXRHCRVH__000Ctrl
