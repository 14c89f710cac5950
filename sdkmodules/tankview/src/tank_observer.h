// The tank view's observer of one device variable, by name, through the SDK manager's attribute
// observers: it keeps the latest label, unit, value and availability and tells its owner which
// variable changed through which attribute.
//
// Contract:
// - Slots 1 to 4 are made with the object: 1 the label (sdkAOLabelRefString), 2 the unit
//   (sdkAOUnit), 3 the value (sdkAOValue), 4 the availability (sdkAOAvailable); 5 to 8 stay
//   empty.
// - An attribute update by handle: 1 and 2 keep the label or the unit as text, a change when
//   the text differs; 3 keeps the value, a change the first time and then when it differs from
//   the one kept (SdkModuleSupport::valueChanged); 4 keeps the availability (not 0 is True),
//   always a change; 5 keeps the validity (not 0), a change when it differs; 7 the type as a
//   32-bit number, a change when it differs; 8 the ranges (below), always a change; 6 and any
//   other handle: nothing. A change reaches the owner (Update with the name and the handle)
//   only while Available is True, so nothing arrives before an availability other than 0, which
//   itself arrives with handle 4. A text of Null or a type that is no number fails the update
//   to the manager, nothing kept.
// - Ranges: the value is an array walked in storage order, Null entries skipped, the others in
//   pairs into RangeMin and RangeMax of indexes 0 to 5; RangeChanged is set. A value that is no
//   array raises 13, a seventh pair 9 (the pairs before it stay). RangeMin and RangeMax of
//   another index than 0 to 5 raise 9.
// - Attach, Deattach, ObserverEnable and ObserverDisable as SdkModuleSupport::AttributeSlots
//   (slots 1 to 5); ObserverEnable starts, ObserverDisable ends the label observation of a label
//   module given to Initialize (SdkModuleSupport::LabelObservation; the labels it reports are
//   not used). ReleaseLabelModule ends it too.
// - Dispose lets the owner go. The owner is a back reference (plat::WeakRef): the manager holds
//   the observer while it is attached, the observer never holds its owner.
// - The observer that ends disables and detaches what it still holds, errors ignored.
// - Everything runs on the apartment thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/weak_ref.h"
#include "sdkmodules/support/attribute_slots.h"

namespace CRVTankView_E4 {

using SdkTypeCatalog::SDKHANDLE;

inline constexpr SDKHANDLE ATTR_OBSERVER_HANDLE_LABEL = 1, ATTR_OBSERVER_HANDLE_UNIT = 2,
                           ATTR_OBSERVER_HANDLE_VALUE = 3, ATTR_OBSERVER_HANDLE_AVAILABLE = 4,
                           ATTR_OBSERVER_HANDLE_VALIDITY = 5, ATTR_OBSERVER_HANDLE_HANDLING = 6,
                           ATTR_OBSERVER_HANDLE_TYPE = 7, ATTR_OBSERVER_HANDLE_RANGES = 8;
inline constexpr std::size_t kRangePairs = 6;

// The owner of variable observers: told the variable's name and the handle of a change. A
// failure it raises goes back to the manager's update.
struct IVariableObserverCallBack : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{3C1E6A52-9D4B-4B7E-8F21-5A0D7C94E611}");
  virtual void Update(const std::string& VarName, SDKHANDLE hObserver) = 0;
};

class clsVariableObserver final
    : public plat::Implements<SdkTypeCatalog::ISDKObserverCallback,
                              SdkTypeCatalog::ISDKLabelModuleCB, plat::WeakReferenceable> {
 public:
  clsVariableObserver();
  ~clsVariableObserver() override;

  bool RangeChanged() const { return m_RangeChanged; }
  void RangeChanged(bool changed) { m_RangeChanged = changed; }
  bool Available() const { return m_Available; }
  plat::Variant RangeMax(std::int32_t Index) const;
  plat::Variant RangeMin(std::int32_t Index) const;
  const plat::Variant& Value() const { return m_Value; }
  const std::string& VariableLabel() const { return m_Label; }
  const std::string& VariableUnit() const { return m_Unit; }
  const std::string& ConstantUnit() const { return m_ConstantUnit; }
  bool VariableValidity() const { return m_Validity; }
  const std::string& VariableName() const { return m_strVariableName; }
  std::int32_t VariableType() const { return m_Type; }
  bool Attached() const { return m_Slots.attached(); }

  void Initialize(IVariableObserverCallBack* BOCallBack, std::string_view VarName,
                  bool bOnlineStatus, SdkTypeCatalog::ISDKLabelModule* pLabelModule);
  void Dispose();
  void Deattach();
  void ObserverEnable();
  void ObserverDisable();
  bool Attach(SdkTypeCatalog::ISDKManager* SDKManager);

  // ISDKObserverCallback: an attribute update.
  plat::HRESULT Update(SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
  // ISDKLabelModuleCB.
  plat::HRESULT ReleaseLabelModule() override;
  plat::HRESULT Update(SDKHANDLE hHandle, std::string_view bstrCurrentLabel) override;

 private:
  bool update(SDKHANDLE hObserver, const plat::Variant& varNewValue);

  plat::WeakRef<IVariableObserverCallBack> m_CallBack;
  std::string m_strVariableName;
  SdkTypeCatalog::enumSDKAccessType m_AccessType = SdkTypeCatalog::sdkATonline;
  SdkModuleSupport::AttributeSlots m_Slots;
  SdkModuleSupport::LabelObservation m_LabelObservation;
  bool m_ValueReceived = false;
  std::string m_Label;
  std::string m_Unit;
  plat::Variant m_Value;
  bool m_Available = false;
  bool m_Validity = false;
  std::int32_t m_Type = 0;
  std::array<plat::Variant, kRangePairs> m_RangeMin, m_RangeMax;
  bool m_RangeChanged = false;
  std::string m_ConstantUnit;
};

}  // namespace CRVTankView_E4
