// The operations: insertions (depth-first or under any item), expansions and collapses by key,
// click and queue, validity, display validity and menu visibility flips, menus and
// conditional labels of any shape, tree paths and selections, module switches; the command
// window hides, shows and expands items while it handles an expansion.
#include "guifw/navigation/fuzz/tree_operations.h"

#include <algorithm>
#include <memory>
#include <string>

#include "guifw/navigation/src/module_tab_window.h"
#include "guifw/navigation/src/navigation_resources.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
#include "testing/manual_clock.h"

namespace navigation_fuzz {
namespace {

using namespace plat;
using namespace CRVH__000DtmNavigationCtrl;

struct Bench;
Bench* current = nullptr;

struct Bench {
  std::unique_ptr<ModuleTabWindow> tabs;
  HWND parent = 0, tab = 0, commands = 0;
  bool depthFirst[2] = {true, true};
  int callbacks = 0;
  std::string_view bytes;
  std::size_t at = 0;

  int next() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : 0; }
  bool more() const { return at < bytes.size(); }
  CTreeListCtrl& tree() { return *tabs->tree(std::max(tabs->active, 0)); }
};

LRESULT parentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NOTIFY && current && current->tabs) {
    bool handled = false;
    const LRESULT r = current->tabs->RouteListNotify(*reinterpret_cast<NMHDR*>(lParam), handled);
    if (handled) return r;
  }
  return DefWindowProc(h, msg, wParam, lParam);
}

// While it handles an expansion report the frame hides one item and expands another.
LRESULT commandProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == 1126 && current && current->callbacks > 0) {
    --current->callbacks;
    CTreeListCtrl* t = current->tabs->tree(static_cast<int>(wParam));
    const int item = static_cast<int>(lParam);
    if (t && t->isItem(item)) {
      t->SetMenuVisible(item, (item & 1) == 0);
      if (t->isItem(item + 1)) t->Enqueue(kActionExpand, item + 1);
    }
    return 0;
  }
  return DefWindowProc(h, msg, wParam, lParam);
}

Variant arbitraryTable(Bench& b) {
  const int kind = b.next() % 4;
  if (kind == 0) return Variant(static_cast<std::int32_t>(b.next()));
  const auto rows = static_cast<std::uint32_t>(b.next() % 5);
  const auto columns = static_cast<std::uint32_t>(b.next() % 4);
  Variant v = kind == 1 ? Variant::array(VT_VARIANT, 0, rows)
                        : Variant::array2(VT_VARIANT, kind == 3 ? 1 : 0, rows, 0, columns);
  SafeArray& a = v.arrayForWrite();
  for (std::size_t k = 0; k < a.size(); ++k) {
    const int pick = b.next();
    switch (pick % 5) {
      case 0: a.setAt(k, Variant("i" + std::to_string(pick % 7))); break;
      case 1: a.setAt(k, Variant(static_cast<std::int16_t>(pick))); break;
      case 2: a.setAt(k, Variant(static_cast<std::int32_t>(pick % 8))); break;
      case 3: a.setAt(k, Variant(std::string(1, static_cast<char>(pick)))); break;
      default: break;
    }
  }
  return v;
}

std::string step(Bench& b) {
  CTreeListCtrl& t = b.tree();
  const int count = t.itemCount();
  const int op = b.next() % 16;
  const int arg = b.next();
  const int item = count ? arg % count : 0;
  const int mod = b.tabs->active;
  switch (op) {
    case 0: t.InsertItem(-1, "i" + std::to_string(arg % 7), "root", arg, 1, arg % 3 != 0); break;
    case 1: {
      // Depth-first: under the last item or one of its ancestors; otherwise under any item.
      int parent = count ? count - 1 : -1;
      if (arg & 0x80) {
        parent = count ? item : -1;
        if (count && parent != count - 1) {
          bool ancestor = false;
          for (int k = count - 1; k >= 0; k = t.item(k).parent) ancestor |= k == parent;
          if (!ancestor) b.depthFirst[mod] = false;
        }
      } else {
        for (int up = arg % 3; up > 0 && parent >= 0; --up) parent = t.item(parent).parent;
      }
      t.InsertItem(parent,
                   arg % 5 == 0 ? "__" + std::to_string(arg % 9) : "i" + std::to_string(arg % 7),
                   "item", arg, arg % 7, arg % 4 != 0);
      break;
    }
    case 2: t.Enqueue(kActionExpand, item, (arg & 1) != 0); break;
    case 3: t.Enqueue(kActionCollapse, item); break;
    case 4: t.SetValidity(item, (arg & 2) != 0); break;
    case 5: t.SetDisplayValidity(item, (arg & 2) != 0); break;
    case 6: t.SetMenuVisible(item, (arg & 2) != 0); break;
    case 7: t.ApplyMenu(item, arbitraryTable(b)); break;
    case 8:
      t.SetConditionalLabels(item, arbitraryTable(b));
      t.UpdateLabelRef(item, Variant("i" + std::to_string(arg % 7)));
      break;
    case 9: {
      std::string path;
      for (int n = arg % 12; n > 0 && b.more(); --n) {
        const int c = b.next() % 10;
        path += c < 7 ? "i" + std::to_string(c) : c == 7 ? "/" : c == 8 ? "|Jump=true" : "x";
        path += '/';
      }
      t.ExpandPath(path);
      break;
    }
    case 10: t.SelectItem(arg % (count + 3), (arg & 1) != 0); break;
    case 11: {
      constexpr unsigned kKeys[] = {13, 0x6B, 0x6A, 0x6D, 0x25, 0x27, 'a'};
      SendMessage(b.tab, WM_CHAR, kKeys[arg % 7], 0);
      break;
    }
    case 12:
      if (t.rowCount()) {
        LVITEM s;
        s.state = s.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessage(t.m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(arg % t.rowCount()),
                    reinterpret_cast<LPARAM>(&s));
      }
      break;
    case 13: b.tabs->Activate(arg % 2); break;
    case 14:
      t.SetIcon(item, arg << 6);
      t.SetValue(item, " " + std::to_string(arg) + " ");
      t.SetUnit(item, "u|de|U");
      break;
    default:
      if (t.isItem(item)) {
        // A click on the sign: what the list's click notification makes of it.
        if (t.item(item).collapsed)
          t.Enqueue(kActionExpand, item);
        else
          t.Enqueue(kActionCollapse, item);
        t.SetButtonState(item, t.item(item).collapsed ? kStateCollapsed : kStateExpanded);
      }
      break;
  }
  b.callbacks = 3;
  if (!TreeActionQueue::current().actions.empty()) return "actions were left in the queue";
  if (TreeActionQueue::current().redrawCounter != 0)
    return "the redraw counter did not return to 0";
  for (int m = 0; m < 2; ++m)
    if (std::string broken = brokenTreeInvariant(*b.tabs->tree(m), b.depthFirst[m]);
        !broken.empty())
      return "module " + std::to_string(m) + ": " + broken;
  return {};
}

}  // namespace

