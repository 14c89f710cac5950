// Menus and the pop-up menu window with its loop.
#include "platform/ui/popup_menu.h"

#include <algorithm>

#include "platform/base/ascii.h"
#include "platform/draw/colors.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/menu_items.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

constexpr std::string_view kMenuClass = "PlatUiPopupMenu";
constexpr int kRowHeight = 20;
constexpr int kSeparatorHeight = 8;
constexpr int kTextLeft = 20;

bool sameMenuName(std::string_view a, std::string_view b) { return equalsNoCaseAscii(a, b); }

// The caption as shown ("&&" a plain "&") and its access key (0 for none), lower case.
std::pair<std::string, char> shownCaption(std::string_view caption) {
  std::string out;
  char key = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && !key)
        key = static_cast<char>(caption[i] >= 'A' && caption[i] <= 'Z' ? caption[i] + 32
                                                                       : caption[i]);
    }
    out += caption[i];
  }
  return {out, key};
}

using ui_detail::PopupOptions;

// One open pop-up window: its entries as shown and its state.
struct MenuWindow : ui_detail::WindowData {
  std::vector<MenuEntry*> shown;  // the visible entries, in order
  std::vector<RECT> rows;
  int highlight = -1;
  MenuEntry* chosen = nullptr;
  bool done = false;
  bool closeAll = false;  // dismissed as a whole (Esc at the top, a press outside)
  const PopupOptions* options = nullptr;
  int depth = 0;  // 0 for the menu's own window, 1 for its sub-menu ...
  int move = 0;   // a bar's pop-up: -1 or 1 to open the neighbouring item's instead
};

struct MenuState {
  std::vector<HWND> open;  // innermost last
  ui::MenuLoopHook hook;
};
MenuState& menuState() {
  static thread_local MenuState s;
  return s;
}

MenuWindow* menuOf(HWND h) { return dynamic_cast<MenuWindow*>(GetWindowExtension(h)); }

bool selectable(const MenuEntry* e) { return e->Enabled && !e->isSeparator(); }

void moveHighlight(HWND h, MenuWindow& m, int step) {
  const int n = static_cast<int>(m.shown.size());
  int i = m.highlight;
  for (int k = 0; k < n; ++k) {
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    if (selectable(m.shown[static_cast<std::size_t>(i)])) {
      m.highlight = i;
      InvalidateRect(h, nullptr);
      return;
    }
  }
}

MenuEntry* runMenu(MenuEntry& menu, POINT screen, bool& closeAll, const PopupOptions& options,
                   int depth, int* move);

// An entry was chosen in the window: its sub-menu opens, or the menu is done with it.
void choose(HWND h, MenuWindow& m, int i) {
  MenuEntry* e = m.shown[static_cast<std::size_t>(i)];
  if (!selectable(e)) return;
  if (!e->hasVisibleEntry()) {
    m.chosen = e;
    m.done = true;
    return;
  }
  RECT r;
  GetWindowRect(h, &r);
  const RECT row = m.rows[static_cast<std::size_t>(i)];
  bool closeAll = false;
  int move = 0;
  if (MenuEntry* sub =
          runMenu(*e, POINT{r.right, r.top + row.top}, closeAll, *m.options, m.depth + 1, &move)) {
    m.chosen = sub;
    m.done = true;
  } else if (move != 0) {
    m.move = move;
    m.done = true;
  } else if (closeAll) {
    m.done = m.closeAll = true;
  }
}

// Right on an entry without a sub-menu, or Left at the top, in a bar's pop-up: the neighbouring
// bar item's pop-up opens instead.
bool barMove(MenuWindow& m, int step) {
  if (!m.options->barArrows) return false;
  m.move = step;
  m.done = true;
  return true;
}

