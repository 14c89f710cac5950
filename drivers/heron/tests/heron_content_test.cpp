// The model's relations, arrays and collections, filled through its dispatch tables on a kernel
// that reads elements and members as the library's does (heron_kernel.h). The codes select the
// flow (1) as primary, the temperature (7) as secondary variable unless a case says otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/content_views.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_content.h"
#include "drivers/heron/heron_driver.h"
#include "drivers/heron/tests/heron_kernel.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::elementsOf;
using driver_framework_tests::ElementView;
using driver_framework_tests::member;
using driver_framework_tests::membersOf;
using driver_framework_tests::MemberView;
using driver_framework_tests::nameOf;
using plat::ComPtr;
using Names = std::vector<std::string>;

Names namesOf(const ComPtr<_CVariableDefinitionSet>& set) {
  Names out;
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Name());
  return out;
}

std::string reportAt(std::int32_t line, std::int32_t column, std::string_view message) {
  char position[32];
  std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
  return "C:\\Corvane\\DD\\Heron\\heron.ddl" + std::string(position) + std::string(message);
}
std::string nothingAt(std::int32_t line, std::int32_t column) {
  return reportAt(line, column, kNothing);
}

template <std::size_t N>
Names run(const char* prefix, int first, int last, const char* suffix = "") {
  Names out;
  for (int n = first; n <= last; ++n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%0*d%s", prefix, static_cast<int>(N), n, suffix);
    out.push_back(text);
  }
  return out;
}
Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class HeronContent : public ::testing::Test, protected driver_framework_tests::ListedContent {
 protected:
  HeronContent() : ListedContent(VXRHCRV56E40101::kDriver, {1, 7, 5, 6}) {}
};

// ---- unit relations -------------------------------------------------------------------------

TEST_F(HeronContent, UnitRelationsNameTheirUnitAndTheVariablesItGives) {
  struct Case {
    std::string_view relation;
    std::string unit;
    Names reread;
  };
  // The trend's copies of the level and the distance follow the level unit too.
  const Names distance = Names{"level_value",
                               "level_value_Trend",
                               "lvl_minimum_span",
                               "lvl_upper_sensor_limit",
                               "lvl_lower_sensor_limit",
                               "lvl_set20mA",
                               "lvl_set4mA",
                               "head_value",
                               "distance_value",
                               "distance_value_Trend",
                               "Range",
                               "RangeCopy",
                               "radius",
                               "ellipse_height",
                               "conical_height",
                               "width",
                               "length",
                               "ellipse_end",
                               "crest_length",
                               "level_offset",
                               "TrimLevel",
                               "blocking_dist",
                               "ref_dist",
                               "max_head",
                               "low_flow_cutoff",
                               "SZHeight"} +
                         run<2>("LvlVolPt", 1, 20) + run<2>("HeadFlowPt", 1, 20) +
                         Names{"ftr_saved_location", "new_saved_location"} +
                         run<1>("echo", 1, 9, "_level");
  const Case cases[] = {
      {"distance_units_relation", "level_units", distance},
      {"volume_units_relation", "volume_units",
       Names{"volume_value", "volume_value_Trend", "vol_minimum_span", "vol_upper_sensor_limit",
             "vol_lower_sensor_limit", "vol_set20mA", "vol_set4mA"} +
           run<2>("VolPt", 1, 20)},
      {"flow_units_relation", "flow_units",
       Names{"flow_value", "flow_value_Trend", "flow_minimum_span", "flow_upper_sensor_limit",
             "flow_lower_sensor_limit", "flow_set20mA", "flow_set4mA", "max_flow"} +
           run<2>("FlowPt", 1, 20)},
      {"totalizer_units_relation",
       "totalizer_units",
       {"totalizerNR_value", "totalizerR_value", "totalizerNR_value2", "totalizerR_value2"}},
      {"temperature_units_relation",
       "temperature_units",
       {"transducer_temp", "temp_offset", "max_temp", "min_temp"}},
      {"head_unit_rel", "header_unit", {"header_meas_value"}},
      // Filled by the other models' procedures.
      {"custom_units_relation", "custom_unit_text", {"custom_unit_value"}},
      {"unit_rt", "Runtime_units", {"RunTime"}},
      {"UnitRelLastRead", "Lastreadunit", {"Lastread"}},
  };
  ASSERT_EQ(distance.size(), 77u);
  for (const Case& c : cases) {
    auto relation = create<_CUnit>();
    relation->Reread(foreignSet().get());
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.unitRelations, c.relation, relation);
    EXPECT_EQ(relation->Unit()->Name(), c.unit) << c.relation;
    EXPECT_EQ(relation->Unit()->Kind(), ddoKVariableDef) << c.relation;
    EXPECT_EQ(namesOf(relation->Reread()), c.reread) << c.relation;
  }
  EXPECT_EQ(driver.dispatch.unitRelations.size(), 9u);
  EXPECT_EQ(reports(), Names{});
}

