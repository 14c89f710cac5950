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
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3x2/tests/vireo_r2_tables.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"
#include "drivers/vireo3xr2/content.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using VXRHCRV56E50101A::kDriver;

const Driver& vireo3x2() { return prepared(kDriver); }

TEST(Vireo3x2Tables, TheCatalogueHoldsEachNameOnceInItsCounts) {
  const Counts counts = countsOf(kDriver.catalogue);
  EXPECT_EQ(counts, (Counts{368, 140, 50, 0, 30, 10, 8, 20, 9, 5}));
  EXPECT_EQ(counts.all(), 640u);
  std::set<std::string> distinct;
  const Catalogue& c = kDriver.catalogue;
  for (auto list : {c.variables, c.commands, c.menus, c.methods, c.arrays, c.collections})
    for (std::string_view n : list) EXPECT_TRUE(distinct.insert(std::string(n)).second) << n;
  for (const Item& i : c.relations) EXPECT_TRUE(distinct.insert(std::string(i.name)).second);
  EXPECT_EQ(distinct.size(), 640u);
  // Of the jobs' hook methods only the two of the download.
  for (std::string_view hook :
       {"__VXR__init_upload", "__VXR__pre_upload", "__VXR__post_upload", "__VXR__init_download"})
    EXPECT_EQ(std::find(c.methods.begin(), c.methods.end(), hook), c.methods.end()) << hook;
  for (std::string_view hook : {"__VXR__pre_download", "__VXR__post_download"})
    EXPECT_NE(std::find(c.methods.begin(), c.methods.end(), hook), c.methods.end()) << hook;
  // The history's records stop at 19; the strapping table's points carry two digits.
  EXPECT_EQ(c.variables[156], "Marker19");
  EXPECT_EQ(c.variables[157], "CRV_History_MaxNumberOfEvents");
  EXPECT_EQ(c.variables[308], "LvlPt01");
  EXPECT_EQ(c.variables[336], "VolPt09");
  // The six names the single storage keeps.
  std::vector<std::string_view> single;
  for (std::string_view n : c.variables)
    if (n.find("VXRsingleStorage_") != std::string_view::npos) single.push_back(n);
  EXPECT_EQ(single.size(), 6u);
}

// Every table in catalogue order, every record's reference naming a registered item of its
// kind, every entry shared with another model resolved.
TEST(Vireo3x2Tables, TheSweepFindsNothing) {
  EXPECT_EQ(VXRHCRV56E50101A::tableFindings(), std::vector<std::string>{});
  EXPECT_EQ(consistencyFindings(vireo3x2(), Coverage::Complete), std::vector<std::string>{});
  const Dispatch& d = vireo3x2().dispatch;
  EXPECT_EQ(d.refreshRelations.size(), 10u);
  EXPECT_EQ(d.unitRelations.size(), 8u);
  EXPECT_EQ(d.writeAsOneRelations.size(), 20u);
  EXPECT_EQ(d.arrays.size(), 9u);
  EXPECT_EQ(d.collections.size(), 5u);
  EXPECT_EQ(d.variableValidity.size(), 368u);
  EXPECT_EQ(d.methodValidity.size(), 30u);
}

// Counts the shared entries of one role by the model whose table they bind to.
template <class Obj>
std::size_t boundTo(std::span<const SharedBinding<Obj>> shared,
                    const std::span<const Binding<Obj>>* theirs) {
  return static_cast<std::size_t>(std::count_if(shared.begin(), shared.end(),
                                                [&](const auto& e) { return e.theirs == theirs; }));
}

// The shared entries bound to the Vireo 3x R2's procedures, in its own table or in the one the
// shared content keeps its items in.
template <class Obj>
std::size_t boundToVireo(std::span<const SharedBinding<Obj>> shared,
                         const std::span<const Binding<Obj>>* own,
                         const std::span<const Binding<Obj>>* kept) {
  return boundTo(shared, own) + boundTo(shared, kept);
}

