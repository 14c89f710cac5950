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

}  // namespace ui
}  // namespace plat
