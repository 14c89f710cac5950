// The model's own menus, filled through its menu table on a kernel that counts its reads: the
// conditional groups (each read anew), the references, and the long lists by their counts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/kestrelr2/kestrel_driver.h"
#include "drivers/kestrelr2/tests/kestrel_kernel.h"
#include "testing/error_of.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using kestrel_tests::KestrelKernel;
using plat::ComPtr;

class KestrelMenus : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  KestrelMenus() {
    kernel->ComponentModel(model.get());
    set(0, 0);
    for (int k = 1; k <= 19; ++k) kernel->value("Marker" + std::to_string(k), 0);
    for (const char* code :
         {"secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"})
      kernel->value(code, 2);
  }
  void set(std::int32_t measure, std::int32_t primary) {
    kernel->value("measure_type", measure);
    kernel->value("primary_variable_code", primary);
    kernel->invalidate();
  }
  // The menu computed twice on one object (a second computation never doubles its list).
  ComPtr<_CMenu> compute(std::string_view name) {
    auto m = create<_CMenu>();
    for (int twice = 0; twice < 2; ++twice)
      dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), name, driver}, m.get());
    return m;
  }
  static std::vector<std::string> itemNames(const ComPtr<_CMenu>& m) {
    std::vector<std::string> out;
    ComPtr<_CMenuItemList> items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      ComPtr<_CDefinition> d = items->Item(plat::Variant(i))->Definition();
      out.push_back(d->Kind() == ddoKUndefined ? std::string() : d->Name());
    }
    return out;
  }
  std::size_t reads(std::string_view name) const { return kernel->readsOf(name); }

  const Driver& driver = prepared(VXRHCRV00005600E20301::kDriver);
  ComPtr<KestrelKernel> kernel = plat::makeObject<KestrelKernel>(driver);
};

TEST_F(KestrelMenus, TheRootMenuShowsThePrimaryVariableOnceMoreWhileItsCodeHolds) {
  struct Case {
    std::int32_t primary;
    std::size_t items;
    std::string second;
  };
  for (const Case& c : {Case{1, 12, "volume_value"}, Case{2, 11, "percent_range"},
                        Case{0, 12, "level"}, Case{4, 12, "flow_value"}}) {
    set(0, c.primary);
    const std::size_t before = reads("primary_variable_code");
    auto m = compute("root_menu");
    const auto names = itemNames(m);
    ASSERT_EQ(names.size(), c.items) << c.primary;
    EXPECT_EQ(names[1], c.second) << c.primary;
    EXPECT_EQ(reads("primary_variable_code") - before, 6u);  // three reads per computation
    EXPECT_EQ(m->Label(), "Main Menu");
  }
  set(0, 1);
  const auto names = itemNames(compute("root_menu"));
  EXPECT_EQ(std::count(names.begin(), names.end(), "volume_value"), 2);
}

TEST_F(KestrelMenus, TheSetPointsAreThePrimaryVariablesPairOneReadEach) {
  struct Case {
    std::int32_t primary;
    std::vector<std::string> items;
  };
  for (const Case& c :
       {Case{0, {"lvl_set4mA", "lvl_set20mA"}}, Case{1, {"vol_set4mA", "vol_set20mA"}},
        Case{4, {"flow_set4mA", "flow_set20mA"}}, Case{2, {}}}) {
    set(0, c.primary);
    for (std::string_view menu : {"pv_range_menu", "pv_range_menu_offline"}) {
      const std::size_t before = reads("primary_variable_code");
      auto m = compute(menu);
      EXPECT_EQ(itemNames(m), c.items) << menu << " " << c.primary;
      EXPECT_EQ(m->Label(), "4-20 mA Setpoints");
      EXPECT_EQ(reads("primary_variable_code") - before, 6u);
    }
  }
}

TEST_F(KestrelMenus, TheBasicConfigurationHoldsTheSetupOfItsMeasurement) {
  struct Case {
    std::int32_t measure;
    std::size_t items;
    std::string setup;  // empty: none
  };
  for (const Case& c :
       {Case{0, 24, ""}, Case{1, 25, "volume_setup_menu"}, Case{2, 25, "flow_setup_menu"}}) {
    set(c.measure, 0);
    for (std::string_view menu : {"basic_configuration_menu", "basic_configuration_AMS_menu",
                                  "basic_configuration_menu_offline"}) {
      const auto names = itemNames(compute(menu));
      ASSERT_EQ(names.size(), c.items) << menu << " " << c.measure;
      if (c.setup.empty()) continue;
      const bool offline = menu == "basic_configuration_menu_offline";
      EXPECT_EQ(offline ? names.back() : names[2], c.setup) << menu;
    }
  }
}

