// Reading attribute and element text as the data types of XDR schemas.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/automation/oledate.h"
#include "platform/xml/internal.h"

namespace plat::xmldetail {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool readSigned(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (s.empty() || !isDigit(s.front())) return false;
  }
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= lo && out <= hi;
}

bool readUnsigned(std::string_view s, std::uint64_t hi, std::uint64_t& out) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || !isDigit(s.front())) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out <= hi;
}

// A decimal number with an optional sign, fraction and exponent; no "inf", "nan" or hex forms.
bool readReal(std::string_view s, double& out) {
  s = trim(s);
  std::string_view body = s;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  std::size_t i = 0, digits = 0;
  while (i < body.size() && isDigit(body[i])) ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && isDigit(body[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    std::size_t e = i;
    while (i < body.size() && isDigit(body[i])) ++i;
    if (i == e) return false;
  }
  if (i != body.size()) return false;
  std::string_view num = s.front() == '+' ? s.substr(1) : s;
  auto r = std::from_chars(num.data(), num.data() + num.size(), out);
  return r.ec == std::errc() && r.ptr == num.data() + num.size() && std::isfinite(out);
}

bool readHex(std::string_view s, std::vector<std::uint8_t>& out) {
  s = trim(s);
  if (s.size() % 2) return false;
  out.clear();
  out.reserve(s.size() / 2);
  for (std::size_t i = 0; i < s.size(); i += 2) {
    int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return true;
}

bool readBase64(std::string_view s, std::vector<std::uint8_t>& out) {
  out.clear();
  std::uint32_t acc = 0;
  int bits = 0, pad = 0;
  for (char c : s) {
    if (isSpace(c)) continue;
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    else if (c == '=') {
      ++pad;
      continue;
    } else
      return false;
    if (pad) return false;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
    }
  }
  return pad <= 2;
}

bool fixedDigits(std::string_view s, std::size_t pos, std::size_t n, int& out) {
  if (pos + n > s.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (!isDigit(s[i])) return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// "hh:mm:ss" with an optional fraction of seconds, as a fraction of a day.
bool readTime(std::string_view s, double& dayFraction) {
  int h, m, sec;
  if (!fixedDigits(s, 0, 2, h) || s.size() < 8 || s[2] != ':' || !fixedDigits(s, 3, 2, m) ||
      s[5] != ':' || !fixedDigits(s, 6, 2, sec))
    return false;
  double frac = 0;
  if (s.size() > 8) {
    if (s[8] != '.' || s.size() == 9) return false;
    double scale = 0.1;
    for (std::size_t i = 9; i < s.size(); ++i, scale /= 10) {
      if (!isDigit(s[i])) return false;
      frac += (s[i] - '0') * scale;
    }
  }
  if (h > 23 || m > 59 || sec > 59) return false;
  dayFraction = (h * 3600.0 + m * 60.0 + sec + frac) / 86400.0;
  return true;
}

// "yyyy-mm-dd" as the days of an OLE date (day 0 is 1899-12-30).
bool readDate(std::string_view s, std::int64_t& days) {
  int y, m, d;
  if (s.size() != 10 || !fixedDigits(s, 0, 4, y) || s[4] != '-' || !fixedDigits(s, 5, 2, m) ||
      s[7] != '-' || !fixedDigits(s, 8, 2, d))
    return false;
  if (y < 100 || d < 1 || d > daysInMonth(y, m)) return false;
  auto serial = partsToDate(y, m, d);
  if (!serial) return false;
  days = static_cast<std::int64_t>(*serial);
  return true;
}

// An OLE date keeps the time as a positive fraction also before day 0.
double oleDate(std::int64_t days, double fraction) {
  return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

bool isUuid(std::string_view s) {
  if (s.size() == 38 && s.front() == '{' && s.back() == '}') s = s.substr(1, 36);
  if (s.size() != 36) return false;
  for (std::size_t i = 0; i < 36; ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : hexDigit(s[i]) < 0) return false;
  }
  return true;
}

using Kind = TypedValue::Kind;

struct IntegerType {
  std::string_view name;
  Kind kind;
  std::int64_t lo;
  std::int64_t hi;
};

constexpr IntegerType kSigned[] = {
    {"i1", Kind::I1, -128, 127},
    {"i2", Kind::I2, -32768, 32767},
    {"i4", Kind::I4, -2147483648LL, 2147483647LL},
    {"int", Kind::I4, -2147483648LL, 2147483647LL},
};

constexpr IntegerType kUnsigned[] = {
    {"ui1", Kind::UI1, 0, 255},
    {"ui2", Kind::UI2, 0, 65535},
    {"ui4", Kind::UI4, 0, 4294967295LL},
};

}  // namespace

bool readTyped(std::string_view dataType, std::string_view text, TypedValue& out) {
  out = TypedValue{};
  for (const IntegerType& t : kSigned) {
    if (dataType != t.name) continue;
    out.kind = t.kind;
    return readSigned(text, t.lo, t.hi, out.integer);
  }
  for (const IntegerType& t : kUnsigned) {
    if (dataType != t.name) continue;
    out.kind = t.kind;
    return readUnsigned(text, static_cast<std::uint64_t>(t.hi), out.unsignedInteger);
  }
  if (dataType == "bin.hex") {
    out.kind = Kind::Bytes;
    return readHex(text, out.bytes);
  }
  if (dataType == "bin.base64") {
    out.kind = Kind::Bytes;
    return readBase64(text, out.bytes);
  }
  if (dataType == "boolean") {
    out.kind = Kind::Boolean;
    std::string_view t = trim(text);
    if (t == "1" || t == "true")
      out.boolean = true;
    else if (t == "0" || t == "false")
      out.boolean = false;
    else
      return false;
    return true;
  }
  if (dataType == "r4") {
    out.kind = Kind::R4;
    return readReal(text, out.real) && std::fabs(out.real) <= FLT_MAX;
  }
  if (dataType == "r8" || dataType == "float" || dataType == "number" || dataType == "fixed.14.4") {
    out.kind = Kind::R8;
    return readReal(text, out.real);
  }
  if (dataType == "date") {
    out.kind = Kind::Date;
    std::int64_t days;
    if (!readDate(trim(text), days)) return false;
    out.real = static_cast<double>(days);
    return true;
  }
  if (dataType == "dateTime") {
    out.kind = Kind::Date;
    std::string_view t = trim(text);
    std::int64_t days;
    double fraction = 0;
    if (!readDate(t.substr(0, 10), days)) return false;
    if (t.size() > 10 && (t[10] != 'T' || !readTime(t.substr(11), fraction))) return false;
    out.real = oleDate(days, fraction);
    return true;
  }
  if (dataType == "time") {
    out.kind = Kind::Date;
    return readTime(trim(text), out.real);
  }
  out.kind = Kind::Text;
  out.text = std::string(text);
  if (dataType == "uuid") return isUuid(trim(text));
  return true;
}

bool isValidValue(std::string_view dataType, const std::vector<std::string>& values,
                  std::string_view text) {
  // Any text is a string: no copy of it to find that out.
  if (dataType == "string") return true;
  if (dataType == "enumeration") {
    std::string_view t = trim(text);
    for (const std::string& v : values)
      if (v == t) return true;
    return false;
  }
  TypedValue ignored;
  return readTyped(dataType, text, ignored);
}

}  // namespace plat::xmldetail
