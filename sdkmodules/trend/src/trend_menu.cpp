#include "sdkmodules/trend/src/trend_menu.h"

#include <utility>

#include "platform/errors/errors.h"

namespace CRVHARTSDKTrend2 {
namespace {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

constexpr std::string_view kMenuSource = "CTrendMenu";
constexpr std::int32_t kKindField = 2;

// The names of the menu's variables in an item list, in walk order.
std::vector<std::string> variablesIn(const Variant& items) {
  if (!items.isArray() || items.array().dims() != 2)
    plat::raiseError(plat::rt::TypeMismatch, std::string(kMenuSource),
                     "The menu items are no two-dimensional array");
  const plat::SafeArray& list = items.array();
  const Variant variableKind(std::int32_t{0});
  std::vector<std::string> names;
  for (std::size_t c = 0; c < list.size(); ++c) {
    const Variant element = list.at(c);
    if (!element.isString()) continue;
    if (plat::compare(list.get(static_cast<std::int32_t>(c), kKindField), variableKind) ==
        plat::VarCmp::Eq)
      names.push_back(element.str());
  }
  return names;
}

}  // namespace

CTrendMenu::~CTrendMenu() {
  plat::ignoreErrors([&] { ObserverDisable(); }, [&] { Deattach(); });
}

void CTrendMenu::Initialize(std::string_view MenuName, IMenuUpdateCallBack* CallBack,
                            bool bOnlineStatus) {
  m_MenuName = MenuName;
  m_CallBack = CallBack;
  m_AccessType = bOnlineStatus ? sdk::sdkATonline : sdk::sdkAToffline;
}

void CTrendMenu::releaseObservation() {
  m_Observer.reset();
  m_ObjectObserver.reset();
  m_ObjectID.reset();
}

bool CTrendMenu::Attach(sdk::ISDKManager* SDKManager) {
  m_SDKManager = SDKManager;
  if (m_Attached) return true;
  if (!m_SDKManager) return false;
  plat::ComPtr<sdk::ISDKDDObjectID> id;
  if (plat::failed(m_SDKManager->GetObjectID(m_AccessType, m_MenuName, id.put())) || !id)
    return false;
  m_ObjectID = std::move(id);
  plat::ComPtr<sdk::ISDKObjectObserver> objectObserver;
  if (plat::failed(m_SDKManager->GetObjectObserver(m_ObjectID.get(), objectObserver.put())) ||
      !objectObserver) {
    releaseObservation();
    return false;
  }
  m_ObjectObserver = std::move(objectObserver);
  plat::ComPtr<sdk::ISDKObserver> observer;
  if (plat::failed(
          m_ObjectObserver->GetStdAttributeObserver(sdk::sdkAOMenuItemsExt, observer.put())) ||
      !observer) {
    releaseObservation();
    return false;
  }
  m_Observer = std::move(observer);
  m_Handle = 0;
  sdk::SDKHANDLE handle = 0;
  if (plat::succeeded(m_Observer->Attach(kMenuObserverHandle, this, &handle))) m_Handle = handle;
  if (m_Handle == 0) {
    releaseObservation();
    return false;
  }
  m_Attached = true;
  return true;
}

void CTrendMenu::Deattach() {
  if (!m_Attached) return;
  if (m_Observer) {
    if (m_Handle != 0) plat::check(m_Observer->Detach(m_Handle), kMenuSource);
    m_Observer.reset();
  }
  m_Handle = 0;
  m_ObjectObserver.reset();
  m_ObjectID.reset();
  m_Attached = false;
}

void CTrendMenu::ObserverEnable() {
  if (m_Attached && m_Observer && m_Handle != 0)
    plat::check(m_Observer->Enable(m_Handle), kMenuSource);
}

void CTrendMenu::ObserverDisable() {
  if (m_Attached && m_Observer && m_Handle != 0)
    plat::check(m_Observer->Disable(m_Handle), kMenuSource);
}

void CTrendMenu::Dispose() {
  m_Variables.clear();
  m_SDKManager.reset();
  m_CallBack.reset();
}

plat::HRESULT CTrendMenu::Update(sdk::SDKHANDLE, const Variant& varNewValue) {
  return plat::boundary([&] {
    std::vector<std::string> names = variablesIn(varNewValue.deref());
    if (names == m_Variables) return;
    m_Variables = std::move(names);
    if (plat::ComPtr<IMenuUpdateCallBack> owner = m_CallBack.get())
      owner->UpdateMenuVariables(m_Variables);
  });
}

}  // namespace CRVHARTSDKTrend2
