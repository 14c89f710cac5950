// The menu observer: the item list of the DD menu whose variables the trend records, observed
// through the SDK manager, telling the control the menu's variables whenever they change.
//
// Contract:
// - Attach(manager) keeps the manager, then answers True at once when attached; else, each
//   failure counting as none: GetObjectID (access type of Initialize: online 0, offline 1),
//   GetObjectObserver, GetStdAttributeObserver(sdkAOMenuItemsExt) and the observer's Attach
//   with the handle -16162 and this object; what was got is let go and the answer is False at
//   the first none (a callback handle of 0 for the last).
// - Deattach only when attached: the observer detached (while the callback handle is not 0)
//   and let go with the object observer and identifier. ObserverEnable / ObserverDisable enable
//   or disable the observer while attached with a callback handle; else nothing. The
//   observer's errors go to the caller. Dispose lets the names, the manager and the owner go.
//   An object that ends runs ObserverDisable and then Deattach (errors ignored).
// - An update (whatever its handle): the value is a two-dimensional array, walked in storage
//   order (first index fastest) with a count c from 0; a text met at count c is a variable's
//   name when element (c, 2) equals 0. When those names, in walk order, differ from the ones
//   last reported (in length, or a name at some place, case counting), they are kept and the
//   owner is told UpdateMenuVariables(names); else nothing. A value that is no two-dimensional
//   array fails the update with 13 and changes nothing; so does an element (c, 2) the array
//   does not have (9).
// - The owner is a back reference (plat::WeakRef); an owner that is gone hears nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/weak_ref.h"
#include "sdkmodules/support/menu_items_observer.h"
#include "sdkmodules/trend/src/trend_interfaces.h"

namespace CRVHARTSDKTrend2 {

// The handle the menu observer attaches with (the 32-bit pattern FFFFC0DE).
using SdkModuleSupport::kMenuObserverHandle;

class CTrendMenu final
    : public plat::Implements<SdkTypeCatalog::ISDKObserverCallback, plat::WeakReferenceable> {
 public:
  ~CTrendMenu() override;

  void Initialize(std::string_view MenuName, IMenuUpdateCallBack* CallBack, bool bOnlineStatus);
  bool Attach(SdkTypeCatalog::ISDKManager* SDKManager);
  void Deattach();
  void ObserverEnable();
  void ObserverDisable();
  void Dispose();

  plat::HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver,
                       const plat::Variant& varNewValue) override;

 private:
  std::string m_MenuName;
  plat::WeakRef<IMenuUpdateCallBack> m_CallBack;
  SdkTypeCatalog::enumSDKAccessType m_AccessType = SdkTypeCatalog::sdkATonline;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> m_SDKManager;
  // The menu's object identifier, object observer and item-list observer with its handle.
  SdkModuleSupport::MenuItemsObserver m_Observation;
  std::vector<std::string> m_Variables;
};

}  // namespace CRVHARTSDKTrend2
