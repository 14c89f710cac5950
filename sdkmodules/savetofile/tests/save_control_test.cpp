// The save-to-file control in a form of the window layer, on the SDK manager's double and the
// scripted business object, on the manual clock: its start, the states of a save online and
// offline, the history method's and the menu's ends and time limits, Cancel, the file dialog and
// the overwrite question, the written file, the disconnection and the window.
#include "sdkmodules/savetofile/src/save_control.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/ui/focus.h"
#include "platform/ui/form.h"
#include "platform/win/clock.h"
#include "sdkmodules/savetofile/tests/item_lists.h"
#include "sdkmodules/savetofile/tests/save_fixture.h"
#include "sdkmodules/savetofile/tests/scripted_business_object.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/ui_harness.h"

namespace save_to_file_tests {
namespace {

namespace sdk = SdkTypeCatalog;
using TKCRVSaveToFile::ctlSaveToFile;

constexpr const char* kOnlineInit =
    "IsOnline=1|BO_ID=TKCRVSTFBOLibrary.TKCRVSTFBO|control_menu=menu_SaveToFile_validty_controls|"
    "menu=menu_SaveToFile_online";
constexpr const char* kOfflineInit =
    "IsOnline=0|BO_ID=TKCRVSTFBOLibrary.TKCRVSTFBO|control_menu=menu_SaveToFile_validty_controls|"
    "menu=menu_SaveToFile_offline";
constexpr std::string_view kBoId = "TKCRVSTFBOLibrary.TKCRVSTFBO";

class HostForm final : public plat::Form {};

class SaveControlTest : public ::testing::Test {
 protected:
  SaveControlTest() {
    registerModuleServers();
    folder.make("data/CVSaveDataMessages.xml", kTestMessages);
    folder.make("data/VadadeLoc.Xml", kTestLocalisation);
    manager->dataPath(folder.path() + "/data");
    manager->languageIdentifier("en");
    manager->privateDialogs(true);
    manager->module(std::string(kBoId), ComPtr<plat::Unknown>(bo.get()));
    bo->answersAtOnce = true;
    bo->value("tag", Variant(std::string("DTM1")));
    for (const char* menu : {"menu_SaveToFile_online", "menu_SaveToFile_offline"}) {
      const auto access =
          std::string(menu).ends_with("online") ? sdk::sdkATonline : sdk::sdkAToffline;
      manager->knows(access, menu);
      manager->push(access, menu, sdk::sdkAOMenuItemsExt, variableRows({"level", "damping"}));
    }
    bo->value("level", Variant(12.5), "m", Variant(1));
    bo->value("damping", Variant(2.0), "s", Variant(1));
    bo->value("EventsFound", Variant(0));
    bo->value("CRV_History_MaxNumberOfEvents", Variant(20));
    form.Load();
    form.Move(0, 0, 9000, 4500);
    form.Show();
    form.Controls().Add(TKCRVSaveToFile::kSaveToFileProgId, "SaveToFile");
    form.Controls().Visible("SaveToFile", true);
    ctl = dynamic_cast<ctlSaveToFile*>(form.Controls().Item("SaveToFile"));
    ctl->Controls().setHandler(
        "tbStatus", "Change", [this](std::span<Variant>) { statuses.push_back(text("tbStatus")); });
    ui.pump();
  }
  ~SaveControlTest() override {
    std::int32_t answer = 0;
    ctl->QueryDisconnect(&answer);
    ui.pump();
  }

