// The contracts between the DTM and the outside SDK manager, beyond the SDK contract:
// - ICommunicationSDK, which the channel client offers so that the manager can make
//   communication servers for its modules;
// - the manager's private interfaces: ISDKManagerInternal (attach and release the business
//   object, its persistent data), ISDKManagerHost (the channel client, the business object's
//   IDtmSDK and the online state) and ISDKManagerUI (a function window's module UI);
// - IDtmSDK and IDtmSDK2, through which the manager reaches the frame via the business object.
// Result-code interfaces (see interfaces/fdt/fdt.h); members in slot order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/fdt/fdt.h"
#include "interfaces/sdk/sdk_contract.h"

namespace VXRHSDKCRVH__000INTERNALLib {

using FDT::FdtBool;
using plat::HRESULT;

inline constexpr std::string_view kSdkManagerProgId = "VXRHSDKCRVH__000Manager.SDKManager";

struct ICommunicationSDK : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{AE4ABB31-D3A7-46BC-9B14-85027D6E4445}");
  virtual HRESULT CreateCommServer(SdkTypeCatalog::ISDKCommServer** result) = 0;
};

struct IDtmSDK : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6D8FD19E-AEBC-4B96-B457-6932B88387E3}");
  virtual HRESULT GetInstanceRelatedPath(std::string* result) = 0;
  virtual HRESULT GetProjectRelatedPath(std::string* result) = 0;
  virtual HRESULT OnErrorMessage(std::string_view message) = 0;
  virtual HRESULT OnProgress(std::string_view title, std::int16_t value, FdtBool enabled) = 0;
  virtual HRESULT StartFunction(std::int32_t functionId, FdtBool* result) = 0;
  virtual HRESULT UserDialog(std::string_view document, std::string* result) = 0;
};

struct IDtmSDK2 : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{65E5AEB3-4364-4ABE-A72D-50B9ADD63820}");
  virtual HRESULT StopFunction(std::int32_t functionId, std::string_view invokeId,
                               FdtBool* result) = 0;
};

// The manager's main private interface.
struct ISDKManagerInternal : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{895F23ED-4D9F-4767-94D5-746435DBED01}");
  // Takes the business object; the flag it answers is not used.
  virtual HRESULT AttachDtm(plat::Unknown* businessObject, FdtBool* result) = 0;
  virtual HRESULT ReleaseDtm() = 0;
  virtual HRESULT get_PersistentData(plat::Variant* v) = 0;
  virtual HRESULT put_PersistentData(const plat::Variant& v) = 0;
};

// The manager's second private interface.
struct ISDKManagerHost : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{19C9C5AF-30CE-4ABC-BBFB-09EEFA440538}");
  // The channel client, or null when the communication is released.
  virtual HRESULT SetCommunication(ICommunicationSDK* channelClient) = 0;
  // The business object, or null to withdraw it.
  virtual HRESULT SetDtmSDK(IDtmSDK* dtm) = 0;
  virtual HRESULT OnlineStateChanged(std::int32_t onlineState) = 0;
};

// The module UI of an SDK function in a function window.
struct ISDKManagerUI : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{A7BBD8DF-D7AD-4B13-BE3B-65CE34EEF063}");
  // Starts the module of that ProgID for the SDK function in the window, which the manager
  // asks to host it (ISDKUIContainer::StartSDKUI).
  virtual HRESULT StartFunctionUI(std::string_view moduleProgId, std::int32_t sdkFunction,
                                  std::string_view invokeId,
                                  SdkTypeCatalog::ISDKUIContainer* container) = 0;
  // The window of that function and invoke identifier is going: the manager lets its UI go.
  virtual HRESULT ReleaseFunctionUI(std::int32_t functionId, std::string_view invokeId) = 0;
};

}  // namespace VXRHSDKCRVH__000INTERNALLib
