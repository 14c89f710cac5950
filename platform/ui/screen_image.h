// What a screen shows of the window layer's top-level windows: their framed picture for a
// headless render, and the paints a display back end copies to the screen.
//
// Contract:
// - framedImage is the headless picture of a top-level window as a person sees it on a
//   screen: the layer's own frame (a border of kFrameBorder pixels in the window-frame colour,
//   a caption bar of kCaptionHeight pixels in the active-caption colour with the window's text
//   in the caption-text colour) around renderWindow of its client area. Its size is the
//   client area's plus kFramedExtraWidth and kFramedExtraHeight (and the height of a menu bar);
//   the client area starts at (kFrameBorder, kFrameBorder + kCaptionHeight), below the menu bar
//   when the window has one.
// - renderArea renders what renderWindow would of one area of the window's client area: every
//   window of the tree that waits for a paint is painted first, then only the windows that
//   touch the area hand over their operations, clipped to it (a display back end copies what
//   was painted so).
// - The paint observer is told of each paint of the calling thread's windows as EndPaint ends
//   it: the top-level window of the painted one and the painted area in that window's client
//   coordinates. One observer a thread (a display back end copies the areas to the screen);
//   null removes it. setPaintObserver answers the one before.
// - coalesceAreas makes the areas told so fewer without leaving any pixel out: an area inside
//   another goes, two whose bounding rectangle is no larger than both together become that
//   rectangle (empty areas go too). A screen renders each pixel once so, not once for every
//   nested window that painted it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace plat {

inline constexpr std::int32_t kFrameBorder = 1, kCaptionHeight = 20;
inline constexpr std::int32_t kFramedExtraWidth = 2 * kFrameBorder,
                              kFramedExtraHeight = kCaptionHeight + 2 * kFrameBorder;
PLAT_API Pixmap framedImage(HWND h);

PLAT_API void renderArea(HWND h, CanvasTarget& target, const RECT& area);

using PaintObserver = std::function<void(HWND topLevel, const RECT& area)>;
PLAT_API PaintObserver setPaintObserver(PaintObserver observer);
PLAT_API void coalesceAreas(std::vector<RECT>& areas);

}  // namespace plat
