#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/control_metrics.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"

namespace plat {
namespace {

using ui::ScrollPart;

constexpr UINT_PTR kRepeatTimer = 1;

struct ScrollState : ui_detail::ControlState {
  std::int32_t min = 0, max = 100;
  UINT page = 0;
  std::int32_t pos = 0;
  std::int32_t trackPos = 0;
  bool tracking = false;
  int pressed = -1;  // the arrow or track part held, -1 for none
  POINT mouse{};     // the cursor during a press
  int grab = 0;      // where the thumb was taken, from its start
  bool keyDown = false;
  bool disabled = false;  // EnableScrollBar with ESB_DISABLE_BOTH (a window's own bars)
  bool noScroll = false;  // set with SIF_DISABLENOSCROLL while it cannot scroll (own bars)
};

ScrollState* scrollState(HWND h) {
  if (GetClassName(h) != kScrollBarClass) return nullptr;
  return ui_detail::controlState<ScrollState>(h);
}

// A window's own scroll bars (WS_HSCROLL, WS_VSCROLL), kept on its record.
struct WindowBars : ui_detail::ControlState {
  ScrollState bars[2];  // SB_HORZ, SB_VERT
};

// One scroll bar: the control (SB_CTL) or one of a window's own.
struct Bar {
  HWND h = 0;
  int which = SB_CTL;
  ScrollState* s = nullptr;
  explicit operator bool() const { return s != nullptr; }
  bool own() const { return which != SB_CTL; }
};

ScrollState* windowBar(HWND h, int which) {
  auto* d = ui_detail::windowData(h);
  if (!d) return nullptr;
  if (!d->scrollBars) d->scrollBars = std::make_unique<WindowBars>();
  auto* bars = static_cast<WindowBars*>(d->scrollBars.get());
  return &bars->bars[which == SB_VERT ? 1 : 0];
}

Bar barOf(HWND h, int which) {
  if (which == SB_CTL) return Bar{h, which, scrollState(h)};
  if ((which != SB_HORZ && which != SB_VERT) || !IsWindow(h)) return Bar{};
  return Bar{h, which, windowBar(h, which)};
}

bool vertical(const Bar& b) {
  return b.own() ? b.which == SB_VERT : (GetWindowLongPtr(b.h, GWL_STYLE) & SBS_VERT) != 0;
}
bool enabled(const Bar& b) { return IsWindowEnabled(b.h) && !b.s->disabled && !b.s->noScroll; }
// Where the bar lies: the control's client area, or a window's bar beside its client area (in
// client coordinates).
RECT areaOf(const Bar& b) {
  RECT c;
  GetClientRect(b.h, &c);
  if (!b.own()) return c;
  if (b.which == SB_VERT) return RECT{c.right, 0, c.right + kWindowScrollBarSize, c.bottom};
  return RECT{0, c.bottom, c.right, c.bottom + kWindowScrollBarSize};
}

// The highest position the thumb can reach: the maximum less the page (not for a reversed bar).
std::int32_t lastPos(const ScrollState& s) {
  if (s.min > s.max) return s.max;
  const std::int64_t last = static_cast<std::int64_t>(s.max) - (s.page ? s.page - 1 : 0);
  return static_cast<std::int32_t>(std::max<std::int64_t>(last, s.min));
}

std::int32_t clampPos(const ScrollState& s, std::int64_t pos) {
  const std::int64_t a = s.min, b = lastPos(s);
  return static_cast<std::int32_t>(std::clamp(pos, std::min(a, b), std::max(a, b)));
}

// The parts along the bar, in the coordinates of its area (0 at its top or left end).
struct Geometry {
  RECT area{};
  bool vert = true;
  int length = 0, thickness = 0, arrow = 0;
  int trackStart = 0, trackEnd = 0;
  int thumbStart = 0, thumbLength = 0;  // 0: no thumb
  int room() const { return trackEnd - trackStart - thumbLength; }
};

// The fraction of the way from the minimum to the last position.
double fractionOf(const ScrollState& s, std::int32_t pos) {
  const double span = static_cast<double>(lastPos(s)) - s.min;
  return span == 0 ? 0.0 : (static_cast<double>(pos) - s.min) / span;
}

Geometry geometryOf(const Bar& b) {
  const ScrollState& s = *b.s;
  Geometry g;
  g.area = areaOf(b);
  g.vert = vertical(b);
  g.length = g.vert ? g.area.height() : g.area.width();
  g.thickness = g.vert ? g.area.width() : g.area.height();
  g.arrow = std::min(g.thickness, g.length / 2);
  g.trackStart = g.arrow;
  g.trackEnd = g.length - g.arrow;
  const int track = g.trackEnd - g.trackStart;
  const std::int64_t range = std::llabs(static_cast<std::int64_t>(s.max) - s.min);
  int thumb = g.thickness;
  if (s.page && s.min <= s.max)
    thumb = std::max<int>(ui::kScrollThumbMin, static_cast<int>(static_cast<std::int64_t>(track) *
                                                                s.page / (range + 1)));
  if (range == 0 || thumb > track || !enabled(b) ||
      (s.page && s.min <= s.max && s.page > static_cast<std::uint64_t>(range)))
    thumb = 0;
  g.thumbLength = thumb;
  const std::int32_t shown = s.tracking ? s.trackPos : s.pos;
  g.thumbStart = g.trackStart + static_cast<int>(std::lround(g.room() * fractionOf(s, shown)));
  return g;
}

// A part's rectangle in the coordinates of the bar's window's client area.
RECT partRect(const Geometry& g, ScrollPart part) {
  int from = 0, to = 0;
  switch (part) {
    case ScrollPart::UpArrow: from = 0, to = g.arrow; break;
    case ScrollPart::PageUp:
      from = g.trackStart, to = g.thumbLength ? g.thumbStart : g.trackStart;
      break;
    case ScrollPart::Thumb: from = g.thumbStart, to = g.thumbStart + g.thumbLength; break;
    case ScrollPart::PageDown:
      from = g.thumbLength ? g.thumbStart + g.thumbLength : g.trackEnd, to = g.trackEnd;
      break;
    case ScrollPart::DownArrow: from = g.trackEnd, to = g.length; break;
  }
  const RECT& a = g.area;
  return g.vert ? RECT{a.left, a.top + from, a.right, a.top + to}
                : RECT{a.left + from, a.top, a.left + to, a.bottom};
}

int partAt(const Geometry& g, POINT p) {
  for (int i = 0; i < 5; ++i) {
    const RECT r = partRect(g, static_cast<ScrollPart>(i));
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
  }
  return -1;
}

// The control tells its parent; a window's own bar tells the window itself.
void notify(const Bar& b, int code, std::int32_t pos = 0) {
  const HWND to = b.own() ? b.h : GetParent(b.h);
  if (!to) return;
  SendMessage(to, vertical(b) ? WM_VSCROLL : WM_HSCROLL,
              MAKEWPARAM(static_cast<unsigned>(code), static_cast<unsigned>(pos)),
              b.own() ? 0 : static_cast<LPARAM>(b.h));
}

constexpr int kPartCode[] = {SB_LINEUP, SB_PAGEUP, -1, SB_PAGEDOWN, SB_LINEDOWN};
// The repeat timer of a window's own bars (the control's is kRepeatTimer).
constexpr UINT_PTR kOwnRepeatTimer[] = {0x5B10, 0x5B11};
UINT_PTR repeatTimerOf(const Bar& b) {
  return b.own() ? kOwnRepeatTimer[b.which == SB_VERT ? 1 : 0] : kRepeatTimer;
}

void redraw(const Bar& b) {
  if (!b.own()) {
    InvalidateRect(b.h, nullptr);
    return;
  }
  // A window's own bar lies outside its client area: the next render draws it as it is, and a
  // screen is told of the window's whole rectangle (in its client coordinates).
  RECT outer;
  if (!GetWindowRect(b.h, &outer)) return;
  POINT origin{0, 0};
  ClientToScreen(b.h, &origin);
  ui_detail::announcePaint(b.h, RECT{outer.left - origin.x, outer.top - origin.y,
                                     outer.right - origin.x, outer.bottom - origin.y});
}

// One step of a held part; false once the cursor is off it (the thumb reached it).
bool step(const Bar& b) {
  ScrollState& s = *b.s;
  if (s.pressed < 0 || partAt(geometryOf(b), s.mouse) != s.pressed) return false;
  notify(b, kPartCode[s.pressed]);
  return true;
}

void endPress(const Bar& b) {
  ScrollState& s = *b.s;
  const bool active = s.tracking || s.pressed >= 0;
  KillTimer(b.h, repeatTimerOf(b));
  if (s.tracking) {
    s.tracking = false;
    notify(b, SB_THUMBPOSITION, s.trackPos);
  }
  s.pressed = -1;
  redraw(b);
  if (active) notify(b, SB_ENDSCROLL);
}

void press(const Bar& b, POINT p) {
  ScrollState& s = *b.s;
  if (!enabled(b)) return;  // a disabled bar (EnableScrollBar, SIF_DISABLENOSCROLL) moves nothing
  const Geometry g = geometryOf(b);
  const int part = partAt(g, p);
  if (part < 0) return;
  s.mouse = p;
  if (part == static_cast<int>(ScrollPart::Thumb)) {
    s.tracking = true;
    s.trackPos = s.pos;
    s.grab = (g.vert ? p.y - g.area.top : p.x - g.area.left) - g.thumbStart;
    redraw(b);
    return;
  }
  s.pressed = part;
  redraw(b);
  step(b);
  SetTimer(b.h, repeatTimerOf(b), ui::kScrollRepeatDelayMs);
}

void drag(const Bar& b, POINT p) {
  ScrollState& s = *b.s;
  s.mouse = p;
  if (!s.tracking) return;
  const Geometry g = geometryOf(b);
  if (g.room() <= 0) return;
  const int along = g.vert ? p.y - g.area.top : p.x - g.area.left;
  const int start = std::clamp(along - s.grab, g.trackStart, g.trackStart + g.room());
  const double fraction = static_cast<double>(start - g.trackStart) / g.room();
  const auto pos =
      clampPos(s, s.min + std::llround(fraction * (static_cast<double>(lastPos(s)) - s.min)));
  if (pos == s.trackPos) return;
  s.trackPos = pos;
  redraw(b);
  notify(b, SB_THUMBTRACK, pos);
}

void repeat(const Bar& b) {
  ScrollState& s = *b.s;
  if (s.pressed < 0) {
    KillTimer(b.h, repeatTimerOf(b));
    return;
  }
  step(b);
  SetTimer(b.h, repeatTimerOf(b), ui::kScrollRepeatMs);
}

// The track: the classic dither of the face and the highlight, as one colour.
COLORREF trackColor() {
  const COLORREF a = resolveColor(ui::kFaceColor), b = resolveColor(ui::kHighlightColor);
  return RGB(static_cast<std::uint8_t>((GetRValue(a) + GetRValue(b)) / 2),
             static_cast<std::uint8_t>((GetGValue(a) + GetGValue(b)) / 2),
             static_cast<std::uint8_t>((GetBValue(a) + GetBValue(b)) / 2));
}

// Draws the bar in its window's client coordinates, moved by (dx, dy).
void drawBar(const Bar& b, Canvas& c, bool focused) {
  const ScrollState& s = *b.s;
  const Geometry g = geometryOf(b);
  const bool on = enabled(b);
  c.fillRect(g.area, trackColor());
  for (ScrollPart track : {ScrollPart::PageUp, ScrollPart::PageDown})
    if (s.pressed == static_cast<int>(track))
      c.fillRect(partRect(g, track), GetSysColor(COLOR_3DDKSHADOW));
  ui_detail::drawScrollArrow(c, partRect(g, ScrollPart::UpArrow), g.vert, false, on,
                             s.pressed == static_cast<int>(ScrollPart::UpArrow));
  ui_detail::drawScrollArrow(c, partRect(g, ScrollPart::DownArrow), g.vert, true, on,
                             s.pressed == static_cast<int>(ScrollPart::DownArrow));
  if (g.thumbLength) {
    const RECT thumb = partRect(g, ScrollPart::Thumb);
    c.fillRect(thumb, resolveColor(ui::kFaceColor));
    c.edge(thumb, true);
    if (focused)
      c.focusRect(RECT{thumb.left + 2, thumb.top + 2, thumb.right - 2, thumb.bottom - 2});
  }
}

void paint(HWND h) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  drawBar(barOf(h, SB_CTL), *c, GetFocus() == h);
  EndPaint(h, ps);
}

// The key's scroll code, -1 for a key the bar does not take.
int codeOfKey(int vk) {
  switch (vk) {
    case VK_UP:
    case VK_LEFT: return SB_LINEUP;
    case VK_DOWN:
    case VK_RIGHT: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return -1;
  }
}

int setInfo(const Bar& b, const SCROLLINFO& info, bool redrawNow) {
  ScrollState& s = *b.s;
  if (info.fMask & SIF_RANGE) s.min = info.nMin, s.max = info.nMax;
  if (info.fMask & SIF_PAGE) s.page = info.nPage;
  s.pos = clampPos(s, (info.fMask & SIF_POS) ? info.nPos : s.pos);
  // A window's own bar set with SIF_DISABLENOSCROLL while it cannot scroll (its page covers its
  // range) is shown disabled; set so while it can, or without the flag, it is enabled again.
  if (b.own()) s.noScroll = (info.fMask & SIF_DISABLENOSCROLL) && lastPos(s) == s.min;
  if (redrawNow) redraw(b);
  return s.pos;
}

void getInfo(const ScrollState& s, SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) info.nMin = s.min, info.nMax = s.max;
  if (info.fMask & SIF_PAGE) info.nPage = s.page;
  if (info.fMask & SIF_POS) info.nPos = s.pos;
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.tracking ? s.trackPos : s.pos;
}

