// The tree operations' fuzz corpus replayed, and sequences of a fixed generator: the row
// invariants hold after every step, nothing escapes, the queue and the redraw counter end empty.
#include <cstdint>
#include <string>

#include "guifw/navigation/fuzz/tree_operations.h"
#include "testing/corpus_replay.h"

namespace {

TEST(TreeOperations, TheCorpusKeepsTheRowInvariants) {
  const std::size_t inputs = testing_support::replayCorpus(
      "guifw/navigation/fuzz/tree_operations_corpus", [](const std::uint8_t* data, std::size_t n) {
        EXPECT_EQ(navigation_fuzz::runTreeOperations(
                      std::string_view(reinterpret_cast<const char*>(data), n)),
                  "");
      });
  EXPECT_GT(inputs, 0u);
}

TEST(TreeOperations, GeneratedSequencesKeepTheRowInvariants) {
  std::uint32_t seed = 12345;
  for (int run = 0; run < 60; ++run) {
    std::string bytes;
    // Mostly insertions first, then everything mixed.
    for (int k = 0; k < 400; ++k) {
      seed = seed * 1103515245u + 12345u;
      auto b = static_cast<char>(seed >> 16);
      if (k < 80 && k % 2 == 0) b = static_cast<char>((seed >> 20) % 2);  // op 0 or 1
      bytes.push_back(b);
    }
    EXPECT_EQ(navigation_fuzz::runTreeOperations(bytes), "") << "run " << run;
  }
}

}  // namespace
