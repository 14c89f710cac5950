// The slider ctrlSlider: a button (ctrlSliderButton) moved along a track above the chart's
// value axis; the user drags it or types a number into it, and a committed number within the
// axis's shown range is reported by ValueChanged(Value).
//
// Contract:
// - The shown range is the axis's ActualMin and ActualMax, read afresh for every computation.
// - The button's left edge (W the inner width): 0 below the range, W - 61 above it, else
//   Int((Value - min) x (W - 61) / (max - min) + 0.5); 0 for a range of zero width.
// - A drag to a new left edge gives min + (max - min) x left / (W - 60), kept inside the range
//   and stepped to the display format: a number whose text does not change leaves the button.
// - Typed texts that are no number or lie outside the range are refused; a commit outside
//   the range changes nothing.
// - The height is kept at 53 pixels of inner height; made with the first text "0", the format
//   "0.0#" afterwards, the button disabled.
#pragma once

#include <string>

#include "stdctrl/observe/src/observe_control.h"
#include "stdctrl/observe/src/observe_interfaces.h"

namespace VXRHCRVH__000Ctrl {

class ctrlSlider final : public ObserveControl<_ctrlSlider> {
 public:
  ctrlSlider();

  void SetRange(double low, double high, double resolution) override;
  void SetActualRange(double min, double max) override;
  double Value() override { return value_; }
  void Value(double v) override;
  bool SliderEnabled() override;
  void SliderEnabled(bool on) override;
  std::string DisplayFormat() override { return format_; }
  void DisplayFormat(std::string_view format) override { format_ = std::string(format); }
  std::int16_t GetMargin() override { return 30; }
  void SetValue(double& value) override;
  plat::EventTable Events() override;

  plat::Unknown* scale() { return Controls().Item("DScale"); }
  _ctrlSliderButton* button();

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_Resize() override;

  void updateButtonPosition();
  double shownMin();
  double shownMax();
  void buttonMouseDown(int buttons, float x);
  void buttonMouseMove(int buttons, float x);
  bool acceptable(const std::string& text, double& number);
  void commit(const std::string& text);

  double value_ = 0;
  std::string format_ = "0.0#";
  bool dragging_ = false;
  float dragOriginX_ = 0;
};

}  // namespace VXRHCRVH__000Ctrl
