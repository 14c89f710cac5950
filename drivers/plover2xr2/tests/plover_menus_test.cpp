// The model's own menus, filled through its menu table on a kernel that counts its reads: the
// conditional groups (each read anew, the ELSE of the I/O menu), the references, and the long
// lists by their counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "drivers/plover2xr2/tests/plover_kernel.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using plover_tests::PloverKernel;

using Names = std::vector<std::string>;

const std::string kSource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl";

class PloverMenus : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  PloverMenus() {
    kernel->ComponentModel(model.get());
    set(0, 0, 0, 0);
    for (int k = 1; k <= 10; ++k) kernel->value("Marker" + std::to_string(k), 0);
    kernel->value("tertiary_variable_code", 2);
    kernel->value("fourth_variable_code", 3);
  }
  void set(std::int32_t specificModel, std::int32_t primary, std::int32_t secondary,
           std::int32_t pulseMode) {
    kernel->value("specific_model", specificModel);
    kernel->value("primary_variable_code", primary);
    kernel->value("secondary_variable_code", secondary);
    kernel->value("pulse_mode", pulseMode);
    kernel->invalidate();
  }
  // The menu computed twice on one object (a second computation never doubles its list).
  ComPtr<_CMenu> compute(std::string_view name) {
    auto m = create<_CMenu>();
    for (int twice = 0; twice < 2; ++twice)
      dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), name, driver}, m.get());
    return m;
  }
  static Names itemNames(const ComPtr<_CMenu>& m) {
    Names out;
    ComPtr<_CMenuItemList> items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      ComPtr<_CDefinition> d = items->Item(plat::Variant(i))->Definition();
      out.push_back(d->Kind() == ddoKUndefined ? std::string() : d->Name());
    }
    return out;
  }
  static bool has(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // The reads of a computation made once, of every variable.
  std::size_t readsOfOne(std::string_view name) {
    const std::size_t before = kernel->reads().size();
    auto m = create<_CMenu>();
    dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), name, driver}, m.get());
    return kernel->reads().size() - before;
  }
  std::vector<std::string> reportsSince(std::size_t marked) const {
    std::vector<std::string> out;
    const auto calls = gui->callsOf("EvaluationError");
    for (std::size_t i = marked; i < calls.size(); ++i) out.push_back(calls[i].text);
    return out;
  }

  const Driver& driver = prepared(VXRHCRV56E10201::kDriver);
  ComPtr<PloverKernel> kernel = plat::makeObject<PloverKernel>(driver);
};

TEST_F(PloverMenus, TheUploadListFollowsTheModelTheCodesAndThePulseMode) {
  struct Case {
    std::int32_t specificModel, primary, secondary, pulseMode;
    std::size_t items, reads;
  };
  for (const Case& c :
       {Case{1, 1, 0, 0, 41, 4}, Case{2, 0, 1, 2, 41, 4}, Case{0, 0, 2, 2, 47, 9},
        Case{0, 1, 1, 1, 46, 9}, Case{0, 5, 0, 0, 42, 9}, Case{1, 5, 2, 2, 39, 4}}) {
    set(c.specificModel, c.primary, c.secondary, c.pulseMode);
    auto m = compute("upload_variables");
    const Names names = itemNames(m);
    const std::string at = std::to_string(c.specificModel) + " " + std::to_string(c.primary);
    EXPECT_EQ(names.size(), c.items) << at;
    EXPECT_EQ(readsOfOne("upload_variables"), c.reads) << at;
    EXPECT_EQ(m->Label(), "");
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "entered_password");
    EXPECT_EQ(names[1], "low_pv_cutoff_units");
    ComPtr<_CMenuItemList> items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      EXPECT_EQ(items->Item(plat::Variant(i))->Qualification(ddmiqTReadOnly), i <= 2) << i;
    EXPECT_EQ(std::count(names.begin(), names.end(), "low_pv_cutoff_A"), 2);
    EXPECT_EQ(has(names, "pulse_mode"), c.specificModel == 0) << at;
    EXPECT_EQ(has(names, "pulse_units"), c.specificModel == 0 && c.pulseMode == 2) << at;
    EXPECT_EQ(has(names, "alarm_mode"), c.specificModel == 0 && c.pulseMode == 1) << at;
    EXPECT_EQ(has(names, "temp_set4mA"), c.specificModel == 0 && c.secondary == 2) << at;
  }
  set(0, 0, 2, 2);
  const Names names = itemNames(compute("upload_variables"));
  EXPECT_EQ(std::vector<std::string>(names.begin() + 18, names.begin() + 22),
            (Names{"mass1_set4mA", "mass1_set20mA", "temp_set4mA", "temp_set20mA"}));
}

