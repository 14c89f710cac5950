// The SDK modules' offline windows of the emulated Vireo on the live display, as their user works
// them without a device: the trend viewer loads a recording through the layer's open dialog and
// the screen shows its curves; the offline save-to-file window writes its report of the offline
// data set. Each dialog takes a path typed into its name field and Return; the close box ends
// the frame.
#include <string>
#include <vector>

#include "platform/display/tests/live_session.h"

namespace {

using namespace live_session;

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
  LiveFrame w({"window", "20201"});
  ASSERT_TRUE(w.started());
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
  LiveFrame w({"window", "20301"});
  ASSERT_TRUE(w.started());
  const std::string report = w.folder / "offline.rtf";

  w.clickOnceShown("cmdSave");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  w.answerFileDialog("Save the parameter report", report, true);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const testing_support::ProgramRun text =
      testing_support::runProgram(w.folder.path(), {"/usr/bin/unrtf", "--text", report});
  EXPECT_NE(text.out.find("Offline Parameter Report"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Damping"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("Occurred"), std::string::npos) << "no event table offline";

  w.close("DTM1: Save Offline Parameters to File");
}

}  // namespace
