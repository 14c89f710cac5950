// The contract members the row display controls (edit, enumeration, button) answer alike,
// written once: a control derives from CRowDisplayFaces over its composite-control faces (its
// own interface, IBaseDisplayCtrl, the SDK's observer callback and asynchronous status, ...)
// and its display base (CBaseDisplayCtrl or a class derived from it), and answers the rest
// itself. A control may still answer any of these members itself in their place.
//
// - Answered through the base: GetType, GetSize, CalculateLayout, Display, SetCmdHandler,
//   SetHandlingType, the asynchronous status's OwnerData, WorkerData, ErrorInformation,
//   Status (get) and Result (get), and the saved extent (ReadProperties, WriteProperties).
// - Answered S_OK and nothing done: SetSize, SetIsDeviceStatus, SetHandlingByDisplay,
//   SetDisplayStyle, SetFontInfo, OnConnectionStatusChange, SetFunctionID, SetValidity,
//   SetTransparentObserver, LockGUI, UnlockGUI.
// - GetIsDeviceStatus answers 0; GetDimension the row dimension the control last stored
//   (E_POINTER for a null out-pointer, nothing written).
// - DisplayActivation keeps whether the row is active (active_, off when made) and, when it
//   becomes active, runs the control's layoutCheck (its row measured again).
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/control_server.h"
#include "guifw/base/library_share.h"
#include "guifw/base/tk_status.h"
#include "platform/ui/composite_control.h"

namespace GuiFrameworkBase {

template <class Faces, class Base>
class CRowDisplayFaces : public Faces, public Base, public CTKStatus {
 public:
  using Variant = plat::Variant;
  using AsyncStatus = SdkTypeCatalog::enumSDKAsyncStatus;

  HRESULT GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) override {
    return Base::GetType(p, v, c);
  }
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override { return Base::GetSize(dx, dy); }
  HRESULT SetSize(std::int32_t, std::int32_t) override { return plat::S_OK; }
  HRESULT GetDimension(std::int32_t* label, std::int32_t* control, std::int32_t* unit,
                       std::int32_t* dy) override {
    if (!label || !control || !unit || !dy) return plat::E_POINTER;
    *label = this->m_nDimension[0], *control = this->m_nDimension[1];
    *unit = this->m_nDimension[2], *dy = this->m_nDimension[3];
    return plat::S_OK;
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
  HRESULT SetHandlingType(const Variant& v) override { return Base::SetHandlingType(v); }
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
  HRESULT DisplayActivation(std::int32_t active) override {
    const bool was = active_;
    active_ = active != 0;
    if (active_ && !was) layoutCheck();
    return plat::S_OK;
  }

  HRESULT get_OwnerData(Variant* v) override { return Base::get_OwnerData(v); }
  HRESULT put_OwnerData(const Variant& v) override { return Base::put_OwnerData(v); }
  HRESULT get_Status(AsyncStatus* v) override { return Base::get_Status(v); }
  HRESULT get_ErrorInformation(std::string* v) override { return Base::get_ErrorInformation(v); }
  HRESULT put_ErrorInformation(std::string_view v) override {
    return Base::put_ErrorInformation(v);
  }
  HRESULT get_WorkerData(Variant* v) override { return Base::get_WorkerData(v); }
  HRESULT put_WorkerData(const Variant& v) override { return Base::put_WorkerData(v); }
  HRESULT get_Result(Variant* v) override { return Base::get_Result(v); }

  void ReadProperties(plat::ControlPropertyBag& bag) override { ReadExtentProperties(*this, bag); }
  void WriteProperties(plat::ControlPropertyBag& bag) override {
    WriteExtentProperties(*this, bag);
  }

 protected:
  // The faces made over the library's dialog template, the base over the library's share.
  CRowDisplayFaces(plat::HINSTANCE instance, std::uint32_t dialog, LibraryShare& share)
      : Faces(instance, dialog), Base(share, *this) {}
  ~CRowDisplayFaces() override = default;

  // Measures the row again while it is active and shown; true when its dimension changed.
  virtual bool layoutCheck() = 0;

  bool active_ = false;
};

}  // namespace GuiFrameworkBase
