#include "platform/automation/numeric.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/base/ascii.h"

namespace plat::detail {

u128 pow10u(int n) {
  u128 r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}

Decimal makeDecimal(u128 mantissa, int scale, bool negative) {
  Decimal d;
  d.scale = static_cast<std::uint8_t>(scale);
  d.negative = negative;
  d.hi = static_cast<std::uint32_t>(mantissa >> 64);
  d.lo = static_cast<std::uint64_t>(mantissa);
  return d;
}

u128 divRoundEven(u128 v, int n) {
  if (n <= 0) return v;
  if (n > 38) return 0;
  u128 p = pow10u(n);
  u128 q = v / p, r = v % p;
  u128 half = p / 2;
  if (r > half || (r == half && (q & 1))) ++q;
  return q;
}

namespace {

// The first decimals + 1 digits of a, correctly rounded (exact halves to even).
SignificantDigits scientificDigits(double a, int decimals) {
  char buf[48];  // d.ddd...e[+-]xxx
  const auto end =
      std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, decimals).ptr;
  SignificantDigits r;
  const char* p = buf;
  r.digit[r.count++] = *p++;
  if (*p == '.')
    for (++p; *p != 'e'; ++p) r.digit[r.count++] = *p;
  const bool negative = p[1] == '-';
  std::from_chars(p + 2, end, r.exponent);
  if (negative) r.exponent = -r.exponent;
  return r;
}

// Whether a is exactly the digits of d times 10^pow, for digits ending in 5. With a = m * 2^e
// (m odd) and the digits an odd N, both sides carry the same power of two only for e == pow;
// what is left to compare is m == N * 5^pow (pow >= 0) or m * 5^-pow == N (pow < 0).
bool equalsDigits(double a, const SignificantDigits& d, int pow) {
  int e = 0;
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(std::frexp(a, &e), 53));
  e -= 53;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  e += zeros;
  // N stays below 10^17 and m below 2^53: no power of five beyond 5^30 can balance them.
  if (e != pow || pow > 30 || pow < -30) return false;
  u128 n = 0;
  for (int k = 0; k < d.count; ++k) n = n * 10 + static_cast<unsigned>(d.digit[k] - '0');
  u128 fives = 1;
  for (int k = 0; k < (pow < 0 ? -pow : pow); ++k) fives *= 5;
  return pow >= 0 ? u128{m} == n * fives : u128{m} * fives == n;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static_assert(std::size(kExactPow10) == 23 && kExactPow10[22] == 10000000000000000000000.0);

// The double nearest to m * 10^exponent when one rounding operation gives it: m up to 2^53
// and 10^|exponent| up to 10^22 are exact in a double. False for the others.
bool exactOperandsDouble(u128 m, int exponent, double* out) {
  if (m > (u128{1} << 53) || exponent < -22 || exponent > 22) return false;
  const double x = static_cast<double>(static_cast<std::uint64_t>(m));
  *out = exponent < 0 ? x / kExactPow10[-exponent] : x * kExactPow10[exponent];
  return true;
}

// The double nearest to digits * 10^exponent (digits '0'..'9', at least one); false, with
// *out untouched, when that lies beyond the doubles (too large or too small).
bool nearestDouble(std::string_view digits, int exponent, double* out) {
  if (digits.size() <= 15) {
    std::uint64_t m = 0;
    for (char c : digits) m = m * 10 + static_cast<unsigned>(c - '0');
    if (exactOperandsDouble(m, exponent, out)) return true;
  }
  // The digits and "e<exponent>", on the stack unless a text brings very many digits.
  char small[64];
  std::string large;
  char* text = small;
  if (digits.size() + 16 > sizeof small) {
    large.resize(digits.size() + 16);
    text = large.data();
  }
  digits.copy(text, digits.size());
  char* end = text + digits.size();
  *end++ = 'e';
  end = std::to_chars(end, end + 12, exponent).ptr;
  double x = 0;
  if (std::from_chars(text, end, x).ec == std::errc::result_out_of_range) return false;
  *out = x;
  return true;
}

}  // namespace

namespace {

// 5^k for k in 0..32: with a mantissa below 2^53 the product stays below 2^128.
constexpr std::array<u128, 33> kPow5 = [] {
  std::array<u128, 33> p{};
  p[0] = 1;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 5;
  return p;
}();

// a (positive, finite) as m * 2^e exactly, m below 2^53.
struct BinaryValue {
  std::uint64_t m;
  int e;
};
BinaryValue binaryOf(double a) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), field - 1075};
}

