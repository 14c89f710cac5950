// The model's own menus, filled through its menu table on a kernel that counts its reads: the
// two parameter trees as the measurement shapes them, the conditional groups (each read anew,
// a nested test read only while the outer one holds), the references and their reports, and
// the long lists by their counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/command_views.h"
#include "drivers/common/tests/listed_content.h"
#include "drivers/heron/heron_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::reportAt;
using plat::ComPtr;
using Names = std::vector<std::string>;

constexpr std::string_view kMenuSource = "C:\\Corvane\\DD\\Heron\\heron.ddl";

class HeronMenus : public ::testing::Test, protected driver_framework_tests::ListedContent {
 protected:
  HeronMenus() : ListedContent(VXRHCRV56E40101::kDriver, {0, 2, 2, 2}) {
    for (std::int32_t k = 1; k <= 19; ++k) kernel->value("Marker" + std::to_string(k), 0);
    set(0, 0);
  }
  void set(std::int32_t measure, std::int32_t primary) {
    kernel->value("measure_type", measure);
    kernel->value("primary_variable_code", primary);
    kernel->invalidate();
  }
  // The menu computed twice on one object (a second computation never doubles its list).
  ComPtr<_CMenu> compute(std::string_view name) {
    auto m = create<_CMenu>();
    for (int twice = 0; twice < 2; ++twice) fill(name, m);
    return m;
  }
  void fill(std::string_view name, const ComPtr<_CMenu>& m) {
    ListedContent::fill(driver.dispatch.menus, name, m);
  }
  static Names itemNames(const ComPtr<_CMenu>& m) {
    Names out;
    ComPtr<_CMenuItemList> items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      ComPtr<_CDefinition> d = items->Item(plat::Variant(i))->Definition();
      out.push_back(!d || d->Kind() == ddoKUndefined ? std::string() : d->Name());
    }
    return out;
  }
  Names names(std::string_view menu) { return itemNames(compute(menu)); }
  // Items with the qualifier.
  static Names qualified(const ComPtr<_CMenu>& m, enumDDMenuItemQualificationType q) {
    Names out;
    ComPtr<_CMenuItemList> items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      ComPtr<_CMenuItem> item = items->Item(plat::Variant(i));
      ComPtr<_CDefinition> d = item->Definition();
      if (item->Qualification(q))
        out.push_back(!d || d->Kind() == ddoKUndefined ? std::string() : d->Name());
    }
    return out;
  }
  // Every menu a tree reaches from its root, the root too.
  std::set<std::string> tree(std::string_view root) {
    std::set<std::string> seen;
    std::function<void(const std::string&)> walk = [&](const std::string& name) {
      if (!seen.insert(name).second) return;
      auto m = create<_CMenu>();
      fill(name, m);
      ComPtr<_CMenuItemList> items = m->Items();
      for (std::int32_t i = 1; i <= items->Count(); ++i) {
        ComPtr<_CDefinition> d = items->Item(plat::Variant(i))->Definition();
        if (d && d->Kind() == ddoKMenuDef) walk(d->Name());
      }
    };
    walk(std::string(root));
    return seen;
  }
  std::size_t reads(std::string_view name) const { return kernel->readsOf(name); }
};

