#include "testing/doubles/recording_sdk_manager.h"

namespace testing_support {

plat::HRESULT RecordingSdkManager::AttachDtm(plat::Unknown* businessObject, FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  calls_.push_back("AttachDtm");
  businessObject_ = businessObject;
  *result = attachAnswer_ ? plat::VARIANT_TRUE : plat::VARIANT_FALSE;
  return plat::S_OK;
}

plat::HRESULT RecordingSdkManager::ReleaseDtm() {
  calls_.push_back("ReleaseDtm");
  businessObject_ = nullptr;
  return plat::S_OK;
}

plat::HRESULT RecordingSdkManager::get_PersistentData(plat::Variant* v) {
  if (!v) return plat::E_POINTER;
  if (persistentDataFailure_ != plat::S_OK) return persistentDataFailure_;
  *v = persistentData_;
  return plat::S_OK;
}

plat::HRESULT RecordingSdkManager::put_PersistentData(const plat::Variant& v) {
  calls_.push_back("PersistentData");
  persistentData_ = v.isByRef() ? v.deref() : v;
  return plat::S_OK;
}

plat::HRESULT RecordingSdkManager::SetCommunication(ICommunicationSDK* channelClient) {
  calls_.push_back(channelClient ? "SetCommunication" : "SetCommunication Nothing");
  channelClient_ = channelClient;
  return plat::S_OK;
}

plat::HRESULT RecordingSdkManager::SetDtmSDK(IDtmSDK* dtm) {
  calls_.push_back(dtm ? "SetDtmSDK" : "SetDtmSDK Nothing");
  dtmSdk_ = dtm;
  return plat::S_OK;
}

plat::HRESULT RecordingSdkManager::OnlineStateChanged(std::int32_t onlineState) {
  calls_.push_back("OnlineStateChanged " + std::to_string(onlineState));
  onlineStates_.push_back(onlineState);
  return plat::S_OK;
}

plat::HRESULT RecordingSdkManager::StartFunctionUI(std::string_view moduleProgId,
                                                   std::int32_t sdkFunction,
                                                   std::string_view invokeId,
                                                   SdkTypeCatalog::ISDKUIContainer* container) {
  calls_.push_back("StartFunctionUI " + std::string(moduleProgId) + " " +
                   std::to_string(sdkFunction) + " " + std::string(invokeId));
  if (!callsStartSDKUI_ || !container) return plat::S_OK;
  module_ = nullptr;
  return container->StartSDKUI(moduleProgId, module_.put());
}

plat::HRESULT RecordingSdkManager::ReleaseFunctionUI(std::int32_t functionId,
                                                     std::string_view invokeId) {
  calls_.push_back("ReleaseFunctionUI " + std::to_string(functionId) + " " + std::string(invokeId));
  module_ = nullptr;
  return plat::S_OK;
}

}  // namespace testing_support
