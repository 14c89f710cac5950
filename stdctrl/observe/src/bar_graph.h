// The bar graph ctrlBarGraph: a bar (ctrlBar) over the chart's value axis, a slider (ctrlSlider)
// above it when asked for, and markers (ctrlIndicator) of the smallest and largest numbers
// shown in the last 300 seconds (cyan) and since the marking was switched on (yellow).
//
// Contract:
// - Every size follows from the inner width W (at least 70): Zoom = W / 300; the inner height
//   is the bar area (55 x Zoom), the slider's height and the markers' band; the axis's margins
//   are the slider's 30 with the slider, else 20 x Zoom, so the bar, the track and the axes
//   share their extent.
// - SetRange(low, high): either order, equal ends ignored; the axis's limits m +- 10^(e + 8)
//   around the power of ten m nearest the midpoint (negated for a negative midpoint), its
//   resolution 10^e with e = Int(log10(high - low) - 4), its shown range low to high; then the
//   bar and the slider take the shown range. So does a zoom or scroll of an interactive axis.
// - Markers: the recent window holds the numbers of the last 300 whole seconds of the clock
//   (300 in, 301 out); the extremes are recomputed from it on every number; numbers that are
//   not finite reach the bar only. A marker stands at the axis's place of its number less 6,
//   kept within -12 and W + 12; a pair the axis cannot place is hidden with its line; all are
//   hidden below 240 pixels of width. Switching the marking (IndicatorsVisible) forgets
//   every extreme.
// - NotRead(text): the bar empty and the text in place of a value (its caption), until the next
//   Value shows that number again.
#pragma once

#include <deque>
#include <string>

#include "stdctrl/observe/src/observe_control.h"
#include "stdctrl/observe/src/observe_interfaces.h"

namespace VXRHCRVH__000Ctrl {

class ctrlBarGraph final : public ObserveControl<_ctrlBarGraph> {
 public:
  ctrlBarGraph();

  std::int16_t BorderStyle() override;
  void BorderStyle(std::int16_t style) override;
  void SetRange(double low, double high) override;
  void GetRange(double& low, double& high) override;
  double Value() override;
  void Value(double v) override;
  std::string Label() override { return label_; }
  void Label(std::string_view label) override;
  std::string Unit() override { return unit_; }
  void Unit(std::string_view unit) override;
  plat::Variant id() override { return id_; }
  void id(const plat::Variant& v) override { id_ = v; }
  bool SliderVisible() override { return sliderVisible_; }
  void SliderVisible(bool on) override;
  bool SliderEnabled() override;
  void SliderEnabled(bool on) override;
  void SetSliderValue(double& value) override;
  std::int32_t BarColor() override;
  void BarColor(std::int32_t color) override;
  double SliderValue() override;
  void SliderValue(double v) override;
  bool ScaleInteractive() override;
  void ScaleInteractive(bool on) override;
  bool IndicatorsVisible() override { return indicatorsVisible_; }
  void IndicatorsVisible(bool on) override;
  void NotRead(std::string_view text) override;
  plat::EventTable Events() override;

  plat::Unknown* scale() { return Controls().Item("DScale"); }
  _ctrlBar* bar();
  _ctrlSlider* slider();

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_Resize() override;

  void updateCaption();
  void scaleRangeChanged();
  void trackMinMax(double v);
  void updateIndicators();
  // Pair 0 the recent extremes (markers 0 and 1, line 0), pair 1 the overall ones.
  void placePair(int pair, double low, double high, std::int32_t top, std::int32_t lineOffset);
  void hideMarkers();
  // What the markers and lines show, so that a number that moves nothing touches nothing.
  struct MarkerShown {
    bool shown = false;
    std::int32_t left = 0, top = 0;
    std::string tip;
  };
  struct LineShown {
    bool shown = false;
    std::int32_t from = 0, to = 0, y = 0;
  };
  void showMarker(int marker, std::int32_t left, std::int32_t top, const std::string& tip);
  void showMarkerLine(int line, std::int32_t from, std::int32_t to, std::int32_t y);
  void hidePair(int pair);

  double zoom_ = 0;
  std::string label_, unit_;
  plat::Variant id_;
  bool sliderVisible_ = false;
  bool indicatorsVisible_ = false;
  bool haveMinMax_ = false;
  bool notRead_ = false;  // the bar shows the not-read text until a number comes
  double fullMin_ = 0, fullMax_ = 0, tempMin_ = 0, tempMax_ = 0;
  std::deque<std::pair<std::int64_t, double>> samples_;  // whole seconds and number
  MarkerShown markers_[4];
  LineShown lines_[2];
};

}  // namespace VXRHCRVH__000Ctrl
