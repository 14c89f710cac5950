#include "guifw/base/locale_texts.h"

#include <algorithm>
#include <cstdint>

#include "guifw/base/src/c_numbers.h"
#include "platform/automation/locale.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {
namespace {

// The longest separator the locale is asked for (a buffer of four characters with its end)
// and the longest short date pattern (500).
constexpr std::size_t kLongestSeparator = 3;
constexpr std::size_t kLongestDatePattern = 499;

// A byte that is no part of well-formed UTF-8 is kept as a code point no character has (as a
// low surrogate of its own), so that a text goes back to its bytes unchanged.
constexpr char32_t kStrayByte = 0xDC00;

void decode(std::string_view s, std::u32string& out) {
  out.clear();
  for (std::size_t p = 0; p < s.size();) {
    const std::size_t at = p;
    const char32_t c = plat::nextCodePoint(s, &p);
    out.push_back(c >= 0x80 && p == at + 1 ? kStrayByte + c : c);
  }
}

void encode(std::u32string_view s, std::string& out) {
  out.clear();
  for (char32_t c : s) {
    if (c >= kStrayByte + 0x80 && c <= kStrayByte + 0xFF)
      out.push_back(static_cast<char>(c - kStrayByte));
    else
      plat::appendUtf8(out, c);
  }
}

char32_t firstCharacter(const std::string& text, std::string_view fallback) {
  std::size_t p = 0;
  return plat::nextCodePoint(text.empty() ? fallback : std::string_view(text), &p);
}

// The white space of the C run time's test (the standard locale's): blank, tab, line feed,
// vertical tab, form feed, carriage return.
bool isBlank(char32_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

std::size_t findIn(const std::u32string& s, char32_t c, std::size_t end) {
  const auto it = std::find(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(end), c);
  return it == s.begin() + static_cast<std::ptrdiff_t>(end)
             ? std::u32string::npos
             : static_cast<std::size_t>(it - s.begin());
}

// The rule on s[0, end), in place; answers the new end of that part (what followed it stays).
std::size_t removeSeparatorsIn(std::u32string& s, std::size_t end, char32_t decimal,
                               char32_t thousands) {
  std::size_t first = 0;
  while (first < end && isBlank(s[first])) ++first;
  std::size_t last = end;
  while (last > first && isBlank(s[last - 1])) --last;
  s.erase(last, end - last);
  s.erase(0, first);
  end = last - first;

  std::size_t exponent = findIn(s, U'e', end);
  if (exponent == std::u32string::npos) exponent = findIn(s, U'E', end);
  const std::size_t split = std::min(findIn(s, decimal, end), exponent);
  if (split != std::u32string::npos)
    end = end - split + removeSeparatorsIn(s, split, decimal, thousands);

  // The positions n - 4, n - 8, ... above 0; a removal moves only what stands after it.
  for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(end) - 4; at > 0; at -= 4) {
    if (s[static_cast<std::size_t>(at)] != thousands) continue;
    s.erase(static_cast<std::size_t>(at), 1);
    --end;
  }
  return end;
}

void normalizeIn(std::u32string& s, char32_t decimal, char32_t thousands) {
  if (s.empty()) return;
  const std::size_t end = removeSeparatorsIn(s, s.size(), decimal, thousands);
  s.resize(end);
  const std::size_t mark = findIn(s, decimal, s.size());
  if (mark != std::u32string::npos) s[mark] = U'.';
}

// The longest leading decimal number of the text, 0.0 for none (the C library's decimal form;
// no character of a number lies above ASCII).
double leadingNumber(const std::u32string& s) {
  thread_local std::string ascii;
  ascii.clear();
  for (char32_t c : s) {
    if (c >= 0x80) break;
    ascii.push_back(static_cast<char>(c));
  }
  return cnumbers::readDouble(ascii).value;
}

}  // namespace

void LocaleTexts::InitLocaleTexts() {
  const plat::Locale& locale = plat::Locale::current();
  const auto separator = [](const std::string& given, std::string_view fallback) {
    return plat::Len(given) > kLongestSeparator ? std::string(fallback) : given;
  };
  if (sUserDecimalSeparator.empty())
    sUserDecimalSeparator = separator(locale.decimalSeparator, ccDecimalPointDefault);
  if (sUserThousandSeparator.empty())
    sUserThousandSeparator = separator(locale.thousandsSeparator, ccThousandSepDefault);
  if (sUserDateFormat.empty()) {
    const std::string& pattern = locale.shortDate;
    const bool dayFirst = !pattern.empty() && plat::Len(pattern) <= kLongestDatePattern &&
                          (pattern[0] == 'd' || pattern[0] == 'D');
    sUserDateFormat = dayFirst ? ccDateFormatDayFirst : ccDateFormatMonthFirst;
  }
}

char32_t LocaleTexts::decimalMark() const {
  return firstCharacter(sUserDecimalSeparator, ccDecimalPointDefault);
}

char32_t LocaleTexts::thousandsMark() const {
  return firstCharacter(sUserThousandSeparator, ccThousandSepDefault);
}

void LocaleTexts::RemoveThousandSeparators(std::string& text) const {
  thread_local std::u32string s;
  decode(text, s);
  s.resize(removeSeparatorsIn(s, s.size(), decimalMark(), thousandsMark()));
  encode(s, text);
}

void LocaleTexts::NormalizeNumberText(std::string& text) const {
  thread_local std::u32string s;
  decode(text, s);
  normalizeIn(s, decimalMark(), thousandsMark());
  encode(s, text);
}

std::int32_t LocaleTexts::ParseDouble(std::string_view text, double* value) const {
  if (text.empty()) return 0;
  thread_local std::u32string s;
  decode(text, s);
  normalizeIn(s, decimalMark(), thousandsMark());
  const double number = leadingNumber(s);
  if (value) *value = number;
  return static_cast<std::int32_t>(std::min<std::size_t>(s.size(), INT32_MAX));
}

}  // namespace GuiFrameworkBase
