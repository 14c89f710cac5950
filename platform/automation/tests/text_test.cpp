#include <gtest/gtest.h>

#include "platform/automation/codepage.h"
#include "platform/automation/locale.h"
#include "platform/automation/text.h"
#include "platform/base/ascii.h"
#include "testing/locales.h"

using namespace plat;

namespace {

const std::string kCyrillic = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // "Privet"

TEST(Text, PositionsAndLengthsCountCharacters) {
  EXPECT_EQ(Len(kCyrillic), 6u);
  EXPECT_EQ(Mid(kCyrillic, 2, 3), "\xD1\x80\xD0\xB8\xD0\xB2");
  EXPECT_EQ(Left(kCyrillic, 1), "\xD0\x9F");
  EXPECT_EQ(Right(kCyrillic, 2), "\xD0\xB5\xD1\x82");
  EXPECT_EQ(Mid(kCyrillic, 7), "");
  EXPECT_EQ(InStr(kCyrillic, "\xD0\xB2"), 4u);
  EXPECT_EQ(InStrRev("a.b.c", "."), 4u);
  EXPECT_EQ(InStr(3, "a.b.c", "."), 4u);
  EXPECT_EQ(InStr("abc", "B", CompareMethod::Text), 2u);
  EXPECT_EQ(InStr("abc", "B"), 0u);
  std::string s = kCyrillic;
  MidReplace(s, 2, 2, "xyz");
  EXPECT_EQ(s, "\xD0\x9Fxy\xD0\xB2\xD0\xB5\xD1\x82");
  EXPECT_THROW(Mid("abc", 0), ComError);
  EXPECT_EQ(UCase(kCyrillic), "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2");
  EXPECT_EQ(StrComp(kCyrillic, UCase(kCyrillic), CompareMethod::Text), 0);
  EXPECT_NE(StrComp(kCyrillic, UCase(kCyrillic)), 0);
}

// The decoder's steps over a text: each code point read and the bytes it took.
struct Utf8Case {
  const char* name;
  std::string bytes;
  std::vector<std::pair<char32_t, std::size_t>> steps;
  bool valid;
};

TEST(Utf8, DecoderReadsShortestFormsAndReadsEveryIllFormedByteAsItself) {
  const Utf8Case cases[] = {
      {"ascii", "a\x7F", {{U'a', 1}, {0x7F, 1}}, true},
      {"two bytes", "\xC2\x80\xDF\xBF", {{0x80, 2}, {0x7FF, 2}}, true},
      {"three bytes", "\xE0\xA0\x80\xEF\xBF\xBF", {{0x800, 3}, {0xFFFF, 3}}, true},
      {"four bytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {{0x10000, 4}, {0x10FFFF, 4}}, true},
      {"overlong two bytes", "\xC0\x80", {{0xC0, 1}, {0x80, 1}}, false},
      {"overlong two bytes C1", "\xC1\xBF", {{0xC1, 1}, {0xBF, 1}}, false},
      {"overlong three bytes", "\xE0\x80\xAF", {{0xE0, 1}, {0x80, 1}, {0xAF, 1}}, false},
      {"overlong four bytes",
       "\xF0\x8F\xBF\xBF",
       {{0xF0, 1}, {0x8F, 1}, {0xBF, 1}, {0xBF, 1}},
       false},
      {"surrogate", "\xED\xA0\x80", {{0xED, 1}, {0xA0, 1}, {0x80, 1}}, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {{0xF4, 1}, {0x90, 1}, {0x80, 1}, {0x80, 1}}, false},
      {"lead byte F5", "\xF5\x80\x80\x80", {{0xF5, 1}, {0x80, 1}, {0x80, 1}, {0x80, 1}}, false},
      {"lead byte FF",
       "\xFF"
       "a",
       {{0xFF, 1}, {U'a', 1}},
       false},
      {"stray continuation",
       "a\x80"
       "b",
       {{U'a', 1}, {0x80, 1}, {U'b', 1}},
       false},
      {"missing continuation",
       "\xC3"
       "a",
       {{0xC3, 1}, {U'a', 1}},
       false},
      {"cut off at the end", "a\xE2\x82", {{U'a', 1}, {0xE2, 1}, {0x82, 1}}, false},
      {"cut off four bytes", "\xF0\x9F\x98", {{0xF0, 1}, {0x9F, 1}, {0x98, 1}}, false},
  };
  for (const Utf8Case& c : cases) {
    std::vector<std::pair<char32_t, std::size_t>> steps;
    for (std::size_t pos = 0; pos < c.bytes.size();) {
      std::size_t before = pos;
      char32_t cp = nextCodePoint(c.bytes, &pos);
      steps.emplace_back(cp, pos - before);
    }
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.name;
  }
}

// A long text is judged by each of its characters wherever it stands: an ill-formed byte after
// any run of ASCII (shorter or longer than a word of eight), or at the very end, makes it
// ill-formed; well-formed sequences there do not.
TEST(Utf8, ValidityOfALongTextIsThatOfEachCharacterWhereverItStands) {
  const std::pair<std::string, bool> fragments[] = {
      {"\xC3\xA9", true}, {"\xE2\x80\xA0", true}, {"\xF0\x9F\x98\x80", true},  {"\x7F", true},
      {"\xC3", false},    {"\xE2\x80", false},    {"\xED\xA0\x80", false},     {"\xC0\x80", false},
      {"\x80", false},    {"\xFF", false},        {"\xF4\x90\x80\x80", false},
  };
  for (const auto& [fragment, valid] : fragments)
    for (std::size_t before = 0; before <= 17; ++before)
      for (std::size_t after : {0, 1, 9}) {
        const std::string text = std::string(before, 'a') + fragment + std::string(after, 'b');
        EXPECT_EQ(isValidUtf8(text), valid) << before << " " << after;
      }
}

TEST(Utf8, EncoderWritesWhatTheDecoderReadsBack) {
  for (char32_t cp : {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800},
                      char32_t{0xD7FF}, char32_t{0xE000}, char32_t{0xFFFF}, char32_t{0x10000},
                      char32_t{0x10FFFF}}) {
    std::string s;
    appendUtf8(s, cp);
    std::size_t pos = 0;
    EXPECT_EQ(nextCodePoint(s, &pos), cp);
    EXPECT_EQ(pos, s.size()) << std::hex << static_cast<std::uint32_t>(cp);
  }
}

// Every character up to U+0500 and a few beyond, each between ASCII letters, and ill-formed
// bytes: UCase and LCase map character by character exactly as the mapping of one character
// says, wherever the character stands.
TEST(Text, CaseMappingMapsEachCharacterWhereverItStands) {
  std::string text = "Ab";
  for (char32_t c = 0x80; c <= 0x500; ++c) {
    appendUtf8(text, c);
    text += "xY";
  }
  for (char32_t c : {U'\u2020', U'\u20AC', U'\U0001F600'}) {
    appendUtf8(text, c);
    text += "Qq";
  }
  text +=
      "\xFF"
      "Z\xC3"
      "a\xE2\x80"
      "B";  // ill-formed bytes stay as they are
  auto mapped = [&](bool upper) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t at = i;
      const char32_t c = nextCodePoint(text, &i);
      if (i == at + 1 && c >= 0x80)
        out += text[at];
      else
        appendUtf8(out, upper ? toUpperCp(c) : toLowerCp(c));
    }
    return out;
  };
  EXPECT_EQ(LCase(text), mapped(false));
  EXPECT_EQ(UCase(text), mapped(true));
  EXPECT_EQ(LCase("VXR\u2020Tag\u2020Attrs\u2020"), "vxr\u2020tag\u2020attrs\u2020");
  EXPECT_EQ(UCase("\xC3\xBF"
                  "a"),
            "\xC5\xB8"
            "A");  // y with diaeresis and its capital
  EXPECT_EQ(LCase(""), "");
}

