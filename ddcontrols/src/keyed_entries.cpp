#include "ddcontrols/src/keyed_entries.h"

#include "ddcontrols/src/vxr_errors.h"

namespace VXRControls {

PageControlEntry* PageControlList::entryOf(const plat::Variant& v) {
  if (v.vt() != plat::VT_UNKNOWN && v.vt() != plat::VT_DISPATCH) return nullptr;
  return dynamic_cast<PageControlEntry*>(v.object().get());
}

std::int32_t PageControlList::positionOf(const PageControlEntry* entry) const {
  std::int32_t i = Count();
  while (i >= 1 && entryOf(list_.Item(plat::Variant(i))) != entry) --i;
  return i;
}

std::string freeName(const plat::Collection& list, std::string_view ctlName,
                     std::string_view base) {
  if (!ctlName.empty()) return std::string(ctlName);
  for (std::int64_t n = static_cast<std::int64_t>(list.Count()) + 1;; ++n) {
    std::string name = std::string(base) + std::to_string(n);
    if (!list.Contains(name)) return name;
  }
}

void PageControlList::insert(plat::Unknown* entry, const std::string& name,
                             const plat::Variant& atPosition, plat::ControlHost& host,
                             plat::Unknown* raiser) {
  std::int32_t at = 0;
  if (!atPosition.isMissing()) try {
      at = indexOf(atPosition, raiser);
    } catch (const plat::ComError&) {
      at = 0;
    }
  const plat::Variant item{plat::ComPtr<plat::Unknown>(entry)};
  try {
    if (at >= 1 && at <= Count())
      list_.Add(item, plat::Variant(name), plat::Variant(at));
    else
      list_.Add(item, plat::Variant(name));
  } catch (...) {
    host.Remove(name);  // the list refused the key: the page keeps no orphan control
    throw;
  }
}

std::int32_t PageControlList::indexOf(const plat::Variant& selector, plat::Unknown* raiser) const {
  PageControlEntry* wanted = entryOf(selector);
  plat::Variant found;
  if (!wanted && list_.TryItem(selector, &found)) wanted = entryOf(found);
  if (const std::int32_t at = wanted ? positionOf(wanted) : 0) return at;
  VXRErrors::RaiseError(VXRErrors::kObjectNotInCollection, raiser);
}

plat::Variant PageControlList::item(const plat::Variant& selector, plat::Unknown* raiser) const {
  if (entryOf(selector)) return list_.Item(plat::Variant(indexOf(selector, raiser)));
  return list_.Item(selector);
}

void PageControlList::remove(const plat::Variant& selector, plat::ControlHost* host) {
  plat::Variant at = selector;
  PageControlEntry* entry = entryOf(selector);
  if (entry) {
    const std::int32_t i = positionOf(entry);
    if (i == 0) return;
    at = plat::Variant(i);
  }
  const plat::Variant keep = list_.Item(at);  // the list's error for an unknown one
  entry = entryOf(keep);
  const std::string name = entry->controlName();
  entry->detach();
  if (host) host->Remove(name);
  list_.Remove(at);
}

}  // namespace VXRControls
