// The menus this revision defines differently, filled through its menu table on a kernel that
// counts its reads, and the evaluation errors of the shared items: the Plover 2x R2's messages
// with this revision's source and lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"
#include "drivers/plover2x/plover1_driver.h"
#include "drivers/plover2x/tests/plover1_r2_record.h"
#include "testing/error_of.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using Names = std::vector<std::string>;

const std::string kSource = "C:\\Corvane\\DD\\Plover2x\\plover2x.ddl";
const std::string kR2Source = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl";

class Plover2xMenus : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  Plover2xMenus() {
    for (auto* k : {kernel.get(), r2Kernel.get()}) {
      k->ComponentModel(model.get());
      for (int n = 1; n <= 10; ++n) k->value("Marker" + std::to_string(n), 0);
      k->value("tertiary_variable_code", 2);
      k->value("fourth_variable_code", 3);
    }
    set(0, 0, 0, 0);
  }
  void set(std::int32_t specificModel, std::int32_t primary, std::int32_t secondary,
           std::int32_t pulseMode) {
    for (auto* k : {kernel.get(), r2Kernel.get()}) {
      k->value("specific_model", specificModel);
      k->value("primary_variable_code", primary);
      k->value("secondary_variable_code", secondary);
      k->value("pulse_mode", pulseMode);
      k->invalidate();
    }
  }
  // The menu computed twice on one object (a second computation never doubles its list).
  ComPtr<_CMenu> compute(std::string_view name) {
    auto m = create<_CMenu>();
    for (int twice = 0; twice < 2; ++twice)
      dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), name, driver}, m.get());
    return m;
  }
  // The reports of one computation, of this driver's menu or of the Plover 2x R2's.
  std::vector<std::string> reportsOf(std::string_view name, bool r2 = false) {
    const std::size_t marked = gui->callsOf("EvaluationError").size();
    auto m = create<_CMenu>();
    const Driver& d = r2 ? r2Driver : driver;
    dispatch(d.dispatch.menus, Context{r2 ? r2Kernel.get() : kernel.get(), model.get(), name, d},
             m.get());
    std::vector<std::string> out;
    const auto calls = gui->callsOf("EvaluationError");
    for (std::size_t i = marked; i < calls.size(); ++i) out.push_back(calls[i].text);
    return out;
  }
  std::size_t readsOfOne(std::string_view name) {
    const std::size_t before = kernel->reads().size();
    auto m = create<_CMenu>();
    dispatch(driver.dispatch.menus, Context{kernel.get(), model.get(), name, driver}, m.get());
    return kernel->reads().size() - before;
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

  const Driver& driver = prepared(VXRHCRV56E10101::kDriver);
  const Driver& r2Driver = plover2x_tests::ploverR2();
  ComPtr<driver_framework_tests::ListedKernel> kernel =
      plat::makeObject<driver_framework_tests::ListedKernel>(driver);
  ComPtr<driver_framework_tests::ListedKernel> r2Kernel =
      plat::makeObject<driver_framework_tests::ListedKernel>(r2Driver);
};

