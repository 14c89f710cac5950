// The device description content of the model Vireo 3x 2 (the Vireo 3x R2's earlier revision),
// one block per item kind, each in a file of its own: the item names in DD order (the order the
// driver registers them in), the dispatch entries of the procedures this model has of its own,
// and the entries it shares with the models Vireo 3x R2, Kestrel R2, Heron and Kestrel
// (shared_bindings.h: bound to that model's own binding of the item named, its procedure and its
// record). The deliverable VXRHCRV56E50101A assembles them into its driver record
// (vireo3x2_driver.cpp), once, before its tables are first used.
//
// Contract:
// - Each block lists its names once, in DD order; its own bindings stand in that order, and
//   own and shared entries together name each item at most once; every item is bound.
// - Relations interleave their kinds in one list; each kind has its own entries.
// - The blocks are constant data: they are complete before any code of the library runs.
#pragma once

#include "drivers/common/content_blocks.h"

namespace Vireo3x2 {

using DriverFramework::ArrayBlock;
using DriverFramework::CollectionBlock;
using DriverFramework::CommandBlock;
using DriverFramework::MenuBlock;
using DriverFramework::MethodBlock;
using DriverFramework::RelationBlock;
using DriverFramework::VariableBlock;

// vireo3x2_variables.cpp
extern const VariableBlock kVariableBlock;
// vireo3x2_commands.cpp
extern const CommandBlock kCommandBlock;
// vireo3x2_menus.cpp
extern const MenuBlock kMenuBlock;
// vireo3x2_methods.cpp
extern const MethodBlock kMethodBlock;
// vireo3x2_relations.cpp
extern const RelationBlock kRelationBlock;
// vireo3x2_arrays.cpp
extern const ArrayBlock kArrayBlock;
// vireo3x2_collections.cpp
extern const CollectionBlock kCollectionBlock;

}  // namespace Vireo3x2
