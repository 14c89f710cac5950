// The toolkit's record of a refresh relation whose two sets list their entries in table order,
// each a variable by name, a run-time reference (references.h) or a member of a named
// collection, and its filler.
//
// Contract (fillRefreshList): Reread first, then Changed: each gets a new set (the old one is
// dropped), set on the relation before its entries go in; each entry is inserted (Insert: a name
// that stands in the set already moves to the end), in table order.
// - A name inserts a new definition of that variable.
// - A reference inserts the definition it resolves to now; where it fails it is reported at its
//   sites and inserts nothing, and the fill goes on.
// - A collection member is followed unguarded: GetCollection of the collection's name, then
//   ReadCollectionMember; a member that finds nothing raises the error of an unset object, which
//   ends the fill with the entries inserted before it. Kernel and data-type errors pass to the
//   caller as they come.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "drivers/common/driver_frame.h"
#include "drivers/common/references.h"

namespace DriverFramework {

// The member Ident of the collection Collection, as a refresh entry reaches it.
struct CollectionMember {
  std::string_view collection;
  std::string_view ident;
};

// A variable's name (a literal converts), a reference or a collection member.
struct RefreshEntry {
  constexpr RefreshEntry() = default;
  constexpr explicit RefreshEntry(std::string_view variable) : name(variable) {}
  template <std::size_t N>
  constexpr RefreshEntry(const char (&variable)[N]) : name(variable, N - 1) {}  // NOLINT
  constexpr explicit RefreshEntry(const Reference& r) : reference(&r) {}
  constexpr explicit RefreshEntry(const CollectionMember& m) : member(&m) {}
  std::string_view name = {};
  const Reference* reference = nullptr;
  const CollectionMember* member = nullptr;
};

struct RefreshListRecord {
  std::span<const RefreshEntry> reread;
  std::span<const RefreshEntry> changed;
};

plat::ComPtr<VXRHartTypes::_CRefresh> fillRefreshList(const Context&, VXRHartTypes::_CRefresh*);

constexpr Binding<VXRHartTypes::_CRefresh> refreshList(std::string_view name,
                                                       const RefreshListRecord& r) {
  return {name, &fillRefreshList, &r};
}

}  // namespace DriverFramework
