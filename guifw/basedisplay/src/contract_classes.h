// The library's own class of each interface of the display-control contract. They carry the
// type library and answer with fixed results; nothing of the system creates them.
// - BaseDisplayCtrl: E_FAIL for the members that bind, measure, lay out, label, type or size
//   a control, S_OK for the others, never writing an out-parameter; its observer Update
//   answers E_NOTIMPL.
// - BaseCallback: keeps the control it is given without holding it (a weak reference: a
//   control that is gone, or one that cannot be referenced weakly, reads as none); its
//   observer Update answers S_FALSE.
// - StatusCallback: takes the given control as its target (IBaseDisplayCtrl, the binding
//   rule of target_binding.h); its observer Update answers E_NOTIMPL.
// - BaseDisplayDlg, BaseRange, BaseAttributes: S_OK for everything.
#pragma once

#include "interfaces/guifw/display_contract.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/weak_ref.h"

namespace CRVH__000DtmBaseDisplayCtrl {

namespace lib = CRVH__000DTMBASEDISPLAYCTRLLib;
using plat::HRESULT;
using std::int32_t;
using std::string_view;

class BaseDisplayCtrl final
    : public plat::Implements<lib::IBaseDisplayCtrl, SdkTypeCatalog::ISDKObserverCallback> {
 public:
  static constexpr plat::Clsid clsid = lib::kBaseDisplayCtrlClsid;

  HRESULT SetVariableInfo(string_view, string_view, string_view, int32_t, string_view, string_view,
                          plat::Unknown*, plat::Unknown*, plat::Unknown*, int32_t) override;
  HRESULT GetDimension(int32_t*, int32_t*, int32_t*, int32_t*) override;
  HRESULT SetLayout(int32_t, int32_t, int32_t) override;
  HRESULT CalculateLayout(int32_t, int32_t, int32_t, int32_t*, int32_t*, int32_t*) override;
  HRESULT SetLabel(string_view) override;
  HRESULT SetText(string_view) override;
  HRESULT SetState(const plat::Variant&) override;
  HRESULT GetType(int32_t*, int32_t*, int32_t*) override;
  HRESULT GetSize(int32_t*, int32_t*) override;
  HRESULT SetSize(int32_t, int32_t) override;
  HRESULT SetType(int32_t, int32_t, int32_t) override;
  HRESULT Disconnect() override;
  HRESULT SetUnit(string_view) override;
  HRESULT EnableObservers(int32_t) override;
  HRESULT SetDDMenuID(plat::Unknown*, string_view, int32_t) override;
  HRESULT SetIsDeviceStatus(int32_t) override;
  HRESULT Display() override;
  HRESULT SetCmdHandler(int32_t) override;
  HRESULT OnLanguageIDChange(plat::Unknown*) override;
  HRESULT SetHandlingType(const plat::Variant&) override;
  HRESULT GetIsDeviceStatus(int32_t*) override;
  HRESULT SetBaseDisplayDlg(plat::Unknown*) override;
  HRESULT SetFormat(string_view) override;
  HRESULT SetLabelRef(string_view) override;
  HRESULT SetHandlingByDisplay() override;
  HRESULT SetDisplayConfirmation(std::int16_t) override;
  HRESULT GetPossibleCursorWindow(int32_t*) override;
  HRESULT SetDisplayStyle(int32_t) override;
  HRESULT SetFontInfo(const plat::Variant&, const plat::Variant&, const plat::Variant&,
                      const plat::Variant&, const plat::Variant&, const plat::Variant&,
                      const plat::Variant&) override;
  HRESULT OnConnectionStatusChange(string_view, int32_t) override;
  HRESULT SetFunctionID(int32_t) override;
  HRESULT SetValidity(int32_t) override;
  HRESULT SetTransparentObserver(int32_t, const plat::Variant&) override;
  HRESULT SetModuleID(string_view) override;
  HRESULT LockGUI() override;
  HRESULT UnlockGUI() override;
  HRESULT DisplayActivation(int32_t) override;

  HRESULT Update(SdkTypeCatalog::SDKHANDLE, const plat::Variant&) override;
};

class BaseCallback final
    : public plat::Implements<lib::IBaseCallback, SdkTypeCatalog::ISDKObserverCallback> {
 public:
  static constexpr plat::Clsid clsid = lib::kBaseCallbackClsid;

  HRESULT SetControl(plat::Unknown* pUnkControl) override;
  HRESULT Update(SdkTypeCatalog::SDKHANDLE, const plat::Variant&) override;

  // The control kept, while it exists.
  plat::ComPtr<plat::Unknown> control() const { return control_.get(); }

 private:
  plat::WeakRef<plat::Unknown> control_;
};

class StatusCallback final
    : public plat::Implements<lib::IStatusCallback, SdkTypeCatalog::ISDKObserverCallback> {
 public:
  static constexpr plat::Clsid clsid = lib::kStatusCallbackClsid;

  HRESULT SetStatusWindow(plat::Unknown* pUnkStatusControl) override;
  HRESULT Update(SdkTypeCatalog::SDKHANDLE, const plat::Variant&) override;

 private:
  plat::ComPtr<lib::IBaseDisplayCtrl> control_;
};

class BaseDisplayDlg final : public plat::Implements<lib::IBaseDisplayDlg> {
 public:
  static constexpr plat::Clsid clsid = lib::kBaseDisplayDlgClsid;

  HRESULT SetValidity(string_view, const plat::Variant&) override { return plat::S_OK; }
  HRESULT UpdateMenuItems(const plat::Variant&) override { return plat::S_OK; }
  HRESULT SetHandling(string_view, const plat::Variant&) override { return plat::S_OK; }
  HRESULT LayoutDisplay() override { return plat::S_OK; }
  HRESULT RestoreFocus(int32_t) override { return plat::S_OK; }
  HRESULT SetMenuItemsExt(const plat::Variant&) override { return plat::S_OK; }
  HRESULT SetType(int32_t, int32_t) override { return plat::S_OK; }
};

class BaseRange final : public plat::Implements<lib::IBaseRange> {
 public:
  static constexpr plat::Clsid clsid = lib::kBaseRangeClsid;

  HRESULT SetRange(const plat::Variant&) override { return plat::S_OK; }
};

class BaseAttributes final : public plat::Implements<lib::IBaseAttributes> {
 public:
  static constexpr plat::Clsid clsid = lib::kBaseAttributesClsid;

  HRESULT SetValidEnumItems(const plat::Variant&) override { return plat::S_OK; }
  HRESULT SetExtValidEnumItems(const plat::Variant&) override { return plat::S_OK; }
};

}  // namespace CRVH__000DtmBaseDisplayCtrl
