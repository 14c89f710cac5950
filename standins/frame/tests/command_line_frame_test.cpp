// The command-line frame: its command line, its console presenter of the device's messages,
// and whole runs on the tests' hand-made driver, registered with the family's library and the
// entry object in a registry of the test's own, against an emulated device on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/registry/registry.h"
#include "platform/win/clock.h"
#include "standins/frame/console_presenter.h"
#include "standins/frame/frame_command_line.h"
#include "standins/frame/frame_session.h"
#include "testing/program_run.h"
#include "testing/registered_servers.h"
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
}

TEST(CommandLineFrame, CommandLineRefusesWhatItCannotRead) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--colour"}, "unknown option \"--colour\""},
      {{"uplaod"}, "unknown step \"uplaod\""},
      {{"save"}, "save needs a file"},
      {{"import", ""}, "import needs a file"},
      {{"--profile"}, "--profile needs a value"},
      {{"download", "=3"}, "download: \"=3\" names no variable"},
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
  for (int k = 0; k <= static_cast<int>(StepKind::Import); ++k)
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
    driver.setDword("ExportUploadVariables", 1);
  }
  ~CommandLineFrameRun() override { plat::registry().deleteKey(kFamilies); }

  RunResult run(std::vector<std::string> args) {
    RunResult r;
    std::ostringstream out, err;
    r.status = runFrame(parseCommandLine(args), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }
  // A profile file of the test driver's device with the given lines.
  std::string profile(std::string_view lines) {
    return folder.make(
        "device" + std::to_string(++profiles_) + ".prof",
        "driver VXRHCRVTestDriver.DDDataModel\nvalue damping 2.5\n" + std::string(lines));
  }
  // The nth document printed under "<what> document:" (its lines up to the first that starts
  // no markup), or "" when none was.
  static std::string document(const std::string& out, std::string_view what, std::size_t nth = 0) {
    const std::string heading = std::string(what) + " document:\n";
    std::size_t at = 0;
    for (std::size_t i = 0;; ++i) {
      at = out.find(heading, at);
      if (at == std::string::npos) return {};
      at += heading.size();
      if (i < nth) continue;
      std::size_t end = at;
      while (end < out.size() && out[end] == '<')
        end = std::min(out.find('\n', end), out.size()) + 1;
      return out.substr(at, end > at ? end - at - 1 : 0);
    }
  }
  static bool has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
  }

  plat::ScopedManualClock clock;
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

TEST_F(CommandLineFrameRun, AnAskedForTypeWithoutItsDriverFails) {
  for (std::string_view asked : {"VXRHCRVMissingDriver.DDDataModel", "VXRHCRVMissingDriver"}) {
    const RunResult r = run({"--device", std::string(asked), "refresh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dtmframe: the device driver of the sub-device type \"" + std::string(asked) +
                         "\" is not installed\n");
  }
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
       {"VXRHCRVTestDriver.DDDataModel", "vxrhcrvtestdriver.dddatamodel", "VXRHCRVTestDriver"}) {
    SCOPED_TRACE(asked);
    const RunResult r = run({"--device", std::string(asked), "--profile", profile(""), "refresh"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "dtmframe: VXRHCRVTestDriver.DDDataModel\nconnect: online\nrefresh: done\n");
  }
}

// A family that lists the type under another name serves no instance of it: the message names
// the family sub-key the entry object looked for.
TEST_F(CommandLineFrameRun, ATypeTheFamilyDoesNotListNamesTheFamilySubKeyLookedFor) {
  plat::RegKey* family = plat::registry().openKey(std::string(kFamilies) + "\\CORVANE");
  family->removeSubKey(kTestType);
  family->createSubKey("VXRHCRVTestDriver");
  const RunResult r =
      run({"--device", std::string(kTestType), "--profile", profile(""), "refresh"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err,
                  "no DTM could be made for the sub-device type "
                  "\"VXRHCRVTestDriver.DDDataModel\" (0x8000FFFF)"))
      << r.err;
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
    // Later online steps say the device is not online rather than trying again.
    EXPECT_TRUE(has(r.err, "dtmframe: connect: the device is not online\n")) << r.err;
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
  EXPECT_TRUE(has(missing.err, "dtmframe: load: \"" + folder / "none.dtm" + "\" cannot be opened"))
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
  EXPECT_TRUE(has(r.err, "dtmframe: load: \"" + damaged + "\" does not load (0x")) << r.err;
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

// ---- the program -------------------------------------------------------------------------

// The built program on a registry file.
testing_support::ProgramRun runProgram(const testing_support::TempFolder& folder,
                                       const std::string& registry, std::vector<std::string> args) {
  args.insert(args.begin(), testing_support::buildDir() + "/bin/dtmframe");
  return testing_support::runProgram(folder.path(), std::move(args), {"DTM_REGISTRY=" + registry});
}

TEST(CommandLineFrameProgram, ExitStatusTellsHelpUsageErrorsAndAnInstallationWithoutDriver) {
  testing_support::TempFolder folder;
  const std::string registry = folder.make(
      "registry.reg",
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CORVANE]\n\"Family\"=\"CORVANE\"\n");
  const testing_support::ProgramRun help = runProgram(folder, registry, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, usageText());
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
