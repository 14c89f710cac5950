#include <gtest/gtest.h>

#include "platform/registry/fuzz/reg_text.h"
#include "testing/corpus_replay.h"

TEST(RegistryFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("platform/registry/tests/corpus",
                                          plat::regfuzz::loadAndRoundTrip),
            5u);
}
