// The observe and simulation pages' mouse wheel: each page's window is subclassed so that the
// wheel messages (522 and the registered "MSWHEEL_ROLLMSG") become one scroll step of the page
// and every other message goes on to the page's previous procedure. The pages call WheelHook
// with their window and themselves when they start and WheelUnHook when they are asked to
// close and when they end.
//
// Contract:
// - One table per thread, keyed by window; "MSWHEEL_ROLLMSG" is registered by the thread's
//   first WheelHook. A page is reached through IObserveWheel, else ISimulationWheel (when it
//   answers both, the observe page's members serve); a page answering neither is not hooked.
// - WheelHook does nothing for a page that is hooked (its PrevWndProc set) or a window the
//   table holds: the first hook stays. Otherwise the window's procedure becomes
//   WheelWindowProc and the old one the page's PrevWndProc.
// - WheelUnHook gives the page's WheelWindow its previous procedure back, sets its PrevWndProc
//   to null and forgets it; nothing for a window that is not hooked.
// - WheelWindowProc answers both wheel messages with the page's MouseWheel and passes them to
//   nobody; every other message goes to the previous procedure; a window the table does not
//   hold, and any error, answer 0. A window destroyed while hooked is forgotten with it.
// - The table holds a hooked page (a reference) until it is unhooked or its window goes, so a
//   page ends unhooked; the table that goes with its thread lets its pages go emptied first.
// - The display pages of the DD controls keep a table of their own: the two never see each
//   other's windows.
#pragma once

#include <cstdint>

#include "platform/win/win.h"
#include "stdctrl/ctrl_interfaces.h"

namespace VXRHCRVH__000Ctrl {

namespace MouseWheelHook {

// WheelHook and WheelUnHook, which the pages call, are declared with the pages' interfaces in
// the library's contract.
plat::LRESULT WheelWindowProc(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                              plat::LPARAM lParam);
// The registered message's number on this thread (0 before the first WheelHook), and whether
// a window is hooked.
plat::UINT registeredMessage();
bool isHooked(plat::HWND window);

}  // namespace MouseWheelHook
}  // namespace VXRHCRVH__000Ctrl
