// The model's relations, arrays and collections, filled through its dispatch tables on a kernel
// that reads elements and members as the library's does (plover_kernel.h). The codes select the
// flow (1) as primary, the temperature (2) as secondary variable unless a case says otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/content_views.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_content.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "drivers/plover2xr2/tests/plover_kernel.h"
#include "testing/error_of.h"
#include "testing/language_text.h"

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
using plover_tests::PloverKernel;
using testing_support::errorOf;
using Names = std::vector<std::string>;

Names namesOf(const ComPtr<_CVariableDefinitionSet>& set) {
  Names out;
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Name());
  return out;
}

std::string nothingAt(std::int32_t line, std::int32_t column) {
  char position[32];
  std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
  return "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl" + std::string(position) +
         std::string(kNothing);
}

class PloverContent : public ::testing::Test, protected driver_framework_tests::ListedContent {
 protected:
  PloverContent() : ListedContent(VXRHCRV56E10201::kDriver, {1, 2, 4, 3}) {}
};

// ---- unit relations -------------------------------------------------------------------------

TEST_F(PloverContent, UnitRelationsNameTheirUnitAndTheVariablesItGives) {
  struct Case {
    std::string_view relation;
    std::int32_t primary;
    std::string unit;
    Names reread;
  };
  const Case cases[] = {
      {"flow_units_relation",
       1,
       "flow_units",
       {"flow1_value", "flow1_value_TREND", "flow2_value", "flow1_set20mA", "flow1_set4mA",
        "flow2_set20mA", "flow2_set4mA", "flow_minimum_span"}},
      {"temperature_units_relation",
       1,
       "temperature_units",
       {"temperature_value", "temperature_value_TREND", "temp_set20mA", "temp_set4mA",
        "temp_minimum_span", "stp_temperature", "max_process_temp", "electronics_temp",
        "max_elec_temp", "min_elec_temp", "BathTemperature"}},
      {"temperature_units_relation2", 1, "temperature_units", {"temperature_value_Plover_A4"}},
      {"totalizer_units_relation", 1, "totalizer_units", {"totalizerR_value", "totalizerNR_value"}},
      {"custom_units_relation", 1, "custom_unit_text", {"custom_unit_value"}},
      {"unit_sv_digital", 1, "sv_digital_units", {"sv_digital_value"}},
      // Filled by the Vireo 3x R2's procedures: both run-time relations by its unit_rt.
      {"runtime_units_relation", 1, "Runtime_units", {"RunTime"}},
      {"unit_rt", 1, "Runtime_units", {"RunTime"}},
      {"UnitRelLastRead", 1, "Lastreadunit", {"Lastread"}},
      {"unit_pv_digital_units", 1, "pv_digital_units", {"pv_digital_value"}},
      // The primary variable's unit, as its code selects the reading.
      {"pv_units_relation", 1, "flow_units", {"alarm_setpoint", "install_factor_A"}},
      {"pv_units_relation", 0, "mass_units", {"alarm_setpoint", "install_factor_A"}},
  };
  for (const Case& c : cases) {
    codes(c.primary, 2, 4, 3);
    auto relation = create<_CUnit>();
    relation->Reread(foreignSet().get());
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.unitRelations, c.relation, relation);
    EXPECT_EQ(relation->Unit()->Name(), c.unit) << c.relation;
    EXPECT_EQ(relation->Unit()->Kind(), ddoKVariableDef) << c.relation;
    EXPECT_EQ(namesOf(relation->Reread()), c.reread) << c.relation;
  }
  EXPECT_EQ(reports(), Names{});
}

