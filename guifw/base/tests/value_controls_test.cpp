// The value controls of a row: which keys each hands on to its notify window (which the dialog
// manager would take otherwise), that the control itself still gets them, the check box's loss
// of the focus, and the radio control's making, moving, text and read-only text form.
#include "guifw/base/value_controls.h"

#include "guifw/base/tests/row_fixture.h"
#include "platform/draw/gdi.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_router.h"

namespace {

using namespace guifw_row_testing;
using GuiFrameworkBase::CDtmRadioCtrlT;
using GuiFrameworkBase::CEnumComboEnterAsTabT;
using GuiFrameworkBase::CEnumListEnterAsTabT;

constexpr int kCombo = 203, kList = 205, kPlainList = 206;
constexpr plat::DialogItem kValueItems[] = {
    {plat::kComboBoxClass, kCombo, "", plat::WS_VISIBLE | plat::WS_TABSTOP | plat::CBS_DROPDOWNLIST,
     0, 4, 4, 60, 60},
    {plat::kListBoxClass, kList, "", plat::WS_VISIBLE | plat::WS_TABSTOP, 0, 4, 24, 60, 30},
    {plat::kListBoxClass, kPlainList, "", plat::WS_VISIBLE | plat::WS_TABSTOP, 0, 70, 24, 60, 30},
};
constexpr plat::DialogTemplate kValueDialog{plat::WS_POPUP | plat::WS_VISIBLE | plat::DS_SETFONT,
                                            0,
                                            0,
                                            0,
                                            140,
                                            60,
                                            {"MS Sans Serif", 8},
                                            {},
                                            kValueItems};

// The characters a window got below the value controls' subclasses.
std::vector<std::pair<plat::HWND, plat::WPARAM>>& charsGot() {
  static thread_local std::vector<std::pair<plat::HWND, plat::WPARAM>> v;
  return v;
}
plat::LRESULT charRecorder(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l,
                           plat::UINT_PTR, plat::DWORD_PTR) {
  if (msg == plat::WM_CHAR) charsGot().emplace_back(h, w);
  return plat::DefSubclassProc(h, msg, w, l);
}
plat::LONG_PTR quietDialogProc(plat::HWND, plat::UINT msg, plat::WPARAM, plat::LPARAM) {
  return msg == plat::WM_INITDIALOG ? 1 : 0;
}

class ValueControls : public ::testing::Test {
 protected:
  ValueControls() {
    recorded().clear();
    charsGot().clear();
    notify = recorderWindow();
    dialog = plat::CreateDialogIndirectParam(0, &kValueDialog, 0, &quietDialogProc, 0);
    for (int id : {kCombo, kList, kPlainList})
      plat::SetWindowSubclass(plat::GetDlgItem(dialog, id), &charRecorder, 1, 0);
    plat::SendDlgItemMessage(dialog, kCombo, plat::CB_ADDSTRING, 0,
                             reinterpret_cast<plat::LPARAM>("xenon"));
    plat::SendDlgItemMessage(dialog, kList, plat::LB_ADDSTRING, 0,
                             reinterpret_cast<plat::LPARAM>("xenon"));
    combo.SubclassWindow(plat::GetDlgItem(dialog, kCombo));
    list.SubclassWindow(plat::GetDlgItem(dialog, kList));
    ui.pump();
  }
  ~ValueControls() override {
    plat::DestroyWindow(dialog);
    plat::DestroyWindow(notify);
  }
  std::vector<plat::WPARAM> forwarded() const {
    std::vector<plat::WPARAM> out;
    for (const Recorded& r : recordedOf(plat::WM_CHAR)) out.push_back(r.wParam);
    return out;
  }
  std::vector<plat::WPARAM> gotBy(plat::HWND h) const {
    std::vector<plat::WPARAM> out;
    for (const auto& [window, code] : charsGot())
      if (window == h) out.push_back(code);
    return out;
  }

