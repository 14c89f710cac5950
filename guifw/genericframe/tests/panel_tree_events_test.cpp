// The panel manager's share of the navigation tree, on the real presentation model of a test
// description, a recording navigation control and the scripted SDK manager: the DD menus
// entered and left along the selected page's path, the observers of expanded and collapsed
// items, generated menu elements renamed and shown after a delivered menu, the navigation bar's
// commands and the help commands.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/src/tree_callbacks.h"
#include "guifw/genericframe/tests/frame_description.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/presentation_model_probe.h"
#include "guifw/genericframe/tests/recording_navigation.h"
#include "guifw/genericframe/tests/tree_callbacks_probe.h"
#include "guifw/genericframe/tests/tree_link_probe.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/win/win.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/gui_description_files.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

using namespace CRVH__000GenericDtmFrame;
using frame_testing::RecordingNavigation;
using plat::ComPtr;
using plat::Variant;
using Calls = std::vector<std::string>;
namespace sdk = SdkTypeCatalog;

// The frame's test tree with what these tests need beside it: "mode" has a conditional
// enumeration, the menu "basic" and its variables name a page with a validity reference, and
// "distance" is what the device currently calls the generated "__12".
std::string treeAreas() {
  std::string areas = frame_testing::kFrameAreas;
  const auto replace = [&](const std::string& from, const std::string& to) {
    areas.replace(areas.find(from), from.size(), to);
  };
  replace(R"(<DATATYPE STORAGE="STATIC" SIZE_IN_BIT="8">)",
          R"(<DATATYPE COND="2" STORAGE="STATIC" SIZE_IN_BIT="8">)");
  replace(R"(<MENU MENU_REF="basic"/>)", R"(<MENU MENU_REF="basic" PARDIS_REF="pLevel"/>)");
  replace("</NAVIGATION_AREA>", R"(</NAVIGATION_AREA><PARDIS_AREA>
      <PARDIS_DEC PARDIS_ID="pLevel" xsi:type="dn:custompardisdecType" VALIDITY_ID="levelShown"/>
      </PARDIS_AREA>)");
  return areas + R"(
  <VAR_DEC VAR_ID="distance"><DATATYPE STORAGE="DYNAMIC" SIZE_IN_BIT="32">DD_FLOAT</DATATYPE>
    <MODIFIER HANDLING="READONLY"/></VAR_DEC>)";
}

// Handles the recording navigation control gives the test tree, module 0 then module 1.
enum Handle : std::int32_t {
  kSetup = 0,      // root menu
  kBasic = 1,      // menu below setup
  kLevel = 2,      // variable in basic
  kGenerated = 3,  // "__12" in basic
  kState = 4,      // variable in setup
  kReset = 5,      // method
  kLink = 6,       // module link "diagnosis"
  kStatus = 7,     // root menu of module 1
  kMode = 8,       // variable in status
};

std::string treeTexts() {
  std::string texts = frame_testing::kFrameTexts;
  const std::string distance = R"(<ID NAME="distance"><LABEL>Distance to surface</LABEL></ID>)";
  texts.insert(texts.find("</SCOPE>"), distance);
  return frame_testing::compactTexts(texts);
}

class PanelTreeTest : public ::testing::Test {
 protected:
  PanelTreeTest() {
    files.write("vadade.xml", testing_support::description(treeAreas(), "loose.xsd"));
    files.write("vadadeloc.xml", testing_support::localisation(treeTexts(), "looseloc.xsd"));
    PresentationModelProbe::setEnvironment(
        presentation(), [this](std::string_view name) -> std::optional<std::string> {
          if (name == "HELPDIR") return help.path();
          return std::nullopt;
        });
  }

  CGuiPresentationModel& presentation() { return PanelManagerProbe::presentationModel(panels); }

