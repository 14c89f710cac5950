// The page build: the item rules, what is skipped, the progress window, a nested build, a
// second Initialize, the failures that end the build and those that leave one item out, and the
// members that reach only module controls.
#include "guifw/displaydlg/tests/display_dialog_probe.h"
#include "guifw/displaydlg/tests/page_fixture.h"

namespace {

using namespace display_dialog_testing;
using CRVH__000DtmDisplayDlgCtrl::ItemKind;
using CRVH__000DtmDisplayDlgCtrl::MapItemKind;

class PageBuild : public PageFixture {};

TEST(PageItemRules, ParTypeAndStyleGiveTheControlKind) {
  struct Case {
    std::int32_t parType, style, modelType, varType, handling, ctrlType;
  };
  const std::int32_t F = guixml::TYPE_DD_FLOAT, B = guixml::TYPE_DD_BIT_ENUM16;
  const Case cases[] = {
      {guixml::PAR_VARIABLE, guixml::CTRL_VAR_EDIT, F, F, 1, contract::CONTROL_EDIT},
      {guixml::PAR_VARIABLE, guixml::CTRL_VAR_EDIT, B, B, 1, contract::CONTROL_CHECKBOX},
      {guixml::PAR_VARIABLE, guixml::CTRL_VAR_STATIC, F, F, 1, contract::CONTROL_STATIC},
      {guixml::PAR_VARIABLE, guixml::CTRL_VAR_RADIO, F, F, 1, contract::CONTROL_RADIO},
      {guixml::PAR_VARIABLE, guixml::CTRL_VAR_CHECKBOX, F, F, 1, contract::CONTROL_CHECKBOX},
      {guixml::PAR_VARIABLE, guixml::CTRL_VAR_LIST, F, F, 1, contract::CONTROL_LIST},
      {guixml::PAR_VARIABLE, guixml::CTRL_VAR_COMBO, F, F, 1, contract::CONTROL_COMBO},
      {guixml::PAR_VARIABLE, guixml::CTRL_VAR_LED, F, F, 1, contract::CONTROL_LED},
      {guixml::PAR_VARIABLE, guixml::CTRL_MET_BUTTON, F, F, 1, contract::CONTROL_UNKNOWN},
      {guixml::PAR_METHODE, guixml::CTRL_MET_BUTTON, 0, guixml::TYPE_DD_BUTTON, 1,
       contract::CONTROL_BUTTON},
      {guixml::PAR_METHODE, guixml::CTRL_VAR_EDIT, F, F, 1, contract::CONTROL_UNKNOWN},
      {guixml::PAR_MODULE, 0, F, guixml::TYPE_DD_MODULE, 1, contract::CONTROL_MODULE},
      {guixml::PAR_IMAGE, 0, F, guixml::TYPE_DD_IMAGE, 1, contract::CONTROL_UNKNOWN},
      {guixml::PAR_EMPTYELEMENT, guixml::CTRL_EMPTYFIELD, F, guixml::TYPE_DD_EMPTYFIELD, 1,
       contract::CONTROL_EMPTYFIELD},
      {guixml::PAR_EMPTYELEMENT, guixml::CTRL_NEWCOLUMN, F, guixml::TYPE_DD_NEWCOLUMN, 1,
       contract::CONTROL_NEWCOLUMN},
      {guixml::PAR_EMPTYELEMENT, guixml::CTRL_VAR_EDIT, F, 0, 1, contract::CONTROL_UNKNOWN},
      {guixml::PAR_HEADLINE, 0, F, guixml::TYPE_DD_VISIBLE_STR, 0, contract::CONTROL_HEADLINE},
      {guixml::PAR_META, 0, F, 0, 1, contract::CONTROL_UNKNOWN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parType << " " << c.style);
    const ItemKind k = MapItemKind(c.parType, c.style, ItemKind{c.modelType, 1, 0});
    EXPECT_EQ(k.varType, c.varType);
    EXPECT_EQ(k.handlingType, c.handling);
    EXPECT_EQ(k.ctrlType, c.ctrlType);
  }
  const std::pair<std::int32_t, std::int32_t> types[] = {{0, 0},   {1, 1},  {26, 26}, {27, 34},
                                                         {35, 42}, {36, 0}, {-1, 0}};
  for (const auto& [sdkType, varType] : types)
    EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::VarTypeOfSdkType(sdkType), varType) << sdkType;
}

