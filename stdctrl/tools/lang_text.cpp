// The language procedures: one language of a multi-language text, the single-byte Cyrillic form
// of Russian texts, ampersands doubled for labels, and the character set of the current language.
#include <array>
#include <string>
#include <string_view>

#include "platform/automation/codepage.h"
#include "platform/automation/locale.h"
#include "platform/automation/text.h"
#include "stdctrl/support/ctrl_strings.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

namespace {

constexpr std::int16_t kCyrillicCharset = 204, kAnsiCharset = 0;

// The code page 1251 byte of a character above U+00FF, 0 when the code page has none.
std::uint8_t cp1251ByteOf(char16_t unit) {
  struct Entry {
    char16_t unit;
    std::uint8_t byte;
  };
  static const std::array<Entry, 128> kTable = [] {
    std::array<Entry, 128> t{};
    for (int b = 0x80; b <= 0xFF; ++b)
      t[b - 0x80] = {static_cast<char16_t>(
                         plat::byteToUnicode(static_cast<std::uint8_t>(b), plat::CP_WINDOWS_1251)),
                     static_cast<std::uint8_t>(b)};
    return t;
  }();
  for (const Entry& e : kTable)
    if (e.unit == unit && unit > 0xFF) return e.byte;
  return 0;
}

}  // namespace

std::string GetLangText(std::string_view text, std::string_view language) {
  const std::string code = language.empty() ? currentLanguageCode() : std::string(language);
  // No language asks for none: the library's selection reads an empty language as one that
  // every coded part matches, which would join all the parts of the text.
  plat::Variant asked = plat::Variant::null();
  if (!code.empty()) asked = plat::Variant(code.front() == '|' ? code.substr(1) : code);
  std::string result = sharedTools()->LangText(text, asked);
  if (code == "|ru" && text.find("ru|") != std::string_view::npos)
    result = ConvertCyrillicText(result);
  return result;
}

std::string ConvertCyrillicText(std::string_view text) {
  const std::uint32_t ansi = plat::Locale::current().ansiCodePage;
  std::string out;
  out.reserve(text.size());
  for (char16_t unit : plat::utf8ToUtf16(text)) {
    if (unit <= 0xFF) {
      plat::appendUtf8(out, plat::byteToUnicode(static_cast<std::uint8_t>(unit), ansi));
    } else if (std::uint8_t b = cp1251ByteOf(unit)) {
      plat::appendUtf8(out, plat::byteToUnicode(b, ansi));
    } else if (unit >= 0x0400 && unit <= 0x04FF) {
      out += ' ';
    }
  }
  return out;
}

std::string DoubleAmpersands(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::int16_t GetLangCharset() {
  return currentLanguageCode() == "|ru" ? kCyrillicCharset : kAnsiCharset;
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule

namespace VXRHCRVH__000Ctrl::StdCodeCtlCompat {

std::string LocalText(std::string_view text) { return ToolsModule::GetLangText(text, ""); }

std::string LocalString(std::int32_t id) { return LocalText(findCtrlString(id)); }

}  // namespace VXRHCRVH__000Ctrl::StdCodeCtlCompat
