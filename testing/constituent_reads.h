// What a test reads of a hosted user control's constituents by name (the host's answers, the
// extender's Enabled, the object's late-bound properties) and its click on one through the
// harness. A fixture derives from it and answers the constituents' host and the harness.
// userControlBelow finds the user control that holds a constituent of a name among the windows
// below a window (depth first, in window order).
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/ui/control_host.h"
#include "platform/ui/user_control.h"
#include "platform/win/win.h"
#include "testing/ui_harness.h"

namespace testing_support {

class ConstituentReads {
 public:
  virtual ~ConstituentReads() = default;

  plat::Unknown* item(std::string_view name) { return constituents().Item(name); }
  plat::Variant property(std::string_view name, std::string_view member) {
    return plat::getProperty(item(name), member);
  }
  std::string caption(std::string_view name) { return property(name, "Caption").toText(); }
  bool enabled(std::string_view name) {
    return plat::getProperty(constituents().Extender(name).get(), "Enabled").toBool();
  }
  bool visible(std::string_view name) { return constituents().Visible(name); }
  double left(std::string_view name) { return constituents().Left(name); }
  double top(std::string_view name) { return constituents().Top(name); }
  double width(std::string_view name) { return constituents().Width(name); }
  double height(std::string_view name) { return constituents().Height(name); }
  plat::HWND window(std::string_view name) { return constituents().windowOf(name); }
  void click(std::string_view name) { harness().click(window(name), plat::vbLeftButton, 3, 3); }

 protected:
  // The host of the control's constituents, and the harness that clicks.
  virtual plat::ControlHost& constituents() = 0;
  virtual UiHarness& harness() = 0;
};

// The first user control below the window that has a constituent of the name; null when none.
inline plat::UserControl* userControlBelow(plat::HWND h, std::string_view constituent) {
  for (plat::HWND c = plat::GetWindow(h, plat::GW_CHILD); c;
       c = plat::GetWindow(c, plat::GW_HWNDNEXT)) {
    if (plat::UserControl* u = plat::UserControl::fromWindow(c)) {
      bool holds = false;
      plat::ignoreErrors([&] { holds = u->Controls().windowOf(constituent) != 0; });
      if (holds) return u;
    }
    if (plat::UserControl* u = userControlBelow(c, constituent)) return u;
  }
  return nullptr;
}

}  // namespace testing_support
