// The one input path of the window layer: every mouse and key event, from the test harness or a
// display, enters Input. The router updates the thread's key and cursor state first, finds the
// target window and posts the message; the loop dispatches it through the window's subclass
// chain, and the form face raises its events from what the procedure receives. So whatever
// swallows a message swallows the event; nothing calls a handler directly.
//
// Contract:
// - Mouse target: from the thread's visible top-level windows (topmost ones first, then the
//   latest created) the router asks WM_NCHITTEST (lParam: the screen point, x in the low word
//   and y in the high word, each signed 16-bit) and goes down through the children in z-order.
//   HTNOWHERE and HTTRANSPARENT pass the point to the window below; hidden windows are
//   skipped; a disabled child is passed over, so its parent gets the messages. A hit on
//   HTCLIENT gives the client message, any other hit the non-client one (WM_NC*, wParam the
//   hit code, lParam the screen point).
// - Client mouse messages carry the point in client coordinates (signed 16-bit each) and wParam
//   the MK_ flags of the buttons down and of Shift and Ctrl. A second press of the same button
//   within 500 ms of clock time and 4 pixels of the first gives the double-click message where
//   the window's class has CS_DBLCLKS.
// - Capture: a press captures the mouse for the pressed window until every button is up;
//   SetCapture, ReleaseCapture and GetCapture do it explicitly. While captured, moves and
//   releases go to the capturing window, with coordinates relative to it (negative or beyond
//   its size outside). A capture ends with WM_CAPTURECHANGED to its window; a window that is
//   hidden, disabled or destroyed loses it.
// - On every move WM_SETCURSOR is sent to the window under the cursor. A window learns that the
//   cursor left through GetCursorPos; the layer's own classes (a toolbar's hot button, a menu
//   bar's hot item) ask for one WM_MOUSELEAVE or WM_NCMOUSELEAVE (internal.h), posted at the
//   first move without a capture that lies elsewhere. Every move and press also reaches the
//   tooltip windows (tooltip_window.h), which so see the cursor on their tools; a press, a key
//   and the wheel hide the tips they show.
// - A press on a top-level window that a modal loop disabled reaches no window: it beeps and
//   activates the modal form. Before any other press that the capture does not take, the
//   window gets WM_MOUSEACTIVATE (wParam its top-level window, lParam the hit code with the
//   press's message in the high word; DefWindowProc asks the parents): MA_ACTIVATE and
//   MA_ACTIVATEANDEAT activate the window's form when it is inactive, MA_NOACTIVATE and
//   MA_NOACTIVATEANDEAT leave the active form, and the two "eat" answers drop the press and its
//   release.
// - The wheel: WM_MOUSEWHEEL to the window under the pointer, focused or not (an open pop-up
//   menu keeps it; over a window a modal loop disabled it reaches none; with no window of the
//   thread there, the focus window) (wParam: the signed delta in the high word, the MK_ flags in
//   the low word; lParam: the screen point); DefWindowProc passes it on to the parent.
// - Keys go to the focus window (the active form's window when nothing has the focus):
//   WM_KEYDOWN / WM_KEYUP, WM_SYSKEYDOWN / WM_SYSKEYUP while Alt is down; lParam the repeat
//   count 1, and bits 30 and 31 for a release. A release goes where the focus is, like the
//   press, within the top-level window its press went to; one whose press went to another
//   top-level window (a box the press answered and closed, a pop-up menu) reaches no window.
//   TranslateMessage in the loop makes the characters; character() posts one the US table
//   cannot make (WM_CHAR with the code point).
// - Bad input posts nothing and raises E_INVALIDARG: a key code outside 0 to 255, a delta or a
//   point beyond 16 bits, a code point that is no Unicode scalar. Input while no window is
//   there to take it is dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace plat {

// Mouse and non-client messages, hit-test codes and mouse flags.
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_NCLBUTTONUP = 0x00A2;
inline constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCRBUTTONUP = 0x00A5;
inline constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
inline constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
inline constexpr UINT WM_NCMBUTTONUP = 0x00A8;
inline constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr LRESULT HTTRANSPARENT = -1;
inline constexpr LRESULT HTCAPTION = 2;
inline constexpr LRESULT HTBORDER = 18;
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr int VK_MBUTTON = 0x04;
inline constexpr int WHEEL_DELTA = 120;

// What a control answers to WM_GETDLGCODE: the keys it wants for itself.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;  // a label or a frame: never takes the focus
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// Mouse buttons and shift state of the form face's events.
inline constexpr int vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;

// The thread's mouse capture.
PLAT_API HWND SetCapture(HWND h);
PLAT_API bool ReleaseCapture();
PLAT_API HWND GetCapture();

// The window of the thread's active form (Screen.ActiveForm); 0 for none.
PLAT_API HWND GetActiveWindow();

// Bells: recorded per thread (the live display rings).
PLAT_API void Beep();
PLAT_API bool MessageBeep(UINT type);

}  // namespace plat

namespace plat::ui {

class PLAT_API Input {
 public:
  // Points are screen pixels; button is vbLeftButton, vbRightButton or vbMiddleButton.
  static void mouseMove(POINT screen);
  static void mouseButton(int button, bool down, POINT screen);
  static void wheel(int delta, POINT screen);
  static void key(int vk, bool down);
  static void character(char32_t codePoint);

  // The window a mouse event at the point goes to, and the hit code it answered (no capture).
  static HWND hitTest(POINT screen, LRESULT* hit = nullptr);
};

// MousePointer of the form face: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size, 6 to 9
// the size directions, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow
// and question mark, 15 size all, 99 custom. The cursor over a window is that of
// Screen.MousePointer while it is not 0, else that of the form or user control under the
// cursor (the arrow for 0), set as the window answers WM_SETCURSOR.
inline constexpr HCURSOR kCustomCursor = 1;  // MousePointer 99: the control's own MouseIcon
PLAT_API bool validMousePointer(int pointer);
PLAT_API HCURSOR cursorOfMousePointer(int pointer);
PLAT_API int screenMousePointer();
// Raises 380 for a value that is no MousePointer.
PLAT_API void setScreenMousePointer(int pointer);

// The bells rung on this thread since the last clear (MessageBeep's type; 0xFFFFFFFF for Beep).
PLAT_API std::vector<UINT> beeps();
PLAT_API void clearBeeps();

}  // namespace plat::ui
