// The message face of the layer's intrinsic controls: the window class names, styles,
// messages and notifications of the edit, button and scroll-bar classes, by the platform's
// numbers, and the reflection of a child control's notifications back to the control.
//
// Contract:
// - A notification goes to the control's parent: WM_COMMAND (wParam: the control's id in the
//   low word and the code in the high word; lParam: the control's window) and WM_HSCROLL or
//   WM_VSCROLL (wParam: the code in the low word, a 16-bit position in the high word; lParam:
//   the control's window).
// - WM_NOTIFY (wParam: the control's id; lParam: a header whose first field is the control's
//   window, common_controls.h) carries the notifications of the tab control.
// - The windows of forms and user controls reflect these notifications, after their own
//   subclasses have seen them, to the control that sent them as OCM_ plus the message
//   (reflectNotification), so that a control's form face raises its events from its own
//   window's messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

inline constexpr std::string_view kEditClass = "Edit";
inline constexpr std::string_view kButtonClass = "Button";
inline constexpr std::string_view kScrollBarClass = "ScrollBar";

// Window styles of the scroll bars a window carries itself, and their thickness (taken from
// its client area by platform/win).
inline constexpr DWORD WS_VSCROLL = 0x00200000u;
inline constexpr DWORD WS_HSCROLL = 0x00100000u;
inline constexpr int kWindowScrollBarSize = 16;
inline constexpr LRESULT HTHSCROLL = 6;
inline constexpr LRESULT HTVSCROLL = 7;

// Edit styles.
inline constexpr DWORD ES_LEFT = 0x0000, ES_CENTER = 0x0001, ES_RIGHT = 0x0002,
                       ES_MULTILINE = 0x0004, ES_UPPERCASE = 0x0008, ES_LOWERCASE = 0x0010,
                       ES_PASSWORD = 0x0020, ES_AUTOVSCROLL = 0x0040, ES_AUTOHSCROLL = 0x0080,
                       ES_NOHIDESEL = 0x0100, ES_READONLY = 0x0800, ES_WANTRETURN = 0x1000;
// Edit messages and notifications.
inline constexpr UINT EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_GETRECT = 0x00B2,
                      EM_LINESCROLL = 0x00B6, EM_GETMODIFY = 0x00B8, EM_SETMODIFY = 0x00B9,
                      EM_GETLINECOUNT = 0x00BA, EM_LINEINDEX = 0x00BB, EM_LINELENGTH = 0x00C1,
                      EM_REPLACESEL = 0x00C2, EM_LIMITTEXT = 0x00C5, EM_CANUNDO = 0x00C6,
                      EM_UNDO = 0x00C7, EM_LINEFROMCHAR = 0x00C9, EM_GETFIRSTVISIBLELINE = 0x00CE,
                      EM_SETREADONLY = 0x00CF, EM_SETPASSWORDCHAR = 0x00CC,
                      EM_GETPASSWORDCHAR = 0x00D2, EM_GETLIMITTEXT = 0x00D5;
inline constexpr UINT WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303,
                      WM_UNDO = 0x0304;
inline constexpr UINT EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300,
                      EN_UPDATE = 0x0400, EN_MAXTEXT = 0x0501, EN_VSCROLL = 0x0602;

// Button styles, messages and notifications.
inline constexpr DWORD BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2,
                       BS_AUTOCHECKBOX = 0x3, BS_RADIOBUTTON = 0x4, BS_3STATE = 0x5,
                       BS_AUTO3STATE = 0x6, BS_GROUPBOX = 0x7, BS_AUTORADIOBUTTON = 0x9,
                       BS_TYPEMASK = 0xF, BS_BITMAP = 0x80, BS_PUSHLIKE = 0x1000, BS_FLAT = 0x8000;
// A group box with BS_CENTER shows its caption centred over its edge, else near its left end.
// A group box of a dialog (one without a form face) is transparent to the mouse and erases no
// background, so the items it frames get the clicks and show through; a form's frame is a
// container that takes the clicks and fills its area.
inline constexpr DWORD BS_LEFT = 0x100, BS_RIGHT = 0x200, BS_CENTER = 0x300;
inline constexpr UINT BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2,
                      BM_SETSTATE = 0x00F3, BM_SETSTYLE = 0x00F4;  // BM_CLICK: input_router.h
inline constexpr WPARAM BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4,
                        BST_FOCUS = 8;
inline constexpr UINT BN_CLICKED = 0, BN_SETFOCUS = 6, BN_KILLFOCUS = 7;

// Scroll bars: the bar a call means, styles, messages, codes and the SCROLLINFO masks.
inline constexpr int SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3;
inline constexpr DWORD SBS_HORZ = 0x0, SBS_VERT = 0x1;
inline constexpr UINT SBM_SETPOS = 0x00E0, SBM_GETPOS = 0x00E1, SBM_SETRANGE = 0x00E2,
                      SBM_GETRANGE = 0x00E3, SBM_ENABLE_ARROWS = 0x00E4,
                      SBM_SETRANGEREDRAW = 0x00E6, SBM_SETSCROLLINFO = 0x00E9,
                      SBM_GETSCROLLINFO = 0x00EA;
inline constexpr int SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1,
                     SB_PAGEUP = 2, SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3,
                     SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_LEFT = 6,
                     SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8;
inline constexpr UINT SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8,
                      SIF_TRACKPOS = 0x10, SIF_ALL = 0x17;
inline constexpr UINT ESB_ENABLE_BOTH = 0, ESB_DISABLE_LTUP = 1, ESB_DISABLE_RTDN = 2,
                      ESB_DISABLE_BOTH = 3;

// The reflected notifications a control receives from its container.
inline constexpr UINT OCM_BASE = 0x2000;
inline constexpr UINT OCM_COMMAND = OCM_BASE + 0x0111;
inline constexpr UINT OCM_HSCROLL = OCM_BASE + 0x0114;
inline constexpr UINT OCM_VSCROLL = OCM_BASE + 0x0115;

inline constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
  return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
inline constexpr unsigned LOWORD(std::uint64_t v) { return static_cast<unsigned>(v & 0xFFFFu); }
inline constexpr unsigned HIWORD(std::uint64_t v) {
  return static_cast<unsigned>((v >> 16) & 0xFFFFu);
}

// Sends a control's notification to its parent (WM_COMMAND with the code).
PLAT_API void notifyParent(HWND control, UINT code);

namespace ui_detail {
// A container's procedure: hands WM_COMMAND, WM_HSCROLL, WM_VSCROLL and WM_NOTIFY from a child
// control to that control as OCM_ messages; nothing for other messages.
std::optional<LRESULT> reflectNotification(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
}  // namespace ui_detail

}  // namespace plat
