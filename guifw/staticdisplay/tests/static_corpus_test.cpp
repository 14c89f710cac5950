// The static control's fuzz corpus replayed: every seed keeps the control within its rules.
#include <gtest/gtest.h>

#include "guifw/staticdisplay/fuzz/static_display_entry.h"
#include "testing/corpus_replay.h"
#include "testing/ui_harness.h"

namespace {

TEST(StaticDisplayCorpus, EverySeedKeepsTheControlWithinItsRules) {
  testing_support::UiHarness ui;
  const std::size_t n = testing_support::replayCorpus(
      "guifw/staticdisplay/fuzz/static_display_corpus",
      [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(static_display_fuzz::pushAttributes(
            std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 12u);
  EXPECT_TRUE(ui.errors().empty());
}

}  // namespace
