// DD prompts: references with width, precision and conversion, keys in braces, failures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/dd_printf.h"
#include "testing/locales.h"

namespace {

using plat::Variant;
using VXRHCRVH__000Vav::modDDPrintF::FormatDDString;

plat::Collection values(const std::vector<std::pair<std::string, Variant>>& entries) {
  plat::Collection c;
  for (const auto& [key, value] : entries) c.Add(value, Variant(key));
  return c;
}

struct Case {
  const char* prompt;
  Variant value;  // stored under "0" and under every braced name the prompt uses
  const char* expected;
};

// Stores the value under "0" and the names the prompts of the tables use.
std::string expand(const char* prompt, const Variant& value) {
  plat::Collection c = values({{"0", value}, {"lcl_amb_temp", value}, {"duration", value}});
  return FormatDDString(prompt, &c);
}

TEST(DDPrintF, ReferenceExamplesRenderAsDocumented) {
  const Case cases[] = {
      {"%[4i]{0}", 7, "   7"},
      {"%[0.2f]{lcl_amb_temp}", 0.5, ".50"},
      {"%[.0f]{duration}", 12.6, "13."},
      {"%[#.0f]{duration}", 12.6, "12.6"},
      {"%[8f]{0}", 3.14159, "3.141590"},
      {"%[f]{0}", 3.14159, "3"},
      {"%[04x]{0}", 255, "00ff"},
      {"%[e]{0}", 1234.5, "1.2e+03"},
      {"%[10E]{0}", 1234.5, "1.2345E+03"},
      {"%[8g]{0}", 123456789, "1.23e+08"},
      {"%0", "a text", "a text"},
  };
  for (const Case& c : cases) EXPECT_EQ(expand(c.prompt, c.value), c.expected) << c.prompt;

  plat::Collection labelled = values({{"0", 1.5}, {"0LABEL", "Temperature"}});
  EXPECT_EQ(FormatDDString("%[L]{0}: %0", &labelled), "Temperature: 1.5");
}

TEST(DDPrintF, NumberRenderingEdges) {
  const Case cases[] = {
      // A width never cuts; "f" without precision fills the width with decimals, without a
      // width it rounds to an integer (halves away from zero).
      {"%[2d]{0}", 12345, "12345"},
      {"%[f]{0}", 2.5, "3"},
      {"%[6g]{0}", 123456789, "123456789"},
      {"%[7g]{0}", 1.5, "1.50000"},
      // Integers round halves to even.
      {"%[d]{0}", 2.5, "2"},
      {"%[d]{0}", 3.5, "4"},
      {"%[u]{0}", "42", "42"},
      // Large values stay whole in fixed form.
      {"%[.2f]{0}", 1e20, "100000000000000000000.00"},
      {"%[.2f]{0}", 0.0, ".00"},
      {"%[.0f]{0}", 0.4, "."},
      {"%[6.2f]{0}", 3.14159, "  3.14"},
      {"%[06.2f]{0}", 3.14159, "003.14"},
      // Bases.
      {"%[x]{0}", 0, "0"},
      {"%[04X]{0}", 0, "0000"},
      {"%[X]{0}", 48879, "BEEF"},
      {"%[o]{0}", 8, "10"},
      {"%[6o]{0}", 511, "   777"},
      // Exponents: zero without a sign, small values with a negative one.
      {"%[e]{0}", 0.0, ".0e00"},
      {"%[e]{0}", 0.05, "5.0e-02"},
      {"%[.3E]{0}", -1234.5, "-1.235E+03"},
      {"%[12.2e]{0}", 1234.5, "    1.23e+03"},
      // Non-finite values.
      {"%[f]{0}", std::numeric_limits<double>::quiet_NaN(), "IEEE#: NOT A NUMBER"},
      {"%[8.2f]{0}", std::numeric_limits<double>::infinity(), "IEEE#: +INFINITE"},
      {"%[f]{0}", -std::numeric_limits<double>::infinity(), "IEEE#: -INFINITE"},
      {"%[e]{0}", std::numeric_limits<double>::infinity(), "IEEE#: +INFINITE"},
      {"%[10g]{0}", std::numeric_limits<double>::quiet_NaN(), "IEEE#: NOT A NUMBER"},
      // Conversion letters compare with case; others give the general text.
      {"%[D]{0}", 2.5, "2.5"},
      {"%[5s]{0}", "ab", "ab"},
      {"%[n]{0}", true, "True"},
  };
  for (const Case& c : cases) EXPECT_EQ(expand(c.prompt, c.value), c.expected) << c.prompt;
}

// Where the layout was ours to choose: zeros go behind a minus sign, and a negative number in
// base 8 or 16 shows its 32-bit pattern.
TEST(DDPrintF, NegativeNumbersKeepTheSignInFrontOfTheZeros) {
  const Case cases[] = {
      {"%[05d]{0}", -42, "-0042"},           {"%[5d]{0}", -42, "  -42"},
      {"%[08.2f]{0}", -3.14159, "-0003.14"}, {"%[x]{0}", -1, "ffffffff"},
      {"%[o]{0}", -8, "37777777770"},
  };
  for (const Case& c : cases) EXPECT_EQ(expand(c.prompt, c.value), c.expected) << c.prompt;
}

TEST(DDPrintF, PlainTextAndPercentSigns) {
  plat::Collection c = values({{"0", 5}, {"b", "B"}, {"lcl_amb_temp", 21.5}});
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"no references at all", "no references at all"},
      {"100%% sure", "100% sure"},
      {"at the end %", "at the end "},
      {"a % b", "a  b"},
      {"%+5", "+5"},
      {"Température %0 °C", "Température 5 °C"},
      {"%0%0", "55"},
      {"%{ LCL_AMB_TEMP } °C", "21.5 °C"},
      // A missing key drops the reference, and shows the "%" of a reference right behind it.
      {"[%{a}]", "[]"},
      {"%{a}%{b}", "%{b}"},
      {"%{a} %{b}", " B"},
      {"%missing!", "!"},
      {"%{}", ""},
      // A reference without its closing bracket or brace is text; later ones still expand.
      {"%[4d and %0", "%[4d and 5"},
      {"%{abc and %0", "%{abc and 5"},
      // The first "}" closes the name, even one of a later reference.
      {"%{abc and %{b}", ""},
      {"%[4d]{abc", "%[4d]{abc"},
  };
  for (const auto& [prompt, expected] : cases)
    EXPECT_EQ(FormatDDString(prompt, &c), expected) << prompt;
}