// A failed reference leaves the unit the relation held; its variables are rebuilt all the same.
TEST_F(PloverContent, ThePrimaryUnitThatIsNotFoundIsReportedAndTheUnitStays) {
  const std::string failed = nothingAt(10889, 32);
  struct Case {
    const char* what;
    std::string container, key;
    Names reports;
  };
  const Case cases[] = {
      {"no element 1", "dynamic_variables", "1", {failed, failed}},
      {"no member DIGITAL_UNITS", "flow1_reading", "DIGITAL_UNITS", {failed}},
  };
  for (const Case& c : cases) {
    codes(1, 2, 4, 3);
    kernel->drop(c.container, c.key);
    auto relation = create<_CUnit>();
    relation->Unit(definition("held_unit", ddoKVariableDef).get());
    fill(driver.dispatch.unitRelations, "pv_units_relation", relation);
    EXPECT_EQ(relation->Unit()->Name(), "held_unit") << c.what;
    EXPECT_EQ(namesOf(relation->Reread()), (Names{"alarm_setpoint", "install_factor_A"})) << c.what;
    EXPECT_EQ(reports(), c.reports) << c.what;
    kernel = plat::makeObject<PloverKernel>(driver);
    kernel->ComponentModel(model.get());
  }
}

// A unit that is no variable is reported as such, once; the relation keeps the unit it held,
// and a refresh relation leaves that entry out.
TEST_F(PloverContent, AReferenceReachingNoVariableIsReportedAsSuch) {
  kernel->redirect("flow1_reading", "DIGITAL_UNITS", "mass1_reading", ddoKCollectionDef);
  char position[32];
  std::snprintf(position, sizeof position, ":%4d,%3d: ", 10889, 32);
  const std::string source = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl";
  auto relation = create<_CUnit>();
  relation->Unit(definition("held_unit", ddoKVariableDef).get());
  fill(driver.dispatch.unitRelations, "pv_units_relation", relation);
  EXPECT_EQ(relation->Unit()->Name(), "held_unit");
  EXPECT_EQ(reports(), Names{source + position + std::string(kMustBeVariables)});

  auto refresh = fill(driver.dispatch.refreshRelations, "install_factors_refresh_relation");
  EXPECT_EQ(namesOf(refresh->Changed()), (Names{"primary_variable_code", "stp_temperature",
                                                "stp_pressure", "area", "diameter"}));
  std::snprintf(position, sizeof position, ":%4d,%3d: ", 11060, 55);
  EXPECT_EQ(reports(), Names{source + position + std::string(kMustBeVariables)});
}

// ---- refresh relations ----------------------------------------------------------------------

