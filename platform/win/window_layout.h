// A counter of the changes to the calling thread's window layout: it moves on every creation
// and destruction of a window and every change of a window's place, size, order, parent,
// visibility, enabled state or styles. What a layer keeps about the layout (the input router's
// hit-test snapshot) is good while the counter stands still.
#pragma once

#include <cstdint>

#include "platform/errors/errors.h"

namespace plat {

PLAT_API std::uint64_t windowLayoutVersion();

}  // namespace plat
