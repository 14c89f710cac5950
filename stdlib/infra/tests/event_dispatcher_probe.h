// What the event dispatcher's tests read and set of it, which its callers never do: whether it
// serves through a filtering loop (a test turns that off to see messages served plainly) and the
// filter it took from its thread.
#pragma once

#include <cstdint>

#include "stdlib/infra/event_dispatcher.h"

namespace VXRHCRVH__000Vav {

struct EventDispatcherProbe {
  static bool UseMsgLoop(const clsEventDispatcher& d) { return d.useMsgLoop_; }
  static void UseMsgLoop(clsEventDispatcher& d, bool v) { d.useMsgLoop_ = v; }
  static std::int32_t FilterMethod(const clsEventDispatcher& d) { return d.filterMethod_; }
};

}  // namespace VXRHCRVH__000Vav
