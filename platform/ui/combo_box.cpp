// The combo box class: a selection field or a child edit field, and the list, dropped down as
// a top-level pop-up window or (CBS_SIMPLE) always shown below the field.
#include <algorithm>

#include "platform/ui/common_controls.h"
#include "platform/ui/control_class.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/edit_control.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/list_items.h"
#include "platform/ui/scale.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

using ui_detail::ListItems;

constexpr ui_detail::ListMessages kComboMessages{
    CB_ADDSTRING,   CB_INSERTSTRING, CB_DELETESTRING,    CB_RESETCONTENT,
    CB_GETCOUNT,    CB_GETLBTEXT,    CB_GETLBTEXTLEN,    CB_GETITEMDATA,
    CB_SETITEMDATA, CB_FINDSTRING,   CB_FINDSTRINGEXACT, CB_ERR};
constexpr std::string_view kComboProp = "PlatUi.Combo";
constexpr UINT kRecapture = WM_USER + 0x7F0;
constexpr UINT_PTR kEditId = 1001, kListBarId = 1002;

struct ComboState : ui_detail::ControlState {
  ListItems list;
  HWND edit = 0;
  HWND popup = 0;
  HWND bar = 0;  // the simple list's scroll bar, made when its rows first overflow
  bool dropped = false;
  int highlight = -1;
  int dropTop = 0;  // the first row shown: of the dropped list, or of the simple one
  bool sizing = false;
  bool settingText = false;
  bool ready = false;  // past WM_CREATE: the edit field may be made
  bool makingEdit = false;
  int requested = -1;  // the height the window was given
  int applied = -1;    // the height it has
  ComboState() { foreColor = ui::kWindowTextColor; }
};

ComboState* comboState(HWND h) {
  const auto* d = ui_detail::findWindowData(h);
  return d ? dynamic_cast<ComboState*>(d->control.get()) : nullptr;
}

DWORD comboType(HWND h) { return ui_detail::styleOf(h) & CBS_TYPEMASK; }
bool locked(HWND h) { return (ui_detail::styleOf(h) & CBS_LOCKED) != 0; }
int lineHeight(const ComboState& s) { return std::max(1, currentTextMetric().lineHeight(s.font)); }
int fieldHeight(const ComboState& s) { return ui::comboHeight(lineHeight(s)); }
int dropRows(const ComboState& s) { return std::clamp(s.list.count(), 1, ui::kComboDropRows); }

// The simple combo's list: below the field, inside its frame, less the scroll bar when shown.
RECT simpleListRect(HWND h, const ComboState& s) {
  RECT c;
  GetClientRect(h, &c);
  const int bar = s.bar && IsWindowVisible(s.bar) ? kWindowScrollBarSize : 0;
  return RECT{1, fieldHeight(s), std::max(1, c.right - 1 - bar),
              std::max(fieldHeight(s), c.bottom - 1)};
}
int simpleRows(HWND h, const ComboState& s) {
  return std::max(1, simpleListRect(h, s).height() / lineHeight(s));
}

// The simple list's scroll bar follows its rows: shown while some are hidden, the first row
// shown kept in range (and moved to show the current item when asked).
void syncSimpleList(HWND h, ComboState& s, bool showCurrentItem = false) {
  if (comboType(h) != CBS_SIMPLE) {
    if (s.bar) ShowWindow(s.bar, SW_HIDE);
    return;
  }
  const int rows = simpleRows(h, s), n = s.list.count();
  if (showCurrentItem && s.list.valid(s.list.current)) {
    if (s.list.current < s.dropTop) s.dropTop = s.list.current;
    if (s.list.current >= s.dropTop + rows) s.dropTop = s.list.current - rows + 1;
  }
  s.dropTop = std::clamp(s.dropTop, 0, std::max(0, n - rows));
  RECT c;
  GetClientRect(h, &c);
  const bool need = n > rows;
  if (need && !s.bar) {
    ui::registerScrollBarClass();
    s.bar = CreateWindowEx(0, kScrollBarClass, "", WS_CHILD | SBS_VERT, 0, 0, 1, 1, h, kListBarId);
  }
  if (s.bar) {
    const RECT want{c.right - 1 - kWindowScrollBarSize, fieldHeight(s), c.right - 1,
                    std::max(fieldHeight(s), c.bottom - 1)};
    RECT at;
    GetWindowRectInParent(s.bar, &at);
    if (at != want) MoveWindow(s.bar, want.left, want.top, want.width(), want.height());
    if (IsWindowVisible(s.bar) != need) ShowWindow(s.bar, need ? SW_SHOW : SW_HIDE);
    if (need) ui_detail::setRowScroll(s.bar, SB_CTL, n, rows, s.dropTop);
  }
  InvalidateRect(h, nullptr);
}

