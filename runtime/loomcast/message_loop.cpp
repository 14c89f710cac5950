#include "runtime/loomcast/message_loop.h"

#include <mutex>
#include <vector>

#include "platform/win/win.h"
#include "runtime/loomcast/loomcast.h"

namespace loomcast {

using namespace plat;

namespace {

constexpr UINT HT_SYSMENU = 3, HT_MENU = 5, HT_CLOSE = 20;

bool isUserInput(UINT m) { return (m >= 0x100 && m <= 0x108) || (m >= 0x200 && m <= 0x209); }
bool isKeyOrButton(UINT m) { return (m >= 0x100 && m <= 0x108) || (m >= 0x201 && m <= 0x209); }
bool isSystemAreaClick(const MSG& m) {
  return m.message >= 0x81 && m.message <= 0xA9 &&
         (m.wParam == HT_SYSMENU || m.wParam == HT_MENU || m.wParam == HT_CLOSE);
}

// What every loop of the process shares. The loops run on the threads that created them;
// the lock keeps the shared list sound when loops of several threads meet.
struct Shared {
  std::mutex mutex;
  std::int32_t active = 0;
  std::vector<MSG> held;
  bool inputHeld = false;
};
Shared& shared() {
  static Shared* s = new Shared;
  return *s;
}

void hold(Shared& s, const MSG& m) {
  if (isKeyOrButton(m.message)) {
    for (const MSG& h : s.held)
      if (h.hwnd == m.hwnd && h.message == m.message) return;
    s.inputHeld = true;
  } else if (m.message == WM_MOUSEMOVE && !s.held.empty() && s.held.back().message == WM_MOUSEMOVE &&
             s.held.back().wParam == m.wParam) {
    return;
  }
  s.held.push_back(m);
}

// Puts the held messages back into the queue, ahead of what came after them.
void releaseHeld() {
  Shared& s = shared();
  std::vector<MSG> held;
  bool quit = false;
  WPARAM quitCode = 0;
  {
    std::lock_guard lock(s.mutex);
    if (s.held.empty()) return;
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_NOREMOVE) && m.message != WM_PAINT && m.message != WM_TIMER) {
      PeekMessage(&m, 0, 0, 0, PM_REMOVE);
      if (m.message == WM_QUIT) {
        // A quit request is asked for again once the held messages are back.
        quit = true;
        quitCode = m.wParam;
        break;
      }
      hold(s, m);
    }
    held.swap(s.held);
    s.inputHeld = false;
  }
  for (const MSG& m : held)
    if (m.hwnd != 0 && IsWindow(m.hwnd)) PostMessage(m.hwnd, m.message, m.wParam, m.lParam);
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
}

}  // namespace

MessageLoopCore::MessageLoopCore() : waitCursor_(LoadCursor(0, IDC_WAIT)) {}

MessageLoopCore::~MessageLoopCore() { terminateLoop(); }

bool MessageLoopCore::initializeLoop(std::int32_t filter, HWND watchWindow) {
  if (initialized_) return false;
  initialized_ = true;
  {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    ++s.active;
  }
  filter_ = filter;
  watch_ = watchWindow;
  filteredMsg_ = RegisterWindowMessage("VXRAsynchronizer.SDKModuleFilteredMsg");
  return true;
}

void MessageLoopCore::terminateLoop() {
  if (!initialized_) return;
  initialized_ = false;
  bool last;
  {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    last = --s.active == 0;
  }
  if (last) releaseHeld();
}

std::int32_t MessageLoopCore::activeLoopsCount() const {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  return s.active;
}

MessageLoopCore::Action MessageLoopCore::decide(const MSG& m) const {
  if (filter_ == FilterOff) return Action::Dispatch;
  bool inside = watch_ != 0 && m.hwnd != 0 && (m.hwnd == watch_ || IsChild(watch_, m.hwnd));
  auto wait = [this] { SetCursor(waitCursor_); };
  if (isSystemAreaClick(m)) {
    wait();
    return Action::Drop;
  }
  if (inside) return Action::Dispatch;
  if (filter_ == DelayUserInteraction) {
    if (m.message == WM_MOUSEMOVE) {
      Shared& s = shared();
      std::lock_guard lock(s.mutex);
      if (s.inputHeld) {
        wait();
        return Action::Dispatch;
      }
    }
    if (isUserInput(m.message)) return Action::Hold;
  } else if (isUserInput(m.message)) {
    return Action::Drop;
  }
  if (filteredMsg_ != 0 && m.message == filteredMsg_) {
    wait();
    return Action::Drop;
  }
  return Action::Dispatch;
}

bool MessageLoopCore::dispatchMessages() {
  if (!initialized_) return false;
  bool took = false;
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    took = true;
    switch (decide(m)) {
      case Action::Hold: {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        hold(s, m);
        break;
      }
      case Action::Drop:
        break;
      case Action::Dispatch:
        if (m.message == WM_QUIT) PostQuitMessage(static_cast<int>(m.wParam));
        TranslateMessage(m);
        releaseHeld();
        DispatchMessage(m);
        if (m.message == WM_QUIT) {
          releaseHeld();
          return false;
        }
        break;
    }
  }
  releaseHeld();
  return took;
}

}  // namespace loomcast
