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

bool CTrendMenu::Attach(sdk::ISDKManager* SDKManager) {
  m_SDKManager = SDKManager;
  return m_Observation.attach(m_SDKManager.get(), m_AccessType, m_MenuName, this);
}

void CTrendMenu::Deattach() { m_Observation.detach(); }

void CTrendMenu::ObserverEnable() { m_Observation.enable(); }

void CTrendMenu::ObserverDisable() { m_Observation.disable(); }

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
