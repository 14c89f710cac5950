// The input router: thread state first, then the target, then a posted message.
#include "platform/ui/input_router.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/internal.h"
#include "platform/ui/modal.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/tooltip.h"
#include "platform/win/clock.h"
#include "platform/win/window_layout.h"

namespace plat {
namespace {

constexpr std::uint64_t kDoubleClickMs = 500;
constexpr int kDoubleClickPixels = 4;
constexpr LRESULT HTERROR = -2;  // a disabled top-level window: no window gets the press

struct ButtonMessages {
  int button;
  int vk;
  WPARAM mk;
  UINT down, up, dblclk, ncDown, ncUp, ncDblclk;
};
constexpr ButtonMessages kButtons[] = {
    {vbLeftButton, VK_LBUTTON, MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
     WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK},
    {vbRightButton, VK_RBUTTON, MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK,
     WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK},
    {vbMiddleButton, VK_MBUTTON, MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK,
     WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK},
};

struct LastPress {
  HWND window = 0;
  int button = 0;
  std::uint64_t ticks = 0;
  POINT at;
};

struct RouterState {
  HWND capture = 0;
  bool implicitCapture = false;
  LastPress lastPress;
  std::vector<UINT> beeps;
  int eaten = 0;  // the buttons whose press WM_MOUSEACTIVATE dropped: their release goes too
  std::array<HWND, 256> keyPressedIn{};  // the top-level window each key's press went to
  struct LeaveWatch {
    HWND h;
    bool nonClient;
  };
  std::vector<LeaveWatch> leaves;  // trackMouseLeave's windows
};

RouterState& router() {
  static thread_local RouterState s;
  return s;
}

bool fits16(std::int64_t v) { return v >= -32768 && v <= 32767; }

void requirePoint(POINT p) {
  if (!fits16(p.x) || !fits16(p.y))
    raiseError(E_INVALIDARG, "Input", "The point is beyond 16 bits");
}

LPARAM packPoint(POINT p) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.y)) << 16) |
                             static_cast<std::uint16_t>(p.x));
}

bool keyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

WPARAM mouseFlags() {
  WPARAM f = 0;
  for (const auto& b : kButtons)
    if (keyDown(b.vk)) f |= b.mk;
  if (keyDown(VK_SHIFT)) f |= MK_SHIFT;
  if (keyDown(VK_CONTROL)) f |= MK_CONTROL;
  return f;
}

const ButtonMessages* buttonOf(int button) {
  for (const auto& b : kButtons)
    if (b.button == button) return &b;
  return nullptr;
}

bool inRect(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The layout the hit test walks, kept while the thread's window layout stands still: the
// visible top-level windows (topmost first, then the latest created) and, below each window
// the walk went into, its visible children in z-order with their places in its client area.
// A hidden window can take no hit, and showing or hiding one changes the layout: so the walk
// never looks at one, however many there are.
struct Layer;
struct Placed {
  HWND h;
  RECT r;  // the window's rectangle: in the screen for a top-level one, else in the parent's
           // client area
  DWORD style;
  int border;
  int top;  // from the window's top edge to its client area: the border and a menu bar
  mutable std::unique_ptr<const Layer> children;  // made when the walk first goes into it
};
struct Layer {
  std::uint64_t version;  // the layout version it was made at
  std::vector<Placed> windows;
};

Placed placed(HWND h, DWORD style, bool topLevel) {
  Placed p{h, {}, style, windowBorderWidth(h), 0, nullptr};
  p.top = p.border + windowMenuBarHeight(h);
  if (topLevel)
    GetWindowRect(h, &p.r);
  else
    GetWindowRectInParent(h, &p.r);
  return p;
}

DWORD styleOf(HWND h) { return static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)); }

// The walk holds the top layer while it runs: a handler that changes the layout makes the
// next walk take a new one, and this one ends on what it had.
std::shared_ptr<const Layer> topLayer() {
  static thread_local std::shared_ptr<const Layer> tops;
  const std::uint64_t version = windowLayoutVersion();
  if (!tops || tops->version != version) {
    auto layer = std::make_shared<Layer>(Layer{version, {}});
    const std::vector<HWND> all = GetThreadWindows();
    for (bool topmost : {true, false})
      for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const DWORD style = styleOf(*it);
        if ((style & WS_VISIBLE) && ((static_cast<DWORD>(GetWindowLongPtr(*it, GWL_EXSTYLE)) &
                                      WS_EX_TOPMOST) != 0) == topmost)
          layer->windows.push_back(placed(*it, style, true));
      }
    tops = std::move(layer);
  }
  return tops;
}

