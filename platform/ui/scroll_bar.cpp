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
};

ScrollState* scrollState(HWND h) {
  if (GetClassName(h) != kScrollBarClass) return nullptr;
  return ui_detail::controlState<ScrollState>(h);
}

bool vertical(HWND h) { return (GetWindowLongPtr(h, GWL_STYLE) & SBS_VERT) != 0; }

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

struct Geometry {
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

Geometry geometryOf(HWND h, const ScrollState& s) {
  Geometry g;
  RECT c;
  GetClientRect(h, &c);
  g.vert = vertical(h);
  g.length = g.vert ? c.height() : c.width();
  g.thickness = g.vert ? c.width() : c.height();
  g.arrow = std::min(g.thickness, g.length / 2);
  g.trackStart = g.arrow;
  g.trackEnd = g.length - g.arrow;
  const int track = g.trackEnd - g.trackStart;
  const std::int64_t range = std::llabs(static_cast<std::int64_t>(s.max) - s.min);
  int thumb = g.thickness;
  if (s.page && s.min <= s.max)
    thumb = std::max<int>(ui::kScrollThumbMin, static_cast<int>(static_cast<std::int64_t>(track) *
                                                                s.page / (range + 1)));
  if (range == 0 || thumb > track || !IsWindowEnabled(h) ||
      (s.page && s.min <= s.max && s.page > static_cast<std::uint64_t>(range)))
    thumb = 0;
  g.thumbLength = thumb;
  const std::int32_t shown = s.tracking ? s.trackPos : s.pos;
  g.thumbStart = g.trackStart + static_cast<int>(std::lround(g.room() * fractionOf(s, shown)));
  return g;
}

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
  return g.vert ? RECT{0, from, g.thickness, to} : RECT{from, 0, to, g.thickness};
}

int partAt(const Geometry& g, POINT p) {
  for (int i = 0; i < 5; ++i) {
    const RECT r = partRect(g, static_cast<ScrollPart>(i));
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
  }
  return -1;
}

void notify(HWND h, int code, std::int32_t pos = 0) {
  const HWND parent = GetParent(h);
  if (!parent) return;
  SendMessage(parent, vertical(h) ? WM_VSCROLL : WM_HSCROLL,
              MAKEWPARAM(static_cast<unsigned>(code), static_cast<unsigned>(pos)),
              static_cast<LPARAM>(h));
}

constexpr int kPartCode[] = {SB_LINEUP, SB_PAGEUP, -1, SB_PAGEDOWN, SB_LINEDOWN};

// One step of a held part; false once the cursor is off it (the thumb reached it).
bool step(HWND h, ScrollState& s) {
  if (s.pressed < 0 || partAt(geometryOf(h, s), s.mouse) != s.pressed) return false;
  notify(h, kPartCode[s.pressed]);
  return true;
}

void endPress(HWND h, ScrollState& s) {
  const bool active = s.tracking || s.pressed >= 0;
  KillTimer(h, kRepeatTimer);
  if (s.tracking) {
    s.tracking = false;
    notify(h, SB_THUMBPOSITION, s.trackPos);
  }
  s.pressed = -1;
  InvalidateRect(h, nullptr);
  if (active) notify(h, SB_ENDSCROLL);
}

