// The tooltip window class: tools, the rest before a tip shows, tracking tips, and the pop-up
// drawn as the form face's tooltip.
#include "platform/ui/tooltip_window.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/control_class.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/scale.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

constexpr UINT_PTR kRestTimer = 1;

struct Tool {
  UINT flags = 0;
  HWND hwnd = 0;
  UINT_PTR id = 0;
  RECT rect;
  std::string text;
  bool callback = false;
  LPARAM lParam = 0;
};

struct TipState final : ui_detail::ControlState {
  std::vector<Tool> tools;
  int restingTools = 0;  // the tools without TTF_TRACK, which the cursor's moves concern
  bool active = true;
  int maxWidth = -1;
  POINT trackAt;
  int tracking = -1;  // the track-activated tool
  int resting = -1;   // the tool without tracking the cursor is on
  int shownTool = -1;
  std::string shown;
  std::uint64_t serial = 0;  // the tip's place in the order of creation
  bool listening = false;    // listed among the tips that see the cursor's moves
};

// The thread's tooltip windows with their states (each lives as long as its window), in the
// order they were made.
struct TipWindow {
  HWND h;
  const TipState* state;
};
std::vector<TipWindow>& tooltipWindows() {
  static thread_local std::vector<TipWindow> v;
  return v;
}

// The tips with a tool the cursor can rest on, or one it rests on: only they see its moves (a
// tracking tip shows where its caller says). Kept in the order of creation, so that the tips
// hear of a move in the order they all would.
std::vector<TipWindow>& listeningTips() {
  static thread_local std::vector<TipWindow> v;
  return v;
}

void unlist(HWND h, TipState& s) {
  if (!s.listening) return;
  s.listening = false;
  std::erase_if(listeningTips(), [h](const TipWindow& t) { return t.h == h; });
}

// After a change of the tip's tools or of the tool the cursor rests on.
void relist(HWND h, TipState& s) {
  const bool wants = s.restingTools > 0 || s.resting >= 0;
  if (wants == s.listening) return;
  if (!wants) {
    unlist(h, s);
    return;
  }
  s.listening = true;
  auto& v = listeningTips();
  v.insert(std::upper_bound(
               v.begin(), v.end(), s.serial,
               [](std::uint64_t serial, const TipWindow& t) { return serial < t.state->serial; }),
           TipWindow{h, &s});
}

TipState* tipOf(HWND h) {
  const ui_detail::WindowData* d = ui_detail::findWindowData(h);
  return d ? ui_detail::exactState<TipState>(d->control.get()) : nullptr;
}

int findTool(const TipState& s, HWND hwnd, UINT_PTR id) {
  for (std::size_t i = 0; i < s.tools.size(); ++i)
    if (s.tools[i].hwnd == hwnd && s.tools[i].id == id) return static_cast<int>(i);
  return -1;
}

int findTool(const TipState& s, const TOOLINFO* info) {
  return info ? findTool(s, info->hwnd, info->uId) : -1;
}

std::string ownText(const char* text) {
  if (!text || text == LPSTR_TEXTCALLBACK) return {};
  return std::string(text);
}

// The tool's text: its own, or what its window answers to TTN_GETDISPINFO.
std::string toolText(HWND tip, const Tool& tool) {
  if (!tool.callback) return tool.text;
  if (!IsWindow(tool.hwnd)) return {};
  NMTTDISPINFO info;
  info.hdr = NMHDR{tip, tool.id, TTN_GETDISPINFO};
  info.lpszText = info.szText;
  info.uFlags = tool.flags;
  info.lParam = tool.lParam;
  SendMessage(tool.hwnd, WM_NOTIFY, static_cast<WPARAM>(tool.id), reinterpret_cast<LPARAM>(&info));
  if (info.lpszText == info.szText) {
    info.szText[sizeof info.szText - 1] = 0;
    return std::string(info.szText);
  }
  return ownText(info.lpszText);
}

void hide(HWND h, TipState& s) {
  s.shownTool = -1;
  s.shown.clear();
  if (IsWindowVisible(h)) ShowWindow(h, SW_HIDE);
}

