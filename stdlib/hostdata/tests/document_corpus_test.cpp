// The committed fuzz corpora of the frame's documents, replayed through their fuzz entries.
#include <gtest/gtest.h>

#include "stdlib/hostdata/fuzz/document_fuzz.h"
#include "testing/corpus_replay.h"

TEST(DocumentCorpus, EveryParameterDocumentReadsSafely) {
  EXPECT_GT(testing_support::replayCorpus("stdlib/hostdata/tests/parameter_corpus",
                                          document_fuzz::setParameters),
            0u);
}

TEST(DocumentCorpus, EveryDialogAnswerReadsSafely) {
  EXPECT_GT(testing_support::replayCorpus("stdlib/hostdata/tests/answer_corpus",
                                          document_fuzz::readDialogAnswer),
            0u);
}
