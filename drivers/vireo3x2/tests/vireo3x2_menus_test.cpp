// The model's menus, filled through its menu table on a kernel that counts its reads: the level
// and volume sides (each an Or of two reads), the IF with its ELSE of the twins, the long lists
// by their counts and ends, the root menu's references, and the menus it binds from the other
// models.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3x2/tests/vireo_r2_tables.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"
#include "drivers/vireo3xr2/content.h"

namespace {

using vireo3x2_tests::vireoTables;

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::ListedKernel;
using plat::ComPtr;
using Names = std::vector<std::string>;

class Vireo3x2Menus : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  Vireo3x2Menus() {
    kernel->ComponentModel(model.get());
    set(0);
  }
  void set(std::int32_t primary, std::int32_t measure = 0) {
    kernel->value("primary_variable_code", primary);
    kernel->value("MeasType", measure);
    kernel->invalidate();
  }
  ComPtr<_CMenu> computeOnce(std::string_view name) {
    auto m = create<_CMenu>();
    dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), name, driver}, m.get());
    return m;
  }
  // The menu computed twice on one object (a second computation never doubles its list).
  ComPtr<_CMenu> compute(std::string_view name) {
    auto m = create<_CMenu>();
    for (int twice = 0; twice < 2; ++twice)
      dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), name, driver}, m.get());
    return m;
  }
  // Each item as its name ("" without a definition), with "/menu" or "/method" for those kinds
  // and ":0", ":1" or ":01" for the qualifier bits it carries.
  static Names items(const ComPtr<_CMenu>& m) {
    Names out;
    ComPtr<_CMenuItemList> list = m->Items();
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      ComPtr<_CMenuItem> item = list->Item(plat::Variant(i));
      ComPtr<_CDefinition> d = item->Definition();
      std::string s = d->Kind() == ddoKUndefined ? std::string() : d->Name();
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
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      ComPtr<_CDefinition> d = list->Item(plat::Variant(i))->Definition();
      out.push_back(d->Kind() == ddoKUndefined ? std::string() : d->Name());
    }
    return out;
  }
  static bool has(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // The reads of one computation, of every variable.
  std::size_t readsOfOne(std::string_view name) {
    const std::size_t before = kernel->reads().size();
    computeOnce(name);
    return kernel->reads().size() - before;
  }

  const Driver& driver = prepared(VXRHCRV56E50101A::kDriver);
  ComPtr<ListedKernel> kernel = plat::makeObject<ListedKernel>(driver);
};

TEST_F(Vireo3x2Menus, TheCalibrationShowsTheSetPointsOfItsSideByOneTest) {
  const struct Case {
    std::int32_t primary;
    const char *at12, *at13;
  } cases[] = {{0, "lvl_set4mA", "lvl_set20mA"},
               {2, "lvl_set4mA", "lvl_set20mA"},
               {1, "vol_set4mA", "vol_set20mA"},
               {3, "vol_set4mA", "vol_set20mA"},
               {9, "vol_set4mA", "vol_set20mA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.primary);
    set(c.primary);
    const Names names = items(compute("calibration_menu"));
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names[11], c.at12);
    EXPECT_EQ(names[12], c.at13);
    EXPECT_EQ(names[6], "volume_param_menu/menu");
    EXPECT_EQ(names[9], "primary_variable_code:0");
    EXPECT_EQ(names[18], "SZAlarmReset_method/method");
    EXPECT_EQ(names[22], "Initials");
    EXPECT_EQ(readsOfOne("calibration_menu"), 2u);
  }
}

