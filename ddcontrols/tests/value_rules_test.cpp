#include <gtest/gtest.h>

#include <limits>

#include "ddcontrols/src/vxr_helpers.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"

using namespace VXRControls;
using namespace VXRControls::VXRHelpers;

namespace {

struct TypedCase {
  vxrValueType type;
  const char* text;
  const char* rule;
  vxrErrorCode code;
  const char* reads;  // the value's text; nullptr for Null
};

void expectTyped(const TypedCase& c) {
  SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " text '" + c.text + "' rule '" +
               c.rule + "'");
  vxrErrorCode code = vxrErrorNone;
  const plat::Variant v = readTyped(c.type, c.text, TextChecks{0, "", c.rule}, {}, code);
  EXPECT_EQ(code, c.code);
  if (c.reads)
    EXPECT_EQ(v.toText(), c.reads);
  else
    EXPECT_TRUE(v.isNull());
}

}  // namespace

TEST(EditValueEngine, TypedReadingConvertsRoundsAndRangeChecks) {
  const TypedCase cases[] = {
      {vxrTypeInteger, "40000", "", vxrErrorRange, nullptr},
      {vxrTypeInteger, "abc", "", vxrErrorTypeMismatch, nullptr},
      {vxrTypeInteger, "", "", vxrErrorTypeMismatch, nullptr},
      {vxrTypeInteger, "2.5", "", vxrErrorNone, "2"},
      {vxrTypeInteger, "3.5", "", vxrErrorNone, "4"},
      {vxrTypeLong, "100", "0..100", vxrErrorNone, "100"},
      {vxrTypeLong, "101", "0..100", vxrErrorRange, nullptr},
      {vxrTypeLong, "-1", "0..100", vxrErrorRange, nullptr},
      {vxrTypeLong, "-5", "..0;10..", vxrErrorNone, "-5"},
      {vxrTypeLong, "12", "..0;10..", vxrErrorNone, "12"},
      {vxrTypeLong, "5", "..0;10..", vxrErrorRange, nullptr},
      {vxrTypeLong, "7", "abc", vxrErrorNone, "7"},
      {vxrTypeLong, "7", ";", vxrErrorNone, "7"},
      {vxrTypeLong, "5", "x..5", vxrErrorNone, "5"},
      {vxrTypeLong, "-1", "x..5", vxrErrorRange, nullptr},
      {vxrTypeLong, "10", "&HA..10 kg", vxrErrorNone, "10"},
      {vxrTypeLong, "3000000000", "", vxrErrorRange, nullptr},
      {vxrTypeDouble, "1.5", "1.5..2", vxrErrorNone, "1.5"},
      {vxrTypeDouble, "1.49", "1.5..2", vxrErrorRange, nullptr},
      {vxrTypeDouble, "1.5", " 2 .. 3 ; 1 .. 1.5 ", vxrErrorNone, "1.5"},
      {vxrTypeDecimal, "0.3", "0.1..0.3", vxrErrorNone, "0.3"},
      {vxrTypeDecimal, "0.31", "0.1..0.3", vxrErrorRange, nullptr},
      {vxrTypeCurrency, "123.45", "0..1", vxrErrorNone, "123.45"},
      {vxrTypeCurrency, "abc", "", vxrErrorTypeMismatch, nullptr},
      {vxrTypeDate, "1/2/1900", "0..3", vxrErrorNone, "1/2/1900"},
      {vxrTypeDate, "1/3/1900", "0..3", vxrErrorRange, nullptr},
      {vxrTypeDate, "no date", "", vxrErrorTypeMismatch, nullptr},
  };
  for (const TypedCase& c : cases) expectTyped(c);
}

TEST(EditValueEngine, TypedReadingFollowsADecimalCommaLocale) {
  plat::LocaleScope german(testing_support::germanLocale());
  const TypedCase cases[] = {
      {vxrTypeDouble, "2,5", "2..3", vxrErrorNone, "2,5"},
      {vxrTypeDouble, "3,5", "2..3", vxrErrorRange, nullptr},
      {vxrTypeInteger, "2,5", "", vxrErrorNone, "2"},
      {vxrTypeInteger, "3,5", "", vxrErrorNone, "4"},
      {vxrTypeLong, "5", "0.5..5.5", vxrErrorNone, "5"},
      {vxrTypeLong, "abc", "", vxrErrorTypeMismatch, nullptr},
  };
  for (const TypedCase& c : cases) expectTyped(c);
}

