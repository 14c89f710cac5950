// The panel manager after the build (panel_selection_fixture.h): the selection of pages and
// module displays with the list of recent pages, the display path, the frame's commands, the
// connection's disabling and restoring, the shutdown queries and the language change; the
// panel messages fuzzer's corpus.
#include <gtest/gtest.h>

#include "guifw/genericframe/fuzz/panel_messages_entry.h"
#include "guifw/genericframe/tests/display_host_probe.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/panel_selection_fixture.h"
#include "platform/ui/toolbar.h"
#include "testing/corpus_replay.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;
using display_testing::displayLog;
using display_testing::PlainDisplayModule;
using frame_testing::boundPanels;
using frame_testing::PanelSelectionTest;
using Calls = std::vector<std::string>;
namespace nav = CRVH__000DtmNavigationCtrl;

TEST_F(PanelSelectionTest, TheSameItemAgainIsPassedOverUntilTheConnectionOrACollapseChanges) {
  build();
  EXPECT_EQ(select(0, "state"), (std::pair<LRESULT, bool>{1, false}))
      << "a page newly shown leaves the message unhandled";
  EXPECT_EQ(PanelManagerProbe::displayHost(*panels).GetCurrentKey(), "pState");
  EXPECT_EQ(PanelManagerProbe::presentationModel(*panels).GetCurrentItemHandle(),
            handle(0, "state"));
  takeLog();
  struct Step {
    const char* what;
    std::function<void()> between;
    bool processed;
  };
  const Step steps[] = {
      {"nothing in between", [] {}, false},
      {"a connection change", [&] { panels->OnConnectionStatusChange("bus", 1); }, true},
      {"again nothing", [] {}, false},
      {"a collapsed item", [&] { send(nav::WM_ITEMCOLLAPSED, 0, handle(0, "basic")); }, true},
  };
  for (const Step& s : steps) {
    s.between();
    takeLog();
    EXPECT_EQ(select(0, "state"), (std::pair<LRESULT, bool>{1, true})) << s.what;
    EXPECT_EQ(!takeLog("page DisplayActivation").empty(), s.processed) << s.what;
  }
}

TEST_F(PanelSelectionTest, TheRecentPagesKeepTheLimitAndASelectedOneMovesToTheEnd) {
  build(R"(<FEATURE NAME="MaxMRUdisplays" VALUE="2"/>)");
  struct Step {
    const char* item;
    std::vector<std::string> recent, held;
  };
  const Step steps[] = {
      {"setup", {"pSetup"}, {"pSetup"}},
      {"state", {"pSetup", "pState"}, {"pSetup", "pState"}},
      {"reset", {"pState", "pReset"}, {"pReset", "pState"}},
      {"state", {"pReset", "pState"}, {"pReset", "pState"}},
      {"level", {"pState", "pLevel"}, {"pLevel", "pState"}},
  };
  for (const Step& s : steps) {
    select(0, s.item);
    EXPECT_EQ(PanelManagerProbe::mruList(*panels), s.recent) << s.item;
    EXPECT_EQ(pagesHeld(), s.held) << s.item;
    EXPECT_LE(PanelManagerProbe::mruList(*panels).size(), 2u);
  }
  EXPECT_EQ(takeLog("page Disconnect"), (Calls{"page Disconnect pSetup", "page Disconnect pReset"}))
      << "the oldest page's display is dropped";
}

