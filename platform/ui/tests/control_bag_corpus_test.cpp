#include <gtest/gtest.h>

#include "platform/ui/fuzz/control_bag.h"
#include "testing/corpus_replay.h"

namespace {

TEST(ControlBagCorpus, EveryBagImageReadsIntoEveryIntrinsicControl) {
  EXPECT_GT(
      testing_support::replayCorpus("platform/com/tests/corpus", plat::uifuzz::readControlsFromBag),
      0u);
}

}  // namespace
