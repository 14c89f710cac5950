// Setup while the engine installs: the engine in a process of its own and Setup's loop served
// meanwhile, the engine's lines in the installation's dialog and the log, its result as the
// exit code and, in silent mode, a failure in a message box with its reason; Exit, the close
// command and the cancelling signals handed to the engine, and what was extracted removed.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <functional>

#include "installer/setup/setup_application.h"
#include "installer/setup/setup_dialogs.h"
#include "installer/setup/setup_messages.h"
#include "installer/setup/tests/setup_fixture.h"
#include "installer/setup/tests/setup_probe.h"
#include "platform/draw/text_metric.h"
#include "testing/ui_harness.h"

using setup_tests::callsOf;
using setup_tests::engineSays;
using testing_support::TempFolder;

namespace {

using namespace plat;

// Runs once, right after the main window has handled the engine's first line.
std::function<void()>& afterFirstEngineLine() {
  static std::function<void()> f;
  return f;
}
LRESULT watchingEngine(HWND h, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  const LRESULT answer = DefSubclassProc(h, msg, w, l);
  if (msg == Setup::WM_SETUP_ENGINE_OUTPUT && afterFirstEngineLine())
    std::exchange(afterFirstEngineLine(), nullptr)();
  return answer;
}

class SetupEngineRun : public ::testing::Test {
 protected:
  SetupEngineRun() {
    const std::string package =
        setup_tests::languagePackage(sys.folder(), "medium/product.msi", {{"Lang0009", "English"}});
    sys.folder().make("medium/0009_l.mst", "<T/>");
    setup_tests::writeDiskSet(sys / "set",
                              {{"Setup.msi", TempFolder::read(package)},
                               {"0009_l.mst", "<T/>"},
                               {"Docs\\readme.txt", setup_tests::bytesOf('r', 9000)}},
                              {40'000});
  }
  ~SetupEngineRun() override { afterFirstEngineLine() = nullptr; }

  // A run of Setup from the folder (direct mode in "medium", a disk set in "set"); answers its
  // exit code. `current` is the run while it lasts.
  int run(std::vector<std::string> parameters, const std::string& folder = "medium") {
    Setup::SetupApplication app(std::move(parameters), sys / folder + "/Setup", sys.system(), false,
                                [this](std::string_view l) { logged.emplace_back(l); });
    current = &app;
    if (app.Start()) {
      SetWindowSubclass(Setup::SetupProbe::MainWindow(app), &watchingEngine, 1, 0);
      app.RunMessageLoop();
    }
    app.CleanUp();
    current = nullptr;
    return app.ExitCode();
  }
  bool logged_(std::string_view line) const {
    return std::find(logged.begin(), logged.end(), line) != logged.end();
  }

  FixedTextMetric metric_;
  ScopedTextMetric scopedMetric_{metric_};
  testing_support::UiHarness ui;
  setup_tests::TestSystem sys;
  std::vector<std::string> logged;
  Setup::SetupApplication* current = nullptr;
};

}  // namespace

// While the engine runs, Setup's dialog shows each line the engine writes (when it shows no
// window of its own; the log gets them all); Exit hands SIGINT to the engine, which rolls back
// and ends with 66: no message, the dialog goes and the run ends with the engine's code.
TEST_F(SetupEngineRun, TheEnginesLinesAreShownWhileItRunsAndExitCancelsIt) {
  engineSays(sys.msiexec(), "msiexec: Copying files\nmsiexec: Registering", true);
  HWND dialog = 0;
  afterFirstEngineLine() = [&] {
    dialog = Setup::SetupProbe::State(*current).installDialog;
    ASSERT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(GetWindowText(dialog), "Installing ...");
    EXPECT_EQ(GetDlgItemText(dialog, Setup::IDC_ENGINE_STATUS), "msiexec: Copying files");
    ui.click(GetDlgItem(dialog, Setup::IDC_EXIT), vbLeftButton, 3, 3);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, Setup::IDC_EXIT))) << "asked once";
    EXPECT_EQ(GetDlgItemText(dialog, Setup::IDC_ENGINE_STATUS),
              "Cancelling: the installer undoes what it did ...");
  };
  EXPECT_EQ(run({"/s"}), Setup::kExitCancelled);
  ASSERT_NE(dialog, 0u);
  EXPECT_FALSE(IsWindow(dialog));
  const auto calls = callsOf(sys.msiexec());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].signal, SIGINT);
  EXPECT_TRUE(ui.prompt().questions().empty()) << "a cancel shows no message";
  EXPECT_TRUE(logged_("msiexec: Copying files"));
  EXPECT_TRUE(logged_("msiexec: Registering")) << "the last line, without its line end";
  EXPECT_TRUE(logged_("Setup: the user cancels the installation"));
}

