// The significant digits of a double (what every number text is made of) worked out by whole
// numbers agree with those of the correctly rounded text, and the texts keep their forms.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"

using namespace plat;

namespace {

std::string shown(const detail::SignificantDigits& d) {
  return std::string(d.digit, static_cast<std::size_t>(d.count)) + "e" + std::to_string(d.exponent);
}

void expectSameDigits(double a, int significant) {
  EXPECT_EQ(shown(detail::significantDigits(a, significant)),
            shown(detail::significantDigitsByText(a, significant)))
      << std::hexfloat << a << " with " << significant << " digits";
}

// Values where rounding is decided at the edge: exact halves, carries into a new power of ten,
// powers of ten themselves, the ends of the doubles and the dates a save writes.
const std::vector<double> kEdgeValues = {
    0.5,
    1.5,
    2.5,
    0.125,
    0.1,
    0.2,
    0.1 + 0.2,
    1.0 / 3.0,
    2.0 / 3.0,
    1.0,
    10.0,
    1e14,
    1e15,
    1e16,
    1e-5,
    1e-11,
    1e-12,
    9.5,
    99.5,
    9.999999999999995,
    9.9999999999999995,
    0.9999999999999999,
    999999999999999.0,
    999999999999999.5,
    9999999999999998.0,
    123456789012345.5,
    123456789012345.25,
    12345678901234.5,
    1234567.5,
    0.30000000000000004,
    46375.5,
    46375.0 + 43201.0 / 86400.0,
    46375.0 + 1.0 / 86400.0,
    2.0 + 1.0 / 3.0,
    3.14159265358979,
    2.718281828459045,
    static_cast<double>(0.1f),
    static_cast<double>(3.4028235e38f),
    static_cast<double>(1.17549435e-38f),
    static_cast<double>(16777217.0f),
    static_cast<double>(0.3f),
    4503599627370496.5,
    9007199254740991.0,
    9007199254740993.0,
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::epsilon(),
    1e300,
    1e-300,
    5e-324,
};

TEST(NumberText, SignificantDigitsAgreeWithTheRoundedTextOnEdgeValues) {
  for (double a : kEdgeValues)
    for (int significant : {1, 2, 6, 7, 8, 14, 15, 16, 17}) expectSameDigits(a, significant);
}

TEST(NumberText, SignificantDigitsAgreeWithTheRoundedTextOnManyValues) {
  // Random bit patterns over the whole range, values of a few digits with a half or so added,
  // and dates with a time of day: the kinds of value a text is made of.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 20000; ++i) {
    const double anyBits = std::bit_cast<double>(next() & 0x7FEFFFFFFFFFFFFFu);
    const double fewDigits =
        static_cast<double>(next() % 2000000) / 8.0 + static_cast<double>(next() % 3) * 0.5e-7;
    const double date = 36000.0 + static_cast<double>(next() % 20000) +
                        static_cast<double>(next() % 86400) / 86400.0;
    const double single =
        static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(next() & 0x7F7FFFFFu)));
    for (double a : {anyBits, fewDigits, date, single}) {
      if (a == 0) continue;
      expectSameDigits(a, 15);
      expectSameDigits(a, 7);
    }
    if (HasFailure()) return;
  }
}

TEST(NumberText, DoubleTextKeepsItsForms) {
  const Locale english = Locale::english();
  struct Case {
    double value;
    int significant;
    std::string_view text;
  };
  const Case cases[] = {
      {0.5, 15, "0.5"},
      {-2.5, 15, "-2.5"},
      {0.1 + 0.2, 15, "0.3"},
      {1.0 / 3.0, 15, "0.333333333333333"},
      {2.0 / 3.0, 15, "0.666666666666667"},
      {9.9999999999999995, 15, "10"},
      {999999999999999.0, 15, "999999999999999"},
      {999999999999999.5, 15, "1E+15"},
      {123456789012345.5, 15, "123456789012346"},
      {1e15, 15, "1E+15"},
      {1e-11, 15, "0.00000000001"},
      {1e-12, 15, "1E-12"},
      {46375.5, 15, "46375.5"},
      {46375.0 + 1.0 / 86400.0, 15, "46375.0000115741"},
      {static_cast<double>(0.1f), 7, "0.1"},
      {static_cast<double>(16777217.0f), 7, "1.677722E+07"},
      {1234567.5, 7, "1234568"},
      {std::numeric_limits<double>::max(), 15, "1.79769313486232E+308"},
      {5e-324, 15, "4.94065645841247E-324"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(detail::doubleText(c.value, c.significant, english), c.text) << c.text;
}

}  // namespace
