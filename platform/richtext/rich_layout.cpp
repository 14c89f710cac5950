// Laying the model out on lines and painting it.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "platform/richtext/rich_text.h"

namespace plat {

namespace {

constexpr std::int32_t kTwipsPerPixel = 15;
constexpr std::int32_t kDefaultTabTwips = 720;

FontSpec fontOf(const CharFormat& f) {
  FontSpec s;
  s.name = f.fontName;
  s.sizePoints = f.size;
  s.weight = f.bold ? 700 : 400;
  s.italic = f.italic;
  s.underline = f.underline;
  s.strikeOut = f.strikeThru;
  s.charset = f.charset;
  return s;
}

std::string utf8Of(char32_t c) {
  std::string s;
  appendUtf8(s, c);
  return s;
}

struct Placement {
  std::vector<RichLine> lines;
  std::vector<std::int32_t> x;        // per character, the left edge in pixels
  std::vector<std::int32_t> bulletX;  // per line, where its bullet goes, or -1
};

// What the metric answers for one character format: its line's height and ascent, and each
// character's advance, each asked once however often the format and the character come.
struct FormatMetrics {
  const CharFormat* format;
  FontSpec font;
  std::int32_t height, ascent;
  // The advances asked for: ASCII at hand (-1 until asked), the other characters by a table.
  std::array<std::int32_t, 128> ascii;
  std::unordered_map<char32_t, std::int32_t> advance;
};

class MetricsCache {
 public:
  explicit MetricsCache(TextMetric& metric) : metric_(metric) {}
  // The metrics of a format (a text holds few distinct ones).
  FormatMetrics& of(const CharFormat& format) {
    if (last_ && *last_->format == format) return *last_;
    for (FormatMetrics& m : formats_)
      if (*m.format == format) return *(last_ = &m);
    const FontSpec f = fontOf(format);
    formats_.push_back({&format, f, metric_.lineHeight(f), metric_.ascent(f), {}, {}});
    formats_.back().ascii.fill(-1);
    return *(last_ = &formats_.back());
  }
  std::int32_t advance(FormatMetrics& m, char32_t c) {
    if (c < m.ascii.size()) {
      std::int32_t& known = m.ascii[c];
      if (known < 0) known = metric_.lineWidth(m.font, displayText(utf8Of(c), m.font.charset));
      return known;
    }
    const auto [at, added] = m.advance.try_emplace(c, 0);
    if (added) at->second = metric_.lineWidth(m.font, displayText(utf8Of(c), m.font.charset));
    return at->second;
  }

