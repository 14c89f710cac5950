// The committed corpus of the value texts' fuzz target, replayed through its entry in the
// sanitizer build; and a seed read as the case it stands for.
#include <gtest/gtest.h>

#include "sdkmodules/savetofile/fuzz/value_texts_entry.h"
#include "testing/corpus_replay.h"

namespace save_to_file_tests {
namespace {

TEST(SaveToFileFuzzCorpus, EveryValueInputGivesATextOrNone) {
  EXPECT_GT(testing_support::replayCorpus("sdkmodules/savetofile/fuzz/value_texts_corpus",
                                          &save_to_file_fuzz::valueTextsEntry),
            5u);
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
