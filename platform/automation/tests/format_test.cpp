#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "platform/automation/oledate.h"
#include "testing/error_of.h"
#include "testing/locales.h"

using namespace plat;
using testing_support::errorOf;

namespace {

TEST(Val, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"&HFF", 255}, {" 12abc", 12}, {"abc", 0},     {"1 2 3", 123},     {"-1.5e2x", -150},
      {"2D1", 20},   {"&O17", 15},   {"&HFFFF", -1}, {".5", 0.5},        {"1.2.3", 1.2},
      {"", 0},       {"+7", 7},      {"1e", 1},      {"&H10000", 65536},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << c.text;
  LocaleScope german(testing_support::germanLocale());
  EXPECT_EQ(Val("1,5"), 1);  // Val always reads '.'
}

// Whether Val finds a number or answers 0 for none: a reader that needs a number where the text
// has none can tell "0" from "abc".
TEST(Val, TellsANumberFoundFromNone) {
  const std::pair<std::string_view, bool> cases[] = {
      {"0", true},       {" 12 ", true}, {"-1.#IND", true}, {".5", true},    {"- 7", true},
      {"\t1E-05", true}, {"&H1F", true}, {"", false},       {"abc", false},  {"-", false},
      {".", false},      {"+.x", false}, {"E5", false},     {" \t\n", false}};
  for (const auto& [text, found] : cases) EXPECT_EQ(ValFindsNumber(text), found) << text;
}

