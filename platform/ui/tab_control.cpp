// The tab control class: a header of tabs in rows and the client area inside its frame.
#include <algorithm>

#include "platform/ui/common_controls.h"
#include "platform/ui/control_class.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

struct Tab {
  std::string text;
  int image = -1;
  LPARAM param = 0;
};

struct TabState : ui_detail::ControlState {
  std::vector<Tab> tabs;
  int current = -1;
  HIMAGELIST images = 0;
  int fixedWidth = 0;
  // The layout: each tab's rectangle and the rows, valid until something changes.
  std::vector<RECT> rects;
  int rows = 1;
  // A single row too long for the strip: the scroll arrows, the first tab shown and its bound.
  bool arrows = false;
  int first = 0, lastFirst = 0;
  bool laidOut = false;
  int width = -1, height = -1, laidCurrent = -1;
  DWORD style = 0;
  FontSpec laidFont;
  TabState() { foreColor = ui::kButtonTextColor; }
};

int lineHeight(const TabState& s) { return std::max(1, currentTextMetric().lineHeight(s.font)); }

void layout(HWND h, TabState& s) {
  RECT c;
  GetClientRect(h, &c);
  const DWORD style = ui_detail::styleOf(h);
  if (s.laidOut && c.width() == s.width && c.height() == s.height && style == s.style &&
      s.font == s.laidFont && s.current == s.laidCurrent)
    return;
  s.width = c.width();
  s.height = c.height();
  s.style = style;
  s.laidFont = s.font;
  const bool selectionMoved = s.current != s.laidCurrent;
  s.laidCurrent = s.current;
  const int rowHeight = ui::tabRowHeight(lineHeight(s));
  int imageWidth = 0;
  if (s.images) ImageList_GetIconSize(s.images, &imageWidth, nullptr);
  const int right = c.width() - ui::kTabClientInset;
  s.rects.assign(s.tabs.size(), RECT{});
  int x = ui::kTabClientInset, row = 0;
  for (std::size_t i = 0; i < s.tabs.size(); ++i) {
    const int captionWidth = currentTextMetric().lineWidth(s.font, s.tabs[i].text);
    const int w = (style & TCS_FIXEDWIDTH) && s.fixedWidth > 0
                      ? s.fixedWidth
                      : ui::tabWidth(captionWidth, s.tabs[i].image >= 0 ? imageWidth : 0);
    if ((style & TCS_MULTILINE) && x > ui::kTabClientInset && x + w > right) {
      ++row;
      x = ui::kTabClientInset;
    }
    s.rects[i] = RECT{x, row, x + w, row};  // rows placed below, once their count is known
    x += w;
  }
  s.rows = row + 1;
  // Justified rows: every full row but the last is stretched to the strip's width, its spare
  // pixels shared out from the left.
  if ((style & TCS_MULTILINE) && !(style & (TCS_RAGGEDRIGHT | TCS_FIXEDWIDTH))) {
    std::size_t first = 0;
    while (first < s.rects.size() && s.rects[first].top < s.rows - 1) {
      std::size_t end = first;
      while (end < s.rects.size() && s.rects[end].top == s.rects[first].top) ++end;
      const int tabs = static_cast<int>(end - first);
      const int spare = std::max(0, right - s.rects[end - 1].right);
      int shift = 0;
      for (std::size_t i = first; i < end; ++i) {
        const int k = static_cast<int>(i - first);
        const int grow = spare / tabs + (k < spare % tabs ? 1 : 0);
        s.rects[i].left += shift;
        shift += grow;
        s.rects[i].right += shift;
      }
      first = end;
    }
  }
  const bool bottom = (style & TCS_BOTTOM) != 0;
  s.arrows = !(style & TCS_MULTILINE) && !s.rects.empty() && s.rects.back().right > right;
  if (!s.arrows) {
    s.first = s.lastFirst = 0;
  } else {
    const int room = c.width() - 2 * ui::kTabArrowWidth - ui::kTabClientInset;
    const int last = static_cast<int>(s.rects.size()) - 1;
    const auto span = [&](int from, int to) {
      return s.rects[static_cast<std::size_t>(to)].right -
             s.rects[static_cast<std::size_t>(from)].left;
    };
    s.lastFirst = last;
    while (s.lastFirst > 0 && span(s.lastFirst - 1, last) <= room) --s.lastFirst;
    if (selectionMoved && s.current >= 0 && s.current <= last) {
      if (s.current < s.first) s.first = s.current;
      while (s.first < s.current && span(s.first, s.current) > room) ++s.first;
    }
    s.first = std::clamp(s.first, 0, s.lastFirst);
    const int shift = s.rects[static_cast<std::size_t>(s.first)].left - ui::kTabClientInset;
    for (RECT& r : s.rects) r.left -= shift, r.right -= shift;
  }
  // The selected tab's row lies next to the client area, the rows keeping their cyclic order.
  const int selectedRow = s.current >= 0 && s.current < static_cast<int>(s.rects.size())
                              ? s.rects[static_cast<std::size_t>(s.current)].top
                              : 0;
  for (RECT& r : s.rects) {
    const int rowIndex = (r.top - selectedRow + s.rows) % s.rows;
    const int top = bottom ? c.height() - ui::kTabRaise - (rowIndex + 1) * rowHeight
                           : ui::kTabRaise + (s.rows - 1 - rowIndex) * rowHeight;
    r.top = top;
    r.bottom = top + rowHeight;
  }
  s.laidOut = true;
}

