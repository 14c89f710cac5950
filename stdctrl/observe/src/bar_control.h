// The bar ctrlBar: a background box with the filled box inside it from the left (or, on a
// reversed scale, from the right), and the value or a caption in one colour on a plain box of its
// own (black on white), written twice, over the background and inside the filled box exactly
// over each other, so that it reads the same on both halves whatever their colours.
//
// Contract:
// - The control works in pixels. MinValue and MaxValue ignore a NaN and the value they have;
//   Value is taken whenever it is not finite, differs from the stored one, or the stored one
//   is a NaN; each taken change redraws.
// - The text (LabelStyle 1): the value in CurrentFormat, which AutoCalcFormat recomputes from
//   the value's magnitude ("0.0" for 0; e = floor(ln|v| / ln 10): "0.0#" and 1 - e more "#"
//   for e from -4 to 0, "0.0#" for 1 to 4, else "0.0E+00"); "IEEE#: NOT A NUMBER",
//   "IEEE#: +INFINITE" or "IEEE#: -INFINITE" for a value that is not finite. Style 2 shows the
//   Caption, any other style nothing.
// - The filled width: round((value - min) x W / (max - min)), halves to even, the whole width
//   beyond the far end, hidden below one pixel. On a reversed scale the box runs from
//   round((value - max) x W / (min - max)) to the right edge, and from 0 for a value at or
//   beyond MaxValue. Equal ends leave the box as it is. A value that is not finite hides it.
// - A failure (a geometry no 32-bit integer holds: 6) goes to the caller of the setter with
//   every stored value and shown text as before.
// - Laid out on every resize above 6 pixels of height; the texts' font size is 0.9 x the inner
//   height of the background box in points; the text's box is the text's width and 3 pixels
//   each side (at most the bar's), a line high, placed by Alignment and centred in height; an
//   empty text shows no box. The box never covers the bar's end (3 pixels each side of it kept
//   free): where it would, it moves beside the end, onto the part the bar leaves free where that
//   holds it, else onto the bar.
// - Saved properties: "Caption", "LabelStyle", "Alignment", "BarBackColor", "BarColor",
//   "Border" (always written), "Value", "MaxValue", "MinValue", "FontBold", "CurrentFormat",
//   "AutoCalcFormat"; read in that order but with "Border" before "BarBackColor".
#pragma once

#include <string>

#include "stdctrl/observe/src/observe_control.h"
#include "stdctrl/observe/src/observe_interfaces.h"

namespace VXRHCRVH__000Ctrl {

class ctrlBar final : public ObserveControl<_ctrlBar> {
 public:
  ctrlBar();

  double MinValue() override { return min_; }
  void MinValue(double v) override;
  double MaxValue() override { return max_; }
  void MaxValue(double v) override;
  double Value() override { return value_; }
  void Value(double v) override;
  std::int32_t BarColor() override { return barColor_; }
  void BarColor(std::int32_t color) override;
  std::int32_t BackColor() override { return backColor_; }
  void BackColor(std::int32_t color) override;
  std::int32_t Alignment() override;
  void Alignment(std::int32_t alignment) override;
  std::int32_t LabelStyle() override { return labelStyle_; }
  void LabelStyle(std::int32_t style) override;
  std::string Caption() override { return caption_; }
  void Caption(std::string_view caption) override;
  bool FontBold() override;
  void FontBold(bool on) override;
  std::int32_t BorderStyle() override;
  void BorderStyle(std::int32_t style) override;
  std::string CurrentFormat() override { return format_; }
  void CurrentFormat(std::string_view format) override { format_ = std::string(format); }
  bool AutoCalcFormat() override { return autoFormat_; }
  void AutoCalcFormat(bool on) override { autoFormat_ = on; }

  // The automatic format of a finite value.
  static std::string formatFor(double v);

 private:
  struct Label {
    std::string text, format;
  };
  struct Geometry {
    bool known = false;  // false: the box keeps its place and visibility
    bool shown = false;
    std::int32_t left = 0, width = 0;
    std::int32_t textOffset = 0;  // where the inner text sits, left of the box
  };

  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_WriteProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Resize() override;

  Label labelFor(double value) const;
  Geometry geometryFor(double value, double min, double max);
  void showLabel(const Label& label);
  void place(const Geometry& g);
  void drawBar() { place(geometryFor(value_, min_, max_)); }
  void placeText();

  double min_ = 0, max_ = 100, value_ = 0;
  std::int32_t barColor_ = 0, backColor_ = 0;
  std::int32_t textOffset_ = 0;  // the filled box's left edge, where the inner text is moved by
  std::int32_t end_ = -1;        // the bar's end, where the value reads on the scale; -1: none
  std::int32_t labelStyle_ = 1;
  std::string caption_;
  std::string format_;
  bool autoFormat_ = true;
  bool made_ = false;  // the state of creation is set up
};

}  // namespace VXRHCRVH__000Ctrl
