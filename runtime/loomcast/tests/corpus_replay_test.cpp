#include <gtest/gtest.h>

#include "runtime/loomcast/fuzz/members_program.h"
#include "runtime/loomcast/fuzz/scan_files.h"
#include "testing/corpus_replay.h"

TEST(ImportScanFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("runtime/loomcast/tests/corpus",
                                          LoomcastLib::fuzz::scanDefinitionsAndSource),
            4u);
}

TEST(MembersProgramFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("runtime/loomcast/tests/members_corpus",
                                          LoomcastLib::fuzz::runMembersProgram),
            6u);
}
