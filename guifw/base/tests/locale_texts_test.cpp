// The locale texts of a control library from the thread's locale, and numbers typed in the
// user's notation: thousands marks taken out, the decimal mark made a point, the leading number
// read, under a German, an English and a Russian locale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "guifw/base/fuzz/parse_double_entry.h"
#include "guifw/base/locale_texts.h"
#include "platform/automation/locale.h"
#include "testing/corpus_replay.h"
#include "testing/locales.h"

using GuiFrameworkBase::LocaleTexts;

namespace {

// The texts of a library as its first link fills them under the locale.
LocaleTexts textsUnder(const plat::Locale& locale) {
  plat::LocaleScope scope(locale);
  LocaleTexts t;
  t.InitLocaleTexts();
  return t;
}

const std::string kNbsp = "\xC2\xA0";

TEST(LocaleTexts, SeparatorsAndTheDateFormatComeFromTheLocaleOnlyWhileEmpty) {
  const LocaleTexts german = textsUnder(testing_support::germanLocale());
  EXPECT_EQ(german.sUserDecimalSeparator, ",");
  EXPECT_EQ(german.sUserThousandSeparator, ".");
  EXPECT_EQ(german.sUserDateFormat, "%d.%m.%Y");
  const LocaleTexts english = textsUnder(plat::Locale::english());
  EXPECT_EQ(english.sUserDecimalSeparator, ".");
  EXPECT_EQ(english.sUserThousandSeparator, ",");
  EXPECT_EQ(english.sUserDateFormat, "%m/%d/%Y");
  const LocaleTexts russian = textsUnder(testing_support::russianLocale());
  EXPECT_EQ(russian.sUserThousandSeparator, kNbsp);
  EXPECT_EQ(russian.thousandsMark(), U'\u00A0');

  // Filled once: another locale later changes nothing.
  LocaleTexts kept = german;
  {
    plat::LocaleScope scope(plat::Locale::english());
    kept.InitLocaleTexts();
  }
  EXPECT_EQ(kept.sUserDecimalSeparator, ",");
  EXPECT_EQ(kept.sUserDateFormat, "%d.%m.%Y");

  // Only the first letter of the short date pattern decides.
  struct Pattern {
    const char* shortDate;
    const char* format;
  };
  const Pattern patterns[] = {{"yyyy-MM-dd", "%m/%d/%Y"}, {"dd.MM.yyyy", "%d.%m.%Y"},
                              {"D/M/yy", "%d.%m.%Y"},     {"M/d/yyyy", "%m/%d/%Y"},
                              {"", "%m/%d/%Y"},           {"d-M", "%d.%m.%Y"}};
  for (const Pattern& p : patterns) {
    plat::Locale l = plat::Locale::english();
    l.shortDate = p.shortDate;
    EXPECT_EQ(textsUnder(l).sUserDateFormat, p.format) << p.shortDate;
  }
}

TEST(LocaleTexts, AnEmptySeparatorIsAskedForAgainAndATooLongOneTakesItsDefault) {
  plat::Locale odd = testing_support::germanLocale();
  odd.decimalSeparator = "";
  odd.thousandsSeparator = "abcd";
  LocaleTexts t = textsUnder(odd);
  EXPECT_EQ(t.sUserDecimalSeparator, "");
  EXPECT_EQ(t.decimalMark(), U'.') << "an empty separator counts as its default";
  EXPECT_EQ(t.sUserThousandSeparator, ",");
  {
    plat::LocaleScope scope(testing_support::germanLocale());
    t.InitLocaleTexts();
  }
  EXPECT_EQ(t.sUserDecimalSeparator, ",");
  EXPECT_EQ(t.sUserThousandSeparator, ",");
}

struct NumberCase {
  const char* locale;
  std::string text;
  double value;
  std::int32_t count;
};

TEST(LocaleTexts, NumbersInTheUsersNotationReadAsTheirValue) {
  const NumberCase cases[] = {
      // Groups before the decimal mark, blanks at both ends, a mark at no group boundary
      // (kept, and the conversion reads up to it), the exponent marks, and a mark in the
      // fraction at a position n - 4k of the whole text.
      {"de", "1.234.567,89", 1234567.89, 10},
      {"de", " 1.234,5 ", 1234.5, 6},
      {"de", "12.34,5", 12.34, 7},  // the kept mark is a point to the conversion
      {"de", "1,5e3", 1500, 5},
      {"de", "1E3", 1000, 3},
      {"de", "0,123.456", 0.123456, 8},
      {"en", "1,234,567.89", 1234567.89, 10},
      {"en", " 1,234.5 ", 1234.5, 6},
      {"en", "12,34.5", 12.0, 7},
      {"en", "1,5e3", 15000, 4},  // the "e" splits; the comma stands at n - 4
      {"en", "1E3", 1000, 3},
      {"en", "0.123,456", 0.123456, 8},
      {"ru", "1" + kNbsp + "234" + kNbsp + "567,89", 1234567.89, 10},
      {"ru", " 1" + kNbsp + "234,5 ", 1234.5, 6},
      {"ru", "12" + kNbsp + "34,5", 12.0, 7},
      {"ru", "1,5e3", 1500, 5},
      {"ru", "1E3", 1000, 3},
      {"ru", "0,123" + kNbsp + "456", 0.123456, 8},
      // Blanks only: nothing is left, and the value is 0.
      {"en", "   ", 0.0, 0},
      {"de", "\t\n", 0.0, 0},
      // What the conversion reads: decimal numbers only, the longest leading one.
      {"en", ".5", 0.5, 2},
      {"en", "+.5e+2", 50, 6},
      {"en", "-2.", -2, 3},
      {"en", "1e", 1, 2},
      {"en", "1e+x", 1, 4},
      {"en", ".", 0, 1},
      {"en", "-", 0, 1},
      {"en", "inf", 0, 3},
      {"en", "0x10", 0, 4},
      {"en", "abc", 0, 3},
      {"en", "7 m", 7, 3},
      {"en", "1e999999999999999", std::numeric_limits<double>::infinity(), 17},
      {"en", "-1e999", -std::numeric_limits<double>::infinity(), 6},
      {"en", "0.0001e-99999", 0, 13},
  };
  const LocaleTexts de = textsUnder(testing_support::germanLocale());
  const LocaleTexts en = textsUnder(plat::Locale::english());
  const LocaleTexts ru = textsUnder(testing_support::russianLocale());
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " '" + c.text + "'");
    const LocaleTexts& t = c.locale[0] == 'd' ? de : c.locale[0] == 'e' ? en : ru;
    double value = -42;
    EXPECT_EQ(t.ParseDouble(c.text, &value), c.count);
    if (std::isinf(c.value))
      EXPECT_EQ(value, c.value);
    else
      EXPECT_NEAR(value, c.value, 1e-9);
  }
  // An empty text: nothing is written.
  double untouched = -42;
  EXPECT_EQ(en.ParseDouble("", &untouched), 0);
  EXPECT_EQ(untouched, -42);
  // The C library's locale plays no part: the point is ours.
  EXPECT_EQ(de.ParseDouble("2,5", nullptr), 3);
}

