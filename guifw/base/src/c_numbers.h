// Numbers read from the start of a text by the rules of the C library's conversions, with
// 32-bit long and unsigned long as the controls' platform had them, and independent of any
// locale: the decimal mark is the point, white space is blank, tab, line feed, vertical tab,
// form feed and carriage return. Each answers the value and how many bytes it read; 0 bytes
// when it converted nothing (the value is then 0), as the C functions hand back the start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace GuiFrameworkBase::cnumbers {

constexpr bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
struct Read {
  T value = 0;
  std::size_t end = 0;
};

// strtol in base 10 or 16 (a "0x" or "0X" before a hexadecimal digit allowed): saturates at
// the ends of the 32-bit range.
Read<std::int32_t> readLong(std::string_view text, int base);
// strtoul: a '-' negates modulo 2^32; a magnitude beyond 32 bits gives 4294967295.
Read<std::uint32_t> readULong(std::string_view text, int base);
// strtod's decimal form ([sign]digits[.digits][e[sign]digits], a digit at least on one side of
// the point): beyond the double's range the infinity of the sign, below it zero of the sign.
// Hexadecimal numbers and the words for infinity and NaN are not read.
Read<double> readDouble(std::string_view text);

}  // namespace GuiFrameworkBase::cnumbers
