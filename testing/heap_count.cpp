#include "testing/heap_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> gLiveBytes{0};
std::atomic<std::int64_t> gPeakBytes{0};

// Each block carries its size in front of what the caller gets, aligned as operator new's
// memory must be.
constexpr std::size_t kHeader = sizeof(std::max_align_t);

}  // namespace

namespace testing_support::heap {

std::int64_t liveBytes() { return gLiveBytes.load(); }
std::int64_t peakBytes() { return gPeakBytes.load(); }
void resetPeak() { gPeakBytes = gLiveBytes.load(); }

}  // namespace testing_support::heap

[[gnu::noinline]] void* operator new(std::size_t n) {
  void* block = std::malloc(n + kHeader);
  if (!block) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = n;
  const std::int64_t live = gLiveBytes += static_cast<std::int64_t>(n);
  std::int64_t peak = gPeakBytes.load(std::memory_order_relaxed);
  while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + kHeader;
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
  if (!p) return;
  void* block = static_cast<char*>(p) - kHeader;
  gLiveBytes -= static_cast<std::int64_t>(*static_cast<std::size_t*>(block));
  std::free(block);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

// The nothrow forms the library uses (stable_sort's buffer) come back through the delete above.
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}

[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
  operator delete(p);
}
