// DD prompts with printf-like references, and printf-style display formats as number-format
// patterns.
#include "stdlib/infra/dd_printf.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/number_text.h"

namespace VXRHCRVH__000Vav::modDDPrintF {

namespace detail {

std::optional<std::string> ieeeText(double x) {
  if (std::isnan(x)) return std::string("IEEE#: NOT A NUMBER");
  if (std::isinf(x)) return std::string(x > 0 ? "IEEE#: +INFINITE" : "IEEE#: -INFINITE");
  return std::nullopt;
}

std::int32_t readDigits(std::string_view s, std::size_t* pos, const char* source) {
  std::size_t i = *pos;
  std::int64_t n = 0;
  bool any = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    n = n * 10 + (s[i] - '0');
    if (n > std::numeric_limits<std::int32_t>::max()) plat::raiseError(plat::rt::Overflow, source);
    any = true;
    ++i;
  }
  *pos = i;
  return any ? static_cast<std::int32_t>(n) : -1;
}

void checkFieldLength(std::int64_t n, const char* source) {
  if (n > kMaxFieldLength) plat::raiseError(plat::rt::OutOfMemory, source);
}

}  // namespace detail

namespace {

constexpr const char* kFormatSource = "modDDPrintF.FormatDDString";
constexpr const char* kPatternSource = "modDDPrintF.DisplayFormatToPattern";

// One reference of a prompt: its options group and its key.
struct Reference {
  bool zero = false;
  std::int32_t width = -1;
  std::int32_t precision = -1;
  char conversion = 0;  // 0: none
};

std::int64_t textLength(const std::string& s) { return static_cast<std::int64_t>(plat::Len(s)); }

// Right-aligns text in the width with blanks or, with the zero flag, zeros; the zeros go
// behind a minus sign.
std::string padded(std::string text, std::int32_t width, bool zero) {
  std::int64_t len = textLength(text);
  if (width <= len) return text;
  detail::checkFieldLength(width, kFormatSource);
  std::size_t fill = static_cast<std::size_t>(width - len);
  if (zero) {
    text.insert(!text.empty() && text[0] == '-' ? 1 : 0, fill, '0');
  } else {
    text.insert(0, fill, ' ');
  }
  return text;
}

std::string zeros(std::int64_t n) {
  detail::checkFieldLength(n, kFormatSource);
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '0');
}

std::string formatNumber(double x, const std::string& pattern) {
  return plat::Format(plat::Variant(x), pattern);
}

std::string formatInteger(std::int32_t v, std::int32_t width, bool zero) {
  return padded(std::to_string(v), width, zero);
}

// Base 8 or 16; a negative value shows its 32-bit two's-complement pattern.
std::string formatIntegerInBase(std::int32_t v, unsigned base, std::int32_t width, bool zero,
                                bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  auto u = static_cast<std::uint32_t>(v);
  char buf[16];
  std::size_t n = 0;
  do {
    buf[n++] = digits[u % base];
    u /= base;
  } while (u != 0);
  std::string text(n, '0');
  for (std::size_t k = 0; k < n; ++k) text[k] = buf[n - 1 - k];
  return padded(std::move(text), width, zero);
}

std::string formatFixed(double x, std::int32_t width, std::int32_t precision, bool zero) {
  if (auto t = detail::ieeeText(x)) return *t;
  if (precision >= 0) return padded(formatNumber(x, "#." + zeros(precision)), width, zero);
  // No precision: the decimals fill the width; without a width the value shows no decimals.
  static const std::string oneDecimal = "#########.0";
  std::string first = formatNumber(x, oneDecimal);
  std::int64_t len = textLength(first);
  if (len < width) return formatNumber(x, oneDecimal + zeros(width - len));
  return formatNumber(x, "########0");
}

std::string formatExponent(double x, std::int32_t width, std::int32_t precision, bool zero,
                           char conversion) {
  if (auto t = detail::ieeeText(x)) return *t;
  std::string exponent(1, conversion == 'e' || conversion == 'g' ? 'e' : 'E');
  exponent += std::fabs(x) >= 1 ? "+00" : "-00";
  if (precision >= 0)
    return padded(formatNumber(x, "#." + zeros(precision) + exponent), width, zero);
  std::string first = formatNumber(x, "#.0" + exponent);
  std::int64_t len = textLength(first);
  if (len < width) return formatNumber(x, "#.0" + zeros(width - len) + exponent);
  return first;
}

