// Time: the local wall time as an OLE date and monotonic milliseconds, from one injectable
// clock. Programs run on the system clock; a thread or the process may be given another clock
// (the tests' manual clock, testing/manual_clock.h, moves only when told, so that waits on the
// message queue advance it to the next timer instead of sleeping).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/errors/errors.h"

namespace plat {

class PLAT_API Clock {
 public:
  virtual ~Clock();
  // The local wall time as an OLE date: days since 1899-12-30, the time of day as fraction.
  virtual double now() const = 0;
  // Monotonic milliseconds (the tick count is their low 32 bits).
  virtual std::uint64_t ticks() const = 0;
  // True for a clock that moves only when advanced: waits advance it instead of blocking.
  virtual bool isManual() const { return false; }
  // Moves a manual clock forward; the system clock ignores it.
  virtual void advance(std::uint64_t ms) {}
};

class PLAT_API SystemClock final : public Clock {
 public:
  double now() const override;
  std::uint64_t ticks() const override;
};

// The clock of the calling thread: its own when one is set, else the process's, else the
// system clock.
PLAT_API Clock& currentClock();
// Sets the clock of the whole process (null: back to the system clock).
PLAT_API void setProcessClock(std::shared_ptr<Clock> c);
// Sets the clock of the calling thread only (null: back to the process's clock).
PLAT_API void setThreadClock(std::shared_ptr<Clock> c);
// The clock set for the calling thread only (null when none is).
PLAT_API std::shared_ptr<Clock> threadClock();

// OLE date of a calendar date and time of day (day 0 is 1899-12-30; before it the time of day
// counts away from zero, as OLE dates do).
PLAT_API double oleDateFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0, int millisecond = 0);
// The local OLE date of a point in time.
PLAT_API double oleDateLocal(std::chrono::system_clock::time_point t);

}  // namespace plat
