#include "platform/errors/small_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMALL_BLOCKS_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SMALL_BLOCKS_TEST_SANITIZED 1
#endif
#if defined(SMALL_BLOCKS_TEST_SANITIZED)
constexpr bool kSparesKept = false;
#else
constexpr bool kSparesKept = true;
#endif

// A block filled with a byte of its own: a block that shares bytes with another, or that the
// store wrote into while it was handed out, no longer reads as filled.
struct Filled {
  unsigned char* p;
  std::size_t size;
  unsigned char mark;
};

Filled takeFilled(std::size_t size, unsigned char mark) {
  auto* p = static_cast<unsigned char*>(plat::takeSmallBlock(size));
  std::memset(p, mark, size);
  return {p, size, mark};
}

bool intact(const Filled& f) {
  for (std::size_t i = 0; i < f.size; ++i)
    if (f.p[i] != f.mark) return false;
  return true;
}

void give(const Filled& f) { plat::giveSmallBlock(f.p, f.size); }

// Sizes at and around the class bounds, the largest kept and beyond it.
constexpr std::size_t kSizes[] = {1, 8, 9, 24, 25, 40, 41, 48, 100, 248, 249, 264, 265, 1000};

}  // namespace

TEST(SmallBlocks, BlocksKeepTheirBytesWhileOthersOfTheirSizeComeAndGo) {
  std::vector<Filled> live;
  unsigned char mark = 1;
  for (int round = 0; round < 4; ++round) {
    for (std::size_t size : kSizes)
      for (int i = 0; i < 12; ++i) live.push_back(takeFilled(size, mark++));
    // Every other one goes back and is taken again at once, so that blocks given back serve
    // the blocks still held's neighbours.
    std::vector<Filled> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
      if (i % 2)
        give(live[i]);
      else
        kept.push_back(live[i]);
    }
    live = kept;
    for (const Filled& f : live) ASSERT_TRUE(intact(f)) << f.size;
  }
  for (const Filled& f : live) give(f);
}

TEST(SmallBlocks, BlocksGoBackOnAnotherThreadThanTheOneThatTookThem) {
  std::vector<Filled> fromMain;
  for (std::size_t size : kSizes)
    for (int i = 0; i < 20; ++i) fromMain.push_back(takeFilled(size, 0x5A));
  std::vector<Filled> fromWorker;
  std::thread worker([&] {
    for (const Filled& f : fromMain) give(f);
    // The worker's own, made partly of what it was just given; it ends holding spares.
    for (std::size_t size : kSizes)
      for (int i = 0; i < 30; ++i) fromWorker.push_back(takeFilled(size, 0xA5));
    for (std::size_t i = 0; i < fromWorker.size(); i += 3) give(fromWorker[i]);
  });
  worker.join();
  for (std::size_t i = 0; i < fromWorker.size(); ++i) {
    if (i % 3 == 0) continue;
    EXPECT_TRUE(intact(fromWorker[i])) << fromWorker[i].size;
    give(fromWorker[i]);
  }
}

TEST(SmallBlocks, ABlockGivenBackServesTheNextObjectOfAnySizeInItsClass) {
  if (!kSparesKept) GTEST_SKIP() << "no spares are kept under the address sanitizer";
  struct Row {
    std::size_t given, taken;
  } rows[] = {{1, 8}, {9, 24}, {24, 9}, {25, 40}, {41, 56}, {249, 264}};
  for (Row r : rows) {
    void* p = plat::takeSmallBlock(r.given);
    plat::giveSmallBlock(p, r.given);
    void* q = plat::takeSmallBlock(r.taken);
    EXPECT_EQ(q, p) << r.given << " then " << r.taken;
    std::memset(q, 0, r.taken);
    plat::giveSmallBlock(q, r.taken);
  }
}

TEST(SmallBlocks, AThreadKeepsTheBlocksOthersMadeThatItReleases) {
  if (!kSparesKept) GTEST_SKIP() << "no spares are kept under the address sanitizer";
  void* made = plat::takeSmallBlock(64);
  void* takenAgain = nullptr;
  std::thread worker([&] {
    plat::giveSmallBlock(made, 64);
    takenAgain = plat::takeSmallBlock(60);
    plat::giveSmallBlock(takenAgain, 60);
  });
  worker.join();
  EXPECT_EQ(takenAgain, made);
}
