// The scroll-bar control: a window of class "ScrollBar" (SBS_HORZ or SBS_VERT) with the
// platform's messages, and the calls that read and set a scroll bar.
//
// Contract:
// - The range, page, position and track position are 32-bit. A range whose minimum is above
//   its maximum is a reversed bar: its minimum is at the top (left) end and the down (right)
//   arrow moves towards the maximum. The position stays within the range less the page (a
//   page of n covers n positions); setting the range moves it in when it lies outside.
// - SetScrollInfo sets what the mask names (SIF_RANGE, SIF_PAGE, SIF_POS) and answers the
//   position; GetScrollInfo answers what the mask names, SIF_TRACKPOS the thumb's position
//   during a drag (the position otherwise). A window's own bar set with SIF_DISABLENOSCROLL
//   while it cannot scroll (its page covers its range) is disabled (grey arrows, no thumb, no
//   moves) until a set finds it can scroll or comes without the flag. SBM_SETPOS, SBM_GETPOS,
//   SBM_SETRANGE (wParam min, lParam max) and SBM_GETRANGE (wParam and lParam point at 32-bit
//   ints) do the same by message.
// - The user: a press on an arrow sends SB_LINEUP or SB_LINEDOWN, in the track SB_PAGEUP or
//   SB_PAGEDOWN (until the thumb reaches the cursor), each repeated while held, first after
//   kScrollRepeatDelayMs and then every kScrollRepeatMs (window timers); dragging the thumb
//   sends SB_THUMBTRACK for each new position and SB_THUMBPOSITION at the release; every
//   action ends with SB_ENDSCROLL. While focused, the arrows send the line codes, Page Up and
//   Page Down the page codes, Home SB_TOP and End SB_BOTTOM, and the key's release
//   SB_ENDSCROLL. The bar moves nothing by itself: its owner sets the position it wants.
// - Notifications go to the parent as WM_HSCROLL or WM_VSCROLL (control_messages.h), the
//   position in the high word cut to 16 bits; GetScrollInfo with SIF_TRACKPOS answers the
//   whole one.
// - ShowScrollBar shows or hides the control; EnableScrollBar with ESB_DISABLE_BOTH disables
//   it and ESB_ENABLE_BOTH enables it. The bar argument is SB_CTL for the control itself.
// - A window's own scroll bars (WS_VSCROLL on the right, WS_HSCROLL at the bottom, each
//   kWindowScrollBarSize thick, taken from its client area) take the same calls with SB_VERT
//   and SB_HORZ: their range and position are kept on the window's record; ShowScrollBar sets
//   and clears the style. They answer the hit test with HTVSCROLL and HTHSCROLL; a press, a
//   drag and a held part act as on the control, and the codes go to the window itself as
//   WM_VSCROLL or WM_HSCROLL (lParam 0). The windows of forms and user controls (whatever
//   hands its messages to the layer's input half) serve them; the render draws them beside the
//   client area.
#pragma once

#include <cstdint>

#include "platform/errors/errors.h"
#include "platform/ui/control_messages.h"
#include "platform/win/types.h"

namespace plat {

struct SCROLLINFO {
  UINT fMask = 0;
  std::int32_t nMin = 0;
  std::int32_t nMax = 0;
  UINT nPage = 0;
  std::int32_t nPos = 0;
  std::int32_t nTrackPos = 0;
};

PLAT_API int SetScrollInfo(HWND h, int bar, const SCROLLINFO* info, bool redraw = true);
PLAT_API bool GetScrollInfo(HWND h, int bar, SCROLLINFO* info);
PLAT_API int SetScrollPos(HWND h, int bar, int pos, bool redraw = true);
PLAT_API int GetScrollPos(HWND h, int bar);
PLAT_API bool SetScrollRange(HWND h, int bar, int min, int max, bool redraw = true);
PLAT_API bool ShowScrollBar(HWND h, int bar, bool show);
PLAT_API bool EnableScrollBar(HWND h, UINT bar, UINT arrows);

namespace ui {

// The parts of a scroll bar, top (left) to bottom (right).
enum class ScrollPart { UpArrow, PageUp, Thumb, PageDown, DownArrow };
// A part's rectangle in the client coordinates of the bar's window (empty for a track part the
// thumb fills): of the control (SB_CTL), or of a window's own bar (SB_HORZ, SB_VERT), which lies
// beside its client area.
PLAT_API RECT scrollBarPart(HWND bar, ScrollPart part, int which = SB_CTL);
// Registers the class (done by the first control that needs it; answers the atom).
PLAT_API ATOM registerScrollBarClass();

}  // namespace ui
}  // namespace plat
