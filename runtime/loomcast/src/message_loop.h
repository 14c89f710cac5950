// The single-thread filtering message pass: each DispatchMessages call empties the thread's
// queue, dispatching what may run now and keeping user input away from every window but the
// watched one. The count of active loops and the held messages are shared by the process.
#pragma once

#include <cstdint>

#include "platform/win/held_input.h"
#include "platform/win/types.h"

namespace LoomcastLib {

class MessageLoopCore {
 public:
  MessageLoopCore();
  ~MessageLoopCore();  // terminates the loop
  MessageLoopCore(const MessageLoopCore&) = delete;
  MessageLoopCore& operator=(const MessageLoopCore&) = delete;

  bool initializeLoop(std::int32_t filter, plat::HWND watchWindow);
  void terminateLoop();
  std::int32_t activeLoopsCount() const;
  // One pass; true when it took a message and did not end on a quit request.
  bool dispatchMessages();

 private:
  using Action = plat::InputAction;
  Action decide(const plat::MSG& m) const;

  std::int32_t filter_ = 0;
  plat::HWND watch_ = 0;
  bool initialized_ = false;
  plat::UINT filteredMsg_ = 0;
  plat::HCURSOR waitCursor_ = 0;
};

}  // namespace LoomcastLib