LRESULT menuProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  MenuWindow* m = menuOf(h);
  if (!m) return DefWindowProc(h, msg, wParam, lParam);
  const int x = static_cast<std::int16_t>(lParam & 0xFFFF);
  const int y = static_cast<std::int16_t>((lParam >> 16) & 0xFFFF);
  auto rowAt = [&](int px, int py) {
    RECT client;
    GetClientRect(h, &client);
    if (px < 0 || px >= client.right) return -1;
    for (std::size_t i = 0; i < m->rows.size(); ++i)
      if (py >= m->rows[i].top && py < m->rows[i].bottom) return static_cast<int>(i);
    return -1;
  };
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (Canvas* c = BeginPaint(h, &ps)) {
        RECT client;
        GetClientRect(h, &client);
        c->frameRect(client, GetSysColor(COLOR_BTNSHADOW));
        c->setBkMode(TRANSPARENT);  // the highlight shows behind the text
        for (std::size_t i = 0; i < m->shown.size(); ++i) {
          const MenuEntry* e = m->shown[i];
          const RECT row = m->rows[i];
          if (e->isSeparator()) {
            const int mid = (row.top + row.bottom) / 2;
            c->line(POINT{2, mid}, POINT{client.right - 2, mid});
            continue;
          }
          if (m->options->ownerDraw && m->options->ownerDraw->ownerDrawn(*e)) {
            m->options->ownerDraw->draw(*e, *c, RECT{1, row.top, client.right - 1, row.bottom},
                                        static_cast<int>(i) == m->highlight);
            continue;
          }
          if (static_cast<int>(i) == m->highlight)
            c->fillRect(RECT{1, row.top, client.right - 1, row.bottom},
                        GetSysColor(COLOR_HIGHLIGHT));
          c->setTextColor(!e->Enabled                           ? GetSysColor(COLOR_GRAYTEXT)
                          : static_cast<int>(i) == m->highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                                                : GetSysColor(COLOR_MENUTEXT));
          if (e->Checked) c->textOut(POINT{6, row.top + 3}, "v");
          c->textOut(POINT{kTextLeft, row.top + 3}, shownCaption(e->Caption).first);
          if (e->hasVisibleEntry()) c->textOut(POINT{client.right - 12, row.top + 3}, ">");
        }
        EndPaint(h, ps);
      }
      return 0;
    }
    case WM_MOUSEMOVE: {
      const int i = rowAt(x, y);
      if (i != m->highlight && (i < 0 || selectable(m->shown[static_cast<std::size_t>(i)]))) {
        m->highlight = i;
        InvalidateRect(h, nullptr);
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (rowAt(x, y) < 0) m->done = m->closeAll = true;  // a press outside dismisses
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (const int i = rowAt(x, y); i >= 0) choose(h, *m, i);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      switch (static_cast<int>(wParam)) {
        case VK_UP: moveHighlight(h, *m, -1); break;
        case VK_DOWN: moveHighlight(h, *m, 1); break;
        case VK_ESCAPE: m->done = true; break;
        case VK_LEFT:
          if (m->depth > 0 || !barMove(*m, -1))
            if (menuState().open.size() > 1) m->done = true;
          break;
        case VK_RIGHT:
          if (m->highlight >= 0 &&
              m->shown[static_cast<std::size_t>(m->highlight)]->hasVisibleEntry())
            choose(h, *m, m->highlight);
          else
            barMove(*m, 1);
          break;
        case VK_RETURN:
          if (m->highlight >= 0) choose(h, *m, m->highlight);
          break;
        case VK_MENU: m->done = m->closeAll = true; break;
        default: break;
      }
      return 0;
    case WM_CHAR: {
      const auto ch = static_cast<char32_t>(wParam);
      for (std::size_t i = 0; i < m->shown.size(); ++i) {
        const char key = shownCaption(m->shown[i]->Caption).second;
        if (key && static_cast<char32_t>(key) == (ch >= 'A' && ch <= 'Z' ? ch + 32 : ch) &&
            selectable(m->shown[i])) {
          m->highlight = static_cast<int>(i);
          choose(h, *m, static_cast<int>(i));
          break;
        }
      }
      return 0;
    }
    case WM_NCHITTEST: return HTCLIENT;
    default: return DefWindowProc(h, msg, wParam, lParam);
  }
}