void drawArrow(Canvas& c, const RECT& r, bool vert, bool towardsEnd, bool enabled, bool down) {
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

// The track: the classic dither of the face and the highlight, as one colour.
COLORREF trackColor() {
  const COLORREF a = resolveColor(ui::kFaceColor), b = resolveColor(ui::kHighlightColor);
  return RGB(static_cast<std::uint8_t>((GetRValue(a) + GetRValue(b)) / 2),
             static_cast<std::uint8_t>((GetGValue(a) + GetGValue(b)) / 2),
             static_cast<std::uint8_t>((GetBValue(a) + GetBValue(b)) / 2));
}

void paint(HWND h, ScrollState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  const Geometry g = geometryOf(h, s);
  const bool enabled = IsWindowEnabled(h);
  RECT all;
  GetClientRect(h, &all);
  c->fillRect(all, trackColor());
  for (ScrollPart track : {ScrollPart::PageUp, ScrollPart::PageDown})
    if (s.pressed == static_cast<int>(track))
      c->fillRect(partRect(g, track), GetSysColor(COLOR_3DDKSHADOW));
  drawArrow(*c, partRect(g, ScrollPart::UpArrow), g.vert, false, enabled,
            s.pressed == static_cast<int>(ScrollPart::UpArrow));
  drawArrow(*c, partRect(g, ScrollPart::DownArrow), g.vert, true, enabled,
            s.pressed == static_cast<int>(ScrollPart::DownArrow));
  if (g.thumbLength) {
    const RECT thumb = partRect(g, ScrollPart::Thumb);
    c->fillRect(thumb, resolveColor(ui::kFaceColor));
    c->edge(thumb, true);
    if (GetFocus() == h)
      c->focusRect(RECT{thumb.left + 2, thumb.top + 2, thumb.right - 2, thumb.bottom - 2});
  }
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

int setInfo(HWND h, ScrollState& s, const SCROLLINFO& info, bool redraw) {
  if (info.fMask & SIF_RANGE) s.min = info.nMin, s.max = info.nMax;
  if (info.fMask & SIF_PAGE) s.page = info.nPage;
  s.pos = clampPos(s, (info.fMask & SIF_POS) ? info.nPos : s.pos);
  if (redraw) InvalidateRect(h, nullptr);
  return s.pos;
}

void getInfo(const ScrollState& s, SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) info.nMin = s.min, info.nMax = s.max;
  if (info.fMask & SIF_PAGE) info.nPage = s.page;
  if (info.fMask & SIF_POS) info.nPos = s.pos;
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.tracking ? s.trackPos : s.pos;
}

LRESULT scrollBarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  ScrollState* s = scrollState(h);
  if (!s) return DefWindowProc(h, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT: paint(h, *s); return 0;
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
    case WM_LBUTTONDBLCLK: {
      if (GetWindowLongPtr(h, GWL_STYLE) & WS_TABSTOP) SetFocus(h);
      const POINT p = ui_detail::pointOf(lParam);
      const Geometry g = geometryOf(h, *s);
      const int part = partAt(g, p);
      if (part < 0) return 0;
      s->mouse = p;
      if (part == static_cast<int>(ScrollPart::Thumb)) {
        s->tracking = true;
        s->trackPos = s->pos;
        s->grab = (g.vert ? p.y : p.x) - g.thumbStart;
        InvalidateRect(h, nullptr);
        return 0;
      }
      s->pressed = part;
      InvalidateRect(h, nullptr);
      step(h, *s);
      SetTimer(h, kRepeatTimer, ui::kScrollRepeatDelayMs);
      return 0;
    }
    case WM_MOUSEMOVE: {
      const POINT p = ui_detail::pointOf(lParam);
      s->mouse = p;
      if (!s->tracking) return 0;
      const Geometry g = geometryOf(h, *s);
      if (g.room() <= 0) return 0;
      const int start =
          std::clamp((g.vert ? p.y : p.x) - s->grab, g.trackStart, g.trackStart + g.room());
      const double fraction = static_cast<double>(start - g.trackStart) / g.room();
      const auto pos = clampPos(
          *s, s->min + std::llround(fraction * (static_cast<double>(lastPos(*s)) - s->min)));
      if (pos != s->trackPos) {
        s->trackPos = pos;
        InvalidateRect(h, nullptr);
        notify(h, SB_THUMBTRACK, pos);
      }
      return 0;
    }
    case WM_LBUTTONUP: endPress(h, *s); return 0;
    case WM_CAPTURECHANGED:
      if (s->tracking || s->pressed >= 0) endPress(h, *s);
      return 0;
    case WM_TIMER:
      if (wParam != kRepeatTimer) return 0;
      if (s->pressed < 0) {
        KillTimer(h, kRepeatTimer);
        return 0;
      }
      step(h, *s);
      SetTimer(h, kRepeatTimer, ui::kScrollRepeatMs);
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: {
      const int code = codeOfKey(static_cast<int>(wParam & 0xFF));
      if (code >= 0 && !(GetKeyState(VK_MENU) & 0x8000)) {
        if (msg == WM_KEYDOWN) {
          s->keyDown = true;
          notify(h, code);
        } else if (s->keyDown) {
          s->keyDown = false;
          notify(h, SB_ENDSCROLL);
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
      setInfo(h, *s, info, msg == SBM_SETRANGEREDRAW);
      return before;
    }
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<std::int32_t*>(wParam) = s->min;
      if (lParam) *reinterpret_cast<std::int32_t*>(lParam) = s->max;
      return 0;
    case SBM_SETSCROLLINFO:
      return lParam ? setInfo(h, *s, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0)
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

// The scroll bar a call names: the control itself for SB_CTL; 0 for a window's own bars,
// which this layer does not keep.
HWND barOf(HWND h, int bar) { return bar == SB_CTL && scrollState(h) ? h : 0; }

}  // namespace

namespace ui {

ATOM registerScrollBarClass() {
  static const ATOM atom = RegisterClass({kScrollBarClass, &scrollBarProc, 0});
  return atom;
}

RECT scrollBarPart(HWND bar, ScrollPart part) {
  ScrollState* s = scrollState(bar);
  return s ? partRect(geometryOf(bar, *s), part) : RECT{};
}

}  // namespace ui

int SetScrollInfo(HWND h, int bar, const SCROLLINFO* info, bool redraw) {
  const HWND b = barOf(h, bar);
  if (!b || !info) return 0;
  return static_cast<int>(
      SendMessage(b, SBM_SETSCROLLINFO, redraw ? 1 : 0, reinterpret_cast<LPARAM>(info)));
}

bool GetScrollInfo(HWND h, int bar, SCROLLINFO* info) {
  const HWND b = barOf(h, bar);
  if (!b || !info) return false;
  return SendMessage(b, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)) != 0;
}

int SetScrollPos(HWND h, int bar, int pos, bool redraw) {
  const HWND b = barOf(h, bar);
  return b ? static_cast<int>(SendMessage(b, SBM_SETPOS, static_cast<WPARAM>(pos), redraw)) : 0;
}

int GetScrollPos(HWND h, int bar) {
  const HWND b = barOf(h, bar);
  return b ? static_cast<int>(SendMessage(b, SBM_GETPOS)) : 0;
}

bool SetScrollRange(HWND h, int bar, int min, int max, bool redraw) {
  const HWND b = barOf(h, bar);
  if (!b) return false;
  SendMessage(b, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(min), max);
  return true;
}

bool ShowScrollBar(HWND h, int bar, bool show) {
  const HWND b = barOf(h, bar);
  if (!b) return false;
  ShowWindow(b, show ? SW_SHOW : SW_HIDE);
  return true;
}

bool EnableScrollBar(HWND h, UINT bar, UINT arrows) {
  const HWND b = barOf(h, static_cast<int>(bar));
  if (!b) return false;
  EnableWindow(b, arrows != ESB_DISABLE_BOTH);
  return true;
}

}  // namespace plat
