// Multi-language texts: the language parts of a text, Russian texts held as Windows-1251
// bytes, and the filtering of control characters.
#include <string>
#include <string_view>

#include "platform/automation/codepage.h"
#include "platform/automation/text.h"
#include "platform/base/ascii.h"
#include "stdlib/infra/dd_printf.h"

namespace VXRHCRVH__000Vav::modDDPrintF {

namespace {

// The language code of a numeric part code (a telephone country code).
std::string_view languageOfCountryCode(std::string_view code) {
  struct Entry {
    std::string_view country, language;
  };
  static constexpr Entry kCodes[] = {
      {"001", "en"}, {"033", "fr"}, {"034", "es"}, {"039", "it"}, {"049", "de"},
  };
  for (const Entry& e : kCodes)
    if (e.country == code) return e.language;
  return code;
}

bool codeContains(std::string_view code, std::string_view language) {
  if (code.size() == language.size()) return !code.empty() && code == language;
  return !code.empty() && code.find(language) != std::string_view::npos;
}

// The text from byte n on, and its first n bytes (all of it when n is beyond), without the
// checks of substr: n is never beyond the text where the rest is taken.
std::string_view from(std::string_view s, std::size_t n) { return {s.data() + n, s.size() - n}; }
std::string_view upTo(std::string_view s, std::size_t n) {
  return n < s.size() ? std::string_view(s.data(), n) : s;
}

// Whether a text starting with "|" is too short to hold a code: fewer than four characters.
// Reads no more than those four, so that a scan over many parts stays linear in the text.
bool tooShortForCode(std::string_view text) {
  // No character takes more than four bytes: sixteen bytes hold four characters at least.
  if (text.size() >= 16) return false;
  if (text.size() >= 4 && plat::isAsciiText(text.substr(0, 4))) return false;  // four characters
  std::size_t pos = 0;
  for (int k = 0; k < 4; ++k) {
    if (pos >= text.size()) return true;
    plat::nextCodePoint(text, &pos);
  }
  return false;
}

}  // namespace

namespace {

// NextLanguagePart on views: code and part view into the text or the code table.
bool nextPart(std::string_view& text, std::string_view& code, std::string_view& part) {
  if (text.empty()) return false;
  std::string_view body;
  std::string_view newCode;
  if (text[0] == '|') {
    if (tooShortForCode(text)) return false;
    if (text[1] >= '0' && text[1] <= '9') {
      std::size_t pos = 1;
      if (plat::isAsciiText(text.substr(1, 3))) {
        pos = 4;  // three characters of a byte each
      } else {
        for (int k = 0; k < 3; ++k) plat::nextCodePoint(text, &pos);
      }
      newCode = languageOfCountryCode(text.substr(1, pos - 1));
      body = from(text, pos);
    } else {
      body = from(text, 1);
      std::size_t bar = body.find('|');
      if (bar != std::string_view::npos) {
        newCode = upTo(body, bar);
        body = from(body, bar + 1);
      }
    }
  } else {
    newCode = "en";
    body = text;
  }
  std::size_t bar = body.find('|');
  code = newCode;
  part = upTo(body, bar);
  text = bar == std::string_view::npos ? std::string_view() : from(body, bar);
  return !part.empty();
}

}  // namespace

bool NextLanguagePart(std::string& text, std::string& code, std::string& part) {
  std::string_view rest = text, c, p;
  if (rest.empty() || (rest[0] == '|' && tooShortForCode(rest))) return false;
  const bool taken = nextPart(rest, c, p);
  std::string newCode(c), newPart(p);
  const std::size_t consumed = text.size() - rest.size();
  code = std::move(newCode);
  part = std::move(newPart);
  text.erase(0, consumed);  // in place: the rest is not copied into a new text
  return taken;
}

namespace {

// The parts of text whose code contains the language, joined in text order.
std::string partsOf(std::string_view text, std::string_view language) {
  std::string result;
  std::string_view rest = text, code, part;
  while (nextPart(rest, code, part))
    if (codeContains(code, language)) result += part;
  return result;
}

// The parts in English, else the first part.
std::string englishOrFirst(std::string_view text) {
  std::string result = partsOf(text, "en");
  if (!result.empty()) return result;
  std::string_view rest = text, code, part;
  nextPart(rest, code, part);
  return std::string(part);
}

}  // namespace

std::string SelectLanguageTextFor(std::string_view text, std::string_view language) {
  std::string result = partsOf(text, language);
  if (!result.empty()) return language == "ru" ? ConvertCyrillicText(result) : result;
  return englishOrFirst(text);
}

bool SelectLanguagePartFor(std::string_view text, std::string_view language,
                           std::string_view& part) {
  if (language == "ru") return false;
  // One walk over the parts, counting those whose code contains the language and those whose
  // code contains "en" (0, 1 or more than one each), and keeping the first part: the language's
  // one part, else the English one, else the first.
  const bool english = language == "en";
  int found = 0, foundEnglish = 0;
  std::string_view match, englishMatch, first;
  std::string_view rest = text, code, piece;
  for (bool firstCall = true;; firstCall = false) {
    const bool taken = nextPart(rest, code, piece);
    if (firstCall) first = piece;  // what the first call leaves, taken or not
    if (!taken) break;
    if (codeContains(code, language)) {
      if (++found > 1) return false;
      match = piece;
    } else if (!english && foundEnglish < 2 && codeContains(code, "en")) {
      if (++foundEnglish == 1) englishMatch = piece;
    }
  }
  if (found == 1) {
    part = match;
    return true;
  }
  if (foundEnglish != 0) {
    part = englishMatch;
    return foundEnglish == 1;
  }
  part = first;
  return true;
}

std::string SelectLanguageText(std::string_view text, const plat::Variant& langId) {
  plat::Variant lang = langId.deref();
  if (lang.isNull()) return englishOrFirst(text);
  return SelectLanguageTextFor(text, lang.toText());
}

std::string ConvertCyrillicText(std::string_view text) {
  // Real Unicode text is left alone: only a text of single-byte characters can hold
  // Windows-1251 codes.
  for (std::size_t pos = 0; pos < text.size();)
    if (plat::nextCodePoint(text, &pos) > 0xFF) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = plat::nextCodePoint(text, &pos);
    plat::appendUtf8(
        out,
        c < 0x80 ? c : plat::byteToUnicode(static_cast<std::uint8_t>(c), plat::CP_WINDOWS_1251));
  }
  return out;
}

std::string FilterCtrlChars(std::string& str) {
  std::string out;
  out.reserve(str.size());
  std::string_view s = str;
  std::size_t pos = 0;
  bool sawNul = false;
  while (pos < s.size()) {
    std::size_t start = pos;
    char32_t c = plat::nextCodePoint(s, &pos);
    if (c == 0) {
      sawNul = true;
      break;
    }
    if (c < 0x20) {
      if (out.empty() || out.back() != ' ') out += ' ';
    } else {
      out.append(s.substr(start, pos - start));
    }
  }
  str = sawNul ? std::string(s.substr(pos)) : std::string();
  return out;
}

}  // namespace VXRHCRVH__000Vav::modDDPrintF
