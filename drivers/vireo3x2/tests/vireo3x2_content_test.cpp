// The model's relations, arrays and collections, filled through its dispatch tables on a kernel
// that reads elements and members as the library's does (listed_kernel.h). The codes select the
// level (0) as primary, the volume (1), interface level (2) and interface volume (3) as the
// others unless a case says otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/command_fill.h"
#include "drivers/common/tests/content_views.h"
#include "drivers/common/tests/listed_content.h"
#include "drivers/shared/kestrel1_texts.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::elementsOf;
using driver_framework_tests::membersOf;
using plat::ComPtr;
using Names = std::vector<std::string>;

Names setNames(const ComPtr<_CVariableDefinitionSet>& set) {
  Names out;
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Name());
  return out;
}

std::string nothingAt(std::int32_t line, std::int32_t column) {
  return driver_framework_tests::reportAt("C:\\Corvane\\DD\\Vireo3x2\\vireo3x2.ddl", line, column,
                                          kNothing);
}

Names points(const char* prefix) {
  Names out;
  for (int n = 1; n <= 20; ++n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    out.push_back(text);
  }
  return out;
}
Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Vireo3x2Content : public ::testing::Test, protected driver_framework_tests::ListedContent {
 protected:
  Vireo3x2Content() : ListedContent(VXRHCRV56E50101A::kDriver, {0, 1, 2, 3}) {}
};

// ---- relations ------------------------------------------------------------------------------

// Rebuilt at each fill: the contents stay the same however often a relation is filled.
TEST_F(Vireo3x2Content, UnitRelationsNameTheirUnitAndTheVariablesItGives) {
  const Names distance = Names{"level_value",
                               "ifclvl_value",
                               "lvl_minimum_span",
                               "lvl_upper_sensor_limit",
                               "lvl_lower_sensor_limit",
                               "lvl_set20mA",
                               "lvl_set4mA",
                               "LevelOffset",
                               "TrimLevel",
                               "TrimLevel2",
                               "BlockingDist",
                               "SZHeight",
                               "SZHysteresis"} +
                         points("LvlPt");
  ASSERT_EQ(distance.size(), 33u);
  const Names volume =
      Names{"volume_value",           "ifcvol_value", "vol_minimum_span", "vol_upper_sensor_limit",
            "vol_lower_sensor_limit", "vol_set20mA",  "vol_set4mA"} +
      points("VolPt") + Names{"volume_value_header"};
  ASSERT_EQ(volume.size(), 28u);
  const struct Case {
    std::string_view relation;
    std::string unit;
    Names reread;
  } cases[] = {
      {"distance_units_relation", "level_units", distance},
      {"distance_units_relation2", "level_units", {"level_value_Trend"}},
      {"distance_units_relation3", "level_units", {"ProbeLength"}},
      {"distance_units_relation4", "level_units", {"ProbeLength2"}},
      {"volume_units_relation", "volume_units", volume},
      // Filled by the Vireo 3x R2's procedures; its last-read relation is the mended one.
      {"unit_rt", "Runtime_units", {"RunTime"}},
      {"UnitRelLastRead", "Lastreadunit", {"Lastread"}},
      {"second_pv_unit_relation", "pv_digital_units", {"pv_digital_value"}},
  };
  for (const Case& c : cases) {
    auto relation = create<_CUnit>();
    relation->Reread(foreignSet().get());
    for (int times = 0; times < 3; ++times)
      fill(driver.dispatch.unitRelations, c.relation, relation);
    EXPECT_EQ(relation->Unit()->Name(), c.unit) << c.relation;
    EXPECT_EQ(setNames(relation->Reread()), c.reread) << c.relation;
  }
  EXPECT_EQ(reports(), Names{});
}

