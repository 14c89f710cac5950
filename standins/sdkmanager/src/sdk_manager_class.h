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
// - Modules (RequestModule, DestroyModule, StartFunctionUI, ReleaseFunctionUI and the
//   connection and release of the modules held): module_host.h; the label module:
//   label_module.h. OnlineStateChanged tells the modules of a change of their connection
//   state; ReleaseDtm disconnects and lets go every module still held, the last made first,
//   before it lets the business object go.
// - CreateCommunicationObject answers a new server of the channel client SetCommunication gave
//   (ICommunicationSDK::CreateCommServer), one for each call; without a channel client it
//   answers E_FAIL and none.
// - DDInformation and the message box: user_services.h. PrivateDialogEnabled answers the
//   business object's PrivateDialogsEnabled; ErrorMessage hands the text to the frame
//   (IDtmSDK::OnErrorMessage); without a business object or its IDtmSDK they answer
//   E_UNEXPECTED.
// - RequestOnlineConnection keeps, for each module identifier, whether it asked for the
//   connection; with a status object it puts Result (True when the DTM is connected now) and
//   then Status sdkASDone. The connection itself is the frame's.
// - The manager tells no module of a language change (no call tells the manager of one), and
//   never asks a module for its persistent data or to print.
#pragma once

#include <memory>

#include "interfaces/sdk/sdk_manager.h"
#include "standins/sdkmanager/src/manager_core.h"

namespace VXRHSDKCRVH__000Manager {

inline constexpr std::string_view kSdkManagerProgId = "VXRHSDKCRVH__000Manager.SDKManager";

class DDProcessing;

class DDInformation;

class SDKManager final
    : public plat::Implements<
          SdkTypeCatalog::ISDKManager, VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal,
          VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost, VXRHSDKCRVH__000INTERNALLib::ISDKManagerUI,
          SdkTypeCatalog::ISDKUserInteraction, SdkTypeCatalog::ISDKOnlineRequest> {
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

  // --- ISDKUserInteraction ------------------------------------------------------------------
  HRESULT PrivateDialogEnabled(std::int16_t* bEnabled) override;
  HRESULT ErrorMessage(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                       std::string_view bstrErrorText) override;
  HRESULT MessageBox(SdkTypeCatalog::typeSDKModuleIdentifier moduleID, std::string_view bstrText,
                     SdkTypeCatalog::enumSDKMessageBoxTypes enType,
                     SdkTypeCatalog::enumSDKMessageBoxButtonGroup enButtons,
                     SdkTypeCatalog::enumSDKMessageBoxButton enDefault,
                     SdkTypeCatalog::enumSDKMessageBoxButton* enResult) override;

  // --- ISDKOnlineRequest --------------------------------------------------------------------
  HRESULT RequestOnlineConnection(SdkTypeCatalog::typeSDKModuleIdentifier bstrModuleId,
                                  std::int16_t bRequestsOnlineConnection,
                                  ISDKAsyncStatus* pAsyncStatus) override;

 private:
  std::shared_ptr<ManagerCore> core_;
  ComPtr<DDProcessing> processing_;
  ComPtr<DDInformation> information_;
};

}  // namespace VXRHSDKCRVH__000Manager
