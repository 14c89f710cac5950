#include "sdkmodules/echocurve/src/observation.h"

#include <utility>

#include "platform/errors/errors.h"

namespace ECHO_CURVE_GUI {
namespace {

namespace sdk = SdkTypeCatalog;

}  // namespace

// ---- clsVariableObserver --------------------------------------------------------------------

clsVariableObserver::clsVariableObserver() {
  InitializeObserverArrayElement(ATTR_OBSERVER_HANDLE_VALUE, sdk::sdkAOValue);
}

clsVariableObserver::~clsVariableObserver() {
  plat::ignoreErrors([&] { ObserverDisable(); }, [&] { Detach(); });
}

void clsVariableObserver::InitializeObserverArrayElement(
    SDKHANDLE Handle, sdk::enumSDKStdAttributeObserver AttrType) {
  auto observer = std::make_unique<clsAttrObserver>();
  observer->Init(AttrType, plat::WeakRef<sdk::ISDKObserverCallback>(this, *this), Handle);
  m_AttrObservers[static_cast<std::size_t>(Handle - 1)] = std::move(observer);
}

bool clsVariableObserver::Init(IVariableCallBack* CallBack, std::string_view Name, bool IsOnline) {
  m_CallBack = CallBack;
  m_strVariableName = Name;
  type_ = 0;
  m_AccessType = IsOnline ? sdk::sdkATonline : sdk::sdkAToffline;
  return true;
}

bool clsVariableObserver::Attach(sdk::ISDKManager* SDKManager) {
  if (m_bAttached) return true;
  if (!SDKManager) return false;
  plat::ComPtr<sdk::ISDKDDObjectID> id;
  if (plat::failed(SDKManager->GetObjectID(m_AccessType, m_strVariableName, id.put())) || !id)
    return false;
  m_objVarObjectID = std::move(id);
  plat::ComPtr<sdk::ISDKObjectObserver> observer;
  if (plat::failed(SDKManager->GetObjectObserver(m_objVarObjectID.get(), observer.put())) ||
      !observer) {
    m_objVarObjectID.reset();
    return false;
  }
  m_objVarObjectObserver = std::move(observer);
  for (const std::unique_ptr<clsAttrObserver>& slot : m_AttrObservers)
    if (slot && !slot->CreateAttrObserver(m_objVarObjectObserver.get())) return false;
  m_bAttached = true;
  return true;
}

void clsVariableObserver::Detach() {
  if (!m_bAttached) return;
  for (const std::unique_ptr<clsAttrObserver>& slot : m_AttrObservers)
    if (slot) slot->Deattach();
  m_objVarObjectObserver.reset();
  m_objVarObjectID.reset();
  m_bAttached = false;
}

void clsVariableObserver::ObserverEnable() {
  for (const std::unique_ptr<clsAttrObserver>& slot : m_AttrObservers)
    if (slot) slot->Enable();
}

void clsVariableObserver::ObserverDisable() {
  for (const std::unique_ptr<clsAttrObserver>& slot : m_AttrObservers)
    if (slot) slot->Disable();
}

plat::HRESULT clsVariableObserver::Update(SDKHANDLE hObserver, const plat::Variant& varNewValue) {
  return plat::boundary([&] {
    if (!update(hObserver, varNewValue)) return;
    if (plat::ComPtr<IVariableCallBack> owner = m_CallBack.get()) {
      std::string name = m_strVariableName;
      owner->Update(name, hObserver);
    }
  });
}

// Keeps the new value of the attribute; answers whether the owner is told.
bool clsVariableObserver::update(SDKHANDLE hObserver, const plat::Variant& varNewValue) {
  using SdkModuleSupport::keepChanged;
  switch (hObserver) {
    case ATTR_OBSERVER_HANDLE_VALUE: {
      const bool inform =
          !m_IsFirstUpdateDone || SdkModuleSupport::valueChanged(value_, varNewValue);
      m_IsFirstUpdateDone = true;
      value_ = varNewValue.deref();
      return inform;
    }
    case ATTR_OBSERVER_HANDLE_UNIT: return keepChanged(unit_, varNewValue.toText());
    case ATTR_OBSERVER_HANDLE_VALIDITY: return keepChanged(validity_, varNewValue.toBool());
    case ATTR_OBSERVER_HANDLE_LABEL: return keepChanged(label_, varNewValue.toText());
    case ATTR_OBSERVER_HANDLE_TYPE: return keepChanged(type_, varNewValue.toI4());
    case ATTR_OBSERVER_HANDLE_AVAILABLE: return keepChanged(available_, varNewValue.toBool());
    default:  // handling, ranges and any other handle
      return false;
  }
}

// ---- clsObservation -------------------------------------------------------------------------

void clsObservation::Init(IObservationCB* CallBack) { m_CallBack = CallBack; }

namespace {
// The variable observer a collection item holds: the item is the observer's identity, its
// first interface.
clsVariableObserver* observerIn(const plat::Variant& item) {
  return static_cast<clsVariableObserver*>(
      static_cast<sdk::ISDKObserverCallback*>(item.objectPtr()));
}
}  // namespace

template <class Step>
void clsObservation::eachVariable(Step step) {
  // A walk over a copy of the items, which holds them: a step that changes the collection
  // does not disturb it.
  for (const plat::Variant& item : m_Variables.Items())
    if (clsVariableObserver* v = observerIn(item)) step(*v);
}

void clsObservation::InitVariable(const std::string& Name) {
  auto observer = plat::makeObject<clsVariableObserver>();
  observer->Init(this, Name, true);
  m_Variables.Add(plat::Variant(plat::ComPtr<plat::Unknown>(observer->identity())),
                  plat::Variant(observer->VariableName()));
}

void clsObservation::BeginObservation(sdk::ISDKManager* SDKManager,
                                      std::span<const std::string> VariableNames) {
  m_Manager = SDKManager;
  m_Variables = plat::Collection();
  for (const std::string& name : VariableNames) InitVariable(name);
  eachVariable([&](clsVariableObserver& v) { v.Attach(m_Manager.get()); });
  eachVariable([](clsVariableObserver& v) { v.ObserverEnable(); });
}

void clsObservation::Dispose() {
  eachVariable([](clsVariableObserver& v) { v.ObserverDisable(); });
  eachVariable([](clsVariableObserver& v) { v.Detach(); });
  m_CallBack.reset();
  m_Manager.reset();
  m_Variables = plat::Collection();
}

plat::ComPtr<clsVariableObserver> clsObservation::Variable(std::string_view name) const {
  plat::Variant item;
  if (!m_Variables.TryItem(plat::Variant(std::string(name)), &item)) return {};
  return plat::ComPtr<clsVariableObserver>(observerIn(item));
}

void clsObservation::Update(std::string& VarName, SDKHANDLE hObserver) {
  const plat::ComPtr<clsVariableObserver> variable = Variable(VarName);
  if (!variable) return;
  if (plat::ComPtr<IObservationCB> owner = m_CallBack.get())
    owner->Update(VarName, hObserver, *variable);
}

}  // namespace ECHO_CURVE_GUI
