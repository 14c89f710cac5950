#pragma once

#include <cstdint>

#include "platform/dispatch/dispatch.h"
#include "platform/win/held_input.h"
#include "runtime/asynchronizer/asynchronizer.h"

namespace VXRAsynchronizer {

struct ThreadRecord;

// The filtering nested message pass. Loops of one thread share the thread's count of active
// loops and its list of held messages.
class MessageLoopMT final : public plat::DispatchObject<MessageLoopMT, IMessageLoopMT> {
 public:
  MessageLoopMT();
  ~MessageLoopMT() override;

  static const plat::DispatchTable& dispatchTable();

  HRESULT DispatchMessages(std::int16_t* bReturn) override;
  HRESULT GetActiveLoopsCount(std::int32_t* lResult) override;
  HRESULT InitializeLoop(std::int32_t FilterType, plat::HWND hWatchWindow,
                         std::int16_t* bReturn) override;
  HRESULT TerminateLoop() override;

 private:
  using Action = plat::InputAction;
  Action decide(const plat::MSG& m);
  bool pass();

  std::int32_t filter_ = 0;
  plat::HWND watch_ = 0;
  bool initialized_ = false;
  bool passFlag_ = false;
  plat::UINT filteredMsg_ = 0;
  plat::HCURSOR waitCursor_ = 0;
  ThreadRecord* record_ = nullptr;
};

}  // namespace VXRAsynchronizer
