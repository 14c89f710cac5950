#include "ddcontrols/src/menu_item.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ddcontrols/src/control_constants.h"
#include "ddcontrols/src/win_sdk.h"
#include "ddcontrols/src/wrap_text.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/intrinsic_controls.h"

namespace VXRControls {
namespace {

using namespace shared;
constexpr std::int32_t kDefaultMargin = 6;

constexpr plat::ControlEvent kMenuItemEvents[] = {
    plat::describeEvent("Click", 1),
    plat::describeEvent("MenuClick", 2, kIndexArgument),
    plat::describeEvent("KeyDown", 3, kKeyArguments),
    plat::describeEvent("KeyPress", 4, kKeyAsciiArgument),
    plat::describeEvent("KeyUp", 5, kKeyArguments),
};
constexpr const plat::ControlEvent& kClick = kMenuItemEvents[0];
constexpr const plat::ControlEvent& kMenuClick = kMenuItemEvents[1];

plat::Variant colorValue(std::uint32_t c) { return plat::Variant(static_cast<std::int32_t>(c)); }

}  // namespace

VXRMenuItem::VXRMenuItem()
    : context_([this](int index) {
        plat::Variant args[] = {integer(index)};
        raise(kMenuClick, args);
      }) {}

VXRMenuItem::~VXRMenuItem() {
  stopHitTimer();
  if (font_) font_->unadvise(this);
}

plat::EventTable VXRMenuItem::Events() { return kMenuItemEvents; }

// ---- Properties ------------------------------------------------------------------------------

void VXRMenuItem::changed(std::string_view property) {
  PropertyChanged(property);
  repaint();
}

template <class T>
void VXRMenuItem::assign(T& field, const T& value, std::string_view property) {
  if (value == field) return;
  field = value;
  changed(property);
}

void VXRMenuItem::repaint() {
  if (UserControl::hWnd()) WinSDK::InvalidateWindow(UserControl::hWnd());
}

void VXRMenuItem::Caption(std::string_view caption) {
  assign(caption_, std::string(caption), "Caption");
}

void VXRMenuItem::BackColor(std::uint32_t color) {
  if (color == UserControl::BackColor()) return;
  UserControl::BackColor(color);
  changed("BackColor");
}

void VXRMenuItem::useFont(plat::IFontObject* font) {
  if (font_) font_->unadvise(this);
  font_ = font;
  if (font_) {
    font_->advise(this);
    UserControl::Font(font_->spec());
  }
}

void VXRMenuItem::Font(plat::IFontObject* font) {
  useFont(font);
  changed("Font");
}

void VXRMenuItem::FontChanged(std::string_view) {
  if (font_) UserControl::Font(font_->spec());
  repaint();
}

void VXRMenuItem::ForeColor(std::uint32_t color) {
  if (color == UserControl::ForeColor()) return;
  UserControl::ForeColor(color);
  changed("ForeColor");
}

void VXRMenuItem::Alignment(std::int32_t alignment) { assign(alignment_, alignment, "Alignment"); }

void VXRMenuItem::ShowFocusRect(bool on) { assign(showFocusRect_, on, "ShowFocusRect"); }

void VXRMenuItem::Margin(std::int32_t pixels) { assign(margin_, pixels, "Margin"); }

void VXRMenuItem::BorderStyle(std::int16_t style) {
  if (style == UserControl::BorderStyle()) return;
  UserControl::BorderStyle(style);
  changed("BorderStyle");
}

void VXRMenuItem::Enabled(bool on) {
  if (on == UserControl::Enabled()) return;
  UserControl::Enabled(on);
  changed("Enabled");
}

void VXRMenuItem::ButtonMode(vxrButtonMode mode) {
  if (mode == buttonMode_) return;
  setButtonMode(mode);
  changed("ButtonMode");
}

void VXRMenuItem::Icon(plat::IPicture* picture) {
  icon_ = picture;
  changed("Icon");
}

void VXRMenuItem::IconDisabled(plat::IPicture* picture) {
  iconDisabled_ = picture;
  changed("IconDisabled");
}

void VXRMenuItem::IconAlignment(std::int32_t alignment) {
  assign(iconAlignment_, alignment, "IconAlignment");
}

bool VXRMenuItem::Redraw() {
  requireRunTime(false);
  return redraw_;
}

void VXRMenuItem::Redraw(bool on) {
  requireRunTime(true);
  const bool repaints = on && !redraw_;
  redraw_ = on;
  if (repaints) repaint();
}

void VXRMenuItem::AutoShadeIcon(bool on) { assign(autoShadeIcon_, on, "AutoShadeIcon"); }

// ---- Persistence -----------------------------------------------------------------------------

void VXRMenuItem::UserControl_InitProperties() {
  ScaleMode(plat::vbPixels);
  const plat::AmbientProperties ambient = Ambient();
  UserControl::BackColor(ambient.BackColor);
  UserControl::ForeColor(ambient.ForeColor);
  useFont(plat::makeFont(ambient.Font).get());
}

void VXRMenuItem::UserControl_ReadProperties(plat::ControlPropertyBag& bag) {
  ScaleMode(plat::vbPixels);
  const plat::AmbientProperties ambient = Ambient();
  // Everything is read before anything is applied: a bad value leaves the control as it was.
  std::string caption = bag.readString("Caption", "Menu");
  const plat::COLORREF back = bag.readColor("BackColor", kButtonFace);
  plat::ComPtr<plat::IFontObject> font = bag.readFont("Font", ambient.Font);
  const plat::COLORREF fore = bag.readColor("ForeColor", kButtonText);
  const std::int32_t alignment = bag.readLong("Alignment", 0);
  const bool showFocusRect = bag.readBoolean("ShowFocusRect", false);
  const std::int32_t margin = bag.readLong("Margin", kDefaultMargin);
  const std::int32_t borderStyle = bag.readLong("BorderStyle", 0);
  const bool enabled = bag.readBoolean("Enabled", true);
  const std::int32_t mode = bag.readLong("ButtonMode", vxrButtonFlat);
  plat::ComPtr<plat::IPicture> icon = bag.readPicture("Icon");
  plat::ComPtr<plat::IPicture> iconDisabled = bag.readPicture("IconDisabled");
  const std::int32_t iconAlignment = bag.readLong("IconAlignment", 0);
  const bool autoShade = bag.readBoolean("AutoShadeIcon", false);
  UserControl::BorderStyle(borderStyle);  // the one value the window refuses (380)
  caption_ = std::move(caption);
  UserControl::BackColor(back);
  useFont(font.get());
  UserControl::ForeColor(fore);
  alignment_ = alignment;
  showFocusRect_ = showFocusRect;
  margin_ = margin;
  UserControl::Enabled(enabled);
  setButtonMode(static_cast<vxrButtonMode>(mode));
  icon_ = icon;
  iconDisabled_ = iconDisabled;
  iconAlignment_ = iconAlignment;
  autoShadeIcon_ = autoShade;
}

void VXRMenuItem::UserControl_WriteProperties(plat::ControlPropertyBag& bag) {
  bag.WriteProperty("Caption", plat::Variant(caption_), plat::Variant(std::string("Menu")));
  bag.WriteProperty("BackColor", colorValue(UserControl::BackColor()), colorValue(kButtonFace));
  bag.writeFont("Font", font_.get(), Ambient().Font);
  bag.WriteProperty("ForeColor", colorValue(UserControl::ForeColor()), colorValue(kButtonText));
  bag.WriteProperty("Alignment", plat::Variant(alignment_), plat::Variant(std::int32_t{0}));
  bag.WriteProperty("ShowFocusRect", plat::Variant(showFocusRect_), plat::Variant(false));
  bag.WriteProperty("Margin", plat::Variant(margin_), plat::Variant(kDefaultMargin));
  bag.WriteProperty("BorderStyle", integer(UserControl::BorderStyle()), integer(0));
  bag.WriteProperty("Enabled", plat::Variant(UserControl::Enabled()), plat::Variant(true));
  bag.WriteProperty("ButtonMode", plat::Variant(static_cast<std::int32_t>(buttonMode_)),
                    plat::Variant(static_cast<std::int32_t>(vxrButtonFlat)));
  bag.writePicture("Icon", icon_.get());
  bag.writePicture("IconDisabled", iconDisabled_.get());
  bag.WriteProperty("IconAlignment", plat::Variant(iconAlignment_), plat::Variant(std::int32_t{0}));
  bag.WriteProperty("AutoShadeIcon", plat::Variant(autoShadeIcon_), plat::Variant(false));
}

void VXRMenuItem::UserControl_Show() { redraw_ = true; }

// ---- The context menu ------------------------------------------------------------------------

plat::MenuEntry* VXRMenuItem::AddMenuItem(std::string_view menuCaption) {
  return context_.Add(menuCaption);
}
plat::MenuEntry* VXRMenuItem::GetMenuItem(std::int32_t index) { return context_.Get(index); }
void VXRMenuItem::RemoveMenuItem(std::int32_t index) { context_.Remove(index); }
void VXRMenuItem::RemoveMenu() { context_.RemoveAll(); }

void VXRMenuItem::showContextMenu(bool fromKeyboard) {
  context_.Show(UserControl::hWnd(), fromKeyboard, ScaleWidth(), ScaleHeight());
}

// ---- Interaction -----------------------------------------------------------------------------

bool VXRMenuItem::isItemEnabled() {
  bool enabled = false;
  plat::ignoreErrors([&] {
    enabled =
        UserControl::Enabled() && WinSDK::IsEnabledWindow(plat::GetParent(UserControl::hWnd()));
  });
  return enabled;
}

bool VXRMenuItem::isMouseOverItem() {
  return isItemEnabled() && WinSDK::IsCursorInClient(UserControl::hWnd());
}

void VXRMenuItem::setButtonMode(vxrButtonMode mode) {
  buttonMode_ = mode;
  if (mode == vxrbuttonNone) mouseOver_ = spaceKeyDown_ = hasFocus_ = keyboardFocus_ = false;
}

void VXRMenuItem::fireClick() {
  if (!isItemEnabled() || buttonMode_ == vxrbuttonNone) return;
  plat::ignoreErrors([&] { raise(kClick); });
}

void VXRMenuItem::startHitTimer() {
  hitTimer_.Start(Controls(), [this] { hitTimerTick(); });
}

void VXRMenuItem::stopHitTimer() { hitTimer_.Stop(Controls()); }

void VXRMenuItem::hitTimerTick() {
  mouseOver_ = isMouseOverItem();
  if (mouseOver_) return;
  stopHitTimer();
  repaint();
}

bool VXRMenuItem::inside(float x, float y) const {
  return x >= 0 && x < ScaleWidth() && y >= 0 && y < ScaleHeight();
}

void VXRMenuItem::UserControl_MouseDown(int button, int, float, float) {
  if (button & plat::vbLeftButton) {
    leftButtonDown_ = true;
    if (buttonMode_ != vxrbuttonNone) {
      keyboardFocus_ = false;
      repaint();
    }
  } else if (button & plat::vbRightButton) {
    rightButtonDown_ = true;
  }
}

void VXRMenuItem::UserControl_MouseMove(int, int, float x, float y) {
  if (buttonMode_ == vxrbuttonNone) return;
  mouseOver_ = inside(x, y);
  if (mouseOver_ && !hitTimer_.running()) {
    startHitTimer();
    repaint();
  } else if (!mouseOver_ && hitTimer_.running()) {
    stopHitTimer();
    repaint();
  }
}

void VXRMenuItem::UserControl_MouseUp(int button, int, float x, float y) {
  if ((button & plat::vbLeftButton) && leftButtonDown_) {
    leftButtonDown_ = false;
    if (buttonMode_ != vxrbuttonNone) {
      if (inside(x, y)) fireClick();
      repaint();
    }
  } else if ((button & plat::vbRightButton) && rightButtonDown_) {
    rightButtonDown_ = false;
    if (inside(x, y)) showContextMenu(false);
  }
}

void VXRMenuItem::UserControl_GotFocus() {
  if (buttonMode_ == vxrbuttonNone || !WinSDK::HasVisibleStyle(UserControl::hWnd())) return;
  keyboardFocus_ = !(leftButtonDown_ || rightButtonDown_);
  hasFocus_ = true;
  repaint();
}

void VXRMenuItem::UserControl_LostFocus() {
  if (buttonMode_ == vxrbuttonNone) return;
  keyboardFocus_ = hasFocus_ = spaceKeyDown_ = false;
  repaint();
}

void VXRMenuItem::raiseKey(std::string_view event, int& keyCode, int shift) {
  plat::Variant args[] = {integer(keyCode), integer(shift)};
  raise(*plat::findEvent(kMenuItemEvents, event), args);
  keyCode = args[0].toI2();
}

void VXRMenuItem::UserControl_KeyDown(int& keyCode, int shift) {
  if (keyCode == kVkF10 && shift == kShiftBit) {
    showContextMenu(true);
    return;
  }
  if (keyCode == kVkSpace && buttonMode_ != vxrbuttonNone) {
    spaceKeyDown_ = true;
    repaint();
  }
  raiseKey("KeyDown", keyCode, shift);
}

void VXRMenuItem::UserControl_KeyUp(int& keyCode, int shift) {
  if (keyCode == kVkSpace && buttonMode_ != vxrbuttonNone) {
    fireClick();
    spaceKeyDown_ = false;
    repaint();
  }
  raiseKey("KeyUp", keyCode, shift);
}

void VXRMenuItem::UserControl_KeyPress(int& keyAscii) {
  if (keyAscii == kVkEnter && buttonMode_ != vxrbuttonNone && hasFocus_ && keyboardFocus_)
    fireClick();
  plat::Variant args[] = {integer(keyAscii)};
  raise(*plat::findEvent(kMenuItemEvents, "KeyPress"), args);
  keyAscii = args[0].toI2();
}

// ---- Painting --------------------------------------------------------------------------------

void VXRMenuItem::UserControl_Paint(plat::Canvas& canvas) {
  const bool enabled = UserControl::Enabled();
  const double width = ScaleWidth(), height = ScaleHeight();
  const std::int32_t lineHeight = canvas.textExtent("|").cy;
  // Whole pixels; a figure past the 32-bit range (a margin a saved form may hold) stops at its end.
  constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  const auto px = [&](double v) {
    if (std::isnan(v)) return std::int32_t{0};
    return static_cast<std::int32_t>(std::clamp(std::round(v), kLeast, kMost));
  };

  plat::IPicture* picture = enabled || !iconDisabled_ ? icon_.get() : iconDisabled_.get();
  double iconColumn = 0;
  if (picture && picture->Width() >= 1 && picture->Height() >= 1) {
    const std::int32_t w = picture->Width(), h = picture->Height();
    const double x = iconAlignment_ == 0   ? margin_
                     : iconAlignment_ == 1 ? width - margin_ - w
                                           : (width - w) / 2;
    const std::int32_t left = px(x), top = px((height - h) / 2);
    const plat::RECT at{left, top, px(static_cast<double>(left) + w),
                        px(static_cast<double>(top) + h)};
    plat::renderPicture(picture, canvas, at, plat::RECT{0, 0, w, h});
    if (!enabled && autoShadeIcon_) {
      for (const auto& [rop, grey] : {std::pair{plat::R2_MERGEPEN, std::uint8_t{128}},
                                      std::pair{plat::R2_MASKPEN, std::uint8_t{224}}}) {
        canvas.setRop2(rop);
        canvas.setPen(plat::Pen{plat::RGB(grey, grey, grey)});
        canvas.setBrush(plat::Brush{plat::RGB(grey, grey, grey)});
        canvas.rectangle(at);
      }
      canvas.setRop2(plat::R2_COPYPEN);
    }
    iconColumn = w + std::max((lineHeight + 2) / 3.0, w / 4.0);
  }

  if (!caption_.empty()) {
    const std::string wrapped =
        WrapText(caption_, width - iconColumn - 2.0 * margin_,
                 [&](std::string_view s) { return static_cast<double>(canvas.textExtent(s).cx); });
    std::vector<std::string_view> lines;
    for (std::string_view rest = wrapped;;) {
      const std::size_t crlf = rest.find("\r\n");
      lines.push_back(rest.substr(0, crlf));
      if (crlf == std::string_view::npos) break;
      rest = rest.substr(crlf + 2);
    }
    double anchor = 0, factor = 0;
    if (alignment_ == 0) {
      anchor = iconAlignment_ != 0 ? margin_ : iconColumn + margin_;
    } else if (alignment_ == 1) {
      anchor = iconAlignment_ == 1 ? width - margin_ - iconColumn : width - margin_;
      factor = 1;
    } else {
      anchor = iconAlignment_ == 0   ? iconColumn + (width - iconColumn) / 2
               : iconAlignment_ == 1 ? (width - iconColumn) / 2
                                     : width / 2;
      factor = 0.5;
    }
    const plat::COLORREF text = canvas.textColor();
    if (!enabled) canvas.setTextColor(plat::resolveColor(kGrayText));
    canvas.setBkMode(plat::TRANSPARENT);
    double y = (height - lineHeight * static_cast<double>(lines.size())) / 2;
    for (std::string_view line : lines) {
      const double x = px(anchor) - factor * canvas.textExtent(line).cx;
      canvas.textOut(plat::POINT{px(x), px(y)}, line);
      y += lineHeight;
    }
    canvas.setTextColor(text);
  }

  const std::int32_t w = px(width), h = px(height);
  if (buttonMode_ != vxrbuttonNone &&
      (mouseOver_ || (hasFocus_ && keyboardFocus_) || buttonMode_ == vxrButtonEmbossed)) {
    const bool pressed = (leftButtonDown_ && mouseOver_) || spaceKeyDown_;
    WinSDK::DrawEdgeFrame(canvas, plat::RECT{0, 0, w - 1, h - 1}, pressed);
  }

  if (hasFocus_ && (showFocusRect_ || (keyboardFocus_ && buttonMode_ == vxrButtonEmbossed))) {
    const std::int32_t m = margin_ / 2 + 1;
    const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Window);
    WinSDK::DrawFocusRectangle(dc, m, m, w - m - 1, h - m - 1);
    plat::DeleteDC(dc);
  }
}

}  // namespace VXRControls