// The exact binary value a (positive, finite) times 10^k rounded to a whole number, halves away
// from zero; false where that takes more than 128 bits on the way (k outside 0..32, a shift
// beyond the integer).
bool scaledRounded(const BinaryValue& a, int k, std::uint64_t* out) {
  if (k < 0 || k >= static_cast<int>(kPow5.size())) return false;
  const std::uint64_t m = a.m;
  const int e = a.e;
  const u128 n = u128{m} * kPow5[static_cast<std::size_t>(k)];  // a * 10^k = n * 2^(e + k)
  const int shift = e + k;
  u128 q = 0;
  if (shift >= 0) {
    if (shift >= 64 || (n >> (127 - shift)) != 0) return false;
    q = n << shift;
  } else {
    const int s = -shift;
    if (s >= 127) return false;
    q = n >> s;
    if ((n >> (s - 1)) & 1) ++q;  // the first bit dropped is the half
  }
  if (q >> 64) return false;
  *out = static_cast<std::uint64_t>(q);
  return true;
}

// significantDigits by whole numbers: a * 10^(significant - 1 - exponent) rounded once, the
// exponent found from the binary one (a first guess, set right by at most a step or two).
bool significantDigitsByScaling(double a, int significant, SignificantDigits* r) {
  if (significant < 1 || significant > 17) return false;
  static constexpr std::array<std::uint64_t, 18> kPow10 = [] {
    std::array<std::uint64_t, 18> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
  }();
  const std::uint64_t low = kPow10[static_cast<std::size_t>(significant - 1)];
  const std::uint64_t high = low * 10;
  const BinaryValue b = binaryOf(a);
  if (b.m == 0) return false;
  const int log2 = b.e + 63 - std::countl_zero(b.m);  // 2^log2 <= a < 2^(log2 + 1)
  int exp = static_cast<int>(std::floor(log2 * 0.30102999566398120));
  std::uint64_t q = 0;
  for (int tries = 0;; ++tries) {
    if (tries == 4 || !scaledRounded(b, significant - 1 - exp, &q)) return false;
    if (q >= high) {
      ++exp;  // a rounds to 10^(exp + 1) or beyond: the next power shows it
    } else if (q < low) {
      --exp;
    } else {
      break;
    }
  }
  r->exponent = exp;
  r->count = significant;
  // Two digits a step, from the last.
  static constexpr std::array<char, 200> kPairs = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
      t[2 * i] = static_cast<char>('0' + i / 10);
      t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
  }();
  int k = significant;
  for (; k >= 2; k -= 2) {
    const auto pair = static_cast<std::size_t>(q % 100) * 2;
    q /= 100;
    r->digit[k - 2] = kPairs[pair];
    r->digit[k - 1] = kPairs[pair + 1];
  }
  if (k == 1) r->digit[0] = static_cast<char>('0' + q);
  while (r->count > 1 && r->digit[r->count - 1] == '0') --r->count;
  return true;
}

}  // namespace

SignificantDigits significantDigits(double a, int significant) {
  SignificantDigits r;
  if (significantDigitsByScaling(a, significant, &r)) return r;
  return significantDigitsByText(a, significant);
}

SignificantDigits significantDigitsByText(double a, int significant) {
  // One digit more than kept, correctly rounded: it decides the rounding unless it is a 5,
  // which may stand for an exact half or for digits on either side of it.
  SignificantDigits r = scientificDigits(a, significant);
  const bool half = r.digit[significant] == '5';
  if (half && !equalsDigits(a, r, r.exponent - significant)) {
    r = scientificDigits(a, significant - 1);  // off the half: correct rounding decides
  } else if (r.digit[significant] >= '5') {
    int k = significant - 1;
    while (k >= 0 && r.digit[k] == '9') r.digit[k--] = '0';
    if (k < 0) {
      r.digit[0] = '1';  // 9.99 -> 10.0
      ++r.exponent;
    } else {
      ++r.digit[k];
    }
  }
  r.count = significant;
  while (r.count > 1 && r.digit[r.count - 1] == '0') --r.count;
  return r;
}

double decToDouble(const Decimal& d) {
  u128 m = decMantissa(d);
  double x = 0;
  if (exactOperandsDouble(m, -d.scale, &x)) return d.negative ? -x : x;
  char buf[40];
  char* e = buf + sizeof buf;
  char* p = e;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(m % 10));
    m /= 10;
  } while (m);
  nearestDouble(std::string_view(p, static_cast<size_t>(e - p)), -d.scale, &x);
  return d.negative ? -x : x;
}

