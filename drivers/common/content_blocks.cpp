// Assembling a model's content blocks into its dispatch tables.
#include "drivers/common/content_blocks.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/errors/errors.h"

namespace DriverFramework {

using namespace VXRHartTypes;

namespace {

std::vector<std::string_view> relationNames(const RelationBlock& block, enumDDObjectKind kind) {
  std::vector<std::string_view> out;
  for (const Item& i : block.items)
    if (i.kind == kind) out.push_back(i.name);
  return out;
}

// The bodies in catalogue order: the model's own and those bound to another model's body of
// the name given (a name their table lacks is a finding and is left out).
std::vector<BodyBinding> assembleBodies(const MethodBlock& block,
                                        std::vector<std::string>* findings) {
  std::vector<std::pair<std::size_t, BodyBinding>> keyed;
  auto place = [&](std::string_view name) -> std::size_t {
    const auto& names = block.names;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return i;
    findings->push_back("\"" + std::string(name) + "\" is no catalogue name");
    return names.size();
  };
  for (const BodyBinding& b : block.bodies)
    if (const std::size_t at = place(b.name); at < block.names.size()) keyed.emplace_back(at, b);
  for (const SharedBody& e : block.sharedBodies) {
    const BodyBinding* theirs = nullptr;
    for (const BodyBinding& b : *e.theirs)
      if (b.name == e.boundName()) theirs = &b;
    if (!theirs || !theirs->body) {
      findings->push_back("\"" + std::string(e.name) + "\" shares \"" + std::string(e.boundName()) +
                          "\", which the other table does not bind");
      continue;
    }
    if (const std::size_t at = place(e.name); at < block.names.size())
      keyed.emplace_back(at, BodyBinding{e.name, theirs->body});
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<BodyBinding> out;
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i > 0 && keyed[i].first == keyed[i - 1].first) {
      findings->push_back("\"" + std::string(keyed[i].second.name) + "\" is bound twice");
      continue;
    }
    out.push_back(keyed[i].second);
  }
  return out;
}

}  // namespace

ContentTables assembleContent(const ContentBlocks& b) {
  ContentTables t;
  auto* f = &t.findings;
  t.variables = assembleTable(b.variables.names, b.variables.attrs, b.variables.sharedAttrs, f);
  t.variableValidity =
      assembleTable(b.variables.names, b.variables.validity, b.variables.sharedValidity, f);
  t.commands = assembleTable(b.commands.names, b.commands.attrs, b.commands.sharedAttrs, f);
  t.menus = assembleTable(b.menus.names, b.menus.attrs, b.menus.sharedAttrs, f);
  t.methods = assembleTable(b.methods.names, b.methods.attrs, b.methods.sharedAttrs, f);
  t.methodValidity =
      assembleTable(b.methods.names, b.methods.validity, b.methods.sharedValidity, f);
  t.bodies = assembleBodies(b.methods, f);
  const auto refreshNames = relationNames(b.relations, ddoKRefreshDef);
  const auto unitNames = relationNames(b.relations, ddoKUnitDef);
  const auto writeAsOneNames = relationNames(b.relations, ddoKWriteAsOneDef);
  t.refresh = assembleTable(Names(refreshNames), b.relations.refresh, b.relations.sharedRefresh, f);
  t.unit = assembleTable(Names(unitNames), b.relations.unit, b.relations.sharedUnit, f);
  t.writeAsOne = assembleTable(Names(writeAsOneNames), b.relations.writeAsOne,
                               b.relations.sharedWriteAsOne, f);
  t.arrays = assembleTable(b.arrays.names, b.arrays.attrs, b.arrays.sharedAttrs, f);
  t.collections =
      assembleTable(b.collections.names, b.collections.attrs, b.collections.sharedAttrs, f);
  return t;
}

Dispatch ContentTables::dispatch() const {
  return {variables, variableValidity, commands, menus,      {},     methods,    methodValidity,
          bodies,    refresh,          unit,     writeAsOne, arrays, collections};
}

Catalogue catalogueOf(const ContentBlocks& b) {
  return {b.variables.names, b.commands.names,  b.menus.names,  {},
          b.methods.names,   b.relations.items, b.arrays.names, b.collections.names};
}

void completeDispatch(Driver& driver, const ContentTables& tables) {
  if (!tables.findings.empty())
    plat::raiseError(plat::rt::ObjectNotSet, std::string(driver.identity.project),
                     tables.findings.front());
  driver.dispatch = tables.dispatch();
}

}  // namespace DriverFramework