  void load(const std::string& init = "") {
    ASSERT_EQ(
        presentation().Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0, init),
        plat::S_OK);
    presentation().SetNavigationCtrl(nav.get());
    ASSERT_EQ(presentation().LoadModules(nullptr, "en"), plat::S_OK);
    for (const char* name : {"setup", "basic", "level", "__12", "distance", "state", "reset",
                             "diagnosis", "status", "mode", "levelShown"}) {
      manager->knows(sdk::sdkAToffline, name);
      manager->knows(sdk::sdkATonline, name);
    }
    panels.SetSdkContext("frame", 1, init, manager.get());
    auto status = plat::makeObject<testing_support::RecordingStatus>();
    manager->RequestModule("LabelModule", status.get());
    panels.SetLabelModule(plat::query<sdk::ISDKLabelModule>(status->result.object()).get());
    nav->calls.clear();
    manager->clearCalls();
  }

  // The message as the control chains it; the answer, with whether it was handled.
  plat::LRESULT send(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     bool expectHandled = true) {
    plat::LRESULT result = -7;
    EXPECT_EQ(panels.ProcessWindowMessage(0, msg, wParam, lParam, result), expectHandled) << msg;
    return result;
  }

  Calls managerCalls(std::string_view prefix = "") {
    Calls out;
    for (const std::string& c : manager->calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    manager->clearCalls();
    return out;
  }
  Calls navCalls() {
    Calls c = nav->calls;
    nav->calls.clear();
    return c;
  }
  CGuiTreeItem& item(std::int32_t module, std::int32_t handle) {
    CGuiTreeItem* found = nullptr;
    EXPECT_EQ(presentation().FindItem(module, handle, &found), 0) << handle;
    static CGuiTreeItem none;
    return found ? *found : none;
  }

  testing_support::RegisteredServers servers_{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader"}};
  testing_support::DescriptionFolder files;
  testing_support::TempFolder help;
  ComPtr<RecordingNavigation> nav = plat::makeObject<RecordingNavigation>();
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  CGuiPanelManager panels;
};

// ---- the SDK menu path ---------------------------------------------------------------------

TEST_F(PanelTreeTest, APageEntersItsMenusRootFirstAndAnotherModulesPageLeavesThemInReverse) {
  load();
  struct Step {
    const char* what;
    std::int32_t module, item;
    Calls processing;  // GetObjectID, StartMenu and ExitMenu, in order
    std::int32_t enteredModule, enteredItem;
  };
  const Step steps[] = {
      {"a page below the root",
       0,
       kBasic,
       {"GetObjectID 1 setup", "StartMenu setup", "GetObjectID 1 basic", "StartMenu basic"},
       0,
       kBasic},
      {"the same page again", 0, kBasic, {}, 0, kBasic},
      {"its root: only the page is left", 0, kSetup, {"ExitMenu basic"}, 0, kSetup},
      {"a page below the entered one: the path is left up to it, so the root is left too",
       0,
       kBasic,
       {"ExitMenu setup", "StartMenu setup", "StartMenu basic"},
       0,
       kBasic},
      {"another module's page",
       1,
       kStatus,
       {"ExitMenu basic", "ExitMenu setup", "GetObjectID 1 status", "StartMenu status"},
       1,
       kStatus},
      {"back: the menu objects are kept",
       0,
       kBasic,
       {"ExitMenu status", "StartMenu setup", "StartMenu basic"},
       0,
       kBasic},
      {"a module link leaves everything", 0, kLink, {"ExitMenu basic", "ExitMenu setup"}, -1, -1},
      {"a handle that names nothing", 0, 99, {}, -1, -1},
  };
  for (const Step& s : steps) {
    panels.ChangeMenuPath(s.module, s.item);
    Calls processing;
    for (const std::string& c : managerCalls())
      if (c.rfind("GetObjectID", 0) == 0 || c.rfind("StartMenu", 0) == 0 ||
          c.rfind("ExitMenu", 0) == 0)
        processing.push_back(c);
    EXPECT_EQ(processing, s.processing) << s.what;
    EXPECT_EQ(PanelManagerProbe::enteredModule(panels), s.enteredModule) << s.what;
    EXPECT_EQ(PanelManagerProbe::enteredItem(panels), s.enteredItem) << s.what;
  }
  for (const std::int32_t h : {kSetup, kBasic}) EXPECT_FALSE(item(0, h).entered);
}

TEST_F(PanelTreeTest, AModeChangeEntersThePathAgainUnderTheOnlineData) {
  load();
  panels.ChangeMenuPath(0, kBasic);
  sdk::ISDKDDObjectID* offline = panels.EnteredMenuObject();
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline, item(0, kBasic).menuOffline.get());
  managerCalls();
  panels.SwitchMenuPathMode(1);
  EXPECT_EQ(managerCalls(), (Calls{"ExitMenu basic", "ExitMenu setup", "GetObjectID 0 setup",
                                   "StartMenu setup", "GetObjectID 0 basic", "StartMenu basic"}));
  EXPECT_EQ(panels.onlineMode(), 1);
  EXPECT_EQ(panels.EnteredMenuObject(), item(0, kBasic).menuOnline.get());
  EXPECT_NE(panels.EnteredMenuObject(), offline);
  // Leaving goes under the online data now: the offline objects stay unused.
  panels.ChangeMenuPath(1, kStatus);
  EXPECT_EQ(managerCalls(), (Calls{"ExitMenu basic", "ExitMenu setup", "GetObjectID 0 status",
                                   "StartMenu status"}));
}

