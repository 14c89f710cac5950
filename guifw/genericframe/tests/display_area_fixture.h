// The display area of the tests: a control window, two splitter-like windows inside it and, in
// the inner one, the navigation bar and the display host; the doubles, a recording SDK manager
// and a display model.
#pragma once

#include <gtest/gtest.h>

#include "guifw/genericframe/src/display_host.h"
#include "guifw/genericframe/src/navigation_bar.h"
#include "guifw/genericframe/tests/display_doubles.h"
#include "platform/ui/ax_host.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace display_testing {

using Calls = std::vector<std::string>;

class DisplayArea : public ::testing::Test {
 protected:
  DisplayArea() {
    plat::ui::registerAxHostClass();
    static const plat::ATOM atom = plat::RegisterClass({"DisplayAreaTestWindow", &windowProc});
    EXPECT_NE(atom, 0);
    control = plat::CreateWindowEx(0, "DisplayAreaTestWindow", "",
                                   plat::WS_POPUP | plat::WS_VISIBLE, 0, 0, 800, 600, 0);
    outer = child(control);
    inner = child(outer);
    EXPECT_NE(bar.Create(inner), 0u);
    EXPECT_NE(host.Create(inner), 0u);
    plat::MoveWindow(host.window(), 0, 0, 600, 400);
    plat::MoveWindow(bar.window(), 0, 400, 600, 24);
  }
  ~DisplayArea() override {
    try {
      host.DropAll();
    } catch (...) {
    }
    plat::DestroyWindow(control);
  }

  std::int32_t createPage(std::string_view key, std::string* targets = nullptr) {
    std::string t[5];
    if (!targets) targets = t;
    return host.CreatePageDisplay("device", "setup", key, model.get(), nullptr, &targets[0],
                                  &targets[1], &targets[2], &targets[3], &targets[4], manager.get(),
                                  nullptr, nullptr, control, 0, 1, 20011, "bus", 0);
  }
  std::int32_t createModule(std::string_view moduleId, std::string_view progId) {
    return host.CreateModuleDisplay(moduleId, model.get(), manager.get(), 20011, "bus", 0, "en",
                                    progId, progId.empty() ? "" : "init");
  }
  static Calls takeLog() {
    Calls c = displayLog();
    displayLog().clear();
    return c;
  }

  testing_support::UiHarness ui;
  ScopedDisplayDoubles doubles;
  testing_support::TempFolder folder;
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::ComPtr<DisplayModel> model = plat::makeObject<DisplayModel>();
  plat::HWND control = 0, outer = 0, inner = 0;
  frame::CGuiDisplayNavbarHost bar;
  frame::CGuiDisplayHost host{bar};

 private:
  static plat::LRESULT windowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                  plat::LPARAM lParam) {
    return plat::DefWindowProc(h, msg, wParam, lParam);
  }
  static plat::HWND child(plat::HWND parent) {
    return plat::CreateWindowEx(0, "DisplayAreaTestWindow", "", plat::WS_CHILD | plat::WS_VISIBLE,
                                0, 0, 800, 600, parent);
  }
};

}  // namespace display_testing
