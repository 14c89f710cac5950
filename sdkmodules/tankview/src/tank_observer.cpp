#include "sdkmodules/tankview/src/tank_observer.h"

#include <utility>

#include "platform/errors/errors.h"

namespace CRVTankView_E4 {
namespace {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

constexpr char kObserverSource[] = "clsVariableObserver";

// The slots made with the object: handle and attribute.
struct TankSlot {
  SDKHANDLE handle;
  sdk::enumSDKStdAttributeObserver attribute;
};
constexpr TankSlot kTankSlots[] = {
    {ATTR_OBSERVER_HANDLE_LABEL, sdk::sdkAOLabelRefString},
    {ATTR_OBSERVER_HANDLE_UNIT, sdk::sdkAOUnit},
    {ATTR_OBSERVER_HANDLE_VALUE, sdk::sdkAOValue},
    {ATTR_OBSERVER_HANDLE_AVAILABLE, sdk::sdkAOAvailable},
};

using SdkModuleSupport::keepChanged;

}  // namespace

clsVariableObserver::clsVariableObserver() {
  m_RangeMin.fill(Variant::null());
  m_RangeMax.fill(Variant::null());
  const plat::WeakRef<sdk::ISDKObserverCallback> self(this, *this);
  for (const TankSlot& s : kTankSlots) m_Slots.make(s.handle, s.attribute, self);
}

clsVariableObserver::~clsVariableObserver() {
  plat::ignoreErrors([&] { ObserverDisable(); }, [&] { Deattach(); });
}

Variant clsVariableObserver::RangeMax(std::int32_t Index) const {
  if (Index < 0 || static_cast<std::size_t>(Index) >= kRangePairs)
    plat::raiseError(plat::rt::SubscriptOutOfRange, kObserverSource);
  return m_RangeMax[static_cast<std::size_t>(Index)];
}

Variant clsVariableObserver::RangeMin(std::int32_t Index) const {
  if (Index < 0 || static_cast<std::size_t>(Index) >= kRangePairs)
    plat::raiseError(plat::rt::SubscriptOutOfRange, kObserverSource);
  return m_RangeMin[static_cast<std::size_t>(Index)];
}

void clsVariableObserver::Initialize(IVariableObserverCallBack* BOCallBack,
                                     std::string_view VarName, bool bOnlineStatus,
                                     sdk::ISDKLabelModule* pLabelModule) {
  m_CallBack = BOCallBack;
  m_strVariableName = VarName;
  m_Type = 0;
  m_AccessType = bOnlineStatus ? sdk::sdkATonline : sdk::sdkAToffline;
  m_LabelObservation.keep(pLabelModule);
}

void clsVariableObserver::Dispose() { m_CallBack.reset(); }

void clsVariableObserver::Deattach() { m_Slots.detach(); }

void clsVariableObserver::ObserverEnable() {
  m_Slots.enable();
  m_LabelObservation.start(this, m_AccessType, m_strVariableName);
}

void clsVariableObserver::ObserverDisable() {
  m_Slots.disable();
  m_LabelObservation.end();
}

bool clsVariableObserver::Attach(sdk::ISDKManager* SDKManager) {
  return m_Slots.attach(SDKManager, m_AccessType, m_strVariableName);
}

plat::HRESULT clsVariableObserver::Update(SDKHANDLE hObserver, const Variant& varNewValue) {
  return plat::boundary([&] {
    if (!update(hObserver, varNewValue) || !m_Available) return;
    if (plat::ComPtr<IVariableObserverCallBack> owner = m_CallBack.get())
      owner->Update(m_strVariableName, hObserver);
  });
}

plat::HRESULT clsVariableObserver::ReleaseLabelModule() {
  return plat::boundary([&] { m_LabelObservation.end(); });
}

// The labels the label module reports are not used.
plat::HRESULT clsVariableObserver::Update(SDKHANDLE, std::string_view) { return plat::S_OK; }

// Keeps the new value of the attribute; answers whether it is a change.
bool clsVariableObserver::update(SDKHANDLE hObserver, const Variant& varNewValue) {
  switch (hObserver) {
    case ATTR_OBSERVER_HANDLE_LABEL: return keepChanged(m_Label, varNewValue.toText());
    case ATTR_OBSERVER_HANDLE_UNIT: return keepChanged(m_Unit, varNewValue.toText());
    case ATTR_OBSERVER_HANDLE_VALUE: {
      Variant now = varNewValue.deref();
      const bool changed = !m_ValueReceived || SdkModuleSupport::valueChanged(m_Value, now);
      m_ValueReceived = true;
      m_Value = std::move(now);
      return changed;
    }
    case ATTR_OBSERVER_HANDLE_AVAILABLE: m_Available = varNewValue.toBool(); return true;
    case ATTR_OBSERVER_HANDLE_VALIDITY: return keepChanged(m_Validity, varNewValue.toBool());
    case ATTR_OBSERVER_HANDLE_TYPE: return keepChanged(m_Type, varNewValue.toI4());
    case ATTR_OBSERVER_HANDLE_RANGES:
      SdkModuleSupport::takeRanges(varNewValue.deref(), m_RangeMin, m_RangeMax, kObserverSource);
      m_RangeChanged = true;
      return true;
    default:  // the handling and any other handle
      return false;
  }
}

}  // namespace CRVTankView_E4