// ---- refresh relations ----------------------------------------------------------------------

TEST_F(HeronContent, RefreshRelationsRereadAndWatchTheirTablesEntries) {
  struct Case {
    std::string_view relation;
    std::int32_t primary;
    Names reread, changed;
  };
  const Case cases[] = {
      {"primary_variable_code_refresh_relation",
       0,
       {"level_units", "lvl_minimum_span", "lvl_upper_sensor_limit", "lvl_lower_sensor_limit",
        "lvl_set20mA", "lvl_set4mA"},
       {"primary_variable_code"}},
      {"primary_variable_code_refresh_relation",
       1,
       {"flow_units", "flow_minimum_span", "flow_upper_sensor_limit", "flow_lower_sensor_limit",
        "flow_set20mA", "flow_set4mA"},
       {"primary_variable_code"}},
      {"primary_variable_code_refresh_relation",
       2,
       {"volume_units", "vol_minimum_span", "vol_upper_sensor_limit", "vol_lower_sensor_limit",
        "vol_set20mA", "vol_set4mA"},
       {"primary_variable_code"}},
      {"level_units_refresh", 1, {"temperature_units"}, {"level_units"}},
      {"Echo_List_Mode_refresh", 1, run<1>("echo", 1, 9, "_level"), {"echo_list_mode"}},
      {"Range_refresh", 1, {"ref_dist"}, {"Range"}},
      {"Measurement_Type_refresh", 1, {"Range", "Algorithm"}, {"measure_type"}},
      {"items_for_Max_Head_refresh",
       1,
       {"max_head"},
       {"blocking_dist", "crest_length", "flow_element", "ref_dist"}},
      // Filled by the Vireo 3x R2's procedure.
      {"RefreshRelLastRead", 1, {"Lastreadunit"}, {"Lastread"}},
  };
  for (const Case& c : cases) {
    codes(c.primary, 7, 5, 6);
    auto relation = create<_CRefresh>();
    relation->Reread(foreignSet().get());
    relation->Changed(foreignSet().get());
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.refreshRelations, c.relation, relation);
    EXPECT_EQ(namesOf(relation->Reread()), c.reread) << c.relation << " " << c.primary;
    EXPECT_EQ(namesOf(relation->Changed()), c.changed) << c.relation;
  }
  EXPECT_EQ(reports(), Names{});
  // The Kestrel R2's strapping-table relations watch and reread their points.
  for (const char* name :
       {"LvlVolPnt_refresh", "VolPnt_refresh", "HeadFlowPnt_refresh", "FlowPnt_refresh"}) {
    auto relation = fill(driver.dispatch.refreshRelations, name);
    EXPECT_GT(relation->Reread()->Count() + relation->Changed()->Count(), 0) << name;
  }
  EXPECT_EQ(driver.dispatch.refreshRelations.size(), 11u);
}

// Without element 1 of dynamic_variables each of the six sites reports twice and the rereads
// stay empty; the watched code is there all the same.
TEST_F(HeronContent, APrimaryReadingThatIsNotFoundIsReportedTwicePerSite) {
  kernel->drop("dynamic_variables", "1");
  auto relation = fill(driver.dispatch.refreshRelations, "primary_variable_code_refresh_relation");
  EXPECT_EQ(namesOf(relation->Reread()), Names{});
  EXPECT_EQ(namesOf(relation->Changed()), Names{"primary_variable_code"});
  Names expected;
  for (std::int32_t line = 9619; line <= 9624; ++line)
    expected.insert(expected.end(), 2, nothingAt(line, 40));
  EXPECT_EQ(reports(), expected);
  ASSERT_EQ(expected.size(), 12u);
  EXPECT_TRUE(expected.front().ends_with(":9619, 40: reference evaluates to Nothing"));
}

// A member that is no variable is reported once at its site and left out; a missing member is
// reported once.
TEST_F(HeronContent, AMemberThatIsNoVariableIsReportedOnceAndLeftOut) {
  kernel->redirect("flow_reading", "MINIMUM_SPAN", "head_reading", ddoKCollectionDef);
  kernel->drop("flow_reading", "UPPER_RANGE_VALUE");
  auto relation = fill(driver.dispatch.refreshRelations, "primary_variable_code_refresh_relation");
  EXPECT_EQ(namesOf(relation->Reread()), (Names{"flow_units", "flow_upper_sensor_limit",
                                                "flow_lower_sensor_limit", "flow_set4mA"}));
  EXPECT_EQ(reports(), (Names{reportAt(9620, 40, kMustBeVariables), nothingAt(9623, 40)}));
}

