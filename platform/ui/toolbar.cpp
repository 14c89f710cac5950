// The toolbar class: buttons laid out in a row, drawn flat or raised, clicked into WM_COMMAND,
// with a tooltip window that asks the command window for each button's text.
#include "platform/ui/toolbar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/control_class.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/tooltip_window.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

struct Button {
  int image = 0;
  int command = 0;
  std::uint8_t state = TBSTATE_ENABLED;
  std::uint8_t style = BTNS_BUTTON;
  std::uint64_t data = 0;
  std::string text;
  RECT rect;  // its place (empty while hidden)

  bool separator() const { return (style & BTNS_SEP) != 0; }
  bool hidden() const { return (state & TBSTATE_HIDDEN) != 0; }
  bool enabled() const { return (state & TBSTATE_ENABLED) != 0; }
  bool clickable() const { return !separator() && !hidden() && enabled(); }
};

struct ToolbarState : ui_detail::ControlState {
  std::vector<Button> buttons;
  HIMAGELIST images = 0;
  HWND commandWindow = 0;  // 0: the parent
  UINT_PTR recordSize = sizeof(TBBUTTON);
  SIZE size;         // of the visible buttons
  int hot = -1;      // the button under the cursor
  int pressed = -1;  // the button pressed, while the button is down
  bool pressedIn = false;
  HWND tips = 0;
  std::vector<UINT_PTR> tools;  // the identifiers of the tooltip window's tools
};

HWND commandWindowOf(HWND h, const ToolbarState& s) {
  return s.commandWindow && IsWindow(s.commandWindow) ? s.commandWindow : GetParent(h);
}

SIZE imageSize(const ToolbarState& s) {
  int cx = 16, cy = 16;
  if (s.images) ImageList_GetIconSize(s.images, &cx, &cy);
  return SIZE{cx, cy};
}

int findCommand(const ToolbarState& s, WPARAM command) {
  for (std::size_t i = 0; i < s.buttons.size(); ++i)
    if (!s.buttons[i].separator() &&
        s.buttons[i].command == static_cast<int>(static_cast<std::int32_t>(command)))
      return static_cast<int>(i);
  return -1;
}

// The tooltip window's tools follow the visible buttons.
void syncTools(HWND h, ToolbarState& s) {
  if (!s.tips || !IsWindow(s.tips)) return;
  for (UINT_PTR id : s.tools) {
    TOOLINFO gone;
    gone.hwnd = h;
    gone.uId = id;
    SendMessage(s.tips, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&gone));
  }
  s.tools.clear();
  for (const Button& b : s.buttons) {
    if (b.separator() || b.hidden()) continue;
    TOOLINFO tool;
    tool.hwnd = h;
    tool.uId = static_cast<UINT_PTR>(static_cast<std::uint32_t>(b.command));
    tool.rect = b.rect;
    tool.lpszText = LPSTR_TEXTCALLBACK;
    if (SendMessage(s.tips, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool)))
      s.tools.push_back(tool.uId);
  }
}

void layOut(HWND h, ToolbarState& s) {
  const SIZE image = imageSize(s);
  const bool list = (ui_detail::styleOf(h) & TBSTYLE_LIST) != 0;
  TextMetric& metric = currentTextMetric();
  const bool anyText = list && std::any_of(s.buttons.begin(), s.buttons.end(), [](const Button& b) {
                         return !b.text.empty() && !b.hidden();
                       });
  const int height = std::max<int>(image.cy, anyText ? metric.lineHeight(s.font) : 0) +
                     ui::kToolbarButtonExtraHeight;
  int x = 0;
  bool any = false;
  for (Button& b : s.buttons) {
    if (b.hidden()) {
      b.rect = RECT{x, 0, x, 0};
      continue;
    }
    any = true;
    const int textWidth = list && !b.text.empty() ? metric.extent(s.font, b.text).cx : 0;
    const int width = b.separator() ? ui::kToolbarSeparatorWidth
                                    : ui::toolbarButtonSize(image.cx, image.cy, textWidth).cx;
    b.rect = RECT{x, 0, x + width, height};
    x += width;
  }
  s.size = any ? SIZE{x, height} : SIZE{};
  syncTools(h, s);
  InvalidateRect(h, nullptr);
}

