// Setup in direct mode on a recording stand-in of msiexec.exe: the engine's version, the
// language of the installation, the prerequisites under "Bootstrap/", the command line msiexec
// is given, and the messages of every failure.
#include <gtest/gtest.h>

#include <cstdlib>

#include "installer/setup/installer_engine.h"
#include "installer/setup/setup_application.h"
#include "installer/setup/setup_dialogs.h"
#include "installer/setup/setup_messages.h"
#include "installer/setup/tests/setup_fixture.h"
#include "installer/setup/tests/setup_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
#include "testing/ui_harness.h"

using setup_tests::callsOf;
using setup_tests::recordingProgram;
using testing_support::TempFolder;

namespace {

using namespace plat;
using Rows = std::vector<std::pair<std::string, std::string>>;

class SetupLaunch : public ::testing::Test {
 public:
  std::string medium() const { return sys / "medium"; }
  std::string package(const Rows& rows = {{"Lang0009", "English"}}) {
    return setup_tests::languagePackage(sys.folder(), "medium/product.msi", rows);
  }
  void transform(const std::string& code) {
    sys.folder().make("medium/" + code + "_l.mst", "<T/>");
  }
  std::unique_ptr<Setup::SetupApplication> app(std::vector<std::string> parameters,
                                               bool unattended = false) {
    return std::make_unique<Setup::SetupApplication>(
        std::move(parameters), medium() + "/Setup", sys.system(), unattended,
        [this](std::string_view l) { logged.emplace_back(l); });
  }
  int run(std::vector<std::string> parameters = {}, bool unattended = false) {
    return app(std::move(parameters), unattended)->Run();
  }
  std::vector<std::vector<std::string>> msiexecArgs() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : callsOf(sys.msiexec())) out.push_back(c.args);
    return out;
  }

  FixedTextMetric metric_;
  ScopedTextMetric scopedMetric_{metric_};
  testing_support::UiHarness ui;
  setup_tests::TestSystem sys;
  std::vector<std::string> logged;
};

}  // namespace

TEST(SetupVersion, TheVersionIsTheFirstTwoPartsReadAsOneNumber) {
  const std::tuple<unsigned, unsigned, int> cases[] = {
      {2, 0, 200}, {3, 1, 310}, {1, 1, 110}, {1, 20, 120}, {4, 5, 450}, {0, 0, 0}, {12, 0, 120},
  };
  for (const auto& [major, minor, version] : cases)
    EXPECT_EQ(Setup::installerVersionOf(major, minor), version) << major << "." << minor;
  TempFolder empty;
  EXPECT_EQ(Setup::engineLibraryVersion(empty.path()), 0) << "no library";
  setup_tests::TestSystem sys;
  EXPECT_EQ(Setup::engineLibraryVersion(sys / "system"), 310) << "the engine answers 3.1";
}

