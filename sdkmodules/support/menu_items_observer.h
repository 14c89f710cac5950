// The observation of one DD menu's extended item list through the SDK manager, as the modules
// that take their variables from a menu hold it (the trend recorder, the save-to-file module).
//
// Contract:
// - attach(manager, access, menu, callback) answers true at once while attached. Else, each
//   failure counting as none: GetObjectID(access, menu), GetObjectObserver,
//   GetStdAttributeObserver(sdkAOMenuItemsExt) and the observer's Attach with the handle
//   kMenuObserverHandle and the callback; at the first none (a callback handle of 0 for the
//   last) what was got is let go and the answer is false. Attached, the observation is
//   disabled until enable().
// - detach() only while attached: the observer detached (while the callback handle is not 0)
//   and let go with the object observer and the identifier. enable() and disable() call the
//   observer's Enable or Disable while attached with a callback handle; else nothing. The
//   observer's errors go to the caller (after detach() has let everything go).
#pragma once

#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

// The handle a menu observer attaches with (the 32-bit pattern FFFFC0DE).
inline constexpr SdkTypeCatalog::SDKHANDLE kMenuObserverHandle = -16162;

class SDK_SUPPORT_API MenuItemsObserver {
 public:
  bool attach(SdkTypeCatalog::ISDKManager* manager, SdkTypeCatalog::enumSDKAccessType access,
              std::string_view menu, SdkTypeCatalog::ISDKObserverCallback* callback);
  void detach();
  void enable();
  void disable();
  bool attached() const { return attached_; }
  SdkTypeCatalog::SDKHANDLE callbackHandle() const { return handle_; }

 private:
  void letGo();

  plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> objectId_;
  plat::ComPtr<SdkTypeCatalog::ISDKObjectObserver> objectObserver_;
  plat::ComPtr<SdkTypeCatalog::ISDKObserver> observer_;
  SdkTypeCatalog::SDKHANDLE handle_ = 0;
  bool attached_ = false;
};

}  // namespace SdkModuleSupport
