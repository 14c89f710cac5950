#include "guifw/base/src/number_pattern.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "guifw/base/src/c_numbers.h"
#include "platform/automation/format.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {
namespace {

// The one conversion a pattern begins with, as the formatter reads it.
struct Conversion {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = -1;       // none: -1
  int precision = -1;   // none: -1; a point without digits: 0
  char letter = 0;      // 0: the pattern is refused
  std::size_t end = 0;  // where the text after the conversion begins
};

// Reads the digits of a width or precision into n (-1 when there are none); false when there
// are more than the limit allows.
bool countWithin(std::string_view p, std::size_t& i, int& n) {
  n = -1;
  std::size_t count = 0;
  for (; i < p.size() && cnumbers::isDigit(p[i]); ++i) {
    count = count * 10 + static_cast<std::size_t>(p[i] - '0');
    if (count > kLongestFormattedText) return false;
    n = static_cast<int>(count);
  }
  return true;
}

// The conversion of a number the pattern begins with; letter 0 for a pattern that begins
// otherwise or holds another conversion after it.
Conversion readConversion(std::string_view p) {
  Conversion c;
  if (p.size() < 2 || p[0] != '%' || p[1] == '%') return c;
  std::size_t i = 1;
  for (; i < p.size(); ++i) {
    if (p[i] == '-')
      c.left = true;
    else if (p[i] == '+')
      c.plus = true;
    else if (p[i] == ' ')
      c.space = true;
    else if (p[i] == '#')
      c.alt = true;
    else if (p[i] == '0')
      c.zero = true;
    else
      break;
  }
  if (!countWithin(p, i, c.width)) return c;
  if (i < p.size() && p[i] == '.') {
    if (!countWithin(p, ++i, c.precision)) return c;
    if (c.precision < 0) c.precision = 0;
  }
  // The length letters the formatter reads past.
  for (;;) {
    if (i < p.size() && (p[i] == 'h' || p[i] == 'L' || p[i] == 'w' || p[i] == 'l'))
      ++i;
    else if (p.substr(i, 3) == "I64" || p.substr(i, 3) == "I32")
      i += 3;
    else
      break;
  }
  if (i >= p.size() || p[i] == '\0' || std::strchr("diuoxXeEfFgG", p[i]) == nullptr) return c;
  const char letter = p[i];
  c.end = i + 1;
  // After it only text and "%%".
  for (++i; i < p.size(); ++i) {
    if (p[i] != '%') continue;
    if (i + 1 >= p.size() || p[i + 1] != '%') return c;
    ++i;
  }
  c.letter = letter;
  return c;
}

// A finite real by a conversion without "#", made as the platform's formatter makes it (the
// C library's digits, a three-digit exponent, then the width's padding and the text after the
// conversion with "%%" as "%"), straight into *text; false where the result would not fit
// the short buffer, so that the formatter makes it.
bool shortRealText(std::string_view pattern, const Conversion& c, double x, std::string* text) {
  char digits[160];
  char* at = digits;
  // A negative value's digits bring its sign.
  if (!std::signbit(x) && (c.plus || c.space)) *at++ = c.plus ? '+' : ' ';
  const char lower = static_cast<char>(c.letter | 0x20);
  const std::chars_format form = lower == 'f'   ? std::chars_format::fixed
                                 : lower == 'e' ? std::chars_format::scientific
                                                : std::chars_format::general;
  const int precision = c.precision < 0 ? 6 : c.precision;
  const std::to_chars_result r = std::to_chars(at, digits + sizeof digits - 4, x, form, precision);
  if (r.ec != std::errc()) return false;
  char* end = r.ptr;
  // The exponent in three digits at least.
  for (char* e = at; e < end; ++e) {
    if (*e != 'e') continue;
    if (c.letter == 'E' || c.letter == 'G') *e = 'E';
    if (end - (e + 2) < 3) {
      const std::ptrdiff_t missing = 3 - (end - (e + 2));
      std::memmove(e + 2 + missing, e + 2, static_cast<std::size_t>(end - (e + 2)));
      std::memset(e + 2, '0', static_cast<std::size_t>(missing));
      end += missing;
    }
    break;
  }
  const auto length = static_cast<std::size_t>(end - digits);
  const std::size_t width = c.width > 0 ? static_cast<std::size_t>(c.width) : 0;
  const std::size_t pad = width > length ? width - length : 0;
  if (length + pad + (pattern.size() - c.end) > kLongestFormattedText) return false;
  text->clear();
  if (c.left) {
    text->append(digits, length);
    text->append(pad, ' ');
  } else if (c.zero) {
    const std::size_t sign = digits[0] == '-' || digits[0] == '+' || digits[0] == ' ' ? 1 : 0;
    text->append(digits, sign);
    text->append(pad, '0');
    text->append(digits + sign, length - sign);
  } else {
    text->append(pad, ' ');
    text->append(digits, length);
  }
  for (std::size_t i = c.end; i < pattern.size(); ++i) {
    text->push_back(pattern[i]);
    if (pattern[i] == '%') ++i;  // "%%"
  }
  return true;
}

// The argument of an integer conversion: the value's 32 bits, as a signed or unsigned integer.
plat::Variant integerArgument(const plat::Variant& value, bool isSigned) {
  std::uint32_t bits = 0;
  if (value.vt() == plat::VT_R8) {
    if (isSigned) return plat::Variant(value.toI4());
    const std::int64_t whole = value.toI8();
    if (whole < INT32_MIN || whole > static_cast<std::int64_t>(UINT32_MAX))
      plat::raiseError(plat::rt::Overflow);
    bits = static_cast<std::uint32_t>(whole);
  } else {
    bits = value.vt() == plat::VT_UI4 ? value.toUI4() : static_cast<std::uint32_t>(value.toI4());
  }
  return isSigned ? plat::Variant(static_cast<std::int32_t>(bits)) : plat::Variant(bits);
}

}  // namespace

bool FormatOneNumber(std::string_view pattern, const plat::Variant& value, std::string* text) {
  const Conversion conversion = readConversion(pattern);
  const char letter = conversion.letter;
  if (letter == 0) return false;
  if (value.vt() == plat::VT_R8 && !conversion.alt && std::strchr("eEfFgG", letter) != nullptr &&
      std::isfinite(value.toR8()) && shortRealText(pattern, conversion, value.toR8(), text))
    return true;
  try {
    const bool integer = std::strchr("diuoxX", letter) != nullptr;
    const plat::Variant argument =
        integer ? integerArgument(value, letter == 'd' || letter == 'i') : value;
    std::string formatted = plat::cprintf(pattern, &argument, 1);
    if (formatted.size() > kLongestFormattedText)
      formatted = plat::Left(formatted, static_cast<std::int64_t>(kLongestFormattedText));
    *text = std::move(formatted);
    return true;
  } catch (const plat::ComError&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace GuiFrameworkBase
