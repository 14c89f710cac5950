// The form face's side of input: what a form's or user control's window procedure does with the
// mouse, key, focus and hit-test messages it receives, and the focus rules behind them.
#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

#include "platform/ui/control_messages.h"
#include "platform/ui/focus.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/user_control.h"
#include "platform/ui/window_paint.h"
#include "platform/win/window_layout.h"

namespace plat {
namespace ui_detail {

// The form face of a window: a form or a user control (neither for other windows).
struct FaceEvents {
  Form* form = nullptr;
  UserControl* uc = nullptr;
  ControlFace* face = nullptr;

  static FaceEvents of(HWND h) {
    const WindowData* d = findWindowData(h);
    return d ? FaceEvents{d->form, d->userControl, d->face} : FaceEvents{};
  }
  explicit operator bool() const { return form || uc || face; }
  bool keyPreview() const { return form ? form->keyPreview_ : uc && uc->keyPreview_; }
  int mousePointer() const { return form ? form->mousePointer_ : uc ? uc->mousePointer_ : 0; }

  float unitsX(int px) const {
    return static_cast<float>(form ? form->scale_.fromPixelX(px) : uc->scale_.fromPixelX(px));
  }
  float unitsY(int py) const {
    return static_cast<float>(form ? form->scale_.fromPixelY(py) : uc->scale_.fromPixelY(py));
  }
  enum class Mouse { Down, Move, Up };
  void mouse(Mouse kind, int button, int shift, int px, int py) const {
    if (face) {
      face->faceMouse(static_cast<ControlFace::Mouse>(kind), button, shift, px, py);
      return;
    }
    if (!*this) return;
    const float x = unitsX(px), y = unitsY(py);
    if (form) {
      if (kind == Mouse::Down) form->Form_MouseDown(button, shift, x, y);
      if (kind == Mouse::Move) form->Form_MouseMove(button, shift, x, y);
      if (kind == Mouse::Up) form->Form_MouseUp(button, shift, x, y);
    } else {
      if (kind == Mouse::Down) uc->UserControl_MouseDown(button, shift, x, y);
      if (kind == Mouse::Move) uc->UserControl_MouseMove(button, shift, x, y);
      if (kind == Mouse::Up) uc->UserControl_MouseUp(button, shift, x, y);
    }
  }
  void click() const {
    if (face) face->faceClick();
    if (form) form->Form_Click();
    if (uc) uc->UserControl_Click();
  }
  void dblClick() const {
    if (face) face->faceDblClick();
    if (form) form->Form_DblClick();
    if (uc) uc->UserControl_DblClick();
  }
  void keyDown(int& keyCode, int shift) const {
    if (face) face->faceKeyDown(keyCode, shift);
    if (form) form->Form_KeyDown(keyCode, shift);
    if (uc) uc->UserControl_KeyDown(keyCode, shift);
  }
  void keyUp(int& keyCode, int shift) const {
    if (face) face->faceKeyUp(keyCode, shift);
    if (form) form->Form_KeyUp(keyCode, shift);
    if (uc) uc->UserControl_KeyUp(keyCode, shift);
  }
  void keyPress(int& keyAscii) const {
    if (face) face->faceKeyPress(keyAscii);
    if (form) form->Form_KeyPress(keyAscii);
    if (uc) uc->UserControl_KeyPress(keyAscii);
  }
  void accessKeyPress(int keyAscii) const {
    if (uc) uc->UserControl_AccessKeyPress(keyAscii);
  }
  bool defaultCancel() const { return uc && uc->defaultCancel_; }
  const std::string* accessKeys() const { return uc ? &uc->accessKeys_ : nullptr; }
  // The user control's own focus events and those of its extender.
  void gotFocus() const {
    if (face) face->faceGotFocus();
    if (uc) uc->UserControl_GotFocus();
  }
  void lostFocus() const {
    if (face) face->faceLostFocus();
    if (uc) uc->UserControl_LostFocus();
  }
  void enterFocus() const {
    if (!uc) return;
    uc->UserControl_EnterFocus();
    uc->RaiseEvent({"GotFocus", 0}, {});
  }
  void exitFocus() const {
    if (!uc) return;
    uc->UserControl_ExitFocus();
    uc->RaiseEvent({"LostFocus", 0}, {});
  }
};

const WindowData::Windowless* windowlessAt(HWND h, int x, int y) {
  const WindowData* d = findWindowData(h);
  if (!d) return nullptr;
  for (auto it = d->windowless.rbegin(); it != d->windowless.rend(); ++it)
    if (x >= it->place.left && x < it->place.right && y >= it->place.top && y < it->place.bottom)
      return &*it;
  return nullptr;
}

namespace {

using Mouse = FaceEvents::Mouse;

DWORD styleOf(HWND h) { return static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)); }
DWORD exStyleOf(HWND h) { return static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE)); }
bool isChild(HWND h) { return (styleOf(h) & WS_CHILD) != 0; }
bool isUserControl(HWND h) {
  const WindowData* d = findWindowData(h);
  return d && d->userControl;
}

