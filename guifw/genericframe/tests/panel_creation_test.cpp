// The panel manager's Create when a panel cannot be made: everything made before goes again.
#include <gtest/gtest.h>

#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/recording_panels.h"
#include "platform/ui/ax_host.h"
#include "testing/ui_harness.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;

TEST(PanelCreation, APanelThatCannotBeMadeTakesEveryPanelWithIt) {
  testing_support::UiHarness ui;
  ui::registerAxHostClass();
  const HWND control = CreateWindowEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, 0);
  {
    // Panel controls whose interfaces refuse to be asked for: the first host fails.
    frame_testing::ScopedPanelDoubles refusing(frame_testing::ScopedPanelDoubles::Kind::Refusing);
    CGuiPanelManager panels;
    EXPECT_EQ(panels.Create(control), E_FAIL);
    EXPECT_FALSE(panels.created());
    EXPECT_EQ(PanelManagerProbe::outerSplitter(panels).hWnd(), 0u);
    EXPECT_EQ(PanelManagerProbe::innerSplitter(panels).hWnd(), 0u);
    EXPECT_EQ(GetWindow(control, GW_CHILD), 0u) << "nothing made is left";
  }
  {
    // Panels without their controls are made all the same.
    frame_testing::ScopedPanelDoubles bare(frame_testing::ScopedPanelDoubles::Kind::Bare);
    CGuiPanelManager panels;
    EXPECT_EQ(panels.Create(control), S_OK);
    EXPECT_TRUE(panels.created());
  }
  DestroyWindow(control);
}

}  // namespace