// The pair of scroll arrows at the end of the single row (the left one first half).
RECT arrowsRect(const TabState& s, int width) {
  const RECT& row = s.rects.front();
  const int top = row.top + (row.bottom - row.top - ui::kTabArrowWidth) / 2;
  return RECT{width - 2 * ui::kTabArrowWidth, top, width, top + ui::kTabArrowWidth};
}

void relayout(HWND h, TabState& s) {
  s.laidOut = false;
  InvalidateRect(h, nullptr);
}

RECT clientArea(HWND h, TabState& s, const RECT& window) {
  layout(h, s);
  const RECT a = ui::tabClientArea(window.width(), window.height(), s.rows, lineHeight(s),
                                   (ui_detail::styleOf(h) & TCS_BOTTOM) != 0);
  return RECT{window.left + a.left, window.top + a.top, window.left + a.right,
              window.top + a.bottom};
}

NMHDR header(HWND h, UINT code) {
  return NMHDR{h, static_cast<UINT_PTR>(GetWindowLongPtr(h, GWLP_ID)), code};
}

// The user selects tab i: the parent may refuse it first.
void userSelect(HWND h, TabState& s, int i) {
  if (i < 0 || i >= static_cast<int>(s.tabs.size()) || i == s.current) return;
  const HWND parent = GetParent(h);
  NMHDR asking = header(h, TCN_SELCHANGING);
  if (parent && SendMessage(parent, WM_NOTIFY, asking.idFrom, reinterpret_cast<LPARAM>(&asking)))
    return;
  if (!IsWindow(h)) return;
  s.current = i;
  InvalidateRect(h, nullptr);
  NMHDR changed = header(h, TCN_SELCHANGE);
  if (parent) SendMessage(parent, WM_NOTIFY, changed.idFrom, reinterpret_cast<LPARAM>(&changed));
}

