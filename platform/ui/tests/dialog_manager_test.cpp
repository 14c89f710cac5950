// The dialog manager: Tab order through a nested control-parent dialog, Enter and Esc, the keys
// an item wants, WM_NEXTDLGCTL, the arrows in a group, and the pre-translation before it.
#include "platform/ui/tests/dialog_fixture.h"

namespace {

using namespace plat;
using dialog_fixture::DialogTest;
using dialog_fixture::seenOf;

// A top-level dialog: A, B, (the nested dialog N with N1, N2 goes here), C, a disabled and a
// hidden tab stop, and a button that is no tab stop.
constexpr DialogItem kNavItems[] = {
    {"Edit", 11, "", WS_VISIBLE | WS_TABSTOP, 0, 4, 4, 40, 12},
    {"Edit", 12, "", WS_VISIBLE | WS_TABSTOP, 0, 50, 4, 40, 12},
    {"Button", 13, "C", WS_VISIBLE | WS_TABSTOP, 0, 100, 4, 40, 14},
    {"Edit", 14, "", WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 0, 150, 4, 40, 12},
    {"Edit", 15, "", WS_TABSTOP, 0, 200, 4, 40, 12},
    {"Button", 16, "Not a stop", WS_VISIBLE, 0, 4, 40, 40, 14},
};
constexpr DialogTemplate kNavDialog{WS_POPUP | WS_VISIBLE | DS_SETFONT, 0,  0,        0, 260, 80,
                                    dialog_fixture::kSansSerif8,        {}, kNavItems};

class DialogManagerTest : public DialogTest {
 protected:
  DialogManagerTest() {
    dialog = CreateDialogIndirectParam(dialog_fixture::kInstance, &kNavDialog, 0,
                                       &dialog_fixture::recordingDialogProc, 0);
    nested = CreateDialogIndirectParam(dialog_fixture::kInstance, &dialog_fixture::kNestedDialog,
                                       dialog, nullptr, 0);
    // The nested dialog stands after B in the order.
    SetWindowPos(nested, item(12), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ui.pump();
  }
  ~DialogManagerTest() override { DestroyWindow(dialog); }
  HWND item(int id) const { return GetDlgItem(dialog, id); }
  HWND inner(int id) const { return GetDlgItem(nested, id); }
  // The identifiers of the WM_COMMAND the dialog got from the keys (not the notifications).
  std::vector<std::uint64_t> clicks() const {
    std::vector<std::uint64_t> out;
    for (const auto& s : seenOf(WM_COMMAND))
      if (s.h == dialog && HIWORD(s.wParam) == BN_CLICKED &&
          static_cast<HWND>(s.lParam) == GetDlgItem(dialog, static_cast<int>(LOWORD(s.wParam))))
        out.push_back(LOWORD(s.wParam));
    return out;
  }

  HWND dialog = 0;
  HWND nested = 0;
};

TEST_F(DialogManagerTest, TabAndShiftTabFollowTheZOrderWrapAndEnterTheNestedDialog) {
  ASSERT_TRUE(GetWindowLongPtr(nested, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) << "DS_CONTROL";
  EXPECT_EQ(ui.focused(), item(11)) << "the first tab stop at WM_INITDIALOG";
  const std::vector<HWND> forward{item(12), inner(21), inner(22), item(13), item(11), item(12)};
  for (HWND expected : forward) {
    ui.key(VK_TAB);
    EXPECT_EQ(ui.focused(), expected) << GetDlgCtrlID(expected);
  }
  const std::vector<HWND> back{item(11), item(13), inner(22), inner(21), item(12), item(11)};
  for (HWND expected : back) {
    ui.key(VK_TAB, 1);
    EXPECT_EQ(ui.focused(), expected) << GetDlgCtrlID(expected);
  }
  EXPECT_TRUE(seenOf(WM_CHAR).empty());
}

TEST_F(DialogManagerTest, EnterSendsTheDefaultButtonsIdentifierAndEscIdCancel) {
  struct Case {
    const char* what;
    std::function<void()> before;
    HWND focus;
    std::uint64_t id;
  };
  const Case cases[] = {
      {"no default button", [] {}, item(11), IDOK},
      {"BS_DEFPUSHBUTTON", [&] { SendMessage(item(13), BM_SETSTYLE, BS_DEFPUSHBUTTON, 0); },
       item(11), 13},
      {"DM_SETDEFID", [&] { SendMessage(dialog, DM_SETDEFID, 16); }, item(11), 16},
      {"the focused push button", [] {}, item(13), 13},
  };
  for (const Case& c : cases) {
    dialog_fixture::seen().clear();
    c.before();
    SetFocus(c.focus);
    ui.key(VK_RETURN);
    EXPECT_EQ(clicks(), std::vector<std::uint64_t>{c.id}) << c.what;
  }
  dialog_fixture::seen().clear();
  SetFocus(item(11));
  ui.key(VK_ESCAPE);
  std::vector<dialog_fixture::Seen> commands;
  for (const auto& s : seenOf(WM_COMMAND))
    if (HIWORD(s.wParam) == BN_CLICKED) commands.push_back(s);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  EXPECT_EQ(commands[0].lParam, 0) << "no IDCANCEL item";
  EXPECT_EQ(ui.focused(), item(11));
}

// Answers a dialog code and records the keys and characters it gets.
std::vector<std::string>& keyLog() {
  static thread_local std::vector<std::string> v;
  return v;
}
LRESULT wantingSubclass(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR code) {
  if (msg == WM_GETDLGCODE)
    return DefSubclassProc(h, msg, wParam, lParam) | static_cast<LRESULT>(code);
  if (msg == WM_KEYDOWN) keyLog().push_back("down " + std::to_string(wParam));
  if (msg == WM_CHAR) keyLog().push_back("char " + std::to_string(wParam));
  return DefSubclassProc(h, msg, wParam, lParam);
}

TEST_F(DialogManagerTest, AnItemKeepsTheKeysItsDialogCodeWants) {
  struct Case {
    LRESULT code;
    std::vector<std::string> kept;  // what the item got of Tab, Enter, Esc
    bool focusMoved;
    std::size_t commands;
  };
  const Case cases[] = {
      {DLGC_WANTALLKEYS,
       {"down 9", "char 9", "down 13", "char 13", "down 27", "char 27"},
       false,
       0},
      {DLGC_WANTTAB, {"down 9", "char 9"}, false, 2},
      {0, {}, true, 2},
  };
  for (const Case& c : cases) {
    SetFocus(item(12));
    SetWindowSubclass(item(12), &wantingSubclass, 1, static_cast<DWORD_PTR>(c.code));
    keyLog().clear();
    dialog_fixture::seen().clear();
    for (int vk : {VK_TAB, VK_RETURN, VK_ESCAPE}) {
      ui.key(vk);
      if (vk != VK_TAB) continue;
      EXPECT_EQ(ui.focused() != item(12), c.focusMoved) << c.code;
      SetFocus(item(12));
    }
    RemoveWindowSubclass(item(12), &wantingSubclass, 1);
    EXPECT_EQ(keyLog(), c.kept) << c.code;
    std::size_t commands = 0;
    for (const auto& s : seenOf(WM_COMMAND))
      if (HIWORD(s.wParam) == BN_CLICKED) ++commands;
    EXPECT_EQ(commands, c.commands) << c.code;
  }
}

TEST_F(DialogManagerTest, NextDlgCtlGoesToAWindowOrTheNextOrPreviousTabStop) {
  SendMessage(dialog, WM_NEXTDLGCTL, item(13), 1);
  EXPECT_EQ(ui.focused(), item(13));
  SendMessage(dialog, WM_NEXTDLGCTL, 0, 0);
  EXPECT_EQ(ui.focused(), item(11)) << "the next one, wrapping";
  SendMessage(dialog, WM_NEXTDLGCTL, 1, 0);
  EXPECT_EQ(ui.focused(), item(13)) << "the previous one";
  SendMessage(nested, WM_NEXTDLGCTL, 0, 0);
  EXPECT_EQ(ui.focused(), item(11)) << "a nested dialog shares its parent's order";
  SendMessage(nested, WM_NEXTDLGCTL, inner(22), 1);
  EXPECT_EQ(ui.focused(), inner(22));
}

TEST_F(DialogManagerTest, TheArrowsMoveWithinAGroupAndChooseTheOptionTheyReach) {
  constexpr DialogItem items[] = {
      {"Button", 31, "One", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 0, 0, 40,
       12},
      {"Button", 32, "Two", WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 0, 14, 40, 12},
      {"Button", 33, "Three", WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 0, 28, 40, 12},
      {"Button", 34, "Next group", WS_VISIBLE | WS_TABSTOP | WS_GROUP, 0, 0, 42, 40, 12},
  };
  const DialogTemplate t{WS_POPUP | WS_VISIBLE, 0, 0, 0, 100, 60, {}, {}, items};
  const HWND d = CreateDialogIndirectParam(dialog_fixture::kInstance, &t, 0, nullptr, 0);
  const auto at = [&](int id) { return GetDlgItem(d, id); };
  SetFocus(at(31));
  const std::pair<int, int> steps[] = {
      {VK_DOWN, 32}, {VK_RIGHT, 33}, {VK_DOWN, 31}, {VK_UP, 33}, {VK_LEFT, 32}};
  for (const auto& [vk, expected] : steps) {
    ui.key(vk);
    EXPECT_EQ(ui.focused(), at(expected)) << vk;
    EXPECT_EQ(IsDlgButtonChecked(d, expected), BST_CHECKED) << vk;
  }
  EXPECT_EQ(IsDlgButtonChecked(d, 31), BST_UNCHECKED);
  DestroyWindow(d);
}

TEST_F(DialogManagerTest, IsDialogMessageLeavesWhatIsNotItsDialogsKeys) {
  SetFocus(item(11));
  MSG tab{item(11), WM_KEYDOWN, VK_TAB, 1, 0, {}};
  EXPECT_FALSE(IsDialogMessage(dialog, nullptr));
  EXPECT_FALSE(IsDialogMessage(nested, &tab)) << "a window outside the dialog";
  MSG letter{item(11), WM_KEYDOWN, 'A', 1, 0, {}};
  EXPECT_FALSE(IsDialogMessage(dialog, &letter));
  MSG click{item(11), WM_LBUTTONDOWN, 0, 0, 0, {}};
  EXPECT_FALSE(IsDialogMessage(dialog, &click));
  setKeyState(VK_CONTROL, true);
  EXPECT_FALSE(IsDialogMessage(dialog, &tab)) << "Ctrl+Tab";
  setKeyState(VK_CONTROL, false);
  EXPECT_EQ(ui.focused(), item(11));
  EXPECT_TRUE(IsDialogMessage(dialog, &tab));
  EXPECT_EQ(ui.focused(), item(12));
  MSG tabChar{item(13), WM_CHAR, '\t', 1, 0, {}};
  EXPECT_TRUE(IsDialogMessage(dialog, &tabChar)) << "the character of a key the dialog takes";
  MSG letterChar{item(13), WM_CHAR, 'a', 1, 0, {}};
  EXPECT_FALSE(IsDialogMessage(dialog, &letterChar));
  MSG fieldTab{item(12), WM_CHAR, '\t', 1, 0, {}};
  EXPECT_FALSE(IsDialogMessage(dialog, &fieldTab)) << "a field that wants characters gets it";
}

TEST_F(DialogManagerTest, APreTranslatingControlTakesTabBeforeTheDialogManager) {
  constexpr DialogItem items[] = {
      {"Edit", 41, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 40, 12},
      {kAxHostClass, 42, dialog_fixture::kCompositeProgId, WS_VISIBLE, 0, 0, 20, 230, 40},
      {"Edit", 43, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 70, 40, 12},
  };
  const DialogTemplate t{WS_POPUP | WS_VISIBLE | DS_SETFONT, 0,  0,    0, 240, 90,
                         dialog_fixture::kSansSerif8,        {}, items};
  const HWND d = CreateDialogIndirectParam(dialog_fixture::kInstance, &t, 0, nullptr, 0);
  const HWND composite = GetWindow(GetDlgItem(d, 42), GW_CHILD);
  ASSERT_TRUE(ui::isDialog(composite));
  SetFocus(GetDlgItem(composite, 1001));
  dialog_fixture::TestComposite::keepsTab() = true;
  ui.key(VK_TAB);
  EXPECT_EQ(ui.focused(), GetDlgItem(composite, 1001)) << "the control took the key";
  EXPECT_EQ(dialog_fixture::controlLog().back(), "TestComposite kept Tab");
  dialog_fixture::TestComposite::keepsTab() = false;
  for (HWND expected : {GetDlgItem(composite, 1002), GetDlgItem(composite, 1003), GetDlgItem(d, 43),
                        GetDlgItem(d, 41), GetDlgItem(composite, 1001)}) {
    ui.key(VK_TAB);
    EXPECT_EQ(ui.focused(), expected) << "its own dialog manager, in the outer dialog's order";
  }
  DestroyWindow(d);
}

}  // namespace
