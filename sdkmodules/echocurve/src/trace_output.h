// The module's trace output (mod_Logging): every class hands its trace lines to WriteTrace,
// which discards them; nothing of the module is logged.
#pragma once

#include <string_view>

#include "sdkmodules/echocurve/src/build_traits.h"

namespace ECHO_CURVE_GUI::mod_Logging {

inline void WriteTrace(std::string_view) {}

}  // namespace ECHO_CURVE_GUI::mod_Logging