void paint(HWND h, TabState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  layout(h, s);
  RECT client;
  GetClientRect(h, &client);
  const DWORD style = ui_detail::styleOf(h);
  const bool buttons = (style & (TCS_BUTTONS | TCS_FLATBUTTONS)) != 0;
  const bool bottom = (style & TCS_BOTTOM) != 0;
  const RECT area = clientArea(h, s, client);
  if (!buttons) {
    c->edge(RECT{0, bottom ? 0 : area.top - ui::kTabClientInset, client.right,
                 bottom ? area.bottom + ui::kTabClientInset : client.bottom},
            true);
  }
  c->setFont(s.font);
  c->setBkMode(TRANSPARENT);
  const COLORREF text =
      resolveColor(IsWindowEnabled(h) ? s.foreColor : static_cast<COLORREF>(ui::kGrayTextColor));
  int imageWidth = 0, imageHeight = 0;
  if (s.images) ImageList_GetIconSize(s.images, &imageWidth, &imageHeight);
  const int line = lineHeight(s);
  for (std::size_t i = 0; i < s.tabs.size(); ++i) {
    RECT r = s.rects[i];
    const bool selected = static_cast<int>(i) == s.current;
    if (selected && !buttons) {  // the selected tab stands out from its row
      r.left -= ui::kTabRaise;
      r.right += ui::kTabRaise;
      if (bottom)
        r.bottom += ui::kTabRaise, r.top -= 1;
      else
        r.top -= ui::kTabRaise, r.bottom += 1;
    }
    c->fillRect(r, resolveColor(ui::kFaceColor));
    if (buttons) {
      if (!(style & TCS_FLATBUTTONS) || selected) c->edge(r, !selected);
    } else {
      c->setPen(Pen{resolveColor(ui::kHighlightColor), 1, PS_SOLID});
      const int edgeY = bottom ? r.bottom - 1 : r.top;
      c->line(POINT{r.left, bottom ? r.top : r.bottom}, POINT{r.left, edgeY});
      c->line(POINT{r.left, edgeY}, POINT{r.right - 1, edgeY});
      c->setPen(Pen{resolveColor(ui::kShadowColor), 1, PS_SOLID});
      c->line(POINT{r.right - 1, edgeY}, POINT{r.right - 1, bottom ? r.top : r.bottom});
    }
    int x = s.rects[i].left + ui::kTabPadding / 2;
    const int y = s.rects[i].top + (s.rects[i].bottom - s.rects[i].top - line) / 2 +
                  (selected && !buttons ? (bottom ? 1 : -1) : 0);
    if (s.tabs[i].image >= 0 && s.images) {
      if (auto image = ui::imageListImage(s.images, s.tabs[i].image)) {
        const int iy = s.rects[i].top + (s.rects[i].bottom - s.rects[i].top - imageHeight) / 2;
        c->drawImage(RECT{x, iy, x + imageWidth, iy + imageHeight}, image,
                     RECT{0, 0, image->width, image->height});
      }
      x += imageWidth + ui::kTabImageGap;
    }
    c->setTextColor(text);
    c->textOut(POINT{x, y}, s.tabs[i].text);
    if (selected && GetFocus() == h)
      c->focusRect(RECT{s.rects[i].left + 3, s.rects[i].top + 3, s.rects[i].right - 3,
                        s.rects[i].bottom - 3});
  }
  if (s.arrows) {  // the arrows cover the end of the row
    const RECT a = arrowsRect(s, client.right);
    const RECT& row = s.rects.front();
    c->fillRect(
        RECT{a.left, bottom ? row.top : 0, client.right, bottom ? client.bottom : row.bottom},
        resolveColor(ui::kFaceColor));
    const int middle = a.left + ui::kTabArrowWidth;
    const bool on = IsWindowEnabled(h);
    ui_detail::drawScrollArrow(*c, RECT{a.left, a.top, middle, a.bottom}, false, false,
                               on && s.first > 0, false);
    ui_detail::drawScrollArrow(*c, RECT{middle, a.top, a.right, a.bottom}, false, true,
                               on && s.first < s.lastFirst, false);
  }
  EndPaint(h, ps);
}

bool tabKeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

