// The menu bar's fuzz corpus replayed: every seed keeps the bar within its rules.
#include <gtest/gtest.h>

#include "guifw/menuctrl/fuzz/menubar_rows_entry.h"
#include "testing/corpus_replay.h"
#include "testing/ui_harness.h"

namespace {

TEST(MenuBarRowsCorpus, EverySeedKeepsTheBarWithinItsRules) {
  testing_support::UiHarness ui;
  const std::size_t n = testing_support::replayCorpus(
      "guifw/menuctrl/fuzz/menubar_rows_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(
            menubar_rows_fuzz::runRows(std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 6u);
  EXPECT_TRUE(ui.errors().empty());
}

}  // namespace
