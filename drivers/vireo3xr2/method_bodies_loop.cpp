// The loop test and the DAC trim of the analog output.
#include "drivers/vireo3xr2/method_bodies.h"

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

void TransmitterLoopTest(const Context&, _CObject*, bool) {}
void TransmitterDacTrim(const Context&, _CObject*, bool) {}

}  // namespace Vireo3xR2::Bodies
