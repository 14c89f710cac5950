// The SDK manager of one DTM instance ("VXRHSDKCRVH__000Manager.SDKManager"): the business
// object creates it, attaches itself and hands it to the GUI controls and modules it opens.
//
// - Attachment: AttachDtm keeps the business object (answers True), uncounted: the business
//   object holds the manager, and a frame that lets the instance go without PrepareToRelease
//   frees it, whose end releases the manager; SetDtmSDK keeps its IDtmSDK so too (null
//   withdraws it), SetCommunication the channel client, OnlineStateChanged the online state;
//   PersistentData keeps and answers the variant it was given. ReleaseDtm ends every
//   observation, unregisters from the GUI managers and lets everything go; every later call
//   answers E_UNEXPECTED and nothing is delivered any more (a second ReleaseDtm and the
//   withdrawals answer S_OK). Attaching costs references only: a component model is asked for
//   when an object identifier, an observer or the DD processing needs it, offline for access 1,
//   online for access 0, from the business object's IFdtModelProvider.
// - GetObjectID: the DD object of that name in that data set, found as the worker database
//   finds a name (every kind, the host items too); the same object for the same access and
//   name; an unknown name or access E_INVALIDARG. GetObjectObserver answers the object itself as
//   its observer; an object of another manager E_INVALIDARG. The attributes and their value
//   forms: attribute_values.h; the change path: model_link.h; DD processing: dd_processing.h.
// - Modules, DD information, communication servers and function UIs are not served here:
//   RequestModule, DestroyModule, DDInformation, CreateCommunicationObject and StartFunctionUI
//   answer E_NOTIMPL; ReleaseFunctionUI has nothing to let go and answers S_OK.
#pragma once

#include <memory>

#include "interfaces/sdk/sdk_manager.h"
#include "standins/sdkmanager/src/manager_core.h"

namespace VXRHSDKCRVH__000Manager {

inline constexpr std::string_view kSdkManagerProgId = "VXRHSDKCRVH__000Manager.SDKManager";

class DDProcessing;

class SDKManager final : public plat::Implements<SdkTypeCatalog::ISDKManager,
                                                 VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal,
                                                 VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost,
                                                 VXRHSDKCRVH__000INTERNALLib::ISDKManagerUI> {
 public:
  static constexpr plat::Clsid clsid = plat::guid("{8E1C4A72-3D55-4B9A-A0C6-71F2E94B5D10}");

  SDKManager();
  ~SDKManager() override;

  // --- ISDKManager --------------------------------------------------------------------------
  HRESULT RequestModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                        ISDKAsyncStatus* pSDKAsyncObject) override;
  HRESULT DestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                        std::int32_t* lResult) override;
  HRESULT get_DDInformation(SdkTypeCatalog::ISDKDDInformation** result) override;
  HRESULT GetObjectID(enumSDKAccessType enAccessType, std::string_view bstrVarName,
                      ISDKDDObjectID** pResult) override;
  HRESULT GetObjectObserver(ISDKDDObjectID* pDDObject,
                            ISDKObjectObserver** pSDKObjectObserver) override;
  HRESULT CreateCommunicationObject(SdkTypeCatalog::ISDKCommServer** result) override;
  HRESULT get_DDProcessing(SdkTypeCatalog::ISDKDDProcessing** result) override;

  // --- ISDKManagerInternal ------------------------------------------------------------------
  HRESULT AttachDtm(plat::Unknown* businessObject, FDT::FdtBool* result) override;
  HRESULT ReleaseDtm() override;
  HRESULT get_PersistentData(Variant* v) override;
  HRESULT put_PersistentData(const Variant& v) override;

  // --- ISDKManagerHost ----------------------------------------------------------------------
  HRESULT SetCommunication(VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK* channelClient) override;
  HRESULT SetDtmSDK(VXRHSDKCRVH__000INTERNALLib::IDtmSDK* dtm) override;
  HRESULT OnlineStateChanged(std::int32_t onlineState) override;

  // --- ISDKManagerUI ------------------------------------------------------------------------
  HRESULT StartFunctionUI(std::string_view moduleProgId, std::int32_t sdkFunction,
                          std::string_view invokeId,
                          SdkTypeCatalog::ISDKUIContainer* container) override;
  HRESULT ReleaseFunctionUI(std::int32_t functionId, std::string_view invokeId) override;

 private:
  std::shared_ptr<ManagerCore> core_;
  ComPtr<DDProcessing> processing_;
};

}  // namespace VXRHSDKCRVH__000Manager
