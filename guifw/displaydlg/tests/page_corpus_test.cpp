// The display dialog's fuzz corpus replayed: every seed keeps the page within its rules.
#include <gtest/gtest.h>

#include "guifw/displaydlg/fuzz/page_updates_entry.h"
#include "testing/corpus_replay.h"
#include "testing/ui_harness.h"

namespace {

TEST(DisplayDialogCorpus, EverySeedKeepsThePageWithinItsRules) {
  testing_support::UiHarness ui;
  const std::size_t n = testing_support::replayCorpus(
      "guifw/displaydlg/fuzz/page_updates_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(display_dialog_fuzz::applyUpdates(
            std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 6u);
  EXPECT_TRUE(ui.errors().empty());
}

}  // namespace
