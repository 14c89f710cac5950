// The installation's main job as `make run` starts it: the command-line frame without steps,
// through the build tree's registry, uploads the emulated Vireo 3x R2 and prints its parameter
// document; a device of a newer revision shows its message on standard output and the upload
// goes on. And the frame's console on that device: the download's password check shows its
// message on standard output and takes its answer from the answers file.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/frame_program.h"
#include "testing/profile_text.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

namespace {

// tools/run-main on the build tree with the frame's arguments.
testing_support::ProgramRun runMain(const testing_support::TempFolder& folder,
                                    std::vector<std::string> frameArgs) {
  std::vector<std::string> args{std::string(std::getenv("DTM_SOURCE_DIR")) + "/tools/run-main",
                                std::getenv("DTM_BUILD_DIR")};
  args.insert(args.end(), frameArgs.begin(), frameArgs.end());
  return testing_support::runProgram(folder.path(), std::move(args));
}

bool holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The number a parameter document gives a variable.
std::string numberOf(const std::string& document, std::string_view name) {
  const auto at = document.find("<fdt:DtmVariable name=\"" + std::string(name) + "\"");
  if (at == std::string::npos) return "(none)";
  const std::string key = "number=\"";
  const auto from = document.find(key, at) + key.size();
  return document.substr(from, document.find('"', from) - from);
}

constexpr std::string_view kRevisionMessage =
    "This DTM matches to devices with device rev. 2. Your device shows device rev. 3";

// Without steps the frame connects, uploads and prints the parameter document: the device's own
// values (its floats as it sent them), the password hidden by the library's secret rule; the
// reports of the commands 1 and 2, which this driver reads through references the frame's model
// resolves later, only in a trace.
TEST(MainJob, UploadsTheEmulatedVireoAndPrintsItsParameterDocument) {
  testing_support::TempFolder folder;
  const testing_support::ProgramRun run = runMain(folder, {});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(holds(run.out, "dtmframe: VXRHCRV56E50202.DDDataModel\n")) << run.out;
  EXPECT_TRUE(holds(run.out, "upload: done\n")) << run.out;
  const auto document = run.out.find("parameters document:\n<?xml");
  ASSERT_NE(document, std::string::npos) << run.out;
  const std::string doc = run.out.substr(document);
  for (std::string_view part :
       {std::string_view("fdt:dataSetState=\"allDataLoaded\""),
        std::string_view("<fdt:DtmVariable name=\"EnteredPassword\" descriptor=\"\" "
                         "statusFlag=\"ok\"><fdt:Value readAccess=\"0\" writeAccess=\"0\">"
                         "<fdt:Display string=\"********\"/>"),
        std::string_view("<fdt:StringData string=\"LT-101  \"/>"),
        std::string_view("<fdt:StringData string=\"TANK 4 LEVEL    \"/>"),
        std::string_view("<fdt:DtmVariable name=\"ProbeLength\""),
        std::string_view("<fdt:DeviceIdentification manufacturerId=\"86\" deviceTypeId=\"229\"/>")})
    EXPECT_TRUE(holds(doc, part)) << part;
  // The device's 4-byte floats with the digits they hold.
  EXPECT_EQ(numberOf(doc, "ProbeLength"), "6.1");
  EXPECT_EQ(numberOf(doc, "BlockingDist"), ".3");
  EXPECT_FALSE(holds(run.out, "Evaluation Error"));
  EXPECT_FALSE(holds(run.err, "Evaluation Error")) << run.err;
  EXPECT_FALSE(holds(run.out, "message:")) << "a device of the driver's revision shows nothing";

  const testing_support::ProgramRun traced = runMain(folder, {"--trace"});
  ASSERT_EQ(traced.status, 0);
  EXPECT_TRUE(holds(traced.err, "Name:read_pv}")) << "command 1 in the trace";
  EXPECT_TRUE(holds(traced.err, "Name:read_pv_current_and_percent_range}"))
      << "command 2 in the trace";
}

// The text of the value box of a variable's edit item in the window tree the frame writes.
std::string shownValue(const std::string& windows, std::string_view variable) {
  const std::size_t item = windows.find(std::string(variable));
  if (item == std::string::npos) return "<no item>";
  const std::string key = "txtValue Edit \"";
  const std::size_t box = windows.find(key, item);
  if (box == std::string::npos) return "<no value box>";
  const std::size_t from = box + key.size();
  return windows.substr(from, windows.find('"', from) - from);
}

// The online parameter window drawn after an upload: the root page's level is the one the
// device holds (its display rule reads the unit through command 1 while the page's menu starts,
// and that reply carries the level too). Drawn by the frame of the build tree in the
// environment of a drawing frame (the font library's caches out of the leak report).
TEST(MainJob, TheOnlineWindowShowsTheLevelTheDeviceHolds) {
  testing_support::TempFolder folder;
  const std::string windows = folder.path() + "/windows.txt";
  const std::string picture = folder.path() + "/online.png";
  const testing_support::ProgramRun run = testing_support::runProgram(
      folder.path(),
      testing_support::frameCommand({"--windows", windows, "upload", "render", "64", picture}),
      testing_support::frameEnvironment());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string tree = testing_support::TempFolder::read(windows);
  EXPECT_EQ(shownValue(tree, "pv_digital_value"), "2.437") << tree;
}

// The value of the first attribute of that name in the document printed under the heading,
// its character references read.
std::string attributeIn(const std::string& out, std::string_view heading, std::string_view name) {
  const std::size_t document = out.find(std::string(heading) + " document:\n");
  if (document == std::string::npos) return "<no document>";
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = out.find(key, document);
  if (at == std::string::npos) return "<none>";
  const std::size_t from = at + key.size();
  const std::string raw = out.substr(from, out.find('"', from) - from);
  std::string value;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::size_t end = raw.find(';', i);
    if (raw[i] != '&' || end == std::string::npos) {
      value += raw[i];
      continue;
    }
    const std::string entity = raw.substr(i + 1, end - i - 1);
    if (entity.starts_with("#"))
      value += static_cast<char>(std::stoi(entity.substr(1)));
    else
      value += entity == "amp" ? '&' : entity == "lt" ? '<' : entity == "gt" ? '>' : '"';
    i = end;
  }
  return value;
}

