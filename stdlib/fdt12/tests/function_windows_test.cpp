// The function windows' announcements (init, opened; closed, release, as the container makes
// them): one window per function without multiple instances, modal SDK functions owning the
// data set, the frame's data-set lock and the list of active functions.
#include "stdlib/fdt12/dtm_function.h"
#include "stdlib/fdt12/tests/function_list_fixture.h"
#include "testing/business_object_probe.h"

namespace business_object_tests {
namespace {

using VXRHCRVH__000Vav::IActiveXCallBack;

const std::string kEchoWarning =
    "WARNING: Parameterization is not possible because \"Echo\" is opened.";

class FunctionWindowTest : public FunctionListTest {
 public:
  static ComPtr<IActiveXCallBack> callbackOf(clsFDT12BusinessObject* bo) {
    return plat::query<IActiveXCallBack>(static_cast<FDT::IDtm*>(bo));
  }
  // A window of the function as the container opens it; false when it was refused.
  static bool open(IActiveXCallBack* window, std::int32_t functionId, std::string_view invokeId) {
    if (!window->ActiveXControlInit(functionId)) return false;
    window->ActiveXControlOpened(invokeId);
    return true;
  }
  // The window's end as the container makes it; the answer of the release.
  static bool close(IActiveXCallBack* window, std::int32_t functionId, std::string_view invokeId) {
    window->ActiveXControlClosed(invokeId);
    return window->ActiveXControlRelease(functionId);
  }
  std::int32_t framesAsked(std::string_view call) const {
    return static_cast<std::int32_t>(std::count(frame->calls().begin(), frame->calls().end(),
                                                std::string(call) + " " + std::string(kTag)));
  }
  // A modal SDK function 20005 labelled Echo, loaded by a first function list.
  ComPtr<clsFDT12BusinessObject> withModalEcho() {
    writeSdkConfiguration(gui(20005, "echo", property("Label", "Echo") + property("Modal", "1")));
    auto bo = configuredWithFunctions();
    functionsOf(bo.get());
    return bo;
  }
};

TEST_F(FunctionWindowTest, ASecondWindowOfAFunctionNeedsMultipleInstances) {
  for (const std::uint32_t multiple : {0u, 1u}) {
    SCOPED_TRACE(multiple);
    setDriverSetting("EnableMultipleInstances", multiple);
    auto bo = configuredWithFunctions();
    auto window = callbackOf(bo.get());
    EXPECT_TRUE(open(window.get(), 8, "first"));
    EXPECT_EQ(window->ActiveXControlInit(8), multiple == 1);
    EXPECT_TRUE(close(window.get(), 8, "first"));
    EXPECT_TRUE(open(window.get(), 8, "again"));
    EXPECT_TRUE(close(window.get(), 8, "again"));
  }
}

TEST_F(FunctionWindowTest, AModalSdkFunctionOwnsTheDataSetUntilItsOwnRelease) {
  auto bo = withModalEcho();
  auto window = callbackOf(bo.get());
  frame->clearCalls();
  ASSERT_TRUE(open(window.get(), 20005, "echo-window"));
  for (auto* model : {BusinessObjectProbe::OfflineModel(*bo).get(),
                      BusinessObjectProbe::OnlineModel(*bo).get()}) {
    EXPECT_EQ(value(model, "__VXR__ProgressTitle").toText(), kEchoWarning);
    EXPECT_EQ(value(model, "__VXR__DATASETLOCKSTATE").toI4(), 2);
    EXPECT_EQ(value(model, "__VXR__ACTIVEMODALFUNCTIONID").toI4(), 20005);
  }
  EXPECT_TRUE(frame->locked(kTag));
  EXPECT_EQ(framesAsked("OnFunctionChanged"), 1);
  // No other window may open or go while the modal one owns the data set.
  EXPECT_TRUE(bo->IsFunctionBlocked(16));
  EXPECT_FALSE(window->ActiveXControlRelease(16));
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__DATASETLOCKSTATE").toI4(),
            2);
  EXPECT_TRUE(frame->locked(kTag));

