// The module tab window: the control's tab control, subclassed, which owns the module trees.
//
// - The trees' reports become messages to the command handler window (sent): a selection with
//   the tree's module as wParam, an expansion or collapse as one message per child of the item
//   and, through children that are not collapsed, per child of theirs, depth-first; nothing
//   while no command handler window is set or no module is active.
// - It consumes WM_SETFOCUS and WM_KILLFOCUS, hands WM_CHAR to the active tree's keys, answers
//   its lists' custom drawing through the list's own tree and passes every other notification
//   (its lists', their tooltips') on, unchanged, to the control window.
// - Module switching: the previous tree hidden, the active one placed inside the tab control
//   above the tabs (or hidden where no room is left) and its tab selected.
#pragma once

#include <memory>
#include <vector>

#include "guifw/base/subclassed_window.h"
#include "guifw/navigation/src/tree_list_ctrl.h"

namespace CRVH__000DtmNavigationCtrl {

// The list window of module m has the identifier kFirstTreeList + m.
inline constexpr int kFirstTreeList = 0x4000;

class ModuleTabWindow final : public GuiFrameworkBase::SubclassedWindow, public TreeReportSink {
 public:
  explicit ModuleTabWindow(plat::HINSTANCE resources);
  ~ModuleTabWindow() override;

  std::vector<std::unique_ptr<CTreeListCtrl>> trees;
  int active = -1;
  int previous = -1;
  plat::HWND commandWindow = 0;
  plat::HIMAGELIST tabImages = 0;

  CTreeListCtrl* tree(int module) const {
    return module >= 0 && module < static_cast<int>(trees.size())
               ? trees[static_cast<std::size_t>(module)].get()
               : nullptr;
  }
  // The tree a list window belongs to (null for another window).
  CTreeListCtrl* treeOfList(plat::HWND list) const;
  int moduleOf(const CTreeListCtrl& tree) const;
  void Activate(int module);
  void Layout();

  void treeReport(CTreeListCtrl& tree, int message, int code, int item) override;
  // A notification of a list (or of its tooltip) the control window was passed, handed to the
  // list's own tree: the selection changes, clicks and tooltip texts (handled: true).
  plat::LRESULT RouteListNotify(plat::NMHDR& header, bool& handled);

 protected:
  bool ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                            plat::LRESULT& result) override;

 private:
  void reportChildren(const CTreeListCtrl& tree, int module, int message, int item);
};

}  // namespace CRVH__000DtmNavigationCtrl
