#include "stdctrl/observe/src/slider_button.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/scale_modes.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/win/clock.h"
#include "stdctrl/observe/src/observe_pictures.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::Variant;

constexpr std::string_view kValueBox = "txtValue", kCountdown = "lblTimer", kTimer = "Timer";
constexpr std::int32_t kBoxWhite = 0xFFFFFF, kBoxBlue = 0xFF0000, kBoxRed = 0x0000FF,
                       kBoxYellow = 0x00FFFF, kBoxBlack = 0, kCountdownSilver = 0xC0C0C0;
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);
constexpr std::int64_t kCommitSeconds = 3;

constexpr plat::DesignProperty kValueBoxLook[] = {{"TabIndex", 0}};
constexpr plat::DesignProperty kCountdownLook[] = {
    {"Caption", "0"},      {"ForeColor", kCountdownSilver},
    {"FontName", "Arial"}, {"FontSize", 8.25},
    {"BackStyle", 0},      {"Alignment", 2},
    {"Visible", false},  // shown only while an edit is counted down
};
constexpr plat::DesignProperty kTimerLook[] = {{"Interval", 200}};
constexpr plat::DesignedControl kButtonDesign[] = {
    {kValueBox, plat::ui::kTextBoxProgId, {}, 4 * 15, 4 * 15, 53 * 15, 19 * 15, kValueBoxLook},
    {kCountdown, plat::ui::kLabelProgId, {}, 26 * 15, 20 * 15, 10 * 15, 16 * 15, kCountdownLook},
    {kTimer, plat::ui::kTimerProgId, {}, 0, 0, 0, 0, kTimerLook},
};

constexpr plat::EventArgument kTextByRef[] = {{"Text", plat::VT_BSTR, true}};
constexpr plat::EventArgument kMouseArgs[] = {{"Button", plat::VT_I2, true},
                                              {"Shift", plat::VT_I2, true},
                                              {"X", plat::VT_R4, true},
                                              {"Y", plat::VT_R4, true}};
constexpr plat::EventArgument kValidateArgs[] = {{"Text", plat::VT_BSTR, false},
                                                 {"IsValid", plat::VT_BOOL, true}};
constexpr plat::ControlEvent kButtonEvents[] = {
    plat::describeEvent("ValueChange", 1, kTextByRef),
    plat::describeEvent("MouseDown", 2, kMouseArgs),
    plat::describeEvent("MouseMove", 3, kMouseArgs),
    plat::describeEvent("MouseUp", 4, kMouseArgs),
    plat::describeEvent("ValidateValue", 5, kValidateArgs),
};
enum ButtonEvent { kValueChange, kMouseDown, kMouseMove, kMouseUp, kValidateValue };

}  // namespace

ctrlSliderButton::ctrlSliderButton() {
  ScaleMode(plat::vbPixels);
  BackStyle(0);
  plat::UserControl::BackColor(0xFFFFFF);
  plat::UserControl::MaskColor(0xFFFFFF);
  shape_ = sliderButtonPicture();
  MaskPicture(shape_.get());
}

std::span<const plat::DesignedControl> ctrlSliderButton::designedControls() const {
  return kButtonDesign;
}

plat::EventTable ctrlSliderButton::Events() { return kButtonEvents; }

void ctrlSliderButton::UserControl_InitProperties() {
  Size(kSliderButtonWidth * 15, kSliderButtonHeight * 15);
  plat::ControlHost& c = Controls();
  c.setHandler(kValueBox, "Change", [this](std::span<Variant>) { textChanged(); });
  c.setHandler(kTimer, "Timer", [this](std::span<Variant>) { tick(); });
  for (int event : {kMouseDown, kMouseMove, kMouseUp})
    c.setHandler(kCountdown, kButtonEvents[event].name, [this, event](std::span<Variant> a) {
      plat::ControlHost& host = Controls();
      passMouse(event, a[0].toI4(), a[1].toI4(),
                a[2].toR4() + static_cast<float>(host.Left(kCountdown)),
                a[3].toR4() + static_cast<float>(host.Top(kCountdown)));
    });
  Enabled(false);
}

