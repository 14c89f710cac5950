// The deterministic metric, the thread's metric and the character-set rule.
#include "platform/draw/text_metric.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

#include "platform/automation/codepage.h"
#include "platform/draw/pango_metric.h"

namespace plat {

namespace {

std::atomic<TextMetric*>& programMetric() {
  static std::atomic<TextMetric*> metric{nullptr};
  return metric;
}

thread_local TextMetric* tThreadMetric = nullptr;

// The characters code page 1252 encodes, with their bytes, sorted by character.
const std::array<std::pair<char32_t, std::uint8_t>, 256>& ansiBytes() {
  static const auto table = [] {
    std::array<std::pair<char32_t, std::uint8_t>, 256> t{};
    for (int b = 0; b < 256; ++b)
      t[static_cast<std::size_t>(b)] = {
          byteToUnicode(static_cast<std::uint8_t>(b), CP_WINDOWS_1252),
          static_cast<std::uint8_t>(b)};
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

}  // namespace

char32_t nextCharacter(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  // Lead bytes F5 to FF begin no sequence; a sequence that is longer than it needs to be, or
  // that stands for a surrogate or for more than U+10FFFF, is broken as well.
  int extra = b0 >= 0xF0 && b0 < 0xF5   ? 3
              : b0 >= 0xE0 && b0 < 0xF0 ? 2
              : b0 >= 0xC2 && b0 < 0xE0 ? 1
                                        : -1;
  if (extra < 0 || pos + static_cast<std::size_t>(extra) >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t c = b0 & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = c << 6 | (b & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (c < kLeast[extra] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) {
    ++pos;
    return 0xFFFD;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return c;
}

std::size_t characterCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) nextCharacter(text, pos);
  return n;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

double pointsFromFontHeight(std::int32_t height) {
  if (height < 0) return -static_cast<double>(height) * 72.0 / 96.0;
  if (height == 0) return 8.25;
  return static_cast<double>(height) / 1.6;
}

std::string displayText(std::string_view text, std::uint8_t charset) {
  if (charset != 204) return std::string(text);
  const auto& table = ansiBytes();
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = nextCharacter(text, pos);
    const auto it = std::lower_bound(table.begin(), table.end(), std::pair{c, std::uint8_t{0}});
    if (c >= 0x80 && it != table.end() && it->first == c)
      appendUtf8(out, byteToUnicode(it->second, CP_WINDOWS_1251));
    else
      appendUtf8(out, c);
  }
  return out;
}

namespace {

// Calls f(line) for every line of a text.
template <class F>
void forEachLine(std::string_view text, F f) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      f(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  f(text.substr(start));
}

}  // namespace

TextSize TextMetric::extent(const FontSpec& font, std::string_view text) {
  const std::string shown = displayText(text, font.charset);
  TextSize size;
  std::int32_t lines = 0;
  forEachLine(shown, [&](std::string_view line) {
    ++lines;
    size.cx = std::max(size.cx, lineWidth(font, line));
  });
  size.cy = lines * lineHeight(font);
  return size;
}

std::int32_t TextMetric::prefixWidth(const FontSpec& font, std::string_view line, std::size_t n) {
  const std::string shown = displayText(line, font.charset);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < shown.size(); ++i) nextCharacter(shown, pos);
  return lineWidth(font, std::string_view(shown).substr(0, pos));
}

std::int32_t FixedTextMetric::lineHeight(const FontSpec& font) {
  return fixedLineHeight(font.sizePoints);
}
std::int32_t FixedTextMetric::ascent(const FontSpec& font) { return fixedAscent(lineHeight(font)); }
std::int32_t FixedTextMetric::advance(const FontSpec& font) {
  return fixedAdvance(lineHeight(font), font.bold());
}
std::int32_t FixedTextMetric::lineWidth(const FontSpec& font, std::string_view line) {
  return static_cast<std::int32_t>(characterCount(line)) * advance(font);
}

TextMetric& currentTextMetric() {
  if (tThreadMetric) return *tThreadMetric;
  if (TextMetric* m = programMetric().load()) return *m;
  return pangoTextMetric();
}

void setDefaultTextMetric(TextMetric* metric) { programMetric().store(metric); }

ScopedTextMetric::ScopedTextMetric(TextMetric& metric) : previous_(tThreadMetric) {
  tThreadMetric = &metric;
}
ScopedTextMetric::~ScopedTextMetric() { tThreadMetric = previous_; }

}  // namespace plat
