#include "guifw/base/language_pick.h"

#include "platform/automation/codepage.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {
namespace {

std::string fromCodePage1251(std::string_view part) {
  std::string out;
  out.reserve(part.size() * 2);
  for (std::size_t p = 0; p < part.size();) {
    const std::size_t at = p;
    const char32_t c = plat::nextCodePoint(part, &p);
    if (c < 0x80 || c > 0xFF || c == 0x98) {
      out.append(part.substr(at, p - at));
      continue;
    }
    plat::appendUtf8(out, plat::byteToUnicode(static_cast<std::uint8_t>(c), plat::CP_WINDOWS_1251));
  }
  return out;
}

}  // namespace

std::string PickLanguageText(std::string_view text, std::string_view language) {
  if (language.empty()) language = "en";
  const std::string key = "|" + std::string(language) + "|";
  std::string_view part;
  std::size_t found = text.find(key);
  std::size_t markerLength = key.size();
  if (found == std::string_view::npos) {
    found = text.find("|en|");
    markerLength = 4;
  }
  if (found == std::string_view::npos) {
    part = text.substr(0, text.find('|'));
  } else {
    const std::size_t start = found + markerLength;
    part = text.substr(start, text.find('|', start) - start);
  }
  return key == "|ru|" ? fromCodePage1251(part) : std::string(part);
}

}  // namespace GuiFrameworkBase