TEST_F(PloverMenus, TheIoMenusTakeTheSecondLoopAndOutputOnlyForThePloverA4) {
  set(0, 0, 0, 0);
  EXPECT_EQ(itemNames(compute("IO_config_menu")),
            (Names{"pv_loop_menu", "sv_loop_menu", "TwoVarSelectionMenu", "TotalizerMenu",
                   "TransOutMenu", "damping"}));
  EXPECT_EQ(readsOfOne("IO_config_menu"), 2u);
  EXPECT_EQ(itemNames(compute("IO_config_menu_offline")).size(), 6u);
  EXPECT_EQ(readsOfOne("IO_config_menu_offline"), 2u);
  set(2, 0, 0, 0);
  auto online = compute("IO_config_menu");
  EXPECT_EQ(itemNames(online),
            (Names{"pv_loop_menu", "ThreeVarSelectionMenu", "TotalizerMenu", "damping"}));
  EXPECT_EQ(readsOfOne("IO_config_menu"), 2u);
  EXPECT_EQ(online->Label(), "I/O Configuration|ru|Конфигурация входов/выходов");
  EXPECT_EQ(itemNames(compute("IO_config_menu_offline")),
            (Names{"pv_loop_menu_offline", "VariableSelectionMenu_offline", "TotalizerMenu_offline",
                   "damping"}));
  // The offline twins pick the range variables by the codes, each IF reading its code anew.
  struct Case {
    std::int32_t primary, secondary, pulseMode;
    Names pv, sv, transistor;
  };
  const Case cases[] = {
      {0,
       2,
       2,
       {"primary_variable_code", "mass1_set4mA", "mass1_set20mA", "fault"},
       {"secondary_variable_code", "temp_set4mA", "temp_set20mA"},
       {"pulse_mode", "PulseOutMenu_offline"}},
      {1,
       1,
       1,
       {"primary_variable_code", "flow1_set4mA", "flow1_set20mA", "fault"},
       {"secondary_variable_code", "flow2_set4mA", "flow2_set20mA"},
       {"pulse_mode", "AlarmOutMenu_offline"}},
      {7, 7, 0, {"primary_variable_code", "fault"}, {"secondary_variable_code"}, {"pulse_mode"}}};
  for (const Case& c : cases) {
    set(0, c.primary, c.secondary, c.pulseMode);
    EXPECT_EQ(itemNames(compute("pv_loop_menu_offline")), c.pv) << c.primary;
    EXPECT_EQ(itemNames(compute("sv_loop_menu_offline")), c.sv) << c.secondary;
    EXPECT_EQ(itemNames(compute("TransOutMenu_offline")), c.transistor) << c.pulseMode;
    EXPECT_EQ(readsOfOne("sv_loop_menu_offline"), 3u);
    EXPECT_EQ(itemNames(compute("TransOutMenu")).size(), 3u);
  }
}