// The measurement decides which set-up menus either tree reaches.
TEST_F(HeronMenus, TheTreesReachTheSetupOfTheirMeasurement) {
  struct Case {
    std::int32_t measure;
    bool flow, volume;
    std::size_t system, io;
  };
  for (const Case& c :
       {Case{0, false, false, 8, 5}, Case{1, true, false, 9, 6}, Case{2, false, true, 9, 5}}) {
    SCOPED_TRACE(c.measure);
    set(c.measure, 0);
    for (std::string_view root : {"root_menu", "menu_root_offline"}) {
      const std::set<std::string> menus = tree(root);
      EXPECT_EQ(menus.contains("flow_setup_menu"), c.flow) << root;
      EXPECT_EQ(menus.contains("volume_setup_menu"), c.volume) << root;
      EXPECT_FALSE(menus.contains("flow_setup_menu_offfline")) << root;
      EXPECT_FALSE(menus.contains("initials_menu")) << root;
    }
    EXPECT_TRUE(tree("root_menu").contains("totalizer_menu") == c.flow);
    EXPECT_TRUE(tree("menu_root_offline").contains("totalizer_menu_offline") == c.flow);
    for (std::string_view menu : {"system_config_menu", "system_config_menu_offline"})
      EXPECT_EQ(names(menu).size(), c.system) << menu;
    for (std::string_view menu : {"io_config_menu", "io_config_menu_offline"})
      EXPECT_EQ(names(menu).size(), c.io) << menu;
  }
  set(0, 0);
  EXPECT_EQ(names("system_config_menu"),
            (Names{"measure_type", "level_units", "Range", "blocking_dist", "SZFault", "SZHeight",
                   "level_offset", "TrimLevel"}));
  const auto measureBefore = reads("measure_type");
  compute("system_config_menu");
  EXPECT_EQ(reads("measure_type") - measureBefore, 4u);  // two tests, twice
}

// One read per test; rows 6 and 7 stand under a second test made only while the first holds.
TEST_F(HeronMenus, TheDeviceVariablesFollowTheMeasurementWithTheirNestedTest) {
  struct Case {
    std::int32_t measure;
    Names items;
    std::size_t reads;
  };
  const Case cases[] = {
      {0, {"level_value", "distance_value", "transducer_temp", "custom_unit_value"}, 4},
      {1,
       {"level_value", "flow_value", "distance_value", "totalizerNR_value2", "totalizerR_value2",
        "transducer_temp", "custom_unit_value"},
       5},
      {2,
       {"level_value", "volume_value", "head_value", "distance_value", "transducer_temp",
        "custom_unit_value"},
       4},
  };
  for (const Case& c : cases) {
    set(c.measure, 0);
    auto m = create<_CMenu>();
    const auto before = reads("measure_type");
    fill("device_var_menu", m);
    EXPECT_EQ(itemNames(m), c.items) << c.measure;
    EXPECT_EQ(reads("measure_type") - before, c.reads) << c.measure;
    EXPECT_EQ(qualified(m, ddmiqTReadOnly), c.items);
    EXPECT_TRUE(qualified(m, ddmiqTDisplayValue).empty());
    EXPECT_EQ(m->Label(), "Device Variables");
  }
}