Decimal decFromDouble(double x, int significant) {
  if (!std::isfinite(x)) raiseError(rt::Overflow);
  if (x == 0) return Decimal{};
  bool neg = x < 0;
  double a = std::fabs(x);
  if (a >= decMaxDouble) raiseError(rt::Overflow);
  // The digits of its text, then the exact decimal of those digits.
  const SignificantDigits sd = significantDigits(a, significant);
  u128 m = 0;
  for (int k = 0; k < sd.count; ++k) m = m * 10 + static_cast<unsigned>(sd.digit[k] - '0');
  int pow = sd.exponent - (sd.count - 1);  // value = m * 10^pow
  int scale = 0;
  if (pow > 0) {
    m *= pow10u(pow);
  } else {
    scale = -pow;
    if (scale > Decimal::maxScale) {
      m = divRoundEven(m, scale - Decimal::maxScale);
      scale = Decimal::maxScale;
    }
  }
  if (m > decMaxMantissa) raiseError(rt::Overflow);
  return makeDecimal(m, scale, neg);
}

std::int64_t cyFromDouble(double x) {
  if (!std::isfinite(x)) raiseError(rt::Overflow);
  if (x == 0) return 0;
  // |x| = m * 2^e with a whole 53-bit m; the units are m * 10000 / 2^-e, exactly.
  int exp = 0;
  const double frac = std::frexp(std::fabs(x), &exp);
  const u128 m = static_cast<u128>(std::ldexp(frac, 53)) * 10000;  // below 2^67
  const int shift = 53 - exp;
  // From 2^52 on a double is far beyond the currency range.
  if (shift <= 0) raiseError(rt::Overflow);
  u128 units = 0;
  if (shift < 127) {
    units = m >> shift;
    const u128 rest = m & ((u128{1} << shift) - 1), half = u128{1} << (shift - 1);
    if (rest > half || (rest == half && (units & 1))) ++units;
  }
  const u128 limit = u128{1} << 63;  // -2^63 units is the least currency
  if (x < 0 ? units > limit : units >= limit) raiseError(rt::Overflow);
  return x < 0 ? static_cast<std::int64_t>(-static_cast<i128>(units))
               : static_cast<std::int64_t>(units);
}

i128 decToInteger(const Decimal& d) {
  u128 m = divRoundEven(decMantissa(d), d.scale);
  return d.negative ? -static_cast<i128>(m) : static_cast<i128>(m);
}

namespace {

std::string u128Text(u128 m) {
  char buf[48];
  char* e = buf + sizeof buf;
  char* p = e;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(m % 10));
    m /= 10;
  } while (m);
  return std::string(p, e);
}

// Digits of an exact scaled integer: mantissa / 10^scale, trailing zeros dropped.
std::string scaledText(u128 m, int scale, bool negative, const Locale& loc) {
  std::string digits = u128Text(m);
  std::string out;
  if (scale > 0) {
    if (static_cast<int>(digits.size()) <= scale)
      digits.insert(0, static_cast<size_t>(scale) - digits.size() + 1, '0');
    std::string ip = digits.substr(0, digits.size() - static_cast<size_t>(scale));
    std::string fp = digits.substr(digits.size() - static_cast<size_t>(scale));
    while (!fp.empty() && fp.back() == '0') fp.pop_back();
    out = fp.empty() ? ip : ip + loc.decimalSeparator + fp;
  } else {
    out = digits;
  }
  if (negative && m != 0) out.insert(0, "-");
  return out;
}

}  // namespace

std::string doubleText(double x, int significant, const Locale& loc) {
  std::string out;
  appendDoubleText(out, x, significant, loc);
  return out;
}

void appendDoubleText(std::string& out, double x, int significant, const Locale& loc) {
  if (std::isnan(x)) {
    out += std::signbit(x) ? "-1.#IND" : "1.#QNAN";
    return;
  }
  if (std::isinf(x)) {
    out += x < 0 ? "-1.#INF" : "1.#INF";
    return;
  }
  if (x == 0) {
    out += '0';
    return;
  }
  const SignificantDigits sd = significantDigits(std::fabs(x), significant);
  const int exp = sd.exponent;
  const std::string_view digits(sd.digit, static_cast<size_t>(sd.count));
  if (x < 0) out += '-';
  if (exp >= significant || exp < -11) {  // 15 for R8, 7 for R4
    out += digits[0];
    if (digits.size() > 1) {
      out += loc.decimalSeparator;
      out += digits.substr(1);
    }
    const int a = std::abs(exp);
    out += 'E';
    out += exp < 0 ? '-' : '+';
    if (a >= 100) out += static_cast<char>('0' + a / 100);
    out += static_cast<char>('0' + a / 10 % 10);
    out += static_cast<char>('0' + a % 10);
  } else if (exp < 0) {
    out += '0';
    out += loc.decimalSeparator;
    out.append(static_cast<size_t>(-exp - 1), '0');
    out += digits;
  } else {
    const size_t ip = static_cast<size_t>(exp) + 1;
    if (digits.size() <= ip) {
      out += digits;
      out.append(ip - digits.size(), '0');
    } else {
      out += digits.substr(0, ip);
      out += loc.decimalSeparator;
      out += digits.substr(ip);
    }
  }
}

