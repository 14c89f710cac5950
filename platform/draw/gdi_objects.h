// The drawing objects alive in the process: the pens, brushes, fonts and bitmaps made and not
// yet deleted (stock objects and the bitmaps contexts own not counted), for checks that a
// drawing leaves none of its own behind.
#pragma once

#include <cstddef>

#include "platform/errors/errors.h"

namespace plat {

PLAT_API std::size_t gdiObjectCount();

}  // namespace plat
