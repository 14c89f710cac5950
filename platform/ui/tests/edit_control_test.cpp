#include "platform/ui/edit_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/draw/text_metric.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/edit_core.h"
#include "platform/ui/form.h"
#include "platform/ui/internal.h"
#include "platform/ui/scroll_bar.h"
#include "testing/ui_harness.h"

using namespace plat;

namespace {

int& editChanges() {
  static thread_local int n = 0;
  return n;
}

// The form's window, subclassed as a page subclasses its container, counts EN_CHANGE.
LRESULT countChanges(HWND h, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (msg == WM_COMMAND && HIWORD(w) == EN_CHANGE) ++editChanges();
  return DefSubclassProc(h, msg, w, l);
}

// The form's window hears of its children's presses (WM_PARENTNOTIFY): the point it was told.
std::vector<POINT>& pressesHeard() {
  static thread_local std::vector<POINT> v;
  return v;
}
LRESULT hearPresses(HWND h, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (msg == WM_PARENTNOTIFY && LOWORD(w) == WM_LBUTTONDOWN)
    pressesHeard().push_back(ui_detail::pointOf(l));
  return DefSubclassProc(h, msg, w, l);
}

class EditControlTest : public ::testing::Test {
 protected:
  EditControlTest() {
    editChanges() = 0;
    ui::setClipboardText("");
    ui::registerEditClass();
    form.Show();
    SetWindowSubclass(form.hWnd(), countChanges, 1, 0);
  }
  HWND edit(DWORD style = 0, std::string_view text = "", int height = 21) {
    const HWND h = CreateWindowEx(WS_EX_CLIENTEDGE, kEditClass, text,
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, 120, height,
                                  form.hWnd(), 7);
    SetFocus(h);
    ui.pump();
    return h;
  }
  static std::string textOf(HWND h) { return GetWindowText(h); }
  static std::pair<std::uint32_t, std::uint32_t> selOf(HWND h) {
    std::uint32_t a = 0, b = 0;
    SendMessage(h, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    return {a, b};
  }

  ScopedTextMetric metric_{fixed_};
  FixedTextMetric fixed_;
  testing_support::UiHarness ui;
  Form form;
};

TEST_F(EditControlTest, TypingBackspaceDeleteAndShiftLeftThroughTheRouter) {
  const HWND h = edit(0, "hello");
  SendMessage(h, EM_SETSEL, 1, 3);
  ui.type("EY");
  EXPECT_EQ(textOf(h), "hEYlo");
  ui.key(VK_HOME);
  ui.key(VK_BACK);  // nothing before the start
  ui.key(VK_DELETE);
  ui.key(VK_END);
  ui.key(VK_DELETE);  // nothing after the end
  ui.key(VK_BACK);
  EXPECT_EQ(textOf(h), "EYl");
  ui.key(VK_LEFT, 1);
  ui.key(VK_LEFT, 1);
  EXPECT_EQ(selOf(h), (std::pair<std::uint32_t, std::uint32_t>{1, 3}));
  EXPECT_EQ(editChanges(), 4);  // two characters, one delete, one backspace
}

TEST_F(EditControlTest, CutPasteMovesTextAndCtrlZUndoes) {
  const HWND h = edit(0, "one two");
  SendMessage(h, EM_SETSEL, 0, 4);
  ui.key('X', 2);
  EXPECT_EQ(textOf(h), "two");
  ui.key(VK_END);
  ui.type(" ");
  ui.key('V', 2);
  EXPECT_EQ(textOf(h), "two one ");
  ui.key('Z', 2);
  EXPECT_EQ(textOf(h), "two ");
  EXPECT_EQ(editChanges(), 4);
}

// Ctrl+A selects the whole text wherever the caret stands: typing then replaces it, and a
// read-only box copies it whole.
TEST_F(EditControlTest, CtrlASelectsTheWholeText) {
  const HWND h = edit(0, "one two");
  SendMessage(h, EM_SETSEL, 3, 3);
  ui.key('A', 2);
  EXPECT_EQ(selOf(h), (std::pair<std::uint32_t, std::uint32_t>{0, 7}));
  ui.type("3");
  EXPECT_EQ(textOf(h), "3");
  const HWND locked = edit(0, "read only");
  SendMessage(locked, EM_SETREADONLY, 1);
  ui.key('A', 2);
  ui.key('C', 2);
  EXPECT_EQ(ui::clipboardText(), "read only");
  EXPECT_EQ(textOf(locked), "read only");
}

TEST_F(EditControlTest, ChangeOnlyForADifferentText) {
  const HWND h = edit(0, "same");
  SetWindowText(h, "same");
  EXPECT_EQ(editChanges(), 0);
  SetWindowText(h, "other");
  EXPECT_EQ(editChanges(), 1);
  SendMessage(h, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>("x"));
  EXPECT_EQ(textOf(h), "xother");
  EXPECT_EQ(editChanges(), 2);
}

TEST_F(EditControlTest, LimitBeepsAtTheFourthCharacter) {
  const HWND h = edit();
  SendMessage(h, EM_LIMITTEXT, 3);
  ui::clearBeeps();
  ui.type("abc");
  EXPECT_TRUE(ui.beeps().empty());
  ui.type("d");
  EXPECT_EQ(textOf(h), "abc");
  EXPECT_EQ(ui.beeps().size(), 1u);
}

TEST_F(EditControlTest, ReadOnlyKeepsSelectionAndCopy) {
  const HWND h = edit(0, "locked");
  SendMessage(h, EM_SETREADONLY, 1);
  SendMessage(h, EM_SETSEL, 0, 3);
  ui.type("x");
  ui.key('C', 2);
  EXPECT_EQ(textOf(h), "locked");
  EXPECT_EQ(ui::clipboardText(), "loc");
  ui.key(VK_RIGHT, 1);
  EXPECT_EQ(selOf(h), (std::pair<std::uint32_t, std::uint32_t>{0, 4}));
}

TEST_F(EditControlTest, PasswordIsDrawnAsItsCharacterAndRefusesCopy) {
  const HWND h = edit(0, "pw");
  SendMessage(h, EM_SETPASSWORDCHAR, '#');
  SendMessage(h, EM_SETSEL, 0, -1);
  ui.key('C', 2);
  EXPECT_EQ(ui::clipboardText(), "");
  const Canvas* list = ui.displayList(h);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(std::any_of(list->ops().begin(), list->ops().end(), [](const DrawOp& op) {
    return op.kind == OpKind::Text && op.text == "##";
  }));
  EXPECT_FALSE(std::any_of(list->ops().begin(), list->ops().end(), [](const DrawOp& op) {
    return op.kind == OpKind::Text && op.text.find('p') != std::string::npos;
  }));
}

TEST_F(EditControlTest, UpperCaseStyleSetLaterAppliesToWhatIsTypedNext) {
  const HWND h = edit(0, "ab");
  SendMessage(h, EM_SETSEL, 2, 2);
  const LONG_PTR style = GetWindowLongPtr(h, GWL_STYLE);
  SetWindowLongPtr(h, GWL_STYLE, style | ES_UPPERCASE);
  ui.type("cd");
  SetWindowLongPtr(h, GWL_STYLE, style);
  ui.type("e");
  EXPECT_EQ(textOf(h), "abCDe");
}

TEST_F(EditControlTest, TextStartsTwoPixelsInsideAThreeDBorderCentredInOneLine) {
  const HWND h = edit(0, "Hi");
  const Canvas* list = ui.displayList(h);
  ASSERT_NE(list, nullptr);
  const auto text = std::find_if(list->ops().begin(), list->ops().end(),
                                 [](const DrawOp& op) { return op.kind == OpKind::Text; });
  ASSERT_NE(text, list->ops().end());
  EXPECT_EQ(text->points[0], (POINT{ui::kEditInset3D, 2}));  // 17-pixel client, 13-pixel line
}

TEST_F(EditControlTest, MultiLineWrapsAndScrollsWithTheWheel) {
  const HWND h = edit(ES_MULTILINE, "", 4 + 2 * 2 + 3 * 13);  // three lines show
  // 116 pixels of text: 19 characters a line.
  ui.type("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll");
  EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT), 4);
  EXPECT_EQ(SendMessage(h, EM_GETFIRSTVISIBLELINE), 1);  // scrolled to the caret
  ui.wheel(WHEEL_DELTA, h);
  EXPECT_EQ(SendMessage(h, EM_GETFIRSTVISIBLELINE), 0);
  ui.wheel(-WHEEL_DELTA, h);
  EXPECT_EQ(SendMessage(h, EM_GETFIRSTVISIBLELINE), 1);
}

