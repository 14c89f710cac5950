// The module tab window: the trees, module switching, the trees' reports and the relay of the
// lists' notifications.
#include "guifw/navigation/src/module_tab_window.h"

#include "guifw/navigation/src/navigation_resources.h"
#include "platform/ui/dialog.h"

namespace CRVH__000DtmNavigationCtrl {

using namespace plat;

ModuleTabWindow::ModuleTabWindow(HINSTANCE resources)
    : tabImages(ImageList_LoadImage(resources, kTabImagesBitmap, 16, 1, kPictureMask)) {}

ModuleTabWindow::~ModuleTabWindow() {
  trees.clear();
  if (tabImages) ImageList_Destroy(tabImages);
}

CTreeListCtrl* ModuleTabWindow::treeOfList(HWND list) const {
  if (!list) return nullptr;
  CTreeListCtrl* t = tree(GetDlgCtrlID(list) - kFirstTreeList);
  return t && t->m_hWnd == list ? t : nullptr;
}

int ModuleTabWindow::moduleOf(const CTreeListCtrl& t) const {
  for (std::size_t m = 0; m < trees.size(); ++m)
    if (trees[m].get() == &t) return static_cast<int>(m);
  return -1;
}

void ModuleTabWindow::Activate(int module) {
  if (module == active) return;
  previous = active;
  active = module;
  Layout();
}

void ModuleTabWindow::Layout() {
  if (CTreeListCtrl* p = tree(previous); p && previous != active && p->m_hWnd)
    ShowWindow(p->m_hWnd, SW_HIDE);
  CTreeListCtrl* a = tree(active);
  if (!a || !a->m_hWnd || !m_hWnd) return;
  RECT client{}, first{};
  GetClientRect(m_hWnd, &client);
  SendMessage(m_hWnd, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  const RECT area{client.left + 4, client.top + 4, client.right - 5, first.top - 5};
  if (area.top >= area.bottom || area.left >= area.right) {
    ShowWindow(a->m_hWnd, SW_HIDE);
    return;
  }
  MoveWindow(a->m_hWnd, area.left, area.top, area.width(), area.height());
  ShowWindow(a->m_hWnd, SW_SHOW);
  SendMessage(m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(active), 0);
}

void ModuleTabWindow::treeReport(CTreeListCtrl& t, int message, int code, int item) {
  if (!commandWindow || active < 0) return;
  const int module = moduleOf(t);
  if (module < 0) return;
  if (message == 1125 && code == kTreeSelChangedCode) {
    SendMessage(commandWindow, 1125, static_cast<WPARAM>(module), item);
  } else if ((message == 1126 || message == 1127) && code == kTreeItemExpandedCode) {
    reportChildren(t, module, message, item);
  }
}

void ModuleTabWindow::reportChildren(const CTreeListCtrl& t, int module, int message, int item) {
  if (!t.isItem(item)) return;
  // By index: the frame may add children while it handles a message.
  for (std::size_t k = 0; k < t.item(item).children.size(); ++k) {
    const int child = t.item(item).children[k];
    SendMessage(commandWindow, static_cast<UINT>(message), static_cast<WPARAM>(module), child);
    if (commandWindow && !t.item(child).collapsed) reportChildren(t, module, message, child);
  }
}

LRESULT ModuleTabWindow::RouteListNotify(NMHDR& header, bool& handled) {
  handled = false;
  if (header.code == TTN_GETDISPINFO) {
    if (CTreeListCtrl* t = treeOfList(static_cast<HWND>(header.idFrom))) {
      t->OnGetDispInfo(reinterpret_cast<NMTTDISPINFO&>(header));
      handled = true;
    }
    return 0;
  }
  CTreeListCtrl* t = treeOfList(header.hwndFrom);
  if (!t) return 0;
  switch (header.code) {
    case LVN_ITEMCHANGING:
    case LVN_ITEMCHANGED:
      handled = true;
      return t->OnItemChanged(reinterpret_cast<NMLISTVIEW&>(header));
    case NM_CLICK:
    case NM_DBLCLK:
      handled = true;
      t->OnClick(reinterpret_cast<NMITEMACTIVATE&>(header), header.code == NM_DBLCLK);
      return 0;
    default: return 0;
  }
}

bool ModuleTabWindow::ProcessWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam,
                                           LRESULT& result) {
  switch (msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: result = 1; return true;
    case WM_CHAR:
      if (CTreeListCtrl* a = tree(active)) a->OnKey(static_cast<unsigned>(wParam));
      result = 0;
      return true;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (!header) return false;
      if (header->code == NM_CUSTOMDRAW) {
        if (CTreeListCtrl* t = treeOfList(header->hwndFrom)) {
          result = t->OnCustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
          return true;
        }
      }
      const HWND control = GetParent(m_hWnd);
      result = control ? SendMessage(control, WM_NOTIFY, wParam, lParam) : 0;
      return true;
    }
    default: return false;
  }
}

}  // namespace CRVH__000DtmNavigationCtrl
