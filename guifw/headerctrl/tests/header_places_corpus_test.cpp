// The header places' fuzz corpus replayed: every seed keeps the header within its rules.
#include <gtest/gtest.h>

#include "guifw/headerctrl/fuzz/header_places_entry.h"
#include "testing/corpus_replay.h"
#include "testing/ui_harness.h"

namespace {

TEST(HeaderPlacesCorpus, EverySeedKeepsTheHeaderWithinItsRules) {
  testing_support::UiHarness ui;
  const std::size_t n = testing_support::replayCorpus(
      "guifw/headerctrl/fuzz/header_places_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(header_places_fuzz::buildDecoded(
            std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 6u);
  EXPECT_TRUE(ui.errors().empty());
}

}  // namespace
