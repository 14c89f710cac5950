// Opening a module display through the panel manager (the single-module start-up opens one):
// a module with a resource library in the library folder gets its own menu and toolbar from
// it, a module without one its description menu with its own window as command window; the
// DTM menu loaded again and the module toolbar reset afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/tests/display_doubles.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/recording_panels.h"
#include "platform/ui/ax_host.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/ui_harness.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;
using Calls = std::vector<std::string>;

bool made(const Calls& calls, std::string_view start) {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const std::string& c) { return c.rfind(start, 0) == 0; });
}

TEST(ModuleDisplayOpening, TakesTheModulesMenuAndToolbarFromItsLibraryOrItsDescription) {
  testing_support::UiHarness ui;
  ui::registerAxHostClass();
  display_testing::ScopedDisplayDoubles modules;
  frame_testing::ScopedPanelDoubles controls;
  display_testing::ResourceModule::libraryPath() = FRAME_TEST_RESOURCES;
  auto manager = makeObject<testing_support::RecordingSdkManager>();
  struct Case {
    std::string_view progId;
    bool ownResources;
  };
  for (const Case& c :
       {Case{display_testing::kResourceModule, true}, Case{display_testing::kPlainModule, false}}) {
    SCOPED_TRACE(std::string(c.progId));
    const HWND control = CreateWindowEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, 0);
    {
      CGuiPanelManager panels;
      ASSERT_EQ(panels.Create(control), S_OK);
      panels.SetSdkContext("frame", 1, "LoadModuleId=solo|ModuleProgId=" + std::string(c.progId),
                           manager.get());
      frame_testing::panelLog().calls.clear();
      EXPECT_EQ(panels.BuildGui("C:\\data", "vadade.xml", "vadadeloc.xml", "en", 1, nullptr, 0),
                E_FAIL);
      const Calls calls = frame_testing::panelLog().calls;
      EXPECT_EQ(PanelManagerProbe::currentModuleDisplay(panels), "solo");
      EXPECT_TRUE(PanelManagerProbe::moduleDisplayActive(panels));
      const HWND window = PanelManagerProbe::displayHost(panels).GetDisplayChildWindow("solo");
      ASSERT_NE(window, 0u);
      const CGuiModuleResources resources =
          PanelManagerProbe::displayHost(panels).GetModuleResources("solo");
      if (c.ownResources) {
        ASSERT_NE(resources.library, 0u) << "the library in the library folder is loaded";
        EXPECT_TRUE(
            made(calls, "LoadModuleMenuH 301 302 " + std::to_string(resources.library) + " info"));
        EXPECT_TRUE(made(calls, "m LoadModuleToolbar 303 " + std::to_string(resources.library) +
                                    " " + std::to_string(window) + " info"));
        EXPECT_FALSE(made(calls, "LoadModuleMenu "));
      } else {
        EXPECT_EQ(resources.library, 0u);
        EXPECT_TRUE(made(calls, "LoadModuleMenu " + std::to_string(window) + " solo"));
        EXPECT_FALSE(made(calls, "LoadModuleMenuH"));
        EXPECT_FALSE(made(calls, "m LoadModuleToolbar"));
      }
      // Back to the DTM's own menu and an empty module toolbar.
      frame_testing::panelLog().calls.clear();
      panels.ReloadDtmMenu();
      panels.ResetModuleToolbar();
      const Calls after = frame_testing::panelLog().calls;
      EXPECT_TRUE(made(after, "LoadDtmMenu none " + std::to_string(control)));
      EXPECT_EQ(PanelManagerProbe::menuHeight(panels), 22) << "the bar's new height is kept";
      EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const std::string& s) {
        return s.find("LoadImageList") != std::string::npos && s.find(" 204 ") != std::string::npos;
      })) << "the module toolbar's pictures";
    }
    DestroyWindow(control);
  }
}

}  // namespace
