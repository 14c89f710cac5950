// The guided-wave radar echo curve end to end: the Vireo 3x R2's instance on the stand-in frame,
// connected to its emulated device, opens the window of its echo curve function; the real SDK
// manager starts the echo control of the driver's SDK configuration, which reads the device's
// curve and texts through the echo curve business object. Everything comes through the
// registry; the control is reached through its window, as a frame would see it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/user_control.h"
#include "platform/win/win.h"
#include "sdkmodules/gwrecho/src/gwr_chart.h"
#include "testing/constituent_reads.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/frame_window.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace emulated_gwr_echo_tests {
namespace {

namespace tr = TKCRVE5HEchoCurveGUI::chart::trend;
namespace sc = TKCRVE5HEchoCurveGUI::chart::scale;
namespace chart = TKCRVE5HEchoCurveGUI::chart;
using plat::Variant;

constexpr std::string_view kVireo = "VXRHCRV56E50202";
constexpr int kEchoFunction = 20000;

class EmulatedGwrEchoCurve : public ::testing::Test, public testing_support::ConstituentReads {
 protected:
  static void SetUpTestSuite() {
    static const testing_support::RegisteredServers* servers =
        new testing_support::RegisteredServers(
            {"VXRHSDKCRVH__000Manager", "VXRHCRVH__000Vav", "VXRHCRVH__000Ctrl", "VXRHartTypes",
             "VXRHartComps", "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "TKCRVHARTBO",
             "TKCRVE5HEchoCurveGUI", "CURVIXLib", std::string(kVireo)});
    (void)servers;
    testing_support::MessageControlDouble::registerClass();
  }
  ~EmulatedGwrEchoCurve() override {
    if (window_) window_->release();
    window_.reset();
    dtm_.reset();
  }

  bool open() {
    dtm_ = std::make_unique<testing_support::EmulatedSdkInstance>(kVireo);
    if (!dtm_->connect()) return false;
    const FdtFrame::FunctionWindowRequest request{
        "render", kEchoFunction, testing_support::functionCallDocument(kEchoFunction),
        "DTM1: Echo Curve"};
    window_ =
        std::make_unique<FdtFrame::FunctionWindow>(dtm_->dtm.get(), dtm_->frame.get(), request);
    window_->form().Show();
    echo_ = testing_support::userControlBelow(window_->form().hWnd(), "trEchoCurveDisplay");
    return echo_ && readEnded();
  }
  bool readEnded() {
    return testing_support::EmulatedSdkInstance::runUntil(
        [&] { return pointCount(0) > 0 && enabled("cmdRefresh"); });
  }

  plat::ControlHost& constituents() override { return echo_->Controls(); }
  testing_support::UiHarness& harness() override { return ui; }
  plat::Unknown* trend() { return item("trEchoCurveDisplay"); }
  std::int32_t pointCount(std::int32_t curve) {
    std::int32_t n = -1;
    plat::ignoreErrors(
        [&] { n = chart::call(trend(), tr::CurveValueCount, {Variant::byRef(&curve)}).toI4(); });
    return n;
  }
  double pointX(std::int32_t curve, std::int32_t index) {
    double x = 0;
    chart::call(trend(), 74, {Variant(curve), Variant(index), Variant::byRef(&x), Variant(1)});
    return x;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  std::unique_ptr<testing_support::EmulatedSdkInstance> dtm_;
  std::unique_ptr<FdtFrame::FunctionWindow> window_;
  plat::UserControl* echo_ = nullptr;
};

TEST_F(EmulatedGwrEchoCurve, TheVireosCurveIsDrawnWithItsMarkersThresholdsAndLevelScale) {
  ASSERT_TRUE(open());
  EXPECT_EQ(pointCount(0), 384);
  EXPECT_EQ(pointX(0, 1), 0);
  EXPECT_NEAR(pointX(0, 384), 8345, 1e-6);
  EXPECT_EQ(pointCount(1), 2) << "the threshold line";
  EXPECT_EQ(pointCount(3), 2) << "the end-of-probe threshold line";
  EXPECT_LE(pointCount(2), 0) << "no interface line without the box";
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
      [&] { return !plat::getProperty(item("tmrWorkAround"), "Enabled").toBool(); }));
  for (std::string_view name :
       {"picFiducialPosition", "picBlockingDistancePosition", "picLevelPosition"})
    EXPECT_TRUE(visible(name)) << name;
  EXPECT_FALSE(visible("picInterfaceLevelPosition")) << "the device finds no interface";
  EXPECT_LT(left("picFiducialPosition"), left("picBlockingDistancePosition"));
  EXPECT_LT(left("picBlockingDistancePosition"), left("picLevelPosition"));
  // The level scale over the probe: 0 to 6.1 m.
  EXPECT_EQ(chart::get(item("Scale1"), sc::RangeMin).toR8(), 0.0);
  EXPECT_NEAR(chart::get(item("Scale1"), sc::RangeMax).toR8(), 6.1, 1e-9);
  EXPECT_EQ(chart::get(item("Scale1"), sc::Caption).toText(), "Level [m]");
  EXPECT_TRUE(visible("imgIcon"));

  // The device texts for the picture header, read one after the other, in a saved metafile.
  testing_support::EmulatedSdkInstance::runUntil([] { return false; }, 3);
  testing_support::TempFolder saved;
  const std::string file = saved.path() + "/echo.emf";
  ui.prompt().answer({plat::IDOK, file, 2});
  click("cmdSave");
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto utf16 = [](std::string_view text) {
    std::string out;
    for (char c : text) {
      out += c;
      out += '\0';
    }
    return out;
  };
  for (std::string_view text : {"583920", "LT-101", "TANK 4 LEVEL"})
    EXPECT_NE(bytes.find(utf16(text)), std::string::npos) << text;

  click("cmdZoomIn");
  EXPECT_FALSE(visible("Scale1"));
  click("cmdZoomOut");
  ASSERT_TRUE(readEnded());
  EXPECT_TRUE(visible("Scale1"));
  EXPECT_EQ(pointCount(0), 384);
}

}  // namespace
}  // namespace emulated_gwr_echo_tests
