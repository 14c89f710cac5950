// Bringing the texts of a list of menu entries up to date with the current items of the DD
// menu that the SDK manager reports (a DD label may depend on values): each entry is paired
// with one item row, by equal text where it can and, for an entry marked positional, by the
// position of its paired neighbours; an entry paired with a row of another text takes that
// text. The caller renews the entries whose record says changed.
//
// The rows: a Variant of VT_ARRAY | VT_VARIANT holding a table whose rows lie in dimension 1
// (count(1) rows) and whose cells (i, 0), (i, 1), (i, 2) hold the row's text, its
// enMenuItemsExt flags and its kind (0: a menu item that takes part). A row whose cells cannot
// be read as that (another shape, other types, a hidden item, another kind) takes no part.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/variant.h"

namespace GuiFrameworkBase {

struct MenuEntryMatch {
  // Filled by the caller: nonzero pairs the entry by position; entries of one group are paired
  // together.
  std::uint8_t positional = 0;
  std::int32_t group = -1;
  // Filled here.
  bool matched = false;
  bool changed = false;
  std::int32_t rowIndex = -1;  // into the rows that take part; -1 while unpaired
  // The entry's text, replaced where it changed.
  std::string text;
};

// The number of records whose text was replaced, or -1 (no record touched) for a Variant that
// is not VT_ARRAY | VT_VARIANT or an empty list.
std::int32_t MatchMenuEntryTexts(const plat::Variant& rows, std::vector<MenuEntryMatch>& records);

}  // namespace GuiFrameworkBase
