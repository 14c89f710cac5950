// Modal loops of the window layer: a form shown modally keeps every other top-level window of
// the thread disabled while a nested loop serves the queue (get, translate, dispatch; timers
// and posted signals keep firing), until the form is hidden, unloaded or destroyed.
//
// Contract:
// - runModal disables the thread's other enabled top-level windows, shows and activates the
//   window, and loops until the window is hidden or gone (checked after every message, so a
//   window destroyed by a handler inside the loop ends it at the next turn without being
//   touched again). The windows it disabled are enabled again the moment the window hides or
//   goes (inside the handler that hides or destroys it; a handler that shows it again disables
//   them again), so input the same turn of the queue hands on reaches them; once the loop
//   ends, the form that was active before is reactivated.
// - Modal loops nest; each ends only for its own window. modalLoopDepth() counts the layer's
//   running loops (not the asynchronizer's loop count).
// - A quit request inside a modal loop ends it and is posted again for the outer loop.
// - A hook set with setModalLoopHook runs once at the start of each loop, inside it (the test
//   harness answers the loop from there).
#pragma once

#include <functional>

#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace plat::ui {

// Answers false when a quit request ended the loop.
PLAT_API bool runModal(HWND window);
PLAT_API int modalLoopDepth();
// The window of the innermost running modal loop; 0 for none.
PLAT_API HWND modalWindow();
using ModalLoopHook = std::function<void(HWND window)>;
// The hook of the calling thread (null: none); answers the one before.
PLAT_API ModalLoopHook setModalLoopHook(ModalLoopHook hook);

}  // namespace plat::ui
