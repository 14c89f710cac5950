// The DD menus and method descriptions of the model Vireo 3x R2, filled through their tables on a
// scripted kernel that answers the variables a case sets and counts its reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/common/consistency.h"
#include "drivers/common/driver_frame.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/driver_record.h"
#include "drivers/vireo3xr2/tests/menu_kernel.h"
#include "interfaces/hartcomps/builtins.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/error_of.h"

namespace vireo_menu_tests {
namespace {

using namespace VXRHartTypes;
using DriverFramework::Context;
using DriverFramework::Driver;
using plat::ComPtr;
using testing::ElementsAre;
using testing::IsEmpty;
using MenuKernel = vireo_menus::MenuKernel;

const Driver& kVireo = DriverFramework::prepared(VXRHCRV56E50202::kDriver);

struct Item {
  std::string name;
  enumDDObjectKind kind;
  bool displayValue;
  bool readOnly;
};

class VireoMenus : public testing::Test {
 protected:
  // Every condition of the menus holds.
  void everyConditionHolds() {
    kernel->value("MeasType", plat::Variant(3));
    kernel->value("ProbeModel", plat::Variant(13));
    kernel->value("primary_variable_code", plat::Variant(1));
    markers(1);
  }
  void markers(std::int32_t value) {
    for (int n = 1; n <= 19; ++n) kernel->value("Marker" + std::to_string(n), plat::Variant(value));
  }

  ComPtr<_CMenu> fill(std::string_view name, ComPtr<_CMenu> menu = VXRHartTypes::create<_CMenu>()) {
    return DriverFramework::dispatch(kVireo.dispatch.menus,
                                     Context{kernel.get(), nullptr, name, kVireo}, menu.get());
  }
  static std::vector<Item> itemsOf(_CMenu* menu) {
    std::vector<Item> out;
    ComPtr<_CMenuItemList> items = menu->Items();
    for (std::int32_t i = 1; items && i <= items->Count(); ++i) {
      ComPtr<_CMenuItem> item = items->Item(i);
      out.push_back({item->Definition()->Name(), item->Definition()->Kind(),
                     item->Qualification(ddmiqTDisplayValue), item->Qualification(ddmiqTReadOnly)});
    }
    return out;
  }
  std::vector<Item> items(std::string_view name) { return itemsOf(fill(name).get()); }
  std::vector<std::string> names(std::string_view name) {
    std::vector<std::string> out;
    for (const Item& i : items(name)) out.push_back(i.name);
    return out;
  }
  static std::size_t positionOf(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? 0 : static_cast<std::size_t>(it - names.begin()) + 1;
  }

