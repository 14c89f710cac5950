// User input that a filtering message loop keeps back while a wait runs, and hands back to the
// queue afterwards in its original order; and the pass of such a loop over the thread's queue,
// with each loop's own filter deciding what happens to each message.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

// Keyboard and mouse messages (WM_KEYFIRST..0x108, WM_MOUSEMOVE..0x209).
PLAT_API bool isUserInputMessage(UINT m) noexcept;
// A click in a window's system menu, menu bar or close box (non-client messages).
PLAT_API bool isSystemAreaClick(const MSG& m) noexcept;

class PLAT_API HeldInput {
 public:
  // Keeps a message back: a key or button message once per window and message (and then
  // input counts as held); a mouse move unless it repeats the last held one.
  void hold(const MSG& m);
  std::size_t size() const;
  bool inputHeld() const;
  // Puts the held messages back into the queue ahead of what came after them: what is queued
  // now (up to a paint or timer message) is taken behind them first. A quit request met on
  // the way is asked for again afterwards. Messages of destroyed windows are dropped.
  void release();

 private:
  mutable std::mutex mutex_;
  std::vector<MSG> held_;
  bool inputHeld_ = false;
};

// What a filtering loop does with a message it takes from the queue.
enum class InputAction { Dispatch, Hold, Drop };
using InputFilter = std::function<InputAction(const MSG&)>;

// One pass of a filtering loop: takes every message from the thread's queue and does what the
// filter says. Held messages go to `held`; before each dispatch (translated first) the held
// messages go back to the queue, and so they do when the pass ends. A quit request is
// dispatched, asked for again and ends the pass. True when the pass took a message and did not
// end on a quit request.
PLAT_API bool pumpFiltered(HeldInput& held, const InputFilter& filter);

}  // namespace plat
