// The display pages' mouse wheel: each page's window is subclassed so that the wheel message and
// the registered "MSWHEEL_ROLLMSG" scroll the page, not its parents.
//
// Contract:
// - One collection per thread, keyed by the window handle; the registered
//   message is registered once per thread. Hooking a page that is hooked already (its previous
//   procedure kept, or its key present) does nothing.
// - WheelWindowProc answers both wheel messages with the page's MouseWheel (0 on error) and
//   passes them on to nobody; every other message goes to the previous procedure (0 on error);
//   a window that is not in the collection answers 0.
// - WheelUnHook puts the previous procedure back and forgets the page; nothing for a window
//   that is not hooked. The collection holds its pages weakly (through their links).
#pragma once

#include "ddcontrols/src/display_page.h"
#include "platform/win/win.h"

namespace VXRControls::MouseWheelHook {

inline constexpr plat::UINT kMouseWheelMessage = plat::WM_MOUSEWHEEL;

void WheelHook(plat::HWND window, DisplayLink* page);
void WheelUnHook(plat::HWND window);
plat::LRESULT WheelWindowProc(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                              plat::LPARAM lParam);
// The registered message's number on this thread (0 before the first hook).
plat::UINT registeredMessage();

}  // namespace VXRControls::MouseWheelHook
