// The model's relations, arrays and collections, filled through its dispatch tables on a kernel
// that reads elements and members as the library's does (kestrel_kernel.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_content.h"
#include "drivers/kestrelr2/kestrel_driver.h"
#include "drivers/kestrelr2/tests/kestrel_kernel.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

std::vector<std::string> namesOf(const ComPtr<_CVariableDefinitionSet>& set) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Name());
  return out;
}

std::string at(std::int32_t line, std::int32_t column, std::string_view message) {
  char position[32];
  std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
  return "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl" + std::string(position) + std::string(message);
}

class KestrelContent : public ::testing::Test, protected driver_framework_tests::ListedContent {
 protected:
  KestrelContent() : ListedContent(VXRHCRV00005600E20301::kDriver, {0, 1, 2, 3}) {}
};

TEST_F(KestrelContent, ThePrimaryVariableChoosesWhatTheDynamicRelationsReread) {
  const std::string nothing(kNothing);
  struct Case {
    std::int32_t code;
    std::vector<std::string> setPoints;
    std::vector<std::string> alternate;
    std::vector<std::string> changedUnit;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {0, {"lvl_set4mA", "lvl_set20mA"}, {"LevelUnitAlternate"}, {"level_units"}, {}},
      {1, {"vol_set4mA", "vol_set20mA"}, {"VolumeUnitAlternate"}, {"volume_units"}, {}},
      {4, {"flow_set4mA", "flow_set20mA"}, {"FlowUnitAlternate"}, {"flow_units"}, {}},
      // No device variable at 2: the dynamic variable has no definition, reported where the
      // array is filled, then at both checks of the relation's reference, on each of two fills.
      {2,
       {},
       {},
       {},
       {at(10899, 41, nothing), at(11525, 32, nothing), at(11525, 32, nothing),
        at(11525, 32, nothing), at(11525, 32, nothing)}},
  };
  for (const Case& c : cases) {
    codes(c.code, 1, 2, 3);
    const std::size_t before = kernel->readsOf("primary_variable_code");
    auto selection = create<_CRefresh>();
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.refreshRelations, "PV_selection_refresh_relation", selection);
    EXPECT_EQ(namesOf(selection->Reread()), c.setPoints) << c.code;
    EXPECT_EQ(namesOf(selection->Changed()), std::vector<std::string>{"primary_variable_code"});
    EXPECT_EQ(kernel->readsOf("primary_variable_code") - before, 6u) << c.code;

    kernel->GetArray(definition("dynamic_variables", ddoKArrayDef).get());  // filled once
    const std::size_t filled = kernel->readsOf("primary_variable_code");
    auto units = create<_CRefresh>();
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.refreshRelations, "PV_unit_to_range_units", units);
    EXPECT_EQ(namesOf(units->Reread()), c.alternate) << c.code;
    EXPECT_EQ(namesOf(units->Changed()), c.changedUnit) << c.code;
    EXPECT_EQ(kernel->readsOf("primary_variable_code") - filled, 6u) << c.code;
    EXPECT_EQ(reports(), c.reports) << c.code;
  }
}

TEST_F(KestrelContent, StaticRelationsHoldTheirTablesAndNeverGrow) {
  struct Case {
    std::string_view relation;
    std::size_t changed;
    std::vector<std::string> reread;
  };
  const Case cases[] = {
      {"measurement_type_refresh_relation", 1, {"primary_variable_code", "max_head"}},
      {"echo_rej_status_refresh_relation1", 16, {"echo_rejection_status"}},
      {"HeadFlowPnt_refresh", 20, {"flow_strap_tbl_length", "max_head"}},
      {"limits_refresh",
       2,
       {"lvl_set4mA", "lvl_set20mA", "vol_set4mA", "vol_set20mA", "flow_set4mA", "flow_set20mA"}},
  };
  for (const Case& c : cases) {
    auto r = create<_CRefresh>();
    for (int twice = 0; twice < 2; ++twice) fill(driver.dispatch.refreshRelations, c.relation, r);
    EXPECT_EQ(r->Changed()->Count(), static_cast<std::int32_t>(c.changed)) << c.relation;
    EXPECT_EQ(namesOf(r->Reread()), c.reread) << c.relation;
  }
  EXPECT_EQ(
      namesOf(fill(driver.dispatch.refreshRelations, "Echo_List_Mode_refresh")->Reread()).size(),
      18u);
}