TEST_F(PloverContent, RefreshRelationsRereadAndWatchTheirTablesEntries) {
  const Names primaryFlow = {"flow_units",
                             "flow_minimum_span",
                             "flow_upper_transducer_limit",
                             "flow_lower_transducer_limit",
                             "flow1_set20mA",
                             "flow1_set4mA"};
  const Names primaryMass = {"mass_units",
                             "mass_minimum_span",
                             "mass_upper_transducer_limit",
                             "mass_lower_transducer_limit",
                             "mass1_set20mA",
                             "mass1_set4mA"};
  const Names flowAndMass = {"flow1_value", "flow2_value", "mass1_value", "mass2_value"};
  const Names eight = {"flow1_set20mA",
                       "flow1_set4mA",
                       "flow2_set20mA",
                       "flow2_set4mA",
                       "flow_upper_transducer_limit",
                       "flow_lower_transducer_limit",
                       "low_pv_cutoff_A",
                       "low_pv_cutoff_B"};
  auto with = [](Names first, const Names& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  struct Case {
    std::string_view relation;
    std::int32_t primary;
    Names reread;
    Names changed;
  };
  const Case cases[] = {
      {"RefreshRelLastRead", 1, {"Lastreadunit"}, {"Lastread"}},
      {"primary_variable_code_refresh_relation", 1, primaryFlow, {"primary_variable_code"}},
      {"primary_variable_code_refresh_relation", 0, primaryMass, {"primary_variable_code"}},
      {"secondary_variable_code_refresh_relation",
       1,
       {"temperature_units", "temp_minimum_span", "temp_upper_transducer_limit",
        "temp_lower_transducer_limit", "temp_set20mA", "temp_set4mA"},
       {"secondary_variable_code"}},
      {"totalizer_places_relation",
       1,
       {"totalizerR_places", "totalizerNR_places"},
       {"totalizerR_value", "totalizerNR_value"}},
      // Whichever reading is primary, every reference finds one of the four value variables,
      // and the names after them move them to the end.
      {"flow_mass_places_relation", 1, {"flow_places", "mass_places"}, flowAndMass},
      {"flow_mass_places_relation", 0, {"flow_places", "mass_places"}, flowAndMass},
      {"density_refresh_relation", 1, with({"density_A", "density_B"}, eight), {"stp_temperature"}},
      {"density_refresh_relation2", 1, with({"density_A", "density_B"}, eight), {"stp_pressure"}},
      {"area_refresh_relation", 1, with({"diameter"}, eight), {"area"}},
      {"diameter_refresh_relation", 1, with({"area"}, eight), {"diameter"}},
      {"install_factors_refresh_relation",
       1,
       {"install_factor_A", "install_factor_B", "install_factor_C"},
       {"primary_variable_code", "flow_units", "stp_temperature", "stp_pressure", "area",
        "diameter"}},
  };
  for (const Case& c : cases) {
    codes(c.primary, 2, 4, 3);
    auto relation = create<_CRefresh>();
    relation->Reread(foreignSet().get());
    relation->Changed(foreignSet().get());
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.refreshRelations, c.relation, relation);
    EXPECT_EQ(namesOf(relation->Reread()), c.reread) << c.relation << " " << c.primary;
    EXPECT_EQ(namesOf(relation->Changed()), c.changed) << c.relation << " " << c.primary;
  }
  EXPECT_EQ(reports(), Names{});
}

TEST_F(PloverContent, ACalibrationTablesPointsAreWatchedPowerFirst) {
  for (const char table : {'A', 'B'}) {
    const std::string t(1, table);
    auto relation = fill(driver.dispatch.refreshRelations, "cal_table" + t + "_refresh_relation");
    EXPECT_EQ(namesOf(relation->Reread()), Names{"flow_tbl_" + t + "_length"});
    const Names changed = namesOf(relation->Changed());
    ASSERT_EQ(changed.size(), 60u) << t;
    EXPECT_EQ(changed[0], "Power" + t + "Pt01");
    EXPECT_EQ(changed[29], "Power" + t + "Pt30");
    EXPECT_EQ(changed[30], "Flow" + t + "Pt01");
    EXPECT_EQ(changed[59], "Flow" + t + "Pt30");
  }
}

// A guarded reference that finds nothing is reported (twice for a missing element) and adds
// nothing; the other entries are filled as usual.
TEST_F(PloverContent, AReferenceThatFindsNothingIsReportedAndLeftOut) {
  kernel->drop("dynamic_variables", "1");
  auto relation = fill(driver.dispatch.refreshRelations, "primary_variable_code_refresh_relation");
  EXPECT_EQ(namesOf(relation->Reread()), Names{});
  EXPECT_EQ(namesOf(relation->Changed()), Names{"primary_variable_code"});
  Names expected;
  for (std::int32_t line = 10930; line <= 10935; ++line)
    expected.insert(expected.end(), 2, nothingAt(line, 40));
  EXPECT_EQ(reports(), expected);

  relation = fill(driver.dispatch.refreshRelations, "install_factors_refresh_relation");
  EXPECT_EQ(namesOf(relation->Changed()), (Names{"primary_variable_code", "stp_temperature",
                                                 "stp_pressure", "area", "diameter"}));
  EXPECT_EQ(reports(), (Names{nothingAt(11060, 55), nothingAt(11060, 55)}));
}

