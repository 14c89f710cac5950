// The committed corpus of the trend configuration's fuzz target, replayed through its entry in
// the sanitizer build: every file is read or refused without a crash.
#include <gtest/gtest.h>

#include "sdkmodules/trend/fuzz/config_fuzz_entry.h"
#include "testing/corpus_replay.h"

namespace {

TEST(TrendConfigFuzzCorpus, EveryConfigurationInputIsReadOrRefused) {
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/trend/fuzz/config_corpus",
                                          &trend_fuzz::configurationEntry),
            0u);
}

}  // namespace
