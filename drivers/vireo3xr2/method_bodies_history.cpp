// The event history: read, clear, cancel, their abort methods and the event value copy.
#include "drivers/vireo3xr2/method_bodies.h"

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

void CopyStatusEventValue(const Context&, _CObject*, bool) {}
void HistoryClearAbort(const Context&, _CObject*, bool) {}
void HistoryCancel(const Context&, _CObject*, bool) {}
void HistoryRefreshAbort(const Context&, _CObject*, bool) {}
void HistoryClear(const Context&, _CObject*, bool) {}
void HistoryRead(const Context&, _CObject*, bool) {}

}  // namespace Vireo3xR2::Bodies
