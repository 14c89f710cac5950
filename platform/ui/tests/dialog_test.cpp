// Dialogs from templates: their size in dialog units, their creation, the dialog procedure's
// answers, the default button and the item helpers.
#include <climits>

#include "platform/ui/system_values.h"
#include "platform/ui/tests/dialog_fixture.h"

namespace {

using namespace plat;
using dialog_fixture::dialogAnswer;
using dialog_fixture::DialogTest;
using dialog_fixture::kFont;
using dialog_fixture::kInstance;
using dialog_fixture::kRowDialog;
using dialog_fixture::kSansSerif8;
using dialog_fixture::recordingDialogProc;
using dialog_fixture::seen;
using dialog_fixture::seenOf;

constexpr DialogItem kLoadingItems[] = {{"Static", 6011, "", WS_VISIBLE, 0, 0, 0, 315, 107}};
constexpr DialogTemplate kLoadingDialog{
    WS_CHILD | DS_SETFONT, 0, 0, 0, 424, 271, {"MS Sans Serif", 8}, {}, kLoadingItems};

TEST_F(DialogTest, AChildDialogTakesItsTemplatesSizeInDialogUnitsOfItsFont) {
  const HWND d = child(dialog_fixture::kRowDialog);
  ASSERT_TRUE(IsWindow(d));
  EXPECT_EQ(GetParent(d), host);
  EXPECT_TRUE(GetWindowLongPtr(d, GWL_STYLE) & WS_CHILD);
  EXPECT_EQ(rectIn(d), (RECT{0, 0, 339, 57})) << "226 x 35 units of 6 x 13 pixels";
  // The field at 94, 1, 21 x 13 units: every coordinate rounded half away from zero.
  EXPECT_EQ(rectIn(GetDlgItem(d, 202)), (RECT{141, 2, 141 + 32, 2 + 21}));
  RECT units{4, 8, 12, 16};
  ASSERT_TRUE(MapDialogRect(d, &units));
  EXPECT_EQ(units, (RECT{6, 13, 18, 26}));
  EXPECT_EQ(ui::dialogBaseUnits(ui::dialogTemplateFont(dialog_fixture::kRowDialog)),
            (DialogBaseUnits{6, 13}));
  EXPECT_EQ(GetDialogBaseUnits(), (13 << 16) | 6) << "the default font's";
  EXPECT_EQ(ui::dialogTemplateSize(kLoadingDialog), (SIZE{636, 440}));
  RECT none{};
  EXPECT_FALSE(MapDialogRect(host, &none)) << "no dialog";
}

TEST_F(DialogTest, InitDialogReachesTheProcedureWithTheParameterAfterTheFont) {
  const HWND d = child(dialog_fixture::kRowDialog, 77);
  ASSERT_TRUE(IsWindow(d));
  ASSERT_GE(seen().size(), 2u);
  EXPECT_EQ(seen()[0].msg, WM_SETFONT) << "the font first, then the items, then WM_INITDIALOG";
  const auto init = seenOf(WM_INITDIALOG);
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].wParam, GetDlgItem(d, 202)) << "the first tab stop";
  EXPECT_EQ(init[0].lParam, 77);
  EXPECT_EQ(seenOf(WM_CREATE).size(), 0u) << "creation is the dialog's own";
}

TEST_F(DialogTest, TrueFromInitDialogFocusesTheFirstTabStopOfAVisibleDialog) {
  struct Case {
    LONG_PTR answer;
    bool visible;
    bool focused;
  };
  for (const Case& c : {Case{1, true, true}, Case{0, true, false}, Case{1, false, false}}) {
    SetFocus(0);
    dialog_fixture::dialogAnswer() = [&](HWND, UINT msg, WPARAM, LPARAM) {
      return msg == WM_INITDIALOG ? std::optional<LONG_PTR>(c.answer) : std::nullopt;
    };
    DialogTemplate t = dialog_fixture::kRowDialog;
    if (!c.visible) t.style &= ~WS_VISIBLE;
    const HWND d = child(t);
    ASSERT_TRUE(IsWindow(d));
    EXPECT_EQ(IsWindowVisible(d), c.visible);
    EXPECT_EQ(GetFocus() == GetDlgItem(d, 202), c.focused) << c.answer << " " << c.visible;
    DestroyWindow(d);
  }
}

