// The echo curve function end to end: a DTM instance of the Kestrel R2 or the Heron on the
// stand-in frame, connected to its emulated device, opens the function window of its echo curve
// function; the GUI container has the real SDK manager start the echo curve control of the
// driver's SDK configuration in it, which reads the device's curve through the curve business
// object. Everything comes through the registry; the control is reached through its window as
// the window layer's user control and late bound, as a frame would see it. Every echo model
// (the Kestrels', the Heron's and the Vireo 3x R2's guided-wave radar) shows its surface and
// its markers where the device's own values put them.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
constexpr std::string_view kKestrel = "VXRHCRV56E20101";
constexpr std::string_view kHeron = "VXRHCRV56E40101";
constexpr std::string_view kVireo = "VXRHCRV56E50202";
constexpr int kEchoFunction = 20000;
constexpr plat::DispId kValueToPixel = 43;

class EmulatedEchoCurve : public ::testing::Test, public testing_support::ConstituentReads {
 protected:
  static void SetUpTestSuite() {
    static const testing_support::RegisteredServers* servers =
        new testing_support::RegisteredServers(
            {"VXRHSDKCRVH__000Manager", "VXRHCRVH__000Vav", "VXRHCRVH__000Ctrl", "VXRHartTypes",
             "VXRHartComps", "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "TKCRVCOMMONBOHART",
             "TKCRV_E2_ModelKestrel_EchoCurveGUI", "TKCRV_E4_ModelHeron_EchoCurveGUI", "CURVIXLib",
             "TKCRVHARTBO", "TKCRVE5HEchoCurveGUI", std::string(kKestrelR2), std::string(kKestrel),
             std::string(kHeron), std::string(kVireo)});
    (void)servers;
    testing_support::MessageControlDouble::registerClass();
  }
  ~EmulatedEchoCurve() override {
    if (window_) window_->release();
    window_.reset();
    dtm_.reset();
  }

