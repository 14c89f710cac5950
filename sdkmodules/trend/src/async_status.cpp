#include "sdkmodules/trend/src/async_status.h"

namespace CRVHARTSDKTrend2 {

void clsSDKLMAsyncStatus::resultWritten() {
  plat::ComPtr<_ctrlStdTrend> owner;
  plat::ignoreErrors([&] { owner = plat::query<_ctrlStdTrend>(ownerData().objectPtr()); });
  if (owner) owner->SetLabelModuleRef(this);
}

}  // namespace CRVHARTSDKTrend2
