// Every committed input of the entry object's fuzz target, replayed under the test build.
#include <gtest/gtest.h>

#include "fdtmain/fuzz/entry_stream.h"
#include "testing/corpus_replay.h"

namespace {

TEST(EntryStreamCorpus, EveryCommittedInputLoadsOrIsRefusedCleanly) {
  EXPECT_GT(testing_support::replayCorpus("fdtmain/tests/corpus",
                                          VXRHCRVFDT12Main::entryfuzz::loadStreamAndImport),
            0u);
}

}  // namespace
