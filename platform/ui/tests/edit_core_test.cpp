#include "platform/ui/edit_core.h"

#include <gtest/gtest.h>

namespace {

using plat::ui::EditCore;
using Outcome = EditCore::Outcome;
using Motion = EditCore::Motion;

// A text and a selection written as one string: "[" the anchor, "|" the caret ("|" alone: no
// selection). "ab[cd|e" has the anchor at 2 and the caret at 4.
EditCore coreFrom(std::string_view marked, bool multiLine = false) {
  EditCore c(multiLine);
  std::string text;
  std::int64_t anchor = -1, caret = -1;
  for (char ch : marked) {
    if (ch == '[')
      anchor = static_cast<std::int64_t>(text.size());
    else if (ch == '|')
      caret = static_cast<std::int64_t>(text.size());
    else
      text.push_back(ch);
  }
  c.setText(text);
  c.setSel(anchor < 0 ? caret : anchor, caret);
  return c;
}

std::string marked(const EditCore& c) {
  std::string out;
  const std::string& t = c.text();
  for (std::size_t i = 0; i <= t.size(); ++i) {
    if (c.selLength() && i == c.anchor()) out.push_back('[');
    if (i == c.caret()) out.push_back('|');
    if (i < t.size()) out.push_back(t[i]);
  }
  return out;
}

struct EditCase {
  const char* name;
  const char* before;
  std::function<Outcome(EditCore&)> action;
  const char* after;
  Outcome outcome;
};

TEST(EditCore, EditingActionsChangeTextAndSelection) {
  const auto typeX = [](EditCore& c) { return c.type(U'x'); };
  const auto bs = [](EditCore& c) { return c.backspace(); };
  const auto del = [](EditCore& c) { return c.deleteForward(); };
  const EditCase cases[] = {
      {"typing replaces the selection", "ab[cd|e", typeX, "abx|e", Outcome::Changed},
      {"typing at the caret", "ab|", typeX, "abx|", Outcome::Changed},
      {"backspace at the start", "|abc", bs, "|abc", Outcome::Unchanged},
      {"backspace at the end", "abc|", bs, "ab|", Outcome::Changed},
      {"backspace removes the selection", "a|bc[d", bs, "a|d", Outcome::Changed},
      {"delete at the end", "abc|", del, "abc|", Outcome::Unchanged},
      {"delete at the start", "|abc", del, "|bc", Outcome::Changed},
      {"delete removes the selection", "[ab|c", del, "|c", Outcome::Changed},
      {"shift+left extends", "abc|",
       [](EditCore& c) {
         c.move(Motion::Left, true);
         c.move(Motion::Left, true);
         return Outcome::Unchanged;
       },
       "a|bc[", Outcome::Unchanged},
      {"left collapses a selection to its start", "a[bc|",
       [](EditCore& c) {
         c.move(Motion::Left, false);
         return Outcome::Unchanged;
       },
       "a|bc", Outcome::Unchanged},
      {"home and end", "ab|c",
       [](EditCore& c) {
         c.move(Motion::Home, false);
         c.move(Motion::End, true);
         return Outcome::Unchanged;
       },
       "[abc|", Outcome::Unchanged},
      {"enter refused in one line", "ab|", [](EditCore& c) { return c.type(U'\r'); }, "ab|",
       Outcome::Refused},
      {"control characters refused", "ab|", [](EditCore& c) { return c.type(U'\x01'); }, "ab|",
       Outcome::Refused},
  };
  for (const EditCase& k : cases) {
    EditCore c = coreFrom(k.before);
    EXPECT_EQ(k.action(c), k.outcome) << k.name;
    EXPECT_EQ(marked(c), k.after) << k.name;
  }
}

TEST(EditCore, LineBreaksAreOneStepAndTypedAsCrLf) {
  EditCore c = coreFrom("ab|cd", true);
  EXPECT_EQ(c.type(U'\r'), Outcome::Changed);
  EXPECT_EQ(c.text(), "ab\r\ncd");
  EXPECT_EQ(c.caret(), 4u);
  c.move(Motion::Left, false);
  EXPECT_EQ(c.caret(), 2u);
  EXPECT_EQ(c.deleteForward(), Outcome::Changed);
  EXPECT_EQ(c.text(), "abcd");
  c.setSel(3, 3);  // inside a break after setText: moved before it
  c.setText("a\r\nb");
  c.setSel(2, 2);
  EXPECT_EQ(c.caret(), 1u);
}

TEST(EditCore, CutPasteMovesTextAndUndoRestores) {
  plat::ui::setClipboardText("");
  EditCore c = coreFrom("[one |two");
  EXPECT_EQ(c.cut(), Outcome::Changed);
  EXPECT_EQ(marked(c), "|two");
  EXPECT_EQ(plat::ui::clipboardText(), "one ");
  c.move(Motion::TextEnd, false);
  EXPECT_EQ(c.type(U' '), Outcome::Changed);
  EXPECT_EQ(c.paste(), Outcome::Changed);
  EXPECT_EQ(marked(c), "two one |");
  EXPECT_EQ(c.undo(), Outcome::Changed);  // the paste
  EXPECT_EQ(marked(c), "two |");
  EXPECT_EQ(c.undo(), Outcome::Changed);  // undo again redoes
  EXPECT_EQ(marked(c), "two one |");
}

TEST(EditCore, TypingInARowIsOneUndoStep) {
  EditCore c = coreFrom("x|");
  for (char32_t ch : std::u32string(U"abc")) c.type(ch);
  EXPECT_EQ(c.text(), "xabc");
  c.undo();
  EXPECT_EQ(marked(c), "x|");
  EditCore fresh = coreFrom("x|");
  EXPECT_EQ(fresh.undo(), Outcome::Refused);  // nothing to undo after setText
}

TEST(EditCore, LimitRefusesTypingButNotCode) {
  EditCore c = coreFrom("|");
  c.limit = 3;
  for (char32_t ch : std::u32string(U"abc")) EXPECT_EQ(c.type(ch), Outcome::Changed);
  EXPECT_EQ(c.type(U'd'), Outcome::Refused);
  EXPECT_EQ(c.text(), "abc");
  c.setSel(0, 1);
  EXPECT_EQ(c.type(U'z'), Outcome::Changed);  // replacing keeps within the limit
  EXPECT_TRUE(c.setText("longer than three"));
  EXPECT_EQ(c.text(), "longer than three");
  plat::ui::setClipboardText("12345");
  c.setText("a");
  c.setSel(1, 1);
  EXPECT_EQ(c.paste(), Outcome::Changed);  // cut to the room left
  EXPECT_EQ(c.text(), "a12");
  EXPECT_EQ(c.paste(), Outcome::Refused);
}

TEST(EditCore, LockedRefusesChangesButSelectsAndCopies) {
  EditCore c = coreFrom("ab[cd|");
  c.readOnly = true;
  plat::ui::setClipboardText("");
  EXPECT_EQ(c.type(U'x'), Outcome::Refused);
  EXPECT_EQ(c.backspace(), Outcome::Refused);
  EXPECT_EQ(c.cut(), Outcome::Refused);
  EXPECT_EQ(c.paste(), Outcome::Refused);
  EXPECT_TRUE(c.copy());
  EXPECT_EQ(plat::ui::clipboardText(), "cd");
  c.move(Motion::Left, true);
  EXPECT_EQ(marked(c), "ab[c|d");
}

TEST(EditCore, PasswordRefusesCopyAndShowsItsCharacter) {
  EditCore c = coreFrom("[secret|");
  c.passwordChar = U'*';
  plat::ui::setClipboardText("kept");
  EXPECT_FALSE(c.copy());
  EXPECT_EQ(c.cut(), Outcome::Refused);
  EXPECT_EQ(plat::ui::clipboardText(), "kept");
  EXPECT_EQ(c.shown(c.lines()[0]), U"******");
}

TEST(EditCore, UpperCaseAppliesToWhatIsTypedAndPasted) {
  EditCore c = coreFrom("ab|");
  c.upperCase = true;
  c.type(U'c');
  plat::ui::setClipboardText("d\xC3\xA9");  // "dé"
  c.paste();
  EXPECT_EQ(c.text(), "abCD\xC3\x89");
}

TEST(EditCore, SingleLinePasteStopsAtTheFirstBreak) {
  EditCore c = coreFrom("|");
  plat::ui::setClipboardText("first\r\nsecond");
  c.paste();
  EXPECT_EQ(c.text(), "first");
  EditCore m = coreFrom("|", true);
  m.paste();
  EXPECT_EQ(m.text(), "first\r\nsecond");
}

TEST(EditCore, SetSelClampsAsTheEditControlDoes) {
  EditCore c = coreFrom("abcd|");
  c.setSel(2, 99);
  EXPECT_EQ(marked(c), "ab[cd|");
  c.setSel(0, -1);
  EXPECT_EQ(marked(c), "[abcd|");
  c.setSel(-1, 0);  // drops the selection, keeps the caret
  EXPECT_EQ(marked(c), "abcd|");
  c.setSel(99, 1);
  EXPECT_EQ(marked(c), "a|bcd[");
}

TEST(EditCore, WordSelection) {
  EditCore c = coreFrom("|one two  three");
  c.selectWordAt(5);
  EXPECT_EQ(c.selText(), "two  ");
  c.selectWordAt(0);
  EXPECT_EQ(c.selText(), "one ");
}

TEST(EditCore, WrapsAtSpacesAndSplitsLongWords) {
  EditCore c(true);
  c.setText("aaa bbb ccc\r\nddddddddd");
  c.wrap(6, [](std::u32string_view run) { return static_cast<int>(run.size()); });
  const std::vector<plat::ui::EditLine> want = {{0, 4}, {4, 4}, {8, 3}, {13, 6}, {19, 3}};
  EXPECT_EQ(c.lines(), want);
  EXPECT_EQ(c.lineOf(5), 1u);
  // Up and Down keep the x.
  c.setSel(6, 6);
  c.move(Motion::Down, false);
  EXPECT_EQ(c.caret(), 10u);
  c.move(Motion::Down, false);
  EXPECT_EQ(c.caret(), 15u);
  c.move(Motion::Up, true);
  EXPECT_EQ(c.selText(), "c\r\ndd");
}

}  // namespace