TEST_F(KestrelMenus, TheUploadAndReviewListsFollowTheirConditions) {
  struct Case {
    std::int32_t measure, primary;
    std::size_t upload, review;
  };
  for (const Case& c : {Case{0, 0, 34, 82}, Case{1, 0, 82, 82}, Case{2, 4, 89, 82},
                        Case{1, 1, 82, 82}, Case{0, 2, 31, 80}}) {
    set(c.measure, c.primary);
    const std::size_t measureBefore = reads("measure_type");
    const std::size_t primaryBefore = reads("primary_variable_code");
    auto upload = compute("upload_variables");
    EXPECT_EQ(itemNames(upload).size(), c.upload) << c.measure << " " << c.primary;
    EXPECT_EQ(upload->Label(), "");
    EXPECT_EQ(reads("measure_type") - measureBefore, 8u);
    EXPECT_EQ(reads("primary_variable_code") - primaryBefore, 6u);
    auto review = compute("review_menu");
    EXPECT_EQ(itemNames(review).size(), c.review) << c.measure << " " << c.primary;
    ComPtr<_CMenuItemList> items = review->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      EXPECT_TRUE(items->Item(plat::Variant(i))->Qualification(ddmiqTDisplayValue));
      EXPECT_TRUE(items->Item(plat::Variant(i))->Qualification(ddmiqTReadOnly));
    }
  }
}

TEST_F(KestrelMenus, TheSaveToFileListsFollowTheirConditions) {
  struct Case {
    std::int32_t measure, primary;
    std::size_t online, offline;
  };
  for (const Case& c : {Case{0, 0, 214, 32}, Case{1, 1, 265, 81}, Case{2, 4, 281, 88},
                        Case{0, 2, 211, 30}, Case{1, 2, 262, 79}, Case{2, 2, 278, 86}}) {
    set(c.measure, c.primary);
    std::size_t measureBefore = reads("measure_type");
    std::size_t primaryBefore = reads("primary_variable_code");
    const auto online = itemNames(compute("menu_SaveToFile_online"));
    EXPECT_EQ(online.size(), c.online) << c.measure << " " << c.primary;
    EXPECT_EQ(reads("measure_type") - measureBefore, 6u);
    EXPECT_EQ(reads("primary_variable_code") - primaryBefore, 6u);
    if (c.measure == 1 && c.primary == 1) {
      EXPECT_EQ(online[44], "vol_tbl_type");
      EXPECT_EQ(online[45], "vol_tbl_type");
    }
    measureBefore = reads("measure_type");
    primaryBefore = reads("primary_variable_code");
    const auto offline = itemNames(compute("menu_SaveToFile_offline"));
    EXPECT_EQ(offline.size(), c.offline) << c.measure << " " << c.primary;
    EXPECT_EQ(reads("measure_type") - measureBefore, 12u);
    EXPECT_EQ(reads("primary_variable_code") - primaryBefore, 6u);
  }
  const std::size_t before = kernel->reads().size();
  auto controls = compute("menu_SaveToFile_validty_controls");
  EXPECT_EQ(itemNames(controls).size(), 23u);
  EXPECT_EQ(controls->Label(), "menu_SaveToFile_validty_controls");
  EXPECT_EQ(kernel->reads().size(), before);
}

TEST_F(KestrelMenus, TheHistoryShowsTheFilledEntriesReadingEveryMarkerThrice) {
  for (const int filled : {0, 5, 19}) {
    for (int k = 1; k <= 19; ++k)
      kernel->value("Marker" + std::to_string(k), filled - k + 1);  // as a history read writes
    const std::size_t before = kernel->reads().size();
    auto m = compute("status_history_menu");
    const auto names = itemNames(m);
    EXPECT_EQ(names.size(), 6u + 3u * static_cast<std::size_t>(filled)) << filled;
    EXPECT_EQ(kernel->reads().size() - before, 2u * 57u);
    EXPECT_EQ(m->Label(), "History");
    if (filled == 5) {
      EXPECT_EQ(names[2], "Status_event1");
      EXPECT_EQ(names[6], "Status_event5");
      EXPECT_EQ(names[7], "__VXR__CRV_History_Clear_Method");
      EXPECT_EQ(names.back(), "Duration5");
    }
  }
}

