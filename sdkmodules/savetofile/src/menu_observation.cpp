#include "sdkmodules/savetofile/src/menu_observation.h"

#include "platform/errors/errors.h"
#include "sdkmodules/savetofile/src/trace.h"

namespace TKCRVSaveToFile {
namespace {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

constexpr std::string_view kObservationSource = "clsMenuObservation";
constexpr std::int32_t kNameColumn = 0, kKindColumn = 2;

// Whether a kind value marks a variable: equal to 0 by the automation runtime's comparison (an
// empty value is 0); a value that cannot be compared does not.
bool isVariableKind(const Variant& kind) {
  bool zero = false;
  plat::ignoreErrors(
      [&] { zero = plat::compare(kind, Variant(std::int32_t{0})) == plat::VarCmp::Eq; });
  return zero;
}

// The names of the menu's variables in an item list, in row order.
std::vector<std::string> variablesIn(const Variant& items) {
  if (!items.isArray() || items.array().dims() != 2)
    plat::raiseError(plat::rt::TypeMismatch, std::string(kObservationSource),
                     "The menu items are no two-dimensional array");
  const plat::SafeArray& list = items.array();
  std::vector<std::string> names;
  for (std::int32_t row = list.lower(1); row <= list.upper(1); ++row) {
    const Variant name = list.get(row, kNameColumn);
    if (name.isString() && isVariableKind(list.get(row, kKindColumn))) names.push_back(name.str());
  }
  return names;
}

}  // namespace

clsMenuObservation::~clsMenuObservation() {
  plat::ignoreErrors([&] { m_Observation.disable(); }, [&] { m_Observation.detach(); });
}

void clsMenuObservation::Initialize(std::string_view MenuName, IMenuUpdateCallBack* CallBack,
                                    std::int32_t Access) {
  m_MenuName = std::string(MenuName);
  m_CallBack = CallBack;
  m_Access = Access;
}

bool clsMenuObservation::Attach(sdk::ISDKManager* SDKManager) {
  m_SDKManager = SDKManager;
  return m_Observation.attach(m_SDKManager.get(), static_cast<sdk::enumSDKAccessType>(m_Access),
                              m_MenuName, this);
}

void clsMenuObservation::Detach() { m_Observation.detach(); }

void clsMenuObservation::Enable(bool IsEnable) {
  if (IsEnable)
    m_Observation.enable();
  else
    m_Observation.disable();
}

void clsMenuObservation::Deinitialize() {
  if (!m_SDKManager) return;
  plat::ignoreErrors([&] { Enable(false); }, [&] { Detach(); });
  m_Variables.clear();
  m_CallBack.reset();
  m_SDKManager.reset();
  m_Observation = SdkModuleSupport::MenuItemsObserver();
}

plat::HRESULT clsMenuObservation::Update(sdk::SDKHANDLE, const Variant& varNewValue) {
  return plat::boundary([&] {
    // Every update ends the observation; the owner enables a new one for its next list.
    Enable(false);
    if (m_IsBusy) return;
    m_IsBusy = true;
    struct NotBusy {
      bool& busy;
      ~NotBusy() { busy = false; }
    } notBusy{m_IsBusy};
    std::vector<std::string> names = variablesIn(varNewValue.deref());
    mod_Logging::WriteTrace("clsMenuObservation::Update");
    if (names == m_Variables) return;
    m_Variables = std::move(names);
    if (plat::ComPtr<IMenuUpdateCallBack> owner = m_CallBack.get())
      owner->OnUpdateMenu(m_Variables);
  });
}

}  // namespace TKCRVSaveToFile
