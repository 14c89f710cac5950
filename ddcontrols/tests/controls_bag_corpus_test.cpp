#include <gtest/gtest.h>

#include "ddcontrols/fuzz/controls_bag.h"
#include "testing/corpus_replay.h"

TEST(LibraryControlsBagCorpus, EveryBagImageReadsIntoEveryControlOfTheLibrary) {
  EXPECT_GT(testing_support::replayCorpus("ddcontrols/fuzz/corpus",
                                          VXRControls::fuzz::readControlsFromBag),
            0u);
  EXPECT_GT(testing_support::replayCorpus("platform/com/tests/corpus",
                                          VXRControls::fuzz::readControlsFromBag),
            0u);
}
