// Named semaphores: a table of names inside the process (nothing outlives it). Waits take
// their time from clock(): on a manual clock a timed wait advances the clock by its time-out
// and a wait without limit on a semaphore that nothing can release throws WaitStall.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

// Creates a semaphore, or opens the one of that name (then the counts given are ignored); an
// empty name makes an unnamed one. Answers 0 for counts out of order (initial < 0, maximum < 1
// or initial > maximum).
PLAT_API HANDLE CreateSemaphore(std::int32_t initial, std::int32_t maximum, std::string_view name);
// Answers 0 when no semaphore of that name is open.
PLAT_API HANDLE OpenSemaphore(std::string_view name);
// Raises the count; fails (false, *previous untouched) past the maximum or for a bad handle.
PLAT_API bool ReleaseSemaphore(HANDLE h, std::int32_t count, std::int32_t* previous);
// WAIT_OBJECT_0 when the count was taken, WAIT_TIMEOUT, WAIT_FAILED for a bad handle.
PLAT_API DWORD WaitForSingleObject(HANDLE h, DWORD timeoutMs);
// The name goes when its last handle is closed.
PLAT_API bool CloseHandle(HANDLE h);

}  // namespace plat