// The hash and equality of names that compare as their LCase: equal texts hash alike, whether
// they differ in ASCII letters, in other letters or not at all.
TEST(Text, LCaseHashAndEqualityAgreeWithLCase) {
  struct Pair {
    std::string a, b;
  };
  const Pair pairs[] = {
      {"Tag", "TAG"},
      {"Tag", "Tap"},
      {"Tag", "Tags"},
      {"", ""},
      {"VXR\u2020tag\u2020Attrs", "vxr\u2020TAG\u2020attrs"},
      {"VXR\u2020tag", "VXR\u2021tag"},
      {"\xC3\x84rger", "\xC3\xA4rger"},  // A and a with diaeresis
      {"\xC3\xA4rger", "arger"},
      {"\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\xBF\xD0\xA0\xD0\x98"},  // Cyrillic in both cases
      {"\xFF"
       "A",
       "\xFF"
       "a"},  // an ill-formed byte stays as it is
      {"\xFF"
       "A",
       "\xC3\xBF"
       "a"},
      {"\xC5\xB8", "\xC3\xBF"},  // Y with diaeresis and its small letter
  };
  const LCaseHash hash;
  const LCaseEqual equal;
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.a + " / " + p.b);
    const bool same = LCase(p.a) == LCase(p.b);
    EXPECT_EQ(equal(p.a, p.b), same);
    EXPECT_EQ(equal(p.b, p.a), same);
    if (same) {
      EXPECT_EQ(hash(p.a), hash(p.b));
    }
    EXPECT_EQ(hash(p.a), hash(LCase(p.a)));
  }
  // The hash decodes only the characters below U+0800: no character from there on has a case.
  for (char32_t c = 0x800; c <= 0x10FFFF; ++c) {
    ASSERT_EQ(toLowerCp(c), c) << std::hex << static_cast<std::uint32_t>(c);
    ASSERT_EQ(toUpperCp(c), c) << std::hex << static_cast<std::uint32_t>(c);
  }
  EXPECT_TRUE(equal("\xC3\x84rger", "\xC3\xA4RGER"));
  EXPECT_FALSE(equal("VXR\u2020tag", "VXR\u2021tag"));
}