// The upload list begins with the cut-off's unit, read only, and has no password; the second
// loop's set points, the pulse mode and its output settings only for the Plover-A4 (0).
TEST_F(Plover2xMenus, TheUploadListFollowsTheModelTheCodesAndThePulseMode) {
  struct Case {
    std::int32_t specificModel, primary, secondary, pulseMode;
    std::size_t items, reads;
  };
  for (const Case& c :
       {Case{1, 1, 0, 0, 39, 4}, Case{2, 0, 1, 2, 39, 4}, Case{0, 0, 2, 2, 45, 9},
        Case{0, 1, 1, 1, 44, 9}, Case{0, 5, 0, 0, 40, 9}, Case{1, 5, 2, 2, 37, 4}}) {
    set(c.specificModel, c.primary, c.secondary, c.pulseMode);
    const std::string at = std::to_string(c.specificModel) + " " + std::to_string(c.primary) + " " +
                           std::to_string(c.secondary) + " " + std::to_string(c.pulseMode);
    auto m = compute("upload_variables");
    const Names names = itemNames(m);
    EXPECT_EQ(names.size(), c.items) << at;
    EXPECT_EQ(readsOfOne("upload_variables"), c.reads) << at;
    EXPECT_EQ(m->Label(), "");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "low_pv_cutoff_units");
    ComPtr<_CMenuItemList> items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      EXPECT_EQ(items->Item(plat::Variant(i))->Qualification(ddmiqTReadOnly), i == 1) << i;
    EXPECT_FALSE(has(names, "entered_password"));
    EXPECT_FALSE(has(names, "AutoSwitching"));
    EXPECT_EQ(std::count(names.begin(), names.end(), "low_pv_cutoff_A"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "low_pv_cutoff_B"), 2);
    EXPECT_EQ(has(names, "pulse_mode"), c.specificModel == 0) << at;
    EXPECT_EQ(has(names, "pulse_units"), c.specificModel == 0 && c.pulseMode == 2) << at;
    EXPECT_EQ(has(names, "alarm_mode"), c.specificModel == 0 && c.pulseMode == 1) << at;
    EXPECT_EQ(has(names, "temp_set4mA"), c.specificModel == 0 && c.secondary == 2) << at;
  }
  set(0, 0, 2, 2);
  const Names names = itemNames(compute("upload_variables"));
  EXPECT_EQ(Names(names.begin() + 16, names.begin() + 22),
            (Names{"low_pv_cutoff_B", "mass1_set4mA", "mass1_set20mA", "temp_set4mA",
                   "temp_set20mA", "fault"}));
}

TEST_F(Plover2xMenus, TheReviewAndSaveToFileListsFollowTheCodes) {
  struct Case {
    std::int32_t primary, secondary;
    std::size_t review, online, offline;
  };
  for (const Case& c : {Case{1, 2, 50, 289, 43}, Case{0, 0, 50, 289, 43}, Case{0, 9, 48, 289, 41},
                        Case{9, 9, 46, 285, 39}}) {
    set(0, c.primary, c.secondary, 0);
    const std::string at = std::to_string(c.primary) + " " + std::to_string(c.secondary);
    auto review = compute("ReviewMenu");
    const Names reviewed = itemNames(review);
    EXPECT_EQ(reviewed.size(), c.review) << at;
    EXPECT_EQ(readsOfOne("ReviewMenu"), 5u);
    ComPtr<_CMenuItemList> items = review->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      EXPECT_TRUE(items->Item(plat::Variant(i))->Qualification(ddmiqTDisplayValue));
      EXPECT_TRUE(items->Item(plat::Variant(i))->Qualification(ddmiqTReadOnly));
    }
    const auto calTable = std::find(reviewed.begin(), reviewed.end(), "cal_table_used");
    ASSERT_NE(calTable, reviewed.end());
    EXPECT_EQ(*(calTable + 1), "air_equiv_used_A");
    const Names online = itemNames(compute("menu_SaveToFile_online"));
    EXPECT_EQ(online.size(), c.online) << at;
    EXPECT_EQ(readsOfOne("menu_SaveToFile_online"), 8u);
    const Names offline = itemNames(compute("menu_SaveToFile_offline"));
    EXPECT_EQ(offline.size(), c.offline) << at;
    for (const Names* list : {&reviewed, &online, &offline})
      EXPECT_FALSE(has(*list, "AutoSwitching")) << at;
  }
  EXPECT_EQ(compute("menu_SaveToFile_offline")->Label(), "menu_SaveToFile_offline");
  EXPECT_EQ(compute("ReviewMenu")->Label(), "Review|ru|Обзор");
}

