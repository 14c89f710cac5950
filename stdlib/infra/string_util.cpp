#include "stdlib/infra/string_util.h"

#include <string>

namespace VXRHCRVH__000Vav {

// ---- STRING_UTIL ----------------------------------------------------------------------------

namespace STRING_UTIL {

std::int32_t HexToLong(std::string_view text) {
  if (text.empty()) plat::raiseError(plat::rt::TypeMismatch, "STRING_UTIL.HexToLong");
  std::uint64_t v = 0;
  int significant = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      plat::raiseError(plat::rt::TypeMismatch, "STRING_UTIL.HexToLong");
    if (significant > 0 || d != 0) ++significant;
    if (significant > 8) plat::raiseError(plat::rt::Overflow, "STRING_UTIL.HexToLong");
    v = (v << 4) | static_cast<unsigned>(d);
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

std::string PopToken(std::string& text, const plat::Variant& separator,
                     plat::Variant* foundSeparator, bool trimToken) {
  std::string sep = ",";
  plat::Variant s = separator.deref();
  if (!s.isMissing()) sep = s.toText();
  std::string token;
  std::size_t p = sep.empty() ? std::string::npos : text.find(sep);
  if (p != std::string::npos) {
    token = text.substr(0, p);
    text.erase(0, p + sep.size());
    if (foundSeparator) foundSeparator->assign(plat::Variant(sep));
  } else {
    token = std::move(text);
    text.clear();
    if (foundSeparator) foundSeparator->assign(plat::Variant(std::string()));
  }
  if (trimToken) {
    std::size_t b = token.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    std::size_t e = token.find_last_not_of(' ');
    token = token.substr(b, e - b + 1);
  }
  return token;
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  std::string out(text);
  if (find.empty()) return out;
  if (replacement.find(find) != std::string_view::npos) {
    // One pass: what a replacement brings in is never searched again.
    std::string result;
    std::size_t from = 0;
    for (std::size_t p; (p = out.find(find, from)) != std::string::npos; from = p + find.size()) {
      result.append(out, from, p - from);
      result.append(replacement);
    }
    result.append(out, from, std::string::npos);
    return result;
  }
  // Searching again from the start finds nothing before p - |find| + 1: that part of the text
  // did not change and held no occurrence, so the search resumes there.
  for (std::size_t from = 0, p; (p = out.find(find, from)) != std::string::npos;) {
    out.replace(p, find.size(), replacement);
    from = p >= find.size() - 1 ? p - (find.size() - 1) : 0;
  }
  return out;
}

std::string HexPadded(const plat::Variant& value, std::string_view padTemplate) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  plat::Variant v = value.deref();
  std::uint32_t bits;
  int maxDigits;
  switch (v.vt()) {
    case plat::VT_I2:
    case plat::VT_UI1:
    case plat::VT_BOOL:
      bits = static_cast<std::uint16_t>(v.toI2());
      maxDigits = 4;
      break;
    default: bits = static_cast<std::uint32_t>(v.toI4()); maxDigits = 8;
  }
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0 && static_cast<int>(digits.size()) < maxDigits);
  if (digits.size() < padTemplate.size())
    digits.insert(0, padTemplate.substr(0, padTemplate.size() - digits.size()));
  return digits;
}

}  // namespace STRING_UTIL

}  // namespace VXRHCRVH__000Vav
