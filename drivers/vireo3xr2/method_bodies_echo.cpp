// The echo curve read and the automatic target calibration with its abort method.
#include "drivers/vireo3xr2/method_bodies.h"

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

void RefreshEchoCurve(const Context&, _CObject*, bool) {}
void AutoTargCalib(const Context&, _CObject*, bool) {}
void AbortFromTargCal(const Context&, _CObject*, bool) {}

}  // namespace Vireo3xR2::Bodies
