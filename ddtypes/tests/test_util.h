// Helpers shared by the tests of the DD data types.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/dispatch/dispatch.h"
#include "testing/error_of.h"

namespace ddtest {

using namespace VXRHartTypes;

inline std::string text(const plat::Variant& v) {
  return v.isString() ? v.str() : "<" + plat::vtName(v.vt()) + ">";
}

using testing_support::raised;

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// The objects an enumerator yields, as their identities.
inline std::vector<plat::Unknown*> enumerated(const ComPtr<plat::IEnumVariant>& e) {
  std::vector<plat::Unknown*> out;
  plat::Variant v;
  std::uint32_t got = 0;
  while (e->Next(1, &v, &got) == plat::S_OK && got == 1)
    out.push_back(plat::query<plat::Unknown>(v.object()).get());
  return out;
}
template <class I>
plat::Unknown* identity(const ComPtr<I>& p) {
  return plat::query<plat::Unknown>(p).get();
}

}  // namespace ddtest
