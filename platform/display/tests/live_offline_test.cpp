// The SDK modules' offline windows of the emulated Vireo on the live display, as their user works
// them without a device: the trend viewer loads a recording through the layer's open dialog and
// the screen shows its curves; the offline save-to-file window writes its report of the offline
// data set. Each dialog takes a path typed into its name field and Return; the close box ends
// the frame.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/tests/live_session.h"

namespace {

using namespace live_session;

// A frame on its own display server, with xdotool on it, and the frame's window tree.
struct OfflineWindow {
  explicit OfflineWindow(std::vector<std::string> args)
      : tool(programPath("xdotool"), server.name(), folder.path()),
        tree(folder / "windows.txt"),
        frame(folder.path(), "dtmframe", testing_support::frameCommand(withTree(std::move(args))),
              frameEnvironmentOn(server.name())),
        windows(folder.path(), tree) {}
  std::vector<std::string> withTree(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--windows", tree});
    return args;
  }
  int click(const testing_support::TreeWindow& w) const {
    return tool
        .run({"mousemove", std::to_string(w.centreX()), std::to_string(w.centreY()), "click", "1"})
        .status;
  }
  // The button of that name, once the window shows it, clicked.
  void clickOnceShown(std::string_view name) {
    const auto shown = windows.waitFor(
        frame, [&](const auto& t) { return holdsWindow(t, name); }, 6 * kWaitLimitMs);
    ASSERT_TRUE(holdsWindow(shown, name)) << windows.text();
    EXPECT_EQ(click(testing_support::findWindow(shown, name)), 0);
  }
  // The dialog of that title takes the keys once it holds the focus: the path typed over its
  // name field and Return; then the file is there.
  void answerFileDialog(std::string_view title, const std::string& path, bool written) {
    windows.waitFor(frame, [&](const auto&) { return tool.holdsFocus(title); });
    ASSERT_FALSE(tool.titled(title).empty()) << title << "\n" << windows.text();
    ASSERT_TRUE(tool.holdsFocus(title)) << title << " does not take the keys";
    EXPECT_EQ(tool.run({"key", "End", "shift+Home"}).status, 0);
    EXPECT_EQ(tool.run({"type", "--delay", "5", path}).status, 0);
    EXPECT_EQ(tool.run({"key", "Return"}).status, 0);
    windows.waitFor(frame, [&](const auto&) { return tool.titled(title).empty(); });
    EXPECT_TRUE(tool.titled(title).empty()) << title << " stays";
    if (written) {
      windows.waitFor(frame, [&](const auto&) { return std::filesystem::exists(path); });
      ASSERT_TRUE(std::filesystem::exists(path)) << windows.text();
    }
  }
  // The close box of the frame's window of that title; the frame ends by itself.
  void close(std::string_view title) {
    const std::string window = tool.titled(title);
    ASSERT_FALSE(window.empty()) << title;
    ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(window)));
    windows.waitForExit(frame);
    const testing_support::ProgramRun run = frame.wait();
    EXPECT_EQ(run.status, 0) << run.err;
  }

  DisplayServer server;
  testing_support::TempFolder folder;
  const Xdotool tool;
  const std::string tree;
  testing_support::ChildProgram frame;
  FrameTree windows;
};

// A recording of two curves (green and magenta, the same in either byte order) and one that is
// off, as the recorder writes it.
constexpr std::string_view kRecording =
    "<?xml version=\"1.0\"?>\r\n<Trend version=\"1\">\r\n<Ranges>\r\n"
    "\t<DataRange min='1704067200' max='1704067260'/>\r\n"
    "\t<ActualRange min='1704067200' max='1704067260'/>\r\n</Ranges>\r\n\r\n<Curves>\r\n"
    "\t<Curve id='1' label='Level [m]' color='65280'>\r\n\t<Values n='3'>\r\n"
    "\t\t1704067200 1.5;1704067230 1.75;1704067260 2\r\n\t</Values>\r\n\t</Curve>\r\n"
    "\t<Curve id='2' label='Current [mA]' color='16711935'>\r\n\t<Values n='2'>\r\n"
    "\t\t1704067200 12;1704067260 12.5\r\n\t</Values>\r\n\t</Curve>\r\n"
    "\t<Curve id='3' label='Time' color='8421504'>\r\n\t\t<Values n='-1'> </Values>\r\n"
    "\t</Curve>\r\n</Curves>\r\n</Trend>\r\n";
constexpr std::uint32_t kGreen = 0x00FF00, kMagenta = 0xFF00FF;

// Offline the viewer shows no curve until a recording is loaded; the chart then draws the two
// curves in their colours.
TEST(LiveDisplay, TheTrendViewerShowsTheCurvesOfARecordingLoadedThroughTheOpenDialog) {
  ASSERT_FALSE(programPath("xdotool").empty()) << "xdotool " << kBootstrap;
  OfflineWindow w({"window", "20201"});
  ASSERT_TRUE(w.server.failure().empty()) << w.server.failure();
  ASSERT_TRUE(w.frame.started());
  const std::string recording = w.folder.make("recorded.xml", std::string(kRecording));

  const auto shown = w.windows.waitFor(
      w.frame, [](const auto& t) { return holdsWindow(t, "Trend"); }, 6 * kWaitLimitMs);
  const testing_support::TreeWindow chart = testing_support::findWindow(shown, "Trend");
  ASSERT_GE(chart.depth, 0) << w.windows.text();
  EXPECT_EQ(screenPointsOf(w.server.name(), chart, kGreen), 0);
  EXPECT_EQ(screenPointsOf(w.server.name(), chart, kMagenta), 0);
  w.clickOnceShown("cmdLoadCSV");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  w.answerFileDialog("Load trend data from file", recording, false);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const auto drawn = [&] {
    return screenPointsOf(w.server.name(), chart, kGreen) > 0 &&
           screenPointsOf(w.server.name(), chart, kMagenta) > 0;
  };
  w.windows.waitFor(w.frame, [&](const auto&) { return drawn(); });
  EXPECT_GT(screenPointsOf(w.server.name(), chart, kGreen), 0) << "the level's curve";
  EXPECT_GT(screenPointsOf(w.server.name(), chart, kMagenta), 0) << "the current's curve";

  w.close("DTM1: Trend viewer");
}

TEST(LiveDisplay, TheOfflineSaveToFileWindowWritesTheOfflineDataSetsReport) {
  ASSERT_FALSE(programPath("xdotool").empty()) << "xdotool " << kBootstrap;
  OfflineWindow w({"window", "20301"});
  ASSERT_TRUE(w.server.failure().empty()) << w.server.failure();
  ASSERT_TRUE(w.frame.started());
  const std::string report = w.folder / "offline.rtf";

  w.clickOnceShown("cmdSave");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  w.answerFileDialog("Save the parameter report", report, true);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const testing_support::ProgramRun text =
      testing_support::runProgram(w.folder.path(), {"/usr/bin/unrtf", "--text", report});
  EXPECT_NE(text.out.find(report), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Damping"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("Occurred"), std::string::npos) << "no event table offline";

  w.close("DTM1: Save Offline Parameters to File");
}

}  // namespace
