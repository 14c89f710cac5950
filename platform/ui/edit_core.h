// The editing core of the text box: the text, the selection, one level of undo and what each
// editing action does to them, with no window and no drawing. The edit window class
// (platform/ui/edit_control.h) turns messages and keys into these actions and paints the lines
// the core lays out.
//
// Contract:
// - Positions count characters (code points), from 0 to length(). The selection runs from the
//   anchor to the caret (either may be the larger); selStart is the smaller. A line break is
//   "\r\n", two characters that the caret never splits.
// - Code: setText replaces the text whole (no limit applies), puts the caret at 0 and forgets
//   the undo step; it answers whether the text changed. setSel clamps both ends to the text
//   (a negative start keeps the caret and drops the selection; a negative end means the end).
//   replaceSel puts a text in place of the selection, whole, the caret after it.
// - The user (answers Changed, Unchanged or Refused; Refused is a beep and changes nothing):
//   typing replaces the selection with the character (upper case under upperCase; a CR starts
//   a new line in a multi-line box and is refused in a single-line one; other control
//   characters are refused); typing that would pass the limit (0: none) is refused. Backspace
//   and Delete remove the selection, else the character before or after the caret (nothing at
//   the start or the end: Unchanged). A read-only core refuses every change, but moves,
//   selects and copies. Cut and copy are refused while a password character is set; paste
//   takes the clipboard's text up to its first line break in a single-line box, upper-cased
//   under upperCase, cut to the room the limit leaves (Refused when nothing fits).
// - Undo is one level: it brings back the text and selection before the last change; undo
//   again redoes it. Characters typed one after another at the caret are one change.
// - Moves: Left, Right (by a character), Home, End (of the line shown), Up, Down (to the line
//   above or below, nearest the caret's x), TextStart, TextEnd; extend keeps the anchor.
//   Without extend, Left and Right collapse a selection to its start or end.
// - Widths: a run's width is the sum of its characters' widths (each measured once).
// - Lines: a single-line core is one line. A multi-line core wraps at the width given by
//   wrap (0: no wrapping) with the measure given: each line ends at a line break or, when the
//   next word does not fit, after the last space that fits (a word longer than the width is
//   split where it stops fitting, one character at least). lineOf answers the line holding a
//   position (the caret after a wrap belongs to the next line).
// - The clipboard is the process's own, shared by every core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"

namespace plat::ui {

PLAT_API void setClipboardText(std::string_view utf8);
PLAT_API std::string clipboardText();

struct EditLine {
  std::size_t start = 0;
  std::size_t length = 0;  // without the line break
  bool operator==(const EditLine&) const = default;
};

class PLAT_API EditCore {
 public:
  enum class Outcome { Unchanged, Changed, Refused };
  enum class Motion { Left, Right, Home, End, Up, Down, TextStart, TextEnd };
  // The width of a run of characters of one line, in pixels.
  using Measure = std::function<int(std::u32string_view)>;

  explicit EditCore(bool multiLine = false);

  bool multiLine() const { return multiLine_; }
  const std::u32string& chars() const { return text_; }
  const std::string& text() const;  // UTF-8
  std::size_t length() const { return text_.size(); }
  std::size_t anchor() const { return anchor_; }
  std::size_t caret() const { return caret_; }
  std::size_t selStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  std::size_t selEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
  std::size_t selLength() const { return selEnd() - selStart(); }
  std::string selText() const;

  bool readOnly = false;
  bool upperCase = false;
  std::size_t limit = 0;      // characters the user may type up to; 0: no limit
  char32_t passwordChar = 0;  // 0: the text is shown

  // Code.
  bool setText(std::string_view utf8);
  void setSel(std::int64_t start, std::int64_t end);
  bool replaceSel(std::string_view utf8, bool undoable = true);

  // The user.
  Outcome type(char32_t c);
  Outcome backspace();
  Outcome deleteForward();
  void move(Motion m, bool extend);
  void placeCaret(std::size_t pos, bool extend);
  void selectWordAt(std::size_t pos);
  bool canCopy() const { return passwordChar == 0; }
  bool copy() const;  // false when refused
  Outcome cut();
  Outcome paste();
  Outcome undo();
  bool canUndo() const { return hasUndo_; }

  // Lines.
  void wrap(int width, Measure measure);
  const std::vector<EditLine>& lines() const;
  std::size_t lineOf(std::size_t pos) const;
  // The text as shown: the password character in place of each character.
  std::u32string shown(const EditLine& line) const;
  // The x of a position within its line, and the position nearest an x on a line.
  int xOf(std::size_t pos) const;
  std::size_t positionAt(std::size_t line, int x) const;

 private:
  Outcome edit(std::size_t from, std::size_t to, std::u32string_view with, bool typing);
  void remember(bool typing);
  void changed();
  std::u32string filtered(std::u32string_view in) const;
  std::size_t stepLeft(std::size_t pos) const;
  std::size_t stepRight(std::size_t pos) const;
  int widthOf(std::u32string_view run) const;
  int charWidth(char32_t c) const;

  bool multiLine_;
  std::u32string text_;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
  // One level of undo.
  std::u32string undoText_;
  std::size_t undoAnchor_ = 0, undoCaret_ = 0;
  bool hasUndo_ = false;
  bool typingRun_ = false;  // the last change was a typed character at the caret
  // Layout.
  int wrapWidth_ = 0;
  Measure measure_;
  mutable std::vector<EditLine> lines_;
  mutable bool linesValid_ = false;
  mutable std::string utf8_;
  mutable bool utf8Valid_ = true;
  // The widths of the characters below 0x80 as measured (-1: not yet), and the x of one
  // position of a single-line core: typing at the caret measures one character, not the line.
  mutable int asciiWidth_[0x80];
  mutable bool xKnown_ = false;
  mutable std::size_t xPos_ = 0;
  mutable int x_ = 0;
};

PLAT_API std::u32string toUtf32(std::string_view utf8);
PLAT_API std::string toUtf8(std::u32string_view text);
// The text upper-cased as typing under upperCase does it.
PLAT_API std::string toUpperText(std::string_view utf8);

}  // namespace plat::ui