// SIGINT, SIGTERM and SIGHUP to Setup, and the system's close command, reach the engine as
// SIGINT, in either mode; the run ends when the engine has rolled back.
TEST_F(SetupEngineRun, EachCancelReachesTheEngine) {
  const std::tuple<int, const char*, std::vector<std::string>> cases[] = {
      {SIGINT, "SIGINT", {"/s"}},
      {SIGTERM, "SIGTERM", {"/s"}},
      {SIGHUP, "SIGHUP", {}},
      {0, "the user", {}},
  };
  for (const auto& [signal, cause, parameters] : cases) {
    SCOPED_TRACE(cause);
    std::filesystem::remove(sys.msiexec() + ".calls");
    engineSays(sys.msiexec(), "msiexec: Copying files\n", true);
    logged.clear();
    afterFirstEngineLine() = [&, signal = signal] {
      if (signal == 0)
        SendMessage(Setup::SetupProbe::MainWindow(*current), WM_SYSCOMMAND, 0xF060);
      else
        current->Cancel(signal);
    };
    EXPECT_EQ(run(parameters), Setup::kExitCancelled);
    const auto calls = callsOf(sys.msiexec());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].signal, SIGINT);
    EXPECT_TRUE(logged_("Setup: " + std::string(cause) + " cancels the installation"));
  }
}

// The engine's exit code is Setup's. With its windows the engine shows its outcome itself and
// writes nothing; one it could only write is shown in a message box, and so is an end without
// any of its results (it could not start, a signal ended it), with the last line it wrote.
TEST_F(SetupEngineRun, TheEnginesResultIsTheExitCodeAndAnUnshownFailureIsShown) {
  struct Case {
    const char* what;
    std::vector<std::string> parameters;
    std::string says;
    int exit;
    std::string shown;  // empty: no message
  };
  const std::string reason = "msiexec: the folder /opt/x of the target does not exist\n";
  const std::string noLibrary =
      "msiexec.exe: error while loading shared libraries: msi.so: cannot open shared object file";
  const Case cases[] = {
      {"installed", {"/s"}, "msiexec: result 0\n", 0, ""},
      {"failed, said in its own window", {"/s"}, "", 67, ""},
      {"failed, said only in lines",
       {"/s"},
       reason + "msiexec: result 1603\n",
       67,
       "the folder /opt/x of the target does not exist (1603)."},
      {"failed, said only in lines, windowed",
       {},
       reason + "msiexec: result 1603\n",
       67,
       "the folder /opt/x of the target does not exist (1603)."},
      {"another installation holds the target",
       {"/s"},
       "msiexec: the target is being installed by another installation\nmsiexec: result 1618\n",
       82,
       "the target is being installed by another installation (1618)."},
      {"no result: it could not start",
       {},
       noLibrary + "\n",
       127,
       "The installer ended without a result (exit code 127): " + noLibrary},
      {"no result and no word",
       {"/s"},
       "",
       1,
       "The installer ended without a result (exit code 1)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setup_tests::recordingProgram(sys.msiexec(), c.exit);
    if (c.exit == 0) std::filesystem::remove(sys.msiexec() + ".exit");
    engineSays(sys.msiexec(), c.says);
    if (!c.shown.empty()) ui.prompt().answerButton(IDOK);
    const std::size_t before = ui.prompt().questions().size();
    EXPECT_EQ(run(c.parameters), c.exit);
    if (c.shown.empty()) {
      EXPECT_EQ(ui.prompt().questions().size(), before);
    } else {
      ASSERT_EQ(ui.prompt().questions().size(), before + 1);
      EXPECT_EQ(ui.prompt().questions().back().text, c.shown);
      EXPECT_EQ(ui.prompt().questions().back().title, "Installation Error");
    }
  }
}

// A disk set: the extraction's dialog is gone once the engine runs; a cancel then lets the
// engine roll back, and the extraction folder goes with all it holds.
TEST_F(SetupEngineRun, ACancelWhileTheEngineInstallsRemovesTheExtraction) {
  engineSays(sys.msiexec(), "msiexec: Copying files\n", true);
  std::string extracted;
  afterFirstEngineLine() = [&] {
    EXPECT_EQ(Setup::SetupProbe::State(*current).progressDialog, 0u);
    EXPECT_EQ(FindWindowEx(0, 0, "#32770", "Extracting files ..."), 0u);
    extracted = Setup::SetupProbe::ExtractionFolder(*current);
    EXPECT_TRUE(std::filesystem::exists(extracted + "Setup.msi"));
    current->Cancel(SIGHUP);
  };
  EXPECT_EQ(run({"/s"}, "set"), Setup::kExitCancelled);
  EXPECT_FALSE(extracted.empty());
  EXPECT_EQ(callsOf(sys.msiexec()).at(0).signal, SIGINT);
  EXPECT_TRUE(setup_tests::namesBelow(sys.temp()).empty());
}
