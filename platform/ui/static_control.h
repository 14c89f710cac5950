// The static class ("Static"): a text or a bitmap a dialog shows, by the platform's styles,
// messages and notifications.
//
// Contract:
// - SS_LEFT, SS_CENTER and SS_RIGHT lay the window text out in the client area, wrapping at its
//   width; SS_LEFTNOWORDWRAP and SS_SIMPLE keep each line whole; SS_CENTERIMAGE centres one
//   line vertically; "&" marks the next character unless SS_NOPREFIX. A disabled static shows
//   its text in the grey text colour. WM_GETTEXT and WM_GETTEXTLENGTH answer the text. It shows
//   the text it keeps, whatever a subclass answers to WM_GETTEXT.
// - SS_BITMAP shows the bitmap STM_SETIMAGE (IMAGE_BITMAP) gave, which answers the one held
//   before (the caller owns both, and deletes them); STM_GETIMAGE answers it. The bitmap stands
//   at the top left, at its own size; SS_CENTERIMAGE centres it in the client area. Without
//   SS_CENTERIMAGE or SS_REALSIZECONTROL the window takes the bitmap's size when it is set.
//   Another image kind, or a static without SS_BITMAP, answers 0 and keeps what it had.
// - Before it paints, a static sends its parent WM_CTLCOLORSTATIC (wParam the context, with the
//   window text colour on the button face, opaque; lParam the static) and paints with what the
//   parent set on the context and the brush it answered (0: the button face): an opaque context
//   fills the client area with the brush, a transparent one (SetBkMode TRANSPARENT) leaves the
//   parent's paint beneath and draws only the text or the bitmap.
// - Without SS_NOTIFY a static is transparent to the mouse (its parent gets the clicks); with it,
//   a press sends STN_CLICKED and a double click STN_DBLCLK (WM_COMMAND to the parent).
// - It never takes the focus (WM_GETDLGCODE answers DLGC_STATIC); WM_SETFONT and WM_GETFONT
//   keep its font.
#pragma once

#include <string_view>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

inline constexpr std::string_view kStaticClass = "Static";

inline constexpr DWORD SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_SIMPLE = 0xB,
                       SS_LEFTNOWORDWRAP = 0xC, SS_BITMAP = 0xE, SS_TYPEMASK = 0x1F,
                       SS_REALSIZECONTROL = 0x40, SS_NOPREFIX = 0x80, SS_NOTIFY = 0x100,
                       SS_CENTERIMAGE = 0x200, SS_REALSIZEIMAGE = 0x800;
inline constexpr UINT STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173;
inline constexpr UINT STN_CLICKED = 0, STN_DBLCLK = 1;

namespace ui {

PLAT_API ATOM registerStaticClass();

}  // namespace ui
}  // namespace plat
