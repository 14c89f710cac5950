// The tests' clock: the platform's clock (platform/win/clock.h) with both faces moving together,
// and only when told. Installed on a thread, it makes every wait on that thread's message queue
// jump to the next timer instead of sleeping, and fail at once when nothing could end it.
//
//   testing_support::ScopedManualClock clock;  // this thread, until the end of the scope
//   clock->advance(250);                       // 250 ms pass, at once
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/win/clock.h"

namespace testing_support {

class ManualClock final : public plat::Clock {
 public:
  // Starts at the given tick count and wall time (an OLE date, local time).
  explicit ManualClock(std::uint64_t startTicks = 1000, double startDate = 45292.0 /* 2024-01-01 */)
      : ticks_(startTicks), baseTicks_(startTicks), baseDate_(startDate) {}
  double now() const override {
    return baseDate_ + static_cast<double>(ticks_ - baseTicks_) / 86400000.0;
  }
  std::uint64_t ticks() const override { return ticks_; }
  bool isManual() const override { return true; }
  void advance(std::uint64_t ms) override { ticks_ += ms; }
  // Sets the wall time from now on; the ticks keep running from where they are.
  void setNow(double oleDate) {
    baseTicks_ = ticks_;
    baseDate_ = oleDate;
  }

 private:
  std::uint64_t ticks_;
  std::uint64_t baseTicks_;
  double baseDate_;
};

// Installs a manual clock on the calling thread for the life of the object, and the clock the
// thread had before after it.
class ScopedManualClock {
 public:
  explicit ScopedManualClock(std::uint64_t startTicks = 1000, double startDate = 45292.0)
      : clock_(std::make_shared<ManualClock>(startTicks, startDate)),
        previous_(plat::threadClock()) {
    plat::setThreadClock(clock_);
  }
  ~ScopedManualClock() { plat::setThreadClock(std::move(previous_)); }
  ScopedManualClock(const ScopedManualClock&) = delete;
  ScopedManualClock& operator=(const ScopedManualClock&) = delete;
  ManualClock& operator*() const { return *clock_; }
  ManualClock* operator->() const { return clock_.get(); }

 private:
  std::shared_ptr<ManualClock> clock_;
  std::shared_ptr<plat::Clock> previous_;
};

}  // namespace testing_support
