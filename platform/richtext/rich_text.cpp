// The rich-text model and its selection interface.
#include "platform/richtext/rich_text.h"

#include <algorithm>

namespace plat {

namespace {

std::u32string toU32(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) out += nextCharacter(text, pos);
  return out;
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

}  // namespace

RichText::RichText() : paras_(1) {}

std::string RichText::Text() const { return toUtf8(text_); }

void RichText::Text(std::string_view text) {
  const CharFormat f = formats_.empty() ? pending_.value_or(CharFormat{}) : formats_.front();
  const ParaFormat p = paras_.front();
  text_ = toU32(text);
  formats_.assign(text_.size(), f);
  paras_.assign(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), U'\n')) + 1, p);
  selStart_ = selLength_ = 0;
  // An empty text keeps its formatting for what is inserted next.
  if (text_.empty())
    pending_ = f;
  else
    pending_.reset();
}

void RichText::SelStart(std::int32_t start) {
  selStart_ = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 0)), text_.size());
  selLength_ = 0;
  pending_.reset();
}

void RichText::SelLength(std::int32_t length) {
  selLength_ = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)),
                                     text_.size() - selStart_);
  pending_.reset();
}

std::string RichText::SelText() const {
  return toUtf8(std::u32string_view(text_).substr(selStart_, selLength_));
}

std::size_t RichText::paragraphOf(std::size_t pos) const {
  return static_cast<std::size_t>(
      std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(pos), U'\n'));
}

CharFormat RichText::insertionFormat() const {
  if (pending_) return *pending_;
  if (selStart_ > 0) return formats_[selStart_ - 1];
  if (!formats_.empty()) return formats_.front();
  return CharFormat{};
}

void RichText::SelText(std::string_view text) {
  const CharFormat f = insertionFormat();
  const std::u32string inserted = toU32(text);
  const std::size_t firstPara = paragraphOf(selStart_);
  const std::size_t removedBreaks = static_cast<std::size_t>(
      std::count(text_.begin() + static_cast<std::ptrdiff_t>(selStart_),
                 text_.begin() + static_cast<std::ptrdiff_t>(selStart_ + selLength_), U'\n'));
  const std::size_t addedBreaks =
      static_cast<std::size_t>(std::count(inserted.begin(), inserted.end(), U'\n'));
  const ParaFormat p = paras_[firstPara];
  paras_.erase(paras_.begin() + static_cast<std::ptrdiff_t>(firstPara + 1),
               paras_.begin() + static_cast<std::ptrdiff_t>(firstPara + 1 + removedBreaks));
  paras_.insert(paras_.begin() + static_cast<std::ptrdiff_t>(firstPara + 1), addedBreaks, p);
  text_.replace(selStart_, selLength_, inserted);
  formats_.erase(formats_.begin() + static_cast<std::ptrdiff_t>(selStart_),
                 formats_.begin() + static_cast<std::ptrdiff_t>(selStart_ + selLength_));
  formats_.insert(formats_.begin() + static_cast<std::ptrdiff_t>(selStart_), inserted.size(), f);
  selStart_ += inserted.size();
  selLength_ = 0;
  pending_.reset();
}

std::string RichText::SelRTF() const {
  RichText part;
  part.text_ = text_.substr(selStart_, selLength_);
  part.formats_.assign(formats_.begin() + static_cast<std::ptrdiff_t>(selStart_),
                       formats_.begin() + static_cast<std::ptrdiff_t>(selStart_ + selLength_));
  part.paras_.assign(
      paras_.begin() + static_cast<std::ptrdiff_t>(paragraphOf(selStart_)),
      paras_.begin() + static_cast<std::ptrdiff_t>(paragraphOf(selStart_ + selLength_) + 1));
  return part.TextRTF();
}