  ComPtr<MenuKernel> kernel = plat::makeObject<MenuKernel>();
};

// ---- registration and the counts of every menu ----------------------------------------------

TEST_F(VireoMenus, EveryMenuHasItsItemCountWhenEveryConditionHolds) {
  everyConditionHolds();
  std::vector<std::pair<std::string, std::size_t>> expected = {
      {"__VXR__connection_menu", 5},
      {"echo_curve_menu", 9},
      {"echo_curve_menu_AMS", 9},
      {"trend_chart_menu", 7},
      {"trend_chart_menu_AMS", 5},
      {"history_table_menu", 63},
      {"history_table_menu_AMS", 63},
      {"root_menu", 6},
      {"device_var_menu", 4},
      {"device_setup_menu", 5},
      {"calibration_menu", 23},
      {"volume_param_menu", 3},
      {"strap_table_menu", 40},
      {"var_select_menu", 3},
      {"ifc_param_menu", 3},
      {"basic_setup_menu", 9},
      {"advanced_setup_menu", 10},
      {"compensation_menu", 4},
      {"targ_calib_menu", 3},
      {"temperatures_menu", 3},
      {"factory_menu", 8},
      {"diagnostics_menu", 3},
      {"present_status_menu", 5},
      {"extended_diagnostics_menu", 10},
      {"steam_probe_menu", 3},
      {"trim_menu", 2},
      {"review_menu", 50},
      {"process_variables_root_menu", 1},
      {"process_variables_ams_menu", 5},
      {"pv_menu", 2},
      {"process_input_menu", 7},
      {"analog_output_menu", 7},
      {"sensor_menu", 8},
      {"identity_menu", 3},
      {"HART_menu", 1},
      {"diagnostic_root_menu", 3},
      {"diagnostic_root_menu_menu", 3},
      {"present_status_menu_AMS", 5},
      {"extended_diagnostics_menu_AMS", 10},
      {"device_root_menu", 1},
      {"device_root_menu_window", 7},
      {"ams_basic_setup_menu", 5},
      {"basic_hart_tag_menu", 2},
      {"basic_process_input_menu", 7},
      {"basic_probe_menu", 3},
      {"basic_analog_output_menu", 3},
      {"ams_process_input_menu", 12},
      {"variable_selection_menu", 4},
      {"ifc_params_menu", 3},
      {"ams_strap_table_menu", 42},
      {"ams_analog_output_menu", 6},
      {"sz_alarm_menu", 3},
      {"ams_advanced_setup_menu", 10},
      {"ams_compensation_menu", 6},
      {"ams_electronics_temp_menu", 3},
      {"ams_factory_menu", 6},
      {"ams_device_menu", 11},
      {"ams_hart_menu", 4},
      {"ams_identity_menu", 3},
      {"upload_variables", 74}};
  for (int n = 1; n <= 19; ++n) expected.emplace_back("hist_dummy" + std::to_string(n), 6);
  for (auto [name, count] :
       std::vector<std::pair<std::string, std::size_t>>{{"menu_SaveToFile_validty_controls", 26},
                                                        {"menu_SaveToFile_offline", 67},
                                                        {"menu_SaveToFile_online", 201},
                                                        {"menu_header_LED", 2},
                                                        {"DTM_DynamicParametersTrend", 7},
                                                        {"DTM_Header", 1},
                                                        {"DTM_DynamicParametersTrend_cond", 2},
                                                        {"DTM_Diagnosis", 3},
                                                        {"menu_diagnosis_vars", 2},
                                                        {"DTM_DynamicParameters", 6},
                                                        {"offline_print_menu", 2},
                                                        {"upload_variables_show", 70}})
    expected.emplace_back(name, count);
  ASSERT_EQ(expected.size(), 91u);

  std::vector<std::string> registered(Vireo3xR2::kMenuBlock.names.begin(),
                                      Vireo3xR2::kMenuBlock.names.end());
  std::vector<std::string> order;
  for (const auto& [name, count] : expected) {
    order.push_back(name);
    EXPECT_EQ(items(name).size(), count) << name;
  }
  EXPECT_EQ(registered, order);
}

// Findings about the menus and methods; a reference to a collection waits for the collections'
// table.
TEST(VireoMenuTables, AreConsistentWithTheRestOfTheDriver) {
  std::vector<std::string> names;
  for (std::string_view n : Vireo3xR2::kMenuBlock.names)
    names.push_back("\"" + std::string(n) + "\" ");
  for (std::string_view n : Vireo3xR2::kMethodBlock.names)
    names.push_back("\"" + std::string(n) + "\" ");
  std::vector<std::string> findings;
  for (const std::string& f : DriverFramework::consistencyFindings(kVireo)) {
    bool ours = f.starts_with("menus bind") || f.starts_with("methods bind") ||
                f.starts_with("method validity bind") || f.starts_with("method bodies bind");
    for (const std::string& n : names) ours = ours || f.starts_with(n);
    const bool collectionsPending =
        kVireo.catalogue.collections.empty() && f.find("of kind 9") != std::string::npos;
    if (ours && !collectionsPending) findings.push_back(f);
  }
  EXPECT_THAT(findings, IsEmpty());
  EXPECT_EQ(DriverFramework::countsOf(kVireo.catalogue).menus, 91u);
  EXPECT_EQ(DriverFramework::countsOf(kVireo.catalogue).methods, 34u);
}

TEST(VireoMenuTables, StandardEntriesNameMenusOfTheDriver) {
  const auto& menus = Vireo3xR2::kMenuBlock.names;
  for (std::size_t id = 0; id < kVireo.identity.standardMenus.size(); ++id) {
    const std::string_view entry = kVireo.identity.standardMenus[id];
    const bool named = id == 1 || id == 2 || id == 3 || id == 4 || id == 6;
    EXPECT_EQ(!entry.empty(), named) << id;
    if (named) {
      EXPECT_NE(std::find(menus.begin(), menus.end(), entry), menus.end()) << entry;
    }
  }
}

TEST_F(VireoMenus, LabelsAreStoredAsTheyStand) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"__VXR__connection_menu", "Communication|de|Kommunikation"},
      {"DTM_Diagnosis", "Diagnosis|de|Diagnose"},
      {"DTM_DynamicParameters", "Observe|de|Beobachten"},
      {"DTM_Header", ""},
      {"menu_header_LED", "menu_header_LED"},
      {"menu_SaveToFile_validty_controls", "menu_SaveToFile_validty_controls"},
      {"menu_SaveToFile_online", "menu_SaveToFile_online"},
      {"hist_dummy19", "test"},
      {"ams_electronics_temp_menu", "Electronics Temperature"},
      {"ifc_param_menu", "Interface Params"},
      {"ifc_params_menu", "Interface Parameters"},
      {"history_table_menu_AMS", "History"},
      {"upload_variables_show", "Offline"},
  };
  everyConditionHolds();
  for (const auto& [name, label] : cases) EXPECT_EQ(fill(name)->Label(), label) << name;
}

