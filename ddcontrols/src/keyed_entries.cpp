#include "ddcontrols/src/keyed_entries.h"

#include <cstring>

#include "ddcontrols/src/vxr_errors.h"
#include "platform/base/ascii.h"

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
  std::string folded = plat::toLowerAscii(name);
  const bool inFront = at >= 1 && at <= Count();
  foldedKeys_.reserve(foldedKeys_.size() + 1);
  try {
    if (inFront)
      list_.Add(item, plat::Variant(name), plat::Variant(at));
    else
      list_.Add(item, plat::Variant(name));
  } catch (...) {
    host.Remove(name);  // the list refused the key: the page keeps no orphan control
    throw;
  }
  foldedKeys_.insert(inFront ? foldedKeys_.begin() + (at - 1) : foldedKeys_.end(),
                     std::move(folded));
}

std::vector<std::int32_t> PageControlList::positionsWithPrefix(std::string_view prefix) const {
  const std::string folded = plat::toLowerAscii(prefix);
  std::vector<std::int32_t> found;
  const std::size_t n = folded.size();
  for (std::size_t i = 0; i < foldedKeys_.size(); ++i) {
    const std::string& key = foldedKeys_[i];
    // Keys tend to share their beginnings (names of one family): the prefix's last byte is
    // tested before the call that compares the rest.
    if (key.size() >= n &&
        (n == 0 || (key[n - 1] == folded[n - 1] && std::memcmp(key.data(), folded.data(), n) == 0)))
      found.push_back(static_cast<std::int32_t>(i + 1));
  }
  return found;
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
  const std::int32_t position = positionOf(entry);
  const std::string name = entry->controlName();
  entry->detach();
  if (host) host->Remove(name);
  list_.Remove(at);
  foldedKeys_.erase(foldedKeys_.begin() + (position - 1));
}

}  // namespace VXRControls
