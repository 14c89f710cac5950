// The information, parameter and documentation documents.
#include "stdlib/fdt12/fdt_business_object.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;

HRESULT clsFDT12BusinessObject::GetDocumentation(std::string_view, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetInformation(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetParameters(std::string_view, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::SetParameters(std::string_view, std::string_view, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

}  // namespace VXRHCRVH__000Vav
