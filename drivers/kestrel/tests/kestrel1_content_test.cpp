// The model's relations, arrays and collections, filled through its dispatch tables on a kernel
// that reads elements and members as the library's does (listed_kernel.h). The codes select the
// level (0) as primary, the volume (1), distance (2) and echo strength (3) as the others unless
// a case says otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/content_views.h"
#include "drivers/common/tests/listed_content.h"
#include "drivers/kestrel/kestrel1_driver.h"
#include "drivers/shared/kestrel1_texts.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::elementsOf;
using driver_framework_tests::membersOf;
using driver_framework_tests::MemberView;
using plat::ComPtr;
using Names = std::vector<std::string>;

Names namesOf(const ComPtr<_CVariableDefinitionSet>& set) {
  Names out;
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Name());
  return out;
}

std::string nothingAt(std::int32_t line, std::int32_t column) {
  char position[32];
  std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
  return "C:\\Corvane\\DD\\Kestrel\\kestrel.ddl" + std::string(position) + std::string(kNothing);
}

Names run(const char* prefix, int first, int last, const char* suffix = "", int width = 1) {
  Names out;
  for (int n = first; n <= last; ++n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%0*d%s", prefix, width, n, suffix);
    out.push_back(text);
  }
  return out;
}
Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class KestrelContent : public ::testing::Test, protected driver_framework_tests::ListedContent {
 protected:
  KestrelContent() : ListedContent(VXRHCRV56E20101::kDriver, {0, 1, 2, 3}) {}
};

// ---- relations ------------------------------------------------------------------------------

TEST_F(KestrelContent, UnitRelationsNameTheirUnitAndTheVariablesItGives) {
  const Names distance = Names{"level",
                               "level_Trend",
                               "distance_value_Trend",
                               "distance_value",
                               "PipeID",
                               "lvl_upper_sensor_limit",
                               "lvl_lower_sensor_limit",
                               "lvl_minimum_span",
                               "lvl_set20mA",
                               "lvl_set4mA",
                               "SensorOffset",
                               "BlockingDistance",
                               "LevelOffset",
                               "SZHeight",
                               "TrimLevel",
                               "rate_of_change"} +
                         run("LvlVolPt", 1, 20, "", 2) + run("echo", 1, 9, "_level") +
                         run("echorej", 1, 9, "_level") + run("echorej", 1, 9, "_level2") +
                         Names{"ftr_saved_location"};
  ASSERT_EQ(distance.size(), 64u);
  const struct Case {
    std::string_view relation;
    std::string unit;
    Names reread;
  } cases[] = {
      {"distance_units_relation2", "level_units", {"TankHeight"}},
      {"distance_units_relation3", "level_units", {"TankHeight2"}},
      {"distance_units_relation", "level_units", distance},
      {"volume_units_relation", "volume_units",
       Names{"volume_value", "volume_value_Trend", "vol_minimum_span", "vol_upper_sensor_limit",
             "vol_lower_sensor_limit", "vol_set20mA", "vol_set4mA"} +
           run("VolPt", 1, 20, "", 2) + Names{"header_meas_value"}},
      // Filled by the other models' procedures.
      {"unit_rt", "Runtime_units", {"RunTime"}},
      {"UnitRelLastRead", "Lastreadunit", {"Lastread"}},
      {"signal_units_relation", "disp_signal_units", run("echofact", 1, 9, "_strength")},
  };
  for (const Case& c : cases) {
    auto relation = create<_CUnit>();
    relation->Reread(foreignSet().get());
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.unitRelations, c.relation, relation);
    EXPECT_EQ(relation->Unit()->Name(), c.unit) << c.relation;
    EXPECT_EQ(namesOf(relation->Reread()), c.reread) << c.relation;
  }
  EXPECT_EQ(reports(), Names{});
}