HWND topLevelOf(HWND h) {
  while (h && isChild(h)) h = GetParent(h);
  return h;
}

bool enabledWithAncestors(HWND h) {
  for (; h; h = isChild(h) ? GetParent(h) : 0)
    if (!IsWindowEnabled(h)) return false;
  return true;
}

bool canTakeFocus(HWND h) {
  return h && IsWindow(h) && IsWindowVisible(h) && enabledWithAncestors(h);
}

int shiftState() {
  return ((GetKeyState(VK_SHIFT) & 0x8000) ? vbShiftMask : 0) |
         ((GetKeyState(VK_CONTROL) & 0x8000) ? vbCtrlMask : 0) |
         ((GetKeyState(VK_MENU) & 0x8000) ? vbAltMask : 0);
}

// ---- Tab order ------------------------------------------------------------------------------

struct TabEntry {
  HWND h;
  bool stop;
};

int tabKey(HWND h) {
  const WindowData* d = findWindowData(h);
  return d && d->tabIndex >= 0 ? d->tabIndex : INT_MAX;
}

void collectTabOrder(HWND container, bool usable, std::vector<TabEntry>& out);

// The first window inside a container that can take the focus, in tab order.
HWND firstFocusable(HWND container) {
  std::vector<TabEntry> inside;
  collectTabOrder(container, true, inside);
  for (const TabEntry& e : inside)
    if (canTakeFocus(e.h) && !(isUserControl(e.h) && firstFocusable(e.h))) return e.h;
  return 0;
}

