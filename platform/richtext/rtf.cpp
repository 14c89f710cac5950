// The RTF form of the model: the subset this system writes, and reading it back.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/automation/codepage.h"
#include "platform/automation/text.h"
#include "platform/richtext/rich_text.h"

namespace plat {

namespace {

[[noreturn]] void badRtf(const char* why) {
  raiseError(kErrInvalidPropertyValue, "RichText", std::string("Invalid property value: ") + why);
}

int halfPoints(double points) { return static_cast<int>(std::lround(points * 2)); }

// The font sizes an RTF text carries, in half points: what is written lies in them, so that a
// size the model holds but RTF cannot (below a quarter point) is written as the nearest one and
// the text reads back.
constexpr int kFewestHalfPoints = 1, kMostHalfPoints = 3276;
int sizeField(double points) {
  return std::clamp(halfPoints(points), kFewestHalfPoints, kMostHalfPoints);
}

// The byte of a character in the code page the text declares (1252), for a run in a font of the
// ANSI character set; none for a character the code page lacks. Readers that know no Unicode
// control words read such a byte as the character.
std::optional<std::uint8_t> ansiByteOf(char32_t c) {
  if (c < 0x80) return std::nullopt;
  std::string one;
  appendUtf8(one, c);
  const std::string bytes = fromUtf8(one, CP_WINDOWS_1252);
  if (bytes.size() != 1) return std::nullopt;
  const auto b = static_cast<std::uint8_t>(bytes[0]);
  if (b < 0x80 || byteToUnicode(b, CP_WINDOWS_1252) != c) return std::nullopt;
  return b;
}

// A byte as RTF's hexadecimal character: \'hh.
void appendHexByte(std::string& out, std::uint8_t b) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\'";
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

// A font's name as the font table carries it: the characters that would end or open a group,
// start a control word or end the entry are escaped, as are line breaks (which a reader passes
// over), so that any name the model holds reads back as itself.
std::string fontTableName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (const char c : name) {
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == ';' || static_cast<unsigned char>(c) < 0x20) {
      appendHexByte(out, static_cast<std::uint8_t>(c));
    } else {
      out += c;
    }
  }
  return out;
}

struct FontEntry {
  std::string name;
  std::uint8_t charset = 0;
  bool operator==(const FontEntry&) const = default;
};

}  // namespace