TEST(RadixLiteral, ReadsThePrefixAndTheDigitsOfItsBase) {
  struct Case {
    const char* text;
    bool literal;
    bool hex;
    std::uint64_t value;
    std::size_t digits;
    bool beyond64;
    std::size_t end;  // where reading stopped
  } cases[] = {
      {"&HFF", true, true, 0xFF, 2, false, 4},
      {"&hff", true, true, 0xFF, 2, false, 4},
      {"&O17", true, false, 017, 2, false, 4},
      {"&o777", true, false, 0777, 3, false, 5},
      {"&O78", true, false, 07, 1, false, 3},  // 8 is no octal digit
      {"&HFG", true, true, 0xF, 1, false, 3},  // G is no hex digit
      {"&H", true, true, 0, 0, false, 2},      // a bare prefix
      {"&O.5", true, false, 0, 0, false, 2},
      {"&H0000000000000001", true, true, 1, 16, false, 18},  // leading zeros are digits
      {"&HFFFFFFFFFFFFFFFF", true, true, ~std::uint64_t{0}, 16, false, 18},
      {"&H10000000000000000", true, true, 0, 17, true, 19},  // 65 bits
      {"&O1777777777777777777777", true, false, ~std::uint64_t{0}, 22, false, 24},
      {"&O2000000000000000000000", true, false, 0, 22, true, 24},
      {"&X1", false, false, 0, 0, false, 0},
      {"&", false, false, 0, 0, false, 0},
      {"H1", false, false, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    std::size_t pos = 0;
    auto lit = detail::readRadixLiteral(c.text, &pos);
    ASSERT_EQ(lit.has_value(), c.literal) << c.text;
    EXPECT_EQ(pos, c.end) << c.text;
    if (!lit) continue;
    EXPECT_EQ(lit->hex, c.hex) << c.text;
    EXPECT_EQ(lit->value, c.value) << c.text;
    EXPECT_EQ(lit->digits, c.digits) << c.text;
    EXPECT_EQ(lit->beyond64, c.beyond64) << c.text;
  }
}

// Val takes up to 32 bits; a text converted to a number takes up to 64. Both give the value
// the width its digits name, the top bit of that width making it negative.
TEST(RadixLiteral, EachReaderKeepsItsOwnWidthsAndOverflow) {
  struct Case {
    const char* text;
    std::optional<double> val;        // nullopt: overflow
    std::optional<double> converted;  // nullopt: overflow
  } cases[] = {
      {"&HFFFF", -1, -1},
      {"&H0FFFF", 65535, 65535},
      {"&HFFFFFFFF", -1, -1},
      {"&H100000000", std::nullopt, 4294967296.0},
      {"&HFFFFFFFFFFFFFFFF", std::nullopt, -1},
      {"&H10000000000000000", std::nullopt, std::nullopt},
      {"&O177777", -1, -1},
      {"&O200000", 65536, 65536},
      {"&O37777777777", -1, -1},
  };
  for (const Case& c : cases) {
    if (c.val)
      EXPECT_EQ(Val(c.text), *c.val) << c.text;
    else
      EXPECT_EQ(errorOf([&] { Val(c.text); }), rt::Overflow) << c.text;
    if (c.converted)
      EXPECT_EQ(Variant(c.text).toR8(), *c.converted) << c.text;
    else
      EXPECT_EQ(errorOf([&] { Variant(c.text).toR8(); }), rt::Overflow) << c.text;
  }
  // A bare prefix or a bad digit: Val reads what stands before it, a conversion refuses.
  EXPECT_EQ(Val("&H"), 0);
  EXPECT_EQ(Val("&O19"), 1);
  EXPECT_EQ(errorOf([] { Variant("&H").toR8(); }), rt::TypeMismatch);
  EXPECT_EQ(errorOf([] { Variant("&O19").toR8(); }), rt::TypeMismatch);
}

TEST(Calendar, LeapYearsAndTheDaysOfEachMonth) {
  struct Case {
    int year;
    bool leap;
  } years[] = {{1900, false}, {2000, true}, {2024, true}, {2100, false},
               {2023, false}, {1600, true}, {100, false}, {9996, true}};
  for (const Case& c : years) {
    EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(daysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    // The last day of February is a date and the day after it rolls into March.
    auto last = partsToDate(c.year, 2, daysInMonth(c.year, 2));
    ASSERT_TRUE(last) << c.year;
    EXPECT_EQ(Month(*last + 1), 3) << c.year;
  }
  struct MonthCase {
    int month, days;
  } months[] = {{1, 31}, {3, 31}, {4, 30}, {6, 30}, {9, 30}, {11, 30}, {12, 31}, {0, 0}, {13, 0}};
  for (const auto& m : months) EXPECT_EQ(daysInMonth(2023, m.month), m.days) << m.month;
}

TEST(CStr, SpecialValuesAndWidths) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(CStr(Variant(inf)), "1.#INF");
  EXPECT_EQ(CStr(Variant(-inf)), "-1.#INF");
  EXPECT_EQ(CStr(Variant(-std::numeric_limits<double>::quiet_NaN())), "-1.#IND");
  EXPECT_EQ(CStr(Variant(std::numeric_limits<double>::quiet_NaN())), "1.#QNAN");
  EXPECT_EQ(CStr(Variant(true)), "True");
  EXPECT_EQ(CStr(Variant(0.1 + 0.2)), "0.3");
  EXPECT_EQ(CStr(Variant(1.0f / 3)), "0.3333333");
  EXPECT_EQ(CStr(Variant::date(-1.5)), "12/29/1899 12:00:00 PM");
  EXPECT_THROW(CStr(Variant::null()), ComError);
  LocaleScope german(testing_support::germanLocale());
  EXPECT_EQ(CStr(Variant(1.5)), "1,5");
}

TEST(Format, RoundsHalvesAwayFromZeroToTheDigitsShown) {
  EXPECT_EQ(Format(0.5, "0"), "1");
  EXPECT_EQ(Format(1.5, "0"), "2");
  EXPECT_EQ(Format(2.5, "0"), "3");
  EXPECT_EQ(Format(-2.5, "0"), "-3");
  EXPECT_EQ(Format(0.0049, "#.##"), ".");
  EXPECT_EQ(Format(1234567.891, "#,##0.00"), "1,234,567.89");
  EXPECT_EQ(Format(0.256, "0.0%"), "25.6%");
  EXPECT_EQ(Format(-3, "0;(0)"), "(3)");
  EXPECT_EQ(Format(0, "0;(0);\"nil\""), "nil");
  EXPECT_EQ(Format(1234.5, "0.00E+00"), "1.23E+03");
  EXPECT_EQ(Format(12345, "0,"), "12");
  LocaleScope german(testing_support::germanLocale());
  EXPECT_EQ(Format(1234.5, "#,##0.00"), "1.234,50");
}

TEST(Format, RealsRoundFromTheDigitsOfTheirGeneralText) {
  // A double carries 15 significant digits and a single 7, as their text shows them; binary
  // noise beyond those never decides a rounding nor shows as digits.
  struct Case {
    Variant value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {Variant(1.005), "0.00", "1.01"},
      {Variant(2.675), "#.00", "2.68"},
      {Variant(-1.005), "0.00", "-1.01"},
      {Variant(0.1 + 0.2), "0.00000000000000000", "0.30000000000000000"},
      {Variant(1.15f), "0.0", "1.2"},
      {Variant(0.1f), "0.0000000000", "0.1000000000"},
      {Variant(1.005f), "#0.00", "1.01"},
      {Variant(1e20), "#.00", "100000000000000000000.00"},
      {Variant(1234.5), "#.0e+00", "1.2e+03"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value.toText() << " " << c.pattern;
  EXPECT_EQ(FormatNumber(Variant(1.005)), "1.01");
}

TEST(Format, NonFiniteRealsShowTheirGeneralText) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Format(inf, "0.00"), "1.#INF");
  EXPECT_EQ(Format(-inf, "#,##0.0"), "-1.#INF");
  EXPECT_NE(Format(std::numeric_limits<double>::quiet_NaN(), "0.0").find('#'), std::string::npos);
  EXPECT_EQ(FormatNumber(inf, 2), "1.#INF");
}

TEST(Format, DatePatterns) {
  double d = *partsToDate(2011, 6, 30, 13, 5, 9);
  EXPECT_EQ(Format(Variant::date(d), "yyyy-mm-dd hh:nn:ss"), "2011-06-30 13:05:09");
  EXPECT_EQ(Format(Variant::date(d), "hh:mm:ss"), "13:05:09");
  EXPECT_EQ(Format(Variant::date(d), "dd.mm.yyyy"), "30.06.2011");
  EXPECT_EQ(Format(Variant::date(d), "h:nn AM/PM"), "1:05 PM");
  EXPECT_EQ(Format(Variant::date(-1.5), "yyyy-mm-dd hh:nn"), "1899-12-29 12:00");
}

TEST(CPrintf, WindowsRuntimeForms) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* format;
    Variant arg;
    const char* text;
  } cases[] = {
      {"%e", 1234.5, "1.234500e+003"},
      {"%E", 0.000125, "1.250000E-004"},
      {"%.2e", 1e100, "1.00e+100"},
      {"%g", 1e20, "1e+020"},
      {"%G", 0.00001, "1E-005"},
      {"%f", inf, "1.#INF00"},
      {"%f", -inf, "-1.#INF00"},
      {"%f", -nan, "-1.#IND00"},
      {"%f", nan, "1.#QNAN0"},
      {"%e", inf, "1.#INF00e+000"},
      {"%10.3f", 3.14159, "     3.142"},
      {"%-6d|", 42, "42    |"},
      {"%05d", -42, "-0042"},
      {"%+d", 5, "+5"},
      {"%x", -1, "ffffffff"},
      {"%X", 255, "FF"},
      {"%#o", 8, "010"},
      {"%u", 3000000000.0, "3000000000"},
      {"%c", 65, "A"},
      {"%5s", "ab", "   ab"},
      {"%.2s", "abc", "ab"},
      {"%ld", 7, "7"},
      {"%3.0f%%", 99.5, "100%"},
      {"%010.2f", -1.5, "-000001.50"},
  };
  for (const auto& c : cases) EXPECT_EQ(cprintf(c.format, {c.arg}), c.text) << c.format;
  EXPECT_EQ(cprintf("%s=%d", {"a", 1}), "a=1");
  EXPECT_EQ(cprintf("%*d", {4, 7}), "   7");
  EXPECT_THROW(cprintf("%d %d", {1}), ComError);
}

}  // namespace