// Shows the menu's visible entries at the screen point and runs its loop; answers the entry
// chosen (null when dismissed; closeAll when the whole menu went; move when a bar's pop-up
// asked for its neighbour's).
MenuEntry* runMenu(MenuEntry& menu, POINT screen, bool& closeAll, const PopupOptions& options,
                   int depth, int* move) {
  static const ATOM atom = RegisterClass({kMenuClass, menuProc});
  if (!atom) raiseError(7, "PopupMenu", "Out of memory");
  auto data = std::make_unique<MenuWindow>();
  data->options = &options;
  data->depth = depth;
  int width = 60, height = 2;
  for (const auto& e : menu.entries()) {
    if (!e->Visible) continue;
    int rowHeight = e->isSeparator() ? kSeparatorHeight : kRowHeight;
    if (options.ownerDraw && !e->isSeparator() && options.ownerDraw->ownerDrawn(*e)) {
      const SIZE measured = options.ownerDraw->measure(*e);
      rowHeight = std::max(1, measured.cy);
      width = std::max(width, measured.cx + 2);
    } else {
      const auto chars = static_cast<int>(shownCaption(e->Caption).first.size());
      width = std::max(width, kTextLeft + chars * 8 + 24);
    }
    data->shown.push_back(e.get());
    data->rows.push_back(RECT{0, height - 1, 0, height - 1 + rowHeight});
    height += rowHeight;
  }
  if (data->shown.empty()) return nullptr;
  for (RECT& r : data->rows) r.right = width;
  const ScreenMetrics& screenSize = screenMetrics();
  screen.x = std::max(0, std::min(screen.x, screenSize.widthPixels - width));
  screen.y = std::max(0, std::min(screen.y, screenSize.heightPixels - height));
  const HWND h = CreateWindowEx(WS_EX_TOPMOST, kMenuClass, "", WS_POPUP | WS_VISIBLE, screen.x,
                                screen.y, width, height, 0);
  if (!h) raiseError(7, "PopupMenu", "Out of memory");
  MenuWindow* m = data.get();
  m->backColor = GetSysColor(COLOR_MENU);
  SetWindowExtension(h, std::move(data));
  InvalidateRect(h, nullptr);

  MenuState& s = menuState();
  const Form* const activeAtOpen = activeForm();  // the menu goes when another form is activated
  const HWND previousCapture = GetCapture();
  s.open.push_back(h);
  SetCapture(h);
  struct Close {
    MenuState& s;
    HWND h;
    HWND previousCapture;
    ~Close() {
      s.open.pop_back();
      if (GetCapture() == h) ReleaseCapture();
      if (!s.open.empty())
        SetCapture(s.open.back());
      else if (previousCapture)
        SetCapture(previousCapture);
      DestroyWindow(h);
    }
  } close{s, h, previousCapture};
  if (s.hook) {
    ui::MenuLoopHook hook = s.hook;
    hook(h);
  }
  MSG msg;
  bool idleTold = false;  // WM_ENTERIDLE once per spell of waiting
  while (IsWindow(h) && !m->done && activeForm() == activeAtOpen) {
    if (options.idleWindow && !idleTold && !PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) {
      idleTold = true;
      SendMessage(options.idleWindow, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(h));
      continue;
    }
    idleTold = false;
    const int r = GetMessage(&msg);
    if (r == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      closeAll = true;
      return nullptr;
    }
    if (r < 0) break;
    if (preTranslateMessage(msg)) continue;
    TranslateMessage(msg);
    DispatchMessage(msg);  // an escaping error goes to the thread's error report
  }
  if (!IsWindow(h)) return nullptr;
  if (activeForm() != activeAtOpen) {
    closeAll = true;
    return nullptr;
  }
  closeAll = m->closeAll;
  if (move) *move = m->move;
  return m->chosen;
}

}  // namespace

namespace ui_detail {

PopupResult runPopupMenu(MenuEntry& menu, POINT screen, const PopupOptions& options) {
  PopupResult result;
  if (!menu.hasVisibleEntry()) return result;
  bool closeAll = false;
  result.chosen = runMenu(menu, screen, closeAll, options, 0, &result.move);
  return result;
}

}  // namespace ui_detail

