// The automation runtime's arithmetic as the echo curve control computes (the modules' shared
// rules: sdkmodules/support/automation_arithmetic.h).
#pragma once

#include "sdkmodules/echocurve/src/build_traits.h"
#include "sdkmodules/support/automation_arithmetic.h"

namespace ECHO_CURVE_GUI {
namespace arith = SdkModuleSupport::arith;
}  // namespace ECHO_CURVE_GUI
