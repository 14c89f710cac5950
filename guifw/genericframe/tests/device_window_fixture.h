// The Vireo 3x R2's device window as the command-line frame opens it, headless, for the programs
// that test what it shows and does: an instance on the stand-in frame, offline or connected to
// the emulated device, with the real SDK manager, the description reader and every control the
// window hosts registered for the program; the windows below it found; waits on the manual
// clock; its pictures kept for review.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "testing/function_window_of.h"
#include "testing/sdk_manager_instance.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace device_window_testing {

using namespace testing_support::sdk_instance;

inline constexpr int kOnlineWindow = 20011, kOfflineWindow = 20010;

// The first window below root (root included) that wanted accepts, depth first; 0 for none.
inline plat::HWND firstBelow(plat::HWND root, const std::function<bool(plat::HWND)>& wanted) {
  if (!root) return 0;
  if (wanted(root)) return root;
  for (plat::HWND c : plat::GetChildren(root))
    if (const plat::HWND found = firstBelow(c, wanted)) return found;
  return 0;
}

// Every window below root (root included) that wanted accepts, depth first.
inline std::vector<plat::HWND> windowsBelow(plat::HWND root,
                                            const std::function<bool(plat::HWND)>& wanted) {
  std::vector<plat::HWND> found;
  firstBelow(root, [&](plat::HWND h) {
    if (wanted(h)) found.push_back(h);
    return false;
  });
  return found;
}

// The first window below root of that class and caption (a control's host is captioned with its
// ProgID, a display control's dialog with its variable's name); 0 for none.
inline plat::HWND windowOfClass(plat::HWND root, std::string_view windowClass,
                                std::string_view caption) {
  return firstBelow(root, [&](plat::HWND h) {
    return plat::GetClassName(h) == windowClass && plat::GetWindowText(h) == caption;
  });
}

class DeviceWindowTest : public SdkManagerTest {
 protected:
  static void SetUpTestSuite() {
    registerServers({"CRVH__000GenericDtmFrame", "CRVH__000GuiXmlReader",
                     "CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmNavigationCtrl",
                     "CRVH__000DtmHeaderCtrl", "CRVH__000DtmMenuCtrl", "CRVH__000DtmDisplayDlgCtrl",
                     "CRVH__000DtmStaticDisplayCtrl", "CRVH__000DtmImageCtrl",
                     "CRVH__000DtmEditDisplayCtrl", "CRVH__000DtmEnumDisplayCtrl",
                     "CRVH__000DtmButtonDisplayCtrl", "KWTypeConverter", "KWToolbarControl"});
    SdkManagerTest::SetUpTestSuite();
  }
  ~DeviceWindowTest() override {
    if (window) {
      EXPECT_TRUE(window->release());
      window.reset();
    }
  }

  // The window of the online or the offline function on the instance made so far, as the frame
  // opens it.
  void open(int function) {
    window = testing_support::openFunctionWindow(dtm.get(), frame.get(), function,
                                                 function == kOnlineWindow
                                                     ? "DTM1: Device Window (online)"
                                                     : "DTM1: Device Window (offline)");
  }
  // The online window on an instance connected to the emulated device.
  void openOnline() {
    connectedInstance();
    ASSERT_FALSE(HasFatalFailure());
    open(kOnlineWindow);
  }
  plat::HWND root() { return window ? window->form().hWnd() : 0; }

  // Lets the clock run, a tenth of a second at a time, until the condition holds (at most a
  // minute).
  template <class Condition>
  static bool within(Condition condition) {
    for (int i = 0; i < 600 && !condition(); ++i) plat::pumpMessagesFor(100);
    return condition();
  }
  // Keeps the window's picture for review (FRAME_PNG_DIR, else a scratch folder).
  void picture(const std::string& name) {
    const char* dir = std::getenv("FRAME_PNG_DIR");
    const std::string path = std::string(dir ? dir : scratch.path().c_str()) + "/" + name;
    ui.renderPng(root(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
  }

  testing_support::UiHarness ui;
  testing_support::TempFolder scratch;
  std::unique_ptr<FdtFrame::FunctionWindow> window;
};

}  // namespace device_window_testing
