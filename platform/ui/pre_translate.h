// The pre-translation of keyboard and mouse messages: what the layer's loops do with each such
// message before they translate and dispatch it (platform/win: preTranslateMessage).
//
// Contract:
// - A hosted control may answer IPreTranslateMessage; the host that made it (ControlHost, the
//   "AtlAxWin" window) lists it on the control's window with setPreTranslation, and takes it off
//   before the control goes.
// - Each keyboard (WM_KEYFIRST to WM_KEYLAST) and mouse (WM_MOUSEFIRST to WM_MOUSELAST) message
//   goes first to the pre-translation of the controls whose windows hold the focus window (the
//   focus window itself or an ancestor), outermost control first; a control that answers true
//   consumes the message. Then, when the focus lies in a top-level dialog (dialog.h), to that
//   dialog's IsDialogMessage. What neither takes is dispatched, and the form's dialog keys
//   (focus.h) see it as before.
// - Held input: before any of that, while a window is held (holdInput), each keyboard and mouse
//   message (the non-client ones too) for it or a window inside it is kept back, in the order
//   it came (a run of moves of one window as its last); when the window's last hold ends, what lies
//   in no held window any more goes back to the queue in that order, ahead of what was posted
//   after it (messages of windows gone meanwhile are dropped). Keys typed meanwhile so reach the
//   focused window once, in order, and a click whose press came before the hold ends after it.
//   A press (or double-click) or a turn of the wheel that lands on a held window is dropped, and
//   so is the release of such a press, even once the hold has ended: a click made while the
//   window was held never acts later. Nothing is disabled or told: the focus, the capture, an
//   open list and the windows' state stay as they are. A filtering loop (pumpFiltered) decides
//   for itself and keeps nothing here.
#pragma once

#include "platform/errors/errors.h"
#include "platform/objects/unknown.h"
#include "platform/win/types.h"

namespace plat {

struct IPreTranslateMessage : Unknown {
  PLAT_INTERFACE(Unknown, "{5D1E7B40-3A2C-4F8E-9B61-2C7A0E4D9F13}");
  // True: the message is taken and goes no further.
  virtual bool PreTranslateMessage(const MSG& msg) = 0;
};

namespace ui {

// Lists (or, with null, takes off) the pre-translation of the control whose window this is;
// not counted: the host takes it off before it releases the control.
PLAT_API void setPreTranslation(HWND controlWindow, IPreTranslateMessage* translation);
// The chain above for one message; true when something took it.
PLAT_API bool preTranslateChain(const MSG& msg);

// Holds (counted) the user's input to the window and every window inside it, and ends a hold.
PLAT_API void holdInput(HWND window);
PLAT_API void releaseInput(HWND window);

}  // namespace ui
}  // namespace plat
