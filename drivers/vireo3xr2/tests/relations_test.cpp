// The relations and collections of the model Vireo 3x R2 as their procedures fill them: fixed
// content, the run-time references with their reports, and a second fill that never doubles.
#include <gtest/gtest.h>

#include "drivers/vireo3xr2/tests/vireo_fixture.h"

namespace vireo_tests {
namespace {

class VireoRelations : public VireoFixture {
 protected:
  std::string site(std::string_view source, std::string_view position,
                   std::string_view message = "reference evaluates to Nothing") {
    return sourceOf(source) + ":" + std::string(position) + ": " + std::string(message);
  }
  static Names memberNames(const ComPtr<_CCollection>& c) {
    Names names;
    ComPtr<_CMemberSet> members = c->Members();
    for (std::int32_t i = 1; i <= members->Count(); ++i) {
      ComPtr<_CMember> m = members->Item(plat::Variant(i));
      ComPtr<_CDefinition> d = m->Definition();
      names.push_back(m->Ident() + "=" + definitionName(d.get()) + "/" + std::to_string(d->Kind()));
    }
    return names;
  }
};

TEST_F(VireoRelations, UnitRelationsNameTheirUnitAndItsVariables) {
  ComPtr<_CUnit> distance = unitRelation("distance_units_relation");
  EXPECT_EQ(distance->Unit()->Name(), "level_units");
  Names reread = setText(distance->Reread().get());
  ASSERT_EQ(reread.size(), 35u);
  EXPECT_EQ(reread[12], "SZHysteresis");
  EXPECT_EQ(reread[13], "LvlPt01");
  EXPECT_EQ(reread[32], "LvlPt20");
  EXPECT_EQ(reread[33], "minX");
  EXPECT_EQ(reread[34], "maxX");
  EXPECT_EQ(setText(unitRelation("volume_units_relation")->Reread().get()).size(), 28u);

  struct Case {
    std::string_view relation, unit;
    Names reread;
  };
  const Case cases[] = {
      {"runtime_units_relation", "Runtime_units", {"RunTime"}},
      {"unit_rt", "Runtime_units", {"RunTime"}},
      {"occurred_units_relation7", "Occurred_units7", {"Time_Occurred7"}},
      {"duration_units_relation10", "Duration_units10", {"Duration10"}},
      // The enumeration of time units gives the unit of the last read time.
      {"UnitRelLastRead", "Lastreadunit", {"Lastread"}},
      {"second_pv_unit_relation", "pv_digital_units", {"pv_digital_value"}},
      {"scaling_units_relation_level", "level_units", {"upperRange_value_1", "lowerRange_value_1"}},
      {"scaling_units_relation_volume",
       "volume_units",
       {"upperRange_value_2", "lowerRange_value_2"}},
  };
  for (const Case& c : cases) {
    ComPtr<_CUnit> u = unitRelation(c.relation);
    EXPECT_EQ(u->Unit()->Name(), c.unit) << c.relation;
    EXPECT_EQ(setText(u->Reread().get()), c.reread) << c.relation;
  }
}

TEST_F(VireoRelations, TheScalingUnitFollowsThePrimaryVariablesCode) {
  const std::pair<std::int32_t, std::string_view> cases[] = {
      {0, "level_units"}, {1, "volume_units"}, {2, "level_units"}, {3, "volume_units"}};
  ComPtr<_CUnit> u = create<_CUnit>();
  for (const auto& [code, unit] : cases) {
    kernel->value("primary_variable_code", code);
    fill(u, "scaling_units_relation");
    EXPECT_EQ(u->Unit()->Name(), unit) << code;
    EXPECT_EQ(setText(u->Reread().get()), (Names{"upperRange_value", "lowerRange_value"}));
  }
  EXPECT_TRUE(evaluationErrors().empty());
  // No device variable 200: two reports, the unit kept.
  kernel->value("primary_variable_code", 200);
  fill(u, "scaling_units_relation");
  EXPECT_EQ(u->Unit()->Name(), "volume_units");
  EXPECT_EQ(setText(u->Reread().get()), (Names{"upperRange_value", "lowerRange_value"}));
  const std::string nothing = site(Vireo3xR2::kUniversalSource, " 321, 52");
  EXPECT_EQ(evaluationErrors(), (std::vector<std::string>{nothing, nothing}));
  // 250, "not used": nothing is selected and nothing reported, the unit kept.
  kernel->value("primary_variable_code", 250);
  fill(u, "scaling_units_relation");
  EXPECT_EQ(u->Unit()->Name(), "volume_units");
  EXPECT_EQ(evaluationErrors(), (std::vector<std::string>{nothing, nothing}));
}

TEST_F(VireoRelations, RefreshRelationsListWhatChangesAndWhatIsReadAgain) {
  ComPtr<_CRefresh> diel = refreshRelation("DielRange_refresh");
  EXPECT_EQ(setText(diel->Changed().get()),
            (Names{"DielRange", "Factory_Param1", "UprDielectric"}));
  EXPECT_EQ(setText(diel->Reread().get()).size(), 6u);
  ComPtr<_CRefresh> points = refreshRelation("LvlPnt_refresh");
  Names changed = setText(points->Changed().get());
  ASSERT_EQ(changed.size(), 20u);
  EXPECT_EQ(changed.front(), "LvlPt01");
  EXPECT_EQ(changed.back(), "LvlPt20");
  EXPECT_EQ(setText(points->Reread().get()), (Names{"StrapTblLength"}));
  ComPtr<_CRefresh> last = refreshRelation("RefreshRelLastRead");
  EXPECT_EQ(setText(last->Changed().get()), (Names{"Lastread"}));
  EXPECT_EQ(setText(last->Reread().get()), (Names{"Lastreadunit"}));
}

TEST_F(VireoRelations, TheMeasurementTypeRefreshEndsWithThePrimaryVariablesUnit) {
  const Names fixed{"Sensitivity",   "Fid_Gain",     "NegThreshAmpl",    "PosThreshAmpl",
                    "IfcThreshAmpl", "BlockingDist", "upperRange_value", "lowerRange_value"};
  for (const auto& [code, unit] : {std::pair<std::int32_t, std::string>{1, "volume_units"},
                                   std::pair<std::int32_t, std::string>{0, "level_units"}}) {
    kernel->value("primary_variable_code", code);
    ComPtr<_CRefresh> r = refreshRelation("MeasType_refresh");
    Names expected = fixed;
    expected.push_back(unit);
    EXPECT_EQ(setText(r->Reread().get()), expected) << code;
    EXPECT_EQ(setText(r->Changed().get()), (Names{"MeasType"}));
  }
  // Without the primary variable: one report per check, and no ninth entry.
  kernel->dropElement("dynamic_variables", 0);
  ComPtr<_CRefresh> r = refreshRelation("MeasType_refresh");
  EXPECT_EQ(setText(r->Reread().get()), fixed);
  EXPECT_EQ(evaluationErrors(), (std::vector<std::string>{site(std::string_view{}, "6992, 32"),
                                                          site(std::string_view{}, "6992, 40"),
                                                          site(std::string_view{}, "6992, 40")}));
}

TEST_F(VireoRelations, WriteAsOneRelationsListTheirVariablesInOrder) {
  auto modified = [&](std::string_view name) {
    Names names;
    ComPtr<_CVariableItemList> items = writeAsOne(name)->Modified();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      names.push_back(items->Item(plat::Variant(i))->Definition()->Name());
    return names;
  };
  EXPECT_EQ(modified("scaling_wao"), (Names{"upperRange_value", "lowerRange_value"}));
  EXPECT_EQ(modified("lvl_vol_07"), (Names{"LvlPt07", "VolPt07"}));
  EXPECT_EQ(modified("lvl_vol_20"), (Names{"LvlPt20", "VolPt20"}));
}

TEST_F(VireoRelations, RegistrationListsTheRelationsKindsInterleaved) {
  auto items = Vireo3xR2::kRelationBlock.items;
  ASSERT_EQ(items.size(), 59u);
  std::map<int, int> kinds;
  for (const auto& i : items) ++kinds[i.kind];
  EXPECT_EQ(kinds[ddoKUnitDef], 29);
  EXPECT_EQ(kinds[ddoKRefreshDef], 9);
  EXPECT_EQ(kinds[ddoKWriteAsOneDef], 21);
  EXPECT_EQ(items[0].name, "runtime_units_relation");
  EXPECT_EQ(items[1].name, "occurred_units_relation1");
  EXPECT_EQ(items[2].name, "duration_units_relation1");
  EXPECT_EQ(items[42].name, "lvl_vol_20");
  EXPECT_EQ(items[43].name, "distance_units_relation");
  EXPECT_EQ(items[53].name, "unit_rt");
}

TEST_F(VireoRelations, CollectionsGroupTheirMembers) {
  setAssignments(0, 2, 1, 3);
  EXPECT_EQ(memberNames(collection("secondary_variable")),
            (Names{"DEVICE_VARIABLE=ifclvl_reading/9"}));
  EXPECT_EQ(memberNames(collection("primary_variable")),
            (Names{"DEVICE_VARIABLE=level_reading/9", "RANGING=scaling/9", "DAQ=analog_io/9"}));
  ComPtr<_CCollection> dtm = collection("DTMData");
  EXPECT_EQ(memberNames(dtm), (Names{"TAG=tag/0", "ADDRESSNr=polling_address/0"}));
  EXPECT_EQ(dtm->Label(), "");
  EXPECT_EQ(dtm->Help(), "");
  EXPECT_EQ(dtm->Members()->Item(plat::Variant(1))->Description(), "");

  ComPtr<_CCollection> io = collection("analog_io");
  EXPECT_EQ(io->Label(), "AI|fr|EA|de|AE|kt|anarogu nyuuryoku");
  EXPECT_TRUE(io->Help().starts_with(
      "Analog Input- Takes a process input that has engineering units and may perform the "
      "following operations to that input: scale to create a percent range, apply a transfer "
      "function, ...|fr|"));
  ComPtr<_CCollection> ifcvol = collection("ifcvol_reading");
  EXPECT_EQ(ifcvol->Label(), "Volume");
  Names members = memberNames(ifcvol);
  ASSERT_EQ(members.size(), 13u);
  EXPECT_EQ(members[4], "DEVICE_FAMILY_STATUS=volume_Status/0");
  EXPECT_EQ(ifcvol->Members()->Item(plat::Variant(10))->Description(), "Min Span");
  EXPECT_TRUE(collection("level_reading")
                  ->Members()
                  ->Item(plat::Variant(10))
                  ->Description()
                  .starts_with("Min span|fr|"));
  EXPECT_TRUE(evaluationErrors().empty());
}

TEST_F(VireoRelations, TheRangeUnitMemberFollowsThePrimaryVariablesCode) {
  kernel->value("primary_variable_code", 3);
  EXPECT_EQ(memberNames(collection("scaling")).front(), "RANGE_UNITS=volume_units/0");
  kernel->value("primary_variable_code", 200);
  Names members = memberNames(collection("scaling"));
  EXPECT_EQ(members,
            (Names{"RANGE_UNITS=-/-1", "PERCENT_RANGE=percentRange/0",
                   "TRANSFER_FUNCTION=transfer_function/0", "UPPER_RANGE_VALUE=upperRange_value/0",
                   "LOWER_RANGE_VALUE=lowerRange_value/0"}));
  const std::string nothing = site(Vireo3xR2::kUniversalSource, " 269, 73");
  EXPECT_EQ(evaluationErrors(), (std::vector<std::string>{nothing, nothing}));
}

TEST_F(VireoRelations, ASecondFillNeverDoubles) {
  setAssignments(0, 1, 2, 3);
  const DriverFramework::Dispatch& d = contentDriver().dispatch;
  for (const auto& b : d.collections) {
    ComPtr<_CCollection> once = collection(b.name);
    ComPtr<_CCollection> twice = fill(collection(b.name), b.name);
    EXPECT_EQ(memberNames(twice), memberNames(once)) << b.name;
  }
  for (const auto& b : d.unitRelations) {
    ComPtr<_CUnit> twice = fill(unitRelation(b.name), b.name);
    EXPECT_EQ(setText(twice->Reread().get()), setText(unitRelation(b.name)->Reread().get()));
  }
  for (const auto& b : d.refreshRelations) {
    ComPtr<_CRefresh> twice = fill(refreshRelation(b.name), b.name);
    EXPECT_EQ(setText(twice->Reread().get()), setText(refreshRelation(b.name)->Reread().get()));
    EXPECT_EQ(setText(twice->Changed().get()), setText(refreshRelation(b.name)->Changed().get()));
  }
  for (const auto& b : d.writeAsOneRelations)
    EXPECT_EQ(fill(writeAsOne(b.name), b.name)->Modified()->Count(),
              writeAsOne(b.name)->Modified()->Count());
}

}  // namespace
}  // namespace vireo_tests
