// The paint cycle of the window layer on the canvas. Each window keeps the display list of its
// paint (its surface, client coordinates); a window procedure paints between BeginPaint and
// EndPaint, and a top-level window is rendered by composing the surfaces of its tree.
//
// Contract:
// - BeginPaint takes the window's update area (plat_win's paint cycle), validates the window,
//   sends WM_ERASEBKGND with the surface's canvas as wParam and, when the procedure answers 0,
//   fills the area with the window's background colour; it hands the canvas clipped to the area.
//   An update area that covers the whole client area starts the surface afresh; a smaller one
//   paints over what the surface holds (the operations wholly inside it go). EndPaint takes the
//   clip off.
// - A child window that moves, changes its size, is shown, hidden, destroyed, put elsewhere in
//   its siblings' order or given another frame has its parent paint the areas it covered and
//   covers (plat_win invalidates them), so the parent's paints tell a screen of every area whose
//   picture changed.
// - renderWindow first paints every visible window of the tree that has an update area or was
//   never painted, then hands the target the operations of the window, then of its visible
//   children from the bottom of the order to the top (the first child is on top), each moved
//   to its place and clipped to its own client area and those of its ancestors. A window's own
//   scroll bars (WS_VSCROLL, WS_HSCROLL) lie beside its client area: a child's are drawn with
//   its border, a top-level window's right of and below its client area in the target. A menu
//   bar (window_menu.h) lies at the top of its window inside the border, the client area below
//   it: a window with a bar renders its bar at the target's top and its client area under it.
// - The surface follows the client size: a window whose size changed starts a new one.
#pragma once

#include "platform/draw/canvas.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace plat {

struct PAINTSTRUCT {
  RECT rcPaint;  // the update area that BeginPaint took
};

PLAT_API Canvas* BeginPaint(HWND h, PAINTSTRUCT* ps);
PLAT_API bool EndPaint(HWND h, const PAINTSTRUCT& ps);

// The colour BeginPaint erases with when the procedure does not erase (default: the button
// face). Setting another colour invalidates the window.
PLAT_API COLORREF windowBackColor(HWND h);
PLAT_API bool setWindowBackColor(HWND h, COLORREF color);

// The window's display list, null before its first paint.
PLAT_API const Canvas* windowSurface(HWND h);

// A windowless control (a label, an image, a line, a shape): a light record with no window,
// painted by its container after the container's own paint and beneath its windowed
// children; windowless siblings are ordered among themselves (a new one on top). Its paint
// draws in its own coordinates onto a canvas of its size, clipped to it. The container does
// not own it; remove it before it goes.
class PLAT_API WindowlessControl {
 public:
  virtual ~WindowlessControl();
  virtual void paint(Canvas& canvas) = 0;
  // The mouse, from its container's hit test (topmost windowless sibling first), in its own
  // pixels; a press keeps the following moves and the release until every button is up.
  enum class Mouse { Down, Move, Up, Click, DblClick };
  virtual void mouse(Mouse kind, int button, int shift, POINT at) {}
  // The access key of its caption (lower case; 0 for none): pressed, it passes the focus to
  // the next control after it in its container's tab order.
  virtual char accessKey() const { return 0; }
  // Its place in its container's tab order, set by the host that places it (-1 unknown).
  int tabIndex = -1;
};
PLAT_API bool addWindowless(HWND container, WindowlessControl* control, const RECT& place);
PLAT_API bool removeWindowless(HWND container, WindowlessControl* control);
PLAT_API bool moveWindowless(HWND container, WindowlessControl* control, const RECT& place);
// 0 to the top of the windowless siblings, 1 to the bottom.
PLAT_API bool zOrderWindowless(HWND container, WindowlessControl* control, int position);

// Renders the window and its visible descendants onto target, in the window's client
// coordinates (see above).
PLAT_API void renderWindow(HWND h, CanvasTarget& target);

}  // namespace plat
