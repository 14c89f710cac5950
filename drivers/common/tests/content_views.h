// What a driver's filled arrays and collections hold, read into plain values for the content
// tests to compare: each element's index, item, kind and texts, each member's ident, item and
// texts, in list order.
//
// Contract:
// - nameOf answers a definition's name, an undefined one (kind -1, which has no name to read)
//   as "(undefined)"; elementsOf and membersOf name their items so.
// - member answers the first member of the ident, null for none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"

namespace driver_framework_tests {

inline std::string nameOf(const plat::ComPtr<VXRHartTypes::_CDefinition>& d) {
  return d->Kind() == VXRHartTypes::ddoKUndefined ? "(undefined)" : d->Name();
}

struct ElementView {
  std::int16_t index;
  std::string item;
  VXRHartTypes::enumDDObjectKind kind;
  std::string description, help;
};

inline std::vector<ElementView> elementsOf(const plat::ComPtr<VXRHartTypes::_CArray>& a) {
  std::vector<ElementView> out;
  plat::ComPtr<VXRHartTypes::_CElementList> elements = a->Elements();
  for (std::int32_t i = 1; i <= elements->Count(); ++i) {
    plat::ComPtr<VXRHartTypes::_CElement> e = elements->Item(plat::Variant(i));
    plat::ComPtr<VXRHartTypes::_CDefinition> d = e->Definition();
    out.push_back({e->Value(), nameOf(d), d->Kind(), e->Description(), e->Help()});
  }
  return out;
}

struct MemberView {
  std::string ident, item, description, help;
};

inline std::vector<MemberView> membersOf(const plat::ComPtr<VXRHartTypes::_CCollection>& c) {
  std::vector<MemberView> out;
  plat::ComPtr<VXRHartTypes::_CMemberSet> members = c->Members();
  for (std::int32_t i = 1; i <= members->Count(); ++i) {
    plat::ComPtr<VXRHartTypes::_CMember> m = members->Item(plat::Variant(i));
    out.push_back({m->Ident(), nameOf(m->Definition()), m->Description(), m->Help()});
  }
  return out;
}

inline const MemberView* member(const std::vector<MemberView>& members, std::string_view ident) {
  for (const MemberView& m : members)
    if (m.ident == ident) return &m;
  return nullptr;
}

}  // namespace driver_framework_tests