TEST_F(PanelTreeTest, MenusThatWereNotStartedAreNotExited) {
  load();
  // Without a context there is no DD processing: the path is kept, the mode only stored.
  panels.SetSdkContext("frame", 1, "", nullptr);
  panels.ChangeMenuPath(0, kBasic);
  panels.SwitchMenuPathMode(1);
  EXPECT_EQ(panels.onlineMode(), 1);
  EXPECT_EQ(PanelManagerProbe::enteredItem(panels), kBasic);
  EXPECT_FALSE(item(0, kSetup).entered || item(0, kBasic).entered);
  EXPECT_TRUE(managerCalls().empty());

  // A menu the manager does not know has no object: its page still enters the root.
  CGuiPanelManager other;
  auto strict = plat::makeObject<testing_support::RecordingSdkManager>();
  strict->knows(sdk::sdkAToffline, "status");
  CGuiPresentationModel& model = PanelManagerProbe::presentationModel(other);
  ASSERT_EQ(model.Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0, ""),
            plat::S_OK);
  auto otherNav = plat::makeObject<RecordingNavigation>();
  model.SetNavigationCtrl(otherNav.get());
  model.LoadModules(nullptr, "en");
  other.SetSdkContext("frame", 1, "", strict.get());
  other.ChangeMenuPath(0, kBasic);
  other.ChangeMenuPath(1, kStatus);
  Calls processing;
  for (const std::string& c : strict->calls())
    if (c.rfind("StartMenu", 0) == 0 || c.rfind("ExitMenu", 0) == 0) processing.push_back(c);
  EXPECT_EQ(processing, (Calls{"StartMenu status"}));
}

// ---- observers of expanded items -------------------------------------------------------------

