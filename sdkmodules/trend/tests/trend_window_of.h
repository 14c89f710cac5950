// The trend recorder inside a function window the frame opened: the user control below the
// window that holds a child of the name (the recorder holds its tool buttons).
#pragma once

#include "testing/function_window_of.h"

namespace trend_window {

using testing_support::userControlHolding;

}  // namespace trend_window
