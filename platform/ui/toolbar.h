// The toolbar window class ("ToolbarWindow32"): a row of buttons with images from an image
// list, separators and check buttons, whose clicks reach a command window as WM_COMMAND.
//
// Contract:
// - TB_ADDBUTTONS (wParam the count, lParam TBBUTTON records: image index, command, state,
//   style, value, text) appends buttons; TB_BUTTONSTRUCTSIZE names the record's size, and a
//   size other than this layer's TBBUTTON makes TB_ADDBUTTONS answer FALSE. TB_INSERTBUTTON
//   (wParam an index, lParam one record) puts a button before the button at that index (at the
//   end from the count on). A button is named
//   by its command (TB_SETSTATE, TB_GETSTATE, TB_CHECKBUTTON, TB_ENABLEBUTTON,
//   TB_ISBUTTONCHECKED, TB_GETRECT) or by its index (TB_DELETEBUTTON); a command or index no
//   button has answers FALSE or -1 and changes nothing.
// - Layout, left to right from the client area's corner: a button is its image's size plus
//   kToolbarButtonExtraWidth across and kToolbarButtonExtraHeight down (23 x 22 for 16-pixel
//   images; 16 x 16 without an image list), with TBSTYLE_LIST plus the width of its text (drawn
//   right of its image; without TBSTYLE_LIST a text is not shown); a separator is
//   kToolbarSeparatorWidth wide; a hidden button (TBSTATE_HIDDEN) takes no room. Every button
//   is as high as the tallest. TB_GETMAXSIZE answers the width and height of the visible
//   buttons (0 x 0 for none); TB_AUTOSIZE gives the window that height, keeping its place and
//   width.
// - Drawing: flat buttons (TBSTYLE_FLAT) show a raised frame while the cursor is on them and a
//   sunken one while pressed or checked, other buttons a raised edge and a sunken one; a
//   disabled button (no TBSTATE_ENABLED) draws its image greyed and its text in the grey text
//   colour; an image index outside the list draws no image.
// - A click (press and release on the same enabled button) toggles a check button's
//   (BTNS_CHECK) TBSTATE_CHECKED first, then sends WM_COMMAND (the command, BN_CLICKED; lParam
//   the toolbar) to the command window: the parent, or the window TB_SETPARENT named (it
//   answers the one before). A disabled button, a separator and a release elsewhere send
//   nothing.
// - TBSTYLE_TOOLTIPS (given at creation): the toolbar keeps a tooltip window (TB_GETTOOLTIPS)
//   with a tool for each visible button, the command its identifier; resting on a button asks
//   the command window WM_NOTIFY TTN_GETDISPINFO (tooltip_window.h) with that identifier and
//   shows the answer.
// - TB_SETIMAGELIST answers the list before; the toolbar does not own its list.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/ui/common_controls.h"
#include "platform/win/types.h"

namespace plat {

inline constexpr std::string_view kToolbarClass = "ToolbarWindow32";

inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x100, TBSTYLE_FLAT = 0x800, TBSTYLE_LIST = 0x1000;
inline constexpr std::uint8_t TBSTATE_CHECKED = 0x1, TBSTATE_PRESSED = 0x2, TBSTATE_ENABLED = 0x4,
                              TBSTATE_HIDDEN = 0x8;
inline constexpr std::uint8_t BTNS_BUTTON = 0x0, BTNS_SEP = 0x1, BTNS_CHECK = 0x2;
inline constexpr UINT TB_ENABLEBUTTON = WM_USER + 1, TB_CHECKBUTTON = WM_USER + 2,
                      TB_ISBUTTONCHECKED = WM_USER + 10, TB_SETSTATE = WM_USER + 17,
                      TB_GETSTATE = WM_USER + 18, TB_DELETEBUTTON = WM_USER + 22,
                      TB_BUTTONCOUNT = WM_USER + 24, TB_BUTTONSTRUCTSIZE = WM_USER + 30,
                      TB_AUTOSIZE = WM_USER + 33, TB_GETTOOLTIPS = WM_USER + 35,
                      TB_SETPARENT = WM_USER + 37, TB_SETIMAGELIST = WM_USER + 48,
                      TB_GETRECT = WM_USER + 51, TB_INSERTBUTTON = WM_USER + 67,
                      TB_ADDBUTTONS = WM_USER + 68, TB_GETMAXSIZE = WM_USER + 83;

struct TBBUTTON {
  int iBitmap = 0;  // the image's index in the list
  int idCommand = 0;
  std::uint8_t fsState = TBSTATE_ENABLED;
  std::uint8_t fsStyle = BTNS_BUTTON;
  std::uint64_t dwData = 0;
  const char* iString = nullptr;  // the text (null: none); it ends at its first zero
};

namespace ui {

inline constexpr int kToolbarButtonExtraWidth = 7;
inline constexpr int kToolbarButtonExtraHeight = 6;
inline constexpr int kToolbarSeparatorWidth = 8;
inline constexpr int kToolbarImageLeft = 3;  // the image's place in its button
inline constexpr int kToolbarImageTop = 3;
inline constexpr int kToolbarTextGap = 2;  // between the image and the text
constexpr SIZE toolbarButtonSize(int imageWidth, int imageHeight, int textWidth) {
  return SIZE{imageWidth + kToolbarButtonExtraWidth + textWidth,
              imageHeight + kToolbarButtonExtraHeight};
}
static_assert(toolbarButtonSize(16, 16, 0) == SIZE{23, 22});

// Registers the class (InitCommonControlsEx and the dialog classes do so).
PLAT_API ATOM registerToolbarClass();

}  // namespace ui
}  // namespace plat
