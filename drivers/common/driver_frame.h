// The shape every device driver shares: its identity record, its catalogue (the items it
// registers, per kind, in DD order) and its dispatch tables (each entry a name bound to an item
// procedure of this model or of another one, also a procedure made for another name).
//
// Contract:
// - registerItems(kind) gives each catalogue entry of that kind a definition of its own and an
//   empty DD object carrying it, in catalogue order, and hands the object's wrapper to the
//   worker database. Commands go to the command list, refresh and unit relations to the relation
//   list: the same definition object the DD object holds. Write-as-one relations join the
//   relation list too, in their places, where the catalogue says so (the kernel passes over
//   them there); else they and every other kind go to the worker database alone. An error
//   stops at that item; the items before it stay registered.
// - The dispatchers select by exact name: same length, same characters, no case folding, no
//   trimming, no prefix. An unknown name runs nothing and leaves the object as it came. A name
//   bound twice reaches its first binding.
// - A DispatchIndex is made once per driver (the driver's classes share one) and finds a name
//   in each table in logarithmic time; the tables keep their catalogue order. Dispatch without
//   an index walks the table.
// - Item procedures receive the running driver in their Context: a procedure bound by another
//   model's driver still runs abort methods and reports errors as the driver that runs it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"

namespace plat {
struct PictureImage;
}

namespace DriverFramework {

using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;
using VXRHartTypes::enumDDObjectKind;

struct Driver;
struct DispatchIndex;

// What an item procedure gets besides its object: the kernel and component model of the call,
// the name it was reached by, the driver that runs it and the record its binding names (a
// table row that a generic filler walks; null for a procedure of its own).
struct Context {
  IDDKernel* kernel;
  IDDComponents* model;
  std::string_view name;
  const Driver& driver;
  const void* record = nullptr;
  const DispatchIndex* index = nullptr;  // the running driver's, where its classes made one
};

// An item procedure fills Obj and gives it back.
template <class Obj>
using Procedure = plat::ComPtr<Obj> (*)(const Context&, Obj*);
template <class Obj>
struct Binding {
  std::string_view name;
  Procedure<Obj> procedure;
  const void* record = nullptr;
};
// A method body runs in the context of Obj; InAbort is true while it runs as an abort method.
using MethodBody = void (*)(const Context&, VXRHartTypes::_CObject* obj, bool inAbort);
struct BodyBinding {
  std::string_view name;
  MethodBody body;
};

// A stretch of the lines of a DD source (first to last, both included) that the driver's own
// source holds moved by shift lines.
struct LineRegion {
  std::int32_t first;
  std::int32_t last;
  std::int32_t shift;
};

// A catalogue entry; only relations mix kinds in one table.
struct Item {
  std::string_view name;
  enumDDObjectKind kind;
};

// The items a driver registers, per kind, in DD order.
struct Catalogue {
  std::span<const std::string_view> variables = {};
  std::span<const std::string_view> commands = {};
  std::span<const std::string_view> menus = {};
  std::span<const std::string_view> editDisplays = {};
  std::span<const std::string_view> methods = {};
  std::span<const Item> relations = {};  // refresh, unit and write-as-one, interleaved
  std::span<const std::string_view> arrays = {};
  std::span<const std::string_view> collections = {};
  // Whether the write-as-one relations join the relation list beside the refresh and unit
  // relations (a model whose registration lists every relation there).
  bool writeAsOneInRelationList = false;
};

struct Dispatch {
  std::span<const Binding<VXRHartTypes::_CVariable>> variables = {};
  std::span<const Binding<VXRHartTypes::_CVariable>> variableValidity = {};
  std::span<const Binding<VXRHartTypes::_CCommand>> commands = {};
  std::span<const Binding<VXRHartTypes::_CMenu>> menus = {};
  std::span<const Binding<VXRHartTypes::_CEditDisplay>> editDisplays = {};
  std::span<const Binding<VXRHartTypes::_CMethod>> methods = {};
  std::span<const Binding<VXRHartTypes::_CMethod>> methodValidity = {};
  std::span<const BodyBinding> bodies = {};
  std::span<const Binding<VXRHartTypes::_CRefresh>> refreshRelations = {};
  std::span<const Binding<VXRHartTypes::_CUnit>> unitRelations = {};
  std::span<const Binding<VXRHartTypes::_CWriteAsOne>> writeAsOneRelations = {};
  std::span<const Binding<VXRHartTypes::_CArray>> arrays = {};
  std::span<const Binding<VXRHartTypes::_CCollection>> collections = {};
};

// The standard menu entries 1 to 11 (index 0 stays empty).
using StandardMenus = std::array<std::string_view, 12>;

struct Identity {
  std::string_view project = {};  // the type library's name, the ProgIDs' prefix
  std::string_view manufacturer = {};
  std::string_view deviceName = {};
  std::string_view deviceDescription = {};
  std::string_view version = {};   // as GetLocalVersion gives it
  std::string_view helpFile = {};  // empty for none
  StandardMenus standardMenus = {};
  // Where the information answers a fixed server name and no folder (the tests' driver);
  // empty: "<project>.dll" and the loaded library's folder.
  std::string_view fixedServerName = {};
  // The DD source evaluation errors name, and the lines the driver's sites are shifted by: the
  // shift of the first of lineRegions that holds the site's line, else lineShift.
  std::string_view ddSource = {};
  std::int32_t lineShift = 0;
  // The images of ManufacturerIcon and DeviceIcon (one 32 x 32, 16-colour image each, see
  // platform/win/picture.h); null: the member answers no picture.
  const plat::PictureImage* manufacturerIcon = nullptr;
  const plat::PictureImage* deviceIcon = nullptr;
  std::span<const LineRegion> lineRegions = {};
  // The DD source of the driver's status history, which sites naming kRunningHistorySource
  // report.
  std::string_view historySource = {};
};

struct Driver {
  Identity identity;
  Catalogue catalogue;
  Dispatch dispatch;
  // The driver's fills read variable values only through the kernel (VXRHartComps::
  // IDDFillPromise): no procedure reads the worker database itself while it fills, and a
  // variable's procedures set what they give from those values alone, never from the variable's
  // own value or state.
  bool fillsReadThroughKernel = false;
  // Where the driver binds entries of another model (shared_bindings.h): completes the
  // dispatch tables, once, before they are first used; raises where an entry resolves to
  // nothing. Null: the tables are complete as they stand.
  void (*prepare)() = nullptr;
};

// The driver with its tables complete (its prepare run).
const Driver& prepared(const Driver& driver);

// The names of one dispatch table, sorted, each with its first place in the table.
class NameIndex {
 public:
  NameIndex() = default;
  template <class Entry>
  explicit NameIndex(std::span<const Entry> table) {
    entries_.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
      entries_.emplace_back(table[i].name, static_cast<std::uint32_t>(i));
    sort();
  }
  // The first place of Name in the table; kNone when the table lacks it.
  std::size_t find(std::string_view name) const noexcept;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

