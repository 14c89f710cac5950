// The deterministic metric, the character-set rule and the thread's metric.
#include "platform/draw/text_metric.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

plat::FontSpec fontOf(double points, bool bold = false, std::uint8_t charset = 0) {
  plat::FontSpec f;
  f.sizePoints = points;
  f.weight = bold ? 700 : 400;
  f.charset = charset;
  return f;
}

TEST(FixedTextMetric, LineHeightAscentAndAdvanceFollowThePointSize) {
  plat::FixedTextMetric m;
  for (const plat::FixedMetricRow& row : plat::kFixedMetricRows) {
    SCOPED_TRACE(row.points);
    const plat::FontSpec f = fontOf(row.points);
    EXPECT_EQ(m.lineHeight(f), row.lineHeight);
    EXPECT_EQ(m.ascent(f), row.ascent);
    EXPECT_EQ(m.advance(f), row.advance);
    EXPECT_EQ(m.advance(fontOf(row.points, true)), row.advance + 1);
  }
}

TEST(FixedTextMetric, ExtentsOfTexts) {
  plat::FixedTextMetric m;
  struct Case {
    const char* text;
    bool bold;
    plat::TextSize size;
  };
  const Case cases[] = {
      {"", false, {0, 13}},
      {"|", false, {6, 13}},
      {"abc", false, {18, 13}},
      {"abc", true, {21, 13}},
      {"ab\r\nabcd", false, {24, 26}},
      {"abcd\nab", false, {24, 26}},
      {"a\rb\rc", false, {6, 39}},
      {"\xC3\x86\xC3\xA8", false, {12, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(m.extent(fontOf(8.25, c.bold), c.text), c.size);
  }
}

TEST(FixedTextMetric, PrefixWidthCountsCharacters) {
  plat::FixedTextMetric m;
  EXPECT_EQ(m.prefixWidth(fontOf(8.25), "h\xC3\xA9llo", 0), 0);
  EXPECT_EQ(m.prefixWidth(fontOf(8.25), "h\xC3\xA9llo", 2), 12);
  EXPECT_EQ(m.prefixWidth(fontOf(8.25), "h\xC3\xA9llo", 99), 30);
}

TEST(FontHeight, NegativeHeightsAreCharacterHeightsInPixels) {
  EXPECT_DOUBLE_EQ(plat::pointsFromFontHeight(-11), 8.25);
  EXPECT_DOUBLE_EQ(plat::pointsFromFontHeight(-16), 12.0);
  EXPECT_EQ(plat::fixedLineHeight(plat::pointsFromFontHeight(13)), 13);
  EXPECT_EQ(plat::fixedLineHeight(plat::pointsFromFontHeight(-13)), 16);
}

TEST(CyrillicCharset, AnsiCharactersShowAsTheirCyrillicBytes) {
  struct Case {
    const char* text;
    std::uint8_t charset;
    const char* shown;
  };
  const Case cases[] = {
      // "Æèçнь": Æ (0xC6) and è (0xE8), ç (0xE7) turn Cyrillic, н and ь stay.
      {"\xC3\x86\xC3\xA8\xC3\xA7\xD0\xBD\xD1\x8C", 204, "\xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C"},
      {"\xC3\x86\xC3\xA8\xC3\xA7\xD0\xBD\xD1\x8C", 0, "\xC3\x86\xC3\xA8\xC3\xA7\xD0\xBD\xD1\x8C"},
      {"abc", 204, "abc"},
      {"abc", 0, "abc"},
      // The euro sign is byte 0x80 of 1252, which 1251 shows as "Ђ".
      {"\xE2\x82\xAC", 204, "\xD0\x82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(plat::displayText(c.text, c.charset), c.shown);
  }
}

TEST(CyrillicCharset, TheWidthMeasuredIsTheWidthOfWhatIsShown) {
  // One character per character under the fixed metric, so both measure five cells.
  plat::FixedTextMetric m;
  EXPECT_EQ(m.extent(fontOf(8.25, false, 204), "\xC3\x86\xC3\xA8\xC3\xA7\xD0\xBD\xD1\x8C").cx, 30);
  EXPECT_EQ(m.extent(fontOf(8.25, false, 0), "\xC3\x86\xC3\xA8\xC3\xA7\xD0\xBD\xD1\x8C").cx, 30);
}

class CountingMetric final : public plat::TextMetric {
 public:
  std::int32_t lineHeight(const plat::FontSpec&) override { return 20; }
  std::int32_t ascent(const plat::FontSpec&) override { return 16; }
  std::int32_t lineWidth(const plat::FontSpec&, std::string_view line) override {
    ++calls;
    return static_cast<std::int32_t>(line.size());
  }
  int calls = 0;
};

TEST(ThreadTextMetric, AScopedMetricAnswersUntilItEnds) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric outer(fixed);
  CountingMetric counting;
  {
    plat::ScopedTextMetric scope(counting);
    EXPECT_EQ(&plat::currentTextMetric(), &counting);
  }
  EXPECT_EQ(&plat::currentTextMetric(), &fixed);
}

TEST(Utf8, BrokenSequencesGiveOneReplacementPerByte) {
  EXPECT_EQ(plat::characterCount("a\xC3"), 2u);
  EXPECT_EQ(plat::characterCount("\xE2\x82"), 2u);
  EXPECT_EQ(plat::characterCount("\xFF"
                                 "b"),
            2u);
  EXPECT_EQ(plat::characterCount("\xF0\x9F\x98\x80"), 1u);
}

// A lead byte that begins no sequence, a sequence longer than it needs to be, and one that
// stands for a surrogate or for more than U+10FFFF are broken: each of their bytes is one
// replacement. The sequences at the edges of what is allowed read as their characters.
TEST(Utf8, NoSequenceReadsAsASurrogateOrBeyondTheLastCharacter) {
  struct Case {
    const char* text;
    std::vector<char32_t> read;
  };
  const Case kCases[] = {
      {"\xF6\xAC\xAC", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"\xFD\xAC\xAC", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"\xED\xBF\xBF", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"\xF0\x8F\xBF\xBF", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
      {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
      {"\xED\x9F\xBF", {0xD7FF}},
      {"\xEE\x80\x80", {0xE000}},
      {"\xE0\xA0\x80", {0x800}},
      {"\xF0\x90\x80\x80", {0x10000}},
      {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string_view text(c.text);
    std::vector<char32_t> read;
    for (std::size_t pos = 0; pos < text.size();) read.push_back(plat::nextCharacter(text, pos));
    EXPECT_EQ(read, c.read);
  }
}

}  // namespace
