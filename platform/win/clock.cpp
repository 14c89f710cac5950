#include "platform/win/clock.h"

#include "platform/automation/oledate.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <vector>

namespace plat {

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).

SystemClock gSystemClock;
std::atomic<Clock*> gProcessClock{nullptr};

// Process clocks that were replaced stay alive: another thread may still be reading one.
std::mutex& processClockMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::shared_ptr<Clock>>& processClocks() {
  static auto* v = new std::vector<std::shared_ptr<Clock>>;
  return *v;
}

// Read by every date and tick the layer gives: the initial-exec model makes that one load from
// the thread pointer instead of a call into the dynamic linker (a pointer fits any reserve of
// static thread storage).
constinit thread_local Clock* tThreadClock [[gnu::tls_model("initial-exec")]] = nullptr;
thread_local std::shared_ptr<Clock> tThreadClockOwner;

}  // namespace

namespace {
// The date functions of the automation library read today through the clock of the thread.
struct WallClockHook {
  WallClockHook() {
    setWallClock([] { return currentClock().now(); });
  }
} gWallClockHook;
}  // namespace

Clock::~Clock() = default;

namespace {

// The date of a day (as partsToDate counts it) and a time of that day.
double oleDateOfDay(std::int64_t days, int hour, int minute, int second, int millisecond) {
  const double frac =
      ((((hour * 60.0) + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
  return days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac;
}

}  // namespace

double oleDateFromParts(int year, int month, int day, int hour, int minute, int second,
                        int millisecond) {
  return oleDateOfDay(static_cast<std::int64_t>(partsToDate(year, month, day).value_or(0)), hour,
                      minute, second, millisecond);
}

double oleDateLocal(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  int rest = static_cast<int>(ms % 1000);
  if (rest < 0) {
    rest += 1000;
    --secs;
  }
  // The local parts of the last second asked on this thread: times within one second share
  // them (the time zone's rules change the local time only at a whole second).
  // The day's number is kept with them.
  struct LastSecond {
    bool valid = false;
    std::time_t secs = 0;
    std::tm tm{};
    std::int64_t days = 0;
  };
  thread_local LastSecond last;
  if (!last.valid || last.secs != secs) {
    std::tm tm{};
    localtime_r(&secs, &tm);
    last.tm = tm;
    last.secs = secs;
    last.days = static_cast<std::int64_t>(
        partsToDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday).value_or(0));
    last.valid = true;
  }
  const std::tm& tm = last.tm;
  return oleDateOfDay(last.days, tm.tm_hour, tm.tm_min, tm.tm_sec, rest);
}

double SystemClock::now() const { return oleDateLocal(std::chrono::system_clock::now()); }

std::uint64_t SystemClock::ticks() const {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

Clock& currentClock() {
  if (tThreadClock) return *tThreadClock;
  if (Clock* c = gProcessClock.load(std::memory_order_acquire)) return *c;
  return gSystemClock;
}

void setProcessClock(std::shared_ptr<Clock> c) {
  std::lock_guard lock(processClockMutex());
  gProcessClock.store(c.get(), std::memory_order_release);
  if (c) processClocks().push_back(std::move(c));
}

void setThreadClock(std::shared_ptr<Clock> c) {
  tThreadClock = c.get();
  tThreadClockOwner = std::move(c);
}

std::shared_ptr<Clock> threadClock() { return tThreadClockOwner; }

}  // namespace plat
