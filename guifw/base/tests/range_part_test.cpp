// The ranges of a range display control: the type bounds, the ranges the SDK manager delivers
// and their pairing, membership, and the check of value texts by data type (numbers in the
// user's notation, decimal and hexadecimal integers, dates, texts and their lengths).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/range_part.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"

namespace guifw_base_testing {
namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
using GuiFrameworkBase::CEnumParameterInfo;
using GuiFrameworkBase::LibraryShare;
using GuiFrameworkBase::RangePart;
using plat::Variant;

// A control's parameter information of a data type with its range part, the type's bounds set.
struct RangeBench {
  explicit RangeBench(guixml::VarType type) {
    info.m_eVarType = type;
    range.SetTypeBounds(type);
  }
  LibraryShare share;
  CEnumParameterInfo info{share};
  RangePart range{info};
};

Variant ends(const std::vector<Variant>& items, std::int32_t lower = 0) {
  Variant out = Variant::array(plat::VT_VARIANT, lower, static_cast<std::uint32_t>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i)
    out.arrayForWrite().put(lower + static_cast<std::int32_t>(i), items[i]);
  return out;
}

// The pairs of the three arrays as texts ("f 1..2", "s 5..10", "u 0..100").
std::vector<std::string> pairsOf(const RangePart& r) {
  std::vector<std::string> out;
  auto text = [](double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return std::string(buffer);
  };
  for (const auto& p : r.m_doubleRanges) out.push_back("f " + text(p.lower) + ".." + text(p.upper));
  for (const auto& p : r.m_longRanges)
    out.push_back("s " + std::to_string(p.lower) + ".." + std::to_string(p.upper));
  for (const auto& p : r.m_ulongRanges)
    out.push_back("u " + std::to_string(p.lower) + ".." + std::to_string(p.upper));
  return out;
}

TEST(RangePart, TypeBoundsAreWrittenForTheTypesFamilyOnly) {
  struct Case {
    guixml::VarType type;
    double lower, upper;
    std::int32_t longLower, longUpper;
    std::uint32_t ulongLower, ulongUpper;
  } cases[] = {
      {guixml::TYPE_DD_FLOAT, -3.4028234663853E+38, 3.4028234663853E+38, -1, -1, 7, 7},
      {guixml::TYPE_DD_DOUBLE, -1.7976931348623157E+308, 1.7976931348623157E+308, -1, -1, 7, 7},
      {guixml::TYPE_DD_INT16_FP, -1.7976931348623157E+308, 1.7976931348623157E+308, -1, -1, 7, 7},
      {guixml::TYPE_DD_UINT32_FP, -1.7976931348623157E+308, 1.7976931348623157E+308, -1, -1, 7, 7},
      {guixml::TYPE_DD_INT8, -1, -1, -128, 127, 7, 7},
      {guixml::TYPE_DD_INT16, -1, -1, -32768, 32767, 7, 7},
      {guixml::TYPE_DD_INT24, -1, -1, -8388608, 8388607, 7, 7},
      {guixml::TYPE_DD_INT32, -1, -1, INT32_MIN, INT32_MAX, 7, 7},
      {guixml::TYPE_DD_UINT8, -1, -1, -1, -1, 0, 255},
      {guixml::TYPE_DD_UINT16, -1, -1, -1, -1, 0, 65535},
      {guixml::TYPE_DD_INDEX, -1, -1, -1, -1, 0, 65535},
      {guixml::TYPE_DD_UINT24, -1, -1, -1, -1, 0, 16777215},
      {guixml::TYPE_DD_UINT32, -1, -1, -1, -1, 0, UINT32_MAX},
      {guixml::TYPE_DD_ULONG, -1, -1, -1, -1, 0, UINT32_MAX},
      {guixml::TYPE_DD_VISIBLE_STR, -1, -1, -1, -1, 7, 7},
      {guixml::TYPE_DD_PASSWORD, -1, -1, -1, -1, 7, 7},
      {guixml::TYPE_DD_ENUM8, -1, -1, -1, -1, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    LibraryShare share;
    CEnumParameterInfo info(share);
    RangePart r(info);
    EXPECT_EQ(r.m_dUpperBound, 0.0);  // zero until set
    r.m_dLowerBound = r.m_dUpperBound = -1;
    r.m_lLowerBound = r.m_lUpperBound = -1;
    r.m_ulLowerBound = r.m_ulUpperBound = 7;
    r.SetTypeBounds(c.type);
    EXPECT_EQ(r.m_dLowerBound, c.lower);
    EXPECT_EQ(r.m_dUpperBound, c.upper);
    EXPECT_EQ(r.m_lLowerBound, c.longLower);
    EXPECT_EQ(r.m_lUpperBound, c.longUpper);
    EXPECT_EQ(r.m_ulLowerBound, c.ulongLower);
    EXPECT_EQ(r.m_ulUpperBound, c.ulongUpper);
  }
  EXPECT_EQ(3.4028234663853E+38, 340282346638530000000000000000000000000.0);
}

TEST(RangePart, RangesArePairsOfLimitsThatReplaceTheTypesFamilyOnly) {
  const Variant table = Variant::array2(plat::VT_VARIANT, 0, 2, 0, 2);
  // Every family holds the pair 9..9 before; the lists show the floating, signed and unsigned
  // pairs after.
  struct Case {
    const char* what;
    guixml::VarType type;
    Variant ranges;
    std::vector<std::string> pairs;
  } cases[] = {
      {"an empty lower limit is the type bound",
       guixml::TYPE_DD_UINT8,
       ends({Variant(), Variant(100)}),
       {"f 9..9", "s 9..9", "u 0..100"}},
      {"two empty limits are skipped",
       guixml::TYPE_DD_INT32,
       ends({Variant(), Variant(), Variant(5), Variant(10)}),
       {"f 9..9", "s 5..10", "u 9..9"}},
      {"an empty upper limit of a float",
       guixml::TYPE_DD_FLOAT,
       ends({Variant(-1.5), Variant()}),
       {"f -1.5..3.4028234663853e+38", "s 9..9", "u 9..9"}},
      {"a text length: 0 and the longest text by default",
       guixml::TYPE_DD_VISIBLE_STR,
       ends({Variant(1), Variant()}),
       {"f 9..9", "s 9..9", "u 1..8192"}},
      {"no pair of a text length: none",
       guixml::TYPE_DD_PASSWORD,
       ends({Variant(), Variant()}),
       {"f 9..9", "s 9..9"}},
      {"a limit that does not convert is 0",
       guixml::TYPE_DD_INT16,
       ends({Variant("x"), Variant(5.4)}),
       {"f 9..9", "s 0..5", "u 9..9"}},
      {"a limit beyond the type is 0",
       guixml::TYPE_DD_UINT16,
       ends({Variant(-1), Variant(9)}),
       {"f 9..9", "s 9..9", "u 0..9"}},
      {"pairs in their order, one turned round kept",
       guixml::TYPE_DD_DOUBLE,
       ends({Variant(1), Variant(3), Variant(7), Variant(4)}),
       {"f 1..3", "f 7..4", "s 9..9", "u 9..9"}},
      {"indexes from 0 whatever the lower bound: index 0 fails and moves the pairing on",
       guixml::TYPE_DD_INT8_FP,
       ends({Variant(1), Variant(2), Variant(3), Variant(4)}, 1),
       {"f 1..2", "f 3..4", "s 9..9", "u 9..9"}},
      {"an upper limit that cannot be read moves two on",
       guixml::TYPE_DD_DOUBLE,
       ends({Variant(1), Variant(2), Variant(3)}),
       {"f 1..2", "s 9..9", "u 9..9"}},
      {"a table's elements do not read with one index",
       guixml::TYPE_DD_DOUBLE,
       table,
       {"s 9..9", "u 9..9"}},
      {"a type of no family keeps every pair",
       guixml::TYPE_DD_ENUM8,
       ends({Variant(1), Variant(2)}),
       {"f 9..9", "s 9..9", "u 9..9"}},
      {"no list changes nothing",
       guixml::TYPE_DD_DOUBLE,
       Variant(5),
       {"f 9..9", "s 9..9", "u 9..9"}},
      {"a list of numbers is no list of VARIANTs",
       guixml::TYPE_DD_INT8,
       Variant::array(plat::VT_I4, 0, 2),
       {"f 9..9", "s 9..9", "u 9..9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RangeBench b(c.type);
    b.range.m_doubleRanges = {{9, 9}};
    b.range.m_longRanges = {{9, 9}};
    b.range.m_ulongRanges = {{9, 9}};
    b.range.SetRange(c.ranges);
    EXPECT_EQ(pairsOf(b.range), c.pairs);
    EXPECT_EQ(b.range.m_bRangesSet, 1);
  }
  // A second list for a double replaces its floating pairs only.
  RangeBench b(guixml::TYPE_DD_DOUBLE);
  b.range.m_longRanges = {{-1, 1}};
  b.range.SetRange(ends({Variant(1), Variant(2)}));
  b.range.SetRange(ends({Variant(3), Variant(4)}));
  EXPECT_EQ(pairsOf(b.range), (std::vector<std::string>{"f 3..4", "s -1..1"}));
}

TEST(RangePart, AValueIsInRangesWhenNoneAreKeptOrOneHoldsIt) {
  RangeBench b(guixml::TYPE_DD_DOUBLE);
  EXPECT_EQ(b.range.IsInDoubleRanges(1E300), 1);
  EXPECT_EQ(b.range.IsInDoubleRanges(std::nan("")), 1);
  b.range.m_doubleRanges = {{1, 3}, {10, 20}, {7, 4}};
  b.range.m_longRanges = {{-5, -1}};
  b.range.m_ulongRanges = {{4000000000u, 4294967295u}};
  const std::pair<double, std::int32_t> cases[] = {{2, 1}, {15, 1}, {1, 1}, {20, 1},
                                                   {5, 0}, {25, 0}, {6, 0}};
  for (const auto& [value, in] : cases) EXPECT_EQ(b.range.IsInDoubleRanges(value), in) << value;
  EXPECT_EQ(b.range.IsInDoubleRanges(std::nan("")), 0);
  EXPECT_EQ(b.range.IsInLongRanges(-3), 1);
  EXPECT_EQ(b.range.IsInLongRanges(3), 0);
  EXPECT_EQ(b.range.IsInULongRanges(4100000000u), 1);  // compared unsigned
  EXPECT_EQ(b.range.IsInULongRanges(5), 0);
}

struct CheckCase {
  guixml::VarType type;
  std::string text;
  bool passes;
};

void expectChecks(const RangePart& range, CEnumParameterInfo& info,
                  const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    info.m_eVarType = c.type;
    EXPECT_EQ(range.CheckValue(c.text, range.m_nMaxTextLength), c.passes)
        << c.type << " '" << (c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text) << "'";
  }
}

TEST(RangeCheck, FloatingTextsInTheUsersNotationWithinBoundsAndRanges) {
  RangeBench b(guixml::TYPE_DD_FLOAT);
  expectChecks(b.range, b.info,
               {
                   {guixml::TYPE_DD_FLOAT, "1.5", true},
                   {guixml::TYPE_DD_FLOAT, " 1.5 ", true},
                   {guixml::TYPE_DD_FLOAT, "3.5E+38", false},
                   {guixml::TYPE_DD_FLOAT, "+INF", false},
                   {guixml::TYPE_DD_FLOAT, "-3.4E+38", true},
                   {guixml::TYPE_DD_FLOAT, "1,234.5", true},
                   {guixml::TYPE_DD_FLOAT, "0.0", true},
                   {guixml::TYPE_DD_FLOAT, "-0", true},
                   {guixml::TYPE_DD_FLOAT, "+0.5", true},
                   {guixml::TYPE_DD_FLOAT, ".0", false},
                   {guixml::TYPE_DD_FLOAT, "-.0", false},
                   {guixml::TYPE_DD_FLOAT, ".5", true},
                   {guixml::TYPE_DD_FLOAT, "abc", false},
                   {guixml::TYPE_DD_FLOAT, "1.2.3", false},
                   {guixml::TYPE_DD_FLOAT, "E5", false},
                   {guixml::TYPE_DD_FLOAT, "1E5E2", false},
                   {guixml::TYPE_DD_FLOAT, "1E5+", false},
                   {guixml::TYPE_DD_FLOAT, "1E5", true},
                   {guixml::TYPE_DD_FLOAT, "1e-5", true},
                   {guixml::TYPE_DD_FLOAT, "-1.5E+3", true},
                   {guixml::TYPE_DD_FLOAT, "", false},
                   {guixml::TYPE_DD_FLOAT, "1.5x", false},
                   {guixml::TYPE_DD_FLOAT, "+inf", false},
                   {guixml::TYPE_DD_FLOAT, "1e999", false},
                   {guixml::TYPE_DD_FLOAT,
                    "1\xC2\xA0"
                    "5",
                    false},
                   {guixml::TYPE_DD_DOUBLE, "1e308", false},  // the float's bounds are those set
               });
  b.range.SetTypeBounds(guixml::TYPE_DD_DOUBLE);
  expectChecks(b.range, b.info,
               {{guixml::TYPE_DD_DOUBLE, "1e308", true}, {guixml::TYPE_DD_DOUBLE, "1e309", false}});
  // Once ranges arrived the type bounds no longer apply.
  b.info.m_eVarType = guixml::TYPE_DD_FLOAT;
  b.range.SetRange(ends({}));
  expectChecks(b.range, b.info,
               {
                   {guixml::TYPE_DD_FLOAT, "+INF", true},
                   {guixml::TYPE_DD_FLOAT, "IEEE: -INFINITE", true},
                   {guixml::TYPE_DD_FLOAT, "-INF", true},
                   {guixml::TYPE_DD_FLOAT, "IEEE: +INFINITE", true},
                   {guixml::TYPE_DD_FLOAT, "3.5E+38", true},
                   {guixml::TYPE_DD_FLOAT, "ieee: +infinite", false},
               });
  b.range.SetRange(ends({Variant(0), Variant(100)}));
  expectChecks(b.range, b.info,
               {{guixml::TYPE_DD_FLOAT, "+INF", false},
                {guixml::TYPE_DD_FLOAT, "100", true},
                {guixml::TYPE_DD_FLOAT, "100.5", false}});
  // Any argument sets the flag: no bounds apply from then on.
  RangeBench late(guixml::TYPE_UNKNOWN);
  late.info.m_eVarType = guixml::TYPE_DD_FLOAT;
  late.range.SetRange(Variant(3));
  expectChecks(late.range, late.info, {{guixml::TYPE_DD_FLOAT, "1e300", true}});
}

TEST(RangeCheck, TheUsersSeparatorsDecideTheFloatingSyntax) {
  plat::LocaleScope german(testing_support::germanLocale());
  RangeBench b(guixml::TYPE_DD_FLOAT);
  expectChecks(b.range, b.info,
               {{guixml::TYPE_DD_FLOAT, "1,5", true},
                {guixml::TYPE_DD_FLOAT, "1.5", false},
                {guixml::TYPE_DD_FLOAT, "1.234,5", true},
                {guixml::TYPE_DD_FLOAT, "-1,5e3", true}});
  b.range.SetRange(ends({Variant(1234.0), Variant(1234.5)}));
  expectChecks(
      b.range, b.info,
      {{guixml::TYPE_DD_FLOAT, "1.234,5", true}, {guixml::TYPE_DD_FLOAT, "1.234,6", false}});
  plat::LocaleScope russian(testing_support::russianLocale());
  RangeBench r(guixml::TYPE_DD_DOUBLE);
  expectChecks(r.range, r.info,
               {{guixml::TYPE_DD_DOUBLE,
                 "1\xC2\xA0"
                 "234,5",
                 true},
                {guixml::TYPE_DD_DOUBLE, "1.5", false}});
}

TEST(RangeCheck, IntegerTextsDecimalThenHexadecimalWithinTheTypeBoundsAlways) {
  RangeBench b(guixml::TYPE_DD_INT8);
  const std::string long175 = std::string(174, '0') + "1", long176 = "0" + long175;
  expectChecks(b.range, b.info,
               {
                   {guixml::TYPE_DD_INT8, "127", true},
                   {guixml::TYPE_DD_INT8, "128", false},
                   {guixml::TYPE_DD_INT8, "-128", true},
                   {guixml::TYPE_DD_INT8, "-129", false},
                   {guixml::TYPE_DD_INT8, "7F", true},
                   {guixml::TYPE_DD_INT8, "0x10", true},
                   {guixml::TYPE_DD_INT8, "-0x10", true},
                   {guixml::TYPE_DD_INT8, "", false},
                   {guixml::TYPE_DD_INT8, " 5\t", true},
                   {guixml::TYPE_DD_INT8, "5 x", false},
                   {guixml::TYPE_DD_INT8, "0", true},
                   {guixml::TYPE_DD_INT8, "0x", false},
                   {guixml::TYPE_DD_INT8, "x", false},
                   {guixml::TYPE_DD_INT8, "-", false},
                   {guixml::TYPE_DD_INT8, "1.5", false},
                   {guixml::TYPE_DD_INT8, "abc", false},  // 2748
                   {guixml::TYPE_DD_INT8, long175, true},
                   {guixml::TYPE_DD_INT8, long176, false},
               });
  b.range.SetTypeBounds(guixml::TYPE_DD_INT32);
  b.range.SetRange(ends({Variant(-10), Variant(10)}));
  b.info.m_eVarType = guixml::TYPE_DD_INT32;
  expectChecks(b.range, b.info,
               {{guixml::TYPE_DD_INT32, "-10", true},
                {guixml::TYPE_DD_INT32, "11", false},
                {guixml::TYPE_DD_INT32, "A", true}});  // hexadecimal 10
  RangeBench s(guixml::TYPE_DD_INT32);
  expectChecks(s.range, s.info,
               {{guixml::TYPE_DD_INT32, "99999999999", true},  // saturates
                {guixml::TYPE_DD_INT32, "-99999999999", true}});

  RangeBench u(guixml::TYPE_DD_UINT8);
  expectChecks(u.range, u.info,
               {
                   {guixml::TYPE_DD_UINT8, "255", true},
                   {guixml::TYPE_DD_UINT8, "256", false},
                   {guixml::TYPE_DD_UINT8, "-1", false},
                   {guixml::TYPE_DD_UINT8, "FF", true},
                   {guixml::TYPE_DD_UINT8, "", false},
                   {guixml::TYPE_DD_UINT8, "00000000001", true},
                   {guixml::TYPE_DD_UINT8, "000000000001", false},
               });
  RangeBench w(guixml::TYPE_DD_UINT32);
  expectChecks(w.range, w.info,
               {
                   {guixml::TYPE_DD_UINT32, "-1", true},  // 4294967295
                   {guixml::TYPE_DD_UINT32, "4294967295", true},
                   {guixml::TYPE_DD_UINT32, "99999999999", true},  // saturates, 11 characters
                   {guixml::TYPE_DD_UINT32, "0xFFFFFFFF", true},
                   {guixml::TYPE_DD_UINT32, "-0x1", true},
               });
  w.range.SetRange(ends({Variant(), Variant(4294967294.0)}));
  expectChecks(w.range, w.info,
               {{guixml::TYPE_DD_UINT32, "-1", false}, {guixml::TYPE_DD_UINT32, "-2", true}});
}

TEST(RangeCheck, DatesTextsAndTypesWithoutACheck) {
  RangeBench b(guixml::TYPE_DD_DATE);
  const std::string packed8192(8192, 'A'), packed8193(8193, 'A');
  expectChecks(
      b.range, b.info,
      {
          {guixml::TYPE_DD_DATE, "29.02.2000", true},
          {guixml::TYPE_DD_DATE, "1.1.1900", true},
          {guixml::TYPE_DD_DATE, "02/29/2004", true},
          {guixml::TYPE_DD_DATE, "12-31-2155", true},
          {guixml::TYPE_DD_DATE, "29.02.1900", false},
          {guixml::TYPE_DD_DATE, "31.04.2001", false},
          {guixml::TYPE_DD_DATE, "01.01.2156", false},
          {guixml::TYPE_DD_DATE, "2004-02-29", false},
          {guixml::TYPE_DD_DATE, "31.12.1899", false},
          {guixml::TYPE_DD_DATE, "1.1", false},
          {guixml::TYPE_DD_DATE, "", false},
          {guixml::TYPE_DD_DATE, "1.x.2000", false},
          {guixml::TYPE_DD_DATE, ".1.1.2000", false},
          {guixml::TYPE_DD_DATE, "1..2000", false},
          {guixml::TYPE_DD_DATE, "1.1.99999999999", false},
          {guixml::TYPE_DD_DATE, "29/02/2004", false},  // the slash order is month, day, year
          {guixml::TYPE_DD_VISIBLE_STR_PACKED, "ABC 123", true},
          {guixml::TYPE_DD_VISIBLE_STR_PACKED, "abc", false},
          {guixml::TYPE_DD_VISIBLE_STR_PACKED, "_@ ?", true},
          {guixml::TYPE_DD_VISIBLE_STR_PACKED, "\xC3\x84", false},
          {guixml::TYPE_DD_VISIBLE_STR_PACKED, packed8192, true},
          {guixml::TYPE_DD_VISIBLE_STR_PACKED, packed8193, false},
          {guixml::TYPE_DD_VISIBLE_STR, "any text \xC3\xA4", true},
          {guixml::TYPE_DD_PASSWORD, "", true},
          {guixml::TYPE_DD_ENUM8, "anything", true},
          {guixml::TYPE_DD_TIME, "25:99", true},
          {guixml::TYPE_DD_BITSTRING, "", true},
          {guixml::TYPE_UNKNOWN, "x", true},
          {static_cast<guixml::VarType>(43), "x", true},
      });
  // A text's length against its ranges, in characters.
  b.info.m_eVarType = guixml::TYPE_DD_VISIBLE_STR;
  b.range.SetRange(ends({Variant(1), Variant(3)}));
  expectChecks(b.range, b.info,
               {{guixml::TYPE_DD_VISIBLE_STR, "", false},
                {guixml::TYPE_DD_VISIBLE_STR, "\xC3\xA4\xC3\xB6\xC3\xBC", true},
                {guixml::TYPE_DD_VISIBLE_STR, "abcd", false}});
  EXPECT_FALSE(b.range.CheckValue("abc", 2));  // the caller's limit
}

TEST(RangeCheck, TheConversionsReadWholeTexts) {
  struct Case {
    const char* text;
    std::int32_t dbl, lng, ulng;
    double dv;
    std::int32_t lv;
    std::uint32_t uv;
  } cases[] = {
      {"12", 1, 1, 1, 12, 12, 12},
      {" \t-7 ", 1, 1, 1, -7, -7, 4294967289u},
      {"0", 1, 1, 1, 0, 0, 0},
      {"ff", 0, 1, 1, 0, 255, 255},
      {"0x1F", 0, 1, 1, 0, 31, 31},
      {"1e3", 1, 1, 1, 1000, 483, 483},  // hexadecimal 1E3
      {"2147483648", 1, 1, 1, 2147483648.0, INT32_MAX, 2147483648u},
      {"-99999999999", 1, 1, 1, -99999999999.0, INT32_MIN, UINT32_MAX},
      {"\n5", 1, 1, 1, 5, 5, 5},
      {"", 0, 0, 0, 0, 0, 0},
      {"- 1", 0, 0, 0, 0, 0, 0},
      {"1 2", 0, 0, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double d = -1;
    std::int32_t l = -1;
    std::uint32_t u = 1;
    EXPECT_EQ(RangePart::ScanDouble(c.text, &d), c.dbl);
    EXPECT_EQ(RangePart::ScanLong(c.text, &l), c.lng);
    EXPECT_EQ(RangePart::ScanULong(c.text, &u), c.ulng);
    EXPECT_EQ(d, c.dv);
    EXPECT_EQ(l, c.lv);
    EXPECT_EQ(u, c.uv);
  }
  std::int32_t day = 0, month = 0, year = 0;
  EXPECT_TRUE(RangePart::ParseDate("02/29/2004", &day, &month, &year));
  EXPECT_EQ(std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year),
            "29.2.2004");
  for (const auto& [y, leap] :
       {std::pair{2000, true}, {1900, false}, {2004, true}, {2100, false}, {2001, false}})
    EXPECT_EQ(RangePart::IsValidDate(29, 2, y), leap) << y;
  EXPECT_FALSE(RangePart::IsValidDate(0, 1, 2000));
  EXPECT_FALSE(RangePart::IsValidDate(1, 13, 2000));
  EXPECT_FALSE(RangePart::IsValidDate(1, 1, -5));
  EXPECT_TRUE(RangePart::IsAllDigits(""));
  EXPECT_FALSE(RangePart::IsAllDigits("1 2"));
  EXPECT_TRUE(RangePart::IsPackedText(""));
  EXPECT_FALSE(RangePart::IsPackedText("\x1F"));
}

}  // namespace
}  // namespace guifw_base_testing
