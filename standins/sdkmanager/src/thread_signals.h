// Calls posted to the thread's message loop: a receiver enrolls a handler and is known by a
// serial number from then on; post() queues one message that calls the handler with the kind
// at the loop's next pass. One hidden window per thread carries the messages; it is made with
// the first post. A message whose receiver has withdrawn meanwhile is dropped. Serials are
// never reused.
#pragma once

#include <cstdint>
#include <functional>

namespace VXRHSDKCRVH__000Manager {

std::uint64_t enrollSignals(std::function<void(std::int32_t kind)> handler);
void withdrawSignals(std::uint64_t serial);
// False when the message could not be posted (no window on this thread).
bool postSignal(std::uint64_t serial, std::int32_t kind);

}  // namespace VXRHSDKCRVH__000Manager
