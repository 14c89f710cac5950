// The sweep of the driver's tables, walked as they stand (no kernel): the catalogue and its
// counts, the entries shared with the other models, the records' references and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_bodies.h"
#include "drivers/heron/heron_content.h"
#include "drivers/heron/heron_driver.h"
#include "drivers/shared/shared_content.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using VXRHCRV56E40101::kDriver;

const Driver& heron() { return prepared(kDriver); }

TEST(HeronTables, TheCatalogueHoldsEachNameOnceInItsCounts) {
  const Counts counts = countsOf(kDriver.catalogue);
  EXPECT_EQ(counts, (Counts{445, 145, 73, 0, 30, 11, 9, 40, 13, 10}));
  EXPECT_EQ(counts.all(), 776u);
}

// Every name once (also case-blind), every table in catalogue order, every record's reference
// naming a registered item of its kind, every entry shared with another model resolved, every
// item bound.
TEST(HeronTables, TheSweepFindsNothing) {
  EXPECT_EQ(VXRHCRV56E40101::tableFindings(), std::vector<std::string>{});
  EXPECT_EQ(consistencyFindings(heron(), Coverage::Complete), std::vector<std::string>{});
  const Dispatch& d = heron().dispatch;
  EXPECT_EQ(d.unitRelations.size(), 9u);
  EXPECT_EQ(d.refreshRelations.size(), 11u);
  EXPECT_EQ(d.writeAsOneRelations.size(), 40u);
  EXPECT_EQ(d.arrays.size(), 13u);
  EXPECT_EQ(d.collections.size(), 10u);
  EXPECT_EQ(d.variableValidity.size(), 445u);
  EXPECT_EQ(d.commands.size(), 145u);
  EXPECT_EQ(d.menus.size(), 73u);
  EXPECT_EQ(d.methods.size(), 30u);
  EXPECT_EQ(d.methodValidity.size(), 30u);
  EXPECT_EQ(d.bodies.size(), 30u);
}

// Every method has a body, in catalogue order: its own or the Vireo's of the same steps; every
// abort method a body adds is a method of the catalogue.
TEST(HeronTables, EveryMethodHasABodyAndEveryAbortMethodIsAMethod) {
  const Driver& d = heron();
  const auto& names = d.catalogue.methods;
  ASSERT_EQ(d.dispatch.bodies.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(d.dispatch.bodies[i].name, names[i]);
    EXPECT_TRUE(d.dispatch.bodies[i].body) << names[i];
  }
  // 22 bodies of the Heron's, two of them kept in the shared content for other models bind them,
  // and 8 of the Vireo's.
  EXPECT_EQ(Heron::kMethodBlock.bodies.size() + SharedContent::kHeronBodies.size(), 22u);
  EXPECT_EQ(Heron::kMethodBlock.sharedBodies.size() - SharedContent::kHeronBodies.size(), 8u);
  const auto bodyOf = [](std::span<const BodyBinding> table, std::string_view name) {
    const auto at = std::find_if(table.begin(), table.end(),
                                 [&](const BodyBinding& b) { return b.name == name; });
    return at == table.end() ? MethodBody{} : at->body;
  };
  for (const auto& e : Heron::kMethodBlock.sharedBodies)
    EXPECT_EQ(bodyOf(d.dispatch.bodies, e.name), bodyOf(*e.theirs, e.boundName())) << e.name;
  for (std::string_view abort : Heron::AbortMethods::kAll)
    EXPECT_NE(std::find(names.begin(), names.end(), abort), names.end()) << abort;
}

// The commands and menus shared with the Kestrel R2 and the Vireo 3x R2 run those models'
// procedures with their records.
TEST(HeronTables, SharedCommandsAndMenusAreTheOtherModelsOwn) {
  using namespace Heron;
  for (const auto& e : kCommandBlock.sharedAttrs) EXPECT_TRUE(resolveShared(e)) << e.name;
  for (const auto& e : kMenuBlock.sharedAttrs) EXPECT_TRUE(resolveShared(e)) << e.name;
  // Besides the Heron's own kept in the shared content (the AMS tree's present status among
  // them), 17 commands and 32 menus of the other models.
  EXPECT_EQ(kCommandBlock.sharedAttrs.size() - SharedContent::kHeronCommands.size(), 17u);
  EXPECT_EQ(kMenuBlock.sharedAttrs.size() - SharedContent::kHeronMenus.size() - 1, 32u);
  const Dispatch& d = heron().dispatch;
  const struct {
    std::string_view name;
    std::span<const Binding<_CCommand>> theirs;
  } commands[] = {{"read_unique_identifier", SharedContent::kKestrelR2Commands},
                  {"trim_pv_current_dac_gain", SharedContent::kKestrelR2Commands},
                  {"reset_configuration_change_flag", SharedContent::kVireo3xR2Commands}};
  for (const auto& c : commands) {
    const auto* ours = findBinding(d.commands, c.name);
    const auto* theirs = findBinding(c.theirs, c.name);
    ASSERT_TRUE(ours && theirs) << c.name;
    EXPECT_EQ(ours->record, theirs->record) << c.name;
  }
  const auto* offline = findBinding(d.menus, "offline_print_menu");
  const auto* kestrelOffline = findBinding(SharedContent::kKestrelR2Menus, "offline_print_menu");
  ASSERT_TRUE(offline && kestrelOffline);
  EXPECT_EQ(offline->record, kestrelOffline->record);
}

