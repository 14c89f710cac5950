// The nested loop of a modal window.
#include "platform/ui/modal.h"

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
  std::vector<HWND> disabled;
  for (HWND t : GetThreadWindows())
    if (t != window && IsWindowEnabled(t)) {
      EnableWindow(t, false);
      disabled.push_back(t);
    }
  ModalState& s = modalState();
  s.loops.push_back(window);
  bool quit = false;
  struct Restore {
    ModalState& s;
    std::vector<HWND>& disabled;
    HWND beforeWindow;
    ~Restore() {
      s.loops.pop_back();
      for (HWND t : disabled)
        if (IsWindow(t)) EnableWindow(t, true);
      if (Form* f = Form::fromWindow(beforeWindow); f && f->Visible()) f->Activate();
    }
  } restore{s, disabled, beforeWindow};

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
