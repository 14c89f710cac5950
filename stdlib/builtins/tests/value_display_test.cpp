// Value display texts by type kind, and display formats as number-format patterns.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ddtypes/hart_date.h"
#include "platform/automation/locale.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/dd_printf.h"
#include "testing/locales.h"

namespace {

using plat::Variant;
using namespace VXRHCRVH__000Vav::modDDPrintF;

TEST(DisplayFormat, BecomesANumberPattern) {
  const std::pair<const char*, const char*> cases[] = {
      {"5.2f", "#0.00"},
      {"6.2f", "##0.00"},
      {"06.2f", "000.00"},
      {"4.3f", "0.000"},
      {"0.2f", "0.00"},
      {"4.0f", "###0"},
      {"0.0f", "0"},
      {"5d", "####0"},
      {"6.2lf", "##0.00"},
      {"8.3e", "###0.000E+00"},
      {"e", "#.E+00"},
      {"6.2g", ""},
      {"x", ""},
      {"", ""},
      // The utility-class examples.
      {".3f", "0.000"},
      {"05d", "00000"},
      {"d", ""},
      // More of the same rules.
      {"4i", "###0"},
      {"4.0e", "#.#0E+00"},
      {"6.2hd", "##0.00"},
      {"6.2Lf", "##0.00"},
      {"6.2u", ""},
      {"6.2", ""},
      {"%G", ""},
  };
  for (const auto& [format, pattern] : cases) {
    EXPECT_EQ(DisplayFormatToPattern(format), pattern) << format;
    EXPECT_EQ(CFormatToVBFormat(format), pattern) << format;
  }
}

TEST(DisplayFormat, WidthBeyondTheIntegerRangeOverflows) {
  for (const char* format : {"99999999999f", "5.99999999999f"}) {
    try {
      DisplayFormatToPattern(format);
      ADD_FAILURE() << format << " did not fail";
    } catch (const plat::ComError& e) {
      EXPECT_EQ(e.number(), plat::rt::Overflow) << format;
    }
  }
  // A width within range but too long to build is refused rather than exhausting memory.
  try {
    DisplayFormatToPattern("2000000000d");
    ADD_FAILURE() << "a 2-billion-character pattern was built";
  } catch (const plat::ComError& e) {
    EXPECT_EQ(e.number(), plat::rt::OutOfMemory);
  }
}

PlainDisplayType numberType(DisplayKind kind, const char* format = "", Variant scale = 1.0) {
  PlainDisplayType t;
  t.kind = static_cast<std::int32_t>(kind);
  t.displayFormat = format;
  t.scalingFactor = scale;
  return t;
}

PlainDisplayType enumType() {
  PlainDisplayType t;
  t.kind = static_cast<std::int32_t>(DisplayKind::Enumerator);
  t.enumerators =
      std::vector<PlainDisplayType::Item>{{0, "Off|de|Aus"}, {1, "On|de|Ein"}, {1, "On again"}};
  return t;
}

PlainDisplayType bitEnumType(std::vector<std::int32_t> masks) {
  PlainDisplayType t;
  t.kind = static_cast<std::int32_t>(DisplayKind::BitEnumerator);
  t.bitMasks = std::move(masks);
  return t;
}

PlainDisplayType indexType() {
  PlainDisplayType t;
  t.kind = static_cast<std::int32_t>(DisplayKind::Index);
  t.elements = std::vector<PlainDisplayType::Item>{{1, "First"}, {2, "Second"}};
  return t;
}

PlainDisplayType kindOnly(std::int32_t kind) {
  PlainDisplayType t;
  t.kind = kind;
  return t;
}

std::int32_t hartDate(int day, int month, int yearSince1900) {
  return VXRHartTypes::encodeHartDate(day, month, 1900 + yearSince1900);
}

struct Display {
  PlainDisplayType type;
  Variant value;
  const char* point;  // under English
  const char* comma;  // under German
};

TEST(ValueDisplay, TextsByTypeKindUnderBothDecimalSeparators) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Display cases[] = {
      // Numbers: scaled, with the display format's pattern, else the general text.
      {numberType(DisplayKind::Double, "5.2f"), 0.5, "0.50", "0,50"},
      {numberType(DisplayKind::Float, "6.2f"), 1.234, "1.23", "1,23"},
      {numberType(DisplayKind::Double, "4.3f"), 2.0, "2.000", "2,000"},
      {numberType(DisplayKind::Double), 12.5, "12.5", "12,5"},
      {numberType(DisplayKind::Double, "", 100.0), 0.25, "25", "25"},
      {numberType(DisplayKind::Double, "5.1f", 0.1), 123, "12.3", "12,3"},
      {numberType(DisplayKind::Double, "6.2g"), 12.5, "12.5", "12,5"},
      {numberType(DisplayKind::Double, "x", 2.0), 1.25, "2.5", "2,5"},
      {numberType(DisplayKind::Float), 0.5f, "0.5", "0,5"},
      {numberType(DisplayKind::Float, "", 2.0f), 0.25f, "0.5", "0,5"},
      // A single times a single or an integer stays a single; a double factor makes a double.
      {numberType(DisplayKind::Float, "", Variant(std::int16_t{1})), 12.4f, "12.4", "12,4"},
      {numberType(DisplayKind::Float, "", Variant(std::int32_t{2})), 0.1f, "0.2", "0,2"},
      {numberType(DisplayKind::Float, "", Variant(std::uint8_t{1})), 1.1f, "1.1", "1,1"},
      {numberType(DisplayKind::Float, "", 1.0f), 12.4f, "12.4", "12,4"},
      {numberType(DisplayKind::Float, "", 1.0), 12.4f, "12.3999996185303", "12,3999996185303"},
      {numberType(DisplayKind::Float, "%G", Variant(std::int16_t{1})), 12.4f, "12.4", "12,4"},
      // A format's decimals round the number the single holds, as the pages show it: 12.485f
      // is 12.48499966.
      {numberType(DisplayKind::Float, "5.2f", Variant(std::int16_t{1})), 12.485f, "12.48", "12,48"},
      {numberType(DisplayKind::Float, "5.2f", 1.0f), 12.485f, "12.48", "12,48"},
      {numberType(DisplayKind::Float, "4.1f", Variant(std::int16_t{1})), 0.25f, "0.3", "0,3"},
      {numberType(DisplayKind::Int), 7, "7", "7"},
      {numberType(DisplayKind::Int, "5d"), -7, "-7", "-7"},
      {numberType(DisplayKind::Unsigned), -1, "4294967295", "4294967295"},
      {numberType(DisplayKind::Unsigned), 3000000000.0, "3000000000", "3000000000"},
      {numberType(DisplayKind::Double), nan, "IEEE#: NOT A NUMBER", "IEEE#: NOT A NUMBER"},
      {numberType(DisplayKind::Double, "5.2f"), inf, "IEEE#: +INFINITE", "IEEE#: +INFINITE"},
      {numberType(DisplayKind::Double), -inf, "IEEE#: -INFINITE", "IEEE#: -INFINITE"},
      {numberType(DisplayKind::Double, "5.2f", 10.0), 1e308, "IEEE#: +INFINITE",
       "IEEE#: +INFINITE"},
      // Enumerators: the first match's description as stored, else the number.
      {enumType(), 1, "On|de|Ein", "On|de|Ein"},
      {enumType(), 1.0, "On|de|Ein", "On|de|Ein"},
      {enumType(), 9, "9", "9"},
      {enumType(), 2.5, "2.5", "2,5"},
      // Bit enumerators: one digit per enumerator, all bits of a mask needed.
      {bitEnumType({1, 2, 4}), 5, "101", "101"},
      {bitEnumType({3, 1}), 1, "01", "01"},
      {bitEnumType({3, 8}), 11, "11", "11"},
      {bitEnumType({}), 5, "", ""},
      // Index: the element's description, else the number.
      {indexType(), 2, "Second", "Second"},
      {indexType(), 3, "3", "3"},
      // Texts.
      {kindOnly(7), "Tank 1", "Tank 1", "Tank 1"},
      {kindOnly(8), "TAG", "TAG", "TAG"},
      {kindOnly(10), "0101", "0101", "0101"},
      {kindOnly(9), "abc", "***", "***"},
      {kindOnly(9), "пар", "***", "***"},
      {kindOnly(9), "", "", ""},
      // Dates: day, month and year since 1900 in the low three bytes; 0 is no date.
      {kindOnly(11), hartDate(12, 5, 110), "5/12/2010", "12.05.2010"},
      {kindOnly(12), hartDate(29, 2, 100), "2/29/2000", "29.02.2000"},
      {kindOnly(13), hartDate(31, 12, 255), "12/31/2155", "31.12.2155"},
      {kindOnly(14), 0x7F000000 | hartDate(1, 1, 0), "1/1/1900", "01.01.1900"},
      {kindOnly(11), 0, "", ""},
      {kindOnly(11), Variant(), "", ""},
      // Kinds without a display text.
      {kindOnly(-1), 5, "", ""},
      {kindOnly(15), 5, "", ""},
  };
  for (const Display& c : cases) {
    {
      plat::LocaleScope english(plat::Locale::english());
      EXPECT_EQ(GetValueDisplayString(c.value, c.type), c.point)
          << "kind " << c.type.kind << " value " << c.value.toText();
    }
    {
      plat::LocaleScope german(testing_support::germanLocale());
      EXPECT_EQ(GetValueDisplayString(c.value, c.type), c.comma)
          << "kind " << c.type.kind << " value " << c.value.toText();
    }
  }
}

