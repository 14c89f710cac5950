#include "platform/ui/edit_core.h"

#include <algorithm>

#include "platform/draw/text_metric.h"

namespace plat::ui {
namespace {

std::string& clipboard() {
  static std::string text;
  return text;
}

bool isBreak(char32_t c) { return c == U'\r' || c == U'\n'; }
bool isWordChar(char32_t c) { return c != U' ' && c != U'\t' && !isBreak(c); }

char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 letters
  return c;
}

}  // namespace

void setClipboardText(std::string_view utf8) { clipboard() = std::string(utf8); }
std::string clipboardText() { return clipboard(); }

std::string toUpperText(std::string_view utf8) {
  std::u32string text = toUtf32(utf8);
  for (char32_t& c : text) c = upper(c);
  return toUtf8(text);
}

std::u32string toUtf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) out.push_back(nextCharacter(utf8, i));
  return out;
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80)
      out.push_back(static_cast<char>(c));
    else
      appendUtf8(out, c);
  }
  return out;
}

EditCore::EditCore(bool multiLine) : multiLine_(multiLine) {
  std::fill(std::begin(asciiWidth_), std::end(asciiWidth_), -1);
}

const std::string& EditCore::text() const {
  if (!utf8Valid_) {
    utf8_ = toUtf8(text_);
    utf8Valid_ = true;
  }
  return utf8_;
}

std::string EditCore::selText() const {
  return toUtf8(std::u32string_view(text_).substr(selStart(), selLength()));
}

void EditCore::changed() {
  utf8Valid_ = false;
  linesValid_ = false;
  xKnown_ = false;
}

// ---- Code ------------------------------------------------------------------------------------

bool EditCore::setText(std::string_view utf8) {
  std::u32string t = toUtf32(utf8);
  anchor_ = caret_ = 0;
  hasUndo_ = false;
  typingRun_ = false;
  if (t == text_) return false;
  text_ = std::move(t);
  changed();
  return true;
}

void EditCore::setSel(std::int64_t start, std::int64_t end) {
  typingRun_ = false;
  const auto n = static_cast<std::int64_t>(text_.size());
  if (start < 0) {
    anchor_ = caret_;
    return;
  }
  if (end < 0 || end > n) end = n;
  if (start > n) start = n;
  anchor_ = static_cast<std::size_t>(start);
  caret_ = static_cast<std::size_t>(end);
  // Never inside a line break.
  auto fix = [&](std::size_t& p) {
    if (p > 0 && p < text_.size() && text_[p - 1] == U'\r' && text_[p] == U'\n') --p;
  };
  fix(anchor_);
  fix(caret_);
}

bool EditCore::replaceSel(std::string_view utf8, bool undoable) {
  const std::u32string with = toUtf32(utf8);
  if (with.empty() && selLength() == 0) return false;
  if (undoable) remember(false);
  text_.replace(selStart(), selLength(), with);
  anchor_ = caret_ = selStart() + with.size();
  typingRun_ = false;
  changed();
  return true;
}

// ---- The user --------------------------------------------------------------------------------

void EditCore::remember(bool typing) {
  if (typing && typingRun_ && selLength() == 0) return;  // one change with the typing before
  undoText_ = text_;
  undoAnchor_ = anchor_;
  undoCaret_ = caret_;
  hasUndo_ = true;
}

EditCore::Outcome EditCore::edit(std::size_t from, std::size_t to, std::u32string_view with,
                                 bool typing) {
  if (readOnly) return Outcome::Refused;
  if (from == to && with.empty()) return Outcome::Unchanged;
  remember(typing);
  text_.replace(from, to - from, with);
  anchor_ = caret_ = from + with.size();
  typingRun_ = typing;
  const bool keepX = xKnown_ && !multiLine_ && from >= xPos_;  // the text before it is as it was
  changed();
  xKnown_ = keepX;
  return Outcome::Changed;
}

EditCore::Outcome EditCore::type(char32_t c) {
  std::u32string_view with;
  char32_t one[1] = {upperCase ? upper(c) : c};
  if (c == U'\r' || c == U'\n') {
    if (!multiLine_) return Outcome::Refused;
    with = U"\r\n";
  } else if (c < 0x20 && c != U'\t') {
    return Outcome::Refused;
  } else if (c == U'\t' && !multiLine_) {
    return Outcome::Refused;
  } else {
    with = std::u32string_view(one, 1);
  }
  if (readOnly) return Outcome::Refused;
  if (limit && text_.size() - selLength() + with.size() > limit) return Outcome::Refused;
  return edit(selStart(), selEnd(), with, true);
}

EditCore::Outcome EditCore::backspace() {
  if (selLength()) return edit(selStart(), selEnd(), {}, false);
  if (readOnly) return Outcome::Refused;
  return edit(stepLeft(caret_), caret_, {}, false);
}

