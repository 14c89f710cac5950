// Setup from the media the build writes (the package's direct-mode medium, and a disk set made
// of it by tools/mkdiskset, in volumes of 16 MiB so that the package is cut across volumes
// whatever the build makes of it), run as a script runs it: without a display (or with one
// named that no server serves, which Setup names as the reason), silent, under a German
// locale. It installs the tree, which then runs as the build tree does; a damaged disk set
// installs nothing and says so in its exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/frame_program.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

bool isEmptyFolder(const std::string& folder) {
  return fs::is_directory(folder) && fs::is_empty(folder);
}

class SetupMedium : public ::testing::Test {
 protected:
  SetupMedium() {
    fs::create_directories(folder / "tmp");
    fs::create_directories(folder / "programs");
  }
  std::string target() const { return folder / "programs/Corvane DTM"; }
  // Setup of the medium with silent mode, the install path and the log, on the display named
  // (none by default); answers the run.
  testing_support::ProgramRun setup(const std::string& medium, const std::string& display = {}) {
    std::vector<std::string> env = {
        "DISPLAY=" + display, "LANG=de_DE.UTF-8",           "LC_ALL=",
        "LC_MESSAGES=",       "TMPDIR=" + (folder / "tmp"), testing_support::frameEnvironment()[1]};
    return testing_support::runProgram(folder.path(), {medium + "/Setup", "/l", "/s", target()},
                                       env, folder.path());
  }
  testing_support::ProgramRun diskSet(const std::string& out) {
    return testing_support::runProgram(folder.path(), {MKDISKSET, SETUP_MEDIUM, out, "16"});
  }
  // The installed frame prints the parameter document; then the tree is removed again.
  void expectInstalledTreeRuns() {
    std::vector<std::string> env = {"DTM_REGISTRY=", testing_support::frameEnvironment()[1]};
    const auto run = testing_support::runProgram(
        folder.path(), {target() + "/bin/dtmframe", "upload", "parameters"}, env);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("parameters document:\n<?xml"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("</FDT>"), std::string::npos);
    fs::remove_all(target());
  }

  TempFolder folder;
};

}  // namespace

TEST_F(SetupMedium, TheDiskSetAndTheDirectMediumInstallATreeThatRuns) {
  const auto made = diskSet(folder / "set");
  ASSERT_EQ(made.status, 0) << made.err;
  std::size_t volumes = 0;
  while (fs::exists(folder / ("set/Disk." + std::to_string(volumes + 1)))) ++volumes;
  EXPECT_GE(volumes, 2u);
  for (std::size_t v = 1; v < volumes; ++v)
    EXPECT_EQ(fs::file_size(folder / ("set/Disk." + std::to_string(v))), 16u << 20);

  const auto fromSet = setup(folder / "set");
  EXPECT_EQ(fromSet.status, 0) << fromSet.err;
  EXPECT_EQ(fromSet.err.find("display"), std::string::npos) << "no display named, none missed";
  EXPECT_TRUE(isEmptyFolder(folder / "tmp")) << "the temporary folder keeps nothing";
  const std::string log = TempFolder::read(folder / "setup.log");
  EXPECT_NE(log.find("0007_l.mst"), std::string::npos) << log;
  EXPECT_NE(log.find("Result: 0"), std::string::npos) << log;
  expectInstalledTreeRuns();

  // A display named that no server serves: Setup says why it shows no window and installs
  // as without one.
  fs::remove(folder / "setup.log");
  const auto direct = setup(SETUP_MEDIUM, ":65000");
  EXPECT_EQ(direct.status, 0) << direct.err;
  EXPECT_NE(direct.err.find("Setup: cannot open the display \":65000\""), std::string::npos)
      << direct.err;
  EXPECT_NE(TempFolder::read(folder / "setup.log").find("0007_l.mst"), std::string::npos);
  EXPECT_TRUE(isEmptyFolder(folder / "tmp"));
  expectInstalledTreeRuns();
}

// A volume cut short asks for a volume nobody can give (Cancel: message 9); a byte flipped in a
// volume passes the extraction and fails the engine's checks. Either ends with exit code 1,
// nothing installed and nothing left in the temporary folder.
TEST_F(SetupMedium, ADamagedDiskSetInstallsNothing) {
  const auto made = diskSet(folder / "set");
  ASSERT_EQ(made.status, 0) << made.err;
  std::size_t volumes = 0;
  while (fs::exists(folder / ("set/Disk." + std::to_string(volumes + 1)))) ++volumes;
  const std::string last = folder / ("set/Disk." + std::to_string(volumes));
  const auto size = fs::file_size(last);

  fs::resize_file(last, size - 1000);
  const auto cut = setup(folder / "set");
  EXPECT_EQ(cut.status, 1) << cut.err;
  EXPECT_NE(cut.err.find("Error copying files from disks"), std::string::npos) << cut.err;
  EXPECT_FALSE(fs::exists(target()));
  EXPECT_TRUE(isEmptyFolder(folder / "tmp"));

  ASSERT_EQ(diskSet(folder / "set").status, 0);
  {
    std::fstream volume(folder / "set/Disk.1", std::ios::in | std::ios::out | std::ios::binary);
    volume.seekg(100'000);
    const char c = static_cast<char>(volume.get());
    volume.seekp(100'000);
    volume.put(static_cast<char>(c ^ 0x5A));
  }
  const auto flipped = setup(folder / "set");
  EXPECT_EQ(flipped.status, 1) << flipped.err;
  EXPECT_FALSE(fs::exists(target()));
  EXPECT_TRUE(isEmptyFolder(folder / "tmp"));
  EXPECT_TRUE(fs::is_empty(folder / "programs")) << "the engine leaves nothing";
}
