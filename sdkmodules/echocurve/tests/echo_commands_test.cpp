// The echo curve control's commands and device variables: the echo list mode written through
// the manager's DD processing and read back by the observation, the echo rejection function,
// the two check boxes, Save and Print by the header variables, the disabled functions, the
// captions of each language and the read indicator.
#include "platform/win/win.h"
#include "sdkmodules/echocurve/tests/echo_control_fixture.h"

namespace echo_control_tests {
namespace {

// The DD processing that writes the value to the device's echo list mode.
Lines echoModeWrite(int value) {
  return {"StartMenu echo_mode_menu", "EnterMenuObject echo_mode_menu echo_list_mode",
          "ExecuteMenuObject echo_mode_menu echo_list_mode " + std::to_string(value),
          "ExitMenuObject echo_mode_menu echo_list_mode", "ExitMenu echo_mode_menu"};
}

class EchoCommands : public EchoControlTest {
 protected:
  EchoCommands() {
    for (const char* name : {"echo_mode_menu", "echo_profile_menu", "copy_EchoList"})
      manager->knows(sdk::sdkATonline, name);
  }
  // The DD processing the manager was asked for.
  Lines processing() {
    Lines out;
    for (const std::string& c : managerCalls())
      for (const char* member :
           {"StartMenu", "EnterMenuObject", "ExecuteMenuObject", "ExitMenuObject", "ExitMenu"})
        if (c.starts_with(std::string(member) + " ")) out.push_back(c);
    return out;
  }
  // The user moves the mode list's selection with the arrow key.
  void chooseMode(int vk) {
    plat::callByName(control->Controls().Extender("cbxChangeMode").get(), "SetFocus");
    ui.key(vk);
  }
  std::int32_t modeShown() { return property("cbxChangeMode", "ListIndex").toI4(); }
  // The text of the mode list's selected item.
  std::string modeText() {
    return plat::getProperty(item("cbxChangeMode"), "List", {Variant(modeShown())}).toText();
  }
  bool levelScaleShown() { return chartGet(item("Scale1"), sc::Mirrored).toBool(); }
  // Whether the indicator shows the picture of the indicator list at that number (from 1).
  bool indicatorShows(std::int32_t number) {
    const ComPtr<plat::Unknown> images =
        plat::getProperty(item("imgListIndicator"), "ListImages").object();
    const ComPtr<plat::Unknown> image =
        plat::callByName(images.get(), "Item", {Variant(number)}).object();
    return property("imgIndicator", "Picture").objectPtr() ==
           plat::getProperty(image.get(), "Picture").objectPtr();
  }
};

TEST_F(EchoCommands, ChoosingLevelWritesOneOnceAndTheObservedAnswerWritesNothing) {
  TKCVEchoCtrl& c = ready();
  push("echo_list_mode", Variant(0));
  EXPECT_EQ(modeShown(), 0) << "the device's distance mode";
  EXPECT_FALSE(EchoControlProbe::levelScale(c));
  EXPECT_TRUE(processing().empty()) << "the device's own mode is not written back";
  chooseMode(plat::VK_DOWN);
  EXPECT_EQ(modeShown(), 1);
  EXPECT_TRUE(EchoControlProbe::levelScale(c)) << "the axis follows at once";
  EXPECT_EQ(processing(), echoModeWrite(1));
  push("echo_list_mode", Variant(1));
  EXPECT_TRUE(processing().empty()) << "the answer selects the item again without a write";
  EXPECT_EQ(modeShown(), 1);
  push("echo_list_mode", Variant(7));
  EXPECT_EQ(modeShown(), 1) << "a mode that is no item leaves the list as it is";
}

// A model whose device lists levels with 0 and distances with 1, as its messages file says: the
// device's 0 shows the level scale, and choosing distance writes 1.
TEST_F(EchoCommands, ADeviceThatListsLevelsWithZeroShowsItsZeroAsLevelAndDistanceWritesOne) {
  std::string messages(kEchoTestMessages);
  messages.insert(messages.find("</Root>"),
                  "<VAR_VALUES><VarValue id=\"VarValue.EchoListMode.Distance\">1</VarValue>"
                  "<VarValue id=\"VarValue.EchoListMode.Level\">0</VarValue></VAR_VALUES>");
  folder.make("CVEchoMessages.xml", messages);
  TKCVEchoCtrl& c = ready();
  push("echo_list_mode", Variant(1));
  EXPECT_EQ(modeText(), "Distance");
  EXPECT_FALSE(EchoControlProbe::levelScale(c));
  EXPECT_FALSE(levelScaleShown());
  push("echo_list_mode", Variant(0));
  EXPECT_EQ(modeShown(), 1);
  EXPECT_EQ(modeText(), "Level") << "the item of lblScaleLevel";
  EXPECT_TRUE(EchoControlProbe::levelScale(c));
  EXPECT_TRUE(levelScaleShown()) << "the level scale";
  EXPECT_TRUE(processing().empty()) << "the device's own mode is not written back";
  chooseMode(plat::VK_UP);
  EXPECT_EQ(modeText(), "Distance");
  EXPECT_FALSE(levelScaleShown()) << "the axis follows at once";
  EXPECT_EQ(processing(), echoModeWrite(1)) << "distance is the device's 1, written once";
  push("echo_list_mode", Variant(1));
  EXPECT_TRUE(processing().empty()) << "the answer selects the item again without a write";
  EXPECT_EQ(modeText(), "Distance");
  chooseMode(plat::VK_DOWN);
  EXPECT_EQ(processing(), echoModeWrite(0)) << "level is the device's 0";
  push("echo_list_mode", Variant(0));
  EXPECT_TRUE(processing().empty());
  EXPECT_TRUE(levelScaleShown());
  push("echo_list_mode", Variant(2));
  EXPECT_EQ(modeText(), "Level") << "a value that means neither leaves the list as it is";
  ASSERT_EQ(module->OnLanguageIDChange("de"), plat::S_OK);
  EXPECT_EQ(modeText(), "Füllstand") << "refilled, the list keeps the device's level";
  EXPECT_TRUE(processing().empty());
}

TEST_F(EchoCommands, RefillingTheListWritesNothingAndKeepsTheChoice) {
  TKCVEchoCtrl& c = ready();
  push("echo_list_mode", Variant(0));
  managerCalls();
  ASSERT_EQ(module->OnLanguageIDChange("de"), plat::S_OK);
  EXPECT_EQ(plat::getProperty(item("cbxChangeMode"), "List", {Variant(0)}).toText(), "Distanz");
  EXPECT_EQ(plat::getProperty(item("cbxChangeMode"), "List", {Variant(1)}).toText(), "Füllstand");
  EXPECT_EQ(modeShown(), 0);
  if (kKestrelBuild)
    push("level_units", Variant(47));
  else
    EXPECT_EQ(bo->client->OnUnitsChanged(TKCRVCOMMONBOLibrary::unit_in_H), plat::S_OK);
  EXPECT_EQ(modeShown(), 0);
  EXPECT_FALSE(EchoControlProbe::levelScale(c));
  EXPECT_TRUE(processing().empty());
}

TEST_F(EchoCommands, WithoutTheHelperMenuTheAxisFollowsAndNothingIsWritten) {
  std::string messages(kEchoTestMessages);
  const std::string helper =
      "<VarName id=\"VarName.Menu_EchoListMode_Helper\">echo_mode_menu</VarName>";
  messages.erase(messages.find(helper), helper.size());
  folder.make("CVEchoMessages.xml", messages);
  TKCVEchoCtrl& c = ready();
  chooseMode(plat::VK_UP);
  EXPECT_EQ(modeShown(), 0);
  EXPECT_FALSE(EchoControlProbe::levelScale(c));
  EXPECT_FALSE(chartGet(item("Scale1"), sc::Mirrored).toBool()) << "the distance scale";
  EXPECT_TRUE(processing().empty());
}

TEST_F(EchoCommands, EchoRejRunsTheCopyMethodWhereTheDeviceHasItAndAsksForTheFunction) {
  ready();
  click("cmdTR");
  const Lines calls = manager->calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "RequestModule 5000") << "the function asked for after the method";
  EXPECT_EQ(
      processing(),
      (Lines{"StartMenu echo_profile_menu", "EnterMenuObject echo_profile_menu copy_EchoList",
             "ExecuteMenuObject echo_profile_menu copy_EchoList 0",
             "ExitMenuObject echo_profile_menu copy_EchoList", "ExitMenu echo_profile_menu"}));
}

// A device without the echo profile menu: no method runs, the function is still asked for.
TEST_F(EchoControlTest, EchoRejWithoutTheProfileMenuStillAsksForTheFunction) {
  started();
  finished();
  managerCalls();
  click("cmdTR");
  const Lines calls = managerCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "RequestModule 5000"), calls.end());
  for (const std::string& call : calls) EXPECT_FALSE(call.starts_with("StartMenu")) << call;
}