TEST(EditValueEngine, TextChecksLengthBeforeCharacterSetBeforeRule) {
  struct Case {
    const char* text;
    std::int32_t maxLength;
    const char* charSet;
    const char* rule;
    vxrErrorCode code;
  };
  const Case cases[] = {
      {"ab9d", 3, "a-c", "", vxrErrorLength},       {"ab9d", 0, "", "", vxrErrorNone},
      {"0120", 0, "01", "", vxrErrorCharSet},       {"0110", 0, "01", "", vxrErrorNone},
      {"12-34", 0, "", "##-##", vxrErrorNone},      {"1234", 0, "", "##-##", vxrErrorSyntax},
      {"abc", 0, "", "a*", vxrErrorNone},           {"Abc", 0, "", "a*", vxrErrorSyntax},
      {"HELLO _?", 0, "@-_ !-?", "", vxrErrorNone}, {"hello", 0, "@-_ !-?", "", vxrErrorCharSet},
      {"abc", 0, "!0-9", "", vxrErrorNone},         {"ab1", 0, "!0-9", "", vxrErrorCharSet},
      {"x1", 2, "0-9", "#", vxrErrorCharSet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    vxrErrorCode code = vxrErrorNone;
    const bool accepted =
        checkText(plat::Variant(std::string(c.text)), {c.maxLength, c.charSet, c.rule}, code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(accepted, c.code == vxrErrorNone);
  }
  vxrErrorCode code = vxrErrorNone;
  EXPECT_FALSE(checkText(plat::Variant::null(), {1, "", ""}, code));
  EXPECT_FALSE(checkRange(plat::Variant::null(), "0..1", code));
  EXPECT_EQ(code, vxrErrorNone);
  code = vxrErrorSyntax;
  EXPECT_FALSE(checkRange(plat::Variant(5.0), "6..7", code));
  EXPECT_EQ(code, vxrErrorSyntax) << "the first failure's code stays";
}

TEST(EditValueEngine, NumbersShowTheIeeeFormsOrTheirFormat) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    plat::Variant value;
    const char* format;
    const char* shows;
  };
  const Case cases[] = {
      {plat::Variant(kInf), "", "IEEE#: +INFINITE"},
      {plat::Variant(-kInf), "0.00", "IEEE#: -INFINITE"},
      {plat::Variant(std::numeric_limits<double>::quiet_NaN()), "", "IEEE#: NOT A NUMBER"},
      {plat::Variant(3.14159), "0.00", "3.14"},
      {plat::Variant(3.14159), "", "3.14159"},
      {plat::Variant(std::string("1.#QNAN")), "", "IEEE#: NOT A NUMBER"},
      {plat::Variant(std::string("-1,#INF")), "", "IEEE#: -INFINITE"},
  };
  for (const Case& c : cases) EXPECT_EQ(editorText(c.value, c.format), c.shows);
  vxrErrorCode code = vxrErrorNone;
  const plat::Variant last(kInf);
  EXPECT_EQ(readTyped(vxrTypeDouble, kIeeePlusInfinite, {}, last, code).toR8(), kInf);
  EXPECT_EQ(code, vxrErrorNone);
}

TEST(EditValueEngine, BitsTokensAndLines) {
  std::string bits = "1";
  SetBit(bits, 3, true);
  EXPECT_EQ(bits, "1001");
  SetBit(bits, 0, false);
  EXPECT_EQ(bits, "1000");
  SetBit(bits, 4, false);
  EXPECT_EQ(bits, "01000");
  EXPECT_TRUE(GetBit("0101", 0));
  EXPECT_FALSE(GetBit("0101", 1));
  EXPECT_FALSE(GetBit("1", 5));

  std::string rest = "  1..2 ;  3..4;";
  EXPECT_EQ(SplitToken(rest, ";"), "1..2");
  EXPECT_EQ(rest, "3..4;");
  EXPECT_EQ(SplitToken(rest, ";"), "3..4");
  EXPECT_EQ(rest, "");
  rest = " last ";
  EXPECT_EQ(SplitToken(rest, ";"), "last");
  EXPECT_EQ(rest, "");

  EXPECT_EQ(CountLines(""), 1);
  EXPECT_EQ(CountLines("a\r\nb\r\n"), 3);
  EXPECT_EQ(CountLines("a\nb"), 1);
}