TEST(Text, TrimReplaceSplitJoin) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim(" a  "), " a");
  EXPECT_EQ(Replace("aXbxc", "x", "-", 1, -1, CompareMethod::Text), "a-b-c");
  EXPECT_EQ(Replace("aXbxc", "x", "-"), "aXb-c");
  EXPECT_EQ(Replace("abcabc", "b", "", 3), "cac");
  EXPECT_EQ(Split("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(Split("a,b,c", ",", 2), (std::vector<std::string>{"a", "b,c"}));
  EXPECT_TRUE(Split("", ",").empty());
  EXPECT_EQ(Join({"a", "b", "c"}, ";"), "a;b;c");
}

TEST(Text, Like) {
  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  } cases[] = {
      {"__VXR__abc", "__VXR_*", true},
      {"abc", "a?c", true},
      {"a1c", "a#c", true},
      {"abc", "a#c", false},
      {"b", "[a-c]", true},
      {"d", "[a-c]", false},
      {"d", "[!a-c]", true},
      {"", "*", true},
      {"abc", "*c", true},
      {"abc", "*b", false},
      {"ABC", "abc", false},
      {"a*c", "a[*]c", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Like(c.text, c.pattern), c.match) << c.text << " Like " << c.pattern;
  EXPECT_TRUE(Like("ABC", "abc", CompareMethod::Text));
  EXPECT_TRUE(Like(kCyrillic, "\xD0\x9F?????"));
}

TEST(CodePage, EveryByteOfTheWindowsPagesRoundTrips) {
  for (std::uint32_t cp : {CP_WINDOWS_1251, CP_WINDOWS_1252, CP_LATIN1}) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string text = toUtf8(all, cp);
    EXPECT_TRUE(isValidUtf8(text)) << cp;
    EXPECT_EQ(Len(text), 256u) << cp;
    EXPECT_EQ(fromUtf8(text, cp), all) << cp;
  }
  EXPECT_EQ(toUtf8("\x80", CP_WINDOWS_1252), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(toUtf8("\x81", CP_WINDOWS_1252), "\xC2\x81");      // undefined byte kept
  EXPECT_EQ(toUtf8("\xCF\xF0\xE8", CP_WINDOWS_1251), "\xD0\x9F\xD1\x80\xD0\xB8");
  EXPECT_EQ(fromUtf8(kCyrillic, CP_WINDOWS_1252), "??????");  // unmappable
  EXPECT_EQ(fromUtf8("\xE2\x82\xAC", CP_LATIN1), "?");
}

TEST(CodePage, Utf16LittleEndian) {
  std::string text = "A" + kCyrillic + "\xF0\x9F\x98\x80";  // with a character beyond the BMP
  std::string bytes = fromUtf8(text, CP_UTF16LE);
  EXPECT_EQ(bytes.size(), 2u * (1 + 6 + 2));
  EXPECT_EQ(bytes.substr(0, 2), std::string("A\0", 2));
  EXPECT_EQ(toUtf8(bytes, CP_UTF16LE), text);
  EXPECT_EQ(toUtf8(std::string("\x00\xD8", 2), CP_UTF16LE), "\xEF\xBF\xBD");  // lone surrogate
  EXPECT_EQ(toUtf8("A", CP_UTF16LE), "\xEF\xBF\xBD");                         // odd byte
  EXPECT_THROW(toUtf8("x", 437), ComError);
}

// Every kind of sequence in both directions, each between plain ASCII: ill-formed UTF-8 bytes
// (a cut sequence, an overlong form, an encoded surrogate, a value beyond U+10FFFF, a stray
// continuation byte) become the characters of their byte values one by one; unpaired
// surrogates become U+FFFD.
TEST(CodePage, Utf8AndUtf16UnitsConvertSequenceBySequence) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case toUnits[] = {
      {"a\x7F\xC2\x80\xDF\xBFz", u"a\u007F\u0080\u07FFz"},
      {"a\xE0\xA0\x80\xEF\xBF\xBFz", u"a\u0800\uFFFFz"},
      {"a\xF0\x9F\x98\x80z", u"a\xD83D\xDE00z"},
      {"a\xE2\x82", u"a\u00E2\u0082"},
      {"a\xC0\xAFz", u"a\u00C0\u00AFz"},
      {"a\xED\xA0\x80z", u"a\u00ED\u00A0\u0080z"},
      {"a\xF4\x90\x80\x80z", u"a\u00F4\u0090\u0080\u0080z"},
      {"a\x80z", u"a\u0080z"},
      {"", u""},
  };
  for (const Case& c : toUnits) EXPECT_TRUE(utf8ToUtf16(c.utf8) == c.utf16) << c.utf8;
  const Case toText[] = {
      {"a\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBFz", u"a\u007F\u0080\u07FF\u0800\uFFFFz"},
      {"a\xF0\x9F\x98\x80z", u"a\xD83D\xDE00z"},
      {"a\xEF\xBF\xBDz", u"a\xD83Dz"},
      {"a\xEF\xBF\xBDz", u"a\xDE00z"},
      {"a\xEF\xBF\xBD", u"a\xD83D"},
      {"\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDE00\xD83D"},
      {"", u""},
  };
  for (const Case& c : toText) EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
}