TEST_F(EchoCommands, TheCheckBoxesReachOnlyABusinessObjectThatIsThere) {
  manager->moduleLater(std::string(TKCRVCOMMONBOLibrary::kModuleIdentifier));
  started();
  click("chkCyclicUpdate");
  click("chkDisplayEchoRejection");
  EXPECT_EQ(property("chkCyclicUpdate", "Value").toI4(), 1);
  EXPECT_TRUE(bo->take().empty()) << "no business object yet: nothing";
  manager->deliverModule(std::string(TKCRVCOMMONBOLibrary::kModuleIdentifier),
                         ComPtr<plat::Unknown>(bo));
  bo->take();
  click("chkCyclicUpdate");
  click("chkCyclicUpdate");
  click("chkDisplayEchoRejection");
  click("chkDisplayEchoRejection");
  EXPECT_EQ(bo->take(), (Lines{"SetCyclicMode 7 0", "SetCyclicMode 7 -1", "SetTargetRejection 7 0",
                               "SetTargetRejection 7 -1"}));
}

TEST_F(EchoCommands, SaveAndPrintWaitForTheHeaderVariablesAndThePrivateDialogs) {
  TKCVEchoCtrl& c = ready();
  const auto saveAndPrint = [&] { return enabled("cmdSave") && enabled("cmdPrint"); };
  EXPECT_FALSE(saveAndPrint());
  push("serial_number", Variant(4711));
  push("tag", Variant("TANK-1"));
  EXPECT_FALSE(saveAndPrint()) << "the descriptor is still unknown";
  push("descriptor", Variant(""));
  EXPECT_TRUE(saveAndPrint()) << "known once, even empty";
  EXPECT_TRUE(EchoControlProbe::printSaveAllowed(c));
  EXPECT_EQ(EchoControlProbe::serialNumber(c), "4711");
  EXPECT_EQ(EchoControlProbe::tag(c), "TANK-1");
  manager->privateDialogs(false);
  push("tag", Variant("TANK-2"));
  EXPECT_FALSE(saveAndPrint()) << "the manager's answer turned";
  manager->privateDialogs(true);
  click("cmdRefresh");
  EXPECT_FALSE(saveAndPrint()) << "a read disables them";
  finished();
  EXPECT_TRUE(saveAndPrint());
  EXPECT_TRUE(enabled("cmdComments"));
}