// The set points are the primary variable's pair: an empty code counts 0, a code outside 0 to 2
// gives none. (A variable stores a Null as empty.)
TEST_F(HeronMenus, TheSetPointsAreThePrimaryVariablesPair) {
  const auto valued = [&](const plat::Variant& value) {
    auto var = create<_CVariable>();
    var->Definition(definition("primary_variable_code", ddoKVariableDef).get());
    var->Value(value);
    kernel->variable("primary_variable_code", var);
  };
  struct Case {
    plat::Variant code;
    Names items;
  };
  const Case cases[] = {
      {plat::Variant(std::int16_t{0}), {"lvl_set4mA", "lvl_set20mA"}},
      {plat::Variant(std::int16_t{1}), {"flow_set4mA", "flow_set20mA"}},
      {plat::Variant(std::int16_t{2}), {"vol_set4mA", "vol_set20mA"}},
      {plat::Variant(std::int16_t{5}), {}},
      {plat::Variant(), {"lvl_set4mA", "lvl_set20mA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    valued(c.code);
    const auto before = reads("primary_variable_code");
    auto m = compute("pv_range_menu");
    EXPECT_EQ(itemNames(m), c.items);
    EXPECT_EQ(reads("primary_variable_code") - before, 6u);
    EXPECT_EQ(m->Label(), "4-20 mA Setpoints");
  }
}

TEST_F(HeronMenus, TheObservationMenusFollowTheMeasurement) {
  struct Case {
    std::int32_t measure;
    Names observe, trend;
  };
  const Names trendHead = {"level_value_Trend", "echo_strength", "percent_range", "current",
                           "distance_value_Trend"};
  const Case cases[] = {
      {0, {"level_value", "distance_value", "percent_range", "current"}, trendHead},
      {1, {"level_value", "flow_value", "distance_value", "percent_range", "current"}, trendHead},
      {2,
       {"level_value", "volume_value", "head_value", "distance_value", "percent_range", "current"},
       trendHead},
  };
  for (const Case& c : cases) {
    set(c.measure, 0);
    auto observe = compute("DTM_DynamicParameters");
    EXPECT_EQ(itemNames(observe), c.observe) << c.measure;
    EXPECT_EQ(qualified(observe, ddmiqTReadOnly), c.observe);
    EXPECT_EQ(observe->Label(), "Observe|de|Beobachten");
    Names trend = c.trend;
    if (c.measure == 1) trend.push_back("flow_value_Trend");
    if (c.measure == 2) trend.push_back("volume_value_Trend");
    auto m = compute("DTM_DynamicParametersTrend");
    EXPECT_EQ(itemNames(m), trend) << c.measure;
    EXPECT_EQ(m->Label(), "Observe|de|Beobachten");
  }
}

TEST_F(HeronMenus, TheUploadAndReviewListsFollowTheirConditions) {
  struct Case {
    std::int32_t measure, primary;
    std::size_t upload, review, measureReads;
  };
  for (const Case& c : {Case{0, 0, 31, 51, 3}, Case{1, 0, 86, 66, 4}, Case{2, 2, 80, 59, 3},
                        Case{1, 7, 84, 63, 4}, Case{2, 1, 80, 59, 3}, Case{0, 9, 29, 48, 3}}) {
    SCOPED_TRACE(std::to_string(c.measure) + " " + std::to_string(c.primary));
    set(c.measure, c.primary);
    auto measureBefore = reads("measure_type");
    auto primaryBefore = reads("primary_variable_code");
    auto upload = create<_CMenu>();
    fill("upload_variables", upload);
    const Names items = itemNames(upload);
    EXPECT_EQ(items.size(), c.upload);
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size());
    EXPECT_EQ(upload->Label(), "");
    EXPECT_EQ(reads("measure_type") - measureBefore, 5u);
    EXPECT_EQ(reads("primary_variable_code") - primaryBefore, 3u);
    EXPECT_EQ(qualified(upload, ddmiqTReadOnly),
              (Names{"Algorithm", "temp_comp_mode", "temperature_units", "temp_offset",
                     "speed_of_sound"}));
    EXPECT_TRUE(qualified(upload, ddmiqTDisplayValue).empty());
    if (c.measure == 1) EXPECT_EQ(items[1], "flow_units");
    if (c.measure == 2) EXPECT_EQ(items[1], "volume_units");

    measureBefore = reads("measure_type");
    auto review = create<_CMenu>();
    fill("review_menu", review);
    EXPECT_EQ(itemNames(review).size(), c.review);
    EXPECT_EQ(reads("measure_type") - measureBefore, c.measureReads);
    EXPECT_EQ(qualified(review, ddmiqTReadOnly), itemNames(review));
    EXPECT_EQ(qualified(review, ddmiqTDisplayValue), itemNames(review));
    EXPECT_EQ(review->Label(), "Review");
  }
  set(0, 0);
  const Names upload = names("upload_variables");
  EXPECT_EQ((Names(upload.begin(), upload.begin() + 3)),
            (Names{"level_units", "measure_type", "primary_variable_code"}));
  EXPECT_EQ((Names(upload.begin() + 6, upload.begin() + 9)),
            (Names{"lvl_set4mA", "lvl_set20mA", "Range"}));
  EXPECT_EQ((Names(upload.end() - 5, upload.end())),
            (Names{"Initials", "tag", "descriptor", "date", "message"}));
  set(1, 0);
  const Names flow = names("upload_variables");
  const auto sysfault = std::find(flow.begin(), flow.end(), "sysfault");
  ASSERT_NE(sysfault, flow.end());
  EXPECT_EQ((Names(sysfault + 1, sysfault + 6)),
            (Names{"totalizer_units", "totalizerNR_mult", "totalizerR_mode", "totalizerR_mult",
                   "local_tag"}));
}

TEST_F(HeronMenus, TheSaveToFileListsFollowTheirConditions) {
  struct Case {
    std::int32_t measure, primary;
    std::size_t online, offline;
  };
  for (const Case& c :
       {Case{0, 0, 160, 31}, Case{1, 1, 223, 87}, Case{2, 2, 210, 80}, Case{1, 4, 220, 85}}) {
    SCOPED_TRACE(std::to_string(c.measure) + " " + std::to_string(c.primary));
    set(c.measure, c.primary);
    auto measureBefore = reads("measure_type");
    auto primaryBefore = reads("primary_variable_code");
    auto online = create<_CMenu>();
    fill("menu_SaveToFile_online", online);
    const Names items = itemNames(online);
    EXPECT_EQ(items.size(), c.online);
    EXPECT_EQ(reads("measure_type") - measureBefore, 8u);
    EXPECT_EQ(reads("primary_variable_code") - primaryBefore, 3u);
    EXPECT_EQ(online->Label(), "menu_SaveToFile_online");
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size());
    EXPECT_TRUE(qualified(online, ddmiqTReadOnly).empty());
    measureBefore = reads("measure_type");
    auto offline = create<_CMenu>();
    fill("menu_SaveToFile_offline", offline);
    const Names offlineItems = itemNames(offline);
    EXPECT_EQ(offlineItems.size(), c.offline);
    EXPECT_EQ(reads("measure_type") - measureBefore, 5u);
    for (const std::string& n : offlineItems)
      EXPECT_NE(std::find(items.begin(), items.end(), n), items.end()) << n;
    if (c.measure == 1) {
      EXPECT_NE(std::find(items.begin(), items.end(), "head_value"), items.end());
      EXPECT_EQ(std::find(items.begin(), items.end(), "volume_value"), items.end());
      const auto element = std::find(items.begin(), items.end(), "flow_element");
      ASSERT_NE(element, items.end());
      EXPECT_EQ(*(element + 11), "flow_strap_tbl_length");
    }
  }
  set(0, 0);
  const Names online = names("menu_SaveToFile_online");
  const Names history = names("debug_hist");
  ASSERT_EQ(history.size(), 81u);
  EXPECT_EQ((Names(history.begin(), history.begin() + 3)),
            (Names{"ViewHistory_method", "HistReset_method", "Status_event"}));
  EXPECT_EQ((Names(history.begin() + 2, history.end())), (Names(online.end() - 79, online.end())));
  EXPECT_EQ((Names(history.begin() + 5, history.begin() + 9)),
            (Names{"Marker1", "Status_event1", "Time_Occurred1", "Duration1"}));
  EXPECT_EQ(history.back(), "Duration19");
  const auto before = kernel->reads().size();
  EXPECT_EQ(compute("debug_hist")->Label(), "dbug");
  EXPECT_EQ(kernel->reads().size(), before);
}

