// The heap's blocks a call takes and does not give back, counted through the address
// sanitizer's hooks of malloc and free: every block of the process, operator new's and the C
// libraries' alike, on any thread. Only where the sanitizer runs (kHeapBlocksCounted); a test
// that counts skips elsewhere.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DTM_TESTING_HEAP_BLOCKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DTM_TESTING_HEAP_BLOCKS 1
#endif
#if defined(DTM_TESTING_HEAP_BLOCKS)
#include <sanitizer/allocator_interface.h>
#endif

namespace testing_support {

#if defined(DTM_TESTING_HEAP_BLOCKS)
inline constexpr bool kHeapBlocksCounted = true;
#else
inline constexpr bool kHeapBlocksCounted = false;
#endif

namespace heap_blocks_detail {

inline std::atomic<bool> counting{false};
inline std::atomic<long> takenLessGiven{0};

inline void taken(const volatile void*, std::size_t) {
  if (counting) ++takenLessGiven;
}
inline void given(const volatile void* p) {
  if (counting && p) --takenLessGiven;
}

// The hooks, installed once a program.
inline bool hooksInstalled() {
#if defined(DTM_TESTING_HEAP_BLOCKS)
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(taken, given) != 0;
  return installed;
#else
  return false;
#endif
}

}  // namespace heap_blocks_detail

// Blocks taken less blocks given back while the call ran (0 where they are not counted).
template <class F>
long heapBlocksKeptBy(F&& call) {
  namespace d = heap_blocks_detail;
  if (kHeapBlocksCounted) EXPECT_TRUE(d::hooksInstalled()) << "the sanitizer's hooks are taken";
  d::takenLessGiven = 0;
  d::counting = true;
  call();
  d::counting = false;
  return d::takenLessGiven;
}

}  // namespace testing_support
