#include "stdctrl/observe/src/slider_control.h"

#include <cmath>

#include "platform/automation/format.h"
#include "platform/draw/scale_modes.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/observe/src/chart_members.h"
#include "stdctrl/observe/src/observe_pictures.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::Variant;

constexpr std::string_view kAxis = "DScale", kTrack = "SliderLine", kButton = "ctrlSliderButton";
constexpr std::int32_t kAxisTop = 40, kAxisHeight = 13, kTrackTop = 20, kTrackHeight = 5;
constexpr std::int32_t kTrackInset = 28, kMargin = 30;

constexpr plat::DesignProperty kTrackLook[] = {{"BackColor", 0}, {"BorderStyle", 0}};
constexpr plat::DesignedControl kSliderDesign[] = {
    {kAxis, chart::kScaleProgId, {}, 0, kAxisTop * 15, 300 * 15, kAxisHeight * 15},
    {kTrack,
     plat::ui::kPictureBoxProgId,
     {},
     kTrackInset * 15,
     kTrackTop * 15,
     244 * 15,
     kTrackHeight * 15,
     kTrackLook},
};

constexpr plat::EventArgument kValueArg[] = {{"Value", plat::VT_R8, false}};
constexpr plat::ControlEvent kSliderEvents[] = {plat::describeEvent("ValueChanged", 1, kValueArg)};

// A text as a number under the user's locale; false when it is none.
bool numberOf(const std::string& text, double& number) {
  return plat::ignoreErrors([&] { number = Variant(text).toR8(); }) == 0;
}

}  // namespace

ctrlSlider::ctrlSlider() { ScaleMode(plat::vbPixels); }

std::span<const plat::DesignedControl> ctrlSlider::designedControls() const {
  return kSliderDesign;
}

plat::EventTable ctrlSlider::Events() { return kSliderEvents; }

_ctrlSliderButton* ctrlSlider::button() {
  return plat::query<_ctrlSliderButton>(Controls().Item(kButton)).get();
}

void ctrlSlider::UserControl_InitProperties() {
  chart::put(scale(), chart::kMarginLeft, Variant(kMargin));
  chart::put(scale(), chart::kMarginRight, Variant(kMargin));
  plat::ControlHost& c = Controls();
  c.Add(kSliderButtonProgId, kButton);
  c.setHandler(kButton, "MouseDown",
               [this](std::span<Variant> a) { buttonMouseDown(a[0].toI4(), a[2].toR4()); });
  c.setHandler(kButton, "MouseMove",
               [this](std::span<Variant> a) { buttonMouseMove(a[0].toI4(), a[2].toR4()); });
  c.setHandler(kButton, "MouseUp", [this](std::span<Variant> a) {
    if (a[0].toI4() & plat::vbLeftButton) dragging_ = false;
  });
  c.setHandler(kButton, "ValidateValue", [this](std::span<Variant> a) {
    double number = 0;
    a[1] = Variant(acceptable(a[0].toText(), number));
  });
  c.setHandler(kButton, "ValueChange", [this](std::span<Variant> a) { commit(a[0].toText()); });
  c.Visible(kButton, true);
  c.ZOrder(kButton, 0);
  format_.clear();
  value_ = 0;
  double zero = 0;
  SetValue(zero);
  c.Move(kButton, c.Left(kButton), 0, kSliderButtonWidth, kSliderButtonHeight);
  format_ = "0.0#";
  SliderEnabled(false);
}

double ctrlSlider::shownMin() { return chart::get(scale(), chart::kActualMin).toR8(); }
double ctrlSlider::shownMax() { return chart::get(scale(), chart::kActualMax).toR8(); }

void ctrlSlider::SetRange(double low, double high, double resolution) {
  chart::put(scale(), chart::kRangeMax, Variant(high));
  chart::put(scale(), chart::kRangeMin, Variant(low));
  chart::put(scale(), chart::kResolution, Variant(resolution));
  updateButtonPosition();
}

void ctrlSlider::SetActualRange(double min, double max) {
  chart::put(scale(), chart::kActualMax, Variant(max));
  chart::put(scale(), chart::kActualMin, Variant(min));
  updateButtonPosition();
}

void ctrlSlider::Value(double v) {
  value_ = v;
  updateButtonPosition();
}

bool ctrlSlider::SliderEnabled() { return button()->Enabled(); }
void ctrlSlider::SliderEnabled(bool on) { button()->Enabled(on); }

void ctrlSlider::SetValue(double& value) {
  Value(value);
  std::string text = plat::Format(Variant(value_), format_);
  button()->SetValue(text);
}

// A shown range of zero width puts the button at the left end.
void ctrlSlider::updateButtonPosition() {
  const double min = shownMin(), max = shownMax();
  const double width = ScaleWidth();
  double left = 0;
  if (min > value_)
    left = 0;
  else if (!(max >= value_))
    left = width - kSliderButtonWidth;
  else if (max > min)
    left = std::floor((value_ - min) * (width - kSliderButtonWidth) / (max - min) + 0.5);
  plat::ControlHost& c = Controls();
  c.Move(kButton, left, 0, kSliderButtonWidth, kSliderButtonHeight);
}

void ctrlSlider::buttonMouseDown(int buttons, float x) {
  if (!(buttons & plat::vbLeftButton)) {
    dragging_ = false;
  } else if (!dragging_) {
    dragOriginX_ = x;
    dragging_ = true;
  }
}

void ctrlSlider::buttonMouseMove(int buttons, float x) {
  if (!(buttons & plat::vbLeftButton)) {
    dragging_ = false;
    return;
  }
  if (!dragging_) return;
  const double min = shownMin(), max = shownMax();
  const double newLeft = Controls().Left(kButton) + x - dragOriginX_;
  const double span = ScaleWidth() - (kSliderButtonWidth - 1);
  double v = span > 0 ? min + (max - min) * newLeft / span : min;
  if (min > v)
    v = min;
  else if (v > max)
    v = max;
  const std::string text = plat::Format(Variant(v), format_);
  if (!numberOf(text, v) || v == value_) return;
  value_ = v;
  updateButtonPosition();
  button()->ValueText(text);
}

bool ctrlSlider::acceptable(const std::string& text, double& number) {
  if (!numberOf(text, number)) return false;
  return !(shownMin() > number) && shownMax() >= number;
}

void ctrlSlider::commit(const std::string& text) {
  double number = 0;
  if (!numberOf(text, number)) return;
  if (number < shownMin() || number > shownMax()) return;
  value_ = number;
  updateButtonPosition();
  Variant args[] = {Variant(value_)};
  RaiseEvent(kSliderEvents[0], args);
}

// The inner height is kept at the axis's top and height, 53 pixels.
void ctrlSlider::UserControl_Resize() {
  const double inner = ScaleHeight();
  const double outer = Height() / 15.0;
  const std::int32_t needed =
      inner > 0 ? roundToLong((kAxisTop + kAxisHeight) * outer / inner) : kAxisTop + kAxisHeight;
  if (static_cast<std::int32_t>(outer) != needed) {
    Size(Width(), needed * 15);
    return;
  }
  const double width = ScaleWidth();
  plat::ControlHost& c = Controls();
  c.Move(kAxis, 0, kAxisTop, width, kAxisHeight);
  c.Move(kTrack, kTrackInset, kTrackTop, std::max(0.0, width - 2 * kTrackInset), kTrackHeight);
  updateButtonPosition();
}

}  // namespace VXRHCRVH__000Ctrl