 private:
  TextMetric& metric_;
  std::deque<FormatMetrics> formats_;
  FormatMetrics* last_ = nullptr;
};

Placement place(const std::u32string& text, const std::vector<CharFormat>& formats,
                const std::vector<ParaFormat>& paras, std::int32_t width) {
  TextMetric& metric = currentTextMetric();
  MetricsCache metrics(metric);
  Placement out;
  out.x.assign(text.size() + 1, 0);
  std::vector<std::int32_t> advance(text.size(), 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n' || c == U'\t') continue;
    advance[i] = metrics.advance(metrics.of(formats[i]), c);
  }
  std::int32_t top = 0;
  std::size_t start = 0;
  for (std::size_t para = 0; para < paras.size(); ++para) {
    std::size_t end = start;
    while (end < text.size() && text[end] != U'\n') ++end;
    const ParaFormat& p = paras[para];
    const std::int32_t firstLeft = p.indent / kTwipsPerPixel;
    const std::int32_t otherLeft = (p.indent + p.hangingIndent) / kTwipsPerPixel;
    const std::int32_t right = std::max(width - p.rightIndent / kTwipsPerPixel, firstLeft + 1);
    std::size_t lineStart = start;
    bool first = true;
    do {
      std::int32_t left = first ? firstLeft : otherLeft;
      std::int32_t bullet = -1;
      if (p.bullet && first) {
        bullet = left;
        left = std::max(otherLeft, left + 15);
      }
      // Place characters until one passes the right edge; break after the last space.
      std::int32_t x = left;
      std::size_t i = lineStart, lastSpace = std::string::npos;
      for (; i < end; ++i) {
        const char32_t c = text[i];
        if (c == U'\t') {
          const std::int32_t twips = (x - left) * kTwipsPerPixel;
          std::int32_t stop = 0;
          for (std::int32_t t : p.tabs)
            if (t > twips) {
              stop = t;
              break;
            }
          if (!stop) stop = (twips / kDefaultTabTwips + 1) * kDefaultTabTwips;
          out.x[i] = x;
          x = left + stop / kTwipsPerPixel;
          continue;
        }
        if (x + advance[i] > right && i > lineStart && c != U' ' && c != U'\r') {
          if (lastSpace != std::string::npos) i = lastSpace + 1;
          break;
        }
        out.x[i] = x;
        x += advance[i];
        if (c == U' ') lastSpace = i;
      }
      // Alignment: the line's text moves right by the room left over (or half of it).
      const std::size_t lineEnd = i;
      std::int32_t used = x;
      if (lineEnd < end)
        used = out.x[lineEnd > lineStart ? lineEnd - 1 : lineStart] + advance[lineEnd - 1];
      std::int32_t shift = 0;
      if (p.alignment == rtfRight) shift = std::max(right - used, 0);
      if (p.alignment == rtfCenter) shift = std::max(right - used, 0) / 2;
      RichLine line{lineStart, lineEnd - lineStart, top, 0, 0};
      for (std::size_t k = lineStart; k < lineEnd; ++k) out.x[k] += shift;
      for (std::size_t k = lineStart; k < std::max(lineEnd, lineStart + 1) && k < formats.size();
           ++k) {
        const FormatMetrics& m = metrics.of(formats[k]);
        line.height = std::max(line.height, m.height);
        line.ascent = std::max(line.ascent, m.ascent);
      }
      if (line.height == 0) {
        const FontSpec f = fontOf(
            formats.empty() ? CharFormat{} : formats[std::min(lineStart, formats.size() - 1)]);
        line.height = metric.lineHeight(f);
        line.ascent = metric.ascent(f);
      }
      out.lines.push_back(line);
      out.bulletX.push_back(bullet);
      top += line.height;
      lineStart = lineEnd;
      first = false;
    } while (lineStart < end);
    if (end < text.size()) out.x[end] = out.x[end > start ? end - 1 : end];
    start = end + 1;
  }
  out.x[text.size()] = text.empty() ? 0 : out.x[text.size() - 1] + advance[text.size() - 1];
  return out;
}

}  // namespace

std::vector<RichLine> RichText::layout(std::int32_t width) const {
  return place(text_, formats_, paras_, width).lines;
}

namespace {

POINT positionIn(const Placement& p, std::int32_t index, std::size_t size) {
  const auto i =
      static_cast<std::size_t>(std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(size)));
  for (const RichLine& line : p.lines)
    if (i >= line.start && i < line.start + std::max<std::size_t>(line.length, 1))
      return {p.x[i], line.top};
  return {p.x[i], p.lines.empty() ? 0 : p.lines.back().top};
}

RichText::Extent extentOf(const Placement& p, std::size_t size) {
  RichText::Extent out;
  for (const RichLine& line : p.lines) {
    out.height = std::max(out.height, line.top + line.height);
    const std::size_t end = std::min(line.start + line.length, size);
    out.width = std::max(out.width, p.x[end]);
  }
  return out;
}

}  // namespace

POINT RichText::characterPosition(std::int32_t index, std::int32_t width) const {
  return positionIn(place(text_, formats_, paras_, width), index, text_.size());
}

RichText::Extent RichText::extent(std::int32_t width) const {
  return extentOf(place(text_, formats_, paras_, width), text_.size());
}

RichText::CaretPlace RichText::caretPlace(std::int32_t index, std::int32_t width) const {
  const Placement p = place(text_, formats_, paras_, width);
  CaretPlace out;
  out.at = positionIn(p, index, text_.size());
  for (const RichLine& l : p.lines)
    if (l.top == out.at.y) out.lineHeight = l.height;
  out.extent = extentOf(p, text_.size());
  return out;
}

void RichText::paint(Canvas& canvas, const RECT& area) const {
  TextMetric& metric = currentTextMetric();
  const Placement p = place(text_, formats_, paras_, area.width());
  canvas.pushClip(area);
  canvas.setBkMode(TRANSPARENT);
  for (std::size_t l = 0; l < p.lines.size(); ++l) {
    const RichLine& line = p.lines[l];
    if (p.bulletX[l] >= 0) {
      const CharFormat f =
          formats_.empty() ? CharFormat{} : formats_[std::min(line.start, formats_.size() - 1)];
      canvas.setFont(fontOf(f));
      canvas.setTextColor(f.color);
      canvas.textOut({area.left + p.bulletX[l], area.top + line.top}, "\xE2\x80\xA2");
    }
    // One text call per run of one format.
    std::size_t i = line.start;
    const std::size_t end = line.start + line.length;
    while (i < end) {
      std::size_t j = i;
      std::string run;
      while (j < end && formats_[j] == formats_[i] && text_[j] != U'\t' && text_[j] != U'\r')
        run += utf8Of(text_[j++]);
      if (!run.empty()) {
        const FontSpec f = fontOf(formats_[i]);
        canvas.setFont(f);
        canvas.setTextColor(formats_[i].color);
        const std::int32_t lift =
            static_cast<std::int32_t>(std::lround(formats_[i].charOffset * 96 / 72));
        canvas.textOut(
            {area.left + p.x[i], area.top + line.top + line.ascent - metric.ascent(f) - lift}, run);
      }
      i = std::max(j, i + 1);
    }
  }
  canvas.popClip();
}

}  // namespace plat
