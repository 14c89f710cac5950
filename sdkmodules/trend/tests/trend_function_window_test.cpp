// The trend recorder as its user meets it: the frame opens the Vireo 3x R2's function 20200,
// whose shipped SDK configuration names the recorder; the GUI container has the SDK manager
// start it, and the recorder records the variables of the driver's trend menu from the emulated
// device, a sample a second on the manual clock; a value changed on the device shows; the
// viewer (20201) observes nothing; closing the window disconnects the recorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw/image_picture.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/sys/files.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/user_control.h"
#include "platform/win/prompt.h"
#include "sdkmodules/trend/tests/trend_window_of.h"
#include "testing/frame_window.h"
#include "testing/registry_values.h"
#include "testing/scripted_prompt.h"
#include "testing/sdk_manager_instance.h"
#include "testing/temp_folder.h"

namespace trend_function_window_tests {
namespace {

using plat::Variant;

constexpr int kRecorder = 20200, kViewer = 20201, kPage = 32768;
constexpr plat::DispId kXScActualRangeMin = 47, kXScActualRangeMax = 48, kCurveValueCount = 68,
                       kGetCurveX = 74, kGetCurveY = 75, kYScText = 98, kCurveText = 119,
                       kCurveColor = 120, kCurveVisible = 128, kCurveScale = 130;
constexpr double kEmulatedLevel = 2.437;

std::string functionCall(int functionId) {
  return "<FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
         "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\"><FDTFunctionCall func:functionId=\"" +
         std::to_string(functionId) + "\"/></FDT>";
}

using trend_window::userControlHolding;

class TrendFunctionWindow : public testing_support::sdk_instance::SdkManagerTest {
 protected:
  static void SetUpTestSuite() {
    registerServers({"CRVHARTSDKTrend2", "CURVIXLib"});
    testing_support::MessageControlDouble::registerClass();
  }

