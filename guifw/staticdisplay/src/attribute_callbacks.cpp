#include "guifw/staticdisplay/src/attribute_callbacks.h"

#include "guifw/basedisplay/target_binding.h"

namespace CRVH__000DtmStaticDisplayCtrl {

using CRVH__000DtmBaseDisplayCtrl::BindTarget;
using plat::S_FALSE;
using plat::S_OK;

bool ValueText(const plat::Variant& value, std::string* text) {
  text->clear();
  if (value.isString()) {
    *text = value.str();
    return true;
  }
  try {
    const plat::Variant changed = value.changeType(plat::VT_BSTR);
    if (!changed.isString()) return false;
    *text = changed.str();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ValueLong(const plat::Variant& value, std::int32_t* number) {
  try {
    const plat::Variant changed = value.changeType(plat::VT_I4);
    if (changed.vt() != plat::VT_I4) return false;
    *number = changed.toI4();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// --- StaticUnitCallback ------------------------------------------------------------------------

HRESULT StaticUnitCallback::SetUnitWindow(plat::Unknown* p) { return BindTarget(p, control_); }

HRESULT StaticUnitCallback::Update(sdk::SDKHANDLE, const plat::Variant& value) {
  if (!control_) return S_FALSE;
  std::string text;
  ValueText(value, &text);
  if (!first_ && text == lastUnit_) return S_FALSE;
  first_ = false;
  lastUnit_ = text;
  // The target may let this object go inside the call.
  const plat::ComPtr<contract::IBaseDisplayCtrl> target = control_;
  return target->SetUnit(text);
}

HRESULT StaticUnitCallback::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IStaticUnitCallback::iid ? S_OK : S_FALSE;
}

// --- StaticStatusCallback ----------------------------------------------------------------------

HRESULT StaticStatusCallback::takeControl(plat::Unknown* p, Kind kind) {
  kind_ = kind;
  return BindTarget(p, control_);
}
HRESULT StaticStatusCallback::takeDialog(plat::Unknown* p, Kind kind) {
  kind_ = kind;
  return BindTarget(p, dialog_);
}
HRESULT StaticStatusCallback::takeAttributes(plat::Unknown* p, Kind kind) {
  kind_ = kind;
  return BindTarget(p, attributes_);
}

HRESULT StaticStatusCallback::SetStatusWindow(plat::Unknown* p) { return takeControl(p, kStatus); }
HRESULT StaticStatusCallback::SetRangesWindow(plat::Unknown* p) {
  kind_ = kRanges;
  return BindTarget(p, range_);
}
HRESULT StaticStatusCallback::SetHandlingWindow(plat::Unknown* p, std::string_view id) {
  variableId_ = id;
  return takeDialog(p, kHandling);
}
HRESULT StaticStatusCallback::SetEnumWindow(plat::Unknown* p) {
  return takeAttributes(p, kValidEnumItems);
}
HRESULT StaticStatusCallback::SetExtEnumWindow(plat::Unknown* p) {
  return takeAttributes(p, kExtValidEnumItems);
}
HRESULT StaticStatusCallback::SetFormatWindow(plat::Unknown* p) { return takeControl(p, kFormat); }
HRESULT StaticStatusCallback::SetLabelRefWindow(plat::Unknown* p) {
  return takeControl(p, kLabelRef);
}
HRESULT StaticStatusCallback::SetMenuItemsExtWindow(plat::Unknown* p) {
  return takeDialog(p, kMenuItemsExt);
}
HRESULT StaticStatusCallback::SetTypeWindow(plat::Unknown* p, std::int32_t idx) {
  number_ = idx;
  return takeDialog(p, kType);
}
HRESULT StaticStatusCallback::SetValidityWindow(plat::Unknown* p, std::string_view id) {
  variableId_ = id;
  return takeControl(p, kValidity);
}
HRESULT StaticStatusCallback::SetTransparentObserverWindow(plat::Unknown* p, std::int32_t id) {
  number_ = id;
  return takeControl(p, kTransparentObserver);
}
HRESULT StaticStatusCallback::SetRawObserverWindow(plat::Unknown* p, std::int32_t id) {
  number_ = id;
  kind_ = kRawObserver;
  return BindTarget(p, rawObserver_);
}

HRESULT StaticStatusCallback::Update(sdk::SDKHANDLE, const plat::Variant& value) {
  // Each target is held for the call: the target may disconnect this object inside it.
  switch (kind_) {
    case kStatus: {
      const plat::ComPtr<contract::IBaseDisplayCtrl> c = control_;
      if (!c) return S_OK;
      std::int32_t deviceStatus = 0;
      c->GetIsDeviceStatus(&deviceStatus);
      return deviceStatus ? S_OK : c->SetState(value);
    }
    case kRanges: {
      const plat::ComPtr<contract::IBaseRange> r = range_;
      return r ? r->SetRange(plat::Variant(value)) : S_OK;
    }
    case kHandling: {
      const plat::ComPtr<contract::IBaseDisplayDlg> d = dialog_;
      std::int32_t handling = 0;
      if (!d || !ValueLong(value, &handling)) return S_OK;
      return d->SetHandling(variableId_, plat::Variant(handling));
    }
    case kValidEnumItems: {
      const plat::ComPtr<contract::IBaseAttributes> a = attributes_;
      return a ? a->SetValidEnumItems(plat::Variant(value)) : S_OK;
    }
    case kExtValidEnumItems: {
      const plat::ComPtr<contract::IBaseAttributes> a = attributes_;
      return a ? a->SetExtValidEnumItems(plat::Variant(value)) : S_OK;
    }
    case kFormat:
    case kLabelRef: {
      const plat::ComPtr<contract::IBaseDisplayCtrl> c = control_;
      if (!c) return S_OK;
      std::string text;
      ValueText(value, &text);
      return kind_ == kFormat ? c->SetFormat(text) : c->SetLabelRef(text);
    }
    case kMenuItemsExt: {
      const plat::ComPtr<contract::IBaseDisplayDlg> d = dialog_;
      return d ? d->SetMenuItemsExt(plat::Variant(value)) : S_OK;
    }
    case kType: {
      const plat::ComPtr<contract::IBaseDisplayDlg> d = dialog_;
      if (!d) return S_OK;
      const bool whole = value.vt() == plat::VT_I4 || value.vt() == plat::VT_UI4;
      const std::int32_t type = !whole ? 0
                                : value.vt() == plat::VT_UI4
                                    ? static_cast<std::int32_t>(value.toUI4())
                                    : value.toI4();
      return d->SetType(type, number_);
    }
    case kValidity: {
      const plat::ComPtr<contract::IBaseDisplayCtrl> c = control_;
      std::int32_t validity = 0;
      if (!c || !ValueLong(value, &validity)) return S_OK;
      if (!firstValidity_ && validity == lastValidity_) return S_OK;
      firstValidity_ = false;
      lastValidity_ = validity;
      return c->SetValidity(validity);
    }
    case kTransparentObserver: {
      const plat::ComPtr<contract::IBaseDisplayCtrl> c = control_;
      return c ? c->SetTransparentObserver(number_, plat::Variant(value)) : S_OK;
    }
    case kRawObserver: {
      const plat::ComPtr<sdk::ISDKObserverCallback> o = rawObserver_;
      return o ? o->Update(number_, value) : S_OK;
    }
    case kNone: break;
  }
  return S_OK;
}

HRESULT StaticStatusCallback::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IStaticStatusCallback::iid ? S_OK : S_FALSE;
}

// --- StaticValidityCallback --------------------------------------------------------------------

HRESULT StaticValidityCallback::SetControlWindow(plat::Unknown* p, std::string_view id) {
  variableId_ = id;
  return BindTarget(p, dialog_);
}

HRESULT StaticValidityCallback::Update(sdk::SDKHANDLE, const plat::Variant& value) {
  const bool unchanged = !first_ && value.vt() == plat::VT_BOOL && last_.vt() == plat::VT_BOOL &&
                         value.boolValue() == last_.boolValue();
  if (unchanged) return S_OK;
  first_ = false;
  HRESULT hr = S_FALSE;
  if (const plat::ComPtr<contract::IBaseDisplayDlg> d = dialog_)
    hr = d->SetValidity(variableId_, plat::Variant(value));
  last_ = value;
  return hr;
}

HRESULT StaticValidityCallback::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IStaticValidityCallback::iid ? S_OK : S_FALSE;
}

// --- StaticAvailableCallback -------------------------------------------------------------------

HRESULT StaticAvailableCallback::SetControlWindow(plat::Unknown* p) {
  return BindTarget(p, dialog_);
}

HRESULT StaticAvailableCallback::Update(sdk::SDKHANDLE, const plat::Variant& value) {
  const plat::ComPtr<contract::IBaseDisplayDlg> d = dialog_;
  return d ? d->UpdateMenuItems(plat::Variant(value)) : S_FALSE;
}

HRESULT StaticAvailableCallback::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IStaticAvailableCallback::iid ? S_OK : S_FALSE;
}

}  // namespace CRVH__000DtmStaticDisplayCtrl
