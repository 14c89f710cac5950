// The observation of one standard attribute of one DD variable at the SDK manager, in two access
// slots: slot 0 the offline data set (sdkAToffline), slot 1 the connected device (sdkATonline).
// A display control holds one link per attribute it shows, attaches each when it gets its
// variable, enables exactly one slot (the host status) and detaches all when it is
// disconnected. Updates do not pass through the link: the SDK manager calls the callback given
// to Attach.
//
// - Results: S_OK when the SDK call was made, S_FALSE when a precondition was missing and
//   nothing was called (also for a slot other than 0 and 1), E_FAIL from an Attach the manager
//   refused (the slot is empty again). The results of the observer's Attach, Enable, Disable
//   and Detach are not examined: the flags follow the calls made.
// - The manager and the callback are taken from the first Attach that brings one and never
//   replaced. A slot's object id, once had, is used again; its observers are asked anew at
//   every Attach, which registers the callback once more (only the new handle is kept).
// - A fresh registration counts as not enabled. DetachAll ends both slots' registrations,
//   clears their enabled flags and lets the manager and the callback go; the attribute is then
//   -1. The destructor lets everything go without detaching.
// - Every construction fills the library's locale texts that are still empty.
// Everything runs on the frame's apartment thread, the manager's updates too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/library_share.h"
#include "guifw/base/tk_status.h"
#include "interfaces/sdk/sdk_contract.h"

namespace GuiFrameworkBase {

using plat::HRESULT;

class CSdkObserverLink : public CTKStatus {
 public:
  using Attribute = SdkTypeCatalog::enumSDKStdAttributeObserver;
  using SDKHANDLE = SdkTypeCatalog::SDKHANDLE;

  CSdkObserverLink(LibraryShare& share, Attribute attribute);
  ~CSdkObserverLink() override;
  CSdkObserverLink(const CSdkObserverLink&) = delete;
  CSdkObserverLink& operator=(const CSdkObserverLink&) = delete;

  HRESULT Attach(std::string_view name, SdkTypeCatalog::ISDKManager* manager,
                 SdkTypeCatalog::ISDKObserverCallback* callback, std::int32_t slot);
  virtual HRESULT Enable(std::int32_t slot);
  HRESULT Disable(std::int32_t slot);
  HRESULT DisableAll();
  // Enables the slot where it is not enabled yet, the other slot disabled first.
  virtual HRESULT SelectSlot(std::int32_t slot);
  virtual HRESULT DetachAll();
  // The handle the slot's registration is made with (0 unless set); slots other than 0 and 1
  // are ignored. Answers the slot.
  std::int32_t SetObserverHandle(std::int32_t slot, SDKHANDLE handle);
  // The manager held, without a reference.
  SdkTypeCatalog::ISDKManager* GetManager() const { return manager_.get(); }

  Attribute attribute() const { return attribute_; }
  // The owner may change the attribute before an Attach.
  void setAttribute(Attribute attribute) { attribute_ = attribute; }

  // The parameter's texts, kept for the parameter information.
  const std::string& variableName() const { return variableName_; }
  void setVariableName(std::string_view text) { variableName_ = text; }
  const std::string& labelReference() const { return labelReference_; }
  void setLabelReference(std::string_view text) { labelReference_ = text; }
  const std::string& legend() const { return legend_; }
  void setLegend(std::string_view text) { legend_ = text; }

  // What a slot holds.
  SDKHANDLE callbackHandle(std::int32_t slot) const;
  bool isEnabled(std::int32_t slot) const;
  SdkTypeCatalog::ISDKDDObjectID* objectId(std::int32_t slot) const;
  // The last value written through the link.
  const plat::Variant& value() const { return value_; }

 protected:
  static bool isSlot(std::int32_t slot) { return slot == 0 || slot == 1; }
  plat::Variant& valueField() { return value_; }
  LibraryShare& share() const { return share_; }

 private:
  struct Slot {
    SDKHANDLE observerHandle = 0;
    SDKHANDLE callbackHandle = 0;
    plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> objectId;
    plat::ComPtr<SdkTypeCatalog::ISDKObjectObserver> objectObserver;
    plat::ComPtr<SdkTypeCatalog::ISDKObserver> attributeObserver;
    std::int32_t enabled = 0;
  };
  HRESULT attachSlot(std::string_view name, Slot& s, std::int32_t slot);
  HRESULT switchSlot(std::int32_t slot, bool on);

  LibraryShare& share_;
  plat::ComPtr<SdkTypeCatalog::ISDKObserverCallback> callback_;
  Attribute attribute_;
  plat::Variant value_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  Slot slots_[2];
  std::string variableName_;
  std::string labelReference_;
  std::string legend_;
};

}  // namespace GuiFrameworkBase