  void initialise(const char* text = kOnlineInit) {
    ASSERT_EQ(ctl->Initialize("20300", 20300, text, manager.get()), plat::S_OK);
    ui.pump();
  }
  // Runs the queue one message at a time, writing down each state the control comes to.
  std::vector<std::int32_t> pumpStates() {
    std::vector<std::int32_t> states;
    std::int32_t last = ctl->State();
    plat::MSG m;
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
      plat::TranslateMessage(m);
      plat::DispatchMessage(m);
      if (ctl->State() != last) states.push_back(last = ctl->State());
    }
    return states;
  }
  void clickSave() { ui.click(ctl->Controls().windowOf("cmdSave"), plat::vbLeftButton, 5, 5); }
  // A click on the button by its message, queued: pumpStates() then sees every state it leads to.
  void queueClick(std::string_view button) {
    plat::PostMessage(ctl->Controls().windowOf(button), plat::BM_CLICK, 0, 0);
  }
  std::string text(std::string_view control, std::string_view property = "Text") const {
    return plat::getProperty(ctl->Controls().Extender(control).get(), property).toText();
  }
  bool enabled(std::string_view control) const {
    return plat::getProperty(ctl->Controls().Extender(control).get(), "Enabled").toBool();
  }
  std::string reportPath() const { return folder.path() + "/report.rtf"; }
  void answerDialog(const std::string& path) {
    ui.prompt().answer(plat::PromptAnswer(plat::IDOK, path));
  }

  testing_support::UiHarness ui;
  testing_support::TempFolder folder;
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<ScriptedBusinessObject> bo = plat::makeObject<ScriptedBusinessObject>();
  HostForm form;
  ctlSaveToFile* ctl = nullptr;
  Lines statuses;
};

TEST_F(SaveControlTest, AResultInsideTheRequestShowsTheStartAndEndsInIdle) {
  initialise();
  EXPECT_EQ(statuses, (Lines{"SDK Module Initialised", "BO Requested", "Ready"}))
      << "the status box showed its design text, Ready, before";
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state09_Idle);
  EXPECT_EQ(bo->calls, Lines{"Attach 0"});
  const Lines calls = manager->calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "RequestModule " + std::string(kBoId)),
            calls.end());
  EXPECT_TRUE(enabled("cmdSave"));
  EXPECT_FALSE(enabled("cmdCancel"));
  EXPECT_EQ(text("Frame1", "Caption"), "  Online  ");
  EXPECT_EQ(text("cmdSave", "Caption"), "Save");
}

TEST_F(SaveControlTest, AStringThatDoesNotParseStopsTheStart) {
  initialise("IsOnline=1|BO_ID=TKCRVSTFBOLibrary.TKCRVSTFBO|menu=m");
  ui.advance(60'000);
  EXPECT_EQ(text("tbStatus"), "Inialisation string is not correct");
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::stste01_UserControlInitialised);
  EXPECT_FALSE(enabled("cmdSave"));
  EXPECT_FALSE(enabled("cmdCancel"));
  const Lines calls = manager->calls();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.starts_with("RequestModule"); }),
            0);
  std::int32_t answer = -1;
  ASSERT_EQ(ctl->QueryDisconnect(&answer), plat::S_OK);
  EXPECT_EQ(answer, 0) << "no business object: nothing to release";
}