  // The project's instance, connected, its device given the values, with the window of its echo
  // curve function open; true once its first read has ended.
  bool open(std::string_view project,
            const std::vector<std::pair<std::string_view, std::string_view>>& values = {}) {
    dtm_ = std::make_unique<testing_support::EmulatedSdkInstance>(project);
    if (!dtm_->connect()) return false;
    for (const auto& [name, value] : values) device().driver()->setValue(name, value);
    const FdtFrame::FunctionWindowRequest request{
        "render", kEchoFunction, testing_support::functionCallDocument(kEchoFunction),
        "DTM1: Echo Curve"};
    window_ =
        std::make_unique<FdtFrame::FunctionWindow>(dtm_->dtm.get(), dtm_->frame.get(), request);
    window_->form().Show();
    echo_ = testing_support::userControlBelow(window_->form().hWnd(), "trEchoCurveDisplay");
    echoRejection_ = project != kVireo;
    return echo_ && readEnded();
  }
  // Runs the loop until a read has ended (Refresh, and "Echo Rej" where there is one, enabled
  // again).
  bool readEnded() {
    return testing_support::EmulatedSdkInstance::runUntil([&] {
      return pointCount(0) > 0 && enabled("cmdRefresh") && (!echoRejection_ || enabled("cmdTR"));
    });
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
  double pointY(std::int32_t curve, std::int32_t index) {
    double y = 0;
    std::int32_t status = 0;
    chart::call(trend(), tr::GetCurveY,
                {Variant(curve), Variant(index), Variant::byRef(&y), Variant::byRef(&status),
                 Variant(false), Variant(1)});
    return y;
  }
  // Where the horizontal scale shows a value, in the trend panel's pixels.
  double scalePixel(double value) {
    double x = 0, y = 0;
    const bool placed = chart::call(item("Scale1"), kValueToPixel,
                                    {Variant(static_cast<std::int32_t>(window("picTrendBack"))),
                                     Variant(value), Variant::byRef(&x), Variant::byRef(&y)})
                            .toBool();
    EXPECT_TRUE(placed) << value;
    return x;
  }
  // The value the horizontal scale shows at a pixel of the trend panel.
  double scaleValueAt(double pixel) {
    const double at0 = scalePixel(0), at1 = scalePixel(1);
    return (pixel - at0) / (at1 - at0);
  }
  // Where the chart draws a position of its curves, in the trend panel's pixels.
  double chartPixel(double x) {
    std::int32_t l = 0, t = 0, w = 0, h = 0;
    chart::call(trend(), tr::GetPlotArea,
                {Variant::byRef(&l), Variant::byRef(&t), Variant::byRef(&w), Variant::byRef(&h)});
    const double from = chart::get(trend(), tr::XScActualRangeMin).toR8();
    const double to = chart::get(trend(), tr::XScActualRangeMax).toR8();
    return left("trEchoCurveDisplay") + l + (x - from) * (w - 1) / (to - from);
  }
  HartEmulator::HartDevice& device() { return dtm_->line->device; }
  // The requests of a command in the device's transcript since it was last cleared.
  std::vector<std::string> requests(std::uint16_t command) { return dtm_->requestsOf(command); }
  // The first echo of the echo list as the device answers it now (command 155, list 0 from
  // echo 1).
  double firstListedEcho() {
    static constexpr std::uint8_t kFirstEchoes[] = {0, 0};
    HartEmulator::Request r;
    r.address.isLong = true;
    r.address.primaryMaster = true;
    r.address.longAddr = device().longAddress();
    r.command = 155;
    r.data = kFirstEchoes;
    const HartEmulator::Reply reply = device().exchange(r);
    EXPECT_EQ(reply.responseCode(), 0);
    const std::span<const std::uint8_t> b = reply.bytes();
    if (b.size() < 6) return -1;
    // After the response code and the device status: a float, most significant byte first.
    const std::uint32_t bits =
        std::uint32_t{b[2]} << 24 | std::uint32_t{b[3]} << 16 | std::uint32_t{b[4]} << 8 | b[5];
    return std::bit_cast<float>(bits);
  }
  bool levelScaleShown() {
    return chart::get(item("Scale1"), ECHO_CURVE_GUI::chart::scale::Mirrored).toBool();
  }
  // The user turns the mode list to level or to distance by the keys; true once the scale shows
  // it.
  bool chooseScale(bool level) {
    if (levelScaleShown() == level) return true;
    plat::callByName(echo_->Controls().Extender("cbxChangeMode").get(), "SetFocus");
    ui.key(level ? plat::VK_DOWN : plat::VK_UP);
    return testing_support::EmulatedSdkInstance::runUntil(
        [&] { return levelScaleShown() == level; });
  }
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
  bool echoRejection_ = true;  // the Kestrels' and the Heron's control has "Echo Rej"
};

TEST_F(EmulatedEchoCurve, TheKestrelR2sCurveIsReadZoomedAndSwitchedToDistance) {
  ASSERT_TRUE(open(kKestrelR2));
  // The whole curve: 301 points from the sensor reference point (0 mm) to the width (7750 mm).
  EXPECT_EQ(pointCount(0), 301);
  EXPECT_EQ(pointX(0, 1), 0);
  EXPECT_NEAR(pointX(0, 301), 7750, 1e-6);
  EXPECT_EQ(pointCount(1), -1) << "no rejection curve without the box";
  EXPECT_EQ(pointCount(2), 2) << "the threshold line";
  expectMarkersInOrder();
  EXPECT_EQ(property("lblXCaption", "Caption").toText(), "[m]");
  EXPECT_EQ(device().driver()->value("echo_list_mode"), "0") << "the device lists levels";
  EXPECT_TRUE(modeShown(1)) << "the device's level mode, observed";
  EXPECT_EQ(plat::getProperty(item("cbxChangeMode"), "List", {Variant(1)}).toText(), "Level");
  EXPECT_TRUE(levelScaleShown());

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

  // Distance, chosen by the user, goes to the device as its 1 and comes back through the
  // observation; the device lists distances then.
  device().clearTranscript();
  ASSERT_TRUE(chooseScale(false));
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
      [&] { return device().driver()->value("echo_list_mode") == "1"; }));
  EXPECT_EQ(requests(152), (std::vector<std::string>{"1"})) << "written once";
  testing_support::EmulatedSdkInstance::runUntil([] { return false; }, 5);  // five seconds
  EXPECT_EQ(requests(152).size(), 1u) << "the observed answer writes nothing";
  EXPECT_EQ(property("cbxChangeMode", "ListIndex").toI4(), 0);
  EXPECT_FALSE(levelScaleShown());
  EXPECT_NEAR(firstListedEcho(), 3.068, 1e-4);

  // The rejection curve comes with the box ticked: 161 points from the reference to its end.
  click("chkDisplayEchoRejection");
  click("cmdRefresh");
  ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
      [&] { return pointCount(1) == 161 && enabled("cmdRefresh"); }));
  EXPECT_EQ(pointX(1, 1), 0);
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

  // The print dialog proposes a file named after the device's tag and the function; the page
  // goes to the file chosen, and the window says so.
  const std::string printed = files / "sump.pdf";
  ui.prompt().answer(plat::PromptAnswer(plat::IDOK, printed));
  click("cmdPrint");
  const plat::Prompt& print = ui.prompt().questions().at(ui.prompt().questions().size() - 2);
  EXPECT_EQ(print.kind, plat::PromptKind::Printer);
  EXPECT_EQ(std::filesystem::path(print.initial).filename(), "LT-204 Echo Curve.pdf");
  EXPECT_EQ(ui.prompt().questions().back().kind, plat::PromptKind::Message);
  EXPECT_NE(ui.prompt().questions().back().text.find(printed), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(printed));
  const std::string info = testing_support::pdfInfo(printed);
  EXPECT_EQ(testing_support::pageCount(info), 1) << info;
  const auto [w, h] = testing_support::pageSize(info);
  EXPECT_GT(w, h) << "landscape: " << info;
}

