// The committed corpora of the echo curve display's fuzz targets, replayed through their
// entries in the sanitizer build: any messages file, any summary array and any sequence of a
// read's callbacks, zooms and resizes end without a crash.
#include <gtest/gtest.h>

#include "sdkmodules/echocurve/fuzz/data_path_entry.h"
#include "sdkmodules/echocurve/fuzz/echo_fuzz_entries.h"
#include "testing/corpus_replay.h"

namespace {

TEST(EchoCurveFuzzCorpora, EveryMessagesInputIsReadOrRefused) {
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/echocurve/fuzz/messages_corpus",
                                          &echo_curve_fuzz::messagesEntry),
            0u);
}

TEST(EchoCurveFuzzCorpora, EverySummaryInputIsTakenOrRefused) {
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/echocurve/fuzz/summary_corpus",
                                          &echo_curve_fuzz::summaryEntry),
            0u);
}

TEST(EchoCurveFuzzCorpora, EveryDataPathInputEndsWithoutACrash) {
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/echocurve/fuzz/data_path_corpus",
                                          &echo_curve_fuzz::dataPathEntry),
            0u);
}

// The entry's reading of a seed is the summary it stands for.
TEST(EchoCurveFuzzCorpora, TheSummarySeedsReadAsTheArraysTheyStandFor) {
  // Three elements of kind 0 (a 32-bit number, high byte first).
  const std::uint8_t seed[] = {3, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF};
  const plat::Variant v = echo_curve_fuzz::summaryOf(seed, sizeof seed);
  ASSERT_TRUE(v.isArray());
  EXPECT_EQ(v.array().count(), 3u);
  EXPECT_EQ(v.array().get(0).toI4(), 65535);
  EXPECT_EQ(v.array().get(1).toI4(), 32768);
  EXPECT_EQ(v.array().get(2).toI4(), 0x7FFFFFFF);
}

}  // namespace