// ---- conditional menus ----------------------------------------------------------------------

TEST_F(VireoMenus, CalibrationFollowsTheMeasurementType) {
  struct Case {
    std::int32_t measType;
    std::size_t count, volumeParams, varSelect, ifcParams;
  };
  for (const Case& c : {Case{0, 21, 0, 10, 0}, Case{1, 22, 7, 11, 0}, Case{2, 22, 0, 10, 20},
                        Case{3, 23, 7, 11, 21}}) {
    kernel = plat::makeObject<MenuKernel>();
    kernel->value("MeasType", plat::Variant(c.measType));
    const std::vector<std::string> n = names("calibration_menu");
    EXPECT_EQ(n.size(), c.count) << c.measType;
    EXPECT_EQ(positionOf(n, "volume_param_menu"), c.volumeParams) << c.measType;
    EXPECT_EQ(positionOf(n, "var_select_menu"), c.varSelect) << c.measType;
    EXPECT_EQ(positionOf(n, "ifc_param_menu"), c.ifcParams) << c.measType;
    EXPECT_EQ(kernel->readsOf("MeasType"), 4u);
    EXPECT_EQ(kernel->reads().size(), 4u);
  }
}

TEST_F(VireoMenus, ExtendedDiagnosticsShowTheSteamProbeOnlyForItsModel) {
  for (const char* name : {"extended_diagnostics_menu", "extended_diagnostics_menu_AMS"}) {
    kernel = plat::makeObject<MenuKernel>();
    kernel->value("ProbeModel", plat::Variant(13));
    std::vector<std::string> n = names(name);
    EXPECT_EQ(n.size(), 10u);
    EXPECT_EQ(positionOf(n, "steam_probe_menu"), 7u);
    EXPECT_EQ(kernel->reads(), std::vector<std::string>{"ProbeModel"});

    kernel->value("ProbeModel", plat::Variant(12));
    n = names(name);
    EXPECT_EQ(n.size(), 9u);
    EXPECT_EQ(positionOf(n, "ElecTemp"), 7u);
    EXPECT_EQ(positionOf(n, "steam_probe_menu"), 0u);
  }
  kernel->value("ProbeModel", plat::Variant(13));
  std::vector<Item> tree = items("extended_diagnostics_menu");
  std::vector<Item> ams = items("extended_diagnostics_menu_AMS");
  ASSERT_EQ(tree.size(), ams.size());
  for (std::size_t i = 0; i < tree.size(); ++i) {
    EXPECT_EQ(tree[i].name, ams[i].name);
    EXPECT_EQ(tree[i].kind, ams[i].kind);
    EXPECT_EQ(tree[i].displayValue, ams[i].displayValue);
    EXPECT_EQ(tree[i].readOnly, ams[i].readOnly);
  }
}