TEST_F(KestrelContent, RefreshRelationsRereadAndWatchTheirTablesEntries) {
  const Names echoRejection{"echo_rejection_status", "PeakDetectThreshold"};
  const struct Case {
    std::string_view relation;
    std::int32_t primary;
    Names reread, changed;
  } cases[] = {
      {"PV_selection_refresh_relation",
       0,
       {"lvl_set4mA", "lvl_set20mA"},
       {"primary_variable_code"}},
      {"PV_selection_refresh_relation",
       1,
       {"vol_set4mA", "vol_set20mA"},
       {"primary_variable_code"}},
      {"measurement_type_refresh_relation", 0, {"primary_variable_code"}, {"measure_type"}},
      {"sensor_offset_refresh_relation", 0, echoRejection, {"SensorOffset"}},
      {"tank_height_refresh_relation", 0, echoRejection, {"TankHeight"}},
      {"blocking_distance_refresh_relation", 0, echoRejection, {"BlockingDistance"}},
      {"user_rate_of_change_refresh_relation",
       0,
       {"MaxDistanceJump", "MaxRate", "RunAverage", "AdaptiveAverage"},
       {"RateChange"}},
      {"pipe_id_refresh_relation",
       0,
       {"TVG_max", "TVG_min", "echo_rejection_status", "PeakDetectThreshold"},
       {"PipeID"}},
      {"tvg_min_refresh_relation", 0, echoRejection, {"TVG_min"}},
      {"tvg_max_refresh_relation", 0, echoRejection, {"TVG_max"}},
      {"run_average_refresh_relation", 0, echoRejection, {"RunAverage"}},
      {"window_refresh_relation", 0, echoRejection, {"window"}},
      {"Echo_List_Mode_refresh",
       0,
       run("echo", 1, 9, "_level") + run("echorej", 1, 9, "_level") +
           run("echorej", 1, 9, "_level2"),
       {"echo_list_mode"}},
      {"limits_refresh",
       0,
       {"lvl_set4mA", "lvl_set20mA", "vol_set4mA", "vol_set20mA"},
       {"primary_variable_code", "measure_type"}},
      // Filled by the other models' procedures.
      {"RefreshRelLastRead", 0, {"Lastreadunit"}, {"Lastread"}},
      {"echo_rej_status_refresh_relation", 0, {"PeakDetectThreshold"}, {"echo_rejection_status"}},
  };
  for (const Case& c : cases) {
    codes(c.primary, 1, 2, 3);
    auto relation = create<_CRefresh>();
    relation->Reread(foreignSet().get());
    relation->Changed(foreignSet().get());
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.refreshRelations, c.relation, relation);
    EXPECT_EQ(namesOf(relation->Reread()), c.reread) << c.relation << " " << c.primary;
    EXPECT_EQ(namesOf(relation->Changed()), c.changed) << c.relation;
  }
  EXPECT_EQ(reports(), Names{});
  // The echo rejection status's relation is the second one's.
  auto one = fill(driver.dispatch.refreshRelations, "echo_rej_status_refresh_relation");
  auto two = fill(driver.dispatch.refreshRelations, "echo_rej_status_refresh_relation2");
  EXPECT_EQ(namesOf(one->Reread()), namesOf(two->Reread()));
  EXPECT_EQ(namesOf(one->Changed()), namesOf(two->Changed()));
}

// Without element 1 of dynamic_variables each of the two sites reports twice and the rereads
// stay empty; the watched code is there all the same.
TEST_F(KestrelContent, APrimaryReadingThatIsNotFoundIsReportedTwicePerSite) {
  kernel->drop("dynamic_variables", "1");
  auto relation = fill(driver.dispatch.refreshRelations, "PV_selection_refresh_relation");
  EXPECT_EQ(namesOf(relation->Reread()), Names{});
  EXPECT_EQ(namesOf(relation->Changed()), Names{"primary_variable_code"});
  const Names expected{nothingAt(8788, 32), nothingAt(8788, 32), nothingAt(8789, 32),
                       nothingAt(8789, 32)};
  EXPECT_EQ(reports(), expected);
  EXPECT_TRUE(expected.front().ends_with(":8788, 32: reference evaluates to Nothing"));
}

