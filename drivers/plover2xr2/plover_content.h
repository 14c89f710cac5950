// The device description content of the model Plover 2x R2, one block per item kind, each in a
// file of its own: the item names in DD order (the order the driver registers them in), the
// dispatch entries of the procedures this model has of its own, and the entries it shares with
// the models Vireo 3x R2 and Kestrel R2 (shared_bindings.h: bound to that model's own binding of
// the item named, its procedure and its record). The deliverable VXRHCRV56E10201 assembles them
// into its driver record (plover_driver.cpp), once, before its tables are first used; the model
// Plover 2x binds most of its items to these blocks.
//
// Contract:
// - Each block lists its names once, in DD order; its own bindings stand in that order, and
//   own and shared entries together name each item at most once. An item neither binds runs
//   nothing (the framework's rule for a name a table lacks): the menus and methods are named
//   here and bound by their own blocks later.
// - Relations interleave their kinds in one list; each kind has its own entries.
// - The blocks are constant data: they are complete before any code of the library runs.
#pragma once

#include <span>
#include <string_view>

#include "drivers/common/content_blocks.h"
#include "drivers/common/tables.h"

namespace Plover2xR2 {

using DriverFramework::ArrayBlock;
using DriverFramework::Bindings;
using DriverFramework::CollectionBlock;
using DriverFramework::CommandBlock;
using DriverFramework::ContentBlocks;
using DriverFramework::MenuBlock;
using DriverFramework::MethodBlock;
using DriverFramework::Names;
using DriverFramework::RelationBlock;
using DriverFramework::Shared;
using DriverFramework::SharedBody;
using DriverFramework::VariableBlock;

// plover_variables.cpp
extern const VariableBlock kVariableBlock;
// plover_commands.cpp
extern const CommandBlock kCommandBlock;
// plover_menus.cpp
extern const MenuBlock kMenuBlock;
// plover_methods.cpp
extern const MethodBlock kMethodBlock;
// plover_relations.cpp
extern const RelationBlock kRelationBlock;
// plover_arrays.cpp
extern const ArrayBlock kArrayBlock;
// plover_collections.cpp
extern const CollectionBlock kCollectionBlock;

// plover_collections.cpp: the model's blocks, and the blocks assembled into the model's dispatch
// tables, with the faults of the assembly, as its deliverable serves them (and its earlier revision
// derives its own from them).
extern const ContentBlocks kContentBlocks;
DriverFramework::ContentTables assembledContent();

// plover_commands.cpp: the response codes of the model's plain writes, with its texts: 0 no
// error, 5 too few data bytes, 16 access restricted.
extern const DriverFramework::ResponseCodeRow kPlainWriteCodes[3];

}  // namespace Plover2xR2