TEST_F(VireoMenus, VolumeReadingsFollowThePrimaryVariable) {
  struct Case {
    std::string menu;
    std::size_t level, volume;  // counts with a level and with a volume as primary variable
    std::size_t reads;
  };
  const std::vector<Case> cases = {
      {"device_var_menu", 2, 4, 2},         {"process_input_menu", 5, 7, 2},
      {"DTM_DynamicParameters", 4, 6, 4},   {"DTM_DynamicParametersTrend", 5, 7, 4},
      {"upload_variables_show", 69, 70, 2}, {"menu_SaveToFile_offline", 66, 67, 2},
  };
  for (const Case& c : cases)
    for (std::int32_t code : {0, 1, 2, 3}) {
      kernel = plat::makeObject<MenuKernel>();
      kernel->value("primary_variable_code", plat::Variant(code));
      const bool volume = code == 1 || code == 3;
      EXPECT_EQ(items(c.menu).size(), volume ? c.volume : c.level) << c.menu << " " << code;
      EXPECT_EQ(kernel->readsOf("primary_variable_code"), c.reads) << c.menu;
      EXPECT_EQ(kernel->reads().size(), c.reads) << c.menu;
    }
  kernel->value("primary_variable_code", plat::Variant(2));
  EXPECT_THAT(names("DTM_DynamicParameters"),
              ElementsAre("level_value", "pv_percent_range", "pv_analog_value", "ifclvl_value"));
  EXPECT_THAT(names("device_var_menu"), ElementsAre("level_value", "ifclvl_value"));
  std::vector<std::string> offline = names("menu_SaveToFile_offline");
  EXPECT_EQ(offline[1], "ProbeModel");
  EXPECT_EQ(offline.back(), "VolPt20");
  kernel->value("primary_variable_code", plat::Variant(3));
  EXPECT_THAT(names("device_var_menu"),
              ElementsAre("level_value", "volume_value", "ifcvol_value", "ifclvl_value"));
}

TEST_F(VireoMenus, HistoryShowsTheEventsWhoseMarkerIsSet) {
  markers(0);
  EXPECT_THAT(names("history_table_menu"),
              ElementsAre("__VXR__CRV_History_Read_Method", "Status_event_local",
                          "__VXR__CRV_History_Clear_Method", "RunTime", "EventsFound",
                          "CRV_History_Status_viewer"));
  EXPECT_EQ(kernel->reads().size(), 57u);

  kernel->value("Marker3", plat::Variant(2));
  EXPECT_THAT(names("history_table_menu"),
              ElementsAre("__VXR__CRV_History_Read_Method", "Status_event_local", "Status_event3",
                          "__VXR__CRV_History_Clear_Method", "Time_Occurred3", "RunTime",
                          "EventsFound", "CRV_History_Status_viewer", "Duration3"));

  markers(1);
  std::vector<Item> all = items("history_table_menu_AMS");
  ASSERT_EQ(all.size(), 63u);
  EXPECT_EQ(all[2].name, "Status_event1");
  EXPECT_EQ(all[20].name, "Status_event19");
  EXPECT_EQ(all[22].name, "Time_Occurred1");
  EXPECT_EQ(all[62].name, "Duration19");
  EXPECT_TRUE(all[1].displayValue && all[1].readOnly);    // Status_event_local
  EXPECT_TRUE(all[41].displayValue && all[41].readOnly);  // RunTime
  EXPECT_FALSE(all[2].displayValue || all[2].readOnly);
  // Three computations, each reading every marker three times.
  EXPECT_EQ(kernel->reads().size(), 3 * 57u);
  EXPECT_EQ(kernel->readsOf("Marker7"), 3 * 3u);
}

TEST_F(VireoMenus, OnlineReportHoldsTheGroupsWhoseConditionHolds) {
  struct Case {
    std::int32_t measType, probeModel, pvCode;
    std::size_t count;
  };
  for (const Case& c : {Case{0, 12, 0, 150}, Case{1, 12, 0, 192}, Case{2, 12, 2, 154},
                        Case{3, 13, 1, 201}, Case{3, 12, 0, 196}, Case{0, 12, 3, 152}}) {
    kernel = plat::makeObject<MenuKernel>();
    kernel->value("MeasType", plat::Variant(c.measType));
    kernel->value("ProbeModel", plat::Variant(c.probeModel));
    kernel->value("primary_variable_code", plat::Variant(c.pvCode));
    const std::vector<std::string> n = names("menu_SaveToFile_online");
    EXPECT_EQ(n.size(), c.count) << c.measType << " " << c.probeModel << " " << c.pvCode;
    // two reads for each two-valued group (A, B, C, E), one for the steam probe group
    EXPECT_EQ(kernel->reads().size(), 9u);
    const bool volumeGroup = c.measType == 1 || c.measType == 3;
    EXPECT_EQ(positionOf(n, "volume_units"), volumeGroup ? 10u : 0u);
    EXPECT_EQ(positionOf(n, "StrapTblLength"), volumeGroup ? 51u : 0u);
    EXPECT_EQ(n.back(), "Duration19");
  }
  // Group E without group A: the volume values stand between level_value and ifclvl_value.
  const std::vector<std::string> n = names("menu_SaveToFile_online");
  const std::size_t level = positionOf(n, "level_value");
  EXPECT_EQ(positionOf(n, "volume_value"), level + 1);
  EXPECT_EQ(positionOf(n, "ifcvol_value"), level + 2);
  EXPECT_EQ(positionOf(n, "ifclvl_value"), level + 3);
}