TEST_F(Vireo3x2Menus, TheObserveMenusShowTheVolumeOnTheVolumeSideOnly) {
  const struct Case {
    std::int32_t primary;
    Names observe, trend;
  } cases[] = {
      {0,
       {"level_value:1", "percent_range:1", "current:1", "ifclvl_value:1"},
       {"level_value_Trend:1", "Signal:1", "percent_range:1", "current:1", "ifclvl_value_Trend:1"}},
      {3,
       {"level_value:1", "percent_range:1", "current:1", "volume_value:1", "ifclvl_value:1",
        "ifcvol_value:1"},
       {"level_value_Trend:1", "Signal:1", "percent_range:1", "current:1", "volume_value_Trend:1",
        "ifclvl_value_Trend:1", "IfcVol:1"}},
      {9,
       {"level_value:1", "percent_range:1", "current:1", "ifclvl_value:1"},
       {"level_value_Trend:1", "Signal:1", "percent_range:1", "current:1", "ifclvl_value_Trend:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.primary);
    set(c.primary);
    const auto observe = compute("DTM_DynamicParameters");
    EXPECT_EQ(items(observe), c.observe);
    EXPECT_EQ(observe->Label(), "Observe|de|Beobachten");
    EXPECT_EQ(items(compute("DTM_DynamicParametersTrend")), c.trend);
    // Each volume-side test on its own: two reads each.
    EXPECT_EQ(readsOfOne("DTM_DynamicParameters"), 4u);
    EXPECT_EQ(readsOfOne("DTM_DynamicParametersTrend"), 4u);
  }
  EXPECT_EQ(items(compute("DTM_DynamicParametersTrend_cond")),
            (Names{"ProbeLength2", "vol_set20mA", "vol_set4mA"}));
}

TEST_F(Vireo3x2Menus, TheVolumeParametersFollowTheCodeAndTheMeasurement) {
  const struct Case {
    std::int32_t primary, measure;
    Names shown;
  } cases[] = {
      {0, 0, {}},
      {1, 2, {"volume_units"}},
      {2, 3, {"strap_table_menu/menu", "StrapTblLength"}},
      {3, 1, {"volume_units", "strap_table_menu/menu", "StrapTblLength"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.primary << " " << c.measure);
    set(c.primary, c.measure);
    const auto m = compute("volume_param_menu");
    EXPECT_EQ(items(m), c.shown);
    EXPECT_EQ(m->Label(), "Volume Parameters");
    EXPECT_EQ(readsOfOne("volume_param_menu"), 4u);
  }
  // Values never set read as their first enumerator.
  kernel->variable("primary_variable_code", create<_CVariable>());
  kernel->variable("MeasType", create<_CVariable>());
  EXPECT_EQ(items(compute("volume_param_menu")), Names{});

  const Names points = itemNames(compute("strap_table_menu"));
  ASSERT_EQ(points.size(), 40u);
  EXPECT_EQ(points[0], "LvlPt01");
  EXPECT_EQ(points[19], "LvlPt20");
  EXPECT_EQ(points[20], "VolPt01");
  EXPECT_EQ(points[39], "VolPt20");
}

TEST_F(Vireo3x2Menus, TheSaveToFileListsFollowTheSideOfThePrimaryVariable) {
  const struct Case {
    std::int32_t primary;
    std::size_t offline;
    const char *first, *last;
  } cases[] = {{0, 46, "level_units", "LvlPt20"},
               {2, 46, "level_units", "LvlPt20"},
               {1, 41, "volume_units", "VolPt20"},
               {3, 41, "volume_units", "VolPt20"},
               {9, 18, "ProbeModel", "message"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.primary);
    set(c.primary);
    const Names offline = items(compute("menu_SaveToFile_offline"));
    ASSERT_EQ(offline.size(), c.offline);
    EXPECT_EQ(offline.front(), c.first);
    EXPECT_EQ(offline.back(), c.last);
    const Names online = items(compute("menu_SaveToFile_online"));
    ASSERT_EQ(online.size(), c.offline + 79);
    EXPECT_TRUE(std::equal(offline.begin(), offline.end(), online.begin()));
    EXPECT_EQ(online[c.offline], "Status_event");
    EXPECT_EQ(online[c.offline + 3], "Marker1");
    EXPECT_EQ(online.back(), "Duration19");
    EXPECT_EQ(readsOfOne("menu_SaveToFile_offline"), 94u);
    const Names controls = items(compute("menu_SaveToFile_validty_controls"));
    ASSERT_EQ(controls.size(), 26u);
    EXPECT_EQ(controls[2], "VXRsingleStorage___ExtendedDownload");
    EXPECT_EQ(controls.back(), "Duration19");
    EXPECT_EQ(readsOfOne("menu_SaveToFile_validty_controls"), 0u);
  }
  set(1);
  EXPECT_EQ(items(compute("menu_SaveToFile_offline")), (Names{"volume_units",
                                                              "ProbeModel",
                                                              "ProbeMount",
                                                              "MeasType",
                                                              "primary_variable_code",
                                                              "secondary_variable_code",
                                                              "tertiary_variable_code",
                                                              "fourth_variable_code",
                                                              "vol_set4mA",
                                                              "vol_set20mA",
                                                              "damping",
                                                              "sysfault",
                                                              "SZFault",
                                                              "Threshold",
                                                              "IfcThreshold",
                                                              "UprDielectric",
                                                              "Initials",
                                                              "tag",
                                                              "descriptor",
                                                              "date",
                                                              "message",
                                                              "VolPt01",
                                                              "VolPt02",
                                                              "VolPt03",
                                                              "VolPt04",
                                                              "VolPt05",
                                                              "VolPt06",
                                                              "VolPt07",
                                                              "VolPt08",
                                                              "VolPt09",
                                                              "VolPt10",
                                                              "VolPt11",
                                                              "VolPt12",
                                                              "VolPt13",
                                                              "VolPt14",
                                                              "VolPt15",
                                                              "VolPt16",
                                                              "VolPt17",
                                                              "VolPt18",
                                                              "VolPt19",
                                                              "VolPt20"}));
  EXPECT_EQ(compute("menu_SaveToFile_online")->Label(), "menu_SaveToFile_online");
}

TEST_F(Vireo3x2Menus, TheUploadListOpensTheTwinsWhileTheExtendedParametersAreInUse) {
  const struct Case {
    std::int32_t inUse, probe;
    Names last;
    std::size_t count, reads;
  } cases[] = {
      {0,
       13,
       {"Sensitivity2:1", "TrimLevel2:1", "Fid_Gain2:1", "NegThreshAmpl2:1", "PosThreshAmpl2:1",
        "CompMode2:1", "TargOperMode2:1", "MZq3_Corr2:1"},
       83,
       3},
      {0,
       4,
       {"Sensitivity2:1", "TrimLevel2:1", "Fid_Gain2:1", "NegThreshAmpl2:1", "PosThreshAmpl2:1",
        "CompMode2:1", "TargOperMode2:1", "MZq3_Corr2:1"},
       83,
       3},
      {2,
       13,
       {"Sensitivity2", "TrimLevel2", "Fid_Gain2", "NegThreshAmpl2", "PosThreshAmpl2", "CompMode2",
        "TargOperMode2", "MZq3_Corr2"},
       83,
       4},
      {2,
       4,
       {"TrimLevel2", "Fid_Gain2", "NegThreshAmpl2", "PosThreshAmpl2", "MZq3_Corr2", "volume_units",
        "ProbeModel", "ProbeMount"},
       81,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inUse << " " << c.probe);
    kernel->value("var_use_ExtendedDownloadParameters", c.inUse);
    kernel->value("ProbeModel", c.probe);
    const auto m = compute("upload_variables");
    const Names names = items(m);
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(m->Label(), "Offline");
    if (c.count == 83) {
      EXPECT_EQ(Names(names.end() - 8, names.end()), c.last);
    } else {
      EXPECT_EQ(Names(names.end() - 5, names.end()), Names(c.last.begin(), c.last.begin() + 5));
    }
    EXPECT_EQ(names[4], "VXRsingleStorage___EnteredPassword");
    EXPECT_EQ(names[11], "volume_units");  // whatever the primary variable
    EXPECT_EQ(names[18], "lvl_set4mA");
    EXPECT_EQ(readsOfOne("upload_variables"), c.reads);
  }
}

TEST_F(Vireo3x2Menus, TheOfflineListShowsThePasswordAndTwinsWhileSwitchedOn) {
  const struct Case {
    std::int32_t switched, primary;
    std::size_t count;
  } cases[] = {{0, 0, 67}, {0, 3, 68}, {1, 0, 76}, {1, 3, 77}, {1, 9, 76}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.switched << " " << c.primary);
    set(c.primary);
    kernel->value("VXRsingleStorage___ExtendedDownload", c.switched);
    const Names names = items(compute("upload_variables_show"));
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(names[0], "VXRsingleStorage___ExtendedDownload");
    EXPECT_EQ(names[1] == "VXRsingleStorage___EnteredPassword", c.switched == 1);
    EXPECT_EQ(has(names, "volume_units"), c.primary == 3);
    EXPECT_EQ(has(names, "lvl_set4mA"), c.primary == 0);
    EXPECT_EQ(names.back(), "VolPt20");
    EXPECT_EQ(readsOfOne("upload_variables_show"), 5u);
  }
}

TEST_F(Vireo3x2Menus, TheReviewShowsEveryItemAsADisplayValueReadOnly) {
  const struct Case {
    std::int32_t primary;
    std::size_t count;
    const char* setPoint;
  } cases[] = {{0, 48, "lvl_set4mA:01"}, {3, 49, "vol_set4mA:01"}, {9, 48, "vol_set4mA:01"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.primary);
    set(c.primary);
    const auto m = compute("review_menu");
    const Names names = items(m);
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(m->Label(), "Review");
    for (const std::string& n : names) EXPECT_TRUE(n.ends_with(":01")) << n;
    EXPECT_EQ(has(names, "volume_units:01"), c.primary == 3);
    EXPECT_EQ(names[c.count - 25], c.setPoint);
    EXPECT_EQ(names.back(), "request_preambles:01");
    EXPECT_EQ(readsOfOne("review_menu"), 4u);
  }
}

TEST_F(Vireo3x2Menus, TheTreeHoldsItsMenusAndMethods) {
  EXPECT_EQ(items(compute("device_setup_menu")),
            (Names{"calibration_menu/menu", "basic_setup_menu/menu", "advanced_setup_menu/menu",
                   "diagnostics_menu/menu", "review_menu/menu:1"}));
  EXPECT_EQ(
      items(compute("basic_setup_menu")),
      (Names{"tag", "descriptor", "date", "message", "polling_address", "final_assembly_number"}));
  const Names advanced = items(compute("advanced_setup_menu"));
  ASSERT_EQ(advanced.size(), 13u);
  EXPECT_EQ(advanced[0], "dac_trim/method");
  EXPECT_EQ(advanced[6], "compensation_menu/menu");
  EXPECT_EQ(advanced[7], "factory_menu/menu");
  EXPECT_EQ(advanced[11], "TempReset_method/method");
  const Names diagnostics = items(compute("diagnostics_menu"));
  ASSERT_EQ(diagnostics.size(), 13u);
  EXPECT_EQ(Names(diagnostics.begin(), diagnostics.begin() + 3),
            (Names{"loop_test/method", "present_status_menu/menu", "status_history_menu/menu"}));
  EXPECT_EQ(diagnostics.back(), "TargetTicks");
  EXPECT_EQ(items(compute("compensation_menu")),
            (Names{"CompMode", "UprDielectric", "targ_calib_menu/menu", "MZq3_Corr"}));
  EXPECT_EQ(items(compute("targ_calib_menu")),
            (Names{"TargOperMode", "TargetCalValue", "AutoTargCalib_method/method"}));
  const auto ifc = compute("ifc_param_menu");
  EXPECT_EQ(items(ifc), (Names{"UprDielectric", "IfcThreshold", "IfcThreshAmpl"}));
  EXPECT_EQ(ifc->Label(), "Interface Params");
}

TEST_F(Vireo3x2Menus, TheRootMenuKeepsItsFiveItemsWhateverItsReferencesReach) {
  const auto errors = [&] { return gui->callsOf("EvaluationError").size(); };
  for (const char* code :
       {"secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"})
    kernel->value(code, 0);
  set(3);
  const auto m = compute("root_menu");
  EXPECT_EQ(items(m), (Names{"device_setup_menu/menu", "ifcvol_value:01", "percent_range:01",
                             "current:01", "device_var_menu/menu"}));
  EXPECT_EQ(m->Label(), "Main Menu");
  // Without the element: each of the three items without definition, reported twice.
  kernel->drop("dynamic_variables", "1");
  kernel->invalidate();
  const std::size_t marked = errors();
  EXPECT_EQ(itemNames(computeOnce("root_menu")),
            (Names{"device_setup_menu", "", "", "", "device_var_menu"}));
  const auto calls = gui->callsOf("EvaluationError");
  ASSERT_EQ(calls.size() - marked, 6u);
  const std::string source = std::string(driver.identity.ddSource);
  EXPECT_EQ(calls[marked].text, source + ": 509, 48: reference evaluates to Nothing");
  EXPECT_EQ(calls[marked + 1].text, source + ": 509, 48: reference evaluates to Nothing");
  EXPECT_EQ(calls[marked + 5].text, source + ": 514, 24: reference evaluates to Nothing");
}

TEST_F(Vireo3x2Menus, SharedMenusAreTheOtherModelsForms) {
  const Dispatch& d = driver.dispatch;
  const auto sameAs = [&](std::string_view name, const Bindings<_CMenu>& other) {
    const auto own =
        std::find_if(d.menus.begin(), d.menus.end(), [&](const auto& b) { return b.name == name; });
    const auto theirs =
        std::find_if(other.begin(), other.end(), [&](const auto& b) { return b.name == name; });
    ASSERT_NE(own, d.menus.end()) << name;
    ASSERT_NE(theirs, other.end()) << name;
    EXPECT_EQ(own->procedure, theirs->procedure) << name;
    EXPECT_EQ(own->record, theirs->record) << name;
  };
  for (std::string_view n :
       {"__VXR__connection_menu", "hist_dummy7", "device_var_menu", "factory_menu", "DTM_Header",
        "DTM_Diagnosis", "offline_print_menu", "menu_header_LED"})
    sameAs(n, vireoTables().menus);
  for (std::string_view n : {"var_select_menu", "menu_diagnosis_vars"})
    sameAs(n, SharedContent::kKestrelR2Menus);
  for (std::string_view n : {"present_status_menu", "status_history_menu"})
    sameAs(n, SharedContent::kHeronMenus);
  // Every one of the 50 names is bound once.
  std::set<std::string_view> bound;
  for (const auto& b : d.menus) EXPECT_TRUE(bound.insert(b.name).second) << b.name;
  EXPECT_EQ(bound.size(), 50u);
}

}  // namespace
