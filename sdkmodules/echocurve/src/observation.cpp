#include "sdkmodules/echocurve/src/observation.h"

#include <utility>

#include "platform/errors/errors.h"

namespace ECHO_CURVE_GUI {
namespace {

namespace sdk = SdkTypeCatalog;

constexpr std::string_view kObserverSource = "clsAttrObserver";

// Whether a new value of the value attribute counts as a change: the two compare unequal; a
// pair that cannot be compared (arrays, errors) counts as unequal, a Null as neither.
bool valueChanged(const plat::Variant& kept, const plat::Variant& now) {
  plat::VarCmp c = plat::VarCmp::Lt;
  if (plat::ignoreErrors([&] { c = plat::compare(kept, now); }) != 0) return true;
  return c == plat::VarCmp::Lt || c == plat::VarCmp::Gt;
}

}  // namespace

// ---- clsAttrObserver ------------------------------------------------------------------------

void clsAttrObserver::Init(sdk::enumSDKStdAttributeObserver AttrType,
                           sdk::ISDKObserverCallback* CallBack, SDKHANDLE Handle) {
  m_AttrType = AttrType;
  m_CallBack = CallBack;
  m_Handle = Handle;
  m_hCallback = 0;
}

bool clsAttrObserver::CreateAttrObserver(sdk::ISDKObjectObserver* ObjectObserver) {
  // An error of the call leaves the observer as it was; an answer of none is taken.
  if (ObjectObserver) {
    plat::ComPtr<sdk::ISDKObserver> observer;
    if (plat::succeeded(ObjectObserver->GetStdAttributeObserver(m_AttrType, observer.put())))
      m_Observer = std::move(observer);
  }
  return m_Observer ? Attach() : false;
}

bool clsAttrObserver::Attach() {
  if (!m_Observer) return false;
  SDKHANDLE handle = 0;
  plat::check(m_Observer->Attach(m_Handle, m_CallBack, &handle), kObserverSource);
  m_hCallback = handle;
  if (m_hCallback == 0) m_Observer.reset();
  return static_cast<bool>(m_Observer);
}

void clsAttrObserver::Enable() {
  if (m_Observer && m_hCallback != 0) plat::check(m_Observer->Enable(m_hCallback), kObserverSource);
}

void clsAttrObserver::Disable() {
  if (m_Observer && m_hCallback != 0)
    plat::check(m_Observer->Disable(m_hCallback), kObserverSource);
}

void clsAttrObserver::Detach() {
  if (m_Observer && m_hCallback != 0) plat::check(m_Observer->Detach(m_hCallback), kObserverSource);
}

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
  observer->Init(AttrType, this, Handle);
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
    if (slot) slot->Detach();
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

namespace {
// Keeps the new value; answers whether it differs from the one kept.
template <class T>
bool keep(T& kept, T now) {
  const bool changed = kept != now;
  kept = std::move(now);
  return changed;
}
}  // namespace

// Keeps the new value of the attribute; answers whether the owner is told.
bool clsVariableObserver::update(SDKHANDLE hObserver, const plat::Variant& varNewValue) {
  switch (hObserver) {
    case ATTR_OBSERVER_HANDLE_VALUE: {
      const bool inform = !m_IsFirstUpdateDone || valueChanged(value_, varNewValue);
      m_IsFirstUpdateDone = true;
      value_ = varNewValue.deref();
      return inform;
    }
    case ATTR_OBSERVER_HANDLE_UNIT: return keep(unit_, varNewValue.toText());
    case ATTR_OBSERVER_HANDLE_VALIDITY: return keep(validity_, varNewValue.toBool());
    case ATTR_OBSERVER_HANDLE_LABEL: return keep(label_, varNewValue.toText());
    case ATTR_OBSERVER_HANDLE_TYPE: return keep(type_, varNewValue.toI4());
    case ATTR_OBSERVER_HANDLE_AVAILABLE: return keep(available_, varNewValue.toBool());
    default:  // handling, ranges and any other handle
      return false;
  }
}

// ---- clsObservation -------------------------------------------------------------------------

void clsObservation::Init(IObservationCB* CallBack) { m_CallBack = CallBack; }

namespace {
// The variable observer a collection item holds.
clsVariableObserver* observerIn(const plat::Variant& item) {
  return static_cast<clsVariableObserver*>(item.objectPtr());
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
  m_Variables.Add(plat::Variant(plat::ComPtr<plat::Unknown>(observer)),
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
