// The contract members every composite display control of the framework (the row controls,
// the image control) answers alike, written once: a control derives from CDisplayFaces over
// its composite-control faces (its own interface and IBaseDisplayCtrl among them) and its
// display base (CBaseDisplayCtrl or a class derived from it), and answers the rest itself. A
// control may still answer any of these members itself in their place.
//
// - Answered through the base: GetType, CalculateLayout, Display, SetCmdHandler, and the saved
//   extent (ReadProperties, WriteProperties).
// - Answered S_OK and nothing done: SetIsDeviceStatus, SetHandlingByDisplay, SetDisplayStyle,
//   SetFontInfo, OnConnectionStatusChange, SetFunctionID, SetValidity, SetTransparentObserver,
//   LockGUI, UnlockGUI.
// - GetIsDeviceStatus answers 0 (E_POINTER for a null out-pointer).
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/control_server.h"
#include "guifw/base/library_share.h"
#include "guifw/base/tk_status.h"
#include "platform/ui/composite_control.h"

namespace GuiFrameworkBase {

template <class Faces, class Base>
class CDisplayFaces : public Faces, public Base, public CTKStatus {
 public:
  using Variant = plat::Variant;

  HRESULT GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) override {
    return Base::GetType(p, v, c);
  }
  HRESULT CalculateLayout(std::int32_t l, std::int32_t c, std::int32_t u, std::int32_t* x,
                          std::int32_t* ux, std::int32_t* w) override {
    return Base::CalculateLayout(l, c, u, x, ux, w);
  }
  HRESULT SetIsDeviceStatus(std::int32_t) override { return plat::S_OK; }
  HRESULT GetIsDeviceStatus(std::int32_t* v) override {
    if (!v) return plat::E_POINTER;
    *v = 0;
    return plat::S_OK;
  }
  HRESULT Display() override { return Base::Display(); }
  HRESULT SetCmdHandler(std::int32_t h) override { return Base::SetCmdHandler(h); }
  HRESULT SetHandlingByDisplay() override { return plat::S_OK; }
  HRESULT SetDisplayStyle(std::int32_t) override { return plat::S_OK; }
  HRESULT SetFontInfo(const Variant&, const Variant&, const Variant&, const Variant&,
                      const Variant&, const Variant&, const Variant&) override {
    return plat::S_OK;
  }
  HRESULT OnConnectionStatusChange(std::string_view, std::int32_t) override { return plat::S_OK; }
  HRESULT SetFunctionID(std::int32_t) override { return plat::S_OK; }
  HRESULT SetValidity(std::int32_t) override { return plat::S_OK; }
  HRESULT SetTransparentObserver(std::int32_t, const Variant&) override { return plat::S_OK; }
  HRESULT LockGUI() override { return plat::S_OK; }
  HRESULT UnlockGUI() override { return plat::S_OK; }

  void ReadProperties(plat::ControlPropertyBag& bag) override { ReadExtentProperties(*this, bag); }
  void WriteProperties(plat::ControlPropertyBag& bag) override {
    WriteExtentProperties(*this, bag);
  }

 protected:
  // The faces made over the library's dialog template, the base over the library's share.
  CDisplayFaces(plat::HINSTANCE instance, std::uint32_t dialog, LibraryShare& share)
      : Faces(instance, dialog), Base(share, *this) {}
  ~CDisplayFaces() override = default;
};

}  // namespace GuiFrameworkBase
