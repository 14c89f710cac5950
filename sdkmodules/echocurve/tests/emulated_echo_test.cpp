// The echo curve function end to end: a DTM instance of the Kestrel R2 or the Heron on the
// stand-in frame, connected to its emulated device, opens the function window of its echo curve
// function; the GUI container has the real SDK manager start the echo curve control of the
// driver's SDK configuration in it, which reads the device's curve through the curve business
// object. Everything comes through the registry; the control is reached through its window as
// the window layer's user control and late bound, as a frame would see it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/printer.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/user_control.h"
#include "platform/win/win.h"
#include "sdkmodules/echocurve/src/echo_chart.h"
#include "testing/constituent_reads.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/frame_window.h"
#include "testing/pdf_info.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace emulated_echo_tests {
namespace {

namespace sdk = SdkTypeCatalog;
namespace tr = ECHO_CURVE_GUI::chart::trend;
namespace chart = ECHO_CURVE_GUI::chart;
using plat::Variant;

constexpr std::string_view kKestrelR2 = "VXRHCRV00005600E20301";
constexpr std::string_view kHeron = "VXRHCRV56E40101";
constexpr int kEchoFunction = 20000;

class EmulatedEchoCurve : public ::testing::Test, public testing_support::ConstituentReads {
 protected:
  static void SetUpTestSuite() {
    static const testing_support::RegisteredServers* servers =
        new testing_support::RegisteredServers(
            {"VXRHSDKCRVH__000Manager", "VXRHCRVH__000Vav", "VXRHCRVH__000Ctrl", "VXRHartTypes",
             "VXRHartComps", "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "TKCRVCOMMONBOHART",
             "TKCRV_E2_ModelKestrel_EchoCurveGUI", "TKCRV_E4_ModelHeron_EchoCurveGUI", "CURVIXLib",
             std::string(kKestrelR2), std::string(kHeron)});
    (void)servers;
    testing_support::MessageControlDouble::registerClass();
  }
  ~EmulatedEchoCurve() override {
    if (window_) window_->release();
    window_.reset();
    dtm_.reset();
  }

  // The project's instance, connected, with the window of its echo curve function open; true
  // once its first read has ended.
  bool open(std::string_view project) {
    dtm_ = std::make_unique<testing_support::EmulatedSdkInstance>(project);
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
  // Runs the loop until a read has ended (Refresh enabled again).
  bool readEnded() {
    return testing_support::EmulatedSdkInstance::runUntil(
        [&] { return pointCount(0) > 0 && enabled("cmdRefresh") && enabled("cmdTR"); });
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
    chart::call(trend(), tr::GetCurveX,
                {Variant(curve), Variant(index), Variant::byRef(&x), Variant(1)});
    return x;
  }
  HartEmulator::HartDevice& device() { return dtm_->line->device; }
  // The requests of a command in the device's transcript since it was last cleared.
  std::vector<std::string> requests(std::uint16_t command) { return dtm_->requestsOf(command); }
  // Runs the loop until the mode list shows the item (the observation reads the device's mode
  // on the DTM's refresh cycle).
  bool modeShown(std::int32_t item) {
    return testing_support::EmulatedSdkInstance::runUntil(
        [&] { return property("cbxChangeMode", "ListIndex").toI4() == item; });
  }
  // The markers of the horizontal scale stand in the order of their values.
  void expectMarkersInOrder() {
    for (std::string_view name : {"picBlockingDistancePosition", "picMediaPosition",
                                  "picLevelOffset", "picTargetAmplitude"})
      EXPECT_TRUE(visible(name)) << name;
    EXPECT_LT(left("picBlockingDistancePosition"), left("picMediaPosition"));
    EXPECT_LT(left("picMediaPosition"), left("picLevelOffset"));
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  std::unique_ptr<testing_support::EmulatedSdkInstance> dtm_;
  std::unique_ptr<FdtFrame::FunctionWindow> window_;
  plat::UserControl* echo_ = nullptr;
};

TEST_F(EmulatedEchoCurve, TheKestrelR2sCurveIsReadZoomedAndSwitchedToLevel) {
  ASSERT_TRUE(open(kKestrelR2));
  // The whole curve: 301 points from the reference (250 mm) to the width (7750 mm).
  EXPECT_EQ(pointCount(0), 301);
  EXPECT_EQ(pointX(0, 1), 250);
  EXPECT_EQ(pointX(0, 301), 7750);
  EXPECT_EQ(pointCount(1), -1) << "no rejection curve without the box";
  EXPECT_EQ(pointCount(2), 2) << "the threshold line";
  expectMarkersInOrder();
  EXPECT_EQ(property("lblXCaption", "Caption").toText(), "[m]");
  EXPECT_TRUE(modeShown(0)) << "the device's distance mode, observed";
  EXPECT_FALSE(chart::get(item("Scale1"), ECHO_CURVE_GUI::chart::scale::Mirrored).toBool());

  // Zoomed in, a refresh reads the visible part only; zoomed out, the whole curve again.
  click("cmdZoomIn");
  EXPECT_FALSE(visible("Scale1"));
  device().clearTranscript();
  auto module = plat::query<sdk::ISDKModule>(echo_);
  ASSERT_EQ(module->OnConnectionStatusChange("HART", sdk::sdkCSConnected), plat::S_OK);
  ASSERT_TRUE(readEnded());
  EXPECT_TRUE(requests(199).empty()) << "no summary";
  EXPECT_EQ(requests(226), (std::vector<std::string>{"0 0 0", "0 0 32"})) << "points 0 to 39";
  EXPECT_EQ(pointCount(0), 301);
  device().clearTranscript();
  click("cmdZoomOut");
  EXPECT_TRUE(enabled("cmdRefresh")) << "zooming out enables Refresh while it reads";
  ASSERT_TRUE(readEnded());
  EXPECT_EQ(requests(199).size(), 1u) << "the whole read";
  EXPECT_EQ(requests(226).size(), 10u);
  EXPECT_TRUE(visible("Scale1"));

  // Level, chosen by the user, goes to the device and comes back through the observation.
  plat::callByName(echo_->Controls().Extender("cbxChangeMode").get(), "SetFocus");
  ui.key(plat::VK_DOWN);
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
      [&] { return device().driver()->value("echo_list_mode") == "1"; }));
  EXPECT_EQ(property("cbxChangeMode", "ListIndex").toI4(), 1);
  EXPECT_TRUE(chart::get(item("Scale1"), ECHO_CURVE_GUI::chart::scale::Mirrored).toBool());

