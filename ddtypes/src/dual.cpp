#include "ddtypes/src/dual.h"

namespace VXRHartTypes {

void* DualArg::object(const plat::Iid& iid) const {
  Variant v = v_.deref();
  if (v.isEmpty()) return nullptr;
  if (!v.isObject()) plat::raiseError(plat::rt::TypeMismatch);
  plat::Unknown* p = v.objectPtr();
  if (!p) return nullptr;
  void* out = nullptr;
  if (plat::failed(p->QueryInterface(iid, &out)) || !out) plat::raiseError(plat::rt::TypeMismatch);
  held_ = ComPtr<plat::Unknown>::attach(static_cast<plat::Unknown*>(out));
  return out;
}

}  // namespace VXRHartTypes
