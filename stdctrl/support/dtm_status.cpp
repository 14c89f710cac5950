// The status control: its layout, the progress bar and the running marker.
#include "stdctrl/support/dtm_status.h"

#include <cmath>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/draw/scale_modes.h"
#include "platform/ui/designed_form.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/support/container_pictures.h"

namespace VXRHCRVH__000Ctrl {

using plat::Variant;

namespace {

constexpr std::int32_t statusTwips(std::int32_t pixels) { return pixels * 15; }

// The bar and the icon show the state and take no keys: the tab order passes them by, as it
// passes the labels (a focus there would show nowhere).
constexpr plat::DesignProperty kShownOnly[] = {{"TabStop", false}};

constexpr plat::DesignedControl kStatusDesign[] = {
    {"picBar", plat::ui::kPictureBoxProgId, "", statusTwips(38), statusTwips(1), statusTwips(100),
     statusTwips(20), kShownOnly},
    {"lblText1", plat::ui::kLabelProgId, "picBar", statusTwips(1), statusTwips(1), statusTwips(100),
     statusTwips(16)},
    {"picProgress", plat::ui::kPictureBoxProgId, "picBar", 0, 0, statusTwips(10), statusTwips(20)},
    {"lblText2", plat::ui::kLabelProgId, "picProgress", statusTwips(1), statusTwips(1),
     statusTwips(100), statusTwips(16)},
    {"picAutoProgress", plat::ui::kPictureBoxProgId, "picBar", 0, 0, statusTwips(32),
     statusTwips(32)},
    {"lblText3", plat::ui::kLabelProgId, "picAutoProgress", statusTwips(1), statusTwips(1),
     statusTwips(100), statusTwips(16)},
    {"picIcon", plat::ui::kPictureBoxProgId, "", statusTwips(1), statusTwips(1), statusTwips(35),
     statusTwips(20), kShownOnly},
    {"imgStatusIcon", plat::ui::kImageProgId, "picIcon", 0, 0, statusTwips(32), statusTwips(80)},
};

// The picture boxes that place their children in pixels.
constexpr std::string_view kStatusBoxes[] = {"picBar", "picProgress", "picAutoProgress", "picIcon"};
// The controls whose font follows the language's character set.
constexpr std::string_view kStatusCharsetControls[] = {
    "picBar", "picProgress", "lblText1", "lblText2", "lblText3", "picAutoProgress", "picIcon"};
constexpr double kStatusMarkerRun = 200;

// Int(v + 0.5): the largest integer not above v + 0.5.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace

ctrlDTMStatus::ctrlDTMStatus() { ScaleMode(plat::vbPixels); }

plat::HRESULT ctrlDTMStatus::QueryInterface(const plat::Iid& iid, void** out) {
  if (!out) return plat::E_POINTER;
  *out = nullptr;
  if (iid != plat::Unknown::iid &&
      plat::detail::castTo<_ctrlDTMStatus>(static_cast<_ctrlDTMStatus*>(this), iid, out)) {
    AddRef();
    return plat::S_OK;
  }
  return plat::UserControl::QueryInterface(iid, out);
}

std::span<const plat::DesignedControl> ctrlDTMStatus::designedControls() const {
  return kStatusDesign;
}

void ctrlDTMStatus::set(std::string_view control, std::string_view property, const Variant& v) {
  plat::putProperty(Controls().Extender(control).get(), property, v);
}

void ctrlDTMStatus::UserControl_InitProperties() {
  for (std::string_view box : kStatusBoxes) {
    set(box, "ScaleMode", Variant(std::int32_t{plat::vbPixels}));
    set(box, "BorderStyle", Variant(std::int32_t{0}));
  }
  for (std::string_view label : {"lblText1", "lblText2", "lblText3"})
    Controls().Visible(label, true);
  for (std::string_view c : {"picBar", "picIcon", "imgStatusIcon"}) Controls().Visible(c, true);
  set("imgStatusIcon", "Picture",
      Variant::dispatch(plat::ComPtr<plat::Unknown>(statusIconStrip())));
  set("picAutoProgress", "Picture",
      Variant::dispatch(plat::ComPtr<plat::Unknown>(busyMarkerPicture())));
  text("");
  Controls().Visible("picAutoProgress", false);
  value_ = -1;
  layout();
}

void ctrlDTMStatus::UserControl_Resize() { layout(); }

double ctrlDTMStatus::barInnerWidth() {
  return plat::getProperty(Controls().Extender("picBar").get(), "ScaleWidth").toR8();
}

void ctrlDTMStatus::layout() {
  const std::int32_t wanted = doubleHeight_ ? 44 : 22;
  if (Height() != statusTwips(wanted)) {
    Size(Width(), statusTwips(wanted));
    return;
  }
  plat::ControlHost& host = Controls();
  host.Move("picIcon", 1, 1, 35, 20);
  const double inner = ScaleWidth();
  if (!doubleHeight_) {
    const double c = host.Left("picIcon") + host.Width("picIcon") + 2;
    if (inner > c) {
      host.Visible("picBar", true);
      host.Move("picBar", c, 1, inner - c, 20);
    } else {
      host.Visible("picBar", false);
    }
  } else if (inner > 2) {
    host.Visible("picBar", true);
    host.Move("picBar", 1, host.Top("picIcon") + host.Height("picIcon") + 2, inner - 2, 20);
  } else {
    host.Visible("picBar", false);
  }
  host.Move("lblText1", 1, 1, std::max(0.0, barInnerWidth()), host.Height("lblText1"));
  drawProgress();
}

void ctrlDTMStatus::drawProgress() {
  const double w = barInnerWidth();
  if (w >= 0) {
    plat::ControlHost& host = Controls();
    if (value_ > 0) {
      host.Visible("picProgress", true);
      host.Move("picProgress", 0, 0, value_ >= 100 ? w : roundHalfUp(w * value_ / 100),
                host.Height("picProgress"));
    } else {
      host.Visible("picProgress", false);
    }
    host.Move("lblText2", 1, 1, w, host.Height("lblText2"));
  }
  drawAutoProgress();
}

void ctrlDTMStatus::drawAutoProgress() {
  plat::ControlHost& host = Controls();
  const bool running = value_ < 0 && autoProgress_ >= 0;
  host.Visible("picAutoProgress", running);
  if (!running) return;
  const double w = barInnerWidth();
  if (w < 0) return;
  if (autoProgress_ > 100) {
    const double x = roundHalfUp(w * (kStatusMarkerRun - autoProgress_) / 100) - 1;
    host.Move("picAutoProgress", x - 7, -16, 32, 32);
  } else {
    const double x = roundHalfUp(w * autoProgress_ / 100) - 1;
    host.Move("picAutoProgress", x - 25, 0, 32, 32);
  }
  host.Move("lblText3", 1 - host.Left("picAutoProgress"), 1 - host.Top("picAutoProgress"), w,
            host.Height("lblText3"));
}

void ctrlDTMStatus::DoubleHeight(bool bNewValue) {
  doubleHeight_ = bNewValue;
  layout();
}

void ctrlDTMStatus::Value(double v) {
  value_ = v;
  if (v >= 0) autoProgress_ = -1;
  drawProgress();
}

void ctrlDTMStatus::StatusIcon(std::int32_t iNewValue) {
  statusIcon_ = iNewValue;
  plat::ControlHost& host = Controls();
  host.Move("imgStatusIcon", host.Left("imgStatusIcon"), -16.0 * iNewValue,
            host.Width("imgStatusIcon"), host.Height("imgStatusIcon"));
}

std::string ctrlDTMStatus::text() { return text_.value_or(std::string()); }

void ctrlDTMStatus::text(std::string_view strNewValue) {
  // The labels are written when the text changes; the marker stops every time.
  if (!text_ || *text_ != strNewValue) {
    for (std::string_view label : {"lblText1", "lblText2", "lblText3"})
      set(label, "Caption", Variant(std::string(strNewValue)));
    text_ = std::string(strNewValue);
  }
  autoProgress_ = -1;
  drawAutoProgress();
}

std::string ctrlDTMStatus::IconToolTipText() {
  return plat::getProperty(Controls().Extender("picIcon").get(), "ToolTipText").toText();
}

void ctrlDTMStatus::IconToolTipText(std::string_view v) {
  set("picIcon", "ToolTipText", Variant(std::string(v)));
}

void ctrlDTMStatus::AutoProgress() {
  if (value_ >= 0) return;
  if (autoProgress_ < 0) autoProgress_ = 0;
  autoProgress_ += 1;
  if (autoProgress_ >= kStatusMarkerRun) autoProgress_ -= kStatusMarkerRun;
  drawAutoProgress();
}

void setFontCharset(plat::UserControl& control, std::span<const std::string_view> children,
                    std::uint8_t charset) {
  plat::FontSpec font = control.Font();
  font.charset = charset;
  control.Font(font);
  for (std::string_view child : children)
    plat::ignoreErrors([&] {
      auto f = plat::query<plat::IFontObject>(
          plat::getProperty(control.Controls().Extender(child).get(), "Font").objectPtr());
      if (f && f->Charset() != charset) f->Charset(charset);
    });
}

void ctrlDTMStatus::SetLanguageCharset(std::string_view language) {
  setFontCharset(*this, kStatusCharsetControls, languageCharset(language));
}

}  // namespace VXRHCRVH__000Ctrl
