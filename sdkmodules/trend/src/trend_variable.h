// The curve variable: one DD variable, by name, observed for the trend control through the SDK
// manager's attribute observers, keeping the latest value, unit, validity, label and ranges,
// with its label also from the SDK label module.
//
// Contract:
// - Eight slots of attribute observers, by handle 1 to 8; made with the object, slots 1 (value),
//   2 (unit), 3 (validity), 4 (handling), 5 (label) and 8 (ranges); 6 and 7 stay empty.
// - An attribute update by handle: 1 keeps the value, a change when it differs from the one
//   kept (SdkModuleSupport::valueChanged; the first value against the empty start); 2 and 5
//   keep the unit or the label as text, a change when the text differs; 3 and 7 keep validity
//   or availability (False for 0, else True), a change when that differs; 6 keeps the type as
//   a 32-bit number, a change when it differs; 4 and any other handle: nothing kept, no change.
//   Handle 8, taken once (later ones are ignored): the ranges, an array walked in storage order
//   with its Null entries skipped, lower and upper ends in turn into pairs 0 to 5; then
//   RangeChanged and the received flag are set, a change. A value that is no array raises 13,
//   a seventh pair 9: the pairs stored before stay, neither flag is set. A change tells the
//   owner UpdateCurve(name); an owner that is gone hears nothing. An update's failure goes back
//   to the manager.
// - RangeMin / RangeMax (Index 0 to 5) answer the stored end (Null when none); another index
//   raises 9. VariableLabel answers the label, or the name while the label is "".
// - Attach(manager, curve index): True at once when attached; else GetObjectID (by the access
//   type: online 0, offline 1) and GetObjectObserver, a failure of either counting as none;
//   without an object observer the identifier goes and the answer is False. Then each filled
//   slot in order makes its attribute observer; the first that fails answers False (the ones
//   before it stay attached, the variable does not count as attached). Deattach only when
//   attached: each slot detached, the identifier and object observer let go.
// - ObserverEnable enables each slot, then, with a label module, attaches to it as
//   "Trend_" + name and starts the observation of the name (access type, no language, no
//   scope, handle 0). ObserverDisable disables each slot, then, while attached to a label
//   module, stops the observation (its failure ignored), detaches and lets the label module go,
//   so that a later ObserverEnable observes no label. The label module's other failures and the
//   observers' go to the caller. ReleaseLabelModule ends the label observation as
//   ObserverDisable does. A label update keeps the text and tells the owner when it differs.
// - Dispose (a failure ends it there): ObserverDisable (of a variable detached before only the
//   label observation's end: its slots' handles name nothing any more), Deattach, the identifier
//   and object observer let go, each slot disposed (without a detach) and emptied, type 0, constant
//   unit
//   "", availability False, the owner let go.
// - The owner is a back reference (plat::WeakRef); the manager and the label module hold the
//   variable while it is registered with them. Everything runs on the apartment thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/weak_ref.h"
#include "sdkmodules/support/attr_observer.h"
#include "sdkmodules/trend/src/trend_interfaces.h"

namespace CRVHARTSDKTrend2 {

using SdkTypeCatalog::SDKHANDLE;

inline constexpr std::size_t kAttributeSlots = 8;
inline constexpr std::size_t kRangePairs = 6;

class CTrendVariable final
    : public plat::Implements<SdkTypeCatalog::ISDKObserverCallback,
                              SdkTypeCatalog::ISDKLabelModuleCB, plat::WeakReferenceable> {
 public:
  CTrendVariable();

  bool RangeChanged() const { return m_RangeChanged; }
  void RangeChanged(bool changed) { m_RangeChanged = changed; }
  bool Available() const { return m_Available; }
  plat::Variant RangeMax(std::uint8_t Index) const;
  plat::Variant RangeMin(std::uint8_t Index) const;
  const plat::Variant& Value() const { return m_Value; }
  std::string VariableLabel() const { return m_Label.empty() ? m_VarName : m_Label; }
  const std::string& VariableUnit() const { return m_Unit; }
  const std::string& ConstantUnit() const { return m_ConstantUnit; }
  bool VariableValidity() const { return m_Valid; }
  const std::string& VariableName() const { return m_VarName; }
  std::int32_t VariableType() const { return m_VarType; }

  void Dispose();
  bool Initialize(IVariableCallBack* BOCallBack, std::string_view VarName, bool bOnlineStatus,
                  SdkTypeCatalog::ISDKLabelModule* pLabelModule);
  void Deattach();
  void ObserverEnable();
  void ObserverDisable();
  bool Attach(SdkTypeCatalog::ISDKManager* SDKManager, std::uint8_t Index);

  // ISDKObserverCallback: an attribute update.
  plat::HRESULT Update(SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
  // ISDKLabelModuleCB.
  plat::HRESULT ReleaseLabelModule() override;
  plat::HRESULT Update(SDKHANDLE hHandle, std::string_view bstrCurrentLabel) override;

 private:
  bool update(SDKHANDLE hObserver, const plat::Variant& varNewValue);
  bool takeRanges(const plat::Variant& ranges);
  void startLabelObservation();
  void endLabelObservation();
  void tellOwner();

  plat::WeakRef<IVariableCallBack> m_CallBack;
  std::string m_VarName;
  SdkTypeCatalog::enumSDKAccessType m_AccessType = SdkTypeCatalog::sdkATonline;
  plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> m_ObjectID;
  plat::ComPtr<SdkTypeCatalog::ISDKObjectObserver> m_ObjectObserver;
  std::array<std::unique_ptr<SdkModuleSupport::clsAttrObserver>, kAttributeSlots> m_AttrObservers;
  bool m_Attached = false;
  plat::Variant m_Value;
  std::string m_Unit;
  std::string m_ConstantUnit;
  bool m_Valid = false;
  std::string m_Label;
  bool m_Available = true;
  std::int32_t m_VarType = 0;
  std::uint8_t m_CurveIndex = 0;
  std::array<plat::Variant, kRangePairs> m_RangeMin, m_RangeMax;
  bool m_RangeChanged = false;
  bool m_RangesReceived = false;
  plat::ComPtr<SdkTypeCatalog::ISDKLabelModule> m_LabelModule;
  SDKHANDLE m_LabelModuleHandle = -1;
  std::int32_t m_LabelObservation = -1;
};

// The module's trace: every routine discards what it is given.
class clsLog {
 public:
  void EnterFunction(std::string_view) {}
  void ExitFunction(std::string_view, std::int32_t) {}
  void OutputText(std::string_view) {}
};

}  // namespace CRVHARTSDKTrend2