TEST_F(PloverMenus, TheReviewAndSaveToFileListsFollowTheCodes) {
  struct Case {
    std::int32_t primary, secondary;
    std::size_t review, online, offline;
  };
  for (const Case& c : {Case{1, 2, 51, 290, 44}, Case{0, 0, 51, 290, 44}, Case{0, 9, 49, 290, 42},
                        Case{9, 9, 47, 286, 40}}) {
    set(0, c.primary, c.secondary, 0);
    const std::string at = std::to_string(c.primary) + " " + std::to_string(c.secondary);
    auto review = compute("ReviewMenu");
    EXPECT_EQ(itemNames(review).size(), c.review) << at;
    EXPECT_EQ(readsOfOne("ReviewMenu"), 5u);
    ComPtr<_CMenuItemList> items = review->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      EXPECT_TRUE(items->Item(plat::Variant(i))->Qualification(ddmiqTDisplayValue));
      EXPECT_TRUE(items->Item(plat::Variant(i))->Qualification(ddmiqTReadOnly));
    }
    const Names online = itemNames(compute("menu_SaveToFile_online"));
    EXPECT_EQ(online.size(), c.online) << at;
    EXPECT_EQ(has(online, "mass1_value"), c.primary == 0) << at;
    EXPECT_EQ(has(online, "flow_units"), c.primary == 1) << at;
    const std::size_t before = kernel->readsOf("primary_variable_code");
    EXPECT_EQ(readsOfOne("menu_SaveToFile_online"), 8u);
    EXPECT_EQ(kernel->readsOf("primary_variable_code") - before, 8u);
    const Names offline = itemNames(compute("menu_SaveToFile_offline"));
    EXPECT_EQ(offline.size(), c.offline) << at;
    // The install factors come through their collection: the variables' own definitions.
    const auto factors = std::find(offline.begin(), offline.end(), "install_factor_A");
    ASSERT_NE(factors, offline.end());
    EXPECT_EQ(Names(factors, factors + 3),
              (Names{"install_factor_A", "install_factor_B", "install_factor_C"}));
  }
  EXPECT_EQ(compute("menu_SaveToFile_online")->Label(), "menu_SaveToFile_online");
  EXPECT_EQ(readsOfOne("menu_SaveToFile_validty_controls"), 0u);
  const Names controls = itemNames(compute("menu_SaveToFile_validty_controls"));
  ASSERT_EQ(controls.size(), 40u);
  EXPECT_EQ(controls[19], "EventsFound");
  EXPECT_EQ(controls[39], "Duration_units10");
}

TEST_F(PloverMenus, TheHistoryShowsTheFilledRowsReadingEveryMarkerThrice) {
  struct Case {
    std::vector<int> filled;  // rows whose marker is above 0
    std::size_t items;
  };
  for (const Case& c : {Case{{}, 6}, Case{{3}, 9}, Case{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 36}}) {
    for (int k = 1; k <= 10; ++k)
      kernel->value("Marker" + std::to_string(k),
                    std::count(c.filled.begin(), c.filled.end(), k) ? 1 : 1 - k);
    auto m = compute("history_table_menu");
    const Names names = itemNames(m);
    EXPECT_EQ(names.size(), c.items);
    EXPECT_EQ(readsOfOne("history_table_menu"), 30u);
    EXPECT_EQ(m->Label(), "History|ru|История");
    if (c.items == 9)
      EXPECT_EQ(names, (Names{"__VXR__CRV_History_Read_Method", "Status_event0", "Status_event3",
                              "__VXR__CRV_History_Clear_Method", "RunTime", "Time_Occurred3",
                              "EventsFound", "CRV_History_Status_viewer", "Duration3"}));
  }
}