TEST(CodePage, AnsiFollowsTheThreadLocale) {
  EXPECT_EQ(utf8ToAnsi("\xC3\xA9"), "\xE9");
  LocaleScope russian(testing_support::russianLocale());
  EXPECT_EQ(utf8ToAnsi("\xD0\x9F"), "\xCF");
  EXPECT_EQ(ansiToUtf8("\xCF"), "\xD0\x9F");
}

}  // namespace

namespace {

// Names of every length up to three words: the hash and the equality ignoring ASCII case see
// each byte, those of a word's tail as well as the whole words.
TEST(AsciiFold, HashAndEqualityIgnoreTheCaseOfEveryByteOfAnyLength) {
  const std::string_view letters =
      "Vireo_PV-Unit\xE2\x80\xA0"
      "Attrs\xE2\x80\xA0Zz[@`{09";
  for (std::size_t n = 0; n <= letters.size(); ++n) {
    const std::string name(letters.substr(0, n));
    std::string upper = name, lower = name;
    for (char& c : upper) c = plat::upperAscii(c);
    for (char& c : lower) c = plat::lowerAscii(c);
    EXPECT_EQ(plat::AsciiFoldHash{}(upper), plat::AsciiFoldHash{}(lower)) << name;
    EXPECT_TRUE(plat::AsciiFoldEqual{}(upper, lower)) << name;
    EXPECT_TRUE(plat::AsciiFoldEqual{}(name, lower)) << name;
    for (std::size_t at = 0; at < n; ++at) {
      std::string other = lower;
      other[at] = other[at] == '#' ? '$' : '#';
      EXPECT_FALSE(plat::AsciiFoldEqual{}(other, lower)) << name << " at " << at;
      EXPECT_NE(plat::AsciiFoldHash{}(other), plat::AsciiFoldHash{}(lower)) << name << " at " << at;
    }
    // The bytes before a text take no part in its tail.
    const std::string longer = "prefix--" + name;
    EXPECT_TRUE(plat::AsciiFoldEqual{}(std::string_view(longer).substr(8), upper)) << name;
    EXPECT_EQ(plat::AsciiFoldHash{}(std::string_view(longer).substr(8)),
              plat::AsciiFoldHash{}(upper))
        << name;
  }
}

}  // namespace

