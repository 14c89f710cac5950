// The post-read and post-edit actions of variables.
#include "drivers/vireo3xr2/method_bodies.h"

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

void WarningMessage(const Context&, _CObject*, bool) {}
void UpdateVolumeValueHeader(const Context&, _CObject*, bool) {}
void TriggerHeaderLed(const Context&, _CObject*, bool) {}
void CheckTransmitterRev(const Context&, _CObject*, bool) {}
void SetOnlineFlag(const Context&, _CObject*, bool) {}
void AssignDevId(const Context&, _CObject*, bool) {}
void AssignDevIdLcl(const Context&, _CObject*, bool) {}
void PostEditUpperRangeValue1(const Context&, _CObject*, bool) {}
void PostEditLowerRangeValue1(const Context&, _CObject*, bool) {}
void PostEditUpperRangeValue2(const Context&, _CObject*, bool) {}
void PostEditLowerRangeValue2(const Context&, _CObject*, bool) {}
void SetLocalUpperRangeValue(const Context&, _CObject*, bool) {}
void SetLocalLowerRangeValue(const Context&, _CObject*, bool) {}

}  // namespace Vireo3xR2::Bodies