  EXPECT_TRUE(close(window.get(), 20005, "echo-window"));
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ProgressTitle").toText(),
            "");
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__DATASETLOCKSTATE").toI4(),
            0);
  EXPECT_EQ(
      value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ACTIVEMODALFUNCTIONID").toI4(),
      0);
  EXPECT_FALSE(frame->locked(kTag));
  EXPECT_FALSE(bo->IsFunctionBlocked(16));
  EXPECT_EQ(framesAsked("OnFunctionChanged"), 2);
}

TEST_F(FunctionWindowTest, TheWarningIsInTheLanguageOfTheInstance) {
  writeSdkConfiguration(
      gui(20005, "echo", property("Label", "Echo|de|Echokurve") + property("Modal", "1")));
  auto bo = configuredWithFunctions();
  FDT::FdtBool taken = 0;
  ASSERT_EQ(bo->SetLanguage(1031, &taken), plat::S_OK);
  functionsOf(bo.get());
  ASSERT_TRUE(open(callbackOf(bo.get()).get(), 20005, "echo-window"));
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ProgressTitle").toText(),
            "WARNUNG: Parametrierung ist nicht möglich, weil \"Echokurve\" geöffnet ist.");
}

TEST_F(FunctionWindowTest, ARefusedLockStillOpensTheWindowButNoModalOwner) {
  auto bo = withModalEcho();
  frame->script().lockDataSet = false;
  auto window = callbackOf(bo.get());
  EXPECT_TRUE(open(window.get(), 20005, "echo-window"));
  EXPECT_EQ(
      value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ACTIVEMODALFUNCTIONID").toI4(),
      0);
  EXPECT_NE(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__DATASETLOCKSTATE").toI4(),
            2);
  EXPECT_NE(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ProgressTitle").toText(),
            kEchoWarning);
  EXPECT_FALSE(bo->IsFunctionBlocked(16));
  EXPECT_FALSE(frame->locked(kTag));
}

TEST_F(FunctionWindowTest, TheFramesLockIsHeldWhileAnyWindowIsOpen) {
  auto bo = configuredWithFunctions();
  auto window = callbackOf(bo.get());
  frame->clearCalls();
  ASSERT_TRUE(open(window.get(), 16, "observe"));
  ASSERT_TRUE(open(window.get(), 64, "parameters"));
  EXPECT_EQ(framesAsked("LockDataSet"), 1);
  EXPECT_EQ(bo->OpenControls()->Count(), 2);
  EXPECT_TRUE(close(window.get(), 16, "observe"));
  EXPECT_TRUE(frame->locked(kTag));
  EXPECT_EQ(framesAsked("UnlockDataSet"), 0);
  EXPECT_TRUE(close(window.get(), 64, "parameters"));
  EXPECT_FALSE(frame->locked(kTag));
  EXPECT_EQ(framesAsked("SaveRequest"), 1);
  EXPECT_EQ(framesAsked("UnlockDataSet"), 1);
  EXPECT_EQ(bo->OpenControls()->Count(), 0);
}

TEST_F(FunctionWindowTest, TheActiveFunctionsAreListedByTheirWindowNumbers) {
  setDriverSetting("EnableMultipleInstances", 0);
  writeSdkConfiguration(gui(20001, "trend", property("Label", "Trend")));
  auto bo = configuredWithFunctions();
  functionsOf(bo.get());
  VXRHCRVH__000Vav::clsDTMFunction observe;
  observe.FunctionID = 4;
  observe.ID = "obs";
  ASSERT_TRUE(BusinessObjectProbe::SdkFunctionDescriptors(*bo)->Add(observe));
  auto window = callbackOf(bo.get());
  auto activeFunctions = [&] {
    return value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__DISABLEDFUNCTIONIDS")
        .toText();
  };
  ASSERT_TRUE(open(window.get(), 1, "offline"));
  EXPECT_EQ(activeFunctions(), " 4(obs)");
  ASSERT_TRUE(open(window.get(), 20001, "trend"));
  ASSERT_TRUE(open(window.get(), 16, "observe"));
  EXPECT_EQ(activeFunctions(), " 4(obs) 20001(trend)");
  EXPECT_TRUE(close(window.get(), 1, "offline"));
  EXPECT_EQ(activeFunctions(), " 20001(trend)");
}

}  // namespace
}  // namespace business_object_tests