TEST_F(KestrelContent, EachStrappingPointIsWrittenWithItsVolume) {
  const auto& table = driver.dispatch.writeAsOneRelations;
  ASSERT_EQ(table.size(), 20u);
  EXPECT_EQ(table.front().name, "lvl_vol_01");
  EXPECT_EQ(table.back().name, "lvl_vol_20");
  auto relation = fill(table, "lvl_vol_07");
  ComPtr<_CVariableItemList> modified = relation->Modified();
  ASSERT_EQ(modified->Count(), 2);
  EXPECT_EQ(modified->Item(plat::Variant(1))->Definition()->Name(), "LvlVolPt07");
  EXPECT_EQ(modified->Item(plat::Variant(2))->Definition()->Name(), "VolPt07");
  EXPECT_EQ(modified->Item(plat::Variant(2))->Definition()->Kind(), ddoKVariableDef);
}

// ---- arrays ---------------------------------------------------------------------------------

TEST_F(KestrelContent, TheReadingArraysMapTheCodesAndThePrimaryOnlyLevelAndVolume) {
  const Names readings{"level_reading", "volume_reading", "distance_reading",
                       "echo_strength_reading"};
  for (const char* a : {"transmitter_variables", "secondary_variables", "tertiary_variables",
                        "fourth_variables", "primary_variables"}) {
    SCOPED_TRACE(a);
    const auto elements = elementsOf(fill(driver.dispatch.arrays, a));
    const std::size_t expected = std::string_view(a) == "primary_variables" ? 2 : 4;
    ASSERT_EQ(elements.size(), expected);
    for (std::size_t i = 0; i < expected; ++i) {
      EXPECT_EQ(elements[i].index, static_cast<std::int16_t>(i));
      EXPECT_EQ(elements[i].item, readings[i]);
      EXPECT_EQ(elements[i].kind, ddoKCollectionDef);
      EXPECT_EQ(elements[i].help, "");
    }
    EXPECT_EQ(elements[0].description, "Level");
    EXPECT_EQ(elements.back().description, expected == 2 ? "Volume" : "Echo Strength");
  }
  const auto warnings = elementsOf(fill(driver.dispatch.arrays, "loop_warning_variables"));
  ASSERT_EQ(warnings.size(), 78u);
  EXPECT_EQ(warnings[14].item, "SysFault");
  EXPECT_EQ(warnings[38].item, "LvlVolPt01");
  EXPECT_EQ(warnings[77].item, "VolPt20");
  EXPECT_EQ(warnings[77].index, 77);
  EXPECT_EQ(warnings[0].description, "");
}

TEST_F(KestrelContent, TheDynamicVariablesAreTheReadingsTheirCodesSelect) {
  const struct Case {
    std::int32_t primary;
    Names items;
    Names reports;
  } cases[] = {
      {0, {"level_reading", "volume_reading", "distance_reading", "echo_strength_reading"}, {}},
      {1, {"volume_reading", "volume_reading", "distance_reading", "echo_strength_reading"}, {}},
      // The primary variable is a level or a volume only: element 1 stays as it was made.
      {2,
       {"(undefined)", "volume_reading", "distance_reading", "echo_strength_reading"},
       {nothingAt(8422, 41)}},
  };
  const std::string descriptions[] = {"", "SV|fr|SV|de|SV|kt|.b.SV.e.",
                                      "TV|fr|TV|de|TV|kt|.b.TV.e.", "4V|fr|Var 4|kt|4.b.V.e."};
  const std::string_view helps[] = {
      SharedContent::Kestrel1Texts::kPrimaryHelp, SharedContent::Kestrel1Texts::kSecondaryHelp,
      SharedContent::Kestrel1Texts::kTertiaryHelp, SharedContent::Kestrel1Texts::kFourthHelp};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.primary);
    codes(c.primary, 1, 2, 3);
    auto array = create<_CArray>();
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.arrays, "dynamic_variables", array);
    const auto elements = elementsOf(array);
    ASSERT_EQ(elements.size(), 4u);
    Names items;
    for (std::size_t i = 0; i < 4; ++i) {
      items.push_back(elements[i].item);
      EXPECT_EQ(elements[i].index, static_cast<std::int16_t>(i + 1));
      EXPECT_EQ(elements[i].kind,
                elements[i].item == "(undefined)" ? ddoKUndefined : ddoKCollectionDef);
      EXPECT_EQ(elements[i].description, descriptions[i]);
      EXPECT_EQ(elements[i].help, helps[i]);
    }
    EXPECT_EQ(items, c.items);
    Names twice = c.reports + c.reports;
    EXPECT_EQ(reports(), c.reports.empty() ? Names{} : twice);
    EXPECT_EQ(array->Label(),
              "Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu");
    EXPECT_EQ(array->Help(), SharedContent::Kestrel1Texts::kDynamicVariablesHelp);
  }
}