TEST_F(PanelSelectionTest, APageGetsItsPathItsMenuAndItsNavigationTargets) {
  build(R"(<FEATURE NAME="SetHorizontalNavigationPathDivider" VALUE="1"/>)");
  select(0, "level");
  const CGuiDisplayEntry* level = PanelManagerProbe::displayHost(*panels).find("pLevel");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->displayKey, "pSetup\n\npLevel") << "basic has no page: an empty part";
  EXPECT_EQ(takeLog("page Initialize"),
            (Calls{"page Initialize device basic pLevel model manager 1 0"}))
      << "the menu that owns the page";
  EXPECT_EQ(PanelManagerProbe::enteredItem(*panels), handle(0, "basic"));
  CGuiTreeItem* item = nullptr;
  ASSERT_EQ(PanelManagerProbe::presentationModel(*panels).FindItem(0, handle(0, "level"), &item),
            0);
  EXPECT_TRUE(item->targetsLoaded);
  EXPECT_EQ(item->home, "setup");
  EXPECT_EQ(item->next, "state");
  EXPECT_EQ(item->previous, "");

  // Without the feature the path is the display identifier itself.
  panels.reset();
  panels.emplace();
  boundPanels() = &*panels;
  build();
  select(0, "level");
  ASSERT_NE(PanelManagerProbe::displayHost(*panels).find("pLevel"), nullptr);
  EXPECT_EQ(PanelManagerProbe::displayHost(*panels).find("pLevel")->displayKey, "pLevel");
}

TEST_F(PanelSelectionTest, HandlesThatNameNothingSelectNothing) {
  build();
  select(0, "state");
  takeLog();
  for (const auto& [module, item] : {std::pair{0, 999}, std::pair{77, 0}, std::pair{-1, -1}}) {
    EXPECT_EQ(send(nav::WM_SELCHANGED, static_cast<WPARAM>(module), item),
              (std::pair<LRESULT, bool>{1, true}));
    EXPECT_EQ(takeLog("page Initialize"), Calls{});
    EXPECT_EQ(PanelManagerProbe::mruList(*panels), (std::vector<std::string>{"pSetup", "pState"}))
        << "the start page and the one selected";
  }
}

TEST_F(PanelSelectionTest, TheMessageMapAnswersInItsOrder) {
  build();
  select(0, "state");
  takeLog();
  struct Case {
    const char* what;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT answer;
    bool handled;
    Calls pages;
  };
  const Case cases[] = {
      {"the wheel", WM_MOUSEWHEEL, 120, 0, 1, true, {"page MouseWheel 120"}},
      {"the navigation bar's wheel",
       kForwardedMouseWheel,
       240,
       0,
       1,
       true,
       {"page MouseWheel 240"}},
      {"display validity set", nav::WM_DISPLAYVALIDITYSET, 0, 0, E_FAIL, true, {}},
      {"display validity reset", nav::WM_DISPLAYVALIDITYRESET, 0, 0, E_FAIL, true, {}},
      {"nothing 32769", WM_COMMAND, 32769, 0, 1, true, {}},
      {"nothing 57607", WM_COMMAND, 57607, 0, 1, true, {}},
      {"an unknown command", WM_COMMAND, 40000, 0, -7, false, {}},
      {"a move", WM_MOVE, 0, 0x00050007, -7, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(c.msg, c.wParam, c.lParam), (std::pair<LRESULT, bool>{c.answer, c.handled}))
        << c.what;
    EXPECT_EQ(takeLog("page MouseWheel"), c.pages) << c.what;
  }
  EXPECT_EQ(panels->GetControlRect().left, 7);
  EXPECT_EQ(panels->GetControlRect().top, 5);
}

// The check state the frame toolbar shows on a button, as the user sees it: 1 pressed, 0 not,
// -1 when no toolbar below the window has the button.
int toolbarButtonChecked(HWND window, std::int32_t command) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetClassName(child) == kToolbarClass &&
        SendMessage(child, TB_GETSTATE, static_cast<WPARAM>(command), 0) != -1)
      return SendMessage(child, TB_ISBUTTONCHECKED, static_cast<WPARAM>(command), 0) ? 1 : 0;
    if (const int below = toolbarButtonChecked(child, command); below != -1) return below;
  }
  return -1;
}

