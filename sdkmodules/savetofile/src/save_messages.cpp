#include "sdkmodules/savetofile/src/save_messages.h"

#include <array>
#include <cstdint>

#include "platform/automation/codepage.h"
#include "platform/automation/locale.h"
#include "sdkmodules/savetofile/src/text_tools.h"

namespace TKCRVSaveToFile {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

// The Windows-1251 byte of each code point above U+00FF the code page holds, as the platform's
// table gives them (the bytes 0x80 to 0xFF; the rest of the code page is Latin-1 below 0x100).
struct Win1251Entry {
  char32_t codePoint;
  std::uint8_t byte;
};
const std::array<Win1251Entry, 128>& win1251Table() {
  static const std::array<Win1251Entry, 128> table = [] {
    std::array<Win1251Entry, 128> t{};
    for (int b = 0x80; b <= 0xFF; ++b)
      t[static_cast<std::size_t>(b - 0x80)] = {
          plat::byteToUnicode(static_cast<std::uint8_t>(b), plat::CP_WINDOWS_1251),
          static_cast<std::uint8_t>(b)};
    return t;
  }();
  return table;
}

// The byte of a code point above U+00FF, or -1 when the code page lacks it.
int win1251Byte(char32_t c) {
  for (const Win1251Entry& e : win1251Table())
    if (e.codePoint == c && c > 0xFF) return e.byte;
  return -1;
}

}  // namespace

std::string convertUnicode2Win1251(std::string_view Text) {
  std::string bytes;
  for (const char16_t unit : plat::utf8ToUtf16(Text)) {
    const int byte = unit <= 0xFF ? static_cast<int>(unit) : win1251Byte(unit);
    if (byte >= 0) bytes += static_cast<char>(byte);
  }
  return plat::toUtf8(bytes, plat::Locale::current().ansiCodePage);
}

bool clsXmlLabels::ReadLabels() {
  return messages_.load(DataPath + std::string(kSaveMessagesFile));
}

std::string clsXmlLabels::Text(std::string_view id) const {
  if (holdsQuote(id) || holdsQuote(LanguageID)) return std::string(id);
  for (std::string_view language : {std::string_view(LanguageID), kFallbackLanguage})
    if (const std::string* found = messages_.message(language, id)) return *found;
  return {};
}

std::string clsXmlLabels::GetLabel(std::string_view id) const {
  std::string text = Text(id);
  if (LanguageID == "ru" && !holdsQuote(id)) text = convertUnicode2Win1251(text);
  return text;
}

}  // namespace TKCRVSaveToFile
