// The echo curve windows of the emulated Vireo 3x R2 and Heron on the live display, as their
// users work them. The Vireo's: the curve read, Zoom In takes the level scale away and Zoom Out
// brings it back, the interface box ticked, the comments dialog opened and closed. The Heron's:
// Zoom In takes the scale and its mode list away and Zoom Out brings them back, then the list
// turned from distance to level by the keys. The close box ends each frame.
#include "platform/display/tests/live_session.h"

namespace {

using namespace live_session;

TEST(LiveDisplay, TheVireosEchoCurveZoomsTicksItsInterfaceBoxAndOpensItsComments) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const Xdotool tool(xdotool, server.name(), folder.path());
  const auto click = [&](const testing_support::TreeWindow& w) {
    return tool
        .run({"mousemove", std::to_string(w.centreX()), std::to_string(w.centreY()), "click", "1"})
        .status;
  };
  const std::string tree = folder / "windows.txt";
  testing_support::ChildProgram frame(
      folder.path(), "dtmframe",
      testing_support::frameCommand({"--windows", tree, "upload", "window", "20000"}),
      frameEnvironmentOn(server.name()));
  ASSERT_TRUE(frame.started());
  FrameTree windows(folder.path(), tree);
  auto shown = windows.waitFor(
      frame, [](const auto& t) { return holdsWindow(t, "Scale1"); }, 6 * kWaitLimitMs);
  ASSERT_TRUE(holdsWindow(shown, "Scale1")) << windows.text();

  // Zoom In (enabled once the first read has ended, which the tree does not show): clicked
  // until the level scale leaves the window. On a loaded machine under the sanitizers the read
  // takes a while, as the uploads do.
  const std::uint64_t start = plat::currentClock().ticks();
  while (holdsWindow(shown, "Scale1") && !frame.exited() &&
         plat::currentClock().ticks() - start < 6 * kWaitLimitMs) {
    EXPECT_EQ(click(testing_support::findWindow(shown, "cmdZoomIn")), 0);
    shown = windows.waitFor(
        frame, [](const auto& t) { return !holdsWindow(t, "Scale1"); }, 2000);
  }
  ASSERT_FALSE(holdsWindow(shown, "Scale1"))
      << windows.text() << "titles:\n"
      << tool.titles() << testing_support::TempFolder::read(folder / "dtmframe.err");
  EXPECT_EQ(click(testing_support::findWindow(shown, "cmdZoomOut")), 0);
  shown = windows.waitFor(frame, [](const auto& t) { return holdsWindow(t, "Scale1"); });
  EXPECT_TRUE(holdsWindow(shown, "Scale1")) << windows.text();
  EXPECT_EQ(click(testing_support::findWindow(shown, "chkInterfaceIndicators")), 0);

  // The comments dialog, opened and cancelled.
  EXPECT_EQ(click(testing_support::findWindow(shown, "cmdComments")), 0);
  const std::string_view commentsTitle = "Comments on the echo curve";
  windows.waitFor(frame, [&](const auto&) { return !tool.titled(commentsTitle).empty(); });
  ASSERT_FALSE(tool.titled(commentsTitle).empty()) << windows.text();
  // Its close box ends it as its cancel button does.
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(tool.titled(commentsTitle))));
  windows.waitFor(frame, [&](const auto&) { return tool.titled(commentsTitle).empty(); });
  EXPECT_TRUE(tool.titled(commentsTitle).empty());

  const std::string dtmWindow = tool.titled("DTM1: Echo Curve");
  ASSERT_FALSE(dtmWindow.empty());
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(dtmWindow)));
  const std::uint64_t closing = plat::currentClock().ticks();
  while (!frame.exited() && plat::currentClock().ticks() - closing < kWaitLimitMs)
    windows.waitFor(frame, [](const auto&) { return false; });
  EXPECT_EQ(frame.wait().status, 0);
}

