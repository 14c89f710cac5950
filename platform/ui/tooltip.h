// Tooltips: the ToolTipText of a control shown in a pop-up while the cursor rests on it.
//
// Contract:
// - A window's text is set by its control's extender (ToolTipText); an empty one shows nothing.
//   A windowless control (a label, an image) has a text of its own: resting on it shows its
//   text, or its container's while it has none; the control clears its text before it goes.
// - The cursor resting kTooltipRestMs of clock time on a window with a text (no move in
//   between; a move restarts the rest) opens a top-level pop-up, drawn on the canvas: the
//   tooltip background (0x80000018), a one-pixel frame, the text wrapped at kTooltipWrapWidth
//   pixels, kTooltipBelowCursor pixels below the cursor and kept on the screen. It lets every
//   click pass to what lies beneath.
// - A move off the window, a mouse button, a key or kTooltipShowMs of showing close it; moves
//   within the window keep it. A changed text shows at the next rest.
// - The rest and the showing run on window timers of the pop-up (on the manual clock in tests).
#pragma once

#include <string>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {
class WindowlessControl;
}

namespace plat::ui {

PLAT_API void setToolTipText(HWND h, std::string_view text);
PLAT_API std::string toolTipText(HWND h);
PLAT_API void setToolTipText(const WindowlessControl* control, std::string_view text);
// The text of the tooltip shown now; empty while none shows.
PLAT_API std::string shownToolTip();
// The pop-up's window (0 before the first tooltip).
PLAT_API HWND toolTipWindow();

namespace detail {
// From the input router: the cursor moved to a screen point over window h (0: over none or
// outside a client area); a button or key was pressed.
void toolTipMouseMove(HWND h, POINT screen);
void toolTipDismiss();
}  // namespace detail

}  // namespace plat::ui