// Each echo model draws the device's surface where the device measures it and each marker at the
// value the device reports, on the horizontal scale as the user reads it: the distance of the
// Kestrel R2 (from the sensor reference point, the sensor offset in the end of the range: level 0
// at the tank's height plus the offset) and the Heron (from the transducer's face), the level of
// the Kestrel and the Vireo 3x R2. The device has a blocking distance and a level offset of its
// own; the surface is the highest peak past the blocking distance, within a step of the curve.
// The Kestrels list their echoes as levels (their mode 0, as they start) or as distances (1, the
// Kestrel R2 turned to distance): the first echo the device lists is the surface the scale
// shows.
TEST_F(EmulatedEchoCurve, EachEchoModelsSurfaceAndMarkersStandWhereTheDeviceSaysTheyAre) {
  const struct Case {
    std::string_view project;
    std::vector<std::pair<std::string_view, std::string_view>> device;
    bool level;      // the scale shows level
    double surface;  // the device's distance or level, in metres
    bool echoList;   // the device lists its echoes by command 155
    double step;     // millimetres between two points of the curve
    std::vector<std::pair<std::string_view, double>> markers;  // each marker's value shown
  } cases[] = {
      {kKestrelR2,
       {{"BlockingDistance", "0.4"}, {"LevelOffset", "0.5"}},
       false,
       3.068,
       true,
       7750.0 / 300,
       {{"picMediaPosition", 3.068},
        {"picBlockingDistancePosition", 0.4},
        {"picLevelOffset", 6 + 0.25 - 0.5}}},
      {kKestrel,
       {{"BlockingDistance", "0.4"}, {"LevelOffset", "0.5"}},
       true,
       3.182,
       true,
       7750.0 / 300,
       {{"picMediaPosition", 3.182},
        {"picBlockingDistancePosition", 6 + 0.25 - 0.4},
        {"picLevelOffset", 0.5}}},
      {kHeron,
       {{"blocking_dist", "0.35"}, {"level_offset", "0.1"}},
       false,
       1.138,
       false,
       2200.0 / 200,
       {{"picMediaPosition", 1.138},
        {"picBlockingDistancePosition", 0.35},
        {"picLevelOffset", 1.5 - 0.1}}},
      {kVireo,
       {{"BlockingDist", "0.5"}, {"LevelOffset", "0.2"}},
       true,
       2.437,
       false,
       8345.0 / 383,
       {{"picLevelPosition", 2.437},
        {"picBlockingDistancePosition", 6.1 + 0.2 - 0.5},
        {"picFiducialPosition", 6.1 + 0.2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    ASSERT_TRUE(open(c.project, c.device));
    ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
        [&] { return enabled("cmdRefresh") && !property("tmrWorkAround", "Enabled").toBool(); }));
    if (c.echoList) {
      // The Kestrels start listing levels, and their scale shows level; the list is turned by
      // the keys where the case reads distance.
      ASSERT_TRUE(modeShown(1));
      ASSERT_TRUE(chooseScale(c.level));
      ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
          [&] { return device().driver()->value("echo_list_mode") == (c.level ? "0" : "1"); }));
      EXPECT_NEAR(firstListedEcho(), c.surface, 1e-4) << "the list in the form of the scale";
    }
    ASSERT_EQ(levelScaleShown(), c.level);

    // Every marker on its value (a marker is two pixels wide, its left one pixel before it).
    for (const auto& [marker, value] : c.markers) {
      EXPECT_TRUE(visible(marker)) << marker;
      EXPECT_NEAR(left(marker) + 1, scalePixel(value), 1.0) << marker << " at " << value;
    }
    // The surface: the highest peak past the blocking distance's marker.
    const double blocking = left("picBlockingDistancePosition") + 1;
    const std::int32_t n = pointCount(0);
    ASSERT_GT(n, 2);
    double peakX = 0, peakY = -1;
    for (std::int32_t i = 2; i < n; ++i) {
      const double y = pointY(0, i);
      if (chartPixel(pointX(0, i)) > blocking && y > pointY(0, i - 1) && y >= pointY(0, i + 1) &&
          y > peakY) {
        peakY = y;
        peakX = pointX(0, i);
      }
    }
    ASSERT_GE(peakY, 0) << "no peak";
    EXPECT_NEAR(scaleValueAt(chartPixel(peakX)), c.surface, c.step / 1000)
        << "the peak at " << peakX << " mm of the curve";
    window_->release();
    window_.reset();
    dtm_.reset();
  }
}

}  // namespace
}  // namespace emulated_echo_tests