TEST_F(EchoCommands, TheEchoRejectionFunctionAmongTheDisabledOnesDisablesEchoRej) {
  TKCVEchoCtrl& c = ready();
  const struct Case {
    const char* ids;
    bool disabled;
  } cases[] = {{"", false},     {"4999,20000", false}, {"1,500,2", false},
               {"15000", true}, {"20000;5000", true},  {"50001", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ids);
    push("__VXR__DISABLEDFUNCTIONIDS", Variant(k.ids));
    EXPECT_EQ(EchoControlProbe::echoRejectionDisabled(c), k.disabled);
    EXPECT_EQ(enabled("cmdTR"), !k.disabled);
    click("cmdRefresh");
    finished();
    EXPECT_EQ(enabled("cmdTR"), !k.disabled) << "the end of a read keeps it";
  }
}

TEST_F(EchoCommands, ALanguageChangeRelabelsEveryControlOfTheMessages) {
  started();
  const std::pair<const char*, const char*> english[] = {
      {"lblHeader", "Echo Curve"},
      {"lblEchoCurvePoints", "Echo curve"},
      {"cmdRefresh", "Refresh"},
      {"chkDisplayEchoRejection", "Show echo rejection"},
      {"cmdComments", "Comments"},
      {"cmdTR", "Echo Rej"},
      {"chkCyclicUpdate", "Cyclic Update"},
      {"lblXCaption", "[m]"}};
  for (const auto& [name, text] : english) EXPECT_EQ(caption(name), text) << name;
  ASSERT_EQ(module->OnLanguageIDChange("de"), plat::S_OK);
  const std::pair<const char*, const char*> german[] = {
      {"lblHeader", "Echokurve"},
      {"lblEchoCurvePoints", "Echokurve (de)"},
      {"lblPeakThreashold", "Spitzenschwelle"},
      {"lblEchoRejectionCurve", "Störechokurve"},
      {"lblBlockingDistancePosition", "Blockdistanz"},
      {"lblMediaPosition", "Position des Mediums"},
      {"lblLevelOffset", "Füllstandsversatz"},
      {"cmdRefresh", "Aktualisieren"},
      {"cmdSave", "Speichern"},
      {"cmdPrint", "Drucken"},
      {"cmdZoomIn", "Vergrößern"},
      {"cmdZoomOut", "Verkleinern"},
      {"chkDisplayEchoRejection", "Störechos zeigen"},
      // The designed captions stay; the unit has no German text, so the English one shows.
      {"cmdComments", "Comments"},
      {"cmdTR", "Echo Rej"},
      {"chkCyclicUpdate", "Cyclic Update"},
      {"lblXCaption", "[m]"},
  };
  for (const auto& [name, text] : german) EXPECT_EQ(caption(name), text) << name;
  EXPECT_EQ(chartGet(item("Scale2"), sc::Caption).toText(), "Amplitude (de)");
}

TEST_F(EchoCommands, TheIndicatorLightsForEachPartAndForAnErrorThenGoesOff) {
  host();
  ui.advance(700);
  EXPECT_TRUE(indicatorShows(1));
  EXPECT_FALSE(property("tmrOffIndicator", "Enabled").toBool()) << "the designed tick, once";
  started();
  summary();
  ASSERT_EQ(part(echoArray({10, 20})), plat::S_OK);
  EXPECT_TRUE(indicatorShows(2));
  EXPECT_EQ(property("tmrOffIndicator", "Interval").toI4(), 500);
  ui.advance(499);
  EXPECT_TRUE(indicatorShows(2));
  ui.advance(1);
  EXPECT_TRUE(indicatorShows(1));
  ASSERT_EQ(bo->client->OnErrorInfo(Variant(7)), plat::S_OK);
  EXPECT_TRUE(indicatorShows(3));
  ui.advance(999);
  EXPECT_TRUE(indicatorShows(3));
  ui.advance(1);
  EXPECT_TRUE(indicatorShows(1));
}

}  // namespace
}  // namespace echo_control_tests
