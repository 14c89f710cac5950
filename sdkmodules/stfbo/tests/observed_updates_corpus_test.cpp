// The fuzz corpus of the observed updates, replayed through its fuzz entry on the three business
// objects loaded through the registry.
#include "sdkmodules/stfbo/fuzz/observed_updates.h"
#include "sdkmodules/stfbo/tests/stfbo_fixture.h"
#include "testing/corpus_replay.h"

namespace stfbo_tests {
namespace {

TEST(ObservedUpdatesFuzzCorpus, ReplaysEveryInputWithoutFault) {
  registerProgramServers();
  EXPECT_GE(testing_support::replayCorpus("sdkmodules/stfbo/tests/observed_updates_corpus",
                                          TKCRVSTFBO::fuzz::driveUpdates),
            5u);
}

}  // namespace
}  // namespace stfbo_tests
