// The enumeration control's fuzz corpus replayed: every seed keeps the selection an item.
#include <gtest/gtest.h>

#include "guifw/enumdisplay/fuzz/enum_items_entry.h"
#include "testing/corpus_replay.h"
#include "testing/ui_harness.h"

namespace {

TEST(EnumItemsCorpus, EverySeedKeepsTheSelectionAnItemOrNone) {
  testing_support::UiHarness ui;
  const std::size_t n = testing_support::replayCorpus(
      "guifw/enumdisplay/fuzz/enum_items_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(
            enum_items_fuzz::pushItems(std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 8u);
  EXPECT_TRUE(ui.errors().empty());
}

}  // namespace
