// The committed corpora of the guided-wave radar echo control's fuzz targets, replayed through
// their entries in the sanitizer build: any sequence of reads and user steps and any messages
// file end without a crash.
#include <gtest/gtest.h>

#include "sdkmodules/gwrecho/fuzz/gwr_fuzz_entries.h"
#include "sdkmodules/gwrecho/tests/gwr_echo_fixture.h"
#include "testing/corpus_replay.h"

namespace {

TEST(GwrEchoFuzzCorpora, EveryPlotInputEndsWithoutACrash) {
  gwr_echo_tests::registerAsynchronizer();
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/gwrecho/fuzz/plot_corpus",
                                          &gwr_echo_fuzz::plotEntry),
            0u);
}

TEST(GwrEchoFuzzCorpora, EveryMessagesInputIsReadOrRefused) {
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/gwrecho/fuzz/labels_corpus",
                                          &gwr_echo_fuzz::labelsEntry),
            0u);
}

}  // namespace