// What the installation's documents announce holds: the sub-device type of the information
// document makes an instance, the documentation document names the device as the information
// document does, and the icon paths are files a frame opens.
TEST(MainJob, TheInstallationsDocumentsAnnounceWhatItServes) {
  testing_support::TempFolder folder;
  const testing_support::ProgramRun run =
      runMain(folder, {"information", "documentation", "parameters"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string announced = attributeIn(run.out, "information", "subDeviceType");
  EXPECT_EQ(announced, "VXRHCRV56E50202.DDDataModel");
  for (std::string_view document : {"information", "documentation"}) {
    SCOPED_TRACE(document);
    EXPECT_EQ(attributeIn(run.out, document, "manufacturerId"), "86");
    EXPECT_EQ(attributeIn(run.out, document, "deviceTypeId"), "229");
  }
  for (std::string_view document : {"information", "parameters"}) {
    SCOPED_TRACE(document);
    const std::string icon = attributeIn(run.out, document, "path");
    EXPECT_EQ(icon.find('\\'), std::string::npos) << icon;
    EXPECT_TRUE(std::ifstream(icon).good()) << icon;
  }

  const testing_support::ProgramRun made = runMain(folder, {"--device", announced, "functions"});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_TRUE(holds(made.out, "dtmframe: " + announced + "\n")) << made.out;
}

TEST(MainJob, ANewerRevisionShowsItsMessageAndTheUploadGoesOn) {
  testing_support::TempFolder folder;
  const std::string profile = testing_support::builtinProfileWith(
      "VXRHCRV56E50202", "device_revision 2", "device_revision 3");
  ASSERT_NE(profile.find("\ndevice_revision 3\n"), std::string::npos);
  const std::string file = folder.path() + "/revision3.txt";
  std::ofstream(file) << profile;
  const testing_support::ProgramRun run = runMain(folder, {"--profile", file});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto message = run.out.find(kRevisionMessage);
  ASSERT_NE(message, std::string::npos) << run.out;
  const auto upload = run.out.find("upload: done\n");
  ASSERT_NE(upload, std::string::npos) << run.out;
  EXPECT_LT(message, upload);
  EXPECT_TRUE(holds(run.out, "parameters document:\n<?xml"));
}

// The download on the emulated Vireo: its password check writes the sensitivity back unchanged
// (command 160). A device that takes the write asks nothing and the download goes on; one that
// refuses it (response 16, as under a wrong password) makes the check show its message on
// standard output, and the answer read from the answers file decides how the download stops.
TEST(FrameConsole, ThePasswordCheckShowsItsMessageAndTheAnsweredQuestionDecidesTheOutcome) {
  constexpr std::string_view kMessage =
      "message: check before download\n"
      "  The password set in the offline menu is wrong! The download will NOT be executed.\n";
  struct Case {
    std::string_view name;
    std::string_view fault;    // the profile's added line
    std::string_view answers;  // the answers file
    int status;
    std::string_view out;  // what follows the upload on standard output
    std::string_view err;  // what the frame reports on standard error
  };
  const Case cases[] = {
      // The answer stays unused: nothing is asked.
      {"accepted", "", "cancel\n", 0, "download: done\n", ""},
      {"refused, answered OK", "fault 160 response 16", "# the password message\nok\n", 1,
       "answer: OK\n",
       "DTM1: Download aborted by user, password does not match.\n"
       "DTM1: Download Failed!\n"
       "dtmframe: download failed: Download aborted by user, password does not match.\n"},
      {"refused, cancelled", "fault 160 response 16", "cancel\n", 1, "answer: Cancel\n",
       "DTM1: Download aborted\nDTM1: Download Failed!\ndtmframe: download failed: Download "
       "aborted\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder folder;
    const std::string profile =
        folder.make("vireo.txt", testing_support::builtinProfileAnd("VXRHCRV56E50202", c.fault));
    const std::string answers = folder.make("answers.txt", std::string(c.answers));
    const testing_support::ProgramRun run =
        runMain(folder, {"--profile", profile, "--answers", answers, "upload", "download"});
    EXPECT_EQ(run.status, c.status) << run.err;
    const bool asked = c.status != 0;
    const std::string expected =
        "upload: done\n" + (asked ? std::string(kMessage) : std::string()) + std::string(c.out);
    EXPECT_TRUE(run.out.ends_with(expected)) << run.out;
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
