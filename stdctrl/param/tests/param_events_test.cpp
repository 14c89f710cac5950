// The standard parameter page driven through its display stack as a user drives it: actions
// open pages, typed values are committed with Enter and put back with Escape, and a container
// locked by another holder of the component model leaves the editing as it is.
#include <gmock/gmock.h>

#include "stdctrl/param/tests/param_fixture.h"
#include "stdctrl/param/tests/std_param_probe.h"
#include "stdctrl/tools/tools_module.h"

namespace param_tests {
namespace {

constexpr std::string_view kUploadAction = "upload_variables_show^I0002";

class OfflineWindowTest : public ParamPageTest {
 protected:
  // The offline window with its second page (the offline variables) open.
  void openSecondPage() {
    open("1");
    page = showPageOf(kOfflineMenu);
    ASSERT_TRUE(page);
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 1);
    ui.click(windowOf(display(page, 1).get(), kUploadAction));
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 2);
  }
  // The offline window's page started on the device setup menu, with its calibration menu (an
  // editable menu; the offline variables list is a review menu) opened as the second page.
  void openCalibrationPage() {
    open("1");
    page = showPageOf(kOfflineMenu);
    ASSERT_TRUE(page);
    page->SetStartMenu("device_setup_menu");
    page->RefreshAllData();
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 1);
    ui.click(windowOf(display(page, 1).get(), "calibration_menu^I0001"));
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 2);
  }
};

TEST_F(OfflineWindowTest, AnActionOpensItsMenuAsAPageKeyedByMenuPositions) {
  openSecondPage();
  const std::vector<std::string> keys = itemKeys(top(page).get());
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[0], "EnteredPassword^I0001");
  EXPECT_EQ(keys[1], "level_units^I0002");
  EXPECT_EQ(display(page, 1)->TitleStyle(), VXRControls::vxrTitleStandard)
      << "the bottom page gets its title once another lies on it";
  EXPECT_EQ(StdParamProbe::EnteredMenuName(*page), "");
}

TEST_F(OfflineWindowTest, EnterCommitsTheTypedValueIntoTheOfflineData) {
  openCalibrationPage();
  const std::string key = keyOf("damping");
  clickValue(key);
  EXPECT_EQ(currentKey(), key) << "the focused item is in editing";
  ui.type("2.5");
  ui.key(plat::VK_RETURN);
  EXPECT_DOUBLE_EQ(stored("damping").toR8(), 2.5);
  EXPECT_EQ(currentKey(), key) << "the item stays in editing";
  EXPECT_FALSE(editOf(top(page).get(), key)->ValueChanged());
  EXPECT_EQ(editOf(top(page).get(), key)->ValueText(), "2.5");
}

// Tab and Shift+Tab go from item to item in the page's order, each item in editing in turn with
// its text selected, so a value typed after two Tabs replaces the third item's and Enter takes it.
TEST_F(OfflineWindowTest, TabTwiceThenATypedValueAndEnterCommitTheThirdItem) {
  openCalibrationPage();
  const std::string lower = keyOf("lowerRange_value"), upper = keyOf("upperRange_value"),
                    damping = keyOf("damping");
  ASSERT_EQ(indexOf(top(page).get(), upper), indexOf(top(page).get(), lower) + 1);
  ASSERT_EQ(indexOf(top(page).get(), damping), indexOf(top(page).get(), upper) + 1);
  clickValue(lower);
  ui.key(plat::VK_TAB);
  EXPECT_EQ(currentKey(), upper);
  ui.key(plat::VK_TAB);
  EXPECT_EQ(currentKey(), damping);
  EXPECT_TRUE(plat::IsChild(windowOf(top(page).get(), damping), plat::GetFocus()));
  ui.type("2.5");
  ui.key(plat::VK_RETURN);
  EXPECT_DOUBLE_EQ(stored("damping").toR8(), 2.5);
  EXPECT_EQ(editOf(top(page).get(), damping)->ValueText(), "2.5");
  ui.key(plat::VK_TAB, 1);
  EXPECT_EQ(currentKey(), upper) << "Shift+Tab goes back";
}

TEST_F(OfflineWindowTest, EscapePutsAChangedValueBackAndThenClosesTheTopPage) {
  openCalibrationPage();
  const std::string key = keyOf("upperRange_value");
  const std::string name = key.substr(0, key.find("^I"));
  const double before = stored(name).toR8();
  clickValue(key);
  const std::string shown = editOf(top(page).get(), key)->ValueText();
  ui.type("77");
  ASSERT_TRUE(editOf(top(page).get(), key)->ValueChanged());
  ui.key(plat::VK_ESCAPE);
  EXPECT_EQ(editOf(top(page).get(), key)->ValueText(), shown);
  EXPECT_FALSE(editOf(top(page).get(), key)->ValueChanged());
  EXPECT_EQ(StdParamProbe::Stack(*page)->Count(), 2) << "the first Escape stays";
  EXPECT_DOUBLE_EQ(stored(name).toR8(), before) << "nothing was committed";
  ui.key(plat::VK_ESCAPE);
  EXPECT_EQ(StdParamProbe::Stack(*page)->Count(), 1) << "the second closes the top page";
  ui.key(plat::VK_ESCAPE);
  EXPECT_EQ(StdParamProbe::Stack(*page)->Count(), 1) << "the only page stays";
}

