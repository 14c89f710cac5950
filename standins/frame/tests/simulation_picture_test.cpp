// The command-line frame draws the simulation page (function 16384) of every model after an
// upload: its bar shows the loop current the emulated device answers to command 2, whether the
// upload read that current already (the models whose command 3 names the same variable) or the
// page's own refresh reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/frame_command_line.h"
#include "standins/frame/frame_session.h"
#include "standins/frame/tests/installation_registry.h"
#include "testing/manual_clock.h"
#include "testing/temp_folder.h"
#include "testing/window_tree.h"

namespace {

using testing_support::TreeWindow;

constexpr std::string_view kSimulationModels[] = {
    "VXRHCRV56E50202", "VXRHCRV00005600E20301", "VXRHCRV56E10201", "VXRHCRV56E10101",
    "VXRHCRV56E40101", "VXRHCRV56E20101",       "VXRHCRV56E50101A"};
constexpr double kScaleTop = 22;  // the page's scale runs from 0 to 22 mA

class SimulationPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    installation_ = new frame_tests::InstallationRegistry(
        {"VXRHCRVH__000Ctrl", "CURVIXLib", "VXRHCRV00005600E20301", "VXRHCRV56E10201",
         "VXRHCRV56E10101", "VXRHCRV56E40101", "VXRHCRV56E20101", "VXRHCRV56E50101A"});
  }
  static void TearDownTestSuite() { delete installation_; }

  testing_support::ScopedManualClock clock_;
  testing_support::TempFolder files_;
  static inline frame_tests::InstallationRegistry* installation_ = nullptr;
};

// The loop current a device of the model's own profile answers to command 2.
double deviceLoopCurrent(std::string_view project) {
  HartEmulator::HartDevice device(HartEmulator::readProfile(HartEmulator::builtinProfile(project)));
  HartEmulator::Request r;
  r.command = 2;
  const HartEmulator::Reply reply = device.exchange(r);
  EXPECT_EQ(reply.responseCode(), 0) << project;
  HartEmulator::ByteReader in(reply.bytes().subspan(2));
  return in.f32();
}

// The width of the bar's filled box, which the tree lists under the bar's background only while
// the bar shows a number; -1 without it.
int filledWidth(const std::vector<TreeWindow>& tree, int& backgroundWidth) {
  for (std::size_t i = 0; i + 1 < tree.size(); ++i) {
    if (tree[i].name != "picBarBgnd") continue;
    backgroundWidth = tree[i].width;
    const TreeWindow& next = tree[i + 1];
    return next.name == "picBar" && next.depth == tree[i].depth + 1 ? next.width : -1;
  }
  return -1;
}

TEST_F(SimulationPicture, EveryModelsPageShowsTheDevicesLoopCurrentAfterTheUpload) {
  for (std::string_view project : kSimulationModels) {
    SCOPED_TRACE(project);
    const double current = deviceLoopCurrent(project);
    ASSERT_GT(current, 3.5);
    ASSERT_LT(current, 20.5);
    const std::string picture = files_ / "simulation.png", tree = files_ / "windows.txt";
    const std::string device = std::string(project) + ".DDDataModel";
    const std::vector<std::string> args = {"--device", device,   "--windows", tree,
                                           "upload",   "render", "16384",     picture};
    std::ostringstream out, err;
    ASSERT_EQ(FdtFrame::runFrame(FdtFrame::parseCommandLine(args), out, err), 0) << err.str();
    int background = 0;
    const int filled =
        filledWidth(testing_support::readTree(testing_support::TempFolder::read(tree)), background);
    ASSERT_GT(filled, 0) << "the bar shows no number\n" << testing_support::TempFolder::read(tree);
    // The box fills the background inside its one-pixel border in proportion to the current.
    EXPECT_NEAR(filled, current / kScaleTop * (background - 2), 1.0) << current << " mA";
  }
}

}  // namespace