std::string brokenTreeInvariant(const CTreeListCtrl& t, bool depthFirst) {
  const auto listRows = static_cast<int>(SendMessage(t.m_hWnd, LVM_GETITEMCOUNT, 0, 0));
  if (listRows != t.rowCount()) return "the list and the tree count different rows";
  int previous = -1;
  for (int r = 0; r < t.rowCount(); ++r) {
    const int i = t.itemOfRow(r);
    LVITEM row;
    row.mask = LVIF_PARAM;
    row.iItem = r;
    SendMessage(t.m_hWnd, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&row));
    if (row.lParam != i) return "row " + std::to_string(r) + " carries another item's handle";
    if (!t.isItem(i) || t.item(i).row != r)
      return "row " + std::to_string(r) + " is not its item's";
    if (depthFirst && i <= previous) return "row " + std::to_string(r) + " is out of item order";
    previous = i;
  }
  for (int i = 0; i < t.itemCount(); ++i) {
    const TreeItem& it = t.item(i);
    if (it.row >= t.rowCount()) return "item " + std::to_string(i) + " names a row beyond the list";
    if (it.row >= 0 && t.itemOfRow(it.row) != i)
      return "item " + std::to_string(i) + " has a row of another";
    if (it.visible != (it.valid && it.displayValid))
      return "item " + std::to_string(i) + " visibility";
    if (it.row < 0 || it.parent < 0) continue;
    const TreeItem& p = t.item(it.parent);
    if (!it.visible || !it.menuVisible) return "hidden item " + std::to_string(i) + " has a row";
    if (p.row < 0 || p.collapsed)
      return "item " + std::to_string(i) + " has a row below a collapsed or rowless parent";
  }
  return {};
}

std::string runTreeOperations(std::string_view bytes) {
  FixedTextMetric metric;
  ScopedTextMetric scopedMetric(metric);
  testing_support::ScopedManualClock clock(1000);
  ui::registerTabControlClass();
  static const ATOM parentClass = RegisterClass({"TreeOperationsParent", &parentProc});
  static const ATOM commandClass = RegisterClass({"TreeOperationsCommands", &commandProc});
  (void)parentClass, (void)commandClass;
  Bench b;
  b.bytes = bytes;
  current = &b;
  b.parent =
      CreateWindowEx(0, "TreeOperationsParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, 0);
  b.commands = CreateWindowEx(0, "TreeOperationsCommands", "", WS_POPUP, 0, 0, 10, 10, 0);
  b.tab = CreateWindowEx(0, kTabControlClass, "", WS_CHILD | WS_VISIBLE | TCS_BOTTOM, 0, 0, 400,
                         300, b.parent, kTabControlItem);
  b.tabs = std::make_unique<ModuleTabWindow>(NavigationLibraryInstance());
  b.tabs->SubclassWindow(b.tab);
  b.tabs->commandWindow = b.commands;
  std::string broken;
  for (int m = 0; m < 2 && broken.empty(); ++m) {
    auto t = std::make_unique<CTreeListCtrl>(*b.tabs, NavigationLibraryInstance());
    if (!t->Create(b.tab, kFirstTreeList + m)) broken = "no list window";
    t->InsertColumn(0, "Label", LVCFMT_LEFT, 200);
    t->InsertColumn(1, "Value", LVCFMT_RIGHT, 80);
    t->InsertColumn(2, "Unit", LVCFMT_LEFT, 60);
    t->m_language = "de";
    b.tabs->trees.push_back(std::move(t));
    TCITEM tab;
    tab.mask = TCIF_TEXT;
    tab.pszText = m == 0 ? "First" : "Second";
    SendMessage(b.tab, TCM_INSERTITEM, static_cast<WPARAM>(m), reinterpret_cast<LPARAM>(&tab));
  }
  b.tabs->Activate(0);
  while (broken.empty() && b.more()) broken = step(b);
  b.tabs.reset();
  DestroyWindow(b.parent);
  DestroyWindow(b.commands);
  current = nullptr;
  return broken;
}

}  // namespace navigation_fuzz