TEST_F(OfflineWindowTest, EscapeClearsAnInputErrorAndShowsTheStoredValue) {
  openCalibrationPage();
  const std::string key = keyOf("upperRange_value");
  clickValue(key);
  const std::string shown = editOf(top(page).get(), key)->ValueText();
  ui.type("abc");
  ui.key(plat::VK_ESCAPE);
  ComPtr<VXRControls::_VXREdit> edit = editOf(top(page).get(), key);
  EXPECT_EQ(edit->ValueText(), shown);
  EXPECT_EQ(edit->ValueError(), VXRControls::vxrErrorNone);
}

TEST_F(OfflineWindowTest, ALockedContainerKeepsTheEditingAndThePages) {
  openCalibrationPage();
  const std::string first = keyOf("upperRange_value");
  const std::string name = first.substr(0, first.find("^I"));
  const std::string second = keyOf("lowerRange_value");
  clickValue(first);
  ASSERT_EQ(currentKey(), first);
  const std::string shown = editOf(top(page).get(), first)->ValueText();
  const double before = stored(name).toR8();
  {
    ComPtr<VXRHartComps::IDDComponents> held =
        static_cast<VXRHCRVH__000Vav::IGuiContainer*>(container)->GetComponentModel(true);
    ASSERT_TRUE(held);
    ui.type("55");
    clickValue(second);
    EXPECT_EQ(currentKey(), first) << "the focus change is refused";
    ui.key(plat::VK_RETURN);
    EXPECT_DOUBLE_EQ(stored(name).toR8(), before) << "Enter does nothing";
    ui.key(plat::VK_ESCAPE);
    EXPECT_EQ(editOf(top(page).get(), first)->ValueText(), shown) << "Escape still restores";
    ui.key(plat::VK_ESCAPE);
    EXPECT_EQ(StdParamProbe::Stack(*page)->Count(), 2) << "the page refuses to close";
    ui.click(windowOf(top(page).get(), keyOf("ProbeModel")));
    EXPECT_EQ(currentKey(), first);
  }
  ui.key(plat::VK_ESCAPE);
  EXPECT_EQ(StdParamProbe::Stack(*page)->Count(), 1) << "unlocked, the page closes";
}

TEST_F(OfflineWindowTest, EveryItemOffersTheInformationEntry) {
  openSecondPage();
  for (const std::string& key : {std::string(kUploadAction)}) {
    ComPtr<plat::Unknown> control = VXRHCRVH__000Ctrl::ToolsModule::controlOf(
        VXRHCRVH__000Ctrl::ToolsModule::PageItem(
            display(page, 1)->Items()->Item(Variant(key)).get())
            .Control()
            .get());
    auto action = plat::query<VXRControls::_VXRMenuItem>(control.get());
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->GetMenuItem(1));
    EXPECT_EQ(action->GetMenuItem(1)->Caption, "?");
  }
  ComPtr<VXRControls::_VXREdit> edit = editOf(top(page).get(), "upperRange_value_1^I0014");
  ASSERT_TRUE(edit->GetMenuItem(1));
  EXPECT_EQ(edit->GetMenuItem(1)->Caption, "?");
}

}  // namespace
}  // namespace param_tests

namespace param_tests {
namespace {

// The tests' driver's root menu on the default page: its edit display of damping and limit.
class EditDisplayPageTest : public ParamPageTest {
 protected:
  void openRoot() {
    testDriverFunction(20);
    open("20", "VXRHCRVTestDriver.Whatever");
    page = pageOf("root_menu");
    ASSERT_TRUE(page);
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 1);
  }
  void openEditDisplay() {
    openRoot();
    if (HasFatalFailure()) return;
    ui.click(windowOf(display(page, 1).get(), "edit_settings^I0003"));
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 2);
  }
  // Types a value into an edit item of the edit display and commits it with Enter.
  void enter(std::string_view key, std::string_view text) {
    top(page)->SetItemFocus(Variant(std::string(key)));
    ui.pump();
    ui.type(text);
    ui.key(plat::VK_RETURN);
  }
  void clickButton(std::string_view name) {
    ComPtr<plat::IDispatch> button =
        top(page)->Buttons()->Item(Variant(std::string(name)))->Control();
    ui.click(static_cast<plat::HWND>(plat::getProperty(button.get(), "hWnd").toI4()),
             plat::vbLeftButton, 3, 3);
  }
  // Damping as stored when the edit display opened, after 7.5 was entered and the button
  // clicked.
  double editDampingAndClose(std::string_view button) {
    openEditDisplay();
    EXPECT_THAT(itemKeys(top(page).get()),
                ::testing::IsSupersetOf({"damping^I0001^EditItem", "limit^I0002^EditItem"}));
    const double opened = stored("damping").toR8();
    enter("damping^I0001^EditItem", "7.5");
    clickButton(button);
    EXPECT_EQ(StdParamProbe::Stack(*page)->Count(), 1) << button << " closes the edit display";
    return opened;
  }
};

