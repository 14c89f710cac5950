// What both chart classes share: the window layer's user control answering its default
// interface (late bound from the class's member table) and its event table.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control.h"

namespace CURVIXLib {

template <class Self, class Default>
class ChartControl : public plat::UserControl, public Default, public plat::IControlEvents {
 public:
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (!out) return plat::E_POINTER;
    *out = nullptr;
    if (iid != plat::Unknown::iid &&
        (plat::detail::castTo<Default>(static_cast<Default*>(this), iid, out) ||
         plat::detail::castTo<plat::IControlEvents>(static_cast<plat::IControlEvents*>(this), iid,
                                                    out))) {
      AddRef();
      return plat::S_OK;
    }
    return plat::UserControl::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }

  plat::HRESULT GetIDsOfNames(std::string_view name, plat::DispId* id) override {
    return Self::dispatchTable().idOfName(name, id);
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<plat::Variant>& args,
                       plat::Variant* result) override {
    return Self::dispatchTable().invoke(static_cast<Self*>(this), id, flags, args, result);
  }
};

}  // namespace CURVIXLib
