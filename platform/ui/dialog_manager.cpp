// The dialog manager: the tab order a dialog shares, the groups of the arrows, and the keys
// IsDialogMessage takes.
#include <vector>

#include "platform/ui/control_messages.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/user_control.h"
#include "platform/win/win.h"

namespace plat {
namespace {

DWORD styleOf(HWND h) { return static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)); }
DWORD exStyleOf(HWND h) { return static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE)); }
bool usableStyle(DWORD style) { return (style & WS_VISIBLE) && !(style & WS_DISABLED); }

// A window whose children stand in its parent's tab order in its place.
bool controlParent(HWND h) {
  if (exStyleOf(h) & WS_EX_CONTROLPARENT) return true;
  return GetWindow(h, GW_CHILD) != 0 && UserControl::fromWindow(h);
}

// How a window stands in a tab order: entered (its children take its place) or a stop.
struct Place {
  bool entered = false;
  bool stop = false;
};
Place placeOf(HWND h) {
  const DWORD style = styleOf(h);
  if (!usableStyle(style)) return {};
  const bool parent = controlParent(h);
  return {parent, !parent && (style & WS_TABSTOP) != 0};
}
bool entered(HWND h) { return placeOf(h).entered; }

// The outermost window a dialog lies in through control parents: the tab order's root.
HWND tabRoot(HWND dialog) {
  HWND r = dialog;
  while ((styleOf(r) & WS_CHILD) && controlParent(r))
    if (const HWND p = GetParent(r))
      r = p;
    else
      break;
  return r;
}

// The window that stands for `from` in the root's order: the first window on the way down from
// the root to it that is not entered (a combo box for its edit field); 0 outside the root and
// for the root itself.
HWND standIn(HWND root, HWND from) {
  if (from == root) return 0;
  HWND found = from;
  for (HWND w = from; (styleOf(w) & WS_CHILD);) {
    w = GetParent(w);
    if (!w) return 0;
    if (w == root) return found;
    if (!entered(w)) found = w;
  }
  return 0;
}

// The last window of the order within w (w itself when it is not entered).
HWND lastWithin(HWND w) {
  while (entered(w))
    if (const HWND first = GetWindow(w, GW_CHILD))
      w = GetWindow(first, GW_HWNDLAST);
    else
      break;
  return w;
}

// The window after w in the root's order (children of entered windows after them), wrapping.
HWND stepForward(HWND root, HWND w, bool wEntered) {
  if (w == root || wEntered)
    if (const HWND c = GetWindow(w, GW_CHILD)) return c;
  for (HWND x = w; x && x != root; x = GetParent(x))
    if (const HWND next = GetWindow(x, GW_HWNDNEXT)) return next;
  return GetWindow(root, GW_CHILD);
}

HWND stepBack(HWND root, HWND w) {
  if (w != root) {
    if (const HWND prev = GetWindow(w, GW_HWNDPREV)) return lastWithin(prev);
    if (const HWND parent = GetParent(w); parent && parent != root) return parent;
  }
  const HWND first = GetWindow(root, GW_CHILD);
  return first ? lastWithin(GetWindow(first, GW_HWNDLAST)) : 0;
}

// The stop after (before) start in the root's order; start is the root or a window inside it.
HWND dialogTabStop(HWND root, HWND start, bool previous) {
  HWND w = start;
  bool wEntered = w == root || entered(w);
  HWND firstSeen = 0;
  for (;;) {
    w = previous ? stepBack(root, w) : stepForward(root, w, wEntered);
    if (!w || w == firstSeen) return 0;
    if (!firstSeen) firstSeen = w;
    const Place p = placeOf(w);
    if (p.stop) return w;
    if (w == start) return 0;
    wEntered = p.entered;
  }
}

