// The event dispatcher that lets a synchronous wait serve the thread's messages, and the
// thread's dispatch filter and level.
#pragma once

#include <cstdint>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"
#include "platform/win/types.h"

namespace VXRAsynchronizer {
struct IMessageLoopMT;
}

namespace VXRHCRVH__000Vav {

namespace modEventDispatcher {
// The filter type that new dispatchers of this thread take (0 until set).
std::int32_t DispatchFilter() noexcept;
void SetDispatchFilter(std::int32_t filter) noexcept;
// The filter a "DispatchMessageFilter" setting stands for: 0, 2, 3 and 4 as they are, anything
// else (a missing or unreadable setting too) 1.
std::int32_t FilterFromSetting(const plat::Variant& setting) noexcept;
// How many DoDispatch calls of this thread are running through a loop object now.
std::int32_t DispatchLevel() noexcept;
// The number of nested filtering message loops active on this thread.
std::int32_t GetActiveLoopsCount();
}  // namespace modEventDispatcher

// Serves the thread's waiting messages while its creator waits synchronously. One dispatcher
// lives for one waiting loop: create, DoInitialize, any number of DoDispatch, release.
class clsEventDispatcher {
 public:
  clsEventDispatcher();
  ~clsEventDispatcher();
  clsEventDispatcher(const clsEventDispatcher&) = delete;
  clsEventDispatcher& operator=(const clsEventDispatcher&) = delete;

  // Creates and initialises the filtering loop, with the filter the thread had when the
  // dispatcher was made, unless a loop refused before (a loop that refuses leaves the messages
  // served plainly). Errors of the loop reach the caller.
  void DoInitialize();
  // Serves the waiting messages once: through the loop (the thread's dispatch level raised
  // meanwhile), or plainly without a filter.
  void DoDispatch();

 private:
  friend struct EventDispatcherProbe;

  bool useMsgLoop_ = true;
  std::int32_t filterMethod_;
  plat::HWND watchedWindow_ = 0;
  bool initialized_ = false;
  plat::ComPtr<VXRAsynchronizer::IMessageLoopMT> loop_;
};

}  // namespace VXRHCRVH__000Vav