// The places relation follows its readings' DIGITAL_VALUE unguarded: a reading without it ends
// the fill with an error, after the guarded primary value was reported.
TEST_F(PloverContent, AReadingWithoutItsDigitalValueEndsThePlacesRelation) {
  kernel->drop("dynamic_variables", "1");
  kernel->drop("flow2_reading", "DIGITAL_VALUE");
  auto relation = create<_CRefresh>();
  EXPECT_EQ(errorOf([&] {
              fill(driver.dispatch.refreshRelations, "flow_mass_places_relation", relation);
            }),
            plat::rt::ObjectNotSet);
  EXPECT_EQ(namesOf(relation->Reread()), (Names{"flow_places", "mass_places"}));
  EXPECT_EQ(namesOf(relation->Changed()), Names{"flow1_value"});
  EXPECT_EQ(reports(), (Names{nothingAt(10958, 32), nothingAt(10958, 32)}));
}

// ---- write-as-one relations -----------------------------------------------------------------

TEST_F(PloverContent, EachCalibrationPointIsWrittenAsOnePowerThenFlow) {
  char name[32], power[16], flow[16];
  for (const auto& b : driver.dispatch.writeAsOneRelations) {
    const int table = b.name[9] - '0';
    const int point = std::stoi(std::string(b.name.substr(11)));
    std::snprintf(name, sizeof name, "pwr_flo_%02d_%02d", table, point);
    std::snprintf(power, sizeof power, "Power%cPt%02d", table == 1 ? 'A' : 'B', point);
    std::snprintf(flow, sizeof flow, "Flow%cPt%02d", table == 1 ? 'A' : 'B', point);
    EXPECT_EQ(b.name, name);
    auto relation = create<_CWriteAsOne>();
    auto held = create<_CVariableItemList>();
    auto item = create<_CVariableItem>();
    item->Definition(definition("foreign_variable", ddoKVariableDef).get());
    held->Add(item.get());
    relation->Modified(held.get());
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.writeAsOneRelations, b.name, relation);
    ComPtr<_CVariableItemList> modified = relation->Modified();
    ASSERT_EQ(modified->Count(), 2) << b.name;
    EXPECT_EQ(modified->Item(plat::Variant(1))->Definition()->Name(), power);
    EXPECT_EQ(modified->Item(plat::Variant(2))->Definition()->Name(), flow);
    EXPECT_EQ(modified->Item(plat::Variant(2))->Definition()->Kind(), ddoKVariableDef);
  }
  EXPECT_EQ(driver.dispatch.writeAsOneRelations.size(), 60u);
  EXPECT_EQ(driver.dispatch.writeAsOneRelations.front().name, "pwr_flo_01_01");
  EXPECT_EQ(driver.dispatch.writeAsOneRelations.back().name, "pwr_flo_02_30");
}

// ---- collections ----------------------------------------------------------------------------