TEST_F(PanelTreeTest, AnExpandedItemObservesWhatItsKindShows) {
  load();
  struct Case {
    const char* what;
    std::int32_t module, item;
    Calls attached;  // "Attach <name> <attribute> <observer handle>", in order
  };
  const Case cases[] = {
      {"a root menu: validity, icon, label reference, menu items",
       0,
       kSetup,
       {"Attach setup 5 0", "Attach setup 22 0", "Attach setup 11 0", "Attach setup 12 0"}},
      {"a menu with a page validity keeps to its own",
       0,
       kBasic,
       {"Attach basic 5 0", "Attach basic 22 0", "Attach basic 11 0", "Attach basic 12 0"}},
      {"a variable: value, unit, validity, and its page's validity with handle 1",
       0,
       kLevel,
       {"Attach level 1 0", "Attach level 15 0", "Attach level 5 0", "Attach levelShown 5 1"}},
      {"a method: value and validity", 0, kReset, {"Attach reset 1 0", "Attach reset 5 0"}},
      {"a module link: value and validity",
       0,
       kLink,
       {"Attach diagnosis 1 0", "Attach diagnosis 5 0"}},
      {"a variable with a conditional enumeration",
       1,
       kMode,
       {"Attach mode 1 0", "Attach mode 15 0", "Attach mode 9 0", "Attach mode 5 0"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(1126, static_cast<plat::WPARAM>(c.module), c.item), 0) << c.what;
    const Calls calls = manager->calls();
    Calls attached, enabled;
    for (const std::string& call : calls) {
      if (call.rfind("Attach ", 0) == 0) attached.push_back(call);
      if (call.rfind("Enable ", 0) == 0) enabled.push_back(call);
      EXPECT_NE(call.rfind("GetObjectID 0", 0), 0u) << c.what << ": offline data only";
    }
    EXPECT_EQ(attached, c.attached) << c.what;
    EXPECT_EQ(enabled.size(), attached.size()) << c.what << ": every observation enabled";
    const std::string label = " 1 " + item(c.module, c.item).id + " \"";
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [&](const std::string& s) {
                             return s.rfind("Label StartLabelObservation ", 0) == 0 &&
                                    s.find(label) != std::string::npos;
                           }),
              calls.end())
        << c.what << ": the label module observes the label in the offline data";
    EXPECT_TRUE(item(c.module, c.item).expanded) << c.what;
    manager->clearCalls();
  }
  // The callbacks know their items: the conditional enumeration feeds the variable's value.
  CGuiTreeItem& mode = item(1, kMode);
  auto* cond = dynamic_cast<KWCondEnumCallback*>(mode.condEnumCallback.get());
  ASSERT_NE(cond, nullptr);
  EXPECT_EQ(cond->valueCallback(), mode.valueCallback.get());
  auto* value = dynamic_cast<KWObserverCallbackGui*>(mode.valueCallback.get());
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(TreeCallbacksProbe::kind(*value), 3);
  EXPECT_EQ(value->module(), 1);
  EXPECT_EQ(value->item(), kMode);
  EXPECT_EQ(value->navigation(), nav.get());
}

TEST_F(PanelTreeTest, TheObserversDeliverIntoTheTreeAndACollapseEndsThem) {
  load();
  send(1126, 0, kLevel);
  navCalls();
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValidity, Variant(false));
  manager->push(sdk::sdkAToffline, "levelShown", sdk::sdkAOValidity, Variant(true));
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOUnitXLang, Variant("m"));
  EXPECT_EQ(navCalls(), (Calls{"UpdateValidity 0 2 0", "UpdateDisplayValidity 0 2 -1",
                               "UpdateVariableUnit 0 2 m"}));

  // Expanding again makes nothing twice.
  const auto* unit = item(0, kLevel).unitCallback.get();
  manager->clearCalls();
  send(1126, 0, kLevel);
  EXPECT_TRUE(managerCalls().empty());
  EXPECT_EQ(item(0, kLevel).unitCallback.get(), unit);

  send(1127, 0, kLevel);
  const Calls ended = managerCalls();
  for (const char* expected : {"Detach level 1", "Detach level 15", "Detach level 5",
                               "Detach levelShown 5", "Label Detach"})
    EXPECT_NE(std::find_if(ended.begin(), ended.end(),
                           [&](const std::string& s) { return s.rfind(expected, 0) == 0; }),
              ended.end())
        << expected;
  const CGuiTreeItem& level = item(0, kLevel);
  EXPECT_FALSE(level.expanded);
  EXPECT_FALSE(level.valueCallback || level.unitCallback || level.validityCallback ||
               level.labelCallback || level.displayValidityCallback);
  EXPECT_TRUE(PanelManagerProbe::collapseSeen(panels));
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValidity, Variant(true));
  EXPECT_TRUE(navCalls().empty()) << "nothing observed after the collapse";

  // Expanded again, it observes the same attributes anew.
  send(1126, 0, kLevel);
  EXPECT_EQ(managerCalls("Attach "), (Calls{"Attach level 1 0", "Attach level 15 0",
                                            "Attach level 5 0", "Attach levelShown 5 1"}));
  navCalls();
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValidity, Variant(false));
  EXPECT_EQ(navCalls(), (Calls{"UpdateValidity 0 2 0"}));
}

