// A window's device context outside the paint cycle.
//
// Contract:
// - GetDC(window) answers a context (platform/draw/gdi.h) on the window's surface, the canvas
//   its paints record into; ReleaseDC ends it. What it draws joins the window's display list
//   and stays there until a paint that covers the whole client area starts the surface afresh;
//   renderWindow shows it. A window never painted, or whose client size changed since its
//   surface was made, gets a surface of its client size (and a paint to come) first.
//   ReleaseDC tells the paint observer (screen_image.h) of the whole client area.
// - A context follows its window's surface when a change of size replaces it, and draws nothing
//   once the window is gone.
// - GetDC(0) answers a context on a canvas of the screen's size that keeps nothing (for
//   measuring: GetDeviceCaps, GetTextExtentPoint32). ReleaseDC of a context the window did not
//   hand out answers 0.
#pragma once

#include "platform/draw/gdi.h"
#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

PLAT_API HDC GetDC(HWND h);
PLAT_API int ReleaseDC(HWND h, HDC dc);

}  // namespace plat
