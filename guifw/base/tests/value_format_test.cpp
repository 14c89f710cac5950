// The text of a value: by the data type's class and the description's format (numbers, dates,
// passwords, texts), the automatic notation of reals, formats that cannot be trusted, the
// user's separators, and the display text of enumerations and bit enumerations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/fuzz/value_text_entry.h"
#include "guifw/base/src/number_pattern.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/text.h"
#include "testing/corpus_replay.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/locales.h"

namespace guifw_base_testing {
namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
using GuiFrameworkBase::CEnumParameterInfo;
using GuiFrameworkBase::LibraryShare;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct FormatCase {
  guixml::VarType type;
  const char* format;
  Variant value;
  std::string text;
  plat::HRESULT result = S_OK;
};

void expectFormats(CEnumParameterInfo& info, const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " '" + c.format + "' " + plat::vtName(c.value.vt()));
    info.m_eVarType = c.type;
    info.m_strFormat = c.format;
    std::string text = "old";
    EXPECT_EQ(info.FormatValue(&text, c.value), c.result);
    EXPECT_EQ(text, c.text);
  }
}

TEST(ValueFormat, EachClassOfDataTypeHasItsText) {
  LibraryShare share;
  CEnumParameterInfo info(share);
  expectFormats(
      info, {
                {guixml::TYPE_DD_INT16, "04X", Variant(255), "0x00FF"},
                {guixml::TYPE_DD_INT16, "x", Variant(255), "0xff"},
                {guixml::TYPE_DD_INT16, "d", Variant(255), "255"},
                {guixml::TYPE_DD_INT16, "", Variant(255), "255"},
                {guixml::TYPE_DD_INT16, "5d mA", Variant(5), "    5 mA"},
                {guixml::TYPE_DD_INT16, "d  ", Variant(7), "7  "},
                {guixml::TYPE_DD_INT8, "u", Variant(-1), "4294967295"},
                {guixml::TYPE_DD_UINT32, "", Variant(-1), "4294967295"},
                {guixml::TYPE_DD_UINT32, "d", Variant(-1), "-1"},  // the 32 bits, printed signed
                {guixml::TYPE_DD_INDEX, "", Variant(std::int16_t{2}), "2"},
                {guixml::TYPE_DD_INT16, ".2f", Variant(1234), "1234.00"},
                {guixml::TYPE_DD_INT32, "e", Variant(1234), "1.234000e+003"},
                {guixml::TYPE_DD_INT32, "g  ", Variant(5), "5  "},  // only "g" itself is automatic
                {guixml::TYPE_DD_INT16, "d", Variant("12"), "12"},
                {guixml::TYPE_DD_INT16, "d", Variant(2.5), "2"},  // halves to even
                {guixml::TYPE_DD_INT16, "d", Variant("abc"), "abc", plat::DISP_E_TYPEMISMATCH},
                {guixml::TYPE_DD_UINT8, "x", Variant(-1.0), "-1", plat::DISP_E_OVERFLOW},
                {guixml::TYPE_DD_FLOAT, "", Variant(kNaN), "IEEE: NOT A NUMBER"},
                {guixml::TYPE_DD_DOUBLE, ".2f", Variant(kInfinity), "IEEE: +INFINITE"},
                {guixml::TYPE_DD_INT32_FP, "", Variant(-kInfinity), "IEEE: -INFINITE"},
                {guixml::TYPE_DD_FLOAT, ".2f", Variant(3.14159), "3.14"},
                {guixml::TYPE_DD_UINT8_FP, "", Variant(5), "5.000000"},
                {guixml::TYPE_DD_PASSWORD, "", Variant("abc"), "***"},
                {guixml::TYPE_DD_PASSWORD, "", Variant("\xC3\xA4\xC3\xB6 "), "***"},
                {guixml::TYPE_DD_VISIBLE_STR, "", Variant("Tank 1  "), "Tank 1"},
                {guixml::TYPE_DD_VISIBLE_STR, "d", Variant(" x\t\r\n"), " x"},
                {guixml::TYPE_DD_ENUM8, "x", Variant(3), "3"},
                {guixml::TYPE_DD_BITSTRING, "", Variant(true), "-1"},
                {static_cast<guixml::VarType>(99), "d", Variant(4.5), "4.5"},
                {guixml::TYPE_DD_DATE, "", Variant(984697), "06/15/2021"},
                {guixml::TYPE_DD_DATE, "", Variant(0), "00.00.1900"},  // no calendar date
                {guixml::TYPE_DD_DATE, "", Variant(0x200D00 + 155), "32.13.2055"},
                {guixml::TYPE_DD_DATE, "", Variant("x"), "x"},  // no number
                {guixml::TYPE_DD_VISIBLE_STR, "", Variant::null(), "", plat::DISP_E_TYPEMISMATCH},
                {guixml::TYPE_DD_INT16, "", Variant::null(), "", plat::DISP_E_TYPEMISMATCH},
            });
}