TEST_F(KestrelContent, UnitRelationsTieTheirVariablesToTheirUnit) {
  struct Case {
    std::string_view relation;
    std::string unit;
    std::size_t members;
    std::string first, last;
  };
  const Case cases[] = {
      {"distance_units_relation", "level_units", 88, "level", "ftr_saved_location"},
      {"distance_units_relation_Trend", "level_units", 2, "level_Trend", "distance_value_Trend"},
      {"volume_units_relation", "volume_units", 26, "volume_value", "VolPt20"},
      {"volume_units_relation_Trend", "volume_units", 1, "volume_value_Trend",
       "volume_value_Trend"},
      {"flow_units_relation", "flow_units", 28, "flow_value", "flow_value_Trend"},
      {"totalizer_units_relation", "totalizer_units", 2, "totalizerNR_value", "totalizerR_value"},
      {"signal_units_relation", "disp_signal_units", 9, "echofact1_strength", "echofact9_strength"},
  };
  for (const Case& c : cases) {
    auto u = create<_CUnit>();
    for (int twice = 0; twice < 2; ++twice) fill(driver.dispatch.unitRelations, c.relation, u);
    EXPECT_EQ(u->Unit()->Name(), c.unit) << c.relation;
    const auto members = namesOf(u->Reread());
    ASSERT_EQ(members.size(), c.members) << c.relation;
    EXPECT_EQ(members.front(), c.first) << c.relation;
    EXPECT_EQ(members.back(), c.last) << c.relation;
    EXPECT_EQ(std::count(members.begin(), members.end(), c.unit), 0) << c.relation;
  }
}

// The relations of the last read history value are the Vireo's: the unit relation in its mended
// form (the unit variable is the unit, the value follows it).
TEST_F(KestrelContent, TheLastReadRelationsAreTheVireos) {
  auto u = fill(driver.dispatch.unitRelations, "UnitRelLastRead");
  EXPECT_EQ(u->Unit()->Name(), "Lastreadunit");
  EXPECT_EQ(namesOf(u->Reread()), std::vector<std::string>{"Lastread"});
  auto r = fill(driver.dispatch.refreshRelations, "RefreshRelLastRead");
  EXPECT_EQ(namesOf(r->Changed()), std::vector<std::string>{"Lastread"});
  EXPECT_EQ(namesOf(r->Reread()), std::vector<std::string>{"Lastreadunit"});
  auto runtime = fill(driver.dispatch.unitRelations, "unit_rt");
  EXPECT_EQ(runtime->Unit()->Name(), "Runtime_units");
  EXPECT_EQ(namesOf(runtime->Reread()), std::vector<std::string>{"RunTime"});
}

TEST_F(KestrelContent, EachStrappingRowIsWrittenAsOne) {
  auto w = create<_CWriteAsOne>();
  for (int twice = 0; twice < 2; ++twice)
    fill(driver.dispatch.writeAsOneRelations, "lvl_flow_07", w);
  ASSERT_EQ(w->Modified()->Count(), 2);
  EXPECT_EQ(w->Modified()->Item(plat::Variant(1))->Definition()->Name(), "HeadFlowPt07");
  EXPECT_EQ(w->Modified()->Item(plat::Variant(2))->Definition()->Name(), "FlowPt07");
  auto v = fill(driver.dispatch.writeAsOneRelations, "lvl_vol_20");
  EXPECT_EQ(v->Modified()->Item(plat::Variant(1))->Definition()->Name(), "LvlVolPt20");
  EXPECT_EQ(v->Modified()->Item(plat::Variant(2))->Definition()->Name(), "VolPt20");
}

TEST_F(KestrelContent, ElementsAreReadByTheirIndexNotTheirPlace) {
  ComPtr<_CArray> a = kernel->GetArray(definition("transmitter_variables", ddoKArrayDef).get());
  ASSERT_EQ(a->Elements()->Count(), 8);
  auto nameAt = [&](std::int32_t index) {
    return kernel->ReadArrayElement(a.get(), plat::Variant(index))->ObjectDefinition()->Name();
  };
  EXPECT_EQ(nameAt(6), "totalizerR_reading");
  EXPECT_EQ(nameAt(7), "totalizerNR_reading");
  EXPECT_EQ(a->Elements()->Item(plat::Variant(7))->Description(), "NR Totalizer");
  EXPECT_EQ(a->Label(), "");  // left as it came
  auto loop = kernel->GetArray(definition("loop_warning_variables", ddoKArrayDef).get());
  ASSERT_EQ(loop->Elements()->Count(), 141);
  EXPECT_EQ(kernel->ReadArrayElement(loop.get(), plat::Variant(49))->ObjectDefinition()->Name(),
            "LvlVolPt01");
  EXPECT_EQ(kernel->ReadArrayElement(loop.get(), plat::Variant(140))->ObjectDefinition()->Name(),
            "FlowPt20");
}

TEST_F(KestrelContent, TheDynamicVariablesFollowTheirCodes) {
  const std::string nothing(kNothing);
  codes(0, 1, 2, 3);
  auto a = fill(driver.dispatch.arrays, "dynamic_variables");
  std::vector<std::string> named;
  for (std::int32_t i = 1; i <= a->Elements()->Count(); ++i)
    named.push_back(a->Elements()->Item(plat::Variant(i))->Definition()->Name());
  EXPECT_EQ(named, (std::vector<std::string>{"level_reading", "volume_reading", "distance_reading",
                                             "echo_strength_reading"}));
  EXPECT_EQ(a->Label(),
            "Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu");
  EXPECT_EQ(a->Elements()->Item(plat::Variant(4))->Description(), "4V|fr|Var 4|kt|4.b.V.e.");
  EXPECT_TRUE(reports().empty());

  codes(0, 8, 2, 3);  // no device variable 8: the element stays, undefined
  a = fill(driver.dispatch.arrays, "dynamic_variables", a);
  ASSERT_EQ(a->Elements()->Count(), 4);
  EXPECT_EQ(a->Elements()->Item(plat::Variant(2))->Definition()->Kind(), ddoKUndefined);
  EXPECT_EQ(a->Elements()->Item(plat::Variant(2))->Value(), 2);
  EXPECT_EQ(reports(), std::vector<std::string>{at(10900, 41, nothing)});
}