 private:
  void sort();
  std::vector<std::pair<std::string_view, std::uint32_t>> entries_;
};

// One name index per dispatch table of a driver.
struct DispatchIndex {
  explicit DispatchIndex(const Dispatch& d);
  NameIndex variables, variableValidity, commands, menus, editDisplays, methods, methodValidity,
      bodies, refreshRelations, unitRelations, writeAsOneRelations, arrays, collections;
};

// The binding of Name, exact; null when none.
template <class Entry>
const Entry* findBinding(std::span<const Entry> table, std::string_view name) noexcept {
  for (const Entry& e : table)
    if (e.name == name) return &e;
  return nullptr;
}
// The same through the table's index (null: the table is walked).
template <class Entry>
const Entry* findBinding(std::span<const Entry> table, const NameIndex* index,
                         std::string_view name) noexcept {
  if (!index) return findBinding(table, name);
  const std::size_t at = index->find(name);
  return at == NameIndex::kNone ? nullptr : &table[at];
}

// Runs the procedure bound to Name on Obj and answers what it gives; Obj when none is bound.
// The procedure's Context carries the caller's index on.
template <class Obj>
plat::ComPtr<Obj> dispatch(std::span<const Binding<Obj>> table, const NameIndex* index,
                           const Context& context, Obj* obj) {
  const Binding<Obj>* b = findBinding(table, index, context.name);
  if (!b) return plat::ComPtr<Obj>(obj);
  return b->procedure(Context{context.kernel, context.model, context.name, context.driver,
                              b->record, context.index},
                      obj);
}
template <class Obj>
plat::ComPtr<Obj> dispatch(std::span<const Binding<Obj>> table, const Context& context, Obj* obj) {
  return dispatch(table, nullptr, context, obj);
}

// Registration of one kind's catalogue (kinds 0 to 9).
void registerItems(const Catalogue& catalogue, enumDDObjectKind kind, IDDComponents* model,
                   VXRHartTypes::_CDefinitionList* commandList,
                   VXRHartTypes::_CDefinitionList* relationList);
// Registers one variable.
void AddVariableDefinition(IDDComponents* model, std::string_view name);

// Runs the body bound to Name (through the Context's index, where it has one); an unknown name
// runs nothing.
void executeMethodBody(const Context& context, VXRHartTypes::_CObject* obj, bool inAbort);

// Reports a reference that failed at a site of a procedure, as the running driver: its DD
// source, the site's line moved by the driver's line shift (right-aligned in four places), the
// column (in three), ": " and the message; through the model's GUI manager (dropped by a
// model without one), then goes on.
void reportEvaluationError(const Context& context, std::int32_t line, std::int32_t column,
                           std::string_view message);
// A place in a DD source. Without a source it is in the running driver's own, its line moved by
// the driver's line shift; a site naming kRunningHistorySource is in the running driver's
// history source, as it stands; a site naming another source (a shared include) is reported as
// it stands.
struct Site {
  std::int32_t line = 0;
  std::int32_t column = 0;
  std::string_view source = {};
};
void reportEvaluationError(const Context& context, const Site& site, std::string_view message);
// How many evaluation errors the drivers of this process have reported so far.
std::uint64_t evaluationErrorsReported();
// The texts of the reports counted from `from` up to `to`, in order, when this thread made them
// all and they are among the latest it keeps; false (texts left empty) otherwise.
bool evaluationErrorTexts(std::uint64_t from, std::uint64_t to, std::vector<std::string>& texts);
inline constexpr std::string_view kNothing = "reference evaluates to Nothing";
inline constexpr std::string_view kRunningHistorySource = "<the running driver's history source>";
// A line of the driver's own source as the identity moves it.
std::int32_t shiftedLine(const Identity& identity, std::int32_t line);

// A new definition of that name and kind.
plat::ComPtr<VXRHartTypes::_CDefinition> definition(std::string_view name, enumDDObjectKind kind);
// The definition made once a process for a name of static storage (a table's) at its place and
// of that kind, while the name there is the one it was made of; null where another name took
// the place. Never released and never to be changed: hand it only to whoever changes no
// definition it reads (the kernel), else a copy.
VXRHartTypes::_CDefinition* keptDefinition(std::string_view name, enumDDObjectKind kind);
// The same for a name of static storage: a copy of the kept definition where there is one, else
// a new one.
plat::ComPtr<VXRHartTypes::_CDefinition> tableDefinition(std::string_view name,
                                                         enumDDObjectKind kind);

}  // namespace DriverFramework
