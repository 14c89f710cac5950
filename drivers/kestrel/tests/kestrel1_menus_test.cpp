// The model's menus, filled through its menu table on a kernel that counts its reads: the
// conditional groups (each read anew, an IF with its ELSE decided by one read), the long lists
// by their counts and ends, and the menus it binds from the other models.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"
#include "drivers/kestrel/kestrel1_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::ListedKernel;
using plat::ComPtr;
using Names = std::vector<std::string>;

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
  // Each item as its name, with "/menu" or "/method" for those kinds and ":0", ":1" or ":01"
  // for the qualifier bits it carries.
  static Names items(const ComPtr<_CMenu>& m) {
    Names out;
    ComPtr<_CMenuItemList> list = m->Items();
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      ComPtr<_CMenuItem> item = list->Item(plat::Variant(i));
      ComPtr<_CDefinition> d = item->Definition();
      std::string s = d->Name();
      if (d->Kind() == ddoKMenuDef) s += "/menu";
      if (d->Kind() == ddoKMethodDef) s += "/method";
      const bool b0 = item->Qualification(ddmiqTDisplayValue);
      const bool b1 = item->Qualification(ddmiqTReadOnly);
      if (b0 || b1) s += std::string(":") + (b0 ? "0" : "") + (b1 ? "1" : "");
      out.push_back(s);
    }
    return out;
  }
  static Names itemNames(const ComPtr<_CMenu>& m) {
    Names out;
    ComPtr<_CMenuItemList> list = m->Items();
    for (std::int32_t i = 1; i <= list->Count(); ++i)
      out.push_back(list->Item(plat::Variant(i))->Definition()->Name());
    return out;
  }
  std::size_t reads(std::string_view name) const { return kernel->readsOf(name); }

  const Driver& driver = prepared(VXRHCRV56E20101::kDriver);
  ComPtr<ListedKernel> kernel = plat::makeObject<ListedKernel>(driver);
};

TEST_F(KestrelMenus, TheRootMenuShowsTheLevelAndTheVolumeByTheirOwnReads) {
  set(1, 0);
  std::size_t primary = reads("primary_variable_code"), measure = reads("measure_type");
  auto m = compute("root_menu");
  EXPECT_EQ(items(m), (Names{"device_setup_menu/menu", "level", "volume_value:01",
                             "distance_value:01", "echo_strength_value:01", "percent_range:01",
                             "current:01", "diagnostics_menu/menu", "local_tag:01"}));
  EXPECT_EQ(m->Label(), "Main Menu");
  EXPECT_FALSE(m->Review());
  EXPECT_EQ(reads("primary_variable_code") - primary, 2u);
  EXPECT_EQ(reads("measure_type") - measure, 2u);
  set(0, 1);
  const Names seven = itemNames(compute("root_menu"));
  ASSERT_EQ(seven.size(), 7u);
  EXPECT_EQ(seven[1], "distance_value");
}

TEST_F(KestrelMenus, TheBasicConfigurationsShowTheVolumeByTheirOwnTest) {
  const struct Case {
    std::int32_t measure, primary, secondary;
    std::size_t online, offline, ams;
  } cases[] = {
      {1, 0, 2, 25, 22, 25},  // the measurement alone does not open the offline volume items
      {0, 0, 2, 23, 22, 25},
      {0, 1, 2, 23, 24, 25},
      {0, 0, 1, 23, 24, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.measure << c.primary << c.secondary);
    set(c.measure, c.primary);
    kernel->value("secondary_variable_code", c.secondary);
    kernel->invalidate();
    EXPECT_EQ(itemNames(compute("basic_configuration_menu")).size(), c.online);
    const std::size_t fourth = reads("fourth_variable_code");
    const Names offline = itemNames(compute("basic_configuration_menu_offline"));
    EXPECT_EQ(offline.size(), c.offline);
    EXPECT_EQ(reads("fourth_variable_code") - fourth, 2u);  // every code read, also after a 1
    EXPECT_EQ(std::count(offline.begin(), offline.end(), "echo_profile_menu"), 0);
    const std::size_t measure = reads("measure_type");
    const Names ams = itemNames(compute("basic_configuration_AMS_menu"));
    EXPECT_EQ(ams.size(), c.ams);
    EXPECT_EQ(reads("measure_type"), measure);
    EXPECT_EQ(ams[13], "echo_profiles_AMS_menu");
  }
  set(1, 0);
  const Names online = items(compute("basic_configuration_menu"));
  EXPECT_EQ(Names(online.begin(), online.begin() + 5),
            (Names{"measure_type:0", "level_units:0", "volume_units:0",
                   "volume_cust_table_menu/menu", "SensorOffset:0"}));
  EXPECT_EQ(online.back(), "PipeID:0");
}

