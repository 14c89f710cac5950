// The few window services the controls need, each a thin function over the window layer:
// focus rectangles, window styles, hit tests, invalidation, synthetic mouse and key messages
// and the drop-down of a combo box.
//
// Contract:
// - Corners given as "inclusive" name the last pixel: the rectangle drawn or invalidated ends
//   one pixel beyond them.
// - Points travel in an lParam as x in the low and y in the high 16 bits, each as its 16-bit
//   two's complement (a negative screen x of a monitor left of the primary one).
// - No failure of a window call is reported; a window handle of 0 is handled only by
//   ModifyWindowStyle (nothing happens) and HasVisibleStyle (False).
#pragma once

#include <cstdint>

#include "platform/draw/canvas.h"
#include "platform/draw/gdi.h"
#include "platform/objects/unknown.h"
#include "platform/win/win.h"

namespace VXRControls::WinSDK {

// The dotted focus rectangle from (left, top) to (right, bottom) inclusive.
void DrawFocusRectangle(plat::HDC dc, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom);
void ModifyWindowStyle(plat::HWND window, std::uint32_t set, std::uint32_t clear);
// The upper-case style of a text box (ES_UPPERCASE) or combo box (CBS_UPPERCASE), by the
// window of the control's hWnd; every other style bit stays.
void SetUpperCaseStyle(plat::Unknown* control, bool on);
// Whether the window's hit test of the cursor's screen position answers HTCLIENT.
bool IsCursorInClient(plat::HWND window);
// IsCursorInClient and the cursor inside the rectangle (inclusive, relative to the window
// rectangle's top left).
bool IsCursorInRect(plat::HWND window, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom);
// Sends WM_LBUTTONDOWN (down) or WM_LBUTTONUP with the MK_ flags of button (1 left, 2 right,
// 4 middle) and shift (1 Shift, 2 Ctrl) at the client point.
void SendMouseButton(plat::HWND window, bool down, std::int16_t button, std::int16_t shift,
                     std::int32_t x, std::int32_t y);
bool HasVisibleStyle(plat::HWND window);
void InvalidateWindow(plat::HWND window);
void InvalidateRectangle(plat::HWND window, std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom);
bool IsEnabledWindow(plat::HWND window);
// Posts WM_KEYDOWN (lParam 0) and WM_KEYUP (lParam 0xC0000000) of the key.
void SendKeyStroke(plat::HWND window, std::int16_t keyCode);
// Opens (show) or closes the list; with focusCondition, only while the focus is on the combo
// box or on a child of it (its edit field).
void ShowComboDropDown(plat::HWND combo, bool show, bool& focusCondition);

// A one-pixel frame from (left, bottom) up to (left, top) and on to (right, top) in the
// button highlight (shadow when sunken), then to (right, bottom) and back in the other colour;
// the canvas's pen is restored.
void DrawEdgeFrame(plat::Canvas& canvas, plat::RECT inclusive, bool sunken);

// The lParam of a point: x in the low word, y in the high word, each 16-bit two's complement.
constexpr plat::LPARAM packPoint(std::int32_t x, std::int32_t y) {
  return static_cast<plat::LPARAM>((static_cast<std::uint32_t>(x) & 0xFFFFu) |
                                   ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16));
}
static_assert(packPoint(-1, 2) == 0x0002FFFF && packPoint(100, 0) == 100);

}  // namespace VXRControls::WinSDK
