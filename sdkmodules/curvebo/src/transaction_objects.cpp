#include "sdkmodules/curvebo/src/transaction_objects.h"

namespace CURVEBO_NAMESPACE {

namespace {

template <class T>
plat::HRESULT answer(T* out, const T& value) {
  if (!out) return plat::E_POINTER;
  *out = value;
  return plat::S_OK;
}

template <class T, class V>
plat::HRESULT keep(T& field, const V& value) {
  field = value;
  return plat::S_OK;
}

}  // namespace

plat::HRESULT SDKAsyncStatus::get_OwnerData(plat::Variant* v) { return answer(v, ownerData_); }
plat::HRESULT SDKAsyncStatus::put_OwnerData(const plat::Variant& v) { return keep(ownerData_, v); }
plat::HRESULT SDKAsyncStatus::get_Status(SdkTypeCatalog::enumSDKAsyncStatus* v) {
  return answer(v, status_);
}
plat::HRESULT SDKAsyncStatus::put_Status(SdkTypeCatalog::enumSDKAsyncStatus v) {
  status_ = v;
  if (!owner_) return plat::S_OK;
  if (v == SdkTypeCatalog::sdkASDone || v == SdkTypeCatalog::sdkASDoneSynchronous) {
    owner_->statusEnded(true);
  } else if (v == SdkTypeCatalog::sdkASError) {
    owner_->statusEnded(false);
  }
  return plat::S_OK;
}
plat::HRESULT SDKAsyncStatus::get_ErrorInformation(std::string* v) {
  return answer(v, errorInformation_);
}
plat::HRESULT SDKAsyncStatus::put_ErrorInformation(std::string_view v) {
  errorInformation_ = v;
  return plat::S_OK;
}
plat::HRESULT SDKAsyncStatus::get_WorkerData(plat::Variant* v) { return answer(v, workerData_); }
plat::HRESULT SDKAsyncStatus::put_WorkerData(const plat::Variant& v) {
  return keep(workerData_, v);
}
plat::HRESULT SDKAsyncStatus::get_Result(plat::Variant* v) { return answer(v, result_); }
plat::HRESULT SDKAsyncStatus::put_Result(const plat::Variant& v) { return keep(result_, v); }

plat::HRESULT SDKHartProtocol::get_Command(std::int32_t* v) { return answer(v, command_); }
plat::HRESULT SDKHartProtocol::put_Command(std::int32_t v) { return keep(command_, v); }
plat::HRESULT SDKHartProtocol::get_RequestData(plat::Variant* v) { return answer(v, requestData_); }
plat::HRESULT SDKHartProtocol::put_RequestData(const plat::Variant& v) {
  return keep(requestData_, v);
}
plat::HRESULT SDKHartProtocol::get_ReplyData(plat::Variant* v) { return answer(v, replyData_); }
plat::HRESULT SDKHartProtocol::put_ReplyData(const plat::Variant& v) { return keep(replyData_, v); }
plat::HRESULT SDKHartProtocol::get_Status(std::int32_t* v) { return answer(v, status_); }
plat::HRESULT SDKHartProtocol::put_Status(std::int32_t v) { return keep(status_, v); }
plat::HRESULT SDKHartProtocol::get_ErrorCode(plat::Variant* v) { return answer(v, errorCode_); }
plat::HRESULT SDKHartProtocol::put_ErrorCode(const plat::Variant& v) { return keep(errorCode_, v); }
plat::HRESULT SDKHartProtocol::get_DeviceStatus(std::int32_t* v) {
  return answer(v, deviceStatus_);
}
plat::HRESULT SDKHartProtocol::put_DeviceStatus(std::int32_t v) { return keep(deviceStatus_, v); }

}  // namespace CURVEBO_NAMESPACE
