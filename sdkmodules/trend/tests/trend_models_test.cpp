// The trend recorder of every device model end to end: the model online on its emulated
// device, its function 20200 opened as the frame opens it, the real SDK manager hosting the
// recorder its SDK configuration names with the model's "TrendConfig.xml", on the manual clock:
// every variable of the configuration is recorded, a sample a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control.h"
#include "platform/win/prompt.h"
#include "platform/xml/xml.h"
#include "sdkmodules/trend/tests/trend_window_of.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/function_window_of.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/scripted_prompt.h"

namespace trend_models_tests {
namespace {

using plat::Variant;

constexpr int kRecorder = 20200;
constexpr plat::DispId kCurveValueCount = 68, kCurveScale = 130, kYScActualRangeMin = 103,
                       kYScActualRangeMax = 104, kYScText = 98;

struct Model {
  const char* project;
  const char* name;
  int curves;       // the Vireo 3x R2's trend menu holds five variables on a device measuring level
  int deviceRange;  // the scale of the curve that takes the device's range
  // The captions of the curves whose variables have no unit in the device description.
  std::vector<std::string> unitless;
};
const Model kModels[] = {
    {"VXRHCRV56E50202", "Vireo 3x R2", 5, 2, {"Signal Strength"}},
    {"VXRHCRV00005600E20301", "Kestrel R2", 6, 2, {"Echo Strength"}},
    {"VXRHCRV56E10201", "Plover 2x R2", 6, 4, {}},
    {"VXRHCRV56E10101", "Plover 2x", 6, 4, {}},
    {"VXRHCRV56E40101", "Heron", 6, 1, {"Echo Strength"}},
    {"VXRHCRV56E20101", "Kestrel", 6, 1, {"Echo Strength"}},
    {"VXRHCRV56E50101A", "Vireo 3x 2", 6, 1, {"Signal Strength", "Volume", "IfcLvl"}},
};

using trend_window::userControlHolding;

class TrendOnEveryModel : public ::testing::TestWithParam<Model> {
 protected:
  static void SetUpTestSuite() {
    std::vector<std::string> servers = {
        "CRVHARTSDKTrend2", "CURVIXLib",         "VXRHSDKCRVH__000Manager",
        "VXRHCRVH__000Vav", "VXRHCRVH__000Ctrl", "VXRHartTypes",
        "VXRHartComps",     "VXRAsynchronizer",  "VXRFDTTools",
        "LoomcastLib"};
    for (const Model& m : kModels) servers.emplace_back(m.project);
    static const testing_support::RegisteredServers* registered =
        new testing_support::RegisteredServers(servers);
    (void)registered;
    testing_support::MessageControlDouble::registerClass();
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::ScopedManualClock clock_;
  testing_support::ScopedScriptedPrompt prompt_;
};

TEST_P(TrendOnEveryModel, TheRecorderRecordsEveryConfiguredVariable) {
  const Model& model = GetParam();
  testing_support::EmulatedSdkInstance dtm(model.project);
  ASSERT_TRUE(dtm.connect());
  auto window =
      testing_support::openFunctionWindow(dtm.dtm.get(), dtm.frame.get(), kRecorder, "DTM1: Trend");
  plat::UserControl* recorder = userControlHolding(window->form().hWnd(), "cmdZoomP2");
  ASSERT_TRUE(recorder) << "the container hosts the recorder";
  plat::Unknown* chart = recorder->Controls().Item("Trend");
  plat::pumpMessagesFor(10000);
  int recorded = 0;
  for (int c = 0; c < 6; ++c) {
    if (plat::invokeById(chart, kCurveScale, plat::DISPATCH_PROPERTYGET, {Variant(c)}).toI4() == 0)
      continue;
    ++recorded;
    EXPECT_GE(
        plat::invokeById(chart, kCurveValueCount, plat::DISPATCH_PROPERTYGET, {Variant(c)}).toI4(),
        10)
        << "curve " << c;
  }
  EXPECT_EQ(recorded, model.curves) << model.name;
  // Each recorded curve's scale is titled "Label [unit]" where its variable has a unit.
  for (int c = 0; c < 6; ++c) {
    if (plat::invokeById(chart, kCurveScale, plat::DISPATCH_PROPERTYGET, {Variant(c)}).toI4() == 0)
      continue;
    const std::string title =
        plat::invokeById(chart, kYScText, plat::DISPATCH_PROPERTYGET, {Variant(c + 1)}).toText();
    const bool unitless =
        std::find(model.unitless.begin(), model.unitless.end(), title) != model.unitless.end();
    EXPECT_EQ(title.find(" [") != std::string::npos, !unitless) << model.name << ": " << title;
  }
  // The curve whose configured window is upside down shows the device's range.
  const auto end = [&](plat::DispId id) {
    return plat::invokeById(chart, id, plat::DISPATCH_PROPERTYGET, {Variant(model.deviceRange)})
        .toR8();
  };
  EXPECT_LT(end(kYScActualRangeMin), end(kYScActualRangeMax)) << model.name;
  EXPECT_LT(end(kYScActualRangeMax), 1e30) << model.name;
  prompt_->answerButton(plat::IDNO);
  EXPECT_TRUE(window->release());
}

INSTANTIATE_TEST_SUITE_P(Models, TrendOnEveryModel, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<Model>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace trend_models_tests
