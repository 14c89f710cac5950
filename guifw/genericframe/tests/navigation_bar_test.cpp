// The navigation bar with the toolbar control: its buttons, the logo and the height it needs,
// where the close button goes and what it does, and the wheel passed on to the control window.
#include <gtest/gtest.h>

#include "guifw/genericframe/tests/display_area_fixture.h"
#include "guifw/genericframe/tests/display_host_probe.h"
#include "platform/draw/picture_files.h"

namespace display_testing {
namespace {

using namespace plat;
using frame::DisplayHostProbe;
using NavigationBar = DisplayArea;

constexpr std::uint8_t kEnabled = 4;  // TBSTATE_ENABLED

// A BMP in the test's folder: a red field in a white border (the colour that shows through).
std::string writeLogo(testing_support::TempFolder& folder, const std::string& name, int width,
                      int height) {
  Pixmap p{width, height,
           std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0x00FFFFFFu)};
  for (int y = 2; y < height - 2; ++y)
    for (int x = 2; x < width - 2; ++x)
      p.pixels[static_cast<std::size_t>(y * width + x)] = 0x00FF0000u;
  const auto bytes = writeBmp(p);
  return folder.make(name, std::string(bytes.begin(), bytes.end()));
}

TEST_F(NavigationBar, ButtonsStartDisabledAndAreEnabledOneByOne) {
  ASSERT_TRUE(DisplayHostProbe::toolbar(bar));
  using Enable = HRESULT (frame::CGuiDisplayNavbarHost::*)(bool);
  struct Case {
    Enable enable;
    std::int32_t command;
  };
  for (const Case& c :
       {Case{&frame::CGuiDisplayNavbarHost::EnableHome, frame::kNavigateHome},
        Case{&frame::CGuiDisplayNavbarHost::EnableFirst, frame::kNavigateFirst},
        Case{&frame::CGuiDisplayNavbarHost::EnablePrevious, frame::kNavigatePrevious},
        Case{&frame::CGuiDisplayNavbarHost::EnableNext, frame::kNavigateNext},
        Case{&frame::CGuiDisplayNavbarHost::EnableLast, frame::kNavigateLast}}) {
    SCOPED_TRACE(c.command);
    std::uint8_t state = 0xFF;
    ASSERT_EQ(DisplayHostProbe::toolbar(bar)->GetState(c.command, &state), S_OK);
    EXPECT_EQ(state & kEnabled, 0);
    ASSERT_EQ((bar.*c.enable)(true), S_OK);
    ASSERT_EQ(DisplayHostProbe::toolbar(bar)->GetState(c.command, &state), S_OK);
    EXPECT_EQ(state & kEnabled, kEnabled);
    ASSERT_EQ((bar.*c.enable)(false), S_OK);
    ASSERT_EQ(DisplayHostProbe::toolbar(bar)->GetState(c.command, &state), S_OK);
    EXPECT_EQ(state & kEnabled, 0);
  }
  EXPECT_TRUE(IsWindowVisible(DisplayHostProbe::toolbarContainer(bar)));
  EXPECT_FALSE(IsWindowVisible(DisplayHostProbe::closeButtonWindow(bar))) << "hidden by default";
}

// A logo shows only from a readable picture; the bar needs its height when it is higher.
TEST_F(NavigationBar, NeededHeightIsTheLogosWhenItIsHigher) {
  struct Case {
    std::string path;
    bool shown;
    std::int32_t height;
  };
  const Case cases[] = {
      {"", false, 24},
      {folder.path() + "/missing.bmp", false, 24},
      {folder.make("garbage.bmp", "not a picture"), false, 24},
      {writeLogo(folder, "low.bmp", 30, 16), true, 24},
      {writeLogo(folder, "high.bmp", 30, 40), true, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    bar.Configure(c.path, true, false);
    EXPECT_EQ(DisplayHostProbe::logoShown(bar), c.shown);
    EXPECT_EQ(bar.GetNeededHeight(), c.height);
    EXPECT_EQ(IsWindowVisible(DisplayHostProbe::logo(bar).m_hWnd), c.shown);
  }
}

// The logo path comes from the module's feature under the manager's data path; the buttons
// and the close button follow their features.
TEST_F(NavigationBar, ConfiguredFromTheModuleFeatures) {
  writeLogo(folder, "logo.bmp", 30, 40);
  manager->dataPath(folder.path());
  struct Case {
    std::string logo, buttons, close;
    bool logoShown, buttonsShown, closeShown;
  };
  const Case cases[] = {
      {"", "", "", false, true, false},
      {"logo.bmp", "Disabled", "Disabled", true, false, false},
      {"logo.bmp", "disabled", "1", true, true, true},
      {"missing.bmp", "", "Enabled", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logo + "|" + c.buttons + "|" + c.close);
    model->features["device|HorizontalNavigationLogoLeftPath"] = c.logo;
    model->features["device|HorizontalNavigationNaviBarShow"] = c.buttons;
    model->features["device|HorizontalNavigationCloseButtonShow"] = c.close;
    host.ConfigureNavigationBar(manager.get(), model.get(), "device");
    EXPECT_EQ(DisplayHostProbe::logoShown(bar), c.logoShown);
    EXPECT_EQ(bar.GetNeededHeight(), c.logoShown ? 40 : 24);
    EXPECT_EQ(IsWindowVisible(DisplayHostProbe::toolbarContainer(bar)), c.buttonsShown);
    EXPECT_EQ(IsWindowVisible(DisplayHostProbe::closeButtonWindow(bar)), c.closeShown);
  }
}

// With a logo, a bar too narrow for logo, buttons and close button hides the close button.
TEST_F(NavigationBar, NarrowBarWithLogoHidesTheCloseButton) {
  const std::string logo = writeLogo(folder, "wide.bmp", 200, 20);
  bar.Configure(logo, true, true);
  std::int32_t toolbarWidth = 0, toolbarHeight = 0;
  ASSERT_EQ(DisplayHostProbe::toolbar(bar)->GetMaxSize(&toolbarWidth, &toolbarHeight), S_OK);
  RECT button{};
  GetWindowRect(DisplayHostProbe::closeButtonWindow(bar), &button);
  const int needed = 200 + toolbarWidth + (button.right - button.left);
  struct Case {
    int width;
    bool shown;
  };
  for (const Case& c : {Case{needed + 50, true}, Case{needed - 1, false}, Case{needed, true}}) {
    SCOPED_TRACE(c.width);
    MoveWindow(bar.window(), 0, 400, c.width, 24);
    EXPECT_EQ(IsWindowVisible(DisplayHostProbe::closeButtonWindow(bar)), c.shown);
    if (c.shown) {
      RECT placed{};
      GetWindowRectInParent(DisplayHostProbe::closeButtonWindow(bar), &placed);
      EXPECT_EQ(placed.right, c.width) << "at the right edge";
    }
  }
  bar.Configure("", true, true);
  MoveWindow(bar.window(), 0, 400, 60, 24);
  EXPECT_TRUE(IsWindowVisible(DisplayHostProbe::closeButtonWindow(bar)))
      << "without a logo it stays";
}

TEST_F(NavigationBar, CloseButtonAsksTheManagerToDestroyTheModule) {
  bar.Configure("", true, true);
  ui.click(DisplayHostProbe::closeButtonWindow(bar));
  EXPECT_TRUE(manager->calls().empty()) << "no manager given yet";
  bar.SetSdkManager(static_cast<sdk::ISDKManager*>(manager.get()), "frameModule");
  ui.click(DisplayHostProbe::closeButtonWindow(bar));
  EXPECT_EQ(manager->calls(), (Calls{"DestroyModule frameModule"}));
}

TEST_F(NavigationBar, WheelIsPostedToTheControlWindow) {
  SendMessage(bar.window(), WM_MOUSEWHEEL, 120u << 16, 0x00200010);
  MSG msg{};
  ASSERT_TRUE(PeekMessage(&msg, control, frame::kForwardedMouseWheel, frame::kForwardedMouseWheel,
                          PM_REMOVE));
  EXPECT_EQ(msg.wParam, 120u << 16);
  EXPECT_EQ(msg.lParam, 0x00200010);
}

}  // namespace
}  // namespace display_testing
