// The frame control's pre-translation of key and mouse messages: how Tab moves the focus
// between the panels and the controls of the page, how the scroll keys reach the page, what is
// left untranslated for the focused control, and what goes to the menu bar's accelerators and
// the control's dialog manager.
//
// - The panels are met through FramePanelKeys only: the display shown now, the navigation
//   tree's window, the menu bar's accelerators, the remembered focus window and the control's
//   own focus move.
// - A window is below a panel when it lies inside the control window without being one of its
//   direct children. A tab stop the Tab search finds is a window with WS_TABSTOP that is visible
//   and enabled: a hidden display control never takes the focus.
// - Leaving the frame puts the focus on the next (with Shift the previous) tab stop outside the
//   control window in the order the control shares with its container. The container's own
//   dialog manager cannot do it: the display controls' fields want every key, so a Tab the frame
//   left alone would stay in the field.
// Everything runs on the frame's apartment thread.
#pragma once

#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

// The keys the frame looks at beside the ones the window layer names.
inline constexpr int kVkCancel = 0x03;  // Ctrl-Break
inline constexpr int kVkExecute = 0x2B;
inline constexpr int kVkMultiply = 0x6A;  // the numeric pad's *, + and -
inline constexpr int kVkAdd = 0x6B;
inline constexpr int kVkSubtract = 0x6D;

class FramePanelKeys {
 public:
  // The display shown now (a page's window, or a module display's own window with isModule
  // set); 0 when none is shown.
  virtual plat::HWND activeDisplayWindow(bool* isModule) = 0;
  // The navigation tree's window; 0 while there is none.
  virtual plat::HWND navigationWindow() = 0;
  // The tree takes the focus (and is remembered as the last focused window).
  virtual void focusNavigation() = 0;
  virtual void rememberFocusWindow(plat::HWND window) = 0;
  // The menu bar's accelerators: true when the menu bar translated the message.
  virtual bool translateAccelerator(const plat::MSG& msg) = 0;
  // The control's own focus move (it knows the display controls' buttons).
  virtual void moveFocus(plat::HWND from, plat::HWND to) = 0;

 protected:
  ~FramePanelKeys() = default;
};

// The frame's pre-translation of one message: true when it is taken and goes no further; false
// leaves it to the rest of the layer's chain (the hosted controls inside, then the window it is
// dispatched to).
bool preTranslateFrameKey(plat::HWND control, FramePanelKeys& panels, const plat::MSG& msg);

}  // namespace CRVH__000GenericDtmFrame
