// Wait sources: file descriptors (a display connection) that the calling thread's waits watch
// besides its message queue, so a loop that waits for messages also wakes for them.
//
// Contract:
// - On the system clock, while the thread waits (GetMessage, WaitMessage, pumpMessagesFor,
//   waitForMessages) and a source's descriptor becomes readable, its onReadable runs on the
//   thread and the wait looks at the queue again; the wait's time-out stays the next timer or
//   its own end. A post from another thread still ends the wait at once.
// - Registering on a manual clock is refused (false): tests of the window layer keep their
//   time line; so are a negative descriptor and one registered already. Removing answers
//   whether the descriptor was registered.
#pragma once

#include <functional>

#include "platform/errors/errors.h"

namespace plat {

PLAT_API bool addWaitSource(int fd, std::function<void()> onReadable);
PLAT_API bool removeWaitSource(int fd);

}  // namespace plat