TEST_F(KestrelMenus, TheProcessVariablesAreThePrimaryVariablesMembers) {
  set(0, 0);
  EXPECT_EQ(itemNames(compute("process_variables_ams_menu")),
            (std::vector<std::string>{"level", "percent_range", "current", "distance_value",
                                      "echo_strength_value", "level", "volume_value", "flow_value",
                                      "head_value", "identity_menu", "HART_menu"}));
  // No device variable for code 2: element 1 of dynamic_variables is undefined, each of the
  // three references reports at both its checks, the items stand without a definition.
  set(0, 2);
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  auto m = create<_CMenu>();
  dispatch(driver.dispatch.menus,
           Context{kernel.get(), model.get(), "process_variables_ams_menu", driver}, m.get());
  const auto names = itemNames(m);
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"", "", ""}));
  const auto calls = gui->callsOf("EvaluationError");
  std::vector<std::string> reports;
  for (std::size_t i = marked; i < calls.size(); ++i) reports.push_back(calls[i].text);
  const std::string source = "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl";
  const std::string nothing = ": reference evaluates to Nothing";
  EXPECT_EQ(reports, (std::vector<std::string>{
                         source + ":10899, 41" + nothing,  // filling dynamic_variables
                         source + ":12001, 33" + nothing, source + ":12001, 33" + nothing,
                         source + ":12002, 33" + nothing, source + ":12002, 33" + nothing,
                         source + ":12003, 33" + nothing, source + ":12003, 33" + nothing}));
}

TEST_F(KestrelMenus, TheTotalizersOpenWithTheUnitTheirCollectionNames) {
  auto m = compute("totalizer_menu");
  ComPtr<_CMenuItemList> items = m->Items();
  ASSERT_EQ(items->Count(), 9);
  ComPtr<_CDefinition> first = items->Item(plat::Variant(1))->Definition();
  EXPECT_EQ(first->Name(), "totalizer_units");
  EXPECT_EQ(first->Kind(), ddoKVariableDef);
  EXPECT_TRUE(items->Item(plat::Variant(1))->Qualification(ddmiqTDisplayValue));
  EXPECT_EQ(m->Label(), "Totalizers");
}

TEST_F(KestrelMenus, AFailingReadKeepsTheItemsBeforeIt) {
  auto bare = plat::makeObject<KestrelKernel>(driver);  // holds no variable
  bare->ComponentModel(model.get());
  auto m = create<_CMenu>();
  EXPECT_NE(testing_support::errorOf([&] {
              dispatch(driver.dispatch.menus, Context{bare.get(), model.get(), "root_menu", driver},
                       m.get());
            }),
            0);
  EXPECT_EQ(itemNames(m), std::vector<std::string>{"device_setup_menu"});
  EXPECT_EQ(m->Label(), "Main Menu");
}

TEST_F(KestrelMenus, TheFunctionMenusFollowTheMeasurement) {
  struct Case {
    std::int32_t measure;
    std::vector<std::string> observe, trend;
  };
  const Case cases[] = {
      {0,
       {"level", "percent_range", "current", "distance_value", "echo_strength_value"},
       {"level_Trend", "echo_strength_value", "distance_value_Trend", "percent_range", "current"}},
      {1,
       {"level", "percent_range", "current", "volume_value", "distance_value",
        "echo_strength_value"},
       {"level_Trend", "volume_value_Trend", "echo_strength_value", "distance_value_Trend",
        "percent_range", "current"}},
      {2,
       {"level", "percent_range", "current", "flow_value", "distance_value", "echo_strength_value"},
       {"level_Trend", "flow_value_Trend", "echo_strength_value", "distance_value_Trend",
        "percent_range", "current"}},
  };
  for (const Case& c : cases) {
    set(c.measure, 0);
    auto observe = compute("DTM_DynamicParameters");
    EXPECT_EQ(itemNames(observe), c.observe) << c.measure;
    EXPECT_EQ(observe->Label(), "Observe|de|Beobachten");
    EXPECT_EQ(itemNames(compute("DTM_DynamicParametersTrend")), c.trend) << c.measure;
  }
  EXPECT_EQ(compute("menu_header")->Label(), "menu_header");
  EXPECT_EQ(compute("labelrefs")->Label(), "");
  EXPECT_EQ(itemNames(compute("offline_print_menu")),
            (std::vector<std::string>{"__VXR__connection_menu", "menu_root_offline"}));
}

}  // namespace
