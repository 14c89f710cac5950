#include "sdkmodules/trend/src/trend_variable.h"

#include <utility>

#include "platform/errors/errors.h"

namespace CRVHARTSDKTrend2 {
namespace {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

constexpr char kVariableSource[] = "CTrendVariable";
constexpr std::string_view kLabelModulePrefix = "Trend_";

// The attribute handles, by which updates are told apart.
constexpr SDKHANDLE kHandleValue = 1, kHandleUnit = 2, kHandleValidity = 3, kHandleHandling = 4,
                    kHandleLabel = 5, kHandleType = 6, kHandleAvailable = 7, kHandleRanges = 8;

// The slots made with the object: handle and attribute.
struct SlotOfAttribute {
  SDKHANDLE handle;
  sdk::enumSDKStdAttributeObserver attribute;
};
constexpr SlotOfAttribute kSlots[] = {
    {kHandleValue, sdk::sdkAOValue},       {kHandleUnit, sdk::sdkAOUnit},
    {kHandleValidity, sdk::sdkAOValidity}, {kHandleHandling, sdk::sdkAOHandling},
    {kHandleLabel, sdk::sdkAOLabel},       {kHandleRanges, sdk::sdkAORanges},
};

using SdkModuleSupport::keepChanged;

}  // namespace

CTrendVariable::CTrendVariable() {
  m_RangeMin.fill(Variant::null());
  m_RangeMax.fill(Variant::null());
  const plat::WeakRef<sdk::ISDKObserverCallback> self(this, *this);
  for (const SlotOfAttribute& s : kSlots) {
    auto observer = std::make_unique<SdkModuleSupport::clsAttrObserver>();
    observer->Init(s.attribute, self, s.handle);
    m_AttrObservers[static_cast<std::size_t>(s.handle - 1)] = std::move(observer);
  }
}

Variant CTrendVariable::RangeMax(std::uint8_t Index) const {
  if (Index >= kRangePairs) plat::raiseError(plat::rt::SubscriptOutOfRange, kVariableSource);
  return m_RangeMax[Index];
}

Variant CTrendVariable::RangeMin(std::uint8_t Index) const {
  if (Index >= kRangePairs) plat::raiseError(plat::rt::SubscriptOutOfRange, kVariableSource);
  return m_RangeMin[Index];
}

bool CTrendVariable::Initialize(IVariableCallBack* BOCallBack, std::string_view VarName,
                                bool bOnlineStatus, sdk::ISDKLabelModule* pLabelModule) {
  m_CallBack = BOCallBack;
  m_VarName = VarName;
  m_VarType = 0;
  m_AccessType = bOnlineStatus ? sdk::sdkATonline : sdk::sdkAToffline;
  if (pLabelModule) m_LabelModule = pLabelModule;
  return false;
}

bool CTrendVariable::Attach(sdk::ISDKManager* SDKManager, std::uint8_t Index) {
  if (m_Attached) return true;
  m_CurveIndex = Index;
  if (SDKManager) {
    plat::ComPtr<sdk::ISDKDDObjectID> id;
    if (plat::succeeded(SDKManager->GetObjectID(m_AccessType, m_VarName, id.put())))
      m_ObjectID = std::move(id);
    if (m_ObjectID) {
      plat::ComPtr<sdk::ISDKObjectObserver> observer;
      if (plat::succeeded(SDKManager->GetObjectObserver(m_ObjectID.get(), observer.put())))
        m_ObjectObserver = std::move(observer);
    }
  }
  if (!m_ObjectObserver) {
    m_ObjectID.reset();
    return false;
  }
  for (const auto& slot : m_AttrObservers)
    if (slot && !slot->CreateAttrObserver(m_ObjectObserver.get())) return false;
  m_Attached = true;
  return true;
}

void CTrendVariable::Deattach() {
  if (!m_Attached) return;
  for (const auto& slot : m_AttrObservers)
    if (slot) slot->Deattach();
  m_ObjectObserver.reset();
  m_ObjectID.reset();
  m_Attached = false;
}

void CTrendVariable::ObserverEnable() {
  for (const auto& slot : m_AttrObservers)
    if (slot) slot->Enable();
  startLabelObservation();
}

void CTrendVariable::ObserverDisable() {
  for (const auto& slot : m_AttrObservers)
    if (slot) slot->Disable();
  endLabelObservation();
}

void CTrendVariable::startLabelObservation() {
  if (!m_LabelModule) return;
  SDKHANDLE handle = -1;
  plat::check(m_LabelModule->Attach(this, std::string(kLabelModulePrefix) + m_VarName, &handle),
              kVariableSource);
  m_LabelModuleHandle = handle;
  std::int32_t observation = -1, status = 0;
  plat::check(m_LabelModule->StartLabelObservation(m_LabelModuleHandle, m_AccessType, m_VarName, "",
                                                   "", 0, &observation, &status),
              kVariableSource);
  m_LabelObservation = observation;
}

void CTrendVariable::endLabelObservation() {
  if (!m_LabelModule || m_LabelModuleHandle < 0) return;
  if (m_LabelObservation >= 0) {
    const std::int32_t observation = m_LabelObservation;
    plat::ignoreErrors([&] { plat::check(m_LabelModule->StopObservation(observation)); });
    m_LabelObservation = -1;
  }
  plat::check(m_LabelModule->Detach(m_LabelModuleHandle), kVariableSource);
  m_LabelModuleHandle = -1;
  m_LabelModule.reset();
}

void CTrendVariable::Dispose() {
  // A variable detached before has no observation left to disable: its slots keep their
  // handles, which the manager no longer knows.
  if (m_Attached)
    ObserverDisable();
  else
    endLabelObservation();
  Deattach();
  m_ObjectID.reset();
  m_ObjectObserver.reset();
  for (auto& slot : m_AttrObservers) {
    if (!slot) continue;
    slot->Dispose(m_VarName);
    slot.reset();
  }
  m_VarType = 0;
  m_ConstantUnit.clear();
  m_Available = false;
  m_CallBack.reset();
}

void CTrendVariable::tellOwner() {
  if (plat::ComPtr<IVariableCallBack> owner = m_CallBack.get()) {
    std::string name = m_VarName;
    owner->UpdateCurve(name);
  }
}

plat::HRESULT CTrendVariable::Update(SDKHANDLE hObserver, const Variant& varNewValue) {
  return plat::boundary([&] {
    if (update(hObserver, varNewValue)) tellOwner();
  });
}

plat::HRESULT CTrendVariable::ReleaseLabelModule() {
  return plat::boundary([&] { endLabelObservation(); });
}

plat::HRESULT CTrendVariable::Update(SDKHANDLE, std::string_view bstrCurrentLabel) {
  return plat::boundary([&] {
    if (keepChanged(m_Label, std::string(bstrCurrentLabel))) tellOwner();
  });
}

// Keeps the new value of the attribute; answers whether it is a change.
bool CTrendVariable::update(SDKHANDLE hObserver, const Variant& varNewValue) {
  switch (hObserver) {
    case kHandleValue: {
      Variant now = varNewValue.deref();
      const bool changed = SdkModuleSupport::valueChanged(m_Value, now);
      m_Value = std::move(now);
      return changed;
    }
    case kHandleUnit: return keepChanged(m_Unit, varNewValue.toText());
    case kHandleValidity: return keepChanged(m_Valid, varNewValue.toBool());
    case kHandleLabel: return keepChanged(m_Label, varNewValue.toText());
    case kHandleType: return keepChanged(m_VarType, varNewValue.toI4());
    case kHandleAvailable: return keepChanged(m_Available, varNewValue.toBool());
    case kHandleRanges: return !m_RangesReceived && takeRanges(varNewValue.deref());
    default:  // the handling and any other handle
      return false;
  }
}

// The range ends in turn, Null entries skipped: lower, upper, lower ... into pairs 0 to 5.
bool CTrendVariable::takeRanges(const Variant& ranges) {
  if (!ranges.isArray())
    plat::raiseError(plat::rt::TypeMismatch, kVariableSource, "The ranges are no list");
  const plat::SafeArray& list = ranges.array();
  std::size_t k = 0;
  bool lowerDue = true;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Variant end = list.at(i);
    if (end.isNull()) continue;
    if (k >= kRangePairs) plat::raiseError(plat::rt::SubscriptOutOfRange, kVariableSource);
    if (lowerDue) {
      m_RangeMin[k] = std::move(end);
    } else {
      m_RangeMax[k] = std::move(end);
      ++k;
    }
    lowerDue = !lowerDue;
  }
  m_RangeChanged = true;
  m_RangesReceived = true;
  return true;
}

}  // namespace CRVHARTSDKTrend2
