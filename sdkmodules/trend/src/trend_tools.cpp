#include "sdkmodules/trend/src/trend_tools.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "platform/automation/codepage.h"
#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/errors/errors.h"
#include "sdkmodules/trend/src/trend_variable.h"

namespace CRVHARTSDKTrend2::Tools {
namespace {

// The numeric language codes and the codes they stand for.
struct NumericLanguage {
  std::string_view digits;
  std::string_view code;
};
constexpr NumericLanguage kNumericLanguages[] = {
    {"001", "en"}, {"033", "fr"}, {"034", "es"}, {"039", "it"}, {"049", "de"},
};

std::string numericLanguage(std::string_view digits) {
  for (const NumericLanguage& n : kNumericLanguages)
    if (n.digits == digits) return std::string(n.code);
  return std::string(digits);
}

// The characters of code page 1251 beyond ASCII, by byte 0x80 to 0xFF.
const std::array<char32_t, 128>& cyrillicCharacters() {
  static const std::array<char32_t, 128> table = [] {
    std::array<char32_t, 128> t{};
    for (std::size_t b = 0; b < t.size(); ++b)
      t[b] = plat::byteToUnicode(static_cast<std::uint8_t>(0x80 + b), plat::CP_WINDOWS_1251);
    return t;
  }();
  return table;
}

// The byte of a UTF-16 code unit in the stored single-byte form; none for a unit it drops.
bool singleByteOf(char16_t unit, char& byte) {
  if (unit <= 0xFF) {
    byte = static_cast<char>(unit);
    return true;
  }
  const std::array<char32_t, 128>& table = cyrillicCharacters();
  for (std::size_t b = 0; b < table.size(); ++b)
    if (table[b] == unit) {
      byte = static_cast<char>(0x80 + b);
      return true;
    }
  return false;
}

// The text of a value, as the automation runtime converts it; "" when it does not convert.
std::string standardText(const plat::Variant& v) {
  std::string s;
  plat::ignoreErrors([&] { s = v.toText(); });
  return s;
}

// What a character below 128 is written as: itself (empty), a blank for the control
// characters, a reference for the specials.
constexpr std::array<std::string_view, 128> kAsciiEscapes = [] {
  std::array<std::string_view, 128> t{};
  for (std::size_t c = 0; c < 32; ++c) t[c] = " ";
  t['"'] = "&quot;";
  t['&'] = "&amp;";
  t['\''] = "&apos;";
  t['/'] = "&#47;";
  t['<'] = "&lt;";
  t['='] = "&#61;";
  t['>'] = "&gt;";
  return t;
}();

// The code point of the character at byte `at` (not ASCII), `at` moved past it: the two-byte
// forms read here, every other form by the platform's decoder (an ill-formed byte as itself).
char32_t codePointAt(std::string_view s, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  if (lead >= 0xC2 && lead <= 0xDF && at + 1 < s.size()) {
    const auto next = static_cast<unsigned char>(s[at + 1]);
    if ((next & 0xC0) == 0x80) {
      at += 2;
      return static_cast<char32_t>((lead & 0x1F) << 6 | (next & 0x3F));
    }
  }
  return plat::nextCodePoint(s, &at);
}

void appendEscaped(std::string& out, std::string_view s) {
  out.reserve(out.size() + s.size() + s.size() / 2 + 16);
  std::size_t at = 0;
  while (at < s.size()) {
    // A run of characters written as they are, at once.
    std::size_t plain = at;
    while (plain < s.size() && static_cast<unsigned char>(s[plain]) < 128 &&
           kAsciiEscapes[static_cast<unsigned char>(s[plain])].empty())
      ++plain;
    out.append(s.data() + at, plain - at);
    at = plain;
    if (at == s.size()) break;
    const auto byte = static_cast<unsigned char>(s[at]);
    if (byte < 128) {
      out += kAsciiEscapes[byte];
      ++at;
      continue;
    }
    // From 128 up: the reference to the character's code point.
    const char32_t c = codePointAt(s, at);
    char digits[16] = {'&', '#'};
    char* end =
        std::to_chars(digits + 2, digits + sizeof digits - 1, static_cast<std::uint32_t>(c)).ptr;
    *end++ = ';';
    out.append(digits, end);
  }
}

}  // namespace

bool NextLanguagePart(std::string& rest, std::string& code, std::string& part) {
  if (rest.empty()) return false;
  if (rest.front() != '|') {
    part = rest;
    code = "en";
  } else {
    if (plat::Len(rest) < 4) return false;
    const char second = rest[1];
    if (second >= '0' && second <= '9') {
      code = numericLanguage(plat::Mid(rest, 2, 3));
      part = plat::Mid(rest, 5);
    } else {
      part = plat::Mid(rest, 2);
      if (const std::size_t bar = plat::InStr(part, "|"); bar > 0) {
        code = plat::Left(part, static_cast<std::int64_t>(bar) - 1);
        part = plat::Mid(part, static_cast<std::int64_t>(bar) + 1);
      } else {
        code.clear();
      }
    }
  }
  if (const std::size_t bar = plat::InStr(part, "|"); bar > 0) {
    rest = plat::Mid(part, static_cast<std::int64_t>(bar));
    part = plat::Left(part, static_cast<std::int64_t>(bar) - 1);
  } else {
    rest.clear();
  }
  return !part.empty();
}

std::string SelectLanguageText(std::string_view text, const plat::Variant& language) {
  const std::string wanted = standardText(language.deref());
  const auto partsFor = [&](std::string_view of) {
    std::string result, rest(text), code, part;
    while (NextLanguagePart(rest, code, part))
      if (plat::InStr(code, of) > 0) result += part;
    return result;
  };
  std::string result = partsFor(wanted);
  if (result.empty()) result = partsFor("en");
  if (result.empty()) {
    std::string rest(text), code, part;
    if (NextLanguagePart(rest, code, part)) result = part;
  }
  if (wanted == "ru" && text.find("ru|") != std::string_view::npos)
    result = ConvertCyrillicText(result);
  return result;
}

std::string ConvertCyrillicText(std::string_view text) {
  const std::u16string units = plat::utf8ToUtf16(text);
  std::string bytes;
  bytes.reserve(units.size());
  for (char16_t unit : units)
    if (char byte = 0; singleByteOf(unit, byte)) bytes += byte;
  return plat::ansiToUtf8(bytes);
}

std::string XmlEscape(const plat::Variant& value) {
  const plat::Variant referred = value.isByRef() ? value.deref() : plat::Variant();
  const plat::Variant& v = value.isByRef() ? referred : value;
  if (v.isArray()) return {};
  switch (v.vt()) {
    case plat::VT_I2:
    case plat::VT_I4: return plat::Trim(v.toText());
    case plat::VT_R4:
    case plat::VT_R8: {
      std::string s = plat::Trim(v.toText());
      return s.find('#') == std::string::npos ? s : std::string();
    }
    case plat::VT_DATE: {
      std::string s;
      plat::ignoreErrors([&] { s = plat::Format(v, "yyyy-mm-dd"); });
      return s;
    }
    default: break;
  }
  const std::string s = v.vt() == plat::VT_CY || v.vt() == plat::VT_DECIMAL
                            ? plat::Trim(standardText(v))
                            : standardText(v);
  std::string out;
  out.reserve(s.size() + s.size() / 8 + 8);
  appendEscaped(out, s);
  return out;
}

double VariableValueAsDouble(const CTrendVariable& variable) {
  const plat::Variant& value = variable.Value();
  if (value.isNull())
    plat::raiseError(plat::rt::TypeMismatch, "Tools", "The variable's value is Null");
  return value.toR8();
}

}  // namespace CRVHARTSDKTrend2::Tools
