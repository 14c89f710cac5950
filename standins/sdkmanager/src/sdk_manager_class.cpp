#include "standins/sdkmanager/src/sdk_manager_class.h"

#include "platform/errors/errors.h"
#include "platform/win/prompt.h"
#include "standins/sdkmanager/src/dd_processing.h"
#include "standins/sdkmanager/src/module_host.h"
#include "standins/sdkmanager/src/thread_signals.h"
#include "standins/sdkmanager/src/user_services.h"

namespace VXRHSDKCRVH__000Manager {

using VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK;
using VXRHSDKCRVH__000INTERNALLib::IDtmSDK;

SDKManager::SDKManager() : core_(std::make_shared<ManagerCore>()) {
  core_->self = core_;
  const std::weak_ptr<ManagerCore> weak = core_;
  core_->signalSerial = enrollSignals([weak](std::int32_t kind) {
    if (std::shared_ptr<ManagerCore> core = weak.lock()) core->onSignal(kind);
  });
}

SDKManager::~SDKManager() {
  core_->release();
  core_.reset();
}

// ---- ISDKManager ------------------------------------------------------------------------------

HRESULT SDKManager::RequestModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                                  ISDKAsyncStatus* pSDKAsyncObject) {
  if (core_->released) return plat::E_UNEXPECTED;
  const std::shared_ptr<ManagerCore> keep = core_;
  return plat::boundary([&] {
    return keep->modules->request(moduleID, pSDKAsyncObject,
                                  static_cast<SdkTypeCatalog::ISDKManager*>(this));
  });
}

HRESULT SDKManager::DestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                                  std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  *lResult = 0;
  if (core_->released) return plat::E_UNEXPECTED;
  const std::shared_ptr<ManagerCore> keep = core_;
  return plat::boundary([&] { return keep->modules->destroy(moduleID, lResult); });
}

HRESULT SDKManager::get_DDInformation(SdkTypeCatalog::ISDKDDInformation** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  if (core_->released) return plat::E_UNEXPECTED;
  if (!information_) information_ = plat::makeObject<DDInformation>(core_);
  information_->AddRef();
  *result = information_.get();
  return plat::S_OK;
}

HRESULT SDKManager::GetObjectID(enumSDKAccessType enAccessType, std::string_view bstrVarName,
                                ISDKDDObjectID** pResult) {
  if (!pResult) return plat::E_POINTER;
  *pResult = nullptr;
  if (core_->released) return plat::E_UNEXPECTED;
  return plat::boundary([&] {
    *pResult = static_cast<ISDKDDObjectID*>(core_->objectId(enAccessType, bstrVarName).detach());
  });
}

HRESULT SDKManager::GetObjectObserver(ISDKDDObjectID* pDDObject,
                                      ISDKObjectObserver** pSDKObjectObserver) {
  if (!pSDKObjectObserver) return plat::E_POINTER;
  *pSDKObjectObserver = nullptr;
  if (core_->released) return plat::E_UNEXPECTED;
  ObjectId* id = core_->ownId(pDDObject);
  if (!id) return plat::E_INVALIDARG;
  id->AddRef();
  *pSDKObjectObserver = static_cast<ISDKObjectObserver*>(id);
  return plat::S_OK;
}

HRESULT SDKManager::CreateCommunicationObject(SdkTypeCatalog::ISDKCommServer** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  if (core_->released) return plat::E_UNEXPECTED;
  const ComPtr<ICommunicationSDK> channel = core_->channelClient;
  if (!channel) return plat::E_FAIL;
  return channel->CreateCommServer(result);
}

HRESULT SDKManager::get_DDProcessing(SdkTypeCatalog::ISDKDDProcessing** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  if (core_->released) return plat::E_UNEXPECTED;
  if (!processing_) processing_ = plat::makeObject<DDProcessing>(core_);
  processing_->AddRef();
  *result = processing_.get();
  return plat::S_OK;
}

// ---- ISDKManagerInternal ----------------------------------------------------------------------

HRESULT SDKManager::AttachDtm(plat::Unknown* businessObject, FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = plat::VARIANT_FALSE;
  if (core_->released) return plat::E_UNEXPECTED;
  // An object that cannot be referred to uncounted (no WeakReferenceable) is refused.
  return plat::boundary([&] {
    core_->businessObject = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(businessObject).get();
    *result = plat::VARIANT_TRUE;
  });
}

HRESULT SDKManager::ReleaseDtm() {
  core_->release();
  return plat::S_OK;
}

HRESULT SDKManager::get_PersistentData(Variant* v) {
  if (!v) return plat::E_POINTER;
  if (core_->released) return plat::E_UNEXPECTED;
  *v = core_->persistentData;
  return plat::S_OK;
}

HRESULT SDKManager::put_PersistentData(const Variant& v) {
  if (core_->released) return plat::E_UNEXPECTED;
  core_->persistentData = v.deref();
  return plat::S_OK;
}