  FixedMetric metric_;
  testing_support::UiHarness ui;
  plat::HWND notify = 0;
  plat::HWND dialog = 0;
  CEnumComboEnterAsTabT combo{kCombo};
  CEnumListEnterAsTabT list{kList};
};

TEST_F(ValueControls, EachHandsOnItsKeysAndStillGetsThem) {
  combo.m_hWndNotify = notify;
  list.m_hWndNotify = notify;
  struct Case {
    int item;
    int key;  // a virtual key, or 0 for the character typed
    char typed;
    std::vector<plat::WPARAM> forwarded;
  };
  const Case cases[] = {
      {kCombo, plat::VK_RETURN, 0, {13}},
      {kCombo, plat::VK_TAB, 0, {9}},
      {kCombo, plat::VK_ESCAPE, 0, {27}},
      {kCombo, 0, 'x', {'x'}},
      {kCombo, 0, 'Q', {'Q'}},
      {kCombo, 0, '5', {}},
      {kCombo, 0, '[', {}},
      {kList, plat::VK_RETURN, 0, {13}},
      {kList, plat::VK_TAB, 0, {9}},
      {kList, plat::VK_ESCAPE, 0, {27}},
      {kList, 0, 'x', {}},
  };
  for (const Case& c : cases) {
    const plat::HWND h = plat::GetDlgItem(dialog, c.item);
    plat::SetFocus(h);
    recorded().clear();
    charsGot().clear();
    if (c.key)
      ui.key(c.key);
    else
      ui.type(std::string(1, c.typed));
    const plat::WPARAM code = c.key ? static_cast<plat::WPARAM>(c.key == plat::VK_RETURN ? 13
                                                                : c.key == plat::VK_TAB  ? 9
                                                                                         : 27)
                                    : static_cast<plat::WPARAM>(c.typed);
    EXPECT_EQ(forwarded(), c.forwarded) << c.item << " " << code;
    EXPECT_EQ(gotBy(h), std::vector<plat::WPARAM>{code}) << "the control gets it too";
    EXPECT_EQ(plat::GetFocus(), h) << "the dialog manager took no key";
  }
  // A list box without the class: the dialog manager takes Tab, nothing is handed on.
  plat::SetFocus(plat::GetDlgItem(dialog, kPlainList));
  recorded().clear();
  ui.key(plat::VK_TAB);
  EXPECT_TRUE(forwarded().empty());
  EXPECT_NE(plat::GetFocus(), plat::GetDlgItem(dialog, kPlainList));
}

TEST_F(ValueControls, TheyAskForEveryKeyBesideWhatTheControlAsks) {
  for (int id : {kCombo, kList}) {
    const plat::HWND h = plat::GetDlgItem(dialog, id);
    const plat::LRESULT answer = plat::SendMessage(h, plat::WM_GETDLGCODE, 0, 0);
    EXPECT_TRUE(answer & plat::DLGC_WANTALLKEYS) << id;
    const plat::LRESULT plain =
        plat::SendMessage(plat::GetDlgItem(dialog, kPlainList), plat::WM_GETDLGCODE, 0, 0);
    EXPECT_EQ(answer & ~plat::DLGC_WANTALLKEYS, plain & ~plat::DLGC_WANTALLKEYS) << id;
  }
}

TEST_F(ValueControls, WithoutANotifyWindowOnlyTheControlGetsTheKeys) {
  const plat::HWND h = plat::GetDlgItem(dialog, kCombo);
  plat::SetFocus(h);
  ui.key(plat::VK_RETURN);
  ui.type("x");
  EXPECT_TRUE(recorded().empty());
  EXPECT_EQ(gotBy(h), (std::vector<plat::WPARAM>{13, 'x'}));
}

class RadioControls : public ::testing::Test {
 protected:
  RadioControls() {
    recorded().clear();
    parent = shownRecorder({0, 0, 200, 100});
    font = plat::CreateFontIndirect(plat::LOGFONT{-13, 700, false, false, false, 0, "Arial"});
  }
  ~RadioControls() override {
    plat::DestroyWindow(parent);
    plat::DeleteObject(font);
  }
  FixedMetric metric_;
  testing_support::UiHarness ui;
  plat::HWND parent = 0;
  std::uint32_t font = 0;
};

TEST_F(RadioControls, ACheckBoxHandsOnItsKeysAndItsLossOfTheFocusAnAutomaticRadioButtonOnlyKeys) {
  struct Case {
    plat::DWORD style;
    bool reportsFocus;
  };
  const Case cases[] = {
      {plat::BS_AUTOCHECKBOX, true},
      {plat::BS_CHECKBOX, true},
      {plat::BS_AUTORADIOBUTTON, false},
  };
  const plat::HWND other = plat::CreateWindowEx(
      0, plat::kEditClass, "", plat::WS_CHILD | plat::WS_VISIBLE, 100, 10, 50, 20, parent);
  for (const Case& c : cases) {
    CDtmRadioCtrlT button;
    ASSERT_EQ(button.Create(plat::WS_VISIBLE | plat::WS_TABSTOP | c.style, parent, font, "Item", 10,
                            10, 90, 30),
              0);
    plat::SetFocus(button.m_hWnd);
    recorded().clear();
    ui.key(plat::VK_TAB);
    ui.key(plat::VK_RETURN);
    ui.type("x");
    std::vector<plat::WPARAM> chars;
    for (const Recorded& r : recordedOf(plat::WM_CHAR)) chars.push_back(r.wParam);
    EXPECT_EQ(chars, (std::vector<plat::WPARAM>{9, 13})) << c.style;
    EXPECT_TRUE(plat::SendMessage(button.m_hWnd, plat::WM_GETDLGCODE) & plat::DLGC_WANTALLKEYS);
    recorded().clear();
    plat::SetFocus(other);
    EXPECT_EQ(recordedOf(plat::WM_KILLFOCUS).size(), c.reportsFocus ? 1u : 0u) << c.style;
    if (c.reportsFocus) EXPECT_EQ(recordedOf(plat::WM_KILLFOCUS)[0].wParam, other);
  }
}

TEST_F(RadioControls, MadeMovedAndRenamed) {
  CDtmRadioCtrlT button;
  EXPECT_EQ(button.Create(plat::WS_VISIBLE | plat::BS_AUTORADIOBUTTON, parent, font, "First", 10,
                          20, 90, 36),
            0);
  ASSERT_TRUE(plat::IsWindow(button.m_hWnd));
  EXPECT_EQ(plat::GetClassName(button.m_hWnd), "Button");
  EXPECT_EQ(plat::GetParent(button.m_hWnd), parent);
  EXPECT_EQ(plat::GetWindowText(button.m_hWnd), "First");
  EXPECT_EQ(static_cast<std::uint32_t>(plat::SendMessage(button.m_hWnd, plat::WM_GETFONT)), font);
  plat::RECT r;
  plat::GetWindowRectInParent(button.m_hWnd, &r);
  EXPECT_EQ(r, (plat::RECT{10, 20, 90, 36}));
  EXPECT_EQ(button.rect(), (plat::RECT{10, 20, 90, 36}));
  EXPECT_EQ(button.Move(12, 40, 100, 60), 0);
  plat::GetWindowRectInParent(button.m_hWnd, &r);
  EXPECT_EQ(r, (plat::RECT{12, 40, 100, 60}));
  button.SetText("Renamed");
  EXPECT_EQ(button.caption(), "Renamed");
  EXPECT_EQ(plat::GetWindowText(button.m_hWnd), "Renamed");

  CDtmRadioCtrlT orphan;
  EXPECT_EQ(orphan.Create(plat::WS_VISIBLE, 0x7FFF0, font, "x", 0, 0, 10, 10), 1)
      << "no parent, no window";
  EXPECT_EQ(orphan.m_hWnd, 0u);
  EXPECT_EQ(orphan.Move(0, 0, 5, 5), 1);
  EXPECT_EQ(orphan.rect(), (plat::RECT{0, 0, 5, 5}));
  orphan.SetText("still nothing");
  orphan.ShowAsText();
}

TEST_F(RadioControls, ItsWindowsGoWithIt) {
  plat::HWND button = 0, companion = 0;
  {
    CDtmRadioCtrlT radio;
    radio.Create(plat::WS_VISIBLE | plat::BS_AUTOCHECKBOX, parent, font, "Item", 0, 0, 80, 16);
    companion = plat::CreateWindowEx(0, plat::kStaticClass, "Item",
                                     plat::WS_CHILD | plat::WS_DISABLED, 20, 3, 100, 19, parent);
    radio.companion().SubclassWindow(companion);
    button = radio.m_hWnd;
  }
  EXPECT_FALSE(plat::IsWindow(button));
  EXPECT_FALSE(plat::IsWindow(companion));
}

TEST_F(RadioControls, ShownAsTextItsCompanionShowsTheCaptionAndTheButtonGoesQuiet) {
  CDtmRadioCtrlT radio;
  radio.Create(plat::WS_VISIBLE | plat::WS_TABSTOP | plat::BS_AUTOCHECKBOX, parent, font, "Alarm",
               10, 10, 90, 26);
  // The control makes the companion: the caption, 20 to the right and 3 down, hidden, disabled.
  const plat::HWND companion = plat::CreateWindowEx(
      0, plat::kStaticClass, "Alarm", plat::WS_CHILD | plat::WS_DISABLED, 30, 13, 80, 16, parent);
  radio.companion().SubclassWindow(companion);
  const auto style = [](plat::HWND h) {
    return static_cast<plat::DWORD>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
  };
  radio.ShowAsText();
  EXPECT_TRUE(radio.isText());
  EXPECT_EQ(plat::GetWindowText(companion), "Alarm");
  EXPECT_TRUE(plat::IsWindowVisible(companion));
  EXPECT_TRUE(plat::IsWindowEnabled(companion));
  EXPECT_EQ(plat::GetWindowText(radio.m_hWnd), "");
  EXPECT_EQ(radio.caption(), "");
  EXPECT_FALSE(style(radio.m_hWnd) & plat::WS_TABSTOP);
  EXPECT_FALSE(plat::IsWindowEnabled(radio.m_hWnd));
  radio.SetText("Alarm on");
  EXPECT_EQ(plat::GetWindowText(companion), "Alarm on") << "the text form shows the new text";
  EXPECT_EQ(plat::GetWindowText(radio.m_hWnd), "");
  radio.ShowAsText();
  EXPECT_EQ(plat::GetWindowText(companion), "Alarm on") << "only the first call has an effect";
}

}  // namespace

