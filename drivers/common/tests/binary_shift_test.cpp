// Bit shifts, the NaN test and the clearing helpers of every driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "drivers/common/binary_shift.h"
#include "testing/error_of.h"

namespace {

using DriverFramework::IsNaNOrInfinity;
using DriverFramework::BinaryShift::LShift;
using DriverFramework::BinaryShift::RShift;
using plat::Variant;
using testing_support::raised;

enum class Shift { Right, Left };
struct ShiftCase {
  const char* what;
  Shift shift;
  Variant value;
  std::int32_t n;
  Variant expected;
};

const ShiftCase kShifts[] = {
    {"integer -1 right by 1", Shift::Right, Variant(std::int16_t{-1}), 1,
     Variant(std::int16_t{32767})},
    {"integer -1 right by 15", Shift::Right, Variant(std::int16_t{-1}), 15,
     Variant(std::int16_t{1})},
    {"integer 3 right by 1 cuts", Shift::Right, Variant(std::int16_t{3}), 1,
     Variant(std::int16_t{1})},
    {"integer 5 right by 1 cuts", Shift::Right, Variant(std::int16_t{5}), 1,
     Variant(std::int16_t{2})},
    {"long -1 right by 31", Shift::Right, Variant(std::int32_t{-1}), 31, Variant(std::int32_t{1})},
    {"long max right by 31", Shift::Right, Variant(std::int32_t{2147483647}), 31,
     Variant(std::int32_t{0})},
    {"integer -1 left by 1", Shift::Left, Variant(std::int16_t{-1}), 1, Variant(std::int16_t{-2})},
    {"integer 16384 left into the sign", Shift::Left, Variant(std::int16_t{16384}), 1,
     Variant(std::int16_t{-32768})},
    {"integer 32767 left by 1", Shift::Left, Variant(std::int16_t{32767}), 1,
     Variant(std::int16_t{-2})},
    {"long 1 left by 31", Shift::Left, Variant(std::int32_t{1}), 31,
     Variant(std::int32_t{std::numeric_limits<std::int32_t>::min()})},
    {"byte 255 left loses its top bit", Shift::Left, Variant(std::uint8_t{255}), 1,
     Variant(std::uint8_t{254})},
    {"byte 255 right by 7", Shift::Right, Variant(std::uint8_t{255}), 7, Variant(std::uint8_t{1})},
    {"byte by its width", Shift::Left, Variant(std::uint8_t{1}), 8, Variant(std::uint8_t{0})},
    {"integer by its width", Shift::Right, Variant(std::int16_t{-1}), 16, Variant(std::int16_t{0})},
    {"long right by its width", Shift::Right, Variant(std::int32_t{-1}), 32,
     Variant(std::int32_t{0})},
    {"long left by its width gives the integer 0", Shift::Left, Variant(std::int32_t{-1}), 32,
     Variant(std::int16_t{0})},
    {"a negative count shifts the other way", Shift::Right, Variant(std::int16_t{1}), -3,
     Variant(std::int16_t{8})},
    {"a count of 0 gives a text back", Shift::Right, Variant(std::string("x")), 0,
     Variant(std::string("x"))},
    {"a count of 0 gives a double back", Shift::Left, Variant(2.5), 0, Variant(2.5)},
    {"a count of 0 gives Empty back", Shift::Left, Variant(), 0, Variant()},
};

TEST(BinaryShift, ShiftsThePatternAndKeepsTheType) {
  for (const ShiftCase& c : kShifts) {
    const Variant got = c.shift == Shift::Right ? RShift(c.value, c.n) : LShift(c.value, c.n);
    EXPECT_EQ(got.vt(), c.expected.vt()) << c.what;
    EXPECT_EQ(got.toText(), c.expected.toText()) << c.what;
  }
}

TEST(BinaryShift, OtherTypesFailWithTheSourceOfTheShiftThatTestedThem) {
  struct Case {
    Shift shift;
    Variant value;
    std::int32_t n;
    const char* source;
  };
  const Case cases[] = {
      {Shift::Right, Variant(2.0), 1, "BinaryShift.RShift"},
      {Shift::Left, Variant(std::string("1")), 1, "BinaryShift.LShift"},
      {Shift::Right, Variant(2.0), -3, "BinaryShift.LShift"},
      {Shift::Left, Variant(true), -1, "BinaryShift.RShift"},
      {Shift::Left, Variant(), 2, "BinaryShift.LShift"},
  };
  for (const Case& c : cases) {
    const plat::ComError e =
        raised([&] { c.shift == Shift::Right ? RShift(c.value, c.n) : LShift(c.value, c.n); });
    EXPECT_EQ(e.number(), plat::E_INVALIDARG);
    EXPECT_EQ(e.description(), "wrong data type");
    EXPECT_EQ(e.source(), c.source);
  }
  EXPECT_EQ(raised([] {
              RShift(Variant(std::int16_t{1}), std::numeric_limits<std::int32_t>::min());
            }).number(),
            plat::rt::Overflow);
}

TEST(FixedHelpers, NaNOrInfinityLooksAtTheExponentOnly) {
  EXPECT_TRUE(IsNaNOrInfinity(std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(IsNaNOrInfinity(-std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(IsNaNOrInfinity(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(IsNaNOrInfinity(-std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(IsNaNOrInfinity(std::numeric_limits<double>::max()));
  EXPECT_FALSE(IsNaNOrInfinity(0.0));
  EXPECT_FALSE(IsNaNOrInfinity(std::numeric_limits<double>::denorm_min()));
}

TEST(FixedHelpers, ClearingHelpersLeaveEveryBitFalse) {
  using namespace VXRHartTypes;
  auto v = create<_CVariable>();
  plat::ComPtr<_CVariableClass> vc = v->Class();
  for (int i = ddvCCorrection; i <= ddvCLocal; ++i)
    vc->ClassInfo(static_cast<enumDDVariableClassType>(i), true);
  v->Handling(ddvhTRead, true);
  v->Handling(ddvhTWrite, true);
  DriverFramework::ClearVariableClass(vc.get());
  DriverFramework::ClearVariableHandling(v.get());
  for (int i = ddvCCorrection; i <= ddvCLocal; ++i)
    EXPECT_FALSE(vc->ClassInfo(static_cast<enumDDVariableClassType>(i))) << i;
  EXPECT_FALSE(v->Handling(ddvhTRead));
  EXPECT_FALSE(v->Handling(ddvhTWrite));

  auto m = create<_CMethod>();
  plat::ComPtr<_CMethodClass> mc = m->Class();
  for (int i = ddmCCorrection; i <= ddmCService; ++i)
    mc->ClassInfo(static_cast<enumDDMethodClass>(i), true);
  DriverFramework::ClearMethodClass(mc.get());
  for (int i = ddmCCorrection; i <= ddmCService; ++i)
    EXPECT_FALSE(mc->ClassInfo(static_cast<enumDDMethodClass>(i))) << i;
}

}  // namespace