std::string RichText::TextRTF() const {
  std::vector<FontEntry> fonts{
      {formats_.empty() ? insertionFormat().fontName : formats_.front().fontName,
       formats_.empty() ? insertionFormat().charset : formats_.front().charset}};
  std::vector<COLORREF> colors;
  auto fontIndex = [&](const CharFormat& f) {
    const FontEntry e{f.fontName, f.charset};
    auto it = std::find(fonts.begin(), fonts.end(), e);
    if (it == fonts.end()) {
      fonts.push_back(e);
      return fonts.size() - 1;
    }
    return static_cast<std::size_t>(it - fonts.begin());
  };
  auto colorIndex = [&](COLORREF c) {
    auto it = std::find(colors.begin(), colors.end(), c);
    if (it == colors.end()) {
      colors.push_back(c);
      return colors.size();
    }
    return static_cast<std::size_t>(it - colors.begin()) + 1;
  };
  // The body first, so that the tables hold what it uses.
  std::string body;
  std::size_t para = 0;
  std::optional<CharFormat> run;
  auto openParagraph = [&]() {
    const ParaFormat& p = paras_[para];
    body += "\\pard";
    if (p.bullet) body += "{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'B7}}";
    if (p.alignment == rtfCenter) body += "\\qc";
    if (p.alignment == rtfRight) body += "\\qr";
    // RTF indents every line by \li and the first line by \fi more.
    if (p.indent + p.hangingIndent) body += "\\li" + std::to_string(p.indent + p.hangingIndent);
    if (p.hangingIndent) body += "\\fi" + std::to_string(-p.hangingIndent);
    if (p.rightIndent) body += "\\ri" + std::to_string(p.rightIndent);
    for (std::int32_t t : p.tabs) body += "\\tx" + std::to_string(t);
    run.reset();
  };
  // A character whose format differs from the run's opens a new run, unless RTF writes the
  // two formats alike (sizes round to half points): the run then goes on, so that what is
  // written reads back to the same text.
  std::string runWords;
  auto openRun = [&](const CharFormat& f) {
    if (run && *run == f) return;
    std::string words =
        "\\plain\\f" + std::to_string(fontIndex(f)) + "\\fs" + std::to_string(sizeField(f.size));
    if (f.bold) words += "\\b";
    if (f.italic) words += "\\i";
    if (f.underline) words += "\\ul";
    if (f.strikeThru) words += "\\strike";
    words += "\\cf" + std::to_string(colorIndex(f.color));
    if (f.charOffset > 0) words += "\\up" + std::to_string(halfPoints(f.charOffset));
    if (f.charOffset < 0) words += "\\dn" + std::to_string(halfPoints(-f.charOffset));
    words += ' ';
    const bool goesOn = run && words == runWords;
    run = f;
    if (goesOn) return;
    body += words;
    runWords = std::move(words);
  };
  openParagraph();
  if (text_.empty()) openRun(insertionFormat());
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const char32_t c = text_[i];
    if (c == U'\r' && i + 1 < text_.size() && text_[i + 1] == U'\n') {
      openRun(formats_[i]);
      continue;
    }
    if (c == U'\n') {
      openRun(formats_[i]);
      body += "\\par\n";
      ++para;
      openParagraph();
      continue;
    }
    openRun(formats_[i]);
    if (c == U'\\' || c == U'{' || c == U'}') {
      body += '\\';
      body += static_cast<char>(c);
    } else if (c == U'\t') {
      body += "\\tab ";
    } else if (c >= 0x20 && c < 0x80) {
      body += static_cast<char>(c);
    } else if (const std::optional<std::uint8_t> b = ansiByteOf(c); b && formats_[i].charset == 0) {
      appendHexByte(body, *b);
    } else {
      // A surrogate on its own has no UTF-8: it is its one unit.
      const std::u16string units = c >= 0xD800 && c < 0xE000
                                       ? std::u16string(1, static_cast<char16_t>(c))
                                       : utf8ToUtf16([&] {
                                           std::string s;
                                           appendUtf8(s, c);
                                           return s;
                                         }());
      for (char16_t u : units) body += "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?";
    }
  }
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i)
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(fonts[i].charset) +
           " " + fontTableName(fonts[i].name) + ";}";
  out += "}\n{\\colortbl ;";
  for (COLORREF c : colors)
    out += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) +
           "\\blue" + std::to_string(GetBValue(c)) + ";";
  out += "}\n" + body + "\\par\n}\n";
  return out;
}

namespace {

class RtfReader {
 public:
  explicit RtfReader(std::string_view in) : in_(in) {}

  struct Group {
    CharFormat format;
    bool skip = false;  // a destination whose text is not the document's
    int uc = 1;
    enum Dest { Body, FontTable, ColorTable, Pn } dest = Body;
  };