std::string cyText(std::int64_t units, const Locale& loc) {
  bool neg = units < 0;
  u128 m = neg ? static_cast<u128>(-static_cast<i128>(units)) : static_cast<u128>(units);
  return scaledText(m, 4, neg, loc);
}

std::string decText(const Decimal& d, const Locale& loc) {
  return scaledText(decMantissa(d), d.scale, d.negative, loc);
}

double ParsedNumber::toDouble() const {
  if (isHex) {
    return static_cast<double>(static_cast<std::int64_t>(bits));
  }
  if (digits.empty()) return negative ? -0.0 : 0.0;
  double x = 0;
  if (!nearestDouble(digits, exponent, &x)) {
    // Underflow gives zero; overflow is an overflow.
    if (exponent < 0)
      x = 0;
    else
      raiseError(rt::Overflow);
  }
  return negative ? -x : x;
}

bool ParsedNumber::toScaled(int scale, i128* out) const {
  if (isHex) {
    *out = static_cast<i128>(static_cast<std::int64_t>(bits)) * static_cast<i128>(pow10u(scale));
    return true;
  }
  if (digits.empty()) {
    *out = 0;
    return true;
  }
  int e = exponent + scale;  // value in units = digits * 10^e
  int n = static_cast<int>(digits.size());
  if (e >= 0) {
    if (n + e > 38) return false;
    u128 m = 0;
    for (char c : digits) m = m * 10 + static_cast<unsigned>(c - '0');
    m *= pow10u(e);
    if (m > (u128{1} << 126)) return false;
    *out = negative ? -static_cast<i128>(m) : static_cast<i128>(m);
    return true;
  }
  // Drop -e digits with rounding half to even.
  int keep = n + e;
  if (keep < 0) {
    *out = 0;
    return true;
  }
  if (keep > 38) return false;
  u128 m = 0;
  for (int i = 0; i < keep; ++i)
    m = m * 10 + static_cast<unsigned>(digits[static_cast<size_t>(i)] - '0');
  // Compare the dropped part with one half.
  std::string_view rest(digits.data() + keep, static_cast<size_t>(n - keep));
  int cmpHalf;
  if (rest.empty()) {
    cmpHalf = -1;
  } else if (rest[0] > '5') {
    cmpHalf = 1;
  } else if (rest[0] < '5') {
    cmpHalf = -1;
  } else {
    cmpHalf = rest.find_first_not_of('0', 1) == std::string_view::npos ? 0 : 1;
  }
  if (cmpHalf > 0 || (cmpHalf == 0 && (m & 1))) ++m;
  *out = negative ? -static_cast<i128>(m) : static_cast<i128>(m);
  return true;
}

bool ParsedNumber::toInteger(i128* out) const { return toScaled(0, out); }

namespace {

bool isBlank(std::string_view s, size_t i, size_t* len) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
    *len = 1;
    return true;
  }
  if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0) {
    *len = 2;  // no-break space
    return true;
  }
  return false;
}

bool startsWith(std::string_view s, size_t i, std::string_view p) {
  // The first byte alone settles nearly every test: each digit of a number meets one.
  return !p.empty() && i < s.size() && s[i] == p[0] && s.substr(i, p.size()) == p;
}

}  // namespace

std::optional<RadixLiteral> readRadixLiteral(std::string_view s, std::size_t* pos) {
  std::size_t i = *pos;
  if (i + 1 >= s.size() || s[i] != '&') return std::nullopt;
  const char letter = lowerAscii(s[i + 1]);
  if (letter != 'h' && letter != 'o') return std::nullopt;
  RadixLiteral lit;
  lit.hex = letter == 'h';
  const unsigned shift = lit.hex ? 4 : 3;
  for (i += 2; i < s.size(); ++i) {
    const char c = lowerAscii(s[i]);
    unsigned d;
    if (c >= '0' && c <= (lit.hex ? '9' : '7'))
      d = static_cast<unsigned>(c - '0');
    else if (lit.hex && c >= 'a' && c <= 'f')
      d = static_cast<unsigned>(c - 'a' + 10);
    else
      break;
    if ((lit.value >> (64 - shift)) != 0) lit.beyond64 = true;
    lit.value = (lit.value << shift) | d;
    ++lit.digits;
  }
  *pos = i;
  return lit;
}

