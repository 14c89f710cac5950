// The page reader of the browser stand-in.
#include "standins/browser/src/page_text.h"

#include <cstdint>

#include "platform/automation/codepage.h"
#include "platform/automation/text.h"

namespace WebPageView {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kNoBreakSpace = 0xA0;

struct NamedEntity {
  std::string_view name;
  char32_t cp;
};
constexpr NamedEntity kEntities[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                     {"quot", '"'}, {"apos", '\''}, {"nbsp", kNoBreakSpace}};

// The elements that end a line, opening or closing.
constexpr std::string_view kBlockElements[] = {
    "p",  "div",   "br", "h1", "h2", "h3",   "h4",   "h5",    "h6",  "li",
    "tr", "table", "ul", "ol", "hr", "body", "html", "title", "pre", "blockquote"};
// The elements whose contents run to their end tag unread as markup.
constexpr std::string_view kRawElements[] = {"script", "style", "title"};

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isAsciiAlnum(char c) { return isAsciiAlpha(c) || (c >= '0' && c <= '9'); }

bool isBlank(char32_t c) { return c <= 0x20 || c == kNoBreakSpace; }

template <std::size_t N>
bool listed(const std::string_view (&list)[N], std::string_view name) {
  for (std::string_view e : list)
    if (e == name) return true;
  return false;
}

// Where the end tag "</name" starts at or after from (case ignored); npos without one.
std::size_t findEndTag(std::string_view text, std::size_t from, std::string_view name) {
  for (std::size_t at = text.find("</", from); at != std::string_view::npos;
       at = text.find("</", at + 1)) {
    if (text.size() - (at + 2) < name.size()) return std::string_view::npos;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = lowerAscii(text[at + 2 + i]) == name[i];
    const std::size_t after = at + 2 + name.size();
    if (same && (after == text.size() || !isAsciiAlnum(text[after]))) return at;
  }
  return std::string_view::npos;
}

// The end of a tag that starts at from ('<'): after its '>' outside quotes, or the end.
std::size_t tagEnd(std::string_view text, std::size_t from) {
  char quote = 0;
  for (std::size_t i = from + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return text.size();
}

// Reads an entity at text[at] == '&'; answers the character and advances at past it, or
// answers nothing and leaves at.
bool readEntity(std::string_view text, std::size_t& at, char32_t& cp) {
  const std::size_t semi = text.find(';', at + 1);
  if (semi == std::string_view::npos || semi - at > 32) return false;
  const std::string_view body = text.substr(at + 1, semi - at - 1);
  if (body.size() >= 2 && body[0] == '#') {
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    std::uint32_t value = 0;
    for (char c : digits) {
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (hex && lowerAscii(c) >= 'a' && lowerAscii(c) <= 'f')
        d = lowerAscii(c) - 'a' + 10;
      else
        return false;
      // Past the last character, the number only has to stay past it.
      value = value > 0x10FFFF ? 0x110000 : value * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    }
    cp = value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)
             ? kReplacement
             : static_cast<char32_t>(value);
    at = semi + 1;
    return true;
  }
  for (const NamedEntity& e : kEntities)
    if (e.name == body) {
      cp = e.cp;
      at = semi + 1;
      return true;
    }
  return false;
}

class Reader {
 public:
  explicit Reader(PageText& out) : out_(out) {}

  // Text between tags: blanks collapsed, entities read.
  void text(std::string_view s, bool toTitle) {
    std::string& target = toTitle ? title_ : line_;
    bool& space = toTitle ? titleSpace_ : space_;
    std::size_t at = 0;
    while (at < s.size()) {
      char32_t cp;
      if (s[at] == '&' && readEntity(s, at, cp)) {
      } else {
        cp = plat::nextCodePoint(s, &at);
      }
      if (isBlank(cp)) {
        space = !target.empty();
        continue;
      }
      if (space) target += ' ';
      space = false;
      plat::appendUtf8(target, cp);
    }
  }
  void endLine() {
    if (!line_.empty()) out_.lines.push_back(line_);
    line_.clear();
    space_ = false;
  }
  void endTitle() {
    if (!titleDone_) out_.title = title_;
    titleDone_ = true;
    title_.clear();
    titleSpace_ = false;
  }

 private:
  PageText& out_;
  std::string line_, title_;
  bool space_ = false, titleSpace_ = false, titleDone_ = false;
};

}  // namespace

PageText readPageText(std::string_view bytes) {
  std::string converted;
  if (!plat::isValidUtf8(bytes)) converted = plat::toUtf8(bytes, plat::CP_WINDOWS_1252);
  const std::string_view text = converted.empty() ? bytes : std::string_view(converted);

  PageText page;
  Reader reader(page);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t lt = text.find('<', at);
    const std::size_t plainEnd = lt == std::string_view::npos ? text.size() : lt;
    if (lt != std::string_view::npos && lt + 1 < text.size()) {
      const char next = text[lt + 1];
      if (!(isAsciiAlpha(next) || next == '/' || next == '!' || next == '?')) {
        // Not markup: the "<" is text.
        reader.text(text.substr(at, lt + 1 - at), false);
        at = lt + 1;
        continue;
      }
    } else if (lt != std::string_view::npos) {
      reader.text(text.substr(at), false);
      break;
    }
    reader.text(text.substr(at, plainEnd - at), false);
    if (lt == std::string_view::npos) break;

    if (text.substr(lt, 4) == "<!--") {
      const std::size_t close = text.find("-->", lt + 4);
      at = close == std::string_view::npos ? text.size() : close + 3;
      continue;
    }
    const std::size_t end = tagEnd(text, lt);
    at = end;
    const char next = text[lt + 1];
    if (next == '!' || next == '?') continue;
    const bool closing = next == '/';
    std::size_t n = lt + (closing ? 2 : 1);
    std::string name;
    while (n < end && isAsciiAlnum(text[n]) && name.size() < 16) name += lowerAscii(text[n++]);
    if (listed(kBlockElements, name)) reader.endLine();
    if (closing || !listed(kRawElements, name)) continue;
    // The raw contents run to the end tag, or to the end of the input.
    const std::size_t stop = findEndTag(text, end, name);
    const std::size_t contentEnd = stop == std::string_view::npos ? text.size() : stop;
    if (name == "title") {
      reader.text(text.substr(end, contentEnd - end), true);
      reader.endTitle();
    }
    at = stop == std::string_view::npos ? text.size() : tagEnd(text, stop);
    if (name == "title") reader.endLine();
  }
  reader.endLine();
  return page;
}

}  // namespace WebPageView
