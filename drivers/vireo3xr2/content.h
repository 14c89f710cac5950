// The device description content of the model Vireo 3x R2, one block per item kind, each in a
// file of its own: the item names in DD order (the order the driver registers them in) and the
// dispatch tables that bind each name to its procedure. Later drivers that share content bind
// to the procedures of these blocks; the deliverable VXRHCRV56E50202 assembles them into its
// driver record (driver.cpp).
//
// Contract:
// - Each block lists its names once, in DD order; every dispatch table of a block binds
//   exactly those names, in the same order (the validity and body tables repeat them).
// - Relations interleave their kinds in one list; each kind has its own dispatch table, in the
//   order of the list.
// - The blocks are constant data: they are complete before any code of the library runs.
#pragma once

#include <span>
#include <string_view>

#include "drivers/common/driver_frame.h"

namespace Vireo3xR2 {

template <class Obj>
using Bindings = std::span<const DriverFramework::Binding<Obj>>;
using Names = std::span<const std::string_view>;

// variables.cpp
struct VariableBlock {
  Names names;
  Bindings<VXRHartTypes::_CVariable> attrs;
  Bindings<VXRHartTypes::_CVariable> validity;
};
extern const VariableBlock kVariableBlock;

// commands.cpp
struct CommandBlock {
  Names names;
  Bindings<VXRHartTypes::_CCommand> attrs;
};
extern const CommandBlock kCommandBlock;

// menu_block.cpp
struct MenuBlock {
  Names names;
  Bindings<VXRHartTypes::_CMenu> attrs;
};
extern const MenuBlock kMenuBlock;

// method_block.cpp
struct MethodBlock {
  Names names;
  Bindings<VXRHartTypes::_CMethod> attrs;
  Bindings<VXRHartTypes::_CMethod> validity;
  std::span<const DriverFramework::BodyBinding> bodies;
};
extern const MethodBlock kMethodBlock;

// relations.cpp
struct RelationBlock {
  std::span<const DriverFramework::Item> items;  // refresh, unit and write-as-one, interleaved
  Bindings<VXRHartTypes::_CRefresh> refresh;
  Bindings<VXRHartTypes::_CUnit> unit;
  Bindings<VXRHartTypes::_CWriteAsOne> writeAsOne;
};
extern const RelationBlock kRelationBlock;

// arrays.cpp
struct ArrayBlock {
  Names names;
  Bindings<VXRHartTypes::_CArray> attrs;
};
extern const ArrayBlock kArrayBlock;

// collections.cpp
struct CollectionBlock {
  Names names;
  Bindings<VXRHartTypes::_CCollection> attrs;
};
extern const CollectionBlock kCollectionBlock;

}  // namespace Vireo3xR2
