#include "standins/sdkmanager/src/sdk_manager_class.h"

#include "platform/errors/errors.h"
#include "standins/sdkmanager/src/dd_processing.h"
#include "standins/sdkmanager/src/thread_signals.h"

namespace VXRHSDKCRVH__000Manager {

using VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK;
using VXRHSDKCRVH__000INTERNALLib::IDtmSDK;

namespace {

template <class T>
HRESULT notServed(T** out) {
  if (!out) return plat::E_POINTER;
  *out = nullptr;
  return plat::E_NOTIMPL;
}

}  // namespace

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

HRESULT SDKManager::RequestModule(SdkTypeCatalog::typeSDKModuleIdentifier, ISDKAsyncStatus*) {
  return core_->released ? plat::E_UNEXPECTED : plat::E_NOTIMPL;
}

HRESULT SDKManager::DestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier, std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  *lResult = 0;
  return core_->released ? plat::E_UNEXPECTED : plat::E_NOTIMPL;
}

HRESULT SDKManager::get_DDInformation(SdkTypeCatalog::ISDKDDInformation** result) {
  return notServed(result);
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
  return notServed(result);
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
  return plat::S_OK;
}

// ---- ISDKManagerUI ----------------------------------------------------------------------------

HRESULT SDKManager::StartFunctionUI(std::string_view, std::int32_t, std::string_view,
                                    SdkTypeCatalog::ISDKUIContainer*) {
  return core_->released ? plat::E_UNEXPECTED : plat::E_NOTIMPL;
}

HRESULT SDKManager::ReleaseFunctionUI(std::int32_t, std::string_view) { return plat::S_OK; }

}  // namespace VXRHSDKCRVH__000Manager