TEST(SetupLanguage, TheUsersLanguageComesFromTheLocaleAndGivesAFourDigitCode) {
  const std::pair<const char*, int> cases[] = {
      {"de_DE.UTF-8", 7}, {"en_US", 9},  {"fr_FR", 12},
      {"it_IT@euro", 16}, {"es", 10},    {"ru_RU.KOI8-R", 25},
      {"C", 9},           {"POSIX", 9},  {"", 9},
      {"xx_YY", 9},       {"pt_BR", 22},
  };
  for (const auto& [locale, id] : cases) EXPECT_EQ(Setup::primaryLanguageOf(locale), id) << locale;
  EXPECT_EQ(Setup::languageCode(7), "0007");
  EXPECT_EQ(Setup::languageCode(0x407), "0007") << "the low ten bits";
  struct Environment {
    std::string name;
    std::optional<std::string> before;
    explicit Environment(std::string n) : name(std::move(n)) {
      if (const char* v = std::getenv(name.c_str())) before = v;
    }
    ~Environment() {
      if (before)
        ::setenv(name.c_str(), before->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  } all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
  ::unsetenv("LC_ALL");
  ::setenv("LC_MESSAGES", "", 1);
  ::setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(Setup::thisSystem().languageId, 7);
  ::setenv("LC_ALL", "fr_FR", 1);
  EXPECT_EQ(Setup::thisSystem().languageId, 12) << "LC_ALL first";
}

// Below version 200 every program of the redistributable folder runs without switches, and
// Setup ends without the installation, saying so (message 2) and with exit code 1.
TEST_F(SetupLaunch, AnEngineBelow200RunsTheRedistributableAndEnds) {
  package();
  transform("0009");
  const std::string a = recordingProgram(medium() + "/Bootstrap/Msi/WinNT/InstMsiA.exe");
  const std::string b = recordingProgram(medium() + "/Bootstrap/Msi/WinNT/update.exe", 3);
  sys.folder().make("medium/Bootstrap/Msi/WinNT/sub/notrun.exe", "");
  sys.version = 110;
  ui.prompt().answerButton(IDOK);
  auto setup = app({"/s"});
  EXPECT_FALSE(setup->Start()) << "no message loop";
  setup->CleanUp();
  EXPECT_EQ(setup->ExitCode(), 1);
  ASSERT_EQ(ui.prompt().questions().size(), 1u);
  EXPECT_EQ(ui.prompt().questions()[0].text, *Setup::setupString(Setup::kMsgInstallerMissing));
  ASSERT_EQ(callsOf(a).size(), 1u);
  EXPECT_TRUE(callsOf(a)[0].args.empty());
  EXPECT_EQ(callsOf(b).size(), 1u);
  EXPECT_TRUE(msiexecArgs().empty());
}

// The user's language has its transform beside the package: no question, and msiexec is given
// that transform.
TEST_F(SetupLaunch, TheTransformOfTheUsersLanguageSkipsTheDialog) {
  package({{"Lang0009", "English"}, {"Lang0007", "Deutsch"}});
  transform("0009");
  transform("0007");
  sys.language = Setup::primaryLanguageOf("de_DE");
  EXPECT_EQ(run(), 0);
  ASSERT_EQ(msiexecArgs().size(), 1u);
  EXPECT_EQ(msiexecArgs()[0].back(), "TRANSFORMS=" + medium() + "/0007_l.mst");
  EXPECT_TRUE(ui.prompt().questions().empty());
}

// Several language rows: the dialog lists their texts sorted, the first preselected; Escape
// leaves it open, Down and Enter choose the next one.
TEST_F(SetupLaunch, SeveralLanguagesAreOfferedSortedAndTheChoiceIsInstalled) {
  package({{"Lang0009", "English"},
           {"Lang0007", "Deutsch"},
           {"Title", "Setup"},
           {"Lang0012", "Français"},
           {"Lang0016", ""}});
  transform("0009");
  sys.language = 19;  // no transform of its own
  auto setup = app({});
  ASSERT_TRUE(setup->Start());
  const HWND dialog = Setup::SetupProbe::LanguageWindow(*setup);
  ASSERT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(GetWindowText(dialog), "Language selection");
  const HWND list = GetDlgItem(dialog, Setup::IDC_LANGUAGES);
  std::vector<std::string> shown;
  for (LRESULT i = 0; i < SendMessage(list, CB_GETCOUNT); ++i) {
    char text[64] = {};
    SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    shown.emplace_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Deutsch", "English", "Français"}));
  EXPECT_EQ(SendMessage(list, CB_GETCURSEL), 0);
  EXPECT_EQ(GetFocus(), list);
  ui.key(VK_ESCAPE);
  EXPECT_TRUE(IsWindowVisible(dialog)) << "Escape does nothing";
  EXPECT_TRUE(msiexecArgs().empty());
  ui.key(VK_DOWN);
  ui.key(VK_RETURN);
  EXPECT_FALSE(IsWindow(dialog));
  setup->RunMessageLoop();
  setup->CleanUp();
  EXPECT_EQ(Setup::SetupProbe::State(*setup).languageSelection, 1);
  EXPECT_EQ(Setup::SetupProbe::State(*setup).languagePrefix, "0009_");
  ASSERT_EQ(msiexecArgs().size(), 1u);
  EXPECT_EQ(msiexecArgs()[0].back(), "TRANSFORMS=" + medium() + "/0009_l.mst");
  EXPECT_EQ(setup->ExitCode(), 0);
}

// One language row: no dialog. Silent mode takes the first language row of the table.
// Unattended, several rows: the preselected entry, as OK would take it.
TEST_F(SetupLaunch, OneLanguageSilentModeAndNoDisplayNeedNoAnswer) {
  struct Case {
    const char* what;
    Rows rows;
    std::vector<std::string> parameters;
    bool unattended;
    std::string transform;
  };
  const Case cases[] = {
      {"one row", {{"Title", "x"}, {"Lang0007", "Deutsch"}}, {}, false, "0007"},
      {"silent: the first language row",
       {{"Title", "x"}, {"Lang0016", "Italiano"}, {"Lang0007", "Deutsch"}},
       {"/s"},
       false,
       "0016"},
      {"no display: the first entry of the sorted list",
       {{"Lang0009", "English"}, {"Lang0007", "Deutsch"}},
       {},
       true,
       "0007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setup_tests::TestSystem own;
    own.language = 19;
    setup_tests::languagePackage(own.folder(), "medium/product.msi", c.rows);
    own.folder().make("medium/" + c.transform + "_l.mst", "<T/>");
    Setup::SetupApplication setup(c.parameters, own / "medium/Setup", own.system(), c.unattended,
                                  [](std::string_view) {});
    EXPECT_EQ(setup.Run(), 0);
    const auto calls = callsOf(own.msiexec());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.back(), "TRANSFORMS=" + own / "medium/" + c.transform + "_l.mst");
    EXPECT_TRUE(ui.prompt().questions().empty());
  }
}

// The prerequisites: every file below "Bootstrap/" depth first, but nothing in a folder named
// Msi at any level; programs (".exe") with the switches of the mode, packages (".msi") through
// the installer object, files of other kinds left alone; a program that answers 1 ends the
// walk, and the package is installed all the same.
TEST_F(SetupLaunch, PrerequisitesRunDepthFirstUntilOneFails) {
  package();
  transform("0009");
  const std::string first = recordingProgram(medium() + "/Bootstrap/a/first.exe");
  const std::string inMsi = recordingProgram(medium() + "/Bootstrap/a/MSI/skipped.exe");
  const std::string inMsiLower = recordingProgram(medium() + "/Bootstrap/msi/skipped.exe");
  const std::string text = recordingProgram(medium() + "/Bootstrap/b_notes.txt");
  const std::string failing = recordingProgram(medium() + "/Bootstrap/c.EXE", 1);
  const std::string after = recordingProgram(medium() + "/Bootstrap/d.exe");
  sys.folder().make(
      "medium/Bootstrap/a/runtime.msi",
      installer_tests::archiveBytes(
          {installer_tests::file("Package.xml",
                                 installer_tests::database("{22222222-3333-4444-5555-666666666666}",
                                                           sys / "runtime")),
           installer_tests::file("bin/runtime", "runtime")}));
  const std::pair<std::vector<std::string>, std::vector<std::string>> modes[] = {
      {{"/es"}, {"/eq"}}, {{"/s"}, {"/q"}}, {{}, {}}};
  for (const auto& [parameters, switches] : modes) {
    for (const std::string& p : {first, failing, sys.msiexec()})
      std::filesystem::remove(p + ".calls");
    std::filesystem::remove_all(sys / "runtime");
    EXPECT_EQ(run(parameters), 0);
    ASSERT_EQ(callsOf(first).size(), 1u);
    EXPECT_EQ(callsOf(first)[0].args, switches);
    EXPECT_EQ(TempFolder::read(sys / "runtime/bin/runtime"), "runtime") << "installed";
    EXPECT_EQ(callsOf(failing).size(), 1u);
    for (const std::string& p : {inMsi, inMsiLower, text, after})
      EXPECT_TRUE(callsOf(p).empty()) << p;
    EXPECT_EQ(msiexecArgs().size(), 1u) << "the package is installed all the same";
  }
}

// The system's close command ends the run at once: nothing is installed, and the exit code
// says the run was cancelled.
TEST_F(SetupLaunch, TheCloseCommandEndsTheRun) {
  package({{"Lang0009", "English"}, {"Lang0007", "Deutsch"}});
  transform("0009");
  sys.language = 19;
  auto setup = app({});
  ASSERT_TRUE(setup->Start());
  SendMessage(Setup::SetupProbe::MainWindow(*setup), WM_SYSCOMMAND, 0xF060);
  setup->RunMessageLoop();
  setup->CleanUp();
  EXPECT_EQ(setup->ExitCode(), Setup::kExitCancelled);
  EXPECT_TRUE(msiexecArgs().empty());
}

// msiexec's command line for each mode, whole (a relative install path resolved against the
// working folder); msiexec runs in Setup's current directory.
TEST_F(SetupLaunch, MsiexecIsGivenTheCommandLineOfTheMode) {
  const std::string pkg = package();
  transform("0009");
  const std::string mst = "TRANSFORMS=" + medium() + "/0009_l.mst";
  struct Case {
    std::vector<std::string> parameters;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {{}, {"/I", pkg, mst}},
      {{"/s", "/opt/Corvane DTM"},
       {"/qr", "SILENT=TRUE", "SILENT_INSTALL_PATH=/opt/Corvane DTM", "/I", pkg, mst}},
      {{"/s"}, {"/qr", "SILENT=TRUE", "/I", pkg, mst}},
      {{"/es", "/opt/x"}, {"/qr", "SILENT=TRUE", "SILENT_INSTALL_PATH=/opt/x", "/I", pkg, mst}},
      {{"/l"}, {"/lv", "setup.log", "/I", pkg, mst}},
      {{"wi:INSTALLLEVEL=3", "/l", "wi:FLAG", "wi:NAME=a b"},
       {"/lv", "setup.log", "/I", pkg, mst, "INSTALLLEVEL=3", "FLAG", "NAME=a b"}},
  };
  char here[PATH_MAX];
  ASSERT_TRUE(::getcwd(here, sizeof here));
  const std::string relative = "SILENT_INSTALL_PATH=" + std::string(here) + "/My Tree/x";
  const Case relativeCase{{"/s", "./My Tree/x"}, {"/qr", "SILENT=TRUE", relative, "/I", pkg, mst}};
  for (const Case& c : cases) {
    std::filesystem::remove(sys.msiexec() + ".calls");
    EXPECT_EQ(run(c.parameters), 0);
    EXPECT_EQ(msiexecArgs(), std::vector<std::vector<std::string>>{c.args}) << c.parameters.size();
  }
  std::filesystem::remove(sys.msiexec() + ".calls");
  EXPECT_EQ(run(relativeCase.parameters), 0);
  EXPECT_EQ(msiexecArgs(), std::vector<std::vector<std::string>>{relativeCase.args})
      << "a relative path counts from the working folder";
  EXPECT_EQ(callsOf(sys.msiexec())[0].cwd, here);
  EXPECT_EQ(Setup::buildMsiexecCommand("/p/x.msi", "TRANSFORMS=\"/p/t\"", true, true, "/i"),
            " /lv setup.log /qr SILENT=TRUE SILENT_INSTALL_PATH=\"/i\" /I \"/p/x.msi\" "
            "TRANSFORMS=\"/p/t\"");
}

// The medium's folder and the package's name go into msiexec's command line quoted, where
// nothing escapes a double quote: a path that would end its word there, or hold a control
// character, or a ";" in the folder (the transforms' list names the transform there), is
// refused before anything is opened or run (exit code 2, a line on the log, no message). An
// ordinary path with blanks reaches msiexec as one argument, split as msiexec splits it.
TEST(SetupMsiexecPaths, AMediumPathThatWouldChangeMsiexecsCommandLineIsRefused) {
  FixedTextMetric metric;
  ScopedTextMetric scopedMetric{metric};
  testing_support::UiHarness ui;
  struct Case {
    const char* what;
    std::string folder;  // below the test's system
    std::string name;
    bool refused;
  };
  const Case cases[] = {
      {"blanks", "My Medium/disk 1", "my product.msi", false},
      {"a \";\" in the name alone", "medium", "a;b.msi", false},
      {"a quote in the folder", "me\"dium", "product.msi", true},
      {"a quote and a blank: more words", "x\" /x \"y", "product.msi", true},
      {"a quote in the name", "medium", "p\" SILENT=TRUE \".msi", true},
      {"a tab", "me\tdium", "product.msi", true},
      {"a line feed", "me\ndium", "product.msi", true},
      {"a control character", "me\x01dium", "product.msi", true},
      {"DEL", "medium", "p\x7f.msi", true},
      {"a \";\" in the folder: another transform", "a;/tmp", "product.msi", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setup_tests::TestSystem own;
    const std::string pkg = setup_tests::languagePackage(own.folder(), c.folder + "/" + c.name,
                                                         {{"Lang0009", "English"}});
    const std::string mst = own.folder().make(c.folder + "/0009_l.mst", "<T/>");
    const std::string prerequisite = recordingProgram(own / c.folder + "/Bootstrap/first.exe");
    std::vector<std::string> logged;
    Setup::SetupApplication setup({}, own / c.folder + "/Setup", own.system(), false,
                                  [&](std::string_view l) { logged.emplace_back(l); });
    const std::size_t shown = ui.prompt().questions().size();
    const int exit = setup.Run();
    EXPECT_EQ(ui.prompt().questions().size(), shown) << "no message box";
    if (c.refused) {
      EXPECT_EQ(exit, 2);
      EXPECT_TRUE(callsOf(own.msiexec()).empty());
      EXPECT_TRUE(callsOf(prerequisite).empty()) << "nothing is run";
      ASSERT_EQ(logged.size(), 1u);
      EXPECT_TRUE(logged[0].starts_with("Setup: the package's path holds a double quote"))
          << logged[0];
    } else {
      EXPECT_EQ(exit, 0);
      EXPECT_EQ(callsOf(prerequisite).size(), 1u);
      const auto calls = callsOf(own.msiexec());
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].args, (std::vector<std::string>{"/I", pkg, "TRANSFORMS=" + mst}));
    }
  }
}

// The engine itself never starts msiexec on a path that does not fit its command line: the
// transform of a language code from a package's rows, or an install path, given to it.
TEST(SetupMsiexecPaths, TheEngineStartsNothingOnAPathThatDoesNotFit) {
  struct Case {
    const char* what;
    std::string prefix;
    std::string installPath;
  };
  const Case cases[] = {
      {"a quote in the language code", "00\"09_", "/opt/x"},
      {"a quote and a blank in the language code", "0\" /x \"9_", "/opt/x"},
      {"a \";\" in the language code", "0;9_", "/opt/x"},
      {"a control character in the language code", "00\t9_", "/opt/x"},
      {"a quote in the install path", "0009_", "/opt/a\" /x \"b"},
      {"a line feed in the install path", "0009_", "/opt/a\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setup_tests::TestSystem own;
    const std::string pkg =
        setup_tests::languagePackage(own.folder(), "medium/product.msi", {{"Lang0009", "English"}});
    own.folder().make("medium/" + c.prefix + "l.mst", "<T/>");
    const Setup::SetupSystem system = own.system();
    Setup::InstallerEngine engine(system);
    engine.SetLanguagePrefix(c.prefix);
    Setup::InstallRequest r;
    r.packagePath = pkg;
    r.installPath = c.installPath;
    r.silent = true;
    std::vector<int> messages;
    EXPECT_THROW(engine.MsiexecCommandLine(r, [&](int id) { messages.push_back(id); }), ComError);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(callsOf(own.msiexec()).empty());
  }
  EXPECT_FALSE(Setup::fitsMsiexecCommandLine("/a;b", true));
  EXPECT_TRUE(Setup::fitsMsiexecCommandLine("/a;b")) << "outside the list, a \";\" is a letter";
  EXPECT_TRUE(Setup::fitsMsiexecCommandLine("/opt/My Tree/\xC3\xA4", true));
}

// A command line with an option Setup does not know, or an argument too many, installs
// nothing: exit code 2, the reason and the usage on the log, no message box, no engine run.
TEST_F(SetupLaunch, AnUnknownOptionOrAnExtraArgumentInstallsNothing) {
  package();
  transform("0009");
  const std::vector<std::vector<std::string>> refused = {
      {"/x"}, {"/bogus"}, {"/s", "/a", "extra"}, {"/s", "/opt/a", "/opt/b"}};
  for (const std::vector<std::string>& parameters : refused) {
    SCOPED_TRACE(parameters.back());
    logged.clear();
    const std::size_t shown = ui.prompt().questions().size();
    EXPECT_EQ(run(parameters), 2);
    EXPECT_EQ(ui.prompt().questions().size(), shown) << "no message box";
    EXPECT_TRUE(msiexecArgs().empty()) << "the engine never ran";
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_TRUE(logged[0].starts_with("Setup: the ")) << logged[0];
    EXPECT_TRUE(logged[0].ends_with("; nothing was done")) << logged[0];
    EXPECT_EQ(logged[1], Setup::kSetupUsage);
  }
  EXPECT_EQ(run({"/s", "/opt/a"}), 0) << "the documented line installs";
  EXPECT_EQ(msiexecArgs().size(), 1u);
}

// Each failure shows its message, once, and ends the run with exit code 1.
TEST_F(SetupLaunch, EachFailureShowsItsMessage) {
  struct Case {
    const char* what;
    std::function<void(SetupLaunch&)> arrange;
    int message;
  };
  const Case cases[] = {
      {"no package", [](SetupLaunch&) {}, Setup::kMsgNoPackage},
      {"no installer object",
       [](SetupLaunch& t) {
         t.package();
         std::filesystem::remove(t.sys / "system/msi.so");
       },
       Setup::kMsgInstallerInit},
      {"a package that cannot be opened",
       [](SetupLaunch& t) { t.sys.folder().make("medium/broken.msi", "not an archive"); },
       Setup::kMsgPackageOpen},
      {"no language row",
       [](SetupLaunch& t) {
         t.package({{"Title", "x"}, {"Lang0009", ""}});
       },
       Setup::kMsgNoLanguage},
      {"silent without a language row",
       [](SetupLaunch& t) {
         t.package({{"Title", "x"}});
       },
       Setup::kMsgWrongLanguage},
      {"no transform of the language", [](SetupLaunch& t) { t.package(); }, Setup::kMsgNoTransform},
      {"no engine library (version 0), no redistributable",
       [](SetupLaunch& t) {
         t.package();
         t.transform("0009");
         std::filesystem::remove(t.sys / "system/msi.so");
         t.sys.version = 0;  // what a folder without the library gives (SetupVersion)
       },
       Setup::kMsgInstallerMissing},
      {"msiexec cannot be started",
       [](SetupLaunch& t) {
         t.package();
         t.transform("0009");
         std::filesystem::remove(t.sys.msiexec());
       },
       Setup::kMsgInstallerMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(medium());
    std::filesystem::create_directories(medium());
    recordingProgram(sys.msiexec());
    if (!std::filesystem::exists(sys / "system/msi.so"))
      std::filesystem::create_symlink(MSI_LIBRARY, sys / "system/msi.so");
    sys.version = 310;
    c.arrange(*this);
    std::optional<setup_tests::WithoutInstallerClass> without;
    if (c.message == Setup::kMsgInstallerInit) without.emplace();
    ui.prompt().answerButton(IDOK);
    const std::size_t before = ui.prompt().questions().size();
    EXPECT_EQ(run(std::string(c.what).starts_with("silent") ? std::vector<std::string>{"/s"}
                                                            : std::vector<std::string>{}),
              1);
    ASSERT_EQ(ui.prompt().questions().size(), before + 1);
    const Prompt& shown = ui.prompt().questions().back();
    EXPECT_EQ(shown.text, *Setup::setupString(c.message));
    EXPECT_EQ(shown.title, "Installation Error");
    EXPECT_EQ(shown.style, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
  }
}

// The string table as the user reads it, and what a number or a key without a text shows.
TEST(SetupMessages, TheThirteenMessagesAndTheErrorKeys) {
  const std::pair<int, const char*> strings[] = {
      {1, "You are using unsupported OS"},
      {2, "Windows Installer 2.0 service not found or version wrong. Installation is impossible."},
      {3, "Windows Installer initialization error"},
      {4, "Installation package not found"},
      {5, "Error opening installation package (may be corrupted)."},
      {6, "Error working with installation package (may be corrupted)"},
      {7, "No availiable language found."},
      {8, "A wrong language was selected"},
      {9, "Error copying files from disks. Installation failed."},
      {10, "Error determining free disk space. Installation failed."},
      {11, "Not enough free space for temporary files."},
      {12, "Language not found. Installation is impossible."},
      {13,
       "Required NT Service Pack 6 not found ! Please install this before starting the "
       "installation."},
  };
  FixedTextMetric metric;
  ScopedTextMetric scopedMetric{metric};
  testing_support::UiHarness ui;
  for (const auto& [id, text] : strings) {
    ui.prompt().answerButton(IDOK);
    Setup::ShowErrorById(id);
    EXPECT_EQ(ui.prompt().questions().back().text, text) << id;
    EXPECT_EQ(ui.prompt().questions().back().title, "Installation Error") << id;
    char loaded[256];
    EXPECT_GT(LoadString(Setup::setupInstance(), static_cast<std::uint32_t>(id), loaded, 256), 0);
    EXPECT_STREQ(loaded, text);
  }
  for (const int id : {0, 14}) {
    ui.prompt().answerButton(IDOK);
    Setup::ShowErrorById(id);
    EXPECT_EQ(ui.prompt().questions().back().text, "Critical unexpected error!");
    EXPECT_EQ(ui.prompt().questions().back().title, "Error");
  }
  const std::pair<const char*, const char*> keys[] = {
      {"No_enough_mem", "No enough memory."},
      {"Er_load_res", "Error loading resources."},
      {"Er_init_inst", "Error init installer mechanism"},
      {"no_enough_mem", "Unknown error"},
      {"anything else", "Unknown error"},
  };
  for (const auto& [key, text] : keys) {
    ui.prompt().answerButton(IDOK);
    Setup::ShowErrorByKey(key);
    EXPECT_EQ(ui.prompt().questions().back().text, text) << key;
    EXPECT_EQ(ui.prompt().questions().back().title, "Error");
  }
  const std::size_t before = ui.prompt().questions().size();
  Setup::ShowErrorByKey("InstallProduct,PackagePath,PropertyValues");
  EXPECT_EQ(ui.prompt().questions().size(), before) << "that key shows nothing";
  ui.prompt().answerButton(IDRETRY).answerButton(IDCANCEL);
  EXPECT_TRUE(Setup::VolumePrompt(3));
  EXPECT_FALSE(Setup::VolumePrompt(12));
  EXPECT_EQ(ui.prompt().questions().back().text, "Please insert disk number 12     ");
  EXPECT_EQ(ui.prompt().questions().back().style, MB_RETRYCANCEL | MB_ICONQUESTION | MB_TOPMOST);
}
