#include "platform/ui/user_control.h"

#include <cmath>

#include "platform/draw/colors.h"
#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/focus.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

constexpr std::string_view kUserControlClass = "PlatUiUserControl";

int twipsToPixels(std::int32_t twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

}  // namespace

namespace ui_detail {

void tellDescendantsShown(HWND h) {
  const bool shown = IsWindowVisible(h);
  for (HWND c : GetChildren(h)) {
    if (!IsWindow(c)) continue;
    if (const WindowData* d = findWindowData(c); d && d->userControl)
      SendMessage(c, WM_SHOWWINDOW, shown ? 1 : 0, shown ? SW_PARENTOPENING : SW_PARENTCLOSING);
    else
      tellDescendantsShown(c);
  }
}

}  // namespace ui_detail

UserControl::UserControl()
    : backColor_(GetSysColor(COLOR_BTNFACE)), foreColor_(GetSysColor(COLOR_BTNTEXT)) {}

UserControl::~UserControl() {
  // The derived class's destructor (Terminate) has run: the constituents go now, latest first,
  // and the window after them.
  controls_.reset();
  if (!hwnd_) return;
  if (auto* d = ui_detail::findWindowData(hwnd_)) d->userControl = nullptr;
  const HWND h = hwnd_;
  hwnd_ = 0;
  DestroyWindow(h);
}

UserControl* UserControl::fromWindow(HWND h) {
  const auto* d = ui_detail::findWindowData(h);
  return d ? d->userControl : nullptr;
}

void UserControl::SetSite(IControlSite* site) { site_ = site; }

HWND UserControl::CreateControlWindow(HWND parent) {
  if (hwnd_) raiseError(5, "UserControl", "Invalid procedure call or argument");
  static const ATOM atom = RegisterClass({kUserControlClass, &UserControl::windowProc, CS_DBLCLKS});
  if (!atom) raiseError(7, "UserControl", "Out of memory");
  const HWND h = CreateWindowEx(0, kUserControlClass, "", WS_CHILD, 0, 0, twipsToPixels(width_),
                                twipsToPixels(height_), parent);
  if (!h) raiseError(7, "UserControl", "Out of memory");
  auto* d = ui_detail::windowData(h);
  d->userControl = this;
  d->backColor = resolveColor(backColor_);
  hwnd_ = h;
  applyBorder();
  controls_ = std::make_unique<ControlHost>(h, &scale_);
  controls_->setBackColor(backColor_);
  controls_->setForeColor(foreColor_);
  controls_->setFont(font_);
  controls_->setUserMode(Ambient().UserMode);
  controls_->setParentObject(static_cast<IHostedControl*>(this));
  try {
    loadDesignedControls(*controls_, designedControls());
  } catch (...) {
    controls_.reset();
    d->userControl = nullptr;
    hwnd_ = 0;
    DestroyWindow(h);
    throw;
  }
  InvalidateRect(h, nullptr);  // its first paint, once it is shown
  return h;
}

void UserControl::InitProperties() {
  UserControl_InitProperties();
  propertiesReady();
}

void UserControl::ReadProperties(ControlPropertyBag& bag) {
  UserControl_ReadProperties(bag);
  propertiesReady();
}

void UserControl::WriteProperties(ControlPropertyBag& bag) { UserControl_WriteProperties(bag); }

void UserControl::AmbientChanged(std::string_view name) {
  UserControl_AmbientChanged(name);
  if (name == "UserMode" && controls_) controls_->setUserMode(Ambient().UserMode);
}

void UserControl::propertiesReady() {
  if (ready_) return;
  ready_ = true;
  UserControl_Resize();
}

AmbientProperties UserControl::Ambient() const {
  return site_ ? site_->Ambient() : AmbientProperties{};
}

ComPtr<IDispatch> UserControl::Extender() const { return site_ ? site_->Extender() : nullptr; }

Variant UserControl::Parent() const {
  const ComPtr<IDispatch> extender = Extender();
  return extender ? getProperty(extender.get(), "Parent") : Variant(ComPtr<Unknown>());
}

