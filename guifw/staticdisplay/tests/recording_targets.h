// What the callback objects and the static control push into, recorded: a target that is a
// display control, a display dialog, a range and attribute object and a raw observer at once,
// each call recorded as "<member> <arguments>" (a value as its type and text), every member
// answering the result the test sets (S_OK). Its device-status answer is the test's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/staticdisplay/static_display.h"
#include "interfaces/guifw/display_contract.h"
#include "interfaces/sdk/sdk_contract.h"

namespace static_display_testing {

namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace lib = CRVH__000DTMSTATICDISPLAYCTRLLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::S_OK;
using plat::Variant;

// A value as "<vt>:<text>" ("<vt>:?" when it has no text).
inline std::string shown(const Variant& v) {
  std::string text;
  try {
    text = v.isArray() ? "array" : v.changeType(plat::VT_BSTR).str();
  } catch (const std::exception&) {
    text = "?";
  }
  return std::to_string(v.vt()) + ":" + text;
}

class RecordingTarget final
    : public plat::Implements<contract::IBaseDisplayCtrl, contract::IBaseDisplayDlg,
                              contract::IBaseRange, contract::IBaseAttributes,
                              sdk::ISDKObserverCallback> {
 public:
  std::vector<std::string> calls;
  std::int32_t deviceStatus = 0;
  HRESULT answer = S_OK;

  // The object as IUnknown, the way owners hand it to a setter.
  plat::Unknown* unk() { return static_cast<contract::IBaseDisplayCtrl*>(this); }

  HRESULT rec(std::string text) {
    calls.push_back(std::move(text));
    return answer;
  }

  // --- IBaseDisplayCtrl ---------------------------------------------------------------------
  HRESULT SetVariableInfo(std::string_view, std::string_view, std::string_view, std::int32_t,
                          std::string_view, std::string_view, plat::Unknown*, plat::Unknown*,
                          plat::Unknown*, std::int32_t) override {
    return rec("SetVariableInfo");
  }
  HRESULT GetDimension(std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) override {
    return rec("GetDimension");
  }
  HRESULT SetLayout(std::int32_t, std::int32_t, std::int32_t) override { return rec("SetLayout"); }
  HRESULT CalculateLayout(std::int32_t, std::int32_t, std::int32_t, std::int32_t*, std::int32_t*,
                          std::int32_t*) override {
    return rec("CalculateLayout");
  }
  HRESULT SetLabel(std::string_view t) override { return rec("SetLabel " + std::string(t)); }
  HRESULT SetText(std::string_view t) override { return rec("SetText " + std::string(t)); }
  HRESULT SetState(const Variant& v) override { return rec("SetState " + shown(v)); }
  HRESULT GetType(std::int32_t*, std::int32_t*, std::int32_t*) override { return rec("GetType"); }
  HRESULT GetSize(std::int32_t*, std::int32_t*) override { return rec("GetSize"); }
  HRESULT SetSize(std::int32_t, std::int32_t) override { return rec("SetSize"); }
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override {
    return rec("SetType " + std::to_string(p) + " " + std::to_string(v) + " " + std::to_string(c));
  }
  HRESULT Disconnect() override { return rec("Disconnect"); }
  HRESULT SetUnit(std::string_view t) override { return rec("SetUnit " + std::string(t)); }
  HRESULT EnableObservers(std::int32_t) override { return rec("EnableObservers"); }
  HRESULT SetDDMenuID(plat::Unknown*, std::string_view, std::int32_t) override {
    return rec("SetDDMenuID");
  }
  HRESULT SetIsDeviceStatus(std::int32_t) override { return rec("SetIsDeviceStatus"); }
  HRESULT Display() override { return rec("Display"); }
  HRESULT SetCmdHandler(std::int32_t) override { return rec("SetCmdHandler"); }
  HRESULT OnLanguageIDChange(plat::Unknown*) override { return rec("OnLanguageIDChange"); }
  HRESULT SetHandlingType(const Variant&) override { return rec("SetHandlingType"); }
  HRESULT GetIsDeviceStatus(std::int32_t* v) override {
    calls.push_back("GetIsDeviceStatus");
    if (v) *v = deviceStatus;
    return S_OK;
  }
  HRESULT SetBaseDisplayDlg(plat::Unknown*) override { return rec("SetBaseDisplayDlg"); }
  HRESULT SetFormat(std::string_view t) override { return rec("SetFormat " + std::string(t)); }
  HRESULT SetLabelRef(std::string_view t) override { return rec("SetLabelRef " + std::string(t)); }
  HRESULT SetHandlingByDisplay() override { return rec("SetHandlingByDisplay"); }
  HRESULT SetDisplayConfirmation(std::int16_t) override { return rec("SetDisplayConfirmation"); }
  HRESULT GetPossibleCursorWindow(std::int32_t*) override { return rec("GetPossibleCursorWindow"); }
  HRESULT SetDisplayStyle(std::int32_t) override { return rec("SetDisplayStyle"); }
  HRESULT SetFontInfo(const Variant&, const Variant&, const Variant&, const Variant&,
                      const Variant&, const Variant&, const Variant&) override {
    return rec("SetFontInfo");
  }
  HRESULT OnConnectionStatusChange(std::string_view, std::int32_t) override {
    return rec("OnConnectionStatusChange");
  }
  HRESULT SetFunctionID(std::int32_t) override { return rec("SetFunctionID"); }
  HRESULT SetValidity(std::int32_t v) override { return rec("SetValidity " + std::to_string(v)); }
  HRESULT SetTransparentObserver(std::int32_t id, const Variant& v) override {
    return rec("SetTransparentObserver " + std::to_string(id) + " " + shown(v));
  }
  HRESULT SetModuleID(std::string_view) override { return rec("SetModuleID"); }
  HRESULT LockGUI() override { return rec("LockGUI"); }
  HRESULT UnlockGUI() override { return rec("UnlockGUI"); }
  HRESULT DisplayActivation(std::int32_t) override { return rec("DisplayActivation"); }

  // --- IBaseDisplayDlg ----------------------------------------------------------------------
  HRESULT SetValidity(std::string_view id, const Variant& v) override {
    return rec("Dlg.SetValidity " + std::string(id) + " " + shown(v));
  }
  HRESULT UpdateMenuItems(const Variant& v) override {
    return rec("Dlg.UpdateMenuItems " + shown(v));
  }
  HRESULT SetHandling(std::string_view id, const Variant& v) override {
    return rec("Dlg.SetHandling " + std::string(id) + " " + shown(v));
  }
  HRESULT LayoutDisplay() override { return rec("Dlg.LayoutDisplay"); }
  HRESULT RestoreFocus(std::int32_t) override { return rec("Dlg.RestoreFocus"); }
  HRESULT SetMenuItemsExt(const Variant& v) override {
    return rec("Dlg.SetMenuItemsExt " + shown(v));
  }
  HRESULT SetType(std::int32_t type, std::int32_t idx) override {
    return rec("Dlg.SetType " + std::to_string(type) + " " + std::to_string(idx));
  }

  // --- IBaseRange, IBaseAttributes, ISDKObserverCallback -------------------------------------
  HRESULT SetRange(const Variant& v) override { return rec("SetRange " + shown(v)); }
  HRESULT SetValidEnumItems(const Variant& v) override {
    return rec("SetValidEnumItems " + shown(v));
  }
  HRESULT SetExtValidEnumItems(const Variant& v) override {
    return rec("SetExtValidEnumItems " + shown(v));
  }
  HRESULT Update(sdk::SDKHANDLE h, const Variant& v) override {
    return rec("Update " + std::to_string(h) + " " + shown(v));
  }
};

// An object that answers only IUnknown and fails every other question with the result given.
class RefusingTarget final : public plat::Implements<sdk::ISDKDDObjectID> {
 public:
  explicit RefusingTarget(HRESULT answer) : answer_(answer) {}
  HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (iid == plat::Unknown::iid) return Implements::QueryInterface(iid, out);
    if (out) *out = nullptr;
    return answer_;
  }

 private:
  HRESULT answer_;
};

}  // namespace static_display_testing
