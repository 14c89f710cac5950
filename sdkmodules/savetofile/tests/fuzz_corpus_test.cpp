// The committed corpora of the value texts' and the file readers' fuzz targets, replayed through
// their entries in the sanitizer build, the localisation files the models ship too; and a seed
// read as the case it stands for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "sdkmodules/savetofile/fuzz/file_readers_entry.h"
#include "sdkmodules/savetofile/fuzz/value_texts_entry.h"
#include "testing/corpus_replay.h"
#include "testing/source_tree.h"

namespace save_to_file_tests {
namespace {

TEST(SaveToFileFuzzCorpus, EveryValueInputGivesATextOrNone) {
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/savetofile/fuzz/value_texts_corpus",
                                          &save_to_file_fuzz::valueTextsEntry),
            5u);
}

TEST(SaveToFileFuzzCorpus, EveryFileReadersInputAndEveryShippedLocalisationIsRead) {
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/savetofile/fuzz/file_readers_corpus",
                                          &save_to_file_fuzz::fileReadersEntry),
            5u);
  std::size_t shipped = 0;
  for (const auto& model :
       std::filesystem::directory_iterator(testing_support::sourceTree() / "data/drivers")) {
    std::ifstream in(model.path() / "vadadeloc.xml", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << model.path();
    save_to_file_fuzz::fileReadersEntry(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                        bytes.size());
    ++shipped;
  }
  EXPECT_EQ(shipped, 7u);
}

TEST(SaveToFileFuzzCorpus, ASeedReadsAsTheValueItStandsFor) {
  const save_to_file_fuzz::ValueInput in =
      save_to_file_fuzz::valueInputOf("17\n#5\narray\n1:A\n4:C");
  EXPECT_EQ(in.type, 17);
  EXPECT_EQ(in.value.toR8(), 5.0);
  ASSERT_TRUE(in.items.isArray());
  EXPECT_EQ(in.items.array().size(), 2u);
  EXPECT_EQ(in.items.array().get(1).toText(), "4:C");
  TKCRVSaveToFile::clsXmlParameters parameters;
  EXPECT_EQ(parameters.ParceValueInt("v", in.value, in.type, "en", in.items),
            "A" + std::string(TKCRVSaveToFile::kLineToken) + "C");
  const save_to_file_fuzz::ValueInput text = save_to_file_fuzz::valueInputOf("13\n\na:1\nb:2");
  EXPECT_TRUE(text.value.isEmpty());
  EXPECT_EQ(text.items.toText(), "a:1\nb:2");
}

}  // namespace
}  // namespace save_to_file_tests
