// Every committed fuzz input of the picture readers goes through its fuzz entry; the
// sanitizers of the test build see each one.
#include <gtest/gtest.h>

#include "platform/draw/fuzz/picture_readers.h"
#include "testing/corpus_replay.h"

namespace {

TEST(PictureReaderFuzzCorpus, ReplaysEveryBmpInputWithoutFault) {
  EXPECT_GE(
      testing_support::replayCorpus("platform/draw/tests/bmp_corpus", plat::drawfuzz::readBmpInput),
      5u);
}

TEST(PictureReaderFuzzCorpus, ReplaysEveryIcoInputWithoutFault) {
  EXPECT_GE(
      testing_support::replayCorpus("platform/draw/tests/ico_corpus", plat::drawfuzz::readIcoInput),
      5u);
}

TEST(PictureReaderFuzzCorpus, ReplaysEveryPngInputWithoutFault) {
  EXPECT_GE(
      testing_support::replayCorpus("platform/draw/tests/png_corpus", plat::drawfuzz::readPngInput),
      5u);
}

}  // namespace
