// The edit control: a window of class "Edit" over the editing core (edit_core.h), with the
// platform's messages and notifications; the text box of the form face is a thin layer on it.
//
// Contract:
// - Styles are read at each use, so a style set later with SetWindowLongPtr(GWL_STYLE) takes
//   effect at once: ES_MULTILINE (the text is kept, the undo step forgotten), ES_UPPERCASE (what is
//   typed next is upper case; the text present stays), ES_PASSWORD (shown as the password
//   character, '*' unless EM_SETPASSWORDCHAR names one; copy and cut refused), ES_READONLY,
//   ES_CENTER and ES_RIGHT, ES_NOHIDESEL (the selection shows without the focus).
// - Messages: WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH (the text in UTF-8); EM_GETSEL (wParam
//   and lParam may point at 32-bit ends; answers both in 16-bit halves), EM_SETSEL (clamped,
//   -1 as the edit control takes it), EM_REPLACESEL (wParam: whether undoable; lParam the
//   text), EM_LIMITTEXT (0: no limit), EM_GETLIMITTEXT, EM_SETREADONLY, EM_SETPASSWORDCHAR
//   (0 clears ES_PASSWORD), EM_GETPASSWORDCHAR, EM_GETLINECOUNT, EM_LINEINDEX, EM_LINELENGTH,
//   EM_LINEFROMCHAR, EM_GETFIRSTVISIBLELINE, EM_LINESCROLL (lParam lines), EM_CANUNDO, EM_UNDO,
//   WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR.
// - EN_CHANGE goes to the parent after every change of the text, by the user or by a message,
//   never when a text equal to the present one is set; EN_SETFOCUS and EN_KILLFOCUS as the
//   focus comes and goes; EN_MAXTEXT when typing is refused at the limit. A refused key beeps.
// - Keys (after the form's dialog and access keys and the key events, which may swallow a
//   character): characters, Backspace, Delete, Left, Right, Home, End (Shift extends; Ctrl
//   with Home or End to the text's ends), Up and Down in a multi-line box; Ctrl+A (select
//   all), Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z as characters 1, 3, 24, 22, 26. Enter starts a line in a
//   multi-line box unless the form's Default button took it; Ctrl+Enter always does. Tab goes to
//   the form.
// - The mouse: a press places the caret (Shift extends), a drag selects, a double click selects
//   a word; a right click does nothing but the mouse events, and WM_CONTEXTMENU goes to the
//   parent. The wheel scrolls a multi-line box by three lines a notch.
// - Paint: the background colour, the text in the font and text colour (grey text when
//   disabled) from kEditInset3D inside a 3-D border (kEditInsetFlat inside a flat one or
//   none), a single line centred vertically, the selection in the highlight colours while
//   focused, and the caret as a one-pixel line while focused (it does not blink). A multi-line
//   box wraps its lines at its width and scrolls to keep the caret in view.
// - A multi-line box's own scroll bars (WS_VSCROLL, WS_HSCROLL, set or cleared at any time):
//   the vertical one ranges over the lines with a page of the lines in view and its position
//   the first line shown; the horizontal one over the widest line's pixels with a page of the
//   box's width, and with it the lines do not wrap. Their WM_VSCROLL and WM_HSCROLL scroll the
//   box (a line, a page, the thumb's track position, the ends).
#pragma once

#include "platform/errors/errors.h"
#include "platform/ui/control_messages.h"
#include "platform/win/types.h"

namespace plat::ui {

PLAT_API ATOM registerEditClass();

}  // namespace plat::ui
