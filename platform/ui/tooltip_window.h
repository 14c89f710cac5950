// The tooltip window class ("tooltips_class32"): tools over windows or rectangles of them, with
// a text of their own or one their window gives on request, shown after the cursor rested on
// them or, tracking, where and while the caller says.
//
// Contract:
// - A tooltip window is made as a top-level pop-up (no WS_CHILD) owned by the window given as
//   its parent; it shows only while one of its tips shows, sized to the text,
//   and lets every click pass to what lies beneath. It draws as the form face's tooltip
//   (tooltip.h): its colours, a one-pixel frame and kTooltipMargin around the text; the text
//   breaks at "\n" and wraps at the maximum width (TTM_SETMAXTIPWIDTH; -1, the start, wraps
//   only at "\n"). Its window text is the text shown.
// - TTM_ADDTOOL (lParam a TOOLINFO) adds a tool: its window (hwnd) and identifier (uId; with
//   TTF_IDISHWND the identifier is a window, the tool's area), its rectangle in the window's
//   client area otherwise, its text (copied; it ends at its first zero) or LPSTR_TEXTCALLBACK.
//   A null record, or one whose window (or, with TTF_IDISHWND, whose identifier) is no window,
//   answers FALSE. TTM_DELTOOL, TTM_UPDATETIPTEXT and TTM_NEWTOOLRECT name a tool by window and
//   identifier; a tip that shows takes a new text at once.
// - A tool with TTF_TRACK shows exactly while TTM_TRACKACTIVATE TRUE holds it (one tool at a
//   time), its top-left corner at the screen point TTM_TRACKPOSITION gave (lParam: x in the low
//   word, y in the high word, each signed 16-bit); the class moves it nowhere else.
// - A tool without TTF_TRACK shows after the cursor has rested kTooltipRestMs (500 ms) of clock
//   time on its area (a move restarts the rest; moves within it keep a shown tip),
//   kTooltipBelowCursor pixels below the cursor and kept on the screen; it hides when the
//   cursor leaves the area, when a mouse button or a key is pressed and when the wheel turns
//   (each may scroll what lies under it).
// - A callback tool's text is asked of its window as it shows: WM_NOTIFY with TTN_GETDISPINFO
//   (an NMTTDISPINFO: the tooltip window, the tool's identifier, lpszText pointing at szText,
//   an empty buffer of 80 characters); the text is what lpszText then points at (the buffer's
//   text when it points at the buffer), and an empty text shows nothing.
// - TTM_ACTIVATE FALSE hides the tip and shows none until TRUE; TTM_SETMAXTIPWIDTH answers the
//   width before.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/ui/common_controls.h"
#include "platform/win/types.h"

namespace plat {

inline constexpr std::string_view kTooltipClass = "tooltips_class32";

inline constexpr UINT TTF_IDISHWND = 0x1, TTF_CENTERTIP = 0x2, TTF_SUBCLASS = 0x10,
                      TTF_TRACK = 0x20, TTF_ABSOLUTE = 0x80;
inline constexpr UINT TTM_ACTIVATE = WM_USER + 1, TTM_TRACKACTIVATE = WM_USER + 17,
                      TTM_TRACKPOSITION = WM_USER + 18, TTM_SETMAXTIPWIDTH = WM_USER + 24,
                      TTM_ADDTOOL = WM_USER + 50, TTM_DELTOOL = WM_USER + 51,
                      TTM_NEWTOOLRECT = WM_USER + 52, TTM_UPDATETIPTEXT = WM_USER + 57;
inline constexpr UINT TTN_GETDISPINFO = static_cast<UINT>(-530);

// The text marker of a tool whose text its window gives on request.
inline const char* const LPSTR_TEXTCALLBACK = reinterpret_cast<const char*>(~std::uintptr_t{0});

struct TOOLINFO {
  UINT cbSize = sizeof(TOOLINFO);
  UINT uFlags = 0;
  HWND hwnd = 0;
  UINT_PTR uId = 0;
  RECT rect;
  HINSTANCE hinst = 0;
  const char* lpszText = nullptr;
  LPARAM lParam = 0;
};

struct NMTTDISPINFO {
  NMHDR hdr;
  const char* lpszText = nullptr;
  char szText[80] = {};
  HINSTANCE hinst = 0;
  UINT uFlags = 0;
  LPARAM lParam = 0;
};

namespace ui {

// Registers the class (InitCommonControlsEx and the dialog classes do so).
PLAT_API ATOM registerTooltipClass();

}  // namespace ui
}  // namespace plat
