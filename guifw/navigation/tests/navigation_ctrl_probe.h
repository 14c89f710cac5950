// What the navigation control's white-box tests reach of it, which the frame never does: the tab
// window with its trees, the image lists and whether menu items are shown.
#pragma once

#include <vector>

#include "guifw/navigation/src/navigation_ctrl_object.h"

namespace CRVH__000DtmNavigationCtrl {

struct NavigationCtrlProbe {
  static ModuleTabWindow& tabs(NavigationCtrl& n) { return n.tabs_; }
  static const std::vector<plat::HIMAGELIST>& imageLists(const NavigationCtrl& n) {
    return n.imageLists_;
  }
  static bool showMenuItems(const NavigationCtrl& n) { return n.showMenuItems_; }
};

}  // namespace CRVH__000DtmNavigationCtrl