TEST(LiveDisplay, TheHeronsEchoCurveZoomsAndTakesTheLevelModeFromItsList) {
  const std::string xdotool = programPath("xdotool");
  ASSERT_FALSE(xdotool.empty()) << "xdotool " << kBootstrap;
  DisplayServer server;
  ASSERT_TRUE(server.failure().empty()) << server.failure();
  testing_support::TempFolder folder;
  const Xdotool tool(xdotool, server.name(), folder.path());
  const auto click = [&](const testing_support::TreeWindow& w) {
    return tool
        .run({"mousemove", std::to_string(w.centreX()), std::to_string(w.centreY()), "click", "1"})
        .status;
  };
  const std::string tree = folder / "windows.txt";
  testing_support::ChildProgram frame(
      folder.path(), "dtmframe",
      testing_support::frameCommand({"--device", "VXRHCRV56E40101.DDDataModel", "--windows", tree,
                                     "upload", "window", "20000"}),
      frameEnvironmentOn(server.name()));
  ASSERT_TRUE(frame.started());
  FrameTree windows(folder.path(), tree);
  const auto mode = [](const std::vector<testing_support::TreeWindow>& t) {
    return testing_support::findWindow(t, "cbxChangeMode").caption;
  };
  auto shown = windows.waitFor(
      frame, [&](const auto& t) { return mode(t) == "Distance"; }, 6 * kWaitLimitMs);
  ASSERT_EQ(mode(shown), "Distance") << windows.text();

  // Zoom In (enabled once the first read has ended): clicked until the scale and its list
  // leave the window and the scroll bar stays (a resize of the chart hides all three a while);
  // Zoom Out brings them back.
  const auto zoomed = [](const std::vector<testing_support::TreeWindow>& t) {
    return !holdsWindow(t, "Scale1") && holdsWindow(t, "ctrlHScroll");
  };
  const std::uint64_t start = plat::currentClock().ticks();
  while (!zoomed(shown) && !frame.exited() &&
         plat::currentClock().ticks() - start < 3 * kWaitLimitMs) {
    EXPECT_EQ(click(testing_support::findWindow(shown, "cmdZoomIn")), 0);
    shown = windows.waitFor(frame, zoomed, 2000);
  }
  ASSERT_TRUE(zoomed(shown)) << windows.text();
  EXPECT_FALSE(holdsWindow(shown, "cbxChangeMode")) << windows.text();
  EXPECT_EQ(click(testing_support::findWindow(shown, "cmdZoomOut")), 0);
  shown = windows.waitFor(frame, [&](const auto& t) { return mode(t) == "Distance"; });
  ASSERT_TRUE(holdsWindow(shown, "Scale1")) << windows.text();

  // The list drops down at a click (the frame's tree shows its window of rows) and takes the
  // keys then: Down highlights the next mode and Return chooses it.
  const auto dropped = [](const std::vector<testing_support::TreeWindow>& t) {
    for (const testing_support::TreeWindow& w : t)
      if (w.windowClass == "ComboLBox") return true;
    return false;
  };
  EXPECT_EQ(click(testing_support::findWindow(shown, "cbxChangeMode")), 0);
  shown = windows.waitFor(frame, dropped);
  ASSERT_TRUE(dropped(shown)) << windows.text();
  EXPECT_EQ(tool.run({"key", "Down", "Return"}).status, 0);
  shown = windows.waitFor(frame, [&](const auto& t) { return mode(t) == "Level"; });
  EXPECT_EQ(mode(shown), "Level") << windows.text();
  EXPECT_FALSE(dropped(shown));

  const std::string dtmWindow = tool.titled("DTM1: Echo Curve");
  ASSERT_FALSE(dtmWindow.empty());
  ASSERT_TRUE(sendDeleteWindow(server.name(), std::stoul(dtmWindow)));
  windows.waitForExit(frame);
  EXPECT_EQ(frame.wait().status, 0);
}

}  // namespace