// The driver's own procedures and those of the other models, role by role and model by model.
TEST(Vireo3x2Tables, SharedEntriesStandInTheCountsOfEachModel) {
  using namespace Vireo3x2;
  const auto& v = kVariableBlock;
  EXPECT_EQ(boundToVireo(v.sharedAttrs, &Vireo3xR2::kVariableBlock.attrs,
                         &SharedContent::kVireo3xR2Variables),
            232u);
  EXPECT_EQ(boundTo(v.sharedAttrs, &SharedContent::kKestrelR2Variables), 44u);
  EXPECT_EQ(boundTo(v.sharedAttrs, &SharedContent::kHeronVariables), 7u);
  EXPECT_EQ(v.validity.size(), 367u);
  EXPECT_EQ(boundTo(v.sharedValidity, &Vireo3xR2::kVariableBlock.validity), 1u);
  const auto& c = kCommandBlock;
  EXPECT_EQ(boundToVireo(c.sharedAttrs, &Vireo3xR2::kCommandBlock.attrs,
                         &SharedContent::kVireo3xR2Commands),
            93u);
  EXPECT_EQ(boundTo(c.sharedAttrs, &SharedContent::kKestrelR2Commands), 17u);
  EXPECT_EQ(boundTo(c.sharedAttrs, &SharedContent::kHeronCommands), 4u);
  EXPECT_EQ(boundTo(c.sharedAttrs, &SharedContent::kKestrelCommands), 1u);
  const auto& r = kRelationBlock;
  EXPECT_EQ(r.refresh.size(), 6u);
  EXPECT_EQ(r.unit.size(), 5u);
  EXPECT_EQ(boundToVireo(r.sharedRefresh, &Vireo3xR2::kRelationBlock.refresh,
                         &SharedContent::kVireo3xR2Refresh),
            4u);
  EXPECT_EQ(
      boundToVireo(r.sharedUnit, &Vireo3xR2::kRelationBlock.unit, &SharedContent::kVireo3xR2Units),
      3u);
  EXPECT_EQ(boundTo(r.sharedWriteAsOne, &Vireo3xR2::kRelationBlock.writeAsOne), 20u);
  EXPECT_EQ(kArrayBlock.attrs.size(), 2u);
  EXPECT_EQ(boundToVireo(kArrayBlock.sharedAttrs, &Vireo3xR2::kArrayBlock.attrs,
                         &SharedContent::kVireo3xR2Arrays),
            7u);
  EXPECT_EQ(kCollectionBlock.attrs.size(), 4u);
  EXPECT_EQ(boundToVireo(kCollectionBlock.sharedAttrs, &Vireo3xR2::kCollectionBlock.attrs,
                         &SharedContent::kVireo3xR2Collections),
            1u);
  const auto& m = kMenuBlock;
  EXPECT_EQ(
      boundToVireo(m.sharedAttrs, &Vireo3xR2::kMenuBlock.attrs, &SharedContent::kVireo3xR2Menus),
      26u);
  EXPECT_EQ(boundTo(m.sharedAttrs, &SharedContent::kKestrelR2Menus), 2u);
  EXPECT_EQ(boundTo(m.sharedAttrs, &SharedContent::kHeronMenus), 2u);
  const auto& t = kMethodBlock;
  EXPECT_EQ(boundToVireo(t.sharedAttrs, &Vireo3xR2::kMethodBlock.attrs,
                         &SharedContent::kVireo3xR2Methods),
            24u);
  EXPECT_EQ(boundTo(t.sharedAttrs, &SharedContent::kKestrelR2Methods), 1u);
  EXPECT_EQ(boundTo(t.sharedAttrs, &SharedContent::kHeronMethods), 2u);
  EXPECT_EQ(t.validity.size(), 29u);
  EXPECT_EQ(t.sharedValidity.size(), 1u);
  // Ten bodies of its own; the Vireo's 13 and its target calibration, the Heron's 2, the earlier
  // Kestrel's three loop bodies and the Plover 2x R2's header lamp.
  EXPECT_EQ(t.bodies.size(), 10u);
  EXPECT_EQ(t.sharedBodies.size(), 20u);
  const auto bodiesOf = [&](const auto* block) {
    std::size_t n = 0;
    for (const SharedBody& b : t.sharedBodies) n += b.theirs == block;
    return n;
  };
  EXPECT_EQ(bodiesOf(&Vireo3xR2::kMethodBlock.bodies) + bodiesOf(&SharedContent::kVireo3xR2Bodies),
            14u);
  EXPECT_EQ(bodiesOf(&SharedContent::kHeronBodies), 2u);
  EXPECT_EQ(bodiesOf(&SharedContent::kKestrelBodies), 3u);
  EXPECT_EQ(bodiesOf(&SharedContent::kPlover2xR2Bodies), 1u);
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
TEST(Vireo3x2Tables, SharedEntriesBindTheOtherModelsProcedures) {
  const Dispatch& d = vireo3x2().dispatch;
  const std::span<const Binding<_CVariable>> vireoVariables =
      vireo3x2_tests::vireoTables().variables;
  for (const char* name : {"Occurred_units", "Duration_units", "Runtime_units"})
    expectSameBinding(d.variables, name, vireoVariables, "Runtime_units");
  expectSameBinding(d.variables, "xmtr_specific_status_0", vireoVariables,
                    "device_specific_status_0");
  expectSameBinding(d.variables, "xmtr_specific_status_1", vireoVariables,
                    "device_specific_status_1");
  expectSameBinding(d.variables, "percent_range", vireoVariables, "pv_percent_range");
  expectSameBinding(d.variables, "units_code", SharedContent::kKestrelR2Variables, "units_code");
  expectSameBinding(d.variables, "Time_Occurred18", SharedContent::kHeronVariables,
                    "Time_Occurred18");
  expectSameBinding(d.variables, "Time_Occurred17", vireoVariables, "Time_Occurred17");
  expectSameBinding(d.commands, "set_device_id", SharedContent::kKestrelCommands, "set_device_id");
  expectSameBinding(d.commands, "write_pv_units", SharedContent::kHeronCommands, "write_pv_units");
  expectSameBinding(d.commands, "trim_pv_current_dac_gain", SharedContent::kKestrelR2Commands,
                    "trim_pv_current_dac_gain");
  expectSameBinding(d.commands, "read_lvlvol_01_02",
                    std::span<const Binding<_CCommand>>(vireo3x2_tests::vireoTables().commands),
                    "read_lvlvol_01_02");
  expectSameBinding(d.unitRelations, "UnitRelLastRead",
                    std::span<const Binding<_CUnit>>(vireo3x2_tests::vireoTables().unit),
                    "UnitRelLastRead");
  expectSameBinding(d.arrays, "transmitter_variables",
                    std::span<const Binding<_CArray>>(vireo3x2_tests::vireoTables().arrays),
                    "PVdeviceVariables");
  expectSameBinding(d.methods, "loop_test",
                    std::span<const Binding<_CMethod>>(vireo3x2_tests::vireoTables().methods),
                    "transmitter_loop_test");
  for (const char* name : {"sync1", "Ext_download_warning_msg"})
    expectSameBinding(d.methods, name,
                      std::span<const Binding<_CMethod>>(vireo3x2_tests::vireoTables().methods),
                      "copy_status_event_value");
  // The strapping table's pairs are written as the Vireo writes them, not as the Kestrel does.
  for (const auto& b : d.writeAsOneRelations)
    expectSameBinding(d.writeAsOneRelations, b.name, Vireo3xR2::kRelationBlock.writeAsOne, b.name);
  // Every variable keeps the validity it has but the volume header, whose rule is the Vireo's;
  // the strapping table's points are valid whatever the measurement type.
  for (const auto& b : d.variableValidity)
    EXPECT_EQ(b.procedure == &keepVariableValidity, b.name != "volume_value_header") << b.name;
  expectSameBinding(d.variableValidity, "volume_value_header", Vireo3xR2::kVariableBlock.validity,
                    "volume_value_header");
  for (const auto& b : d.methodValidity)
    EXPECT_EQ(b.procedure == &keepMethodValidity, b.name != "__VXR__ResetCCFMethod") << b.name;
}

// The passwords the model holds are secrets by the library's rule (their names), so that no
// trace, document or dump shows their values: var_old_pw holds the saved online password.
TEST(Vireo3x2Tables, ThePasswordsAreSecretsByTheirNames) {
  for (std::string_view name : {"EnteredPassword", "VXRsingleStorage___EnteredPassword",
                                "UserPassword", "local_EnteredPassword", "var_old_pw"}) {
    EXPECT_NE(
        std::find(kDriver.catalogue.variables.begin(), kDriver.catalogue.variables.end(), name),
        kDriver.catalogue.variables.end())
        << name;
    EXPECT_TRUE(isSecretVariable(ddvTUnsigned, name)) << name;
  }
}

}  // namespace
