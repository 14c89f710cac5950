// The frame's init-string reader and the help template expansion.
#include <gtest/gtest.h>

#include <map>

#include "guifw/genericframe/fuzz/frame_text_entry.h"
#include "guifw/genericframe/src/frame_texts.h"
#include "testing/corpus_replay.h"

namespace {

using CRVH__000GenericDtmFrame::ExpandHelpTemplate;
using CRVH__000GenericDtmFrame::GetInitValue;

TEST(FrameInitString, ReadsOneValueOfTheString) {
  struct Case {
    const char* init;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"VadadeName=a.xml|LockGui=ALL", "VadadeName", "a.xml"},
      {"VadadeName=a.xml|LockGui=ALL", "LockGui", "ALL"},
      {"A=1||2|B=3", "A", "1|2"},  // a doubled bar stands for one
      {"A=x||", "A", "x|"},        // also at the end
      {"A=||||", "A", "||"},       // two doubled bars
      {"A=1|B=2", "C", ""},        // absent
      {"A=1|B=2", "a", ""},        // keys are case-sensitive
      {"", "A", ""},               // no string
      {"A=1", "", ""},             // no key
      {"A=", "A", ""},             // an empty value
      {"XA=1|A=2", "A", "2"},      // a key is matched whole
      {"A=1=2|B", "A", "1=2"},     // the value runs to the bar
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetInitValue(c.init, c.key), c.value) << c.init << " / " << c.key;
}

TEST(FrameHelpTemplate, ExpandsEnvironmentLanguageAndPath) {
  const std::map<std::string, std::string, std::less<>> environment = {
      {"DOCS", "/opt/docs"}, {"SELF", "[ENV:SELF]"}, {"LANG2", "[LANGID]"}};
  const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
  struct Case {
    const char* pattern;
    const char* expanded;
  };
  const Case cases[] = {
      {"[ENV:UNSET]x.pdf", "x.pdf"},
      {"[ENV:DOCS]/[LANGID]/[HELPFILEPATHNAME]", "/opt/docs/de/help.pdf"},
      {"manual.pdf", "manual.pdf"},  // no path placeholder: the path is dropped
      {"[ENV:SELF]", "[ENV:SELF]"},  // an inserted value is not expanded again
      {"[ENV:LANG2]", "[LANGID]"},
      {"[ENV:DOCS", "[ENV:DOCS"},    // unclosed: kept, and so is every later one
      {"[ENV:DOCS [ENV:DOCS]", ""},  // the name runs to the first "]": unset
      {"a[ENV:DOCS]b[ENV:", "a/opt/docsb[ENV:"},
      {"[LANGID][LANGID]", "dede"},
      {"[HELPFILEPATHNAME", "[HELPFILEPATHNAME"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandHelpTemplate(c.pattern, "de", "help.pdf", lookup), c.expanded) << c.pattern;
}

TEST(FrameTextCorpus, EverySeedKeepsTheBounds) {
  const std::size_t seeds = testing_support::replayCorpus(
      "guifw/genericframe/fuzz/frame_text_corpus", [](const std::uint8_t* d, std::size_t n) {
        EXPECT_TRUE(frame_text_fuzz::checkFrameTexts(
            std::string_view(reinterpret_cast<const char*>(d), n)));
      });
  EXPECT_GE(seeds, 5u);
}

}  // namespace