LRESULT scrollBarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  const Bar b = barOf(h, SB_CTL);
  if (!b) return DefWindowProc(h, msg, wParam, lParam);
  ScrollState* s = b.s;
  switch (msg) {
    case WM_PAINT: paint(h); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(h, nullptr);
      if (msg == WM_KILLFOCUS && s->keyDown) s->keyDown = false;
      if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS || msg == WM_ENABLE)
        if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (GetWindowLongPtr(h, GWL_STYLE) & WS_TABSTOP) SetFocus(h);
      press(b, ui_detail::pointOf(lParam));
      return 0;
    case WM_MOUSEMOVE: drag(b, ui_detail::pointOf(lParam)); return 0;
    case WM_LBUTTONUP: endPress(b); return 0;
    case WM_CAPTURECHANGED:
      if (s->tracking || s->pressed >= 0) endPress(b);
      return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer) repeat(b);
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: {
      const int code = codeOfKey(static_cast<int>(wParam & 0xFF));
      if (code >= 0 && !(GetKeyState(VK_MENU) & 0x8000)) {
        if (msg == WM_KEYDOWN) {
          s->keyDown = true;
          notify(b, code);
        } else if (s->keyDown) {
          s->keyDown = false;
          notify(b, SB_ENDSCROLL);
        }
      }
      if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
      return 0;
    }
    case SBM_SETPOS: {
      const std::int32_t before = s->pos;
      s->pos = clampPos(*s, static_cast<std::int32_t>(wParam));
      if (lParam) InvalidateRect(h, nullptr);
      return before;
    }
    case SBM_GETPOS: return s->pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      SCROLLINFO info{SIF_RANGE, static_cast<std::int32_t>(wParam),
                      static_cast<std::int32_t>(lParam)};
      const std::int32_t before = s->pos;
      setInfo(b, info, msg == SBM_SETRANGEREDRAW);
      return before;
    }
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<std::int32_t*>(wParam) = s->min;
      if (lParam) *reinterpret_cast<std::int32_t*>(lParam) = s->max;
      return 0;
    case SBM_SETSCROLLINFO:
      return lParam ? setInfo(b, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0)
                    : s->pos;
    case SBM_GETSCROLLINFO:
      if (!lParam) return 0;
      getInfo(*s, *reinterpret_cast<SCROLLINFO*>(lParam));
      return 1;
    case SBM_ENABLE_ARROWS: EnableWindow(h, wParam != ESB_DISABLE_BOTH); return 1;
    default:
      if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

