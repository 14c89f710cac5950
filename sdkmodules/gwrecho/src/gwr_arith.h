// The automation runtime's arithmetic as the echo control computes (the modules' shared rules).
#pragma once

#include "sdkmodules/support/automation_arithmetic.h"

namespace TKCRVE5HEchoCurveGUI {
namespace arith = SdkModuleSupport::arith;
}  // namespace TKCRVE5HEchoCurveGUI
