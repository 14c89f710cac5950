// The rich-text model: the selection interface, its RTF form and its layout.
#include "platform/richtext/rich_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "testing/error_of.h"
#include "testing/temp_folder.h"

namespace {

// A parameter report as the pages build it: a bold centred title, then lines of name and
// value separated by a tab at 300 twips.
plat::RichText report() {
  plat::RichText r;
  r.SelFontName("Arial");
  r.SelFontSize(10);
  r.SelBold(true);
  r.SelAlignment(plat::rtfCenter);
  r.SelText("Report {1}\r\n");
  r.SelBold(false);
  r.SelAlignment(plat::rtfLeft);
  r.SelTabCount(1);
  r.SelTabs(0, 300);
  r.SelText(
      "Level\t12.5 m\r\nTemp\t21 \xC2\xB0"
      "C");
  return r;
}

// What the model writes holds the part given and reads back to the same RTF.
void expectWrittenAndReadBack(const plat::RichText& r, std::string_view part) {
  const std::string written = r.TextRTF();
  EXPECT_NE(written.find(part), std::string::npos) << written;
  plat::RichText back;
  back.TextRTF(written);
  EXPECT_EQ(back.TextRTF(), written);
}

TEST(RichTextSelection, InsertedTextTakesTheFormattingAtTheInsertionPoint) {
  const plat::RichText r = report();
  EXPECT_EQ(r.Text(),
            "Report {1}\r\nLevel\t12.5 m\r\nTemp\t21 \xC2\xB0"
            "C");
  ASSERT_EQ(r.paraFormats().size(), 3u);
  EXPECT_EQ(r.paraFormats()[0].alignment, plat::rtfCenter);
  EXPECT_EQ(r.paraFormats()[1].alignment, plat::rtfLeft);
  EXPECT_EQ(r.paraFormats()[2].tabs, std::vector<std::int32_t>{300});
  EXPECT_TRUE(r.charFormats()[0].bold);
  EXPECT_FALSE(r.charFormats()[13].bold);
  EXPECT_EQ(r.charFormats()[13].fontName, "Arial");
  EXPECT_EQ(r.SelStart(), static_cast<std::int32_t>(r.characters().size()));
}

TEST(RichTextSelection, MixedSelectionsAnswerNull) {
  plat::RichText r = report();
  r.SelStart(0);
  r.SelLength(6);
  EXPECT_EQ(r.SelBold(), true);
  EXPECT_EQ(r.SelFontName(), "Arial");
  EXPECT_EQ(r.SelAlignment(), plat::rtfCenter);
  r.SelLength(16);
  EXPECT_EQ(r.SelBold(), std::nullopt);
  EXPECT_EQ(r.SelFontName(), "Arial");
  EXPECT_EQ(r.SelAlignment(), std::nullopt);
  EXPECT_EQ(r.SelTabCount(), std::nullopt);
  EXPECT_EQ(r.SelTabs(0), std::nullopt);
  // Setting applies to the whole selection, after which it is no longer mixed.
  r.SelItalic(true);
  EXPECT_EQ(r.SelItalic(), true);
  r.SelStart(5);
  EXPECT_EQ(r.SelItalic(), true);  // the character before the insertion point
}

TEST(RichTextSelection, SettingWithNothingSelectedFormatsTheNextInsertion) {
  plat::RichText r;
  r.SelText("ab");
  r.SelColor(0x80000008);  // window text: black in the classic scheme
  r.SelUnderline(true);
  EXPECT_EQ(r.SelUnderline(), true);
  r.SelText("c");
  EXPECT_FALSE(r.charFormats()[1].underline);
  EXPECT_TRUE(r.charFormats()[2].underline);
  r.SelStart(0);
  r.SelLength(3);
  EXPECT_EQ(r.SelUnderline(), std::nullopt);
  EXPECT_EQ(r.SelColor(), plat::RGB(0, 0, 0));
  r.SelText("x");
  EXPECT_EQ(r.Text(), "x");
  EXPECT_FALSE(r.charFormats()[0].underline);
}

TEST(RichTextSelection, BadValuesAreRefusedWithTheModelUnchanged) {
  plat::RichText r = report();
  const plat::RichText before = r;
  EXPECT_EQ(testing_support::errorOf([&] { r.SelAlignment(3); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { r.SelFontSize(0); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { r.SelTabCount(33); }), 380);
  EXPECT_TRUE(r == before);
}

TEST(RichTextRtf, TheReportWritesTheExpectedText) {
  EXPECT_EQ(report().TextRTF(),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\n"
            "{\\colortbl ;\\red0\\green0\\blue0;}\n"
            "\\pard\\qc\\plain\\f0\\fs20\\b\\cf1 Report \\{1\\}\\par\n"
            "\\pard\\tx300\\plain\\f0\\fs20\\cf1 Level\\tab 12.5 m\\par\n"
            "\\pard\\tx300\\plain\\f0\\fs20\\cf1 Temp\\tab 21 \\'b0C\\par\n"
            "}\n");
}

// A character of the declared code page is its byte there, which readers without Unicode
// control words read too; any other, and every character of a font of another character set,
// is its Unicode control word with a fallback.
TEST(RichTextRtf, CharactersOfTheCodePageAreWrittenAsItsBytes) {
  struct CharacterCase {
    const char* text;
    std::uint8_t charset;
    const char* written;
  };
  constexpr CharacterCase kCases[] = {
      {"\xC2\xB0"
       "C \xC3\xBC \xE2\x82\xAC",
       0, "\\'b0C \\'fc \\'80"},
      {"\xD0\x96 \xE2\x84\x96", 0, "\\u1046? \\u8470?"},  // not in code page 1252
      {"\xC2\xB0", 204, "\\u176?"},
  };
  for (const CharacterCase& c : kCases) {
    plat::RichText r;
    r.SelCharset(c.charset);
    r.SelText(c.text);
    const std::string rtf = r.TextRTF();
    EXPECT_NE(rtf.find(std::string("\\cf1 ") + c.written + "\\par"), std::string::npos) << rtf;
    plat::RichText back;
    back.TextRTF(rtf);
    EXPECT_EQ(back.Text(), c.text);
  }
}

// A surrogate read on its own from a Unicode control word is written as that one unit again,
// not as the characters of bytes it has not got.
TEST(RichTextRtf, ALoneSurrogateIsWrittenAsItsOneUnit) {
  plat::RichText r;
  r.TextRTF("{\\rtf1\\ansi a\\u-9216?b}");
  expectWrittenAndReadBack(r, "a\\u-9216?b");
}

TEST(RichTextRtf, ReadingWhatWasWrittenGivesTheSameModel) {
  const plat::RichText r = report();
  plat::RichText back;
  back.TextRTF(r.TextRTF());
  EXPECT_EQ(back.Text(), r.Text());
  EXPECT_EQ(back.paraFormats(), r.paraFormats());
  EXPECT_EQ(back.charFormats(), r.charFormats());
}

TEST(RichTextRtf, EveryFormatSurvivesTheRoundTrip) {
  plat::RichText r;
  r.SelFontName("Courier New");
  r.SelCharset(204);
  r.SelFontSize(12);
  r.SelItalic(true);
  r.SelStrikeThru(true);
  r.SelColor(plat::RGB(200, 10, 20));
  r.SelCharOffset(3);
  r.SelIndent(300);
  r.SelHangingIndent(150);
  r.SelRightIndent(45);
  r.SelBullet(true);
  r.SelText("\xD0\x96 \xF0\x9F\x98\x80 \\ }");
  r.SelCharOffset(-2);
  r.SelText("x\r\n");
  r.SelBullet(false);
  r.SelAlignment(plat::rtfRight);
  r.SelText("end");
  plat::RichText back;
  back.TextRTF(r.TextRTF());
  EXPECT_EQ(back.Text(), r.Text());
  EXPECT_EQ(back.paraFormats(), r.paraFormats());
  EXPECT_EQ(back.charFormats(), r.charFormats());
}

// RTF carries sizes in half points: a size the model takes but RTF cannot (below a quarter
// point) is written as the smallest one, so that the text reads back, with characters (which
// keep that size) or none (whose size only the writing carries).
TEST(RichTextRtf, ASizeBelowWhatRtfCarriesIsWrittenAsTheSmallestItReads) {
  const struct Case {
    double size, readBack;
  } cases[] = {{0.0029, 0.5}, {0.2, 0.5}, {0.3, 0.5}, {0.75, 1}, {1638, 1638}};
  for (const Case& c : cases)
    for (const std::string text : {"", "x"}) {
      SCOPED_TRACE(std::to_string(c.size) + (text.empty() ? " empty" : " with a character"));
      plat::RichText r;
      r.SelFontSize(c.size);
      r.SelText(text);
      plat::RichText back;
      EXPECT_EQ(testing_support::errorOf([&] { back.TextRTF(r.TextRTF()); }), 0);
      EXPECT_EQ(back.Text(), text);
      if (!text.empty()) EXPECT_EQ(back.charFormats().front().size, c.readBack);
    }
}

// Two runs whose formats differ only in what RTF cannot tell apart (8.25 and 8.5 points are
// both 17 half points) are written as one run: what is written reads back to itself.
TEST(RichTextRtf, RunsThatRtfWritesAlikeAreWrittenAsOneRun) {
  plat::RichText r;
  r.SelFontSize(8.25);
  r.SelText("First ");
  r.SelFontSize(8.5);
  r.SelText("second");
  expectWrittenAndReadBack(r, "\\plain\\f0\\fs17\\cf1 First second\\par");
}

TEST(RichTextRtf, OtherWritersFormsAreRead) {
  struct Case {
    const char* name;
    const char* rtf;
    const char* text;
  };
  const Case cases[] = {
      {"code page 1251", "{\\rtf1\\ansi\\ansicpg1251 \\'c6\\'e8}", "\xD0\x96\xD0\xB8"},
      {"code page 1252", "{\\rtf1\\ansi\\ansicpg1252 \\'c6}", "\xC3\x86"},
      {"unknown words and starred groups", "{\\rtf1\\ansi\\foo12 a{\\*\\bar skipped}b\\baz c}",
       "abc"},
      {"skipped destinations", "{\\rtf1{\\stylesheet{x;}}{\\info{\\title t}}a}", "a"},
      {"binary data", "{\\rtf1 a\\bin3 }{}b}", "ab"},
      {"unicode with its fallback", "{\\rtf1\\uc2 \\u1046??x}", "\xD0\x96x"},
      {"negative unicode", "{\\rtf1 \\u-3913?}", "\xEF\x82\xB7"},
      {"escapes", "{\\rtf1 \\\\\\{\\}}", "\\{}"},
      {"pntext is not text", "{\\rtf1{\\pntext\\'B7\\tab}a}", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::RichText r;
    r.TextRTF(c.rtf);
    EXPECT_EQ(r.Text(), c.text);
  }
}

// A font's name is the font table's text: characters of the table's own syntax in it are
// escaped, so that the name, and the text after the table, read back as they were.
TEST(RichTextRtf, AFontNameWithTheTablesOwnCharactersReadsBackAsItself) {
  const std::string names[] = {"A{ial",
                               "A}ial",
                               "{",
                               "Back\\slash",
                               "Semi;colon",
                               "Line\nbreak",
                               "Tab\tand\rreturn",
                               std::string("Nul\0in", 6),
                               "\xD0\x96ont ;{}"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    plat::RichText r;
    r.SelFontName(name);
    r.SelText("x");
    const std::string once = r.TextRTF();
    plat::RichText back;
    ASSERT_EQ(testing_support::errorOf([&] { back.TextRTF(once); }), 0) << once;
    EXPECT_EQ(back.Text(), "x");
    back.SelStart(0);
    back.SelLength(1);
    EXPECT_EQ(back.SelFontName(), std::optional<std::string>(name)) << once;
    EXPECT_EQ(back.TextRTF(), once);
  }
  // Other writers escape them the same ways.
  plat::RichText other;
  other.TextRTF("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 A\\{b\\'3bc\\}\\\\d;}}\\f0 x}");
  other.SelStart(0);
  other.SelLength(1);
  EXPECT_EQ(other.SelFontName(), std::optional<std::string>("A{b;c}\\d"));
}

// A font table without a font 0: plain text and unknown font numbers keep a face, so what is
// read writes and reads back as itself.
TEST(RichTextRtf, AFontTableWithoutItsFirstFontKeepsTheDefaultFace) {
  plat::RichText r;
  r.TextRTF("{\\rtf1{\\fonttbl{\\f2\\fnil\\fcharset0 Arial;}}\\plain a\\f5 b\\f2 c\\plain d}");
  for (std::int32_t at : {0, 1, 3}) {
    r.SelStart(at);
    r.SelLength(1);
    EXPECT_EQ(r.SelFontName(), std::optional<std::string>("MS Sans Serif")) << at;
  }
  r.SelStart(2);
  r.SelLength(1);
  EXPECT_EQ(r.SelFontName(), std::optional<std::string>("Arial"));
  const std::string once = r.TextRTF();
  plat::RichText again;
  again.TextRTF(once);
  EXPECT_EQ(again.TextRTF(), once);
}

// Line feeds given as characters (escaped or in hex) break paragraphs as \\par does, so the
// model keeps a paragraph for every line feed and writes what it read; a carriage return of its
// own stays a character, as in plain text.
TEST(RichTextRtf, LineFeedCharactersBreakParagraphs) {
  struct Case {
    const char* rtf;
    const char* text;
  };
  const Case cases[] = {
      {"{\\rtf1 a\\u10?b}", "a\r\nb"},
      {"{\\rtf1 a\\'0ab}", "a\r\nb"},
      {"{\\rtf1 a\\u13?\\u10?b}", "a\r\r\nb"},
      {"{\\rtf1 a\\par b\\u13?\\u10?}", "a\r\nb\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    plat::RichText r;
    r.TextRTF(c.rtf);
    EXPECT_EQ(r.Text(), c.text);
    const std::string once = r.TextRTF();
    plat::RichText again;
    again.TextRTF(once);
    EXPECT_EQ(again.Text(), c.text);
    EXPECT_EQ(again.TextRTF(), once);
  }
  plat::RichText bullets;  // a bullet read in one paragraph is that paragraph's, and carries on
  bullets.TextRTF("{\\rtf1 a{\\*\\pn\\pnlvlblt}b\\par c}");
  const std::string bulleted = bullets.TextRTF();
  std::size_t bulletedParagraphs = 0;
  for (std::size_t at = bulleted.find("\\pnlvlblt"); at != std::string::npos;
       at = bulleted.find("\\pnlvlblt", at + 1))
    ++bulletedParagraphs;
  EXPECT_EQ(bulletedParagraphs, 2u) << bulleted;
  plat::RichText bulletsAgain;
  bulletsAgain.TextRTF(bulleted);
  EXPECT_EQ(bulletsAgain.TextRTF(), bulleted);
  plat::RichText plain;  // not RTF: the text as it stands, a lone carriage return included
  plain.TextRTF("{\\1 f\r\\fs9\ntf1 a");
  const std::string once = plain.TextRTF();
  plat::RichText again;
  again.TextRTF(once);
  EXPECT_EQ(again.TextRTF(), once);
}

TEST(RichTextRtf, TextThatIsNotRtfIsPlainText) {
  plat::RichText r;
  r.TextRTF("just {text}\\");
  EXPECT_EQ(r.Text(), "just {text}\\");
}

TEST(RichTextRtf, BadRtfRaisesAndLeavesTheModelUnchanged) {
  std::string deep = "{\\rtf1 ";
  for (int i = 0; i < 1001; ++i) deep += "{";
  for (int i = 0; i < 1001; ++i) deep += "}";
  deep += "}";
  const std::string cases[] = {
      "{\\rtf1 a",
      "{\\rtf1 a}}",
      deep,
      "{\\rtf1 \\fs99999999999 a}",
      "{\\rtf1 \\u99999? a}",
      "{\\rtf1 \\bin99 a}",
      "{\\rtf1 \\'zz}",
      "{\\rtf1 \\",
  };
  for (const std::string& rtf : cases) {
    SCOPED_TRACE(rtf.substr(0, 40));
    plat::RichText r = report();
    const plat::RichText before = r;
    EXPECT_EQ(testing_support::errorOf([&] { r.TextRTF(rtf); }), 380);
    EXPECT_TRUE(r == before);
  }
}

TEST(RichTextRtf, AnIndependentReaderReadsTheSamePlainText) {
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/report.rtf";
  std::ofstream(path) << report().TextRTF();
  std::string out;
  if (std::FILE* p = ::popen(("unrtf --text --nopict '" + path + "' 2>/dev/null").c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  // unrtf starts with a comment block of its own; the text follows. It shows a character
  // written as \\uN? by its fallback "?" and a tab as blanks and a line end: compared with
  // runs of white space as one blank.
  const auto body = out.find("-----------------\n");
  ASSERT_NE(body, std::string::npos) << out;
  auto collapsed = [](std::string_view s) {
    std::string c;
    for (std::size_t pos = 0; pos < s.size();) {
      const char32_t ch = plat::nextCharacter(s, pos);
      const bool blank = ch == U' ' || ch == U'\t' || ch == U'\r' || ch == U'\n';
      if (blank) {
        if (!c.empty() && c.back() != ' ') c += ' ';
      } else {
        c += ch < 0x80 ? static_cast<char>(ch) : '?';
      }
    }
    while (!c.empty() && c.back() == ' ') c.pop_back();
    return c;
  };
  EXPECT_EQ(collapsed(out.substr(body + 18)), collapsed(report().Text()));
  EXPECT_EQ(collapsed(report().Text()), "Report {1} Level 12.5 m Temp 21 ?C");
}

class RichTextLayout : public ::testing::Test {
 protected:
  plat::FixedTextMetric metric_;
  plat::ScopedTextMetric scope_{metric_};
};

TEST_F(RichTextLayout, CharacterPositionsFollowTheMetric) {
  plat::RichText r;
  r.SelFontSize(8.25);
  r.SelText("ab");
  r.SelBold(true);
  r.SelText("cd");
  struct Case {
    std::int32_t index;
    plat::POINT at;
  };
  // 6 pixels a regular character, 7 a bold one, lines 13 high.
  const Case cases[] = {{0, {0, 0}}, {1, {6, 0}}, {2, {12, 0}}, {3, {19, 0}}, {4, {26, 0}}};
  for (const Case& c : cases) EXPECT_EQ(r.characterPosition(c.index, 200), c.at) << c.index;
}

TEST_F(RichTextLayout, WordsWrapAtTheWidthAndIndentsAndTabsMoveText) {
  plat::RichText r;
  r.SelText("aaa bbb ccc");
  EXPECT_EQ(r.layout(200).size(), 1u);
  const auto lines = r.layout(50);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(r.characterPosition(8, 50), (plat::POINT{0, 13}));
  r.SelStart(0);
  r.SelIndent(150);  // 10 pixels
  r.SelHangingIndent(75);
  EXPECT_EQ(r.characterPosition(0, 200), (plat::POINT{10, 0}));
  EXPECT_EQ(r.characterPosition(8, 60), (plat::POINT{15, 13}));
  plat::RichText t;
  t.SelTabCount(1);
  t.SelTabs(0, 300);
  t.SelText("a\tb");
  EXPECT_EQ(t.characterPosition(2, 200), (plat::POINT{20, 0}));
}

// The caret's place from one layout is what the separate questions answer: the position, the
// height of the line at its top and the extent, for characters of every line, its end and
// beyond it, in two sizes of type (lines of 13 and 24 pixels), wrapped and not, and an empty
// text.
TEST_F(RichTextLayout, TheCaretsPlaceIsWhatTheSeparateQuestionsAnswer) {
  plat::RichText r;
  r.SelText("aaa bbb ");
  r.SelFontSize(15);
  r.SelText("ccc\nddd");
  const plat::RichText empty;
  for (const plat::RichText* t : {static_cast<const plat::RichText*>(&r), &empty})
    for (std::int32_t width : {30, 50, 200})
      for (std::int32_t index : {-1, 0, 3, 5, 9, 12, 15, 40}) {
        SCOPED_TRACE(std::to_string(width) + " " + std::to_string(index));
        const plat::RichText::CaretPlace place = t->caretPlace(index, width);
        EXPECT_EQ(place.at, t->characterPosition(index, width));
        std::int32_t height = 13;
        for (const plat::RichLine& l : t->layout(width))
          if (l.top == place.at.y) height = l.height;
        EXPECT_EQ(place.lineHeight, height);
        EXPECT_EQ(place.extent.width, t->extent(width).width);
        EXPECT_EQ(place.extent.height, t->extent(width).height);
      }
  EXPECT_EQ(r.caretPlace(12, 200).lineHeight, 24) << "the line of the larger type";
}

TEST_F(RichTextLayout, CentredAndRightAlignedLinesAndCharacterOffsets) {
  plat::RichText r;
  r.SelAlignment(plat::rtfCenter);
  r.SelText("ab");
  EXPECT_EQ(r.characterPosition(0, 100), (plat::POINT{44, 0}));
  r.SelAlignment(plat::rtfRight);
  EXPECT_EQ(r.characterPosition(0, 100), (plat::POINT{88, 0}));
  plat::Canvas canvas(100, 40);
  plat::RichText up;
  up.SelCharOffset(3);  // 4 pixels up
  up.SelText("x");
  up.paint(canvas, {0, 10, 100, 40});
  ASSERT_EQ(canvas.ops().size(), 1u);
  EXPECT_EQ(canvas.ops()[0].points[0], (plat::POINT{0, 6}));
  EXPECT_EQ(canvas.ops()[0].clip, (plat::RECT{0, 10, 100, 40}));
}

TEST_F(RichTextLayout, ABulletPrecedesTheFirstLineAndCyrillicRunsShowInCyrillic) {
  plat::RichText r;
  r.SelBullet(true);
  r.SelCharset(204);
  r.SelText("\xC3\x86");
  plat::Canvas canvas(100, 40);
  r.paint(canvas, {0, 0, 100, 40});
  ASSERT_EQ(canvas.ops().size(), 2u);
  EXPECT_EQ(canvas.ops()[0].text, "\xE2\x80\xA2");
  EXPECT_EQ(canvas.ops()[1].text, "\xD0\x96");
  EXPECT_EQ(canvas.ops()[1].points[0].x, 15);
}

}  // namespace