const Layer& childLayer(const Placed& parent) {
  const std::uint64_t version = windowLayoutVersion();
  if (!parent.children || parent.children->version != version) {
    auto layer = std::make_unique<Layer>(Layer{version, {}});
    for (HWND c : GetChildren(parent.h))
      if (const DWORD style = styleOf(c); style & WS_VISIBLE)
        layer->windows.push_back(placed(c, style, false));
    parent.children = std::move(layer);
  }
  return *parent.children;
}

// Whether a window of a layer may be gone: only after the layout changed since it was made.
bool gone(const Layer& layer, HWND h) {
  return layer.version != windowLayoutVersion() && !IsWindow(h);
}

// The hit among a window's children: the deepest window that answers for the point (client
// coordinates of the parent); 0 when none does or a disabled child covers it (the parent
// takes the point then).
HWND hitChildren(const Placed& parent, POINT screen, POINT inParent, LRESULT* hit) {
  const Layer& layer = childLayer(parent);
  for (const Placed& c : layer.windows) {
    if (!inRect(c.r, inParent) || gone(layer, c.h)) continue;
    const LRESULT code = SendMessage(c.h, WM_NCHITTEST, 0, packPoint(screen));
    if (code == HTNOWHERE || code == HTTRANSPARENT) continue;
    if (c.style & WS_DISABLED) return 0;
    if (code == HTCLIENT) {
      const POINT inChild{inParent.x - c.r.left - c.border, inParent.y - c.r.top - c.top};
      if (HWND deeper = hitChildren(c, screen, inChild, hit)) return deeper;
    }
    *hit = code;
    return c.h;
  }
  return 0;
}

// The window that holds the capture, once it lost its right to it (hidden, disabled, gone).
void checkCapture() {
  RouterState& s = router();
  if (!s.capture) return;
  if (IsWindow(s.capture) && IsWindowVisible(s.capture) && IsWindowEnabled(s.capture)) return;
  ReleaseCapture();
}

HWND keyTarget() {
  if (HWND menu = ui::popupMenuWindow()) return menu;  // an open pop-up menu takes the keys
  if (HWND f = GetFocus(); f && IsWindow(f)) return f;
  if (Form* a = activeForm(); a && a->hWnd()) return a->hWnd();
  return 0;
}

void post(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (h && IsWindow(h)) PostMessage(h, msg, wParam, lParam);
}

POINT toClient(HWND h, POINT screen) {
  POINT p = screen;
  ScreenToClient(h, &p);
  return p;
}

HWND topLevelOf(HWND h) {
  while (h && (static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)) & WS_CHILD)) h = GetParent(h);
  return h;
}

// The cursor moved to window `target` with hit code `hit`: the watched windows it left hear of it.
void postLeaves(HWND target, LRESULT hit) {
  auto& leaves = router().leaves;
  for (std::size_t k = 0; k < leaves.size();) {
    const RouterState::LeaveWatch w = leaves[k];
    const bool still = w.h == target && (w.nonClient ? hit != HTCLIENT : hit == HTCLIENT);
    if (still) {
      ++k;
      continue;
    }
    leaves.erase(leaves.begin() + static_cast<std::ptrdiff_t>(k));
    post(w.h, w.nonClient ? ui_detail::WM_NCMOUSELEAVE : ui_detail::WM_MOUSELEAVE, 0, 0);
  }
}

}  // namespace

void ui_detail::trackMouseLeave(HWND h, bool nonClient) {
  auto& leaves = router().leaves;
  for (const RouterState::LeaveWatch& w : leaves)
    if (w.h == h && w.nonClient == nonClient) return;
  leaves.push_back({h, nonClient});
}

HWND SetCapture(HWND h) {
  RouterState& s = router();
  const HWND old = s.capture;
  if (h && !IsWindow(h)) return old;
  s.capture = h;
  s.implicitCapture = false;
  if (old && old != h && IsWindow(old))
    SendMessage(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(h));
  return old;
}

