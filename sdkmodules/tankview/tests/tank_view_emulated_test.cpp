// The tank view end to end: the Heron online on its emulated device (its built-in profile, a
// level application), its tank view function opened as the frame opens it, the real SDK
// manager hosting the module the driver's SDK configuration names, on the manual clock. The
// window shows the device's level with its unit, its percent and the tank picture of its step;
// the measurement type written through the DTM switches to the warning of the flow mode and
// back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "testing/doubles/message_control_double.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/function_window_of.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"
#include "testing/window_tree.h"

namespace {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

constexpr int kTankViewFunction = 20400;

class TankViewOnTheHeron : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const testing_support::RegisteredServers* servers =
        new testing_support::RegisteredServers({"CRVTankView_E4", "VXRHSDKCRVH__000Manager",
                                                "VXRHCRVH__000Vav", "VXRHCRVH__000Ctrl",
                                                "VXRHartTypes", "VXRHartComps", "VXRAsynchronizer",
                                                "VXRFDTTools", "LoomcastLib", "VXRHCRV56E40101"});
    (void)servers;
    testing_support::MessageControlDouble::registerClass();
  }

  // The window's tree as the frame writes it.
  std::vector<testing_support::TreeWindow> tree() const {
    return testing_support::readTree(FdtFrame::windowTree());
  }
  std::string caption(std::string_view name) const {
    return testing_support::findWindow(tree(), name).caption;
  }
  bool visible(std::string_view name) const {
    return testing_support::findWindow(tree(), name).depth >= 0;
  }
  // Writes the measurement type through the DTM's SDK manager, as a user's change of it.
  void writeMeasurementType(std::int32_t type) {
    plat::ComPtr<sdk::ISDKDDObjectID> id;
    ASSERT_EQ(dtm_.manager->GetObjectID(sdk::sdkATonline, "measure_type", id.put()), plat::S_OK);
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    ASSERT_EQ(dtm_.manager->get_DDProcessing(processing.put()), plat::S_OK);
    auto status = plat::makeObject<testing_support::RecordingStatus>();
    ASSERT_EQ(processing->ExecuteMenuObject(nullptr, id.get(), Variant(type), status.get()),
              plat::S_OK);
    ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
        [&] { return status->status == sdk::sdkASDone || status->status == sdk::sdkASError; }));
    EXPECT_EQ(dtm_.line->device.driver()->value("measure_type"), std::to_string(type));
  }
  void render(const std::string& name) {
    const std::string picture = folder_ / name;
    FdtFrame::writeWindowPicture(*window_, picture);
    const std::string bytes = testing_support::TempFolder::read(picture);
    EXPECT_TRUE(
        plat::readPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
            .ok());
    if (const char* keep = std::getenv("TANK_VIEW_PICTURES"))
      testing_support::TempFolder::write(std::string(keep) + "/" + name, bytes);
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::ScopedManualClock clock_;
  testing_support::TempFolder folder_;
  testing_support::EmulatedSdkInstance dtm_{"VXRHCRV56E40101"};
  std::unique_ptr<FdtFrame::FunctionWindow> window_;
};

TEST_F(TankViewOnTheHeron, TheWindowShowsTheLevelAndSwitchesToTheWarningOfTheFlowMode) {
  ASSERT_TRUE(dtm_.connect());
  HartEmulator::HartDevice& device = dtm_.line->device;
  window_ = testing_support::openFunctionWindow(dtm_.dtm.get(), dtm_.frame.get(), kTankViewFunction,
                                                "DTM1: Tank view");
  EXPECT_EQ(window_->progId(), "VXRHCRVH__000Ctrl.ctrlGUIContainer");

  // The level in metres with two decimals, the percent with one: the shipped device measures the
  // level of a tank.
  EXPECT_EQ(device.driver()->value("measure_type"), "0");
  auto shownAs = [&](std::string_view name, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, std::stod(device.driver()->value(name)));
    return std::string(text);
  };
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil([&] {
    return caption("txtValue") == shownAs("level_value", "%.2f") &&
           caption("txtPercent") == shownAs("percent_range", "%.1f");
  })) << FdtFrame::windowTree();
  render("level.png");
  EXPECT_TRUE(visible("picTankBack"));
  EXPECT_FALSE(visible("panelWarning"));

  // The flow mode: no tank, its warning instead.
  writeMeasurementType(1);
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
      [&] { return visible("panelWarning") && !visible("picTankBack"); }));
  render("flow.png");

  // Back to the level: observed again, so a new level shows.
  writeMeasurementType(0);
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
      [&] { return visible("picTankBack") && !visible("panelWarning"); }));
  device.driver()->setValue("level_value", "0.5");
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil([&] {
    return caption("txtValue") == "0.50";
  })) << FdtFrame::windowTree();

  ASSERT_TRUE(window_->release());
  window_.reset();
}

}  // namespace
