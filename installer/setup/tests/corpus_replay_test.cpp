// Every seed of Setup's fuzz corpora through its fuzz entry, in the sanitizer build.
#include <gtest/gtest.h>

#include "installer/setup/fuzz/setup_fuzz_entries.h"
#include "testing/corpus_replay.h"

TEST(SetupCorpus, FileListSeedsReadWithoutFault) {
  EXPECT_GT(
      testing_support::replayCorpus("installer/setup/fuzz/file_list_corpus", Setup::fuzzFileList),
      0u);
}

TEST(SetupCorpus, DiskSetSeedsExtractWithoutFault) {
  EXPECT_GT(
      testing_support::replayCorpus("installer/setup/fuzz/disk_set_corpus", Setup::fuzzDiskSet),
      0u);
}

TEST(SetupCorpus, CommandLineSeedsParseWithoutFault) {
  EXPECT_GT(testing_support::replayCorpus("installer/setup/fuzz/command_line_corpus",
                                          Setup::fuzzCommandLine),
            0u);
}