// The window's own bar that a press at a client point went to, and whether one is held.
int heldOwnBar(HWND h) {
  const auto* d = ui_detail::findWindowData(h);
  if (!d || !d->scrollBars) return -1;
  const auto* bars = static_cast<const WindowBars*>(d->scrollBars.get());
  for (int i = 0; i < 2; ++i)
    if (bars->bars[i].tracking || bars->bars[i].pressed >= 0) return i == 1 ? SB_VERT : SB_HORZ;
  return -1;
}

bool hasOwnBar(HWND h, int which) {
  const auto style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  return (style & (which == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

}  // namespace

namespace ui_detail {

void drawScrollArrow(Canvas& c, const RECT& r, bool vert, bool towardsEnd, bool enabled,
                     bool down) {
  c.fillRect(r, resolveColor(ui::kFaceColor));
  if (down)
    c.frameRect(r, resolveColor(ui::kShadowColor));
  else
    c.edge(r, true);
  const int shift = down ? 1 : 0;
  const int cx = (r.left + r.right) / 2 + shift, cy = (r.top + r.bottom) / 2 + shift;
  const COLORREF color = resolveColor(enabled ? ui::kButtonTextColor : ui::kGrayTextColor);
  c.setPen(Pen{color, 1, PS_SOLID});
  for (int k = 0; k < 4; ++k) {  // a triangle of four rows, its point towards the arrow's end
    const int row = towardsEnd ? 1 - k : k - 2;
    if (vert)
      c.line(POINT{cx - k, cy + row}, POINT{cx + k + 1, cy + row});
    else
      c.line(POINT{cx + row, cy - k}, POINT{cx + row, cy + k + 1});
  }
}

std::optional<int> scrolledPosition(HWND h, int bar, int code, int pos, int line, int page,
                                    int last) {
  std::int64_t to = pos;
  switch (code) {
    case SB_LINEUP: to -= line; break;
    case SB_LINEDOWN: to += line; break;
    case SB_PAGEUP: to -= page; break;
    case SB_PAGEDOWN: to += page; break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = last; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si;
      si.fMask = SIF_TRACKPOS;
      GetScrollInfo(h, bar, &si);
      to = si.nTrackPos;
      break;
    }
    default: return std::nullopt;
  }
  return static_cast<int>(std::clamp<std::int64_t>(to, 0, std::max(0, last)));
}

std::optional<int> scrolledRows(HWND h, UINT msg, WPARAM wParam, int top, int count, int page) {
  if (msg == WM_MOUSEWHEEL)
    return top - 3 * (static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA);
  if (msg != WM_VSCROLL) return std::nullopt;
  return scrolledPosition(h, SB_VERT, static_cast<int>(LOWORD(wParam)), top, 1, page, count - page);
}

void setRowScroll(HWND h, int bar, int count, int page, int top) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMax = count - 1;
  si.nPage = static_cast<UINT>(page);
  si.nPos = top;
  SetScrollInfo(h, bar, &si);
}

std::optional<LRESULT> ownScrollBarMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
      if (wParam != static_cast<WPARAM>(HTVSCROLL) && wParam != static_cast<WPARAM>(HTHSCROLL))
        return std::nullopt;
      POINT p{static_cast<std::int16_t>(lParam & 0xFFFF),
              static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
      ScreenToClient(h, &p);
      press(barOf(h, wParam == static_cast<WPARAM>(HTVSCROLL) ? SB_VERT : SB_HORZ), p);
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONUP:
    case WM_CAPTURECHANGED: {
      const int which = heldOwnBar(h);
      if (which < 0) return std::nullopt;
      const Bar b = barOf(h, which);
      POINT p = pointOf(lParam);
      if (msg == WM_NCMOUSEMOVE || msg == WM_NCLBUTTONUP) ScreenToClient(h, &p);  // screen points
      if (msg == WM_MOUSEMOVE || msg == WM_NCMOUSEMOVE)
        drag(b, p);
      else
        endPress(b);
      return 0;
    }
    case WM_TIMER:
      for (int which : {SB_HORZ, SB_VERT})
        if (wParam == repeatTimerOf(Bar{h, which, nullptr})) {
          repeat(barOf(h, which));
          return 0;
        }
      return std::nullopt;
    default: return std::nullopt;
  }
}

