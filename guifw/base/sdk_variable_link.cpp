#include "guifw/base/sdk_variable_link.h"

#include "guifw/basedisplay/target_binding.h"

namespace GuiFrameworkBase {

namespace sdk = SdkTypeCatalog;
using CRVH__000DtmBaseDisplayCtrl::BindTarget;
using plat::S_FALSE;
using plat::S_OK;

namespace {

constexpr const char* kSource = "CSdkVariableLink";

// The binding rule with a failure raised.
template <class I>
void take(plat::Unknown* object, plat::ComPtr<I>& held) {
  const HRESULT hr = BindTarget(object, held);
  if (plat::failed(hr)) plat::raiseError(hr, kSource);
}

}  // namespace

CSdkVariableLink::CSdkVariableLink(LibraryShare& share)
    : CSdkObserverLink(share, sdk::sdkAOValue) {}

CSdkVariableLink::~CSdkVariableLink() = default;

HRESULT CSdkVariableLink::SetDDProcessing(plat::Unknown* object) {
  take(object, processing_);
  return processing_ ? S_OK : S_FALSE;
}

HRESULT CSdkVariableLink::SetDDMenuID(plat::Unknown* menu, std::string_view menuId,
                                      std::int32_t slot) {
  if (!isSlot(slot)) return S_FALSE;
  m_strMenuId = menuId;
  take(menu, menuIds_[slot]);
  return menuIds_[slot] ? S_OK : S_FALSE;
}

bool CSdkVariableLink::canProcess(std::int32_t slot) const {
  return processing_ && isSlot(slot) && objectId(slot) && menuIds_[slot];
}

HRESULT CSdkVariableLink::EnterMenuObject(std::int32_t slot) { return stepElement(slot, true); }

HRESULT CSdkVariableLink::ExitMenuObject(std::int32_t slot) { return stepElement(slot, false); }

// Enters the slot's element when none is entered, or leaves it when one is.
HRESULT CSdkVariableLink::stepElement(std::int32_t slot, bool enter) {
  if ((entered_ != 0) == enter || !canProcess(slot)) return S_FALSE;
  try {
    if (enter)
      processing_->EnterMenuObject(menuIds_[slot].get(), objectId(slot), nullptr);
    else
      processing_->ExitMenuObject(menuIds_[slot].get(), objectId(slot), nullptr);
  } catch (...) {
    return S_FALSE;
  }
  entered_ = enter ? 1 : 0;
  return S_OK;
}

HRESULT CSdkVariableLink::ExecuteMenuObject(plat::Variant& value, std::int32_t slot,
                                            plat::Unknown* status) {
  if (!entered_ || !canProcess(slot)) return S_FALSE;
  plat::ComPtr<sdk::ISDKAsyncStatus> asyncStatus;
  if (status) take(status, asyncStatus);
  const plat::Variant copy = value;
  processing_->ExecuteMenuObject(menuIds_[slot].get(), objectId(slot), copy, asyncStatus.get());
  return S_OK;
}

HRESULT CSdkVariableLink::DetachAll() {
  for (std::int32_t slot = 0; slot < 2; ++slot) {
    if (entered_) ExitMenuObject(slot);
    menuIds_[slot] = nullptr;
  }
  const HRESULT hr = CSdkObserverLink::DetachAll();
  processing_ = nullptr;
  return hr;
}

}  // namespace GuiFrameworkBase