TEST_F(Vireo3x2Content, RefreshRelationsRereadWhatTheirChangeMakesStale) {
  const Names gains{"Sensitivity", "NegThreshAmpl", "PosThreshAmpl", "IfcThreshAmpl", "Fid_Gain"};
  const struct Case {
    std::string_view relation;
    Names reread, changed;
  } cases[] = {
      {"primary_variable_code_refresh_relation",
       {"level_units", "lvl_minimum_span", "lvl_upper_sensor_limit", "lvl_lower_sensor_limit",
        "lvl_set4mA", "lvl_set20mA", "volume_units", "vol_minimum_span", "vol_upper_sensor_limit",
        "vol_lower_sensor_limit", "vol_set4mA", "vol_set20mA", "pv_digital_units",
        "pv_digital_value", "pv_analog_value", "pv_percent_range"},
       {"primary_variable_code"}},
      {"ProbeModel_refresh",
       {"ProbeLength", "FiducialType", "Sensitivity", "BlockingDist", "CompMode", "NegThreshAmpl",
        "PosThreshAmpl", "IfcThreshAmpl", "Fid_Gain"},
       {"ProbeModel"}},
      {"DielRange_refresh", gains, {"DielRange"}},
      {"UprDielectric_refresh", gains, {"UprDielectric"}},
      {"MeasType_refresh", gains, {"MeasType"}},
      {"Factory_Param1_refresh", gains, {"Factory_Param1"}},
      // Filled by the Vireo 3x R2's procedures.
      {"RefreshRelLastRead", {"Lastreadunit"}, {"Lastread"}},
      {"TargCal_refresh", {"TargOperMode"}, {"TargetCalValue"}},
      {"LvlPnt_refresh", {"StrapTblLength"}, points("LvlPt")},
      {"VolPnt_refresh", {"StrapTblLength"}, points("VolPt")},
  };
  for (const Case& c : cases) {
    auto relation = create<_CRefresh>();
    relation->Reread(foreignSet().get());
    relation->Changed(foreignSet().get());
    for (int times = 0; times < 3; ++times)
      fill(driver.dispatch.refreshRelations, c.relation, relation);
    EXPECT_EQ(setNames(relation->Reread()), c.reread) << c.relation;
    EXPECT_EQ(setNames(relation->Changed()), c.changed) << c.relation;
  }
  EXPECT_EQ(reports(), Names{});
}

TEST_F(Vireo3x2Content, EachStrappingPointIsWrittenWithItsVolume) {
  const auto& table = driver.dispatch.writeAsOneRelations;
  ASSERT_EQ(table.size(), 20u);
  EXPECT_EQ(table.front().name, "lvl_vol_01");
  EXPECT_EQ(table.back().name, "lvl_vol_20");
  auto relation = fill(table, "lvl_vol_07");
  ComPtr<_CVariableItemList> modified = relation->Modified();
  Names items;
  for (std::int32_t i = 1; i <= modified->Count(); ++i)
    items.push_back(modified->Item(plat::Variant(i))->Definition()->Name());
  EXPECT_EQ(items, (Names{"LvlPt07", "VolPt07"}));
}

// ---- arrays ---------------------------------------------------------------------------------

TEST_F(Vireo3x2Content, TheDeviceVariablesAndTheLoopWarningListTheirItems) {
  const Names readings{"level_reading", "volume_reading", "ifclvl_reading", "ifcvol_reading"};
  const auto elements = elementsOf(fill(driver.dispatch.arrays, "transmitter_variables"));
  ASSERT_EQ(elements.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(elements[i].index, static_cast<std::int16_t>(i));
    EXPECT_EQ(elements[i].item, readings[i]);
    EXPECT_EQ(elements[i].kind, ddoKCollectionDef);
  }
  auto array = create<_CArray>();
  array->Label("kept");
  for (int twice = 0; twice < 2; ++twice)
    fill(driver.dispatch.arrays, "loop_warning_variables", array);
  const auto warnings = elementsOf(array);
  ASSERT_EQ(warnings.size(), 76u);
  EXPECT_EQ(array->Label(), "kept");
  EXPECT_EQ(warnings[0].index, 0);
  EXPECT_EQ(warnings[0].item, "current");
  EXPECT_EQ(warnings[7].item, "sysfault");
  EXPECT_EQ(warnings[35].item, "Factory_Param2");
  EXPECT_EQ(warnings[36].item, "LvlPt01");
  EXPECT_EQ(warnings[55].item, "LvlPt20");
  EXPECT_EQ(warnings[56].item, "VolPt01");
  EXPECT_EQ(warnings[75].item, "VolPt20");
  EXPECT_EQ(warnings[75].index, 75);
  EXPECT_EQ(warnings[75].description, "");
  const auto markers = elementsOf(fill(driver.dispatch.arrays, "MarkerArray"));
  ASSERT_EQ(markers.size(), 19u);
  EXPECT_EQ(markers[0].index, 1);
  EXPECT_EQ(markers[18].item, "Marker19");
  EXPECT_EQ(reports(), Names{});
}

