// What both chart classes share: the window layer's user control answering its default
// interface (late bound from the class's member table) and its event table.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control_faces.h"

namespace CURVIXLib {

template <class Self, class Default>
class ChartControl : public plat::UserControlFaces<Default, plat::IControlEvents> {
 public:
  plat::HRESULT GetIDsOfNames(std::string_view name, plat::DispId* id) override {
    return Self::dispatchTable().idOfName(name, id);
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<plat::Variant>& args,
                       plat::Variant* result) override {
    return Self::dispatchTable().invoke(static_cast<Self*>(this), id, flags, args, result);
  }
};

}  // namespace CURVIXLib
