// What the menu bar's tests, fuzz entry and benchmark read of its command table, variables, labels
// and toolbar, which the control itself never asks for.
#pragma once

#include "guifw/menuctrl/src/menu_bar_ctrl.h"

namespace CRVH__000DtmMenuCtrl {

struct MenuBarProbe {
  static const std::vector<MenuCommandEntry>& commandTable(const CMenubarControl& m) {
    return m.table_;
  }
  static const std::vector<std::unique_ptr<MenuVariable>>& menuVariables(const CMenubarControl& m) {
    return m.variables_;
  }
  static std::int32_t barHeight(const CMenubarControl& m) { return m.barHeight_; }
  static plat::HWND toolbarWindow(const CMenubarControl& m) { return m.toolbar_; }
  static const std::map<plat::HMENU, std::string>& labelMap(const CMenubarControl& m) {
    return m.labels_;
  }
};

}  // namespace CRVH__000DtmMenuCtrl