TEST(DDPrintF, ValuesThatDoNotRenderDropTheirReference) {
  plat::Collection c =
      values({{"text", "abc"}, {"big", 3e9}, {"null", Variant::null()}, {"ok", 1}});
  const std::pair<const char*, const char*> cases[] = {
      {"<%[d]{text}>", "<>"},
      {"<%[f]{text}>", "<>"},
      {"<%[d]{big}>", "<>"},
      {"<%[x]{big}>", "<>"},
      {"<%{null}>", "<>"},
      {"<%[d]{text}%[d]{ok}>", "<%[d]{ok}>"},
      // A field too long to build is dropped rather than exhausting memory.
      {"<%[2000000000d]{ok}>", "<>"},
      {"<%[.2000000000f]{ok}>", "<>"},
  };
  for (const auto& [prompt, expected] : cases)
    EXPECT_EQ(FormatDDString(prompt, &c), expected) << prompt;

  EXPECT_EQ(FormatDDString("a%0 b %{x}", nullptr), "a b ");
  // The plain target is the whole run of letters and digits.
  EXPECT_EQ(FormatDDString("a%0b%{x}c", nullptr), "a%{x}c");
}

TEST(DDPrintF, WidthOrPrecisionBeyondTheIntegerRangeFailsTheCall) {
  plat::Collection c = values({{"0", 1}});
  for (const char* prompt : {"%[99999999999d]{0}", "%[.2147483648f]{0}", "x %[02147483648d"}) {
    try {
      FormatDDString(prompt, &c);
      ADD_FAILURE() << prompt << " did not fail";
    } catch (const plat::ComError& e) {
      EXPECT_EQ(e.number(), plat::rt::Overflow) << prompt;
      EXPECT_EQ(e.source(), "modDDPrintF.FormatDDString");
    }
  }
  EXPECT_EQ(FormatDDString("%[2147483647d]{none}", &c), "");
}

TEST(DDPrintF, DecimalSeparatorFollowsTheLocale) {
  plat::LocaleScope german(testing_support::germanLocale());
  plat::Collection c = values({{"0", 0.5}, {"t", "2,5"}, {"n", 1234.5}});
  EXPECT_EQ(FormatDDString("%[0.2f]{0}", &c), ",50");
  EXPECT_EQ(FormatDDString("%[.0f]{n}", &c), "1235,");
  EXPECT_EQ(FormatDDString("%[e]{n}", &c), "1,2e+03");
  EXPECT_EQ(FormatDDString("%{n}", &c), "1234,5");
  EXPECT_EQ(FormatDDString("%[.1f]{t}", &c), "2,5");
}

}  // namespace
