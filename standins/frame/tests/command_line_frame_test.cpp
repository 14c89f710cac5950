// The command-line frame: its command line, its console presenter of the device's messages,
// and whole runs on the tests' hand-made driver, registered with the family's library and the
// entry object in a registry of the test's own, against an emulated device on the manual clock.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/screen_image.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/frame/console_presenter.h"
#include "standins/frame/frame_command_line.h"
#include "standins/frame/frame_session.h"
#include "standins/frame/tests/function_control.h"
#include "standins/frame/tests/installation_registry.h"
#include "testing/kestrel_upload_list.h"
#include "testing/manual_clock.h"
#include "testing/profile_text.h"
#include "testing/program_run.h"
#include "testing/registered_servers.h"
#include "testing/registry_values.h"
#include "testing/temp_folder.h"
#include "testing/test_driver/test_driver.h"

namespace FdtFrame {
namespace {

using Assignments = std::vector<std::pair<std::string, std::string>>;

// ---- the command line ---------------------------------------------------------------------

struct CommandLineCase {
  std::vector<std::string> args;
  std::vector<FrameStep> steps;
};

TEST(CommandLineFrame, CommandLineReadsStepsInOrder) {
  const CommandLineCase cases[] = {
      {{}, {{StepKind::Upload, {}, {}}, {StepKind::Parameters, {}, {}}}},
      {{"--trace", "refresh", "reconnect"},
       {{StepKind::Refresh, {}, {}}, {StepKind::Reconnect, {}, {}}}},
      {{"download", "damping=2.5", "tag=A B", "parameters"},
       {{StepKind::Download, {}, Assignments{{"damping", "2.5"}, {"tag", "A B"}}},
        {StepKind::Parameters, {}, {}}}},
      {{"download", "--device", "X"}, {{StepKind::Download, {}, {}}}},
      {{"save", "a.dtm", "load", "a.dtm", "export", "e", "import", "e"},
       {{StepKind::Save, "a.dtm", {}},
        {StepKind::Load, "a.dtm", {}},
        {StepKind::Export, "e", {}},
        {StepKind::Import, "e", {}}}},
      {{"functions", "information", "documentation", "device-status", "compare"},
       {{StepKind::Functions, {}, {}},
        {StepKind::Information, {}, {}},
        {StepKind::Documentation, {}, {}},
        {StepKind::DeviceStatus, {}, {}},
        {StepKind::Compare, {}, {}}}},
      {{"window", "1", "render", "-2", "w.png", "--windows", "tree.txt"},
       {{StepKind::Window, {}, {}, 1}, {StepKind::Render, "w.png", {}, -2}}},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(parseCommandLine(c.args).steps, c.steps);
  }
  const std::vector<std::string> options{"--device", "T.x",   "--profile", "p",      "--answers",
                                         "a",        "--tag", "TAG9",      "--trace"};
  const FrameOptions o = parseCommandLine(options);
  EXPECT_EQ(o.device, "T.x");
  EXPECT_EQ(o.profile, "p");
  EXPECT_EQ(o.answers, "a");
  EXPECT_EQ(o.tag, "TAG9");
  EXPECT_TRUE(o.trace);
  EXPECT_TRUE(parseCommandLine(std::vector<std::string>{"--help"}).help);
  EXPECT_EQ(parseCommandLine(std::vector<std::string>{"--windows", "t", "window", "2"}).windows,
            "t");
}

TEST(CommandLineFrame, CommandLineRefusesWhatItCannotRead) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--colour"}, "unknown option \"--colour\""},
      {{"uplaod"}, "unknown step \"uplaod\""},
      {{"save"}, "save needs a file"},
      {{"import", ""}, "import needs a file"},
      {{"--profile"}, "--profile needs a value"},
      {{"download", "=3"}, "download: \"=3\" names no variable"},
      {{"window"}, "window needs a function number"},
      {{"window", "one"}, "window: \"one\" is no function number"},
      {{"render", "1x", "a.png"}, "render: \"1x\" is no function number"},
      {{"render", "1"}, "render needs a file"},
      {{"--windows"}, "--windows needs a value"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    try {
      parseCommandLine(args);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(CommandLineFrame, HelpListsEveryStep) {
  for (int k = 0; k <= static_cast<int>(StepKind::Render); ++k)
    EXPECT_NE(usageText().find(stepWord(static_cast<StepKind>(k))), std::string_view::npos)
        << stepWord(static_cast<StepKind>(k));
}

// ---- the console presenter ----------------------------------------------------------------

TEST(ConsolePresenter, AnswersReadOkCancelAndValues) {
  const auto answers =
      readConsoleAnswers("# first question\nOK\n\n  cancel\r\nok 12.5\nok  two words\n");
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_FALSE(answers[0].hasValue);
  EXPECT_FALSE(answers[1].ok);
  EXPECT_TRUE(answers[2].hasValue);
  EXPECT_EQ(answers[2].value, "12.5");
  EXPECT_EQ(answers[3].value, " two words");
  for (std::string_view bad : {"yes\n", "ok\ncancel now\n", "0\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(readConsoleAnswers(bad), std::runtime_error);
  }
}

class ConsolePresenterTest : public ::testing::Test {
 protected:
  ConsolePresenterTest() {
    ConsolePresenter::registerClass();
    console().out = &out;
  }
  ~ConsolePresenterTest() override {
    console().out = nullptr;
    console().answers.clear();
    console().critical = nullptr;
  }
  // The presenter as the library makes it: by the modal message object's ProgID, with the
  // dialog provider handed over late-bound.
  static plat::ComPtr<VXRHartComps::IDDDTMGUI> made() {
    auto created = plat::CreateObject(kModalMessageProgId);
    plat::invokeByName(created.get(), "fdtDialog", plat::DISPATCH_PROPERTYPUTREF,
                       {plat::Variant::dispatch(nullptr)});
    return plat::query<VXRHartComps::IDDDTMGUI>(created);
  }
  std::ostringstream out;
};

struct MessageCase {
  VXRHartComps::enumDDMessageIcon icon;
  std::int32_t delay;
  std::vector<std::string_view> answers;  // the answers file's lines
  VXRHartComps::enumDDBuiltinResponses expected;
  std::string printed;
};

TEST_F(ConsolePresenterTest, MessagesArePrintedAndAnsweredByScriptOrDefaultButton) {
  using namespace VXRHartComps;
  const MessageCase cases[] = {
      {ddmiInformation,
       -1,
       {},
       BI_SUCCESS,
       "message: Title\n  first\n  second\nanswer: OK (default)\n"},
      {ddmiQuestion,
       -1,
       {},
       BI_ABORT,
       "question: Title\n  first\n  second\nanswer: Cancel (default)\n"},
      {ddmiExclamation,
       -1,
       {},
       BI_ABORT,
       "warning: Title\n  first\n  second\nanswer: Cancel (default)\n"},
      {ddmiInput, -1, {}, BI_ABORT, "input: Title\n  first\n  second\nanswer: Cancel (default)\n"},
      {ddmiQuestion, -1, {"ok"}, BI_SUCCESS, "question: Title\n  first\n  second\nanswer: OK\n"},
      {ddmiInformation,
       -1,
       {"cancel"},
       BI_ABORT,
       "message: Title\n  first\n  second\nanswer: Cancel\n"},
      {ddmiInformation,
       0,
       {"cancel"},
       BI_SUCCESS,
       "message: Title\n  first\n  second\nanswer: OK (timed display)\n"},
      {ddmiCritical,
       -1,
       {"ok"},
       BI_ABORT,
       "error: Title\n  first\n  second\nanswer: none (logged)\n"},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.printed);
    out.str("");
    std::string text;
    for (std::string_view a : c.answers) text += std::string(a) + "\n";
    console().answers = readConsoleAnswers(text);
    std::int32_t id = 0;
    EXPECT_EQ(made()->ShowUserMessage(id, c.icon, "Title", "first\r\nsecond", "", c.delay, nullptr),
              c.expected);
    EXPECT_EQ(out.str(), c.printed);
    // An answer is taken only by a message that waits for a button.
    const bool takes = c.icon != ddmiCritical && c.delay < 0 && !c.answers.empty();
    EXPECT_EQ(console().answers.size(), takes ? 0u : c.answers.size());
  }
}

TEST_F(ConsolePresenterTest, OkWithValueWritesTheInputVariable) {
  auto variable = VXRHartTypes::create<VXRHartTypes::_CVariable>();
  console().answers = readConsoleAnswers("ok 12.5\ncancel\n");
  std::int32_t id = 0;
  EXPECT_EQ(made()->ShowUserMessage(id, VXRHartComps::ddmiInput, "Damping", "Enter damping", "", -1,
                                    variable.get()),
            VXRHartComps::BI_SUCCESS);
  EXPECT_EQ(variable->Value().toText(), "12.5");
  EXPECT_NE(out.str().find("answer: OK, value 12.5\n"), std::string::npos);
  // A cancelled input leaves the variable alone.
  EXPECT_EQ(made()->ShowUserMessage(id, VXRHartComps::ddmiInput, "Damping", "Enter damping", "", -1,
                                    variable.get()),
            VXRHartComps::BI_ABORT);
  EXPECT_EQ(variable->Value().toText(), "12.5");
}

TEST_F(ConsolePresenterTest, TextsFromTheDeviceArePrintedWithControlCharactersEscaped) {
  auto variable = VXRHartTypes::create<VXRHartTypes::_CVariable>();
  console().answers = readConsoleAnswers("ok \x1b]0;x\n");
  std::int32_t id = 0;
  made()->ShowUserMessage(id, VXRHartComps::ddmiInput, "Tag \x1b[31mLT\a", "first\x07\r\nsecond",
                          "", -1, variable.get());
  EXPECT_EQ(out.str(),
            "input: Tag \\x1B[31mLT\\x07\n  first\\x07\n  second\nanswer: OK, value "
            "\\x1B]0;x\n");
}

TEST_F(ConsolePresenterTest, CriticalMessagesGoToTheFramesErrorLog) {
  std::vector<std::string> logged;
  console().critical = [&](std::string_view title, std::string_view prompt) {
    logged.push_back(std::string(title) + "|" + std::string(prompt));
  };
  std::int32_t id = 0;
  EXPECT_EQ(
      made()->ShowUserMessage(id, VXRHartComps::ddmiCritical, "Lost", "No device", "", -1, nullptr),
      VXRHartComps::BI_ABORT);
  EXPECT_EQ(logged, std::vector<std::string>{"Lost|No device"});
  EXPECT_EQ(out.str(), "");
}

// ---- whole runs ----------------------------------------------------------------------------

constexpr std::string_view kFamilies = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";
constexpr std::string_view kLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
// The family names each type as the documents announce it: the driver key's name.
constexpr std::string_view kTestType = "VXRHCRVTestDriver.DDDataModel";

struct RunResult {
  int status = -1;
  std::string out, err;
};

// One run of the frame with those arguments, its output and errors kept.
RunResult runWith(const std::vector<std::string>& args) {
  RunResult r;
  std::ostringstream out, err;
  r.status = runFrame(parseCommandLine(args), out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// The build tree's dtmframe run as a program on a registry file.
testing_support::ProgramRun runProgram(const testing_support::TempFolder& folder,
                                       const std::string& registry, std::vector<std::string> args);

// The nth document printed under "<what> document:" (its lines up to the first that starts
// no markup), or "" when none was.
std::string document(const std::string& out, std::string_view what, std::size_t nth = 0) {
  const std::string heading = std::string(what) + " document:\n";
  std::size_t at = 0;
  for (std::size_t i = 0;; ++i) {
    at = out.find(heading, at);
    if (at == std::string::npos) return {};
    at += heading.size();
    if (i < nth) continue;
    std::size_t end = at;
    while (end < out.size() && out[end] == '<') end = std::min(out.find('\n', end), out.size()) + 1;
    return out.substr(at, end > at ? end - at - 1 : 0);
  }
}
bool has(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The number a variable of the parameters document shows.
std::string numberOf(const std::string& document, std::string_view variable) {
  const std::size_t at = document.find("<fdt:DtmVariable name=\"" + std::string(variable) + "\"");
  if (at == std::string::npos) return "(no variable)";
  const std::size_t number = document.find("number=\"", at);
  if (number == std::string::npos) return "(no number)";
  const std::size_t start = number + 8;
  return document.substr(start, document.find('"', start) - start);
}

class CommandLineFrameRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers(
          {"VXRHCRVFDT12Main", "VXRHCRVH__000Vav", std::string(testing_support::kTestDriverServer),
           "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "VXRHartTypes", "VXRHartComps"});
  }
  CommandLineFrameRun() {
    plat::registry().deleteKey(kFamilies);
    plat::RegKey& family = plat::registry().createKey(std::string(kFamilies) + "\\CORVANE");
    family.setString("Family", "CORVANE");
    family.setString("MainLib", "VXRHCRVH__000Vav");
    family.createSubKey("VXRHCRVMissingDriver.DDDataModel");
    family.createSubKey(kTestType);
    plat::RegKey& driver =
        plat::registry().createKey(std::string(kLibraryKey) + "\\VXRHCRVTestDriver.DDDataModel");
    driver.setString("Description", "Test driver");
    // The driver has no exported-variables menu: its parameters are its upload menu's.
    testing_support::setDword(driver, "ExportUploadVariables", 1);
  }
  ~CommandLineFrameRun() override { plat::registry().deleteKey(kFamilies); }

  RunResult run(std::vector<std::string> args) { return runWith(args); }
  // A profile file of the test driver's device with the given lines.
  std::string profile(std::string_view lines) {
    return folder.make(
        "device" + std::to_string(++profiles_) + ".prof",
        "driver VXRHCRVTestDriver.DDDataModel\nvalue damping 2.5\n" + std::string(lines));
  }

  testing_support::ScopedManualClock clock;
  testing_support::TempFolder folder;
  int profiles_ = 0;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

TEST_F(CommandLineFrameRun, WithoutAnInstalledDriverItSaysSoAndSucceeds) {
  plat::registry().openKey(std::string(kFamilies) + "\\CORVANE")->removeSubKey(kTestType);
  const RunResult r = run({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "dtmframe: no device driver of the family \"CORVANE\" is installed; nothing to run\n");
  EXPECT_EQ(r.err, "");
}

// The installed types' list, as --help and a refused --device print it.
constexpr std::string_view kTestDriverList =
    "installed device types (--device takes the sub-device type, its project name or its model "
    "name):\n"
    "  VXRHCRVTestDriver.DDDataModel  Test driver\n";

TEST_F(CommandLineFrameRun, AnAskedForTypeWithoutItsDriverFailsWithTheInstalledTypes) {
  for (std::string_view asked :
       {"VXRHCRVMissingDriver.DDDataModel", "VXRHCRVMissingDriver", "Model Missing"}) {
    const RunResult r = run({"--device", std::string(asked), "refresh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dtmframe: the device driver of the sub-device type \"" + std::string(asked) +
                         "\" is not installed\n" + std::string(kTestDriverList));
  }
}

// A name no family key names is an installed type's model name, whole or without "Model ", in
// any letter case, else the beginning of one; one that fits two types names neither.
TEST_F(CommandLineFrameRun, AnAskedForTypeIsFoundByItsModelNameUnlessTwoFitIt) {
  constexpr std::string_view kSecond = "VXRHCRVTestDriver.SecondModel";
  plat::registry().openKey(std::string(kFamilies) + "\\CORVANE")->createSubKey(kSecond);
  plat::registry()
      .createKey(std::string(kLibraryKey) + "\\VXRHCRVTestDriver.DDDataModel")
      .setString("Description", "Model Tern");
  plat::registry()
      .createKey(std::string(kLibraryKey) + "\\" + std::string(kSecond))
      .setString("Description", "Model Tern Two");
  EXPECT_EQ(installedTypesText(),
            "installed device types (--device takes the sub-device type, its project name or its "
            "model name):\n"
            "  VXRHCRVTestDriver.DDDataModel  Model Tern\n"
            "  VXRHCRVTestDriver.SecondModel  Model Tern Two\n");
  const std::pair<std::string_view, std::string_view> found[] = {
      {"Model Tern", kTestType},   {"model tern", kTestType}, {"TERN", kTestType},
      {"Model Tern Two", kSecond}, {"tern t", kSecond},       {"Model Tern T", kSecond},
  };
  for (const auto& [asked, type] : found) {
    SCOPED_TRACE(asked);
    const RunResult r = run({"--device", std::string(asked), "--profile", profile(""), "refresh"});
    EXPECT_TRUE(r.out.starts_with("dtmframe: " + std::string(type) + "\n")) << r.out << r.err;
  }
  const RunResult r = run({"--device", "te", "refresh"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(
      r.err.starts_with("dtmframe: the device \"te\" is ambiguous: it names "
                        "VXRHCRVTestDriver.DDDataModel (Model Tern), "
                        "VXRHCRVTestDriver.SecondModel (Model Tern Two)\n"
                        "installed device types"))
      << r.err;
}

TEST_F(CommandLineFrameRun, ConnectsToTheFamilysFirstInstalledType) {
  EXPECT_EQ(installedSubDeviceTypes(), std::vector<std::string>{std::string(kTestType)});
  const RunResult r = run({"--profile", profile(""), "refresh"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "dtmframe: VXRHCRVTestDriver.DDDataModel\nconnect: online\nrefresh: done\n");
  EXPECT_EQ(r.err, "");
}

// The type as the documents announce it, in any letter case, or its driver's project name alone.
TEST_F(CommandLineFrameRun, AnAskedForTypeIsTakenAsAnnouncedOrByItsProjectName) {
  for (std::string_view asked :
       {"VXRHCRVTestDriver.DDDataModel", "vxrhcrvtestdriver.dddatamodel", "VXRHCRVTestDriver",
        "vxrhcrvtestdriver", "VXRHCRVTESTDRIVER.ddDataModel"}) {
    SCOPED_TRACE(asked);
    const RunResult r = run({"--device", std::string(asked), "--profile", profile(""), "refresh"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "dtmframe: VXRHCRVTestDriver.DDDataModel\nconnect: online\nrefresh: done\n");
  }
}

// A family that does not list the type serves no instance of it: the message names the family
// sub-key the entry object looked for.
TEST_F(CommandLineFrameRun, ATypeTheFamilyDoesNotListNamesTheFamilySubKeyLookedFor) {
  plat::RegKey* family = plat::registry().openKey(std::string(kFamilies) + "\\CORVANE");
  family->removeSubKey(kTestType);
  const RunResult r =
      run({"--device", std::string(kTestType), "--profile", profile(""), "refresh"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err,
                  "no DTM could be made for the sub-device type "
                  "\"VXRHCRVTestDriver.DDDataModel\""))
      << r.err;
  EXPECT_TRUE(has(r.err, "[0x8000FFFF]")) << r.err;
  EXPECT_TRUE(has(r.err,
                  "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CORVANE\\"
                  "VXRHCRVTestDriver.DDDataModel"))
      << r.err;
}

TEST_F(CommandLineFrameRun, AFamilyKeyOtherThanTheOwnServesToo) {
  plat::registry().deleteKey(kFamilies);
  plat::RegKey& other = plat::registry().createKey(std::string(kFamilies) + "\\Other");
  other.setString("Family", "CORVANE");
  other.setString("MainLib", "VXRHCRVH__000Vav");
  other.createSubKey(kTestType);
  plat::registry().createKey(std::string(kFamilies) + "\\Foreign").setString("Family", "corvane");
  EXPECT_EQ(installedSubDeviceTypes(), std::vector<std::string>{std::string(kTestType)});
  plat::registry().openKey(std::string(kFamilies) + "\\Foreign")->createSubKey(kTestType);
  plat::registry().openKey(std::string(kFamilies) + "\\Other")->removeSubKey(kTestType);
  EXPECT_TRUE(installedSubDeviceTypes().empty());
}

TEST_F(CommandLineFrameRun, ADeviceThatCannotBeReachedEndsWithAClearMessage) {
  const std::string_view faults[] = {"fault * silence\n", "fault 0 busy 1000\n"};
  for (std::string_view fault : faults) {
    SCOPED_TRACE(fault);
    const RunResult r = run({"--profile", profile(fault), "refresh", "reconnect"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.err, "dtmframe: connect: the device did not come online")) << r.err;
    // A later online step says it was skipped rather than trying again.
    EXPECT_TRUE(has(r.err, "dtmframe: reconnect: skipped, the device is not online\n")) << r.err;
    EXPECT_FALSE(has(r.out, "connect: online"));
  }
}

TEST_F(CommandLineFrameRun, AProfileThatDoesNotReadFails) {
  const RunResult r = run({"--profile", folder.make("bad.prof", "universal 9\n"), "refresh"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err, "dtmframe: the emulated device cannot be made: ")) << r.err;
  EXPECT_TRUE(has(r.err, "line 1")) << r.err;
}

// The text as the entry object's stream form writes it: UTF-16, little-endian.
std::string utf16(std::string_view ascii) {
  std::string out;
  for (char c : ascii) out += {c, '\0'};
  return out;
}

TEST_F(CommandLineFrameRun, SavedInstanceLoadsIntoANewEntryObject) {
  const std::string first = folder / "first.dtm";
  const std::string second = folder / "second.dtm";
  const RunResult saved = run({"--profile", profile(""), "save", first});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_TRUE(has(saved.out, "save: " + first + "\n"));
  const RunResult loaded =
      run({"--profile", profile(""), "load", first, "refresh", "save", second});
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  EXPECT_TRUE(has(loaded.out,
                  "load: " + first + "\nconnect: online\nrefresh: done\nsave: " + second + "\n"))
      << loaded.out;
  // Both images name the family's business object and the sub-device type, and carry the
  // business object's data.
  for (const std::string& file : {first, second}) {
    const std::string image = testing_support::TempFolder::read(file);
    EXPECT_TRUE(has(image, utf16("VXRHCRVH__000Vav.clsFDT12BusinessObject"))) << file;
    EXPECT_TRUE(has(image, utf16("VXRHCRVTestDriver"))) << file;
    EXPECT_GT(image.size(), 1000u) << file;
  }
}

TEST_F(CommandLineFrameRun, ALoadOfAFileThatIsNoSavedInstanceFails) {
  const RunResult missing = run({"load", folder / "none.dtm"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(has(missing.err, "dtmframe: load: \"" + folder / "none.dtm" + "\" does not exist"))
      << missing.err;
  const RunResult broken = run({"load", folder.make("broken.dtm", "not an instance")});
  EXPECT_EQ(broken.status, 1);
  EXPECT_TRUE(has(broken.err, "does not load")) << broken.err;
}

// A saved instance whose business-object image was damaged (a hundred of its bytes changed)
// does not load: the load fails with the business object's error, before any configuration.
TEST_F(CommandLineFrameRun, ASavedInstanceWithADamagedImageDoesNotLoad) {
  const std::string file = folder / "saved.dtm";
  ASSERT_EQ(run({"--profile", profile(""), "save", file}).status, 0);
  std::string bytes = testing_support::TempFolder::read(file);
  // The image's text starts with U+4004; each character after it carries one byte, its high
  // nibble in the low bits of the character's first byte.
  const std::size_t start = bytes.find(std::string("\x04\x40", 2));
  ASSERT_NE(start, std::string::npos);
  const std::size_t characters = (bytes.size() - start) / 2;
  ASSERT_GT(characters, 400u);
  for (std::size_t k = characters / 3; k < characters / 3 + 100; ++k) bytes[start + 2 * k] ^= 0x50;
  const std::string damaged = folder.make("damaged.dtm", bytes);
  const RunResult r = run({"--profile", profile(""), "load", damaged, "parameters"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err, "dtmframe: load: \"" + damaged + "\" does not load: ")) << r.err;
  EXPECT_FALSE(has(r.err, "configuration")) << r.err;
}

TEST_F(CommandLineFrameRun, SaveAndReloadGiveTheSameOfflineParameterDocument) {
  const std::string file = folder / "offline.dtm";
  const RunResult saved = run({"save", file, "parameters"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  const std::string before = document(saved.out, "parameters");
  EXPECT_TRUE(has(before, "<fdt:DtmVariable name=\"damping\"")) << before;
  const RunResult loaded = run({"load", file, "parameters"});
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  EXPECT_EQ(document(loaded.out, "parameters"), before);
}

TEST_F(CommandLineFrameRun, SaveAndReloadGiveTheSameUploadedParameterDocument) {
  const std::string file = folder / "instance.dtm";
  const RunResult saved =
      run({"--profile", profile("value damping 4.5\n"), "upload", "save", file, "parameters"});
  if (has(saved.out, "upload: not available")) GTEST_SKIP() << "the DTM serves no upload yet";
  ASSERT_EQ(saved.status, 0) << saved.err;
  const std::string before = document(saved.out, "parameters");
  ASSERT_TRUE(has(before, "number=\"4.5\"")) << before;
  const RunResult loaded = run({"--profile", profile(""), "load", file, "parameters"});
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  EXPECT_EQ(document(loaded.out, "parameters"), before);
}

TEST_F(CommandLineFrameRun, UploadPrintsTheDevicesParameters) {
  const RunResult r = run({"--profile", profile("value damping 7.25\n")});
  if (has(r.out, "upload: not available") || has(r.out, "parameters: not available"))
    GTEST_SKIP() << "the DTM serves no upload or parameter document yet";
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "connect: online\nupload: done\nparameters document:\n")) << r.out;
  const std::string doc = document(r.out, "parameters");
  EXPECT_TRUE(has(doc, "name=\"damping\"")) << doc;
  EXPECT_TRUE(has(doc, "number=\"7.25\"")) << doc;
}

TEST_F(CommandLineFrameRun, AFailedUploadLeavesTheOfflineDataAsItWas) {
  // Silent, busy for good, and one that answers under another identity from the start; the
  // faults meet every command the upload sends (13, 130 and 1), so nothing is read.
  const std::string faults[] = {
      "fault 13 silence\nfault 130 silence\nfault 1 silence\n",
      "fault 13 response 32\nfault 130 response 32\nfault 1 response 32\n",
      "fault * wrong_identity\n",
  };
  for (const std::string& fault : faults) {
    SCOPED_TRACE(fault);
    const RunResult r = run({"--profile", profile(fault), "parameters", "upload", "parameters"});
    if (has(r.out, "upload: not available") || has(r.out, "parameters: not available"))
      GTEST_SKIP() << "the DTM serves no upload or parameter document yet";
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.err, "dtmframe: upload failed")) << r.err;
    EXPECT_EQ(document(r.out, "parameters", 1), document(r.out, "parameters", 0));
  }
}

TEST_F(CommandLineFrameRun, DownloadHandsTheNamedValuesToTheDtmFirst) {
  // The test driver's parameters are all read-only offline: the DTM takes the document and
  // keeps their values; then the download itself runs.
  const RunResult r = run({"--profile", profile(""), "download", "damping=3.75", "parameters"});
  EXPECT_FALSE(has(r.err, "dtmframe: download: setting the parameters")) << r.err;
  EXPECT_TRUE(has(document(r.out, "parameters"), "<fdt:DtmVariable name=\"damping\"")) << r.out;
  if (!has(r.out, "download: not available")) {
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "download: done\n")) << r.out;
  }
  const RunResult unknown = run({"--profile", profile(""), "download", "no_such=1", "parameters"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_TRUE(
      has(unknown.err, "dtmframe: download: the parameter document has no variable \"no_such\"\n"))
      << unknown.err;
  // The run goes on after the failed step.
  EXPECT_FALSE(document(unknown.out, "parameters").empty());
}

TEST_F(CommandLineFrameRun, ExportOfOneInstanceImportsIntoAnother) {
  const std::string file = folder / "data.exp";
  const RunResult exported = run({"--profile", profile(""), "export", file});
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_TRUE(has(exported.out, "export: " + file + "\n"));
  const RunResult imported = run({"--profile", profile(""), "import", file});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_TRUE(has(imported.out, "import: " + file + "\n"));
  const RunResult refused = run({"--profile", profile(""), "import", folder.make("bad.exp", "xx")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(has(refused.err, "dtmframe: import")) << refused.err;
}

TEST_F(CommandLineFrameRun, EveryDocumentIsPrintedUnderItsName) {
  const std::pair<std::string_view, std::string_view> documents[] = {
      {"parameters", "x-schema:DTMParameterSchema.xml"},
      {"functions", "<DtmFunctions>"},
      {"information", "<fdt:DtmDeviceType subDeviceType=\"VXRHCRVTestDriver.DDDataModel\""},
      {"documentation", "x-schema:DTMDocumentationSchema.xml"},
      {"device-status", "<DtmDeviceStatus"},
      {"compare", "<DtmOnlineCompare"},
  };
  std::vector<std::string> args{"--profile", profile(""), "upload"};
  for (const auto& [step, part] : documents) args.emplace_back(step);
  const RunResult r = run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  for (const auto& [step, part] : documents) {
    SCOPED_TRACE(step);
    const std::string doc = document(r.out, step);
    EXPECT_TRUE(doc.starts_with("<?xml")) << doc;
    EXPECT_TRUE(has(doc, part)) << doc;
  }
}

TEST_F(CommandLineFrameRun, TheLibrarysTracePrintsOnlyWhenAsked) {
  const RunResult quiet = run({"--profile", profile(""), "refresh"});
  EXPECT_EQ(quiet.err, "");
  const RunResult traced = run({"--profile", profile(""), "--trace", "refresh"});
  EXPECT_EQ(traced.status, 0);
  EXPECT_TRUE(has(traced.err, "trace 0: FDT-Call: IDtm_Config")) << traced.err.substr(0, 2000);
}

// ---- downloads, connections and messages ---------------------------------------------------

TEST_F(CommandLineFrameRun, TheUserLevelOfTheFrameReachesTheDriversVariables) {
  // The DTM hands the user level to its variables when the frame asks for its functions:
  // before that every variable was read-only and a download had nothing to write.
  const RunResult r = run({"--profile", profile(""), "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string doc = document(r.out, "parameters");
  EXPECT_TRUE(has(doc,
                  "<fdt:DtmVariable name=\"damping\" descriptor=\"\" statusFlag=\"ok\">"
                  "<fdt:Value readAccess=\"1\" writeAccess=\"1\">"))
      << doc;
  // The test driver's pv stays read-only.
  EXPECT_TRUE(has(doc,
                  "<fdt:DtmVariable name=\"pv\" descriptor=\"\" statusFlag=\"ok\"><fdt:Value "
                  "readAccess=\"1\" writeAccess=\"0\">"))
      << doc;
}

TEST_F(CommandLineFrameRun, ADownloadWritesTheValuesTheDeviceThenUploads) {
  const RunResult r = run(
      {"--profile", profile(""), "download", "damping=3.75", "limit=6", "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "connect: online\ndownload: done\nupload: done\n")) << r.out;
  const std::string doc = document(r.out, "parameters");
  for (const char* part : {"name=\"damping\"", "number=\"3.75\"", "name=\"limit\"", "number=\"6\""})
    EXPECT_TRUE(has(doc, part)) << part;
}

// A parameter document without its fdt:dataSetState attribute.
std::string withoutDataSetState(std::string doc) {
  const std::size_t at = doc.find(" fdt:dataSetState=\"");
  if (at != std::string::npos) doc.erase(at, doc.find('"', at + 19) + 1 - at);
  return doc;
}

TEST_F(CommandLineFrameRun, AValueTheDtmDoesNotTakeFailsTheDownloadNamingIt) {
  struct Case {
    std::vector<std::string> values;
    std::string says;
  };
  const Case cases[] = {
      {{"damping=2", "pv=5"},
       "dtmframe: download: the variable \"pv\" is read-only: the DTM does not let the user write "
       "it\n"},
      {{"no_such=1"}, "dtmframe: download: the parameter document has no variable \"no_such\"\n"},
      // Outside the variable's ranges: the DTM keeps its own.
      {{"damping=2", "limit=3"},
       "dtmframe: download: the DTM did not take limit=3 (it holds 20)\n"},
      // A text that is no number never reaches the DTM.
      {{"damping=abc"},
       "dtmframe: download: the variable \"damping\" takes a number: \"abc\" is not a number (it "
       "holds 1)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::vector<std::string> args{"--profile", profile(""), "parameters", "download"};
    args.insert(args.end(), c.values.begin(), c.values.end());
    args.emplace_back("parameters");
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.says);
    // Nothing went to the device, and the offline values are as they were (the DTM counts
    // its data set as modified).
    EXPECT_FALSE(has(r.out, "download: done"));
    EXPECT_FALSE(has(r.out, "connect: online"));
    EXPECT_EQ(withoutDataSetState(document(r.out, "parameters", 1)),
              withoutDataSetState(document(r.out, "parameters", 0)));
  }
}

TEST_F(CommandLineFrameRun, ADeviceRefusedAtItsIdentityCheckIsNeverReportedOnline) {
  const RunResult r = run({"--profile", profile("fault * wrong_identity\n"), "upload"});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(has(r.out, "connect: online")) << r.out;
  // The last line says why, on one line.
  const std::size_t last = r.err.rfind("dtmframe: upload failed: ");
  ASSERT_NE(last, std::string::npos) << r.err;
  EXPECT_GT(r.err.size() - last, std::string("dtmframe: upload failed: ").size() + 1);
}

// Every line on the error stream carries a prefix: the instance's tag before the DTM's
// messages (a message of several lines gives several lines), "dtmframe: " before the frame's.
void expectPrefixedLines(const std::string& err, std::string_view tag) {
  EXPECT_EQ(err.find('\r'), std::string::npos) << err;
  std::size_t start = 0;
  while (start < err.size()) {
    const std::size_t end = err.find('\n', start);
    const std::string line = err.substr(start, end - start);
    EXPECT_TRUE(line.starts_with("dtmframe: ") || line.starts_with(std::string(tag) + ": "))
        << line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

TEST_F(CommandLineFrameRun, TheDtmsMessagesArePrefixedLineByLineAndTheFailureSaysWhy) {
  const RunResult r = run(
      {"--profile", profile("fault 13 response 32\nfault 130 response 32\nfault 1 response 32\n"),
       "--tag", "LT7", "upload"});
  EXPECT_EQ(r.status, 1);
  expectPrefixedLines(r.err, "LT7");
  EXPECT_TRUE(has(r.err, "LT7: Upload Failed!\n")) << r.err;
  EXPECT_TRUE(has(r.err, "dtmframe: upload failed: Upload Failed! tag (tag): Device is busy\n"))
      << r.err;
}

// ---- files: saves and exports that never destroy a file, reads that say why --------------------

// The names in a folder.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

constexpr char kOldText[] = "an old file \0\x01\xFE\xFF that must survive";
const std::string kOldBytes(kOldText, sizeof kOldText - 1);

TEST_F(CommandLineFrameRun, ARefusedExportLeavesTheOldFileByteForByte) {
  const std::string file = folder.make("out/data.exp", kOldBytes);
  // The DTM exports nothing while its communication is set.
  const RunResult r = run({"--profile", profile(""), "upload", "export", file});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err, "dtmframe: export: the DTM refused the export (its communication is set)"))
      << r.err;
  EXPECT_EQ(testing_support::TempFolder::read(file), kOldBytes);
  EXPECT_EQ(namesIn(folder / "out"), std::vector<std::string>{"data.exp"});
}

TEST_F(CommandLineFrameRun, ASaveBeyondTheFileSizeLimitLeavesTheOldFileByteForByte) {
  const std::string file = folder.make("out/instance.dtm", kOldBytes);
  const std::string deviceProfile = profile("");
  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A file may not grow past 1 KiB here; the saved state is larger. The write fails with an
    // error instead of the signal that would end the program.
    ::close(channel[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::ostringstream out, err;
    const int status = runFrame(
        parseCommandLine(std::vector<std::string>{"--profile", deviceProfile, "save", file}), out,
        err);
    const std::string text = err.str();
    if (::write(channel[1], text.data(), text.size()) < 0) ::_exit(99);
    ::_exit(status);
  }
  ::close(channel[1]);
  std::string err;
  char buffer[512];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    err.append(buffer, static_cast<std::size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(err, "dtmframe: save: \"" + file +
                     "\" cannot be written: the file would pass the size limit for files; the "
                     "file is left as it was\n");
  EXPECT_EQ(testing_support::TempFolder::read(file), kOldBytes);
  EXPECT_EQ(namesIn(folder / "out"), std::vector<std::string>{"instance.dtm"});
}

TEST_F(CommandLineFrameRun, ASaveOrExportWhereNoFileCanBeWrittenSaysWhy) {
  const std::string readOnly = folder.make("out/read-only.dtm", kOldBytes);
  ::chmod(readOnly.c_str(), 0444);
  folder.make("out/folder.dtm/inside");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"save", readOnly}, "save: \"" + readOnly + "\" cannot be written: no permission"},
      {{"export", folder / "out/folder.dtm"},
       "export: \"" + folder / "out/folder.dtm" + "\" is a folder"},
      {{"save", folder / "none/x.dtm"},
       "save: \"" + folder / "none/x.dtm" + "\" cannot be written: the folder \"" +
           folder / "none" + "\" does not exist"},
  };
  for (const auto& [steps, says] : cases) {
    SCOPED_TRACE(says);
    std::vector<std::string> args{"--profile", profile("")};
    args.insert(args.end(), steps.begin(), steps.end());
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dtmframe: " + says + "\n");
  }
  EXPECT_EQ(testing_support::TempFolder::read(readOnly), kOldBytes);
  EXPECT_EQ(namesIn(folder / "out"), (std::vector<std::string>{"folder.dtm", "read-only.dtm"}));
}

// The little-endian format version at the start of a saved state.
std::string withVersion(std::string image, std::uint32_t version) {
  for (int i = 0; i < 4; ++i) image[i] = static_cast<char>(version >> (8 * i));
  return image;
}

TEST_F(CommandLineFrameRun, EachKindOfStateThatDoesNotLoadGivesItsOwnWords) {
  const std::string saved = folder / "saved.dtm";
  ASSERT_EQ(run({"--profile", profile(""), "save", saved}).status, 0);
  const std::string image = testing_support::TempFolder::read(saved);
  ASSERT_GT(image.size(), 100u);
  std::string damaged = image;
  damaged[10] = 0x55;  // the second property's type
  const std::pair<std::string, std::string> cases[] = {
      {folder.make("empty.dtm", ""), "\" is empty: it holds no saved DTM state"},
      {folder.make("cut.dtm", image.substr(0, image.size() / 2)),
       "\" does not load: The saved DTM state is cut short: it ends inside InternalDtmData "
       "[0x80004005]"},
      {folder.make("newer.dtm", withVersion(image, 0x301)),
       "\" does not load: The saved DTM state was written by a newer version (format 0x301; this "
       "version reads formats up to 0x300) [0x80004005]"},
      {folder.make("damaged.dtm", damaged),
       "\" does not load: The saved DTM state is damaged: MinorVersion does not read [0x80004005]"},
      {folder.make("other.dtm", "not an instance"),
       "\" does not load: The data is not a saved DTM state [0x80004005]"},
      {folder / "none.dtm", "\" does not exist"},
      {folder.path(), "\" is a folder"},
  };
  for (const auto& [file, says] : cases) {
    SCOPED_TRACE(file);
    const RunResult r = run({"--profile", profile(""), "load", file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dtmframe: load: \"" + file + says + "\n");
  }
  const RunResult import = run({"--profile", profile(""), "import", saved});
  EXPECT_EQ(import.status, 1);
  EXPECT_EQ(import.err, "dtmframe: import: \"" + saved +
                            "\" does not import: The data is not an export of this DTM, or it is "
                            "cut short: a text of its header passes its end [0x80004005]\n");
}

TEST_F(CommandLineFrameRun, AStepHoldsOnlyTheCallsSinceItsStart) {
  std::vector<std::string> args{"--profile", profile("")};
  for (int i = 0; i < 12; ++i) args.emplace_back("upload");
  std::ostringstream out, err;
  std::vector<HeldRecords> held;
  ASSERT_EQ(runFrame(parseCommandLine(args), out, err, &held), 0) << err.str();
  ASSERT_EQ(held.size(), 12u);
  // The first upload connects; the later ones hold no more than the second.
  for (std::size_t i = 2; i < held.size(); ++i) {
    EXPECT_LE(held[i].frameCalls, held[1].frameCalls) << i;
    EXPECT_LE(held[i].deviceExchanges, held[1].deviceExchanges) << i;
  }
  EXPECT_GT(held[1].deviceExchanges, 0u);
}

// ---- options and text from outside ---------------------------------------------------------

TEST_F(CommandLineFrameRun, TheAnswersFileMustBeAFileThatReads) {
  const std::pair<std::string, std::string> cases[] = {
      {folder.path(), "dtmframe: the answers file \"" + folder.path() + "\" is a folder\n"},
      {folder / "none.txt",
       "dtmframe: the answers file \"" + folder / "none.txt" + "\" does not exist\n"},
      {folder.make("answers.txt", "ok\nyes\x1b[2J\n"),
       "dtmframe: answers line 2: expected \"ok\", \"ok VALUE\" or \"cancel\", found "
       "\"yes\\x1B[2J\"\n"},
  };
  for (const auto& [file, says] : cases) {
    const RunResult r = run({"--profile", profile(""), "--answers", file, "refresh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, says);
  }
}

TEST_F(CommandLineFrameRun, AProfileThatCannotBeReadNamesItsPathOnce) {
  const std::string missing = folder / "none.prof";
  const RunResult r = run({"--profile", missing, "refresh"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "dtmframe: the emulated device cannot be made: " + missing +
                       ": No such file or directory\n");
  // A line of a profile is named with the file, its control characters escaped.
  const std::string bad = folder.make("bad.prof", "universal 7\nfault 13 expl\x1bode\n");
  const RunResult line = run({"--profile", bad, "refresh"});
  EXPECT_EQ(line.status, 1);
  EXPECT_EQ(line.err, "dtmframe: the emulated device cannot be made: " + bad +
                          ": line 2: unknown fault 'expl\\x1Bode'\n");
}

TEST_F(CommandLineFrameRun, EveryFaultOfAProfileEndsTheRunNamingItsLine) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"value damping abc\n", "line 3: 'abc' is no value of damping"},
      {"value no_such 1\n", "line 3: the driver has no variable no_such"},
      {"fault 13 corrupt 200 1\n", "line 3: corrupt offset 200 lies past the reply to command 13"},
  };
  for (const auto& [line, says] : cases) {
    SCOPED_TRACE(line);
    const std::string file = profile(line);
    const RunResult r = run({"--profile", file, "refresh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(
        r.err.starts_with("dtmframe: the emulated device cannot be made: " + file + ": " + says))
        << r.err;
  }
}

// ---- the main job: the installation's own registry and the Vireo 3x R2 -----------------------

// The installation as `make run` has it: the default registry of the source tree with the main
// job's servers registered into it, and the Vireo 3x R2 emulated with its built-in profile.
class MainJobRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    installation_ = new frame_tests::InstallationRegistry;
    folder_ = &installation_->folder();
  }
  static void TearDownTestSuite() { delete installation_; }

  static RunResult run(std::vector<std::string> args) { return runWith(args); }
  // The Vireo's sub-device type as the registry spells it (its project, with or without
  // ".DDDataModel").
  static std::string vireo() {
    const std::vector<std::string> installed = installedSubDeviceTypes();
    EXPECT_EQ(installed.size(), 1u);
    EXPECT_TRUE(!installed.empty() && installed[0].starts_with("VXRHCRV56E50202"));
    return installed.empty() ? std::string() : installed[0];
  }

  testing_support::ScopedManualClock clock;
  static inline frame_tests::InstallationRegistry* installation_ = nullptr;
  static inline testing_support::TempFolder* folder_ = nullptr;
};

TEST_F(MainJobRun, WithoutStepsItUploadsTheFirstInstalledDeviceAndPrintsItsParameters) {
  const RunResult r = run({});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("dtmframe: " + vireo() +
                                "\nconnect: online\nupload: done\nparameters document:\n<?xml"))
      << r.out.substr(0, 300);
  const std::string doc = document(r.out, "parameters");
  EXPECT_TRUE(has(doc, "subDeviceType=\"VXRHCRV56E50202.DDDataModel\"")) << doc.substr(0, 300);
  EXPECT_FLOAT_EQ(std::stof(numberOf(doc, "ProbeLength")), 6.1f);
  // The user level the frame gives lets the user write the device's settings.
  EXPECT_TRUE(has(doc,
                  "<fdt:DtmVariable name=\"damping\" descriptor=\"\" statusFlag=\"ok\">"
                  "<fdt:Value readAccess=\"1\" writeAccess=\"1\">"));
}

// The control library is not installed here: the Vireo's function window names a control the
// registry lacks, and neither step shows anything.
TEST_F(MainJobRun, AFunctionWindowWhoseControlIsMissingSaysSoAndWritesNoPicture) {
  testing_support::TempFolder files;
  const std::string picture = files / "window.png";
  RunResult r = run({"render", "1", picture});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err,
                  "dtmframe: render: no control \"VXRHCRVH__000Ctrl.ctrlGUIContainer\" is "
                  "installed for function 1\n"))
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(picture));
  EXPECT_TRUE(std::filesystem::is_empty(files.path()));

  const char* display = std::getenv("DISPLAY");
  const std::string kept = display ? display : "";
  ::unsetenv("DISPLAY");
  r = run({"window", "1"});
  if (display) ::setenv("DISPLAY", kept.c_str(), 1);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "dtmframe: window: no display (DISPLAY is not set); 'render FUNCTION FILE' writes the "
            "window to a picture\n");
}

// Only what the function list offers opens: a standard function the Vireo's menus do not give,
// a function no one knows, each before any window shows.
TEST_F(MainJobRun, AFunctionTheListDoesNotOfferIsRefusedWithoutAWindow) {
  test_control::ScopedFunctionControl control("VXRHCRVH__000Ctrl.ctrlGUIContainer");
  testing_support::TempFolder files;
  for (const char* function : {"32", "128", "512", "1024", "99", "-7"}) {
    SCOPED_TRACE(function);
    const std::string picture = files / "window.png";
    const RunResult r = run({"render", function, picture});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "dtmframe: render: the DTM offers no function " + std::string(function) + "\n");
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_TRUE(test_control::script().calls.empty()) << "no window was made";
  }
  // The list's own functions open, about among them.
  EXPECT_EQ(run({"render", "4096", files / "about.png"}).err.find("offers no function"),
            std::string::npos);
}

// --help names the installed types with their model names.
TEST_F(MainJobRun, HelpListsTheInstalledTypeWithItsModelName) {
  const testing_support::ProgramRun help = runProgram(*folder_, plat::registryPath(), {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.ends_with(
      "installed device types (--device takes the sub-device type, its project name or its "
      "model name):\n  " +
      vireo() + "  Model Vireo 3x R2\n"))
      << help.out;
}

// With a control installed under the container's ProgID, render draws the function's window:
// the control gets the function call and the instance, the picture has the framed window's
// size, the windows file names the form and the control, and the window is released.
TEST_F(MainJobRun, RenderDrawsTheFunctionsWindowAndTheWindowsFileNamesItsControls) {
  test_control::ScopedFunctionControl control("VXRHCRVH__000Ctrl.ctrlGUIContainer");
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::TempFolder files;
  const std::string picture = files / "window.png", tree = files / "windows.txt";
  RunResult r = run({"--windows", tree, "render", "1", picture});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "render: " + picture + "\n")) << r.out;
  const plat::PictureRead png = test_control::readPicture(picture);
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.image.width, 200 + plat::kFramedExtraWidth);
  EXPECT_EQ(png.image.height, 100 + plat::kFramedExtraHeight);
  const auto& calls = test_control::script().calls;
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].starts_with("Init {")) << calls[0];
  EXPECT_TRUE(has(calls[0], "functionId=\"1\"")) << calls[0];
  EXPECT_NE(test_control::script().initDtm, nullptr);
  EXPECT_EQ(calls[1], "PrepareToRelease");
  const std::string windows = testing_support::TempFolder::read(tree);
  // The frame form is captioned with the tag and the function's name from the function list.
  EXPECT_TRUE(windows.starts_with("Form PlatUiForm \"DTM1: Offline Parameters\" ")) << windows;
  EXPECT_TRUE(has(windows, "\n  FunctionControl ")) << windows;

  // A DTM that keeps its window: the run says so and goes on.
  test_control::script().releaseAnswers = {0};
  r = run({"render", "1", picture, "functions"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.err, "dtmframe: render: the DTM keeps the window open\n")) << r.err;
  EXPECT_TRUE(has(r.out, "functions document:")) << r.out.substr(0, 300);
}

TEST_F(MainJobRun, ADownloadOfDampingAndProbeLengthChangesTheReuploadedValues) {
  const RunResult r = run(
      {"upload", "parameters", "download", "damping=2.5", "ProbeLength=5", "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "upload: done\n")) << r.out.substr(0, 300);
  const std::string before = document(r.out, "parameters", 0);
  const std::string after = document(r.out, "parameters", 1);
  EXPECT_EQ(numberOf(before, "damping"), "1");
  EXPECT_FLOAT_EQ(std::stof(numberOf(before, "ProbeLength")), 6.1f);
  EXPECT_EQ(numberOf(after, "damping"), "2.5");
  EXPECT_EQ(numberOf(after, "ProbeLength"), "5");
  EXPECT_TRUE(has(r.out, "download: done\nupload: done\n"));
}

TEST_F(MainJobRun, TheDeviceAskedForIsOneLookupWithoutCaseForTheDtmAndTheEmulator) {
  for (const char* asked : {"vxrhcrv56e50202", "VXRHCRV56E50202.dddatamodel"}) {
    SCOPED_TRACE(asked);
    const RunResult r = run({"--device", asked, "refresh"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "dtmframe: " + vireo() + "\nconnect: online\nrefresh: done\n");
  }
}

TEST_F(MainJobRun, AMessageOfSeveralLinesIsPrintedLineByLineAndTheFailureCarriesIt) {
  // The device refuses the damping's write (command 34) as restricted.
  const std::string profile =
      folder_->make("restricted.profile",
                    testing_support::builtinProfileAnd("VXRHCRV56E50202", "fault 34 response 16"));
  const RunResult r = run({"--profile", profile, "download", "damping=2"});
  EXPECT_EQ(r.status, 1);
  expectPrefixedLines(r.err, "DTM1");
  EXPECT_TRUE(has(r.err,
                  "DTM1: Download Failed!\nDTM1: Damping (damping): Access restricted\n"
                  "dtmframe: download failed: Download Failed! Damping (damping): Access "
                  "restricted\n"))
      << r.err;
}

// A device that answers every request of command 15 busy, or too short for its items: the
// upload ends soon, on the clock, with one message that names the variable and the reason.
TEST_F(MainJobRun, AnUploadFromADeviceThatFailsCommand15EndsSoonNamingTheVariableOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"fault 15 response 32", "Busy"},
      {"fault 15 short 4", "Not enough bytes received!"},
  };
  for (const auto& [fault, reason] : cases) {
    SCOPED_TRACE(fault);
    const std::string profile = folder_->make(
        "command15.profile", testing_support::builtinProfileAnd("VXRHCRV56E50202", fault));
    const std::uint64_t started = clock->ticks();
    const RunResult r = run({"--profile", profile, "upload"});
    EXPECT_LT(clock->ticks() - started, 5000u);
    EXPECT_EQ(r.status, 1);
    const std::string named = std::string("PV LRV (lowerRange_value): ") + reason;
    EXPECT_EQ(r.err, "DTM1: Upload Failed!\nDTM1: " + named +
                         "\ndtmframe: upload failed: Upload Failed! " + named + "\n");
  }
}

// A device that is not the one the DTM is for: a default device of another maker (an empty
// profile), or one that answers under another identity. Every step that goes to the device
// checks it first and fails in words; none reports the device online.
TEST_F(MainJobRun, EveryStepThatGoesToADeviceThatDoesNotMatchFailsInWords) {
  const std::pair<std::string, std::string> devices[] = {
      {"", "The connected device does not match to the current DTM."},
      {"fault * wrong_identity\n", "Device does not respond!"},
  };
  for (const auto& [lines, says] : devices) {
    const std::string profile = folder_->make("unmatched.prof", lines);
    for (const std::string step : {"refresh", "reconnect", "upload", "download"}) {
      SCOPED_TRACE(step + " of the device \"" + lines + "\"");
      const RunResult r = run({"--profile", profile, step});
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "dtmframe: " + vireo() + "\n");
      EXPECT_TRUE(
          has(r.err, "dtmframe: " + step + " failed: could not establish a connection " + says))
          << r.err;
    }
  }
}

// The identity answered busy at the connect is asked again: the device comes online.
TEST_F(MainJobRun, AnIdentityAnsweredBusyAtTheConnectIsAskedAgain) {
  const std::string profile = folder_->make(
      "busy0.profile", testing_support::builtinProfileAnd("VXRHCRV56E50202", "fault 0 busy 2"));
  const RunResult r = run({"--profile", profile, "refresh"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "dtmframe: " + vireo() + "\nconnect: online\nrefresh: done\n");
  EXPECT_EQ(r.err, "");
}

// The tag goes to the device (the DTM takes it from the document's device element) and comes back
// with the next upload; a number that is not one is refused before anything is written.
TEST_F(MainJobRun, ADownloadWritesTheTagAndRefusesANumberThatIsNone) {
  RunResult r = run({"upload", "download", "tag=NEWTAG", "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string doc = document(r.out, "parameters");
  EXPECT_TRUE(has(doc, "<DtmDevice fdt:tag=\"NEWTAG  \">")) << doc.substr(0, 400);
  EXPECT_TRUE(has(doc, "<fdt:StringData string=\"NEWTAG  \"/>")) << doc.substr(0, 400);

  r = run({"upload", "download", "ProbeLength=abc", "parameters"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err,
                  "dtmframe: download: the variable \"ProbeLength\" takes a number: "
                  "\"abc\" is not a number (it holds 6.1)\n"))
      << r.err;
  EXPECT_FLOAT_EQ(std::stof(numberOf(document(r.out, "parameters"), "ProbeLength")), 6.1f);
}

// ---- the program -------------------------------------------------------------------------

// The built program on a registry file.
testing_support::ProgramRun runProgram(const testing_support::TempFolder& folder,
                                       const std::string& registry, std::vector<std::string> args) {
  args.insert(args.begin(), testing_support::buildDir() + "/bin/dtmframe");
  return testing_support::runProgram(folder.path(), std::move(args), {"DTM_REGISTRY=" + registry});
}

// The installation with one more model registered beside the Vireo 3x R2 (its deliverable's
// server), the default registry of the source tree and the model's emulated device.
class ModelMainJobRun : public ::testing::Test {
 protected:
  static void install(const char* model) {
    installation_ = new frame_tests::InstallationRegistry({model});
    folder_ = &installation_->folder();
  }
  static void TearDownTestSuite() { delete installation_; }

  testing_support::ScopedManualClock clock;
  static inline frame_tests::InstallationRegistry* installation_ = nullptr;
  static inline testing_support::TempFolder* folder_ = nullptr;
};

// The Kestrel R2 asked for by its type connects to its emulated device, uploads, downloads a new
// tank height and prints it back.
class KestrelMainJobRun : public ModelMainJobRun {
 protected:
  static void SetUpTestSuite() { install("VXRHCRV00005600E20301"); }
};

TEST_F(KestrelMainJobRun, UploadsDownloadsAndPrintsTheEmulatedKestrel) {
  // Registry order: the Vireo stays the first installed type.
  const std::vector<std::string> installed = installedSubDeviceTypes();
  ASSERT_EQ(installed.size(), 2u);
  EXPECT_TRUE(installed[0].starts_with("VXRHCRV56E50202"));
  const RunResult r = runWith({"--device", "VXRHCRV00005600E20301.DDDataModel", "upload",
                               "download", "TankHeight=5.5", "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.out.starts_with("dtmframe: VXRHCRV00005600E20301.DDDataModel\nconnect: online\n"
                        "upload: done\ndownload: done\nupload: done\nparameters document:"))
      << r.out.substr(0, 300);
  const std::string doc = document(r.out, "parameters");
  EXPECT_TRUE(has(doc, "manufacturerId=\"86\" deviceTypeId=\"226\"")) << doc.substr(0, 600);
  EXPECT_TRUE(has(doc,
                  "<fdt:DtmVariable name=\"TankHeight\" descriptor=\"\" statusFlag=\"ok\">"
                  "<fdt:Value readAccess=\"1\" writeAccess=\"1\"><fdt:Variant "
                  "dataType=\"float\"><fdt:NumberData number=\"5.5\"/>"));
  // The profile's volume measured with the level as primary variable: the upload list's 82
  // variables, each uploaded.
  const std::vector<std::string> uploaded = kestrel_tests::volumeUploadList();
  ASSERT_EQ(uploaded.size(), 82u);
  for (const std::string& v : uploaded)
    EXPECT_TRUE(has(doc, "<fdt:DtmVariable name=\"" + v + "\" descriptor=\"\" statusFlag=\"ok\">"))
        << v;
  // No message of the DTM: no evaluation error, no failed method.
  EXPECT_EQ(r.err, "");
}

// A Kestrel R2 of device revision 4: connecting shows the driver's revision message (answered
// with its default button) and the upload goes on.
TEST_F(KestrelMainJobRun, ADeviceOfALaterRevisionIsNamedAndStillUploaded) {
  const std::string profile = folder_->make(
      "revision4.prof", testing_support::builtinProfileWith(
                            "VXRHCRV00005600E20301", "device_revision 3", "device_revision 4"));
  const RunResult r =
      runWith({"--device", "VXRHCRV00005600E20301", "--profile", profile, "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out,
                  "This DTM matches to devices with device rev. 1 - 3. Your device shows device "
                  "rev. 4"))
      << r.out.substr(0, 600);
  EXPECT_TRUE(has(r.out, "upload: done\nparameters document:")) << r.out.substr(0, 600);
  EXPECT_EQ(r.err, "");
}

// The earlier Kestrel asked for by its type: its upload list read, the offline values written back
// through it, its values in the parameter document.
class EarlierKestrelMainJobRun : public ModelMainJobRun {
 protected:
  static void SetUpTestSuite() { install("VXRHCRV56E20101"); }
};

TEST_F(EarlierKestrelMainJobRun, UploadsDownloadsAndPrintsTheEmulatedEarlierKestrel) {
  // Registry order: the Vireo stays the first installed type, the Kestrel comes after it.
  const std::vector<std::string> installed = installedSubDeviceTypes();
  ASSERT_GE(installed.size(), 2u);
  EXPECT_TRUE(installed.front().starts_with("VXRHCRV56E50202"));
  EXPECT_TRUE(installed.back().starts_with("VXRHCRV56E20101"));
  const RunResult r = runWith({"--device", "VXRHCRV56E20101.DDDataModel", "upload", "download",
                               "TankHeight=5.5", "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.out.starts_with("dtmframe: VXRHCRV56E20101.DDDataModel\nconnect: online\n"
                        "upload: done\ndownload: done\nupload: done\nparameters document:"))
      << r.out.substr(0, 300);
  const std::string doc = document(r.out, "parameters");
  EXPECT_TRUE(has(doc, "manufacturerId=\"86\" deviceTypeId=\"226\"")) << doc.substr(0, 600);
  EXPECT_TRUE(has(doc,
                  "<fdt:DtmVariable name=\"TankHeight\" descriptor=\"\" statusFlag=\"ok\">"
                  "<fdt:Value readAccess=\"1\" writeAccess=\"1\"><fdt:Variant "
                  "dataType=\"float\"><fdt:NumberData number=\"5.5\"/>"));
  EXPECT_TRUE(has(doc, "<fdt:DtmVariable name=\"tag\" descriptor=\"\" statusFlag=\"ok\">"))
      << doc.substr(0, 600);
  EXPECT_EQ(r.err, "");
}

// An earlier Kestrel of device revision 3: connecting names the revision, the upload goes on.
TEST_F(EarlierKestrelMainJobRun, ADeviceOfALaterRevisionIsNamedAndStillUploaded) {
  const std::string profile = folder_->make(
      "revision3.prof", testing_support::builtinProfileWith("VXRHCRV56E20101", "device_revision 1",
                                                            "device_revision 3"));
  const RunResult r =
      runWith({"--device", "VXRHCRV56E20101", "--profile", profile, "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t named = r.out.find(
      "This DTM matches to devices with device rev. 1 and 2. Your device shows device rev. 3");
  EXPECT_NE(named, std::string::npos) << r.out.substr(0, 600);
  EXPECT_LT(named, r.out.find("upload: done"));
  EXPECT_EQ(r.err, "");
}

// The Heron asked for by its type: connects to its emulated device, uploads and prints the
// device's values; a download of the damping goes out through 34 and the device keeps it.
class HeronMainJobRun : public ModelMainJobRun {
 protected:
  static void SetUpTestSuite() { install("VXRHCRV56E40101"); }
};

TEST_F(HeronMainJobRun, UploadsAndPrintsTheEmulatedHeron) {
  // Registry order: the Vireo stays the first installed type, the Heron comes after it (the
  // earlier Kestrel's key follows the Heron's).
  const std::vector<std::string> installed = installedSubDeviceTypes();
  ASSERT_GE(installed.size(), 2u);
  EXPECT_TRUE(installed.front().starts_with("VXRHCRV56E50202"));
  EXPECT_TRUE(std::any_of(installed.begin() + 1, installed.end(),
                          [](const std::string& t) { return t.starts_with("VXRHCRV56E40101"); }));
  const RunResult r = runWith({"--device", "VXRHCRV56E40101.DDDataModel", "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.out.starts_with("dtmframe: VXRHCRV56E40101.DDDataModel\nconnect: online\n"
                        "upload: done\nparameters document:"))
      << r.out.substr(0, 300);
  const std::string doc = document(r.out, "parameters");
  EXPECT_TRUE(has(doc, "manufacturerId=\"86\" deviceTypeId=\"228\"")) << doc.substr(0, 600);
  EXPECT_TRUE(has(doc, "<fdt:VersionInformation name=\"Model Heron\"")) << doc.substr(0, 600);
  // The upload list of the shipped device, a tank's level, with the profile's values: the
  // measurement, the level's and the temperature's units, the level range, the damping.
  const auto unitOf = [&](std::string_view variable) {
    const std::size_t at = doc.find("<fdt:DtmVariable name=\"" + std::string(variable) + "\"");
    const std::size_t entry = doc.find("<fdt:Variable><fdt:EnumeratorEntry index=\"", at);
    if (at == std::string::npos || entry == std::string::npos) return std::string("(none)");
    const std::size_t start = entry + 42;
    return doc.substr(start, doc.find('"', start) - start);
  };
  EXPECT_EQ(unitOf("measure_type"), "0");
  EXPECT_EQ(unitOf("level_units"), "45");
  EXPECT_EQ(unitOf("temperature_units"), "32");
  EXPECT_FLOAT_EQ(std::stof(numberOf(doc, "lvl_set20mA")), 1.0f);
  EXPECT_FLOAT_EQ(std::stof(numberOf(doc, "damping")), 2.0f);
  EXPECT_EQ(r.err, "");
}

TEST_F(HeronMainJobRun, ADownloadOfTheDampingIsWhatTheDeviceUploadsAgain) {
  const RunResult r = runWith(
      {"--device", "VXRHCRV56E40101", "upload", "download", "damping=3", "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "upload: done\ndownload: done\nupload: done\n")) << r.out.substr(0, 400);
  EXPECT_FLOAT_EQ(std::stof(numberOf(document(r.out, "parameters"), "damping")), 3.0f);
  EXPECT_EQ(r.err, "");
}

// A Heron of device revision 2: connecting shows the driver's revision message (answered with its
// default button) and the upload goes on.
TEST_F(HeronMainJobRun, ADeviceOfALaterRevisionIsNamedAndStillUploaded) {
  const std::string profile = folder_->make(
      "revision2.prof", testing_support::builtinProfileWith("VXRHCRV56E40101", "device_revision 1",
                                                            "device_revision 2"));
  const RunResult r =
      runWith({"--device", "VXRHCRV56E40101", "--profile", profile, "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t message =
      r.out.find("This DTM matches to devices with device rev. 1. Your device shows device rev. 2");
  EXPECT_NE(message, std::string::npos) << r.out.substr(0, 600);
  EXPECT_LT(message, r.out.find("upload: done")) << r.out.substr(0, 600);
  EXPECT_EQ(r.err, "");
}

// A device-specific command that the connect's check reads and the device does not implement:
// the device, whose identity matches, comes online, and the failed read is named with its
// response code's text; no identity value is marked. The variable it reads (the measurement
// type, which decides what the data set holds) is not read by the upload either: the upload
// fails naming it.
TEST_F(HeronMainJobRun, AFailedReadAtTheConnectsCheckIsNamedAndTheUploadFailsNamingItsVariable) {
  const std::string profile = folder_->make(
      "no149.prof", testing_support::builtinProfileAnd("VXRHCRV56E40101", "fault 149 response 64"));
  const RunResult r = runWith({"--device", "VXRHCRV56E40101", "--profile", profile, "upload"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "dtmframe: VXRHCRV56E40101.DDDataModel\nconnect: online\n");
  EXPECT_TRUE(r.err.starts_with(
      "DTM1: Command Error\nDTM1: Command 149 (read_measure_type): Command not implemented\n"))
      << r.err;
  EXPECT_TRUE(r.err.ends_with("Measurement Type (measure_type): Command not implemented\n"))
      << r.err;
}

// The enumerator index a parameter document gives a variable.
std::string enumeratorOf(const std::string& document, std::string_view variable) {
  const std::size_t at = document.find("<fdt:DtmVariable name=\"" + std::string(variable) + "\"");
  const std::string key = "<fdt:EnumeratorEntry index=\"";
  const std::size_t entry = at == std::string::npos ? at : document.find(key, at);
  if (entry == std::string::npos) return "(none)";
  const std::size_t start = entry + key.size();
  return document.substr(start, document.find('"', start) - start);
}

// An upload that goes on past a variable it could not read ("ContinueUploadAfterError") copies
// what it did read: a data set that was all loaded before is then a modified one, and the
// variable keeps the value it had (the flow measurement, 1, not the 0 a fresh data set holds).
TEST_F(HeronMainJobRun, AnUploadGoingOnPastAFailedReadLeavesTheDataSetModifiedNotLoaded) {
  const std::string saved = *folder_ / "loaded.dtm";
  const std::string flow(HartEmulator::heronFlowProfile());
  RunResult r = runWith({"--device", "VXRHCRV56E40101", "--profile",
                         folder_->make("flow.prof", flow), "upload", "save", saved});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string profile = folder_->make("no149-again.prof", flow + "fault 149 response 64\n");
  plat::RegKey& library = plat::registry().createKey(kLibraryKey);
  testing_support::setDword(library, "ContinueUploadAfterError", 1);
  r = runWith({"--device", "VXRHCRV56E40101", "--profile", profile, "load", saved, "parameters",
               "upload", "parameters"});
  library.removeValue("ContinueUploadAfterError");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err, "(measure_type): Command not implemented\n")) << r.err;
  const std::string before = document(r.out, "parameters", 0);
  const std::string after = document(r.out, "parameters", 1);
  EXPECT_TRUE(has(before, "fdt:dataSetState=\"allDataLoaded\"")) << before.substr(0, 300);
  EXPECT_TRUE(has(after, "fdt:dataSetState=\"validModified\"")) << after.substr(0, 300);
  EXPECT_EQ(enumeratorOf(after, "measure_type"), enumeratorOf(before, "measure_type"));
  EXPECT_EQ(enumeratorOf(before, "measure_type"), "1");
}

// Every model with a device that does not use its fourth dynamic-variable slot (code 250): the
// upload shows no evaluation error; and with an identity that fails as well, the failed upload
// names the failed check.
class EveryModelMainJobRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    installation_ = new frame_tests::InstallationRegistry(
        {"VXRHCRV00005600E20301", "VXRHCRV56E10201", "VXRHCRV56E40101", "VXRHCRV56E20101",
         "VXRHCRV56E50101A", "VXRHCRV56E10101"});
    folder_ = &installation_->folder();
  }
  static void TearDownTestSuite() { delete installation_; }

  testing_support::ScopedManualClock clock;
  static inline frame_tests::InstallationRegistry* installation_ = nullptr;
  static inline testing_support::TempFolder* folder_ = nullptr;
};

TEST_F(EveryModelMainJobRun, AnUnusedFourthSlotUploadsWithoutAnEvaluationError) {
  const std::pair<std::string, const char*> models[] = {
      {"VXRHCRV56E50202", "quaternary_variable_code"},
      {"VXRHCRV00005600E20301", "fourth_variable_code"},
      {"VXRHCRV56E10201", "fourth_variable_code"},
      {"VXRHCRV56E40101", "fourth_variable_code"},
      {"VXRHCRV56E20101", "fourth_variable_code"},
      {"VXRHCRV56E50101A", "fourth_variable_code"},
  };
  for (const auto& [project, slot] : models) {
    SCOPED_TRACE(project);
    const std::string profile = folder_->make(
        project + "-unused.prof", testing_support::builtinProfileAnd(
                                      project, std::string("value ") + slot + " 250 unlisted"));
    const RunResult r = runWith({"--device", project, "--profile", profile, "upload"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
  }
  // The Kestrel R2 answering as another model: the failure names the check.
  const std::string profile = folder_->make(
      "other-model.prof", testing_support::builtinProfileWith(
                              "VXRHCRV00005600E20301", "device_type 0x56E2",
                              "device_type 0x56E5\nvalue fourth_variable_code 250 unlisted"));
  const RunResult r =
      runWith({"--device", "VXRHCRV00005600E20301", "--profile", profile, "upload"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err,
                  "dtmframe: upload failed: could not establish a connection The connected "
                  "device does not match to the current DTM."))
      << r.err;
  EXPECT_FALSE(has(r.err, "Evaluation Error")) << r.err;
}

// A Kestrel R2 whose device could not be connected (another model answers) or answers with
// another identity: the compare answers the communication error, and the compare and the device
// status, whose documents the DTM could not make from the device, fail; every online step after
// the connection that failed names itself as skipped.
TEST_F(EveryModelMainJobRun, StepsOnADeviceThatCouldNotBeConnectedFailOrSaySkipped) {
  const std::string otherModel =
      folder_->make("answering-as-another.prof",
                    testing_support::builtinProfileWith(
                        "VXRHCRV00005600E20301", "device_type 0x56E2", "device_type 0x56E5"));
  const std::string wrongIdentity = folder_->make(
      "wrong-identity.prof",
      testing_support::builtinProfileAnd("VXRHCRV00005600E20301", "fault 0 wrong_identity"));
  for (const std::string& profile : {otherModel, wrongIdentity}) {
    for (const std::string first : {"compare", "device-status"}) {
      SCOPED_TRACE(profile + ", " + first + " first");
      const RunResult r = runWith({"--device", "VXRHCRV00005600E20301", "--profile", profile, first,
                                   "download", "upload", "refresh", "compare"});
      EXPECT_EQ(r.status, 1);
      EXPECT_FALSE(has(r.out, "connect: online")) << r.out;
      if (first == "compare") {
        EXPECT_TRUE(
            has(document(r.out, "compare"), "<DtmOnlineCompare result=\"communicationError\"/>"))
            << r.out;
        EXPECT_TRUE(
            has(r.err, "dtmframe: compare: the DTM could not compare its data with the device"))
            << r.err;
      } else {
        EXPECT_TRUE(has(document(r.out, "device-status"), "status=\"error\"")) << r.out;
        EXPECT_TRUE(
            has(r.err, "dtmframe: device-status: the DTM could not read the device's status ("))
            << r.err;
      }
      for (const char* skipped : {"download", "upload", "refresh", "compare"})
        EXPECT_TRUE(has(
            r.err, std::string("dtmframe: ") + skipped + ": skipped, the device is not online\n"))
            << skipped << "\n"
            << r.err;
      EXPECT_FALSE(has(r.err, "connect: the device is not online")) << r.err;
    }
  }
}

// Every model with a device that refuses the read command of one variable of its upload list
// (response code 64, "Command not implemented", however often it is sent): the upload fails and
// says which variable it could not read, the data set does not say it holds the device's
// data, and the run ends with status 1.
TEST_F(EveryModelMainJobRun, AnUploadWithAFailedReadNamesTheVariableAndLeavesTheDataSetNotLoaded) {
  struct Case {
    std::string project;
    int command;
    std::string variable;
  };
  const Case cases[] = {
      {"VXRHCRV56E50202", 141, "MeasType"},     {"VXRHCRV00005600E20301", 147, "measure_type"},
      {"VXRHCRV56E10201", 131, "area_units"},   {"VXRHCRV56E40101", 149, "measure_type"},
      {"VXRHCRV56E20101", 147, "measure_type"}, {"VXRHCRV56E50101A", 141, "MeasType"},
      {"VXRHCRV56E10101", 131, "area_units"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    const std::string profile =
        folder_->make(c.project + "-refused.prof",
                      testing_support::builtinProfileAnd(
                          c.project, "fault " + std::to_string(c.command) + " response 64"));
    const RunResult r =
        runWith({"--device", c.project, "--profile", profile, "upload", "parameters"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(has(r.out, "upload: done")) << r.out.substr(0, 300);
    const std::size_t failure = r.err.rfind("dtmframe: upload failed: ");
    EXPECT_TRUE(failure != std::string::npos &&
                has(r.err.substr(failure), "(" + c.variable + "): Command not implemented"))
        << r.err;
    const std::string doc = document(r.out, "parameters");
    EXPECT_TRUE(has(doc, "fdt:dataSetState=\"")) << doc.substr(0, 300);
    EXPECT_FALSE(has(doc, "fdt:dataSetState=\"allDataLoaded\"")) << doc.substr(0, 300);
  }
}

// Every model, uploaded, saved and loaded into a new instance, and its export imported into a
// new instance of another run: each document is the uploaded one's, each value with the unit
// its data chooses (the Plovers' install factors are in the unit of the primary variable's code
// the device gave, flow, not in the unit the code of a new instance chooses).
TEST_F(EveryModelMainJobRun, ASavedInstanceLoadsWithTheDocumentItWasSavedWith) {
  for (const std::string project :
       {"VXRHCRV56E50202", "VXRHCRV00005600E20301", "VXRHCRV56E10201", "VXRHCRV56E40101",
        "VXRHCRV56E20101", "VXRHCRV56E50101A", "VXRHCRV56E10101"}) {
    SCOPED_TRACE(project);
    const std::string saved = *folder_ / (project + ".sav");
    const std::string exported = *folder_ / (project + ".exp");
    const RunResult r = runWith({"--device", project, "upload", "save", saved, "parameters", "load",
                                 saved, "parameters", "export", exported});
    EXPECT_EQ(r.status, 0) << r.err;
    const RunResult imported = runWith({"--device", project, "import", exported, "parameters"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    const std::string uploaded = document(r.out, "parameters", 0);
    EXPECT_TRUE(has(uploaded, "fdt:dataSetState=\"allDataLoaded\"")) << uploaded.substr(0, 300);
    // Variable by variable (the saved instance's storage state differs, as it should).
    const auto variables = [](const std::string& doc) {
      std::vector<std::string> out;
      for (std::size_t at = doc.find("<fdt:DtmVariable "); at != std::string::npos;) {
        const std::size_t next = doc.find("<fdt:DtmVariable ", at + 1);
        out.push_back(doc.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
      }
      return out;
    };
    const std::vector<std::string> before = variables(uploaded);
    EXPECT_GT(before.size(), 10u);
    for (const std::string& doc :
         {document(r.out, "parameters", 1), document(imported.out, "parameters")}) {
      const std::vector<std::string> after = variables(doc);
      ASSERT_EQ(after.size(), before.size());
      for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
    }
  }
}

TEST(CommandLineFrameProgram, ARegistryFileThatIsMissingOrNoFileEndsTheRunWithWhy) {
  testing_support::TempFolder folder;
  const std::string missing = folder / "none.reg";
  const std::pair<std::string, std::string> cases[] = {
      {missing, "dtmframe: the registry file \"" + missing +
                    "\" does not exist (DTM_REGISTRY names the file)\n"},
      {folder.path(), "dtmframe: the registry file \"" + folder.path() +
                          "\" is a folder (DTM_REGISTRY names the file)\n"},
  };
  for (const auto& [registry, says] : cases) {
    const testing_support::ProgramRun r = runProgram(folder, registry, {});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, says);
  }
}

// The Vireo 3x 2 asked for by its type: its upload list read, the password entered offline shown
// masked in the document, a standard download (the extended one switched off); a device of
// revision 2 is named before the upload ends.
class Vireo3x2MainJobRun : public ModelMainJobRun {
 protected:
  static void SetUpTestSuite() { install("VXRHCRV56E50101A"); }
};

TEST_F(Vireo3x2MainJobRun, UploadsDownloadsAndPrintsTheEmulatedVireo3x2) {
  const std::vector<std::string> installed = installedSubDeviceTypes();
  ASSERT_GE(installed.size(), 2u);
  EXPECT_TRUE(installed.front().starts_with("VXRHCRV56E50202"));
  const RunResult r = runWith({"--device", "VXRHCRV56E50101A.DDDataModel", "upload", "parameters",
                               "download", "damping=2.5", "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.out.starts_with("dtmframe: VXRHCRV56E50101A.DDDataModel\nconnect: online\n"
                        "upload: done\nparameters document:"))
      << r.out.substr(0, 300);
  EXPECT_TRUE(has(r.out, "download: done\nupload: done\n")) << r.out.substr(0, 300);
  const std::string doc = document(r.out, "parameters", 1);
  EXPECT_TRUE(has(doc, "manufacturerId=\"86\" deviceTypeId=\"229\"")) << doc.substr(0, 600);
  EXPECT_TRUE(has(doc, "<fdt:VersionInformation name=\"Model Vireo 3x 2\"")) << doc.substr(0, 600);
  EXPECT_EQ(numberOf(doc, "damping"), "2.5");
  const std::size_t password =
      doc.find("<fdt:DtmVariable name=\"VXRsingleStorage___EnteredPassword\"");
  ASSERT_NE(password, std::string::npos);
  EXPECT_NE(doc.find("********", password), std::string::npos) << doc.substr(password, 400);
  EXPECT_EQ(r.err, "");
}

TEST_F(Vireo3x2MainJobRun, ADeviceOfRevisionTwoIsNamedBeforeTheUploadEnds) {
  const std::string profile = folder_->make(
      "revision2.prof", testing_support::builtinProfileWith("VXRHCRV56E50101A", "device_revision 1",
                                                            "device_revision 2"));
  const RunResult r =
      runWith({"--device", "VXRHCRV56E50101A", "--profile", profile, "upload", "parameters"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t named =
      r.out.find("This DTM matches to devices with device rev. 1. Your device shows device rev. 2");
  EXPECT_NE(named, std::string::npos) << r.out.substr(0, 600);
  EXPECT_LT(named, r.out.find("upload: done"));
  EXPECT_EQ(r.err, "");
}

TEST(CommandLineFrameProgram, ExitStatusTellsHelpUsageErrorsAndAnInstallationWithoutDriver) {
  testing_support::TempFolder folder;
  const std::string registry = folder.make(
      "registry.reg",
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CORVANE]\n\"Family\"=\"CORVANE\"\n");
  const testing_support::ProgramRun help = runProgram(folder, registry, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, std::string(usageText()) +
                          "\ninstalled device types: none (no device driver of the family "
                          "\"CORVANE\" is installed)\n");
  const testing_support::ProgramRun usage = runProgram(folder, registry, {"upload", "--colour"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_EQ(
      usage.err,
      "dtmframe: unknown option \"--colour\"\n(dtmframe --help lists the options and steps)\n");
  const testing_support::ProgramRun none = runProgram(folder, registry, {});
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out,
            "dtmframe: no device driver of the family \"CORVANE\" is installed; nothing to run\n");
}

}  // namespace
}  // namespace FdtFrame
