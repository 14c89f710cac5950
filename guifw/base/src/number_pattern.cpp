#include "guifw/base/src/number_pattern.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "guifw/base/src/c_numbers.h"
#include "platform/automation/format.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {
namespace {

// Reads the digits of a width or precision; false when there are more than the limit allows.
bool countWithin(std::string_view p, std::size_t& i) {
  std::size_t n = 0;
  for (; i < p.size() && cnumbers::isDigit(p[i]); ++i) {
    n = n * 10 + static_cast<std::size_t>(p[i] - '0');
    if (n > kLongestFormattedText) return false;
  }
  return true;
}

// The letter of the conversion of a number the pattern begins with; 0 for a pattern that
// begins otherwise or holds another conversion after it.
char conversionLetter(std::string_view p) {
  if (p.size() < 2 || p[0] != '%' || p[1] == '%') return 0;
  std::size_t i = 1;
  while (i < p.size() && (p[i] == '-' || p[i] == '+' || p[i] == ' ' || p[i] == '#' || p[i] == '0'))
    ++i;
  if (!countWithin(p, i)) return 0;
  if (i < p.size() && p[i] == '.' && !countWithin(p, ++i)) return 0;
  // The length letters the formatter reads past.
  for (;;) {
    if (i < p.size() && (p[i] == 'h' || p[i] == 'L' || p[i] == 'w' || p[i] == 'l'))
      ++i;
    else if (p.substr(i, 3) == "I64" || p.substr(i, 3) == "I32")
      i += 3;
    else
      break;
  }
  if (i >= p.size() || p[i] == '\0' || std::strchr("diuoxXeEfFgG", p[i]) == nullptr) return 0;
  const char letter = p[i];
  // After it only text and "%%".
  for (++i; i < p.size(); ++i) {
    if (p[i] != '%') continue;
    if (i + 1 >= p.size() || p[i + 1] != '%') return 0;
    ++i;
  }
  return letter;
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
  const char letter = conversionLetter(pattern);
  if (letter == 0) return false;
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