TEST(LocaleTexts, ThousandMarksGoOnlyAtGroupBoundariesOfTheWholeText) {
  const LocaleTexts en = textsUnder(plat::Locale::english());
  struct Case {
    std::string text;
    std::string removed;
    std::string normalized;
  };
  const Case cases[] = {
      {",123", ",123", ",123"},  // a mark at position 0 stays
      {"1,234,567", "1234567", "1234567"},
      {"12,34", "12,34", "12,34"},
      {" 1,234 .5 ", "1234.5", "1234.5"},  // the part before the point is trimmed too
      {"1,2,3,4", "1,23,4", "1,23,4"},     // the positions of the text as it was
      {"1e5,000", "1e5000", "1e5000"},
      {"\xFF"
       "1,234",
       "\xFF"
       "1234",
       "\xFF"
       "1234"},  // a stray byte is kept as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    std::string removed = c.text, normalized = c.text;
    en.RemoveThousandSeparators(removed);
    en.NormalizeNumberText(normalized);
    EXPECT_EQ(removed, c.removed);
    EXPECT_EQ(normalized, c.normalized);
  }
  const LocaleTexts de = textsUnder(testing_support::germanLocale());
  std::string german = "1.234,5";
  de.NormalizeNumberText(german);
  EXPECT_EQ(german, "1234.5");
}

}  // namespace

namespace {

TEST(LocaleTexts, EverySeedOfTheNumberCorpusIsReadUnderEveryLocale) {
  const std::size_t seeds = testing_support::replayCorpus(
      "guifw/base/fuzz/parse_double_corpus", [](const std::uint8_t* d, std::size_t n) {
        EXPECT_TRUE(guifw_base_fuzz::readUnderEveryLocale(
            std::string_view(reinterpret_cast<const char*>(d), n)));
      });
  EXPECT_GE(seeds, 7u);
}

}  // namespace