// ---- write-as-one relations -----------------------------------------------------------------

TEST_F(HeronContent, TheWriteAsOneRelationsAreTheKestrelsInItsOrder) {
  const auto& table = driver.dispatch.writeAsOneRelations;
  ASSERT_EQ(table.size(), 40u);
  EXPECT_EQ(table.front().name, "lvl_vol_01");
  EXPECT_EQ(table[19].name, "lvl_vol_20");
  EXPECT_EQ(table[20].name, "lvl_flow_01");
  EXPECT_EQ(table.back().name, "lvl_flow_20");
  for (const auto& b : table) {
    auto relation = fill(table, b.name);
    EXPECT_GT(relation->Modified()->Count(), 0) << b.name;
  }
}

// ---- collections ----------------------------------------------------------------------------

TEST_F(HeronContent, TheProcessReadingsListTheirFifteenMembersInTableOrder) {
  struct Case {
    std::string_view collection;
    std::string label, units, value, upperRange, upperRangeText, lowerRangeText;
  };
  const Case cases[] = {
      {"level_reading", "Level", "level_units", "level_value", "lvl_set20mA", "Lvl 20 mA Set Point",
       "Lvl 4 mA Set Point"},
      {"flow_reading", "Flow", "flow_units", "flow_value", "flow_set20mA", "Flow 20 mA Set Point",
       "Flow 4 mA Set Point"},
      {"volume_reading", "Volume", "volume_units", "volume_value", "vol_set20mA",
       "Vol 20 mA Set Point", "Vol 4 mA Set Point"},
  };
  const Names idents = {"DIGITAL_UNITS",      "DIGITAL_VALUE",      "SENSOR_UNITS",
                        "UPPER_SENSOR_LIMIT", "LOWER_SENSOR_LIMIT", "MINIMUM_SPAN",
                        "DAMPING_VALUE",      "ANALOG_VALUE",       "ALARM_CODE",
                        "PERCENT_RANGE",      "TRANSFER_FUNCTION",  "RANGE_UNITS",
                        "UPPER_RANGE_VALUE",  "LOWER_RANGE_VALUE",  "SENSOR_SERIAL_NUMBER"};
  for (const Case& c : cases) {
    auto collection = create<_CCollection>();
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.collections, c.collection, collection);
    const auto members = membersOf(collection);
    Names got;
    for (const MemberView& m : members) got.push_back(m.ident);
    EXPECT_EQ(got, idents) << c.collection;
    EXPECT_EQ(collection->Label(), c.label);
    EXPECT_EQ(collection->Help(), "");
    for (const char* units : {"DIGITAL_UNITS", "SENSOR_UNITS", "RANGE_UNITS"})
      EXPECT_EQ(member(members, units)->item, c.units) << c.collection << " " << units;
    EXPECT_EQ(member(members, "DIGITAL_VALUE")->item, c.value);
    EXPECT_EQ(member(members, "UPPER_RANGE_VALUE")->item, c.upperRange);
    EXPECT_EQ(member(members, "UPPER_RANGE_VALUE")->description, c.upperRangeText);
    EXPECT_EQ(member(members, "LOWER_RANGE_VALUE")->description, c.lowerRangeText);
    EXPECT_EQ(member(members, "ANALOG_VALUE")->item, "current");
    EXPECT_EQ(member(members, "ANALOG_VALUE")->description, "Loop");
    EXPECT_EQ(member(members, "MINIMUM_SPAN")->description, "Min Span");
    EXPECT_EQ(member(members, "UPPER_SENSOR_LIMIT")->description,
              "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.");
    EXPECT_EQ(member(members, "LOWER_SENSOR_LIMIT")->description,
              "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.");
    // The value's, the analog value's and the range values' helps; none elsewhere.
    for (const MemberView& m : members) {
      const bool helped = m.ident == "DIGITAL_VALUE" || m.ident == "ANALOG_VALUE" ||
                          m.ident == "UPPER_RANGE_VALUE" || m.ident == "LOWER_RANGE_VALUE";
      EXPECT_EQ(!m.help.empty(), helped) << c.collection << " " << m.ident;
    }
    EXPECT_TRUE(
        member(members, "DIGITAL_VALUE")->help.starts_with("Field Device Variable Value- "));
    EXPECT_TRUE(member(members, "ANALOG_VALUE")->help.starts_with("Analog Output Value- "));
    EXPECT_TRUE(member(members, "UPPER_RANGE_VALUE")->help.starts_with("Upper Range Value- "));
    EXPECT_TRUE(member(members, "LOWER_RANGE_VALUE")->help.starts_with("Lower Range Value- "));
  }
}

