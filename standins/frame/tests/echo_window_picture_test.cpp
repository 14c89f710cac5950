// The command-line frame draws the echo curve window of the Kestrel R2, the Kestrel and the
// Heron after the first read of their emulated devices: the curve across the plot, the markers
// on the horizontal scale, both scales, and the window tree naming the module's controls; and
// their echo rejection page (function 5000, which "Echo Rej" opens) with the device's echo list.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/screen_image.h"
#include "standins/frame/frame_command_line.h"
#include "standins/frame/frame_session.h"
#include "standins/frame/tests/function_control.h"
#include "standins/frame/tests/installation_registry.h"
#include "testing/manual_clock.h"
#include "testing/temp_folder.h"
#include "testing/window_tree.h"

namespace {

using namespace FdtFrame;
using testing_support::findWindow;
using testing_support::readTree;
using testing_support::TreeWindow;

class EchoWindowPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    installation_ = new frame_tests::InstallationRegistry(
        {"VXRHCRVH__000Ctrl", "VXRHSDKCRVH__000Manager", "TKCRVCOMMONBOHART",
         "TKCRV_E2_ModelKestrel_EchoCurveGUI", "TKCRV_E4_ModelHeron_EchoCurveGUI", "CURVIXLib",
         "VXRHCRV00005600E20301", "VXRHCRV56E20101", "VXRHCRV56E40101", "VXRControls"});
  }
  static void TearDownTestSuite() { delete installation_; }

  static int run(const std::vector<std::string>& args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    const int status = runFrame(parseCommandLine(args), o, e);
    out = o.str();
    err = e.str();
    return status;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::ScopedManualClock clock_;
  testing_support::TempFolder files_;
  static inline frame_tests::InstallationRegistry* installation_ = nullptr;
};

// The picture's pixels by screen point: the frame's window stands at the tree's first window,
// its border and caption above and left of its client area.
struct ScreenPicture {
  plat::PictureRead png;
  TreeWindow form;
  std::uint32_t at(int x, int y) const {
    return png.image.at(x - form.left + plat::kFrameBorder,
                        y - form.top + plat::kFrameBorder + plat::kCaptionHeight) &
           0xFFFFFF;
  }
  // Whether some pixel of the column x between the rows holds the colour.
  bool columnHas(int x, int top, int bottom, std::uint32_t colour) const {
    for (int y = top; y < bottom; ++y)
      if (at(x, y) == colour) return true;
    return false;
  }
};

