// The list box class: rows of items over the shared list, with the window's own vertical
// scroll bar for the rows that do not show.
#include <algorithm>

#include "platform/ui/common_controls.h"
#include "platform/ui/control_class.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/list_items.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

using ui_detail::ListItems;

constexpr ui_detail::ListMessages kListBoxMessages{
    LB_ADDSTRING,       LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
    LB_GETTEXT,         LB_GETTEXTLEN,   LB_GETITEMDATA,  LB_SETITEMDATA,  static_cast<UINT>(-1),
    LB_FINDSTRINGEXACT, LB_ERR};

struct ListBoxState : ui_detail::ControlState {
  ListItems list;
  int top = 0;
  int lastChecked = -1;
  int anchor = -1;
  bool sizing = false;
  bool ready = false;  // past WM_CREATE
  int requested = -1;  // the height the window was given
  int applied = -1;    // the height it has after rounding
  ListBoxState() { foreColor = ui::kWindowTextColor; }
};

bool checkBoxes(HWND h) { return (ui_detail::styleOf(h) & LBS_CHECKBOXES) != 0; }
bool multiSelect(HWND h) {
  return (ui_detail::styleOf(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int rowHeight(HWND h, const ListBoxState& s) {
  return ui::listRowHeight(std::max(1, currentTextMetric().lineHeight(s.font)), checkBoxes(h));
}

int pageRows(HWND h, const ListBoxState& s) {
  RECT c;
  GetClientRect(h, &c);
  return std::max(1, c.height() / rowHeight(h, s));
}

// The scroll bar follows the rows: shown while some are hidden, the top row kept in range.
void syncScroll(HWND h, ListBoxState& s) {
  const int page = pageRows(h, s);
  const int n = s.list.count();
  s.top = std::clamp(s.top, 0, std::max(0, n - page));
  const bool need = n > page;
  if (need != ((ui_detail::styleOf(h) & WS_VSCROLL) != 0)) ShowScrollBar(h, SB_VERT, need);
  if (need) ui_detail::setRowScroll(h, SB_VERT, n, page, s.top);
  InvalidateRect(h, nullptr);
}

// The height follows the styles as they are now: as given, or rounded down to whole rows.
void fitHeight(HWND h, ListBoxState& s) {
  if (s.sizing) return;
  RECT w, c;
  GetWindowRectInParent(h, &w);
  GetClientRect(h, &c);
  if (w.height() != s.applied) s.requested = w.height();  // placed anew
  int want = s.requested;
  const int border = w.height() - c.height(), rows = s.requested - border, row = rowHeight(h, s);
  if (!(ui_detail::styleOf(h) & LBS_NOINTEGRALHEIGHT) && rows > row)
    want = border + rows - rows % row;
  s.applied = want;
  if (want == w.height()) return;
  s.sizing = true;
  MoveWindow(h, w.left, w.top, w.width(), want);
  s.sizing = false;
}

void ensureVisible(HWND h, ListBoxState& s, int i) {
  if (i < 0) return;
  const int page = pageRows(h, s);
  if (i < s.top) s.top = i;
  if (i >= s.top + page) s.top = i - page + 1;
  syncScroll(h, s);
}

void toggleCheck(HWND h, ListBoxState& s, int i) {
  if (!s.list.valid(i)) return;
  auto& item = s.list.items[static_cast<std::size_t>(i)];
  item.checked = !item.checked;
  s.lastChecked = i;
  InvalidateRect(h, nullptr);
  notifyParent(h, LBN_CHECKCHANGE);
}

// The user moved to item i: it becomes the current one (selected alone unless the list keeps
// a multiple selection) and the parent hears of it.
void userSelect(HWND h, ListBoxState& s, int i, bool extend, bool toggle) {
  if (!s.list.valid(i)) return;
  const DWORD style = ui_detail::styleOf(h);
  bool changed = i != s.list.current;
  if (style & LBS_MULTIPLESEL) {
    if (toggle) {
      s.list.items[static_cast<std::size_t>(i)].selected ^= true;
      changed = true;
    }
  } else if (style & LBS_EXTENDEDSEL) {
    if (toggle) {
      s.list.items[static_cast<std::size_t>(i)].selected ^= true;
      s.anchor = i;
    } else {
      if (!extend || s.anchor < 0) s.anchor = i;
      const int lo = std::min(s.anchor, i), hi = std::max(s.anchor, i);
      for (int k = 0; k < s.list.count(); ++k)
        s.list.items[static_cast<std::size_t>(k)].selected = k >= lo && k <= hi;
    }
    changed = true;
  }
  s.list.current = i;
  ensureVisible(h, s, i);
  if (changed) notifyParent(h, LBN_SELCHANGE);
}

void paint(HWND h, ListBoxState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  RECT client;
  GetClientRect(h, &client);
  const COLORREF text =
      resolveColor(IsWindowEnabled(h) ? s.foreColor : static_cast<COLORREF>(ui::kGrayTextColor));
  ui_detail::paintRows(*c, s.list, s.top, rowHeight(h, s), client.width(), s.font, text,
                       checkBoxes(h), multiSelect(h), s.list.current, GetFocus() == h);
  EndPaint(h, ps);
}

bool listKeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

std::optional<LRESULT> message(HWND h, ListBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto& list = s.list;
  const auto index = static_cast<std::int64_t>(static_cast<std::int32_t>(wParam));
  switch (msg) {
    case WM_PAINT: paint(h, s); return 0;
    case WM_SIZE: {
      syncScroll(h, s);
      return ui_detail::controlWindowMessage(h, msg, wParam, lParam, LBN_SETFOCUS, LBN_KILLFOCUS);
    }
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return ui_detail::controlWindowMessage(h, msg, wParam, lParam, LBN_SETFOCUS, LBN_KILLFOCUS);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN: {
      if (ui_detail::controlInput(h, msg, wParam, lParam) != 0 || !IsWindow(h)) return 0;
      const int next = ui_detail::navigate(static_cast<int>(wParam & 0xFF), list.current,
                                           list.count(), pageRows(h, s));
      if (next >= 0) userSelect(h, s, next, listKeyDown(VK_SHIFT), false);
      return 0;
    }
    case WM_CHAR: {
      const LRESULT ch = ui_detail::controlInput(h, msg, wParam, lParam);
      if (ch == 0 || !IsWindow(h)) return 0;
      if (ch == ' ') {
        if (checkBoxes(h))
          toggleCheck(h, s, list.current);
        else if (ui_detail::styleOf(h) & LBS_MULTIPLESEL)
          userSelect(h, s, list.current, false, true);
        return 0;
      }
      userSelect(h, s, list.nextStartingWith(static_cast<char32_t>(ch)), false, false);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      const POINT p = ui_detail::pointOf(lParam);
      const int i = s.top + p.y / rowHeight(h, s);
      if (!list.valid(i)) return 0;
      if (msg == WM_LBUTTONDBLCLK) {
        notifyParent(h, LBN_DBLCLK);
        return 0;
      }
      userSelect(h, s, i, (wParam & MK_SHIFT) != 0,
                 (ui_detail::styleOf(h) & LBS_MULTIPLESEL) || (wParam & MK_CONTROL));
      if (checkBoxes(h) && p.x < ui::kListTextInset + ui::kCheckBoxSize) toggleCheck(h, s, i);
      return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_VSCROLL:
      if (const auto to =
              ui_detail::scrolledRows(h, msg, wParam, s.top, list.count(), pageRows(h, s))) {
        s.top = *to;
        syncScroll(h, s);
      }
      return 0;
    case LB_GETCURSEL: return list.current;
    case LB_SETCURSEL:
      if (index != -1 && !list.valid(index)) return LB_ERR;
      list.current = static_cast<int>(index);
      ensureVisible(h, s, list.current);
      InvalidateRect(h, nullptr);
      return index < 0 ? LB_ERR : index;
    case LB_GETSEL:
      if (!list.valid(index)) return LB_ERR;
      return multiSelect(h) ? list.items[static_cast<std::size_t>(index)].selected
                            : index == list.current;
    case LB_SETSEL: {
      if (!multiSelect(h)) return LB_ERR;
      const auto item = static_cast<std::int64_t>(static_cast<std::int32_t>(lParam));
      if (item != -1 && !list.valid(item)) return LB_ERR;
      for (int k = 0; k < list.count(); ++k)
        if (item == -1 || k == item) list.items[static_cast<std::size_t>(k)].selected = wParam != 0;
      InvalidateRect(h, nullptr);
      return 0;
    }
    case LB_GETSELCOUNT:
      if (!multiSelect(h)) return LB_ERR;
      return std::count_if(list.items.begin(), list.items.end(),
                           [](const ui_detail::ListItem& i) { return i.selected; });
    case LB_GETCHECK:
      return list.valid(index) ? list.items[static_cast<std::size_t>(index)].checked : LB_ERR;
    case LB_SETCHECK:
      if (!list.valid(index)) return LB_ERR;
      list.items[static_cast<std::size_t>(index)].checked = lParam != 0;
      InvalidateRect(h, nullptr);
      return 0;
    case LB_GETLASTCHECKED: return s.lastChecked;
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX:
      if (!list.valid(index)) return LB_ERR;
      s.top = static_cast<int>(index);
      syncScroll(h, s);
      return 0;
    case LB_GETITEMHEIGHT: return rowHeight(h, s);
    default: break;
  }
  const int before = list.count();
  const auto r = ui_detail::listMessage(list, kListBoxMessages, msg, wParam, lParam,
                                        (ui_detail::styleOf(h) & LBS_SORT) != 0, false);
  if (r && list.count() != before) syncScroll(h, s);
  if (r && msg == LB_RESETCONTENT) s.top = 0, syncScroll(h, s);
  return r;
}

LRESULT listBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ui_detail::controlClassProc(
      h, msg, wParam, lParam,
      []() -> std::unique_ptr<ui_detail::ControlState> { return std::make_unique<ListBoxState>(); },
      ui::kWindowColor,
      [](HWND h, ui_detail::ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto& s = static_cast<ListBoxState&>(c);
        if (msg == WM_CREATE) s.ready = true;
        if (s.ready && msg != WM_NCDESTROY && msg != WM_DESTROY) fitHeight(h, s);
        return message(h, s, msg, wParam, lParam);
      });
}

}  // namespace

namespace ui {

ATOM registerListBoxClass() {
  static const ATOM atom = RegisterClass({kListBoxClass, &listBoxProc, CS_DBLCLKS});
  return atom;
}

}  // namespace ui
}  // namespace plat