TEST_F(Plover2xMenus, TheConfigurationMenusLackTheAutoSwitchingAndTheOfflinePassword) {
  struct Case {
    const char* menu;
    Names items;
  };
  const Case cases[] = {
      {"AdvancedConfigMenu",
       {"InstallFactorsMenu", "cal_table_used", "STPConditionsMenu", "CustomMenu", "user_password",
        "dac_trim", "loop2_dac_trim"}},
      {"AdvancedConfigMenu_offline",
       {"InstallFactorsMenu_offline", "cal_table_used", "STPConditionsMenu_offline",
        "CustomMenu_offline"}},
      {"BasicConfigMenu_offline", {"SystemUnitsMenu_offline", "FlowAreaMenu_offline"}}};
  for (const Case& c : cases) {
    auto m = compute(c.menu);
    EXPECT_EQ(itemNames(m), c.items) << c.menu;
    EXPECT_EQ(readsOfOne(c.menu), 0u) << c.menu;
    // Label and qualifiers as the Plover 2x R2 has them: the table's cal_table_used shows its
    // value.
    auto theirs = create<_CMenu>();
    dispatch(r2Driver.dispatch.menus, Context{r2Kernel.get(), model.get(), c.menu, r2Driver},
             theirs.get());
    EXPECT_EQ(m->Label(), theirs->Label()) << c.menu;
    ComPtr<_CMenuItemList> items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      EXPECT_EQ(items->Item(plat::Variant(i))->Qualification(ddmiqTDisplayValue),
                c.items[static_cast<std::size_t>(i - 1)] == "cal_table_used")
          << c.menu << " " << i;
  }
  EXPECT_EQ(compute("AdvancedConfigMenu")
                ->Items()
                ->Item(plat::Variant(std::int32_t{6}))
                ->Definition()
                ->Kind(),
            ddoKMethodDef);
}

// A Plover 2x R2 report as this revision gives it: its own source, the line moved by its region.
std::string asThisRevisions(const std::string& report) {
  if (!report.starts_with(kR2Source + ":")) return report;
  int line = 0, column = 0;
  std::sscanf(report.c_str() + kR2Source.size(), ":%d,%d:", &line, &column);
  const std::string message = report.substr(report.find(": ", kR2Source.size() + 1) + 2);
  char position[32];
  std::snprintf(position, sizeof position,
                ":%4d,%3d: ", shiftedLine(VXRHCRV56E10101::kDriver.identity, line), column);
  return kSource + position + message;
}

// The shared menus report what the Plover 2x R2's report, in their number and order, naming
// this revision's source with its lines.
TEST_F(Plover2xMenus, SharedMenusReportThePlover2xR2sMessagesAtThisRevisionsLines) {
  const std::string nothing = " reference evaluates to Nothing";
  struct Case {
    const char* menu;
    std::int32_t primary;
    const char* dropArray;  // with its element 1
    std::string expected;   // one of the reports
    std::size_t times;
  };
  const Case cases[] = {
      {"root_menu", 1, "dynamic_variables", kSource + ":9101, 32:" + nothing, 2},
      {"process_var_menu", 1, "transmitter_variables", kSource + ":10163, 43:" + nothing, 2},
      {"SignalPVMenu", 9, nullptr, kSource + ":9460, 62:" + nothing, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    set(0, c.primary, 2, 0);
    if (c.dropArray) {
      kernel->drop(c.dropArray, "1");
      r2Kernel->drop(c.dropArray, "1");
    }
    const std::vector<std::string> ours = reportsOf(c.menu);
    std::vector<std::string> theirs = reportsOf(c.menu, true);
    ASSERT_FALSE(theirs.empty());
    std::transform(theirs.begin(), theirs.end(), theirs.begin(), asThisRevisions);
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(static_cast<std::size_t>(std::count(ours.begin(), ours.end(), c.expected)), c.times);
  }
}

// The status history's row references name this revision's history source at the Plover 2x
// R2's lines: the read's clearing of row 1 without element 1 of the markers' array.
TEST_F(Plover2xMenus, AHistoryRowReferenceNamesThisRevisionsHistorySource) {
  model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
  auto lists = create<_CDefinitionList>();
  for (enumDDObjectKind kind : {ddoKVariableDef, ddoKMethodDef})
    registerItems(driver.catalogue, kind, model.get(), lists.get(), lists.get());
  kernel->drop("MarkerArray", "1");
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  ComPtr<_CObject> obj = create<_CVariable>()->MakeObject();
  // The run ends where the device would answer (this model has no line, and the run's error is
  // not looked at); the clearing before it reports.
  testing_support::errorOf([&] {
    executeMethodBody(Context{kernel.get(), model.get(), "__VXR__CRV_History_Read_Method", driver},
                      obj.get(), false);
  });
  const auto calls = gui->callsOf("EvaluationError");
  ASSERT_GT(calls.size(), marked);
  EXPECT_EQ(calls[marked].text,
            "C:\\Corvane\\DD\\Plover2x\\plover2x_history.ddl: 648, 60: reference "
            "evaluates to Nothing");
}

}  // namespace
