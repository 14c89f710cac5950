// The installer's bootstrap program on a display server: its language dialog is a window of
// the screen, found by its caption and answered with the keys a user presses.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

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
using plat::POINT;
using plat::RECT;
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

// The engine's folder dialog, moved by the user (as a window manager moves a window), keeps its
// new place in the window layer: the folder question of its "Change..." opens centred on it
// where it now is, not where it was shown.
TEST(LiveDisplay, TheEnginesFolderQuestionOpensOnItsMovedDialog) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const std::string package = installer_tests::writePackage(
      folder, "product.msi",
      {installer_tests::file("Package.xml",
                             installer_tests::database(kProduct, folder / "target/Product")),
       installer_tests::file("bin/tool", "tool", 0755)});
  std::vector<std::string> env = testing_support::frameEnvironment();
  env.push_back("DISPLAY=" + server.name());
  env.push_back("MSI_STATE_FOLDER=" + (folder / "products"));
  const std::string msiexec = (fs::path(MSI_LIBRARY).parent_path() / "msiexec.exe").string();
  testing_support::ChildProgram engine(folder.path(), "msiexec", {msiexec, "/I", package}, env,
                                       folder.path());
  ASSERT_TRUE(engine.started());
  const Xdotool xdo(xdotool, server.name(), folder.path());
  const auto geometry = [&](const std::string& window) {
    const testing_support::ProgramRun g =
        xdo.run({"getwindowgeometry", "--shell", std::to_string(std::stoul(window))});
    const auto field = [&](const std::string& name) {
      const std::size_t at = g.out.find(name + "=");
      return at == std::string::npos ? -1 : std::atoi(g.out.c_str() + at + name.size() + 1);
    };
    return RECT{field("X"), field("Y"), field("X") + field("WIDTH"), field("Y") + field("HEIGHT")};
  };
  const auto centre = [](const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };

  // The window of the title other than the one given, once it holds the input focus; "" when
  // none comes.
  const auto focused = [&](const std::string& title, const std::string& other = {}) {
    const std::uint64_t start = plat::currentClock().ticks();
    while (!engine.exited() && plat::currentClock().ticks() - start < kWaitLimitMs) {
      const std::string window = xdo.focused();
      if (!window.empty() && window != other &&
          xdo.run({"getwindowname", std::to_string(std::stoul(window))}).out == title + "\n")
        return window;
    }
    return std::string();
  };
  const std::string dialog = focused("Test product Setup");
  ASSERT_FALSE(dialog.empty()) << xdo.titles()
                               << testing_support::TempFolder::read(folder / "msiexec.err");
  EXPECT_EQ(xdo.run({"windowmove", std::to_string(std::stoul(dialog)), "120", "260"}).status, 0);
  const RECT moved = geometry(dialog);
  EXPECT_EQ((POINT{moved.left, moved.top}), (POINT{120, 260}));
  // Tab moves the focus from the folder's edit to "Change...", Space presses it.
  EXPECT_EQ(xdo.run({"key", "Tab", "space"}).status, 0);
  const std::string question = focused("Choose the folder for Test product");
  ASSERT_FALSE(question.empty()) << xdo.titles();
  const POINT asked = centre(geometry(question)), owner = centre(moved);
  EXPECT_LE(std::abs(asked.x - owner.x), 4) << asked.x << " for the dialog's " << owner.x;
  EXPECT_LE(std::abs(asked.y - owner.y), 4) << asked.y << " for the dialog's " << owner.y;
  EXPECT_LT(asked.x, 400) << "not the screen's middle";
  EXPECT_EQ(xdo.run({"key", "Escape"}).status, 0);
  EXPECT_EQ(focused("Test product Setup"), dialog) << "the dialog takes the keys again";
  // Escape cancels; the outcome's box, of the same caption, takes Enter.
  EXPECT_EQ(xdo.run({"key", "Escape"}).status, 0);
  EXPECT_FALSE(focused("Test product Setup", dialog).empty()) << xdo.titles();
  EXPECT_EQ(xdo.run({"key", "Return"}).status, 0);
  // The engine's end, waited for on its process descriptor, at most the wait limit.
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, engine.pid(), 0));
  pollfd end{ended, POLLIN, 0};
  if (ended < 0 || ::poll(&end, 1, static_cast<int>(kWaitLimitMs)) != 1)
    ::kill(engine.pid(), SIGTERM);
  if (ended >= 0) ::close(ended);
  EXPECT_EQ(engine.wait().status, 1602 & 0xFF) << xdo.titles();
}
