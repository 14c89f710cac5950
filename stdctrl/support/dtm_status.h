// ctrlDTMStatus: the status control of a function's window, private to the control library.
// It shows a connection icon and a bar of one text line, in one row or two (DoubleHeight),
// the bar doubling as a progress bar (Value in percent, negative for none) and as a busy
// marker that AutoProgress runs back and forth while no percentage is known.
//
// Contract (all sizes in pixels):
// - The control is 22 pixels high, 44 with DoubleHeight; a different height is corrected.
//   The icon lies at (1, 1) sized 35 x 20; the bar at x 38 in one row, at (1, 23) in two,
//   20 high, and hidden when the inner width is 38 or less (one row) or 2 or less (two rows).
// - Value above 0 fills Int(w x Value / 100 + 0.5) of the bar's inner width w (all of it from
//   100 on); 0 or more switches the marker off.
// - AutoProgress does nothing while Value is 0 or more; else it advances the marker's position
//   by one step in 0 to 199 (from off it starts at 1); setting text switches the marker off.
// - StatusIcon moves the icon strip to top -16 x value: 0 to 4 show one of the five icons.
// - SetLanguageCharset sets the Cyrillic character set for exactly "ru", else the default.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/user_control.h"

namespace VXRHCRVH__000Ctrl {

// The font character set of a language: Cyrillic (204) for exactly "ru", else the default (0).
inline constexpr std::uint8_t languageCharset(std::string_view language) {
  return language == "ru" ? 204 : 0;
}
// Sets a character set on a control's own font and on its children's (their Font objects).
void setFontCharset(plat::UserControl& control, std::span<const std::string_view> children,
                    std::uint8_t charset);

inline constexpr std::string_view kDtmStatusProgId = "VXRHCRVH__000Ctrl.ctrlDTMStatus";
// The status control's name among the container's children.
inline constexpr std::string_view kStatusControlName = "ctrlDTMStatus";

enum enumConnectionStatusIcon : std::int32_t {
  csiOffline = 0,
  csiNotConnected = 1,
  csiConnectionError = 2,
  csiConnected = 3,
  csiCommunicationError = 4,
};

struct _ctrlDTMStatus : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{7F05CB94-EB90-414F-A26D-F12FD111FDD5}",
                       "{9C42258F-8A67-46E8-BE14-A3A7C29B3C7C}");
  virtual bool DoubleHeight() = 0;
  virtual void DoubleHeight(bool bNewValue) = 0;
  virtual double Value() = 0;
  virtual void Value(double v) = 0;
  virtual std::int32_t StatusIcon() = 0;
  virtual void StatusIcon(std::int32_t iNewValue) = 0;
  virtual std::string text() = 0;
  virtual void text(std::string_view strNewValue) = 0;
  virtual std::string IconToolTipText() = 0;
  virtual void IconToolTipText(std::string_view v) = 0;
  virtual void AutoProgress() = 0;
};

class ctrlDTMStatus final : public plat::UserControl, public _ctrlDTMStatus {
 public:
  ctrlDTMStatus();
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override;
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }

  bool DoubleHeight() override { return doubleHeight_; }
  void DoubleHeight(bool bNewValue) override;
  double Value() override { return value_; }
  void Value(double v) override;
  std::int32_t StatusIcon() override { return statusIcon_; }
  void StatusIcon(std::int32_t iNewValue) override;
  std::string text() override;
  void text(std::string_view strNewValue) override;
  std::string IconToolTipText() override;
  void IconToolTipText(std::string_view v) override;
  void AutoProgress() override;
  // For the library only.
  void SetLanguageCharset(std::string_view language);

 protected:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_Resize() override;
  void UserControl_Show() override { Enabled(true); }

 private:
  friend struct DtmStatusProbe;

  void layout();
  void drawProgress();
  void drawAutoProgress();
  double barInnerWidth();
  void set(std::string_view control, std::string_view property, const plat::Variant& v);

  bool doubleHeight_ = false;
  double value_ = -1;
  std::int32_t statusIcon_ = 0;
  // The running marker's position, negative while off.
  double autoProgress_ = -1;
  // The labels' caption, once written.
  std::optional<std::string> text_;
};

}  // namespace VXRHCRVH__000Ctrl
