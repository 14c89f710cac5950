// The device description content of a model, one block per item kind: the item names in DD
// order (the order the driver registers them in), the dispatch entries of the procedures the
// model has of its own, and the entries it shares with an earlier model (shared_bindings.h:
// bound to that model's own binding of the item named, its procedure and its record). A
// deliverable assembles its blocks into its driver's dispatch tables once, before they are
// first used.
//
// Contract:
// - Each block lists its names once, in DD order; its own bindings stand in that order, and
//   own and shared entries together name each item at most once. An item neither binds runs
//   nothing yet (the framework's rule for a name a table lacks).
// - Relations interleave their kinds in one list; each kind has its own entries.
// - The blocks are constant data: they are complete before any code of the library runs, so
//   later models bind to a model's own procedures as it binds to an earlier one's.
// - assembleContent puts each kind's own and shared entries into one table in catalogue order
//   (bodies too: the model's own and those bound to another model's body of the name given),
//   and lists every fault of the assembly (a shared entry that resolves to nothing, a name
//   bound twice, a name outside the catalogue) in findings, leaving the faulty entry out.
// - catalogueOf lists the blocks' names as a driver record's catalogue (no edit displays).
// - completeDispatch hands a driver the dispatch over its assembled tables, or raises the first
//   finding (ObjectNotSet, the driver's project as the source) and leaves the driver as it was.
// - prepareBlocks<driver, blocks> is the prepare of a driver built from blocks: it assembles
//   them once, into tables that live as long as the process, and completes the driver's
//   dispatch over them; where that raises, the next call raises again.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/driver_frame.h"
#include "drivers/common/shared_bindings.h"

namespace DriverFramework {

template <class Obj>
using Bindings = std::span<const Binding<Obj>>;
template <class Obj>
using Shared = std::span<const SharedBinding<Obj>>;
using Names = std::span<const std::string_view>;

// A body a model binds to another model's body of the name given (the same steps, run with
// this driver's context): "our name, their bodies, their name".
struct SharedBody {
  std::string_view name;
  const std::span<const BodyBinding>* theirs;
  std::string_view theirName = {};  // empty: the same name
  std::string_view boundName() const { return theirName.empty() ? name : theirName; }
};

struct VariableBlock {
  Names names;
  Bindings<VXRHartTypes::_CVariable> attrs;
  Bindings<VXRHartTypes::_CVariable> validity;
  Shared<VXRHartTypes::_CVariable> sharedAttrs;
  Shared<VXRHartTypes::_CVariable> sharedValidity;
};

struct CommandBlock {
  Names names;
  Bindings<VXRHartTypes::_CCommand> attrs;
  Shared<VXRHartTypes::_CCommand> sharedAttrs;
};

struct MenuBlock {
  Names names;
  Bindings<VXRHartTypes::_CMenu> attrs;
  Shared<VXRHartTypes::_CMenu> sharedAttrs;
};

struct MethodBlock {
  Names names;
  Bindings<VXRHartTypes::_CMethod> attrs;
  Bindings<VXRHartTypes::_CMethod> validity;
  std::span<const BodyBinding> bodies;
  Shared<VXRHartTypes::_CMethod> sharedAttrs;
  Shared<VXRHartTypes::_CMethod> sharedValidity;
  std::span<const SharedBody> sharedBodies;
};

struct RelationBlock {
  std::span<const Item> items;  // refresh, unit and write-as-one, interleaved
  Bindings<VXRHartTypes::_CRefresh> refresh;
  Bindings<VXRHartTypes::_CUnit> unit;
  Bindings<VXRHartTypes::_CWriteAsOne> writeAsOne;
  Shared<VXRHartTypes::_CRefresh> sharedRefresh;
  Shared<VXRHartTypes::_CUnit> sharedUnit;
  Shared<VXRHartTypes::_CWriteAsOne> sharedWriteAsOne;
};

struct ArrayBlock {
  Names names;
  Bindings<VXRHartTypes::_CArray> attrs;
  Shared<VXRHartTypes::_CArray> sharedAttrs;
};

struct CollectionBlock {
  Names names;
  Bindings<VXRHartTypes::_CCollection> attrs;
  Shared<VXRHartTypes::_CCollection> sharedAttrs;
};

// A model's blocks, each one of the model's constants.
struct ContentBlocks {
  const VariableBlock& variables;
  const CommandBlock& commands;
  const MenuBlock& menus;
  const MethodBlock& methods;
  const RelationBlock& relations;
  const ArrayBlock& arrays;
  const CollectionBlock& collections;
};

// The tables assembled from the blocks, with the faults of the assembly.
struct ContentTables {
  std::vector<Binding<VXRHartTypes::_CVariable>> variables, variableValidity;
  std::vector<Binding<VXRHartTypes::_CCommand>> commands;
  std::vector<Binding<VXRHartTypes::_CMenu>> menus;
  std::vector<Binding<VXRHartTypes::_CMethod>> methods, methodValidity;
  std::vector<BodyBinding> bodies;
  std::vector<Binding<VXRHartTypes::_CRefresh>> refresh;
  std::vector<Binding<VXRHartTypes::_CUnit>> unit;
  std::vector<Binding<VXRHartTypes::_CWriteAsOne>> writeAsOne;
  std::vector<Binding<VXRHartTypes::_CArray>> arrays;
  std::vector<Binding<VXRHartTypes::_CCollection>> collections;
  std::vector<std::string> findings;

  // The driver's dispatch over these tables (which must outlive it).
  Dispatch dispatch() const;
};

ContentTables assembleContent(const ContentBlocks& blocks);

// The catalogue of a driver record over the blocks (which must outlive it).
Catalogue catalogueOf(const ContentBlocks& blocks);

// The driver's dispatch over tables that must outlive it; a driver's prepare calls it once.
void completeDispatch(Driver& driver, const ContentTables& tables);

// The DD menus of the standard functions 1 to 11 that most models of the family register.
inline constexpr StandardMenus kCommonStandardMenus = {
    "", "upload_variables", "offline_print_menu", "root_menu", "DTM_DynamicParameters",
    "", "DTM_Diagnosis"};

// A driver's prepare over its blocks (one instance a driver, for its own tables).
template <Driver& driver, const ContentBlocks& blocks>
void prepareBlocks() {
  static const ContentTables t = assembleContent(blocks);
  static const bool done = (completeDispatch(driver, t), true);
  (void)done;
}

}  // namespace DriverFramework