TEST_F(EditControlTest, AMultiLineBoxsOwnScrollBarsShowAndMoveWhatIsInView) {
  const HWND h = edit(ES_MULTILINE | WS_VSCROLL, "", 4 + 2 * 2 + 3 * 13);  // three lines show
  SetWindowText(h, "l1\r\nl2\r\nl3\r\nl4\r\nl5");
  SCROLLINFO v{SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &v));
  EXPECT_EQ(v.nMin, 0);
  EXPECT_EQ(v.nMax, 4);
  EXPECT_EQ(v.nPage, 3u);
  EXPECT_EQ(v.nPos, 0);
  // A click on the bar's down arrow scrolls a line; a page stops at the last page.
  const RECT down = ui::scrollBarPart(h, ui::ScrollPart::DownArrow, SB_VERT);
  const int x = (down.left + down.right) / 2, y = (down.top + down.bottom) / 2;
  ui.moveTo(h, x, y);
  ui.click(h, vbLeftButton, x, y);
  EXPECT_EQ(SendMessage(h, EM_GETFIRSTVISIBLELINE), 1);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 1);
  SendMessage(h, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(SendMessage(h, EM_GETFIRSTVISIBLELINE), 2);
  SendMessage(h, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(SendMessage(h, EM_GETFIRSTVISIBLELINE), 0);
  // The caret moving down scrolls the box and its bar along.
  SendMessage(h, EM_SETSEL, 16, 16);  // on the fifth line
  EXPECT_EQ(GetScrollPos(h, SB_VERT), 2);

  // A horizontal bar set later: the lines stop wrapping and the bar follows the caret across.
  SetWindowLongPtr(h, GWL_STYLE, GetWindowLongPtr(h, GWL_STYLE) | WS_HSCROLL);
  SetWindowText(h, "aaaa bbbb cccc dddd eeee");  // 144 pixels in a 96-pixel line
  EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT), 1);
  SCROLLINFO across{SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(h, SB_HORZ, &across));
  EXPECT_EQ(across.nMax, 143);
  EXPECT_EQ(across.nPage, 96u);
  SetFocus(h);
  ui.key(VK_END);
  EXPECT_EQ(GetScrollPos(h, SB_HORZ), 144 - 96);
  SendMessage(h, WM_HSCROLL, SB_LEFT, 0);
  EXPECT_EQ(GetScrollPos(h, SB_HORZ), 0);
  const Canvas* list = ui.displayList(h);
  ASSERT_NE(list, nullptr);
  const auto text = std::find_if(list->ops().begin(), list->ops().end(),
                                 [](const DrawOp& op) { return op.kind == OpKind::Text; });
  ASSERT_NE(text, list->ops().end());
  EXPECT_EQ(text->points[0].x, ui::kEditInset3D);
}