// The primary variable's references: the root menu's one site, the AMS menu's three; a missing
// element reports each site twice and leaves each item without a definition in its place.
TEST_F(HeronMenus, TheReferenceItemsReportAtTheirOwnSites) {
  EXPECT_EQ(names("root_menu"), (Names{"device_setup_menu", "level_value", "percent_range",
                                       "current", "device_var_menu"}));
  EXPECT_EQ(
      names("process_variables_ams_menu"),
      (Names{"level_value", "percent_range", "current", "measure_type", "primary_variable_code",
             "lvl_set4mA", "lvl_set20mA", "identity_menu", "HART_menu", "device_var_menu"}));
  EXPECT_TRUE(reports().empty());
  kernel->drop("dynamic_variables", "1");
  auto m = create<_CMenu>();
  fill("process_variables_ams_menu", m);
  const Names items = itemNames(m);
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0], "");
  EXPECT_EQ(items[5], "");
  EXPECT_EQ(items[6], "");
  EXPECT_EQ(qualified(m, ddmiqTReadOnly).size(), 7u);  // the three undefined items included
  const std::string nothing = "reference evaluates to Nothing";
  const std::string value = reportAt(kMenuSource, 7781, 37, nothing);
  const std::string lower = reportAt(kMenuSource, 7786, 37, nothing);
  const std::string upper = reportAt(kMenuSource, 7787, 37, nothing);
  EXPECT_EQ(reports(), (std::vector<std::string>{value, value, lower, lower, upper, upper}));
  fill("root_menu", m);
  const std::string root = reportAt(kMenuSource, 7704, 37, nothing);
  EXPECT_EQ(reports(), (std::vector<std::string>{root, root}));
  EXPECT_EQ(itemNames(m).size(), 5u);
}

