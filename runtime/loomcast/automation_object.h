// Base of the server's classes: one dispatch interface, answered from the class's member
// table (the same IDispatch for IDispatch and for the class's own interface).
#pragma once

#include "platform/dispatch/dispatch.h"

namespace loomcast {

template <class Self, class Interface>
class AutomationObject : public plat::Implements<Interface> {
 public:
  plat::HRESULT GetIDsOfNames(std::string_view name, plat::DispId* id) override {
    return Self::dispatchTable().idOfName(name, id);
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<plat::Variant>& args,
                       plat::Variant* result) override {
    return Self::dispatchTable().invoke(static_cast<Self*>(this), id, flags, args, result);
  }
};

}  // namespace loomcast
