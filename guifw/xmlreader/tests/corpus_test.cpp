// Every seed of the fuzz corpora read through the fuzz entries' steps.
#include <gtest/gtest.h>

#include "guifw/xmlreader/tests/description_fixture.h"
#include "testing/corpus_replay.h"

namespace {

TEST(GuiXmlCorpus, EverySeedAnswersAResult) {
  guixml_testing::DescriptionFolder files;
  plat::ScopedScriptedPrompt prompt;
  for (int i = 0; i < 16; ++i) prompt->answerButton(plat::IDOK);
  const std::size_t descriptions = testing_support::replayCorpus(
      "guifw/xmlreader/fuzz/description_corpus", [&](const std::uint8_t* d, std::size_t n) {
        files.write("vadade.xml", std::string(reinterpret_cast<const char*>(d), n));
        CRVH__000GuiXmlReader::GuiModel model;
        const auto r = model.initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0);
        EXPECT_TRUE(r == plat::S_OK || r == plat::S_FALSE);
      });
  EXPECT_GE(descriptions, 4u);
  const std::size_t texts = testing_support::replayCorpus(
      "guifw/xmlreader/fuzz/text_corpus", [](const std::uint8_t* d, std::size_t n) {
        const std::string t(reinterpret_cast<const char*>(d), n);
        (void)CRVH__000GuiXmlReader::initStringParameter(t, "b");
        (void)CRVH__000GuiXmlReader::iconIndexOf(t);
      });
  EXPECT_GE(texts, 3u);
}

}  // namespace
