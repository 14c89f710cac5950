// Every seed of the fuzz corpora read through the fuzz entries' steps.
#include <gtest/gtest.h>

#include "guifw/xmlreader/fuzz/model_walk.h"
#include "guifw/xmlreader/tests/description_fixture.h"
#include "testing/corpus_replay.h"
#include "testing/scripted_prompt.h"

namespace {

TEST(GuiXmlCorpus, EverySeedAnswersAResult) {
  guixml_testing::DescriptionFolder files;
  testing_support::ScopedScriptedPrompt prompt;
  for (int i = 0; i < 64; ++i) prompt->answerButton(plat::IDOK);
  auto answered = [](plat::HRESULT r) { EXPECT_TRUE(r == plat::S_OK || r == plat::S_FALSE); };
  const std::size_t descriptions = testing_support::replayCorpus(
      "guifw/xmlreader/fuzz/description_corpus", [&](const std::uint8_t* d, std::size_t n) {
        answered(guixml_fuzz::readDescription(files.dir(), d, n));
      });
  EXPECT_GE(descriptions, 7u);
  const std::size_t localisations = testing_support::replayCorpus(
      "guifw/xmlreader/fuzz/localisation_corpus", [&](const std::uint8_t* d, std::size_t n) {
        answered(guixml_fuzz::readLocalisation(files.dir(), d, n));
      });
  EXPECT_GE(localisations, 5u);
  const std::size_t texts = testing_support::replayCorpus(
      "guifw/xmlreader/fuzz/text_corpus", [](const std::uint8_t* d, std::size_t n) {
        const std::string t(reinterpret_cast<const char*>(d), n);
        (void)CRVH__000GuiXmlReader::initStringParameter(t, "b");
        (void)CRVH__000GuiXmlReader::iconIndexOf(t);
      });
  EXPECT_GE(texts, 3u);
}

// The fuzz entries' fixed files are themselves read without a fault, so that each fuzzer works
// on a model that holds every area.
TEST(GuiXmlCorpus, TheFixedFilesOfTheFuzzEntriesAreRead) {
  guixml_testing::DescriptionFolder files;
  const std::string description = testing_support::TempFolder::read(
      (testing_support::sourceTree() / "guifw/xmlreader/fuzz/description_corpus/every_area.xml")
          .string());
  const std::string localisation = testing_support::TempFolder::read(
      (testing_support::sourceTree() / "guifw/xmlreader/fuzz/localisation_corpus/blocks.xml")
          .string());
  EXPECT_EQ(guixml_fuzz::readDescription(files.dir(),
                                         reinterpret_cast<const std::uint8_t*>(description.data()),
                                         description.size()),
            plat::S_OK);
  EXPECT_EQ(guixml_fuzz::readLocalisation(
                files.dir(), reinterpret_cast<const std::uint8_t*>(localisation.data()),
                localisation.size()),
            plat::S_OK);
}

}  // namespace
