// What both chart classes share: the window layer's user control answering its default
// interface late bound: names from the class's table of names (chart.h), calls by identifier
// from its member table.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control_faces.h"
#include "standins/chart/chart.h"

namespace CURVIXLib {

// A row of a class's member table: named by its identifier only, the names being chart.h's.
constexpr plat::DispatchMember chartMember(plat::DispId id, std::uint16_t kinds,
                                           std::uint8_t minArgs, std::uint8_t maxArgs,
                                           plat::DispatchFn fn) {
  return {{}, id, kinds, minArgs, maxArgs, fn};
}

template <class Self, class Default>
class ChartControl : public plat::UserControlFaces<Default, plat::IControlEvents> {
 public:
  plat::HRESULT GetIDsOfNames(std::string_view name, plat::DispId* id) override {
    return idOfMemberName(Self::memberNames(), name, id);
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<plat::Variant>& args,
                       plat::Variant* result) override {
    return Self::dispatchTable().invoke(static_cast<Self*>(this), id, flags, args, result);
  }
};

}  // namespace CURVIXLib
