// The fuzz corpora of the modules configuration and of a read's replies, replayed through their
// fuzz entries.
#include "testing/corpus_replay.h"
#include "sdkmodules/curvebo/fuzz/fuzz_entries.h"

TEST(CurveConfigurationFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("sdkmodules/curvebo/tests/configuration_corpus",
                                          TKCRVCOMMONBOHART::fuzz::readConfiguration),
            8u);
}

TEST(CurveRepliesFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("sdkmodules/curvebo/tests/replies_corpus",
                                          TKCRVCOMMONBOHART::fuzz::takeReplies),
            13u);
}
