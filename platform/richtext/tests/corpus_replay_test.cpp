// Every committed fuzz input of the RTF reader goes through its fuzz entry.
#include <gtest/gtest.h>

#include "platform/richtext/fuzz/rtf_read.h"
#include "testing/corpus_replay.h"

namespace {

TEST(RtfReaderFuzzCorpus, ReplaysEveryInputWithoutFault) {
  EXPECT_GE(testing_support::replayCorpus("platform/richtext/tests/rtf_corpus",
                                          plat::richfuzz::readRtfInput),
            5u);
}

}  // namespace