TEST_F(HeronContent, TheTwoMemberReadingsSetOnlyTheTextsTheirTableGives) {
  struct Case {
    std::string_view collection;
    std::string label, units, unitsText, value;
    bool valueHelp;
  };
  const Case cases[] = {
      {"totalizerR_reading", "", "totalizer_units", "Totalizer Units", "totalizerR_value", false},
      {"totalizerNR_reading", "Totalizer", "totalizer_units", "Totalizer Units",
       "totalizerNR_value", false},
      {"custom_unit_reading", "Custom Unit", "custom_unit_text_fake", "", "custom_unit_value",
       true},
      {"distance_reading", "Distance", "level_units", "", "distance_value", true},
      {"temperature_reading", "Temperature", "temperature_units", "", "transducer_temp", true},
  };
  for (const Case& c : cases) {
    auto collection = create<_CCollection>();
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.collections, c.collection, collection);
    const auto members = membersOf(collection);
    ASSERT_EQ(members.size(), 2u) << c.collection;
    EXPECT_EQ(collection->Label(), c.label) << c.collection;
    EXPECT_EQ(members[0].ident + "=" + members[0].item, "DIGITAL_UNITS=" + c.units);
    EXPECT_EQ(members[0].description, c.unitsText) << c.collection;
    EXPECT_EQ(members[0].help, "") << c.collection;
    EXPECT_EQ(members[1].ident + "=" + members[1].item, "DIGITAL_VALUE=" + c.value);
    EXPECT_EQ(members[1].description, "") << c.collection;
    EXPECT_EQ(members[1].help.starts_with("Field Device Variable Value- "), c.valueHelp)
        << c.collection;
    EXPECT_EQ(members[1].help.empty(), !c.valueHelp) << c.collection;
  }
  // The other models' collections: the Vireo's DTMData, the Kestrel's head reading.
  const auto dtm = membersOf(fill(driver.dispatch.collections, "DTMData"));
  ASSERT_EQ(dtm.size(), 2u);
  EXPECT_EQ(dtm[0].ident + "=" + dtm[0].item, "TAG=tag");
  const auto head = membersOf(fill(driver.dispatch.collections, "head_reading"));
  ASSERT_FALSE(head.empty());
  EXPECT_EQ(member(head, "DIGITAL_VALUE")->item, "head_value");
}

// ---- arrays ---------------------------------------------------------------------------------

TEST_F(HeronContent, TheDynamicVariablesAreTheReadingsTheirCodesSelect) {
  struct Case {
    std::int32_t primary, secondary, tertiary, fourth;
    Names items;
    Names reports;
  };
  const Case cases[] = {
      {1,
       7,
       5,
       6,
       {"flow_reading", "temperature_reading", "totalizerR_reading", "totalizerNR_reading"},
       {}},
      {2,
       7,
       0,
       8,
       {"volume_reading", "temperature_reading", "level_reading", "custom_unit_reading"},
       {}},
      {0, 3, 4, 2, {"level_reading", "head_reading", "distance_reading", "volume_reading"}, {}},
      // The primary variable is only a level, flow or volume: that element alone stays as it
      // was made, reported once.
      {3,
       7,
       5,
       6,
       {"(undefined)", "temperature_reading", "totalizerR_reading", "totalizerNR_reading"},
       {nothingAt(9035, 41)}},
      {1,
       9,
       5,
       6,
       {"flow_reading", "(undefined)", "totalizerR_reading", "totalizerNR_reading"},
       {nothingAt(9036, 41)}},
  };
  const std::string descriptions[] = {"", "SV|fr|SV|de|SV|kt|.b.SV.e.",
                                      "TV|fr|TV|de|TV|kt|.b.TV.e.", "4V|fr|Var 4|kt|4.b.V.e."};
  const std::string helps[] = {"Primary Variable- ", "Secondary Variable- ", "Tertiary Variable- ",
                               "4th Variable- "};
  for (const Case& c : cases) {
    codes(c.primary, c.secondary, c.tertiary, c.fourth);
    auto array = create<_CArray>();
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
      EXPECT_TRUE(elements[i].help.starts_with(helps[i])) << i;
    }
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(array->Label(), "");
    EXPECT_TRUE(array->Help().starts_with("Dynamic Variable- Digital measurement"));
  }
  EXPECT_TRUE(nothingAt(9035, 41).ends_with(":9035, 41: reference evaluates to Nothing"));
}

