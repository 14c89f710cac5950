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

#include "drivers/common/driver_frame.h"
#include "drivers/common/shared_bindings.h"

namespace KestrelR2 {

template <class Obj>
using Bindings = std::span<const DriverFramework::Binding<Obj>>;
template <class Obj>
using Shared = std::span<const DriverFramework::SharedBinding<Obj>>;
using Names = std::span<const std::string_view>;

// kestrel_variables.cpp
struct VariableBlock {
  Names names;
  Bindings<VXRHartTypes::_CVariable> attrs;
  Bindings<VXRHartTypes::_CVariable> validity;
  Shared<VXRHartTypes::_CVariable> sharedAttrs;
};
extern const VariableBlock kVariableBlock;

// kestrel_commands.cpp
struct CommandBlock {
  Names names;
  Bindings<VXRHartTypes::_CCommand> attrs;
  Shared<VXRHartTypes::_CCommand> sharedAttrs;
};
extern const CommandBlock kCommandBlock;

// kestrel_menus.cpp
struct MenuBlock {
  Names names;
  Bindings<VXRHartTypes::_CMenu> attrs;
  Shared<VXRHartTypes::_CMenu> sharedAttrs;
};
extern const MenuBlock kMenuBlock;

// A body this model binds to the Vireo's body of the name given (the same steps, run with this
// driver's context): "our name, their bodies, their name".
struct SharedBody {
  std::string_view name;
  const std::span<const DriverFramework::BodyBinding>* theirs;
  std::string_view theirName = {};  // empty: the same name
  std::string_view boundName() const { return theirName.empty() ? name : theirName; }
};

// kestrel_methods.cpp
struct MethodBlock {
  Names names;
  Bindings<VXRHartTypes::_CMethod> attrs;
  Bindings<VXRHartTypes::_CMethod> validity;
  std::span<const DriverFramework::BodyBinding> bodies;
  Shared<VXRHartTypes::_CMethod> sharedAttrs;
  Shared<VXRHartTypes::_CMethod> sharedValidity;
  std::span<const SharedBody> sharedBodies;
};
extern const MethodBlock kMethodBlock;

// kestrel_relations.cpp
struct RelationBlock {
  std::span<const DriverFramework::Item> items;  // refresh, unit and write-as-one, interleaved
  Bindings<VXRHartTypes::_CRefresh> refresh;
  Bindings<VXRHartTypes::_CUnit> unit;
  Bindings<VXRHartTypes::_CWriteAsOne> writeAsOne;
  Shared<VXRHartTypes::_CRefresh> sharedRefresh;
  Shared<VXRHartTypes::_CUnit> sharedUnit;
};
extern const RelationBlock kRelationBlock;

// kestrel_arrays.cpp
struct ArrayBlock {
  Names names;
  Bindings<VXRHartTypes::_CArray> attrs;
  Shared<VXRHartTypes::_CArray> sharedAttrs;
};
extern const ArrayBlock kArrayBlock;

// kestrel_collections.cpp
struct CollectionBlock {
  Names names;
  Bindings<VXRHartTypes::_CCollection> attrs;
  Shared<VXRHartTypes::_CCollection> sharedAttrs;
};
extern const CollectionBlock kCollectionBlock;

}  // namespace KestrelR2
