// The bodies of the methods around the loop current that several models carry step for step:
// the warning before a send. Each model binds them under its own DD names in its method block;
// they run with the running driver's context.
//
// Contract:
// - WarningMessage acknowledges the multi-language loop warning before a send through a
//   character-array local of 126 characters (the text is cut there), its length local 125.
#pragma once

#include "drivers/common/driver_frame.h"

namespace DriverFramework::LoopBodies {

void WarningMessage(const Context& c, VXRHartTypes::_CObject* obj, bool inAbort);

}  // namespace DriverFramework::LoopBodies