  std::unique_ptr<FdtFrame::FunctionWindow> open(int function, const char* label) {
    const FdtFrame::FunctionWindowRequest request{"render", function, functionCall(function),
                                                  std::string("DTM1: ") + label};
    return std::make_unique<FdtFrame::FunctionWindow>(dtm.get(), frame.get(), request);
  }
  static plat::Unknown* chartOf(FdtFrame::FunctionWindow& window) {
    plat::UserControl* recorder = userControlHolding(window.form().hWnd(), "cmdZoomP2");
    return recorder ? recorder->Controls().Item("Trend") : nullptr;
  }
  static std::int32_t points(plat::Unknown* chart, int curve) {
    return plat::invokeById(chart, kCurveValueCount, plat::DISPATCH_PROPERTYGET, {Variant(curve)})
        .toI4();
  }
  static plat::UserControl* recorderOf(FdtFrame::FunctionWindow& window) {
    return userControlHolding(window.form().hWnd(), "cmdZoomP2");
  }
  static void click(FdtFrame::FunctionWindow& window, std::string_view button) {
    plat::SendMessage(recorderOf(window)->Controls().windowOf(button), plat::BM_CLICK, 0, 0);
  }
  static Variant chartGet(plat::Unknown* chart, plat::DispId id, int index) {
    return plat::invokeById(chart, id, plat::DISPATCH_PROPERTYGET, {Variant(index)});
  }
  // The points of a curve as "x y" texts.
  static std::vector<std::string> pointsOf(plat::Unknown* chart, int curve) {
    std::vector<std::string> out;
    for (std::int32_t k = 1; k <= points(chart, curve); ++k) {
      double x = 0, y = 0;
      std::int32_t status = 0;
      plat::invokeById(chart, kGetCurveX, plat::DISPATCH_METHOD,
                       {Variant(curve), Variant(k), Variant::byRef(&x), Variant(1)});
      plat::invokeById(chart, kGetCurveY, plat::DISPATCH_METHOD,
                       {Variant(curve), Variant(k), Variant::byRef(&y), Variant::byRef(&status),
                        Variant(false), Variant(1)});
      out.push_back(std::to_string(x) + " " + std::to_string(y));
    }
    return out;
  }
  // The file the window's save button writes, its save dialog answered with the path.
  void saveFrom(FdtFrame::FunctionWindow& window, const std::string& path) {
    prompt_->answer(plat::PromptAnswer(plat::IDOK, path));
    click(window, "cmdSaveCSV");
    ASSERT_TRUE(std::filesystem::exists(path));
  }
  // The window's recording saved, then the viewer opened with the file loaded; null when a step
  // failed.
  std::unique_ptr<FdtFrame::FunctionWindow> savedIntoViewer(FdtFrame::FunctionWindow& window,
                                                            const std::string& path) {
    saveFrom(window, path);
    if (HasFatalFailure()) return nullptr;
    return viewerOf(path);
  }
  // The viewer opened, the file loaded through its open dialog.
  std::unique_ptr<FdtFrame::FunctionWindow> viewerOf(const std::string& path) {
    auto viewer = open(kViewer, "Trend viewer");
    if (!chartOf(*viewer)) return nullptr;
    prompt_->answer(plat::PromptAnswer(plat::IDOK, path));
    click(*viewer, "cmdLoadCSV");
    return viewer;
  }
  static double chartNumber(plat::Unknown* chart, plat::DispId id) {
    return plat::invokeById(chart, id, plat::DISPATCH_PROPERTYGET, {}).toR8();
  }
  // The x of every point of the drawn curves, their first and last.
  static std::pair<double, double> spanOf(plat::Unknown* chart) {
    double first = 1e300, last = -1e300;
    for (int c = 0; c < 6; ++c) {
      if (chartGet(chart, kCurveScale, c).toI4() == 0) continue;
      for (const std::string& p : pointsOf(chart, c)) {
        const double x = std::stod(p);
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    return {first, last};
  }
  // The viewer shows the recording it loaded: its time axis over the recording's span from the
  // first to the last point, there while the clock runs on; only the recorded curves drawn, none
  // named after the time axis.
  static void expectInView(plat::Unknown* chart, std::pair<double, double> span, int curves) {
    for (int wait = 0; wait < 2; ++wait) {
      EXPECT_DOUBLE_EQ(chartNumber(chart, kXScActualRangeMin), span.first);
      EXPECT_DOUBLE_EQ(chartNumber(chart, kXScActualRangeMax), span.second);
      plat::pumpMessagesFor(5000);
    }
    int drawn = 0;
    for (int c = 0; c < 6; ++c) {
      if (chartGet(chart, kCurveScale, c).toI4() == 0) {
        EXPECT_FALSE(chartGet(chart, kCurveVisible, c).toBool()) << "curve " << c;
        continue;
      }
      ++drawn;
      EXPECT_NE(chartGet(chart, kCurveText, c).toText(), "Time") << "curve " << c;
    }
    EXPECT_EQ(drawn, curves);
  }
  static int curvesOn(plat::Unknown* chart) {
    int on = 0;
    for (int c = 0; c < 6; ++c) on += chartGet(chart, kCurveScale, c).toI4() != 0;
    return on;
  }
  static double lastValue(plat::Unknown* chart, int curve) {
    double y = 0;
    std::int32_t status = 0;
    plat::invokeById(chart, kGetCurveY, plat::DISPATCH_METHOD,
                     {Variant(curve), Variant(points(chart, curve)), Variant::byRef(&y),
                      Variant::byRef(&status), Variant(false), Variant(1)});
    return y;
  }

  testing_support::TempFolder folder_;
  // Text laid out by a metric of fixed cells: the same picture on every machine.
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::ScopedScriptedPrompt prompt_;
};

TEST_F(TrendFunctionWindow, TheRecorderRecordsTheTrendMenusValuesFromTheDevice) {
  connectedInstance();
  auto window = open(kRecorder, "Trend");
  EXPECT_EQ(window->progId(), "VXRHCRVH__000Ctrl.ctrlGUIContainer");
  plat::Unknown* chart = chartOf(*window);
  ASSERT_TRUE(chart) << "the container hosts the recorder";

  plat::pumpMessagesFor(6000);
  const std::int32_t recorded = points(chart, 0);
  EXPECT_GE(recorded, 5) << "a sample a second of the level";
  EXPECT_FLOAT_EQ(static_cast<float>(lastValue(chart, 0)), static_cast<float>(kEmulatedLevel));
  const std::string caption =
      plat::invokeById(chart, kCurveText, plat::DISPATCH_PROPERTYGET, {Variant(0)}).toText();
  EXPECT_NE(caption.find(" ["), std::string::npos) << "label and unit: " << caption;
  for (int c = 1; c < 4; ++c) EXPECT_GE(points(chart, c), 5) << "curve " << c;

  // A new value of the device is recorded.
  line->device.driver()->setValue("level_value", "3.5");
  plat::pumpMessagesFor(8000);  // the values observed are read on the manager's refresh cycle
  EXPECT_DOUBLE_EQ(lastValue(chart, 0), 3.5);

  const std::string picture = folder_ / "recorder.png";
  FdtFrame::writeWindowPicture(*window, picture);
  EXPECT_TRUE(plat::LoadPicture(picture)) << "the window drawn";

  // Closing asks whether to save the recording; No lets the window go.
  prompt_->answerButton(plat::IDNO);
  ASSERT_TRUE(window->release());
  ASSERT_EQ(prompt_->questions().size(), 1u);
  EXPECT_EQ(prompt_->questions()[0].title, "Trend");
  EXPECT_EQ(prompt_->questions()[0].text, "Would you like to save Trend data?");
  window.reset();
  plat::pumpMessagesFor(3000);  // no tick reaches what was released
}

TEST_F(TrendFunctionWindow, ASavedRecordingLoadsIntoTheViewerWithItsPointsCaptionsAndColours) {
  connectedInstance();
  auto recorder = open(kRecorder, "Trend");
  plat::Unknown* recorded = chartOf(*recorder);
  ASSERT_TRUE(recorded);
  plat::pumpMessagesFor(10000);
  int curves = 0;
  for (int c = 0; c < 6; ++c) {
    if (chartGet(recorded, kCurveScale, c).toI4() == 0) continue;
    ++curves;
    EXPECT_GE(points(recorded, c), 10) << "curve " << c;
  }
  EXPECT_GE(curves, 5) << "the trend menu's variables on their curves";

  const std::string path = folder_ / "vireo.xml";
  auto viewer = savedIntoViewer(*recorder, path);
  ASSERT_TRUE(viewer);
  plat::Unknown* shown = chartOf(*viewer);
  for (int c = 0; c < 6; ++c) {
    if (chartGet(recorded, kCurveScale, c).toI4() == 0) continue;
    SCOPED_TRACE(c);
    const std::vector<std::string> saved = pointsOf(recorded, c);
    const std::vector<std::string> loaded = pointsOf(shown, c);
    ASSERT_GE(saved.size(), loaded.size());
    EXPECT_EQ(loaded, std::vector<std::string>(saved.begin(), saved.begin() + loaded.size()))
        << "the points saved, at their times";
    EXPECT_GE(loaded.size(), 10u);
    EXPECT_EQ(chartGet(shown, kCurveText, c).toText(), chartGet(recorded, kCurveText, c).toText());
    EXPECT_EQ(chartGet(shown, kCurveColor, c).toI4(), chartGet(recorded, kCurveColor, c).toI4());
  }
  const std::string saved = plat::readFile(path);
  EXPECT_EQ(saved.find("label='Time'"), std::string::npos) << "only the curves that record";
  EXPECT_EQ(saved.find("n='-1'"), std::string::npos);
  ASSERT_TRUE(viewer->release());

  // Closing the recorder with Yes, a sample after the save, saves the recording and lets the
  // window go.
  plat::pumpMessagesFor(1000);
  const std::string closing = folder_ / "closing.xml";
  prompt_->answerButton(plat::IDYES);
  prompt_->answer(plat::PromptAnswer(plat::IDOK, closing));
  ASSERT_TRUE(recorder->release());
  EXPECT_TRUE(std::filesystem::exists(closing));
  EXPECT_EQ(prompt_->unanswered(), 0u);
  recorder.reset();
  plat::pumpMessagesFor(2000);
}

// Twenty seconds recorded and saved; the viewer loads the recording an hour, a day and a year
// later (the clock set on) into view, and it stays in view. Every curve's samples are values the
// device answered, each second once; closing the recorder right after the save asks nothing.
TEST_F(TrendFunctionWindow, ARecordingLoadsIntoTheViewerAnHourADayAndAYearLater) {
  connectedInstance();
  auto recorder = open(kRecorder, "Trend");
  plat::Unknown* recorded = chartOf(*recorder);
  ASSERT_TRUE(recorded);
  plat::pumpMessagesFor(20000);
  const int curves = curvesOn(recorded);
  EXPECT_GE(curves, 5);
  for (int c = 0; c < 6; ++c) {
    if (chartGet(recorded, kCurveScale, c).toI4() == 0) continue;
    SCOPED_TRACE(c);
    const std::vector<std::string> points = pointsOf(recorded, c);
    ASSERT_GE(points.size(), 18u);
    for (std::size_t k = 1; k < points.size(); ++k)
      EXPECT_LT(std::stod(points[k - 1]), std::stod(points[k])) << "a time once";
    // The emulated device answers steady values: the first sample is one of them, no value
    // drawn before the first read answered.
    const auto valueOf = [](const std::string& point) {
      return std::stod(point.substr(point.find(' ')));
    };
    EXPECT_EQ(valueOf(points.front()), valueOf(points.back()))
        << chartGet(recorded, kCurveText, c).toText();
  }
  const std::pair<double, double> span = spanOf(recorded);
  const std::string path = folder_ / "recording.xml";
  saveFrom(*recorder, path);
  ASSERT_FALSE(HasFatalFailure());
  const std::size_t asked = prompt_->questions().size();
  ASSERT_TRUE(recorder->release());
  EXPECT_EQ(prompt_->questions().size(), asked) << "saved, nothing new: no question";
  recorder.reset();

  const double savedAt = clock_->now();
  for (double days : {1.0 / 24, 1.0, 365.0}) {
    SCOPED_TRACE(days);
    clock_->setNow(savedAt + days);
    auto viewer = viewerOf(path);
    ASSERT_TRUE(viewer);
    expectInView(chartOf(*viewer), span, curves);
    ASSERT_TRUE(viewer->release());
  }
}

// The standard trend page (32768, the registry's function) records twenty seconds and saves its
// text recording; the viewer reads it: each curve under its own caption with its own points.
TEST_F(TrendFunctionWindow, ThePagesTextRecordingLoadsIntoTheViewerCurveByCurve) {
  plat::RegKey& page = plat::registry().createKey(
      std::string(testing_support::sdk_instance::kFamilyKeyPath) + "\\" +
      std::string(testing_support::sdk_instance::kVireoServer) + ".DDDataModel\\Functions\\Trend");
  testing_support::setDword(page, "FUNCTIONID", kPage);
  page.setString("LABEL", "Trend page");
  page.setString("NAME", "Trend page");
  testing_support::setDword(page, "ONLINEUSE", 1);
  page.setString("STARTOBJECT", "DTM_DynamicParametersTrend");
  page.setString("STARTCONTROL", "VXRHCRVH__000Ctrl.ctrlStdTrend");
  connectedInstance();
  auto pageWindow = open(kPage, "Trend page");
  plat::Unknown* recorded = chartOf(*pageWindow);
  ASSERT_TRUE(recorded) << "the container hosts the page";
  plat::pumpMessagesFor(20000);
  const int curves = curvesOn(recorded);
  EXPECT_GE(curves, 3);
  const std::string path = folder_ / "page.txt";
  auto viewer = savedIntoViewer(*pageWindow, path);
  ASSERT_TRUE(viewer);
  plat::Unknown* shown = chartOf(*viewer);
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(c);
    const bool on = chartGet(recorded, kCurveScale, c).toI4() != 0;
    EXPECT_EQ(chartGet(shown, kCurveScale, c).toI4(), on ? c + 1 : 0);
    if (!on) continue;
    const std::string caption = chartGet(recorded, kYScText, c + 1).toText();
    EXPECT_EQ(chartGet(shown, kYScText, c + 1).toText(), caption);
    EXPECT_EQ(chartGet(shown, kCurveText, c).toText(), caption);
    const std::vector<std::string> points = pointsOf(recorded, c);
    EXPECT_GE(points.size(), 2u);
    EXPECT_EQ(pointsOf(shown, c), points);
  }
  expectInView(shown, spanOf(recorded), curves);
  ASSERT_TRUE(viewer->release());
  prompt_->answerButton(plat::IDNO);
  ASSERT_TRUE(pageWindow->release());
}

TEST_F(TrendFunctionWindow, TheViewerObservesNothing) {
  connectedInstance();
  auto window = open(kViewer, "Trend viewer");
  plat::Unknown* chart = chartOf(*window);
  ASSERT_TRUE(chart);
  plat::pumpMessagesFor(3000);
  for (int c = 0; c < 6; ++c) EXPECT_LE(points(chart, c), 0) << "curve " << c;
  ASSERT_TRUE(window->release());
}

}  // namespace
}  // namespace trend_function_window_tests
