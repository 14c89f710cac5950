// A function window of an SDK function: the frame opens the window of the function its driver's
// SDK configuration names, the GUI container has the manager start the configured module in
// it, and the module, initialised with its identifier, function and text, shows two values of
// the Vireo it observes through the manager, writes one to the device, is told once that it is
// disconnected when the window closes, and has the frame close its window when it is destroyed.
#include "standins/frame/function_window.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/window_paint.h"
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"
#include "testing/data_folder_driver.h"
#include "testing/doubles/sdk_test_modules.h"
#include "testing/frame_window.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace sdk_manager_tests {
namespace {

namespace sdk = SdkTypeCatalog;
using Lines = std::vector<std::string>;

constexpr std::string_view kPanelClass = "SdkManagerTests.Panel";
constexpr int kPanelFunction = 20010;

// The texts a window painted last.
Lines paintedTexts(plat::HWND window) {
  Lines out;
  if (const plat::Canvas* surface = plat::windowSurface(window))
    for (const plat::DrawOp& op : surface->ops())
      if (op.kind == plat::OpKind::Text) out.push_back(op.text);
  return out;
}

class SdkFunctionWindow : public SdkManagerTest {
 protected:
  void SetUp() override {
    const std::string data(testing_support::kDataFolderDriver);
    folder_.make(data + "/SDKConf.xml",
                 "<?xml version=\"1.0\"?><SDKConf>"
                 "<GUI functionID=\"20010\" id=\"ValuePanel\"><Label value=\"Values\"/>"
                 "<ProgID value=\"SdkManagerTests.Panel\"/><IsOnline value=\"1\"/>"
                 "<RequiresOnline value=\"1\"/><Initialization value=\"|Layout=Lines|\"/>"
                 "</GUI></SDKConf>");
    folder_.make(data + "/SDKConf.xsd",
                 testing_support::TempFolder::read(testing_support::sourceTree() /
                                                   "data/schemas/SDKConf.xsd"));
    panel_.script().access = sdkATonline;
    panel_.script().variables = {"damping", "level_units"};
    connectedInstance(testing_support::kDataFolderDriver);
  }
  // Runs the loop until the panel shows a value for each variable (at most a minute).
  static bool valuesShown(const testing_support::SdkPanelModule& panel) {
    for (int i = 0; i < 60; ++i) {
      bool all = true;
      for (const std::string& line : panel.lines()) all = all && !line.ends_with(" = ?");
      if (all) return true;
      plat::pumpMessagesFor(1000);
    }
    return false;
  }
  Lines panelCalls(std::string_view prefix) const {
    Lines out;
    for (const std::string& call : panel_.script().calls)
      if (call.starts_with(prefix)) out.push_back(call);
    return out;
  }

  // Text laid out by a metric of fixed cells: the same picture on every machine.
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::TempFolder folder_;
  testing_support::ScopedDataFolderDriver driver_{kVireoServer, folder_.path()};
  testing_support::ScopedSdkPanelClass panel_{kPanelClass};
};

TEST_F(SdkFunctionWindow, TheConfiguredModuleShowsAndWritesTheValuesItObservesThroughTheManager) {
  FdtFrame::FunctionWindowRequest request{"render", kPanelFunction,
                                          testing_support::functionCallDocument(kPanelFunction),
                                          "DTM1: Values"};
  auto window = std::make_unique<FdtFrame::FunctionWindow>(dtm.get(), frame.get(), request);
  EXPECT_EQ(window->progId(), "VXRHCRVH__000Ctrl.ctrlGUIContainer");
  testing_support::SdkPanelModule* panel = testing_support::SdkPanelModule::last();
  ASSERT_TRUE(panel) << "the container hosts the module";
  EXPECT_EQ(panelCalls("Initialize"), Lines{"Initialize ValuePanel 20010 |Layout=Lines|"})
      << "the configuration's id, the SDK function and its initialisation text";
  EXPECT_EQ(panelCalls("OnConnectionStatusChange"), Lines{"OnConnectionStatusChange HART 0"});

  // Both values come from the device.
  ASSERT_TRUE(valuesShown(*panel)) << ::testing::PrintToString(panel->lines());
  const std::string picture = folder_ / "window.png";
  FdtFrame::writeWindowPicture(*window, picture);
  const std::string bytes = testing_support::TempFolder::read(picture);
  const plat::PictureRead png =
      plat::readPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(png.ok());
  const Lines shown = panel->lines();
  EXPECT_EQ(paintedTexts(panel->hWnd()), shown) << "what the window shows";
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "damping = " + line->device.driver()->value("damping"));

  // A value written by the module reaches the device and comes back to the panel.
  ASSERT_EQ(panel->write("damping", Variant(2.75)), plat::S_OK);
  for (int i = 0; i < 50 && panel_.script().writeStatus.size() < 3; ++i) plat::pumpMessagesFor(100);
  EXPECT_EQ(panel_.script().writeStatus, (Lines{"Status 2", "Result True", "Status 5"}));
  EXPECT_EQ(line->device.driver()->value("damping"), "2.75");
  pump();
  EXPECT_EQ(panel->lines()[0], "damping = 2.75");

  // Destroying the module's identifier asks the frame to close its window.
  std::int32_t closed = 0;
  ASSERT_EQ(manager()->DestroyModule("ValuePanel", &closed), plat::S_OK);
  EXPECT_EQ(closed, -1) << "the frame's answer";
  EXPECT_EQ(frame->calls().back(), "CloseFunctionWindow " + window->invokeId());
  EXPECT_TRUE(window->closeWanted());
  EXPECT_TRUE(panelCalls("Disconnect").empty()) << "the window is still open";

  ASSERT_TRUE(window->release());
  EXPECT_EQ(panelCalls("Disconnect"), Lines{"Disconnect"}) << "once, when the window closed";
  window.reset();
  pump();
  EXPECT_EQ(panelCalls("Disconnect").size(), 1u);
  EXPECT_EQ(manager()->DestroyModule("ValuePanel", &closed), plat::S_OK);
  EXPECT_EQ(closed, 0) << "no window of the module any more";
}

}  // namespace
}  // namespace sdk_manager_tests
