// The download password check: the download hook, its abort method and the online entry.
#include "drivers/vireo3xr2/method_bodies.h"

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

void PreDownload(const Context&, _CObject*, bool) {}
void InitDownloadAbort(const Context&, _CObject*, bool) {}
void ClearEnteredPassword(const Context&, _CObject*, bool) {}

}  // namespace Vireo3xR2::Bodies
