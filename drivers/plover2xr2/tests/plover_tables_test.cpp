// The sweep of the driver's tables, walked as they stand (no kernel): the catalogue and its
// counts, the entries shared with the Vireo 3x R2, the records' references and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/plover2xr2/plover_bodies.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "drivers/shared/shared_content.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using VXRHCRV56E10201::kDriver;

const Driver& plover() { return prepared(kDriver); }

TEST(PloverTables, TheCatalogueHoldsEachNameOnceInItsCounts) {
  const Counts counts = countsOf(kDriver.catalogue);
  EXPECT_EQ(counts, (Counts{437, 137, 84, 0, 37, 12, 15, 60, 15, 15}));
  EXPECT_EQ(counts.all(), 812u);
}

// Every name once (also case-blind), every table in catalogue order, every record's reference
// naming a registered item of its kind, every entry shared with the Vireo resolved.
TEST(PloverTables, TheSweepFindsNothing) {
  EXPECT_EQ(VXRHCRV56E10201::tableFindings(), std::vector<std::string>{});
  EXPECT_EQ(consistencyFindings(plover(), Coverage::Complete), std::vector<std::string>{});
  const Dispatch& d = plover().dispatch;
  EXPECT_EQ(d.unitRelations.size(), 15u);
  EXPECT_EQ(d.refreshRelations.size(), 12u);
  EXPECT_EQ(d.writeAsOneRelations.size(), 60u);
  EXPECT_EQ(d.arrays.size(), 15u);
  EXPECT_EQ(d.collections.size(), 15u);
  EXPECT_EQ(d.menus.size(), 84u);
  EXPECT_EQ(d.methods.size(), 37u);
  EXPECT_EQ(d.methodValidity.size(), 37u);
  EXPECT_EQ(d.bodies.size(), 37u);
}

TEST(PloverTables, SharedEntriesBindTheVireosProcedures) {
  using namespace Plover2xR2;
  for (const auto& e : kRelationBlock.sharedUnit) EXPECT_TRUE(resolveShared(e)) << e.name;
  for (const auto& e : kRelationBlock.sharedRefresh) EXPECT_TRUE(resolveShared(e)) << e.name;
  for (const auto& e : kCollectionBlock.sharedAttrs) EXPECT_TRUE(resolveShared(e)) << e.name;
  const Dispatch& d = plover().dispatch;
  const auto* runtime = findBinding(d.unitRelations, "runtime_units_relation");
  const auto* unitRt = findBinding(d.unitRelations, "unit_rt");
  ASSERT_TRUE(runtime && unitRt);
  EXPECT_EQ(runtime->procedure, unitRt->procedure);
  EXPECT_EQ(runtime->record, unitRt->record);
  // A shared entry whose name the other model lacks is a finding, never a silent gap.
  const SharedBinding<_CUnit> missing[] = {
      {"unit_rt", &SharedContent::kVireo3xR2Units, "no_such_relation"}};
  std::vector<std::string> findings;
  const std::string_view names[] = {"unit_rt"};
  EXPECT_TRUE(assembleTable<_CUnit>(names, {}, missing, &findings).empty());
  EXPECT_EQ(findings.size(), 1u);
}

// Every method has its body, the shared ones those of the table they name (the Vireo's own and
// the header LED's, kept in the shared content); every abort method a body adds is a method of
// the catalogue.
TEST(PloverTables, EveryMethodRunsAndEveryAbortMethodIsOne) {
  const Driver& d = plover();
  const auto& names = d.catalogue.methods;
  for (std::string_view name : names) EXPECT_TRUE(findBinding(d.dispatch.bodies, name)) << name;
  for (const auto& e : Plover2xR2::kMethodBlock.sharedBodies) {
    const BodyBinding* ours = findBinding(d.dispatch.bodies, e.name);
    const BodyBinding* theirs = findBinding(*e.theirs, e.boundName());
    ASSERT_TRUE(ours && theirs) << e.name;
    EXPECT_EQ(ours->body, theirs->body) << e.name;
  }
  for (std::string_view abort : Plover2xR2::AbortMethods::kAll)
    EXPECT_NE(std::find(names.begin(), names.end(), abort), names.end()) << abort;
}

// No Russian part holds a Latin-1 rendering of code-page 1251 bytes.
TEST(PloverTables, RussianPartsHoldNoLatinRendering) {
  EXPECT_EQ(russianRenderingFindings(plover()), std::vector<std::string>{});
}

}  // namespace
