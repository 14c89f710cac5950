// The device description content of the model Kestrel R2, one block per item kind, each in a
// file of its own: the item names in DD order (the order the driver registers them in), the
// dispatch entries of the procedures this model has of its own, and the entries it shares with
// the model Vireo 3x R2 (shared_bindings.h: bound to the Vireo's own binding of the item named,
// its procedure and its record). The deliverable VXRHCRV00005600E20301 assembles them into its
// driver record (kestrel_driver.cpp), once, before its tables are first used.
//
// Contract:
// - Each block lists its names once, in DD order; its own bindings stand in that order, and
//   own and shared entries together name each item at most once. An item neither binds runs
//   nothing yet (the framework's rule for a name a table lacks).
// - Relations interleave their kinds in one list; each kind has its own entries.
// - The blocks are constant data: they are complete before any code of the library runs, so
//   later models bind to this model's own procedures as this one binds to the Vireo's.
#pragma once

#include <span>
#include <string_view>

#include "drivers/common/content_blocks.h"

namespace KestrelR2 {

using DriverFramework::ArrayBlock;
using DriverFramework::Bindings;
using DriverFramework::CollectionBlock;
using DriverFramework::CommandBlock;
using DriverFramework::MenuBlock;
using DriverFramework::MethodBlock;
using DriverFramework::Names;
using DriverFramework::RelationBlock;
using DriverFramework::Shared;
using DriverFramework::SharedBody;
using DriverFramework::VariableBlock;

// kestrel_variables.cpp
extern const VariableBlock kVariableBlock;
// kestrel_commands.cpp
extern const CommandBlock kCommandBlock;
// kestrel_menus.cpp
extern const MenuBlock kMenuBlock;
// kestrel_methods.cpp
extern const MethodBlock kMethodBlock;
// kestrel_relations.cpp
extern const RelationBlock kRelationBlock;
// kestrel_arrays.cpp
extern const ArrayBlock kArrayBlock;
// kestrel_collections.cpp
extern const CollectionBlock kCollectionBlock;

}  // namespace KestrelR2