// The field's text shows the current item.
void showCurrent(HWND h, ComboState& s) {
  if (s.edit) {
    s.settingText = true;
    SetWindowText(s.edit, s.list.valid(s.list.current)
                              ? s.list.items[static_cast<std::size_t>(s.list.current)].text
                              : std::string());
    s.settingText = false;
  }
  if (comboType(h) == CBS_SIMPLE) syncSimpleList(h, s, true);
  InvalidateRect(h, nullptr);
}

LRESULT editSubclass(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref);

// The edit field follows the style: there for CBS_SIMPLE and CBS_DROPDOWN, upper case with
// CBS_UPPERCASE, read-only while locked; the window's height follows the font.
void sync(HWND h, ComboState& s) {
  const bool wantEdit = comboType(h) != CBS_DROPDOWNLIST;
  if (wantEdit && !s.edit && !s.makingEdit) {
    ui::registerEditClass();
    s.makingEdit = true;  // the new child's notification comes back here
    s.edit = CreateWindowEx(0, kEditClass, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 10, 10,
                            h, kEditId);
    s.makingEdit = false;
    SetWindowSubclass(s.edit, &editSubclass, 1, static_cast<DWORD_PTR>(h));
    if (auto* ed = ui_detail::findWindowData(s.edit); ed && ed->control) ed->control->font = s.font;
    if (auto* d = ui_detail::findWindowData(h)) ui_detail::windowData(s.edit)->face = d->face;
    showCurrent(h, s);
  } else if (!wantEdit && s.edit) {
    const HWND e = s.edit;
    s.edit = 0;
    DestroyWindow(e);
  }
  if (s.edit) {
    const DWORD es = ui_detail::styleOf(s.edit);
    const DWORD want =
        (ui_detail::styleOf(h) & CBS_UPPERCASE) ? (es | ES_UPPERCASE) : (es & ~ES_UPPERCASE);
    if (want != es) SetWindowLongPtr(s.edit, GWL_STYLE, want);
    if (((es & ES_READONLY) != 0) != locked(h)) SendMessage(s.edit, EM_SETREADONLY, locked(h));
    if (auto* ed = ui_detail::findWindowData(s.edit); ed && ed->control) ed->control->font = s.font;
  }
  RECT c;
  GetClientRect(h, &c);
  const int field = fieldHeight(s);
  if (!s.sizing) {
    // The height follows the font, whatever was set; a simple combo keeps the one given.
    RECT w;
    GetWindowRectInParent(h, &w);
    if (w.height() != s.applied) s.requested = w.height();
    const int want = comboType(h) == CBS_SIMPLE ? s.requested : field;
    s.applied = want;
    if (w.height() != want) {
      s.sizing = true;
      MoveWindow(h, w.left, w.top, w.width(), want);
      s.sizing = false;
      GetClientRect(h, &c);
    }
  }
  if (s.edit) {
    const int button = comboType(h) == CBS_SIMPLE ? 0 : ui::kComboButtonWidth;
    RECT e;
    GetWindowRectInParent(s.edit, &e);
    const int fieldClient = std::min(c.height(), field - (comboType(h) == CBS_SIMPLE ? 0 : 4));
    const RECT want{2, 2, std::max(2, c.width() - button - 1), std::max(2, fieldClient - 1)};
    if (e.left != want.left || e.top != want.top || e.width() != want.width() ||
        e.height() != want.height())
      MoveWindow(s.edit, want.left, want.top, want.width(), want.height());
  }
}

int popupRowHeight(const ComboState& s) { return lineHeight(s); }

void ensureHighlightShown(ComboState& s) {
  const int rows = dropRows(s);
  if (s.highlight >= 0 && s.highlight < s.dropTop) s.dropTop = s.highlight;
  if (s.highlight >= s.dropTop + rows) s.dropTop = s.highlight - rows + 1;
  s.dropTop = std::clamp(s.dropTop, 0, std::max(0, s.list.count() - rows));
  if (s.popup) {
    if (s.list.count() > rows)
      ui_detail::setRowScroll(s.popup, SB_VERT, s.list.count(), rows, s.dropTop);
    InvalidateRect(s.popup, nullptr);
  }
}