TEST_F(KestrelMenus, TheSetPointsAreTheLevelsOrElseTheVolumesOneReadEach) {
  for (std::int32_t primary : {0, 1, 2, 9}) {
    set(0, primary);
    const Names expected =
        primary == 0 ? Names{"lvl_set4mA", "lvl_set20mA"} : Names{"vol_set4mA", "vol_set20mA"};
    for (std::string_view menu : {"pv_range_menu", "pv_range_menu_offline"}) {
      const std::size_t before = reads("primary_variable_code");
      auto m = compute(menu);
      EXPECT_EQ(items(m), expected) << menu << " " << primary;
      EXPECT_EQ(m->Label(), "4-20 mA Setpoints");
      EXPECT_EQ(reads("primary_variable_code") - before, 2u);
    }
  }
  // An empty code counts as 0.
  auto empty = create<_CVariable>();
  empty->Definition(definition("primary_variable_code", ddoKVariableDef).get());
  kernel->variable("primary_variable_code", empty);
  EXPECT_EQ(itemNames(compute("pv_range_menu")), (Names{"lvl_set4mA", "lvl_set20mA"}));
}

TEST_F(KestrelMenus, TheReviewAndUploadListsFollowTheirConditions) {
  const struct Case {
    std::int32_t measure, primary;
    std::size_t review, upload, saveOnline, saveOffline;
    const char* uploadLast;
    const char* offlineLast;
  } cases[] = {
      {1, 0, 64, 74, 259, 73, "VolPt20", "VolPt20"},
      {0, 0, 63, 32, 214, 31, "Initials", "Initials"},
      {0, 1, 63, 32, 214, 31, "Initials", "Initials"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.measure << c.primary);
    set(c.measure, c.primary);
    auto review = compute("review_menu");
    const Names r = items(review);
    EXPECT_EQ(r.size(), c.review);
    EXPECT_TRUE(
        std::all_of(r.begin(), r.end(), [](const std::string& s) { return s.ends_with(":01"); }));
    EXPECT_FALSE(review->Review());
    const std::string pair = c.primary == 0 ? "lvl_set4mA:01" : "vol_set4mA:01";
    EXPECT_EQ(std::count(r.begin(), r.end(), pair), 1);

    const std::size_t measure = reads("measure_type");
    auto upload = compute("upload_variables");
    const Names u = items(upload);
    EXPECT_EQ(reads("measure_type") - measure, 4u);
    EXPECT_EQ(upload->Label(), "");
    ASSERT_EQ(u.size(), c.upload);
    EXPECT_EQ(u.back(), c.uploadLast);
    EXPECT_EQ(std::count(u.begin(), u.end(), "primary_variable_code"), 2);
    EXPECT_EQ(std::count(u.begin(), u.end(), c.primary == 0 ? "lvl_set4mA" : "vol_set4mA"), 1);
    if (c.measure == 1) {
      EXPECT_EQ(u[6], "volume_units");
      EXPECT_EQ(u[33], "vol_tbl_type");
    }

    const Names online = itemNames(compute("menu_SaveToFile_online"));
    EXPECT_EQ(online.size(), c.saveOnline);
    EXPECT_EQ(online.back(), "Duration19");
    EXPECT_EQ(std::count(online.begin(), online.end(), "vol_tbl_type"), 1);
    EXPECT_EQ(std::count(online.begin(), online.end(), "vol_set4mA"), c.measure == 1 ? 1 : 0);
    const Names offline = itemNames(compute("menu_SaveToFile_offline"));
    EXPECT_EQ(offline.size(), c.saveOffline);
    EXPECT_EQ(offline.back(), c.offlineLast);
    const char* setPoint = c.primary == 0 ? "lvl_set4mA" : "vol_set4mA";
    EXPECT_EQ(std::count(offline.begin(), offline.end(), setPoint), 1);
  }
}

TEST_F(KestrelMenus, TheHistoryShowsTheRowsWhoseMarkerIsAboveZero) {
  const std::size_t before = reads("Marker7");
  EXPECT_EQ(itemNames(compute("status_history_menu")),
            (Names{"__VXR__CRV_History_Read_Method", "Status_event_local",
                   "__VXR__CRV_History_Clear_Method", "RunTime", "EventsFound",
                   "CRV_History_Status_viewer"}));
  EXPECT_EQ(reads("Marker7") - before, 6u);  // three reads per computation
  for (int k = 1; k <= 3; ++k) kernel->value("Marker" + std::to_string(k), 4 - k);
  kernel->value("Marker4", -1);
  kernel->invalidate();
  auto m = compute("status_history_menu");
  const Names three = itemNames(m);
  ASSERT_EQ(three.size(), 15u);
  EXPECT_EQ(Names(three.begin() + 2, three.begin() + 5),
            (Names{"Status_event1", "Status_event2", "Status_event3"}));
  EXPECT_EQ(three.back(), "Duration3");
  EXPECT_EQ(m->Label(), "History");
  for (int k = 1; k <= 19; ++k) kernel->value("Marker" + std::to_string(k), 26 - k);
  kernel->invalidate();
  EXPECT_EQ(itemNames(compute("status_history_menu")).size(), 63u);
}

