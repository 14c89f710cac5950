// The device description content of the model Heron, one block per item kind, each in a
// file of its own: the item names in DD order (the order the driver registers them in), the
// dispatch entries of the procedures this model has of its own, and the entries it shares with
// the models Vireo 3x R2, Kestrel R2 and Plover 2x R2 (shared_bindings.h: bound to that model's own
// binding of the item named, its procedure and its record). The deliverable VXRHCRV56E40101
// assembles them into its driver record (heron_driver.cpp), once, before its tables are first used;
// the Kestrel and the Vireo 3x 2 drivers bind most of its items to these blocks.
//
// Contract:
// - Each block lists its names once, in DD order; its own bindings stand in that order, and
//   own and shared entries together name each item at most once. An item neither binds runs
//   nothing yet (the framework's rule for a name a table lacks): the commands, menus and
//   methods are named here and bound by their own blocks later.
// - Relations interleave their kinds in one list; each kind has its own entries.
// - The blocks are constant data: they are complete before any code of the library runs.
#pragma once

#include <span>
#include <string_view>

#include "drivers/common/driver_frame.h"
#include "drivers/common/shared_bindings.h"

namespace Heron {

template <class Obj>
using Bindings = std::span<const DriverFramework::Binding<Obj>>;
template <class Obj>
using Shared = std::span<const DriverFramework::SharedBinding<Obj>>;
using Names = std::span<const std::string_view>;

// heron_catalogue.cpp
struct VariableBlock {
  Names names;
  Bindings<VXRHartTypes::_CVariable> attrs;
  Bindings<VXRHartTypes::_CVariable> validity;
  Shared<VXRHartTypes::_CVariable> sharedAttrs;
  Shared<VXRHartTypes::_CVariable> sharedValidity;
};
extern const VariableBlock kVariableBlock;

struct CommandBlock {
  Names names;
  Bindings<VXRHartTypes::_CCommand> attrs;
};
extern const CommandBlock kCommandBlock;

struct MenuBlock {
  Names names;
  Bindings<VXRHartTypes::_CMenu> attrs;
};
extern const MenuBlock kMenuBlock;

struct MethodBlock {
  Names names;
  Bindings<VXRHartTypes::_CMethod> attrs;
  Bindings<VXRHartTypes::_CMethod> validity;
  std::span<const DriverFramework::BodyBinding> bodies;
};
extern const MethodBlock kMethodBlock;

// heron_relations.cpp
struct RelationBlock {
  std::span<const DriverFramework::Item> items;  // refresh, unit and write-as-one, interleaved
  Bindings<VXRHartTypes::_CRefresh> refresh;
  Bindings<VXRHartTypes::_CUnit> unit;
  Bindings<VXRHartTypes::_CWriteAsOne> writeAsOne;
  Shared<VXRHartTypes::_CRefresh> sharedRefresh;
  Shared<VXRHartTypes::_CUnit> sharedUnit;
  Shared<VXRHartTypes::_CWriteAsOne> sharedWriteAsOne;
};
extern const RelationBlock kRelationBlock;

// heron_arrays.cpp
struct ArrayBlock {
  Names names;
  Bindings<VXRHartTypes::_CArray> attrs;
  Shared<VXRHartTypes::_CArray> sharedAttrs;
};
extern const ArrayBlock kArrayBlock;

// heron_collections.cpp
struct CollectionBlock {
  Names names;
  Bindings<VXRHartTypes::_CCollection> attrs;
  Shared<VXRHartTypes::_CCollection> sharedAttrs;
};
extern const CollectionBlock kCollectionBlock;

}  // namespace Heron
