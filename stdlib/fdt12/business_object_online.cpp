// Online requests and actions with the data-set lock, the frame's events, the SDK host
// interface and the channels.
#include "stdlib/fdt12/fdt_business_object.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;

namespace {

[[noreturn]] void notBuiltYet() { plat::raiseError(plat::numberFromHresult(plat::E_NOTIMPL)); }

}  // namespace

bool clsFDT12BusinessObject::BeginOnlineAction(std::string_view, std::int32_t) { notBuiltYet(); }

void clsFDT12BusinessObject::EndOnlineAction(std::string_view, std::int32_t, bool) {
  notBuiltYet();
}

bool clsFDT12BusinessObject::StartOnlineJob(std::int32_t, std::string_view) { notBuiltYet(); }

HRESULT clsFDT12BusinessObject::CancelAction(std::string_view, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::DownloadRequest(std::string_view, std::string_view,
                                                FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::UploadRequest(std::string_view, std::string_view, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::OnChildParameterChanged(std::string_view) {
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::OnParameterChanged(std::string_view, std::string_view) {
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::OnLockDataSet(std::string_view, std::string_view) {
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::OnUnlockDataSet(std::string_view, std::string_view,
                                                FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetInstanceRelatedPath(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetProjectRelatedPath(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::OnErrorMessage(std::string_view) { return plat::E_NOTIMPL; }

HRESULT clsFDT12BusinessObject::OnProgress(std::string_view, std::int16_t, FdtBool) {
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::StartFunction(std::int32_t, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::UserDialog(std::string_view, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::StopFunction(std::int32_t, std::string_view, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::E_NOTIMPL;
}

HRESULT clsFDT12BusinessObject::GetChannels(FDT::IFdtChannelCollection** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  return plat::E_NOTIMPL;
}

}  // namespace VXRHCRVH__000Vav