bool isOption(HWND h) { return (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; }
// A frame or a label (DLGC_STATIC) never takes the focus; its controls do.
bool isStatic(HWND h) { return (SendMessage(h, WM_GETDLGCODE, 0, 0) & 0x0100) != 0; }
bool isSet(HWND h) { return SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void collectTabOrder(HWND container, bool usable, std::vector<TabEntry>& out) {
  std::vector<HWND> kids = GetChildren(container);
  std::stable_sort(kids.begin(), kids.end(), [](HWND a, HWND b) { return tabKey(a) < tabKey(b); });
  // Tab enters the option buttons of a container at the set one (at each while none is set).
  const bool anOptionIsSet = std::any_of(kids.begin(), kids.end(), [](HWND c) {
    return IsWindowVisible(c) && isOption(c) && isSet(c);
  });
  for (HWND c : kids) {
    const bool ok = usable && IsWindowVisible(c) && IsWindowEnabled(c);
    const bool entered =
        isUserControl(c) ? firstFocusable(c) != 0 : (exStyleOf(c) & WS_EX_CONTROLPARENT) != 0;
    const bool passed = (anOptionIsSet && isOption(c) && !isSet(c)) || isStatic(c);
    out.push_back({c, ok && !entered && !passed && (styleOf(c) & WS_TABSTOP) != 0});
    collectTabOrder(c, ok, out);
  }
}

// ---- ActiveControl and the focus events -----------------------------------------------------

std::unordered_map<HWND, HWND>& activeControls() {
  static thread_local std::unordered_map<HWND, HWND> m;
  return m;
}

// For each form and user control above b: the window on the way down to b that is b or the
// first user control below it.
void updateActiveControls(HWND b) {
  auto& m = activeControls();
  HWND below = b;
  forChildChain(b, [&](HWND a, const WindowData* d) {
    if (a == b) {
      if (d && d->userControl) m[b] = 0;
    } else if (d && (d->userControl || d->form)) {
      m[a] = below;
      if (d->userControl) below = a;
    }
    return true;
  });
}

// The user controls that are the window or hold it, outermost first.
std::vector<HWND> userControlChain(HWND w) {
  std::vector<HWND> chain;
  forChildChain(w, [&](HWND a, const WindowData* d) {
    if (d && d->userControl) chain.push_back(a);
    return true;
  });
  std::reverse(chain.begin(), chain.end());
  return chain;
}

bool contains(const std::vector<HWND>& v, HWND h) {
  return std::find(v.begin(), v.end(), h) != v.end();
}

// The move of the focus under way: where it came from, and whether the events of leaving ran.
struct Transition {
  HWND origin = 0;
  HWND target = 0;
  bool exitsDone = false;
  HWND redirecting = 0;  // a user control passing the focus on to its constituent
};
Transition& transition() {
  static thread_local Transition t;
  return t;
}

void raiseExits(HWND from, HWND to) {
  const std::vector<HWND> left = userControlChain(from);
  if (left.empty()) return;  // no user control is left
  const std::vector<HWND> kept = userControlChain(to);
  for (auto it = left.rbegin(); it != left.rend(); ++it)
    if (!contains(kept, *it) && IsWindow(*it)) FaceEvents::of(*it).exitFocus();
}

void onKillFocus(HWND a, HWND to) {
  Transition& t = transition();
  if (t.redirecting == a) return;
  if (to) updateActiveControls(to);
  FaceEvents::of(a).lostFocus();
  raiseExits(a, to);
  t = Transition{a, to, true, 0};
}

void onSetFocus(HWND b, HWND previous) {
  Transition& t = transition();
  const bool exitsDone = t.exitsDone && t.target == b;
  const HWND origin = exitsDone ? t.origin : previous;
  if (!exitsDone) raiseExits(origin, b);
  if (isUserControl(b))
    if (HWND inner = firstFocusable(b); inner && inner != b) {
      t = Transition{origin, inner, true, b};
      SetFocus(inner);
      return;
    }
  t = Transition{};
  updateActiveControls(b);
  const std::vector<HWND> entered = userControlChain(b);
  const std::vector<HWND> left = entered.empty() ? entered : userControlChain(origin);
  for (HWND u : entered) {
    if (contains(left, u) || !IsWindow(u)) continue;
    FaceEvents::of(u).enterFocus();
    if (GetFocus() != b) return;  // a handler moved the focus on
  }
  FaceEvents::of(b).gotFocus();
}

// Where the focus went when a container hid or disabled the window that held it: the
// container, that window and where the focus was moved to.
struct FocusAside {
  HWND container = 0, from = 0, to = 0;
};
FocusAside& focusAside() {
  thread_local FocusAside aside;
  return aside;
}

// The focused window (or a container of it) was hidden or disabled: the focus moves on. A
// container (a page locked for a while, laid out anew) gives it back when it is shown or enabled
// again while nothing else took it.
void focusLeaving(HWND h) {
  const HWND f = GetFocus();
  if (!f || !isChild(h) || (f != h && !IsChild(h, f))) return;
  const HWND next = ui::nextTabStop(f);
  SetFocus(next && next != f ? next : 0);
  focusAside() = f != h ? FocusAside{h, f, GetFocus()} : FocusAside{};
}

void focusReturning(HWND h) {
  const FocusAside aside = focusAside();
  if (aside.container != h) return;
  focusAside() = FocusAside{};
  if (GetFocus() == aside.to && IsWindow(aside.from) && IsChild(h, aside.from) &&
      canTakeFocus(aside.from))
    SetFocus(aside.from);
}

// An activated form gets the focus back on its ActiveControl (its first tab stop the first
// time); a form with nothing to focus takes the focus away from the other forms.
void formActivated(HWND form) {
  const HWND f = GetFocus();
  if (f && (f == form || IsChild(form, f))) return;
  // The window that had the focus: down the ActiveControls of the form and its user controls.
  HWND target = ui::activeControl(form);
  for (HWND inner = target; isUserControl(inner) && (inner = ui::activeControl(inner));)
    target = inner;
  if (canTakeFocus(target)) {
    SetFocus(target);
    return;
  }
  target = ui::nextTabStop(form);
  if (canTakeFocus(target))
    ui::focusControl(target);
  else if (f)
    SetFocus(0);
}

// ---- Keys -----------------------------------------------------------------------------------

inline constexpr int kAnyChar = -2;  // whatever character the taken key makes

struct KeyRouting {
  int swallowChar = -1;  // the character of a dialog key the form took
  bool taken[256] = {};  // dialog keys taken on their way down: their release goes nowhere
};
KeyRouting& keyRouting() {
  static thread_local KeyRouting k;
  return k;
}

struct FormButtons {
  HWND defaultButton = 0;
  HWND cancelButton = 0;
};
std::unordered_map<HWND, FormButtons>& formButtons() {
  static thread_local std::unordered_map<HWND, FormButtons> m;
  return m;
}

bool clickButton(HWND b, int keyAscii) {
  if (!canTakeFocus(b)) return false;
  SendMessage(b, BM_CLICK, static_cast<WPARAM>(keyAscii), 0);
  return true;
}

bool moveAmongOptions(HWND h, bool forward) {
  const HWND parent = GetParent(h);
  std::vector<TabEntry> order;
  collectTabOrder(parent, true, order);
  std::vector<HWND> options;
  for (const TabEntry& e : order)
    if (GetParent(e.h) == parent && canTakeFocus(e.h) &&
        (SendMessage(e.h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
      options.push_back(e.h);
  const auto it = std::find(options.begin(), options.end(), h);
  if (it == options.end() || options.size() < 2) return false;
  const std::size_t n = options.size(), i = static_cast<std::size_t>(it - options.begin());
  const HWND next = options[(i + (forward ? 1 : n - 1)) % n];
  SetFocus(next);
  SendMessage(next, BM_CLICK, 0, 0);
  return true;
}

// What the form does with a key the focused control does not want; true when it took it.
bool dialogKey(HWND h, int vk) {
  const int shift = shiftState();
  if (shift & (vbCtrlMask | vbAltMask)) return false;
  const LRESULT code = SendMessage(h, WM_GETDLGCODE, static_cast<WPARAM>(vk), 0);
  if (code & DLGC_WANTALLKEYS) return false;
  const HWND form = topLevelOf(h);
  const auto buttons = formButtons().find(form);
  switch (vk) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      if (HWND next = ui::nextTabStop(h, (shift & vbShiftMask) != 0); next && next != h)
        SetFocus(next);
      return true;
    }
    case VK_RETURN:
      if (code & DLGC_BUTTON) return false;
      return buttons != formButtons().end() && clickButton(buttons->second.defaultButton, '\r');
    case VK_ESCAPE:
      return buttons != formButtons().end() && clickButton(buttons->second.cancelButton, 0x1B);
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if ((code & DLGC_WANTARROWS) || !(code & DLGC_RADIOBUTTON)) return false;
      return moveAmongOptions(h, vk == VK_RIGHT || vk == VK_DOWN);
    default: return false;
  }
}

int charOfDialogKey(int vk) {
  switch (vk) {
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 0x1B;
    default: return -1;
  }
}

// The faces that see a key at window h, in order: the forms and user controls above it with
// KeyPreview on, outermost first, then its own.
// The windows whose faces get a key, outermost key-previewing ancestor first. Each face is
// looked up again as its turn comes: an earlier handler may have removed a control.
std::vector<HWND> keyFaces(HWND h) {
  std::vector<HWND> faces;
  if (FaceEvents::of(h)) faces.push_back(h);
  for (HWND a = isChild(h) ? GetParent(h) : 0; a; a = isChild(a) ? GetParent(a) : 0)
    if (auto f = FaceEvents::of(a); f && f.keyPreview()) faces.push_back(a);
  std::reverse(faces.begin(), faces.end());
  return faces;
}

inline constexpr UINT kDlgcStatic = 0x0100;  // DLGC_STATIC: a label or a frame

char lowerKey(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The access key of a caption: the character after a single "&" ("&&" is a plain "&").
char mnemonicOf(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i)
    if (caption[i] == '&') {
      if (caption[i + 1] != '&') return lowerKey(caption[i + 1]);
      ++i;
    }
  return 0;
}

// The first tab stop after a windowless control (a label) at tab place `tabIndex` of a container:
// from the first of the container's windows that follows it in the tab order, or else from
// what follows the container's last window.
HWND tabStopAfter(const std::vector<TabEntry>& order, HWND container, int tabIndex) {
  const std::size_t n = order.size();
  std::size_t at = n;
  for (std::size_t k = 0; k < n && at == n; ++k)
    if (GetParent(order[k].h) == container && tabKey(order[k].h) > tabIndex) at = k;
  if (at == n) {
    at = 0;
    for (std::size_t k = 0; k < n; ++k)
      if (order[k].h == container || IsChild(container, order[k].h)) at = k + 1;
  }
  for (std::size_t step = 0; step < n; ++step)
    if (const TabEntry& e = order[(at + step) % n]; e.stop) return e.h;
  return 0;
}

// The access key of a windowless control (a label) shown in the form or one of its usable
// containers: the focus goes to the next tab stop after it.
bool windowlessAccessKey(HWND form, const std::vector<TabEntry>& order, char key) {
  std::vector<HWND> containers{form};
  for (const TabEntry& e : order)
    if (IsWindowVisible(e.h) && IsWindowEnabled(e.h)) containers.push_back(e.h);
  for (HWND c : containers) {
    const WindowData* d = findWindowData(c);
    if (!d) continue;
    for (const WindowData::Windowless& w : d->windowless) {
      if (w.control->accessKey() != key) continue;
      if (HWND next = tabStopAfter(order, c, w.control->tabIndex)) SetFocus(next);
      return true;
    }
  }
  return false;
}

// Alt+x (or x alone where the focus takes no characters): the control whose caption has the
// access key x is clicked (a button), toggled (a check box: its click), chosen (an option
// button), or a label or frame passes the focus to the next control after it.
bool accessKey(HWND h, int vk) {
  const int shift = shiftState();
  if (!((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) || (shift & vbCtrlMask)) return false;
  if (!(shift & vbAltMask) && (SendMessage(h, WM_GETDLGCODE, static_cast<WPARAM>(vk), 0) &
                               (DLGC_WANTCHARS | DLGC_WANTALLKEYS)))
    return false;
  const char key = lowerKey(static_cast<char>(vk));
  const HWND form = topLevelOf(h);
  std::vector<TabEntry> order;
  collectTabOrder(form, true, order);
  for (const TabEntry& e : order) {
    if (!canTakeFocus(e.h)) continue;
    const FaceEvents face = FaceEvents::of(e.h);
    const std::string* keys = face.accessKeys();
    const bool byKeys =
        keys && std::any_of(keys->begin(), keys->end(), [&](char c) { return lowerKey(c) == key; });
    if (!byKeys && mnemonicOf(GetWindowText(e.h)) != key) continue;
    if (byKeys) {
      ui::focusControl(e.h);
      face.accessKeyPress(key);
      return true;
    }
    const LRESULT code = SendMessage(e.h, WM_GETDLGCODE, 0, 0);
    if (code & kDlgcStatic) {
      if (HWND next = ui::nextTabStop(e.h)) SetFocus(next);
    } else if (code & DLGC_RADIOBUTTON) {
      SetFocus(e.h);
      SendMessage(e.h, BM_CLICK, static_cast<WPARAM>(key), 0);
    } else {
      SendMessage(e.h, BM_CLICK, static_cast<WPARAM>(key), 0);
    }
    return true;
  }
  return windowlessAccessKey(form, order, key);
}

LRESULT onKeyDown(HWND h, WPARAM wParam) {
  KeyRouting& k = keyRouting();
  const int vk = static_cast<int>(wParam & 0xFF);
  k.swallowChar = -1;
  k.taken[vk] = false;
  if (accessKey(h, vk)) {
    k.taken[vk] = true;
    k.swallowChar = kAnyChar;
    return 1;
  }
  if (dialogKey(h, vk)) {
    k.taken[vk] = true;
    k.swallowChar = charOfDialogKey(vk);
    return 1;
  }
  int keyCode = vk;
  const int shift = shiftState();
  for (HWND w : keyFaces(h)) {
    const FaceEvents f = FaceEvents::of(w);
    if (!f) continue;
    f.keyDown(keyCode, shift);
    if (keyCode == 0) break;
  }
  return 0;
}

LRESULT onKeyUp(HWND h, WPARAM wParam) {
  KeyRouting& k = keyRouting();
  const int vk = static_cast<int>(wParam & 0xFF);
  if (k.taken[vk]) {
    k.taken[vk] = false;
    return 0;
  }
  int keyCode = vk;
  const int shift = shiftState();
  for (HWND w : keyFaces(h)) {
    const FaceEvents f = FaceEvents::of(w);
    if (!f) continue;
    f.keyUp(keyCode, shift);
    if (keyCode == 0) break;
  }
  return 0;
}

LRESULT onChar(HWND h, WPARAM wParam) {
  KeyRouting& k = keyRouting();
  const int ch = static_cast<int>(wParam);
  if (k.swallowChar == kAnyChar || (k.swallowChar >= 0 && k.swallowChar == ch)) {
    k.swallowChar = -1;
    return 0;
  }
  int keyAscii = ch;
  for (HWND w : keyFaces(h)) {
    const FaceEvents f = FaceEvents::of(w);
    if (!f) continue;
    f.keyPress(keyAscii);
    if (keyAscii == 0) break;
  }
  return keyAscii;
}

// ---- Mouse ----------------------------------------------------------------------------------

struct Pressed {
  HWND window = 0;
  bool afterDouble = false;
};
Pressed& pressed(int button) {
  static thread_local Pressed p[3];
  return p[button == vbLeftButton ? 0 : button == vbRightButton ? 1 : 2];
}

int mouseShift(WPARAM wParam) {
  return ((wParam & MK_SHIFT) ? vbShiftMask : 0) | ((wParam & MK_CONTROL) ? vbCtrlMask : 0) |
         ((GetKeyState(VK_MENU) & 0x8000) ? vbAltMask : 0);
}
int buttonsOf(WPARAM wParam) {
  return ((wParam & MK_LBUTTON) ? vbLeftButton : 0) | ((wParam & MK_RBUTTON) ? vbRightButton : 0) |
         ((wParam & MK_MBUTTON) ? vbMiddleButton : 0);
}
int xOf(LPARAM l) { return static_cast<std::int16_t>(l & 0xFFFF); }
int yOf(LPARAM l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }

// A press gives the focus to the control pressed, whatever its TabStop.
void focusOnPress(HWND h) {
  if (!isChild(h) || !canTakeFocus(h) || isStatic(h)) return;
  const HWND f = GetFocus();
  if (f == h || (f && IsChild(h, f))) return;
  SetFocus(h);
}

// The windowless control a press went to, which keeps the mouse until the buttons are up.
struct WindowlessPress {
  HWND container = 0;
  WindowlessControl* control = nullptr;
  RECT place;
};
WindowlessPress& windowlessPress() {
  static thread_local WindowlessPress p;
  return p;
}

// Gives a mouse message to a windowless control of the window when one takes it.
bool windowlessMouse(HWND h, UINT msg, int button, WPARAM wParam, int x, int y) {
  using Kind = WindowlessControl::Mouse;
  WindowlessPress& p = windowlessPress();
  const bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN;
  const bool dbl = msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
  const bool up = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
  WindowlessControl* target = nullptr;
  RECT place{};
  if (p.control && p.container == h) {  // still there? it may have been removed meanwhile
    const WindowData* d = findWindowData(h);
    if (!d || std::none_of(d->windowless.begin(), d->windowless.end(),
                           [&](const auto& w) { return w.control == p.control; }))
      p = WindowlessPress{};
  }
  if (p.control && p.container == h) {
    target = p.control;
    place = p.place;
  } else if (const auto* w = windowlessAt(h, x, y)) {
    target = w->control;
    place = w->place;
  }
  if (!target) return false;
  const int shift = mouseShift(wParam);
  const POINT at{x - place.left, y - place.top};
  if (msg == WM_MOUSEMOVE) {
    target->mouse(Kind::Move, buttonsOf(wParam), shift, at);
  } else if (down || dbl) {
    p = WindowlessPress{h, target, place};
    target->mouse(dbl && button == vbLeftButton ? Kind::DblClick : Kind::Down, button, shift, at);
  } else if (up) {
    const bool wasPressed = p.control == target && p.container == h;
    if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) p = WindowlessPress{};
    target->mouse(Kind::Up, button, shift, at);
    if (wasPressed && button == vbLeftButton && at.x >= 0 && at.y >= 0 && at.x < place.width() &&
        at.y < place.height())
      target->mouse(Kind::Click, button, shift, at);
  }
  return true;
}

LRESULT onButton(HWND h, int button, bool down, bool dbl, WPARAM wParam, LPARAM lParam) {
  const FaceEvents face = FaceEvents::of(h);
  const int x = xOf(lParam), y = yOf(lParam);
  if (windowlessMouse(h, down ? (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP, button,
                      wParam, x, y))
    return 0;
  if (down) {
    focusOnPress(h);
    if (!IsWindow(h)) return 0;
    pressed(button) = Pressed{h, dbl};
    if (dbl && button == vbLeftButton)
      face.dblClick();
    else
      face.mouse(Mouse::Down, button, mouseShift(wParam), x, y);
    return 0;
  }
  const Pressed p = pressed(button);
  pressed(button) = Pressed{};
  face.mouse(Mouse::Up, button, mouseShift(wParam), x, y);
  RECT client;
  if (button == vbLeftButton && p.window == h && !p.afterDouble && IsWindow(h) &&
      GetClientRect(h, &client) && x >= 0 && y >= 0 && x < client.right && y < client.bottom)
    face.click();
  return 0;
}

LRESULT hitTestOf(HWND h, LPARAM lParam) {
  POINT p;
  switch (windowAreaAt(h, POINT{xOf(lParam), yOf(lParam)}, &p)) {
    case WindowArea::Outside: return HTNOWHERE;
    case WindowArea::Client: return HTCLIENT;
    case WindowArea::MenuBar: return HTMENU;
    case WindowArea::Frame: break;
  }
  const LRESULT bar = ownScrollBarHit(h, p);
  return bar != HTNOWHERE ? bar : HTBORDER;
}

}  // namespace

std::optional<LRESULT> inputMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (auto r = ownScrollBarMessage(h, msg, wParam, lParam)) return r;
  if (msg == WM_SETFONT || msg == WM_GETFONT)
    if (auto r = fontMessage(h, msg, wParam, lParam)) return r;
  switch (msg) {
    case WM_NCHITTEST: return hitTestOf(h, lParam);
    case WM_MOUSEMOVE:
      if (windowlessMouse(h, msg, 0, wParam, xOf(lParam), yOf(lParam))) return 0;
      FaceEvents::of(h).mouse(Mouse::Move, buttonsOf(wParam), mouseShift(wParam), xOf(lParam),
                              yOf(lParam));
      return 0;
    case WM_LBUTTONDOWN: return onButton(h, vbLeftButton, true, false, wParam, lParam);
    case WM_RBUTTONDOWN: return onButton(h, vbRightButton, true, false, wParam, lParam);
    case WM_MBUTTONDOWN: return onButton(h, vbMiddleButton, true, false, wParam, lParam);
    case WM_LBUTTONDBLCLK: return onButton(h, vbLeftButton, true, true, wParam, lParam);
    case WM_RBUTTONDBLCLK: return onButton(h, vbRightButton, true, true, wParam, lParam);
    case WM_MBUTTONDBLCLK: return onButton(h, vbMiddleButton, true, true, wParam, lParam);
    case WM_LBUTTONUP: return onButton(h, vbLeftButton, false, false, wParam, lParam);
    case WM_RBUTTONUP: return onButton(h, vbRightButton, false, false, wParam, lParam);
    case WM_MBUTTONUP: return onButton(h, vbMiddleButton, false, false, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return onKeyDown(h, wParam);
    case WM_KEYUP:
    case WM_SYSKEYUP: return onKeyUp(h, wParam);
    case WM_CHAR: return onChar(h, wParam);
    case WM_KILLFOCUS: onKillFocus(h, static_cast<HWND>(wParam)); return 0;
    case WM_SETFOCUS: onSetFocus(h, static_cast<HWND>(wParam)); return 0;
    case WM_SHOWWINDOW:
    case WM_ENABLE:
      if (!wParam) {
        focusLeaving(h);
        (void)GetCapture();  // a hidden or disabled window loses the capture
      } else {
        focusReturning(h);
      }
      return std::nullopt;
    case WM_SETCURSOR:
      if (static_cast<HWND>(wParam) != h || (lParam & 0xFFFF) != HTCLIENT) return std::nullopt;
      SetCursor(ui::cursorOfMousePointer(
          ui::screenMousePointer() ? ui::screenMousePointer() : FaceEvents::of(h).mousePointer()));
      return 1;
    case WM_ACTIVATE:
      if (wParam != WA_INACTIVE && IsWindow(h)) formActivated(h);
      return std::nullopt;
    case WM_GETDLGCODE: {
      const FaceEvents f = FaceEvents::of(h);
      if (!f.uc) return 0;
      if (f.defaultCancel()) {
        const auto b = formButtons().find(topLevelOf(h));
        const bool isDefault = b != formButtons().end() && b->second.defaultButton == h;
        return DLGC_BUTTON | (isDefault ? DLGC_DEFPUSHBUTTON : 0);
      }
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    case BM_CLICK: FaceEvents::of(h).accessKeyPress(static_cast<int>(wParam)); return 0;
    default: return std::nullopt;
  }
}

}  // namespace ui_detail

namespace ui {

using ui_detail::TabEntry;

HWND activeControl(HWND owner) {
  auto& m = ui_detail::activeControls();
  const auto it = m.find(owner);
  if (it == m.end()) return 0;
  if (!IsWindow(it->second) || !IsWindow(owner)) {
    m.erase(it);
    return 0;
  }
  return it->second;
}

HWND focusControl(HWND control) {
  if (!ui_detail::canTakeFocus(control))
    raiseError(5, "SetFocus", "Invalid procedure call or argument");
  HWND target = control;
  if (ui_detail::isUserControl(control))
    if (HWND inner = ui_detail::firstFocusable(control)) target = inner;
  SetFocus(target);
  return target;
}

HWND nextTabStop(HWND from, bool previous) {
  const HWND form = ui_detail::topLevelOf(from);
  if (!form) return 0;
  std::vector<TabEntry> order;
  ui_detail::collectTabOrder(form, IsWindowVisible(form), order);
  const std::size_t n = order.size();
  if (n == 0) return 0;
  std::size_t i = n;  // before the first (after the last, going back)
  for (std::size_t k = 0; k < n; ++k)
    if (order[k].h == from) i = k;
  for (std::size_t step = 0; step < n; ++step) {
    if (previous)
      i = (i == 0 || i >= n) ? n - 1 : i - 1;
    else
      i = i + 1 >= n ? 0 : i + 1;
    if (order[i].stop) return order[i].h;
  }
  return 0;
}

namespace {
// The form's entry, the entries of forms that are gone dropped first.
ui_detail::FormButtons& buttonsOf(HWND form) {
  auto& m = ui_detail::formButtons();
  std::erase_if(m, [](const auto& e) { return !IsWindow(e.first); });
  return m[form];
}
}  // namespace

void setDefaultButton(HWND form, HWND button) {
  HWND& current = buttonsOf(form).defaultButton;
  if (current == button) return;
  // The Default button draws a thicker frame: both repaint.
  if (IsWindow(current)) InvalidateRect(current, nullptr);
  current = button;
  if (IsWindow(button)) InvalidateRect(button, nullptr);
}
void setCancelButton(HWND form, HWND button) { buttonsOf(form).cancelButton = button; }
HWND defaultButton(HWND form) {
  const auto& m = ui_detail::formButtons();
  const auto it = m.find(form);
  return it == m.end() || !IsWindow(it->second.defaultButton) ? 0 : it->second.defaultButton;
}
HWND cancelButton(HWND form) {
  const auto& m = ui_detail::formButtons();
  const auto it = m.find(form);
  return it == m.end() || !IsWindow(it->second.cancelButton) ? 0 : it->second.cancelButton;
}

}  // namespace ui
}  // namespace plat
