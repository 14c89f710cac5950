// The driver record of the model Heron.
#include "drivers/heron/heron_driver.h"

#include <string>
#include <vector>

#include "drivers/common/family_icon.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/heron/heron_content.h"
#include "platform/errors/errors.h"

namespace VXRHCRV56E40101 {

using namespace Heron;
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

// The tables assembled from the blocks, with the faults of the assembly.
struct Tables {
  std::vector<Binding<_CVariable>> variables, variableValidity;
  std::vector<Binding<_CCommand>> commands;
  std::vector<Binding<_CMenu>> menus;
  std::vector<Binding<_CMethod>> methods, methodValidity;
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
  t.variableValidity = assembleTable(kVariableBlock.names, kVariableBlock.validity,
                                     kVariableBlock.sharedValidity, f);
  t.commands = assembleTable<_CCommand>(kCommandBlock.names, kCommandBlock.attrs, {}, f);
  t.menus = assembleTable<_CMenu>(kMenuBlock.names, kMenuBlock.attrs, {}, f);
  t.methods = assembleTable<_CMethod>(kMethodBlock.names, kMethodBlock.attrs, {}, f);
  t.methodValidity = assembleTable<_CMethod>(kMethodBlock.names, kMethodBlock.validity, {}, f);
  const auto refreshNames = relationNames(ddoKRefreshDef);
  const auto unitNames = relationNames(ddoKUnitDef);
  const auto writeAsOneNames = relationNames(ddoKWriteAsOneDef);
  t.refresh = assembleTable(std::span<const std::string_view>(refreshNames), kRelationBlock.refresh,
                            kRelationBlock.sharedRefresh, f);
  t.unit = assembleTable(std::span<const std::string_view>(unitNames), kRelationBlock.unit,
                         kRelationBlock.sharedUnit, f);
  t.writeAsOne = assembleTable(std::span<const std::string_view>(writeAsOneNames),
                               kRelationBlock.writeAsOne, kRelationBlock.sharedWriteAsOne, f);
  t.arrays = assembleTable(kArrayBlock.names, kArrayBlock.attrs, kArrayBlock.sharedAttrs, f);
  t.collections = assembleTable(kCollectionBlock.names, kCollectionBlock.attrs,
                                kCollectionBlock.sharedAttrs, f);
  return t;
}

void prepare() {
  static const bool done = [] {
    static const Tables t = assemble();
    if (!t.findings.empty())
      plat::raiseError(plat::rt::ObjectNotSet, "VXRHCRV56E40101", t.findings.front());
    kDriver.dispatch = {t.variables,  t.variableValidity, t.commands,          t.menus,   {},
                        t.methods,    t.methodValidity,   kMethodBlock.bodies, t.refresh, t.unit,
                        t.writeAsOne, t.arrays,           t.collections};
    return true;
  }();
  (void)done;
}

}  // namespace

// Not const: prepare completes its dispatch tables once, before they are first used.
DriverFramework::Driver kDriver{
    {.project = "VXRHCRV56E40101",
     .manufacturer = "Corvane",
     .deviceName = "Model Heron",
     .deviceDescription = "Level",
     .version = " 1.4.164.132",
     .helpFile = {},
     .standardMenus = kStandardMenus,
     .ddSource = "C:\\Corvane\\DD\\Heron\\heron.ddl",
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

}  // namespace VXRHCRV56E40101