TEST_F(SaveControlTest, AnOnlineSaveRunsTheHistoryMethodAndWritesTheReportWithItsTable) {
  initialise();
  bo->value("EventsFound", Variant(1));
  bo->value("Status_event1", Variant(3), "", Variant(13), [] {
    Variant a = Variant::array(plat::VT_VARIANT, 0, 1);
    a.arrayForWrite().put(0, Variant(std::string("3:Overfill")));
    return a;
  }());
  bo->value("Marker1", Variant(1));
  bo->value("Time_Occurred1", Variant(2.0), "h", Variant(1));
  bo->value("Duration1", Variant(30.0), "s", Variant(1));
  manager->push(sdk::sdkATonline, "menu_SaveToFile_online", sdk::sdkAOMenuItemsExt,
                variableRows({"level", "Status_event1", "Marker1", "Time_Occurred1", "Duration1"}));
  answerDialog(reportPath());
  queueClick("cmdSave");
  std::vector<std::int32_t> states = pumpStates();
  EXPECT_FALSE(enabled("cmdSave"));
  EXPECT_TRUE(enabled("cmdCancel"));
  EXPECT_EQ(states, (std::vector<std::int32_t>{10, 4, 11})) << "the method runs";
  EXPECT_EQ(text("lblDebug", "Caption"), "Tag ='DTM1'");
  EXPECT_EQ(bo->calls.back(), "ExecuteMethod __VXR__CRV_History_Read_Method");
  bo->endMethod(true);
  states = pumpStates();
  EXPECT_EQ(states, (std::vector<std::int32_t>{5, 6, 8}));
  EXPECT_EQ(bo->requested(), (Lines{"tag", "level", "Status_event1", "Marker1", "Time_Occurred1",
                                    "Duration1", "EventsFound", "CRV_History_MaxNumberOfEvents"}));
  const plat::Prompt& dialog = ui.prompt().questions().at(0);
  EXPECT_EQ(dialog.kind, plat::PromptKind::SaveFile);
  EXPECT_EQ(dialog.title, "Save the report");
  EXPECT_EQ(dialog.defaultExt, "rtf");
  EXPECT_EQ(dialog.filter, "*.rtf|*.rtf");
  // The working folder, not the driver's data folder: no report was written before.
  EXPECT_EQ(dialog.initialDir, std::filesystem::current_path().string());
  EXPECT_EQ(dialog.initial, std::filesystem::current_path().string() + "/Report_DTM1_2024-1-1.rtf");
  const std::string rtf = testing_support::TempFolder::read(reportPath());
  EXPECT_NE(rtf.find("Overfill"), std::string::npos);
  EXPECT_NE(rtf.find("Occurred"), std::string::npos);
  EXPECT_NE(rtf.find("Device report"), std::string::npos) << "the heading is the title";
  EXPECT_EQ(rtf.find(reportPath()), std::string::npos) << "not the file's path";
  ASSERT_TRUE(rtf.ends_with("\r\n"));
  EXPECT_EQ(rtf[rtf.find_last_not_of("\r\n", rtf.size() - 3)], '}') << "the rich text, then CR LF";
  EXPECT_EQ(text("tbStatus"), "Saved as " + reportPath()) << "where the report went";
  EXPECT_TRUE(enabled("cmdSave"));
  EXPECT_FALSE(enabled("cmdCancel"));
}

TEST_F(SaveControlTest, AnOfflineSaveAsksForNoMethodAndNoHistoryNames) {
  initialise(kOfflineInit);
  EXPECT_EQ(text("Frame1", "Caption"), "  Offline  ");
  answerDialog(reportPath());
  queueClick("cmdSave");
  const std::vector<std::int32_t> states = pumpStates();
  EXPECT_EQ(states, (std::vector<std::int32_t>{10, 4, 5, 6, 8}));
  EXPECT_EQ(bo->calls, (Lines{"Attach 0", "GetVariableExt 0 0 tag", "GetVariableExt 0 0 level",
                              "GetVariableExt 0 0 damping"}));
  const std::string rtf = testing_support::TempFolder::read(reportPath());
  EXPECT_NE(rtf.find("Level"), std::string::npos);
  EXPECT_EQ(rtf.find("Occurred"), std::string::npos) << "no event table offline";
  EXPECT_NE(rtf.find("Offline report"), std::string::npos);
  // The next save starts in the folder of the report written, with the tag's padding dropped.
  bo->value("tag", Variant(std::string("LT-101  ")));
  answerDialog(folder.path() + "/second.rtf");
  queueClick("cmdSave");
  pumpStates();
  ASSERT_EQ(ui.prompt().questions().size(), 2u);
  EXPECT_EQ(ui.prompt().questions().at(1).initialDir, folder.path());
  EXPECT_EQ(ui.prompt().questions().at(1).initial, folder.path() + "/Offline_LT-101_2024-1-1.rtf");
  EXPECT_NE(testing_support::TempFolder::read(folder.path() + "/second.rtf").find("LT-101\\par"),
            std::string::npos)
      << "the heading's tag without its padding";
}

TEST_F(SaveControlTest, PrivateDialogsOffKeepSaveDisabledAndOnEnableItInIdleAndErrorOnly) {
  manager->privateDialogs(false);
  initialise();
  EXPECT_FALSE(enabled("cmdSave"));
  clickSave();
  ui.advance(1000);
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state09_Idle) << "a disabled button does nothing";
  EXPECT_FALSE(enabled("cmdSave"));
}

