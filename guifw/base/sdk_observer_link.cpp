#include "guifw/base/sdk_observer_link.h"

namespace GuiFrameworkBase {

namespace sdk = SdkTypeCatalog;
using plat::E_FAIL;
using plat::S_FALSE;
using plat::S_OK;

CSdkObserverLink::CSdkObserverLink(LibraryShare& share, Attribute attribute)
    : share_(share), attribute_(attribute) {
  share_.localeTexts.InitLocaleTexts();
}

CSdkObserverLink::~CSdkObserverLink() = default;

HRESULT CSdkObserverLink::Attach(std::string_view name, sdk::ISDKManager* manager,
                                 sdk::ISDKObserverCallback* callback, std::int32_t slot) {
  if (!manager_ && manager) manager_ = manager;
  if (!callback_) callback_ = callback;
  if (!manager_ || !callback_ || !isSlot(slot)) return S_FALSE;
  Slot& s = slots_[slot];
  try {
    const HRESULT hr = attachSlot(name, s, slot);
    if (hr == S_OK) return hr;
  } catch (...) {
    return S_FALSE;
  }
  s.objectId = nullptr;
  s.objectObserver = nullptr;
  s.attributeObserver = nullptr;
  return E_FAIL;
}

// The steps of an Attach that asks the manager: S_OK, or E_FAIL where it refused.
HRESULT CSdkObserverLink::attachSlot(std::string_view name, Slot& s, std::int32_t slot) {
  if (!s.objectId) {
    const sdk::enumSDKAccessType access = slot == 0 ? sdk::sdkAToffline : sdk::sdkATonline;
    if (plat::failed(manager_->GetObjectID(access, name, s.objectId.put())) || !s.objectId)
      return E_FAIL;
  }
  s.objectObserver = nullptr;
  if (plat::failed(manager_->GetObjectObserver(s.objectId.get(), s.objectObserver.put())))
    return E_FAIL;
  if (s.objectObserver) {
    s.attributeObserver = nullptr;
    if (plat::failed(
            s.objectObserver->GetStdAttributeObserver(attribute_, s.attributeObserver.put())))
      return E_FAIL;
  }
  if (!s.attributeObserver) return E_FAIL;
  s.attributeObserver->Attach(s.observerHandle, callback_.get(), &s.callbackHandle);
  return S_OK;
}

HRESULT CSdkObserverLink::Enable(std::int32_t slot) { return switchSlot(slot, true); }

HRESULT CSdkObserverLink::Disable(std::int32_t slot) { return switchSlot(slot, false); }

// Enables or disables an attached slot that is not so yet.
HRESULT CSdkObserverLink::switchSlot(std::int32_t slot, bool on) {
  if (!isSlot(slot)) return S_FALSE;
  Slot& s = slots_[slot];
  if (!s.attributeObserver || s.callbackHandle == 0 || (s.enabled != 0) == on) return S_FALSE;
  try {
    if (on)
      s.attributeObserver->Enable(s.callbackHandle);
    else
      s.attributeObserver->Disable(s.callbackHandle);
  } catch (...) {
    return S_FALSE;
  }
  s.enabled = on ? 1 : 0;
  return S_OK;
}

HRESULT CSdkObserverLink::DisableAll() {
  Disable(0);
  Disable(1);
  return S_OK;
}

HRESULT CSdkObserverLink::SelectSlot(std::int32_t slot) {
  if (!isSlot(slot)) return S_FALSE;
  if (!slots_[slot].enabled) {
    DisableAll();
    Enable(slot);
  }
  return S_OK;
}

HRESULT CSdkObserverLink::DetachAll() {
  for (Slot& s : slots_) {
    if (s.attributeObserver) {
      try {
        s.attributeObserver->Detach(s.callbackHandle);
      } catch (...) {
      }
      s.attributeObserver = nullptr;
    }
    s.objectObserver = nullptr;
    s.objectId = nullptr;
    s.callbackHandle = 0;
    s.observerHandle = 0;
    // The registration is gone: a later one starts not enabled.
    s.enabled = 0;
  }
  manager_ = nullptr;
  callback_ = nullptr;
  attribute_ = sdk::sdkAOUndefined;
  return S_OK;
}

std::int32_t CSdkObserverLink::SetObserverHandle(std::int32_t slot, SDKHANDLE handle) {
  if (isSlot(slot)) slots_[slot].observerHandle = handle;
  return slot;
}

CSdkObserverLink::SDKHANDLE CSdkObserverLink::callbackHandle(std::int32_t slot) const {
  return isSlot(slot) ? slots_[slot].callbackHandle : 0;
}

bool CSdkObserverLink::isEnabled(std::int32_t slot) const {
  return isSlot(slot) && slots_[slot].enabled != 0;
}

sdk::ISDKDDObjectID* CSdkObserverLink::objectId(std::int32_t slot) const {
  return isSlot(slot) ? slots_[slot].objectId.get() : nullptr;
}

}  // namespace GuiFrameworkBase