TEST_F(DialogTest, ItemsComeInTemplateOrderWithTheDialogsFont) {
  const HWND d = child(dialog_fixture::kRowDialog);
  const std::vector<HWND> items = GetChildren(d);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(GetDlgCtrlID(items[0]), 201) << "the first item on top of the order";
  EXPECT_EQ(GetDlgCtrlID(items[1]), 202);
  EXPECT_EQ(GetDlgCtrlID(items[2]), 203);
  const auto font = static_cast<HFONT>(SendMessage(d, WM_GETFONT));
  ASSERT_NE(font, 0u);
  EXPECT_EQ(fontSpecOfObject(font)->name, "MS Sans Serif");
  for (HWND item : items) {
    EXPECT_EQ(static_cast<HFONT>(SendMessage(item, WM_GETFONT)), font);
    EXPECT_TRUE(GetWindowLongPtr(item, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(GetWindowLongPtr(item, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY);
  }
  DestroyWindow(d);
  EXPECT_FALSE(fontSpecOfObject(font)) << "the dialog's own font goes with it";
}

TEST_F(DialogTest, AnItemThatCannotBeMadeIsLeftOutAndTheDialogStillMade) {
  constexpr DialogItem items[] = {
      {"Edit", 1, "", WS_VISIBLE, 0, 0, 0, 20, 10},
      {kAxHostClass, 2, "No.Such.Control", WS_VISIBLE, 0, 0, 20, 20, 10},
      {"NoSuchWindowClass", 3, "", WS_VISIBLE, 0, 0, 40, 20, 10},
      {kAxHostClass, 4, dialog_fixture::kNotAControlProgId, WS_VISIBLE, 0, 0, 60, 20, 10},
      {"Button", 5, "OK", WS_VISIBLE, 0, 0, 80, 20, 10},
  };
  const DialogTemplate t{WS_CHILD | WS_VISIBLE, 0, 0, 0, 100, 100, {}, {}, items};
  const HWND d = child(t);
  ASSERT_TRUE(IsWindow(d));
  EXPECT_NE(GetDlgItem(d, 1), 0u);
  EXPECT_EQ(GetDlgItem(d, 2), 0u);
  EXPECT_EQ(GetDlgItem(d, 3), 0u);
  EXPECT_EQ(GetDlgItem(d, 4), 0u);
  EXPECT_NE(GetDlgItem(d, 5), 0u);
  EXPECT_EQ(SendMessage(d, WM_GETFONT), 0)
      << "without DS_SETFONT the dialog has no font of its own";
}

TEST_F(DialogTest, ATemplateThatCannotBeMadeAnswersNoDialog) {
  EXPECT_EQ(CreateDialogIndirectParam(dialog_fixture::kInstance, nullptr, host,
                                      &dialog_fixture::recordingDialogProc, 0),
            0u);
  EXPECT_EQ(CreateDialogIndirectParam(dialog_fixture::kInstance, &dialog_fixture::kRowDialog, 0,
                                      &dialog_fixture::recordingDialogProc, 0),
            0u)
      << "a child dialog needs its parent";
  EXPECT_EQ(CreateDialogParam(dialog_fixture::kInstance, 999, host, nullptr, 0), 0u);
  EXPECT_EQ(CreateDialogParam(0x7777, 102, host, nullptr, 0), 0u) << "an unknown instance";
  const HWND d = CreateDialogParam(dialog_fixture::kInstance, 102, host, nullptr, 0);
  ASSERT_TRUE(ui::isDialog(d)) << "found by number among the instance's resources";
  EXPECT_NE(GetDlgItem(d, 203), 0u);
  EXPECT_FALSE(ui::isDialog(host));
}

TEST_F(DialogTest, ATopLevelDialogStandsOffItsOwnersClientArea) {
  DialogTemplate t = dialog_fixture::kRowDialog;
  t.style = WS_POPUP | DS_SETFONT | WS_BORDER;
  t.x = 10;
  t.y = 8;
  const HWND d = child(t);
  ASSERT_TRUE(IsWindow(d));
  EXPECT_FALSE(GetWindowLongPtr(d, GWL_STYLE) & WS_CHILD);
  EXPECT_EQ(GetWindow(d, GW_OWNER), host);
  RECT r;
  GetWindowRect(d, &r);
  EXPECT_EQ(r.left, 10 + 15) << "the host's client area at 10, plus 10 units";
  EXPECT_EQ(r.top, 10 + 13);
  RECT client;
  GetClientRect(d, &client);
  EXPECT_EQ(client, (RECT{0, 0, 339, 57})) << "the template gives the client area";
  DestroyWindow(d);
}

// A top-level dialog with DS_CENTER opens centred on its owner when the owner is shown, else on
// the screen, and always wholly on the screen as far as it fits: moved in from an owner near an
// edge, its caption never above the top.
TEST_F(DialogTest, ACentredDialogOpensOnItsOwnerInsideTheScreen) {
  DialogTemplate t = dialog_fixture::kRowDialog;
  t.style = WS_POPUP | DS_SETFONT | WS_BORDER | DS_CENTER;
  t.x = 10;
  t.y = 8;
  RECT screen{};
  ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0));
  const HWND hidden = CreateWindowEx(0, "DialogTestHost", "Hidden", WS_POPUP, 600, 400, 100, 80, 0);
  const struct {
    const char* what;
    HWND owner;
    RECT ownerPlace;  // where the owner is moved first (empty: left where it is)
    POINT expected;   // the dialog's top left
  } cases[] = {
      // The dialog is 341 x 59 with its border; the host 500 x 300 at 10, 10.
      {"on its shown owner", host, {}, {10 + (500 - 341) / 2, 10 + (300 - 59) / 2}},
      {"an owner near the right and bottom edges",
       host,
       {900, 740, 1100, 840},
       {screen.right - 341, screen.bottom - 59}},
      {"an owner above and left of the screen", host, {-400, -200, -300, -100}, {0, 0}},
      {"without an owner", 0, {}, {(screen.right - 341) / 2, (screen.bottom - 59) / 2}},
      {"an owner that is not shown",
       hidden,
       {},
       {(screen.right - 341) / 2, (screen.bottom - 59) / 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.ownerPlace.right > c.ownerPlace.left)
      MoveWindow(c.owner, c.ownerPlace.left, c.ownerPlace.top, c.ownerPlace.width(),
                 c.ownerPlace.height());
    const HWND d = CreateDialogIndirectParam(kInstance, &t, c.owner, &recordingDialogProc, 0);
    ASSERT_TRUE(IsWindow(d));
    RECT r{};
    GetWindowRect(d, &r);
    EXPECT_EQ((POINT{r.left, r.top}), c.expected);
    EXPECT_EQ(r.width(), 341);
    DestroyWindow(d);
  }
  DestroyWindow(hidden);
}

TEST_F(DialogTest, TheProcedureAnswersThroughItsResultFieldExceptWhereItReturnsTheAnswer) {
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  dialog_fixture::dialogAnswer() = [&](HWND h, UINT msg, WPARAM,
                                       LPARAM) -> std::optional<LONG_PTR> {
    if (msg == WM_USER + 5) {
      SetWindowLongPtr(h, DWLP_MSGRESULT, 1234);
      return 1;
    }
    if (msg == WM_USER + 6) return 99;  // handled, the result field left at 0
    if (msg == WM_CTLCOLORDLG) return SetDlgMsgResult(h, msg, brush);
    if (msg == WM_USER + 7) return SetDlgMsgResult(h, msg, 4321);
    return std::nullopt;
  };
  const HWND d = child(dialog_fixture::kRowDialog);
  EXPECT_EQ(SendMessage(d, WM_USER + 5), 1234);
  EXPECT_EQ(SendMessage(d, WM_USER + 6), 0) << "the field is reset before each call";
  EXPECT_EQ(SendMessage(d, WM_USER + 7), 4321);
  EXPECT_EQ(static_cast<HBRUSH>(SendMessage(d, WM_CTLCOLORDLG)), brush);
  EXPECT_EQ(SetWindowLongPtr(d, DWLP_USER, 55), 0);
  EXPECT_EQ(GetWindowLongPtr(d, DWLP_USER), 55) << "the procedure's own field";
  EXPECT_EQ(GetWindowLongPtr(d, DWLP_DLGPROC),
            reinterpret_cast<LONG_PTR>(&dialog_fixture::recordingDialogProc));
  EXPECT_EQ(SetWindowLongPtr(d, kDialogWindowExtra, 7), 0) << "beyond the fields";
  EXPECT_EQ(GetWindowLongPtr(d, kDialogWindowExtra), 0);
  EXPECT_EQ(GetWindowLongPtr(d, 3), 0) << "between two fields";
  DestroyWindow(d);
  DeleteObject(brush);
}

TEST_F(DialogTest, TheDefaultButtonIsTheOneSetElseTheFirstDefaultPushButton) {
  constexpr DialogItem items[] = {
      {"Button", 11, "One", WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 40, 14},
      {"Button", 12, "Two", WS_VISIBLE | BS_DEFPUSHBUTTON, 0, 50, 0, 40, 14},
      {"Edit", 13, "", WS_VISIBLE, 0, 100, 0, 40, 14},
  };
  const DialogTemplate t{WS_CHILD | WS_VISIBLE, 0, 0, 0, 200, 20, {}, {}, items};
  const HWND d = child(t);
  const auto defId = [&] { return static_cast<std::uint64_t>(SendMessage(d, DM_GETDEFID)); };
  EXPECT_EQ(defId(), (DC_HASDEFID << 16) | 12u);
  EXPECT_EQ(SendMessage(d, DM_SETDEFID, 11), 1);
  EXPECT_EQ(defId(), (DC_HASDEFID << 16) | 11u);
  EXPECT_EQ(GetWindowLongPtr(GetDlgItem(d, 11), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongPtr(GetDlgItem(d, 12), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON)
      << "the default style moves with it";
  const DialogTemplate plain{WS_CHILD | WS_VISIBLE, 0, 0, 0, 200, 20, {}, {}, {&items[0], 1}};
  const HWND other = child(plain);
  EXPECT_EQ(SendMessage(other, DM_GETDEFID), 0) << "no default button";
}

TEST_F(DialogTest, CloseAsksTheProcedureToCancel) {
  const HWND d = child(dialog_fixture::kRowDialog);
  SendMessage(d, WM_CLOSE);
  ASSERT_TRUE(IsWindow(d)) << "a dialog is not destroyed by WM_CLOSE";
  const auto commands = seenOf(WM_COMMAND);  // after the field's EN_SETFOCUS
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back().wParam, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

TEST_F(DialogTest, GetDlgItemIntReadsADecimalNumberAfterLeadingBlanks) {
  const HWND d = child(dialog_fixture::kRowDialog);
  struct Case {
    const char* text;
    bool isSigned;
    std::int64_t value;
    bool read;
  };
  const Case cases[] = {
      {"42", false, 42, true},
      {"42", true, 42, true},
      {"-7", true, -7, true},
      {"-7", false, 0, false},
      {"4x", false, 0, false},
      {"4x", true, 0, false},
      {" 12", false, 12, true},
      {"\t 12", true, 12, true},
      {"12 ", false, 0, false},
      {"", false, 0, false},
      {"-", true, 0, false},
      {"4294967295", false, 4294967295, true},
      {"4294967296", false, 0, false},
      {"2147483647", true, INT_MAX, true},
      {"2147483648", true, 0, false},
      {"-2147483648", true, INT_MIN, true},
      {"99999999999999999999", false, 0, false},
  };
  for (const Case& c : cases) {
    SetDlgItemText(d, 202, c.text);
    bool read = !c.read;
    const UINT v = GetDlgItemInt(d, 202, &read, c.isSigned);
    EXPECT_EQ(read, c.read) << "'" << c.text << "' signed " << c.isSigned;
    EXPECT_EQ(c.isSigned ? static_cast<std::int64_t>(static_cast<std::int32_t>(v))
                         : static_cast<std::int64_t>(v),
              c.value)
        << "'" << c.text << "' signed " << c.isSigned;
  }
  bool read = true;
  EXPECT_EQ(GetDlgItemInt(d, 999, &read, false), 0u);
  EXPECT_FALSE(read) << "no such item";
  EXPECT_EQ(GetDlgItemInt(d, 202, nullptr, false), 0u) << "no flag asked for";
}

TEST_F(DialogTest, TheItemHelpersReachItemsByIdentifier) {
  constexpr DialogItem items[] = {
      {"Edit", 1, "start", WS_VISIBLE, 0, 0, 0, 40, 12},
      {"Button", 2, "Check", WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 20, 40, 12},
      {"Static", -1, "anonymous", WS_VISIBLE, 0, 0, 40, 40, 12},
  };
  const DialogTemplate t{WS_CHILD | WS_VISIBLE, 0, 0, 0, 100, 60, {}, {}, items};
  const HWND d = child(t);
  EXPECT_EQ(GetDlgItemText(d, 1), "start");
  EXPECT_TRUE(SetDlgItemText(d, 1, "changed"));
  char small[4];
  EXPECT_EQ(GetDlgItemText(d, 1, small, sizeof small), 3u);
  EXPECT_STREQ(small, "cha");
  EXPECT_TRUE(SetDlgItemInt(d, 1, static_cast<UINT>(-5), true));
  EXPECT_EQ(GetDlgItemText(d, 1), "-5");
  EXPECT_TRUE(SetDlgItemInt(d, 1, static_cast<UINT>(-5), false));
  EXPECT_EQ(GetDlgItemText(d, 1), "4294967291");
  EXPECT_EQ(IsDlgButtonChecked(d, 2), BST_UNCHECKED);
  EXPECT_TRUE(CheckDlgButton(d, 2, BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(d, 2), BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessage(d, 1, WM_GETTEXTLENGTH), 10);
  EXPECT_EQ(GetDlgCtrlID(GetDlgItem(d, -1)), -1);
  // An identifier that names no item.
  EXPECT_EQ(GetDlgItem(d, 77), 0u);
  EXPECT_EQ(GetDlgItemText(d, 77), "");
  EXPECT_FALSE(SetDlgItemText(d, 77, "x"));
  EXPECT_FALSE(CheckDlgButton(d, 77, BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(d, 77), 0u);
  EXPECT_EQ(SendDlgItemMessage(d, 77, WM_GETTEXTLENGTH), 0);
  EXPECT_EQ(GetDlgItemText(d, 77, small, sizeof small), 0u);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(GetDlgItemText(d, 1, nullptr, 10), 0u) << "no buffer";
  EXPECT_EQ(GetDlgCtrlID(0), 0);
}

// A modal dialog keeps the host disabled while its loop runs, ends with what its procedure
// gave EndDialog (a click on its button here) and is gone afterwards; a quit request ends it
// with 0 and stays for the outer loop; a child template is no modal dialog.
TEST_F(DialogTest, AModalDialogRunsUntilEndDialogAndAnswersItsResult) {
  constexpr DialogItem items[] = {
      {"Button", 7, "Done", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 10, 10, 40, 14}};
  const DialogTemplate t{WS_POPUP | WS_VISIBLE | kFont, 0, 0, 0, 100, 40, kSansSerif8, {}, items};
  dialogAnswer() = [](HWND h, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LONG_PTR> {
    if (msg == WM_COMMAND && LOWORD(wParam) == 7 && HIWORD(wParam) == BN_CLICKED) {
      EXPECT_TRUE(EndDialog(h, 42));
      EXPECT_FALSE(IsWindowVisible(h));
      return 1;
    }
    return std::nullopt;
  };
  HWND shown = 0;
  ui.onNextModal([&](HWND d) {
    shown = d;
    EXPECT_FALSE(IsWindowEnabled(host));
    EXPECT_EQ(GetWindow(d, GW_OWNER), host);
    ui.click(GetDlgItem(d, 7), vbLeftButton, 3, 3);
  });
  EXPECT_EQ(DialogBoxIndirectParam(kInstance, &t, host, &recordingDialogProc, 0), 42);
  EXPECT_FALSE(IsWindow(shown));
  EXPECT_TRUE(IsWindowEnabled(host));

  ui.onNextModal([](HWND) { PostQuitMessage(3); });
  EXPECT_EQ(DialogBoxIndirectParam(kInstance, &t, host, &recordingDialogProc, 0), 0);
  MSG m;
  EXPECT_EQ(GetMessage(&m), 0) << "the quit request stays for the outer loop";

  EXPECT_EQ(DialogBoxIndirectParam(kInstance, &kRowDialog, host, &recordingDialogProc, 0), -1);
  EXPECT_EQ(DialogBoxParam(kInstance, 999, host, &recordingDialogProc, 0), -1);
  EXPECT_FALSE(EndDialog(host, 1)) << "no dialog";
}

// A group box lies over the items it frames (it comes first, on top of the order): a click
// on a framed button reaches the button, not the box. A system-modal dialog is topmost.
TEST_F(DialogTest, AGroupBoxLetsTheItemsItFramesTakeTheMouse) {
  constexpr DialogItem items[] = {
      {"Button", 30, "Group", WS_VISIBLE | BS_GROUPBOX, 0, 0, 0, 100, 40},
      {"Button", 31, "Inside", WS_VISIBLE | WS_TABSTOP, 0, 10, 12, 40, 14},
  };
  const DialogTemplate t{WS_CHILD | WS_VISIBLE | kFont, 0, 0, 0, 120, 50, kSansSerif8, {}, items};
  const HWND d = child(t);
  ui.click(GetDlgItem(d, 31), vbLeftButton, 3, 3);
  bool clicked = false;
  for (const auto& m : dialog_fixture::seenOf(WM_COMMAND))
    clicked = clicked || (LOWORD(m.wParam) == 31 && HIWORD(m.wParam) == BN_CLICKED);
  EXPECT_TRUE(clicked);
  DestroyWindow(d);
  DialogTemplate topmost{WS_POPUP | DS_SYSMODAL | kFont, 0, 0, 0, 120, 50, kSansSerif8, {}, items};
  const HWND popup = CreateDialogIndirectParam(kInstance, &topmost, host, &recordingDialogProc, 0);
  EXPECT_TRUE(GetWindowLongPtr(popup, GWL_EXSTYLE) & WS_EX_TOPMOST);
  DestroyWindow(popup);
}

}  // namespace