TEST_F(SaveControlTest, TheHistoryMethodFailingToStartOrEndingFalseGoesBackToIdle) {
  initialise();
  bo->methodStarts = false;
  clickSave();
  ui.pump();
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Event Method Cannot Start"),
            statuses.end());
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state09_Idle);

  bo->methodStarts = true;
  clickSave();
  ui.pump();
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state12_HistoryMethodExecute);
  bo->endMethod(false);
  ui.pump();
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state09_Idle);
  EXPECT_TRUE(ui.prompt().questions().empty()) << "no dialog, no file";
}

TEST_F(SaveControlTest, AMethodOrAMenuThatNeverAnswersEndsInTheErrorStateAfterItsLimit) {
  initialise();
  clickSave();
  ui.pump();
  ASSERT_EQ(ctl->State(), TKCRVSaveToFile::state12_HistoryMethodExecute);
  ui.advance(TKCRVSaveToFile::kMethodWaitMs - 1000);
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state12_HistoryMethodExecute);
  ui.advance(2000);
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state08_Error);
  EXPECT_EQ(text("tbStatus"), "Error");
  EXPECT_TRUE(enabled("cmdSave")) << "a new save may start";

  // The menu's list is empty: nothing is told, and the limit ends the save.
  manager->push(sdk::sdkATonline, "menu_SaveToFile_online", sdk::sdkAOMenuItemsExt,
                variableRows({}));
  bo->methodEndsAtOnce = true;
  clickSave();
  ui.pump();
  ASSERT_EQ(ctl->State(), TKCRVSaveToFile::state06_MenuPrepared);
  ui.advance(TKCRVSaveToFile::kMenuWaitMs + 1000);
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state08_Error);

  // A late end of the method shows the progress bar and changes nothing else.
  ctl->OnExecuteMethod(Variant(true));
  ui.pump();
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state08_Error);
  EXPECT_TRUE(ctl->Controls().Visible("pbProgress"));
}

TEST_F(SaveControlTest, AMenuTheManagerDoesNotKnowEndsInTheErrorStateAfterTheLimit) {
  initialise("IsOnline=0|BO_ID=TKCRVSTFBOLibrary.TKCRVSTFBO|control_menu=c|menu=no_such_menu");
  clickSave();
  ui.pump();
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state06_MenuPrepared);
  ui.advance(TKCRVSaveToFile::kMenuWaitMs + 1000);
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state08_Error);
}

TEST_F(SaveControlTest, CancelDuringTheReadGoesThroughCancellingToIdleAndWritesNothing) {
  initialise(kOfflineInit);
  bo->answersAtOnce = false;
  clickSave();
  ui.pump();
  ASSERT_TRUE(bo->answerOldest());  // the tag
  ui.pump();
  ASSERT_EQ(ctl->State(), TKCRVSaveToFile::state06_MenuPrepared);
  queueClick("cmdCancel");
  const std::vector<std::int32_t> states = pumpStates();
  EXPECT_EQ(states, (std::vector<std::int32_t>{9, 8}));
  EXPECT_TRUE(ui.prompt().questions().empty());
  EXPECT_FALSE(std::filesystem::exists(reportPath()));
}

TEST_F(SaveControlTest, AnExistingFileIsAskedAboutAndReplacedOnlyOnYes) {
  initialise(kOfflineInit);
  folder.make("report.rtf", "old");
  const std::string other = folder.path() + "/other.rtf";
  folder.make("other.rtf", "other");
  // Cancel: nothing written.
  manager->messageBoxAnswer(sdk::sdkMBBcancel);
  answerDialog(reportPath());
  clickSave();
  ui.pump();
  EXPECT_EQ(testing_support::TempFolder::read(reportPath()), "old");
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state09_Idle);
  // No: the dialog again; another answer asks again; Yes replaces the file.
  manager->clearCalls();
  manager->messageBoxAnswer(sdk::sdkMBBno);
  manager->messageBoxAnswer(sdk::sdkMBBok);
  manager->messageBoxAnswer(sdk::sdkMBByes);
  answerDialog(other);
  answerDialog(other);
  clickSave();
  ui.pump();
  Lines boxes;
  for (const std::string& c : manager->calls())
    if (c.starts_with("MessageBox")) boxes.push_back(c);
  EXPECT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes.at(0), "MessageBox Exists Replace it?\r\n" + other + " 3 6 6")
      << "the question names the file";
  EXPECT_EQ(ui.prompt().questions().size(), 3u) << "the dialog shown once more after No";
  EXPECT_EQ(testing_support::TempFolder::read(reportPath()), "old");
  EXPECT_NE(testing_support::TempFolder::read(other).find("Level"), std::string::npos);
}