TEST_F(VireoMenus, AFailingReadEndsTheMenuWithItsError) {
  ComPtr<_CMenu> menu = VXRHartTypes::create<_CMenu>();
  const plat::ComError error =
      testing_support::raised([&] { fill("upload_variables_show", menu); });
  EXPECT_EQ(error.number(), plat::E_INVALIDARG);
  EXPECT_THAT(error.description(), testing::HasSubstr("primary_variable_code"));
  std::vector<std::string> kept;
  for (const Item& i : itemsOf(menu.get())) kept.push_back(i.name);
  EXPECT_THAT(kept, ElementsAre("EnteredPassword", "level_units"));
}

TEST_F(VireoMenus, AConditionOnANullOrEmptyValueHoldsForNoValueButZero) {
  kernel->value("MeasType", plat::Variant::null());
  EXPECT_EQ(items("calibration_menu").size(), 21u);
  kernel->value("primary_variable_code", plat::Variant());
  EXPECT_EQ(items("device_var_menu").size(), 2u);
  markers(0);
  kernel->value("Marker5", plat::Variant());
  EXPECT_EQ(items("history_table_menu").size(), 6u);
}

TEST_F(VireoMenus, AMissingCollectionMemberEndsTheMenuWithItsError) {
  kernel->membersMissing();
  ComPtr<_CMenu> menu = VXRHartTypes::create<_CMenu>();
  EXPECT_EQ(testing_support::errorOf([&] { fill("__VXR__connection_menu", menu); }),
            plat::rt::ObjectNotSet);
  EXPECT_THAT(itemsOf(menu.get()), IsEmpty());
}

// ---- lists ----------------------------------------------------------------------------------

// The upload reads the calibration page's sensitivity and trim level too, read only, so that the
// offline data set holds them and a download leaves them alone.
TEST_F(VireoMenus, UploadListNeverDependsOnValuesAndMarksOnlyThePasswordAndTheShownSettings) {
  const std::vector<Item> list = items("upload_variables");
  ASSERT_EQ(list.size(), 74u);
  EXPECT_THAT(kernel->reads(), IsEmpty());
  EXPECT_EQ(list[0].name, "EnteredPassword");
  EXPECT_FALSE(list[0].displayValue);
  EXPECT_TRUE(list[0].readOnly);
  for (std::size_t i = 1; i < list.size(); ++i) {
    EXPECT_EQ(list[i].kind, ddoKVariableDef);
    EXPECT_FALSE(list[i].displayValue) << list[i].name;
    EXPECT_EQ(list[i].readOnly, i >= 72) << list[i].name;
  }
  EXPECT_EQ(list[32].name, "LvlPt01");
  EXPECT_EQ(list[33].name, "VolPt01");
  EXPECT_EQ(list[71].name, "VolPt20");
  EXPECT_EQ(list[72].name, "Sensitivity");
  EXPECT_EQ(list[73].name, "TrimLevel");
}

TEST_F(VireoMenus, ReviewIsEnteredReadOnlyAndLocksEveryVariable) {
  const std::vector<Item> review = items("review_menu");
  ASSERT_EQ(review.size(), 50u);
  for (const Item& i : review) {
    EXPECT_EQ(i.kind, ddoKVariableDef);
    EXPECT_TRUE(i.displayValue && i.readOnly) << i.name;
  }
  EXPECT_EQ(review.front().name, "device_type");
  EXPECT_EQ(review.back().name, "request_preambles");

  const std::vector<Item> setup = items("device_setup_menu");
  ASSERT_EQ(setup.size(), 5u);
  EXPECT_EQ(setup[4].name, "review_menu");
  EXPECT_EQ(setup[4].kind, ddoKMenuDef);
  EXPECT_FALSE(setup[4].displayValue);
  EXPECT_TRUE(setup[4].readOnly);
}

