// The lists the save-to-file module's tests hand in as the business object and the SDK manager
// give them: enumeration items (a one-dimensional array of "value:label" texts) and a menu's
// items (a row per item: the name in column 0, its kind in column 2).
#pragma once

#include <string>
#include <vector>

#include "platform/automation/variant.h"

namespace save_to_file_tests {

inline plat::Variant textItems(const std::vector<std::string>& items) {
  plat::Variant a =
      plat::Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i)
    a.arrayForWrite().put(static_cast<std::int32_t>(i), plat::Variant(items[i]));
  return a;
}

struct MenuRow {
  plat::Variant name;
  plat::Variant kind = plat::Variant(std::int32_t{0});
};

inline plat::Variant menuRows(const std::vector<MenuRow>& rows) {
  plat::Variant list =
      plat::Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(rows.size()), 0, 3);
  std::int32_t r = 0;
  for (const MenuRow& row : rows) {
    list.arrayForWrite().put(r, 0, row.name);
    list.arrayForWrite().put(r, 2, row.kind);
    ++r;
  }
  return list;
}

// The rows of variables of those names.
inline plat::Variant variableRows(const std::vector<std::string>& names) {
  std::vector<MenuRow> rows;
  for (const std::string& n : names) rows.push_back({plat::Variant(n)});
  return menuRows(rows);
}

}  // namespace save_to_file_tests
