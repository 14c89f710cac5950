// The model's content derived from the Plover 2x R2's: the names it lacks, its own entries in
// their places, the menus less the rows of the items it lacks.
#include "drivers/plover2x/plover1_content.h"

#include <algorithm>
#include <utility>

#include "drivers/plover2xr2/plover_content.h"

namespace Plover2x {

using namespace DriverFramework;
using namespace VXRHartTypes;

namespace {

constexpr std::string_view kVariablesLacked[] = {"AutoSwitching"};
// read_auto_switching_mode's place is set_device_id's (kOwnCommands).
constexpr std::string_view kCommandsLacked[] = {"write_auto_switching_mode"};
constexpr std::string_view kMethodsLacked[] = {"init_download_abort"};

std::string_view nameOf(std::string_view name) { return name; }
template <class Entry>
std::string_view nameOf(const Entry& e) {
  return e.name;
}

// The base table walked in order: lacked names left out, replaced ones given the own entry;
// a lacked or replaced name the base does not hold is a finding.
template <class Entry>
std::vector<Entry> derive(std::span<const Entry> base, std::span<const std::string_view> lacked,
                          std::span<const Replacement<Entry>> replaced, std::string_view table,
                          std::vector<std::string>& findings) {
  std::vector<bool> lackedMet(lacked.size()), replacedMet(replaced.size());
  std::vector<Entry> out;
  out.reserve(base.size() + replaced.size());
  for (const Entry& e : base) {
    const std::string_view name = nameOf(e);
    const auto l = std::find(lacked.begin(), lacked.end(), name);
    if (l != lacked.end()) {
      lackedMet[static_cast<std::size_t>(l - lacked.begin())] = true;
      continue;
    }
    const auto r = std::find_if(replaced.begin(), replaced.end(),
                                [&](const Replacement<Entry>& x) { return x.replaces == name; });
    if (r != replaced.end()) {
      replacedMet[static_cast<std::size_t>(r - replaced.begin())] = true;
      out.push_back(r->entry);
    } else {
      out.push_back(e);
    }
  }
  auto note = [&](std::string_view what, std::string_view name) {
    findings.push_back(std::string(table) + ": the Plover 2x R2 has no \"" + std::string(name) +
                       "\" to " + std::string(what));
  };
  for (std::size_t i = 0; i < lacked.size(); ++i)
    if (!lackedMet[i]) note("leave out", lacked[i]);
  for (std::size_t i = 0; i < replaced.size(); ++i)
    if (!replacedMet[i]) note("replace", replaced[i].replaces);
  return out;
}

// The catalogue list of one kind: the base names with the own entries' names in their places.
template <class Entry>
std::vector<std::string_view> deriveNames(std::span<const std::string_view> base,
                                          std::span<const std::string_view> lacked,
                                          std::span<const Replacement<Entry>> replaced,
                                          std::string_view kind,
                                          std::vector<std::string>& findings) {
  std::vector<Replacement<std::string_view>> names;
  for (const Replacement<Entry>& r : replaced) names.push_back({r.replaces, nameOf(r.entry)});
  return derive<std::string_view>(base, lacked, names, kind, findings);
}

}  // namespace

const std::span<const std::string_view> kLackedVariables = kVariablesLacked;
const std::span<const std::string_view> kLackedCommands = kCommandsLacked;
const std::span<const std::string_view> kLackedMethods = kMethodsLacked;

Content::Content() {
  using namespace Plover2xR2;
  const ContentTables base = assembledContent();
  std::vector<std::string>& f = tables.findings;
  f = base.findings;

  variables = deriveNames(kVariableBlock.names, kLackedVariables, kOwnVariables, "variables", f);
  commands = deriveNames(kCommandBlock.names, kLackedCommands, kOwnCommands, "commands", f);
  methods = deriveNames(kMethodBlock.names, kLackedMethods, kOwnBodies, "methods", f);

  using VarEntry = Binding<_CVariable>;
  using MethodEntry = Binding<_CMethod>;
  tables.variables =
      derive<VarEntry>(base.variables, kLackedVariables, kOwnVariables, "variable attributes", f);
  tables.variableValidity =
      derive<VarEntry>(base.variableValidity, kLackedVariables, {}, "variable validity", f);
  tables.commands =
      derive<Binding<_CCommand>>(base.commands, kLackedCommands, kOwnCommands, "commands", f);
  tables.methods = derive<MethodEntry>(base.methods, kLackedMethods, {}, "method attributes", f);
  tables.methodValidity =
      derive<MethodEntry>(base.methodValidity, kLackedMethods, {}, "method validity", f);
  tables.bodies = derive<BodyBinding>(base.bodies, kLackedMethods, kOwnBodies, "bodies", f);

  // The menus this model defines differently: the Plover 2x R2's rows less the lacked items'.
  std::vector<Replacement<Binding<_CMenu>>> menus;
  for (const MenuWithout& m : kMenusWithout) {
    const Binding<_CMenu>* theirs =
        findBinding(std::span<const Binding<_CMenu>>(base.menus), m.menu);
    if (!theirs || theirs->procedure != &fillMenu || !theirs->record) {
      f.push_back("menus: the Plover 2x R2 has no menu record \"" + std::string(m.menu) + "\"");
      continue;
    }
    const auto& record = *static_cast<const MenuRecord*>(theirs->record);
    std::vector<MenuItemRow>& rows = menuRows_.emplace_back();
    for (const MenuItemRow& row : record.items)
      if (std::find(m.without.begin(), m.without.end(), row.item.name) == m.without.end())
        rows.push_back(row);
    for (std::string_view lacked : m.without)
      if (std::count_if(record.items.begin(), record.items.end(),
                        [&](const MenuItemRow& row) { return row.item.name == lacked; }) != 1)
        f.push_back("menus: \"" + std::string(m.menu) + "\" does not name \"" +
                    std::string(lacked) + "\" exactly once");
    const MenuRecord& ours = menuRecords_.emplace_back(MenuRecord{rows, record.label});
    menus.push_back({m.menu, Binding<_CMenu>{m.menu, &fillMenu, &ours}});
  }
  tables.menus = derive<Binding<_CMenu>>(base.menus, {}, menus, "menus", f);
  tables.refresh = base.refresh;
  tables.unit = base.unit;
  tables.writeAsOne = base.writeAsOne;
  tables.arrays = base.arrays;
  tables.collections = base.collections;
}

}  // namespace Plover2x
