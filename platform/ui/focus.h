// Focus, tab order and the dialog keys of the window layer. SetFocus (platform/win) is the only
// way the focus moves; the form face raises its focus events from WM_KILLFOCUS and WM_SETFOCUS.
//
// Contract:
// - Focus events, the focus moving from control A to control B: A's LostFocus; for each user
//   control the focus leaves, innermost first, its ExitFocus and then its extender's LostFocus;
//   for each user control the focus enters, outermost first, its EnterFocus and then its
//   extender's GotFocus; B's GotFocus. The ActiveControl of each form and user control on B's
//   path is updated before the first of them.
// - The focus given to a user control goes to its first constituent in tab order that can take
//   it, or stays on the control itself when none can. Hidden, disabled and windowless controls
//   never hold it: hiding or disabling the focused control (or a container of it) moves the
//   focus to the next control in tab order.
// - Tab order: the children of a container by their TabIndex (those without one after them, in
//   child order); a control is a stop when it has WS_TABSTOP and is visible and enabled; user
//   controls with constituents that can take the focus and windows with WS_EX_CONTROLPARENT
//   are entered, not stopped at; the order wraps at the form's end. Of the option buttons
//   (DLGC_RADIOBUTTON) of one container only the set one is a stop while one is set.
// - Dialog keys, before a key reaches the focused control's events, unless the focus window
//   answers WM_GETDLGCODE with DLGC_WANTALLKEYS: Tab and Shift+Tab move the focus (unless
//   DLGC_WANTTAB); Enter clicks the form's Default button unless the focus is on a button
//   (DLGC_BUTTON); Esc clicks the Cancel button; the arrows move among the option buttons
//   (DLGC_RADIOBUTTON) of one container unless DLGC_WANTARROWS. A taken key's character and
//   release reach nobody. A click is BM_CLICK sent to the button (wParam: the key's character).
// - KeyPreview: the key events of a form and of user controls with KeyPreview on run before
//   those of the focused control inside them, outermost first; a KeyCode or KeyAscii set to 0
//   stops the key there, a changed one is what the later handlers see.
#pragma once

#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace plat::ui {

// The ActiveControl of a form's or user control's window; 0 for none.
PLAT_API HWND activeControl(HWND owner);
// The focus for a control: where SetFocus on it puts the focus (its first constituent in tab
// order for a user control); raises 5 for a control that cannot take it (hidden, disabled).
PLAT_API HWND focusControl(HWND control);
// The next (or previous) tab stop of the form after the window; 0 when there is none.
PLAT_API HWND nextTabStop(HWND from, bool previous = false);
// The form's Default and Cancel buttons (0 for none); setting one clears the one before.
PLAT_API void setDefaultButton(HWND form, HWND button);
PLAT_API void setCancelButton(HWND form, HWND button);
PLAT_API HWND defaultButton(HWND form);
PLAT_API HWND cancelButton(HWND form);

}  // namespace plat::ui