// A report that cannot be written is said in the window with the file and the system's
// reason; Retry asks for the file again, so that the report read from the device can go
// elsewhere, and Cancel ends the save in the error state with the old file as it was.
TEST_F(SaveControlTest, AReportThatCannotBeWrittenIsSaidAndMayGoElsewhere) {
  initialise(kOfflineInit);
  const std::string locked = folder.make("locked.rtf", "old");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  const std::string missing = folder.path() + "/no/such/report.rtf";
  const std::string elsewhere = folder.path() + "/elsewhere.rtf";
  const struct {
    std::string what;
    std::vector<plat::PromptAnswer> answers;  // the dialogs and the failure's answers
    std::vector<std::string> said;            // the failures said
    std::int32_t end;
    std::string status;
  } rows[] = {
      {"a read-only file, Cancel",
       {{plat::IDOK, locked}, plat::PromptAnswer(plat::IDCANCEL, "")},
       {"Not written\r\n" + locked + "\r\nPermission denied"},
       TKCRVSaveToFile::state08_Error,
       "Not written"},
      {"a missing folder, Retry, then elsewhere",
       {{plat::IDOK, missing}, plat::PromptAnswer(plat::IDRETRY, ""), {plat::IDOK, elsewhere}},
       {"Not written\r\n" + missing + "\r\nNo such file or directory"},
       TKCRVSaveToFile::state09_Idle,
       "Saved as " + elsewhere},
      {"a read-only file, Retry, then a cancelled dialog",
       {{plat::IDOK, locked},
        plat::PromptAnswer(plat::IDRETRY, ""),
        plat::PromptAnswer(plat::IDCANCEL, "")},
       {"Not written\r\n" + locked + "\r\nPermission denied"},
       TKCRVSaveToFile::state08_Error,
       "Not written"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    if (std::filesystem::exists(elsewhere)) std::filesystem::remove(elsewhere);
    // The locked file is there: the overwrite question first.
    if (row.answers.front().text == locked) manager->messageBoxAnswer(sdk::sdkMBByes);
    for (const plat::PromptAnswer& a : row.answers) ui.prompt().answer(a);
    const std::size_t before = ui.prompt().questions().size();
    clickSave();
    ui.pump();
    EXPECT_EQ(ui.prompt().unanswered(), 0u);
    std::vector<std::string> said;
    for (std::size_t k = before; k < ui.prompt().questions().size(); ++k)
      if (const plat::Prompt& q = ui.prompt().questions()[k]; q.kind == plat::PromptKind::Message) {
        said.push_back(q.text);
        EXPECT_EQ(q.title, "Save the report");
        EXPECT_EQ(q.style, plat::MB_RETRYCANCEL | plat::MB_ICONERROR);
        EXPECT_EQ(q.owner, ctl->hWnd()) << "the message box of the module's window";
      }
    EXPECT_EQ(said, row.said);
    EXPECT_EQ(ctl->State(), row.end);
    EXPECT_EQ(text("tbStatus"), row.status);
    EXPECT_EQ(testing_support::TempFolder::read(locked), "old");
    EXPECT_EQ(std::filesystem::exists(elsewhere), row.end == TKCRVSaveToFile::state09_Idle);
    manager->clearCalls();
  }
  ::chmod(locked.c_str(), 0644);
}

// A path longer than the status box: the box shows its end, the file's name, and its tip the
// whole text.
TEST_F(SaveControlTest, TheStatusOfALongPathShowsTheFilesName) {
  initialise(kOfflineInit);
  const std::string deep = folder.path() + "/a folder of reports with a long name/another one/";
  std::filesystem::create_directories(deep);
  const std::string file = deep + "LT-101 tank report.rtf";
  answerDialog(file);
  clickSave();
  ui.pump();
  ASSERT_EQ(text("tbStatus"), "Saved as " + file);
  const plat::HWND box = ctl->Controls().windowOf("tbStatus");
  ui.pump();
  std::string painted;
  if (const plat::Canvas* list = ui.displayList(box))
    for (const plat::DrawOp& op : list->ops())
      if (op.kind == plat::OpKind::Text) painted += op.text;
  EXPECT_TRUE(painted.ends_with("LT-101 tank report.rtf")) << "the box shows \"" << painted << "\"";
  EXPECT_EQ(text("tbStatus", "ToolTipText"), "Saved as " + file);
}

TEST_F(SaveControlTest, AReportWithAMissingEventVariableIsWrittenAndEndsInTheErrorState) {
  initialise();
  bo->methodEndsAtOnce = true;
  bo->value("EventsFound", Variant(1));
  answerDialog(reportPath());
  clickSave();
  ui.pump();
  EXPECT_NE(testing_support::TempFolder::read(reportPath()).find("Occurred"), std::string::npos)
      << "the table's rules and header without the row";
  EXPECT_EQ(ctl->State(), TKCRVSaveToFile::state08_Error);
  EXPECT_EQ(text("tbStatus"), "Error Saved as " + reportPath());
}

TEST_F(SaveControlTest, TheScrollBarsFollowTheSizeAndMoveTheFrame) {
  initialise();
  auto bars = [&] {
    plat::SCROLLINFO h{plat::SIF_ALL}, v{plat::SIF_ALL};
    plat::GetScrollInfo(ctl->hWnd(), plat::SB_HORZ, &h);
    plat::GetScrollInfo(ctl->hWnd(), plat::SB_VERT, &v);
    return std::pair(h, v);
  };
  form.Controls().Move("SaveToFile", 0, 0, 431 * 15, 136 * 15);
  ui.pump();
  EXPECT_EQ(ctl->Controls().Left("Frame1"), 16);
  EXPECT_EQ(ctl->Controls().Top("Frame1"), 24);
  const auto style = plat::GetWindowLongPtr(ctl->hWnd(), plat::GWL_STYLE);
  EXPECT_EQ(style & (plat::WS_HSCROLL | plat::WS_VSCROLL), 0) << "no bars at that size";

  form.Controls().Move("SaveToFile", 0, 0, 400 * 15, 300 * 15);
  ui.pump();
  EXPECT_EQ(ctl->Controls().Top("Frame1"), 24 + (300 - 155) / 2) << "centred in its height";
  EXPECT_NE(plat::GetWindowLongPtr(ctl->hWnd(), plat::GWL_STYLE) & plat::WS_HSCROLL, 0);
  EXPECT_EQ(bars().first.nPage, 400u);
  plat::SCROLLINFO at{plat::SIF_POS, 0, 0, 0, 20};
  plat::SetScrollInfo(ctl->hWnd(), plat::SB_HORZ, &at);
  plat::SendMessage(ctl->hWnd(), plat::WM_HSCROLL, plat::SB_THUMBPOSITION, 0);
  EXPECT_EQ(ctl->Controls().Left("Frame1"), -20);
}

// A function window is far larger than the module's design: its frame stands in the middle, the
// debug picture beside it without a box of its own.
TEST_F(SaveControlTest, InALargeWindowTheFrameStandsCentredAndTheDebugPictureUnseen) {
  initialise();
  form.Move(0, 0, 1100 * 15, 700 * 15);
  form.Controls().Move("SaveToFile", 0, 0, 1015 * 15, 635 * 15);
  ui.pump();
  const plat::ControlHost& c = ctl->Controls();
  EXPECT_EQ(c.Left("Frame1"), 16 + (1015 - 448) / 2);
  EXPECT_EQ(c.Top("Frame1"), 24 + (635 - 155) / 2);
  EXPECT_EQ(c.Left("PicDebug"), c.Left("Frame1") + 456);
  EXPECT_EQ(c.Top("PicDebug"), c.Top("Frame1"));
  EXPECT_EQ(text("PicDebug", "BorderStyle"), "0");
  EXPECT_EQ(
      plat::GetWindowLongPtr(ctl->hWnd(), plat::GWL_STYLE) & (plat::WS_HSCROLL | plat::WS_VSCROLL),
      0);
  // Back to the design's size: the design's places.
  form.Controls().Move("SaveToFile", 0, 0, 448 * 15, 155 * 15);
  ui.pump();
  EXPECT_EQ(c.Left("Frame1"), 16);
  EXPECT_EQ(c.Top("Frame1"), 24);
  EXPECT_EQ(c.Left("PicDebug"), 472);
}

TEST_F(SaveControlTest, LanguagesChangeTheTextsOnlyWithTheBusinessObjectAndRussianTheCharset) {
  ctl->OnLanguageIDChange("de");
  EXPECT_EQ(text("cmdSave", "Caption"), "Save") << "before the business object: kept";
  initialise();
  auto charsetOf = [&](std::string_view control) {
    auto font = plat::query<plat::IFontObject>(
        plat::getProperty(ctl->Controls().Extender(control).get(), "Font").objectPtr());
    return font ? font->Charset() : -1;
  };
  struct LanguageCase {
    const char* language;
    std::int32_t charset;
  };
  constexpr LanguageCase kCases[] = {{"ru", 204}, {"RU", 0}, {"ru-RU", 0}, {"ru", 204}, {"en", 0}};
  for (const LanguageCase& c : kCases) {
    ctl->OnLanguageIDChange(c.language);
    for (std::string_view control : {"Frame1", "tbStatus", "cmdSave", "cmdCancel", "lblDebug"})
      EXPECT_EQ(charsetOf(control), c.charset) << c.language << " " << control;
  }
}

TEST_F(SaveControlTest, ShiftCtrlAndAltOnTheDebugPictureToggleTheDebugLabel) {
  initialise();
  form.Controls().Move("SaveToFile", 0, 0, 8000, 2400);  // the picture beside the frame shows
  ui.pump();
  const plat::HWND picture = ctl->Controls().windowOf("PicDebug");
  EXPECT_FALSE(ctl->Controls().Visible("lblDebug"));
  ui.click(picture, plat::vbLeftButton, 2, 2, 3);
  EXPECT_FALSE(ctl->Controls().Visible("lblDebug")) << "Shift and Ctrl only";
  ui.click(picture, plat::vbRightButton, 2, 2, 7);
  EXPECT_TRUE(ctl->Controls().Visible("lblDebug"));
  ui.click(picture, plat::vbLeftButton, 2, 2, 7);
  EXPECT_FALSE(ctl->Controls().Visible("lblDebug"));
}

// Tab goes round the window's status box and buttons; the debug picture, which only a click
// with Shift, Ctrl and Alt held uses, is never a stop.
TEST_F(SaveControlTest, TabGoesRoundTheStatusAndTheButtonsOnly) {
  initialise();
  form.Controls().Move("SaveToFile", 0, 0, 8000, 2400);  // the picture beside the frame shows
  ui.pump();
  const plat::ControlHost& c = ctl->Controls();
  const plat::HWND save = c.windowOf("cmdSave");
  std::vector<plat::HWND> stops;
  for (plat::HWND at = save; stops.size() < 8;) {
    at = plat::ui::nextTabStop(at);
    stops.push_back(at);
    if (at == save) break;
  }
  EXPECT_EQ(stops, (std::vector<plat::HWND>{c.windowOf("tbStatus"), save}))
      << "the debug picture is " << c.windowOf("PicDebug");
}

TEST_F(SaveControlTest, QueryDisconnectDetachesAndLetsTheBusinessObjectGo) {
  initialise();
  std::int32_t answer = 0;
  ASSERT_EQ(ctl->QueryDisconnect(&answer), plat::S_OK);
  EXPECT_EQ(answer, sdk::sdkQDRDisconnectPrepared);
  EXPECT_EQ(bo->calls.back(), "Detach 0");
  clickSave();
  ui.advance(1000);
  EXPECT_EQ(bo->calls.back(), "Detach 0") << "nothing runs after it";
}

}  // namespace
}  // namespace save_to_file_tests