TEST(ValueDisplay, ValuesThatCannotBeShownRaise) {
  struct Failure {
    PlainDisplayType type;
    Variant value;
    int number;
  };
  const Failure cases[] = {
      {numberType(DisplayKind::Double), "no number", plat::rt::TypeMismatch},
      {numberType(DisplayKind::Unsigned), -1e12, plat::rt::Overflow},
      {kindOnly(4), 1, plat::rt::ObjectNotSet},
      {kindOnly(5), 1, plat::rt::ObjectNotSet},
      {kindOnly(6), 1, plat::rt::ObjectNotSet},
      {enumType(), "abc", plat::rt::TypeMismatch},
      {bitEnumType({1}), 5e9, plat::rt::Overflow},
      {kindOnly(11), hartDate(0, 5, 110), plat::rt::TypeMismatch},
      {kindOnly(11), hartDate(12, 0, 110), plat::rt::TypeMismatch},
      {kindOnly(11), hartDate(12, 13, 110), plat::rt::TypeMismatch},
      {kindOnly(11), hartDate(31, 4, 110), plat::rt::TypeMismatch},
      {kindOnly(11), hartDate(29, 2, 0), plat::rt::TypeMismatch},  // 1900 was no leap year
      {kindOnly(11), 0x01000000, plat::rt::TypeMismatch},
      {kindOnly(11), "no date", plat::rt::TypeMismatch},
  };
  for (const Failure& c : cases) {
    try {
      std::string text = GetValueDisplayString(c.value, c.type);
      ADD_FAILURE() << "kind " << c.type.kind << " gave " << text;
    } catch (const plat::ComError& e) {
      EXPECT_EQ(e.number(), c.number) << "kind " << c.type.kind;
    }
  }
}

}  // namespace
