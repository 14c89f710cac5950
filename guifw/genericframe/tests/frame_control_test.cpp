// The frame control as the SDK manager meets it: hosted by its ProgID, initialised with the
// scripted SDK manager; what it asks the manager and what its panel manager is called with.
#include <gtest/gtest.h>

#include <algorithm>

#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/generic_dtm_gui.h"
#include "guifw/genericframe/tests/frame_control_probe.h"
#include "guifw/genericframe/tests/recording_panel_manager.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_control.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;
namespace sdk = SdkTypeCatalog;
using Calls = std::vector<std::string>;

// The messages a window is sent, by number.
std::vector<std::pair<UINT, WPARAM>>& frameMessages() {
  static thread_local std::vector<std::pair<UINT, WPARAM>> m;
  return m;
}
LRESULT recordingProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MDIACTIVATE) frameMessages().emplace_back(msg, wParam);
  return DefWindowProc(h, msg, wParam, lParam);
}

class FrameControlTest : public ::testing::Test {
 protected:
  FrameControlTest() {
    ui::registerAxHostClass();
    frame_testing::registerRecordingFrame();
    static const ATOM atom = RegisterClass({"FrameControlTestWindow", &recordingProc});
    EXPECT_NE(atom, 0);
    frameMessages().clear();
    client =
        CreateWindowEx(0, "FrameControlTestWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, 0);
    child = CreateWindowEx(0x40 /* WS_EX_MDICHILD */, "FrameControlTestWindow", "",
                           WS_CHILD | WS_VISIBLE, 0, 0, 860, 660, client);
    host = CreateWindowEx(0, kAxHostClass, frame_testing::kRecordingFrameProgId,
                          WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, child);
    module = query<sdk::ISDKModule>(ui::hostedControl(host));
    EXPECT_TRUE(module);
    control = static_cast<KWGenericDtmGui*>(module.get());
    for (const char* name :
         {"__VXR__FDTUserLevel", "__VXR__DATASETLOCKSTATE", "__VXR__DISABLEDFUNCTIONIDS"})
      manager->knows(sdk::sdkAToffline, name);
    manager->languageIdentifier("de");
    // The dialog was made when the control was hosted.
    EXPECT_EQ(frame_testing::recordingPanels(*control).calls, (Calls{"Create"}));
    frame_testing::recordingPanels(*control).calls.clear();
  }
  ~FrameControlTest() override {
    if (module) module->Disconnect();
    control = nullptr;
    module = nullptr;
    DestroyWindow(client);
  }
  // A data folder with a splash picture of 40 x 30 pixels.
  void withDataPath() {
    Pixmap p{40, 30, std::vector<std::uint32_t>(40 * 30, 0x00FF0000u)};
    const auto bytes = writeBmp(p);
    folder.make("SplashLogo.bmp", std::string(bytes.begin(), bytes.end()));
    manager->dataPath(folder.path());
  }
  Calls panels() {
    Calls c = frame_testing::recordingPanels(*control).calls;
    frame_testing::recordingPanels(*control).calls.clear();
    return c;
  }
  bool called(const Calls& calls, std::string_view call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  HWND item(int id) { return GetDlgItem(control->hWnd(), id); }

  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  testing_support::TempFolder folder;
  ComPtr<testing_support::RecordingSdkManager> manager =
      makeObject<testing_support::RecordingSdkManager>();
  HWND client = 0, child = 0, host = 0;
  ComPtr<sdk::ISDKModule> module;
  KWGenericDtmGui* control = nullptr;
};

TEST_F(FrameControlTest, StartsWithTheSplashCentredAndBuildsAtTheFirstTick) {
  withDataPath();
  frame_testing::recordingPanels(*control).buildAnswer = S_OK;
  ASSERT_EQ(module->Initialize("frame", 7, "VadadeName=dev.xml", manager.get()), S_OK);
  EXPECT_NE(SendMessage(item(kSplashItem), STM_GETIMAGE, 0, 0), 0) << "the splash is shown";
  // The loading view's group sits in the middle of the control window.
  RECT frame{}, picture{}, group{};
  GetWindowRect(control->hWnd(), &frame);
  GetWindowRect(item(kSplashItem), &picture);
  GetWindowRect(item(kGroupItem), &group);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  EXPECT_EQ(picture.left - frame.left, (width - (picture.right - picture.left)) / 2);
  EXPECT_EQ(picture.top - frame.top, (height - (group.bottom - picture.top)) / 2);
  RECT caption{};
  GetWindowRect(item(kCaptionItem), &caption);
  EXPECT_EQ(caption.left, picture.left) << "the group moves as one";
  EXPECT_GT(caption.top, picture.top);
  // The three host variables, each in slot 0 with its own handle, enabled there.
  Calls asked;
  for (const std::string& c : manager->calls())
    if (c.rfind("Attach ", 0) == 0 || c.rfind("Enable ", 0) == 0) asked.push_back(c);
  EXPECT_EQ(asked, (Calls{"Attach __VXR__FDTUserLevel 1 0", "Enable __VXR__FDTUserLevel 1",
                          "Attach __VXR__DATASETLOCKSTATE 1 1", "Enable __VXR__DATASETLOCKSTATE 1",
                          "Attach __VXR__DISABLEDFUNCTIONIDS 1 2",
                          "Enable __VXR__DISABLEDFUNCTIONIDS 1"}));
  EXPECT_EQ(FrameControlProbe::descriptionFile(*control), "dev.xml");
  EXPECT_EQ(FrameControlProbe::localisationFile(*control), "vadadeloc.xml");
  EXPECT_EQ(panels(), (Calls{"SetSdkContext frame 7 \"VadadeName=dev.xml\" manager"}));

  ui.advance(20);
  EXPECT_EQ(panels(), (Calls{"BuildGui " + folder.path() + " dev.xml vadadeloc.xml de 7 control 1",
                             "SetLayoutSuppressed 0"}));
  EXPECT_TRUE(FrameControlProbe::built(*control));
  EXPECT_EQ(item(kSplashItem), 0) << "the picture window is gone";
  for (const int id : {kCaptionItem, kProgressItem, kNoticeItem, kGroupItem})
    EXPECT_FALSE(IsWindowVisible(item(id))) << id;
  ui.advance(50);
  EXPECT_TRUE(panels().empty()) << "one tick only";
  RECT after{};
  GetWindowRect(control->hWnd(), &after);
  EXPECT_EQ(after.right - after.left, width) << "moved one pixel wider and back";
  EXPECT_EQ(after.bottom - after.top, height);
}

TEST_F(FrameControlTest, WithoutADataPathAnswersSFalseAndStillTicks) {
  EXPECT_EQ(module->Initialize("frame", 1, "", manager.get()), S_FALSE);
  EXPECT_EQ(SendMessage(item(kSplashItem), STM_GETIMAGE, 0, 0), 0);
  panels();
  ui.advance(20);
  const Calls calls = panels();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "BuildGui     1 control 1") << "nothing was read";
  EXPECT_FALSE(IsWindowVisible(item(kCaptionItem)));
}

TEST_F(FrameControlTest, ASecondInitializeAttachesNothing) {
  withDataPath();
  module->Initialize("frame", 1, "", manager.get());
  manager->clearCalls();
  module->Initialize("frame", 1, "", manager.get());
  for (const std::string& c : manager->calls()) EXPECT_NE(c.rfind("Attach", 0), 0u) << c;
}

TEST_F(FrameControlTest, LockGuiAllLocksWithPages) {
  struct Case {
    const char* init;
    Calls lock, unlock;
  };
  const Case cases[] = {
      {"LockGui=ALL", {"LockGui 1", "SetWriteHandling 0"}, {"UnlockGui 1", "SetWriteHandling 1"}},
      {"LockGui=all", {"LockGui 1", "SetWriteHandling 0"}, {"UnlockGui 1", "SetWriteHandling 1"}},
      {"LockGui=all2", {"LockGui 0"}, {"UnlockGui 0"}},
      {"LockGui=", {"LockGui 0"}, {"UnlockGui 0"}},
      {"", {"LockGui 0"}, {"UnlockGui 0"}},
  };
  withDataPath();
  for (const Case& c : cases) {
    auto frame =
        makeObject<KWGenericDtmGui>(std::make_unique<frame_testing::RecordingPanelManager>());
    frame->Initialize("frame", 1, c.init, manager.get());
    frame_testing::recordingPanels(*frame).calls.clear();
    EXPECT_EQ(frame->LockGUI(), S_OK);
    EXPECT_EQ(frame_testing::recordingPanels(*frame).calls, c.lock) << c.init;
    frame_testing::recordingPanels(*frame).calls.clear();
    EXPECT_EQ(frame->UnlockGUI(), S_OK);
    EXPECT_EQ(frame_testing::recordingPanels(*frame).calls, c.unlock) << c.init;
    frame->Disconnect();
  }
}

TEST_F(FrameControlTest, AConnectionChangeBeforeTheBuildIsReplayedOnce) {
  withDataPath();
  frame_testing::recordingPanels(*control).buildAnswer = S_OK;
  module->Initialize("frame", 1, "", manager.get());
  module->OnConnectionStatusChange("bus1", sdk::sdkCSDisconnected);
  module->OnConnectionStatusChange("bus2", sdk::sdkCSConnected);
  EXPECT_EQ(panels(), (Calls{"SetSdkContext frame 1 \"\" manager", "StoreConnection bus1 2",
                             "StoreConnection bus2 0"}));
  ui.advance(20);
  const Calls built = panels();
  EXPECT_EQ(std::count(built.begin(), built.end(), "OnConnectionStatusChange bus2 0"), 1);
  module->OnConnectionStatusChange("bus3", sdk::sdkCSConnected);
  EXPECT_EQ(panels(), (Calls{"OnConnectionStatusChange bus3 0"})) << "built: passed on";
}

TEST_F(FrameControlTest, AFailedBuildReplaysNothingAndStillRemovesTheLoadingView) {
  withDataPath();
  frame_testing::recordingPanels(*control).buildAnswer = E_FAIL;
  module->Initialize("frame", 1, "", manager.get());
  module->OnConnectionStatusChange("bus", sdk::sdkCSConnected);
  panels();
  ui.advance(20);
  const Calls calls = panels();
  for (const std::string& c : calls) EXPECT_NE(c.rfind("OnConnectionStatusChange", 0), 0u) << c;
  EXPECT_TRUE(called(calls, "SetLayoutSuppressed 0"));
  EXPECT_FALSE(FrameControlProbe::built(*control));
  EXPECT_EQ(item(kSplashItem), 0);
  module->OnConnectionStatusChange("bus", sdk::sdkCSDisconnected);
  EXPECT_EQ(panels(), (Calls{"StoreConnection bus 2"}));
}

TEST_F(FrameControlTest, TheWriteStateFollowsUserLevelAndDataSetLock) {
  withDataPath();
  module->Initialize("frame", 1, "", manager.get());
  panels();
  auto host = query<sdk::ISDKObserverCallback>(module);
  struct Step {
    sdk::SDKHANDLE handle;
    Variant value;
    bool converts;
    Calls made;
  };
  const Step steps[] = {
      {0, Variant(0), true, {"SetWriteHandling 0"}},  // user level 0: read-only
      {1, Variant(1), true, {}},                      // locked too: no flip
      {0, Variant(3), true, {}},                      // the lock still holds
      {1, Variant(0), true, {"SetWriteHandling 1"}},  // both back: writable
      {1, Variant(1), true, {"SetWriteHandling 0"}},
      {1, Variant("0"), true, {"SetWriteHandling 1"}},
      {0, Variant("abc"), false, {}},  // no number: nothing changes
      {5, Variant(0), true, {}},       // another handle changes nothing
      {2, Variant("20000,20001"), true, {"SetToolbarText 20000,20001"}},
      {2, Variant(7), true, {"SetToolbarText 7"}},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(host->Update(s.handle, s.value) == S_OK, s.converts) << s.value.toText();
    EXPECT_EQ(panels(), s.made) << s.handle << " " << s.value.toText();
  }
  EXPECT_TRUE(control->writable());
  // The manager's own delivery reaches the control through the links.
  manager->push(sdk::sdkAToffline, "__VXR__FDTUserLevel", sdk::sdkAOValue, Variant(0));
  EXPECT_EQ(panels(), (Calls{"SetWriteHandling 0"}));
  EXPECT_EQ(FrameControlProbe::userLevel(*control), 0);
}

TEST_F(FrameControlTest, TheLabelModuleAndTreePathsGoToThePanelManager) {
  withDataPath();
  auto labelStatus = makeObject<testing_support::RecordingStatus>();
  module->Initialize("frame", 1, "LabelModuleID=LabelModule", manager.get());
  EXPECT_TRUE(called(manager->calls(), "RequestModule LabelModule"));
  EXPECT_TRUE(called(panels(), "SetLabelModule module"));
  auto status = query<sdk::ISDKAsyncStatus>(module);
  EXPECT_EQ(status->put_Result(Variant(5)), S_OK);
  EXPECT_EQ(status->put_Status(sdk::sdkASDone), S_OK);
  EXPECT_EQ(panels(), (Calls{"SetLabelModule Nothing"}));
  auto navigate = query<GuiFrameworkContracts::ISTDGUIModuleNavigateCB>(module);
  EXPECT_EQ(navigate->NavigateDetach(), S_OK);
  EXPECT_EQ(navigate->NavigateTreePath("device/setup"), S_OK);
  EXPECT_EQ(panels(), (Calls{"ExpandTreePath device/setup"}));
  (void)labelStatus;
}

TEST_F(FrameControlTest, SdkMembersReachThePanelManager) {
  withDataPath();
  module->Initialize("frame", 1, "", manager.get());
  panels();
  std::int16_t more = 1;
  std::int32_t result = 0;
  EXPECT_EQ(module->OnIdle(3, &more), S_OK);
  EXPECT_EQ(module->QueryDestroyModule("x", &result), S_OK);
  EXPECT_EQ(module->QueryDisconnect(&result), S_OK);
  EXPECT_EQ(module->OnLanguageIDChange("ru"), S_OK);
  Variant list;
  EXPECT_EQ(query<sdk::ISDKModule2>(module)->GetSubModules(&list), E_FAIL)
      << "no module display with a resource library";
  EXPECT_EQ(module->OnFdtPrint("<x/>", &more), S_OK);
  EXPECT_EQ(module->SetPersistentData(Variant(1)), S_OK);
  EXPECT_EQ(panels(), (Calls{"OnIdle 3", "QueryDestroyModule x", "QueryDisconnect",
                             "ChangeLanguage ru", "GetSubModules"}));
}

TEST_F(FrameControlTest, DisconnectActsOnce) {
  withDataPath();
  module->Initialize("frame", 1, "I=1", manager.get());
  panels();
  manager->clearCalls();
  EXPECT_EQ(module->Disconnect(), S_OK);
  EXPECT_EQ(module->Disconnect(), S_OK);
  EXPECT_EQ(panels(), (Calls{"Disconnect 0", "SetSdkContext frame 1 \"I=1\" Nothing"}));
  EXPECT_EQ(std::count_if(manager->calls().begin(), manager->calls().end(),
                          [](const std::string& c) { return c.rfind("Detach", 0) == 0; }),
            3);
  EXPECT_EQ(control->panelManager().lastFocusWindow(), 0u);
}

TEST_F(FrameControlTest, KeysFocusAndMdiActivation) {
  withDataPath();
  module->Initialize("frame", 1, "", manager.get());
  panels();
  EXPECT_EQ(SendMessage(control->hWnd(), WM_KEYDOWN, VK_TAB, 0), 1);
  EXPECT_EQ(SendMessage(control->hWnd(), WM_KEYDOWN, VK_RETURN, 0), 1);
  EXPECT_EQ(SendMessage(control->hWnd(), WM_KEYDOWN, 'A', 0), 0);
  EXPECT_TRUE(panels().empty()) << "keys never reach the panel manager";
  SendMessage(control->hWnd(), WM_KW_SAVELASTACTIVEWND, 0, static_cast<LPARAM>(item(kGroupItem)));
  EXPECT_EQ(control->panelManager().lastFocusWindow(), item(kGroupItem));
  SendMessage(control->hWnd(), WM_KW_ACTIVATEMDICHILD, 0, 0);
  ASSERT_EQ(frameMessages().size(), 1u);
  EXPECT_EQ(frameMessages()[0].second, static_cast<WPARAM>(child))
      << "the MDI child above the site is activated through its parent";
}

TEST_F(FrameControlTest, TheFocusComingFromOutsideGoesToTheRememberedWindowOrTheTree) {
  withDataPath();
  module->Initialize("frame", 1, "", manager.get());
  panels();
  const HWND outside =
      CreateWindowEx(0, "FrameControlTestWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, client);
  SendMessage(control->hWnd(), WM_SETFOCUS, static_cast<WPARAM>(outside), 0);
  EXPECT_EQ(panels(), (Calls{"FocusNavigation"})) << "nothing remembered: the tree";
  const HWND button = CreateWindowEx(0, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0,
                                     40, 20, control->hWnd());
  SendMessage(control->hWnd(), WM_KW_SAVELASTACTIVEWND, 0, static_cast<LPARAM>(button));
  SetFocus(outside);
  SendMessage(control->hWnd(), WM_SETFOCUS, static_cast<WPARAM>(outside), 0);
  EXPECT_EQ(GetFocus(), button) << "the remembered window gets it back";
  EXPECT_TRUE(panels().empty());
  // From a window inside the control nothing is moved.
  SendMessage(control->hWnd(), WM_SETFOCUS, static_cast<WPARAM>(button), 0);
  EXPECT_TRUE(panels().empty());
  // WM_KW_SETFOCUS moves from a button to another window.
  SendMessage(control->hWnd(), WM_KW_SETFOCUS, static_cast<WPARAM>(button),
              static_cast<LPARAM>(button));
  EXPECT_EQ(GetFocus(), button);
}

}  // namespace
