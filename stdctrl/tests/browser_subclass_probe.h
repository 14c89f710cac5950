// What the window subclass tests read of the browser subclass, which its page never asks for: the
// document and view windows it subclassed.
#pragma once

#include <vector>

#include "stdctrl/src/browser_subclass.h"

namespace VXRHCRVH__000Ctrl {

struct BrowserSubclassProbe {
  static const std::vector<plat::HWND>& DocumentWindows(const clsIESubclass& s) {
    return s.documents_;
  }
  static const std::vector<plat::HWND>& ViewWindows(const clsIESubclass& s) { return s.views_; }
};

}  // namespace VXRHCRVH__000Ctrl
