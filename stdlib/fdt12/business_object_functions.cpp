// The function list and its entries, the ActiveX information, the language and the function
// windows.
#include "stdlib/fdt12/fdt_business_object.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;

namespace {

[[noreturn]] void notBuiltYet() { plat::raiseError(plat::numberFromHresult(plat::E_NOTIMPL)); }

}  // namespace

bool clsFDT12BusinessObject::ActiveXControlInit(std::int32_t) { notBuiltYet(); }

bool clsFDT12BusinessObject::ActiveXControlRelease(std::int32_t) { notBuiltYet(); }

void clsFDT12BusinessObject::ActiveXControlOpened(std::string_view) { notBuiltYet(); }

void clsFDT12BusinessObject::ActiveXControlClosed(std::string_view) { notBuiltYet(); }

HRESULT clsFDT12BusinessObject::SetLanguage(std::int32_t, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetFunctions(std::string_view, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetActiveXGuid(std::string_view, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetActiveXProgId(std::string_view, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

}  // namespace VXRHCRVH__000Vav
