// The filler of the toolkit's member collections.
#include "drivers/common/member_collection.h"

namespace DriverFramework {

using namespace VXRHartTypes;

ComPtr<_CCollection> fillMemberCollection(const Context& c, _CCollection* obj) {
  const auto& r = recordOf<MemberCollectionRecord>(c);
  if (r.label.data()) obj->Label(r.label);
  if (r.help.data()) obj->Help(r.help);
  auto members = create<_CMemberSet>();
  for (const MemberRecord& row : r.members) {
    auto member = create<_CMember>();
    member->Ident(row.ident);
    if (!row.reference)
      member->Definition(tableDefinition(row.item.name, row.item.kind).get());
    else if (ComPtr<_CDefinition> d = resolve(c, *row.reference))
      member->Definition(d.get());
    member->Description(row.description);
    member->Help(row.help);
    members->Add(member.get());
  }
  obj->Members(members.get());
  return obj;
}

}  // namespace DriverFramework
