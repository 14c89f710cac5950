#include "ddcontrols/src/vxr_helpers.h"

#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/dispatch/dispatch.h"

namespace VXRControls::VXRHelpers {
namespace {

constexpr std::int32_t kOverflow = 6, kTypeMismatch = 13;

bool isBlank(char c) { return c == ' '; }

std::string trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// One range part "min..max" against the value; nullopt when the part holds no "..".
std::optional<bool> inRange(const plat::Variant& value, std::string_view part) {
  const std::size_t p = part.find("..");
  if (p == std::string_view::npos) return std::nullopt;
  const std::string_view low = part.substr(0, p), high = part.substr(p + 2);
  const bool decimal = value.vt() == plat::VT_DECIMAL;
  const auto bound = [&](std::string_view text) {
    const plat::Variant v(plat::Val(text));
    return decimal ? v.changeType(plat::VT_DECIMAL) : v;
  };
  if (!low.empty() && plat::compare(value, bound(low)) == plat::VarCmp::Lt) return false;
  if (!high.empty() && plat::compare(value, bound(high)) == plat::VarCmp::Gt) return false;
  return true;
}

}  // namespace

std::int32_t CountLines(std::string_view text) {
  std::int32_t lines = 1;
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
       at = text.find("\r\n", at + 2))
    ++lines;
  return lines;
}

std::string SplitToken(std::string& text, std::string_view delimiter) {
  const std::size_t at = delimiter.empty() ? std::string::npos : text.find(delimiter);
  if (at == std::string::npos) {
    std::string whole = trimmed(text);
    text.clear();
    return whole;
  }
  std::string token = trimmed(std::string_view(text).substr(0, at));
  std::size_t rest = at + 1;
  while (rest < text.size() && isBlank(text[rest])) ++rest;
  text.erase(0, rest);
  return token;
}

bool GetBit(std::string_view bits, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= bits.size()) return false;
  return bits[bits.size() - 1 - static_cast<std::size_t>(i)] == '1';
}

void SetBit(std::string& bits, std::int32_t i, bool bit) {
  if (i < 0) return;
  const auto n = static_cast<std::size_t>(i);
  if (bits.size() < n) bits.insert(0, n - bits.size(), '0');
  if (bits.size() == n)
    bits.insert(bits.begin(), bit ? '1' : '0');
  else
    bits[bits.size() - 1 - n] = bit ? '1' : '0';
}

std::int32_t FindListEntry(plat::Unknown* list, std::string_view text) {
  const std::int32_t count = plat::getProperty(list, "ListCount").toI4();
  for (std::int32_t i = 0; i < count; ++i)
    if (plat::getProperty(list, "List", {plat::Variant(i)}).toText() == text) return i;
  return -1;
}

bool checkText(const plat::Variant& value, const TextChecks& checks, vxrErrorCode& code) {
  if (value.isNull()) return false;
  const auto fail = [&](vxrErrorCode c) {
    if (code == vxrErrorNone) code = c;
    return false;
  };
  const std::string s = value.toText();
  if (checks.maxLength > 0 && plat::Len(s) > static_cast<std::size_t>(checks.maxLength))
    return fail(vxrErrorLength);
  if (!checks.charSet.empty()) {
    const std::string pattern = "[" + std::string(checks.charSet) + "]";
    std::size_t pos = 0;
    while (pos < s.size()) {
      const std::size_t start = pos;
      plat::nextCodePoint(s, &pos);
      if (!plat::Like(std::string_view(s).substr(start, pos - start), pattern))
        return fail(vxrErrorCharSet);
    }
  }
  if (checks.rule.empty() || plat::Like(s, checks.rule)) return true;
  return fail(vxrErrorSyntax);
}

bool checkRange(const plat::Variant& value, std::string_view rule, vxrErrorCode& code) {
  if (value.isNull()) return false;
  const auto fail = [&](vxrErrorCode c) {
    if (code == vxrErrorNone) code = c;
    return false;
  };
  if (!value.isNumeric()) return fail(vxrErrorTypeMismatch);
  if (rule.find("..") == std::string_view::npos) return true;
  std::string rest(rule);
  while (!rest.empty()) {
    const std::string part = SplitToken(rest, ";");
    std::optional<bool> inside;
    if (plat::ignoreErrors([&] { inside = inRange(value, part); }) != 0) continue;
    if (inside.value_or(false)) return true;
  }
  return fail(vxrErrorRange);
}

vxrErrorCode conversionCode(std::int32_t errorNumber) {
  if (errorNumber == kOverflow) return vxrErrorRange;
  if (errorNumber == kTypeMismatch) return vxrErrorTypeMismatch;
  return vxrErrorUnknown;
}

bool isIeeeText(std::string_view text) {
  return text == kIeeeNotANumber || text == kIeeeMinusInfinite || text == kIeeePlusInfinite;
}

std::string editorText(const plat::Variant& value, std::string_view format) {
  std::string s = value.toText();
  if (s.find("1.#") != std::string::npos || s.find("1,#") != std::string::npos) {
    if (s.find("#INF") == std::string::npos) return std::string(kIeeeNotANumber);
    return std::string(s.starts_with("-") ? kIeeeMinusInfinite : kIeeePlusInfinite);
  }
  if (!format.empty()) return plat::Format(value, format);
  return s;
}

plat::Variant readTyped(vxrValueType type, std::string_view text, const TextChecks& checks,
                        const plat::Variant& lastValue, vxrErrorCode& code) {
  plat::Variant working = plat::Variant::null();
  const plat::Variant source{std::string(text)};
  const auto convert = [&](auto&& step) {
    try {
      step();
    } catch (const plat::ComError& e) {
      if (code == vxrErrorNone) code = conversionCode(e.number());
    } catch (...) {
      if (code == vxrErrorNone) code = vxrErrorUnknown;
    }
  };
  switch (type) {
    case vxrTypeString: return checkText(source, checks, code) ? source : plat::Variant::null();
    case vxrTypeInteger: convert([&] { working = plat::Variant(source.toI2()); }); break;
    case vxrTypeLong: convert([&] { working = plat::Variant(source.toI4()); }); break;
    case vxrTypeDouble:
      if (isIeeeText(text)) return lastValue;
      convert([&] { working = plat::Variant(source.toR8()); });
      break;
    case vxrTypeDecimal: convert([&] { working = plat::Variant(source.toDecimal()); }); break;
    case vxrTypeDate:
      convert([&] { working = plat::Variant(source.toDate()); });
      return checkRange(working, checks.rule, code) ? plat::Variant::date(working.toR8())
                                                    : plat::Variant::null();
    case vxrTypeCurrency: convert([&] { working = plat::Variant(source.toCy()); }); return working;
    default: return working;
  }
  return checkRange(working, checks.rule, code) ? working : plat::Variant::null();
}

}  // namespace VXRControls::VXRHelpers
