// One module's tree: a report list that shows a tree by indenting rows, with label, value and
// unit columns.
//
// - Items are kept in insertion order; an item's handle is its index. An item has a row only
//   while it is visible (valid and display valid) and menu visible and every item up to its
//   root has a row and is expanded; a root gets its row at insertion whatever its flags, until
//   a re-evaluation of its visibility. Rows appear in item order, each row's item data is its
//   item's handle, and every item's row is its list index after each operation.
// - Expansions, collapses and re-evaluations go through the thread's action queue
//   (tree_action_queue.h); the list's redraw is off while they change rows.
// - The tree reports to its sink: kTreeSelChanged with an item that became selected, and
//   kTreeItemExpanded or kTreeItemCollapsed (with the tree-view codes -451 and -455) with an item
//   whose children were shown or hidden.
// - A handle the tree never returned is ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/cond_label_map.h"
#include "guifw/navigation/src/tree_action_queue.h"
#include "platform/automation/variant.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tooltip_window.h"
#include "platform/win/win.h"

namespace CRVH__000DtmNavigationCtrl {

// The codes a tree's reports carry (the tree-view notifications' numbers).
inline constexpr int kTreeSelChangedCode = -451, kTreeItemExpandedCode = -455;
// Icon values the collapse and expansion exchange.
inline constexpr int kIconRootMenu = 0, kIconMenu = 1, kIconRootMenuExpanded = 6,
                     kIconMenuExpanded = 7;
// The item type whose children UpdateMenu always shows.
inline constexpr int kItemModule = 5;
// The state images of a row: the collapsed sign, the expanded sign, none.
inline constexpr int kStateCollapsed = 1, kStateExpanded = 2, kStateEmpty = 3;

class CTreeListCtrl;

// Where a tree's reports go (the module tab window).
class TreeReportSink {
 public:
  // message: 1125, 1126 or 1127; code -451 or -455.
  virtual void treeReport(CTreeListCtrl& tree, int message, int code, int item) = 0;

 protected:
  ~TreeReportSink() = default;
};

struct TreeItem {
  int level = 0;
  int icon = 0;
  std::string texts[3];
  bool collapsed = true;
  std::vector<int> children;
  std::string id;
  bool valid = true;
  bool displayValid = true;
  bool visible = true;
  bool menuVisible = true;
  int parent = -1;
  int row = -1;
  GuiFrameworkBase::CondLabelMap condLabels;
  bool automaticId = false;
  int type = 0;
};

// Whether an identifier is made by the frame: longer than two characters, "__" and a digit.
bool isAutomaticIdentifier(std::string_view id);

class CTreeListCtrl {
 public:
  CTreeListCtrl(TreeReportSink& sink, plat::HINSTANCE resources);
  ~CTreeListCtrl();
  CTreeListCtrl(const CTreeListCtrl&) = delete;
  CTreeListCtrl& operator=(const CTreeListCtrl&) = delete;

  // The list window (hidden, empty) as a child of the parent with that identifier, its state
  // image list and its tooltip; false when the list cannot be made.
  bool Create(plat::HWND parent, int listId);
  plat::HWND m_hWnd = 0;
  plat::HWND tooltip() const { return tooltip_; }

  // --- set-up -----------------------------------------------------------------------------
  void InsertColumn(int column, std::string_view heading, int format, int width);
  bool SetColumnHeading(int column, std::string_view heading);
  void SetSmallImages(plat::HIMAGELIST images);
  std::string m_language;
  std::string m_moduleId;
  int m_expandLevels = 0;

  // --- items --------------------------------------------------------------------------------
  // The new item's handle; -1 when the parent (other than -1) is no item.
  int InsertItem(int parent, std::string_view id, std::string_view label, int icon, int type,
                 bool menuVisible);
  bool isItem(int i) const { return i >= 0 && i < static_cast<int>(items_.size()); }
  int itemCount() const { return static_cast<int>(items_.size()); }
  const TreeItem& item(int i) const { return items_[static_cast<std::size_t>(i)]; }
  int rowCount() const { return static_cast<int>(rowItems_.size()); }
  // The item of a row (-1 for none).
  int itemOfRow(int row) const;

  void SetItemText(int i, int column, std::string_view text);
  void SetValue(int i, std::string_view value);  // trimmed at both ends
  void SetUnit(int i, std::string_view unit);    // the language's part kept
  void SetIcon(int i, int icon);                 // only while the item has a row
  void SetValidity(int i, bool valid);
  void SetDisplayValidity(int i, bool valid);
  void SetMenuVisible(int i, bool visible);
  void ApplyMenu(int i, const plat::Variant& menu);
  void SetConditionalLabels(int i, const plat::Variant& labels);
  void UpdateLabelRef(int i, const plat::Variant& key);

  // --- operations ---------------------------------------------------------------------------
  void Enqueue(int kind, int item, bool all = false);
  // Selects the item or its nearest selectable neighbour: 1 when a row was selected, else 0.
  int SelectItem(int i, bool forward);
  bool IsSelectable(int i) const;
  void ExpandPath(std::string_view path);
  void ExpandRoots();
  // The hourglass while redraw is off and the cursor is over the list: true when it showed.
  bool BusyCursorTest() const;
  // The row's state image (1 collapsed, 2 expanded; 3 without children) with the icon exchange.
  void SetButtonState(int i, int state);

  // --- the list's notifications and keys ----------------------------------------------------
  plat::LRESULT OnItemChanged(const plat::NMLISTVIEW& nm);
  void OnClick(const plat::NMITEMACTIVATE& nm, bool doubleClick);
  void OnKey(unsigned code);
  plat::LRESULT OnCustomDraw(plat::NMLVCUSTOMDRAW& cd);
  void OnGetDispInfo(plat::NMTTDISPINFO& info);

  // The selected row (-1 for none).
  int selectedRow() const;

  void Carry(const TreeAction& action);

 private:
  void redrawOff();
  void redrawOn();
  int addListRow(int i, int position, int stateImage);
  int insertRow(int i, int position);
  int subtreeInsert(int i, int position);
  void deleteListRow(int row);
  void renumber(int from);
  void refreshRow(int i);
  void showColumn(int i, int column);
  void expand(int i, bool all);
  int expandFrom(int i, int& position, bool all);
  void collapse(int i);
  void reevaluate(int i);
  void setMenuVisible(int i, bool visible);
  // Valid or display valid; a change of visible re-evaluates the item.
  void setFlag(int i, bool TreeItem::*flag, bool value);
  void report(int message, int code, int i);
  int lastDescendant(int i) const;
  // Whether an item up the chain has no row or is collapsed.
  bool hasHiddenAncestor(int k) const;
  void dropOrphanRows();
  int deleteRowsAnywhere(int i);
  void setRowState(int row, unsigned state, unsigned mask);
  plat::HFONT boldFont();

  TreeReportSink& sink_;
  plat::HINSTANCE resources_;
  std::vector<TreeItem> items_;
  std::vector<int> rowItems_;  // the item of each list row
  plat::HIMAGELIST stateImages_ = 0;
  plat::HWND tooltip_ = 0;
  plat::HFONT bold_ = 0;
  int deleting_ = 0;
  int reselectGuard_ = 0;
  int pathExpansion_ = 0;
  bool internalUpdate_ = false;
  int lastSelected_ = -1;
  int columns_ = 0;
};

}  // namespace CRVH__000DtmNavigationCtrl
