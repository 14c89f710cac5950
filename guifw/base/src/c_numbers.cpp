#include "guifw/base/src/c_numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace GuiFrameworkBase::cnumbers {
namespace {

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

// What strtol and strtoul share: the white space, the sign, the prefix and the digits, the
// magnitude held up to just beyond 32 bits.
struct Magnitude {
  std::uint64_t value = 0;
  bool negative = false;
  std::size_t end = 0;  // 0: no digits
};

constexpr std::uint64_t kBeyond32 = std::uint64_t{1} << 33;

Magnitude readMagnitude(std::string_view s, int base) {
  Magnitude m;
  std::size_t i = 0;
  while (i < s.size() && isCSpace(s[i])) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) m.negative = s[i++] == '-';
  if (base == 16 && i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') &&
      digitValue(s[i + 2]) < 16)
    i += 2;
  const std::size_t first = i;
  for (; i < s.size() && digitValue(s[i]) < base; ++i)
    m.value = std::min(
        m.value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digitValue(s[i])),
        kBeyond32);
  if (i > first) m.end = i;
  return m;
}

}  // namespace

Read<std::int32_t> readLong(std::string_view text, int base) {
  const Magnitude m = readMagnitude(text, base);
  if (m.end == 0) return {};
  constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t v = 0;
  if (m.negative)
    v = m.value > kMax + 1 ? std::numeric_limits<std::int32_t>::min()
                           : -static_cast<std::int64_t>(m.value);
  else
    v = static_cast<std::int64_t>(std::min(m.value, kMax));
  return {static_cast<std::int32_t>(v), m.end};
}

Read<std::uint32_t> readULong(std::string_view text, int base) {
  const Magnitude m = readMagnitude(text, base);
  if (m.end == 0) return {};
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  if (m.value > kMax) return {std::numeric_limits<std::uint32_t>::max(), m.end};
  const auto v = static_cast<std::uint32_t>(m.value);
  return {m.negative ? static_cast<std::uint32_t>(0u - v) : v, m.end};
}

Read<double> readDouble(std::string_view s) {
  thread_local std::string number;
  number.clear();
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n && isCSpace(s[i])) ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::size_t whole = 0, fraction = 0;
  for (; i < n && isDigit(s[i]); ++i, ++whole) number.push_back(s[i]);
  if (i < n && s[i] == '.') {
    number.push_back('.');
    for (++i; i < n && isDigit(s[i]); ++i, ++fraction) number.push_back(s[i]);
  }
  if (whole + fraction == 0) return {};
  std::int64_t exponent = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool down = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) down = s[j++] == '-';
    const std::size_t first = j;
    for (; j < n && isDigit(s[j]); ++j)
      exponent = std::min<std::int64_t>(exponent * 10 + (s[j] - '0'), 1'000'000'000);
    if (j > first) {
      number += down ? "e-" : "e";
      number += std::to_string(exponent);
      if (down) exponent = -exponent;
      i = j;
    } else {
      exponent = 0;
    }
  }
  double value = 0.0;
  const std::from_chars_result read =
      std::from_chars(number.data(), number.data() + number.size(), value);
  if (read.ec == std::errc::result_out_of_range) {
    // Which end was passed: the decimal exponent of the first digit that is not zero.
    std::int64_t lead = -1;
    std::size_t k = 0;
    while (k < whole && number[k] == '0') ++k;
    if (k < whole) {
      lead = static_cast<std::int64_t>(whole - k) - 1;
    } else {
      std::size_t f = 0;
      while (f < fraction && number[whole + 1 + f] == '0') ++f;
      lead = -static_cast<std::int64_t>(f) - 1;
    }
    value = lead + exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (read.ec != std::errc()) {
    value = 0.0;
  }
  return {negative ? -value : value, i};
}

}  // namespace GuiFrameworkBase::cnumbers