std::optional<LRESULT> message(HWND h, TabState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  const int count = static_cast<int>(s.tabs.size());
  const auto index = static_cast<int>(static_cast<std::int32_t>(wParam));
  switch (msg) {
    case WM_PAINT: paint(h, s); return 0;
    case WM_SIZE:
    case WM_ENABLE:
      relayout(h, s);
      if (msg == WM_ENABLE) return ui_detail::controlInput(h, msg, wParam, lParam);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(h, nullptr);
      return ui_detail::controlInput(h, msg, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | (tabKeyDown(VK_CONTROL) ? DLGC_WANTTAB : 0);
    case WM_KEYDOWN: {
      if (ui_detail::controlInput(h, msg, wParam, lParam) != 0 || !IsWindow(h) || count == 0)
        return 0;
      const int vk = static_cast<int>(wParam & 0xFF);
      if (vk == VK_LEFT && s.current > 0) userSelect(h, s, s.current - 1);
      if (vk == VK_RIGHT && s.current + 1 < count) userSelect(h, s, s.current + 1);
      if (vk == VK_TAB && tabKeyDown(VK_CONTROL))
        userSelect(h, s, (s.current + (tabKeyDown(VK_SHIFT) ? count - 1 : 1)) % count);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      layout(h, s);
      const POINT p = ui_detail::pointOf(lParam);
      if (s.arrows) {
        RECT client;
        GetClientRect(h, &client);
        const RECT a = arrowsRect(s, client.right);
        if (p.x >= a.left) {
          const int to = p.x < a.left + ui::kTabArrowWidth ? s.first - 1 : s.first + 1;
          if (p.y >= a.top && p.y < a.bottom && to >= 0 && to <= s.lastFirst) {
            s.first = to;
            relayout(h, s);
          }
          return 0;
        }
      }
      for (std::size_t i = 0; i < s.rects.size(); ++i) {
        const RECT& r = s.rects[i];
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
          userSelect(h, s, static_cast<int>(i));
          break;
        }
      }
      return 0;
    }
    case WM_SETFONT:
      ui_detail::fontMessage(h, msg, wParam, lParam);
      relayout(h, s);
      return 0;
    case TCM_GETITEMCOUNT: return count;
    case TCM_INSERTITEM: {
      const auto* item = reinterpret_cast<const TCITEM*>(lParam);
      if (!item || index < 0) return -1;
      const int at = std::min(index, count);
      Tab t;
      if ((item->mask & TCIF_TEXT) && item->pszText) t.text = item->pszText;
      if (item->mask & TCIF_IMAGE) t.image = item->iImage;
      if (item->mask & TCIF_PARAM) t.param = item->lParam;
      s.tabs.insert(s.tabs.begin() + at, std::move(t));
      if (s.current >= at) ++s.current;
      relayout(h, s);
      return at;
    }
    case TCM_SETITEM:
    case TCM_GETITEM: {
      auto* item = reinterpret_cast<TCITEM*>(lParam);
      if (!item || index < 0 || index >= count) return 0;
      Tab& t = s.tabs[static_cast<std::size_t>(index)];
      if (msg == TCM_GETITEM) {
        if (item->mask & TCIF_TEXT) item->pszText = t.text.c_str();
        if (item->mask & TCIF_IMAGE) item->iImage = t.image;
        if (item->mask & TCIF_PARAM) item->lParam = t.param;
        return 1;
      }
      if ((item->mask & TCIF_TEXT) && item->pszText) t.text = item->pszText;
      if (item->mask & TCIF_IMAGE) t.image = item->iImage;
      if (item->mask & TCIF_PARAM) t.param = item->lParam;
      relayout(h, s);
      return 1;
    }
    case TCM_DELETEITEM:
      if (index < 0 || index >= count) return 0;
      s.tabs.erase(s.tabs.begin() + index);
      if (s.current == index)
        s.current = -1;
      else if (s.current > index)
        --s.current;
      relayout(h, s);
      return 1;
    case TCM_DELETEALLITEMS:
      s.tabs.clear();
      s.current = -1;
      relayout(h, s);
      return 1;
    case TCM_GETCURSEL: return s.current;
    case TCM_SETCURSEL: {
      if (index < -1 || index >= count) return -1;
      const int was = s.current;
      s.current = index;
      InvalidateRect(h, nullptr);
      return was;
    }
    case TCM_GETITEMRECT: {
      layout(h, s);
      if (index < 0 || index >= count || !lParam) return 0;
      *reinterpret_cast<RECT*>(lParam) = s.rects[static_cast<std::size_t>(index)];
      return 1;
    }
    case TCM_ADJUSTRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      const RECT inner = clientArea(h, s, RECT{0, 0, 1000, 1000});
      if (wParam)  // the display rectangle to the window's
        *r = RECT{r->left - inner.left, r->top - inner.top, r->right + (1000 - inner.right),
                  r->bottom + (1000 - inner.bottom)};
      else
        *r = RECT{r->left + inner.left, r->top + inner.top, r->right - (1000 - inner.right),
                  r->bottom - (1000 - inner.bottom)};
      return 0;
    }
    case TCM_SETIMAGELIST: {
      const HIMAGELIST was = s.images;
      s.images = static_cast<HIMAGELIST>(lParam);
      relayout(h, s);
      return static_cast<LRESULT>(was);
    }
    case TCM_SETITEMSIZE: {
      const int was = s.fixedWidth;
      s.fixedWidth = static_cast<int>(LOWORD(static_cast<std::uint64_t>(lParam)));
      relayout(h, s);
      return MAKEWPARAM(static_cast<unsigned>(was),
                        static_cast<unsigned>(ui::tabRowHeight(lineHeight(s))));
    }
    case TCM_GETROWCOUNT: layout(h, s); return s.rows;
    default: return std::nullopt;
  }
}

LRESULT tabProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ui_detail::controlClassProc(
      h, msg, wParam, lParam,
      []() -> std::unique_ptr<ui_detail::ControlState> { return std::make_unique<TabState>(); },
      std::nullopt,
      [](HWND h, ui_detail::ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto& s = static_cast<TabState&>(c);
        return message(h, s, msg, wParam, lParam);
      });
}

}  // namespace

namespace ui {

ATOM registerTabControlClass() {
  static const ATOM atom = RegisterClass({kTabControlClass, &tabProc});
  return atom;
}

}  // namespace ui
}  // namespace plat
