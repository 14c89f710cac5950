// The device resets and the methods that bring the loop back to normal.
#include "drivers/vireo3xr2/method_bodies.h"

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

void ReturnToNormal(const Context&, _CObject*, bool) {}
void LeaveFixedCurrentMode(const Context&, _CObject*, bool) {}
void SZAlarmReset(const Context&, _CObject*, bool) {}
void TempReset(const Context&, _CObject*, bool) {}
void ResetConfigChanged(const Context&, _CObject*, bool) {}
void ReadDacTrimValues(const Context&, _CObject*, bool) {}
void ResetCCF(const Context&, _CObject*, bool) {}

}  // namespace Vireo3xR2::Bodies