MenuEntry::MenuEntry(std::string name, std::string caption, int index)
    : Name(std::move(name)), Caption(std::move(caption)), Index(index) {}

MenuEntry& MenuEntry::add(std::string name, std::string caption, int index) {
  auto e = std::make_unique<MenuEntry>(std::move(name), std::move(caption), index);
  e->designed_ = true;
  entries_.push_back(std::move(e));
  return *entries_.back();
}

MenuEntry& MenuEntry::item(std::string_view name, int index) {
  for (auto& e : entries_)
    if (sameMenuName(e->Name, name) && e->Index == index) return *e;
  raiseError(340, "Menu", "Control array element '" + std::to_string(index) + "' doesn't exist");
}

int MenuEntry::count(std::string_view name) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
    return sameMenuName(e->Name, name);
  }));
}

MenuEntry& MenuEntry::Load(std::string_view name, int index) {
  const MenuEntry* first = nullptr;
  std::size_t firstAt = 0, insertAt = entries_.size() + 1;  // past the end: not found yet
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const MenuEntry& e = *entries_[i];
    if (!sameMenuName(e.Name, name)) continue;
    if (e.Index == index) raiseError(360, "Menu", "Object already loaded");
    if (!first) first = &e, firstAt = i;
    if (e.Index < index) insertAt = i + 1;
  }
  if (!first || first->Index < 0 || index < 0)
    raiseError(340, "Menu", "Control array element '" + std::to_string(index) + "' doesn't exist");
  if (insertAt > entries_.size()) insertAt = firstAt;  // below every element: before them
  auto e = std::make_unique<MenuEntry>(first->Name, first->Caption, index);
  e->Click = first->Click;
  return **entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(e));
}

void MenuEntry::Unload(std::string_view name, int index) {
  MenuEntry& e = item(name, index);
  if (e.designed_) raiseError(362, "Menu", "Can't unload controls created at design time");
  std::erase_if(entries_, [&](const auto& p) { return p.get() == &e; });
}

bool MenuEntry::hasVisibleEntry() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->Visible; });
}

namespace ui {

void popupMenu(MenuEntry& menu, HWND caller, std::optional<POINT> clientPixels) {
  if (!menu.hasVisibleEntry()) return;
  POINT at{};
  if (clientPixels) {
    at = *clientPixels;
    ClientToScreen(caller, &at);
  } else {
    GetCursorPos(&at);
  }
  bool closeAll = false;
  static const PopupOptions kPlain;
  MenuEntry* chosen = runMenu(menu, at, closeAll, kPlain, 0, nullptr);
  if (chosen && chosen->Click) chosen->Click(chosen->Index);
}

void popupMenu(MenuEntry& menu, HWND caller, const ScaleSpace& scale, double x, double y) {
  popupMenu(menu, caller, POINT{scale.pixelX(x), scale.pixelY(y)});
}

HWND popupMenuWindow() {
  const auto& open = menuState().open;
  return open.empty() ? 0 : open.back();
}

RECT popupMenuEntryRect(HWND menuWindow, std::string_view caption) {
  if (const MenuWindow* m = menuOf(menuWindow))
    for (std::size_t i = 0; i < m->shown.size(); ++i)
      if (shownCaption(m->shown[i]->Caption).first == caption) return m->rows[i];
  return RECT{};
}

RECT popupMenuEntryRect(HWND menuWindow, int shownPosition) {
  const MenuWindow* m = menuOf(menuWindow);
  if (!m || shownPosition < 0 || static_cast<std::size_t>(shownPosition) >= m->rows.size())
    return RECT{};
  return m->rows[static_cast<std::size_t>(shownPosition)];
}

MenuLoopHook setMenuLoopHook(MenuLoopHook hook) {
  MenuLoopHook old = std::move(menuState().hook);
  menuState().hook = std::move(hook);
  return old;
}

}  // namespace ui
}  // namespace plat