TEST_F(PanelTreeTest, OnlineItemsObserveTheDeviceSlotAlone) {
  load();
  panels.SwitchMenuPathMode(1);
  send(1126, 0, kLevel);
  const CGuiTreeItem& level = item(0, kLevel);
  EXPECT_TRUE(level.valueLink.isEnabled(1));
  EXPECT_FALSE(level.valueLink.isEnabled(0));
  EXPECT_EQ(GuiFrameworkBase::TreeLinkProbe::observerHandle(level.displayValidityLink, 1), 1);
  const Calls calls = managerCalls("GetObjectID");
  for (const std::string& c : calls) EXPECT_EQ(c.rfind("GetObjectID 0 ", 0), 0u) << c;
  EXPECT_FALSE(calls.empty());
}

TEST_F(PanelTreeTest, ItemsThatNameNothingOrNoManagerAttachNothing) {
  load();
  EXPECT_EQ(send(1126, 0, 99), 0);
  EXPECT_EQ(send(1126, 5, kLevel), 0);
  EXPECT_EQ(send(1127, 0, 99), 0);
  EXPECT_TRUE(managerCalls().empty());
  panels.SetSdkContext("frame", 1, "", nullptr);
  send(1126, 0, kLevel);
  EXPECT_FALSE(item(0, kLevel).expanded);
  EXPECT_FALSE(item(0, kLevel).valueCallback);
  // A collapse without a manager still counts for the next selection.
  send(1127, 0, kLevel);
  EXPECT_TRUE(PanelManagerProbe::collapseSeen(panels));
}

// ---- generated menu elements -----------------------------------------------------------------

struct Row {
  const char* text;
  std::int32_t flags, kind;
};

Variant menuTable(const std::vector<Row>& rows) {
  Variant v = Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(rows.size()), 0, 3);
  plat::SafeArray& a = v.arrayForWrite();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto r = static_cast<std::int32_t>(i);
    a.put(r, 0, Variant(rows[i].text));
    a.put(r, 1, Variant(rows[i].flags));
    a.put(r, 2, Variant(rows[i].kind));
  }
  return v;
}