// The image greyed: every pixel it shows in the shadow colour.
std::shared_ptr<const Pixmap> greyed(const std::shared_ptr<const Pixmap>& image) {
  auto out = std::make_shared<Pixmap>(*image);
  const std::uint32_t grey = pixelOfColor(GetSysColor(COLOR_BTNSHADOW)) | 0xFF000000u;
  for (std::uint32_t& p : out->pixels)
    if (p >> 24) p = grey;
  return out;
}

// A one-pixel frame, raised (light above and left) or sunken.
void frame(Canvas& c, const RECT& r, bool raised) {
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
  c.setPen(Pen{raised ? light : dark});
  c.line(POINT{r.left, r.bottom - 1}, POINT{r.left, r.top});
  c.line(POINT{r.left, r.top}, POINT{r.right - 1, r.top});
  c.setPen(Pen{raised ? dark : light});
  c.line(POINT{r.right - 1, r.top}, POINT{r.right - 1, r.bottom - 1});
  c.line(POINT{r.right - 1, r.bottom - 1}, POINT{r.left, r.bottom - 1});
}

void paint(HWND h, ToolbarState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  const bool flat = (ui_detail::styleOf(h) & TBSTYLE_FLAT) != 0,
             list = (ui_detail::styleOf(h) & TBSTYLE_LIST) != 0;
  const SIZE image = imageSize(s);
  c->setFont(s.font);
  c->setBkMode(TRANSPARENT);
  for (std::size_t i = 0; i < s.buttons.size(); ++i) {
    const Button& b = s.buttons[i];
    if (b.hidden()) continue;
    const RECT& r = b.rect;
    if (b.separator()) {
      if (flat) {
        const int mid = (r.left + r.right) / 2;
        c->setPen(Pen{GetSysColor(COLOR_BTNSHADOW)});
        c->line(POINT{mid - 1, r.top + 2}, POINT{mid - 1, r.bottom - 2});
        c->setPen(Pen{GetSysColor(COLOR_BTNHIGHLIGHT)});
        c->line(POINT{mid, r.top + 2}, POINT{mid, r.bottom - 2});
      }
      continue;
    }
    const bool down = (static_cast<int>(i) == s.pressed && s.pressedIn) ||
                      (b.state & (TBSTATE_CHECKED | TBSTATE_PRESSED));
    const bool hot = static_cast<int>(i) == s.hot && b.enabled();
    if (flat) {
      if (down)
        frame(*c, r, false);
      else if (hot)
        frame(*c, r, true);
    } else {
      c->edge(r, !down);
    }
    const int shift = down ? 1 : 0;
    const int x = r.left + ui::kToolbarImageLeft + shift, y = r.top + ui::kToolbarImageTop + shift;
    if (const auto picture = ui::imageListImage(s.images, b.image)) {
      const auto shown = b.enabled() ? picture : greyed(picture);
      c->drawImage(RECT{x, y, x + shown->width, y + shown->height}, shown,
                   RECT{0, 0, shown->width, shown->height});
    }
    if (list && !b.text.empty()) {
      c->setTextColor(GetSysColor(b.enabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
      RECT text{x + image.cx + ui::kToolbarTextGap, r.top + shift, r.right, r.bottom + shift};
      c->drawText(b.text, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  EndPaint(h, ps);
}

int buttonAt(const ToolbarState& s, POINT p) {
  for (std::size_t i = 0; i < s.buttons.size(); ++i) {
    const RECT& r = s.buttons[i].rect;
    if (!s.buttons[i].hidden() && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
      return static_cast<int>(i);
  }
  return -1;
}

void setHot(HWND h, ToolbarState& s, int i) {
  if (s.hot == i) return;
  s.hot = i;
  InvalidateRect(h, nullptr);
}

// Puts the records' buttons before the button at index `at` (at the end from the count on).
LRESULT addButtons(HWND h, ToolbarState& s, std::size_t at, WPARAM count, const TBBUTTON* records) {
  if (s.recordSize != sizeof(TBBUTTON) || (count && !records)) return FALSE;
  std::vector<Button> added;
  added.reserve(count);
  for (WPARAM k = 0; k < count; ++k) {
    const TBBUTTON& r = records[k];
    Button b;
    b.image = r.iBitmap;
    b.command = r.idCommand;
    b.state = r.fsState;
    b.style = r.fsStyle;
    b.data = r.dwData;
    if (r.iString) b.text = r.iString;
    added.push_back(std::move(b));
  }
  if (at < s.buttons.size())
    s.hot = s.pressed = -1;  // the buttons after it move
  else
    at = s.buttons.size();
  s.buttons.insert(s.buttons.begin() + static_cast<std::ptrdiff_t>(at),
                   std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  layOut(h, s);
  return TRUE;
}

// Sets a button's state bits (mask) to `bits`; a change of TBSTATE_HIDDEN lays the row out anew.
LRESULT setState(HWND h, ToolbarState& s, WPARAM command, std::uint8_t mask, std::uint8_t bits) {
  const int i = findCommand(s, command);
  if (i < 0) return FALSE;
  Button& b = s.buttons[static_cast<std::size_t>(i)];
  const std::uint8_t before = b.state;
  b.state = static_cast<std::uint8_t>((b.state & ~mask) | (bits & mask));
  if ((before ^ b.state) & TBSTATE_HIDDEN)
    layOut(h, s);
  else if (before != b.state)
    InvalidateRect(h, nullptr);
  if (!b.enabled() && s.pressed == i) s.pressed = -1;
  return TRUE;
}

void click(HWND h, ToolbarState& s, int i) {
  Button& b = s.buttons[static_cast<std::size_t>(i)];
  if (b.style & BTNS_CHECK) b.state ^= TBSTATE_CHECKED;
  InvalidateRect(h, nullptr);
  const int command = b.command;
  if (const HWND target = commandWindowOf(h, s))
    SendMessage(target, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(command), BN_CLICKED),
                static_cast<LPARAM>(h));
}

std::optional<LRESULT> message(HWND h, ToolbarState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      if (ui_detail::styleOf(h) & TBSTYLE_TOOLTIPS) {
        ui::registerTooltipClass();
        s.tips = CreateWindowEx(0, kTooltipClass, "", WS_POPUP, 0, 0, 0, 0, h);
      }
      return 0;
    case WM_DESTROY:
      if (s.tips && IsWindow(s.tips)) DestroyWindow(s.tips);
      s.tips = 0;
      return 0;
    case WM_PAINT: paint(h, s); return 0;
    case WM_SIZE: InvalidateRect(h, nullptr); return 0;
    case WM_NOTIFY: {  // the tooltip asks the command window for a button's text
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!header || header->hwndFrom != s.tips || !s.tips) return 0;
      const HWND target = commandWindowOf(h, s);
      return target ? SendMessage(target, WM_NOTIFY, wParam, lParam) : 0;
    }
    case WM_MOUSEMOVE: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      const int i = buttonAt(s, ui_detail::pointOf(lParam));
      if (s.pressed >= 0) {
        const bool in = i == s.pressed;
        if (in != s.pressedIn) {
          s.pressedIn = in;
          InvalidateRect(h, nullptr);
        }
        return 0;
      }
      setHot(h, s, i >= 0 && s.buttons[static_cast<std::size_t>(i)].clickable() ? i : -1);
      if (s.hot >= 0) ui_detail::trackMouseLeave(h, false);
      return 0;
    }
    case ui_detail::WM_MOUSELEAVE: setHot(h, s, -1); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      const int i = buttonAt(s, ui_detail::pointOf(lParam));
      if (i < 0 || !s.buttons[static_cast<std::size_t>(i)].clickable()) return 0;
      s.pressed = i;
      s.pressedIn = true;
      InvalidateRect(h, nullptr);
      return 0;
    }
    case WM_LBUTTONUP: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      const int i = s.pressed;
      const bool in = i >= 0 && buttonAt(s, ui_detail::pointOf(lParam)) == i;
      s.pressed = -1;
      s.pressedIn = false;
      InvalidateRect(h, nullptr);
      if (in && s.buttons[static_cast<std::size_t>(i)].clickable()) click(h, s, i);
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (s.pressed >= 0) {
        s.pressed = -1;
        InvalidateRect(h, nullptr);
      }
      return 0;
    case WM_SETFONT: {
      const auto r = ui_detail::fontMessage(h, msg, wParam, lParam);
      layOut(h, s);
      return r;
    }
    case TB_BUTTONSTRUCTSIZE: s.recordSize = static_cast<UINT_PTR>(wParam); return 0;
    case TB_ADDBUTTONS:
      return addButtons(h, s, s.buttons.size(), wParam, reinterpret_cast<const TBBUTTON*>(lParam));
    case TB_INSERTBUTTON:
      return addButtons(h, s, static_cast<std::size_t>(wParam), 1,
                        reinterpret_cast<const TBBUTTON*>(lParam));
    case TB_DELETEBUTTON: {
      if (wParam >= s.buttons.size()) return FALSE;
      const auto i = static_cast<int>(wParam);
      s.buttons.erase(s.buttons.begin() + i);
      s.hot = s.pressed = -1;
      layOut(h, s);
      return TRUE;
    }
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(s.buttons.size());
    case TB_SETIMAGELIST: {
      const HIMAGELIST before = s.images;
      s.images = static_cast<HIMAGELIST>(lParam);
      layOut(h, s);
      return static_cast<LRESULT>(before);
    }
    case TB_SETSTATE: return setState(h, s, wParam, 0xFF, static_cast<std::uint8_t>(lParam & 0xFF));
    case TB_GETSTATE: {
      const int i = findCommand(s, wParam);
      return i < 0 ? -1 : s.buttons[static_cast<std::size_t>(i)].state;
    }
    case TB_CHECKBUTTON:
      return setState(h, s, wParam, TBSTATE_CHECKED, (lParam & 0xFFFF) ? TBSTATE_CHECKED : 0);
    case TB_ENABLEBUTTON:
      return setState(h, s, wParam, TBSTATE_ENABLED, (lParam & 0xFFFF) ? TBSTATE_ENABLED : 0);
    case TB_ISBUTTONCHECKED: {
      const int i = findCommand(s, wParam);
      return i < 0 ? -1 : (s.buttons[static_cast<std::size_t>(i)].state & TBSTATE_CHECKED) != 0;
    }
    case TB_GETRECT: {
      const int i = findCommand(s, wParam);
      auto* out = reinterpret_cast<RECT*>(lParam);
      if (i < 0 || !out) return FALSE;
      *out = s.buttons[static_cast<std::size_t>(i)].rect;
      return TRUE;
    }
    case TB_GETMAXSIZE: {
      auto* out = reinterpret_cast<SIZE*>(lParam);
      if (!out) return FALSE;
      *out = s.size;
      return TRUE;
    }
    case TB_AUTOSIZE: {
      RECT r;
      GetWindowRectInParent(h, &r);
      const int border = windowBorderWidth(h);
      MoveWindow(h, r.left, r.top, r.width(), s.size.cy + 2 * border);
      return 0;
    }
    case TB_SETPARENT: {
      const HWND before = commandWindowOf(h, s);
      s.commandWindow = static_cast<HWND>(wParam);
      return static_cast<LRESULT>(before);
    }
    case TB_GETTOOLTIPS: return static_cast<LRESULT>(s.tips);
    default: return std::nullopt;
  }
}

}  // namespace

namespace ui {

ATOM registerToolbarClass() {
  registerTooltipClass();
  static const ATOM atom =
      RegisterClass({kToolbarClass, &ui_detail::stateClassProc<ToolbarState, &message>, 0});
  return atom;
}

}  // namespace ui
}  // namespace plat
