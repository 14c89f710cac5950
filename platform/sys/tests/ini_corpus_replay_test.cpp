#include <gtest/gtest.h>

#include "platform/sys/fuzz/ini_text.h"
#include "testing/corpus_replay.h"

// Every committed fuzz input goes through the fuzz entry, which aborts on a value that does
// not read back; the sanitizers of the test build catch what a crash or a leak would be.
TEST(IniFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("platform/sys/tests/ini_corpus",
                                          plat::inifuzz::readAndWriteBack),
            8u);
}
