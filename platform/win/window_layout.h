// A counter of the changes to the calling thread's window layout: it moves on every creation
// and destruction of a window and every change of a window's place, size, order, parent,
// visibility, enabled state or styles. What a layer keeps about the layout (the input router's
// hit-test snapshot) is good while the counter stands still.
#pragma once

#include <cstdint>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

PLAT_API std::uint64_t windowLayoutVersion();

// Where a screen point lies on a window, by its rectangles alone: outside it (or no window),
// on its client area, on its menu bar, or elsewhere on its frame (its border, its own scroll
// bars). client gets the point in client coordinates. One look-up, for the hit test of every
// move.
enum class WindowArea { Outside, Client, MenuBar, Frame };
PLAT_API WindowArea windowAreaAt(HWND h, POINT screen, POINT* client);

}  // namespace plat
