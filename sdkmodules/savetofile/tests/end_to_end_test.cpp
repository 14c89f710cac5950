// The save-to-file module end to end, headless on the manual clock: the Vireo 3x R2 on the
// stand-in frame, connected to its emulated device with three events in its history; the frame
// opens the module's SDK function window, whose GUI container has the real SDK manager start the
// module; the module asks the manager for the real save-to-file business object. Save with a
// path the user types into the file dialog writes the report and says where; an independent
// reader of rich text reads the heading, a line per menu variable and the event table back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/user_control.h"
#include "platform/win/clock.h"
#include "platform/win/prompt.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/frame_window.h"
#include "testing/function_window_of.h"
#include "testing/program_run.h"
#include "testing/scripted_prompt.h"
#include "testing/sdk_manager_instance.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace save_to_file_end_to_end {
namespace {

using namespace testing_support::sdk_instance;
namespace sdk = SdkTypeCatalog;
using Lines = std::vector<std::string>;

constexpr int kOnlineFunction = 20300, kOfflineFunction = 20301;
constexpr const char* kHistoryPrefixes[] = {"Status_event", "Time_Occurred", "Marker", "Duration"};

std::string functionCall(int functionId) {
  return "<FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
         "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\"><FDTFunctionCall func:functionId=\"" +
         std::to_string(functionId) + "\"/></FDT>";
}

// What the independent reader of rich text makes of a file: "--text" or "--html".
std::string readBack(const std::string& file, const char* form) {
  return testing_support::runProgram(std::filesystem::path(file).parent_path().string(),
                                     {"/usr/bin/unrtf", form, file})
      .out;
}

class SaveToFileEndToEnd : public SdkManagerTest {
 protected:
  static void SetUpTestSuite() {
    registerServers({"TKCRVSTFBO", "TKCRVSaveToFile"});
    SdkManagerTest::SetUpTestSuite();
  }
  ~SaveToFileEndToEnd() override {
    if (window) window->release();
    window.reset();
    pump();
  }

  void open(int functionId) {
    FdtFrame::FunctionWindowRequest request{"render", functionId, functionCall(functionId),
                                            "DTM1: Save"};
    window = std::make_unique<FdtFrame::FunctionWindow>(dtm.get(), frame.get(), request);
    module = testing_support::userControlHolding(window->form().hWnd(), "cmdSave");
    ASSERT_TRUE(module) << FdtFrame::windowTree();
    ASSERT_TRUE(runUntil([&] { return idle(); })) << status();
  }
  std::string get(std::string_view control, std::string_view property) const {
    return plat::getProperty(module->Controls().Extender(control).get(), property).toText();
  }
  std::string status() const { return get("tbStatus", "Text"); }
  bool enabled(std::string_view button) const {
    return plat::getProperty(module->Controls().Extender(button).get(), "Enabled").toBool();
  }
  bool idle() const { return enabled("cmdSave") && !enabled("cmdCancel"); }
  void click(std::string_view button) {
    plat::PostMessage(module->Controls().windowOf(button), plat::BM_CLICK, 0, 0);
  }
  template <class Done>
  static bool runUntil(Done done, int seconds = 900) {
    return testing_support::EmulatedSdkInstance::runUntil(done, seconds);
  }
  // Dispatches one message at a time until done() holds, letting the clock run while nothing is
  // queued (at most a minute of it).
  template <class Done>
  static bool runMessagesUntil(Done done) {
    for (int idleSteps = 0; idleSteps < 6000;) {
      if (done()) return true;
      plat::MSG m;
      if (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
        plat::TranslateMessage(m);
        plat::DispatchMessage(m);
      } else {
        plat::pumpMessagesFor(10);
        ++idleSteps;
      }
    }
    return done();
  }
  // The names of the menu's variables as the manager lists the menu's items.
  Lines menuVariables(sdk::enumSDKAccessType access, std::string_view menu) {
    auto callback = plat::makeObject<RecordingCallback>();
    ComPtr<ISDKObserver> items = observer(access, menu, sdk::sdkAOMenuItemsExt);
    const SDKHANDLE h = observe(items.get(), callback.get());
    EXPECT_TRUE(runUntil([&] { return !callback->updates.empty(); }, 60));
    items->Disable(h);
    items->Detach(h);
    Lines names;
    if (callback->updates.empty()) return names;
    const plat::Variant list = callback->updates.back().value;
    const plat::SafeArray& rows = list.array();
    for (std::int32_t r = rows.lower(1); r <= rows.upper(1); ++r)
      if (rows.get(r, 0).isString() && rows.get(r, 2).toI4() == 0)
        names.push_back(rows.get(r, 0).str());
    return names;
  }
  static bool isHistory(std::string_view name) {
    for (const char* p : kHistoryPrefixes)
      if (name.starts_with(p)) return true;
    return false;
  }
  // The report as an independent reader's plain text, runs of white space as one blank.
  static std::string reportText(const std::string& file) {
    const std::string text = readBack(file, "--text");
    std::string collapsed;
    for (const char c : text.substr(text.find("-----------------\n") + 18)) {
      const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
      if (!blank)
        collapsed += c;
      else if (!collapsed.empty() && collapsed.back() != ' ')
        collapsed += ' ';
    }
    return collapsed;
  }
  static std::size_t tabsIn(const std::string& rtf) {
    std::size_t n = 0;
    for (std::size_t at = rtf.find("\\tab"); at != std::string::npos;
         at = rtf.find("\\tab", at + 4))
      ++n;
    return n;
  }
  // The most events a history read takes, as the module's user sets it in the device's menu.
  void mostEvents(int most) {
    ComPtr<ISDKDDObjectID> variable = id(sdkATonline, "CRV_History_MaxNumberOfEvents");
    auto written = plat::makeObject<RecordingStatus>();
    ASSERT_EQ(
        processing()->ExecuteMenuObject(nullptr, variable.get(), Variant(most), written.get()),
        plat::S_OK);
    ASSERT_TRUE(runUntil([&] { return written->status == sdk::sdkASDone; }, 60));
  }

