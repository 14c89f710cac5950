// Setup in disk-set mode, start to end on the user-interface thread with its extraction worker:
// the messages the worker sends, the progress dialog, the prompts and messages shown, what
// msiexec is given, and the temporary folder left as it was.
#include <gtest/gtest.h>

#include "installer/setup/setup_application.h"
#include "installer/setup/setup_dialogs.h"
#include "installer/setup/setup_messages.h"
#include "installer/setup/tests/setup_fixture.h"
#include "installer/setup/tests/setup_probe.h"
#include "platform/draw/text_metric.h"
#include "testing/ui_harness.h"

using setup_tests::bytesOf;
using setup_tests::callsOf;
using setup_tests::namesBelow;
using setup_tests::writeDiskSet;
using testing_support::TempFolder;

namespace {

using namespace plat;

// A disk set of one language: the package, its transform and a file in a folder.
void writeLanguageSet(setup_tests::TestSystem& sys, const std::string& set,
                      std::vector<std::size_t> volumes = {}) {
  TempFolder scratch;
  const std::string package =
      TempFolder::read(setup_tests::languagePackage(scratch, "p.msi", {{"Lang0009", "English"}}));
  writeDiskSet(set,
               {{"Setup.msi", package},
                {"0009_l.mst", "<Transform/>"},
                {"Docs\\readme.txt", bytesOf('r', 70'000)}},
               volumes);
}

// Records the private messages the main window gets, in order.
std::vector<std::pair<UINT, WPARAM>>& heard() {
  static std::vector<std::pair<UINT, WPARAM>> h;
  return h;
}
LRESULT hearing(HWND h, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (msg >= Setup::WM_SETUP_LANGUAGE_CHOSEN && msg <= Setup::WM_SETUP_SHOW_MESSAGE)
    heard().emplace_back(
        msg, msg == Setup::WM_SETUP_TOTAL_PROGRESS || msg == Setup::WM_SETUP_DISK_PROGRESS ? 0 : w);
  return DefSubclassProc(h, msg, w, l);
}

// The messages heard, each run of progress messages (total and disk) as one
// WM_SETUP_TOTAL_PROGRESS.
std::vector<std::pair<UINT, WPARAM>> foldedHeard() {
  const auto progress = [](UINT m) {
    return m == Setup::WM_SETUP_TOTAL_PROGRESS || m == Setup::WM_SETUP_DISK_PROGRESS;
  };
  std::vector<std::pair<UINT, WPARAM>> out;
  for (const auto& m : heard()) {
    if (progress(m.first) && !out.empty() && progress(out.back().first)) continue;
    out.emplace_back(progress(m.first) ? Setup::WM_SETUP_TOTAL_PROGRESS : m.first, m.second);
  }
  return out;
}

class DiskSetFlow : public ::testing::Test {
 protected:
  DiskSetFlow() { heard().clear(); }
  std::string set() const { return sys / "medium"; }
  // Starts Setup from the set; the main window's messages are recorded from then on.
  std::unique_ptr<Setup::SetupApplication> start(std::vector<std::string> parameters = {"/s"}) {
    auto app = std::make_unique<Setup::SetupApplication>(std::move(parameters), set() + "/Setup",
                                                         sys.system(), false, logLine());
    started = app->Start();
    if (Setup::SetupProbe::MainWindow(*app))
      SetWindowSubclass(Setup::SetupProbe::MainWindow(*app), &hearing, 1, 0);
    return app;
  }
  // The sizes the set's list names, summed.
  std::int64_t sumOfSet() const {
    Setup::IniStorage list;
    Setup::readFileList(list, set());
    return Setup::sumFileSizes(list);
  }
  int finish(Setup::SetupApplication& app) {
    if (started) app.RunMessageLoop();
    app.CleanUp();
    return app.ExitCode();
  }
  Setup::SetupApplication::Log logLine() {
    return [this](std::string_view l) { logged.emplace_back(l); };
  }

  FixedTextMetric metric_;
  ScopedTextMetric scopedMetric_{metric_};
  testing_support::UiHarness ui;
  setup_tests::TestSystem sys;
  bool started = false;
  std::vector<std::string> logged;
};

constexpr auto kBegin = Setup::WM_SETUP_EXTRACT_BEGIN, kEnd = Setup::WM_SETUP_EXTRACT_END,
               kTotal = Setup::WM_SETUP_TOTAL_PROGRESS, kNumber = Setup::WM_SETUP_DISK_NUMBER,
               kChosen = Setup::WM_SETUP_LANGUAGE_CHOSEN, kPrompt = Setup::WM_SETUP_VOLUME_PROMPT,
               kMessage = Setup::WM_SETUP_SHOW_MESSAGE;

}  // namespace

// The whole set is extracted into a private folder of the temporary folder, installed from
// there, and removed: the worker's messages come in their order and the temporary folder is
// as it was.
TEST_F(DiskSetFlow, ASetIsExtractedInstalledFromItsFolderAndRemoved) {
  writeLanguageSet(sys, set(), {60'000});
  auto app = start({"/s", "/opt/Target"});
  ASSERT_TRUE(started);
  const std::string extracted = Setup::SetupProbe::ExtractionFolder(*app);
  EXPECT_EQ(extracted.rfind(sys.temp(), 0), 0u) << extracted;
  EXPECT_EQ(std::filesystem::status(extracted).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_EQ(finish(*app), 0);
  EXPECT_TRUE(ui.prompt().questions().empty());
  EXPECT_EQ(foldedHeard(), (std::vector<std::pair<UINT, WPARAM>>{{kBegin, 0},
                                                                 {kNumber, 1},
                                                                 {kTotal, 0},
                                                                 {kNumber, 2},
                                                                 {kTotal, 0},
                                                                 {kEnd, 0},
                                                                 {kChosen, 0}}));
  const auto calls = callsOf(sys.msiexec());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{
                               "/qr", "SILENT=TRUE", "SILENT_INSTALL_PATH=/opt/Target", "/I",
                               extracted + "Setup.msi", "TRANSFORMS=" + extracted + "0009_l.mst"}));
  EXPECT_TRUE(namesBelow(sys.temp()).empty());
}

// A list of files without volumes asks for disk 1; Cancel ends with message 9 and the clean-up.
TEST_F(DiskSetFlow, CancelAtTheVolumePromptShowsMessage9) {
  writeLanguageSet(sys, set());
  for (int n = 1; std::filesystem::remove(set() + "/Disk." + std::to_string(n)); ++n) {
  }
  ui.prompt().answerButton(IDCANCEL).answerButton(IDOK);
  auto app = start();
  EXPECT_EQ(finish(*app), 1);
  EXPECT_EQ(ui.prompt().texts(),
            (std::vector<std::string>{"Please insert disk number 1     ",
                                      std::string(*Setup::setupString(Setup::kMsgCopyFailed))}));
  EXPECT_EQ(ui.prompt().questions()[0].title, "Please Insert Disk");
  EXPECT_EQ(ui.prompt().questions()[0].style & 0xF, MB_RETRYCANCEL);
  EXPECT_EQ(ui.prompt().questions()[1].title, "Installation Error");
  EXPECT_EQ(foldedHeard(),
            (std::vector<std::pair<UINT, WPARAM>>{{kBegin, 0}, {kPrompt, 1}, {kEnd, 0}}));
  EXPECT_TRUE(callsOf(sys.msiexec()).empty());
  EXPECT_TRUE(namesBelow(sys.temp()).empty());
}

// Exit in the progress dialog stops the copy at the end of a block: no message, nothing
// installed, nothing left, and the exit code of a cancel. The user presses it while the second
// disk is asked for.
TEST_F(DiskSetFlow, ExitInTheProgressDialogEndsWithoutAMessage) {
  writeLanguageSet(sys, set(), {60'000});
  const std::string volume2 = TempFolder::read(set() + "/Disk.2");
  std::filesystem::remove(set() + "/Disk.2");
  HWND progress = 0;
  ui.prompt().answerWith([&](const Prompt&) {
    progress = FindWindowEx(0, 0, "#32770", "Extracting files ...");
    EXPECT_NE(progress, 0u);
    EXPECT_TRUE(IsWindowVisible(progress));
    EXPECT_EQ(GetDlgItemText(progress, Setup::IDC_DISK_NUMBER), "Disk Number:     1");
    ui.click(GetDlgItem(progress, Setup::IDC_EXIT), vbLeftButton, 3, 3);
    TempFolder::write(set() + "/Disk.2", volume2);
    return PromptAnswer{IDRETRY, {}};
  });
  auto app = start();
  EXPECT_EQ(finish(*app), Setup::kExitCancelled);
  EXPECT_TRUE(Setup::SetupProbe::State(*app).cancelRequested);
  EXPECT_EQ(ui.prompt().questions().size(), 1u) << "the prompt only";
  EXPECT_FALSE(IsWindow(progress));
  EXPECT_TRUE(callsOf(sys.msiexec()).empty());
  EXPECT_TRUE(namesBelow(sys.temp()).empty());
}

// Too little room in the temporary folder: the dialog offers another; Change picks a file in
// a folder that is not there yet (nor its parent), OK takes that folder, which is made with
// its parent, extracted into and removed with everything in it and its parent at the end.
TEST_F(DiskSetFlow, AnExtractionFolderChosenInTheDialogIsMadeUsedAndRemoved) {
  writeLanguageSet(sys, set());
  const std::string chosen = sys / "elsewhere/new";
  sys.freeBytes = 0;  // the temporary folder is full: the dialog comes
  ui.prompt().answerWith([&](const Prompt& p) {
    EXPECT_EQ(p.kind, PromptKind::OpenFile);
    EXPECT_EQ(p.initial, "*.*");
    EXPECT_EQ(p.filter, "");
    EXPECT_EQ(p.flags, Setup::kTempPathOpenFlags);
    sys.freeBytes = std::int64_t{1} << 40;  // elsewhere has room
    return PromptAnswer{IDOK, chosen + "/anything.txt"};
  });
  ui.onNextModal([&](HWND dialog) {
    EXPECT_EQ(GetWindowText(dialog), "No free disk space");
    EXPECT_EQ(GetDlgItemText(dialog, Setup::IDC_TEMP_PATH), sys.temp());
    ui.click(GetDlgItem(dialog, Setup::IDC_CHANGE), vbLeftButton, 3, 3);
    EXPECT_EQ(GetDlgItemText(dialog, Setup::IDC_TEMP_PATH), chosen);
    ui.click(GetDlgItem(dialog, IDOK), vbLeftButton, 3, 3);
  });
  auto app = start();
  ASSERT_TRUE(started);
  const std::string extracted = Setup::SetupProbe::ExtractionFolder(*app);
  EXPECT_EQ(extracted.rfind(chosen + "/", 0), 0u) << extracted;
  EXPECT_EQ(finish(*app), 0);
  ASSERT_EQ(callsOf(sys.msiexec()).size(), 1u);
  EXPECT_NE(callsOf(sys.msiexec())[0].args.back().find(extracted), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(sys / "elsewhere"))
      << "the folder chosen and the folder on its way, both made by the check, go at the end";
  EXPECT_TRUE(namesBelow(sys.temp()).empty());
}

// The temporary folder holds the package's folder, which goes into msiexec's command line
// quoted and into the transforms' list: the system's temporary folder or a folder chosen in the
// dialog that holds a double quote, a control character or a ";" is refused before anything
// is made or extracted there (exit code 2, a line on the log, no message); one with blanks is
// used, and msiexec gets the package and the transform each as one argument.
TEST_F(DiskSetFlow, ATemporaryFolderThatWouldChangeMsiexecsCommandLineIsRefused) {
  writeLanguageSet(sys, set());
  struct Case {
    const char* what;
    std::string temp;    // the system's, below the test's system ("": the usual one)
    std::string chosen;  // in the dialog ("": no dialog)
    bool refused;
  };
  const Case cases[] = {
      {"the system's, with blanks", "t mp", "", false},
      {"the system's, with a quote", "t\"mp", "", true},
      {"the system's, with a quote and a blank", "t\" /x \"mp", "", true},
      {"the system's, with a \";\"", "t;mp", "", true},
      {"chosen, with blanks", "", "else where/new", false},
      {"chosen, with a quote and a blank", "", "else\" /x \"where", true},
      {"chosen, with a line feed", "", "else\nwhere", true},
      {"chosen, with a \";\"", "", "else;where", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(sys.msiexec() + ".calls");
    logged.clear();
    Setup::SetupSystem system = sys.system();
    if (!c.temp.empty()) {
      std::filesystem::create_directories(sys / c.temp);
      system.tempFolder = sys / c.temp + "/";
    }
    const std::string chosen = c.chosen.empty() ? "" : sys / c.chosen;
    const std::size_t shown = ui.prompt().questions().size();
    if (!chosen.empty()) {
      sys.freeBytes = 0;  // the temporary folder is full: the dialog comes
      ui.prompt().answerWith([&](const Prompt&) {
        sys.freeBytes = std::int64_t{1} << 40;
        return PromptAnswer{IDOK, chosen + "/anything.txt"};
      });
      ui.onNextModal([&](HWND dialog) {
        ui.click(GetDlgItem(dialog, Setup::IDC_CHANGE), vbLeftButton, 3, 3);
        ui.click(GetDlgItem(dialog, IDOK), vbLeftButton, 3, 3);
      });
    }
    Setup::SetupApplication app({"/s"}, set() + "/Setup", system, false, logLine());
    started = app.Start();
    const std::string extracted = Setup::SetupProbe::ExtractionFolder(app);
    const int exit = finish(app);
    EXPECT_EQ(ui.prompt().questions().size(), shown + (chosen.empty() ? 0 : 1))
        << "the open-file dialog alone";
    if (c.refused) {
      EXPECT_FALSE(started);
      EXPECT_EQ(exit, 2);
      EXPECT_TRUE(extracted.empty());
      EXPECT_TRUE(callsOf(sys.msiexec()).empty());
      if (!chosen.empty()) EXPECT_FALSE(std::filesystem::exists(chosen)) << "nothing is made";
      ASSERT_EQ(logged.size(), 1u);
      EXPECT_NE(logged[0].find("holds a double quote, a control character or a \";\""),
                std::string::npos)
          << logged[0];
    } else {
      EXPECT_EQ(exit, 0);
      EXPECT_EQ(extracted.rfind(chosen.empty() ? sys / c.temp : chosen, 0), 0u) << extracted;
      const auto calls = callsOf(sys.msiexec());
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].args,
                (std::vector<std::string>{"/qr", "SILENT=TRUE", "/I", extracted + "Setup.msi",
                                          "TRANSFORMS=" + extracted + "0009_l.mst"}));
    }
  }
}

// The free space: unknown before the extraction (message 10, no extraction), or gone during it
// (message 11, then 9). Without a display the dialog answers Exit at once, and the log says
// how much was free and needed. Each ends with exit code 1: nothing was installed.
TEST_F(DiskSetFlow, TooLittleFreeSpaceBeforeOrDuringTheCopyEndsTheRun) {
  writeLanguageSet(sys, set());
  {
    sys.freeBytes = -1;
    ui.prompt().answerButton(IDOK);
    auto app = start();
    EXPECT_FALSE(started);
    EXPECT_EQ(finish(*app), 1);
    EXPECT_EQ(ui.prompt().texts().back(), *Setup::setupString(Setup::kMsgFreeSpaceUnknown));
  }
  {
    sys.freeBytes = 10;
    auto app = std::make_unique<Setup::SetupApplication>(
        std::vector<std::string>{"/s"}, set() + "/Setup", sys.system(), true, logLine());
    EXPECT_FALSE(app->Start()) << "unattended: the dialog answers Exit";
    app->CleanUp();
    EXPECT_EQ(app->ExitCode(), 1) << "nothing was installed";
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(
        logged.back().find("\"No free disk space\" (" + sys.temp() + ": 10 bytes free, " +
                           std::to_string(sumOfSet() + Setup::kTempSpaceReserve) + " needed)"),
        std::string::npos)
        << logged.back();
    EXPECT_TRUE(callsOf(sys.msiexec()).empty());
  }
  {
    sys.freeBytes = std::int64_t{1} << 40;
    heard().clear();
    int blocks = 0;
    Setup::SetupSystem s = sys.system();
    s.freeSpace = [&](const std::string&) -> std::optional<std::int64_t> {
      return ++blocks > 2 ? 100 : std::int64_t{1} << 40;  // the check, the first block, then full
    };
    ui.prompt().answerButton(IDOK).answerButton(IDOK);
    auto app = std::make_unique<Setup::SetupApplication>(std::vector<std::string>{"/s"},
                                                         set() + "/Setup", s, false, logLine());
    ASSERT_TRUE(app->Start());
    SetWindowSubclass(Setup::SetupProbe::MainWindow(*app), &hearing, 1, 0);
    app->RunMessageLoop();
    app->CleanUp();
    EXPECT_EQ(app->ExitCode(), 1);
    const auto texts = ui.prompt().texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], *Setup::setupString(Setup::kMsgNoTempSpace));
    EXPECT_EQ(texts.back(), *Setup::setupString(Setup::kMsgCopyFailed));
    EXPECT_EQ(foldedHeard().at(foldedHeard().size() - 2),
              (std::pair<UINT, WPARAM>{kMessage, Setup::kMsgNoTempSpace}));
    EXPECT_TRUE(namesBelow(sys.temp()).empty());
  }
}

// A set of four volumes whose second one is short: the volumes hold less than the list names,
// and the short one is asked for by its number before anything is extracted (not the fifth
// that the set never had). Cancel ends with message 9; Retry once it is whole installs.
TEST_F(DiskSetFlow, AShortVolumeIsAskedForByItsNumber) {
  writeLanguageSet(sys, set(), {20'000, 20'000, 20'000});
  ASSERT_TRUE(std::filesystem::exists(set() + "/Disk.4"));
  const std::string whole = TempFolder::read(set() + "/Disk.2");
  std::filesystem::resize_file(set() + "/Disk.2", 15'000);
  {
    ui.prompt().answerButton(IDCANCEL).answerButton(IDOK);
    auto app = start();
    EXPECT_EQ(finish(*app), 1);
    EXPECT_EQ(ui.prompt().texts(),
              (std::vector<std::string>{"Please insert disk number 2     ",
                                        std::string(*Setup::setupString(Setup::kMsgCopyFailed))}));
    EXPECT_EQ(foldedHeard(),
              (std::vector<std::pair<UINT, WPARAM>>{{kBegin, 0}, {kPrompt, 2}, {kEnd, 0}}));
    EXPECT_TRUE(callsOf(sys.msiexec()).empty());
  }
  heard().clear();
  ui.prompt().answerWith([&](const Prompt& p) {
    EXPECT_EQ(p.text, "Please insert disk number 2     ");
    TempFolder::write(set() + "/Disk.2", whole);
    return PromptAnswer{IDRETRY, {}};
  });
  auto app = start();
  EXPECT_EQ(finish(*app), 0);
  EXPECT_EQ(foldedHeard().at(1), (std::pair<UINT, WPARAM>{kPrompt, 2}));
  EXPECT_EQ(callsOf(sys.msiexec()).size(), 1u);
  EXPECT_TRUE(namesBelow(sys.temp()).empty());
}
