// Dialogs made from templates (dialog_template.h), the dialog procedure's default handling, the
// item helpers and the dialog manager.
//
// Contract:
// - CreateDialogIndirectParam(instance, template, parent, procedure, parameter) makes the
//   dialog: a child of parent for a template with WS_CHILD, else a top-level window owned by it
//   (placed from the owner's client area; with DS_CENTER centred on the owner when the owner is
//   shown, else on the screen, and inside the screen as far as it fits). Its client area has the
//   template's size in dialog units of the template's font (DS_SETFONT; the layer's default
//   interface font without it); DS_CONTROL adds WS_EX_CONTROLPARENT, DS_SYSMODAL WS_EX_TOPMOST (a
//   top-level dialog). Then WM_SETFONT goes to the dialog and the items are made in template order
//   (the first on top of the order), each with WS_CHILD and WS_EX_NOPARENTNOTIFY and given the
//   dialog's font (WM_SETFONT); an item that cannot be made (an "AtlAxWin" item whose control
//   cannot be created, a class nobody registered) is left out. WM_INITDIALOG follows (wParam the
//   first tab stop, lParam the parameter); a template with WS_VISIBLE is shown after it, and TRUE
//   from it moves the focus to the first tab stop when the dialog is visible. A template that names
//   a menu (a menu resource of the instance) gives a dialog without WS_CHILD that menu as its bar
//   (window_menu.h), the window growing by the bar so that the client area keeps the template's
//   size; a child dialog gets no bar. The dialog's own font is deleted with it. A null or unfitting
//   template, or a child dialog without a parent, answers 0. CreateDialogParam finds the template
//   among the instance's resources (resources.h) by number; none answers 0.
// - DefDlgProc is the procedure of every dialog: the dialog procedure (DWLP_DLGPROC) sees each
//   message first; nonzero means handled, and the answer is then DWLP_MSGRESULT (reset to 0
//   before each call), except for WM_INITDIALOG and the WM_CTLCOLOR messages (and the few others
//   SetDlgMsgResult names), whose answer is what the procedure returned. DWLP_USER is the
//   procedure's own field. What the procedure leaves: WM_ERASEBKGND asks the dialog itself
//   WM_CTLCOLORDLG (wParam a context) and fills the client area with the brush answered (0: the
//   button face); WM_PAINT paints that background; DM_GETDEFID answers the identifier set with
//   DM_SETDEFID, else that of the first push button with BS_DEFPUSHBUTTON, with DC_HASDEFID in
//   the high word, else 0; DM_SETDEFID moves BS_DEFPUSHBUTTON to the new default button;
//   WM_NEXTDLGCTL moves the focus to the window in wParam (lParam TRUE), else to the next
//   (wParam 0) or previous tab stop; WM_SETFOCUS passes the focus to the first tab stop;
//   WM_CLOSE sends WM_COMMAND IDCANCEL; WM_SETFONT and WM_GETFONT keep the dialog's font. The
//   rest goes to the input half of the layer (focus and key routing) and DefWindowProc.
// - Tab order: the items with WS_TABSTOP that are visible and enabled, in z-order, wrapping; a
//   child with WS_EX_CONTROLPARENT (a nested dialog, a composite control's window) or a user
//   control with constituents is entered, not stopped at. A dialog inside such windows shares
//   the order of the outermost one: the outermost window it lies in through control parents;
//   where that is a form, the form's own tab order (focus.h). The arrows move within a group of
//   siblings (an item with WS_GROUP starts one), wrapping, and click an option button they
//   reach.
// - IsDialogMessage(dialog, message) takes the keys of a window inside the dialog and answers
//   true for what it took. It asks the focused item WM_GETDLGCODE (wParam the key, lParam the
//   message) first: DLGC_WANTALLKEYS keeps every key for the item, DLGC_WANTTAB Tab,
//   DLGC_WANTARROWS the arrows. Tab and Shift+Tab move the focus; Enter sends the dialog
//   WM_COMMAND with BN_CLICKED and the identifier of the focused push button (DLGC_BUTTON),
//   else of the default button (DM_GETDEFID), else IDOK; Esc sends IDCANCEL so; the characters
//   of those keys are taken too unless the item wants characters (DLGC_WANTCHARS). Keys with
//   Ctrl or Alt held, other keys and other messages are left alone. A null message answers
//   false.
// - The item helpers answer 0, false or an empty text for an identifier that names no item.
//   GetDlgItemInt reads a decimal number after leading blanks ("42" is 42; "-7" signed only;
//   nothing else may follow; out of range fails) and tells whether it read one.
// - MapDialogRect converts a rectangle in dialog units by the dialog's base units;
//   GetDialogBaseUnits answers those of the layer's default font (x in the low word).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/errors/errors.h"
#include "platform/ui/dialog_template.h"
#include "platform/win/types.h"

