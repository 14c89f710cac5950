// The echo curve windows of the emulated Vireo 3x R2 and Heron on the live display, as their
// users work them. The Vireo's: the curve read, Zoom In takes the level scale away, the picture
// saved zoomed in shows the chart's area as the screen does (its labels the screen's), Print
// asks for its file and says where it went, Zoom Out brings the scale back, the interface box
// ticked, the comments dialog opened and closed. The
// Heron's: Zoom In takes the scale and its mode list away and Zoom Out brings them back, then the
// list turned from distance to level by the keys. The close box ends each frame.
#include "platform/display/tests/live_session.h"
#include "platform/draw/image_picture.h"

namespace {

using namespace live_session;

TEST(LiveDisplay, TheVireosEchoCurveZoomsTicksItsInterfaceBoxAndOpensItsComments) {
  ASSERT_FALSE(programPath("xdotool").empty()) << "xdotool " << kBootstrap;
  LiveFrame live({"upload", "window", "20000"});
  ASSERT_TRUE(live.started());
  auto shown = live.windows.waitFor(
      live.frame, [](const auto& t) { return holdsWindow(t, "Scale1"); }, 6 * kWaitLimitMs);
  ASSERT_TRUE(holdsWindow(shown, "Scale1")) << live.windows.text();

  // Zoom In (enabled once the first read has ended, which the tree does not show): clicked
  // until the level scale leaves the window. On a loaded machine under the sanitizers the read
  // takes a while, as the uploads do.
  const std::uint64_t start = plat::currentClock().ticks();
  while (holdsWindow(shown, "Scale1") && !live.frame.exited() &&
         plat::currentClock().ticks() - start < 6 * kWaitLimitMs) {
    EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdZoomIn")), 0);
    shown = live.windows.waitFor(
        live.frame, [](const auto& t) { return !holdsWindow(t, "Scale1"); }, 2000);
  }
  ASSERT_FALSE(holdsWindow(shown, "Scale1"))
      << live.windows.text() << "titles:\n"
      << live.tool.titles() << testing_support::TempFolder::read(live.folder / "dtmframe.err");

  // The window's first resize hides the scales until the chart's size has held for a tick of
  // the layout timer; that tick shows the signal scale again, the level scale staying away while
  // zoomed in. Saved before it, the picture holds the unsettled window, which the screen then
  // leaves: the picture is taken of the settled one.
  shown = live.windows.waitFor(live.frame, [](const auto& t) { return holdsWindow(t, "Scale2"); });
  ASSERT_TRUE(holdsWindow(shown, "Scale2")) << live.windows.text();
  EXPECT_FALSE(holdsWindow(shown, "Scale1")) << live.windows.text();

  // Saved zoomed in as a bitmap: its chart area (at 0, 40 of the picture) holds what the screen
  // shows there, the window's millimetres and the signal scale's labels, no level scale.
  EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdSave")), 0);
  const std::string picture = live.folder / "zoomed.bmp";
  live.answerFileDialog("Save the echo curve", picture, true);
  const auto saved = plat::picturePixels(plat::LoadPicture(picture).get());
  ASSERT_TRUE(saved);
  const testing_support::TreeWindow chart =
      testing_support::findWindow(shown, "trEchoCurveDisplay");
  ASSERT_GE(saved->width, chart.width);
  ASSERT_GE(saved->height, chart.height + 40);
  std::size_t differing = 0;
  const auto screenMatches = [&] {
    const std::vector<std::uint32_t> screen = screenPixels(live.server.name(), chart);
    differing = screen.size();
    if (screen.size() != static_cast<std::size_t>(chart.width) * chart.height) return false;
    differing = 0;
    for (int y = 0; y < chart.height; ++y)
      for (int x = 0; x < chart.width; ++x)
        differing += screen[static_cast<std::size_t>(y) * chart.width + x] !=
                     (saved->at(x, y + 40) & 0xFFFFFF);
    return differing == 0;
  };
  // The screen under the closed dialog is painted again a moment later.
  live.windows.waitFor(live.frame, [&](const auto&) { return screenMatches(); });
  EXPECT_EQ(differing, 0u) << "points of the chart's area the picture shows otherwise";

  // Printed: the print dialog takes the PDF's file, and a message says where the page went.
  EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdPrint")), 0);
  const std::string printed = live.folder / "echo.pdf";
  live.answerFileDialog("Print", printed, true);
  live.windows.waitFor(live.frame, [&](const auto&) { return live.tool.holdsFocus("Echo Curve"); });
  ASSERT_TRUE(live.tool.holdsFocus("Echo Curve")) << "the message of where it went\n"
                                                  << live.tool.titles();
  EXPECT_EQ(live.tool.run({"key", "Return"}).status, 0);
  live.windows.waitFor(live.frame,
                       [&](const auto&) { return live.tool.titled("Echo Curve").empty(); });
  EXPECT_TRUE(live.tool.titled("Echo Curve").empty());

  EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdZoomOut")), 0);
  shown = live.windows.waitFor(live.frame, [](const auto& t) { return holdsWindow(t, "Scale1"); });
  EXPECT_TRUE(holdsWindow(shown, "Scale1")) << live.windows.text();
  EXPECT_EQ(live.click(testing_support::findWindow(shown, "chkInterfaceIndicators")), 0);

  // The comments dialog, opened and cancelled.
  EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdComments")), 0);
  const std::string_view commentsTitle = "Comments on the echo curve";
  live.windows.waitFor(live.frame,
                       [&](const auto&) { return !live.tool.titled(commentsTitle).empty(); });
  ASSERT_FALSE(live.tool.titled(commentsTitle).empty()) << live.windows.text();
  // Its close box ends it as its cancel button does.
  ASSERT_TRUE(sendDeleteWindow(live.server.name(), std::stoul(live.tool.titled(commentsTitle))));
  live.windows.waitFor(live.frame,
                       [&](const auto&) { return live.tool.titled(commentsTitle).empty(); });
  EXPECT_TRUE(live.tool.titled(commentsTitle).empty());

  live.close("DTM1: Echo Curve");
}

TEST(LiveDisplay, TheHeronsEchoCurveZoomsAndTakesTheLevelModeFromItsList) {
  ASSERT_FALSE(programPath("xdotool").empty()) << "xdotool " << kBootstrap;
  LiveFrame live({"--device", "VXRHCRV56E40101.DDDataModel", "upload", "window", "20000"});
  ASSERT_TRUE(live.started());
  const auto mode = [](const std::vector<testing_support::TreeWindow>& t) {
    return testing_support::findWindow(t, "cbxChangeMode").caption;
  };
  auto shown = live.windows.waitFor(
      live.frame, [&](const auto& t) { return mode(t) == "Distance"; }, 6 * kWaitLimitMs);
  ASSERT_EQ(mode(shown), "Distance") << live.windows.text();

  // Zoom In (enabled once the first read has ended): clicked until the scale and its list
  // leave the window and the scroll bar stays (a resize of the chart hides all three a while);
  // Zoom Out brings them back.
  const auto zoomed = [](const std::vector<testing_support::TreeWindow>& t) {
    return !holdsWindow(t, "Scale1") && holdsWindow(t, "ctrlHScroll");
  };
  const std::uint64_t start = plat::currentClock().ticks();
  while (!zoomed(shown) && !live.frame.exited() &&
         plat::currentClock().ticks() - start < 3 * kWaitLimitMs) {
    EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdZoomIn")), 0);
    shown = live.windows.waitFor(live.frame, zoomed, 2000);
  }
  ASSERT_TRUE(zoomed(shown)) << live.windows.text();
  EXPECT_FALSE(holdsWindow(shown, "cbxChangeMode")) << live.windows.text();
  EXPECT_EQ(live.click(testing_support::findWindow(shown, "cmdZoomOut")), 0);
  shown = live.windows.waitFor(live.frame, [&](const auto& t) { return mode(t) == "Distance"; });
  ASSERT_TRUE(holdsWindow(shown, "Scale1")) << live.windows.text();

  // The list drops down at a click (the frame's tree shows its window of rows) and takes the
  // keys then: Down highlights the next mode and Return chooses it.
  const auto dropped = [](const std::vector<testing_support::TreeWindow>& t) {
    for (const testing_support::TreeWindow& w : t)
      if (w.windowClass == "ComboLBox") return true;
    return false;
  };
  EXPECT_EQ(live.click(testing_support::findWindow(shown, "cbxChangeMode")), 0);
  shown = live.windows.waitFor(live.frame, dropped);
  ASSERT_TRUE(dropped(shown)) << live.windows.text();
  EXPECT_EQ(live.tool.run({"key", "Down", "Return"}).status, 0);
  shown = live.windows.waitFor(live.frame, [&](const auto& t) { return mode(t) == "Level"; });
  EXPECT_EQ(mode(shown), "Level") << live.windows.text();
  EXPECT_FALSE(dropped(shown));

  live.close("DTM1: Echo Curve");
}

}  // namespace
