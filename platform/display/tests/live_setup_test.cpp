// The installer's bootstrap program on a display server: its language dialog is a window of
// the screen, found by its caption and answered with the keys a user presses.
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

constexpr const char* kProduct = "{9C1D2E3F-4A5B-4C6D-8E7F-901A2B3C4D5E}";

std::string transformOf(const char* language) {
  return std::string("<Transform ProductCode=\"") + kProduct +
         "\"><Property Name=\"ProductLanguage\" Value=\"" + language + "\"/></Transform>";
}

}  // namespace

// Setup in direct mode on a small package with a German and an English row and no French
// transform, under a French locale: it asks; Down and Enter (OK is the default button) choose
// English. The engine, started without a folder, shows its folder dialog with the package's
// folder; the user adds to it, Enter installs there with the English transform, and the
// engine's outcome box takes the last Enter.
TEST(LiveDisplay, SetupsLanguageDialogTakesTheUsersKeys) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const std::string medium = folder / "medium";
  fs::create_directories(medium);
  // The program beside its package; its platform libraries are the build tree's, one folder up.
  fs::copy_file(SETUP_PROGRAM, medium + "/Setup");
  fs::create_directory_symlink(fs::path(SETUP_PROGRAM).parent_path().parent_path() / "lib",
                               folder / "lib");
  fs::create_directories(folder / "target");
  const std::string rows =
      "<UIText Key=\"Lang0007\" Text=\"Deutsch\"/>\n"
      "<UIText Key=\"Lang0009\" Text=\"English\"/>\n";
  installer_tests::writePackage(
      folder, "medium/product.msi",
      {installer_tests::file("Package.xml",
                             installer_tests::database(kProduct, folder / "target/Product", rows)),
       installer_tests::file("bin/tool", "tool", 0755)});
  folder.make("medium/0007_l.mst", transformOf("1031"));
  folder.make("medium/0009_l.mst", transformOf("1033"));

  std::vector<std::string> env = testing_support::frameEnvironment();
  env.push_back("DISPLAY=" + server.name());
  env.push_back("LANG=fr_FR.UTF-8");
  env.push_back("LC_ALL=");
  env.push_back("LC_MESSAGES=");
  env.push_back("MSI_STATE_FOLDER=" + (folder / "products"));
  testing_support::ChildProgram setup(folder.path(), "Setup", {medium + "/Setup", "/l"}, env,
                                      folder.path());
  ASSERT_TRUE(setup.started());

  auto xdo = [&](std::vector<std::string> args) {
    args.insert(args.begin(), xdotool);
    return testing_support::runProgram(folder.path(), args, {"DISPLAY=" + server.name()});
  };
  // The window of the caption other than the one given, once it holds the input focus (the
  // keys go to it; it takes the focus as it is shown, which may be a moment after its name can
  // be found).
  auto focusedWindow = [&](const std::string& caption, const std::string& other) {
    std::string window;
    const std::uint64_t start = plat::currentClock().ticks();
    while (!setup.exited() && plat::currentClock().ticks() - start < kWaitLimitMs) {
      const testing_support::ProgramRun found = xdo({"search", "--name", "^" + caption + "$"});
      if (found.status != 0 || found.out == other) continue;
      if (xdo({"getwindowfocus", "-f"}).out == found.out) {
        window = found.out;
        break;
      }
    }
    return window;
  };
  const std::string dialog = focusedWindow("Language selection", {});
  ASSERT_FALSE(dialog.empty()) << "no window \"Language selection\" with the focus\n"
                               << testing_support::TempFolder::read(folder / "Setup.err");
  EXPECT_EQ(xdo({"key", "Down"}).status, 0);
  EXPECT_EQ(xdo({"key", "Return"}).status, 0);

  // The engine asks for the folder (Setup gives it none): the proposal is the package's, and
  // the user makes it another before Install (the default button) takes it.
  const std::string folderDialog = focusedWindow("Test product Setup", {});
  ASSERT_FALSE(folderDialog.empty()) << "the engine shows no folder dialog\n"
                                     << testing_support::TempFolder::read(folder / "Setup.err");
  EXPECT_EQ(xdo({"key", "End"}).status, 0);
  EXPECT_EQ(xdo({"type", "2"}).status, 0);
  EXPECT_EQ(xdo({"key", "Return"}).status, 0);
  // Its outcome is a message box of the same caption; OK ends the run.
  const std::string outcome = focusedWindow("Test product Setup", folderDialog);
  ASSERT_FALSE(outcome.empty()) << "the engine shows no outcome\n"
                                << testing_support::TempFolder::read(folder / "Setup.err");
  EXPECT_EQ(xdo({"key", "Return"}).status, 0);
  const testing_support::ProgramRun ended = setup.wait();
  EXPECT_EQ(ended.status, 0) << ended.err;
  const std::string log = testing_support::TempFolder::read(folder / "setup.log");
  EXPECT_NE(log.find("0009_l.mst"), std::string::npos) << log;
  EXPECT_EQ(log.find("0007_l.mst"), std::string::npos) << log;
  EXPECT_NE(log.find("Message: Test product 1.0 has been installed into " +
                     (folder / "target/Product2") + "."),
            std::string::npos)
      << log;
  EXPECT_EQ(testing_support::TempFolder::read(folder / "target/Product2/bin/tool"), "tool");
  EXPECT_FALSE(fs::exists(folder / "target/Product"));
}