LRESULT popupProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

void closeUp(HWND h, ComboState& s) {
  if (!s.dropped) return;
  s.dropped = false;
  if (GetCapture() == s.popup) ReleaseCapture();
  ShowWindow(s.popup, SW_HIDE);
  InvalidateRect(h, nullptr);
  notifyParent(h, CBN_CLOSEUP);
}

void dropDown(HWND h, ComboState& s) {
  if (s.dropped || comboType(h) == CBS_SIMPLE) return;
  notifyParent(h, CBN_DROPDOWN);  // the handler may fill the list
  if (!IsWindow(h)) return;
  static const ATOM atom = RegisterClass({kComboListClass, &popupProc});
  (void)atom;
  if (!s.popup) {
    s.popup = CreateWindowEx(WS_EX_TOPMOST, kComboListClass, "", WS_POPUP, 0, 0, 1, 1, 0);
    SetProp(s.popup, kComboProp, static_cast<LONG_PTR>(h));
    ui_detail::windowData(s.popup)->backColor = resolveColor(ui::kWindowColor);
  }
  const int rows = dropRows(s);
  const bool scroll = s.list.count() > rows;
  SetWindowLongPtr(s.popup, GWL_STYLE, WS_POPUP | WS_BORDER | (scroll ? WS_VSCROLL : 0));
  RECT r;
  GetWindowRect(h, &r);
  const int height = rows * popupRowHeight(s) + 2 * ui::kBorderFlat;
  const ScreenMetrics& screen = screenMetrics();
  int y = r.bottom;
  if (y + height > screen.heightPixels && r.top - height >= 0) y = r.top - height;
  s.highlight = s.list.current;
  s.dropTop = 0;
  s.dropped = true;
  SetWindowPos(s.popup, HWND_TOPMOST, r.left, y, r.width(), height,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  ensureHighlightShown(s);
  SetCapture(s.popup);
  InvalidateRect(h, nullptr);
}

// The user chose item i (a key with the list closed, Enter or a click in the list).
void choose(HWND h, ComboState& s, int i) {
  if (!s.list.valid(i) || i == s.list.current) return;
  s.list.current = i;
  showCurrent(h, s);
  if (s.edit) SendMessage(s.edit, EM_SETSEL, 0, -1);
  notifyParent(h, CBN_SELCHANGE);
}

// A key for the combo (from its own window or its edit field); false when it is not one.
bool comboKey(HWND h, ComboState& s, int vk, bool alt) {
  const bool ro = locked(h);
  if ((vk == VK_F4 && !alt) || (alt && (vk == VK_DOWN || vk == VK_UP))) {
    if (ro) return true;
    if (s.dropped) {
      const int chosen = s.highlight;
      closeUp(h, s);
      choose(h, s, chosen);
    } else {
      dropDown(h, s);
    }
    return true;
  }
  if (s.dropped) {
    switch (vk) {
      case VK_RETURN: {
        const int chosen = s.highlight;
        closeUp(h, s);
        choose(h, s, chosen);
        return true;
      }
      case VK_ESCAPE: closeUp(h, s); return true;
      default: break;
    }
    const int next = ui_detail::navigate(vk, s.highlight, s.list.count(), dropRows(s));
    if (next < 0) return false;
    s.highlight = next;
    ensureHighlightShown(s);
    return true;
  }
  if (s.edit && (vk == VK_HOME || vk == VK_END)) return false;  // the edit field's own
  const int next = ui_detail::navigate(vk, s.list.current, s.list.count(), dropRows(s));
  if (next < 0) return false;
  if (!ro) choose(h, s, next);
  return true;
}

void comboChar(HWND h, ComboState& s, char32_t ch) {
  if (locked(h) || s.edit) return;
  const int saved = s.list.current;
  if (s.dropped) s.list.current = s.highlight;
  const int next = s.list.nextStartingWith(ch);
  s.list.current = saved;
  if (next < 0) return;
  if (s.dropped) {
    s.highlight = next;
    ensureHighlightShown(s);
  } else {
    choose(h, s, next);
  }
}

bool comboKeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

LRESULT editSubclass(HWND e, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
  const auto h = static_cast<HWND>(ref);
  ComboState* s = comboState(h);
  if (s && msg == WM_CHAR) sync(h, *s);  // the combo's styles, read at each use
  if (s && (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN)) {
    const int vk = static_cast<int>(wParam & 0xFF);
    const bool wanted = vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT ||
                        vk == VK_F4 || (s->dropped && (vk == VK_RETURN || vk == VK_ESCAPE));
    if (wanted) {
      if (ui_detail::controlInput(e, msg, wParam, lParam) == 0 && IsWindow(e))
        comboKey(h, *s, vk, msg == WM_SYSKEYDOWN || comboKeyDown(VK_MENU));
      return 0;
    }
  }
  if (s && msg == WM_GETDLGCODE && s->dropped)
    return DefSubclassProc(e, msg, wParam, lParam) | DLGC_WANTALLKEYS;
  if (s && msg == WM_KILLFOCUS && static_cast<HWND>(wParam) != h) closeUp(h, *s);
  return DefSubclassProc(e, msg, wParam, lParam);
}

void paintButton(Canvas& c, const RECT& r, bool pressed) {
  c.fillRect(r, resolveColor(ui::kFaceColor));
  c.edge(r, !pressed);
  const int cx = (r.left + r.right) / 2 + (pressed ? 1 : 0);
  const int cy = (r.top + r.bottom) / 2 - 1 + (pressed ? 1 : 0);
  c.setPen(Pen{resolveColor(ui::kButtonTextColor), 1, PS_SOLID});
  for (int k = 0; k < 4; ++k) c.line(POINT{cx - 3 + k, cy + k}, POINT{cx + 4 - k, cy + k});
}

void paint(HWND h, ComboState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  RECT client;
  GetClientRect(h, &client);
  const bool focused = GetFocus() == h;
  const COLORREF text =
      resolveColor(IsWindowEnabled(h) ? s.foreColor : static_cast<COLORREF>(ui::kGrayTextColor));
  const DWORD type = comboType(h);
  const int field = std::min(client.height(), fieldHeight(s) - 4);
  if (type != CBS_SIMPLE)
    paintButton(*c, RECT{client.right - ui::kComboButtonWidth, 0, client.right, field}, s.dropped);
  if (type == CBS_DROPDOWNLIST) {
    const RECT area{1, 1, client.right - ui::kComboButtonWidth - 1, field - 1};
    if (focused && !s.dropped) c->fillRect(area, resolveColor(ui::kSelectionColor));
    c->setFont(s.font);
    c->setBkMode(TRANSPARENT);
    c->setTextColor(focused && !s.dropped ? resolveColor(ui::kSelectionTextColor) : text);
    if (s.list.valid(s.list.current))
      c->textOut(POINT{ui::kListTextInset + 1, (field - lineHeight(s)) / 2},
                 s.list.items[static_cast<std::size_t>(s.list.current)].text);
    if (focused) c->focusRect(area);
  }
  if (type == CBS_SIMPLE) {
    c->frameRect(RECT{0, fieldHeight(s) - 2, client.right, client.bottom},
                 resolveColor(ui::kShadowColor));
    c->setFont(s.font);
    c->setBkMode(TRANSPARENT);
    const RECT rows = simpleListRect(h, s);
    for (int i = s.dropTop; i < s.list.count(); ++i) {
      const int y = rows.top + (i - s.dropTop) * lineHeight(s);
      if (y >= rows.bottom) break;
      const bool lit = i == s.list.current;
      if (lit)
        c->fillRect(RECT{rows.left, y, rows.right, y + lineHeight(s)},
                    resolveColor(ui::kSelectionColor));
      c->setTextColor(lit ? resolveColor(ui::kSelectionTextColor) : text);
      c->textOut(POINT{ui::kListTextInset, y}, s.list.items[static_cast<std::size_t>(i)].text);
    }
  }
  EndPaint(h, ps);
}

LRESULT popupProc(HWND p, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto h = static_cast<HWND>(GetProp(p, kComboProp));
  ComboState* s = h ? comboState(h) : nullptr;
  if (!s) return DefWindowProc(p, msg, wParam, lParam);
  RECT client;
  GetClientRect(p, &client);
  const int row = popupRowHeight(*s);
  const POINT at = ui_detail::pointOf(lParam);
  const bool inRows = at.x >= 0 && at.x < client.right && at.y >= 0 && at.y < client.bottom;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (Canvas* c = BeginPaint(p, &ps)) {
        ui_detail::paintRows(*c, s->list, s->dropTop, row, client.width(), s->font,
                             resolveColor(s->foreColor), false, false, s->highlight, false);
        // The list's edge, over its rows: nothing draws a top-level window's frame on a
        // screen, and the list lies on the rows of the page below it.
        c->frameRect(client, GetSysColor(COLOR_WINDOWFRAME));
        ui_detail::drawOwnScrollBars(p, *c);
        EndPaint(p, ps);
      }
      return 0;
    }
    case WM_NCHITTEST: return HTCLIENT;
    case WM_MOUSEMOVE:
      if (inRows) {
        const int i = s->dropTop + at.y / row;
        if (s->list.valid(i) && i != s->highlight) {
          s->highlight = i;
          InvalidateRect(p, nullptr);
        }
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      RECT w;
      GetWindowRect(p, &w);
      POINT screen = at;
      ClientToScreen(p, &screen);
      const bool inWindow =
          screen.x >= w.left && screen.x < w.right && screen.y >= w.top && screen.y < w.bottom;
      if (!inWindow) {  // a press outside closes the list; one on the combo's field too
        closeUp(h, *s);
        return 0;
      }
      if (!inRows && at.x >= client.right) {  // the scroll bar
        const int rows = dropRows(*s);
        if (at.y < kWindowScrollBarSize)
          --s->dropTop;
        else if (at.y >= client.bottom - kWindowScrollBarSize)
          ++s->dropTop;
        else
          s->dropTop += at.y < client.bottom / 2 ? -rows : rows;
        const int keep = s->highlight;
        s->highlight = -1;
        ensureHighlightShown(*s);
        s->highlight = keep;
      }
      return 0;
    }
    case WM_LBUTTONUP:
      if (inRows) {
        const int i = s->dropTop + at.y / row;
        closeUp(h, *s);
        choose(h, *s, i);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (s->dropped) PostMessage(p, kRecapture);
      return 0;
    case kRecapture:
      if (s->dropped && GetCapture() != p) SetCapture(p);
      return 0;
    default: return DefWindowProc(p, msg, wParam, lParam);
  }
}

