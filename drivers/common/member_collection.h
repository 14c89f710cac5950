// The toolkit's record of a collection whose members carry a description and a help of their
// own, each naming its item or given by a run-time reference, and its filler.
//
// Contract (fillMemberCollection): label and help are set only where the record gives them
// ("" sets the empty text; a text left out, {}, leaves the collection's own); the collection gets a
// new member set, one member per row in row order, with its identifier, description and help. A
// member's definition is the named item's, or the definition its reference resolves to now; where
// the reference fails the member keeps the undefined definition it was made with.
#pragma once

#include <span>
#include <string_view>

#include "drivers/common/references.h"
#include "drivers/common/tables.h"

namespace DriverFramework {

struct MemberRecord {
  std::string_view ident;
  Ref item;                              // unless reference names it
  const Reference* reference = nullptr;  // resolved on every fill
  std::string_view description = {};
  std::string_view help = {};
};
struct MemberCollectionRecord {
  std::span<const MemberRecord> members;
  std::string_view label = {};  // {}: left as it is; "" sets the empty label
  std::string_view help = {};   // the same
};

plat::ComPtr<VXRHartTypes::_CCollection> fillMemberCollection(const Context&,
                                                              VXRHartTypes::_CCollection*);

constexpr Binding<VXRHartTypes::_CCollection> memberCollection(std::string_view name,
                                                               const MemberCollectionRecord& r) {
  return {name, &fillMemberCollection, &r};
}

}  // namespace DriverFramework
