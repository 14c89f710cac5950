// What the observation page's tests read of it, which the page itself never hands out: the start
// menu it was given.
#pragma once

#include <string>

#include "stdctrl/observe/src/observe_page.h"

namespace VXRHCRVH__000Ctrl {

struct ObservePageProbe {
  static const std::string& startMenu(const ctrlObserve& p) { return p.menu_; }
};

}  // namespace VXRHCRVH__000Ctrl
