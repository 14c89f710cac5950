#include "testing/corpus_replay.h"
#include "standins/emulator/fuzz/fuzz_entries.h"

TEST(HartRequestFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("standins/emulator/tests/request_corpus",
                                          HartEmulator::fuzz::answerRequestFrame),
            6u);
}

TEST(HartProfileFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("standins/emulator/tests/profile_corpus",
                                          HartEmulator::fuzz::readProfileText),
            4u);
}
