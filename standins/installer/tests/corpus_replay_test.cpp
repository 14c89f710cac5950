// Every seed of the engine's fuzz corpora through its fuzz entry, in the sanitizer build.
#include <gtest/gtest.h>

#include "standins/installer/fuzz/fuzz_entries.h"
#include "testing/corpus_replay.h"

TEST(InstallerEngineCorpus, DatabaseSeedsReadWithoutFault) {
  EXPECT_GT(testing_support::replayCorpus("standins/installer/fuzz/database_corpus",
                                          MsiEngine::fuzzPackageDatabase),
            0u);
}

TEST(InstallerEngineCorpus, CommandLineSeedsParseWithoutFault) {
  EXPECT_GT(testing_support::replayCorpus("standins/installer/fuzz/command_line_corpus",
                                          MsiEngine::fuzzCommandLine),
            0u);
}

TEST(InstallerEngineCorpus, PackageArchiveSeedsReadWithoutFault) {
  EXPECT_GT(testing_support::replayCorpus("standins/installer/fuzz/package_archive_corpus",
                                          MsiEngine::fuzzPackageArchive),
            0u);
}
