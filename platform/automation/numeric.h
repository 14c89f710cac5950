// Internal helpers of the automation library: exact numbers, rounding, number text.
// Not part of the public API; only the number texts and the &H/&O literal reader (PLAT_API) are
// also used outside the library: by writers that need a number's text under a locale of their
// choice, and by readers of number literals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/locale.h"
#include "platform/automation/variant.h"

namespace plat::detail {

using i128 = __int128;
using u128 = unsigned __int128;

// Largest mantissa of a DECIMAL: 2^96 - 1.
inline constexpr u128 decMaxMantissa = (u128{1} << 96) - 1;
// The least double beyond every decimal: 2^96.
inline constexpr double decMaxDouble = 0x1p96;
static_assert(decMaxDouble == 79228162514264337593543950336.0);

u128 pow10u(int n);  // n in 0..38

inline u128 decMantissa(const Decimal& d) { return (u128{d.hi} << 64) | d.lo; }
Decimal makeDecimal(u128 mantissa, int scale, bool negative);  // mantissa must fit 96 bits

// Divides by 10^n rounding halves to even.
u128 divRoundEven(u128 v, int n);

// The significant digits (1..significant, at most 17) of a nonzero finite |x| as its text
// shows them: the exact binary value rounded at the last digit kept, halves away from zero;
// trailing zeros dropped.
struct SignificantDigits {
  char digit[20];    // '0'..'9', the first nonzero
  int count = 0;     // 1..significant
  int exponent = 0;  // the power of ten of the first digit
};
PLAT_API SignificantDigits significantDigits(double a, int significant);
// The same worked out from the correctly rounded text of one digit more (the way that takes any
// double; significantDigits takes it where whole numbers of 128 bits cannot hold the value).
PLAT_API SignificantDigits significantDigitsByText(double a, int significant);

// A Decimal from a double with 15 significant digits (a single: 7), as its text shows it; 6 on
// overflow.
Decimal decFromDouble(double x, int significant);
// Currency units (1/10000) of a double's exact binary value, rounded half to even; 6 beyond the
// currency range.
std::int64_t cyFromDouble(double x);
double decToDouble(const Decimal& d);
// A Decimal rounded to an integer (halves to even); nullopt when beyond 127 bits.
i128 decToInteger(const Decimal& d);

// Number text under the locale: R8 with 15 significant digits, R4 with 7.
PLAT_API std::string doubleText(double x, int significant, const Locale& loc);
// The same text appended to out.
PLAT_API void appendDoubleText(std::string& out, double x, int significant, const Locale& loc);
PLAT_API std::string cyText(std::int64_t units, const Locale& loc);
PLAT_API std::string decText(const Decimal& d, const Locale& loc);

// An "&H" (hexadecimal) or "&O" (octal) literal, either letter case: the prefix and the longest
// run of digits of its base after it. How many bits the digits may take and what width the
// value gets is each reader's own rule.
struct RadixLiteral {
  bool hex = false;
  std::uint64_t value = 0;  // the low 64 bits
  std::size_t digits = 0;   // digits read, leading zeros included; 0 for a bare prefix
  bool beyond64 = false;    // the digits name a value of more than 64 bits
};
// Reads the literal at s[*pos] and advances *pos past its digits; nullopt, with *pos as it was,
// when no prefix stands there.
PLAT_API std::optional<RadixLiteral> readRadixLiteral(std::string_view s, std::size_t* pos);

// A number read from text: an exact decimal (sign, up to 29 digits, power of ten) or, for
// &H/&O text, a bit pattern.
struct ParsedNumber {
  bool negative = false;
  std::string digits;  // without leading zeros; "" is zero
  int exponent = 0;    // value = digits * 10^exponent
  bool isHex = false;  // &H / &O: value in bits, width in bitsUsed
  std::uint64_t bits = 0;
  int hexDigitsBits = 0;

  double toDouble() const;
  // The exact value rounded (half to even) to an integer; false when it is beyond 127 bits.
  bool toInteger(i128* out) const;
  // The exact value in units of 10^-scale rounded half to even; false beyond 127 bits.
  bool toScaled(int scale, i128* out) const;
};

// Reads a whole text as a number under the locale: blanks around, a sign before or after,
// (n), &H/&O, thousands separators after the first digit, a currency symbol before or after,
// a decimal separator, an E exponent. nullopt when the text is no number.
std::optional<ParsedNumber> parseNumberText(std::string_view s, const Locale& loc);

}  // namespace plat::detail
