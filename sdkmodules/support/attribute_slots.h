// The attachment of one observed DD variable to the SDK manager, as the modules that observe
// variables by name keep it: the variable's identifier and object observer, up to eight
// attribute observers in slots by handle (1 to 8), and the variable's label observation through
// the manager's label module.
//
// Contract of AttributeSlots:
// - make(handle, attribute, callback) fills the slot of that handle with a clsAttrObserver of
//   the attribute that tells the callback (held weakly) under the handle.
// - attach(manager, access, name): true at once when attached. Otherwise GetObjectID with the
//   access and the name and GetObjectObserver with the identifier, a failure of either counting
//   as no answer; without an object observer the identifier goes and the answer is false. Then
//   each filled slot in handle order makes its attribute observer; the first that fails answers
//   false (those before it stay attached, the variable does not count as attached). Errors of an
//   attribute observer's own Attach go to the caller.
// - detach: only while attached: each filled slot detached, the object observer and the
//   identifier let go. enable and disable: each filled slot; their errors go to the caller.
// - clear lets the identifier and object observer go and disposes and empties every slot,
//   detaching nothing.
//
// Contract of LabelObservation:
// - keep(module) holds the label module a variable is to observe its label through (null: none).
// - start(client, access, name), with a label module: Attach of the client as "Trend_" + name
//   (the module handle kept), then StartLabelObservation of the name (the access, no language,
//   no scope, handle 0; the observation handle kept); their errors go to the caller.
// - end, with a label module and a module handle of 0 or more: StopObservation of an observation
//   handle of 0 or more (its failure ignored, the handle -1), Detach of the module handle (the
//   handle -1, its error to the caller) and the module let go, so a later start observes nothing.
//
// takeRanges(ranges, lower, upper, source): the range ends of a ranges update, an array walked
// in storage order with its Null entries skipped, lower and upper ends in turn into the pairs
// from index 0. A value that is no array raises 13, an end past the last pair 9 (the ends taken
// before it stay).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/weak_ref.h"
#include "sdkmodules/support/attr_observer.h"
#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

class SDK_SUPPORT_API AttributeSlots {
 public:
  static constexpr std::size_t kSlots = 8;

  AttributeSlots();
  ~AttributeSlots();
  AttributeSlots(const AttributeSlots&) = delete;
  AttributeSlots& operator=(const AttributeSlots&) = delete;

  void make(SdkTypeCatalog::SDKHANDLE handle, SdkTypeCatalog::enumSDKStdAttributeObserver attribute,
            const plat::WeakRef<SdkTypeCatalog::ISDKObserverCallback>& callback);
  bool attach(SdkTypeCatalog::ISDKManager* manager, SdkTypeCatalog::enumSDKAccessType access,
              std::string_view name);
  void detach();
  void enable();
  void disable();
  void clear(std::string_view name);
  bool attached() const { return attached_; }
  bool filled(SdkTypeCatalog::SDKHANDLE handle) const;

 private:
  plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> id_;
  plat::ComPtr<SdkTypeCatalog::ISDKObjectObserver> observer_;
  std::array<std::unique_ptr<clsAttrObserver>, kSlots> slots_;
  bool attached_ = false;
};

class SDK_SUPPORT_API LabelObservation {
 public:
  void keep(SdkTypeCatalog::ISDKLabelModule* module);
  void start(SdkTypeCatalog::ISDKLabelModuleCB* client, SdkTypeCatalog::enumSDKAccessType access,
             std::string_view name);
  void end();

 private:
  plat::ComPtr<SdkTypeCatalog::ISDKLabelModule> module_;
  SdkTypeCatalog::SDKHANDLE moduleHandle_ = -1;
  std::int32_t observation_ = -1;
};

SDK_SUPPORT_API void takeRanges(const plat::Variant& ranges, std::span<plat::Variant> lower,
                                std::span<plat::Variant> upper, std::string_view source);

}  // namespace SdkModuleSupport