// A reference that reaches an item of a kind no menu shows: one report, the item kept.
TEST_F(HeronMenus, AReferenceToACollectionIsReportedOnce) {
  kernel->redirect("level_reading", "DIGITAL_VALUE", "flow_reading", ddoKCollectionDef);
  auto m = create<_CMenu>();
  fill("root_menu", m);
  EXPECT_EQ(itemNames(m),
            (Names{"device_setup_menu", "", "percent_range", "current", "device_var_menu"}));
  EXPECT_EQ(reports(),
            std::vector<std::string>{reportAt(
                kMenuSource, 7704, 37,
                "reference must evaluate to variables, menus, edit displays, or methods ")});
}

TEST_F(HeronMenus, TheQualifiersStandAsEachMenuGivesThem) {
  auto offline = compute("advanced_config_menu_offline");
  EXPECT_EQ(qualified(offline, ddmiqTReadOnly),
            (Names{"Algorithm", "temp_comp_mode", "temp_offset", "speed_of_sound"}));
  auto online = compute("advanced_config_menu");
  EXPECT_TRUE(qualified(online, ddmiqTReadOnly).empty());
  const Names display = qualified(online, ddmiqTDisplayValue);
  EXPECT_NE(std::find(display.begin(), display.end(), "temp_offset"), display.end());
  EXPECT_EQ(std::find(display.begin(), display.end(), "EnteredPassword"), display.end());
  auto setup = compute("device_setup_menu");
  EXPECT_EQ(qualified(setup, ddmiqTReadOnly), Names{"review_menu"});
  EXPECT_EQ(qualified(setup, ddmiqTDisplayValue), Names{"Initials"});
  auto flowTable = compute("flow_cust_table_menu");
  EXPECT_EQ(itemNames(flowTable).size(), 42u);
  EXPECT_EQ(qualified(flowTable, ddmiqTDisplayValue), Names{"flow_strap_tbl_length"});
  const Names volumeTable = names("volume_cust_table_menu");
  ASSERT_EQ(volumeTable.size(), 42u);
  EXPECT_EQ(volumeTable[1], "VolPt01");
  EXPECT_EQ(volumeTable[21], "vol_strap_tbl_length");
  EXPECT_EQ(volumeTable[41], "LvlVolPt20");
  // The diagnostics of both trees differ in their history and status menus only.
  const Names diagnostics = names("diagnostics_menu");
  Names ams = names("diagnostic_ams_menu");
  ASSERT_EQ(ams.size(), 13u);
  EXPECT_EQ(ams[10], "AMS_status_history_menu");
  EXPECT_EQ(ams[12], "AMS_present_status_menu");
  ams[10] = "status_history_menu";
  ams[12] = "present_status_menu";
  EXPECT_EQ(ams, diagnostics);
  EXPECT_EQ(names("AMS_present_status_menu"), names("present_status_menu"));
}