namespace {

// A letter beyond ASCII with a case at any place of a name, long or short: the names that
// LCase makes alike hash alike.
// A byte from 0x80 up makes a text other than plain ASCII at any place of any length, in the
// words read eight bytes at a time and in the tail after them, at run time as at compile time.
TEST(AsciiText, AByteFrom0x80UpCountsAtAnyPlace) {
  static_assert(plat::isAsciiText("Level_units.0123456789") && !plat::isAsciiText("M\xC3\xA8tre"));
  for (std::size_t length = 0; length <= 25; ++length) {
    const std::string plain(length, 'a');
    EXPECT_TRUE(plat::isAsciiText(plain)) << length;
    for (std::size_t at = 0; at < length; ++at)
      for (const char high : {'\x80', '\xFF'}) {
        std::string other = plain;
        other[at] = high;
        EXPECT_FALSE(plat::isAsciiText(other)) << length << " at " << at;
      }
  }
}

TEST(LCaseHash, ALetterWithACaseBeyondAsciiCountsAtAnyPlace) {
  const std::string upperA = "\xC3\x84", lowerA = "\xC3\xA4";  // A and a with diaeresis
  for (std::size_t before = 0; before < 20; ++before)
    for (std::size_t after : {0u, 1u, 7u, 12u}) {
      const std::string head = "VXR\xE2\x80\xA0" + std::string(before, 'x');
      const std::string tail = std::string(after, 'Y');
      const std::string a = head + upperA + tail, b = head + lowerA + tail;
      EXPECT_EQ(plat::LCaseHash{}(a), plat::LCaseHash{}(b)) << before << " " << after;
      EXPECT_TRUE(plat::LCaseEqual{}(a, b)) << before << " " << after;
      EXPECT_EQ(plat::LCaseHash{}(head + "Z" + tail), plat::LCaseHash{}(head + "z" + tail));
    }
}

}  // namespace

namespace {

// The lines as Line Input reads them: CR LF or a lone CR ends one, a lone line feed belongs to
// it, and a last line end starts no empty line.
TEST(TextLines, EndAtCrLfOrALoneCrAndCountWhatIsLeft) {
  const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb\nc\r", {"a", "b\nc"}},
      {"\r\r\n\r", {"", "", ""}},
  };
  for (const auto& [text, expected] : cases) {
    TextLines lines(text);
    EXPECT_EQ(lines.left(), expected.size()) << text;
    std::vector<std::string_view> read;
    for (std::string_view line; lines.next(line);) read.push_back(line);
    EXPECT_EQ(read, expected) << text;
    EXPECT_EQ(lines.left(), 0u);
  }
}

}  // namespace