void RichText::SelRTF(std::string_view rtf) {
  RichText part;
  part.TextRTF(rtf);  // raises before anything here changes
  const std::size_t firstPara = paragraphOf(selStart_);
  const std::size_t removedBreaks = static_cast<std::size_t>(
      std::count(text_.begin() + static_cast<std::ptrdiff_t>(selStart_),
                 text_.begin() + static_cast<std::ptrdiff_t>(selStart_ + selLength_), U'\n'));
  paras_.erase(paras_.begin() + static_cast<std::ptrdiff_t>(firstPara + 1),
               paras_.begin() + static_cast<std::ptrdiff_t>(firstPara + 1 + removedBreaks));
  // The paragraph the text goes into takes the first one read; each break read brings its own.
  paras_[firstPara] = part.paras_.front();
  paras_.insert(paras_.begin() + static_cast<std::ptrdiff_t>(firstPara + 1),
                part.paras_.begin() + 1, part.paras_.end());
  text_.replace(selStart_, selLength_, part.text_);
  formats_.erase(formats_.begin() + static_cast<std::ptrdiff_t>(selStart_),
                 formats_.begin() + static_cast<std::ptrdiff_t>(selStart_ + selLength_));
  formats_.insert(formats_.begin() + static_cast<std::ptrdiff_t>(selStart_), part.formats_.begin(),
                  part.formats_.end());
  selStart_ += part.text_.size();
  selLength_ = 0;
  pending_.reset();
}

template <class T, class Get>
std::optional<T> RichText::common(Get get) const {
  if (selLength_ == 0) return get(insertionFormat());
  const T first = get(formats_[selStart_]);
  for (std::size_t i = selStart_ + 1; i < selStart_ + selLength_; ++i)
    if (!(get(formats_[i]) == first)) return std::nullopt;
  return first;
}

template <class Set>
void RichText::applyChars(Set set) {
  if (selLength_ == 0) {
    CharFormat f = insertionFormat();
    set(f);
    pending_ = f;
    return;
  }
  for (std::size_t i = selStart_; i < selStart_ + selLength_; ++i) set(formats_[i]);
}

template <class T, class Get>
std::optional<T> RichText::commonPara(Get get) const {
  const std::size_t first = paragraphOf(selStart_), last = paragraphOf(selStart_ + selLength_);
  const T value = get(paras_[first]);
  for (std::size_t i = first + 1; i <= last; ++i)
    if (!(get(paras_[i]) == value)) return std::nullopt;
  return value;
}

template <class Set>
void RichText::applyParas(Set set) {
  const std::size_t first = paragraphOf(selStart_), last = paragraphOf(selStart_ + selLength_);
  for (std::size_t i = first; i <= last; ++i) set(paras_[i]);
}

std::optional<std::string> RichText::SelFontName() const {
  return common<std::string>([](const CharFormat& f) { return f.fontName; });
}
void RichText::SelFontName(const std::string& name) {
  applyChars([&](CharFormat& f) { f.fontName = name; });
}
std::optional<double> RichText::SelFontSize() const {
  return common<double>([](const CharFormat& f) { return f.size; });
}
void RichText::SelFontSize(double points) {
  if (!(points > 0 && points <= 1638))
    raiseError(kErrInvalidPropertyValue, "RichText", "Invalid property value");
  applyChars([&](CharFormat& f) { f.size = points; });
}
std::optional<bool> RichText::SelBold() const {
  return common<bool>([](const CharFormat& f) { return f.bold; });
}
void RichText::SelBold(bool on) {
  applyChars([&](CharFormat& f) { f.bold = on; });
}
std::optional<bool> RichText::SelItalic() const {
  return common<bool>([](const CharFormat& f) { return f.italic; });
}
void RichText::SelItalic(bool on) {
  applyChars([&](CharFormat& f) { f.italic = on; });
}
std::optional<bool> RichText::SelUnderline() const {
  return common<bool>([](const CharFormat& f) { return f.underline; });
}
void RichText::SelUnderline(bool on) {
  applyChars([&](CharFormat& f) { f.underline = on; });
}
std::optional<bool> RichText::SelStrikeThru() const {
  return common<bool>([](const CharFormat& f) { return f.strikeThru; });
}
void RichText::SelStrikeThru(bool on) {
  applyChars([&](CharFormat& f) { f.strikeThru = on; });
}
std::optional<COLORREF> RichText::SelColor() const {
  return common<COLORREF>([](const CharFormat& f) { return f.color; });
}
void RichText::SelColor(std::uint32_t automationColor) {
  const COLORREF c = resolveColor(automationColor);
  applyChars([&](CharFormat& f) { f.color = c; });
}
std::optional<double> RichText::SelCharOffset() const {
  return common<double>([](const CharFormat& f) { return f.charOffset; });
}
void RichText::SelCharOffset(double points) {
  applyChars([&](CharFormat& f) { f.charOffset = points; });
}
std::optional<std::uint8_t> RichText::SelCharset() const {
  return common<std::uint8_t>([](const CharFormat& f) { return f.charset; });
}
void RichText::SelCharset(std::uint8_t charset) {
  applyChars([&](CharFormat& f) { f.charset = charset; });
}

