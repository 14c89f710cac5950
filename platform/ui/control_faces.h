// A hosted control that answers interfaces of its own beside the window layer's hosting: its
// default interface, its event table (IControlEvents) and whatever else a deliverable's control
// offers its owners, over one of the layer's control bases (a user control, a composite control).
//
// Contract:
// - QueryInterface answers each listed interface (and the interfaces it extends) before those
//   of the base; the object's identity stays the base's. The base's constructors are the
//   class's own.
#pragma once

#include <cstdint>

#include "platform/objects/unknown.h"

namespace plat {

template <class Base, class... Faces>
class ControlFaces : public Base, public Faces... {
 public:
  HRESULT QueryInterface(const Iid& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != Unknown::iid &&
        (detail::castTo<Faces>(static_cast<Faces*>(this), iid, out) || ...)) {
      Base::AddRef();
      return S_OK;
    }
    return Base::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return Base::AddRef(); }
  std::uint32_t Release() override { return Base::Release(); }

 protected:
  using Base::Base;
};

}  // namespace plat
