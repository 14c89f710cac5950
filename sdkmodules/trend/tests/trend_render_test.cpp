// The command-line frame draws the trend recorder of every device model, online on its
// emulated device, and the viewer of one, without a user: each run ends with 0 (the recorder
// asks nothing at its release), the picture is the window's and the tree of windows names the
// fourteen tool buttons and the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/picture_files.h"
#include "testing/frame_program.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/window_tree.h"

namespace {

constexpr const char* kToolButtons[] = {
    "cmdConfig",     "cmdAssignment", "cmdSave",    "cmdSaveCSV",   "cmdLoadCSV",
    "cmdVHOptimize", "cmdVOptimize",  "cmdYScOpti", "cmdHOptimize", "chkLoop",
    "cmdZoomM2",     "cmdZoomM5",     "cmdZoomP2",  "cmdZoomP5"};

struct Render {
  std::string device;
  std::vector<std::string> steps;
};

TEST(TrendRender, TheRecorderOfEveryModelAndTheViewerAreDrawnWithTheirButtonsAndChart) {
  const Render renders[] = {
      {"VXRHCRV56E50202", {"upload", "render", "20200"}},
      {"VXRHCRV00005600E20301", {"upload", "render", "20200"}},
      {"VXRHCRV56E10201", {"upload", "render", "20200"}},
      {"VXRHCRV56E10101", {"upload", "render", "20200"}},
      {"VXRHCRV56E40101", {"upload", "render", "20200"}},
      {"VXRHCRV56E20101", {"upload", "render", "20200"}},
      {"VXRHCRV56E50101A", {"upload", "render", "20200"}},
      {"VXRHCRV56E50202", {"render", "20201"}},
  };
  testing_support::TempFolder folder;
  for (const Render& r : renders) {
    SCOPED_TRACE(r.device + " " + r.steps.back());
    const std::string picture = folder / (r.device + r.steps.back() + ".png");
    const std::string windows = folder / (r.device + r.steps.back() + ".txt");
    std::vector<std::string> args = {"--device", r.device + ".DDDataModel", "--windows", windows};
    args.insert(args.end(), r.steps.begin(), r.steps.end());
    args.push_back(picture);
    const testing_support::ProgramRun run = testing_support::runProgram(
        folder.path(), testing_support::frameCommand(args), testing_support::frameEnvironment());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("keeps the window open"), std::string::npos) << run.err;
    const std::vector<testing_support::TreeWindow> tree =
        testing_support::readTree(testing_support::TempFolder::read(windows));
    const testing_support::TreeWindow form = tree.at(0);
    const std::string bytes = testing_support::TempFolder::read(picture);
    const plat::PictureRead png =
        plat::readPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(png.ok());
    EXPECT_GE(png.image.width, form.width);
    EXPECT_GE(png.image.height, form.height);
    for (const char* button : kToolButtons) {
      const testing_support::TreeWindow b = testing_support::findWindow(tree, button);
      EXPECT_GE(b.depth, 0) << button;
      EXPECT_EQ(b.width, 20) << button;
    }
    const testing_support::TreeWindow chart = testing_support::findWindow(tree, "Trend");
    ASSERT_GE(chart.depth, 0);
    EXPECT_GT(chart.width, 900);
  }
}

}  // namespace