  // Text laid out by a metric of fixed cells: no font library's caches in the leak report.
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::ScopedScriptedPrompt prompt;
  testing_support::TempFolder folder;
  std::unique_ptr<FdtFrame::FunctionWindow> window;
  plat::UserControl* module = nullptr;
};

TEST_F(SaveToFileEndToEnd, TheOnlineReportHoldsTheMenusVariablesAndTheDevicesEvents) {
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  mostEvents(20);
  ASSERT_FALSE(HasFatalFailure());
  open(kOnlineFunction);
  ASSERT_FALSE(HasFatalFailure());
  const std::string file = folder.path() + "/online.rtf";
  prompt->answer(plat::PromptAnswer(plat::IDOK, file));
  click("cmdSave");
  ASSERT_TRUE(runUntil([&] { return std::filesystem::exists(file) && idle(); })) << status();
  EXPECT_EQ(status(), "The report was saved as " + file);
  const std::string debug = get("lblDebug", "Caption");
  ASSERT_TRUE(debug.starts_with("Tag ='") && debug.size() > 7) << debug;
  const std::string tag = debug.substr(6, debug.size() - 7);
  ASSERT_EQ(prompt->questions().size(), 1u);
  EXPECT_EQ(prompt->questions()[0].kind, plat::PromptKind::SaveFile);

  const std::string html = readBack(file, "--html");
  const std::size_t header = html.find("Online Parameter Report");
  ASSERT_NE(header, std::string::npos) << html.substr(0, 2000);
  EXPECT_EQ(html.find(file), std::string::npos) << "the heading is the title, not the path";
  EXPECT_NE(html.rfind("center", header), std::string::npos) << "the header is centred";
  EXPECT_NE(html.find(tag.substr(0, tag.find_last_not_of(' ') + 1) + "<br>", header),
            std::string::npos)
      << "the tag without its padding";

  // A line, with its tab, for each variable of the menu but the history's, one for the table's
  // header and one for each event found, newest first.
  const Lines variables = menuVariables(sdkATonline, "menu_SaveToFile_online");
  ASSERT_GT(variables.size(), 100u);
  std::set<std::string> read{"EventsFound", "CRV_History_MaxNumberOfEvents"};
  for (const std::string& name : variables)
    if (!isHistory(name)) read.insert(name);
  const std::size_t lines = read.size();  // a name the menu holds twice is read once
  const std::string rtf = testing_support::TempFolder::read(file);
  EXPECT_EQ(tabsIn(rtf), lines + 1 + 3);
  const std::string text = reportText(file);
  EXPECT_NE(text.find("Damping " + line->device.driver()->value("damping") + " s"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Occurred"), std::string::npos);
  for (const char* row : {"03. ", "02. ", "01. "})
    EXPECT_NE(text.find(row), std::string::npos) << row;
  EXPECT_EQ(text.find("04. "), std::string::npos) << "three events found";

  // Every date in the user's one format; the events came before the save, and the running time
  // is the time the device ran, no date.
  EXPECT_FALSE(std::regex_search(text, std::regex("[0-9][0-9]\\.[0-9][0-9]\\.[0-9]{4}"))) << text;
  const std::regex dateTime("[0-9]+/[0-9]+/[0-9]{4} [0-9]+:[0-9]{2}:[0-9]{2} [AP]M");
  std::vector<double> moments;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), dateTime);
       m != std::sregex_iterator(); ++m)
    if (const std::optional<double> at = plat::parseDateText(m->str(), plat::Locale::current()))
      moments.push_back(*at);
  ASSERT_EQ(moments.size(), 3u) << "three events\n" << text;
  const double saved = plat::currentClock().now();
  for (const double at : moments) EXPECT_LE(at, saved) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Run Time [0-9.]+ [hs]"))) << text;
}

TEST_F(SaveToFileEndToEnd, TheOfflineReportHasNoTableAndCancelDuringTheReadWritesNothing) {
  instance();
  ASSERT_FALSE(HasFatalFailure());
  open(kOfflineFunction);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(get("Frame1", "Caption"), "  Save Offline Parameters  ");
  const std::string file = folder.path() + "/offline.rtf";
  prompt->answer(plat::PromptAnswer(plat::IDOK, file));
  click("cmdSave");
  ASSERT_TRUE(runUntil([&] { return std::filesystem::exists(file) && idle(); })) << status();
  const std::string text = reportText(file);
  EXPECT_EQ(text.find("Occurred"), std::string::npos) << text;
  std::set<std::string> read;
  for (const std::string& name : menuVariables(sdkAToffline, "menu_SaveToFile_offline"))
    if (!isHistory(name)) read.insert(name);
  EXPECT_EQ(tabsIn(testing_support::TempFolder::read(file)), read.size());

  // Cancel once the read of the menu's variables runs: no dialog, no file.
  const std::string other = folder.path() + "/cancelled.rtf";
  click("cmdSave");
  ASSERT_TRUE(runMessagesUntil([&] { return status().starts_with("Reading:     Damping"); }))
      << status();
  click("cmdCancel");
  ASSERT_TRUE(runUntil([&] { return idle(); })) << status();
  EXPECT_EQ(prompt->questions().size(), 1u) << "no second dialog";
  EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
}  // namespace save_to_file_end_to_end