  // The rejection curve comes with the box ticked: 161 points from the reference to its end.
  click("chkDisplayEchoRejection");
  click("cmdRefresh");
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
      [&] { return pointCount(1) == 161 && enabled("cmdRefresh"); }));
  EXPECT_EQ(pointX(1, 1), 250);
  EXPECT_EQ(pointX(1, 161), 4250);
}

TEST_F(EmulatedEchoCurve, TheHeronsCurveStartsAtItsReferencePoint) {
  ASSERT_TRUE(open(kHeron));
  EXPECT_EQ(pointCount(0), 201);
  EXPECT_EQ(pointX(0, 1), 0) << "the Heron's curve from 0";
  EXPECT_EQ(pointX(0, 201), 2200);
  expectMarkersInOrder();
  EXPECT_EQ(property("lblXCaption", "Caption").toText(), "[m]");
  EXPECT_TRUE(modeShown(0));
  EXPECT_TRUE(enabled("ctrlHScroll")) << "the Heron scrolls a wide curve unzoomed";
  click("cmdZoomIn");
  EXPECT_FALSE(visible("picBlockingDistancePosition"));
  click("cmdZoomOut");
  EXPECT_TRUE(visible("picBlockingDistancePosition"));
  EXPECT_EQ(pointCount(0), 201);
}

// The Kestrel R2's picture as its user makes it: saved as a bitmap of the chart's size and the
// frame's, saved again over it after the SDK manager's question (Yes and No), as a metafile,
// and printed on one landscape page.
TEST_F(EmulatedEchoCurve, TheKestrelR2SavesAndPrintsItsFramedPicture) {
  ASSERT_TRUE(open(kKestrelR2));
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil([&] { return enabled("cmdSave"); }))
      << "the serial number, tag and descriptor read";
  testing_support::TempFolder files;
  plat::registry().createKey(plat::kPrinterSettingsKey).setString("PrintFolder", files.path());
  const std::string bitmap = files / "echo.bmp";
  ui.prompt().answer(plat::PromptAnswer(plat::IDOK, bitmap, 1));
  click("cmdSave");
  const auto pixels = plat::picturePixels(plat::LoadPicture(bitmap).get());
  ASSERT_TRUE(pixels);
  const double chartWidth = echo_->Controls().Width("trEchoCurveDisplay");
  const double chartHeight = echo_->Controls().Height("trEchoCurveDisplay");
  EXPECT_EQ(pixels->width, chartWidth + 160);
  EXPECT_EQ(pixels->height, std::max(700.0, chartHeight + 240));

  // The file exists: No keeps it, Yes replaces it; the question is the module's, asked through
  // the SDK manager with Yes and No.
  files.make("echo.bmp", "old picture");
  for (int answer : {plat::IDNO, plat::IDYES}) {
    ui.prompt().answer(plat::PromptAnswer(plat::IDOK, bitmap, 1));
    ui.prompt().answerButton(answer);
    click("cmdSave");
    const plat::Prompt& question = ui.prompt().questions().back();
    EXPECT_EQ(question.kind, plat::PromptKind::Message);
    EXPECT_EQ(question.style & 0xF, plat::MB_YESNO);
    if (answer == plat::IDNO) EXPECT_EQ(testing_support::TempFolder::read(bitmap), "old picture");
  }
  EXPECT_EQ(plat::picturePixels(plat::LoadPicture(bitmap).get())->width, pixels->width);

  const std::string metafile = files / "echo.emf";
  ui.prompt().answer(plat::PromptAnswer(plat::IDOK, metafile, 2));
  click("cmdSave");
  const std::string emf = testing_support::TempFolder::read(metafile);
  ASSERT_GT(emf.size(), 88u);
  EXPECT_EQ(emf.substr(40, 4), std::string(" EMF"));

  ui.prompt().answer(plat::PromptAnswer(plat::IDOK, "PDF"));
  click("cmdPrint");
  std::string printed;
  for (const auto& e : std::filesystem::directory_iterator(files.path()))
    if (e.path().extension() == ".pdf") printed = e.path().string();
  ASSERT_FALSE(printed.empty());
  const std::string info = testing_support::pdfInfo(printed);
  EXPECT_EQ(testing_support::pageCount(info), 1) << info;
  const auto [w, h] = testing_support::pageSize(info);
  EXPECT_GT(w, h) << "landscape: " << info;
}

}  // namespace
}  // namespace emulated_echo_tests
