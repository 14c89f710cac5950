// The offline verification and compare, the online compare and the device status.
#include "stdlib/fdt12/fdt_business_object.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;

namespace {

[[noreturn]] void notBuiltYet() { plat::raiseError(plat::numberFromHresult(plat::E_NOTIMPL)); }

}  // namespace

std::string clsFDT12BusinessObject::GetCurrentDeviceStatus(std::string&) { notBuiltYet(); }

HRESULT clsFDT12BusinessObject::Verify(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::InitCompare(std::string_view, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::Compare(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::ReleaseCompare(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::Compare(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetDeviceStatus(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

}  // namespace VXRHCRVH__000Vav