void ctrlSliderButton::UserControl_Paint(plat::Canvas& canvas) {
  const auto pixels = plat::picturePixels(shape_.get());
  if (!pixels) return;
  auto shown = std::make_shared<plat::Pixmap>(*pixels);
  for (std::uint32_t& p : shown->pixels)
    if ((p & 0xFFFFFFu) == 0xFFFFFFu) p = 0;
  const plat::RECT all{0, 0, shown->width, shown->height};
  canvas.drawImage(all, shown, all);
}

bool ctrlSliderButton::Enabled() {
  return plat::getProperty(Controls().Extender(kValueBox).get(), "Enabled").toBool();
}

void ctrlSliderButton::Enabled(bool on) {
  plat::putProperty(Controls().Extender(kValueBox).get(), "Enabled", Variant(on));
  plat::putProperty(Controls().Item(kTimer), "Enabled", Variant(on));
  updateColors();
}

std::string ctrlSliderButton::ValueText() {
  return plat::getProperty(Controls().Item(kValueBox), "Text").toText();
}

void ctrlSliderButton::ValueText(std::string_view text) {
  if (text == ValueText()) return;
  plat::putProperty(Controls().Item(kValueBox), "Text", Variant(std::string(text)));
}

void ctrlSliderButton::SetValue(std::string& text) {
  committed_ = text;
  commitPending_ = false;
  ValueText(text);
  plat::Unknown* box = Controls().Item(kValueBox);
  plat::putProperty(box, "ForeColor", Variant(kBoxBlack));
  plat::putProperty(box, "BackColor", Variant(kBoxYellow));
}

void ctrlSliderButton::textChanged() {
  if (!Enabled()) return;
  const std::string text = ValueText();
  if (text != committed_) {
    Variant args[] = {Variant(text), Variant(false)};
    RaiseEvent(kButtonEvents[kValidateValue], args);
    const bool valid = args[1].toBool();
    commitPending_ = valid;
    textInvalid_ = !valid;
    if (valid) validatedAt_ = wholeSecondsNow();
  } else {
    textInvalid_ = false;
    commitPending_ = false;
  }
  updateColors();
}

void ctrlSliderButton::tick() {
  plat::ControlHost& c = Controls();
  if (!commitPending_) {
    c.Visible(kCountdown, false);
    return;
  }
  const std::int64_t elapsed = wholeSecondsNow() - validatedAt_;
  const std::int64_t left = std::max<std::int64_t>(kCommitSeconds - elapsed, 0);
  plat::putProperty(c.Item(kCountdown), "Caption", Variant(std::to_string(left)));
  c.Visible(kCountdown, true);
  if (elapsed < kCommitSeconds) return;
  committed_ = ValueText();
  commitPending_ = false;
  updateColors();
  Variant args[] = {Variant(ValueText())};
  RaiseEvent(kButtonEvents[kValueChange], args);
}

void ctrlSliderButton::updateColors() {
  plat::Unknown* box = Controls().Item(kValueBox);
  std::int32_t fore = kBoxBlack, back = kBoxYellow;
  if (!Enabled()) {
    fore = plat::getProperty(box, "ForeColor").toI4();
    back = kButtonFace;
  } else if (commitPending_) {
    fore = kBoxBlue;
    back = kBoxWhite;
  } else if (textInvalid_) {
    fore = kBoxRed;
    back = kBoxWhite;
  }
  plat::putProperty(box, "ForeColor", Variant(fore));
  plat::putProperty(box, "BackColor", Variant(back));
}

void ctrlSliderButton::passMouse(int event, int button, int shift, float x, float y) {
  if (!Enabled()) return;
  Variant args[] = {Variant(static_cast<std::int16_t>(button)),
                    Variant(static_cast<std::int16_t>(shift)), Variant(x), Variant(y)};
  RaiseEvent(kButtonEvents[event], args);
}

void ctrlSliderButton::UserControl_MouseDown(int button, int shift, float x, float y) {
  passMouse(kMouseDown, button, shift, x, y);
}
void ctrlSliderButton::UserControl_MouseMove(int button, int shift, float x, float y) {
  passMouse(kMouseMove, button, shift, x, y);
}
void ctrlSliderButton::UserControl_MouseUp(int button, int shift, float x, float y) {
  passMouse(kMouseUp, button, shift, x, y);
}

}  // namespace VXRHCRVH__000Ctrl
