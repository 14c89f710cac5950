#include "guifw/base/src/variant_change.h"

#include <new>

namespace GuiFrameworkBase {

plat::HRESULT ChangeVariantType(const plat::Variant& value, plat::VarType vt, plat::Variant* out) {
  try {
    *out = value.changeType(vt);
    return plat::S_OK;
  } catch (const plat::ComError& e) {
    switch (e.number()) {
      case plat::rt::Overflow: return plat::DISP_E_OVERFLOW;
      case plat::rt::TypeMismatch:
      case plat::rt::InvalidUseOfNull: return plat::DISP_E_TYPEMISMATCH;
      case plat::rt::OutOfMemory: return plat::E_OUTOFMEMORY;
      default: return plat::failed(e.hresult()) ? e.hresult() : plat::E_FAIL;
    }
  } catch (const std::bad_alloc&) {
    return plat::E_OUTOFMEMORY;
  }
}

}  // namespace GuiFrameworkBase
