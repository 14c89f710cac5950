// The display-control defaults of the tests' controls: every member of IBaseDisplayCtrl does
// nothing and answers S_OK, its outputs 0, but SetSize, which answers S_FALSE as the
// framework's controls do.
//
// A test control lists DisplayCtrlDefaults in plat::Implements (or CompositeControlFaces) in
// place of IBaseDisplayCtrl and overrides only the members it serves; DisplayCtrlDefaults carries
// IBaseDisplayCtrl's identifier, so QueryInterface answers it as if the interface were listed.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/guifw/display_contract.h"

namespace testing_support {

class DisplayCtrlDefaults : public CRVH__000DTMBASEDISPLAYCTRLLib::IBaseDisplayCtrl {
 public:
  using HRESULT = plat::HRESULT;
  using Variant = plat::Variant;
  HRESULT SetVariableInfo(std::string_view, std::string_view, std::string_view, std::int32_t,
                          std::string_view, std::string_view, plat::Unknown*, plat::Unknown*,
                          plat::Unknown*, std::int32_t) override {
    return plat::S_OK;
  }
  HRESULT GetDimension(std::int32_t* l, std::int32_t* c, std::int32_t* u,
                       std::int32_t* dy) override {
    return zero({l, c, u, dy});
  }
  HRESULT SetLayout(std::int32_t, std::int32_t, std::int32_t) override { return plat::S_OK; }
  HRESULT CalculateLayout(std::int32_t, std::int32_t, std::int32_t, std::int32_t* control,
                          std::int32_t* unit, std::int32_t* dx) override {
    return zero({control, unit, dx});
  }
  HRESULT SetLabel(std::string_view) override { return plat::S_OK; }
  HRESULT SetText(std::string_view) override { return plat::S_OK; }
  HRESULT SetState(const Variant&) override { return plat::S_OK; }
  HRESULT GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) override {
    return zero({p, v, c});
  }
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override { return zero({dx, dy}); }
  HRESULT SetSize(std::int32_t, std::int32_t) override { return plat::S_FALSE; }
  HRESULT SetType(std::int32_t, std::int32_t, std::int32_t) override { return plat::S_OK; }
  HRESULT Disconnect() override { return plat::S_OK; }
  HRESULT SetUnit(std::string_view) override { return plat::S_OK; }
  HRESULT EnableObservers(std::int32_t) override { return plat::S_OK; }
  HRESULT SetDDMenuID(plat::Unknown*, std::string_view, std::int32_t) override {
    return plat::S_OK;
  }
  HRESULT SetIsDeviceStatus(std::int32_t) override { return plat::S_OK; }
  HRESULT Display() override { return plat::S_OK; }
  HRESULT SetCmdHandler(std::int32_t) override { return plat::S_OK; }
  HRESULT OnLanguageIDChange(plat::Unknown*) override { return plat::S_OK; }
  HRESULT SetHandlingType(const Variant&) override { return plat::S_OK; }
  HRESULT GetIsDeviceStatus(std::int32_t* v) override { return zero({v}); }
  HRESULT SetBaseDisplayDlg(plat::Unknown*) override { return plat::S_OK; }
  HRESULT SetFormat(std::string_view) override { return plat::S_OK; }
  HRESULT SetLabelRef(std::string_view) override { return plat::S_OK; }
  HRESULT SetHandlingByDisplay() override { return plat::S_OK; }
  HRESULT SetDisplayConfirmation(std::int16_t) override { return plat::S_OK; }
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override { return zero({h}); }
  HRESULT SetDisplayStyle(std::int32_t) override { return plat::S_OK; }
  HRESULT SetFontInfo(const Variant&, const Variant&, const Variant&, const Variant&,
                      const Variant&, const Variant&, const Variant&) override {
    return plat::S_OK;
  }
  HRESULT OnConnectionStatusChange(std::string_view, std::int32_t) override { return plat::S_OK; }
  HRESULT SetFunctionID(std::int32_t) override { return plat::S_OK; }
  HRESULT SetValidity(std::int32_t) override { return plat::S_OK; }
  HRESULT SetTransparentObserver(std::int32_t, const Variant&) override { return plat::S_OK; }
  HRESULT SetModuleID(std::string_view) override { return plat::S_OK; }
  HRESULT LockGUI() override { return plat::S_OK; }
  HRESULT UnlockGUI() override { return plat::S_OK; }
  HRESULT DisplayActivation(std::int32_t) override { return plat::S_OK; }

 private:
  static HRESULT zero(std::initializer_list<std::int32_t*> outputs) {
    for (std::int32_t* out : outputs)
      if (out) *out = 0;
    return plat::S_OK;
  }
};

}  // namespace testing_support
