// The trend module's text and value functions: a language's part of a text, Russian text for
// fonts of character set 204, values as XML attribute text, a variable's value as a number.
#include "sdkmodules/trend/src/trend_tools.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/automation/locale.h"
#include "platform/draw/text_metric.h"
#include "sdkmodules/trend/src/trend_variable.h"
#include "testing/error_of.h"
#include "testing/locales.h"

namespace {

namespace Tools = CRVHARTSDKTrend2::Tools;
using plat::Variant;

// "Тренд" in the stored single-byte form read in code page 1252 ("Òðåíä").
constexpr std::string_view kTrendIn1252 = "\u00D2\u00F0\u00E5\u00ED\u00E4";
constexpr std::string_view kTrendCyrillic = "\u0422\u0440\u0435\u043D\u0434";

TEST(TrendTools, TheLanguagesPartOfATextIsPicked) {
  struct Case {
    std::string_view text, language, expected;
  };
  const Case cases[] = {
      {"A|de|B|ru|C", "ru", "C"},
      {"A|de|B", "ru", "A"},  // no Russian part: English, unconverted
      {"A|de|B", "DE", "A"},  // codes compare with their case
      {"A|de|B", "de", "B"},
      {"A|de|B", "fr", "A"},
      {"A|de|B", "", "AB"},  // the empty language is in every code
      {"A|049B", "de", "B"},
      {"A|0071B", "007", "1B"},
      {"A|007B", "007", "B"},
      {"A|039B|034C|033D|001E", "it", "B"},
      {"A|039B|034C|033D|001E", "es", "C"},
      {"A|039B|034C|033D|001E", "fr", "D"},
      {"A|039B|034C|033D|001E", "en", "AE"},
      {"A|de||ru|C", "ru", "A"},  // the empty German part ends the walk
      {"|de|B|ru|C", "en", "B"},  // no English part: the first one
      {"Ok|de|Ok|ru|Ok", "en", "Ok"},
      {"Ok|de|Ok|ru|Ok", "de", "Ok"},
      {"Ok|de|Ok|ru|Ok", "ru", "Ok"},
      {"A|de", "de", "A"},  // a bar with fewer than four characters ends the walk
      {"A|dex", "de", "A"},
      {"A|xy|B|xyz|C", "xy", "BC"},  // several parts of one code are joined
      {"", "en", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tools::SelectLanguageText(c.text, Variant(c.language)), c.expected)
        << c.text << " for \"" << c.language << "\"";
}

TEST(TrendTools, ALanguagePartIsTakenOffTheFrontOfTheRest) {
  std::string rest = "A|de|B|049C", code = "?", part = "?";
  std::vector<std::string> seen;
  while (Tools::NextLanguagePart(rest, code, part)) seen.push_back(code + ":" + part);
  EXPECT_EQ(seen, (std::vector<std::string>{"en:A", "de:B", "de:C"}));
  EXPECT_EQ(rest, "");
  rest = "|de";
  EXPECT_FALSE(Tools::NextLanguagePart(rest, code, part));
  EXPECT_EQ(rest + " " + code + " " + part, "|de de C") << "nothing changed";
}

// Russian text becomes the bytes of code page 1251, read in the thread's ANSI code page; a font
// of character set 204 shows them as the Russian letters.
TEST(TrendTools, CyrillicTextBecomesWhatAFontOfCharacterSet204ShowsAsCyrillic) {
  EXPECT_EQ(Tools::ConvertCyrillicText("\u4E2D"), "") << "no byte for it: dropped";
  EXPECT_EQ(Tools::ConvertCyrillicText("\u00C4"), "\u00C4") << "the byte C4";
  EXPECT_EQ(Tools::ConvertCyrillicText(kTrendCyrillic), kTrendIn1252);
  EXPECT_EQ(plat::displayText(Tools::ConvertCyrillicText(kTrendCyrillic), 204), kTrendCyrillic);
  EXPECT_EQ(Tools::ConvertCyrillicText(kTrendIn1252), kTrendIn1252) << "the stored form stays";
  EXPECT_EQ(plat::displayText(Tools::ConvertCyrillicText("Tr\u2116 \u20AC"), 204),
            "Tr\u2116 \u20AC")
      << "signs of code page 1251";
  EXPECT_EQ(Tools::ConvertCyrillicText(""), "");
  {
    plat::LocaleScope russian(testing_support::russianLocale());
    EXPECT_EQ(Tools::ConvertCyrillicText(kTrendCyrillic), kTrendCyrillic)
        << "read in code page 1251";
  }
  EXPECT_EQ(Tools::SelectLanguageText(
                std::string("Trend|de|Trend|ru|") + std::string(kTrendCyrillic), Variant("ru")),
            kTrendIn1252);
}

TEST(TrendTools, AValueBecomesTheTextOfAnXmlAttribute) {
  struct Case {
    const char* what;
    Variant value;
    std::string_view expected;
  };
  Variant array = Variant::array(plat::VT_I4, 0, 2);
  const Case cases[] = {
      {"specials", Variant("a/b=\"c\""), "a&#47;b&#61;&quot;c&quot;"},
      {"the rest", Variant("<&'>"), "&lt;&amp;&apos;&gt;"},
      {"controls", Variant("a\tb\r\nc"), "a b  c"},
      {"from 128", Variant("\u00FC \u0410 \u20AC \U0001F600"), "&#252; &#1040; &#8364; &#128512;"},
      {"an integer", Variant(std::int32_t{-42}), "-42"},
      {"a short", Variant(std::int16_t{7}), "7"},
      {"a double", Variant(1.5), "1.5"},
      {"infinity", Variant(std::numeric_limits<double>::infinity()), ""},
      {"not a number", Variant(std::numeric_limits<double>::quiet_NaN()), ""},
      {"a date with a time", Variant::date(45292.75), "2024-01-01"},
      {"a byte", Variant(std::uint8_t{200}), "200"},
      {"a Boolean", Variant(true), "True"},
      {"currency", Variant::currency(12345), "1.2345"},
      {"Empty", Variant(), ""},
      {"Null", Variant::null(), ""},
      {"an array", array, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Tools::XmlEscape(c.value), c.expected) << c.what;
  plat::LocaleScope german(testing_support::germanLocale());
  EXPECT_EQ(Tools::XmlEscape(Variant(1.5)), "1,5");
  EXPECT_EQ(Tools::XmlEscape(Variant(std::string(10000, '/'))).size(), 50000u);
}

TEST(TrendTools, AVariablesValueIsReadAsANumber) {
  struct Case {
    Variant value;
    double number;
    std::int32_t error;
  };
  const Case cases[] = {
      {Variant(7), 7, 0},       {Variant("2.5"), 2.5, 0}, {Variant(true), -1, 0},
      {Variant::null(), 0, 13}, {Variant("abc"), 0, 13},
  };
  for (const Case& c : cases) {
    auto v = plat::makeObject<CRVHARTSDKTrend2::CTrendVariable>();
    ASSERT_EQ(v->Update(1, c.value), plat::S_OK);
    double read = 0;
    EXPECT_EQ(testing_support::errorOf([&] { read = Tools::VariableValueAsDouble(*v); }), c.error)
        << c.value.vt();
    EXPECT_EQ(read, c.number);
  }
}

}  // namespace
