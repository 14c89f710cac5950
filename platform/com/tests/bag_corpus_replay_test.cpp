#include <gtest/gtest.h>

#include "platform/com/fuzz/bag_image.h"
#include "testing/corpus_replay.h"

TEST(PropertyBagFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(
      testing_support::replayCorpus("platform/com/tests/corpus", plat::bagfuzz::loadAndRoundTrip),
      5u);
}
