// The button control: a window of class "Button" with the platform's messages, in the kinds its
// style names: a push button (BS_PUSHBUTTON, BS_DEFPUSHBUTTON), a check box (BS_CHECKBOX,
// BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE), an option button (BS_RADIOBUTTON,
// BS_AUTORADIOBUTTON) and a group box (BS_GROUPBOX); BS_PUSHLIKE draws a check box or an option
// button as a push button that stays down while checked.
//
// Contract:
// - A click: a left press inside and the release inside (the pressed look follows the cursor
//   while held), Space pressed and released while focused (pressed while held), Enter on a
//   focused push button, BM_CLICK (the form's Default and Cancel buttons and access keys).
//   Each click of an auto check box sets 1 from 0 and 0 from 1 or 2 (a 3-state one cycles 0,
//   1, 2); of an auto option button checks it and unchecks the option buttons beside it (the
//   same parent); then BN_CLICKED goes to the parent. A press and release sent by message
//   (from another window) click as the mouse does. A group box is never clicked.
// - BM_GETCHECK, BM_SETCHECK (no notification), BM_GETSTATE (the check, BST_PUSHED while the
//   pressed look shows, BST_FOCUS), BM_SETSTATE (the pressed look, wParam), BM_SETSTYLE.
//   BN_SETFOCUS and BN_KILLFOCUS as the focus comes and goes.
// - WM_GETDLGCODE: a push button DLGC_BUTTON (and DLGC_DEFPUSHBUTTON when it is its form's
//   Default button), an option button DLGC_RADIOBUTTON, a group box the static code; a check
//   box nothing (Enter goes to the Default button).
// - A group box reflects its children's notifications to them, as a form does.
// - Paint (control_metrics.h): a push button's face in its background colour with a raised
//   3-D edge (sunken while pressed), the Default button with one more pixel of dark frame, the
//   caption centred with its access key underlined (moved by a pixel while pressed), grey and
//   embossed when disabled, the dotted focus rectangle kFocusInset inside while focused. A
//   check box's or option button's 13 x 13 box vertically centred, the caption 4 pixels to its
//   right; a grayed check box shows its mark in grey on the face colour. A group box's etched
//   edge runs through the middle of its caption's line, interrupted by the caption 8 pixels
//   from the left; with BS_FLAT the edge is one line in the window-frame colour; a group box
//   whose border is off (setGroupBoxBorder) draws neither edge nor caption.
// - BS_BITMAP (the graphical style): the face is the button's background colour and shows its
//   picture centred above the caption (the caption at the bottom): the down picture while
//   pressed or checked, the disabled one while disabled, when given; pixels of the mask colour
//   show the face (setButtonPictures).
#pragma once

#include <memory>
#include <optional>

#include "platform/draw/canvas.h"
#include "platform/errors/errors.h"
#include "platform/ui/control_messages.h"
#include "platform/win/types.h"

namespace plat::ui {

PLAT_API ATOM registerButtonClass();

// The pictures of a graphical button (null: none) and the colour its pictures show the face
// in (none: every pixel shows).
struct ButtonPictures {
  std::shared_ptr<const Pixmap> normal, down, disabled;
  std::optional<COLORREF> maskColor;
};
PLAT_API void setButtonPictures(HWND button, ButtonPictures pictures);
// Whether a group box draws its edge and caption (on when made).
PLAT_API void setGroupBoxBorder(HWND box, bool shown);

}  // namespace plat::ui
