// Consistency checks of a driver's tables, for every driver's tests.
//
// Contract: consistencyFindings answers one line per fault, empty for a consistent driver:
// - every name is registered once, also when letter case is ignored, over all kinds;
// - every dispatch table binds exactly its kind's catalogue names, in catalogue order, each to
//   a procedure (the validity and body tables repeat the variables and methods); a driver whose
//   tables are still partial (Coverage::Partial) binds some of them, in catalogue order;
// - every reference of a toolkit record (menu items, elements, members, relation variables,
//   command items, unit variables, actions, an index's array, a run-time reference's array and
//   index variable) names a registered item of the kind it says; a menu's collection-member
//   item names a member its collection has; a command record's response codes ascend;
// - every enumerator value fits its variable's size and stands once (a model's variable record:
//   fits the size it sets, if any; its action lists name methods);
// - an item array's items and a member collection's members name registered items; a listed
//   refresh relation's names are variables, its collection members members of their collections.
// A driver whose procedures of some kinds are still to come names those kinds as pending: their
// tables are checked as Partial ones, every other table as Coverage says.
// russianRenderingFindings answers one line per Russian part ("|ru|" up to the next language
// part) of a listed array's or member collection's text that holds a character of U+00C0 to
// U+00FF: a Latin-1 rendering of code-page 1251 bytes where the Cyrillic letters belong.
// variableTextFindings answers one line per fault of a text of a model's variable records
// (label, help, constant unit, enumerator descriptions and helps): its parts are "text" then
// pairs of a language of `languages` and a text that is not empty, every ".b." closed by an
// ".e.", and no Russian part holding a Latin-1 rendering; records, if given, gets the number of
// records walked.
// countsOf gives the number of items per kind, to compare with the counts a driver states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace DriverFramework {

struct Counts {
  std::size_t variables = 0, commands = 0, menus = 0, editDisplays = 0, methods = 0, refresh = 0,
              unit = 0, writeAsOne = 0, arrays = 0, collections = 0;
  std::size_t all() const {
    return variables + commands + menus + editDisplays + methods + refresh + unit + writeAsOne +
           arrays + collections;
  }
  bool operator==(const Counts&) const = default;
};

enum class Coverage : std::uint8_t { Complete, Partial };

Counts countsOf(const Catalogue& catalogue);
std::vector<std::string> consistencyFindings(const Driver& driver,
                                             Coverage coverage = Coverage::Complete,
                                             std::span<const enumDDObjectKind> pending = {});
std::vector<std::string> russianRenderingFindings(const Driver& driver);
std::vector<std::string> variableTextFindings(const Driver& driver,
                                              std::span<const std::string_view> languages,
                                              std::size_t* records = nullptr);

}  // namespace DriverFramework
