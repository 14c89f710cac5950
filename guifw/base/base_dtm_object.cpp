#include "guifw/base/base_dtm_object.h"

#include "platform/errors/errors.h"

namespace GuiFrameworkBase {

namespace sdk = SdkTypeCatalog;
using plat::E_FAIL;

namespace {
constexpr HRESULT kDone = 0;
constexpr HRESULT kNotDone = 1;
}  // namespace

CBaseDtmObject::~CBaseDtmObject() {
  if (registrations_.use_count() > 1) return;
  for (Slot& s : slots_) {
    if (s.attributeObserver && s.callbackHandle != 0)
      plat::ignoreErrors([&] { s.attributeObserver->Detach(s.callbackHandle); });
  }
}

HRESULT CBaseDtmObject::Attach(std::string_view name, sdk::ISDKManager* manager,
                               sdk::ISDKObserverCallback* callback, std::int32_t slot) {
  if (manager && manager != manager_.get()) manager_ = manager;
  if (callback && callback != callback_.get()) callback_ = callback;
  if (!manager_ || !callback_ || !isSlot(slot)) return kNotDone;
  Slot& s = slots_[slot];
  if (s.objectId) return kDone;
  try {
    if (attachSlot(name, s, slot)) return kDone;
  } catch (...) {
    s.objectId = nullptr;
    s.objectObserver = nullptr;
    s.attributeObserver = nullptr;
    s.callbackHandle = 0;
    return kNotDone;
  }
  s.objectId = nullptr;
  s.objectObserver = nullptr;
  s.attributeObserver = nullptr;
  s.callbackHandle = 0;
  return E_FAIL;
}

// The four calls of an Attach; false where the manager refused one.
bool CBaseDtmObject::attachSlot(std::string_view name, Slot& s, std::int32_t slot) {
  const sdk::enumSDKAccessType access = slot == 0 ? sdk::sdkAToffline : sdk::sdkATonline;
  if (plat::failed(manager_->GetObjectID(access, name, s.objectId.put())) || !s.objectId)
    return false;
  if (plat::failed(manager_->GetObjectObserver(s.objectId.get(), s.objectObserver.put())) ||
      !s.objectObserver)
    return false;
  if (plat::failed(
          s.objectObserver->GetStdAttributeObserver(attribute_, s.attributeObserver.put())) ||
      !s.attributeObserver)
    return false;
  SDKHANDLE handle = 0;
  if (plat::failed(s.attributeObserver->Attach(s.observerHandle, callback_.get(), &handle)) ||
      handle == 0)
    return false;
  s.callbackHandle = handle;
  s.enabled = false;
  if (!registrations_) registrations_ = std::make_shared<const bool>(true);
  return true;
}

HRESULT CBaseDtmObject::Enable(std::int32_t slot) { return switchSlot(slot, true); }

HRESULT CBaseDtmObject::Disable(std::int32_t slot) { return switchSlot(slot, false); }

HRESULT CBaseDtmObject::switchSlot(std::int32_t slot, bool on) {
  if (!isSlot(slot)) return kNotDone;
  Slot& s = slots_[slot];
  if (!s.attributeObserver || s.callbackHandle == 0 || s.enabled == on) return kNotDone;
  try {
    if (on)
      s.attributeObserver->Enable(s.callbackHandle);
    else
      s.attributeObserver->Disable(s.callbackHandle);
  } catch (...) {
    return kNotDone;
  }
  s.enabled = on;
  return kDone;
}

HRESULT CBaseDtmObject::EnableOnly(std::int32_t slot) {
  if (isSlot(slot) && !slots_[slot].enabled) {
    Disable(0);
    Disable(1);
    Enable(slot);
  }
  return kDone;
}

HRESULT CBaseDtmObject::DetachAll() {
  for (Slot& s : slots_) {
    if (s.attributeObserver && s.callbackHandle != 0)
      plat::ignoreErrors([&] { s.attributeObserver->Detach(s.callbackHandle); });
    s.attributeObserver = nullptr;
    s.objectObserver = nullptr;
    s.objectId = nullptr;
    s.callbackHandle = 0;
    s.observerHandle = 0;
    s.enabled = false;
  }
  manager_ = nullptr;
  callback_ = nullptr;
  registrations_.reset();
  attribute_ = sdk::sdkAOUndefined;
  return kDone;
}

}  // namespace GuiFrameworkBase
