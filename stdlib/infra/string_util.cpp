#include "stdlib/infra/utilities.h"

#include <string>

#include "platform/sys/files.h"

namespace vav {

// ---- FileUtil -------------------------------------------------------------------------------

namespace FileUtil {

bool FileExists(std::string_view path) noexcept {
  if (path.empty()) return false;
  bool found = false;
  plat::ignoreErrors([&] { found = plat::fileExists(path); });
  return found;
}

namespace {
std::size_t lastSeparator(std::string_view path) {
  std::size_t p = path.rfind('\\');
  return p != std::string_view::npos ? p : path.rfind('/');
}
}  // namespace

std::string FileNamePart(std::string_view path) {
  std::size_t p = lastSeparator(path);
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string FolderPart(std::string_view path) {
  std::size_t p = lastSeparator(path);
  return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

}  // namespace FileUtil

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

// ---- VAZIruzeError --------------------------------------------------------------------------

namespace VAZIruzeError {

std::string Description(std::int32_t code, std::string_view text) {
  const std::string t(text);
  switch (static_cast<std::uint32_t>(code)) {
    case 0x80041000: return "Ungültiger Downloadparameter " + t;
    case 0x80041001: return "Ungültiger Uploadparameter " + t;
    case 0x80041002: return "Der Gerätetyp \"" + t + "\" wird vom Treiber %s nicht unterstützt";
    case 0x80041003:
      return "Der Benutzerinterfacetyp \"" + t + "\" wird vom Treiber " + t + " nicht unterstützt";
    case 0x80041004: return "Benutzer Abbruch!";
    case 0x80041005:
    case 0x80041006: return t;
    case 0x80045002: return "Kommunikation fehlgeschlagen (" + t + ")";
    case 0x80045003: return "Kommunikations TIMEOUT";
    default: return "Unbekannter Fehler";
  }
}

void CommErrorText(std::int32_t code, std::string_view text) {
  if (code == 0) plat::raiseError(plat::rt::InvalidCall, std::string(kSource));
  plat::raiseError(code, std::string(kSource), Description(code, text));
}

}  // namespace VAZIruzeError

// ---- online states and trace hooks ----------------------------------------------------------

std::string_view OnlineStateName(std::int32_t state) noexcept {
  switch (state) {
    case 0: return "DTMOnlineStateNoConnection";
    case 1: return "DTMOnlineStateNotConnected";
    case 2: return "DTMOnlineStateNoDevice";
    case 3: return "DTMOnlineStateWrongDevice";
    case 10: return "DTMOnlineStatePrepareDisonnect";
    case 11: return "DTMOnlineStateDisconnecting";
    case 20: return "DTMOnlineStateConnecting";
    case 21: return "DTMOnlineStateCheckConnection";
    case 100: return "DTMOnlineStateConnected";
    default: return {};
  }
}

void TraceParameter(plat::Variant&, plat::Variant&) noexcept {}
void TraceLine(std::string_view) noexcept {}
void TraceEnterFunction(std::string_view text) noexcept {
  plat::ignoreErrors([&] { TraceLine(std::string(text) + " (ENTER FUNCTION)"); });
}
void TraceInitialize() noexcept {}
void TraceMessage(std::string_view, const plat::Variant&, std::int32_t) noexcept {}

}  // namespace vav