TEST_F(PageBuild, DuplicatesAndDynamicIdentifiersAreLeftOut) {
  page({{"v"},
        {"v"},
        {"m", guixml::PAR_MODULE, 0},
        {"m", guixml::PAR_MODULE, 0},
        {"i", guixml::PAR_IMAGE, 0},
        {"i", guixml::PAR_IMAGE, 0},
        {"h", guixml::PAR_HEADLINE, 0},
        {"h", guixml::PAR_HEADLINE, 0},
        {"e", guixml::PAR_EMPTYELEMENT, guixml::CTRL_EMPTYFIELD},
        {"e", guixml::PAR_EMPTYELEMENT, guixml::CTRL_EMPTYFIELD},
        {"__1"},
        {"__"},
        {"_1"},
        {"__x"}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(listed(), (std::vector<std::string>{"v", "m", "m", "i", "i", "h", "h", "e", "e", "__",
                                                "_1", "__x"}));
  EXPECT_TRUE(observing());
  // Every control got its set-up in order; the empty fields none.
  EXPECT_EQ(script().callsOf("v", "SetType"), (std::vector<std::string>{"v SetType 2 1 2"}));
  EXPECT_TRUE(script().callsOf("e", "SetType").empty());
  EXPECT_EQ(script().callsOf("m", "OnConnectionStatusChange").size(), 2u);
}

TEST_F(PageBuild, TheProgressWindowGetsTheRangeAStepPerItemAndTheEnd) {
  page({{"a"}, {"a"}, {"__1"}, {"n", guixml::PAR_EMPTYELEMENT, guixml::CTRL_NEWCOLUMN}, {"b"}});
  const plat::HWND progress = recorder();
  ASSERT_FALSE(plat::failed(initialize(lib::DISPLAY_CUSTOM, progress)));
  const std::vector<Sent> expected = {{plat::PBM_SETRANGE, 0, 5 << 16}, {plat::PBM_SETSTEP, 1, 0},
                                      {plat::PBM_STEPIT, 0, 0},         {plat::PBM_STEPIT, 0, 0},
                                      {plat::PBM_STEPIT, 0, 0},         {plat::PBM_STEPIT, 0, 0},
                                      {plat::PBM_STEPIT, 0, 0},         {plat::PBM_SETPOS, 5, 0}};
  EXPECT_EQ(sentMessages(), expected);
}

TEST_F(PageBuild, AnInitializeInsideARunningBuildAsksForOneMoreBuild) {
  page({{"a"}, {"b"}});
  HRESULT nested = S_OK;
  int runs = 0;
  script().during["b"] = [&] {
    if (runs++ == 0) nested = initialize();
  };
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(nested, plat::S_FALSE);
  std::vector<std::string> reads;
  for (const std::string& c : model->calls())
    if (c.rfind("GetDisplayItems", 0) == 0) reads.push_back(c);
  EXPECT_EQ(reads.size(), 2u);
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(script().callsOf("a", "Disconnect").size(), 1u);  // the first page's control went
}

TEST_F(PageBuild, ASecondInitializeBuildsThePageOfTheFirstAgain) {
  page({{"a"}});
  ASSERT_FALSE(plat::failed(initialize()));
  model->clearCalls();
  ASSERT_FALSE(plat::failed(initialize(lib::DISPLAY_CUSTOM, 0, "other", "othermenu", "other")));
  EXPECT_EQ(model->calls(),
            (std::vector<std::string>{"GetDisplayItems mod disp", "GetParameterType a 2"}));
  EXPECT_EQ(listed(), (std::vector<std::string>{"a"}));
}

class PageBuildFailure : public PageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PageBuildFailure, EndsTheCallWithoutLayoutOrObservers) {
  page({{"a"}, {"b"}});
  HRESULT expected = S_OK;
  switch (GetParam()) {
    case 0:
      plat::removeClass(TestConverter::clsid);
      expected = plat::REGDB_E_CLASSNOTREG;
      break;
    case 1:
      model->answer("GetDisplayItems", plat::E_ACCESSDENIED);
      expected = plat::E_ACCESSDENIED;
      break;
    case 2:
      model->answer("GetParameterType", plat::E_UNEXPECTED);
      expected = plat::E_UNEXPECTED;
      break;
    case 3:
      model->answer("GetModuleFeature", plat::E_OUTOFMEMORY);
      expected = plat::E_OUTOFMEMORY;
      break;
    case 4:
      model->page->items = Variant("no table");
      expected = plat::E_FAIL;  // no controls: the layout fails
      break;
  }
  dialog().DisplayActivation(1);
  EXPECT_EQ(initialize(), expected);
  EXPECT_TRUE(listed().empty());
  EXPECT_FALSE(observing());
  EXPECT_TRUE(managerCalls("Enable").empty());
}
INSTANTIATE_TEST_SUITE_P(EachCall, PageBuildFailure, ::testing::Range(0, 5));

TEST_F(PageBuild, AnItemThatCannotBeSetUpIsLeftOutAndTheRestIsObserved) {
  page({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
  script().failing["c"] = "SetVariableInfo";
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "d", "e"}));
  EXPECT_EQ(script().callsOf("c", "Disconnect").size(), 1u);
  EXPECT_TRUE(observing());
  for (const char* id : {"a", "b", "d", "e"})
    EXPECT_EQ(manager->enabled(sdk::sdkAToffline, id, sdk::sdkAOValidity), 1) << id;
  EXPECT_EQ(manager->enabled(sdk::sdkAToffline, "c", sdk::sdkAOValidity), 0);
  EXPECT_EQ(manager->enabled(sdk::sdkAToffline, "menu", sdk::sdkAOMenuItemsExt), 1);
}

