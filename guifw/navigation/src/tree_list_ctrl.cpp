// A module's tree: items, rows, expansion, collapse, visibility, menu content, selection,
// clicks, keys, custom drawing and the tooltip text.
#include "guifw/navigation/src/tree_list_ctrl.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "guifw/base/language_pick.h"
#include "guifw/basedisplay/logger.h"
#include "guifw/navigation/src/navigation_resources.h"
#include "platform/draw/gdi.h"
#include "platform/draw/text_metric.h"

namespace CRVH__000DtmNavigationCtrl {
namespace {

using namespace plat;

constexpr UINT kSelectedFocused = LVIS_SELECTED | LVIS_FOCUSED;
constexpr int kSignCell = 16;  // the state image's cell left of the icon

// Sets a flag for the scope.
struct FlagScope {
  explicit FlagScope(bool& f) : flag(f), before(f) { flag = true; }
  ~FlagScope() { flag = before; }
  bool& flag;
  bool before;
};
struct CountScope {
  explicit CountScope(int& c) : count(c) { ++count; }
  ~CountScope() { --count; }
  int& count;
};

std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kBlank = " \t\r\n\v\f";
  const auto first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// An element of a table by row and column; nothing when it cannot be fetched.
bool fetch(const SafeArray& a, int row, int column, Variant& out) {
  try {
    out = a.get(row, column);
    return true;
  } catch (const ComError&) {
    return false;
  }
}

// A value as text: a text as it stands, another scalar converted; false when it has none.
bool textOf(const Variant& v, std::string& out) {
  if (v.isString()) {
    out = v.str();
    return true;
  }
  if (v.isArray() || v.isObject() || v.isEmpty() || v.isNull() || v.isError()) return false;
  try {
    out = v.toText();
    return true;
  } catch (const ComError&) {
    return false;
  }
}

bool isVariantTable(const Variant& v) { return v.vt() == (VT_ARRAY | VT_VARIANT); }

}  // namespace

bool isAutomaticIdentifier(std::string_view id) {
  return id.size() > 2 && id[0] == '_' && id[1] == '_' && id[2] >= '0' && id[2] <= '9';
}

CTreeListCtrl::CTreeListCtrl(TreeReportSink& sink, HINSTANCE resources)
    : sink_(sink), resources_(resources) {}

CTreeListCtrl::~CTreeListCtrl() {
  for (TreeAction& a : TreeActionQueue::current().actions)
    if (a.tree == this) a.tree = nullptr;
  if (tooltip_) DestroyWindow(tooltip_);
  if (m_hWnd) DestroyWindow(m_hWnd);
  if (stateImages_) ImageList_Destroy(stateImages_);
  if (bold_) DeleteObject(bold_);
}

bool CTreeListCtrl::Create(HWND parent, int listId) {
  ui::registerListViewClass();
  ui::registerTooltipClass();
  m_hWnd = CreateWindowEx(
      0, kListViewClass, "",
      WS_CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0, 0, 0,
      0, parent, static_cast<UINT_PTR>(listId));
  if (!m_hWnd) return false;
  stateImages_ = ImageList_LoadImage(resources_, kStateImagesBitmap, 16, 1, kPictureMask);
  SendMessage(m_hWnd, LVM_SETIMAGELIST, LVSIL_STATE, static_cast<LPARAM>(stateImages_));
  // One tool, the list window, its text asked of the list's parent as it shows.
  tooltip_ = CreateWindowEx(0, kTooltipClass, "", 0, 0, 0, 0, 0, m_hWnd, 0);
  if (tooltip_) {
    TOOLINFO tool;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = parent;
    tool.uId = static_cast<UINT_PTR>(m_hWnd);
    tool.lpszText = LPSTR_TEXTCALLBACK;
    SendMessage(tooltip_, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessage(tooltip_, TTM_ACTIVATE, TRUE, 0);
  }
  return true;
}

void CTreeListCtrl::InsertColumn(int column, std::string_view heading, int format, int width) {
  if (!m_hWnd) return;
  const std::string text(heading);
  LVCOLUMN c;
  c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  c.fmt = format;
  c.cx = width;
  c.pszText = text.c_str();
  if (SendMessage(m_hWnd, LVM_INSERTCOLUMN, static_cast<WPARAM>(column),
                  reinterpret_cast<LPARAM>(&c)) >= 0)
    ++columns_;
}

bool CTreeListCtrl::SetColumnHeading(int column, std::string_view heading) {
  if (!m_hWnd || column >= columns_) return false;
  const std::string text(heading);
  LVCOLUMN c;
  c.mask = LVCF_TEXT;
  c.pszText = text.c_str();
  return SendMessage(m_hWnd, LVM_SETCOLUMN, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&c)) != 0;
}

void CTreeListCtrl::SetSmallImages(HIMAGELIST images) {
  if (m_hWnd) SendMessage(m_hWnd, LVM_SETIMAGELIST, LVSIL_SMALL, static_cast<LPARAM>(images));
}

int CTreeListCtrl::itemOfRow(int row) const {
  return row >= 0 && row < rowCount() ? rowItems_[static_cast<std::size_t>(row)] : -1;
}

int CTreeListCtrl::selectedRow() const {
  if (!m_hWnd) return -1;
  return static_cast<int>(
      SendMessage(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// ---- Insertion and rows ---------------------------------------------------------------------

int CTreeListCtrl::InsertItem(int parent, std::string_view id, std::string_view label, int icon,
                              int type, bool menuVisible) {
  if (parent != -1 && !isItem(parent)) return -1;
  TreeItem it;
  it.id = std::string(id);
  it.texts[0] = std::string(label);
  it.icon = icon;
  it.type = type;
  it.menuVisible = menuVisible;
  it.parent = parent;
  it.automaticId = isAutomaticIdentifier(id);
  const int handle = itemCount();
  if (parent >= 0) {
    TreeItem& p = items_[static_cast<std::size_t>(parent)];
    it.level = p.level + 1;
    p.children.push_back(handle);
  }
  items_.push_back(std::move(it));
  if (parent >= 0) {
    const TreeItem& p = items_[static_cast<std::size_t>(parent)];
    if (p.children.size() == 1 && p.row >= 0) SetButtonState(parent, kStateCollapsed);
  } else {
    addListRow(handle, rowCount(), kStateEmpty);
  }
  return handle;
}

int CTreeListCtrl::addListRow(int i, int position, int stateImage) {
  if (!m_hWnd) return -1;
  TreeItem& it = items_[static_cast<std::size_t>(i)];
  LVITEM row;
  row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT | LVIF_PARAM | LVIF_STATE;
  row.iItem = position;
  row.pszText = it.texts[0].data();
  row.iImage = it.icon & 0xFF;
  row.iIndent = it.level;
  row.lParam = i;
  row.state = INDEXTOSTATEIMAGEMASK(static_cast<UINT>(stateImage));
  row.stateMask = LVIS_STATEIMAGEMASK;
  const auto r =
      static_cast<int>(SendMessage(m_hWnd, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&row)));
  if (r < 0) return -1;
  rowItems_.insert(rowItems_.begin() + r, i);
  items_[static_cast<std::size_t>(i)].row = r;
  // A new row's further columns are empty: only texts write.
  for (int c = 1; c < 3; ++c)
    if (!items_[static_cast<std::size_t>(i)].texts[c].empty()) showColumn(i, c);
  return r;
}

int CTreeListCtrl::insertRow(int i, int position) {
  const TreeItem& it = items_[static_cast<std::size_t>(i)];
  if (it.row >= 0 || !it.visible || !it.menuVisible) return -1;
  const int state = it.children.empty() ? kStateEmpty
                    : it.collapsed      ? kStateCollapsed
                                        : kStateExpanded;
  return addListRow(i, position, state);
}

int CTreeListCtrl::subtreeInsert(int i, int position) {
  if (items_[static_cast<std::size_t>(i)].row >= 0) return position;
  if (insertRow(i, position) < 0) return position;
  ++position;
  if (items_[static_cast<std::size_t>(i)].collapsed) return position;
  for (std::size_t k = 0; k < items_[static_cast<std::size_t>(i)].children.size(); ++k)
    position = std::max(position,
                        subtreeInsert(items_[static_cast<std::size_t>(i)].children[k], position));
  return position;
}

void CTreeListCtrl::deleteListRow(int row) {
  CountScope deleting(deleting_);
  rowItems_.erase(rowItems_.begin() + row);
  SendMessage(m_hWnd, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
}

void CTreeListCtrl::renumber(int from) {
  for (int r = std::max(from, 0); r < rowCount(); ++r) {
    const int i = rowItems_[static_cast<std::size_t>(r)];
    items_[static_cast<std::size_t>(i)].row = r;
    refreshRow(i);
  }
}

void CTreeListCtrl::refreshRow(int i) {
  for (int c = 0; c < 3; ++c) showColumn(i, c);
}

void CTreeListCtrl::showColumn(int i, int column) {
  const TreeItem& it = items_[static_cast<std::size_t>(i)];
  if (it.row < 0 || !m_hWnd) return;
  std::string text =
      column == 2 ? GuiFrameworkBase::PickLanguageText(it.texts[2], m_language) : it.texts[column];
  LVITEM sub;
  sub.iSubItem = column;
  sub.pszText = text.data();
  SendMessage(m_hWnd, LVM_SETITEMTEXT, static_cast<WPARAM>(it.row), reinterpret_cast<LPARAM>(&sub));
}

void CTreeListCtrl::SetItemText(int i, int column, std::string_view text) {
  if (!isItem(i) || column < 0 || column > 2) return;
  items_[static_cast<std::size_t>(i)].texts[column] = std::string(text);
  showColumn(i, column);
}

void CTreeListCtrl::SetValue(int i, std::string_view value) { SetItemText(i, 1, trimmed(value)); }

void CTreeListCtrl::SetUnit(int i, std::string_view unit) {
  SetItemText(i, 2, GuiFrameworkBase::PickLanguageText(unit, m_language));
}

void CTreeListCtrl::SetIcon(int i, int icon) {
  if (!isItem(i) || items_[static_cast<std::size_t>(i)].row < 0 || !m_hWnd) return;
  TreeItem& it = items_[static_cast<std::size_t>(i)];
  it.icon = icon;
  FlagScope internal(internalUpdate_);
  LVITEM row;
  row.mask = LVIF_TEXT | LVIF_IMAGE;
  row.iItem = it.row;
  row.pszText = it.texts[0].data();
  row.iImage = icon & 0xFF;
  SendMessage(m_hWnd, LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&row));
}

void CTreeListCtrl::setRowState(int row, unsigned state, unsigned mask) {
  LVITEM s;
  s.state = state;
  s.stateMask = mask;
  SendMessage(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&s));
}

void CTreeListCtrl::SetButtonState(int i, int state) {
  if (!isItem(i)) return;
  const TreeItem& it = items_[static_cast<std::size_t>(i)];
  if (it.row < 0 || !m_hWnd) return;
  {
    FlagScope internal(internalUpdate_);
    const int shown = it.children.empty() ? kStateEmpty : state;
    setRowState(it.row, INDEXTOSTATEIMAGEMASK(static_cast<UINT>(shown)), LVIS_STATEIMAGEMASK);
  }
  const int icon = it.icon;
  if (state == kStateCollapsed) {
    if (icon == kIconRootMenuExpanded) SetIcon(i, kIconRootMenu);
    if (icon == kIconMenuExpanded) SetIcon(i, kIconMenu);
  } else if (state == kStateExpanded) {
    if (icon == kIconRootMenu) SetIcon(i, kIconRootMenuExpanded);
    if (icon == kIconMenu) SetIcon(i, kIconMenuExpanded);
  }
}

// ---- Stacked redraw and the action queue ----------------------------------------------------

void CTreeListCtrl::redrawOff() {
  TreeActionQueue& q = TreeActionQueue::current();
  if (q.redrawCounter == 0 && m_hWnd) SendMessage(m_hWnd, WM_SETREDRAW, FALSE, 0);
  ++q.redrawCounter;
}

void CTreeListCtrl::redrawOn() {
  TreeActionQueue& q = TreeActionQueue::current();
  --q.redrawCounter;
  if (q.redrawCounter == 0 && m_hWnd) SendMessage(m_hWnd, WM_SETREDRAW, TRUE, 0);
  if (q.redrawCounter < 0)
    CRVH__000DtmBaseDisplayCtrl::Logger::Log("CTreeListCtrl::SetStackedRedraw Error Counter is %d",
                                             {Variant(q.redrawCounter)});
}

bool CTreeListCtrl::BusyCursorTest() const {
  if (TreeActionQueue::current().redrawCounter == 0 || !m_hWnd) return false;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(m_hWnd, &p);
  RECT c;
  GetClientRect(m_hWnd, &c);
  if (p.x < c.left || p.x >= c.right || p.y < c.top || p.y >= c.bottom) return false;
  SetCursor(LoadCursor(0, IDC_WAIT));
  return true;
}

void CTreeListCtrl::Enqueue(int kind, int item, bool all) {
  if (!isItem(item)) return;
  TreeActionQueue& q = TreeActionQueue::current();
  q.actions.push_back(
      TreeAction{this, kind, item, items_[static_cast<std::size_t>(item)].row, all});
  if (q.actions.size() != 1) return;
  redrawOff();
  if (kind != kActionVisibility) BusyCursorTest();
  try {
    while (!q.actions.empty()) {
      const TreeAction a = q.actions.front();
      if (a.tree) a.tree->Carry(a);
      q.actions.pop_front();
    }
  } catch (...) {
    q.actions.clear();
    redrawOn();
    throw;
  }
  redrawOn();
}

void CTreeListCtrl::Carry(const TreeAction& a) {
  if (!isItem(a.item)) return;
  switch (a.kind) {
    case kActionCollapse: collapse(a.item); break;
    case kActionExpand: expand(a.item, a.all); break;
    case kActionVisibility: reevaluate(a.item); break;
    default: break;
  }
}

void CTreeListCtrl::report(int message, int code, int i) {
  sink_.treeReport(*this, message, code, i);
}

// ---- Expansion, collapse, visibility --------------------------------------------------------

void CTreeListCtrl::expand(int i, bool all) {
  if (items_[static_cast<std::size_t>(i)].row < 0) {
    // Nothing of its subtree can show: only the flags change.
    items_[static_cast<std::size_t>(i)].collapsed = false;
    if (all)
      for (int k = i + 1; k < itemCount() && item(k).level > item(i).level; ++k)
        items_[static_cast<std::size_t>(k)].collapsed = false;
    return;
  }
  redrawOff();
  int position = items_[static_cast<std::size_t>(i)].row;
  const int end = expandFrom(i, position, all);
  renumber(position);
  for (int k = i; k < end && k < itemCount(); ++k)
    if (!items_[static_cast<std::size_t>(k)].collapsed) report(1126, kTreeItemExpandedCode, k);
  redrawOn();
}

int CTreeListCtrl::expandFrom(int i, int& position, bool all) {
  items_[static_cast<std::size_t>(i)].collapsed = false;
  const int level = items_[static_cast<std::size_t>(i)].level;
  int j = i + 1;
  ++position;
  while (j < itemCount() && items_[static_cast<std::size_t>(j)].level > level) {
    TreeItem& c = items_[static_cast<std::size_t>(j)];
    bool inserted = false;
    if (c.parent == i) {
      if (all) c.collapsed = false;
      if (c.row >= 0) {
        // Shown already (an expanded item expanded again): its row is due here.
        inserted = itemOfRow(position) == j;
        if (inserted) c.row = position;
      } else {
        inserted = insertRow(j, position) >= 0;
      }
    }
    // An item that is no child of i (the frame did not insert depth-first) is passed over.
    const TreeItem& now = items_[static_cast<std::size_t>(j)];
    if (inserted && !now.children.empty() && (all || !now.collapsed)) {
      j = expandFrom(j, position, all);
      continue;
    }
    const int skipLevel = now.level;
    for (++j; j < itemCount() && items_[static_cast<std::size_t>(j)].level > skipLevel; ++j) {
    }
    if (inserted) ++position;
  }
  return j;
}

bool CTreeListCtrl::hasHiddenAncestor(int k) const {
  for (k = items_[static_cast<std::size_t>(k)].parent; k >= 0;
       k = items_[static_cast<std::size_t>(k)].parent)
    if (items_[static_cast<std::size_t>(k)].row < 0 ||
        items_[static_cast<std::size_t>(k)].collapsed)
      return true;
  return false;
}

void CTreeListCtrl::dropOrphanRows() {
  int lowest = rowCount();
  for (int r = rowCount() - 1; r >= 0; --r) {
    const int k = rowItems_[static_cast<std::size_t>(r)];
    if (!hasHiddenAncestor(k)) continue;
    items_[static_cast<std::size_t>(k)].row = -1;
    deleteListRow(r);
    lowest = r;
  }
  if (lowest < rowCount()) renumber(lowest);
}

// The rows of the item and its descendants, found by item rather than by place; answers the
// lowest list position it deleted (the row count when it deleted none).
int CTreeListCtrl::deleteRowsAnywhere(int i) {
  int lowest = rowCount();
  const std::vector<int> children = items_[static_cast<std::size_t>(i)].children;
  for (auto c = children.rbegin(); c != children.rend(); ++c)
    lowest = std::min(lowest, deleteRowsAnywhere(*c));
  if (items_[static_cast<std::size_t>(i)].row < 0) return lowest;
  const auto at = std::find(rowItems_.begin(), rowItems_.end(), i);
  items_[static_cast<std::size_t>(i)].row = -1;
  if (at == rowItems_.end()) return lowest;
  const auto position = static_cast<int>(at - rowItems_.begin());
  deleteListRow(position);
  return std::min(lowest, position);
}

int CTreeListCtrl::lastDescendant(int i) const {
  while (!items_[static_cast<std::size_t>(i)].children.empty())
    i = items_[static_cast<std::size_t>(i)].children.back();
  return i;
}

void CTreeListCtrl::collapse(int i) {
  if (items_[static_cast<std::size_t>(i)].row < 0) {
    items_[static_cast<std::size_t>(i)].collapsed = true;
    return;
  }
  int selected = selectedRow();
  if (selected < 0 && m_hWnd)
    selected = static_cast<int>(
        SendMessage(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  const int s = itemOfRow(selected);
  if (s >= 0 && s > i && s <= lastDescendant(i)) SelectItem(i, true);
  redrawOff();
  items_[static_cast<std::size_t>(i)].collapsed = true;
  report(1127, kTreeItemExpandedCode, i);
  const int r = items_[static_cast<std::size_t>(i)].row;
  if (r >= 0) {
    const int level = items_[static_cast<std::size_t>(i)].level;
    int n = 0;
    while (r + 1 + n < rowCount() &&
           items_[static_cast<std::size_t>(rowItems_[static_cast<std::size_t>(r + 1 + n)])].level >
               level) {
      items_[static_cast<std::size_t>(rowItems_[static_cast<std::size_t>(r + 1 + n)])].row = -1;
      ++n;
    }
    for (int k = r + 1 + n; k < rowCount(); ++k)
      items_[static_cast<std::size_t>(rowItems_[static_cast<std::size_t>(k)])].row -= n;
    // Last first: the same rows go, and each deletion moves only the rows below the block.
    for (int k = n; k > 0; --k) deleteListRow(r + k);
    // Rows left below a row that went (the frame did not insert depth-first) go as well.
    dropOrphanRows();
  }
  redrawOn();
}

void CTreeListCtrl::reevaluate(int i) {
  const bool hadRow = items_[static_cast<std::size_t>(i)].row >= 0;
  redrawOff();
  const TreeItem& it = items_[static_cast<std::size_t>(i)];
  const bool shown = it.visible && it.menuVisible;
  if (shown && it.row < 0) {
    const int parent = it.parent;
    if (parent < 0 || (items_[static_cast<std::size_t>(parent)].row >= 0 &&
                       !items_[static_cast<std::size_t>(parent)].collapsed)) {
      int position = rowCount();
      for (int k = i + 1; k < itemCount(); ++k)
        if (items_[static_cast<std::size_t>(k)].row >= 0) {
          position = items_[static_cast<std::size_t>(k)].row;
          break;
        }
      renumber(subtreeInsert(i, position));
    }
  } else if (!shown && it.row >= 0) {
    // From the first row that went: a descendant elsewhere (the frame did not insert
    // depth-first) may lie above the item's own.
    renumber(deleteRowsAnywhere(i));
  }
  redrawOn();
  const TreeItem& after = items_[static_cast<std::size_t>(i)];
  if (!hadRow && after.row >= 0 && after.parent >= 0 &&
      !items_[static_cast<std::size_t>(after.parent)].collapsed) {
    const int parent = after.parent;
    items_[static_cast<std::size_t>(parent)].collapsed = true;
    report(1127, kTreeItemExpandedCode, parent);
    items_[static_cast<std::size_t>(parent)].collapsed = false;
    report(1126, kTreeItemExpandedCode, parent);
  }
}

void CTreeListCtrl::SetValidity(int i, bool valid) { setFlag(i, &TreeItem::valid, valid); }

void CTreeListCtrl::SetDisplayValidity(int i, bool valid) {
  setFlag(i, &TreeItem::displayValid, valid);
}

void CTreeListCtrl::setFlag(int i, bool TreeItem::*flag, bool value) {
  if (!isItem(i)) return;
  TreeItem& it = items_[static_cast<std::size_t>(i)];
  it.*flag = value;
  const bool visible = it.valid && it.displayValid;
  if (visible == it.visible) return;
  it.visible = visible;
  Enqueue(kActionVisibility, i);
}

void CTreeListCtrl::SetMenuVisible(int i, bool visible) {
  if (isItem(i)) setMenuVisible(i, visible);
}

void CTreeListCtrl::setMenuVisible(int i, bool visible) {
  TreeItem& it = items_[static_cast<std::size_t>(i)];
  if (it.menuVisible == visible) return;
  it.menuVisible = visible;
  Enqueue(kActionVisibility, i);
}

// ---- Menu content and conditional labels ----------------------------------------------------

void CTreeListCtrl::ApplyMenu(int m, const Variant& menu) {
  if (!isItem(m) || !isVariantTable(menu)) return;
  const std::vector<int> children = items_[static_cast<std::size_t>(m)].children;
  const bool automatic = std::any_of(children.begin(), children.end(), [this](int c) {
    return items_[static_cast<std::size_t>(c)].automaticId;
  });
  if (automatic) {
    for (int c : children)
      if (items_[static_cast<std::size_t>(c)].type == kItemModule) setMenuVisible(c, true);
    return;
  }
  std::set<std::string> names;
  const SafeArray& a = menu.array();
  const auto rows = static_cast<int>(std::min<std::uint32_t>(a.count(1), 0x7FFFFFFF));
  for (int r = 0; r < rows; ++r) {
    Variant name, flags, kind;
    if (!fetch(a, r, 0, name) || !fetch(a, r, 1, flags)) continue;
    std::string text;
    if (!textOf(name, text) || text.empty()) continue;
    std::int32_t bits = 0;
    try {
      bits = flags.toI4();
    } catch (const ComError&) {
      continue;
    }
    if (bits & 0x4) continue;
    if (!fetch(a, r, 2, kind) || kind.vt() != VT_I2) continue;
    names.insert(std::move(text));
  }
  for (int c : children) {
    const TreeItem& child = items_[static_cast<std::size_t>(c)];
    setMenuVisible(c, child.type == kItemModule || names.count(child.id) != 0);
  }
}

void CTreeListCtrl::SetConditionalLabels(int i, const Variant& labels) {
  if (!isItem(i)) return;
  GuiFrameworkBase::CondLabelMap& map = items_[static_cast<std::size_t>(i)].condLabels;
  map.Clear();
  if (!isVariantTable(labels)) return;
  const SafeArray& a = labels.array();
  const auto rows = static_cast<int>(std::min<std::uint32_t>(a.count(1), 0x7FFFFFFF));
  for (int e = 0; e < rows; ++e) {
    std::string texts[3];
    for (int c = 0; c < 3; ++c) {
      Variant v;
      if (fetch(a, e, c, v)) textOf(v, texts[c]);
    }
    map.Insert(texts[0], texts[1], texts[2]);
  }
}

void CTreeListCtrl::UpdateLabelRef(int i, const Variant& key) {
  if (!isItem(i)) return;
  std::string text;
  if (!textOf(key, text)) return;
  const auto& entries = items_[static_cast<std::size_t>(i)].condLabels.entries();
  const auto found = entries.find(text);
  if (found != entries.end()) SetItemText(i, 0, found->second.label);
}

// ---- Selection and paths --------------------------------------------------------------------

bool CTreeListCtrl::IsSelectable(int k) const {
  if (!isItem(k)) return false;
  for (; k >= 0; k = items_[static_cast<std::size_t>(k)].parent) {
    const TreeItem& it = items_[static_cast<std::size_t>(k)];
    if (it.row < 0 || !it.visible || !it.menuVisible) return false;
  }
  return true;
}

int CTreeListCtrl::SelectItem(int i, bool forward) {
  if (items_.empty() || i < 0) return 0;
  const int last = itemCount() - 1;
  i = std::min(i, last);
  for (int attempt = 0; attempt < 9 && !IsSelectable(i); ++attempt) {
    int a = i;
    while (a >= 0 && !IsSelectable(a)) --a;
    if (a < 0) continue;
    Enqueue(kActionExpand, a);
    SetButtonState(a, kStateExpanded);
  }
  if (forward)
    while (i < last && !IsSelectable(i)) ++i;
  while (i >= 0 && !IsSelectable(i)) --i;
  while (i < last && !IsSelectable(i)) ++i;
  if (!IsSelectable(i) || !m_hWnd) return 0;
  const int row = items_[static_cast<std::size_t>(i)].row;
  setRowState(row, kSelectedFocused, kSelectedFocused);
  SendMessage(m_hWnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  return 1;
}

void CTreeListCtrl::ExpandPath(std::string_view path) {
  bool jump = false;
  if (const auto bar = path.find('|'); bar != std::string_view::npos) {
    jump = path.substr(bar).find("Jump=true") != std::string_view::npos;
    path = path.substr(0, bar);
  }
  std::vector<std::string_view> segments;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (slash > start) segments.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  std::vector<int> resolved;
  int from = 0;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    int match = -1;
    for (int m = from; m < itemCount(); ++m) {
      const TreeItem& it = items_[static_cast<std::size_t>(m)];
      if (it.level < static_cast<int>(k)) break;
      if (it.level == static_cast<int>(k) && it.visible && it.id == segments[k]) {
        match = m;
        break;
      }
    }
    if (match < 0) break;
    resolved.push_back(match);
    from = match + 1;
  }
  CountScope expanding(pathExpansion_);
  for (std::size_t n = 0; n < resolved.size(); ++n) {
    const int m = resolved[n];
    const bool lastOne = n + 1 == resolved.size();
    if (items_[static_cast<std::size_t>(m)].children.empty() && !lastOne) break;
    Enqueue(kActionExpand, m);
    SetButtonState(m, kStateExpanded);
    if (jump && !lastOne) continue;
    report(1125, kTreeSelChangedCode, m);
    const int row = items_[static_cast<std::size_t>(m)].row;
    if (row >= 0 && m_hWnd) {
      setRowState(row, kSelectedFocused, kSelectedFocused);
      SendMessage(m_hWnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    }
  }
}

void CTreeListCtrl::ExpandRoots() {
  if (m_expandLevels <= 0 || itemCount() < 2) return;
  for (int r = 0; r < itemCount(); ++r) {
    const TreeItem& root = items_[static_cast<std::size_t>(r)];
    if (root.level != 0 || root.row < 0) continue;
    bool deeper = false;
    for (int k = r + 1; k < itemCount() && item(k).level > 0 && !deeper; ++k)
      deeper = !item(k).children.empty();
    if (!deeper) continue;
    Enqueue(kActionExpand, r);
    SetButtonState(r, kStateExpanded);
  }
}

// ---- The list's notifications ---------------------------------------------------------------

LRESULT CTreeListCtrl::OnItemChanged(const NMLISTVIEW& nm) {
  if (internalUpdate_ || !m_hWnd) return 0;
  LVITEM row;
  row.mask = LVIF_PARAM;
  row.iItem = nm.iItem;
  if (!SendMessage(m_hWnd, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&row))) return 0;
  const int i = static_cast<int>(row.lParam);
  if (!isItem(i)) return 0;
  if (deleting_ != 0) {
    if (reselectGuard_ != 0) return 0;
    for (int k = lastSelected_; isItem(k); k = items_[static_cast<std::size_t>(k)].parent)
      if (k == i) {
        CountScope guard(reselectGuard_);
        SelectItem(i, false);
        break;
      }
    return 0;
  }
  lastSelected_ = i;
  if (pathExpansion_ == 0 && (nm.uNewState & kSelectedFocused) == kSelectedFocused)
    report(1125, kTreeSelChangedCode, i);
  return 0;
}

void CTreeListCtrl::OnClick(const NMITEMACTIVATE& nm, bool doubleClick) {
  if (nm.iItem < 0 || !m_hWnd) return;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(m_hWnd, &p);
  RECT icon{};
  icon.left = LVIR_ICON;
  if (!SendMessage(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(nm.iItem),
                   reinterpret_cast<LPARAM>(&icon)))
    return;
  const bool counts = (doubleClick || p.x < icon.left) && p.x > icon.left - kSignCell;
  const int i = itemOfRow(nm.iItem);
  if (!counts || !isItem(i) || items_[static_cast<std::size_t>(i)].children.empty()) return;
  if (items_[static_cast<std::size_t>(i)].collapsed) {
    Enqueue(kActionExpand, i);
    SetButtonState(i, kStateExpanded);
  } else {
    Enqueue(kActionCollapse, i);
    SetButtonState(i, kStateCollapsed);
  }
}

void CTreeListCtrl::OnKey(unsigned code) {
  const int row = selectedRow();
  const int i = itemOfRow(row);
  if (!isItem(i)) return;
  const bool collapsed = items_[static_cast<std::size_t>(i)].collapsed;
  const auto expandIt = [&](bool all) {
    Enqueue(kActionExpand, i, all);
    SetButtonState(i, kStateExpanded);
  };
  const auto collapseIt = [&] {
    Enqueue(kActionCollapse, i);
    SetButtonState(i, kStateCollapsed);
  };
  switch (code) {
    case 13:
    case 0x6B:
      if (collapsed) expandIt(false);
      break;
    case 0x6A:
      if (collapsed) expandIt(true);
      break;
    case 0x6D:
    case 0x25:
      if (!collapsed) collapseIt();
      break;
    case 0x27:
      if (collapsed)
        expandIt(false);
      else if (isItem(i + 1) && item(i + 1).level > item(i).level && row + 1 < rowCount())
        setRowState(row + 1, kSelectedFocused, kSelectedFocused);
      break;
    default: break;
  }
}

HFONT CTreeListCtrl::boldFont() {
  if (bold_) return bold_;
  const auto font = static_cast<HFONT>(SendMessage(m_hWnd, WM_GETFONT, 0, 0));
  const FontSpec spec = fontSpecOfObject(font).value_or(FontSpec{});
  LOGFONT lf;
  lf.height = -static_cast<std::int32_t>(spec.sizePoints * 96 / 72 + 0.5);
  lf.weight = 700;
  lf.italic = spec.italic;
  lf.underline = spec.underline;
  lf.strikeOut = spec.strikeOut;
  lf.charset = spec.charset;
  lf.faceName = spec.name;
  bold_ = CreateFontIndirect(lf);
  return bold_;
}

LRESULT CTreeListCtrl::OnCustomDraw(NMLVCUSTOMDRAW& cd) {
  if (cd.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (cd.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || !m_hWnd) return CDRF_DODEFAULT;
  const int i = itemOfRow(static_cast<int>(cd.nmcd.dwItemSpec));
  if (!isItem(i)) return CDRF_DODEFAULT;
  const int icon = items_[static_cast<std::size_t>(i)].icon;
  LRESULT answer = CDRF_DODEFAULT;
  constexpr LRESULT kChanged = CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
  if (icon & 0x100) {
    SelectObject(cd.nmcd.hdc, boldFont());
    answer = kChanged;
  }
  struct Colour {
    int bits;
    COLORREF colour;
  };
  for (const Colour& c : {Colour{0x1000, 0x0000FF}, Colour{0x2000, 0xC08000},
                          Colour{0x3000, 0x00E6FF}, Colour{0x4000, 0xF00000}})
    if ((icon & c.bits) == c.bits) {
      cd.clrText = c.colour;
      answer = kChanged;
    }
  return answer;
}

void CTreeListCtrl::OnGetDispInfo(NMTTDISPINFO& info) {
  info.szText[0] = 0;
  info.lpszText = info.szText;
  if (!m_hWnd) return;
  LVHITTESTINFO hit;
  GetCursorPos(&hit.pt);
  ScreenToClient(m_hWnd, &hit.pt);
  const auto row =
      static_cast<int>(SendMessage(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  const int i = itemOfRow(row);
  if (!isItem(i)) return;
  RECT label{};
  label.left = LVIR_LABEL;
  SendMessage(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&label));
  const std::string& text = items_[static_cast<std::size_t>(i)].texts[0];
  const auto width = static_cast<int>(
      SendMessage(m_hWnd, LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(text.c_str())));
  RECT client;
  GetClientRect(m_hWnd, &client);
  if (client.right >= label.left + width + 4) return;
  // At most what the request's buffer holds, never a character cut in two.
  std::size_t n = std::min(text.size(), sizeof(info.szText) - 1);
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(info.szText, text.data(), n);
  info.szText[n] = 0;
}

}  // namespace CRVH__000DtmNavigationCtrl