TEST_F(PloverContent, ReadingsListTheirMembersInTableOrder) {
  struct Case {
    std::string_view collection;
    std::size_t count;
    std::string value, value2;
    std::size_t value2At;  // 1-based place of DIGITAL_VALUE2
    bool trend;
  };
  const Case cases[] = {
      {"flow1_reading", 17, "flow1_value", "flow1_value", 3, true},
      {"mass1_reading", 17, "mass1_value", "mass1_value", 3, true},
      {"flow2_reading", 16, "flow2_value", "flow2_value", 3, false},
      {"mass2_reading", 16, "mass2_value", "mass2_value", 3, false},
      {"temperature_reading", 17, "temperature_value", "temperature_value_Plover_A4", 4, true},
  };
  for (const Case& c : cases) {
    auto collection = fill(driver.dispatch.collections, c.collection);
    const auto members = membersOf(collection);
    ASSERT_EQ(members.size(), c.count) << c.collection;
    EXPECT_EQ(members.front().ident, "DIGITAL_UNITS") << c.collection;
    EXPECT_EQ(members.back().ident, "SENSOR_SERIAL_NUMBER") << c.collection;
    EXPECT_EQ(member(members, "DIGITAL_VALUE")->item, c.value) << c.collection;
    EXPECT_EQ(members[c.value2At - 1].ident, "DIGITAL_VALUE2") << c.collection;
    EXPECT_EQ(members[c.value2At - 1].item, c.value2) << c.collection;
    EXPECT_EQ(member(members, "DIGITAL_VALUE_TREND") != nullptr, c.trend) << c.collection;
    // Help A on the digital values, help B on the analog value, none elsewhere.
    for (const MemberView& m : members) {
      const bool a = m.ident.starts_with("DIGITAL_VALUE");
      const bool b = m.ident == "ANALOG_VALUE";
      EXPECT_EQ(m.help.starts_with("Field Device Variable Value- "), a) << m.ident;
      EXPECT_EQ(m.help.starts_with("Analog Output Value- "), b) << m.ident;
      if (!a && !b) EXPECT_EQ(m.help, "") << c.collection << " " << m.ident;
    }
  }
  const auto flow1 = membersOf(fill(driver.dispatch.collections, "flow1_reading"));
  EXPECT_EQ(member(flow1, "SENSOR_UNITS")->item, "flow_units");
  EXPECT_EQ(member(flow1, "RANGE_UNITS")->item, "flow_units");
  EXPECT_EQ(member(flow1, "DIGITAL_UNITS")->description, "Flow Units|ru|Единицы расхода");
  const auto temperature = membersOf(fill(driver.dispatch.collections, "temperature_reading"));
  EXPECT_EQ(temperature[2].ident, "DIGITAL_VALUE_TREND");
  const auto flow2 = membersOf(fill(driver.dispatch.collections, "flow2_reading"));
  EXPECT_EQ(member(flow2, "DIGITAL_VALUE")->description, "");
  EXPECT_TRUE(member(flow2, "DIGITAL_VALUE")->help.starts_with("Field Device Variable Value- "));
  const auto totalizer = membersOf(fill(driver.dispatch.collections, "totalizerR_reading"));
  ASSERT_EQ(totalizer.size(), 3u);
  EXPECT_EQ(totalizer[2].item, "totalizerR_value");
  const auto dtm = membersOf(fill(driver.dispatch.collections, "DTMData"));
  ASSERT_EQ(dtm.size(), 2u);
  EXPECT_EQ(dtm[0].ident + "=" + dtm[0].item, "TAG=tag");
  EXPECT_EQ(dtm[1].ident + "=" + dtm[1].item, "ADDRESSNr=polling_address");
}

// PV_VALUE is the DIGITAL_VALUE of the reading transmitter_variables holds at the primary
// variable's code; a code without a reading is reported twice and leaves the member undefined.
TEST_F(PloverContent, ThePrimaryValueOfTheSignalCheckFollowsThePrimaryCode) {
  const struct {
    std::int32_t code;
    const char* value;
  } cases[] = {{0, "mass1_value"},      {1, "flow1_value"},       {2, "temperature_value"},
               {3, "totalizerR_value"}, {4, "totalizerNR_value"}, {5, "custom_unit_value"},
               {9, "(undefined)"}};
  for (const auto& c : cases) {
    codes(c.code, 2, 4, 3);
    auto collection = create<_CCollection>();
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.collections, "signal_menu_params", collection);
    const auto members = membersOf(collection);
    ASSERT_EQ(members.size(), 2u) << c.code;
    EXPECT_EQ(members[0].ident, "PV_VALUE");
    EXPECT_EQ(members[0].item, c.value) << c.code;
    EXPECT_EQ(members[0].description, "");
    EXPECT_EQ(members[0].help, "");
    EXPECT_EQ(members[1].ident, "SIGNAL_VALUE");
    EXPECT_EQ(members[1].item, "signal");
    const Names expected =
        c.code == 9 ? Names(4, nothingAt(1076, 72)) : Names{};  // two fills, two reports each
    EXPECT_EQ(reports(), expected) << c.code;
    if (c.code == 9)
      EXPECT_EQ(collection->Members()->Item(plat::Variant(1))->Definition()->Kind(), ddoKUndefined);
  }
}