namespace {

TEST(CPrintf, RefusesWidthsAndPrecisionsItCannotBuild) {
  const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  const std::int32_t overCap = static_cast<std::int32_t>(kMaxFormattedField) + 1;
  struct Case {
    const char* format;
    std::vector<Variant> args;
    std::int32_t error;
  } cases[] = {
      {"%99999999999d", {1}, rt::InvalidCall},     // width digits past 32 bits
      {"%4294967297d", {1}, rt::InvalidCall},      // would wrap to a width of 1
      {"%.99999999999f", {1.5}, rt::InvalidCall},  // precision digits past 32 bits
      {"%.2147483648s", {"a"}, rt::InvalidCall},   // one past the 32-bit range
      {"%*d", {lowest, 1}, rt::InvalidCall},       // has no positive counterpart
      {"%1048577d", {1}, rt::OutOfMemory},         // one past the cap
      {"%.1048577x", {1}, rt::OutOfMemory},        // the precision too
      {"%*s", {overCap, "a"}, rt::OutOfMemory},    // and through '*'
      {"%*s", {-overCap, "a"}, rt::OutOfMemory},   // left-aligned
      {"%.*e", {overCap, 1.0}, rt::OutOfMemory},   // a '*' precision
      {"%2147483647c", {65}, rt::OutOfMemory},     // the largest width there is
  };
  for (const auto& c : cases)
    EXPECT_EQ(errorOf([&] { cprintf(c.format, c.args.data(), c.args.size()); }), c.error)
        << c.format;
  const ComError e = testing_support::raised([] { cprintf("%1048577d", {1}); });
  EXPECT_NE(e.description().find("1048576"), std::string::npos) << e.description();
}

TEST(CPrintf, BuildsFieldsUpToTheCap) {
  const auto cap = static_cast<size_t>(kMaxFormattedField);
  struct Case {
    std::string format;
    Variant arg;
    size_t length;
    char first;
    char last;
  } cases[] = {
      {"%600d", 7, 600, ' ', '7'},  // integers were once cut at 511 characters
      {"%-600d", 7, 600, '7', ' '},
      {"%.600d", 7, 600, '0', '7'},
      {"%0600x", 255, 600, '0', 'f'},
      {"%" + std::to_string(cap) + "d", -1, cap, ' ', '1'},
      {"%." + std::to_string(cap) + "d", 1, cap, '0', '1'},
      {"%" + std::to_string(cap) + "s", "ab", cap, ' ', 'b'},
      {"%." + std::to_string(cap) + "f", 0.5, cap + 2, '0', '0'},
  };
  for (const auto& c : cases) {
    const std::string s = cprintf(c.format, {c.arg});
    ASSERT_EQ(s.size(), c.length) << c.format;
    EXPECT_EQ(s.front(), c.first) << c.format;
    EXPECT_EQ(s.back(), c.last) << c.format;
  }
  EXPECT_EQ(cprintf("%.*d|", {-3, 5}), "5|");  // a negative '*' precision is none
  EXPECT_EQ(cprintf("%.d|", {5}), "5|");
}

TEST(UserNation, TheTerritoryOfTheUsersLocaleGivesItsGeographicalIdentifier) {
  struct Case {
    plat::Locale locale;
    std::int32_t nation;
  };
  plat::Locale austrian = testing_support::germanLocale();
  austrian.lcid = 3079;
  plat::Locale unknown;
  unknown.lcid = 1;
  const Case cases[] = {{plat::Locale::english(), 244},
                        {testing_support::germanLocale(), 94},
                        {testing_support::russianLocale(), 203},
                        {austrian, 14},
                        {unknown, 0}};
  for (const Case& c : cases) {
    plat::LocaleScope scope(c.locale);
    EXPECT_EQ(plat::userNationId(), c.nation) << c.locale.lcid;
  }
  EXPECT_EQ(plat::nationOfLocale(2057), 242);
}

}  // namespace
