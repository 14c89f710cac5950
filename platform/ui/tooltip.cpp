#include "platform/ui/tooltip.h"

#include <algorithm>
#include <unordered_map>

#include "platform/ui/control_metrics.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/scale.h"
#include "platform/ui/window_paint.h"

namespace plat::ui {
namespace {

constexpr std::string_view kToolTipClass = "PlatUiToolTip";
constexpr UINT_PTR kRestTimer = 1, kShowTimer = 2;

struct ToolTipState {
  HWND popup = 0;
  HWND hover = 0;                                // the window the cursor rests on
  const WindowlessControl* hoverPart = nullptr;  // and the windowless control in it
  std::string shown;
  bool visible = false;
  std::unordered_map<const WindowlessControl*, std::string> windowlessTexts;
};
ToolTipState& state() {
  static thread_local ToolTipState s;
  return s;
}

// The windowless control of window h under a screen point (null for none).
const WindowlessControl* windowlessUnder(HWND h, POINT screen) {
  if (!h) return nullptr;
  ScreenToClient(h, &screen);
  const auto* w = ui_detail::windowlessAt(h, screen.x, screen.y);
  return w ? w->control : nullptr;
}

// The text for the window and windowless control the cursor rests on.
std::string hoverText(HWND h, const WindowlessControl* part) {
  const ToolTipState& s = state();
  if (part)
    if (auto it = s.windowlessTexts.find(part); it != s.windowlessTexts.end()) return it->second;
  return toolTipText(h);
}

// Whether there is such a text, without copying it (asked at every move).
bool hasHoverText(HWND h, const WindowlessControl* part) {
  const ToolTipState& s = state();
  if (part)
    if (auto it = s.windowlessTexts.find(part); it != s.windowlessTexts.end())
      return !it->second.empty();
  const auto* d = ui_detail::findWindowData(h);
  return d && !d->toolTip.empty();
}

void hide() {
  ToolTipState& s = state();
  if (!s.popup || !IsWindow(s.popup)) return;
  KillTimer(s.popup, kShowTimer);
  if (s.visible) ShowWindow(s.popup, SW_HIDE);
  s.visible = false;
  s.shown.clear();
}

void show() {
  ToolTipState& s = state();
  const std::string text = hoverText(s.hover, s.hoverPart);
  if (text.empty() || !IsWindow(s.hover)) return;
  POINT cursor;
  GetCursorPos(&cursor);
  const SIZE size = ui_detail::toolTipSize(text, kTooltipWrapWidth);
  const int width = size.cx, height = size.cy;
  const ScreenMetrics& screen = screenMetrics();
  const int x = std::clamp(cursor.x, 0, std::max(0, screen.widthPixels - width));
  int y = cursor.y + kTooltipBelowCursor;
  if (y + height > screen.heightPixels) y = std::max(0, cursor.y - height);
  s.shown = text;
  SetWindowText(s.popup, text);
  SetWindowPos(s.popup, HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  InvalidateRect(s.popup, nullptr);
  s.visible = true;
  SetTimer(s.popup, kShowTimer, kTooltipShowMs);
}

LRESULT toolTipProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_TIMER:
      KillTimer(h, wParam);
      if (wParam == kRestTimer) {
        POINT cursor;
        GetCursorPos(&cursor);
        const HWND under = Input::hitTest(cursor);
        if (under == state().hover && windowlessUnder(under, cursor) == state().hoverPart) show();
      } else if (wParam == kShowTimer) {
        hide();
      }
      return 0;
    case WM_PAINT: ui_detail::paintToolTip(h, state().shown, kTooltipWrapWidth); return 0;
    default: return DefWindowProc(h, msg, wParam, lParam);
  }
}

HWND popup() {
  ToolTipState& s = state();
  if (s.popup && IsWindow(s.popup)) return s.popup;
  static const ATOM atom = RegisterClass({kToolTipClass, &toolTipProc, 0});
  if (!atom) return 0;
  s.popup = CreateWindowEx(WS_EX_TOPMOST, kToolTipClass, "", WS_POPUP, 0, 0, 1, 1, 0);
  s.visible = false;
  return s.popup;
}

}  // namespace

void setToolTipText(HWND h, std::string_view text) {
  if (auto* d = ui_detail::windowData(h)) d->toolTip = std::string(text);
}

std::string toolTipText(HWND h) {
  const auto* d = ui_detail::findWindowData(h);
  return d ? d->toolTip : std::string();
}

void setToolTipText(const WindowlessControl* control, std::string_view text) {
  if (!control) return;
  ToolTipState& s = state();
  if (text.empty())
    s.windowlessTexts.erase(control);
  else
    s.windowlessTexts[control] = std::string(text);
  if (text.empty() && s.hoverPart == control) s.hoverPart = nullptr;
}

std::string shownToolTip() {
  const ToolTipState& s = state();
  return s.visible ? s.shown : std::string();
}

HWND toolTipWindow() { return state().popup; }

namespace detail {

void toolTipMouseMove(HWND h, POINT screen) {
  ToolTipState& s = state();
  if (h == s.popup && h) return;
  const WindowlessControl* part = windowlessUnder(h, screen);
  if (h != s.hover || part != s.hoverPart) {
    hide();
    s.hover = h;
    s.hoverPart = part;
  }
  if (s.visible) return;  // moves within the window keep it
  if (!h || !hasHoverText(h, part)) {
    if (s.popup && IsWindow(s.popup)) KillTimer(s.popup, kRestTimer);
    return;
  }
  if (const HWND p = popup()) SetTimer(p, kRestTimer, kTooltipRestMs);
}

void toolTipDismiss() {
  ToolTipState& s = state();
  hide();
  if (s.popup && IsWindow(s.popup)) KillTimer(s.popup, kRestTimer);
}

}  // namespace detail
}  // namespace plat::ui

namespace plat::ui_detail {

SIZE toolTipSize(std::string_view text, int wrapWidth) {
  Canvas measure(1, 1);
  measure.setFont(FontSpec{});
  RECT r{0, 0, wrapWidth >= 0 ? wrapWidth : 0x3FFFFFFF, 0};
  measure.drawText(text, r, DT_CALCRECT | DT_NOPREFIX | (wrapWidth >= 0 ? DT_WORDBREAK : 0));
  return SIZE{r.width() + 2 * (ui::kTooltipMargin + 1), r.height() + 2 * (ui::kTooltipMargin + 1)};
}

void paintToolTip(HWND h, std::string_view text, int wrapWidth) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  RECT all;
  GetClientRect(h, &all);
  c->fillRect(all, resolveColor(ui::kTooltipBackColor));
  c->frameRect(all, GetSysColor(COLOR_WINDOWFRAME));
  c->setFont(FontSpec{});
  c->setBkMode(TRANSPARENT);
  c->setTextColor(resolveColor(ui::kTooltipTextColor));
  constexpr int inset = ui::kTooltipMargin + 1;
  RECT r{inset, inset, all.right - inset, all.bottom - inset};
  c->drawText(text, r, DT_NOPREFIX | (wrapWidth >= 0 ? DT_WORDBREAK : 0));
  EndPaint(h, ps);
}

}  // namespace plat::ui_detail