TEST_F(PloverContent, ACollectionSetsOnlyTheTextsItsTableGives) {
  struct Case {
    std::string_view collection;
    std::string label, help;
  };
  const std::string held = "held";
  const Case cases[] = {
      {"DTMData", held, held},
      {"flow1_reading", held, held},
      {"totalizerNR_reading", "", held},
      {"totalizerR_reading", held, held},
      {"signal_menu_params", held,
       "Displays the signal and the corresponding value of the PV. These values can be compared "
       "against the original calibration data to determine if configuration of the Plover has "
       "changed since originally calibrated.|ru|Показывает сигнал и соответствующее значение ПП. "
       "Эти значения можно сравнить с исходными калибровочными данными, чтобы определить, "
       "изменилась ли конфигурация Plover после исходной калибровки."},
      {"density_units_collection", "Density", held},
      {"totalizer_units_collection", "", held},
      {"current_gas_temp_collection", "Current Temperature", held},
      {"install_factor_collection", "Install Factor ", held},
      {"air_equiv_collection", "", held},
      {"custom_unit_reading", "Custom Unit|ru|Пользовательские единицы", held},
  };
  for (const Case& c : cases) {
    auto collection = create<_CCollection>();
    collection->Label(held);
    collection->Help(held);
    auto foreign = create<_CMemberSet>();
    auto stranger = create<_CMember>();
    stranger->Ident("STRANGER");
    foreign->Add(stranger.get());
    collection->Members(foreign.get());
    for (int twice = 0; twice < 2; ++twice)
      fill(driver.dispatch.collections, c.collection, collection);
    EXPECT_EQ(collection->Label(), c.label) << c.collection;
    EXPECT_EQ(collection->Help(), c.help) << c.collection;
    EXPECT_EQ(member(membersOf(collection), "STRANGER"), nullptr) << c.collection;
  }
}

// ---- arrays ---------------------------------------------------------------------------------

TEST_F(PloverContent, TheDynamicVariablesAreTheReadingsTheirCodesSelect) {
  struct Case {
    std::int32_t primary, secondary, tertiary, fourth;
    Names items;
    Names reports;
  };
  const Case cases[] = {
      {1,
       2,
       4,
       3,
       {"flow1_reading", "temperature_reading", "totalizerNR_reading", "totalizerR_reading"},
       {}},
      {0,
       0,
       5,
       5,
       {"mass1_reading", "mass2_reading", "custom_unit_reading", "custom_unit_reading"},
       {}},
      {1, 1, 2, 0, {"flow1_reading", "flow2_reading", "temperature_reading", "mass1_reading"}, {}},
      // A code without a reading: that element alone stays as it was made, reported once.
      {1,
       7,
       4,
       3,
       {"flow1_reading", "(undefined)", "totalizerNR_reading", "totalizerR_reading"},
       {nothingAt(1149, 40)}},
      {9,
       2,
       4,
       3,
       {"(undefined)", "temperature_reading", "totalizerNR_reading", "totalizerR_reading"},
       {nothingAt(1148, 38)}},
  };
  const std::string sources[] = {"primary_variables", "secondary_variables", "tertiary_variables",
                                 "fourth_variables"};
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
      EXPECT_EQ(elements[i].description, "");
      // The element's help is its source array's.
      EXPECT_EQ(elements[i].help, fill(driver.dispatch.arrays, sources[i])->Help());
    }
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(array->Label(), "");
    EXPECT_TRUE(array->Help().starts_with("Dynamic Variable- Digital measurement"));
  }
}

