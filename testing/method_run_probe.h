// What the test driver's methods ask of a method run, which the drivers' own methods never do:
// whether the run has a builtin library.
#pragma once

#include "drivers/common/method_run.h"

namespace DriverFramework {

struct MethodRunProbe {
  static bool hasLibrary(const MethodRun& r) noexcept { return r.lib_ != nullptr; }
};

}  // namespace DriverFramework
