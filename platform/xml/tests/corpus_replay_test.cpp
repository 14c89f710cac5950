#include <gtest/gtest.h>

#include "platform/xml/fuzz/load_and_query.h"
#include "platform/xml/fuzz/typed_values.h"
#include "testing/corpus_replay.h"

// Every committed fuzz input goes through the fuzz entry; the sanitizers of the test build
// catch what a crash or a leak would be.
TEST(XmlFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("platform/xml/tests/corpus", plat::xmlfuzz::loadAndQuery),
            20u);
}

TEST(XmlTypedValuesFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("platform/xml/tests/typed_corpus",
                                          plat::xmlfuzz::typedValuesRoundTrip),
            10u);
}