TEST_F(PageBuild, ItemsOfControlsThatCannotBeMadeAreLeftOut) {
  page({{"a"}, {"x", guixml::PAR_VARIABLE, guixml::CTRL_VAR_STATIC}, {"b"}});
  model->parameters["x"].type = guixml::TYPE_DD_DATE;
  script().progIds[guixml::TYPE_DD_DATE] = "DisplayDlgTests.NotInstalled";
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b"}));
  // A field of the wrong type ends only its item.
  model->page->items = pageOf({{"a"}, {"z"}, {"b"}});
  model->page->items.arrayForWrite().put(1, 6, Variant("not a number"));
  ASSERT_FALSE(plat::failed(dialog().SetType(guixml::TYPE_DD_INT8, 0)));
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(PageBuild, ModuleControlsAloneHearOfConnectionsLocksAndTheFunction) {
  page({{"v"}, {"m", guixml::PAR_MODULE, guixml::CTRL_MOD_BUTTON, "Some.Module"}});
  Dialog& d = dialog();
  d.OnConnectionStatusChange("bus1", 0);
  d.SetFunctionID(20200);
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(script().callsOf("m", "OnConnectionStatusChange"),
            (std::vector<std::string>{"m OnConnectionStatusChange bus1 0"}));
  EXPECT_EQ(script().callsOf("m", "SetFunctionID"),
            (std::vector<std::string>{"m SetFunctionID 20200"}));
  EXPECT_EQ(script().callsOf("m", "SetFontInfo").size(), 1u);
  d.OnConnectionStatusChange("bus2", 1);
  d.LockGUI();
  d.UnlockGUI();
  EXPECT_EQ(script().callsOf("m", "OnConnectionStatusChange").back(),
            "m OnConnectionStatusChange bus2 1");
  EXPECT_EQ(script().callsOf("m", "LockGUI").size(), 1u);
  EXPECT_EQ(script().callsOf("m", "UnlockGUI").size(), 1u);
  for (const char* member : {"OnConnectionStatusChange", "LockGUI", "UnlockGUI", "SetFunctionID"})
    EXPECT_TRUE(script().callsOf("v", member).empty()) << member;
  // Language and style reach every listed control; a new style lays the page out again.
  d.OnLanguageIDChange(nullptr);
  EXPECT_EQ(script().callsOf("v", "OnLanguageIDChange").size(), 1u);
  const std::size_t layouts = script().callsOf("v", "SetLayout").size();
  d.SetDisplayStyle(0);
  EXPECT_EQ(script().callsOf("v", "SetLayout").size(), layouts);
  d.SetDisplayStyle(2);
  EXPECT_EQ(script().callsOf("v", "SetDisplayStyle").back(), "v SetDisplayStyle 2");
  EXPECT_GT(script().callsOf("v", "SetLayout").size(), layouts);
}

TEST_F(PageBuild, ConfirmationStaysOnForAnotherLetterCase) {
  model->moduleFeatures["mod|DisplayConfirmation"] = "disabled";
  page({{"a"}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_TRUE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::displayConfirmation(dialog()));
  EXPECT_EQ(script().callsOf("a", "SetDisplayConfirmation").back(), "a SetDisplayConfirmation -1");
}

TEST_F(PageBuild, ConfirmationIsOffOnlyForDisabledExactly) {
  model->moduleFeatures["mod|DisplayConfirmation"] = "Disabled";
  page({{"a"}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_FALSE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::displayConfirmation(dialog()));
  EXPECT_EQ(script().callsOf("a", "SetDisplayConfirmation").back(), "a SetDisplayConfirmation 0");
}

TEST_F(PageBuild, MenuRecordsAreTheMenusVariablesReadOnce) {
  model->menuItems =
      testing_support::ScriptedGuiXmlModel::table({{Variant("a"), Variant("disp")},
                                                   {Variant("meth"), Variant("disp")},
                                                   {Variant("__1"), Variant("other")},
                                                   {Variant("gone"), Variant("disp")}});
  model->itemTypes["a"] = guixml::ITEM_VARIABLE;
  model->itemTypes["meth"] = guixml::ITEM_METHOD;
  model->itemTypes["__1"] = guixml::ITEM_VARIABLE;
  page({{"a"}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::menuRecordIds(dialog()),
            (std::vector<std::string>{"a", "__1"}));
}

TEST_F(PageBuild, AfterDisconnectNothingIsBuiltAgain) {
  page({{"a"}, {"b"}});
  ASSERT_FALSE(plat::failed(shown()));
  dialog().Disconnect();
  EXPECT_TRUE(listed().empty());
  EXPECT_TRUE(managerCalls("Detach").size() >= 3u);  // two validity links and the menu's
  EXPECT_EQ(manager->enabled(sdk::sdkAToffline, "a", sdk::sdkAOValidity), 0);
  model->clearCalls();
  EXPECT_EQ(initialize(), plat::S_FALSE);
  EXPECT_TRUE(model->calls().empty());
  EXPECT_TRUE(listed().empty());
}

TEST_F(PageBuild, RestoreFocusHandsTheRememberedWindowToTheCommandWindow) {
  page({{"a"}});
  ASSERT_FALSE(plat::failed(shown()));
  const plat::HWND remembered = hosted("a")->window;
  sentMessages().clear();
  EXPECT_EQ(dialog().RestoreFocus(static_cast<std::int32_t>(remembered)), S_OK);
  EXPECT_TRUE(sentMessages().empty());
  EXPECT_EQ(dialog().RestoreFocus(0), S_OK);
  ASSERT_EQ(sentMessages().size(), 1u);
  EXPECT_EQ(sentMessages()[0].msg, static_cast<plat::UINT>(guixml::WM_KW_SETFOCUS));
  EXPECT_EQ(sentMessages()[0].lParam, static_cast<plat::LPARAM>(remembered));
  EXPECT_EQ(dialog().RestoreFocus(0), S_OK);  // forgotten
  EXPECT_EQ(sentMessages().size(), 1u);
}

}  // namespace
