#include "runtime/loomcast/src/message_loop.h"

#include <mutex>
#include <vector>

#include "platform/win/held_input.h"
#include "platform/win/win.h"
#include "runtime/loomcast/loomcast.h"

namespace LoomcastLib {

using namespace plat;

namespace {

// What every loop of the process shares. The loops run on the threads that created them;
// the lock keeps the shared list sound when loops of several threads meet.
struct Shared {
  std::mutex mutex;
  std::int32_t active = 0;
  HeldInput held;
};
Shared& shared() {
  static Shared* s = new Shared;
  return *s;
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
  if (last) shared().held.release();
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
      if (s.held.inputHeld()) {
        wait();
        return Action::Dispatch;
      }
    }
    if (isUserInputMessage(m.message)) return Action::Hold;
  } else if (isUserInputMessage(m.message)) {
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
  return pumpFiltered(shared().held, [this](const MSG& m) { return decide(m); });
}

}  // namespace LoomcastLib