std::optional<LRESULT> message(HWND h, ComboState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto& list = s.list;
  const auto index = static_cast<std::int64_t>(static_cast<std::int32_t>(wParam));
  switch (msg) {
    case WM_PAINT: paint(h, s); return 0;
    case WM_SIZE:
    case WM_ENABLE:
      if (msg == WM_SIZE) syncSimpleList(h, s);
      InvalidateRect(h, nullptr);
      return ui_detail::controlWindowMessage(h, msg, wParam, lParam, CBN_SETFOCUS, CBN_KILLFOCUS);
    case WM_SETFOCUS:
      if (s.edit) {
        SetFocus(s.edit);
        SendMessage(s.edit, EM_SETSEL, 0, -1);
        return 0;
      }
      return ui_detail::controlWindowMessage(h, msg, wParam, lParam, CBN_SETFOCUS, CBN_KILLFOCUS);
    case WM_KILLFOCUS:
      if (s.edit) return 0;
      closeUp(h, s);
      return ui_detail::controlWindowMessage(h, msg, wParam, lParam, CBN_SETFOCUS, CBN_KILLFOCUS);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_COMMAND:
      if (static_cast<HWND>(lParam) == s.edit && s.edit) {
        switch (HIWORD(wParam)) {
          case EN_CHANGE:
            if (!s.settingText) notifyParent(h, CBN_EDITCHANGE);
            break;
          case EN_SETFOCUS: notifyParent(h, CBN_SETFOCUS); break;
          case EN_KILLFOCUS: notifyParent(h, CBN_KILLFOCUS); break;
          default: break;
        }
        return 0;
      }
      return std::nullopt;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (ui_detail::controlInput(h, msg, wParam, lParam) != 0 || !IsWindow(h)) return 0;
      if (!comboKey(h, s, static_cast<int>(wParam & 0xFF),
                    msg == WM_SYSKEYDOWN || comboKeyDown(VK_MENU)) &&
          msg == WM_SYSKEYDOWN)
        return DefWindowProc(h, msg, wParam, lParam);
      return 0;
    case WM_CHAR:
      if (const LRESULT ch = ui_detail::controlInput(h, msg, wParam, lParam); ch && IsWindow(h))
        comboChar(h, s, static_cast<char32_t>(ch));
      return 0;
    case WM_LBUTTONDOWN: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h) || locked(h)) return 0;
      const POINT p = ui_detail::pointOf(lParam);
      if (comboType(h) == CBS_SIMPLE) {
        const RECT rows = simpleListRect(h, s);
        if (p.y >= rows.top && p.y < rows.bottom && p.x < rows.right)
          choose(h, s, s.dropTop + (p.y - rows.top) / lineHeight(s));
        return 0;
      }
      RECT c;
      GetClientRect(h, &c);
      if (comboType(h) == CBS_DROPDOWNLIST || p.x >= c.right - ui::kComboButtonWidth) {
        if (s.dropped)
          closeUp(h, s);
        else
          dropDown(h, s);
      }
      return 0;
    }
    case WM_MOUSEWHEEL:
      if (s.dropped) {
        const int notches = static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA;
        const int keep = s.highlight;
        s.highlight = -1;
        s.dropTop -= 3 * notches;
        ensureHighlightShown(s);
        s.highlight = keep;
        return 0;
      }
      if (comboType(h) == CBS_SIMPLE) {
        s.dropTop -= 3 * (static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA);
        syncSimpleList(h, s);
        return 0;
      }
      return std::nullopt;
    case WM_VSCROLL: {
      if (!s.bar || static_cast<HWND>(lParam) != s.bar) return std::nullopt;
      const int rows = simpleRows(h, s);
      if (const auto to =
              ui_detail::scrolledPosition(s.bar, SB_CTL, static_cast<int>(LOWORD(wParam)),
                                          s.dropTop, 1, rows, s.list.count() - rows)) {
        s.dropTop = *to;
        syncSimpleList(h, s);
      }
      return 0;
    }
    case WM_SETTEXT:
      if (s.edit) return SendMessage(s.edit, msg, wParam, lParam);
      return std::nullopt;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      if (s.edit) return SendMessage(s.edit, msg, wParam, lParam);
      const std::string t =
          list.valid(list.current) ? list.items[static_cast<std::size_t>(list.current)].text : "";
      if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(t.size());
      if (!lParam || wParam == 0) return 0;
      const std::size_t n = std::min<std::size_t>(t.size(), wParam - 1);
      t.copy(reinterpret_cast<char*>(lParam), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case CB_GETCURSEL: return list.current;
    case CB_SETCURSEL:
      if (index != -1 && !list.valid(index)) {
        list.current = -1;
        showCurrent(h, s);
        return CB_ERR;
      }
      list.current = static_cast<int>(index);
      showCurrent(h, s);
      return index < 0 ? CB_ERR : index;
    case CB_SHOWDROPDOWN:
      if (wParam)
        dropDown(h, s);
      else
        closeUp(h, s);
      return 1;
    case CB_GETDROPPEDSTATE: return s.dropped ? 1 : 0;
    default: break;
  }
  const int current = list.current;
  const auto r = ui_detail::listMessage(list, kComboMessages, msg, wParam, lParam,
                                        (ui_detail::styleOf(h) & CBS_SORT) != 0,
                                        (ui_detail::styleOf(h) & CBS_UPPERCASE) != 0);
  if (r && list.current != current) showCurrent(h, s);
  if (r && msg == CB_RESETCONTENT) showCurrent(h, s);
  if (r && s.dropped) ensureHighlightShown(s);
  if (r && comboType(h) == CBS_SIMPLE) syncSimpleList(h, s);
  return r;
}

