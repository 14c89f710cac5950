// The device description content of the model Plover 2x (the Plover 2x R2's earlier revision):
// the Plover 2x R2's content, in its order, with the items this revision lacks left out, the
// command it has in addition standing in the place of two it lacks, and the items it defines
// differently bound to procedures and records of its own. Every other item is bound to what the
// Plover 2x R2's tables bind its name to (its procedure and record, run with this driver as
// context), never copied.
//
// Contract:
// - Content derives the catalogue lists of the three kinds this model registers itself
//   (variables, commands, methods) and every dispatch table from the Plover 2x R2's blocks,
//   assembled as that model assembles them, once, at construction; the menus, relations, arrays
//   and collections are registered from the Plover 2x R2's own lists.
// - A table is derived by walking the Plover 2x R2's in order: a name this model lacks is left
//   out, a name an own entry replaces gets that entry (its own name, or the name of an item
//   that stands in that place), every other entry stays as the Plover 2x R2 binds it.
// - A menu this model defines differently is the Plover 2x R2's record less the rows that name
//   the items it lacks, each removed exactly once, filled by the same procedure.
// - findings lists every fault of the derivation (the Plover 2x R2's assembly findings, a
//   removal or replacement whose name its table lacks, a menu row to remove that the menu does
//   not hold exactly once); empty for a sound driver.
// - The own entries are constant data; Content is built after every library's constants.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/content_blocks.h"
#include "drivers/common/tables.h"

namespace Plover2x {

using DriverFramework::Binding;
using DriverFramework::BodyBinding;

// An own entry and the name of the Plover 2x R2's entry whose place it takes.
template <class Entry>
struct Replacement {
  std::string_view replaces;
  Entry entry;
};

// A menu of the Plover 2x R2 less the rows naming these items.
struct MenuWithout {
  std::string_view menu;
  std::span<const std::string_view> without;
};

// plover1_variables.cpp: the variables this model defines differently, by their own names.
extern const std::span<const Replacement<Binding<VXRHartTypes::_CVariable>>> kOwnVariables;
// plover1_commands.cpp: set_device_id, in the place of read_auto_switching_mode.
extern const std::span<const Replacement<Binding<VXRHartTypes::_CCommand>>> kOwnCommands;
// plover1_menus.cpp
extern const std::span<const MenuWithout> kMenusWithout;
// plover1_bodies.cpp: the bodies of the download check and the revision check.
extern const std::span<const Replacement<BodyBinding>> kOwnBodies;
// plover1_content.cpp: the names of the Plover 2x R2's items this model lacks, by kind.
extern const std::span<const std::string_view> kLackedVariables;
extern const std::span<const std::string_view> kLackedCommands;
extern const std::span<const std::string_view> kLackedMethods;

class Content {
 public:
  Content();
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;

  std::vector<std::string_view> variables, commands, methods;
  DriverFramework::ContentTables tables;  // its findings: every fault of the derivation

 private:
  std::deque<std::vector<DriverFramework::MenuItemRow>> menuRows_;
  std::deque<DriverFramework::MenuRecord> menuRecords_;
};

}  // namespace Plover2x