TEST_F(HeronMenus, TheAuxiliaryMenusCarryTheirLabels) {
  const struct Case {
    std::string_view menu;
    std::string label;
    std::size_t items;
  } cases[] = {
      {"tk_debug", "test", 15},
      {"add_Trend", "test", 4},
      {"menu_header", "menu_header", 3},
      {"menu_echo_list_mode_helper", "Echo List Mode Helper", 2},
      {"device_root_menu", "Device", 6},
      {"diagnostic_root_menu", "Diagnostics", 1},
      {"echo_profile_menu", "Echo Profile", 23},
      {"flow_setup_menu_offfline", "Flow Setup", 7},
      {"flow_setup_menu", "Flow Setup", 8},
      {"totalizer_menu_offline", "Totalizers", 4},
      {"factory_menu", "Factory Config", 8},
      {"device_descr_menu", "Device Description", 7},
      {"menu_root_offline", "Offline", 9},
      {"AMS_status_history_menu", "Status History", 2},
  };
  for (const Case& c : cases) {
    auto m = compute(c.menu);
    EXPECT_EQ(m->Label(), c.label) << c.menu;
    EXPECT_EQ(itemNames(m).size(), c.items) << c.menu;
  }
  EXPECT_EQ(names("echo_profile_menu")[12], "copy_EchoList");
  // The shared menus run the other models' procedures.
  EXPECT_EQ(names("offline_print_menu"), (Names{"__VXR__connection_menu", "menu_root_offline"}));
}

// The history page holds its six fixed entries and, per filled entry, its status, time and
// duration: each of the 57 conditional rows reads its marker anew; an empty marker fails.
TEST_F(HeronMenus, TheHistoryPageShowsTheFilledEntriesOnly) {
  const struct Case {
    const char* name;
    std::int32_t filled;  // markers filled..1 on entries 1..filled, 0 and below after
    bool empty;           // every marker without a value
    std::size_t items;
  } cases[] = {{"every marker 0", 0, false, 6},
               {"markers 5 ... 1", 5, false, 21},
               {"every marker above 0", 19, false, 63},
               {"every marker empty", 0, true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::int32_t k = 1; k <= 19; ++k) {
      const std::string marker = "Marker" + std::to_string(k);
      if (c.empty) {
        auto unset = create<_CVariable>();
        unset->Definition(definition(marker, ddoKVariableDef).get());
        kernel->variable(marker, unset);
      } else {
        kernel->value(marker, c.filled - k + 1);
      }
    }
    kernel->invalidate();
    const auto markerReads = [&] {
      std::size_t n = 0;
      for (std::int32_t k = 1; k <= 19; ++k) n += reads("Marker" + std::to_string(k));
      return n;
    };
    const std::size_t before = markerReads();
    auto m = create<_CMenu>();
    fill("status_history_menu", m);
    EXPECT_EQ(m->Label(), "Status History");
    const Names items = itemNames(m);
    ASSERT_EQ(items.size(), c.items);
    EXPECT_EQ(Names(items.begin(), items.begin() + 2),
              (Names{"__VXR__CRV_History_Read_Method", "Status_event_local"}));
    EXPECT_EQ(items.back(), c.filled > 0 ? "Duration" + std::to_string(c.filled)
                                         : std::string("CRV_History_Status_viewer"));
    EXPECT_EQ(qualified(m, ddmiqTDisplayValue), Names{});
    EXPECT_EQ(qualified(m, ddmiqTReadOnly), Names{});
    EXPECT_EQ(markerReads() - before, 57u);
  }
}

}  // namespace
