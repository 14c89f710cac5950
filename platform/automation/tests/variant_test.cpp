#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/automation/variant.h"
#include "testing/error_of.h"
#include "testing/locales.h"

using namespace plat;
using testing_support::errorOf;

namespace {

TEST(Variant, RoundsHalvesToEvenThenChecksTheRange) {
  EXPECT_EQ(Variant(2.5).toI2(), 2);
  EXPECT_EQ(Variant(3.5).toI2(), 4);
  EXPECT_EQ(Variant(-32768.5).toI2(), -32768);
  EXPECT_EQ(errorOf([] { Variant(32767.5).toI2(); }), rt::Overflow);
  EXPECT_EQ(errorOf([] { Variant("abc").toI4(); }), rt::TypeMismatch);
}

TEST(Variant, TextToNumberFollowsTheThreadLocale) {
  EXPECT_EQ(Variant("1,5").toR8(), 15.0);
  LocaleScope german(testing_support::germanLocale());
  EXPECT_EQ(Variant("1,5").toR8(), 1.5);
}

// A text read as a double gives the double nearest to its exact value, whichever way it
// takes: an exact decimal, a whole number or a real, with few or many digits, small or large
// powers of ten.
TEST(Variant, TextToR8IsTheNearestDouble) {
  struct Case {
    std::string text;
    std::string plain;  // the same number in the C library's syntax
  };
  const Case cases[] = {
      {"1234.5678", "1234.5678"},
      {"0.1", "0.1"},
      {"0.3", "0.3"},
      {"999999999999999", "999999999999999"},
      {"9007199254740993", "9007199254740993"},  // between two doubles: to the even one
      {"9007199254740993.5", "9007199254740993.5"},
      // A mantissa of 2^53 still is exact in a double; one more is not.
      {"0.9007199254740992", "0.9007199254740992"},
      {"0.9007199254740993", "0.9007199254740993"},
      {"0.9007199254740995", "0.9007199254740995"},
      {"0.12345678901234567", "0.12345678901234567"},
      // Powers of ten around the last one a double holds exactly (10^22).
      {"1.5E-21", "1.5e-21"},
      {"1.5E-22", "1.5e-22"},
      {"1.5E-23", "1.5e-23"},
      {"123456789012345E-22", "123456789012345e-22"},
      {"1234567890123456E-22", "1234567890123456e-22"},
      {"123456789012345E+22", "123456789012345e22"},
      {"123456789012345E+23", "123456789012345e23"},
      {"1E-30", "1e-30"},
      {"123456789012345E-35", "123456789012345e-35"},
      {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890"},
      {std::string(300, '7'), std::string(300, '7')},
      {"0." + std::string(200, '0') + "3", "3e-201"},
      // Subnormals and the ends of the range.
      {"4.9E-324", "4.9e-324"},
      {"2.2250738585072011E-308", "2.2250738585072011e-308"},
      {"1.7976931348623157E+308", "1.7976931348623157e308"},
      {"1E-400", "0"},
      // The local syntax around the digits.
      {" -1,234,567.25 ", "-1234567.25"},
      {"(1.5E-23)", "-1.5e-23"},
      {"$0.000000000000000000000000000001", "1e-30"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Variant(c.text).toR8(), std::strtod(c.plain.c_str(), nullptr)) << c.text;
  const std::string beyond[] = {"1.8E+308", "1E+309", "17976931348623159" + std::string(292, '0')};
  for (const std::string& text : beyond)
    EXPECT_EQ(errorOf([&] { Variant(text).toR8(); }), rt::Overflow) << text;
}

}  // namespace

namespace {

// A text only this variant holds is set in place to any text, its own included (a part of it
// read before it is overwritten), and keeps its room where the new text fits; a shared, null
// or non-text variant is left as it was.
TEST(Variant, AUniqueTextIsSetInPlaceFromAnyTextItsOwnIncluded) {
  Variant v(std::string("[ IDDKernel_GetVariable\r\n> Def: Definition{Name:tag}"));
  const std::size_t room = v.uniqueTextCapacity();
  struct Case {
    std::size_t from, length;
    const char* expected;
  };
  // Each case sets the text to a part of what the one before left.
  const Case cases[] = {
      {0, 23, "[ IDDKernel_GetVariable"},
      {2, 21, "IDDKernel_GetVariable"},
      {10, 11, "GetVariable"},
      {0, 11, "GetVariable"},
      {3, 0, ""},
  };
  for (const Case& c : cases) {
    const std::string_view own = std::string_view(v.str()).substr(c.from, c.length);
    ASSERT_TRUE(v.setUniqueText(own)) << c.expected;
    EXPECT_EQ(v.str(), c.expected);
    EXPECT_EQ(v.uniqueTextCapacity(), room) << c.expected;
  }
  const std::string longer(room + 10, 'x');
  ASSERT_TRUE(v.setUniqueText(longer));
  EXPECT_EQ(v.str(), longer);
  const Variant shared = v;
  EXPECT_FALSE(v.setUniqueText("other"));
  EXPECT_EQ(v.str(), longer);
  Variant number(std::int32_t(5));
  EXPECT_FALSE(number.setUniqueText("text"));
  EXPECT_EQ(number.vt(), VT_I4);
  Variant null = Variant::nullString();
  EXPECT_FALSE(null.setUniqueText("text"));
  EXPECT_TRUE(null.isNullString());
}

// A text handed over as a temporary is taken over whole (NULs and all); a named one is copied
// and stays as it was.
TEST(Variant, TextsAreTakenOverOrCopiedAsTheyAreHandedOver) {
  const std::string text = std::string("long text beyond the small buffer \0 and on", 43);
  std::string kept = text;
  const Variant copied(kept);
  EXPECT_EQ(kept, text);
  const Variant taken{std::string(text)};
  std::string moved = text;
  const Variant fromMoved(std::move(moved));
  for (const Variant* v : {&copied, &taken, &fromMoved}) {
    EXPECT_EQ(v->vt(), VT_BSTR);
    EXPECT_EQ(v->str(), text);
    EXPECT_FALSE(v->isNullString());
  }
  EXPECT_EQ(Variant(std::string()).str(), "");
  EXPECT_FALSE(Variant(std::string()).isNullString());
}

TEST(Variant, ArraysKeepBoundsOrderAndValueSemantics) {
  Variant a = Variant::array2(VT_I4, 1, 2, -1, 3);  // (1 To 2, -1 To 1)
  SafeArray& arr = a.arrayForWrite();
  EXPECT_EQ(arr.dims(), 2);
  EXPECT_EQ(arr.lower(2), -1);
  EXPECT_EQ(arr.upper(2), 1);
  arr.put(2, -1, Variant("7"));  // coerced to the element type
  arr.put(1, 0, Variant(5));
  EXPECT_EQ(arr.get(2, -1).vt(), VT_I4);
  EXPECT_EQ(arr.at(1).toI4(), 7);  // the first index varies fastest
  EXPECT_EQ(arr.at(2).toI4(), 5);
  EXPECT_EQ(errorOf([&] { arr.get(3, 0); }), rt::SubscriptOutOfRange);
  EXPECT_EQ(errorOf([&] { arr.get(1); }), rt::SubscriptOutOfRange);

  Variant copy = a;  // shares until written
  copy.arrayForWrite().put(1, -1, Variant(99));
  EXPECT_EQ(a.array().get(1, -1).toI4(), 0);
  EXPECT_EQ(copy.array().get(1, -1).toI4(), 99);

  const std::uint8_t raw[] = {1, 2, 255};
  Variant b = Variant::bytes(raw, 3);
  EXPECT_EQ(b.vt(), VT_ARRAY | VT_UI1);
  EXPECT_EQ(b.array().bytes()[2], 255);
  EXPECT_EQ(errorOf([&] { b.arrayForWrite().put(0, Variant(256)); }), rt::Overflow);
}

TEST(Variant, ReferencesWriteThroughToTheCallersVariable) {
  std::int16_t i = 1;
  Variant r = Variant::byRef(&i);
  EXPECT_EQ(r.deref().vt(), VT_I2);
  r.assign(Variant(2.5));
  EXPECT_EQ(i, 2);
  EXPECT_EQ(errorOf([&] { r.assign(Variant(40000)); }), rt::Overflow);
  EXPECT_EQ(i, 2);
  Variant target = Variant("x");
  Variant rv = Variant::byRef(&target);
  rv.assign(Variant(3.0));
  EXPECT_EQ(target.vt(), VT_R8);
  EXPECT_EQ(rv.toI4(), 3);
}

TEST(Variant, StaysSmallAndTextCopiesShareTheBlock) {
  EXPECT_EQ(sizeof(Variant), 16u);
  Variant s("abc");
  Variant t = s;
  EXPECT_EQ(&s.str(), &t.str());
  EXPECT_TRUE(Variant::nullString().isNullString());
  EXPECT_EQ(Variant::nullString().changeType(VT_BSTR).isNullString(), false);
}

TEST(Variant, ComparisonRules) {
  EXPECT_EQ(compare(Variant(), Variant(0)), VarCmp::Eq);
  EXPECT_EQ(compare(Variant(), Variant("")), VarCmp::Eq);
  EXPECT_EQ(compare(Variant::null(), Variant(1)), VarCmp::Null);
  EXPECT_EQ(compare(Variant(std::int16_t{1}), Variant(1.0)), VarCmp::Eq);
  EXPECT_EQ(compare(Variant("abc"), Variant("ABC"), NORM_IGNORECASE), VarCmp::Eq);
  EXPECT_EQ(compare(Variant("abc"), Variant("ABC")), VarCmp::Gt);
}

TEST(Variant, ValuesOfOneScalarTypeCompareAsThroughAReference) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    Variant a, b;
    VarCmp want;
  } cases[] = {
      {Variant(), Variant(), VarCmp::Eq},
      {Variant(true), Variant(false), VarCmp::Lt},
      {Variant(false), Variant(true), VarCmp::Gt},
      {Variant(true), Variant(true), VarCmp::Eq},
      {Variant(std::int16_t{-3}), Variant(std::int16_t{2}), VarCmp::Lt},
      {Variant(std::int16_t{7}), Variant(std::int16_t{7}), VarCmp::Eq},
      {Variant(std::int32_t{-2147483647 - 1}), Variant(std::int32_t{2147483647}), VarCmp::Lt},
      {Variant(std::int32_t{5}), Variant(std::int32_t{4}), VarCmp::Gt},
      {Variant(1.1f), Variant(1.1f), VarCmp::Eq},
      {Variant(-1.5f), Variant(2.0f), VarCmp::Lt},
      {Variant(std::numeric_limits<float>::quiet_NaN()), Variant(1.0f), VarCmp::Eq},
      {Variant(static_cast<float>(inf)), Variant(3.0e38f), VarCmp::Gt},
      {Variant(1.5), Variant(2.5), VarCmp::Lt},
      {Variant(-0.0), Variant(0.0), VarCmp::Eq},
      {Variant(nan), Variant(2.0), VarCmp::Eq},
      {Variant(2.0), Variant(nan), VarCmp::Eq},
      {Variant(-inf), Variant(-1.0e308), VarCmp::Lt},
      {Variant::date(-1.5), Variant::date(-1.25), VarCmp::Lt},
      {Variant::date(40000.5), Variant::date(40000.5), VarCmp::Eq},
  };
  int at = 0;
  for (auto& c : cases) {
    const std::string shown = "case " + std::to_string(at++);
    EXPECT_EQ(compare(c.a, c.b), c.want) << shown;
    EXPECT_EQ(compare(c.b, c.a), compare(Variant::byRef(&c.b), c.a)) << shown;
    EXPECT_EQ(compare(c.a, c.b), compare(Variant::byRef(&c.a), Variant::byRef(&c.b))) << shown;
  }
}

TEST(Variant, ExactNumbersCompareByValueWhateverTheirScales) {
  auto dec = [](const char* text) { return Variant(text).changeType(VT_DECIMAL); };
  const Variant tiny = dec("0.1234567890123456789012345678");  // scale 28
  struct Case {
    Variant a, b;
    VarCmp want;
  } cases[] = {
      {dec("123456789012"), tiny, VarCmp::Gt},
      {tiny, dec("123456789012"), VarCmp::Lt},
      {Variant(100000000000LL), tiny, VarCmp::Gt},
      {dec("-79228162514264337593543950335"), dec("-0.0000000000000000000000000001"), VarCmp::Lt},
      {dec("79228162514264337593543950335"), dec("7922816251426433759354395033.5"), VarCmp::Gt},
      {Variant::currency(10000), dec("1.0000000000000000000000000001"), VarCmp::Lt},
      {dec("1.50"), Variant::currency(15000), VarCmp::Eq},
      {dec("-2.5"), dec("-2.50000000000000000000000000"), VarCmp::Eq},
  };
  for (const auto& c : cases)
    EXPECT_EQ(compare(c.a, c.b), c.want) << c.a.toText() << " vs " << c.b.toText();
}

TEST(Variant, DatesAndBooleans) {
  EXPECT_EQ(Variant::date(-1.5).toText(), "12/29/1899 12:00:00 PM");
  EXPECT_EQ(Variant("12/29/1899 12:00").toDate(), -1.5);
  EXPECT_EQ(Variant(true).toI4(), -1);
  EXPECT_TRUE(Variant("0.1").toBool());
  EXPECT_FALSE(Variant("false").toBool());
  EXPECT_EQ(errorOf([] { Variant("maybe").toBool(); }), rt::TypeMismatch);
  EXPECT_EQ(errorOf([] { Variant::null().toI4(); }), rt::InvalidUseOfNull);
  EXPECT_EQ(errorOf([] { Variant::null().changeType(VT_I4); }), rt::TypeMismatch);
  EXPECT_EQ(Variant("&H8002").toI4(), -32766);
  EXPECT_EQ(Variant("(12)").toI4(), -12);
  EXPECT_EQ(Variant(" $1,234.5 ").toR8(), 1234.5);
  EXPECT_EQ(Variant(Currency{25000}).toI4(), 2);  // 2.5 -> 2
  EXPECT_EQ(Variant(Currency{35000}).toI4(), 4);  // 3.5 -> 4
}

}  // namespace

TEST(VariantR4, SingleKeepsItsExactBitsThroughToR4) {
  const std::uint32_t hartNaN = 0x7FA00000u;
  float f;
  std::memcpy(&f, &hartNaN, sizeof f);
  float back = plat::Variant(f).toR4();
  std::uint32_t bits;
  std::memcpy(&bits, &back, sizeof bits);
  EXPECT_EQ(bits, hartNaN);
  float target = f;
  float viaRef = plat::Variant::byRef(&target).toR4();
  std::memcpy(&bits, &viaRef, sizeof bits);
  EXPECT_EQ(bits, hartNaN);
}