TEST(ValueFormat, DatesAndDecimalsFollowTheUsersLocale) {
  {
    plat::LocaleScope german(testing_support::germanLocale());
    LibraryShare share;
    CEnumParameterInfo info(share);
    expectFormats(info, {
                            {guixml::TYPE_DD_DATE, "", Variant(984697), "15.06.2021"},
                            {guixml::TYPE_DD_FLOAT, "", Variant(1234.5678), "1234,568"},
                            {guixml::TYPE_DD_FLOAT, ".1f", Variant(0.25), "0,2"},
                            {guixml::TYPE_DD_INT16, ".2f", Variant(1234), "1234,00"},
                            {guixml::TYPE_DD_INT16, "d", Variant(1234), "1234"},
                        });
  }
  plat::LocaleScope russian(testing_support::russianLocale());
  LibraryShare share;
  CEnumParameterInfo info(share);
  expectFormats(info, {
                          {guixml::TYPE_DD_DATE, "", Variant(984697), "15.06.2021"},
                          {guixml::TYPE_DD_DOUBLE, "", Variant(-1234.5), "-1234,500"},
                      });
}

TEST(ValueFormat, TheAutomaticNotationShowsSevenSignificantDigits) {
  LibraryShare share;
  CEnumParameterInfo info(share);
  const std::pair<double, const char*> cases[] = {
      {1234.5678, "1234.568"},   {5, "5.000000"},
      {0.5, "0.5000000"},        {0.05, "0.05000000"},
      {0.005, "0.005000000"},    {0.0005, "5.000000E-04"},
      {1234567.89, "1234567"},   {12345678, "1.234568E+07"},
      {1E100, "1.000000E+100"},  {0, "0.000000"},
      {-1234.5, "-1234.500"},    {999999.4, "999999.4"},
      {1000001.7, "1000001"},    {0.002, "0.002000000"},
      {0.0009, "9.000000E-04"},  {-0.5, "-0.5000000"},
      {1E-300, "1.000000E-300"}, {-2.5E10, "-2.500000E+10"},
  };
  for (const char* format : {"", "G", "%g", "%G%"}) {
    info.m_strFormat = format;
    for (const auto& [value, expected] : cases) {
      std::string text = "old";
      info.FormatFloat(Variant(value), text);
      EXPECT_EQ(text, expected) << value << " '" << format << "'";
    }
  }
}

// An integer under the bare automatic notation keeps the text of the integer, as under no
// format: a real's seven digits would show a counter of 12 as "12.00000", a device identifier
// beyond seven digits with its last digits lost, and a text the range check of its own type
// refuses. An explicit real conversion still formats it as a real.
TEST(ValueFormat, AnIntegerUnderTheAutomaticNotationKeepsItsIntegerText) {
  LibraryShare share;
  CEnumParameterInfo info(share);
  expectFormats(info,
                {
                    {guixml::TYPE_DD_UINT16, "G", Variant(12), "12"},
                    {guixml::TYPE_DD_UINT32, "G", Variant(104233), "104233"},
                    {guixml::TYPE_DD_UINT24, "g", Variant(16777215), "16777215"},
                    {guixml::TYPE_DD_UINT32, "%G%", Variant(-1), "4294967295"},
                    {guixml::TYPE_DD_INT16, "%g", Variant(-32768), "-32768"},
                    {guixml::TYPE_DD_INT8, "G", Variant(0), "0"},
                    {guixml::TYPE_DD_INDEX, "G", Variant(std::int16_t{3}), "3"},
                    {guixml::TYPE_DD_INT16, "G", Variant("abc"), "abc", plat::DISP_E_TYPEMISMATCH},
                    {guixml::TYPE_DD_INT32, "5g", Variant(12), "   12"},
                    {guixml::TYPE_DD_INT32, ".2g", Variant(1234), "1.2e+003"},
                    {guixml::TYPE_DD_FLOAT, "G", Variant(12.0), "12.00000"},
                    {guixml::TYPE_DD_UINT8_FP, "G", Variant(5), "5.000000"},
                });
  // In German the integer has no decimal separator to take.
  plat::LocaleScope german(testing_support::germanLocale());
  LibraryShare germanShare;
  CEnumParameterInfo germanInfo(germanShare);
  expectFormats(germanInfo, {{guixml::TYPE_DD_UINT8, "G", Variant(std::uint8_t{5}), "5"}});
}