LRESULT comboProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ui_detail::controlClassProc(
      h, msg, wParam, lParam,
      []() -> std::unique_ptr<ui_detail::ControlState> { return std::make_unique<ComboState>(); },
      ui::kWindowColor,
      [](HWND h, ui_detail::ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto& s = static_cast<ComboState&>(c);
        if (msg == WM_NCDESTROY) {
          if (s.popup) DestroyWindow(s.popup);
          s.popup = 0;
          return std::optional<LRESULT>();
        }
        if (msg == WM_CREATE) {
          s.ready = true;
          // WS_VSCROLL asks for a scroll bar of the drop-down list, which shows one whenever its
          // rows overflow; the combo's own window has none.
          if (const auto style = GetWindowLongPtr(h, GWL_STYLE); style & WS_VSCROLL)
            SetWindowLongPtr(h, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VSCROLL));
        }
        if (msg == WM_SETFONT) {  // the edit field and the height follow the font at once
          const auto r = ui_detail::fontMessage(h, msg, wParam, lParam);
          if (s.ready) sync(h, s);
          return r;
        }
        if (s.ready) sync(h, s);
        return message(h, s, msg, wParam, lParam);
      });
}

}  // namespace

namespace ui {

ATOM registerComboBoxClass() {
  static const ATOM atom = RegisterClass({kComboBoxClass, &comboProc, CS_DBLCLKS});
  return atom;
}

}  // namespace ui
}  // namespace plat