// With the volume as primary variable, the primary variable's lower range is the volume's.
TEST_F(KestrelContent, ThePrimaryRangeFollowsThePrimaryCode) {
  codes(1, 1, 2, 3);
  auto relation = fill(driver.dispatch.refreshRelations, "PV_selection_refresh_relation");
  ASSERT_EQ(relation->Reread()->Count(), 2);
  EXPECT_EQ(relation->Reread()->Item(1)->Name(), "vol_set4mA");
}

// ---- collections ----------------------------------------------------------------------------

TEST_F(KestrelContent, TheReadingsListTheirMembersInTableOrder) {
  auto level = create<_CCollection>();
  for (int twice = 0; twice < 2; ++twice) fill(driver.dispatch.collections, "level_reading", level);
  const auto levelMembers = membersOf(level);
  ASSERT_EQ(levelMembers.size(), 16u);
  EXPECT_EQ(level->Label(), "Level|fr|Niveau|de|Füllstand|kt|reberu");
  EXPECT_EQ(level->Help(), "Level of material in vessel");
  EXPECT_EQ(levelMembers[6].ident, "SENSOR_SERIAL_NUMBER");
  EXPECT_EQ(levelMembers[6].description, SharedContent::Kestrel1Texts::kSensorSerialNumberText);
  EXPECT_EQ(levelMembers[6].help, "");
  EXPECT_EQ(levelMembers[0].item, "level_units");
  EXPECT_EQ(levelMembers[3].item, "level_units");  // SENSOR_UNITS
  EXPECT_EQ(levelMembers[10].description, " ");    // ALARM_CODE
  EXPECT_EQ(levelMembers[15].item, "lvl_set4mA");

  const auto volumeMembers = membersOf(fill(driver.dispatch.collections, "volume_reading"));
  ASSERT_EQ(volumeMembers.size(), 16u);
  EXPECT_EQ(volumeMembers.back().ident, "SENSOR_SERIAL_NUMBER");
  EXPECT_EQ(volumeMembers.back().description,
            SharedContent::Kestrel1Texts::kSensorSerialNumberText);
  EXPECT_EQ(volumeMembers[13].item, "vol_set20mA");
  EXPECT_EQ(volumeMembers[13].description, "Vol 20 mA Set Point");
  // The same sixteen identifiers in both.
  std::vector<std::string> a, b;
  for (const MemberView& m : levelMembers) a.push_back(m.ident);
  for (const MemberView& m : volumeMembers) b.push_back(m.ident);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);

  const auto echo = membersOf(fill(driver.dispatch.collections, "echo_strength_reading"));
  ASSERT_EQ(echo.size(), 3u);
  EXPECT_EQ(echo[1].item, "echo_strength_value");
  EXPECT_EQ(echo[2].item, "echo_strength_value");
  EXPECT_EQ(echo[2].ident, "DIGITAL_VALUE_TREND");
  EXPECT_EQ(reports(), Names{});
}

}  // namespace