TEST_F(KestrelMenus, TheStatusAndObserveMenusHoldTheirItemsAndBits) {
  EXPECT_EQ(items(compute("present_status_AMS_menu")), items(compute("present_status_menu")));
  EXPECT_EQ(items(compute("present_status_menu")),
            (Names{"device_status:01", "xmtr_specific_status_0:01", "xmtr_specific_status_1:01",
                   "diag_info_bits:01"}));
  const Names extended = items(compute("extended_diagnostics_menu"));
  EXPECT_EQ(std::count_if(extended.begin(), extended.end(),
                          [](const std::string& s) { return s.ends_with(":0"); }),
            1);
  EXPECT_EQ(extended[4], "VDCChkMidpoint:0");
  EXPECT_EQ(items(compute("diagnostic_root_menu")),
            (Names{"present_status_AMS_menu/menu", "status_history_menu/menu",
                   "extended_diagnostics_menu/menu"}));
  set(0, 1);
  auto observe = compute("DTM_DynamicParameters");
  EXPECT_EQ(items(observe), (Names{"level:1", "percent_range:1", "current:1", "distance_value:1",
                                   "echo_strength_value:1"}));
  EXPECT_EQ(observe->Label(), "Observe|de|Beobachten");
  EXPECT_EQ(itemNames(compute("process_variables_ams_menu")),
            (Names{"distance_value", "echo_strength_value", "percent_range", "current",
                   "identity_menu", "HART_menu"}));
  set(1, 0);
  EXPECT_EQ(items(compute("DTM_DynamicParametersTrend")),
            (Names{"level_Trend:1", "volume_value_Trend:1", "echo_strength_value:1",
                   "distance_value_Trend:1", "percent_range:1", "current:1"}));
  EXPECT_EQ(items(compute("DTM_DynamicParameters"))[3], "volume_value:01");
  auto header = compute("menu_header");
  EXPECT_EQ(items(header), (Names{"header_meas_value", "header_unit"}));
  EXPECT_EQ(header->Label(), "menu_header");
  EXPECT_EQ(itemNames(compute("device_description_menu_offline")),
            (Names{"tag", "descriptor", "date", "message"}));
}

TEST_F(KestrelMenus, TheConfigurationMenusHoldTheirItemsAndBits) {
  EXPECT_EQ(items(compute("advanced_configuration_menu")),
            (Names{"dac_trim/method", "local_tag:0", "user_password", "AntennaMount:0",
                   "FactoryParams_menu/menu"}));
  const Names factory = items(compute("FactoryParams_menu"));
  ASSERT_EQ(factory.size(), 24u);
  EXPECT_EQ(Names(factory.begin(), factory.begin() + 4),
            (Names{"EnteredPassword", "TempReset_method/method", "echo_fact_profile_menu/menu",
                   "Algorithm:0"}));
  EXPECT_EQ(factory[13], "Scatter:01");
  EXPECT_EQ(factory[18], "Boundary_State:01");
  EXPECT_EQ(factory.back(), "FactoryCalib_menu/menu");
  EXPECT_EQ(items(compute("device_description_menu")).size(), 8u);
}

// The menus bound from the Kestrel R2: the Initials and strapping-table menus are its offline
// forms, the label of the table "Strapping Table".
TEST_F(KestrelMenus, SharedMenusAreTheOtherModelsForms) {
  EXPECT_EQ(items(compute("initials_menu")), items(compute("initials_menu_offline")));
  EXPECT_EQ(items(compute("initials_menu")), (Names{"Initials"}));
  auto table = compute("volume_cust_table_menu");
  EXPECT_EQ(table->Label(), "Strapping Table");
  EXPECT_EQ(items(table), items(compute("volume_cust_table_menu_offline")));
  EXPECT_EQ(items(table).size(), 42u);
  EXPECT_EQ(items(compute("device_setup_menu")),
            (Names{"basic_configuration_menu/menu", "advanced_configuration_menu/menu",
                   "device_description_menu/menu", "review_menu/menu:1", "initials_menu/menu"}));
  EXPECT_EQ(itemNames(compute("echo_profile_menu")).size(), 24u);
  EXPECT_EQ(itemNames(compute("hist_dummy19")).back(), "Duration19");
}

}  // namespace
