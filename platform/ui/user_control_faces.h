// A user control that answers interfaces of its own beside the window layer's hosting: its
// default interface, its event table (IControlEvents) and whatever else a deliverable's control
// offers its owners.
//
// Contract:
// - QueryInterface answers each listed interface (and the interfaces it extends) before those
//   of the user control; the object's identity stays the user control's.
#pragma once

#include <cstdint>

#include "platform/ui/user_control.h"

namespace plat {

template <class... Faces>
class UserControlFaces : public UserControl, public Faces... {
 public:
  HRESULT QueryInterface(const Iid& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != Unknown::iid &&
        (detail::castTo<Faces>(static_cast<Faces*>(this), iid, out) || ...)) {
      AddRef();
      return S_OK;
    }
    return UserControl::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return UserControl::AddRef(); }
  std::uint32_t Release() override { return UserControl::Release(); }
};

}  // namespace plat
