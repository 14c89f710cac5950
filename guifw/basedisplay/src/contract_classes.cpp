#include "guifw/basedisplay/src/contract_classes.h"

#include "guifw/basedisplay/target_binding.h"

namespace CRVH__000DtmBaseDisplayCtrl {

using plat::E_FAIL;
using plat::S_OK;
using plat::Variant;

// ---- BaseDisplayCtrl: E_FAIL for what binds, measures, lays out, labels, types or sizes ----

HRESULT BaseDisplayCtrl::SetVariableInfo(string_view, string_view, string_view, int32_t,
                                         string_view, string_view, plat::Unknown*, plat::Unknown*,
                                         plat::Unknown*, int32_t) {
  return E_FAIL;
}
HRESULT BaseDisplayCtrl::GetDimension(int32_t*, int32_t*, int32_t*, int32_t*) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetLayout(int32_t, int32_t, int32_t) { return E_FAIL; }
HRESULT BaseDisplayCtrl::CalculateLayout(int32_t, int32_t, int32_t, int32_t*, int32_t*, int32_t*) {
  return E_FAIL;
}
HRESULT BaseDisplayCtrl::SetLabel(string_view) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetText(string_view) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetState(const Variant&) { return E_FAIL; }
HRESULT BaseDisplayCtrl::GetType(int32_t*, int32_t*, int32_t*) { return E_FAIL; }
HRESULT BaseDisplayCtrl::GetSize(int32_t*, int32_t*) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetSize(int32_t, int32_t) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetType(int32_t, int32_t, int32_t) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetUnit(string_view) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetIsDeviceStatus(int32_t) { return E_FAIL; }
HRESULT BaseDisplayCtrl::GetIsDeviceStatus(int32_t*) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetFormat(string_view) { return E_FAIL; }
HRESULT BaseDisplayCtrl::SetLabelRef(string_view) { return E_FAIL; }

// ---- BaseDisplayCtrl: S_OK for the rest ------------------------------------------------------

HRESULT BaseDisplayCtrl::Disconnect() { return S_OK; }
HRESULT BaseDisplayCtrl::EnableObservers(int32_t) { return S_OK; }
HRESULT BaseDisplayCtrl::SetDDMenuID(plat::Unknown*, string_view, int32_t) { return S_OK; }
HRESULT BaseDisplayCtrl::Display() { return S_OK; }
HRESULT BaseDisplayCtrl::SetCmdHandler(int32_t) { return S_OK; }
HRESULT BaseDisplayCtrl::OnLanguageIDChange(plat::Unknown*) { return S_OK; }
HRESULT BaseDisplayCtrl::SetHandlingType(const Variant&) { return S_OK; }
HRESULT BaseDisplayCtrl::SetBaseDisplayDlg(plat::Unknown*) { return S_OK; }
HRESULT BaseDisplayCtrl::SetHandlingByDisplay() { return S_OK; }
HRESULT BaseDisplayCtrl::SetDisplayConfirmation(std::int16_t) { return S_OK; }
HRESULT BaseDisplayCtrl::GetPossibleCursorWindow(int32_t*) { return S_OK; }
HRESULT BaseDisplayCtrl::SetDisplayStyle(int32_t) { return S_OK; }
HRESULT BaseDisplayCtrl::SetFontInfo(const Variant&, const Variant&, const Variant&, const Variant&,
                                     const Variant&, const Variant&, const Variant&) {
  return S_OK;
}
HRESULT BaseDisplayCtrl::OnConnectionStatusChange(string_view, int32_t) { return S_OK; }
HRESULT BaseDisplayCtrl::SetFunctionID(int32_t) { return S_OK; }
HRESULT BaseDisplayCtrl::SetValidity(int32_t) { return S_OK; }
HRESULT BaseDisplayCtrl::SetTransparentObserver(int32_t, const Variant&) { return S_OK; }
HRESULT BaseDisplayCtrl::SetModuleID(string_view) { return S_OK; }
HRESULT BaseDisplayCtrl::LockGUI() { return S_OK; }
HRESULT BaseDisplayCtrl::UnlockGUI() { return S_OK; }
HRESULT BaseDisplayCtrl::DisplayActivation(int32_t) { return S_OK; }

HRESULT BaseDisplayCtrl::Update(SdkTypeCatalog::SDKHANDLE, const Variant&) {
  return plat::E_NOTIMPL;
}

// ---- the callbacks ---------------------------------------------------------------------------

HRESULT BaseCallback::SetControl(plat::Unknown* pUnkControl) {
  control_.reset();
  if (!pUnkControl) return S_OK;
  // A control that cannot be referenced weakly is not kept: a pointer without a reference
  // would dangle once the control goes.
  if (plat::query<plat::IWeakReferenceSource>(pUnkControl)) control_ = pUnkControl;
  return S_OK;
}

HRESULT BaseCallback::Update(SdkTypeCatalog::SDKHANDLE, const Variant&) { return plat::S_FALSE; }

HRESULT StatusCallback::SetStatusWindow(plat::Unknown* pUnkStatusControl) {
  return BindTarget(pUnkStatusControl, control_);
}

HRESULT StatusCallback::Update(SdkTypeCatalog::SDKHANDLE, const Variant&) {
  return plat::E_NOTIMPL;
}

}  // namespace CRVH__000DtmBaseDisplayCtrl
