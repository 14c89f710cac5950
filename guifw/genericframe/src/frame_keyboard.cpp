#include "guifw/genericframe/src/frame_keyboard.h"

#include "platform/ui/dialog.h"
#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;

namespace {

constexpr UINT kLastKeyMessage = 0x108;
constexpr UINT kLastMouseMessage = 0x20A;  // WM_MOUSEWHEEL

bool keyIsDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The window itself or a window inside it.
bool windowOrInside(HWND outer, HWND w) { return outer && w && (w == outer || IsChild(outer, w)); }

bool canTakeFocus(HWND w) { return w && IsWindow(w) && IsWindowVisible(w) && IsWindowEnabled(w); }

bool isTabStopWindow(HWND w) {
  return canTakeFocus(w) && (GetWindowLongPtr(w, GWL_STYLE) & WS_TABSTOP) != 0;
}

// The tab stop a child of a display stands for: a module display's child itself; in a page the
// child is the container of a display control, and the stop is the first of that control's
// children that is one.
HWND displayChildStop(HWND child, bool module) {
  if (module) return isTabStopWindow(child) ? child : 0;
  const HWND control = GetWindow(child, GW_CHILD);
  for (HWND c = control ? GetWindow(control, GW_CHILD) : 0; c; c = GetWindow(c, GW_HWNDNEXT))
    if (isTabStopWindow(c)) return c;
  return 0;
}

// The first stop from `from` on (itself included) among its siblings, in Z order or against it.
HWND searchSiblings(HWND from, bool backwards, bool module) {
  for (HWND s = from; s; s = GetWindow(s, backwards ? GW_HWNDPREV : GW_HWNDNEXT))
    if (const HWND stop = displayChildStop(s, module)) return stop;
  return 0;
}

// The tab stop next to `from` outside the control, in the order the control shares; 0 when
// every stop of that order lies inside it.
HWND stopOutside(HWND control, HWND from, bool previous) {
  HWND first = 0;
  for (HWND w = from;;) {
    w = ui::nextDialogTabStop(control, w, previous);
    if (!w || w == first || w == from) return 0;
    if (!windowOrInside(control, w)) return w;
    if (!first) first = w;
  }
}

bool leaveFrame(HWND control, HWND focus, bool previous) {
  const HWND to = stopOutside(control, focus, previous);
  if (to) SetFocus(to);
  return to != 0;
}

// Tab with the focus below a panel; true when the frame took it.
bool tabKey(HWND control, FramePanelKeys& panels, HWND focus) {
  const bool back = keyIsDown(VK_SHIFT);
  bool module = false;
  const HWND display = panels.activeDisplayWindow(&module);
  const bool inModule = module && display && IsChild(display, focus);
  // A module display's own tab stops are its windows; a page's are its display controls, each
  // in a container: the search walks the containers (the focus's grandparent and its siblings).
  const HWND start = inModule ? focus : GetParent(GetParent(focus));
  const bool startBelow = start && start != control && IsChild(control, start);
  if (startBelow)
    if (const HWND stop =
            searchSiblings(GetWindow(start, back ? GW_HWNDPREV : GW_HWNDNEXT), back, inModule)) {
      panels.moveFocus(focus, stop);
      return true;
    }
  const bool topOfDisplay = startBelow && GetParent(start) == display;
  const HWND tree = panels.navigationWindow();
  if (back && topOfDisplay && canTakeFocus(tree)) {
    panels.moveFocus(focus, tree);
    return true;
  }
  // Where no window outside the frame takes the focus (the frame is its window's only stop),
  // the focus comes back at once where it would come back from outside: at the tree going
  // forward, at the display's last stop going back.
  if (back && windowOrInside(tree, focus)) {
    if (leaveFrame(control, focus, true)) return true;
  } else if (topOfDisplay) {
    // Past the display's last stop the frame lets the focus go; it comes back to the tree.
    if (!back) panels.rememberFocusWindow(tree);
    if (leaveFrame(control, focus, back)) return true;
    if (back || !canTakeFocus(tree)) return false;
    panels.moveFocus(focus, tree);
    return true;
  }
  if (inModule) return false;  // the module display's own keys decide
  if (display) {
    const HWND first = GetWindow(display, GW_CHILD);
    const HWND from = back && first ? GetWindow(first, GW_HWNDLAST) : first;
    if (const HWND stop = searchSiblings(from, back, module)) {
      panels.moveFocus(focus, stop);
      return true;
    }
  }
  if (back) return false;
  panels.focusNavigation();
  return true;
}

// A scroll key (or a numeric-pad key) with the focus below a panel: as WM_CHAR to the focused
// window's parent, then (scroll keys only) to the display when the focus is in it (the display
// itself focused included; a display that was the parent is not asked twice), or else the tree
// takes the focus. True when a window handled the character (answered nonzero); otherwise the
// key goes on to the focused window.
bool charKey(FramePanelKeys& panels, const MSG& msg, HWND focus, bool secondAttempt) {
  const HWND parent = GetParent(focus);
  if (SendMessage(parent, WM_CHAR, msg.wParam, msg.lParam) != 0) return true;
  if (!secondAttempt) return false;
  bool module = false;
  const HWND display = panels.activeDisplayWindow(&module);
  if (windowOrInside(display, parent) || (display && focus == display))
    return parent != display && SendMessage(display, WM_CHAR, msg.wParam, msg.lParam) != 0;
  panels.focusNavigation();
  return false;
}

}  // namespace

bool preTranslateFrameKey(HWND control, FramePanelKeys& panels, const MSG& msg) {
  const bool key = msg.message >= WM_KEYFIRST && msg.message <= kLastKeyMessage;
  const bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= kLastMouseMessage;
  if (!control || (!key && !mouse)) return false;
  const HWND focus = GetFocus();
  const bool belowPanel = focus && IsChild(control, focus) && GetParent(focus) != control;
  if (msg.message == WM_KEYDOWN) {
    const int vk = static_cast<int>(msg.wParam);
    switch (vk) {
      case kVkCancel:
      case VK_RETURN:
      case VK_ESCAPE:
      case kVkExecute: return false;
      case VK_TAB:
        if (keyIsDown(VK_CONTROL) || !focus || !IsChild(control, focus)) break;
        // In a direct child of the control the menu bar's accelerators decide.
        return belowPanel ? tabKey(control, panels, focus) : panels.translateAccelerator(msg);
      case VK_PRIOR:
      case VK_NEXT:
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (belowPanel) return charKey(panels, msg, focus, true);
        break;
      case kVkMultiply:
      case kVkAdd:
      case kVkSubtract:
        if (belowPanel) return charKey(panels, msg, focus, false);
        break;
      default: break;
    }
  }
  if (panels.translateAccelerator(msg)) return true;
  if (msg.message == WM_CHAR &&
      SendMessage(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) == 0)
    return false;
  return IsDialogMessage(control, &msg);
}

}  // namespace CRVH__000GenericDtmFrame