TEST_F(PanelSelectionTest, TheToggleAndMenuHeightCommandsAnswerZero) {
  build();
  struct Case {
    WPARAM command;
    LPARAM lParam;
    bool tree, header, pictures;
  };
  const Case cases[] = {
      {32771, 0, false, true, true},  {32772, 1, true, true, true},  {32783, 0, true, false, true},
      {32784, 2, true, false, false}, {32784, 3, true, false, true}, {32783, 1, true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(command(c.command, c.lParam), 0) << c.command;
    EXPECT_EQ(PanelManagerProbe::treeShown(*panels), c.tree) << c.command;
    EXPECT_EQ(PanelManagerProbe::headerShown(*panels), c.header) << c.command;
    EXPECT_EQ(toolbarButtonChecked(PanelManagerProbe::toolbarHost(*panels).window(), 32784),
              c.pictures ? 1 : 0)
        << c.command << ": the pictures button shows whether the pictures are shown";
  }
  const std::int32_t before = PanelManagerProbe::menuHeight(*panels);
  EXPECT_EQ(command(1238, 0), 0);
  EXPECT_EQ(PanelManagerProbe::menuHeight(*panels), before) << "a height below 1 is passed over";
  EXPECT_EQ(command(1238, 41), 0);
  EXPECT_EQ(PanelManagerProbe::menuHeight(*panels), 41);
  EXPECT_EQ(PanelManagerProbe::toolbarRect(*panels).top, 41) << "the layout follows";
}

TEST_F(PanelSelectionTest, CommandTextsComeFromTheCallOrTheLibrarysTable) {
  static const char solo[] = "solo";
  EXPECT_EQ(CGuiPanelManager::CommandText(reinterpret_cast<LPARAM>(solo)), "solo");
  EXPECT_EQ(CGuiPanelManager::CommandText(0), "");
  EXPECT_EQ(CGuiPanelManager::CommandText(0xFFFF), "") << "a number the table lacks";

  build();
  EXPECT_EQ(command(1228, reinterpret_cast<LPARAM>(solo)), 1);
  EXPECT_EQ(command(1228, reinterpret_cast<LPARAM>("")), 1);
  Calls requests;
  for (const std::string& c : manager->calls())
    if (c.rfind("RequestModule", 0) == 0) requests.push_back(c);
  EXPECT_EQ(requests, (Calls{"RequestModule solo"})) << "an empty identifier requests nothing";
}

TEST_F(PanelSelectionTest, AModuleCommandOpensItsDisplayAndAPageAfterItLeavesIt) {
  build();
  select(0, "state");
  static const char solo[] = "solo";
  EXPECT_EQ(command(1225, reinterpret_cast<LPARAM>(solo)), 1);
  EXPECT_EQ(PanelManagerProbe::displayHost(*panels).GetCurrentKey(), "solo");
  EXPECT_TRUE(PanelManagerProbe::moduleDisplayActive(*panels));
  EXPECT_EQ(PanelManagerProbe::currentModuleDisplay(*panels), "solo");
  EXPECT_EQ(GetFocus(), panels->GetNavigationWindow()) << "the tree has the focus";
  // A page after it: the module display is no longer the active one.
  select(0, "reset");
  EXPECT_FALSE(PanelManagerProbe::moduleDisplayActive(*panels));
  EXPECT_EQ(PanelManagerProbe::displayHost(*panels).GetCurrentKey(), "pReset");
  // The module link of the tree opens the linked module's display and keeps it active.
  select(0, "diagnosis");
  EXPECT_EQ(PanelManagerProbe::enteredItem(*panels), -1) << "a module link leaves the menus";
}

TEST_F(PanelSelectionTest, ShutdownQueriesAskEveryModuleDisplay) {
  build();
  std::int32_t answer = -1;
  EXPECT_EQ(panels->QueryDisconnect(&answer), S_OK);
  EXPECT_EQ(answer, 4) << "no module display";
  EXPECT_EQ(panels->QueryDestroyModule("solo", &answer), S_OK);
  EXPECT_EQ(answer, 4);
  static const char solo[] = "solo";
  command(1225, reinterpret_cast<LPARAM>(solo));
  PlainDisplayModule::queryAnswer() = 1;
  EXPECT_EQ(panels->QueryDisconnect(&answer), S_OK);
  EXPECT_EQ(answer, 1);
  PlainDisplayModule::queryAnswer() = 2;
  EXPECT_EQ(panels->QueryDisconnect(&answer), S_OK);
  EXPECT_EQ(answer, 2);
  EXPECT_EQ(panels->QueryDisconnect(nullptr), E_POINTER);
}

TEST_F(PanelSelectionTest, OfflineDataStayWhenTheConnectionGoes) {
  build({}, true);
  ASSERT_EQ(panels->onlineMode(), 0);
  select(0, "state");
  takeLog();
  panels->OnConnectionStatusChange("bus", 0);
  panels->OnConnectionStatusChange("bus", 2);
  panels->OnConnectionStatusChange("bus", 2);
  EXPECT_FALSE(panels->disabled());
  EXPECT_EQ(pagesHeld(), (std::vector<std::string>{"pSetup", "pState"}));
  EXPECT_EQ(style(control) & WS_DISABLED, 0);
  EXPECT_EQ(takeLog("page OnConnectionStatusChange"),
            (Calls{"page OnConnectionStatusChange bus 0", "page OnConnectionStatusChange bus 0",
                   "page OnConnectionStatusChange bus 2", "page OnConnectionStatusChange bus 2"}))
      << "every page hears each change once";
}

TEST_F(PanelSelectionTest, OnlineALostConnectionDisablesAndItsReturnRestoresTheSamePage) {
  build();
  ASSERT_EQ(panels->onlineMode(), 1);
  panels->OnConnectionStatusChange("bus", 0);
  select(0, "level");
  const std::int32_t basic = handle(0, "basic");
  ASSERT_EQ(PanelManagerProbe::enteredItem(*panels), basic);
  manager->clearCalls();

  panels->OnConnectionStatusChange("bus", 2);
  EXPECT_TRUE(panels->disabled());
  EXPECT_TRUE(pagesHeld().empty()) << "the displays are dropped";
  EXPECT_EQ(PanelManagerProbe::enteredItem(*panels), -1);
  EXPECT_EQ(PanelManagerProbe::savedItem(*panels), handle(0, "level"));
  EXPECT_NE(style(control) & WS_DISABLED, 0);
  EXPECT_EQ(style(control) & WS_VISIBLE, 0);
  EXPECT_EQ(PanelManagerProbe::mruList(*panels), (std::vector<std::string>{"pSetup", "pLevel"}))
      << "the list stays";
  Calls exits;
  for (const std::string& c : manager->calls())
    if (c.rfind("ExitMenu", 0) == 0) exits.push_back(c);
  EXPECT_EQ(exits, (Calls{"ExitMenu basic", "ExitMenu setup"}));

  // A second loss in between keeps what the first one saved.
  panels->OnConnectionStatusChange("bus", 1);
  panels->OnConnectionStatusChange("bus", 2);
  EXPECT_EQ(PanelManagerProbe::savedItem(*panels), handle(0, "level"));

  panels->OnConnectionStatusChange("bus", 0);
  EXPECT_FALSE(panels->disabled());
  EXPECT_EQ(style(control) & WS_DISABLED, 0);
  EXPECT_NE(style(control) & WS_VISIBLE, 0);
  EXPECT_EQ(PanelManagerProbe::enteredItem(*panels), basic) << "the menus are entered again";
  EXPECT_EQ(PanelManagerProbe::displayHost(*panels).GetCurrentKey(), "pLevel") << "the same page";
  EXPECT_EQ(pagesHeld(), (std::vector<std::string>{"pLevel"})) << "made again";
  EXPECT_EQ(PanelManagerProbe::presentationModel(*panels).GetCurrentItemHandle(),
            handle(0, "level"));
  EXPECT_EQ(panels->connectionStatus(), 0);
}

TEST_F(PanelSelectionTest, ALanguageChangeRelabelsOnceAndAlwaysStoresTheLanguage) {
  build();
  select(0, "state");
  takeLog();
  EXPECT_EQ(panels->ChangeLanguage("en"), S_OK);
  EXPECT_TRUE(takeLog("page OnLanguageIDChange").empty()) << "the current language";
  EXPECT_EQ(panels->ChangeLanguage("de"), S_OK);
  EXPECT_EQ(takeLog("page OnLanguageIDChange"),
            (Calls{"page OnLanguageIDChange pSetup", "page OnLanguageIDChange pState"}));
  EXPECT_EQ(takeLog("page Display"), (Calls{"page Display pState"})) << "shown again";
  EXPECT_EQ(PanelManagerProbe::currentLanguage(*panels), "de");
  EXPECT_FALSE(PanelManagerProbe::languageChanging(*panels));
  // Through the menu bar's command with its text.
  static const char english[] = "en";
  EXPECT_EQ(command(1236, reinterpret_cast<LPARAM>(english)), 1);
  EXPECT_EQ(PanelManagerProbe::currentLanguage(*panels), "en");

  // A model that refuses (here: none at all) still leaves the language stored.
  CGuiPanelManager bare;
  EXPECT_EQ(bare.ChangeLanguage("fr"), S_OK);
  EXPECT_EQ(PanelManagerProbe::currentLanguage(bare), "fr");
  EXPECT_FALSE(PanelManagerProbe::languageChanging(bare));
}

TEST_F(PanelSelectionTest, LockingAndWriteHandlingReachThePages) {
  build();
  select(0, "state");
  takeLog();
  panels->LockGui(false);
  EXPECT_TRUE(takeLog("page LockGUI").empty()) << "modules only";
  panels->LockGui(true);
  EXPECT_EQ(takeLog("page LockGUI"), (Calls{"page LockGUI", "page LockGUI"})) << "both pages";
  panels->UnlockGui(true);
  EXPECT_EQ(takeLog("page UnlockGUI"), (Calls{"page UnlockGUI", "page UnlockGUI"}));
  panels->SetWriteHandling(false);
  EXPECT_EQ(takeLog("page SetDTMWriteHandling"),
            (Calls{"page SetDTMWriteHandling 0", "page SetDTMWriteHandling 0"}));
  EXPECT_FALSE(DisplayHostProbe::writeHandling(PanelManagerProbe::displayHost(*panels)));
}

TEST_F(PanelSelectionTest, AMenuStandsForTheFlaggedItemThatFollowsItsUnflaggedOnes) {
  build();
  select(0, "state");
  for (const char* id : {"level", "__12"}) {
    CGuiTreeItem* passed = nullptr;
    ASSERT_EQ(PanelManagerProbe::presentationModel(*panels).FindItem(0, handle(0, id), &passed), 0);
    EXPECT_FALSE(passed->flag);
  }
  CGuiTreeItem* reset = nullptr;
  ASSERT_EQ(PanelManagerProbe::presentationModel(*panels).FindItem(0, handle(0, "reset"), &reset),
            0);
  // "basic" (a menu) is followed by level, __12, state and reset; state is flagged.
  CGuiTreeItem* state = nullptr;
  ASSERT_EQ(PanelManagerProbe::presentationModel(*panels).FindItem(0, handle(0, "state"), &state),
            0);
  state->flag = true;
  select(0, "basic");
  EXPECT_EQ(PanelManagerProbe::displayHost(*panels).GetCurrentKey(), "pState");
  EXPECT_EQ(PanelManagerProbe::presentationModel(*panels).GetCurrentItemHandle(),
            handle(0, "state"));
  // Without a flagged item the menu stands for itself: its page is its root's.
  state->flag = false;
  select(0, "reset");
  select(0, "basic");
  EXPECT_EQ(PanelManagerProbe::displayHost(*panels).GetCurrentKey(), "pSetup");
  EXPECT_EQ(PanelManagerProbe::presentationModel(*panels).GetCurrentItemHandle(),
            handle(0, "basic"));
}

TEST(PanelMessagesCorpus, EverySeedKeepsTheListThePathAndTheSlotsWithinTheirRules) {
  testing_support::UiHarness ui;
  const std::size_t n = testing_support::replayCorpus(
      "guifw/genericframe/fuzz/panel_messages_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(panel_messages_fuzz::checkPanelMessages(
            std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 7u);
  ui.errors();
}

}  // namespace
