// The SDK modules' offline windows of the emulated Vireo on the live display, as their user works
// them without a device: the trend viewer loads a recording through the layer's open dialog and
// the screen shows its curves; the offline save-to-file window writes its report of the offline
// data set. Each dialog takes a path typed into its name field and Return; the close box ends
// the frame.
#include <cstdlib>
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

// The colours (0xRRGGBB) of the curves a trend data file holds points of, from their BGR color
// attributes.
std::vector<std::uint32_t> recordedColours(const std::string& file) {
  std::vector<std::uint32_t> colours;
  for (std::size_t at = file.find("<Curve "); at != std::string::npos;
       at = file.find("<Curve ", at + 1)) {
    const std::size_t colour = file.find("color='", at);
    const std::size_t values = file.find("<Values n='", at);
    if (colour == std::string::npos || values == std::string::npos) break;
    if (std::atoi(file.c_str() + values + 11) <= 0) continue;
    const auto bgr = static_cast<std::uint32_t>(std::stoul(file.substr(colour + 7)));
    colours.push_back(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
  }
  return colours;
}

// A band of the chart's columns, from `from` to `to` of its width, over its rows from 30 % to
// 90 % of its height (below the legend and the titles, above the time axis).
testing_support::TreeWindow bandOf(const testing_support::TreeWindow& chart, double from,
                                   double to) {
  testing_support::TreeWindow band = chart;
  band.left = chart.left + static_cast<int>(chart.width * from);
  band.width = static_cast<int>(chart.width * (to - from));
  band.top = chart.top + chart.height * 3 / 10;
  band.height = chart.height * 6 / 10;
  return band;
}

// Fifteen seconds recorded on the Vireo and saved; half a minute later the viewer loads the file:
// every recorded curve's colour is on the screen, and the recording's curves run across the
// whole plot, from its left part to its right end, as the time axis spans the recording and not
// the present (a time axis on the present would show the old samples, if at all, in a narrow
// stretch left of its end). The emulated device's values are steady: each curve is a flat line
// in the middle of its fitted scale, all of them on one row, the last drawn on top.
TEST(LiveDisplay, ARecordingSavedHalfAMinuteAgoLoadsIntoTheViewerAtItsTimes) {
  ASSERT_FALSE(programPath("xdotool").empty()) << "xdotool " << kBootstrap;
  testing_support::TempFolder files;
  const std::string recording = files / "recorded.xml";
  {
    LiveFrame r({"upload", "window", "20200"});
    ASSERT_TRUE(r.started());
    const auto shown = r.windows.waitFor(
        r.frame, [](const auto& t) { return holdsWindow(t, "cmdSaveCSV"); }, 6 * kWaitLimitMs);
    ASSERT_TRUE(holdsWindow(shown, "cmdSaveCSV")) << r.windows.text();
    r.windows.waitFor(
        r.frame, [](const auto&) { return false; }, 15'000);  // fifteen seconds of samples
    // The window's refresh cycle reads the values that have aged every ten seconds from its
    // opening, under a lock that disables the window for that moment: a click then reaches
    // nobody. Fifteen seconds puts the click midway between two of those reads.
    r.clickOnceShown("cmdSaveCSV");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // A busy machine may take a while to show the dialog after fifteen seconds of samples.
    r.windows.waitFor(
        r.frame, [&](const auto&) { return r.tool.holdsFocus("Save trend data to file"); },
        6 * kWaitLimitMs);
    r.answerFileDialog("Save trend data to file", recording, true);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // The recorder samples every second while its window is open: a close that comes after the
    // next sample asks whether to save the recording ("Trend"), and No keeps the file as saved.
    const std::string saved = testing_support::TempFolder::read(recording);
    r.closeSayingNoIfAsked("DTM1: Trend recorder", "Trend");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(testing_support::TempFolder::read(recording), saved);
  }
  const std::vector<std::uint32_t> colours =
      recordedColours(testing_support::TempFolder::read(recording));
  ASSERT_GE(colours.size(), 3u) << testing_support::TempFolder::read(recording);

  LiveFrame w({"window", "20201"});
  ASSERT_TRUE(w.started());
  w.windows.waitFor(
      w.frame, [](const auto&) { return false; }, 30'000);  // half a minute later
  const auto shown = w.windows.waitFor(
      w.frame, [](const auto& t) { return holdsWindow(t, "Trend"); }, 6 * kWaitLimitMs);
  const testing_support::TreeWindow chart = testing_support::findWindow(shown, "Trend");
  ASSERT_GE(chart.depth, 0) << w.windows.text();
  w.clickOnceShown("cmdLoadCSV");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  w.answerFileDialog("Load trend data from file", recording, false);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // The plot's left part (right of the six value axes) and its right end.
  const testing_support::TreeWindow left = bandOf(chart, 0.40, 0.50),
                                    right = bandOf(chart, 0.90, 0.99);
  const auto anyIn = [&](const testing_support::TreeWindow& area) {
    for (std::uint32_t c : colours)
      if (screenPointsOf(w.server.name(), area, c) > 0) return true;
    return false;
  };
  const auto drawn = [&] {
    for (std::uint32_t c : colours)
      if (screenPointsOf(w.server.name(), chart, c) <= 0) return false;
    return anyIn(left) && anyIn(right);
  };
  w.windows.waitFor(w.frame, [&](const auto&) { return drawn(); });
  // Still so a few seconds on: the time axis stays on the recording.
  w.windows.waitFor(
      w.frame, [](const auto&) { return false; }, 3000);
  for (std::uint32_t c : colours)
    EXPECT_GT(screenPointsOf(w.server.name(), chart, c), 0) << std::hex << c;
  EXPECT_TRUE(anyIn(left)) << "the recording's start at the plot's left";
  EXPECT_TRUE(anyIn(right)) << "the recording's end at the plot's right end";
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
