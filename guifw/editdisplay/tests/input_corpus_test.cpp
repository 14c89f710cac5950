// The check's fuzz corpus replayed: every seed keeps an accepted value inside its limits.
#include <gtest/gtest.h>

#include "guifw/editdisplay/fuzz/edit_input_entry.h"
#include "testing/corpus_replay.h"

namespace {

TEST(EditInputCorpus, EveryAcceptedSeedLiesInsideItsLimits) {
  const std::size_t n = testing_support::replayCorpus(
      "guifw/editdisplay/fuzz/edit_input_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(edit_input_fuzz::checkTypedText(
            std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 19u);
}

}  // namespace