TEST_F(EditDisplayPageTest, OkKeepsTheEditedValues) {
  editDampingAndClose("bOk");
  EXPECT_DOUBLE_EQ(stored("damping").toR8(), 7.5);
}

TEST_F(EditDisplayPageTest, CancelPutsBackTheValuesThePageOpenedWith) {
  const double opened = editDampingAndClose("bCancel");
  EXPECT_NE(opened, 7.5);
  EXPECT_DOUBLE_EQ(stored("damping").toR8(), opened);
}

TEST_F(EditDisplayPageTest, AMethodActionRunsOnceThroughTheKernelAndThePageStays) {
  openRoot();
  const std::vector<std::string> before = itemKeys(top(page).get());
  const std::int32_t counter = stored("local_counter").toI4();
  ui.click(windowOf(top(page).get(), "method_calibrate^I0004"));
  EXPECT_EQ(stored("local_counter").toI4(), counter + 1) << "the method ran once";
  EXPECT_EQ(StdParamProbe::Stack(*page)->Count(), 1) << "a method opens no page";
  EXPECT_EQ(itemKeys(top(page).get()), before) << "the menu shown again as it was";
  EXPECT_EQ(StdParamProbe::EnteredMenuName(*page), "");
}

// "edit_range" over the root page: the plain item "mode", the relation "woa_range" of "limit"
// and "damping", and the display item "pv"; "limit" is valid while "mode" is 1.
TEST_F(EditDisplayPageTest, AWriteAsOneGroupKeepsThePageUntilEveryMemberIsEntered) {
  openRoot();
  const auto definition = [](std::string_view name, VXRHartTypes::enumDDObjectKind kind) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, kind);
    return d;
  };
  ComPtr<VXRHartComps::IDDComponents> model = container->ComponentModel();
  model->DDWorkerDB()->WriteValue(definition("mode", VXRHartTypes::ddoKVariableDef).get(),
                                  Variant(1));
  // Started through the kernel and built as the page builds an edit display it entered (no menu
  // of the driver holds this one).
  ComPtr<VXRHartTypes::_CObject> shown =
      model->DDKernel()
          ->StartEditDisplay(definition("edit_range", VXRHartTypes::ddoKEditDisplayDef).get())
          ->MakeObject();
  model = nullptr;
  std::int16_t refreshed = 0;
  VXRHCRVH__000Ctrl::ToolsModule::ShowDDObject(StdParamProbe::Stack(*page), shown.get(),
                                               static_cast<VXRHCRVH__000Vav::IGuiCtrl*>(page),
                                               refreshed);
  ui.pump();
  ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 2);
  const std::vector<std::string> keys = itemKeys(top(page).get());
  ASSERT_EQ(keys.size(), 4u);
  // Which of the page's items are enabled, in order, then the OK and the Cancel button.
  const auto enabled = [&] {
    std::vector<bool> out;
    VXRControls::_clsVXRCollection* items = top(page)->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      out.push_back(
          plat::getProperty(VXRHCRVH__000Ctrl::ToolsModule::PageItem(items->Item(Variant(i)).get())
                                .Control()
                                .get(),
                            "Enabled")
              .toBool());
    VXRControls::_clsVXRButtons* buttons = top(page)->Buttons();
    for (std::int32_t i = 1; i <= buttons->Count(); ++i)
      out.push_back(
          plat::getProperty(buttons->Item(Variant(i))->Control().get(), "Enabled").toBool());
    return out;
  };
  struct Step {
    std::size_t item;
    std::vector<bool> enabled;  // mode, limit, damping, pv, OK, Cancel
  };
  const Step steps[] = {
      {0, {true, true, true, true, true, true}},     // a plain item: nothing held
      {1, {false, true, true, false, false, true}},  // the first member holds the page
      {2, {true, true, true, true, true, true}},     // the last one completes the group
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(keys[s.item]);
    clickValue(keys[s.item]);
    EXPECT_EQ(currentKey(), keys[s.item]);
    EXPECT_EQ(enabled(), s.enabled);
  }
}

}  // namespace
}  // namespace param_tests