TEST_F(VireoMenus, ConnectionMenuReachesTagAndAddressThroughTheCollection) {
  const std::vector<Item> connection = items("__VXR__connection_menu");
  std::vector<std::string> n;
  for (const Item& i : connection) {
    n.push_back(i.name);
    EXPECT_FALSE(i.displayValue || i.readOnly) << i.name;
    EXPECT_EQ(i.kind, ddoKVariableDef) << i.name;
  }
  EXPECT_THAT(n, ElementsAre("tag", "polling_address", "__VXR__DynAvailTime",
                             "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect"));
  EXPECT_THAT(kernel->collectionCalls(),
              ElementsAre("GetCollection DTMData", "ReadCollectionMember DTMData TAG",
                          "GetCollection DTMData", "ReadCollectionMember DTMData ADDRESSNr"));
}

TEST_F(VireoMenus, HistDummyMenusHoldTheirOwnEventOnly) {
  EXPECT_THAT(names("hist_dummy10"),
              ElementsAre("Marker10", "Status_event10", "Occurred_units10", "Time_Occurred10",
                          "Duration_units10", "Duration10"));
  EXPECT_THAT(names("hist_dummy1"), ElementsAre("Marker1", "Status_event1", "Occurred_units1",
                                                "Time_Occurred1", "Duration_units1", "Duration1"));
  for (const char* unknown : {"hist_dummy20", "hist_dummy0", "hist_dummy"}) {
    ComPtr<_CMenu> menu = VXRHartTypes::create<_CMenu>();
    menu->Label("as it came");
    EXPECT_EQ(fill(unknown, menu).get(), menu.get());
    EXPECT_EQ(menu->Label(), "as it came");
    EXPECT_THAT(itemsOf(menu.get()), IsEmpty());
  }
  EXPECT_THAT(kernel->reads(), IsEmpty());
}

TEST_F(VireoMenus, AMenuComputedTwiceNeverDoubles) {
  everyConditionHolds();
  for (std::string_view name : Vireo3xR2::kMenuBlock.names) {
    ComPtr<_CMenu> menu = fill(name);
    const std::size_t once = itemsOf(menu.get()).size();
    fill(name, menu);
    EXPECT_EQ(itemsOf(menu.get()).size(), once) << name;
  }
}

TEST_F(VireoMenus, QualifiersAreStoredAsTheRowsGiveThem) {
  struct Case {
    std::string menu;
    std::size_t position;
    std::string item;
    bool displayValue, readOnly;
  };
  const std::vector<Case> cases = {
      {"root_menu", 1, "pv_digital_value", true, true},
      {"root_menu", 4, "device_setup_menu", false, false},
      {"calibration_menu", 1, "ProbeModel", true, false},
      {"basic_setup_menu", 9, "config_change_counter", true, true},
      {"factory_menu", 1, "CorvaneSSN", false, false},
      {"device_var_menu", 1, "level_value", false, true},
      {"extended_diagnostics_menu", 8, "ElecTemp", true, false},
      {"ams_compensation_menu", 3, "TargOperMode", true, true},
      {"ams_strap_table_menu", 42, "VolPt20", true, false},
      {"strap_table_menu", 1, "LvlPt01", true, false},
      {"echo_curve_menu", 5, "FidTicks", true, true},
      {"DTM_Diagnosis", 1, "__VXR__ResetCCFMethod", false, false},
  };
  everyConditionHolds();
  for (const Case& c : cases) {
    const std::vector<Item> list = items(c.menu);
    ASSERT_GE(list.size(), c.position) << c.menu;
    const Item& i = list[c.position - 1];
    EXPECT_EQ(i.name, c.item) << c.menu;
    EXPECT_EQ(i.displayValue, c.displayValue) << c.menu << " " << c.item;
    EXPECT_EQ(i.readOnly, c.readOnly) << c.menu << " " << c.item;
  }
}

// ---- methods --------------------------------------------------------------------------------