bool ReleaseCapture() {
  RouterState& s = router();
  const HWND old = s.capture;
  s.capture = 0;
  s.implicitCapture = false;
  if (old && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return true;
}

HWND GetCapture() {
  checkCapture();
  return router().capture;
}

HWND GetActiveWindow() {
  const Form* f = activeForm();
  return f ? f->hWnd() : 0;
}

void Beep() { router().beeps.push_back(0xFFFFFFFFu); }

bool MessageBeep(UINT type) {
  router().beeps.push_back(type);
  return true;
}

namespace ui {

namespace {
struct PointerCursor {
  int pointer;
  HCURSOR cursor;
};
constexpr PointerCursor kPointerCursors[] = {
    {0, IDC_ARROW}, {1, IDC_ARROW},      {2, 32515},  {3, IDC_IBEAM}, {4, 32641},
    {5, 32646},     {6, 32643},          {7, 32645},  {8, 32642},     {9, 32644},
    {10, 32516},    {11, IDC_WAIT},      {12, 32648}, {13, 32650},    {14, 32651},
    {15, 32646},    {99, kCustomCursor},
};
int& screenPointer() {
  static thread_local int p = 0;
  return p;
}
}  // namespace

bool validMousePointer(int pointer) {
  return std::any_of(std::begin(kPointerCursors), std::end(kPointerCursors),
                     [&](const PointerCursor& p) { return p.pointer == pointer; });
}

HCURSOR cursorOfMousePointer(int pointer) {
  for (const PointerCursor& p : kPointerCursors)
    if (p.pointer == pointer) return p.cursor;
  return IDC_ARROW;
}

int screenMousePointer() { return screenPointer(); }

void setScreenMousePointer(int pointer) {
  if (!validMousePointer(pointer)) raiseError(380, "Screen", "Invalid property value");
  screenPointer() = pointer;
  if (pointer != 0) SetCursor(cursorOfMousePointer(pointer));
}

std::vector<UINT> beeps() { return router().beeps; }
void clearBeeps() { router().beeps.clear(); }

HWND Input::hitTest(POINT screen, LRESULT* hit) {
  LRESULT code = HTNOWHERE;
  HWND found = 0;
  const std::shared_ptr<const Layer> tops = topLayer();
  for (const Placed& t : tops->windows) {
    if (!inRect(t.r, screen) || gone(*tops, t.h)) continue;
    if (t.style & WS_DISABLED) {
      found = t.h;
      code = HTERROR;
      break;
    }
    const LRESULT c = SendMessage(t.h, WM_NCHITTEST, 0, packPoint(screen));
    if (c == HTNOWHERE || c == HTTRANSPARENT) continue;
    found = t.h;
    code = c;
    if (c == HTCLIENT) {
      LRESULT childHit = HTCLIENT;
      const POINT inClient{screen.x - t.r.left - t.border, screen.y - t.r.top - t.top};
      if (HWND child = hitChildren(t, screen, inClient, &childHit)) {
        found = child;
        code = childHit;
      }
    }
    break;
  }
  if (hit) *hit = code;
  return found;
}

void Input::mouseMove(POINT screen) {
  requirePoint(screen);
  SetCursorPos(screen.x, screen.y);
  checkCapture();
  RouterState& s = router();
  if (s.capture) {
    post(s.capture, WM_MOUSEMOVE, mouseFlags(), packPoint(toClient(s.capture, screen)));
    return;
  }
  LRESULT hit = HTNOWHERE;
  const HWND target = hitTest(screen, &hit);
  postLeaves(target, hit);
  ui_detail::toolTipWindowsMouseMove(hit == HTERROR ? 0 : target, hit, screen);
  if (!target) return;
  if (hit != HTERROR)
    SendMessage(target, WM_SETCURSOR, target,
                static_cast<LPARAM>((static_cast<std::uint64_t>(WM_MOUSEMOVE) << 16) |
                                    static_cast<std::uint16_t>(hit)));
  if (const int screen = ui::screenMousePointer())  // wins over every window's own
    SetCursor(ui::cursorOfMousePointer(screen));
  ui::detail::toolTipMouseMove(hit == HTCLIENT ? target : 0, screen);
  if (hit == HTERROR) return;
  if (hit == HTCLIENT)
    post(target, WM_MOUSEMOVE, mouseFlags(), packPoint(toClient(target, screen)));
  else
    post(target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), packPoint(screen));
}

void Input::mouseButton(int button, bool down, POINT screen) {
  const ButtonMessages* b = buttonOf(button);
  if (!b) raiseError(E_INVALIDARG, "Input", "Unknown mouse button");
  requirePoint(screen);
  SetCursorPos(screen.x, screen.y);
  checkCapture();
  RouterState& s = router();
  if (down) {
    ui::detail::toolTipDismiss();
    ui_detail::toolTipWindowsPress();
  }
  LRESULT hit = HTCLIENT;
  HWND target = s.capture;
  if (!target) target = hitTest(screen, &hit);
  if (down && hit == HTERROR) {
    // A window a modal loop disabled: the press reaches nobody. The loop's form comes to the
    // front, unless it is hidden already (its loop is ending): it does not come back.
    Beep();
    if (HWND modal = modalWindow())
      if (Form* f = Form::fromWindow(modal); f && f->Visible()) f->Activate();
    return;
  }
  setKeyState(b->vk, down);
  if (!down && (s.eaten & button)) {
    s.eaten &= ~button;
    return;
  }
  if (!target) return;
  if (!down) {
    if (hit == HTCLIENT)
      post(target, b->up, mouseFlags(), packPoint(toClient(target, screen)));
    else
      post(target, b->ncUp, static_cast<WPARAM>(hit), packPoint(screen));
    if (s.capture && s.implicitCapture &&
        !(mouseFlags() & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
      s.capture = 0;
      s.implicitCapture = false;
    }
    return;
  }
  if (!s.capture) {
    // The window and, through DefWindowProc, its parents decide whether the press activates
    // its form and whether it goes on (lParam: the hit code, the mouse message above it).
    const UINT pressMessage = hit == HTCLIENT ? b->down : b->ncDown;
    const LRESULT answer =
        SendMessage(target, WM_MOUSEACTIVATE, topLevelOf(target),
                    static_cast<LPARAM>((static_cast<std::uint64_t>(pressMessage) << 16) |
                                        static_cast<std::uint16_t>(hit)));
    if (!IsWindow(target)) return;
    if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT)
      if (Form* f = Form::fromWindow(topLevelOf(target)); f && activeForm() != f) f->Activate();
    if (!IsWindow(target)) return;
    if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) {
      s.eaten |= button;
      return;
    }
  }
  const std::uint64_t now = currentClock().ticks();
  WNDCLASS cls;
  const bool dblclks = GetClassInfo(GetClassName(target), &cls) && (cls.style & CS_DBLCLKS);
  const LastPress& last = s.lastPress;
  const bool isDouble = dblclks && last.window == target && last.button == button &&
                        now - last.ticks <= kDoubleClickMs &&
                        std::abs(screen.x - last.at.x) <= kDoubleClickPixels &&
                        std::abs(screen.y - last.at.y) <= kDoubleClickPixels;
  s.lastPress = isDouble ? LastPress{} : LastPress{target, button, now, screen};
  notifyParentOfPress(target, b->down, screen);
  if (!IsWindow(target)) return;
  if (hit == HTCLIENT) {
    if (!s.capture) {
      s.capture = target;
      s.implicitCapture = true;
    }
    post(target, isDouble ? b->dblclk : b->down, mouseFlags(), packPoint(toClient(target, screen)));
  } else {
    post(target, isDouble ? b->ncDblclk : b->ncDown, static_cast<WPARAM>(hit), packPoint(screen));
  }
}

