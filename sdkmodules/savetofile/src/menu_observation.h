// clsMenuObservation: the DD menu whose variables the report lists, observed through the SDK
// manager; its owner hears the names of the menu's variables, in menu order, once per
// observation it enables.
//
// Contract:
// - Initialize keeps the menu's name, the owner (kept weakly) and the access type (online 0,
//   offline 1). Attach(manager) keeps the manager and attaches the item-list observation
//   (SdkModuleSupport::MenuItemsObserver: true at once while attached); attached, the
//   observation stays disabled until Enable(true). Enable(false) disables it, Detach ends it;
//   neither does anything while not attached. Deinitialize, while a manager is held, disables
//   and detaches and lets the names, the owner, the manager and the observation go.
// - Update (whatever its handle) first disables the observation; an update that comes while
//   another is being handled is dropped. The value must be a two-dimensional array (else the
//   update fails with 13 and tells nothing), one row per menu item: the names of the rows whose
//   column 0 is a text and whose column 2 equals 0 (by the automation runtime's comparison: an
//   empty value counts as 0, a value that cannot be compared does not) are collected in row order.
//   When they differ from the names told last (in length or at some place, case counting) they are
//   kept and the owner is told them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/weak_ref.h"
#include "sdkmodules/support/menu_items_observer.h"

namespace TKCRVSaveToFile {

// The owner of a menu observation: told the names of the menu's variables.
struct IMenuUpdateCallBack : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{3D0C6F7A-2B8E-4E51-9A43-71C5D0E9B612}");
  virtual void OnUpdateMenu(const std::vector<std::string>& Variables) = 0;
};

class clsMenuObservation final : public plat::Implements<SdkTypeCatalog::ISDKObserverCallback> {
 public:
  ~clsMenuObservation() override;

  void Initialize(std::string_view MenuName, IMenuUpdateCallBack* CallBack, std::int32_t Access);
  bool Attach(SdkTypeCatalog::ISDKManager* SDKManager);
  void Detach();
  void Enable(bool IsEnable);
  void Deinitialize();
  const std::vector<std::string>& Variables() const { return m_Variables; }

  plat::HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver,
                       const plat::Variant& varNewValue) override;

 private:
  std::string m_MenuName;
  plat::WeakRef<IMenuUpdateCallBack> m_CallBack;
  std::int32_t m_Access = SdkTypeCatalog::sdkATonline;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> m_SDKManager;
  SdkModuleSupport::MenuItemsObserver m_Observation;
  bool m_IsBusy = false;
  std::vector<std::string> m_Variables;
};

}  // namespace TKCRVSaveToFile