namespace plat {

using DLGPROC = LONG_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// The dialog's extra fields (GetWindowLongPtr).
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = 8;
inline constexpr int DWLP_USER = 16;
inline constexpr int kDialogWindowExtra = 24;

inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr unsigned DC_HASDEFID = 0x534B;

PLAT_API HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialog,
                                        HWND parent, DLGPROC procedure, LPARAM parameter);
PLAT_API HWND CreateDialogParam(HINSTANCE instance, std::uint32_t number, HWND parent,
                                DLGPROC procedure, LPARAM parameter);
// A modal dialog: made as CreateDialogIndirectParam makes it (owned by owner; no WS_CHILD
// template), shown, with the thread's other top-level windows disabled while a nested loop
// serves the queue (ui::runModal), until its procedure calls EndDialog; then destroyed.
// Answers the result EndDialog gave, 0 when a quit request ended the loop first, -1 when the
// dialog could not be made.
PLAT_API INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialog,
                                        HWND owner, DLGPROC procedure, LPARAM parameter);
PLAT_API INT_PTR DialogBoxParam(HINSTANCE instance, std::uint32_t number, HWND owner,
                                DLGPROC procedure, LPARAM parameter);
// Ends the modal loop of a dialog with the result (the dialog is hidden at once and destroyed
// when its loop has ended); false for a window that is no dialog.
PLAT_API bool EndDialog(HWND dialog, INT_PTR result);
PLAT_API LRESULT DefDlgProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
// What a dialog procedure returns for a message it handled with the answer `result`: the result
// itself for the messages whose answer is the procedure's return value, else TRUE with the
// result in DWLP_MSGRESULT.
PLAT_API LONG_PTR SetDlgMsgResult(HWND dialog, UINT msg, LRESULT result);
PLAT_API bool IsDialogMessage(HWND dialog, const MSG* msg);

PLAT_API HWND GetDlgItem(HWND dialog, int id);
PLAT_API int GetDlgCtrlID(HWND h);
PLAT_API LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam = 0,
                                    LPARAM lParam = 0);
PLAT_API UINT GetDlgItemInt(HWND dialog, int id, bool* translated, bool isSigned);
PLAT_API bool SetDlgItemInt(HWND dialog, int id, UINT value, bool isSigned);
// Copies at most size - 1 bytes and a closing zero; answers the bytes copied.
PLAT_API UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size);
PLAT_API std::string GetDlgItemText(HWND dialog, int id);
PLAT_API bool SetDlgItemText(HWND dialog, int id, std::string_view text);
PLAT_API bool CheckDlgButton(HWND dialog, int id, UINT check);
PLAT_API UINT IsDlgButtonChecked(HWND dialog, int id);

PLAT_API bool MapDialogRect(HWND dialog, RECT* r);
PLAT_API std::int32_t GetDialogBaseUnits();

namespace ui {

// Whether the window is a dialog made by CreateDialogIndirectParam.
PLAT_API bool isDialog(HWND h);
// The base units of a font under the thread's text metric: its average character width and its
// line height.
PLAT_API DialogBaseUnits dialogBaseUnits(const FontSpec& font);
// The font of a template (the layer's default font without DS_SETFONT).
PLAT_API FontSpec dialogTemplateFont(const DialogTemplate& dialog);
// The size of a template's client area in pixels.
PLAT_API SIZE dialogTemplateSize(const DialogTemplate& dialog);
// The tab stop after (or before) a window, in the tab order that the window's dialog shares
// (from: 0 starts at the beginning); 0 when there is none.
PLAT_API HWND nextDialogTabStop(HWND dialog, HWND from, bool previous);
// Registers the window classes a template names: the dialog, button, edit, static, list,
// combo, scroll-bar, tab, progress, "AtlAxWin", report list, toolbar and tooltip classes (not
// the rich edit's). The layer does so as it loads.
PLAT_API void registerDialogClasses();

}  // namespace ui
}  // namespace plat