EditCore::Outcome EditCore::deleteForward() {
  if (selLength()) return edit(selStart(), selEnd(), {}, false);
  if (readOnly) return Outcome::Refused;
  return edit(caret_, stepRight(caret_), {}, false);
}

std::size_t EditCore::stepLeft(std::size_t pos) const {
  if (pos == 0) return 0;
  if (pos >= 2 && text_[pos - 1] == U'\n' && text_[pos - 2] == U'\r') return pos - 2;
  return pos - 1;
}

std::size_t EditCore::stepRight(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  if (text_[pos] == U'\r' && pos + 1 < text_.size() && text_[pos + 1] == U'\n') return pos + 2;
  return pos + 1;
}

void EditCore::placeCaret(std::size_t pos, bool extend) {
  typingRun_ = false;
  caret_ = std::min(pos, text_.size());
  if (caret_ > 0 && caret_ < text_.size() && text_[caret_ - 1] == U'\r' && text_[caret_] == U'\n')
    --caret_;
  if (!extend) anchor_ = caret_;
}

void EditCore::move(Motion m, bool extend) {
  std::size_t to = caret_;
  switch (m) {
    case Motion::Left: to = (!extend && selLength()) ? selStart() : stepLeft(caret_); break;
    case Motion::Right: to = (!extend && selLength()) ? selEnd() : stepRight(caret_); break;
    case Motion::Home: to = lines()[lineOf(caret_)].start; break;
    case Motion::End: {
      const EditLine& l = lines()[lineOf(caret_)];
      to = l.start + l.length;
      break;
    }
    case Motion::Up:
    case Motion::Down: {
      const std::size_t line = lineOf(caret_);
      if (m == Motion::Up && line == 0) break;
      if (m == Motion::Down && line + 1 >= lines().size()) break;
      to = positionAt(m == Motion::Up ? line - 1 : line + 1, xOf(caret_));
      break;
    }
    case Motion::TextStart: to = 0; break;
    case Motion::TextEnd: to = text_.size(); break;
  }
  placeCaret(to, extend);
}

void EditCore::selectWordAt(std::size_t pos) {
  typingRun_ = false;
  pos = std::min(pos, text_.size());
  std::size_t from = pos, to = pos;
  if (pos < text_.size() && isWordChar(text_[pos])) {
    while (from > 0 && isWordChar(text_[from - 1])) --from;
    while (to < text_.size() && isWordChar(text_[to])) ++to;
    while (to < text_.size() && text_[to] == U' ') ++to;  // the spaces after it go along
  } else if (pos < text_.size() && !isBreak(text_[pos])) {
    while (from > 0 && !isWordChar(text_[from - 1]) && !isBreak(text_[from - 1])) --from;
    while (to < text_.size() && !isWordChar(text_[to]) && !isBreak(text_[to])) ++to;
  }
  anchor_ = from;
  caret_ = to;
}

bool EditCore::copy() const {
  if (!canCopy()) return false;
  if (selLength()) setClipboardText(selText());
  return true;
}

EditCore::Outcome EditCore::cut() {
  if (!canCopy() || readOnly) return Outcome::Refused;
  if (!selLength()) return Outcome::Unchanged;
  copy();
  return edit(selStart(), selEnd(), {}, false);
}

std::u32string EditCore::filtered(std::u32string_view in) const {
  std::u32string out;
  if (!multiLine_) {
    const std::size_t end = std::find_if(in.begin(), in.end(), isBreak) - in.begin();
    in = in.substr(0, end);
  }
  out.reserve(in.size());
  for (char32_t c : in) out.push_back(upperCase ? upper(c) : c);
  return out;
}

EditCore::Outcome EditCore::paste() {
  if (readOnly) return Outcome::Refused;
  std::u32string with = filtered(toUtf32(clipboardText()));
  if (limit) {
    const std::size_t kept = text_.size() - selLength();
    const std::size_t room = limit > kept ? limit - kept : 0;
    if (with.size() > room) {
      if (room == 0) return Outcome::Refused;
      with.resize(room);
      if (with.back() == U'\r') with.pop_back();  // never half a line break
    }
  }
  return edit(selStart(), selEnd(), with, false);
}

EditCore::Outcome EditCore::undo() {
  if (readOnly || !hasUndo_) return Outcome::Refused;
  std::swap(text_, undoText_);
  std::swap(anchor_, undoAnchor_);
  std::swap(caret_, undoCaret_);
  typingRun_ = false;
  changed();
  return Outcome::Changed;
}

// ---- Lines -----------------------------------------------------------------------------------