// The next window of w's group (siblings from one with WS_GROUP to the next), wrapping; w itself
// when no other of the group can take the focus.
HWND groupNeighbour(HWND w, bool previous) {
  HWND start = w;
  while (!(styleOf(start) & WS_GROUP))
    if (const HWND prev = GetWindow(start, GW_HWNDPREV))
      start = prev;
    else
      break;
  std::vector<HWND> group{start};
  for (HWND n = GetWindow(start, GW_HWNDNEXT); n && !(styleOf(n) & WS_GROUP);
       n = GetWindow(n, GW_HWNDNEXT))
    group.push_back(n);
  std::size_t at = 0;
  while (at < group.size() && group[at] != w) ++at;
  if (at == group.size()) return w;
  const std::size_t n = group.size();
  for (std::size_t step = 1; step < n; ++step) {
    const HWND c = group[(at + (previous ? n - step : step)) % n];
    if (usableStyle(styleOf(c))) return c;
  }
  return w;
}

bool keyHeld(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// Enter: the focused push button's identifier, else the default button's, else IDOK.
int enterId(HWND dialog, HWND focus, LRESULT code) {
  const bool pushButton = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ||
                          ((code & DLGC_BUTTON) && GetClassName(focus) == kButtonClass &&
                           (styleOf(focus) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON);
  if (pushButton) return GetDlgCtrlID(focus);
  const auto def = static_cast<std::uint64_t>(SendMessage(dialog, DM_GETDEFID, 0, 0));
  if (HIWORD(def) == DC_HASDEFID) return static_cast<std::int16_t>(LOWORD(def));
  return IDOK;
}

void command(HWND dialog, int id) {
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
              static_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool keyDown(HWND dialog, const MSG& m) {
  const int vk = static_cast<int>(m.wParam & 0xFF);
  if (vk != VK_TAB && vk != VK_RETURN && vk != VK_ESCAPE && vk != VK_LEFT && vk != VK_UP &&
      vk != VK_RIGHT && vk != VK_DOWN)
    return false;
  if (keyHeld(VK_CONTROL) || keyHeld(VK_MENU)) return false;
  const HWND focus = m.hwnd;
  const LRESULT code = SendMessage(focus, WM_GETDLGCODE, m.wParam, reinterpret_cast<LPARAM>(&m));
  if (code & DLGC_WANTALLKEYS) return false;
  switch (vk) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      if (const HWND next = ui::nextDialogTabStop(dialog, focus, keyHeld(VK_SHIFT));
          next && next != focus)
        SetFocus(next);
      return true;
    }
    case VK_RETURN: command(dialog, enterId(dialog, focus, code)); return true;
    case VK_ESCAPE: command(dialog, IDCANCEL); return true;
    default: {  // the arrows
      if (code & DLGC_WANTARROWS) return false;
      const HWND next = groupNeighbour(focus, vk == VK_LEFT || vk == VK_UP);
      if (next != focus) {
        SetFocus(next);
        if (IsWindow(next) && (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
          SendMessage(next, BM_CLICK, 0, 0);
      }
      return true;
    }
  }
}

// The characters of the keys the dialog takes.
bool character(const MSG& m) {
  const WPARAM c = m.wParam;
  if (c != '\t' && c != '\r' && c != 0x1B) return false;
  const LRESULT code = SendMessage(m.hwnd, WM_GETDLGCODE, c, reinterpret_cast<LPARAM>(&m));
  if (code & (DLGC_WANTALLKEYS | DLGC_WANTCHARS)) return false;
  return !(c == '\t' && (code & DLGC_WANTTAB));
}

}  // namespace

bool IsDialogMessage(HWND dialog, const MSG* msg) {
  if (!msg || !msg->hwnd || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return false;
  switch (msg->message) {
    case WM_KEYDOWN: return keyDown(dialog, *msg);
    case WM_CHAR: return character(*msg);
    default: return false;
  }
}

namespace ui {

HWND nextDialogTabStop(HWND dialog, HWND from, bool previous) {
  if (!IsWindow(dialog)) return 0;
  const HWND root = tabRoot(dialog);
  const HWND start = from ? standIn(root, from) : 0;
  if (!start && from != root) return dialogTabStop(dialog, dialog, previous);  // from outside
  if (Form::fromWindow(root)) return nextTabStop(from, previous);  // the form's own order
  return dialogTabStop(root, start ? start : root, previous);
}

}  // namespace ui
}  // namespace plat
