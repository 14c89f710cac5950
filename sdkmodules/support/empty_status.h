// The answers of a module's own status object (ISDKAsyncStatus) when it keeps nothing: owner
// data, worker data and result answer Nothing, the status 0 and the error information an empty
// text; E_POINTER for a null out-pointer.
#pragma once

#include <string>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/automation/variant.h"

namespace SdkModuleSupport {

inline plat::HRESULT emptyStatusAnswer(plat::Variant* v) {
  if (!v) return plat::E_POINTER;
  *v = plat::Variant();
  return plat::S_OK;
}
inline plat::HRESULT emptyStatusAnswer(SdkTypeCatalog::enumSDKAsyncStatus* v) {
  if (!v) return plat::E_POINTER;
  *v = static_cast<SdkTypeCatalog::enumSDKAsyncStatus>(0);
  return plat::S_OK;
}
inline plat::HRESULT emptyStatusAnswer(std::string* v) {
  if (!v) return plat::E_POINTER;
  v->clear();
  return plat::S_OK;
}

}  // namespace SdkModuleSupport