// Each element is the reading its code selects at this fill; a code the device variables lack
// is reported once at its row's site and leaves that element without a definition.
TEST_F(Vireo3x2Content, TheDynamicVariablesAreTheReadingsTheirCodesSelect) {
  const struct Case {
    std::array<std::int32_t, 4> codes;
    Names items;
    Names reports;
  } cases[] = {
      {{0, 1, 2, 3}, {"level_reading", "volume_reading", "ifclvl_reading", "ifcvol_reading"}, {}},
      {{1, 0, 2, 3}, {"volume_reading", "level_reading", "ifclvl_reading", "ifcvol_reading"}, {}},
      {{3, 3, 0, 0}, {"ifcvol_reading", "ifcvol_reading", "level_reading", "level_reading"}, {}},
      {{0, 1, 2, 7},
       {"level_reading", "volume_reading", "ifclvl_reading", "(undefined)"},
       {nothingAt(6091, 38)}},
      {{9, 9, 9, 9},
       {"(undefined)", "(undefined)", "(undefined)", "(undefined)"},
       {nothingAt(6088, 46), nothingAt(6089, 46), nothingAt(6090, 38), nothingAt(6091, 38)}},
  };
  const std::string descriptions[] = {"", "SV|fr|SV|de|SV|kt|.b.SV.e.",
                                      "TV|fr|TV|de|TV|kt|.b.TV.e.", "QV"};
  const std::string_view helps[] = {
      SharedContent::Kestrel1Texts::kPrimaryHelp, SharedContent::Kestrel1Texts::kSecondaryHelp,
      SharedContent::Kestrel1Texts::kTertiaryHelp, SharedContent::Kestrel1Texts::kFourthHelp};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes[0] * 1000 + c.codes[3]);
    codes(c.codes[0], c.codes[1], c.codes[2], c.codes[3]);
    auto array = create<_CArray>();
    array->Label("kept");
    fill(driver.dispatch.arrays, "dynamic_variables", array);
    const auto elements = elementsOf(array);
    ASSERT_EQ(elements.size(), 4u);
    Names items;
    for (std::size_t i = 0; i < 4; ++i) {
      items.push_back(elements[i].item);
      EXPECT_EQ(elements[i].index, static_cast<std::int16_t>(i + 1));
      EXPECT_EQ(elements[i].description, descriptions[i]);
      EXPECT_EQ(elements[i].help, helps[i]);
    }
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(array->Label(), "kept");
    EXPECT_TRUE(
        array->Help().starts_with("Dynamic Variable- Digital measurement that changes "
                                  "with respect to time without user intervention.|fr|"));
  }
  EXPECT_TRUE(nothingAt(6091, 38).ends_with(":6091, 38: reference evaluates to Nothing"));
}

// ---- collections ----------------------------------------------------------------------------