TEST_F(PloverContent, FixedArraysListTheirElementsInTableOrder) {
  const auto transmitter = elementsOf(fill(driver.dispatch.arrays, "transmitter_variables"));
  std::vector<std::int16_t> indexes;
  for (const ElementView& e : transmitter) indexes.push_back(e.index);
  EXPECT_EQ(indexes, (std::vector<std::int16_t>{1, 0, 2, 4, 3, 5}));
  EXPECT_EQ(transmitter[0].item, "flow1_reading");
  EXPECT_EQ(transmitter[0].description, "");
  for (const char* a : {"primary_variables", "tertiary_variables", "fourth_variables"}) {
    const auto elements = elementsOf(fill(driver.dispatch.arrays, a));
    EXPECT_EQ(elements[0].item, "flow1_reading") << a;
    EXPECT_EQ(elements[0].description, "Flow|ru|Расход") << a;
  }
  EXPECT_EQ(elementsOf(fill(driver.dispatch.arrays, "secondary_variables"))[2].item,
            "temperature_reading");

  const auto loop = elementsOf(fill(driver.dispatch.arrays, "loop_warning_variables"));
  ASSERT_EQ(loop.size(), 48u);
  for (const ElementView& e : loop) {
    EXPECT_NE(e.index, 18);
    EXPECT_NE(e.index, 19);
  }
  EXPECT_EQ(loop[17].index, 17);
  EXPECT_EQ(loop[17].item, "Fo");
  EXPECT_EQ(loop[18].index, 20);
  EXPECT_EQ(loop[18].item, "tcc_A_A");
  EXPECT_EQ(loop.back().index, 49);
  EXPECT_EQ(loop.back().item, "trim20mA_AO1");

  const auto factory = elementsOf(fill(driver.dispatch.arrays, "factory_protection_array"));
  ASSERT_EQ(factory.size(), 165u);
  for (std::size_t i = 0; i < factory.size(); ++i)
    EXPECT_EQ(factory[i].index, static_cast<std::int16_t>(i));
  EXPECT_EQ(factory[13].item, "PowerAPt01");
  EXPECT_EQ(factory[14].item, "FlowAPt01");
  EXPECT_EQ(factory[72].item, "FlowAPt30");
  EXPECT_EQ(factory[73].item, "PowerBPt01");
  EXPECT_EQ(factory[132].item, "FlowBPt30");
  EXPECT_EQ(factory[164].item, "trim20mA_AO2");

  const auto critical = elementsOf(fill(driver.dispatch.arrays, "critical_parameter_list"));
  ASSERT_EQ(critical.size(), 6u);
  EXPECT_EQ(critical[5].item, "pulse_mode");
  const auto markers = elementsOf(fill(driver.dispatch.arrays, "MarkerArray"));
  ASSERT_EQ(markers.size(), 10u);
  EXPECT_EQ(markers[0].index, 1);
  EXPECT_EQ(markers[9].item, "Marker10");

  // No array sets its label; five set their help; a second fill never doubles.
  std::size_t withHelp = 0;
  for (const auto& b : driver.dispatch.arrays) {
    auto array = create<_CArray>();
    fill(driver.dispatch.arrays, b.name, array);
    const std::size_t once = elementsOf(array).size();
    fill(driver.dispatch.arrays, b.name, array);
    EXPECT_EQ(elementsOf(array).size(), once) << b.name;
    EXPECT_EQ(array->Label(), "") << b.name;
    if (!array->Help().empty()) ++withHelp;
  }
  EXPECT_EQ(withHelp, 5u);
}

// Russian parts are stored as Cyrillic letters; the library's language choice gives them.
TEST_F(PloverContent, RussianPartsAreStoredAsCyrillicText) {
  const auto primary = elementsOf(fill(driver.dispatch.arrays, "primary_variables"));
  EXPECT_EQ(primary[0].description, "Flow|ru|Расход");
  EXPECT_EQ(testing_support::languagePart(primary[0].description, "ru"), "Расход");
  EXPECT_EQ(testing_support::languagePart(primary[0].description, "en"), "Flow");
  EXPECT_EQ(testing_support::languagePart(primary[1].description, "ru"), "Масса");
}

}  // namespace