void Input::wheel(int delta, POINT screen) {
  if (!fits16(delta)) raiseError(E_INVALIDARG, "Input", "The wheel delta is beyond 16 bits");
  requirePoint(screen);
  SetCursorPos(screen.x, screen.y);
  const WPARAM wParam =
      (static_cast<WPARAM>(static_cast<std::uint16_t>(delta)) << 16) | (mouseFlags() & 0xFFFF);
  // What the wheel scrolls moves under a tip: the tip goes as at a press.
  ui::detail::toolTipDismiss();
  ui_detail::toolTipWindowsPress();
  // What lies under the pointer scrolls, focused or not; an open pop-up menu keeps the wheel.
  HWND target = ui::popupMenuWindow();
  if (!target) {
    LRESULT hit = HTNOWHERE;
    target = hitTest(screen, &hit);
    if (hit == HTERROR) return;  // a window a modal loop disabled
    if (!target) target = keyTarget();
  }
  post(target, WM_MOUSEWHEEL, wParam, packPoint(screen));
}

void Input::key(int vk, bool down) {
  if (vk < 0 || vk > 255) raiseError(E_INVALIDARG, "Input", "The key code is beyond 0 to 255");
  const bool toggled = (GetKeyState(vk) & 1) != 0;
  if (down) {
    ui::detail::toolTipDismiss();
    ui_detail::toolTipWindowsPress();  // a key may scroll what lies under a tip
  }
  setKeyState(vk, down, down ? !toggled : toggled);
  const bool alt = keyDown(VK_MENU) || vk == VK_MENU;
  const bool sys = alt && !keyDown(VK_CONTROL);
  const UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  const LPARAM lParam = down ? 1 : static_cast<LPARAM>(0xC0000001u);
  const HWND target = keyTarget();
  HWND& pressedIn = router().keyPressedIn[static_cast<std::size_t>(vk)];
  if (down) {
    pressedIn = topLevelOf(target);
  } else if (const HWND pressed = std::exchange(pressedIn, HWND{0});
             pressed && target && topLevelOf(target) != pressed) {
    // A release belongs to its press: one whose press went to another top-level window (a box
    // the press answered and closed, a menu) is no key of the window that has the focus now.
    return;
  }
  post(target, msg, static_cast<WPARAM>(vk), lParam);
}

void Input::character(char32_t codePoint) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    raiseError(E_INVALIDARG, "Input", "The character is no Unicode scalar value");
  post(keyTarget(), WM_CHAR, static_cast<WPARAM>(codePoint), 1);
}

}  // namespace ui
}  // namespace plat
