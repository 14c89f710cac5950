// The driver record of the model Kestrel R2.
#include "drivers/kestrelr2/kestrel_driver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/common/family_icon.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "platform/errors/errors.h"

namespace VXRHCRV00005600E20301 {

using namespace KestrelR2;
using namespace DriverFramework;
using namespace VXRHartTypes;

namespace {

// The DD menus of the standard functions 1 to 11.
constexpr StandardMenus kStandardMenus = {
    "", "upload_variables", "offline_print_menu", "root_menu", "DTM_DynamicParameters",
    "", "DTM_Diagnosis"};

std::vector<std::string_view> relationNames(enumDDObjectKind kind) {
  std::vector<std::string_view> out;
  for (const Item& i : kRelationBlock.items)
    if (i.kind == kind) out.push_back(i.name);
  return out;
}

// The bodies in catalogue order: the model's own and those bound to the Vireo's body of the
// name given (a name their table lacks is a finding and is left out).
std::vector<BodyBinding> assembleBodies(std::vector<std::string>* findings) {
  std::vector<std::pair<std::size_t, BodyBinding>> keyed;
  auto place = [&](std::string_view name) -> std::size_t {
    const auto& names = kMethodBlock.names;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return i;
    findings->push_back("\"" + std::string(name) + "\" is no catalogue name");
    return names.size();
  };
  for (const BodyBinding& b : kMethodBlock.bodies)
    if (const std::size_t at = place(b.name); at < kMethodBlock.names.size())
      keyed.emplace_back(at, b);
  for (const SharedBody& e : kMethodBlock.sharedBodies) {
    const BodyBinding* theirs = nullptr;
    for (const BodyBinding& b : *e.theirs)
      if (b.name == e.boundName()) theirs = &b;
    if (!theirs || !theirs->body) {
      findings->push_back("\"" + std::string(e.name) + "\" shares \"" + std::string(e.boundName()) +
                          "\", which the other table does not bind");
      continue;
    }
    if (const std::size_t at = place(e.name); at < kMethodBlock.names.size())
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

// The tables assembled from the blocks, with the faults of the assembly.
struct Tables {
  std::vector<Binding<_CVariable>> variables, variableValidity;
  std::vector<Binding<_CCommand>> commands;
  std::vector<Binding<_CMenu>> menus;
  std::vector<Binding<_CMethod>> methods, methodValidity;
  std::vector<BodyBinding> bodies;
  std::vector<Binding<_CRefresh>> refresh;
  std::vector<Binding<_CUnit>> unit;
  std::vector<Binding<_CWriteAsOne>> writeAsOne;
  std::vector<Binding<_CArray>> arrays;
  std::vector<Binding<_CCollection>> collections;
  std::vector<std::string> findings;
};

Tables assemble() {
  Tables t;
  auto* f = &t.findings;
  t.variables =
      assembleTable(kVariableBlock.names, kVariableBlock.attrs, kVariableBlock.sharedAttrs, f);
  t.variableValidity =
      assembleTable<_CVariable>(kVariableBlock.names, kVariableBlock.validity, {}, f);
  t.commands =
      assembleTable(kCommandBlock.names, kCommandBlock.attrs, kCommandBlock.sharedAttrs, f);
  t.menus = assembleTable(kMenuBlock.names, kMenuBlock.attrs, kMenuBlock.sharedAttrs, f);
  t.methods = assembleTable(kMethodBlock.names, kMethodBlock.attrs, kMethodBlock.sharedAttrs, f);
  t.methodValidity =
      assembleTable(kMethodBlock.names, kMethodBlock.validity, kMethodBlock.sharedValidity, f);
  t.bodies = assembleBodies(f);
  const auto refreshNames = relationNames(ddoKRefreshDef);
  const auto unitNames = relationNames(ddoKUnitDef);
  const auto writeAsOneNames = relationNames(ddoKWriteAsOneDef);
  t.refresh = assembleTable(std::span<const std::string_view>(refreshNames), kRelationBlock.refresh,
                            kRelationBlock.sharedRefresh, f);
  t.unit = assembleTable(std::span<const std::string_view>(unitNames), kRelationBlock.unit,
                         kRelationBlock.sharedUnit, f);
  t.writeAsOne = assembleTable<_CWriteAsOne>(std::span<const std::string_view>(writeAsOneNames),
                                             kRelationBlock.writeAsOne, {}, f);
  t.arrays = assembleTable(kArrayBlock.names, kArrayBlock.attrs, kArrayBlock.sharedAttrs, f);
  t.collections = assembleTable(kCollectionBlock.names, kCollectionBlock.attrs,
                                kCollectionBlock.sharedAttrs, f);
  return t;
}

void prepare() {
  static const bool done = [] {
    static const Tables t = assemble();
    if (!t.findings.empty())
      plat::raiseError(plat::rt::ObjectNotSet, "VXRHCRV00005600E20301", t.findings.front());
    kDriver.dispatch = {t.variables,  t.variableValidity, t.commands,   t.menus,   {},
                        t.methods,    t.methodValidity,   t.bodies,     t.refresh, t.unit,
                        t.writeAsOne, t.arrays,           t.collections};
    return true;
  }();
  (void)done;
}

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV00005600E20301",
     .manufacturer = "Corvane",
     .deviceName = "Model Kestrel R2",
     .deviceDescription = "Level",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl",
     .lineShift = 0,
     .manufacturerIcon = &kFamilyIcon,
     .deviceIcon = &kFamilyIcon},
    {kVariableBlock.names,
     kCommandBlock.names,
     kMenuBlock.names,
     {},
     kMethodBlock.names,
     kRelationBlock.items,
     kArrayBlock.names,
     kCollectionBlock.names},
    {},
    true,  // its fills read values only through the kernel
    &prepare,
};

std::vector<std::string> tableFindings() { return assemble().findings; }

}  // namespace VXRHCRV00005600E20301