TEST_F(PanelTreeTest, ADeliveredMenuRenamesGeneratedElementsAndSetsWhatShows) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    const char* generatedId;  // the identifier of "__12" afterwards
    Calls tree;               // the navigation control's calls
  };
  const Case cases[] = {
      {"the generated element takes the row beside its neighbour",
       {{"level", 0, 0}, {"distance", 0, 0}},
       "distance",
       {"UpdateLabel 0 3 Distance to surface", "UpdateMenuVisibilty 0 2 1",
        "UpdateMenuVisibilty 0 3 1"}},
      {"no row left for the generated element",
       {{"level", 0, 0}},
       "__12",
       {"UpdateMenuVisibilty 0 2 1", "UpdateMenuVisibilty 0 3 0"}},
      {"a hidden row takes no part",
       {{"level", 4, 0}, {"distance", 0, 0}},
       "distance",
       {"UpdateLabel 0 3 Distance to surface", "UpdateMenuVisibilty 0 2 0",
        "UpdateMenuVisibilty 0 3 1"}},
      {"a menu row shows the element of its name",
       {{"level", 0, 2}, {"__12", 0, 0}},
       "__12",
       {"UpdateMenuVisibilty 0 2 1", "UpdateMenuVisibilty 0 3 1"}},
      {"a hidden menu row shows nothing",
       {{"level", 4, 1}},
       "__12",
       {"UpdateMenuVisibilty 0 2 0", "UpdateMenuVisibilty 0 3 0"}},
  };
  for (const Case& c : cases) {
    CGuiPanelManager fresh;
    ASSERT_EQ(PanelManagerProbe::presentationModel(fresh).Initialize(
                  files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0, ""),
              plat::S_OK);
    auto tree = plat::makeObject<RecordingNavigation>();
    PanelManagerProbe::presentationModel(fresh).SetNavigationCtrl(tree.get());
    PanelManagerProbe::presentationModel(fresh).LoadModules(nullptr, "en");
    tree->calls.clear();
    tree->lastMenu = menuTable(c.rows);
    plat::LRESULT result = -7;
    EXPECT_TRUE(fresh.ProcessWindowMessage(0, 1130, 0, kBasic, result)) << c.what;
    EXPECT_EQ(result, 0) << c.what;
    EXPECT_EQ(tree->calls, c.tree) << c.what;
    CGuiTreeItem* generated = nullptr;
    ASSERT_EQ(PanelManagerProbe::presentationModel(fresh).FindItem(0, kGenerated, &generated), 0);
    EXPECT_EQ(generated->id, c.generatedId) << c.what;
    CGuiTreeItem* basic = nullptr;
    ASSERT_EQ(PanelManagerProbe::presentationModel(fresh).FindItem(0, kBasic, &basic), 0);
    EXPECT_EQ((*basic->elements)[1].identifier, c.generatedId) << c.what;
  }
}

TEST_F(PanelTreeTest, ARenamedExpandedElementObservesUnderItsNewName) {
  load();
  send(1126, 0, kGenerated);
  manager->clearCalls();
  nav->lastMenu = menuTable({{"level", 0, 0}, {"distance", 0, 0}});
  EXPECT_EQ(send(1130, 0, kBasic), 0);
  const Calls calls = managerCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Detach __12 1"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Attach distance 1 0"), calls.end());
  EXPECT_TRUE(item(0, kGenerated).expanded);
}

TEST_F(PanelTreeTest, TheMenuAnswerIsThatOfTheLastLookup) {
  load();
  struct Case {
    const char* what;
    Variant menu;
    std::int32_t item;
    plat::LRESULT answer;
  };
  const Case cases[] = {
      {"no menu delivered", Variant(), kBasic, 1},
      {"a menu of another shape", Variant("level"), kBasic, 1},
      {"an item that names nothing", menuTable({{"level", 0, 0}}), 99, plat::E_POINTER},
      {"an item without generated elements", menuTable({{"level", 0, 0}}), kSetup, 0},
  };
  for (const Case& c : cases) {
    nav->lastMenu = c.menu;
    EXPECT_EQ(send(1130, 0, c.item), c.answer) << c.what;
    EXPECT_TRUE(navCalls().empty()) << c.what;
  }
  // A renamed element whose tree item is gone: E_FAIL, its label left alone, its element renamed.
  (*item(0, kBasic).elements)[1].item = 99;
  nav->lastMenu = menuTable({{"level", 0, 0}, {"distance", 0, 0}});
  EXPECT_EQ(send(1130, 0, kBasic), plat::E_FAIL);
  EXPECT_EQ(navCalls(), (Calls{"UpdateMenuVisibilty 0 2 1", "UpdateMenuVisibilty 0 99 1"}));
  EXPECT_EQ((*item(0, kBasic).elements)[1].identifier, "distance");
  EXPECT_EQ(item(0, kGenerated).id, "__12");
}

