// Late-bound calls of an outside control by dispatch identifier, as the echo curve modules call
// the chart component: a property get (with its index, when it has one), a property put (the
// index first, then the value) and a method call. Every call raises the callee's error
// unchanged (91 for no object).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/dispatch/dispatch.h"

namespace SdkModuleSupport::late_bound {

inline plat::Variant get(plat::Unknown* o, plat::DispId id,
                         std::initializer_list<plat::Variant> index = {}) {
  return plat::invokeById(o, id, plat::DISPATCH_PROPERTYGET, index);
}
inline void put(plat::Unknown* o, plat::DispId id, const plat::Variant& value) {
  const plat::Variant args[] = {value};
  plat::invokeById(o, id, plat::DISPATCH_PROPERTYPUT, args);
}
inline void put(plat::Unknown* o, plat::DispId id, std::int32_t index, const plat::Variant& value) {
  const plat::Variant args[] = {plat::Variant(index), value};
  plat::invokeById(o, id, plat::DISPATCH_PROPERTYPUT, args);
}
inline plat::Variant call(plat::Unknown* o, plat::DispId id,
                          std::initializer_list<plat::Variant> args = {}) {
  return plat::invokeById(o, id, plat::DISPATCH_METHOD, args);
}

}  // namespace SdkModuleSupport::late_bound