// Shows the text at the point (kept on the screen when asked), sized to it.
void show(HWND h, TipState& s, int tool, const std::string& text, POINT at, bool keepOnScreen) {
  if (text.empty() || !s.active) {
    hide(h, s);
    return;
  }
  const SIZE size = ui_detail::toolTipSize(text, s.maxWidth);
  if (keepOnScreen) {
    const ScreenMetrics& screen = screenMetrics();
    at.x = std::clamp(at.x, 0, std::max(0, screen.widthPixels - size.cx));
    if (at.y + size.cy > screen.heightPixels) at.y = std::max(0, at.y - size.cy);
  }
  s.shownTool = tool;
  s.shown = text;
  SetWindowText(h, text);
  SetWindowPos(h, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  InvalidateRect(h, nullptr);
}

void showTracking(HWND h, TipState& s) {
  if (s.tracking < 0) return;
  const Tool tool = s.tools[static_cast<std::size_t>(s.tracking)];
  const std::string text = toolText(h, tool);
  if (tipOf(h) == &s && s.tracking >= 0) show(h, s, s.tracking, text, s.trackAt, false);
}

// The rest ended on the tool the cursor is on: its tip shows below the cursor.
void showResting(HWND h, TipState& s) {
  if (s.resting < 0 || s.tracking >= 0) return;
  const Tool tool = s.tools[static_cast<std::size_t>(s.resting)];
  const std::string text = toolText(h, tool);
  TipState* still = tipOf(h);
  if (still != &s || s.resting < 0) return;
  POINT cursor;
  GetCursorPos(&cursor);
  show(h, s, s.resting, text, POINT{cursor.x, cursor.y + ui::kTooltipBelowCursor}, true);
}

// Whether the screen point lies on the tool's area.
bool onTool(const Tool& t, HWND under, POINT screen) {
  if (t.flags & TTF_TRACK) return false;
  if (t.flags & TTF_IDISHWND) return under == static_cast<HWND>(t.id) && IsWindow(under);
  if (under != t.hwnd || !IsWindow(t.hwnd)) return false;
  POINT p = screen;
  ScreenToClient(t.hwnd, &p);
  return p.x >= t.rect.left && p.x < t.rect.right && p.y >= t.rect.top && p.y < t.rect.bottom;
}

void cursorMoved(HWND h, TipState& s, HWND under, POINT screen) {
  int tool = -1;
  for (std::size_t i = 0; i < s.tools.size() && tool < 0; ++i)
    if (under && onTool(s.tools[i], under, screen)) tool = static_cast<int>(i);
  if (tool == s.resting) {
    if (tool >= 0 && s.active && s.shownTool != tool) SetTimer(h, kRestTimer, ui::kTooltipRestMs);
    return;
  }
  if (s.shownTool >= 0 && s.shownTool == s.resting) hide(h, s);
  s.resting = tool;
  relist(h, s);
  if (tool >= 0 && s.active)
    SetTimer(h, kRestTimer, ui::kTooltipRestMs);
  else
    KillTimer(h, kRestTimer);
}

// The tools after one was taken out: the indexes the state keeps follow.
void toolRemoved(HWND h, TipState& s, int i) {
  auto follow = [i](int& index) {
    if (index == i)
      index = -1;
    else if (index > i)
      --index;
  };
  if (s.shownTool == i) hide(h, s);
  if (s.resting == i) KillTimer(h, kRestTimer);
  follow(s.tracking);
  follow(s.resting);
  follow(s.shownTool);
  relist(h, s);
}

LRESULT addTool(HWND h, TipState& s, const TOOLINFO* info) {
  if (!info) return FALSE;
  const bool idIsWindow = (info->uFlags & TTF_IDISHWND) != 0;
  if (!IsWindow(info->hwnd) && !(idIsWindow && IsWindow(static_cast<HWND>(info->uId))))
    return FALSE;
  Tool t;
  t.flags = info->uFlags;
  t.hwnd = info->hwnd ? info->hwnd : static_cast<HWND>(info->uId);
  t.id = info->uId;
  t.rect = info->rect;
  t.callback = info->lpszText == LPSTR_TEXTCALLBACK;
  t.text = ownText(info->lpszText);
  t.lParam = info->lParam;
  if (!(t.flags & TTF_TRACK)) ++s.restingTools;
  s.tools.push_back(std::move(t));
  relist(h, s);
  return TRUE;
}

std::optional<LRESULT> message(HWND h, TipState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
  switch (msg) {
    case WM_CREATE: {
      static thread_local std::uint64_t made = 0;
      s.serial = ++made;
      tooltipWindows().push_back({h, &s});
      relist(h, s);
      if (GetWindowLongPtr(h, GWL_STYLE) & WS_VISIBLE) ShowWindow(h, SW_HIDE);  // until a tip
      return 0;
    }
    case WM_DESTROY:
      std::erase_if(tooltipWindows(), [h](const TipWindow& t) { return t.h == h; });
      unlist(h, s);
      return 0;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: ui_detail::paintToolTip(h, s.shown, s.maxWidth); return 0;
    case WM_TIMER:
      if (wParam == kRestTimer) {
        KillTimer(h, kRestTimer);
        showResting(h, s);
      }
      return 0;
    case TTM_ADDTOOL: return addTool(h, s, info);
    case TTM_DELTOOL:
      if (const int i = findTool(s, info); i >= 0) {
        if (!(s.tools[static_cast<std::size_t>(i)].flags & TTF_TRACK)) --s.restingTools;
        s.tools.erase(s.tools.begin() + i);
        toolRemoved(h, s, i);
      }
      return 0;
    case TTM_NEWTOOLRECT:
      if (const int i = findTool(s, info); i >= 0)
        s.tools[static_cast<std::size_t>(i)].rect = info->rect;
      return 0;
    case TTM_UPDATETIPTEXT: {
      const int i = findTool(s, info);
      if (i < 0) return 0;
      Tool& t = s.tools[static_cast<std::size_t>(i)];
      t.callback = info->lpszText == LPSTR_TEXTCALLBACK;
      t.text = ownText(info->lpszText);
      if (s.shownTool == i) {
        RECT r;
        GetWindowRect(h, &r);
        show(h, s, i, toolText(h, t), POINT{r.left, r.top}, false);
      }
      return 0;
    }
    case TTM_ACTIVATE:
      s.active = wParam != 0;
      if (!s.active) {
        hide(h, s);
        KillTimer(h, kRestTimer);
      } else {
        showTracking(h, s);
      }
      return 0;
    case TTM_TRACKACTIVATE: {
      const int i = findTool(s, info);
      if (i < 0 || !(s.tools[static_cast<std::size_t>(i)].flags & TTF_TRACK)) return 0;
      if (wParam) {
        s.tracking = i;
        showTracking(h, s);
      } else if (s.tracking == i) {
        s.tracking = -1;
        if (s.shownTool == i) hide(h, s);
      }
      return 0;
    }
    case TTM_TRACKPOSITION:
      s.trackAt = ui_detail::pointOf(lParam);
      if (s.tracking >= 0 && s.shownTool == s.tracking)
        SetWindowPos(h, HWND_TOPMOST, s.trackAt.x, s.trackAt.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
      return 0;
    case TTM_SETMAXTIPWIDTH: {
      const int before = s.maxWidth;
      s.maxWidth = static_cast<int>(static_cast<std::int32_t>(lParam));
      if (s.maxWidth < 0) s.maxWidth = -1;
      return before;
    }
    default: return std::nullopt;
  }
}

}  // namespace

namespace ui_detail {

void toolTipWindowsMouseMove(HWND h, LRESULT hit, POINT screen) {
  // A tip's answer may make or end one: the list is taken first.
  const std::vector<TipWindow>& listening = listeningTips();
  if (listening.empty()) return;
  if (listening.size() == 1) {
    const HWND tip = listening.front().h;
    if (TipState* s = tipOf(tip)) cursorMoved(tip, *s, hit == HTCLIENT ? h : 0, screen);
    return;
  }
  std::vector<HWND> windows;
  windows.reserve(listening.size());
  for (const TipWindow& t : listening) windows.push_back(t.h);
  for (HWND tip : windows)
    if (TipState* s = tipOf(tip)) cursorMoved(tip, *s, hit == HTCLIENT ? h : 0, screen);
}

void toolTipWindowsPress() {
  std::vector<HWND> windows;
  for (const TipWindow& t : tooltipWindows()) windows.push_back(t.h);
  for (HWND tip : windows) {
    TipState* s = tipOf(tip);
    if (!s) continue;
    KillTimer(tip, kRestTimer);
    if (s->shownTool >= 0 && s->shownTool != s->tracking) hide(tip, *s);
  }
}

}  // namespace ui_detail

namespace ui {

ATOM registerTooltipClass() {
  static const ATOM atom = RegisterClass(
      {kTooltipClass, &ui_detail::stateClassProc<TipState, &message, ui::kTooltipBackColor>, 0});
  return atom;
}

}  // namespace ui
}  // namespace plat