std::optional<ParsedNumber> parseNumberText(std::string_view s, const Locale& loc) {
  ParsedNumber n;
  size_t i = 0, len = 0;
  const size_t end = s.size();
  auto skipBlanks = [&] {
    while (i < end && isBlank(s, i, &len)) i += len;
  };
  bool sign = false, paren = false, currency = false;
  skipBlanks();
  // Prefix: sign, "(", currency symbol, in any order, once each.
  for (;;) {
    if (i < end && (s[i] == '-' || s[i] == '+') && !sign) {
      sign = true;
      n.negative = s[i] == '-';
      ++i;
    } else if (i < end && s[i] == '(' && !paren && !sign) {
      paren = true;
      ++i;
    } else if (!currency && startsWith(s, i, loc.currencySymbol)) {
      currency = true;
      i += loc.currencySymbol.size();
    } else {
      break;
    }
    skipBlanks();
  }
  if (auto lit = readRadixLiteral(s, &i)) {
    if (lit->digits == 0) return std::nullopt;
    if (lit->beyond64) raiseError(rt::Overflow);
    const bool hex = lit->hex;
    std::uint64_t v = lit->value;
    // The width the digits name: 16 bits up to 4 hex digits, 32 up to 8, else 64.
    const size_t nd = lit->digits;
    int width;
    if (hex)
      width = nd <= 4 ? 16 : nd <= 8 ? 32 : 64;
    else
      width = v <= 0xFFFF ? 16 : v <= 0xFFFFFFFFu ? 32 : 64;
    // Keep the bit pattern: a set top bit of the width is negative.
    if (width < 64 && (v >> (width - 1)) & 1) v |= ~std::uint64_t{0} << width;
    n.isHex = true;
    n.bits = v;
    n.hexDigitsBits = width;
    skipBlanks();
    if (i != end) return std::nullopt;
    if (n.negative) n.bits = static_cast<std::uint64_t>(-static_cast<std::int64_t>(n.bits));
    return n;
  }
  // Digits with thousands separators after the first digit, then a decimal part.
  std::string digits;
  int exponent = 0;
  bool any = false;
  while (i < end) {
    if (s[i] >= '0' && s[i] <= '9') {
      if (!(digits.empty() && s[i] == '0')) digits += s[i];
      any = true;
      ++i;
    } else if (any && startsWith(s, i, loc.thousandsSeparator)) {
      i += loc.thousandsSeparator.size();
    } else if (any && loc.thousandsSeparator == "\xC2\xA0" && s[i] == ' ') {
      ++i;  // a plain space stands for a no-break space group separator
    } else {
      break;
    }
  }
  if (startsWith(s, i, loc.decimalSeparator)) {
    i += loc.decimalSeparator.size();
    while (i < end && s[i] >= '0' && s[i] <= '9') {
      digits += s[i];
      --exponent;
      any = true;
      ++i;
    }
  }
  if (!any) return std::nullopt;
  if (i < end && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    bool eneg = false;
    if (j < end && (s[j] == '+' || s[j] == '-')) {
      eneg = s[j] == '-';
      ++j;
    }
    if (j < end && s[j] >= '0' && s[j] <= '9') {
      long e = 0;
      while (j < end && s[j] >= '0' && s[j] <= '9') {
        if (e < 100000000) e = e * 10 + (s[j] - '0');
        ++j;
      }
      exponent += static_cast<int>(eneg ? -e : e);
      i = j;
    } else {
      return std::nullopt;
    }
  }
  skipBlanks();
  // Suffix: currency symbol, sign, ")".
  for (;;) {
    if (i < end && (s[i] == '-' || s[i] == '+') && !sign && !paren) {
      sign = true;
      n.negative = s[i] == '-';
      ++i;
    } else if (!currency && startsWith(s, i, loc.currencySymbol)) {
      currency = true;
      i += loc.currencySymbol.size();
    } else if (paren && i < end && s[i] == ')') {
      paren = false;
      n.negative = true;
      ++i;
    } else {
      break;
    }
    skipBlanks();
  }
  if (paren || i != end) return std::nullopt;
  // Normalise: no leading zeros (already), trailing zeros into the exponent.
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  size_t lead = digits.find_first_not_of('0');
  digits = lead == std::string::npos ? std::string() : digits.substr(lead);
  n.digits = std::move(digits);
  n.exponent = n.digits.empty() ? 0 : exponent;
  return n;
}

}  // namespace plat::detail