// ---- navigation commands ---------------------------------------------------------------------

TEST_F(PanelTreeTest, TheNavigationCommandsSelectTheirTargets) {
  load();
  CGuiTreeItem& page = item(0, kLevel);
  // The targets name displays: "pLevel" is the page of the menu "basic" and of its elements.
  page.home = "pSetup";
  page.first = "pLevel";
  page.previous = "";
  page.next = "pReset";
  page.last = "pMode";  // a page of the other module only
  bool handled = false;
  presentation().SetCurrentItem(0, 0, kLevel, handled);
  struct Case {
    const char* what;
    plat::WPARAM command;
    plat::LRESULT answer;
    Calls tree;
  };
  const Case cases[] = {
      {"home", 32782, 1, {"SelectTreeItem 0 0 0"}},
      {"first", 32781, 1, {"SelectTreeItem 0 1 0"}},
      {"previous without a target", 32778, 0, {}},
      {"next goes forward", 32780, 1, {"SelectTreeItem 0 5 1"}},
      {"last names no page of this module", 32779, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(plat::WM_COMMAND, c.command, 0), c.answer) << c.what;
    EXPECT_EQ(navCalls(), c.tree) << c.what;
  }
  page.last = "pReset";
  EXPECT_EQ(send(plat::WM_COMMAND, 32779, 0), 1);
  EXPECT_EQ(navCalls(), (Calls{"SelectTreeItem 0 5 1"})) << "last goes forward";
  page.last = "reset";
  EXPECT_EQ(send(plat::WM_COMMAND, 32779, 0), 0) << "an item's identifier names no page";
  EXPECT_TRUE(navCalls().empty());
  nav->failure = plat::S_FALSE;
  EXPECT_EQ(send(plat::WM_COMMAND, 32782, 0), 0) << "a selection the control refuses";
  nav->failure = plat::S_OK;
  navCalls();
  presentation().SetCurrentItem(0, 0, 99, handled);
  EXPECT_EQ(send(plat::WM_COMMAND, 32782, 0), 0) << "no current item";
  EXPECT_TRUE(navCalls().empty());
  // Other commands and messages are left to the rest of the map.
  send(plat::WM_COMMAND, 32786, 0, false);
}

// The shipped device description: its pages' targets name displays, which several items show.
TEST(PanelNavigation, TheShippedPagesTargetsReachTheMenusThatOwnThosePages) {
  const auto shipped = testing_support::sourceTree() / "data/drivers/VXRHCRV56E50202";
  testing_support::DescriptionFolder folder;
  for (const char* name : {"vadade.xml", "vadadeloc.xml"})
    folder.write(name, testing_support::TempFolder::read((shipped / name).string()));
  CGuiPanelManager panels;
  CGuiPresentationModel& presentation = PanelManagerProbe::presentationModel(panels);
  auto nav = plat::makeObject<RecordingNavigation>();
  ASSERT_EQ(
      presentation.Initialize(folder.dir(), "vadade.xml", "vadadeloc.xml", "en", 20011, 0, ""),
      plat::S_OK);
  presentation.SetNavigationCtrl(nav.get());
  ASSERT_EQ(presentation.LoadModules(nullptr, "en"), plat::S_OK);
  const std::int32_t basic =
      PresentationModelProbe::FindItemHandle(presentation, 0, "basic_setup_menu");
  CGuiTreeItem* page = nullptr;
  ASSERT_EQ(presentation.FindItem(0, basic, &page), 0);
  ASSERT_EQ(page->displayId, "page_basic_setup_menu");
  ASSERT_EQ(presentation.model()->GetDisplayButtonNav("parameter", page->displayId, &page->first,
                                                      &page->previous, &page->next, &page->last,
                                                      &page->home),
            plat::S_OK);
  EXPECT_EQ(page->next, "page_advanced_setup_menu");
  bool handled = false;
  presentation.SetCurrentItem(0, 0, basic, handled);
  struct Case {
    const char* what;
    plat::WPARAM command;
    const char* menu;
    std::int32_t forward;
  };
  for (const Case& c :
       {Case{"next", 32780, "advanced_setup_menu", 1}, Case{"home", 32782, "root_menu", 0},
        Case{"first", 32781, "root_menu", 0}}) {
    nav->calls.clear();
    plat::LRESULT result = -7;
    EXPECT_TRUE(panels.ProcessWindowMessage(0, plat::WM_COMMAND, c.command, 0, result)) << c.what;
    EXPECT_EQ(result, 1) << c.what;
    const std::string expected =
        "SelectTreeItem 0 " +
        std::to_string(PresentationModelProbe::FindItemHandle(presentation, 0, c.menu)) + " " +
        std::to_string(c.forward);
    EXPECT_EQ(nav->calls, (Calls{expected})) << c.what;
  }
  presentation.SuspendAll(nullptr);
}