TEST_F(Vireo3x2Content, TheReadingsListTheirFifteenMembersInTableOrder) {
  const struct Case {
    std::string_view collection;
    std::string label;
    Names items;
  } cases[] = {
      {"level_reading",
       "Level",
       {"level_units", "level_value", "level_units", "lvl_upper_sensor_limit",
        "lvl_lower_sensor_limit", "lvl_minimum_span", "damping", "current", "sysfault",
        "percent_range", "transfer_function", "level_units", "lvl_set20mA", "lvl_set4mA",
        "sensor_serial_number"}},
      {"volume_reading",
       "Volume",
       {"volume_units", "volume_value", "volume_units", "vol_upper_sensor_limit",
        "vol_lower_sensor_limit", "vol_minimum_span", "damping", "current", "sysfault",
        "percent_range", "transfer_function", "volume_units", "vol_set20mA", "vol_set4mA",
        "sensor_serial_number"}},
      {"ifclvl_reading",
       "IfcLvl",
       {"level_units", "ifclvl_value", "level_units", "lvl_upper_sensor_limit",
        "lvl_lower_sensor_limit", "lvl_minimum_span", "damping", "current", "sysfault",
        "percent_range", "transfer_function", "level_units", "lvl_set20mA", "lvl_set4mA",
        "sensor_serial_number"}},
      {"ifcvol_reading",
       "IfcVol",
       {"volume_units", "ifcvol_value", "volume_units", "vol_upper_sensor_limit",
        "vol_lower_sensor_limit", "vol_minimum_span", "damping", "current", "sysfault",
        "percent_range", "transfer_function", "volume_units", "vol_set20mA", "vol_set4mA",
        "sensor_serial_number"}},
  };
  const Names idents{"DIGITAL_UNITS",      "DIGITAL_VALUE",      "SENSOR_UNITS",
                     "UPPER_SENSOR_LIMIT", "LOWER_SENSOR_LIMIT", "MINIMUM_SPAN",
                     "DAMPING_VALUE",      "ANALOG_VALUE",       "ALARM_CODE",
                     "PERCENT_RANGE",      "TRANSFER_FUNCTION",  "RANGE_UNITS",
                     "UPPER_RANGE_VALUE",  "LOWER_RANGE_VALUE",  "SENSOR_SERIAL_NUMBER"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.collection);
    auto collection = create<_CCollection>();
    collection->Help("kept");
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.collections, c.collection, collection);
    const auto members = membersOf(collection);
    ASSERT_EQ(members.size(), 15u);
    EXPECT_EQ(collection->Label(), c.label);
    EXPECT_EQ(collection->Help(), "kept");
    Names got, gotIdents;
    for (const auto& m : members) {
      got.push_back(m.item);
      gotIdents.push_back(m.ident);
    }
    EXPECT_EQ(got, c.items);
    EXPECT_EQ(gotIdents, idents);
    EXPECT_EQ(members[0].description, "");
    EXPECT_EQ(members[1].help, SharedContent::Kestrel1Texts::kValueHelp);
    EXPECT_EQ(members[3].description, "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.");
    EXPECT_EQ(members[4].description, "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.");
    EXPECT_EQ(members[5].description, "Min Span");
    EXPECT_EQ(members[7].description, "Loop");
    EXPECT_EQ(members[7].help, SharedContent::Kestrel1Texts::kAnalogValueHelp);
    EXPECT_EQ(members[12].description, "20mA Set Point");
    EXPECT_EQ(members[12].help, SharedContent::Kestrel1Texts::kUpperRangeHelp);
    EXPECT_EQ(members[13].description, "4mA Set Point");
    EXPECT_EQ(members[13].help, SharedContent::Kestrel1Texts::kLowerRangeHelp);
    EXPECT_EQ(members[14].description, "");
    EXPECT_EQ(members[14].help, "");
  }
  const auto dtm = membersOf(fill(driver.dispatch.collections, "DTMData"));
  ASSERT_EQ(dtm.size(), 2u);
  EXPECT_EQ(dtm[0].item, "tag");
  EXPECT_EQ(dtm[1].item, "polling_address");
  EXPECT_EQ(reports(), Names{});
}

}  // namespace