LRESULT ownScrollBarHit(HWND h, POINT client) {
  for (int which : {SB_VERT, SB_HORZ}) {
    if (!hasOwnBar(h, which)) continue;
    const RECT r = areaOf(Bar{h, which, nullptr});
    if (client.x >= r.left && client.x < r.right && client.y >= r.top && client.y < r.bottom)
      return which == SB_VERT ? HTVSCROLL : HTHSCROLL;
  }
  return HTNOWHERE;
}

void drawOwnScrollBars(HWND h, Canvas& canvas) {
  for (int which : {SB_VERT, SB_HORZ})
    if (hasOwnBar(h, which)) drawBar(barOf(h, which), canvas, false);
}

}  // namespace ui_detail

namespace ui {

ATOM registerScrollBarClass() {
  static const ATOM atom = RegisterClass({kScrollBarClass, &scrollBarProc, 0});
  return atom;
}

RECT scrollBarPart(HWND bar, ScrollPart part, int which) {
  const Bar b = barOf(bar, which);
  return b ? partRect(geometryOf(b), part) : RECT{};
}

}  // namespace ui

int SetScrollInfo(HWND h, int bar, const SCROLLINFO* info, bool redraw) {
  const Bar b = barOf(h, bar);
  if (!b || !info) return 0;
  if (!b.own())
    return static_cast<int>(
        SendMessage(h, SBM_SETSCROLLINFO, redraw ? 1 : 0, reinterpret_cast<LPARAM>(info)));
  return setInfo(b, *info, redraw);
}