// ---- help --------------------------------------------------------------------------------------

class PanelHelpTest : public PanelTreeTest {
 protected:
  PanelHelpTest() : record(help / "record") {
    manager->privateDialogs(true);
    ::setenv("RECORD_ARGS_FILE", record.c_str(), 1);
    plat::setDocumentOpener({RECORD_ARGS_PROGRAM});
  }
  ~PanelHelpTest() override {
    plat::setDocumentOpener({});
    ::unsetenv("RECORD_ARGS_FILE");
  }
  // The command's launch as the started program recorded its arguments; empty when none ran.
  std::string launch(plat::WPARAM command) {
    ::unlink(record.c_str());
    EXPECT_EQ(send(plat::WM_COMMAND, command, 0), 1);
    // The program the command started, if it started one: the test's only child.
    int status = 0;
    if (::waitpid(-1, &status, 0) <= 0) return {};
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return testing_support::TempFolder::read(record);
  }
  static std::string oneArgument(const std::string& text) {
    return "1:" + text + std::string(1, '\0') + "\n";
  }
  std::string record;
};

TEST_F(PanelHelpTest, AHelpProgramGetsTheExpandedDocumentAsItsOneArgument) {
  const std::string document = help.path() + "/ui manual $(touch pwned); en.pdf";
  load(std::string("HelpUiParameter=[ENV:HELPDIR]/ui manual $(touch pwned); [LANGID].pdf") +
       "|HelpUiApplication=" + RECORD_ARGS_PROGRAM + "|HelpDtmParameter=[ENV:HELPDIR]/dtm.pdf");
  EXPECT_EQ(launch(32785), oneArgument(document)) << "the user interface's help";
  EXPECT_FALSE(plat::fileExists(help / "pwned"));
  EXPECT_EQ(launch(57670), oneArgument(help.path() + "/dtm.pdf"))
      << "without a program the document goes to the desktop's opener";
  // Private dialogs switched off: no help.
  manager->privateDialogs(false);
  manager->clearCalls();
  EXPECT_EQ(launch(32785), "");
  EXPECT_EQ(managerCalls("PrivateDialogEnabled").size(), 1u);
  // Without an SDK manager there is nobody to ask: no help either.
  manager->privateDialogs(true);
  panels.SetSdkContext("frame", 1, "", nullptr);
  EXPECT_EQ(launch(32785), "");
}

TEST_F(PanelHelpTest, AnEmptyDocumentStartsNothing) {
  // Templates that expand to nothing, whatever help file the description names.
  load(std::string("HelpUiParameter=[ENV:UNSET]|HelpUiApplication=") + RECORD_ARGS_PROGRAM +
       "|HelpDtmParameter=[ENV:UNSET]");
  EXPECT_EQ(launch(32785), "") << "a program without a document";
  EXPECT_EQ(launch(57670), "") << "no document for the opener";
}

}  // namespace
