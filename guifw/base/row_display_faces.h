// The contract members the row display controls (edit, enumeration, button) answer alike,
// written once, beyond those of every display control (display_faces.h): a control derives
// from CRowDisplayFaces over its composite-control faces (its own interface, IBaseDisplayCtrl,
// the SDK's observer callback and asynchronous status, ...) and its display base
// (CBaseDisplayCtrl or a class derived from it), and answers the rest itself. A control may
// still answer any of these members itself in their place.
//
// - Answered through the base: GetSize, SetHandlingType, the asynchronous status's OwnerData,
//   WorkerData, ErrorInformation, Status (get) and Result (get).
// - SetSize answers S_OK and does nothing.
// - GetDimension answers the row dimension the control last stored (E_POINTER for a null
//   out-pointer, nothing written).
// - DisplayActivation keeps whether the row is active (active_, off when made) and, when it
//   becomes active, runs the control's layoutCheck (its row measured again).
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/display_faces.h"
#include "guifw/base/library_share.h"

namespace GuiFrameworkBase {

template <class Faces, class Base>
class CRowDisplayFaces : public CDisplayFaces<Faces, Base> {
 public:
  using Variant = plat::Variant;
  using AsyncStatus = SdkTypeCatalog::enumSDKAsyncStatus;

  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override { return Base::GetSize(dx, dy); }
  HRESULT SetSize(std::int32_t, std::int32_t) override { return plat::S_OK; }
  HRESULT GetDimension(std::int32_t* label, std::int32_t* control, std::int32_t* unit,
                       std::int32_t* dy) override {
    if (!label || !control || !unit || !dy) return plat::E_POINTER;
    *label = this->m_nDimension[0], *control = this->m_nDimension[1];
    *unit = this->m_nDimension[2], *dy = this->m_nDimension[3];
    return plat::S_OK;
  }
  HRESULT SetHandlingType(const Variant& v) override { return Base::SetHandlingType(v); }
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

 protected:
  CRowDisplayFaces(plat::HINSTANCE instance, std::uint32_t dialog, LibraryShare& share)
      : CDisplayFaces<Faces, Base>(instance, dialog, share) {}
  ~CRowDisplayFaces() override = default;

  // Measures the row again while it is active and shown; true when its dimension changed.
  virtual bool layoutCheck() = 0;

  bool active_ = false;
};

}  // namespace GuiFrameworkBase
