// The shape every device driver shares: its identity record, its catalogue (the items it
// registers, per kind, in DD order) and its dispatch tables (each entry a name bound to an item
// procedure of this model or of another one, also a procedure made for another name).
//
// Contract:
// - registerItems(kind) gives each catalogue entry of that kind a definition of its own and an
//   empty DD object carrying it, in catalogue order, and hands the object's wrapper to the
//   worker database. Commands go to the command list, refresh and unit relations to the relation
//   list: the same definition object the DD object holds. Write-as-one relations and every
//   other kind go to the worker database alone. An error stops at that item; the items before
//   it stay registered.
// - The dispatchers select by exact name: same length, same characters, no case folding, no
//   trimming, no prefix. An unknown name runs nothing and leaves the object as it came.
// - Item procedures receive the running driver in their Context: a procedure bound by another
//   model's driver still runs abort methods and reports errors as the driver that runs it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"

namespace DriverFramework {

using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;
using VXRHartTypes::enumDDObjectKind;

struct Driver;

// What an item procedure gets besides its object: the kernel and component model of the call,
// the name it was reached by, the driver that runs it and the record its binding names (a
// table row that a generic filler walks; null for a procedure of its own).
struct Context {
  IDDKernel* kernel;
  IDDComponents* model;
  std::string_view name;
  const Driver& driver;
  const void* record = nullptr;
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
  // The DD source evaluation errors name, and the lines the driver's sites are shifted by.
  std::string_view ddSource = {};
  std::int32_t lineShift = 0;
};

struct Driver {
  Identity identity;
  Catalogue catalogue;
  Dispatch dispatch;
};

// The binding of Name, exact; null when none.
template <class Entry>
const Entry* findBinding(std::span<const Entry> table, std::string_view name) noexcept {
  for (const Entry& e : table)
    if (e.name == name) return &e;
  return nullptr;
}

// Runs the procedure bound to Name on Obj and answers what it gives; Obj when none is bound.
template <class Obj>
plat::ComPtr<Obj> dispatch(std::span<const Binding<Obj>> table, const Context& context, Obj* obj) {
  const Binding<Obj>* b = findBinding(table, context.name);
  if (!b) return plat::ComPtr<Obj>(obj);
  return b->procedure(
      Context{context.kernel, context.model, context.name, context.driver, b->record}, obj);
}

// Registration of one kind's catalogue (kinds 0 to 9).
void registerItems(const Catalogue& catalogue, enumDDObjectKind kind, IDDComponents* model,
                   VXRHartTypes::_CDefinitionList* commandList,
                   VXRHartTypes::_CDefinitionList* relationList);
// Registers one variable.
void AddVariableDefinition(IDDComponents* model, std::string_view name);

// Runs the body bound to Name; an unknown name runs nothing.
void executeMethodBody(const Context& context, VXRHartTypes::_CObject* obj, bool inAbort);

// Reports a reference that failed at a site of a procedure, as the running driver: its DD
// source, the site's line moved by the driver's line shift (right-aligned in four places), the
// column (in three), ": " and the message; through the model's GUI manager, then goes on.
void reportEvaluationError(const Context& context, std::int32_t line, std::int32_t column,
                           std::string_view message);
// The same for a site in another DD source of the driver (its own includes).
void reportEvaluationError(const Context& context, std::string_view source, std::int32_t line,
                           std::int32_t column, std::string_view message);
inline constexpr std::string_view kNothing = "reference evaluates to Nothing";

// A new definition of that name and kind.
plat::ComPtr<VXRHartTypes::_CDefinition> definition(std::string_view name, enumDDObjectKind kind);

}  // namespace DriverFramework