TEST_F(EchoWindowPicture, EachModelsWindowShowsItsCurveMarkersAndScalesAfterTheFirstRead) {
  for (const char* device : {"VXRHCRV00005600E20301.DDDataModel", "VXRHCRV56E20101.DDDataModel",
                             "VXRHCRV56E40101.DDDataModel"}) {
    SCOPED_TRACE(device);
    const std::string picture = files_ / "echo.png", tree = files_ / "windows.txt";
    std::string out, err;
    ASSERT_EQ(run({"--device", device, "--windows", tree, "upload", "render", "20000", picture},
                  out, err),
              0)
        << err;
    EXPECT_NE(out.find("render: " + picture), std::string::npos) << out;
    const std::vector<TreeWindow> windows = readTree(testing_support::TempFolder::read(tree));
    for (std::string_view name :
         {"cmdRefresh", "cmdZoomIn", "Scale1", "Scale2", "trEchoCurveDisplay"}) {
      const TreeWindow w = findWindow(windows, name);
      EXPECT_GE(w.depth, 0) << name;
      EXPECT_GT(w.width, 0) << name;
      EXPECT_GT(w.height, 0) << name;
    }
    ScreenPicture shot{test_control::readPicture(picture), windows.front()};
    ASSERT_TRUE(shot.png.ok());
    const TreeWindow chart = findWindow(windows, "trEchoCurveDisplay");
    const TreeWindow scale1 = findWindow(windows, "Scale1");
    const TreeWindow scale2 = findWindow(windows, "Scale2");
    // The curve in black across the chart's width, between the scales.
    int columns = 0, inked = 0;
    for (int x = scale2.left + scale2.width + 10; x < chart.left + chart.width - 10; x += 25) {
      ++columns;
      inked += shot.columnHas(x, chart.top + 20, scale1.top - 5, 0x000000) ? 1 : 0;
    }
    EXPECT_GT(columns, 20);
    EXPECT_EQ(inked, columns);
    // Both scales carry their ticks and numbers in black.
    EXPECT_TRUE(shot.columnHas(scale1.left + scale1.width / 2, scale1.top, scale1.top + 20, 0))
        << "the horizontal scale";
    int scale2Ink = 0;
    for (int y = scale2.top; y < scale2.top + scale2.height; ++y)
      for (int x = scale2.left; x < scale2.left + scale2.width; ++x)
        scale2Ink += shot.at(x, y) == 0;
    EXPECT_GT(scale2Ink, 30) << "the vertical scale";
    // The scales lie on the chart's white: where the vertical scale reaches below the
    // horizontal one, and left of the plot on the horizontal one, nothing stands out.
    int offWhite = 0;
    for (int y = scale1.top + scale1.height; y < scale2.top + scale2.height; ++y)
      for (int x = scale2.left; x < scale2.left + scale2.width; ++x)
        offWhite += shot.at(x, y) != 0xFFFFFF;
    for (int y = scale1.top + 2; y < scale1.top + scale1.height; ++y)
      for (int x = scale1.left; x < scale2.left; ++x) offWhite += shot.at(x, y) != 0xFFFFFF;
    EXPECT_EQ(offWhite, 0) << "the scales' ends beside the plot";
    // The markers: the blocking distance's red and the media position's blue on the scale.
    for (const auto& [name, colour] :
         {std::pair<std::string_view, std::uint32_t>{"picBlockingDistancePosition", 0x7B0018},
          {"picMediaPosition", 0x0000FF}}) {
      const TreeWindow m = findWindow(windows, name);
      ASSERT_GE(m.depth, 0) << name;
      EXPECT_TRUE(shot.columnHas(m.left + 1, m.top, m.top + m.height, colour)) << name;
    }
  }
}

// The echo rejection function shows the echo list as the device reports it: each echo's
// location and strength, read when the page opens.
TEST_F(EchoWindowPicture, TheEchoRejectionPageListsTheEchoesTheDeviceReports) {
  const struct Case {
    const char* device;
    std::vector<std::pair<std::string_view, std::string_view>> shown;
  } cases[] = {
      {"VXRHCRV00005600E20301.DDDataModel",
       {{"echo1_level", "3.182"},
        {"echo1_strength", "62"},
        {"echo2_level", "4.310"},
        {"echo2_strength", "28"},
        {"echo3_level", "5.940"},
        {"echo3_strength", "17"}}},
      {"VXRHCRV56E20101.DDDataModel",
       {{"echo1_level", "3.182"}, {"echo1_strength", "62"}, {"echo3_level", "5.940"}}},
      {"VXRHCRV56E40101.DDDataModel",
       {{"echo1_level", "1.138"},
        {"echo1_strength", "71"},
        {"echo2_level", "2.276"},
        {"echo3_level", "1.500"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    const std::string picture = files_ / "rejection.png", tree = files_ / "windows.txt";
    std::string out, err;
    ASSERT_EQ(run({"--device", c.device, "--windows", tree, "upload", "render", "5000", picture},
                  out, err),
              0)
        << err;
    const std::string text = testing_support::TempFolder::read(tree);
    const std::vector<TreeWindow> windows = readTree(text);
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.front().caption, "DTM1: Echo rejection");
    for (const auto& [variable, value] : c.shown) {
      // The item's window is named after its variable and its place on the page.
      const std::string prefix = std::string(variable) + "^";
      const auto item = std::find_if(windows.begin(), windows.end(), [&](const TreeWindow& w) {
        return w.name.starts_with(prefix);
      });
      ASSERT_NE(item, windows.end()) << variable << "\n" << text;
      const auto shown = std::find_if(item + 1, windows.end(),
                                      [](const TreeWindow& w) { return w.name == "txtValue"; });
      ASSERT_NE(shown, windows.end()) << variable;
      EXPECT_EQ(shown->caption, value) << variable;
    }
  }
}

}  // namespace