bool GetScrollInfo(HWND h, int bar, SCROLLINFO* info) {
  const Bar b = barOf(h, bar);
  if (!b || !info) return false;
  if (!b.own()) return SendMessage(h, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)) != 0;
  getInfo(*b.s, *info);
  return true;
}

int SetScrollPos(HWND h, int bar, int pos, bool redraw) {
  const Bar b = barOf(h, bar);
  if (!b) return 0;
  const std::int32_t before = b.s->pos;
  SCROLLINFO info{SIF_POS, 0, 0, 0, pos};
  if (!b.own())
    return static_cast<int>(SendMessage(h, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
  setInfo(b, info, redraw);
  return before;
}

int GetScrollPos(HWND h, int bar) {
  const Bar b = barOf(h, bar);
  return b ? b.s->pos : 0;
}

bool SetScrollRange(HWND h, int bar, int min, int max, bool redraw) {
  const Bar b = barOf(h, bar);
  if (!b) return false;
  SCROLLINFO info{SIF_RANGE, min, max};
  setInfo(b, info, redraw);
  return true;
}

bool ShowScrollBar(HWND h, int bar, bool show) {
  if (bar == SB_CTL) {
    if (!barOf(h, SB_CTL)) return false;
    ShowWindow(h, show ? SW_SHOW : SW_HIDE);
    return true;
  }
  if (!IsWindow(h)) return false;
  // A window's own bars: the style takes their room from the client area or gives it back.
  DWORD bits = 0;
  if (bar == SB_VERT || bar == SB_BOTH) bits |= WS_VSCROLL;
  if (bar == SB_HORZ || bar == SB_BOTH) bits |= WS_HSCROLL;
  const auto style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  const DWORD next = show ? (style | bits) : (style & ~bits);
  if (next != style) {
    SetWindowLongPtr(h, GWL_STYLE, next);
    RECT r;
    GetWindowRectInParent(h, &r);
    MoveWindow(h, r.left, r.top, r.width(), r.height());
    SendMessage(h, WM_SIZE, 0, 0);
    InvalidateRect(h, nullptr);
  }
  return true;
}

bool EnableScrollBar(HWND h, UINT bar, UINT arrows) {
  if (bar == SB_CTL) {
    if (!barOf(h, SB_CTL)) return false;
    EnableWindow(h, arrows != ESB_DISABLE_BOTH);
    return true;
  }
  bool any = false;
  for (int which : {SB_HORZ, SB_VERT})
    if (static_cast<int>(bar) == which || bar == static_cast<UINT>(SB_BOTH))
      if (const Bar b = barOf(h, which)) {
        b.s->disabled = arrows == ESB_DISABLE_BOTH;
        any = true;
      }
  return any;
}

}  // namespace plat
