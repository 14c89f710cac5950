// The build's one table of its libraries' file versions. A library that states its version (its
// business object's LocalVersion, its App object's Major, Minor and Revision) takes its row from
// here by the library's name, so that every place of one library tells the same version.
//
// Contract:
// - A row is the library's name and its file version: major, minor, build and revision.
// - Names are unique, checked when the table is compiled.
// - libraryVersion answers the row of a name, matched exactly, or nullptr for a name the table
//   lacks; a constant expression, so a library's own constants can be made of its row.
#pragma once

#include <cstdint>
#include <string_view>

namespace LibraryVersions {

struct Row {
  std::string_view library;
  std::uint16_t major, minor, build, revision;
};

inline constexpr Row kRows[] = {
    {"VXRHCRVH__000Vav", 1, 0, 0, 1},
    {"VXRHCRVH__000Ctrl", 1, 0, 0, 1},
    {"TKCRVCOMMONBOHART", 1, 3, 0, 3},
};

constexpr const Row* libraryVersion(std::string_view library) {
  for (const Row& r : kRows)
    if (r.library == library) return &r;
  return nullptr;
}

constexpr bool namesAreUnique() {
  for (const Row& a : kRows) {
    int seen = 0;
    for (const Row& b : kRows) seen += a.library == b.library ? 1 : 0;
    if (seen != 1) return false;
  }
  return true;
}
static_assert(namesAreUnique(), "a library stands once in the version table");

}  // namespace LibraryVersions
