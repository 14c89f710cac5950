// The rich-text model: characters with their formatting and paragraphs with theirs, the
// selection interface a rich text box offers, its RTF form (the subset this system writes),
// and its layout on a canvas.
//
// Contract:
// - Positions count the characters of Text (UTF-8 text, "\r\n" between paragraphs, each of
//   the two counted). Every character has a CharFormat; every paragraph a ParaFormat.
// - Sel* reads answer the value shared by the whole selection, std::nullopt (Null) where it
//   mixes values; with nothing selected, the formatting at the insertion point (that of the
//   character before it, or what was set there since). Setting applies to the selection, or
//   to the insertion point when nothing is selected. Paragraph properties apply to every
//   paragraph the selection touches.
// - Setting Text gives every character the formatting of the first one (an empty text keeps it
//   for the insertion point).
// - SelText replaces the selection; the inserted text takes the formatting at the insertion
//   point, and the selection becomes empty after it.
// - Sizes: font size in points (RTF keeps half points), character offset in points (up is
//   positive; RTF keeps half points), indents and tab stops in twips.
// - TextRTF writes {\rtf1\ansi\ansicpg1252\deff0 with a font table, a colour table and, per
//   paragraph, \pard, its format, and runs opened by \plain; characters beyond ASCII as \uN?.
//   Setting TextRTF reads that subset (unknown control words and {\*...} destinations skipped,
//   \binN skipped by length, \'hh through the header's code page, 1252 or 1251); a text that
//   does not start with {\rtf is taken as plain text. Unbalanced braces, more than 1,000
//   nested groups and numbers out of range raise 380 and leave the model unchanged.
// - Colours are stored resolved: a system colour is set as its RGB.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"

namespace plat {

enum RichAlignment : int { rtfLeft = 0, rtfRight = 1, rtfCenter = 2 };

struct CharFormat {
  std::string fontName = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeThru = false;
  COLORREF color = 0;
  double charOffset = 0;
  std::uint8_t charset = 0;
  bool operator==(const CharFormat&) const = default;
};

struct ParaFormat {
  int alignment = rtfLeft;
  std::int32_t indent = 0;         // left indent of every line
  std::int32_t hangingIndent = 0;  // lines after the first start this much further in
  std::int32_t rightIndent = 0;
  bool bullet = false;
  std::vector<std::int32_t> tabs;
  bool operator==(const ParaFormat&) const = default;
};

inline constexpr std::size_t kMaxRtfGroupDepth = 1000;
inline constexpr std::int32_t kErrInvalidPropertyValue = 380;

// One laid-out line: where it starts in the text, its characters and its place.
struct RichLine {
  std::size_t start = 0;
  std::size_t length = 0;
  std::int32_t top = 0;
  std::int32_t height = 0;
  std::int32_t ascent = 0;
};

class PLAT_API RichText {
 public:
  RichText();

  std::string Text() const;
  void Text(std::string_view text);
  std::string TextRTF() const;
  void TextRTF(std::string_view rtf);

  // The selection as RTF (its characters with their formatting and the formats of the
  // paragraphs it touches); set, the selection is replaced by the text read, with its
  // formatting (errors as TextRTF's, the model unchanged).
  std::string SelRTF() const;
  void SelRTF(std::string_view rtf);

  std::int32_t SelStart() const { return static_cast<std::int32_t>(selStart_); }
  void SelStart(std::int32_t start);
  std::int32_t SelLength() const { return static_cast<std::int32_t>(selLength_); }
  void SelLength(std::int32_t length);
  std::string SelText() const;
  void SelText(std::string_view text);

  std::optional<std::string> SelFontName() const;
  void SelFontName(const std::string& name);
  std::optional<double> SelFontSize() const;
  void SelFontSize(double points);
  std::optional<bool> SelBold() const;
  void SelBold(bool on);
  std::optional<bool> SelItalic() const;
  void SelItalic(bool on);
  std::optional<bool> SelUnderline() const;
  void SelUnderline(bool on);
  std::optional<bool> SelStrikeThru() const;
  void SelStrikeThru(bool on);
  std::optional<COLORREF> SelColor() const;
  void SelColor(std::uint32_t automationColor);
  std::optional<double> SelCharOffset() const;
  void SelCharOffset(double points);
  std::optional<std::uint8_t> SelCharset() const;
  void SelCharset(std::uint8_t charset);

  std::optional<int> SelAlignment() const;
  void SelAlignment(int alignment);
  std::optional<std::int32_t> SelIndent() const;
  void SelIndent(std::int32_t twips);
  std::optional<std::int32_t> SelHangingIndent() const;
  void SelHangingIndent(std::int32_t twips);
  std::optional<std::int32_t> SelRightIndent() const;
  void SelRightIndent(std::int32_t twips);
  std::optional<bool> SelBullet() const;
  void SelBullet(bool on);
  std::optional<std::int32_t> SelTabCount() const;
  void SelTabCount(std::int32_t count);
  std::optional<std::int32_t> SelTabs(std::int32_t index) const;
  void SelTabs(std::int32_t index, std::int32_t twips);

  // The model's parts, for layout and tests.
  const std::u32string& characters() const { return text_; }
  const std::vector<CharFormat>& charFormats() const { return formats_; }
  const std::vector<ParaFormat>& paraFormats() const { return paras_; }
  bool operator==(const RichText& other) const {
    return text_ == other.text_ && formats_ == other.formats_ && paras_ == other.paras_;
  }

  // Layout at a width in pixels with the thread's metric.
  std::vector<RichLine> layout(std::int32_t width) const;
  // The top left of character index (the end of the text answers the place after the last).
  POINT characterPosition(std::int32_t index, std::int32_t width) const;
  // The size the text takes at a width, from one layout: the furthest place after a line's
  // last character (characterPosition of each line's end) and the bottom of the last line.
  struct Extent {
    std::int32_t width = 0, height = 0;
  };
  Extent extent(std::int32_t width) const;
  // From one layout: characterPosition of the index, the height of the last line at that top
  // (13 without one) and the extent, as an editor keeping the caret in view asks for them.
  struct CaretPlace {
    POINT at;
    std::int32_t lineHeight = 13;
    Extent extent;
  };
  CaretPlace caretPlace(std::int32_t index, std::int32_t width) const;
  void paint(Canvas& canvas, const RECT& area) const;

 private:
  template <class T, class Get>
  std::optional<T> common(Get get) const;
  template <class Set>
  void applyChars(Set set);
  template <class T, class Get>
  std::optional<T> commonPara(Get get) const;
  template <class Set>
  void applyParas(Set set);
  std::size_t paragraphOf(std::size_t pos) const;
  CharFormat insertionFormat() const;

  std::u32string text_;
  std::vector<CharFormat> formats_;
  std::vector<ParaFormat> paras_;  // one per paragraph: one more than the '\n' in text_
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
  std::optional<CharFormat> pending_;  // formatting set at the insertion point
};

}  // namespace plat