namespace {

std::vector<plat::WPARAM>& arrowsHeard() {
  static std::vector<plat::WPARAM> heard;
  return heard;
}
plat::LRESULT arrowListener(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l) {
  if (msg == plat::WM_KEYDOWN) arrowsHeard().push_back(w);
  return plat::DefWindowProc(h, msg, w, l);
}

}  // namespace

// The arrow keys pressed on a radio button or check box reach the notify window first.
TEST_F(RadioControls, TheArrowKeysReachTheNotifyWindowFirst) {
  static const plat::ATOM atom =
      plat::RegisterClass({"GuiFrameworkBaseArrowListener", &arrowListener});
  (void)atom;
  const plat::HWND listener = plat::CreateWindowEx(
      0, "GuiFrameworkBaseArrowListener", "", plat::WS_POPUP | plat::WS_VISIBLE, 0, 0, 200, 100, 0);
  for (const plat::DWORD style : {plat::BS_AUTORADIOBUTTON, plat::BS_AUTOCHECKBOX}) {
    CDtmRadioCtrlT button;
    ASSERT_EQ(button.Create(plat::WS_VISIBLE | plat::WS_TABSTOP | style, listener, font, "Item", 10,
                            10, 90, 30),
              0);
    plat::SetFocus(button.m_hWnd);
    arrowsHeard().clear();
    for (const int vk : {plat::VK_LEFT, plat::VK_UP, plat::VK_RIGHT, plat::VK_DOWN, plat::VK_HOME})
      ui.key(vk);
    EXPECT_EQ(arrowsHeard(), (std::vector<plat::WPARAM>{plat::VK_LEFT, plat::VK_UP, plat::VK_RIGHT,
                                                        plat::VK_DOWN}))
        << style;
  }
  plat::DestroyWindow(listener);
}
