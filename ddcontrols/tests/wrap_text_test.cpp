#include "ddcontrols/src/wrap_text.h"

#include <gtest/gtest.h>

using VXRControls::WrapText;

TEST(CaptionWrapping, CutsAtTheLastBlankThatFitsOrBetweenCharacters) {
  // Every character is 10 pixels wide.
  const auto tenEach = [](std::string_view s) {
    double n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 10 : 0;
    return n;
  };
  struct Case {
    const char* name;
    std::string text;
    double width;
    std::string wrapped;
  };
  const Case cases[] = {
      {"fits", "Hello world", 1000, "Hello world"},
      {"at the blank", "Hello world", 60, "Hello\r\nworld"},
      {"a blank right after the cut", "one two three", 75, "one two\r\nthree"},
      {"a word wider than the width", "Supercalifragilistic", 55,
       "Super\r\ncalif\r\nragil\r\nistic"},
      {"narrower than one character", "abc", 5, "a\r\nb\r\nc"},
      {"CR LF always breaks", "ab\r\ncd", 1000, "ab\r\ncd"},
      {"blanks trimmed, empty lines dropped", "  ab  \r\n\r\n cd ", 1000, "ab\r\ncd"},
      {"the rest loses its leading blanks", "aa   bb", 35, "aa \r\nbb"},
      {"characters, not bytes", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 25,
       "\xC3\xA4\xC3\xA4\r\n\xC3\xA4\xC3\xA4"},
      {"no width", "Hello world", 0, "Hello world"},
      {"empty", "", 100, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width, tenEach), c.wrapped) << c.name;
}
