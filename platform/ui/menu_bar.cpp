// A window's menu bar: its layout and drawing (owner-drawn items by WM_MEASUREITEM and
// WM_DRAWITEM), the cursor on it, and its pop-ups in the layer's pop-up menu loop.
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/internal.h"
#include "platform/ui/menu_items.h"
#include "platform/win/win.h"

namespace plat {
namespace {

using ui_detail::MenuItem;

struct BarState : ui_detail::ControlState {
  HMENU menu = 0;
  std::unique_ptr<Canvas> surface;
  std::vector<RECT> items;  // each top-level item's place in the bar
  int height = 0;
  int hot = -1;       // the item under the cursor
  int selected = -1;  // the item whose pop-up is open
  // The window's bar goes with the window (while the thread's menus are there).
  ~BarState() override {
    if (menu && ui_detail::menusAlive()) DestroyMenu(menu);
  }
};

BarState* barOf(HWND h) {
  ui_detail::WindowData* d = ui_detail::findWindowData(h);
  return d && d->menuBar ? static_cast<BarState*>(d->menuBar.get()) : nullptr;
}

FontSpec barFont() { return FontSpec{}; }

std::vector<MenuItem> itemsOf(HMENU menu) {
  const std::vector<MenuItem>* items = ui_detail::menuItems(menu);
  return items ? *items : std::vector<MenuItem>{};
}

int barWidth(HWND h) {
  RECT w;
  GetWindowRect(h, &w);
  return std::max(0, w.width() - 2 * windowBorderWidth(h));
}

// Measures every item anew (owner-drawn ones by WM_MEASUREITEM) and gives the window the bar's
// height; WM_SIZE tells the window when its client area changed.
void layOut(HWND h, BarState& b) {
  const std::vector<MenuItem> items = itemsOf(b.menu);
  TextMetric& metric = currentTextMetric();
  const FontSpec font = barFont();
  std::vector<RECT> rects;
  rects.reserve(items.size());
  int x = 0, tallest = 0;
  for (const MenuItem& item : items) {
    int width = 0;
    if (item.ownerDrawn() && !item.separator()) {
      MEASUREITEMSTRUCT measure{ODT_MENU, 0, item.drawId(), 0, 0, item.data};
      SendMessage(h, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
      if (!IsWindow(h)) return;
      width = static_cast<int>(measure.itemWidth);
      tallest = std::max(tallest, static_cast<int>(measure.itemHeight));
    } else if (!item.separator()) {
      width = metric.extent(font, withoutPrefixes(item.text)).cx + kMenuBarItemPadding;
    }
    rects.push_back(RECT{x, 0, x + width, 0});
    x += width;
  }
  BarState* still = barOf(h);
  if (still != &b) return;
  b.height = menuBarHeight(metric.lineHeight(font), tallest);
  for (RECT& r : rects) r.bottom = b.height;
  b.items = std::move(rects);
  setWindowMenuBarHeight(h, b.height);
}

// Draws the whole bar onto its surface: owner-drawn items by WM_DRAWITEM, the others here.
void draw(HWND h, BarState& b) {
  const int width = barWidth(h);
  if (!b.surface || b.surface->width() != width || b.surface->height() != b.height)
    b.surface = std::make_unique<Canvas>(width, b.height);
  else
    b.surface->clearOps();
  Canvas* c = b.surface.get();
  const RECT all{0, 0, width, b.height};
  c->fillRect(all, GetSysColor(COLOR_MENU));
  const std::vector<MenuItem> items = itemsOf(b.menu);
  HDC dc = 0;
  for (std::size_t i = 0; i < items.size() && i < b.items.size(); ++i) {
    const MenuItem& item = items[i];
    if (item.separator()) continue;
    const RECT r = b.items[i];
    const bool selected = static_cast<int>(i) == b.selected, hot = static_cast<int>(i) == b.hot;
    if (item.ownerDrawn()) {
      if (!dc) dc = createDC(*c, DcKind::Window);
      DRAWITEMSTRUCT record{
          ODT_MENU,
          0,
          item.drawId(),
          ODA_DRAWENTIRE,
          item.drawState() | (selected ? ODS_SELECTED : 0u) | (hot ? ODS_HOTLIGHT : 0u),
          b.menu,
          dc,
          r,
          item.data};
      SendMessage(h, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&record));
      if (barOf(h) != &b || b.surface.get() != c) break;  // the handler took the bar away
      continue;
    }
    if (selected) c->fillRect(r, GetSysColor(COLOR_HIGHLIGHT));
    if (hot && !selected) c->edge(r, true);
    c->setFont(barFont());
    c->setBkMode(TRANSPARENT);
    c->setTextColor(!item.enabled() ? GetSysColor(COLOR_GRAYTEXT)
                    : selected      ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                    : GetSysColor(COLOR_MENUTEXT));
    RECT text = r;
    c->drawText(item.text, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (dc) DeleteDC(dc);
  // The bar lies above the client area: a screen is told of it as of a paint.
  ui_detail::announcePaint(h, RECT{0, -b.height, width, 0});
}

void redraw(HWND h) {
  if (BarState* b = barOf(h); b && b->menu) draw(h, *b);
}

// The item at a screen point (-1 for none).
int itemAt(HWND h, const BarState& b, POINT screen) {
  RECT w;
  GetWindowRect(h, &w);
  const int border = windowBorderWidth(h);
  const POINT at{screen.x - w.left - border, screen.y - w.top - border};
  for (std::size_t i = 0; i < b.items.size(); ++i) {
    const RECT& r = b.items[i];
    if (at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom)
      return static_cast<int>(i);
  }
  return -1;
}

void setHot(HWND h, BarState& b, int item) {
  if (b.hot == item) return;
  b.hot = item;
  draw(h, b);
}

// The entries of a pop-up as the layer's pop-up loop shows them, each with the item it stands
// for and the menu that holds it.
struct EntryItem {
  MenuItem item;
  HMENU menu;
};
using EntryMap = std::unordered_map<const MenuEntry*, EntryItem>;

void addEntries(MenuEntry& into, HMENU menu, EntryMap& map, int depth) {
  for (const MenuItem& item : itemsOf(menu)) {
    MenuEntry& e = into.add("", item.separator() ? "-" : item.ownerDrawn() ? "" : item.text);
    e.Enabled = item.enabled();
    e.Checked = (item.flags & MF_CHECKED) != 0;
    map[&e] = EntryItem{item, menu};
    if (item.popup() && depth < kMaxMenuDepth * 4) addEntries(e, item.sub, map, depth + 1);
    if (item.popup() && !e.hasVisibleEntry()) e.Enabled = false;  // nothing to open or choose
  }
}

// Owner-drawn pop-up items: measured as their pop-up opens, drawn in their row, by the window.
class PopupDrawing final : public ui_detail::PopupOwnerDraw {
 public:
  PopupDrawing(HWND window, const EntryMap& map) : window_(window), map_(map) {}
  bool ownerDrawn(const MenuEntry& entry) const override {
    const auto it = map_.find(&entry);
    return it != map_.end() && it->second.item.ownerDrawn();
  }
  SIZE measure(const MenuEntry& entry) override {
    const MenuItem& item = map_.at(&entry).item;
    MEASUREITEMSTRUCT measure{ODT_MENU, 0, item.drawId(), 0, 0, item.data};
    SendMessage(window_, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    return SIZE{static_cast<std::int32_t>(measure.itemWidth),
                static_cast<std::int32_t>(measure.itemHeight)};
  }
  void draw(const MenuEntry& entry, Canvas& canvas, const RECT& row, bool highlighted) override {
    const EntryItem& e = map_.at(&entry);
    const HDC dc = createDC(canvas, DcKind::Window);
    DRAWITEMSTRUCT record{ODT_MENU,
                          0,
                          e.item.drawId(),
                          ODA_DRAWENTIRE,
                          e.item.drawState() | (highlighted ? ODS_SELECTED : 0u),
                          e.menu,
                          dc,
                          row,
                          e.item.data};
    SendMessage(window_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&record));
    DeleteDC(dc);
  }

 private:
  HWND window_;
  const EntryMap& map_;
};

// The neighbouring item (step -1 or 1, wrapping) that opens a pop-up; -1 for none.
int neighbour(const std::vector<MenuItem>& items, int from, int step) {
  const int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    const int i = ((from + step * k) % n + n) % n;
    const MenuItem& item = items[static_cast<std::size_t>(i)];
    if (item.popup() && item.enabled()) return i;
  }
  return -1;
}

// A press on item i: its pop-up opens below it (and its neighbours' as Left and Right ask);
// the command chosen reaches the window once the loop has ended.
void press(HWND h, int i) {
  BarState* b = barOf(h);
  if (!b) return;
  std::vector<MenuItem> items = itemsOf(b->menu);
  if (i < 0 || i >= static_cast<int>(items.size())) return;
  const MenuItem& pressed = items[static_cast<std::size_t>(i)];
  if (!pressed.enabled() || pressed.separator()) return;
  if (!pressed.popup()) {
    SendMessage(h, WM_COMMAND, MAKEWPARAM(pressed.id, 0), 0);
    return;
  }
  std::optional<UINT> chosen;
  for (int current = i; current >= 0;) {
    b = barOf(h);
    if (!b || current >= static_cast<int>(b->items.size())) return;
    b->selected = current;
    draw(h, *b);
    MenuEntry root;
    EntryMap map;
    addEntries(root, items[static_cast<std::size_t>(current)].sub, map, 0);
    PopupDrawing drawing(h, map);
    RECT w;
    GetWindowRect(h, &w);
    const int border = windowBorderWidth(h);
    const RECT r = b->items[static_cast<std::size_t>(current)];
    const POINT below{w.left + border + r.left, w.top + border + r.bottom};
    const ui_detail::PopupResult result =
        ui_detail::runPopupMenu(root, below, ui_detail::PopupOptions{h, true, &drawing});
    if (!IsWindow(h)) return;
    if (BarState* still = barOf(h)) {
      still->selected = -1;
      draw(h, *still);
    }
    if (result.chosen) {
      const auto it = map.find(result.chosen);
      if (it != map.end() && !it->second.item.popup()) chosen = it->second.item.id;
      break;
    }
    if (result.move == 0) break;
    items = itemsOf(barOf(h) ? barOf(h)->menu : 0);
    current = items.empty() ? -1 : neighbour(items, current, result.move);
  }
  if (chosen) SendMessage(h, WM_COMMAND, MAKEWPARAM(*chosen, 0), 0);
}

// The mouse on a window's bar, from DefWindowProc (platform/win).
void barInput(HWND h, UINT msg, WPARAM, LPARAM lParam) {
  BarState* b = barOf(h);
  if (!b || !b->menu) return;
  const POINT screen{static_cast<std::int16_t>(lParam & 0xFFFF),
                     static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
  constexpr UINT kNcMouseMove = 0x00A0, kNcLButtonDblClk = 0x00A3;
  switch (msg) {
    case kNcMouseMove: {
      const int i = itemAt(h, *b, screen);
      setHot(h, *b, i);
      ui_detail::trackMouseLeave(h, true);
      break;
    }
    case ui_detail::WM_NCMOUSELEAVE: setHot(h, *b, -1); break;
    case WM_NCLBUTTONDOWN:
    case kNcLButtonDblClk: press(h, itemAt(h, *b, screen)); break;
    default: break;
  }
}

[[maybe_unused]] const bool kBarInputInstalled = (setMenuBarInput(&barInput), true);

}  // namespace

namespace ui_detail {

const Canvas* menuBarSurface(HWND h) {
  BarState* b = barOf(h);
  if (!b || !b->menu) return nullptr;
  if (!b->surface || b->surface->width() != barWidth(h)) draw(h, *b);  // the window was resized
  b = barOf(h);
  return b ? b->surface.get() : nullptr;
}

}  // namespace ui_detail

bool SetMenu(HWND window, HMENU menu) {
  if (!IsWindow(window) || (GetWindowLongPtr(window, GWL_STYLE) & WS_CHILD)) return false;
  if (menu && !IsMenu(menu)) return false;
  ui_detail::WindowData* d = ui_detail::windowData(window);
  if (!d) return false;
  if (!menu) {
    if (BarState* b = barOf(window)) b->menu = 0;  // the old bar stays the caller's
    d->menuBar.reset();
    setWindowMenuBarHeight(window, 0);
    return true;
  }
  if (!d->menuBar) d->menuBar = std::make_unique<BarState>();
  BarState* b = barOf(window);
  b->menu = menu;
  b->hot = b->selected = -1;
  layOut(window, *b);
  redraw(window);
  return true;
}

HMENU GetMenu(HWND window) {
  const BarState* b = barOf(window);
  return b && IsMenu(b->menu) ? b->menu : 0;
}

bool DrawMenuBar(HWND window) {
  BarState* b = barOf(window);
  if (!b || !IsMenu(b->menu)) return false;
  layOut(window, *b);
  redraw(window);
  return true;
}

bool GetMenuBarInfo(HWND window, LONG_PTR object, std::int32_t item, MENUBARINFO* info) {
  const BarState* b = barOf(window);
  if (!info || object != OBJID_MENU || !b || !IsMenu(b->menu) || item < 0 ||
      item > static_cast<std::int32_t>(b->items.size()))
    return false;
  RECT w;
  GetWindowRect(window, &w);
  const int border = windowBorderWidth(window);
  const RECT r = item == 0 ? RECT{0, 0, barWidth(window), b->height}
                           : b->items[static_cast<std::size_t>(item - 1)];
  info->rcBar = RECT{w.left + border + r.left, w.top + border + r.top, w.left + border + r.right,
                     w.top + border + r.bottom};
  info->hMenu = b->menu;
  info->hwndMenu = 0;
  info->fBarFocused = b->selected >= 0;
  info->fFocused = item > 0 && b->selected == item - 1;
  return true;
}

}  // namespace plat
