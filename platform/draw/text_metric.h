// Fonts and the measuring of text. A FontSpec describes a font as the components give it; a
// TextMetric measures text in it. The metric is chosen per thread: programs get the one that
// lays text out with the DejaVu fonts, tests install the deterministic one, whose sizes are
// the same on every machine.
//
// Contract:
// - Text is UTF-8. Measuring and drawing both use displayText: a font of character set 204
//   shows every character that code page 1252 encodes as the code page 1251 character of its
//   byte ("Æ", byte 0xC6, shows as "Ж"); every other character, and the text of any other
//   character set, is shown unchanged.
// - The deterministic metric: line height = round(points x 1.6) pixels, ascent =
//   round(0.8 x height), every character advances round(height x 6 / 13) pixels, one more when
//   bold. The extent of a text of several lines (separated by "\n", "\r\n" or "\r") is the
//   widest line by the lines times the line height; an empty text is 0 wide and one line high.
// - currentTextMetric() answers the thread's metric: the one a ScopedTextMetric installed (tests
//   install the deterministic one), else the program's: the one setDefaultTextMetric installed,
//   else the pango metric on the DejaVu fonts (pango_metric.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/errors/errors.h"

namespace plat {

struct FontSpec {
  std::string name = "MS Sans Serif";
  double sizePoints = 8.25;
  std::int32_t weight = 400;  // 700 and above is bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charset = 0;
  bool bold() const { return weight >= 600; }
  bool operator==(const FontSpec&) const = default;
};

struct TextSize {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  bool operator==(const TextSize&) const = default;
};

// The deterministic rule, one function per quantity.
constexpr std::int32_t roundHalfUp(double v) { return static_cast<std::int32_t>(v + 0.5); }
constexpr std::int32_t fixedLineHeight(double points) { return roundHalfUp(points * 1.6); }
constexpr std::int32_t fixedAscent(std::int32_t lineHeight) {
  return roundHalfUp(0.8 * lineHeight);
}
constexpr std::int32_t fixedAdvance(std::int32_t lineHeight, bool bold) {
  return roundHalfUp(lineHeight * 6.0 / 13.0) + (bold ? 1 : 0);
}

// The examples of the rule: points, line height, ascent, advance (regular).
struct FixedMetricRow {
  double points;
  std::int32_t lineHeight;
  std::int32_t ascent;
  std::int32_t advance;
};
inline constexpr FixedMetricRow kFixedMetricRows[] = {
    {8.0, 13, 10, 6}, {8.25, 13, 10, 6}, {9.75, 16, 13, 7}, {10.0, 16, 13, 7}, {12.0, 19, 15, 9},
};
constexpr bool fixedRowsHold() {
  for (const FixedMetricRow& r : kFixedMetricRows)
    if (fixedLineHeight(r.points) != r.lineHeight || fixedAscent(r.lineHeight) != r.ascent ||
        fixedAdvance(r.lineHeight, false) != r.advance)
      return false;
  return true;
}
static_assert(fixedRowsHold(), "the deterministic metric must give its examples");
static_assert(fixedAdvance(13, true) == 7);

// The character height of a font in points from a font height in pixels as the drawing calls
// give it: negative, the character height (-MulDiv(points, 96, 72)); positive, the cell height.
PLAT_API double pointsFromFontHeight(std::int32_t height);

// The text as a font of the character set shows it.
PLAT_API std::string displayText(std::string_view text, std::uint8_t charset);

class PLAT_API TextMetric {
 public:
  virtual ~TextMetric() = default;
  virtual std::int32_t lineHeight(const FontSpec& font) = 0;
  virtual std::int32_t ascent(const FontSpec& font) = 0;
  // The width of one line of text already in its display form.
  virtual std::int32_t lineWidth(const FontSpec& font, std::string_view line) = 0;
  // The extent of a text of one or more lines (displayText applied here).
  TextSize extent(const FontSpec& font, std::string_view text);
  // The width of the first n characters of one line (displayText applied here).
  std::int32_t prefixWidth(const FontSpec& font, std::string_view line, std::size_t n);
};

class PLAT_API FixedTextMetric final : public TextMetric {
 public:
  std::int32_t lineHeight(const FontSpec& font) override;
  std::int32_t ascent(const FontSpec& font) override;
  std::int32_t lineWidth(const FontSpec& font, std::string_view line) override;
  std::int32_t advance(const FontSpec& font);
};

PLAT_API TextMetric& currentTextMetric();
// Installs the metric answered to threads without a scoped one (the program's).
PLAT_API void setDefaultTextMetric(TextMetric* metric);

// Installs a metric on this thread for its lifetime.
class PLAT_API ScopedTextMetric {
 public:
  explicit ScopedTextMetric(TextMetric& metric);
  ~ScopedTextMetric();
  ScopedTextMetric(const ScopedTextMetric&) = delete;
  ScopedTextMetric& operator=(const ScopedTextMetric&) = delete;

 private:
  TextMetric* previous_;
};

// The characters of a UTF-8 text, one at a time (a broken sequence gives U+FFFD per byte).
PLAT_API char32_t nextCharacter(std::string_view text, std::size_t& pos);
PLAT_API std::size_t characterCount(std::string_view text);
PLAT_API void appendUtf8(std::string& out, char32_t c);

}  // namespace plat
