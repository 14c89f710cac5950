// The nested loop of a modal window.
#include "platform/ui/modal.h"

#include <utility>
#include <vector>

#include "platform/ui/form.h"

namespace plat::ui {
namespace {

struct ModalState {
  std::vector<HWND> loops;  // innermost last
  ModalLoopHook hook;
};

ModalState& modalState() {
  static thread_local ModalState s;
  return s;
}

bool stillModal(HWND h) { return IsWindow(h) && IsWindowVisible(h); }

// The windows one loop disabled. They take input again the moment the loop's window hides or
// goes, inside the handler that ends it, not once the loop has noticed: input read in the same
// turn of the queue (a click that came with the key that closed the box) reaches them.
struct Held {
  std::vector<HWND> windows;
  bool released = false;

  void hold(HWND modal) {
    for (HWND t : GetThreadWindows())
      if (t != modal && IsWindowEnabled(t)) {
        EnableWindow(t, false);
        windows.push_back(t);
      }
    released = false;
  }
  void release() {
    if (released) return;
    released = true;
    for (HWND t : std::exchange(windows, {}))
      if (IsWindow(t)) EnableWindow(t, true);
  }
};

LRESULT heldSubclass(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
  auto* held = reinterpret_cast<Held*>(refData);
  if (msg == WM_DESTROY || (msg == WM_SHOWWINDOW && wParam == 0))
    held->release();
  else if (msg == WM_SHOWWINDOW && held->released)  // shown again by the handler that hid it
    held->hold(h);
  return DefSubclassProc(h, msg, wParam, lParam);
}

}  // namespace

int modalLoopDepth() { return static_cast<int>(modalState().loops.size()); }

HWND modalWindow() {
  const auto& loops = modalState().loops;
  return loops.empty() ? 0 : loops.back();
}

ModalLoopHook setModalLoopHook(ModalLoopHook hook) {
  ModalLoopHook old = std::move(modalState().hook);
  modalState().hook = std::move(hook);
  return old;
}

bool runModal(HWND window) {
  if (!IsWindow(window)) raiseError(E_INVALIDARG, "runModal", "No such window");
  Form* const before = activeForm();
  const HWND beforeWindow = before ? before->hWnd() : 0;
  Held held;
  held.hold(window);
  // Keyed by the loop's own record: a loop nested on the same window keeps its own.
  const auto key = reinterpret_cast<UINT_PTR>(&held);
  SetWindowSubclass(window, &heldSubclass, key, key);
  ModalState& s = modalState();
  s.loops.push_back(window);
  bool quit = false;
  struct Restore {
    ModalState& s;
    Held& held;
    HWND window;
    UINT_PTR key;
    HWND beforeWindow;
    ~Restore() {
      s.loops.pop_back();
      if (IsWindow(window)) RemoveWindowSubclass(window, &heldSubclass, key);
      held.release();
      if (Form* f = Form::fromWindow(beforeWindow); f && f->Visible()) f->Activate();
    }
  } restore{s, held, window, key, beforeWindow};

  if (Form* f = Form::fromWindow(window))
    f->Show();
  else
    ShowWindow(window, SW_SHOW);
  if (s.hook) {
    ModalLoopHook hook = s.hook;
    hook(window);
  }
  MSG m;
  while (stillModal(window)) {
    const int r = GetMessage(&m);
    if (r == 0) {
      quit = true;
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (r < 0) break;
    if (preTranslateMessage(m)) continue;
    TranslateMessage(m);
    DispatchMessage(m);  // an escaping error goes to the thread's error report
  }
  return !quit;
}

}  // namespace plat::ui