TEST_F(EditControlTest, APressOnTheBoxTellsTheFormUnlessTheBoxHasNoParentNotify) {
  const HWND h = edit(0, "text");
  pressesHeard().clear();
  SetWindowSubclass(form.hWnd(), hearPresses, 2, 0);
  ui.click(h, vbLeftButton, 5, 6);
  ASSERT_EQ(pressesHeard().size(), 1u);
  POINT inForm{5, 6};
  MapWindowPoints(h, form.hWnd(), &inForm, 1);
  EXPECT_EQ(pressesHeard()[0], inForm);
  SetWindowLongPtr(h, GWL_EXSTYLE, GetWindowLongPtr(h, GWL_EXSTYLE) | WS_EX_NOPARENTNOTIFY);
  ui.click(h, vbLeftButton, 5, 6);
  EXPECT_EQ(pressesHeard().size(), 1u);
  RemoveWindowSubclass(form.hWnd(), hearPresses, 2);
}

TEST_F(EditControlTest, EnterStartsALineUnlessTheFormHasADefaultButton) {
  const HWND h = edit(ES_MULTILINE, "", 60);
  ui.type("a");
  ui.key(VK_RETURN);
  EXPECT_EQ(textOf(h), "a\r\n");
  const HWND single = edit(0, "x");
  ui::clearBeeps();
  ui.key(VK_RETURN);
  EXPECT_EQ(textOf(single), "x");
  EXPECT_EQ(ui.beeps().size(), 1u);
}

TEST_F(EditControlTest, ClickPlacesTheCaretDragSelectsDoubleClickSelectsAWord) {
  const HWND h = edit(0, "alpha beta");
  // 6 pixels a character, the text from x 2.
  ui.click(h, vbLeftButton, 2 + 6 * 3, 5);
  EXPECT_EQ(selOf(h), (std::pair<std::uint32_t, std::uint32_t>{3, 3}));
  ui.drag(h, POINT{2, 5}, POINT{2 + 6 * 5, 5});
  EXPECT_EQ(selOf(h), (std::pair<std::uint32_t, std::uint32_t>{0, 5}));
  ui.advance(600);
  ui.doubleClick(h, vbLeftButton, 2 + 6 * 7, 5);
  EXPECT_EQ(selOf(h), (std::pair<std::uint32_t, std::uint32_t>{6, 10}));
}

}  // namespace
