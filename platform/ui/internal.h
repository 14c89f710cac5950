// Inside the window layer: what it keeps on each window record.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/colors.h"
#include "platform/win/win.h"

namespace plat {
class Form;
class UserControl;
class WindowlessControl;
}  // namespace plat

namespace plat::ui_detail {

// The state an intrinsic control's window procedure keeps (the scroll bar's range, the edit
// control's text), owned by the window record.
struct ControlState {
  virtual ~ControlState() = default;
};

struct WindowData : WindowExtension {
  std::unique_ptr<Canvas> surface;  // the display list of the last paint
  COLORREF backColor = GetSysColor(COLOR_BTNFACE);
  int paintDepth = 0;                  // BeginPaint calls not yet ended
  Form* form = nullptr;                // the form whose window this is
  UserControl* userControl = nullptr;  // the user control whose window this is
  struct Windowless {
    WindowlessControl* control;
    RECT place;
  };
  std::vector<Windowless> windowless;     // bottom first
  int tabIndex = -1;                      // the place in its container's tab order; -1 unknown
  std::unique_ptr<ControlState> control;  // an intrinsic control's state
};

// The layer's record of a window, made on first use; null for a window that is not there or
// that carries another layer's extension.
WindowData* windowData(HWND h);
// Only when it is there already.
WindowData* findWindowData(HWND h);

// The state of an intrinsic control of type T on its window, made on first use; null for a
// window that is not there or keeps another kind of state.
template <class T>
T* controlState(HWND h) {
  WindowData* d = windowData(h);
  if (!d) return nullptr;
  if (d->control) return dynamic_cast<T*>(d->control.get());
  d->control = std::make_unique<T>();
  return static_cast<T*>(d->control.get());
}

// The input half of a form's or user control's window procedure: mouse, key, focus and
// hit-test messages raise the form face's events (input_events.cpp); nothing for the others.
std::optional<LRESULT> inputMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

// WM_SHOWWINDOW's status when a window is shown or hidden because an ancestor was.
inline constexpr LPARAM SW_PARENTCLOSING = 1, SW_PARENTOPENING = 3;
// Tells the user controls below h (h itself left out) that whether they are on screen may have
// changed: WM_SHOWWINDOW with SW_PARENTOPENING or SW_PARENTCLOSING, so that a procedure that
// swallows it swallows their Show or Hide.
void tellDescendantsShown(HWND h);

}  // namespace plat::ui_detail