void EditCore::wrap(int width, Measure measure) {
  wrapWidth_ = width;
  measure_ = std::move(measure);
  linesValid_ = false;
  xKnown_ = false;
  std::fill(std::begin(asciiWidth_), std::end(asciiWidth_), -1);
}

int EditCore::charWidth(char32_t c) const {
  if (passwordChar) c = passwordChar;
  if (!measure_) return 1;
  if (c < 0x80) {
    int& w = asciiWidth_[c];
    if (w < 0) w = measure_(std::u32string_view(&c, 1));
    return w;
  }
  return measure_(std::u32string_view(&c, 1));
}

int EditCore::widthOf(std::u32string_view run) const {
  int w = 0;
  for (char32_t c : run) w += charWidth(c);
  return w;
}

const std::vector<EditLine>& EditCore::lines() const {
  if (linesValid_) return lines_;
  lines_.clear();
  if (!multiLine_) {
    lines_.push_back({0, text_.size()});
    linesValid_ = true;
    return lines_;
  }
  const std::u32string_view t(text_);
  std::size_t start = 0;
  while (true) {
    std::size_t end = start;
    while (end < t.size() && !isBreak(t[end])) ++end;
    // Wrap the hard line [start, end).
    std::size_t from = start;
    while (wrapWidth_ > 0 && measure_ && from < end &&
           widthOf(t.substr(from, end - from)) > wrapWidth_) {
      // The longest prefix that fits, at least one character.
      std::size_t fit = from + 1;
      int w = widthOf(t.substr(from, 1));
      while (fit < end) {
        const int next = w + widthOf(t.substr(fit, 1));
        if (next > wrapWidth_) break;
        w = next;
        ++fit;
      }
      std::size_t cut = fit;
      // Break after the last space within the fitting part (spaces hang at the line's end).
      if (fit < end && t[fit] != U' ') {
        std::size_t space = fit;
        while (space > from && t[space - 1] != U' ') --space;
        if (space > from) cut = space;
      } else {
        while (cut < end && t[cut] == U' ') ++cut;
      }
      lines_.push_back({from, cut - from});
      from = cut;
    }
    lines_.push_back({from, end - from});
    if (end >= t.size()) break;
    start = end + ((t[end] == U'\r' && end + 1 < t.size() && t[end + 1] == U'\n') ? 2 : 1);
  }
  linesValid_ = true;
  return lines_;
}

std::size_t EditCore::lineOf(std::size_t pos) const {
  const std::vector<EditLine>& ls = lines();
  // The last line starting at or before pos.
  const auto it = std::upper_bound(ls.begin(), ls.end(), pos,
                                   [](std::size_t p, const EditLine& l) { return p < l.start; });
  return it == ls.begin() ? 0 : static_cast<std::size_t>(it - ls.begin()) - 1;
}

std::u32string EditCore::shown(const EditLine& line) const {
  if (passwordChar) return std::u32string(line.length, passwordChar);
  return text_.substr(line.start, line.length);
}

int EditCore::xOf(std::size_t pos) const {
  const EditLine& l = lines()[lineOf(pos)];
  pos = std::min(pos, l.start + l.length);
  const std::u32string_view t(text_);
  if (multiLine_) return widthOf(t.substr(l.start, pos - l.start));
  // One line: from the position whose x is known, forwards or backwards.
  if (!xKnown_ || xPos_ > t.size()) xKnown_ = true, xPos_ = 0, x_ = 0;
  if (pos >= xPos_)
    x_ += widthOf(t.substr(xPos_, pos - xPos_));
  else if (pos * 2 < xPos_)
    x_ = widthOf(t.substr(0, pos));
  else
    x_ -= widthOf(t.substr(pos, xPos_ - pos));
  xPos_ = pos;
  return x_;
}

std::size_t EditCore::positionAt(std::size_t line, int x) const {
  const std::vector<EditLine>& ls = lines();
  if (ls.empty()) return 0;
  const EditLine& l = ls[std::min(line, ls.size() - 1)];
  std::size_t i = 0;
  int left = 0;
  if (!multiLine_ && xKnown_ && xPos_ <= l.length) {  // from the known x, forwards or back
    if (x >= x_) {
      i = xPos_;
      left = x_;
    } else if (x > x_ / 2) {
      int right = x_;
      for (std::size_t j = xPos_; j > 0; --j) {
        const int w = charWidth(text_[l.start + j - 1]);
        if (x >= right - w + (w + 1) / 2) return l.start + j;
        right -= w;
      }
      return l.start;
    }
  }
  for (; i < l.length; ++i) {
    const int w = charWidth(text_[l.start + i]);
    if (x < left + (w + 1) / 2) return l.start + i;
    left += w;
  }
  return l.start + l.length;
}

}  // namespace plat::ui