TEST_F(KestrelContent, MembersAreFoundByTheirExactIdentifier) {
  auto distance = kernel->GetCollection(definition("distance_reading", ddoKCollectionDef).get());
  EXPECT_EQ(
      kernel->ReadCollectionMember(distance.get(), plat::Variant(std::string("DIGITAL_UNITS")))
          ->ObjectDefinition()
          ->Name(),
      "level_units");
  EXPECT_FALSE(
      kernel->ReadCollectionMember(distance.get(), plat::Variant(std::string("digital_units"))));

  auto level = fill(driver.dispatch.collections, "level_reading");
  EXPECT_EQ(level->Label(), "Level|fr|Niveau|de|Füllstand|kt|reberu");
  EXPECT_EQ(level->Help(), "Level of material in vessel");
  ASSERT_EQ(level->Members()->Count(), 16);
  EXPECT_EQ(level->Members()->FindItem("ALARM_CODE")->Description(), " ");
  auto volume = create<_CCollection>();
  volume->Label("as it came");
  for (int twice = 0; twice < 2; ++twice)
    fill(driver.dispatch.collections, "volume_reading", volume);
  EXPECT_EQ(volume->Label(), "Volume");
  EXPECT_EQ(volume->Help(), "");
  EXPECT_EQ(volume->Members()->Count(), 16);
  EXPECT_EQ(volume->Members()->FindItem("TRANSFER_FUNCTION")->Definition()->Name(),
            "transfer_function");
  auto totalizer = fill(driver.dispatch.collections, "totalizerR_reading");
  EXPECT_EQ(totalizer->Members()->FindItem("DIGITAL_UNITS")->Definition()->Name(),
            "totalizer_units");
}

// Another model's procedure bound by a shared entry runs as this driver: its reports name this
// driver's source, its Context the name it was asked by and the other model's record.
ComPtr<_CMethod> reportingProcedure(const Context& c, _CMethod* m) {
  reportEvaluationError(c, Site{321, 7}, kNothing);
  m->Label(std::string(c.name) + " " +
           std::string(*static_cast<const std::string_view*>(c.record)));
  return m;
}
constexpr std::string_view kTheirRecord = "their record";
constexpr Binding<_CMethod> kTheirMethods[] = {
    {"their_method", &reportingProcedure, &kTheirRecord}};
constexpr std::span<const Binding<_CMethod>> kTheirMethodTable = kTheirMethods;

TEST_F(KestrelContent, ASharedProcedureReportsAsTheRunningDriver) {
  static constexpr std::string_view kOurs[] = {"our_method"};
  const SharedBinding<_CMethod> entry[] = {{"our_method", &kTheirMethodTable, "their_method"}};
  const auto table = assembleTable<_CMethod>(kOurs, {}, entry);
  auto m = create<_CMethod>();
  dispatch<_CMethod>(table, context("our_method"), m.get());
  EXPECT_EQ(m->Label(), "our_method their record");
  EXPECT_EQ(reports(), std::vector<std::string>{at(321, 7, kNothing)});
}

// The index variables take the transmitter variables' array and its element values at each fill.
TEST_F(KestrelContent, TheTransmitterVariableIndexesOfferTheArraysElements) {
  for (const char* name : {"transmitter_variable_code", "transmitter_variable_code_1",
                           "transmitter_variable_code_4"}) {
    SCOPED_TRACE(name);
    auto v = create<_CVariable>();
    v->Label("as it came");
    fill(driver.dispatch.variables, name, v);
    ComPtr<_CType> type = v->TypeInfo();
    EXPECT_EQ(type->Kind(), ddvTIndex);
    EXPECT_EQ(type->Size(), 1);
    EXPECT_EQ(type->ArrayObject().get(),
              kernel->GetArray(definition("transmitter_variables", ddoKArrayDef).get()).get());
    std::vector<std::int32_t> domain;
    ComPtr<_CValueSet> values = type->Domain();
    for (std::int32_t i = 1; i <= values->Count(); ++i) {
      EXPECT_EQ(values->Item(i).vt(), plat::VT_I2);
      domain.push_back(values->Item(i).toI4());
    }
    EXPECT_EQ(domain, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 7, 6}));
    EXPECT_EQ(v->Label(), "as it came");
    EXPECT_TRUE(v->Class()->ClassInfo(ddvCLocal));
  }
}

}  // namespace