TEST_F(PloverMenus, TheSignalPageShowsTheReadingThePrimaryCodeSelects) {
  struct Case {
    std::int32_t primary;
    std::string first;
    std::size_t reports;
  };
  for (const Case& c : {Case{0, "mass1_value", 0}, Case{1, "flow1_value", 0}, Case{9, "", 2}}) {
    set(0, c.primary, 0, 0);
    const std::size_t marked = gui->callsOf("EvaluationError").size();
    auto m = create<_CMenu>();
    dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), "SignalPVMenu", driver},
             m.get());
    EXPECT_EQ(itemNames(m), (Names{c.first, "signal", "exit_fixed_htr", "signal_setting"}))
        << c.primary;
    EXPECT_TRUE(m->Items()->Item(plat::Variant(std::int32_t{1}))->Qualification(ddmiqTReadOnly));
    // The signal's own collection reports its failures at its own sites.
    const auto reports = reportsSince(marked);
    const std::string nothing = kSource + ":9513, 62: reference evaluates to Nothing";
    EXPECT_EQ(static_cast<std::size_t>(std::count(reports.begin(), reports.end(), nothing)),
              c.reports)
        << c.primary;
  }
  EXPECT_EQ(
      itemNames(compute("process_var_menu")),
      (Names{"flow1_value", "mass1_value", "temperature_value", "totalizerR_value",
             "totalizerR_time", "totalizerNR_value", "totalizerNR_time", "custom_unit_value"}));
  EXPECT_EQ(itemNames(compute("ProcessTempMenu"))[0], "temperature_value_Plover_A4");
}

TEST_F(PloverMenus, TheRootMenuKeepsItsNineItemsWhateverItsReferencesReach) {
  set(0, 1, 2, 0);
  EXPECT_EQ(itemNames(compute("root_menu")),
            (Names{"DeviceSetupMenu", "DiagnosticsMenu", "flow1_value", "current", "percent_range",
                   "temperature_value", "SV_current", "SV_percent_range", "process_var_menu"}));
  // A member that names a command: one report at its site, the item kept without a definition.
  kernel->redirect("flow1_reading", "ANALOG_VALUE", "read_pv", ddoKCommandDef);
  kernel->invalidate();
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  auto m = create<_CMenu>();
  dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), "root_menu", driver}, m.get());
  const Names names = itemNames(m);
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[3], "");
  EXPECT_TRUE(m->Items()->Item(plat::Variant(std::int32_t{4}))->Qualification(ddmiqTReadOnly));
  EXPECT_EQ(
      reportsSince(marked),
      (std::vector<std::string>{
          kSource +
          ":9154, 40: reference must evaluate to variables, menus, edit displays, or methods "}));
}

TEST_F(PloverMenus, TheStandardMenusAndTheOfflineTree) {
  EXPECT_EQ(itemNames(compute("offline_print_menu")),
            (Names{"__VXR__connection_menu", "root_menu_offline"}));
  EXPECT_EQ(itemNames(compute("__VXR__connection_menu")),
            (Names{"tag", "polling_address", "__VXR__DynAvailTime", "__VXR__StaticAvailTime",
                   "__VXR__RefreshOnConnect"}));
  set(0, 0, 0, 0);
  EXPECT_EQ(itemNames(compute("DTM_DynamicParametersTrend")),
            (Names{"flow1_value_TREND", "temperature_value_TREND", "signal", "mass1_value_TREND",
                   "percent_range", "current"}));
  set(0, 1, 0, 0);
  EXPECT_EQ(itemNames(compute("DTM_DynamicParametersTrend")).size(), 5u);
  // Plain menus call no kernel.
  for (std::string_view name : {"cal_table_A_menu", "DeviceInformationMenu", "root_menu_offline",
                                "extended_diagnostics_menu", "FactConfigMenu"})
    EXPECT_EQ(readsOfOne(name), 0u) << name;
  auto table = compute("cal_table_B_menu");
  const Names rows = itemNames(table);
  ASSERT_EQ(rows.size(), 61u);
  EXPECT_EQ(rows[1], "PowerBPt01");
  EXPECT_EQ(rows[31], "FlowBPt01");
  EXPECT_EQ(table->Label(), "Cal Table B|ru|Калировочная таблица В");
  EXPECT_EQ(compute("offline_print_menu")->Label(), "Offline");
  EXPECT_EQ(compute("TK_METHOD_VAR_LABEL")->Label(), "TK_METHOD_VAR_LABEL");
  EXPECT_EQ(itemNames(compute("hist_dummy1")).size(), 6u);
}

}  // namespace