void UserControl::requireRunTime(bool write, std::string_view property) const {
  plat::requireRunTime(Ambient(), write, property);
}

void UserControl::RaiseEvent(const ControlEvent& event, std::span<Variant> args) {
  if (site_) site_->RaiseEvent(event, args);
}

void UserControl::PropertyChanged(std::string_view name) {
  if (site_) site_->PropertyChanged(name);
}

ControlHost& UserControl::Controls() {
  if (!controls_) raiseError(91, "UserControl", "Object variable or With block variable not set");
  return *controls_;
}

void UserControl::Size(std::int32_t width, std::int32_t height) {
  if (width < 0 || height < 0) raiseError(380, "UserControl", "Invalid property value");
  if (width == width_ && height == height_) return;
  if (!hwnd_) {
    width_ = width, height_ = height;
    return;
  }
  // The size a window takes: whole pixels. Kept so, a size worked out from the one read back
  // (a layout that widens the control by what its inner width lacks) never drifts by twips
  // that no pixel shows.
  width_ = twipsToPixels(width) * kTwipsPerPixel;
  height_ = twipsToPixels(height) * kTwipsPerPixel;
  RECT r;
  if (!GetWindowRectInParent(hwnd_, &r)) r = RECT{};
  MoveWindow(hwnd_, r.left, r.top, twipsToPixels(width), twipsToPixels(height));
}

void UserControl::BackColor(COLORREF color) {
  if (color == backColor_) return;
  backColor_ = color;
  if (!hwnd_) return;
  if (auto* d = ui_detail::findWindowData(hwnd_)) d->backColor = resolveColor(color);
  InvalidateRect(hwnd_, nullptr);
  controls_->setBackColor(color);
}

void UserControl::ForeColor(COLORREF color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  if (!hwnd_) return;
  InvalidateRect(hwnd_, nullptr);
  controls_->setForeColor(color);
}

void UserControl::Font(const FontSpec& font) {
  if (font == font_) return;
  font_ = font;
  if (!hwnd_) return;
  InvalidateRect(hwnd_, nullptr);
  controls_->setFont(font);
}

void UserControl::BorderStyle(int style) {
  if (style != 0 && style != 1) raiseError(380, "UserControl", "Invalid property value");
  if (style == borderStyle_) return;
  borderStyle_ = style;
  applyBorder();
}

void UserControl::Appearance(int appearance) {
  if (appearance != 0 && appearance != 1) raiseError(380, "UserControl", "Invalid property value");
  if (appearance == appearance_) return;
  appearance_ = appearance;
  applyBorder();
}

void UserControl::applyBorder() {
  if (!hwnd_) return;
  ui_detail::applyBorderStyle(hwnd_, borderStyle_, appearance_);
  RECT client;
  GetClientRect(hwnd_, &client);
  scale_.resize(client.width(), client.height());
}

void UserControl::Enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (hwnd_) EnableWindow(hwnd_, on);
}

void UserControl::MousePointer(int pointer) {
  if (!ui::validMousePointer(pointer)) raiseError(380, "UserControl", "Invalid property value");
  mousePointer_ = pointer;
}

void UserControl::BackStyle(int style) {
  if (style != 0 && style != 1) raiseError(380, "UserControl", "Invalid property value");
  if (style == backStyle_) return;
  backStyle_ = style;
  if (hwnd_) InvalidateRect(hwnd_, nullptr);
}

void UserControl::MaskPicture(IPicture* picture) {
  maskPicture_ = picture;
  if (hwnd_) InvalidateRect(hwnd_, nullptr);
}

void UserControl::MaskColor(COLORREF color) {
  if (color == maskColor_) return;
  maskColor_ = color;
  if (hwnd_) InvalidateRect(hwnd_, nullptr);
}