class VireoMethods : public VireoMenus {
 protected:
  ComPtr<_CMethod> attrs(std::string_view name,
                         ComPtr<_CMethod> m = VXRHartTypes::create<_CMethod>()) {
    return DriverFramework::dispatch(kVireo.dispatch.methods,
                                     Context{kernel.get(), nullptr, name, kVireo}, m.get());
  }
  ComPtr<_CMethod> validity(std::string_view name, ComPtr<_CMethod> m) {
    return DriverFramework::dispatch(kVireo.dispatch.methodValidity,
                                     Context{kernel.get(), nullptr, name, kVireo}, m.get());
  }
  static std::vector<int> classBits(_CMethod* m) {
    std::vector<int> bits;
    for (int i = 0; i <= ddmCMax; ++i)
      if (m->Class()->ClassInfo(static_cast<enumDDMethodClass>(i))) bits.push_back(i);
    return bits;
  }
  static ComPtr<_CMethod> withEveryClassBit() {
    auto m = VXRHartTypes::create<_CMethod>();
    for (int i = 0; i <= ddmCMax; ++i)
      m->Class()->ClassInfo(static_cast<enumDDMethodClass>(i), true);
    return m;
  }
};

TEST_F(VireoMethods, AttributesSetOnlyWhatTheirRecordGives) {
  ComPtr<_CMethod> online = attrs("set_online_flag");
  EXPECT_EQ(online->Label(), "");
  EXPECT_EQ(online->Help(), "");
  EXPECT_THAT(classBits(online.get()), IsEmpty());
  ComPtr<_CMethod> kept = withEveryClassBit();
  kept->Label("kept");
  kept->Help("kept");
  attrs("set_online_flag", kept);
  EXPECT_EQ(kept->Label(), "kept");
  EXPECT_EQ(kept->Help(), "kept");
  EXPECT_EQ(classBits(kept.get()).size(), 11u);

  ComPtr<_CMethod> read = attrs("__VXR__CRV_History_Read_Method", withEveryClassBit());
  EXPECT_THAT(classBits(read.get()), ElementsAre(ddmCDevice, ddmCDiagnostic));
  EXPECT_EQ(read->Label(), "Refresh");
  EXPECT_THAT(read->Help(), testing::HasSubstr("warnings.  For each event"));

  ComPtr<_CMethod> reset = withEveryClassBit();
  reset->Validity(false);
  attrs("__VXR__ResetCCFMethod", reset);
  EXPECT_THAT(classBits(reset.get()), ElementsAre(ddmCDiagnostic));
  EXPECT_TRUE(reset->Validity());

  ComPtr<_CMethod> echo = withEveryClassBit();
  echo->Help("replaced");
  attrs("Refresh_Echo_Curve", echo);
  EXPECT_EQ(echo->Label(), "Refresh Echo Curve");
  EXPECT_EQ(echo->Help(), "");
  EXPECT_EQ(classBits(echo.get()).size(), 11u);

  ComPtr<_CMethod> abort = VXRHartTypes::create<_CMethod>();
  abort->Help("kept");
  attrs("abort_from_targ_cal", abort);
  EXPECT_EQ(abort->Label(), "Targ Cal Abort");
  EXPECT_EQ(abort->Help(), "kept");
}

TEST_F(VireoMethods, ResetLabelTakesTheLanguagePartOrTheEnglishOne) {
  auto gui = plat::makeObject<testing_support::ScriptedGuiManager>();
  auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
  model->gui(gui);
  model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
  ComPtr<VXRHartComps::IDDBuiltinLib> lib = model->DDBuiltinLib(nullptr, "__VXR__ResetCCFMethod");
  ASSERT_TRUE(lib);
  const std::string label = attrs("__VXR__ResetCCFMethod")->Label();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"de", "Löschen des Konfigurationsmerkers"},
      {"fr", "Reset Configuration Changed"},
      {"en", "Reset Configuration Changed"}};
  for (const auto& [language, text] : cases) {
    gui->LanguageID(language);
    EXPECT_EQ(lib->LangText(label), text) << language;
  }
  model->gui(nullptr);
}

TEST_F(VireoMethods, EveryMethodIsValidAndOnlyTheResetMakesItselfValid) {
  ASSERT_EQ(Vireo3xR2::kMethodBlock.names.size(), 34u);
  for (std::string_view name : Vireo3xR2::kMethodBlock.names) {
    EXPECT_TRUE(validity(name, VXRHartTypes::create<_CMethod>())->Validity()) << name;
    ComPtr<_CMethod> invalid = VXRHartTypes::create<_CMethod>();
    invalid->Validity(false);
    EXPECT_EQ(validity(name, invalid)->Validity(), name == "__VXR__ResetCCFMethod") << name;
  }
}

}  // namespace
}  // namespace vireo_menu_tests
