// The device description content of the model Kestrel (the Kestrel R2's earlier revision), one
// block per item kind, each in a file of its own: the item names in DD order (the order the
// driver registers them in), the dispatch entries of the procedures this model has of its own,
// and the entries it shares with the models Kestrel R2, Vireo 3x R2 and Heron (shared_bindings.h:
// bound to that model's own binding of the item named, its procedure and its record). The
// deliverable VXRHCRV56E20101 assembles them into its driver record (kestrel1_driver.cpp), once,
// before its tables are first used.
//
// Contract:
// - Each block lists its names once, in DD order; its own bindings stand in that order, and
//   own and shared entries together name each item at most once. An item neither binds runs
//   nothing yet (the framework's rule for a name a table lacks): the menus and methods are
//   named here and bound by their own blocks later, and so are the three commands whose
//   definitions are the Heron's.
// - Relations interleave their kinds in one list; each kind has its own entries.
// - The blocks are constant data: they are complete before any code of the library runs.
#pragma once

#include "drivers/common/content_blocks.h"

namespace Kestrel {

using DriverFramework::ArrayBlock;
using DriverFramework::CollectionBlock;
using DriverFramework::CommandBlock;
using DriverFramework::MenuBlock;
using DriverFramework::MethodBlock;
using DriverFramework::RelationBlock;
using DriverFramework::VariableBlock;

// kestrel1_variables.cpp
extern const VariableBlock kVariableBlock;
// kestrel1_commands.cpp
extern const CommandBlock kCommandBlock;
// kestrel1_menus.cpp
extern const MenuBlock kMenuBlock;
// kestrel1_methods.cpp
extern const MethodBlock kMethodBlock;
// kestrel1_relations.cpp
extern const RelationBlock kRelationBlock;
// kestrel1_arrays.cpp
extern const ArrayBlock kArrayBlock;
// kestrel1_collections.cpp
extern const CollectionBlock kCollectionBlock;

}  // namespace Kestrel