TEST_F(HeronContent, FixedArraysListTheirElementsInTableOrder) {
  const std::vector<std::int16_t> order = {0, 2, 1, 3, 4, 6, 5, 7, 8};
  for (const char* a :
       {"transmitter_variables", "secondary_variables", "tertiary_variables", "fourth_variables"}) {
    const auto elements = elementsOf(fill(driver.dispatch.arrays, a));
    std::vector<std::int16_t> indexes;
    for (const ElementView& e : elements) {
      indexes.push_back(e.index);
      EXPECT_EQ(e.kind, ddoKCollectionDef) << a;
      EXPECT_EQ(e.help, "") << a;
    }
    EXPECT_EQ(indexes, order) << a;
    EXPECT_EQ(elements[6].item, "totalizerR_reading") << a;
    EXPECT_EQ(elements[6].description, "R Totalizer") << a;
    EXPECT_EQ(elements[5].item, "totalizerNR_reading") << a;
    EXPECT_EQ(elements[8].description, "Custom Unit") << a;
  }
  // Looked up by index as the kernel looks up: index 5 is the resettable totalizer.
  auto transmitter = fill(driver.dispatch.arrays, "transmitter_variables");
  EXPECT_EQ(kernel->ReadArrayElement(transmitter.get(), plat::Variant(std::int16_t{5}))
                ->ObjectDefinition()
                ->Name(),
            "totalizerR_reading");
  const auto primary = elementsOf(fill(driver.dispatch.arrays, "primary_variables"));
  ASSERT_EQ(primary.size(), 3u);
  EXPECT_EQ(primary[1].item + "/" + primary[1].description, "flow_reading/Flow");

  const auto loop = elementsOf(fill(driver.dispatch.arrays, "loop_warning_variables"));
  ASSERT_EQ(loop.size(), 121u);
  for (std::size_t i = 0; i < loop.size(); ++i) {
    EXPECT_EQ(loop[i].index, static_cast<std::int16_t>(i));
    EXPECT_EQ(loop[i].kind, ddoKVariableDef);
    EXPECT_EQ(loop[i].description + loop[i].help, "");
  }
  EXPECT_EQ(loop[25].item, "flow_tbl_type");
  EXPECT_EQ(loop[26].item, "HeadFlowPt01");
  EXPECT_EQ(loop[65].item, "FlowPt20");
  EXPECT_EQ(loop[73].item, "vol_tbl_type");
  EXPECT_EQ(loop[113].item, "VolPt20");
  EXPECT_EQ(loop[120].item, "TVG");

  const auto markers = elementsOf(fill(driver.dispatch.arrays, "MarkerArray"));
  ASSERT_EQ(markers.size(), 19u);
  EXPECT_EQ(markers[0].index, 1);
  EXPECT_EQ(markers[18].item, "Marker19");

  // No array sets its label, only dynamic_variables its help; a second fill never doubles.
  for (const auto& b : driver.dispatch.arrays) {
    auto array = create<_CArray>();
    fill(driver.dispatch.arrays, b.name, array);
    const std::size_t once = elementsOf(array).size();
    fill(driver.dispatch.arrays, b.name, array);
    EXPECT_EQ(elementsOf(array).size(), once) << b.name;
    EXPECT_EQ(array->Label(), "") << b.name;
    if (b.name != "dynamic_variables" && b.name.find("Array") == std::string_view::npos)
      EXPECT_EQ(array->Help(), "") << b.name;
  }
}

// The model has no Russian part: no text its arrays and collections set carries one.
TEST_F(HeronContent, NoTextCarriesARussianPart) {
  for (const auto& b : driver.dispatch.arrays) {
    auto array = fill(driver.dispatch.arrays, b.name);
    EXPECT_EQ(array->Help().find("|ru|"), std::string::npos) << b.name;
    for (const ElementView& e : elementsOf(array))
      EXPECT_EQ((e.description + e.help).find("|ru|"), std::string::npos) << b.name;
  }
  for (const auto& b : driver.dispatch.collections) {
    auto collection = fill(driver.dispatch.collections, b.name);
    EXPECT_EQ((collection->Label() + collection->Help()).find("|ru|"), std::string::npos) << b.name;
    for (const MemberView& m : membersOf(collection))
      EXPECT_EQ((m.description + m.help).find("|ru|"), std::string::npos) << b.name;
  }
}

}  // namespace
