// The hosts on the real panel controls, registered as a program finds them: the toolbar
// stand-in cut from the library's own pictures with the buttons and states the hosts give it,
// the navigation control given the standard tree pictures, the header and menu bar controls
// hosted and answering.
#include <gtest/gtest.h>

#include "guifw/genericframe/src/frame_hosts.h"
#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/tests/frame_hosts_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/win/win.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace {

using namespace CRVH__000GenericDtmFrame;

class RealPanelHostsTest : public ::testing::Test {
 protected:
  RealPanelHostsTest() {
    parent =
        plat::CreateWindowEx(0, "Static", "", plat::WS_POPUP | plat::WS_VISIBLE, 0, 0, 800, 600, 0);
  }
  ~RealPanelHostsTest() override { plat::DestroyWindow(parent); }

  static std::uint8_t stateOf(KWToolbarControl::IToolbarControl* toolbar, std::int32_t command) {
    std::uint8_t state = 0xFF;
    EXPECT_EQ(toolbar->GetState(command, &state), plat::S_OK) << command;
    return state;
  }
  plat::Unknown* theModel() const {
    return static_cast<CRVH__000GUIXMLREADERLib::IGuiXmlModel*>(model.get());
  }

  testing_support::RegisteredServers servers_{{"KWToolbarControl", "CRVH__000DtmBaseDisplayCtrl",
                                               "CRVH__000DtmNavigationCtrl",
                                               "CRVH__000DtmHeaderCtrl", "CRVH__000DtmMenuCtrl"}};
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::ComPtr<testing_support::ScriptedGuiXmlModel> model =
      plat::makeObject<testing_support::ScriptedGuiXmlModel>();
  plat::HWND parent = 0;
};

TEST_F(RealPanelHostsTest, ToolbarsOnTheStandInCarryTheHostsButtons) {
  CGuiToolbarHost host;
  ASSERT_NE(host.Create(parent), 0u);
  ASSERT_NE(FrameHostsProbe::frameToolbar(host), nullptr);
  ASSERT_NE(FrameHostsProbe::moduleToolbar(host), nullptr);
  // Both started from the library's pictures: the frame toolbar's toggles checked, the module
  // toolbar's placeholder hidden.
  EXPECT_EQ(stateOf(FrameHostsProbe::moduleToolbar(host), kCmdModuleToolbarPlaceholder), 8);
  for (const std::int32_t toggle : {kCmdToggleTree, kCmdToggleHeader, kCmdTogglePictures})
    EXPECT_EQ(stateOf(FrameHostsProbe::frameToolbar(host), toggle), 5) << toggle;
  EXPECT_EQ(stateOf(FrameHostsProbe::frameToolbar(host), kCmdDtmHelp), 4);

  host.SetCheck(kCmdToggleHeader, false);
  host.Enable(kCmdTogglePictures, false);
  host.AddHelpButton(7);
  EXPECT_EQ(stateOf(FrameHostsProbe::frameToolbar(host), kCmdToggleHeader), 4);
  EXPECT_EQ(stateOf(FrameHostsProbe::frameToolbar(host), kCmdTogglePictures) & 4, 0);
  EXPECT_EQ(stateOf(FrameHostsProbe::frameToolbar(host), kCmdUiHelp), 4);

  // Shown with a model, as wide as its buttons, the module toolbar beside it.
  plat::MoveWindow(host.window(), 0, 0, 700, 24);
  ASSERT_TRUE(host.Initialize(theModel()));
  std::int32_t width = 0, height = 0;
  FrameHostsProbe::frameToolbar(host)->GetMaxSize(&width, &height);
  EXPECT_GT(width, 5 * 16);
  plat::RECT frame, module;
  plat::GetWindowRectInParent(FrameHostsProbe::frameToolbarWindow(host), &frame);
  plat::GetWindowRectInParent(FrameHostsProbe::moduleToolbarWindow(host), &module);
  EXPECT_EQ(frame, (plat::RECT{0, 0, width, 24}));
  EXPECT_EQ(module, (plat::RECT{width, 0, 700, 24}));
}

TEST_F(RealPanelHostsTest, NavigationHeaderAndMenuBarAreHosted) {
  CGuiNavigationHost navigation;
  CGuiHeaderHost header;
  CGuiMenubarHost menubar;
  ASSERT_NE(navigation.Create(parent), 0u);
  ASSERT_NE(header.Create(parent), 0u);
  ASSERT_NE(menubar.Create(parent), 0u);
  EXPECT_NE(navigation.control(), nullptr);
  EXPECT_NE(FrameHostsProbe::control(header), nullptr);
  EXPECT_NE(FrameHostsProbe::control(menubar), nullptr);
  EXPECT_EQ(header.hostState(), kHeaderCreated);
  // No module yet: no list window; no layout yet: no height; no accelerators: no key taken.
  EXPECT_EQ(navigation.GetControlWindow(), 0u);
  EXPECT_EQ(header.GetNeededHeight(), 0);
  plat::MSG key{};
  key.message = plat::WM_KEYDOWN;
  key.wParam = 'A';
  EXPECT_FALSE(menubar.ForwardKey(&key));
}

}  // namespace
