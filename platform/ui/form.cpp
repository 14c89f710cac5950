#include "platform/ui/form.h"

#include <cmath>

#include "platform/draw/colors.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/focus.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/modal.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

constexpr std::string_view kFormClass = "PlatUiForm";

thread_local HWND tActive = 0;

std::int32_t toPixels(std::int32_t twips) {
  return static_cast<std::int32_t>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void activateWindow(HWND h) {
  if (tActive == h) return;
  const HWND old = tActive;
  tActive = h;
  if (old && IsWindow(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(h));
  if (h && IsWindow(h) && tActive == h)
    SendMessage(h, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(old));
}

void deactivateWindow(HWND h) {
  if (tActive != h) return;
  tActive = 0;
  if (IsWindow(h)) SendMessage(h, WM_ACTIVATE, WA_INACTIVE, 0);
}

}  // namespace

Form::Form() : backColor_(GetSysColor(COLOR_BTNFACE)) {}

Form::~Form() {
  controls_.reset();  // its controls go before its window
  if (!hwnd_) return;
  if (tActive == hwnd_) tActive = 0;
  if (auto* d = ui_detail::findWindowData(hwnd_)) d->form = nullptr;
  const HWND h = hwnd_;
  hwnd_ = 0;
  DestroyWindow(h);
}

Form* Form::fromWindow(HWND h) {
  const auto* d = ui_detail::findWindowData(h);
  return d ? d->form : nullptr;
}

Form* activeForm() { return tActive ? Form::fromWindow(tActive) : nullptr; }

void Form::Load() {
  if (hwnd_) return;
  static const ATOM atom = RegisterClass({kFormClass, &Form::windowProc, CS_DBLCLKS});
  if (!atom) raiseError(7, "Form", "Out of memory");
  const DWORD exStyle = topmost_ ? WS_EX_TOPMOST : 0;
  const HWND owner = Owner();
  const HWND h = CreateWindowEx(exStyle, kFormClass, caption_, WS_POPUP, toPixels(left_),
                                toPixels(top_), toPixels(width_), toPixels(height_), owner);
  if (!h) raiseError(7, "Form", "Out of memory");
  auto* d = ui_detail::windowData(h);
  d->form = this;
  d->backColor = resolveColor(backColor_);
  hwnd_ = h;
  RECT client;
  GetClientRect(h, &client);
  scale_.resize(client.width(), client.height());
  controls_ = std::make_unique<ControlHost>(h, &scale_);
  controls_->setBackColor(backColor_);
  try {
    loadDesignedControls(*controls_, designedControls());
  } catch (...) {
    controls_.reset();
    d->form = nullptr;
    hwnd_ = 0;
    DestroyWindow(h);
    throw;
  }
  if (autoRedraw_) {
    autoRedraw_ = false;
    AutoRedraw(true);
  }
  Form_Load();
}

void Form::place() {
  if (placed_) return;
  placed_ = true;
  std::int32_t cx = 0, cy = 0, cw = 0, ch = 0;
  RECT o;
  if (startUpPosition_ == vbStartUpOwner && GetWindowRect(Owner(), &o)) {
    cx = o.left * kTwipsPerPixel, cy = o.top * kTwipsPerPixel;
    cw = o.width() * kTwipsPerPixel, ch = o.height() * kTwipsPerPixel;
  } else if (startUpPosition_ == vbStartUpScreen || startUpPosition_ == vbStartUpOwner) {
    cw = screenMetrics().width(), ch = screenMetrics().height();
  } else {
    return;
  }
  // Centred, but inside the screen (its caption first) as far as it fits there: a form larger
  // than its owner, near the screen's edge, is moved in.
  const std::int32_t sw = screenMetrics().width(), sh = screenMetrics().height();
  const std::int32_t left = std::max(0, std::min(cx + (cw - width_) / 2, sw - width_));
  const std::int32_t top = std::max(0, std::min(cy + (ch - height_) / 2, sh - height_));
  Move(left, top, width_, height_);
}

void Form::Show() {
  Load();
  place();
  if (!hwnd_) return;
  ShowWindow(hwnd_, SW_SHOW);
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  activateWindow(hwnd_);
}

void Form::Show(int style, HWND owner) {
  if (style != 0 && style != 1) raiseError(5, "Form", "Invalid procedure call or argument");
  if (owner) owner_ = owner;
  if (style == 0) {
    Show();
    return;
  }
  if (Visible()) raiseError(400, "Form", "Form already displayed; can't show modally");
  Load();
  place();
  ui::runModal(hwnd_);
}

void Form::MousePointer(int pointer) {
  if (!ui::validMousePointer(pointer)) raiseError(380, "Form", "Invalid property value");
  mousePointer_ = pointer;
}

HWND Form::activeControlWindow() const { return hwnd_ ? ui::activeControl(hwnd_) : 0; }

void Form::Hide() {
  if (!hwnd_) return;
  ShowWindow(hwnd_, SW_HIDE);
  deactivateWindow(hwnd_);
}

void Form::Activate() {
  if (!Visible()) {
    Show();
    return;
  }
  activateWindow(hwnd_);
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

bool Form::Unload() { return unload(vbFormCode); }

bool Form::unload(int mode) {
  if (!hwnd_) return true;
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (cancel) return false;
  Form_Unload(cancel);
  if (cancel) return false;
  if (!hwnd_) return true;  // a handler unloaded it already
  deactivateWindow(hwnd_);
  controls_.reset();
  if (auto* d = ui_detail::findWindowData(hwnd_)) d->form = nullptr;
  const HWND h = hwnd_;
  hwnd_ = 0;
  placed_ = false;
  DestroyWindow(h);
  return true;
}

void Form::ZOrder(int position) {
  if (position != 0 && position != 1) raiseError(5, "Form", "Invalid procedure call or argument");
  if (hwnd_)
    SetWindowPos(hwnd_, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::Icon(IPicture* icon) {
  if (icon && icon->Type() != PictureType::Icon) raiseError(380, "Form", "Invalid property value");
  icon_ = icon;
}

ControlHost& Form::Controls() {
  if (!controls_) raiseError(91, "Form", "Object variable or With block variable not set");
  return *controls_;
}

ComPtr<IDispatch> Form::ActiveControl() const {
  if (!controls_) return nullptr;
  // The innermost of the form's controls that is or holds the focus window.
  for (HWND h = GetFocus(); h && h != hwnd_; h = GetParent(h))
    if (auto extender = controls_->extenderOfWindow(h)) return extender;
  return nullptr;
}

void Form::AutoRedraw(bool on) {
  if (on == autoRedraw_) return;
  autoRedraw_ = on;
  if (!hwnd_) return;
  if (on) {
    // The persistent image starts as the window's paint (or its background) and keeps what is
    // drawn on it.
    UpdateWindow(hwnd_);
    auto* d = ui_detail::windowData(hwnd_);
    if (d && !d->surface) {
      RECT client;
      GetClientRect(hwnd_, &client);
      d->surface = std::make_unique<Canvas>(client.width(), client.height());
      d->surface->fillRect(client, backColor_);
    }
  } else {
    InvalidateRect(hwnd_, nullptr);
  }
}

Canvas& Form::drawing() {
  auto* d = hwnd_ && autoRedraw_ ? ui_detail::windowData(hwnd_) : nullptr;
  if (!d || !d->surface) raiseError(91, "Form", "Object variable or With block variable not set");
  return *d->surface;
}

void Form::Cls() {
  if (!hwnd_) return;
  auto* d = autoRedraw_ ? ui_detail::windowData(hwnd_) : nullptr;
  if (!d || !d->surface) {
    InvalidateRect(hwnd_, nullptr);
    return;
  }
  RECT client;
  GetClientRect(hwnd_, &client);
  d->surface->clearOps();
  d->surface->fillRect(client, backColor_);
}

std::string Form::Caption() const { return caption_; }

void Form::Caption(std::string_view text) {
  if (text == caption_) return;
  caption_ = std::string(text);
  if (hwnd_) SendMessage(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption_.c_str()));
}

void Form::BorderStyle(int style) {
  if (style < vbBSNone || style > vbSizableToolWindow)
    raiseError(380, "Form", "Invalid property value");
  borderStyle_ = style;
}

void Form::StartUpPosition(int position) {
  if (position < vbStartUpManual || position > vbStartUpWindowsDefault)
    raiseError(380, "Form", "Invalid property value");
  startUpPosition_ = position;
}

bool Form::Topmost() const { return topmost_; }

void Form::Topmost(bool on) {
  if (on == topmost_) return;
  topmost_ = on;
  if (hwnd_)
    SetWindowPos(hwnd_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::BackColor(COLORREF color) {
  if (color == backColor_) return;
  backColor_ = color;
  if (hwnd_) setWindowBackColor(hwnd_, color);
}

void Form::Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  if (width < 0 || height < 0) raiseError(380, "Form", "Invalid property value");
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left, top_ = top, width_ = width, height_ = height;
  if (hwnd_) MoveWindow(hwnd_, toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void Form::render(CanvasTarget& target) {
  if (hwnd_) renderWindow(hwnd_, target);
}

LRESULT Form::windowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Form* f = fromWindow(h);
  return f ? f->onMessage(msg, wParam, lParam) : DefWindowProc(h, msg, wParam, lParam);
}

LRESULT Form::onMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND h = hwnd_;
  switch (msg) {
    case WM_ACTIVATE:
      if (wParam == WA_INACTIVE)
        Form_Deactivate();
      else
        Form_Activate();
      ui_detail::inputMessage(h, msg, wParam, lParam);  // the focus comes back to the form
      return 0;
    case WM_SIZE: {
      RECT client;
      GetClientRect(h, &client);
      scale_.resize(client.width(), client.height());
      InvalidateRect(h, nullptr);
      Form_Resize();
      return 0;
    }
    case WM_PAINT: {
      const auto* d = autoRedraw_ ? ui_detail::findWindowData(h) : nullptr;
      RECT client;
      GetClientRect(h, &client);
      if (d && d->surface && d->surface->width() == client.width() &&
          d->surface->height() == client.height()) {
        ValidateRect(h, nullptr);  // the persistent image is the paint
        return 0;
      }
      PAINTSTRUCT ps;
      if (Canvas* c = BeginPaint(h, &ps)) {
        if (!autoRedraw_) Form_Paint(*c);
        EndPaint(h, ps);
      }
      return 0;
    }
    case WM_SHOWWINDOW:
      ui_detail::inputMessage(h, msg, wParam, lParam);
      ui_detail::tellDescendantsShown(h);
      return DefWindowProc(h, msg, wParam, lParam);
    case WM_CLOSE: unload(vbFormControlMenu); return 0;
    case WM_NCDESTROY:  // destroyed from outside (its owner went): the form is unloaded
      controls_.reset();
      if (tActive == h) tActive = 0;
      hwnd_ = 0;
      placed_ = false;
      return DefWindowProc(h, msg, wParam, lParam);
    default:
      if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
      if (auto r = ui_detail::reflectNotification(h, msg, wParam, lParam)) return *r;
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

}  // namespace plat
