#include <gtest/gtest.h>

#include "standins/frame/fuzz/fuzz_entries.h"
#include "testing/corpus_replay.h"

TEST(ChannelRequestCorpus, EveryCommittedInputReadsSafely) {
  EXPECT_GT(testing_support::replayCorpus("standins/frame/tests/request_corpus",
                                          FdtFrame::fuzz::readRequestDocument),
            0u);
}
