// The pre-translation chain the layer installs in every loop: the controls around the focus,
// outermost first, then the dialog manager of a top-level dialog.
#include "platform/ui/pre_translate.h"

#include <algorithm>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/win/win.h"

namespace plat::ui {
namespace {

bool isChildWindow(HWND h) { return (GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD) != 0; }

// The windows whose input is held, each with its count of holds, and what was kept for them.
struct HeldWindow {
  HWND window;
  int holds;
};
struct InputHold {
  std::vector<HeldWindow> windows;
  std::vector<MSG> kept;
  int droppedButtons = 0;  // pressed on a held window: the rest of the click goes too
};
InputHold& inputHold() {
  static thread_local InputHold h;
  return h;
}

bool isInputMessage(UINT m) {
  return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
         (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

// The button (1 left, 2 right, 4 middle) of a press, release or double-click, client or
// non-client; 0 for any other message.
int buttonOf(UINT m) {
  if (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK) m = m - WM_NCMOUSEMOVE + WM_MOUSEMOVE;
  if (m >= WM_LBUTTONDOWN && m <= WM_LBUTTONDBLCLK) return 1;
  if (m >= WM_RBUTTONDOWN && m <= WM_RBUTTONDBLCLK) return 2;
  if (m >= WM_MBUTTONDOWN && m <= WM_MBUTTONDBLCLK) return 4;
  return 0;
}
bool isRelease(UINT m) {
  return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP || m == WM_NCLBUTTONUP ||
         m == WM_NCRBUTTONUP || m == WM_NCMBUTTONUP;
}

bool insideHeld(const InputHold& h, HWND w) {
  return std::any_of(h.windows.begin(), h.windows.end(), [&](const HeldWindow& held) {
    return held.window == w || IsChild(held.window, w);
  });
}

bool chain(const MSG& msg) {
  InputHold& h = inputHold();
  if ((!h.windows.empty() || h.droppedButtons != 0) && msg.hwnd && isInputMessage(msg.message)) {
    // A held window gone holds nothing any more, and what was kept for it goes with it.
    if (std::erase_if(h.windows, [](const HeldWindow& held) { return !IsWindow(held.window); }))
      std::erase_if(h.kept, [](const MSG& m) { return !IsWindow(m.hwnd); });
    const int button = buttonOf(msg.message);
    const bool release = isRelease(msg.message);
    if (release && (h.droppedButtons & button) != 0) {
      // The release of a press the hold dropped, held or not by now: the click goes whole.
      h.droppedButtons &= ~button;
      return true;
    }
    if (insideHeld(h, msg.hwnd)) {
      if ((button != 0 && !release) || msg.message == WM_MOUSEWHEEL) {
        // A click or a turn of the wheel that lands while the window is held never acts later.
        h.droppedButtons |= button;
        return true;
      }
      // A move right after a move of the same window stands for both.
      const bool move = msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE;
      if (move && !h.kept.empty() && h.kept.back().hwnd == msg.hwnd &&
          h.kept.back().message == msg.message)
        h.kept.back() = msg;
      else
        h.kept.push_back(msg);
      return true;
    }
  }
  return preTranslateChain(msg);
}

[[maybe_unused]] const bool kInstalled = (setMessagePreTranslation(&chain), true);

}  // namespace

void setPreTranslation(HWND controlWindow, IPreTranslateMessage* translation) {
  if (ui_detail::WindowData* d = translation ? ui_detail::windowData(controlWindow)
                                             : ui_detail::findWindowData(controlWindow))
    d->translation = translation;
}

void holdInput(HWND window) {
  if (!window) return;
  InputHold& h = inputHold();
  for (HeldWindow& held : h.windows)
    if (held.window == window) {
      ++held.holds;
      return;
    }
  h.windows.push_back({window, 1});
}

void releaseInput(HWND window) {
  InputHold& h = inputHold();
  const auto at = std::find_if(h.windows.begin(), h.windows.end(),
                               [&](const HeldWindow& held) { return held.window == window; });
  if (at == h.windows.end() || --at->holds > 0) return;
  h.windows.erase(at);
  std::vector<MSG> back;
  std::erase_if(h.kept, [&](const MSG& m) {
    if (insideHeld(h, m.hwnd)) return false;
    back.push_back(m);
    return true;
  });
  // Ahead of what came after them: the user's input keeps its order.
  requeueAhead(back);
}

bool preTranslateChain(const MSG& msg) {
  const bool key = msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST;
  const bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
  if (!key && !mouse) return false;
  const HWND focus = GetFocus();
  if (!focus || !IsWindow(focus)) return false;
  // Innermost first as they are found; each held while the chain runs.
  ComPtr<IPreTranslateMessage> found[16];
  std::size_t count = 0;
  HWND top = focus;
  for (HWND w = focus; w; w = isChildWindow(w) ? GetParent(w) : 0) {
    top = w;
    const ui_detail::WindowData* d = ui_detail::findWindowData(w);
    if (!d || !d->translation || count == std::size(found)) continue;
    if (std::none_of(found, found + count,
                     [&](const auto& t) { return t.get() == d->translation; }))
      found[count++] = d->translation;
  }
  for (std::size_t i = count; i-- > 0;)
    if (found[i]->PreTranslateMessage(msg)) return true;
  return isDialog(top) && IsDialogMessage(top, &msg);
}

}  // namespace plat::ui