TEST(ValueFormat, AnExplicitFormatAndItsLongFixedTexts) {
  LibraryShare share;
  CEnumParameterInfo info(share);
  struct Case {
    const char* format;
    std::int32_t conditional;
    Variant value;
    std::string text;
  } cases[] = {
      {"5.2f", 0, Variant(3.14159), " 3.14"},
      {"f", 0, Variant(1E20), "1.000000E+020"},
      {"f", 1, Variant(1E20), "100000000000000000000.000000"},
      {"f", 0, Variant(123456789.0), "123456789.000000"},    // 16 characters: kept
      {".1f", 0, Variant(1E20), "100000000000000000000.0"},  // only a format of "f" again
      {"e", 0, Variant(0.5), "5.000000e-001"},               // no exponent repair
      {"d", 0, Variant(2.5), "2"},                           // a real to an integer: to even
      {"x", 0, Variant(-1.0), "ffffffff"},
      {"x", 0, Variant(5E9), "old"},  // beyond 32 bits: refused
      {"5.1f %%", 0, Variant(12.25), " 12.2 %"},
      {"d", 0, Variant("abc"), "old"},  // no number: the text as given
  };
  for (const Case& c : cases) {
    info.m_strFormat = c.format;
    info.m_bConditionalFormat = c.conditional;
    std::string text = "old";
    info.FormatFloat(c.value, text);
    EXPECT_EQ(text, c.text) << c.format << " " << c.value.toText();
    EXPECT_EQ(info.m_strFormat + std::to_string(info.m_bConditionalFormat),
              c.format + std::to_string(c.conditional));
  }
}

// What the platform's formatter makes of the pattern, cut to the longest text.
std::string formatterText(const std::string& pattern, double value) {
  const Variant argument(value);
  return plat::Left(plat::cprintf(pattern, &argument, 1),
                    static_cast<std::int64_t>(GuiFrameworkBase::kLongestFormattedText));
}

// A real is formatted to the character as the platform's formatter formats it, for every kind
// of real conversion, flag, width, precision and text after it, and for the values where a
// shortcut could differ: halves, negative zero, carries, the ends of the range, the special
// values.
TEST(ValueFormat, ARealHasThePlatformFormattersTextToTheCharacter) {
  std::vector<std::string> patterns;
  for (const char* letter : {"f", "F", "e", "E", "g", "G"})
    for (const char* spec :
         {"",    ".",   ".0",   ".1",    ".2",     ".3",     ".6",     ".7",       ".14", ".17",
          ".20", ".40", ".120", ".400",  "1",      "12",     "12.3",   "-12.3",    "+",   "+.2",
          " ",   " .2", "+ .2", "012.3", "-012.3", "+012.3", " 012.3", "#",        "#.0", "#12.3",
          "l",   ".2L", ".2h",  ".2I64", ".2ll",   "300.2",  "8191.2", "8191.8191"})
      for (const char* after : {"", " %%", " mA",
                                " \xC2\xB0"
                                "C"})
        patterns.push_back(std::string("%") + spec + letter + after);
  const double values[] = {0.0,
                           -0.0,
                           0.5,
                           -0.5,
                           1.5,
                           2.5,
                           -2.5,
                           0.125,
                           0.375,
                           -0.0625,
                           0.0005,
                           -0.0004,
                           9.5,
                           99.95,
                           999.9995,
                           9.9999995,
                           0.1,
                           1.0 / 3,
                           12.25,
                           123456789.125,
                           1E15,
                           1E16,
                           1E17,
                           1E21,
                           1E22,
                           1E23,
                           -1E100,
                           1E300,
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           -1E-300,
                           1E-5,
                           9.9999E-5,
                           123456.5,
                           kInfinity,
                           -kInfinity,
                           kNaN,
                           -kNaN};
  for (const std::string& pattern : patterns) {
    for (double value : values) {
      std::string text = "old";
      ASSERT_TRUE(GuiFrameworkBase::FormatOneNumber(pattern, Variant(value), &text))
          << pattern << " " << value;
      ASSERT_EQ(text, formatterText(pattern, value)) << pattern << " " << value;
    }
  }
  // Values spread over the whole range by their bits, in the automatic notation's patterns.
  std::uint64_t bits = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 4000; ++i) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    double value = 0;
    const std::uint64_t drawn = i % 2 ? bits : (bits >> 12) | 0x3F00000000000000u;
    std::memcpy(&value, &drawn, sizeof value);
    for (const char* pattern : {"%.3f", "%.6E", "%1f", "%.0f", "%.9f", "%E", "%g", "%+08.2e"}) {
      std::string text;
      ASSERT_TRUE(GuiFrameworkBase::FormatOneNumber(pattern, Variant(value), &text));
      ASSERT_EQ(text, formatterText(pattern, value)) << pattern << " " << value;
    }
  }
}