// ---- ISDKManagerHost --------------------------------------------------------------------------

HRESULT SDKManager::SetCommunication(ICommunicationSDK* channelClient) {
  if (core_->released) return channelClient ? plat::E_UNEXPECTED : plat::S_OK;
  core_->channelClient = channelClient;
  return plat::S_OK;
}

HRESULT SDKManager::SetDtmSDK(IDtmSDK* dtm) {
  if (core_->released) return dtm ? plat::E_UNEXPECTED : plat::S_OK;
  return plat::boundary([&] { core_->dtmSdk = dtm; });
}

HRESULT SDKManager::OnlineStateChanged(std::int32_t onlineState) {
  if (core_->released) return plat::E_UNEXPECTED;
  core_->onlineState = onlineState;
  core_->markStale(SdkTypeCatalog::sdkATonline);
  const std::shared_ptr<ManagerCore> keep = core_;
  keep->modules->connectionChanged(onlineState);
  return plat::S_OK;
}

// ---- ISDKManagerUI ----------------------------------------------------------------------------

HRESULT SDKManager::StartFunctionUI(std::string_view moduleProgId, std::int32_t sdkFunction,
                                    std::string_view invokeId,
                                    SdkTypeCatalog::ISDKUIContainer* container) {
  if (core_->released) return plat::E_UNEXPECTED;
  const std::shared_ptr<ManagerCore> keep = core_;
  return plat::boundary([&] {
    return keep->modules->startFunctionUi(moduleProgId, sdkFunction, invokeId, container,
                                          static_cast<SdkTypeCatalog::ISDKManager*>(this));
  });
}

HRESULT SDKManager::ReleaseFunctionUI(std::int32_t, std::string_view invokeId) {
  if (core_->released) return plat::S_FALSE;
  const std::shared_ptr<ManagerCore> keep = core_;
  return plat::boundary([&] { return keep->modules->releaseFunctionUi(invokeId); });
}

// ---- ISDKUserInteraction ----------------------------------------------------------------------

HRESULT SDKManager::PrivateDialogEnabled(std::int16_t* bEnabled) {
  if (!bEnabled) return plat::E_POINTER;
  *bEnabled = plat::VARIANT_FALSE;
  if (core_->released) return plat::E_UNEXPECTED;
  const ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider = core_->provider();
  if (!provider) return plat::E_UNEXPECTED;
  return plat::boundary([&] {
    *bEnabled = provider->PrivateDialogsEnabled() ? plat::VARIANT_TRUE : plat::VARIANT_FALSE;
  });
}

HRESULT SDKManager::ErrorMessage(SdkTypeCatalog::typeSDKModuleIdentifier,
                                 std::string_view bstrErrorText) {
  if (core_->released) return plat::E_UNEXPECTED;
  const ComPtr<IDtmSDK> dtm = core_->dtmSdk.get();
  if (!dtm) return plat::E_UNEXPECTED;
  return dtm->OnErrorMessage(bstrErrorText);
}

HRESULT SDKManager::MessageBox(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                               std::string_view bstrText,
                               SdkTypeCatalog::enumSDKMessageBoxTypes enType,
                               SdkTypeCatalog::enumSDKMessageBoxButtonGroup enButtons,
                               SdkTypeCatalog::enumSDKMessageBoxButton enDefault,
                               SdkTypeCatalog::enumSDKMessageBoxButton* enResult) {
  if (!enResult) return plat::E_POINTER;
  *enResult = SdkTypeCatalog::sdkMBBcancel;
  if (core_->released) return plat::E_UNEXPECTED;
  const std::optional<plat::UINT> style = messageBoxStyle(enType, enButtons, enDefault);
  if (!style) return plat::E_INVALIDARG;
  return plat::boundary(
      [&] { *enResult = pressedButton(plat::MessageBox(0, bstrText, moduleID, *style)); });
}

// ---- ISDKOnlineRequest ------------------------------------------------------------------------

HRESULT SDKManager::RequestOnlineConnection(SdkTypeCatalog::typeSDKModuleIdentifier bstrModuleId,
                                            std::int16_t bRequestsOnlineConnection,
                                            ISDKAsyncStatus* pAsyncStatus) {
  if (core_->released) return plat::E_UNEXPECTED;
  if (bRequestsOnlineConnection)
    core_->onlineRequests.insert(std::string(bstrModuleId));
  else
    core_->onlineRequests.erase(std::string(bstrModuleId));
  if (!pAsyncStatus) return plat::S_OK;
  const bool connected =
      moduleConnectionState(core_->onlineState) == SdkTypeCatalog::sdkCSConnected;
  const ComPtr<ISDKAsyncStatus> status(pAsyncStatus);
  plat::ignoreErrors([&] { plat::check(status->put_Result(Variant(connected))); });
  plat::ignoreErrors([&] { plat::check(status->put_Status(SdkTypeCatalog::sdkASDone)); });
  return plat::S_OK;
}

}  // namespace VXRHSDKCRVH__000Manager
