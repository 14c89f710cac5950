// The header grid's fuzz corpus replayed: every seed keeps the grid within its rules.
#include <gtest/gtest.h>

#include "guifw/headerctrl/fuzz/header_grid_entry.h"
#include "testing/corpus_replay.h"

namespace {

TEST(HeaderGridCorpus, EverySeedKeepsTheGridWithinItsRules) {
  const std::size_t n = testing_support::replayCorpus(
      "guifw/headerctrl/fuzz/header_grid_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(header_grid_fuzz::layOutDecoded(
            std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 4u);
}

}  // namespace
