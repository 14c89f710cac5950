// The ordered, keyed list behind a page's item collection and its button bar: entries that each
// own one control of the page, keyed by the control's name.
//
// Contract:
// - Keys compare without regard to case; positions run from 1 to Count.
// - nameFor answers the name given, or base + n for the first n from Count + 1 whose key is free.
// - insert puts the entry in front of the position atPosition resolves to (indexOf; an error
//   counts as 0) when that lies in 1..Count, else at the end; when the list refuses the key, the
//   control made for it is removed from the page again and the error reaches the caller.
// - indexOf searches from Count down for the very entry a selector (position, key or entry)
//   stands for and raises 0x80040003 "Object not in collection." from the raiser when none
//   matches. item answers the entry of a position or key (the list's error for an unknown one),
//   an entry through indexOf.
// - positionsWithPrefix answers the positions whose keys begin with the prefix (ASCII letters
//   without regard to case), in order.
// - remove: an entry not in the list changes nothing; a position or key the list does not know
//   raises the list's error. Otherwise the entry is detached, its control removed from the page
//   and the entry dropped from the list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/collection.h"
#include "platform/ui/control_host.h"

namespace VXRControls {

// An entry that owns one control of its page, under the control's name.
class PageControlEntry {
 public:
  virtual const std::string& controlName() const = 0;
  // The control leaves the page: its events reach the entry no longer.
  virtual void detach() = 0;

 protected:
  ~PageControlEntry() = default;
};

// The name given, or base + n for the first n from the list's Count + 1 whose key is free.
std::string freeName(const plat::Collection& list, std::string_view ctlName, std::string_view base);

class PageControlList {
 public:
  std::int32_t Count() const { return list_.Count(); }
  std::vector<plat::Variant> Items() const { return list_.Items(); }
  std::vector<std::int32_t> positionsWithPrefix(std::string_view prefix) const;
  std::string nameFor(std::string_view ctlName, std::string_view base) const {
    return freeName(list_, ctlName, base);
  }
  void insert(plat::Unknown* entry, const std::string& name, const plat::Variant& atPosition,
              plat::ControlHost& host, plat::Unknown* raiser);
  std::int32_t indexOf(const plat::Variant& selector, plat::Unknown* raiser) const;
  plat::Variant item(const plat::Variant& selector, plat::Unknown* raiser) const;
  void remove(const plat::Variant& selector, plat::ControlHost* host);
  static PageControlEntry* entryOf(const plat::Variant& v);

 private:
  // The last position holding the entry; 0 when none does.
  std::int32_t positionOf(const PageControlEntry* entry) const;

  plat::Collection list_;
  // The keys with their ASCII letters in lower case, in position order: the prefix test folds
  // only the prefix.
  std::vector<std::string> foldedKeys_;
};

}  // namespace VXRControls
