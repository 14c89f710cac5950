// The device description content of the model Vireo 3x R2, one block per item kind
// (drivers/common/content_blocks.h), each in a file of its own: the item names in DD order (the
// order the driver registers them in) and the dispatch tables that bind each name to its
// procedure. Later drivers that share content bind to the procedures of these blocks; the
// deliverable VXRHCRV56E50202 assembles them into its driver record (driver_record.cpp).
//
// Contract:
// - Each block lists its names once, in DD order; every dispatch table of a block binds
//   exactly those names, in the same order (the validity and body tables repeat them). The
//   blocks bind nothing of another model: their shared entries are empty.
// - Relations interleave their kinds in one list; each kind has its own dispatch table, in the
//   order of the list.
// - The blocks are constant data: they are complete before any code of the library runs. The
//   items other models bind are kept in the shared content (drivers/shared/), and the blocks take
//   them from there as shared entries.
#pragma once

#include "drivers/common/content_blocks.h"

namespace Vireo3xR2 {

using DriverFramework::ArrayBlock;
using DriverFramework::Bindings;
using DriverFramework::CollectionBlock;
using DriverFramework::CommandBlock;
using DriverFramework::MenuBlock;
using DriverFramework::MethodBlock;
using DriverFramework::Names;
using DriverFramework::RelationBlock;
using DriverFramework::VariableBlock;

// variables.cpp
extern const VariableBlock kVariableBlock;
// command_block.cpp
extern const CommandBlock kCommandBlock;
// menu_block.cpp
extern const MenuBlock kMenuBlock;
// method_block.cpp
extern const MethodBlock kMethodBlock;
// relation_block.cpp
extern const RelationBlock kRelationBlock;
// arrays.cpp
extern const ArrayBlock kArrayBlock;
// collection_block.cpp
extern const CollectionBlock kCollectionBlock;

// collection_block.cpp: the model's blocks, and the blocks assembled into the model's dispatch
// tables, with the faults of the assembly, as its deliverable serves them (and its earlier
// revision binds to them).
extern const DriverFramework::ContentBlocks kContentBlocks;
DriverFramework::ContentTables assembledContent();

}  // namespace Vireo3xR2
