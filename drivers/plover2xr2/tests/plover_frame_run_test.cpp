// The model served end to end: the command-line frame, through the build tree's registry, makes
// a Plover 2x R2 instance, connects to the emulated device, uploads, downloads and prints the
// parameter document; the download check refuses a data set of another specific model at every
// try, and a device of a newer revision shows its message before the upload ends. The same for
// its earlier revision, the Plover 2x, on the same emulated device at device revision 1.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/profile_text.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

namespace {

constexpr std::string_view kDevice = "VXRHCRV56E10201.DDDataModel";
constexpr std::string_view kEarlierDevice = "VXRHCRV56E10101.DDDataModel";
constexpr std::string_view kModelMismatch =
    "Download aborted, specific model number does not match";

// tools/run-main on the build tree with the frame's arguments, on the Plover 2x R2 (or the
// device given).
testing_support::ProgramRun runPlover(const testing_support::TempFolder& folder,
                                      std::vector<std::string> frameArgs,
                                      std::string_view device = kDevice) {
  std::vector<std::string> args{std::string(std::getenv("DTM_SOURCE_DIR")) + "/tools/run-main",
                                std::getenv("DTM_BUILD_DIR"), "--device", std::string(device)};
  args.insert(args.end(), frameArgs.begin(), frameArgs.end());
  return testing_support::runProgram(folder.path(), std::move(args));
}

bool holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

std::size_t occurrences(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PloverFrameRun, UploadsTheEmulatedDeviceAndPrintsItsParameterDocument) {
  testing_support::TempFolder folder;
  const testing_support::ProgramRun run = runPlover(folder, {});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(holds(run.out, "dtmframe: " + std::string(kDevice) + "\n")) << run.out;
  EXPECT_TRUE(holds(run.out, "connect: online\n")) << run.out;
  EXPECT_TRUE(holds(run.out, "upload: done\n")) << run.out;
  const auto document = run.out.find("parameters document:\n<?xml");
  ASSERT_NE(document, std::string::npos) << run.out;
  const std::string doc = run.out.substr(document);
  EXPECT_TRUE(holds(doc, "deviceTypeId=\"225\"")) << doc;
  const auto password = doc.find("<fdt:DtmVariable name=\"entered_password\"");
  ASSERT_NE(password, std::string::npos);
  EXPECT_EQ(doc.substr(password, 400).find("********") == std::string::npos, false);
  // The data set's model is the device's: the read's own action copied it.
  const auto local = doc.find("<fdt:DtmVariable name=\"local_specific_model\"");
  ASSERT_NE(local, std::string::npos);
  EXPECT_TRUE(holds(doc.substr(local, 400), "Plover-A4")) << doc.substr(local, 400);
  EXPECT_FALSE(holds(run.out, "Evaluation Error"));
  EXPECT_FALSE(holds(run.err, "Evaluation Error")) << run.err;
  EXPECT_FALSE(holds(run.out, "message:")) << "a device of the driver's revision shows nothing";
}

TEST(PloverFrameRun, TheDownloadCheckPassesTheSameModelAndRefusesAnotherAtEveryTry) {
  testing_support::TempFolder folder;
  const testing_support::ProgramRun same = runPlover(folder, {"upload", "download"});
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_TRUE(same.out.ends_with("download: done\n")) << same.out;

  const testing_support::ProgramRun other =
      runPlover(folder, {"upload", "download", "local_specific_model=1", "download"});
  EXPECT_EQ(other.status, 1) << other.err;
  EXPECT_EQ(occurrences(other.err, kModelMismatch), 4u) << other.err;
  EXPECT_FALSE(holds(other.out, "download: done")) << other.out;
}

TEST(PloverFrameRun, ANewerRevisionShowsItsMessageBeforeTheUploadEnds) {
  testing_support::TempFolder folder;
  const std::string profile = testing_support::builtinProfileWith(
      "VXRHCRV56E10201", "device_revision 2", "device_revision 3");
  ASSERT_NE(profile.find("\ndevice_revision 3\n"), std::string::npos);
  const std::string file = folder.make("revision3.txt", profile);
  const testing_support::ProgramRun run = runPlover(folder, {"--profile", file});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto message = run.out.find(
      "This DTM matches to devices with device rev. 2. Your device shows device rev. 3.");
  ASSERT_NE(message, std::string::npos) << run.out;
  const auto upload = run.out.find("upload: done\n");
  ASSERT_NE(upload, std::string::npos) << run.out;
  EXPECT_LT(message, upload);
}

// A device of another model than the data set's (the device a Plover-A0, the data set set to a
// Plover-A4 after the upload), on this model and on its earlier revision: inside the download's
// check, after the device's model was read with 143, that read's post-read action runs and
// reads the device's model into the data set's copy; then the download is refused.
TEST(PloverFrameRun, TheCheckRunsTheModelReadsPostReadActionInsideTheHook) {
  for (std::string_view device : {kDevice, kEarlierDevice}) {
    SCOPED_TRACE(std::string(device));
    testing_support::TempFolder folder;
    const std::string project(device.substr(0, device.find('.')));
    const std::string profile = testing_support::builtinProfileWith(
        project, "value specific_model 0", "value specific_model 2");
    ASSERT_NE(profile.find("\nvalue specific_model 2\n"), std::string::npos);
    const std::string file = folder.make("model2.txt", profile);
    const testing_support::ProgramRun run = runPlover(
        folder, {"--profile", file, "--trace", "upload", "download", "local_specific_model=0"},
        device);
    EXPECT_EQ(run.status, 1) << run.err;
    const auto hook = run.err.find("METHOD __VXR__pre_download");
    ASSERT_NE(hook, std::string::npos) << run.err;
    const auto read = run.err.find("commandNumber=\"143\"", hook);
    ASSERT_NE(read, std::string::npos);
    const auto action = run.err.find("METHOD SyncLocal_specific_model", read);
    ASSERT_NE(action, std::string::npos);
    const auto copy = run.err.find("Read VARIABLE local_specific_model completed", action);
    const auto refused = run.err.find(kModelMismatch, action);
    EXPECT_LT(copy, refused);
    EXPECT_NE(refused, std::string::npos);
    EXPECT_FALSE(holds(run.out, "download: done")) << run.out;
  }
}

// ---- the earlier revision, the Plover 2x ------------------------------------------------------

TEST(Plover2xFrameRun, UploadsTheEmulatedDeviceAndPrintsItsParameterDocument) {
  testing_support::TempFolder folder;
  const testing_support::ProgramRun run = runPlover(folder, {}, kEarlierDevice);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(holds(run.out, "dtmframe: " + std::string(kEarlierDevice) + "\n")) << run.out;
  EXPECT_TRUE(holds(run.out, "upload: done\n")) << run.out;
  const auto document = run.out.find("parameters document:\n<?xml");
  ASSERT_NE(document, std::string::npos) << run.out;
  const std::string doc = run.out.substr(document);
  EXPECT_TRUE(holds(doc, "deviceTypeId=\"225\"")) << doc;
  EXPECT_TRUE(holds(doc, "<fdt:DtmVariable name=\"low_pv_cutoff_units\"")) << doc;
  EXPECT_FALSE(holds(doc, "name=\"entered_password\"")) << doc;
  EXPECT_FALSE(holds(doc, "AutoSwitching")) << doc;
  EXPECT_FALSE(holds(run.out, "Evaluation Error"));
  EXPECT_FALSE(holds(run.err, "Evaluation Error")) << run.err;
  EXPECT_FALSE(holds(run.out, "message:")) << "a device of the driver's revision shows nothing";
}

// The download check reads the device's model alone: a download of the device's own data goes
// through; a data set of another model is refused at each of two tries.
TEST(Plover2xFrameRun, TheDownloadCheckPassesTheSameModelAndRefusesAnotherAtEveryTry) {
  testing_support::TempFolder folder;
  const testing_support::ProgramRun same =
      runPlover(folder, {"--trace", "upload", "download"}, kEarlierDevice);
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_TRUE(same.out.ends_with("download: done\n")) << same.out;
  // The trace: the check sends 143 and never the password's 172.
  const auto hook = same.err.find("METHOD __VXR__pre_download");
  ASSERT_NE(hook, std::string::npos);
  EXPECT_NE(same.err.find("commandNumber=\"143\"", hook), std::string::npos);
  EXPECT_FALSE(holds(same.err, "commandNumber=\"172\""));

  const testing_support::ProgramRun other = runPlover(
      folder, {"upload", "download", "local_specific_model=1", "download"}, kEarlierDevice);
  EXPECT_EQ(other.status, 1) << other.err;
  EXPECT_EQ(occurrences(other.err, kModelMismatch), 4u) << other.err;
  EXPECT_FALSE(holds(other.out, "download: done")) << other.out;
}

TEST(Plover2xFrameRun, ARevisionAboveOneShowsItsMessageBeforeTheUploadEnds) {
  testing_support::TempFolder folder;
  const std::string profile = testing_support::builtinProfileWith(
      "VXRHCRV56E10101", "device_revision 1", "device_revision 2");
  ASSERT_NE(profile.find("\ndevice_revision 2\n"), std::string::npos);
  const std::string file = folder.make("revision2.txt", profile);
  const testing_support::ProgramRun run = runPlover(folder, {"--profile", file}, kEarlierDevice);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto message = run.out.find(
      "This DTM matches to devices with device rev. 1. Your device shows device rev. 2.");
  ASSERT_NE(message, std::string::npos) << run.out;
  const auto upload = run.out.find("upload: done\n");
  ASSERT_NE(upload, std::string::npos) << run.out;
  EXPECT_LT(message, upload);
}

}  // namespace