std::optional<int> RichText::SelAlignment() const {
  return commonPara<int>([](const ParaFormat& p) { return p.alignment; });
}
void RichText::SelAlignment(int alignment) {
  if (alignment < rtfLeft || alignment > rtfCenter)
    raiseError(kErrInvalidPropertyValue, "RichText", "Invalid property value");
  applyParas([&](ParaFormat& p) { p.alignment = alignment; });
}
std::optional<std::int32_t> RichText::SelIndent() const {
  return commonPara<std::int32_t>([](const ParaFormat& p) { return p.indent; });
}
void RichText::SelIndent(std::int32_t twips) {
  applyParas([&](ParaFormat& p) { p.indent = twips; });
}
std::optional<std::int32_t> RichText::SelHangingIndent() const {
  return commonPara<std::int32_t>([](const ParaFormat& p) { return p.hangingIndent; });
}
void RichText::SelHangingIndent(std::int32_t twips) {
  applyParas([&](ParaFormat& p) { p.hangingIndent = twips; });
}
std::optional<std::int32_t> RichText::SelRightIndent() const {
  return commonPara<std::int32_t>([](const ParaFormat& p) { return p.rightIndent; });
}
void RichText::SelRightIndent(std::int32_t twips) {
  applyParas([&](ParaFormat& p) { p.rightIndent = twips; });
}
std::optional<bool> RichText::SelBullet() const {
  return commonPara<bool>([](const ParaFormat& p) { return p.bullet; });
}
void RichText::SelBullet(bool on) {
  applyParas([&](ParaFormat& p) { p.bullet = on; });
}
std::optional<std::int32_t> RichText::SelTabCount() const {
  return commonPara<std::int32_t>(
      [](const ParaFormat& p) { return static_cast<std::int32_t>(p.tabs.size()); });
}
void RichText::SelTabCount(std::int32_t count) {
  if (count < 0 || count > 32)
    raiseError(kErrInvalidPropertyValue, "RichText", "Invalid property value");
  applyParas([&](ParaFormat& p) {
    p.tabs.resize(static_cast<std::size_t>(count), p.tabs.empty() ? 0 : p.tabs.back());
  });
}
std::optional<std::int32_t> RichText::SelTabs(std::int32_t index) const {
  const auto all =
      commonPara<std::vector<std::int32_t>>([](const ParaFormat& p) { return p.tabs; });
  if (!all) return std::nullopt;
  if (index < 0 || static_cast<std::size_t>(index) >= all->size())
    raiseError(kErrInvalidPropertyValue, "RichText", "Invalid property value");
  return (*all)[static_cast<std::size_t>(index)];
}
void RichText::SelTabs(std::int32_t index, std::int32_t twips) {
  if (index < 0 || index >= 32)
    raiseError(kErrInvalidPropertyValue, "RichText", "Invalid property value");
  applyParas([&](ParaFormat& p) {
    if (static_cast<std::size_t>(index) >= p.tabs.size())
      p.tabs.resize(static_cast<std::size_t>(index) + 1, twips);
    p.tabs[static_cast<std::size_t>(index)] = twips;
  });
}

}  // namespace plat
