// The installer's bootstrap program on a display server while the engine installs: its
// installation window is a window of the screen, served, and its Exit cancels the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/tests/live_session.h"
#include "platform/win/clock.h"
#include "testing/frame_program.h"
#include "testing/installer_packages.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

namespace {

using namespace live_session;
namespace fs = std::filesystem;

constexpr const char* kEngineRunProduct = "{5B7C9D1E-2F3A-4B5C-9D6E-7F8091A2B3C4}";

}  // namespace

// Setup of a disk set on a display while an engine installs that shows no window of its own
// but writes its steps (a stand-in that then waits to be cancelled): the extraction's window is
// gone, Setup's installation window is on the screen and served, and Space on its Exit (which
// holds the focus) cancels: the engine is given SIGINT, Setup ends with the engine's code of a
// cancel (66) and leaves nothing in the temporary folder.
TEST(LiveDisplay, SetupsInstallationWindowIsServedAndItsExitCancelsTheEngine) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const std::string set = folder / "set";
  fs::create_directories(set);
  fs::create_directories(folder / "tmp");
  fs::copy_file(SETUP_PROGRAM, set + "/Setup");
  const std::string package = installer_tests::archiveBytes(
      {installer_tests::file(
           "Package.xml", installer_tests::database(kEngineRunProduct, folder / "target/Product")),
       installer_tests::file("bin/tool", "tool", 0755)});
  const std::string transform =
      std::string("<Transform ProductCode=\"") + kEngineRunProduct +
      "\"><Property Name=\"ProductLanguage\" Value=\"1033\"/></Transform>";
  folder.make("set/Files.id", "1,Setup.msi," + std::to_string(package.size()) + "\n2,0009_l.mst," +
                                  std::to_string(transform.size()) + "\n");
  const std::string bytes = package + transform;
  folder.make("set/Disk.1", bytes.substr(0, bytes.size() / 2));
  folder.make("set/Disk.2", bytes.substr(bytes.size() / 2));
  fs::create_directories(folder / "system");
  fs::create_symlink(MSI_LIBRARY, folder / "system/msi.so");
  const std::string engine = folder / "system/msiexec.exe";
  fs::copy_file(RECORDING_PROGRAM, engine);
  folder.make("system/msiexec.exe.say", "msiexec: Copying the files\n");
  folder.make("system/msiexec.exe.wait");

  std::vector<std::string> env = testing_support::frameEnvironment();
  for (std::string e : {"DISPLAY=" + server.name(), std::string("LANG=en_US.UTF-8"),
                        std::string("LC_ALL="), std::string("LC_MESSAGES="),
                        "TMPDIR=" + (folder / "tmp"), "DTM_SYSTEM_FOLDER=" + (folder / "system")})
    env.push_back(std::move(e));
  testing_support::ChildProgram setup(folder.path(), "Setup",
                                      {set + "/Setup", "/s", folder / "target/Product"}, env,
                                      folder.path());
  ASSERT_TRUE(setup.started());
  auto xdo = [&](std::vector<std::string> args) {
    args.insert(args.begin(), xdotool);
    return testing_support::runProgram(folder.path(), args, {"DISPLAY=" + server.name()});
  };
  std::string window;
  const std::uint64_t start = plat::currentClock().ticks();
  while (window.empty() && !setup.exited() && plat::currentClock().ticks() - start < kWaitLimitMs) {
    const testing_support::ProgramRun found = xdo({"search", "--name", "^Installing \\.\\.\\.$"});
    if (found.status == 0 && xdo({"getwindowfocus", "-f"}).out == found.out) window = found.out;
  }
  ASSERT_FALSE(window.empty()) << "no window \"Installing ...\" with the focus\n"
                               << testing_support::TempFolder::read(folder / "Setup.err");
  EXPECT_NE(xdo({"search", "--name", "^Extracting files"}).status, 0)
      << "the extraction's window is gone";
  EXPECT_EQ(xdo({"key", "space"}).status, 0);
  const testing_support::ProgramRun ended = setup.wait();
  EXPECT_EQ(ended.status, 1602 & 0xFF) << ended.err;
  EXPECT_NE(ended.err.find("Setup: the user cancels the installation"), std::string::npos)
      << ended.err;
  EXPECT_NE(testing_support::TempFolder::read(engine + ".calls").find("signal 2"),
            std::string::npos);
  EXPECT_TRUE(fs::is_empty(folder / "tmp"));
}
