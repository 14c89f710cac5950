// The observation of one standard attribute of one DD object at the SDK manager on behalf of one
// callback, in two access slots: slot 0 the offline data set (sdkAToffline), slot 1 the
// connected device (sdkATonline). The generic frame's host-variable and tree observations are
// these links.
//
// - Answers: 0 when done, 1 when a precondition was missing and nothing was called (no manager
//   or callback, a slot other than 0 and 1, a slot not attached, already or not enabled),
//   E_FAIL from an Attach the manager refused (the slot's objects are let go again).
// - Attach keeps a manager and a callback that differ from the ones held (a link may be
//   attached again for another manager); a slot that already holds its object identifier asks
//   nothing. The callback handle 0 counts as a refusal.
// - DetachAll ends both slots' registrations, clears their handles and enabled flags and lets
//   the manager and the callback go; the attribute is then -1. Destruction detaches what is
//   still attached.
// - Copies share the objects (counted references) and copy handles and flags; the registrations
//   are ended by the destruction of the last copy only (or by DetachAll), so a copy that goes
//   leaves the others observing.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "guifw/base/tk_status.h"
#include "interfaces/sdk/sdk_contract.h"

namespace GuiFrameworkBase {

using plat::HRESULT;

class CBaseDtmObject : public CTKStatus {
 public:
  using Attribute = SdkTypeCatalog::enumSDKStdAttributeObserver;
  using SDKHANDLE = SdkTypeCatalog::SDKHANDLE;

  explicit CBaseDtmObject(Attribute attribute = SdkTypeCatalog::sdkAOValue)
      : attribute_(attribute) {}
  CBaseDtmObject(const CBaseDtmObject&) = default;
  CBaseDtmObject& operator=(const CBaseDtmObject&) = default;
  ~CBaseDtmObject() override;

  HRESULT Attach(std::string_view name, SdkTypeCatalog::ISDKManager* manager,
                 SdkTypeCatalog::ISDKObserverCallback* callback, std::int32_t slot);
  virtual HRESULT Enable(std::int32_t slot);
  HRESULT Disable(std::int32_t slot);
  // Where the slot is not enabled: both slots disabled, then the slot enabled. Answers 0.
  virtual HRESULT EnableOnly(std::int32_t slot);
  virtual HRESULT DetachAll();

  // The handle the slot's registration is made with, set by the owner before Attach.
  void SetObserverHandle(std::int32_t slot, SDKHANDLE handle) {
    if (isSlot(slot)) slots_[slot].observerHandle = handle;
  }
  bool isEnabled(std::int32_t slot) const { return isSlot(slot) && slots_[slot].enabled; }
  // The callback held (none before the first Attach and after DetachAll), without a reference.
  SdkTypeCatalog::ISDKObserverCallback* callback() const { return callback_.get(); }

  // The owner may change the attribute before an Attach.
  void setAttribute(Attribute attribute) { attribute_ = attribute; }

 protected:
  static bool isSlot(std::int32_t slot) { return slot == 0 || slot == 1; }

 private:
  friend struct TreeLinkProbe;

  struct Slot {
    SDKHANDLE observerHandle = 0;
    SDKHANDLE callbackHandle = 0;
    plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> objectId;
    plat::ComPtr<SdkTypeCatalog::ISDKObjectObserver> objectObserver;
    plat::ComPtr<SdkTypeCatalog::ISDKObserver> attributeObserver;
    bool enabled = false;
  };
  bool attachSlot(std::string_view name, Slot& s, std::int32_t slot);
  HRESULT switchSlot(std::int32_t slot, bool on);

  plat::ComPtr<SdkTypeCatalog::ISDKObserverCallback> callback_;
  Attribute attribute_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  Slot slots_[2];
  // Shared by the copies of an attached link: the last one ends the registrations.
  std::shared_ptr<const bool> registrations_;
};

}  // namespace GuiFrameworkBase