  void read(RichText& model) {
    (void)model;
    std::vector<Group> stack;
    Group current;
    bool started = false;
    std::size_t pendingSkip = 0;  // characters after \uN still to drop
    std::string fontName;
    int fontNumber = 0;
    std::uint8_t fontCharset = 0;
    int red = 0, green = 0, blue = 0;
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        if (stack.size() >= kMaxRtfGroupDepth) badRtf("too many nested groups");
        stack.push_back(current);
        if (started && current.dest == Group::FontTable) fontName.clear(), fontCharset = 0;
        started = true;
        continue;
      }
      if (c == '}') {
        ++pos_;
        if (stack.empty()) badRtf("unbalanced braces");
        if (current.dest == Group::FontTable && !stack.empty() &&
            stack.back().dest == Group::FontTable)
          finishFont(fontNumber, fontName, fontCharset);
        current = stack.back();
        stack.pop_back();
        if (stack.empty()) {
          ended_ = true;
          break;
        }
        continue;
      }
      if (!started) badRtf("no group");
      if (c == '\\') {
        ++pos_;
        if (pos_ >= in_.size()) badRtf("cut control word");
        const char s = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(s))) {
          ++pos_;
          if (s == '\'') {
            if (pos_ + 2 > in_.size()) badRtf("cut hexadecimal character");
            const int v = hexByte(in_.substr(pos_, 2));
            pos_ += 2;
            if (pendingSkip) {
              --pendingSkip;
              continue;
            }
            const char32_t u = byteToUnicode(static_cast<std::uint8_t>(v), codePage_);
            if (current.dest == Group::FontTable)
              appendUtf8(fontName, u);
            else
              text(current, u, fontName);
          } else if (s == '*') {
            starred_ = true;
            continue;
          } else if (s == '\\' || s == '{' || s == '}') {
            if (pendingSkip)
              --pendingSkip;
            else if (current.dest == Group::FontTable)
              fontName += s;
            else
              text(current, static_cast<char32_t>(s), fontName);
          } else if (s == '~') {
            text(current, 0xA0, fontName);
          } else if (s == '\n' || s == '\r') {
            newParagraph(current);
          }
          starred_ = false;
          continue;
        }
        std::string word;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) &&
               word.size() < 32)
          word += in_[pos_++];
        std::optional<long long> num;
        if (pos_ < in_.size() &&
            (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
          const bool neg = in_[pos_] == '-';
          if (neg) ++pos_;
          long long v = 0;
          int digits = 0;
          while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            v = v * 10 + (in_[pos_++] - '0');
            if (++digits > 10) badRtf("number out of range");
          }
          if (v > 2147483647LL + (neg ? 1 : 0)) badRtf("number out of range");
          num = neg ? -v : v;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        const bool wasStarred = starred_;
        starred_ = false;
        if (word == "bin") {
          const long long n = num.value_or(0);
          if (n < 0 || static_cast<std::size_t>(n) > in_.size() - pos_)
            badRtf("binary data beyond the text");
          pos_ += static_cast<std::size_t>(n);
          continue;
        }
        if (pendingSkip && word != "par") {
          --pendingSkip;
          continue;
        }
        control(current, word, num, wasStarred, fontNumber, fontCharset, red, green, blue,
                pendingSkip);
        continue;
      }
      ++pos_;
      if (c == '\r' || c == '\n') continue;
      if (current.dest == Group::FontTable) {
        if (c == ';')
          finishFont(fontNumber, fontName, fontCharset), fontName.clear();
        else
          fontName += c;
        continue;
      }
      if (current.dest == Group::ColorTable) {
        if (c == ';')
          colors_.push_back(RGB(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                static_cast<std::uint8_t>(blue))),
              red = green = blue = 0;
        continue;
      }
      if (pendingSkip) {
        --pendingSkip;
        continue;
      }
      // Plain bytes are in the header's code page (the UTF-8 of a text given directly passes).
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) {
        text(current, byte, fontName);
      } else {
        --pos_;
        const char32_t u = nextCharacter(in_, pos_);
        text(current, u == 0xFFFD ? byteToUnicode(byte, codePage_) : u, fontName);
      }
    }
    while (pos_ < in_.size() &&
           (in_[pos_] == '\r' || in_[pos_] == '\n' || in_[pos_] == ' ' || in_[pos_] == '\0'))
      ++pos_;
    if (!ended_ || !stack.empty() || pos_ < in_.size()) badRtf("unbalanced braces");
  }

  std::u32string chars;
  std::vector<CharFormat> formats;
  std::vector<ParaFormat> paras{ParaFormat{}};

 private:
  static int hexByte(std::string_view h) {
    int v = 0;
    for (char c : h) {
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= c - '0';
      else if (c >= 'a' && c <= 'f')
        v |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        v |= c - 'A' + 10;
      else
        badRtf("bad hexadecimal character");
    }
    return v;
  }

  void finishFont(int number, const std::string& name, std::uint8_t charset) {
    if (name.empty()) return;
    fonts_.resize(std::max<std::size_t>(fonts_.size(), static_cast<std::size_t>(number) + 1));
    fonts_[static_cast<std::size_t>(number)] = {name, charset};
  }

  void text(const Group& g, char32_t c, const std::string&) {
    if (g.skip || g.dest != Group::Body) return;
    // The model holds a paragraph for every line feed: a line feed given as a character
    // breaks the paragraph as \par does (a carriage return stays a character of its own).
    if (c == U'\n') {
      newParagraph(g);
      return;
    }
    chars += c;
    formats.push_back(g.format);
  }

  void newParagraph(const Group& g) {
    if (g.skip || g.dest != Group::Body) return;
    chars += U"\r\n";
    formats.push_back(g.format);
    formats.push_back(g.format);
    paras.push_back(paragraph_);
  }

  void plain(Group& g) {
    g.format = CharFormat{};
    // The first font of the table, where the table has one; a table that starts at a later
    // number leaves the default face (an empty face would not read back as itself).
    if (!fonts_.empty() && !fonts_[0].name.empty())
      g.format.fontName = fonts_[0].name, g.format.charset = fonts_[0].charset;
    g.format.size = 12;
  }

  void control(Group& g, const std::string& w, std::optional<long long> num, bool starred,
               int& fontNumber, std::uint8_t& fontCharset, int& red, int& green, int& blue,
               std::size_t& pendingSkip) {
    const long long n = num.value_or(1);
    const auto i32 = static_cast<std::int32_t>(n);
    if (g.dest == Group::FontTable) {
      if (w == "f") fontNumber = static_cast<int>(std::clamp<long long>(n, 0, 255));
      if (w == "fcharset") fontCharset = static_cast<std::uint8_t>(n);
      return;
    }
    if (g.dest == Group::ColorTable) {
      if (w == "red") red = static_cast<int>(n & 0xFF);
      if (w == "green") green = static_cast<int>(n & 0xFF);
      if (w == "blue") blue = static_cast<int>(n & 0xFF);
      return;
    }
    if (g.dest == Group::Pn) {
      // The bullet is the paragraph's own, as its alignment and indents are.
      if (w == "pnlvlblt") {
        paragraph_.bullet = true;
        if (!paras.empty()) paras.back() = paragraph_;
      }
      return;
    }
    if (w == "fonttbl") {
      g.dest = Group::FontTable;
    } else if (w == "colortbl") {
      g.dest = Group::ColorTable;
    } else if (w == "pn" && starred) {
      g.dest = Group::Pn;
    } else if (starred || w == "pntext" || w == "stylesheet" || w == "info" || w == "pict" ||
               w == "header" || w == "footer" || w == "object" || w == "fldinst" ||
               w == "listtable" || w == "listoverridetable" || w == "rsidtbl" || w == "generator") {
      g.skip = true;
    } else if (w == "ansicpg") {
      codePage_ = n == 1251 ? CP_WINDOWS_1251 : CP_WINDOWS_1252;
    } else if (w == "pard") {
      paragraph_ = ParaFormat{};
      li_ = fi_ = 0;
      if (!paras.empty()) paras.back() = paragraph_;
    } else if (w == "plain") {
      plain(g);
    } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
      paragraph_.alignment = w == "qc" ? rtfCenter : w == "qr" ? rtfRight : rtfLeft;
    } else if (w == "li" || w == "fi") {
      (w == "li" ? li_ : fi_) = i32;
      paragraph_.indent = static_cast<std::int32_t>(static_cast<std::int64_t>(li_) + fi_);
      paragraph_.hangingIndent = static_cast<std::int32_t>(-static_cast<std::int64_t>(fi_));
    } else if (w == "ri") {
      paragraph_.rightIndent = i32;
    } else if (w == "tx") {
      if (paragraph_.tabs.size() < 32) paragraph_.tabs.push_back(i32);
    } else if (w == "b") {
      g.format.bold = n != 0;
    } else if (w == "i") {
      g.format.italic = n != 0;
    } else if (w == "ul") {
      g.format.underline = n != 0;
    } else if (w == "ulnone") {
      g.format.underline = false;
    } else if (w == "strike") {
      g.format.strikeThru = n != 0;
    } else if (w == "fs") {
      if (n < kFewestHalfPoints || n > kMostHalfPoints) badRtf("font size out of range");
      g.format.size = static_cast<double>(n) / 2;
    } else if (w == "cf") {
      // Entry 0 of the table is the automatic colour (black).
      g.format.color = n >= 0 && static_cast<std::size_t>(n) < colors_.size()
                           ? colors_[static_cast<std::size_t>(n)]
                           : 0;
    } else if (w == "up") {
      g.format.charOffset = static_cast<double>(num.value_or(6)) / 2;
    } else if (w == "dn") {
      g.format.charOffset = -static_cast<double>(num.value_or(6)) / 2;
    } else if (w == "f") {
      if (n >= 0 && static_cast<std::size_t>(n) < fonts_.size() &&
          !fonts_[static_cast<std::size_t>(n)].name.empty()) {
        g.format.fontName = fonts_[static_cast<std::size_t>(n)].name;
        g.format.charset = fonts_[static_cast<std::size_t>(n)].charset;
      }
    } else if (w == "par") {
      newParagraph(g);
    } else if (w == "line") {
      text(g, U'\v', {});
    } else if (w == "tab") {
      text(g, U'\t', {});
    } else if (w == "uc") {
      g.uc = static_cast<int>(std::clamp<long long>(n, 0, 10));
    } else if (w == "u") {
      long long v = n;
      if (v < 0) v += 65536;
      if (v < 0 || v > 0xFFFF) badRtf("character out of range");
      unit(g, static_cast<char16_t>(v));
      pendingSkip = static_cast<std::size_t>(g.uc);
    }
    // Every other control word is skipped.
    if (g.dest == Group::Body && !paras.empty() &&
        (w == "ql" || w == "qc" || w == "qr" || w == "qj" || w == "li" || w == "fi" || w == "ri" ||
         w == "tx"))
      paras.back() = paragraph_;
  }

  // UTF-16 units of \uN: a surrogate pair makes one character.
  void unit(const Group& g, char16_t u) {
    if (u >= 0xD800 && u < 0xDC00) {
      high_ = u;
      return;
    }
    if (u >= 0xDC00 && u < 0xE000 && high_) {
      text(g, 0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) + (u - 0xDC00), {});
      high_ = 0;
      return;
    }
    high_ = 0;
    text(g, u, {});
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  bool starred_ = false;
  std::uint32_t codePage_ = CP_WINDOWS_1252;
  std::vector<FontEntry> fonts_;
  std::vector<COLORREF> colors_;
  ParaFormat paragraph_;
  char16_t high_ = 0;
  std::int32_t li_ = 0;
  std::int32_t fi_ = 0;
};

}  // namespace

void RichText::TextRTF(std::string_view rtf) {
  if (rtf.substr(0, 5) != "{\\rtf") {
    Text(rtf);
    return;
  }
  RtfReader reader(rtf);
  RichText model;
  reader.read(model);
  // The paragraph that the closing \par of the writer opened holds nothing: drop it.
  if (reader.paras.size() > 1 && reader.chars.size() >= 2 &&
      reader.chars.substr(reader.chars.size() - 2) == U"\r\n") {
    reader.chars.resize(reader.chars.size() - 2);
    reader.formats.resize(reader.formats.size() - 2);
    reader.paras.pop_back();
  }
  text_ = std::move(reader.chars);
  formats_ = std::move(reader.formats);
  paras_ = std::move(reader.paras);
  selStart_ = selLength_ = 0;
  pending_.reset();
}

}  // namespace plat
