// The sweep of the driver's tables, walked as they stand (no kernel): the catalogue and its
// counts, the entries shared with the other models, the records' references and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/common/tables.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrel/kestrel1_driver.h"
#include "drivers/kestrelr2/kestrel_bodies.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using VXRHCRV56E20101::kDriver;

const Driver& kestrel() { return prepared(kDriver); }

TEST(KestrelTables, TheCatalogueHoldsEachNameOnceInItsCounts) {
  const Counts counts = countsOf(kDriver.catalogue);
  EXPECT_EQ(counts, (Counts{437, 136, 70, 0, 27, 25, 8, 20, 13, 5}));
  EXPECT_EQ(counts.all(), 741u);
  std::set<std::string> folded;
  auto add = [&](std::string_view n) {
    std::string f(n);
    std::transform(f.begin(), f.end(), f.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    EXPECT_TRUE(folded.insert(f).second) << n;
  };
  const Catalogue& c = kDriver.catalogue;
  for (auto list : {c.variables, c.commands, c.menus, c.methods, c.arrays, c.collections})
    for (std::string_view n : list) add(n);
  for (const Item& i : c.relations) add(i.name);
  EXPECT_EQ(folded.size(), 741u);
  // None of the jobs' hook methods.
  for (std::string_view hook :
       {"__VXR__init_upload", "__VXR__pre_upload", "__VXR__post_upload", "__VXR__init_download",
        "__VXR__pre_download", "__VXR__post_download"})
    EXPECT_EQ(std::find(c.methods.begin(), c.methods.end(), hook), c.methods.end()) << hook;
}

// Every table in catalogue order and complete, every record's reference naming a registered
// item of its kind, every entry shared with another model resolved.
TEST(KestrelTables, TheSweepFindsNothing) {
  EXPECT_EQ(VXRHCRV56E20101::tableFindings(), std::vector<std::string>{});
  EXPECT_EQ(consistencyFindings(kestrel(), Coverage::Complete), std::vector<std::string>{});
  const Dispatch& d = kestrel().dispatch;
  EXPECT_EQ(d.refreshRelations.size(), 25u);
  EXPECT_EQ(d.unitRelations.size(), 8u);
  EXPECT_EQ(d.writeAsOneRelations.size(), 20u);
  EXPECT_EQ(d.arrays.size(), 13u);
  EXPECT_EQ(d.collections.size(), 5u);
  EXPECT_EQ(d.variableValidity.size(), 437u);
  EXPECT_EQ(d.menus.size(), 70u);
  EXPECT_EQ(d.methods.size(), 27u);
  EXPECT_EQ(d.methodValidity.size(), 27u);
  EXPECT_EQ(d.bodies.size(), 27u);
  // 172 and 60 of the Kestrel R2, 88 and 64 of the Vireo 3x R2, four of the Heron.
  EXPECT_EQ(Kestrel::kVariableBlock.sharedAttrs.size(), 388u);
  // 92 of the Kestrel R2, one of the Vireo 3x R2 and three of the Heron, and its own device id
  // write kept in the shared content; every command bound.
  EXPECT_EQ(Kestrel::kCommandBlock.sharedAttrs.size(),
            96u + SharedContent::kKestrelCommands.size());
  EXPECT_EQ(d.commands.size(), 136u);
  for (const char* name :
       {"read_pv_output_info", "write_pv_units", "write_transmitter_variable_assignments"}) {
    const auto* ours = findBinding(d.commands, name);
    const auto* heron = findBinding(SharedContent::kHeronCommands, name);
    ASSERT_TRUE(ours && heron) << name;
    EXPECT_EQ(ours->record, heron->record) << name;
  }
}

template <class Obj>
void expectSameBinding(std::span<const Binding<Obj>> ours, std::string_view name,
                       std::span<const Binding<Obj>> theirs, std::string_view theirName) {
  const auto* mine = findBinding(ours, name);
  const auto* other = findBinding(theirs, theirName);
  ASSERT_TRUE(mine && other) << name;
  EXPECT_EQ(mine->procedure, other->procedure) << name;
  EXPECT_EQ(mine->record, other->record) << name;
}

// Shared entries run the other model's procedure with its record, also where they name an item
// of another name there.
TEST(KestrelTables, SharedEntriesBindTheOtherModelsProcedures) {
  const Dispatch& d = kestrel().dispatch;
  for (const char* name : {"Occurred_units", "Duration_units", "Runtime_units"})
    expectSameBinding(d.variables, name, SharedContent::kVireo3xR2Variables, "Runtime_units");
  expectSameBinding(d.variables, "level", KestrelR2::kVariableBlock.attrs, "level");
  expectSameBinding(d.variables, "RunTime", SharedContent::kHeronVariables, "RunTime");
  expectSameBinding(d.commands, "read_unique_identifier", SharedContent::kKestrelR2Commands,
                    "read_unique_identifier");
  expectSameBinding(d.commands, "reset_configuration_change_flag",
                    SharedContent::kVireo3xR2Commands, "reset_configuration_change_flag");
  expectSameBinding(d.refreshRelations, "echo_rej_status_refresh_relation",
                    KestrelR2::kRelationBlock.refresh, "echo_rej_status_refresh_relation2");
  expectSameBinding(d.unitRelations, "UnitRelLastRead", SharedContent::kVireo3xR2Units,
                    "UnitRelLastRead");
  expectSameBinding(d.collections, "distance_reading", KestrelR2::kCollectionBlock.attrs,
                    "distance_reading");
  expectSameBinding(d.arrays, "MarkerArray", SharedContent::kVireo3xR2Arrays, "MarkerArray");
  for (const auto& b : d.writeAsOneRelations)
    expectSameBinding(d.writeAsOneRelations, b.name, SharedContent::kKestrelR2WriteAsOne, b.name);
  // Every variable keeps the validity it has but the header's measured value.
  for (const auto& b : d.variableValidity)
    EXPECT_EQ(b.procedure == &keepVariableValidity, b.name != "header_meas_value") << b.name;
}

const BodyBinding* bodyOf(std::span<const BodyBinding> bodies, std::string_view name) {
  for (const BodyBinding& b : bodies)
    if (b.name == name) return &b;
  return nullptr;
}

// Every method runs a body; the abort methods the bodies register are methods of the model.
TEST(KestrelTables, EveryMethodHasABodyAndEveryAbortMethodIsAMethod) {
  const Driver& d = kestrel();
  const auto& names = d.catalogue.methods;
  ASSERT_EQ(d.dispatch.bodies.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(d.dispatch.bodies[i].name, names[i]);
    EXPECT_TRUE(d.dispatch.bodies[i].body) << names[i];
  }
  for (std::string_view abort : KestrelR2::AbortMethods::kAll)
    EXPECT_NE(std::find(names.begin(), names.end(), abort), names.end()) << abort;
  // The bodies bound from the other models run their procedures.
  for (const auto& e : Kestrel::kMethodBlock.sharedBodies) {
    const BodyBinding* ours = bodyOf(d.dispatch.bodies, e.name);
    const BodyBinding* theirs = bodyOf(*e.theirs, e.boundName());
    ASSERT_TRUE(ours && theirs) << e.name;
    EXPECT_EQ(ours->body, theirs->body) << e.name;
  }
}

TEST(KestrelTables, RussianPartsHoldNoLatinRendering) {
  EXPECT_EQ(russianRenderingFindings(kestrel()), std::vector<std::string>{});
}

// Every text of the variable records the driver binds, its own and the other models', is well
// formed: the Kestrel's own texts have no Russian part, the Kestrel R2's have.
TEST(KestrelTables, VariableTextsAreWellFormed) {
  constexpr std::string_view kLanguages[] = {"fr", "de", "kt", "ru"};
  std::size_t records = 0;
  EXPECT_EQ(variableTextFindings(kestrel(), kLanguages, &records), std::vector<std::string>{});
  EXPECT_GT(records, 400u);
}

}  // namespace