TEST(ValueFormat, AFormatThatIsNoConversionOfOneNumberLeavesThePlainText) {
  LibraryShare share;
  CEnumParameterInfo info(share);
  for (const char* format :
       {"%s", "%n",    "%d%d",   "%99999d",       "s",      "n", "d%s", "d%n", "d%",
        "*d", ".*f",   "99999d", "8192d",         ".8192f", "p", "c",   "ls",  "5",
        "%",  "lld%d", "I64",    "d\x25\x25\x25", "%.3f"}) {
    SCOPED_TRACE(format);
    info.m_strFormat = format;
    info.m_eVarType = guixml::TYPE_DD_INT16;
    std::string text;
    EXPECT_EQ(info.FormatValue(&text, Variant(42)), S_OK);
    EXPECT_EQ(text, "42");
    info.m_eVarType = guixml::TYPE_DD_FLOAT;
    EXPECT_EQ(info.FormatValue(&text, Variant(1.5)), S_OK);
    EXPECT_EQ(text, "1.5");
  }
  // The longest text: a width of 8191 is kept, the result cut there.
  info.m_eVarType = guixml::TYPE_DD_DOUBLE;
  info.m_strFormat = "8191.8191f";
  std::string text;
  info.FormatValue(&text, Variant(1E300));
  EXPECT_EQ(text.size(), 8191u);
  EXPECT_EQ(text.substr(0, 4), "1000");
}

TEST(ValueText, EnumerationsShowTheirValidItemsPasswordsAsterisks) {
  LibraryShare share;
  CEnumParameterInfo info(share);
  info.m_items.Build(testing_support::ScriptedGuiXmlModel::table({{Variant("Off"), Variant(0)},
                                                                  {Variant("One"), Variant(1)},
                                                                  {Variant("Two"), Variant(2)},
                                                                  {Variant("Four"), Variant(4)},
                                                                  {Variant("Three"), Variant(3)}}),
                     true);
  struct Case {
    guixml::VarType type;
    Variant value;
    std::string text;
    plat::HRESULT result;
  } cases[] = {
      {guixml::TYPE_DD_ENUM8, Variant(2), " Two", S_OK},
      {guixml::TYPE_DD_ENUM32, Variant("4"), " Four", S_OK},
      {guixml::TYPE_DD_ENUM16, Variant(7), "", S_FALSE},
      {guixml::TYPE_DD_ENUM24, Variant("x"), "", plat::DISP_E_TYPEMISMATCH},
      {guixml::TYPE_DD_BIT_ENUM8, Variant(6), " Four", S_OK},
      {guixml::TYPE_DD_BIT_ENUM16, Variant(8), "", S_OK},
      {guixml::TYPE_DD_BIT_ENUM32, Variant(1), " One", S_OK},
      {guixml::TYPE_DD_BIT_ENUM8, Variant(-1), " Four", S_OK},
      {guixml::TYPE_DD_BIT_ENUM8, Variant::null(), "", plat::DISP_E_TYPEMISMATCH},
      {guixml::TYPE_DD_PASSWORD, Variant("secret"), "******", S_OK},
      {guixml::TYPE_DD_FLOAT, Variant(0.5), "0.5000000", S_OK},
      {guixml::TYPE_DD_INT16, Variant("abc"), "abc", plat::DISP_E_TYPEMISMATCH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + plat::vtName(c.value.vt()));
    info.m_eVarType = c.type;
    std::string text = "old";
    EXPECT_EQ(info.GetValueText(&text, c.value), c.result);
    EXPECT_EQ(text, c.text);
  }
  // Ties keep the first: of the items 3 and 1 (in this order) the value 1 shows the item 3.
  info.m_items.Build(testing_support::ScriptedGuiXmlModel::table(
                         {{Variant("Three"), Variant(3)}, {Variant("One"), Variant(1)}}),
                     true);
  info.m_eVarType = guixml::TYPE_DD_BIT_ENUM8;
  std::string text;
  EXPECT_EQ(info.GetValueText(&text, Variant(1)), S_OK);
  EXPECT_EQ(text, " Three");
  // Only valid items are shown.
  Variant valid = Variant::array(plat::VT_I4, 0, 1);
  valid.arrayForWrite().put(0, Variant(1));
  info.m_items.UpdateValidItems(valid, 1);
  info.GetValueText(&text, Variant(3));
  EXPECT_EQ(text, " One");
  info.m_eVarType = guixml::TYPE_DD_ENUM8;
  EXPECT_EQ(info.GetValueText(&text, Variant(3)), S_FALSE);
  EXPECT_EQ(text, "");
}

TEST(ValueText, EverySeedOfTheValueTextCorpusIsAnswered) {
  const std::size_t seeds = testing_support::replayCorpus(
      "guifw/base/fuzz/value_text_corpus", [](const std::uint8_t* d, std::size_t n) {
        EXPECT_TRUE(guifw_base_fuzz::answerValueTexts(
            std::string_view(reinterpret_cast<const char*>(d), n)));
      });
  EXPECT_GE(seeds, 14u);
}

}  // namespace
}  // namespace guifw_base_testing