namespace {

// Whether the mask's pixel at p belongs to the shape: inside the picture, not see-through and
// not the mask colour.
bool maskCovers(const Pixmap& mask, COLORREF maskColor, POINT p) {
  if (p.x < 0 || p.y < 0 || p.x >= mask.width || p.y >= mask.height) return false;
  const std::uint32_t argb = mask.at(p.x, p.y);
  if ((argb >> 24) == 0) return false;
  const COLORREF c = RGB(static_cast<std::uint8_t>(argb >> 16),
                         static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb));
  return c != resolveColor(maskColor);
}

}  // namespace

bool UserControl::inShape(POINT client) const {
  if (backStyle_ != 0 || !maskPicture_) return true;
  const auto mask = picturePixels(maskPicture_.get());
  return mask && maskCovers(*mask, maskColor_, client);
}

HWND UserControl::ActiveControl() const { return hwnd_ ? ui::activeControl(hwnd_) : 0; }

void UserControl::Refresh() {
  if (!hwnd_) return;
  InvalidateRect(hwnd_, nullptr);
  UpdateWindow(hwnd_);
}

LRESULT UserControl::windowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto* d = ui_detail::findWindowData(h);
  UserControl* c = d ? d->userControl : nullptr;
  return c ? c->onMessage(msg, wParam, lParam) : DefWindowProc(h, msg, wParam, lParam);
}

LRESULT UserControl::onMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND h = hwnd_;
  switch (msg) {
    case WM_SIZE: {
      RECT r;
      if (GetWindowRect(h, &r)) {
        width_ = r.width() * kTwipsPerPixel;
        height_ = r.height() * kTwipsPerPixel;
      }
      RECT client;
      GetClientRect(h, &client);
      scale_.resize(client.width(), client.height());
      InvalidateRect(h, nullptr);
      if (ready_) UserControl_Resize();
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (Canvas* c = BeginPaint(h, &ps)) {
        c->setTextColor(foreColor_);
        c->setFont(font_);
        UserControl_Paint(*c);
        EndPaint(h, ps);
      }
      return 0;
    }
    case WM_SHOWWINDOW: {
      ui_detail::inputMessage(h, msg, wParam, lParam);
      // Show and Hide follow whether the control is on screen: its own window and every
      // ancestor shown.
      const bool onScreen = ready_ && IsWindowVisible(h);
      if (onScreen != onScreen_) {
        onScreen_ = onScreen;
        if (onScreen)
          UserControl_Show();
        else
          UserControl_Hide();
      }
      if (IsWindow(h)) ui_detail::tellDescendantsShown(h);
      return 0;
    }
    case WM_ERASEBKGND: {
      if (backStyle_ == 1) return 0;  // the paint erases with BackColor
      // Transparent: the background only where the mask shapes the control, row by row.
      const auto mask = maskPicture_ ? picturePixels(maskPicture_.get()) : nullptr;
      auto* canvas = reinterpret_cast<Canvas*>(wParam);
      if (!mask || !canvas) return 1;
      for (int y = 0; y < mask->height; ++y)
        for (int x = 0; x < mask->width;) {
          if (!maskCovers(*mask, maskColor_, POINT{x, y})) {
            ++x;
            continue;
          }
          int end = x;
          while (end < mask->width && maskCovers(*mask, maskColor_, POINT{end, y})) ++end;
          canvas->fillRect(RECT{x, y, end, y + 1}, resolveColor(backColor_));
          x = end;
        }
      return 1;
    }
    case WM_NCHITTEST: {
      const LRESULT hit = ui_detail::inputMessage(h, msg, wParam, lParam).value_or(HTNOWHERE);
      if (hit != HTCLIENT) return hit;
      POINT p{static_cast<std::int16_t>(lParam & 0xFFFF),
              static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
      ScreenToClient(h, &p);
      return inShape(p) ? HTCLIENT : HTTRANSPARENT;
    }
    case WM_NCDESTROY:  // destroyed from outside (with its parent): the control has no window
      hwnd_ = 0;
      return DefWindowProc(h, msg, wParam, lParam);
    default:
      if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
      if (auto r = ui_detail::reflectNotification(h, msg, wParam, lParam)) return *r;
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

}  // namespace plat
