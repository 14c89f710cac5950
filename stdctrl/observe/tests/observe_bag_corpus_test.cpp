// The saved-property images of the fuzz corpus and of the platform's controls, read by the
// bar and the marker.
#include <gtest/gtest.h>

#include "stdctrl/observe/fuzz/observe_bag.h"
#include "testing/corpus_replay.h"

TEST(ObserveControlsBagCorpus, EveryBagImageReadsIntoTheBarAndTheMarker) {
  EXPECT_GT(testing_support::replayCorpus("stdctrl/observe/fuzz/corpus",
                                          VXRHCRVH__000Ctrl::fuzz::readObserveControlsFromBag),
            0u);
  EXPECT_GT(testing_support::replayCorpus("platform/com/tests/corpus",
                                          VXRHCRVH__000Ctrl::fuzz::readObserveControlsFromBag),
            0u);
}
