// The observation of the module's device variables, in three layers on the SDK manager's
// attribute observers:
// - clsObservation: the observed variables of one module, keyed by name (without regard to
//   case, each name once), started with the manager and a list of names; it tells its owner
//   (IObservationCB) of every change that counts.
// - clsVariableObserver: one DD variable: its identity and object observer from the manager,
//   eight slots of attribute observers (slot k holds handle k + 1; only slot 0, the value
//   (sdkAOValue), is made), the last value of each attribute, and its owner (IVariableCallBack).
// - clsAttrObserver (sdk_module_support): one SDK attribute observer for one standard
//   attribute, with the handle of its attachment.
//
// Contract:
// - An update tells the owner by handle: 1 (value) the first value update since creation and
//   then only a value that compares unequal to the one kept (a value that cannot be compared,
//   an array or an error, counts as unequal; Null compares neither way); 2 (unit) and 5 (label)
//   a text that differs from the one kept; 3 (validity) and 7 (availability) a truth (not 0)
//   that differs from the one kept; 6 (type) a number that differs; 4, 8 and any other never.
//   The value is kept whatever is told. The first value update is never forgotten, also across
//   a detach and a new attach. VariableLabel answers the name while no label is kept.
// - clsVariableObserver::Attach answers True at once when attached; otherwise it asks the
//   manager for the variable's identity (by its access type) and object observer and lets each
//   slot make its attribute observer; a failure or an empty answer of those three calls answers
//   False (their errors are not passed on); the first slot that fails ends with False, the slots
//   before it staying attached. An attribute observer attached with handle 0 is let go.
// - Errors of the SDK observers' Attach, Enable, Disable and Detach go to the caller.
// - clsObservation::BeginObservation replaces the collection by the names given (a name given
//   twice fails with the collection's error 457 before anything attaches), then attaches and
//   enables every variable in the collection's order. Dispose disables and detaches all, then
//   lets go of the owner, the manager and the collection. An update for a name no longer in
//   the collection is dropped.
// - Owners are back references (plat::WeakRef: an owner lists plat::WeakReferenceable), and so
//   is each attribute observer's reference to its variable observer; the manager holds a
//   variable observer from its attach to its detach. A variable observer that
//   ends disables and detaches what it still holds, with errors ignored.
// - Everything runs on the apartment thread that made the objects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/automation/collection.h"
#include "platform/com/weak_ref.h"
#include "sdkmodules/echocurve/src/build_traits.h"
#include "sdkmodules/support/attr_observer.h"

namespace ECHO_CURVE_GUI {

using SdkModuleSupport::clsAttrObserver;
using SdkTypeCatalog::SDKHANDLE;

// The attribute handles the observers attach with, by which updates are told apart.
inline constexpr SDKHANDLE ATTR_OBSERVER_HANDLE_VALUE = 1, ATTR_OBSERVER_HANDLE_UNIT = 2,
                           ATTR_OBSERVER_HANDLE_VALIDITY = 3, ATTR_OBSERVER_HANDLE_HANDLING = 4,
                           ATTR_OBSERVER_HANDLE_LABEL = 5, ATTR_OBSERVER_HANDLE_TYPE = 6,
                           ATTR_OBSERVER_HANDLE_AVAILABLE = 7, ATTR_OBSERVER_HANDLE_RANGES = 8;
inline constexpr std::size_t kAttributeSlots = 8;

// The owner of a variable observer: told the variable's name and the handle of a change.
struct IVariableCallBack : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{9D4E7A21-3B6C-4F08-A5E2-71C0B8D94F31}");
  virtual void Update(std::string& VarName, SDKHANDLE hObserver) = 0;
};

class clsVariableObserver;

// The owner of an observation (the module): told the name, the handle and the variable.
struct IObservationCB : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{9D4E7A21-3B6C-4F08-A5E2-71C0B8D94F32}");
  virtual void Update(std::string& Name, SDKHANDLE hObserver, clsVariableObserver& Var) = 0;
};

class clsVariableObserver final
    : public plat::Implements<SdkTypeCatalog::ISDKObserverCallback, plat::WeakReferenceable> {
 public:
  clsVariableObserver();
  ~clsVariableObserver() override;

  bool Available() const { return available_; }
  const plat::Variant& VariableValue() const { return value_; }
  std::string VariableLabel() const { return label_.empty() ? m_strVariableName : label_; }
  const std::string& VariableUnit() const { return unit_; }
  std::string ConstantUnit() const { return {}; }
  bool VariableValidity() const { return validity_; }
  const std::string& VariableName() const { return m_strVariableName; }
  std::int32_t VariableType() const { return type_; }
  bool Init(IVariableCallBack* CallBack, std::string_view Name, bool IsOnline);
  void ObserverEnable();
  void ObserverDisable();
  bool Attach(SdkTypeCatalog::ISDKManager* SDKManager);
  void Detach();
  bool Attached() const { return m_bAttached; }

  plat::HRESULT Update(SDKHANDLE hObserver, const plat::Variant& varNewValue) override;

 private:
  void InitializeObserverArrayElement(SDKHANDLE Handle,
                                      SdkTypeCatalog::enumSDKStdAttributeObserver AttrType);
  bool update(SDKHANDLE hObserver, const plat::Variant& varNewValue);

  plat::WeakRef<IVariableCallBack> m_CallBack;
  std::string m_strVariableName;
  plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> m_objVarObjectID;
  plat::ComPtr<SdkTypeCatalog::ISDKObjectObserver> m_objVarObjectObserver;
  std::array<std::unique_ptr<clsAttrObserver>, kAttributeSlots> m_AttrObservers;
  SdkTypeCatalog::enumSDKAccessType m_AccessType = SdkTypeCatalog::sdkATonline;
  bool m_bAttached = false;
  bool m_IsFirstUpdateDone = false;
  plat::Variant value_;
  std::string unit_;
  std::string label_;
  bool validity_ = false;
  bool available_ = true;
  std::int32_t type_ = 0;
};

class clsObservation final : public plat::Implements<IVariableCallBack, plat::WeakReferenceable> {
 public:
  void Init(IObservationCB* CallBack);
  void Dispose();
  void BeginObservation(SdkTypeCatalog::ISDKManager* SDKManager,
                        std::span<const std::string> VariableNames);

  // The observed variable of that name (without regard to case); null when none.
  plat::ComPtr<clsVariableObserver> Variable(std::string_view name) const;
  std::int32_t Count() const { return m_Variables.Count(); }

  void Update(std::string& VarName, SDKHANDLE hObserver) override;

 private:
  void InitVariable(const std::string& Name);
  template <class Step>
  void eachVariable(Step step);

  plat::Collection m_Variables;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> m_Manager;
  plat::WeakRef<IObservationCB> m_CallBack;
};

}  // namespace ECHO_CURVE_GUI
