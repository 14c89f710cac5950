// The control-hosting window class "AtlAxWin": a child window whose text at creation is the
// ProgID of the control it hosts.
//
// Contract:
// - WM_CREATE creates the class by its ProgID (or "{CLSID}" text) through the class table and
//   then the registry's installed classes (never a library path), gives it a site, has it make
//   its window as a child filling the client area, runs its InitProperties and shows it. A
//   window text that names no class, or a class that is no windowed control, makes WM_CREATE
//   answer -1, so CreateWindowEx answers 0 and nothing stays.
// - The hosted control's window follows the client area's size; the focus given to the host
//   goes to it. The host window is a control parent (WS_EX_CONTROLPARENT): the tab order enters
//   it, and the control's window takes WS_TABSTOP from the host's style.
// - The site's ambient properties are the defaults of the layer: user mode on, the default
//   interface font, the button face and the button text colour. The site has no extender and
//   its events reach nobody.
// - The control's pre-translation (pre_translate.h) is listed on its window while it is hosted.
// - Destroying the window takes the site away and releases the control before the window goes.
#pragma once

#include "platform/errors/errors.h"
#include "platform/objects/unknown.h"
#include "platform/ui/dialog_template.h"
#include "platform/win/types.h"

namespace plat::ui {

PLAT_API ATOM registerAxHostClass();
// The hosted control's object (its identity) of an "AtlAxWin" window; null for another window.
PLAT_API ComPtr<Unknown> hostedControl(HWND window);

}  // namespace plat::ui
