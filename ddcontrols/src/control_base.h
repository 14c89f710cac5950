// What every user control of the library shares: the window layer's user control with the
// library's default interface, its event table and its class name beside it, and the check of
// the run-time-only members.
#pragma once

#include <string_view>

#include "ddcontrols/src/vxr_errors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control.h"

namespace VXRControls {

template <class Default>
class ControlBase : public plat::UserControl,
                    public Default,
                    public plat::IControlEvents,
                    public IVXRClassName {
 public:
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (!out) return plat::E_POINTER;
    *out = nullptr;
    if (iid != plat::Unknown::iid &&
        (plat::detail::castTo<Default>(static_cast<Default*>(this), iid, out) ||
         plat::detail::castTo<plat::IControlEvents>(static_cast<plat::IControlEvents*>(this), iid,
                                                    out) ||
         plat::detail::castTo<IVXRClassName>(static_cast<IVXRClassName*>(this), iid, out))) {
      AddRef();
      return plat::S_OK;
    }
    return plat::UserControl::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }

 protected:
  plat::Unknown* self() { return identity(); }
  // 394 (read) or 383 (write) with the control as source while the host is in design mode.
  void requireRunTime(bool write) {
    VXRErrors::requireRunTimeMember(Ambient().UserMode, write, self());
  }
  void raise(const plat::ControlEvent& event, std::span<plat::Variant> args = {}) {
    RaiseEvent(event, args);
  }
};

}  // namespace VXRControls