std::string render(const plat::Variant& v, const Reference& r) {
  switch (r.conversion) {
    case 'd':
    case 'i':
    case 'u': return formatInteger(v.toI4(), r.width, r.zero);
    case 'o': return formatIntegerInBase(v.toI4(), 8, r.width, r.zero, false);
    case 'x': return formatIntegerInBase(v.toI4(), 16, r.width, r.zero, false);
    case 'X': return formatIntegerInBase(v.toI4(), 16, r.width, r.zero, true);
    case 'f': return formatFixed(v.toR8(), r.width, r.precision, r.zero);
    case 'e':
    case 'E': return formatExponent(v.toR8(), r.width, r.precision, r.zero, r.conversion);
    case 'g':
    case 'G': {
      double x = v.toR8();
      std::string fixed = formatFixed(x, r.width, r.precision, r.zero);
      if (textLength(fixed) > r.width && r.width > 6)
        return formatExponent(x, r.width, r.precision, r.zero, r.conversion);
      return fixed;
    }
    default: return v.toText();
  }
}

bool isIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string FormatDDString(std::string_view prompt, const plat::Collection* colData) {
  std::string out;
  out.reserve(prompt.size());
  std::string_view rest = prompt;
  for (;;) {
    std::size_t percent = rest.find('%');
    if (percent == std::string_view::npos) {
      out.append(rest);
      return out;
    }
    out.append(rest.substr(0, percent));
    const std::string_view ref = rest.substr(percent + 1);  // the text behind the "%"
    const std::size_t n = ref.size();
    std::size_t cur = 0;
    Reference r;
    bool malformed = false;

    if (cur < n && ref[cur] == '[') {
      ++cur;
      if (cur < n && ref[cur] == '0') {
        r.zero = true;
        ++cur;
      }
      if (cur >= n || ref[cur] != '.') r.width = detail::readDigits(ref, &cur, kFormatSource);
      if (cur < n && ref[cur] == '.') {
        ++cur;
        r.precision = detail::readDigits(ref, &cur, kFormatSource);
      }
      if (cur < n && ref[cur] != ']') r.conversion = ref[cur];
      std::size_t close = ref.find(']', cur);
      if (close == std::string_view::npos)
        malformed = true;
      else
        cur = close + 1;
    }

    std::string key;
    if (!malformed) {
      if (cur < n && ref[cur] == '{') {
        ++cur;
        std::size_t close = ref.find('}', cur);
        if (close == std::string_view::npos) {
          malformed = true;
        } else {
          key = trimBlanks(ref.substr(cur, close - cur));
          cur = close + 1;
        }
      } else {
        std::size_t start = cur;
        while (cur < n && isIdentifierChar(ref[cur])) ++cur;
        key = ref.substr(start, cur - start);
      }
    }
    if (malformed) {
      // Shown as it is; the text behind the "%" is read again as ordinary text.
      out += '%';
      rest = ref;
      continue;
    }
    if (r.conversion == 'L') key += "LABEL";
    rest = ref.substr(cur);

    bool rendered = false;
    if (colData && !key.empty()) {
      plat::Variant value;
      if (colData->TryItem(plat::Variant(key), &value)) {
        try {
          out += render(value, r);
          rendered = true;
        } catch (const plat::ComError&) {
          // A value that cannot be rendered drops the reference.
        }
      }
    }
    if (!rendered && !rest.empty() && rest.front() == '%') {
      out += '%';
      rest.remove_prefix(1);
    }
  }
}

std::string DisplayFormatToPattern(std::string_view format) {
  std::size_t pos = 0;
  const bool zero = !format.empty() && format[0] == '0';
  std::int64_t width = detail::readDigits(format, &pos, kPatternSource);
  if (width < 0) width = 0;
  std::int64_t precision = 0;
  if (pos < format.size() && format[pos] == '.') {
    ++pos;
    precision = detail::readDigits(format, &pos, kPatternSource);
    if (precision < 0) precision = 0;
    if (width == 0 && precision == 0) width = 1;
  }
  if (width < precision) width = precision + 2;
  detail::checkFieldLength(width, kPatternSource);

  std::string pattern;
  if (width > 0) {
    pattern = zero ? std::string(static_cast<std::size_t>(width), '0')
                   : std::string(static_cast<std::size_t>(width - 1), '#') + '0';
    if (precision > 0) {
      std::int64_t keep = width - precision - 2;
      pattern.resize(keep >= 1 ? static_cast<std::size_t>(keep) : 0);
      pattern += "0.";
      pattern.append(static_cast<std::size_t>(precision), '0');
    }
  }
  if (pos < format.size() && (format[pos] == 'l' || format[pos] == 'h' || format[pos] == 'L'))
    ++pos;
  const char conversion = pos < format.size() ? format[pos] : '\0';
  switch (conversion) {
    case 'f':
    case 'i':
    case 'd': return pattern;
    case 'e':
    case 'E':
      if (precision > 0) return pattern + "E+00";
      return "#." + (pattern.size() > 2 ? pattern.substr(2) : std::string()) + "E+00";
    default: return {};
  }
}

}  // namespace VXRHCRVH__000Vav::modDDPrintF
