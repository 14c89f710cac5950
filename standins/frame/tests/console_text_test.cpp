// Text from outside as the command-line frame prints it: control characters escaped, lines
// split and joined.
#include "standins/frame/console_text.h"

#include <gtest/gtest.h>

namespace FdtFrame {
namespace {

TEST(ConsoleText, EscapesEveryControlCharacterAndKeepsTheRest) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain text", "plain text"},
      {"bell\a esc\x1b[2J del\x7f", "bell\\x07 esc\\x1B[2J del\\x7F"},
      {"tab\tline\nreturn\r", "tab\\tline\\nreturn\\r"},
      {std::string_view("nul\0end", 7), "nul\\x00end"},
      {"C1 \xC2\x85 and \xC2\x9B", "C1 \\u0085 and \\u009B"},
      {"UTF-8 \xC3\xA4 \xC2\xA0 stays", "UTF-8 \xC3\xA4 \xC2\xA0 stays"},
      {"back\\slash", "back\\slash"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(printable(text), printed) << printed;
}

TEST(ConsoleText, ADocumentKeepsItsLineEndsAndTabs) {
  EXPECT_EQ(printableDocument("<?xml?>\r\n<FDT>\ttext\x1b</FDT>\r"),
            "<?xml?>\n<FDT>\ttext\\x1B</FDT>\\r");
}

TEST(ConsoleText, LinesSplitAtEveryLineEndAndDropBlankOnes) {
  EXPECT_EQ(textLines("Download Failed!\r\nResponse code: Span too small\n\n  \r last \x07\r"),
            (std::vector<std::string>{"Download Failed!", "Response code: Span too small",
                                      "last \\x07"}));
  EXPECT_TRUE(textLines(" \r\n").empty());
  EXPECT_EQ(oneLine("first\r\nsecond\rthird"), "first second third");
  EXPECT_EQ(oneLine(""), "");
}

}  // namespace
}  // namespace FdtFrame