// Every entry shared with another model resolves there, and runs that model's procedure with
// its record: both units of the history's first row are the Vireo's run-time unit, the volume
// table's type the Kestrel's flow table type, the write-as-one relations the Kestrel's own.
TEST(HeronTables, SharedEntriesBindTheOtherModelsProcedures) {
  using namespace Heron;
  for (const auto& e : kVariableBlock.sharedAttrs) EXPECT_TRUE(resolveShared(e)) << e.name;
  for (const auto& e : kRelationBlock.sharedUnit) EXPECT_TRUE(resolveShared(e)) << e.name;
  for (const auto& e : kRelationBlock.sharedRefresh) EXPECT_TRUE(resolveShared(e)) << e.name;
  for (const auto& e : kRelationBlock.sharedWriteAsOne) EXPECT_TRUE(resolveShared(e)) << e.name;
  for (const auto& e : kArrayBlock.sharedAttrs) EXPECT_TRUE(resolveShared(e)) << e.name;
  for (const auto& e : kCollectionBlock.sharedAttrs) EXPECT_TRUE(resolveShared(e)) << e.name;
  const Dispatch& d = heron().dispatch;
  const auto* vireoRuntime = findBinding(SharedContent::kVireo3xR2Variables, "Runtime_units");
  ASSERT_TRUE(vireoRuntime);
  for (const char* name : {"Occurred_units", "Duration_units", "Runtime_units"}) {
    const auto* b = findBinding(d.variables, name);
    ASSERT_TRUE(b) << name;
    EXPECT_EQ(b->procedure, vireoRuntime->procedure) << name;
    EXPECT_EQ(b->record, vireoRuntime->record) << name;
  }
  const auto* volumeType = findBinding(d.variables, "vol_tbl_type");
  const auto* kestrelFlowType = findBinding(SharedContent::kKestrelR2Variables, "flow_tbl_type");
  ASSERT_TRUE(volumeType && kestrelFlowType);
  EXPECT_EQ(volumeType->record, kestrelFlowType->record);
  const auto* distributor = findBinding(d.variables, "private_label_distributor");
  const auto* ploverDistributor =
      findBinding(SharedContent::kPlover2xR2Variables, "private_label_distributor");
  ASSERT_TRUE(distributor && ploverDistributor);
  EXPECT_EQ(distributor->procedure, ploverDistributor->procedure);
  EXPECT_EQ(distributor->record, ploverDistributor->record);
  const auto* custom = findBinding(d.unitRelations, "custom_units_relation");
  const auto* ploverCustom = findBinding(SharedContent::kPlover2xR2Units, "custom_units_relation");
  ASSERT_TRUE(custom && ploverCustom);
  EXPECT_EQ(custom->record, ploverCustom->record);
  ASSERT_EQ(d.writeAsOneRelations.size(), SharedContent::kKestrelR2WriteAsOne.size());
  for (std::size_t i = 0; i < d.writeAsOneRelations.size(); ++i) {
    EXPECT_EQ(d.writeAsOneRelations[i].name, SharedContent::kKestrelR2WriteAsOne[i].name);
    EXPECT_EQ(d.writeAsOneRelations[i].record, SharedContent::kKestrelR2WriteAsOne[i].record);
  }
  // Every variable keeps the validity it has.
  for (const auto& b : d.variableValidity) EXPECT_EQ(b.procedure, &keepVariableValidity) << b.name;
  // A shared entry whose name the other model lacks is a finding, never a silent gap.
  const SharedBinding<_CUnit> missing[] = {
      {"unit_rt", &SharedContent::kVireo3xR2Units, "no_such_relation"}};
  std::vector<std::string> findings;
  const std::string_view names[] = {"unit_rt"};
  EXPECT_TRUE(assembleTable<_CUnit>(names, {}, missing, &findings).empty());
  EXPECT_EQ(findings.size(), 1u);
}

// No Russian part holds a Latin-1 rendering of code-page 1251 bytes.
TEST(HeronTables, RussianPartsHoldNoLatinRendering) {
  EXPECT_EQ(russianRenderingFindings(heron()), std::vector<std::string>{});
}

// The Heron's texts have no Russian part at all; every text is well formed.
TEST(HeronTables, VariableTextsAreWellFormedWithoutARussianPart) {
  constexpr std::string_view kLanguages[] = {"fr", "de", "kt"};
  std::size_t records = 0;
  EXPECT_EQ(variableTextFindings(heron(), kLanguages, &records), std::vector<std::string>{});
  EXPECT_GT(records, 180u);
}

}  // namespace
