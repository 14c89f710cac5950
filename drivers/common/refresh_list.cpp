// The filler of the toolkit's refresh relations of listed entries.
#include "drivers/common/refresh_list.h"

#include <string>

#include "drivers/common/tables.h"
#include "platform/errors/errors.h"

namespace DriverFramework {

using namespace VXRHartTypes;

namespace {

// The definition an entry stands for now; null where a reference failed (reported).
ComPtr<_CDefinition> entryDefinition(const Context& c, const RefreshEntry& e) {
  if (e.reference) return resolve(c, *e.reference);
  if (!e.member) return tableDefinition(e.name, ddoKVariableDef);
  ComPtr<_CCollection> collection =
      c.kernel->GetCollection(definition(e.member->collection, ddoKCollectionDef).get());
  if (!collection) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<_CObject> found =
      c.kernel->ReadCollectionMember(collection->MakeObject()->MakeCollection().get(),
                                     plat::Variant(std::string(e.member->ident)));
  if (!found) plat::raiseError(plat::rt::ObjectNotSet);
  return found->ObjectDefinition();
}

void fillSet(const Context& c, _CVariableDefinitionSet* set,
             std::span<const RefreshEntry> entries) {
  for (const RefreshEntry& e : entries)
    if (ComPtr<_CDefinition> d = entryDefinition(c, e)) set->Insert(d.get());
}

}  // namespace

ComPtr<_CRefresh> fillRefreshList(const Context& c, _CRefresh* obj) {
  const auto& r = recordOf<RefreshListRecord>(c);
  auto reread = create<_CVariableDefinitionSet>();
  obj->Reread(reread.get());
  fillSet(c, reread.get(), r.reread);
  auto changed = create<_CVariableDefinitionSet>();
  obj->Changed(changed.get());
  fillSet(c, changed.get(), r.changed);
  return obj;
}

}  // namespace DriverFramework
