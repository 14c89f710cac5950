// The trend recorder inside a function window the frame opened: the user control below the
// window that holds a child of the name (the recorder holds its tool buttons).
#pragma once

#include <string_view>

#include "platform/errors/errors.h"
#include "platform/ui/user_control.h"
#include "platform/win/win.h"

namespace trend_window {

inline plat::UserControl* userControlHolding(plat::HWND window, std::string_view child) {
  for (plat::HWND h = plat::GetWindow(window, plat::GW_CHILD); h;
       h = plat::GetWindow(h, plat::GW_HWNDNEXT)) {
    if (plat::UserControl* u = plat::UserControl::fromWindow(h)) {
      bool holds = false;
      plat::ignoreErrors([&] { holds = u->Controls().Item(child) != nullptr; });
      if (holds) return u;
    }
    if (plat::UserControl* below = userControlHolding(h, child)) return below;
  }
  return nullptr;
}

}  // namespace trend_window
