#include "platform/ui/focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/ui/input_router.h"
#include "platform/ui/pre_translate.h"
#include "platform/ui/tests/input_probe.h"
#include "testing/error_of.h"
#include "testing/table_step.h"

using namespace plat;
using namespace input_probe;
using testing_support::errorOf;

namespace {

// First, then Outer (holding Inner with Deep1 and Deep2, a hidden and a disabled control, and
// After), then Last; Last is created first and placed by its TabIndex.
class NestedFocus : public InputTest {
 protected:
  NestedFocus() {
    panelLayout()["Outer"] = {{std::string(kPanel), "Inner"},
                              {std::string(kProbe), "Hid"},
                              {std::string(kProbe), "Dis"},
                              {std::string(kProbe), "After"}};
    panelLayout()["Inner"] = {{std::string(kProbe), "Deep1"}, {std::string(kProbe), "Deep2"}};
    add(kProbe, "Last", RECT{10, 200, 50, 220});
    add(kProbe, "First", RECT{10, 10, 50, 30});
    outer = add(kPanel, "Outer", RECT{10, 50, 300, 150});
    host->TabIndex("First", 0);
    host->TabIndex("Outer", 1);
    host->TabIndex("Last", 2);
    innerCtl = dynamic_cast<Probe*>(outer->Controls().Item("Inner"));
    outer->Controls().Visible("Hid", false);
    EnableWindow(outer->Controls().windowOf("Dis"), false);
    takeLog();
  }
  HWND w(std::string_view name) const {
    if (name == "First" || name == "Outer" || name == "Last") return window(name);
    if (name == "Inner" || name == "After" || name == "Hid" || name == "Dis")
      return outer->Controls().windowOf(name);
    return innerCtl->Controls().windowOf(name);
  }
  std::string nameOf(HWND h) const {
    for (const char* n : {"First", "Outer", "Last", "Inner", "After", "Deep1", "Deep2"})
      if (w(n) == h) return n;
    return h ? "?" : "none";
  }
  Probe* outer = nullptr;
  Probe* innerCtl = nullptr;
};

TEST_F(NestedFocus, TabAndShiftTabFollowTheTabOrderIntoNestedUserControlsAndWrap) {
  ui.click(w("First"));
  std::vector<std::string> forward, back;
  for (int i = 0; i < 5; ++i) {
    ui.key(VK_TAB);
    forward.push_back(nameOf(ui.focused()));
  }
  for (int i = 0; i < 5; ++i) {
    ui.key(VK_TAB, vbShiftMask);
    back.push_back(nameOf(ui.focused()));
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"Deep1", "Deep2", "After", "Last", "First"}));
  EXPECT_EQ(back, (std::vector<std::string>{"Last", "After", "Deep2", "Deep1", "First"}));
  // The form took the Tab: no control saw it.
  for (const auto& line : takeLog()) EXPECT_EQ(line.find(" 9"), std::string::npos) << line;
}

TEST_F(NestedFocus, FocusEventsComeInOneOrderAcrossNestedUserControls) {
  const struct {
    const char* what;
    const char* from;
    const char* to;
    std::vector<std::string> expected;
  } cases[] = {
      {"out of both user controls",
       "Deep1",
       "Last",
       {"Deep1 LostFocus", "Deep1 ExitFocus", "ext Deep1 LostFocus", "Inner ExitFocus",
        "ext Inner LostFocus", "Outer ExitFocus", "ext Outer LostFocus", "Last EnterFocus",
        "ext Last GotFocus", "Last GotFocus"}},
      {"out of the inner one only",
       "Deep1",
       "After",
       {"Deep1 LostFocus", "Deep1 ExitFocus", "ext Deep1 LostFocus", "Inner ExitFocus",
        "ext Inner LostFocus", "After EnterFocus", "ext After GotFocus", "After GotFocus"}},
      {"into both",
       "First",
       "Deep2",
       {"First LostFocus", "First ExitFocus", "ext First LostFocus", "Outer EnterFocus",
        "ext Outer GotFocus", "Inner EnterFocus", "ext Inner GotFocus", "Deep2 EnterFocus",
        "ext Deep2 GotFocus", "Deep2 GotFocus"}},
      {"a user control given the focus passes it to its first constituent",
       "Last",
       "Outer",
       {"Last LostFocus", "Last ExitFocus", "ext Last LostFocus", "Outer EnterFocus",
        "ext Outer GotFocus", "Inner EnterFocus", "ext Inner GotFocus", "Deep1 EnterFocus",
        "ext Deep1 GotFocus", "Deep1 GotFocus"}},
  };
  for (const auto& c : cases) {
    SetFocus(w(c.from));
    takeLog();
    SetFocus(w(c.to));
    EXPECT_EQ(takeLog(), c.expected) << c.what;
  }
}

TEST_F(NestedFocus, ActiveControlOfEachFormAndUserControlFollowsTheFocus) {
  SetFocus(w("Deep2"));
  EXPECT_EQ(form.activeControlWindow(), w("Outer"));
  EXPECT_EQ(outer->ActiveControl(), w("Inner"));
  EXPECT_EQ(innerCtl->ActiveControl(), w("Deep2"));
  SetFocus(w("After"));
  EXPECT_EQ(form.activeControlWindow(), w("Outer"));
  EXPECT_EQ(outer->ActiveControl(), w("After"));
  SetFocus(w("Last"));
  EXPECT_EQ(form.activeControlWindow(), w("Last"));
}

TEST_F(NestedFocus, HidingOrDisablingTheFocusedControlMovesTheFocusOn) {
  SetFocus(w("Deep2"));
  innerCtl->Controls().Visible("Deep2", false);
  EXPECT_EQ(nameOf(ui.focused()), "After");
  EnableWindow(w("After"), false);
  EXPECT_EQ(nameOf(ui.focused()), "Last");
}

// A container disabled or hidden for a while (a lock, a new layout) gives the focus back to the
// control that had it once it is enabled or shown again, unless the focus went elsewhere
// meanwhile.
TEST_F(NestedFocus, AContainerEnabledOrShownAgainGivesTheFocusBack) {
  SetFocus(w("Deep2"));
  EnableWindow(w("Outer"), false);
  EXPECT_NE(nameOf(ui.focused()), "Deep2");
  EnableWindow(w("Outer"), true);
  EXPECT_EQ(nameOf(ui.focused()), "Deep2");
  ShowWindow(w("Inner"), SW_HIDE);
  EXPECT_EQ(nameOf(ui.focused()), "After");
  ShowWindow(w("Inner"), SW_SHOWNOACTIVATE);
  EXPECT_EQ(nameOf(ui.focused()), "Deep2");
  // The user went on meanwhile: the focus stays where the user put it.
  EnableWindow(w("Outer"), false);
  SetFocus(w("First"));
  EnableWindow(w("Outer"), true);
  EXPECT_EQ(nameOf(ui.focused()), "First");
}

TEST_F(NestedFocus, APressOrSetFocusFocusesTheControlWhateverItsTabStopButNotAHiddenOne) {
  putProperty(host->Extender("Last").get(), "TabStop", Variant(false));
  ui.click(w("Last"));
  EXPECT_EQ(nameOf(ui.focused()), "Last");
  ui.key(VK_TAB);
  EXPECT_EQ(nameOf(ui.focused()), "First");
  callByName(outer->Controls().Extender("After").get(), "SetFocus", {});
  EXPECT_EQ(nameOf(ui.focused()), "After");
  EXPECT_EQ(errorOf([&] { callByName(outer->Controls().Extender("Hid").get(), "SetFocus", {}); }),
            5);
  EXPECT_EQ(errorOf([&] { ui::focusControl(w("Hid")); }), 5);
  EXPECT_EQ(errorOf([&] { ui::focusControl(w("Dis")); }), 5);
  EXPECT_EQ(nameOf(ui.focused()), "After");
}

TEST_F(NestedFocus, AnActivatedFormGetsTheFocusBackWhereItWas) {
  SetFocus(w("Deep2"));
  ProbeForm other;  // a form with nothing to focus takes the focus away
  other.Move(6000, 0, 3000, 3000);
  other.Show();
  EXPECT_EQ(ui.focused(), 0u);
  EXPECT_EQ(GetActiveWindow(), other.hWnd());
  ui.click(form.hWnd(), vbLeftButton, 300, 230);  // an empty spot of the first form
  EXPECT_EQ(GetActiveWindow(), form.hWnd());
  EXPECT_EQ(nameOf(ui.focused()), "Deep2");
}

TEST_F(NestedFocus, AFormShownTheFirstTimeFocusesItsFirstTabStop) {
  ProbeForm other;
  other.Move(6000, 0, 3000, 3000);
  other.Load();
  ControlHost otherHost(other.hWnd(), &other.scale());
  otherHost.Add(kProbe, "B");
  otherHost.Add(kProbe, "A");
  otherHost.TabIndex("A", 0);
  for (const char* n : {"A", "B"}) otherHost.Visible(n, true);
  other.Show();
  EXPECT_EQ(ui.focused(), otherHost.windowOf("A"));
  other.Unload();
}

// ---- Dialog keys --------------------------------------------------------------------------------

thread_local int allKeysCalls = 0;

LRESULT wantAllKeys(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  const LRESULT r = DefSubclassProc(h, m, w, l);
  if (m == WM_GETDLGCODE) {
    ++allKeysCalls;
    return r | DLGC_WANTALLKEYS;
  }
  return r;
}

class DialogKeys : public InputTest {
 protected:
  DialogKeys() {
    edit = add(kProbe, "Edit", RECT{10, 10, 50, 30});
    ok = add(kProbe, "OK", RECT{60, 10, 100, 30});
    cancel = add(kProbe, "Cancel", RECT{110, 10, 150, 30});
    other = add(kProbe, "Other", RECT{160, 10, 200, 30});
    ok->DefaultCancel(true);
    cancel->DefaultCancel(true);
    other->DefaultCancel(true);
    ui::setDefaultButton(form.hWnd(), window("OK"));
    ui::setCancelButton(form.hWnd(), window("Cancel"));
    ui.click(window("Edit"));
    takeLog();
  }
  Probe *edit, *ok, *cancel, *other;
};

TEST_F(DialogKeys, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  ui.key(VK_RETURN);
  ui.key(VK_ESCAPE);
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"OK AccessKeyPress 13", "Cancel AccessKeyPress 27"}));
  EXPECT_EQ(ui.focused(), window("Edit"));
}

TEST_F(DialogKeys, AButtonWithTheFocusTakesEnterItself) {
  ui.click(window("Other"));
  takeLog();
  ui.key(VK_RETURN);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Other KeyDown 13 0", "Other KeyPress 13",
                                                 "Other KeyUp 13 0"}));
}

TEST_F(DialogKeys, AControlThatWantsAllKeysGetsTabEnterAndEsc) {
  allKeysCalls = 0;
  SetWindowSubclass(window("Edit"), wantAllKeys, 1, 0);
  ui.key(VK_TAB);
  ui.key(VK_RETURN);
  ui.key(VK_ESCAPE);
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"Edit KeyDown 9 0", "Edit KeyPress 9", "Edit KeyUp 9 0",
                                      "Edit KeyDown 13 0", "Edit KeyPress 13", "Edit KeyUp 13 0",
                                      "Edit KeyDown 27 0", "Edit KeyPress 27", "Edit KeyUp 27 0"}));
  EXPECT_EQ(ui.focused(), window("Edit"));
  EXPECT_GE(allKeysCalls, 3);
  RemoveWindowSubclass(window("Edit"), wantAllKeys, 1);
  ui.key(VK_TAB);
  EXPECT_EQ(ui.focused(), window("OK"));
}

TEST_F(DialogKeys, WithoutADefaultButtonEnterIsAnOrdinaryKey) {
  ui::setDefaultButton(form.hWnd(), 0);
  ui::setCancelButton(form.hWnd(), 0);
  ui.key(VK_RETURN);
  ui.key(VK_ESCAPE);
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"Edit KeyDown 13 0", "Edit KeyPress 13", "Edit KeyUp 13 0",
                                      "Edit KeyDown 27 0", "Edit KeyPress 27", "Edit KeyUp 27 0"}));
}

constexpr LRESULT kStatic = 0x0100;  // what a label answers to WM_GETDLGCODE

LRESULT answerStatic(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  return m == WM_GETDLGCODE ? kStatic : DefSubclassProc(h, m, w, l);
}

TEST_F(DialogKeys, AccessKeysClickTheButtonAndALabelPassesTheFocusOn) {
  SetWindowText(window("OK"), "&OK");
  SetWindowText(window("Cancel"), "Save && &Quit");
  add(kProbe, "Label", RECT{10, 40, 50, 60});  // a label: no characters, the access key "N"
  SetWindowSubclass(window("Label"), answerStatic, 1, 0);
  SetWindowText(window("Label"), "&Name");
  host->TabIndex("Label", 1);  // between Edit and OK
  const struct {
    const char* what;
    int vk, shift;
    std::vector<std::string> expected;
    const char* focus;
  } cases[] = {
      {"Alt+O clicks the OK button", 'O', vbAltMask, {"OK AccessKeyPress 111"}, "Edit"},
      {"\"&&\" is a plain \"&\": no control answers",
       'S',
       vbAltMask,
       {"Edit KeyDown 83 4", "Edit KeyUp 83 4"},
       "Edit"},
      {"the key after a single \"&\"", 'Q', vbAltMask, {"Cancel AccessKeyPress 113"}, "Edit"},
      {"a label passes the focus to the control after it", 'N', vbAltMask, {}, "OK"},
      {"without Alt the focused control takes the character",
       'O',
       0,
       {"Edit KeyDown 79 0", "Edit KeyPress 111", "Edit KeyUp 79 0"},
       "Edit"},
  };
  for (const auto& c : cases) {
    ui.click(window("Edit"));
    takeLog();
    ui.key(c.vk, c.shift);
    std::vector<std::string> log;
    for (const auto& line : takeLog())
      if (line.find(" 18 ") == std::string::npos && line.find("Focus") == std::string::npos)
        log.push_back(line);  // the Alt key's own events and the focus moves aside
    EXPECT_EQ(log, c.expected) << c.what;
    EXPECT_EQ(ui.focused(), window(c.focus)) << c.what;
  }
}

TEST_F(InputTest, TheElementsOfAControlArrayEachHaveTheirPlaceInTheTabOrder) {
  for (int i = 0; i < 3; ++i) {
    const RECT place{10, 10 + 30 * i, 50, 30 + 30 * i};
    AddOptions options;
    options.index = i;
    options.place = &place;
    host->Add(kProbe, "Opt", options);
    putProperty(host->Extender("Opt", i).get(), "Visible", Variant(true));
  }
  add<Probe>(kProbe, "Plain", RECT{100, 10, 140, 30});
  putProperty(host->Extender("Opt", 2).get(), "TabIndex", Variant(std::int32_t{0}));
  const auto nameOf = [&](HWND h) -> std::string {
    for (int i = 0; i < 3; ++i)
      if (host->windowOf("Opt", i) == h) return "Opt(" + std::to_string(i) + ")";
    return h == window("Plain") ? "Plain" : "?";
  };
  const auto tabs = [&] {
    std::vector<std::string> got;
    for (int i = 0; i < 4; ++i) {
      ui.key(VK_TAB);
      got.push_back(nameOf(ui.focused()));
    }
    return got;
  };
  ui.click(host->windowOf("Opt", 2));
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Opt(0)", "Opt(1)", "Plain", "Opt(2)"}));
  putProperty(host->Extender("Opt", 1).get(), "TabStop", Variant(false));
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Opt(0)", "Plain", "Opt(2)", "Opt(0)"}))
      << "an element without TabStop is passed over";
}

LRESULT answerRadio(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  return m == WM_GETDLGCODE ? DLGC_RADIOBUTTON : DefSubclassProc(h, m, w, l);
}

TEST_F(DialogKeys, ArrowsMoveAmongTheOptionButtonsOfOneContainerAndChooseThem) {
  int top = 100;
  for (const char* n : {"Opt1", "Opt2", "Opt3"}) {
    add(kProbe, n, RECT{10, top, 50, top + 20});
    SetWindowSubclass(window(n), answerRadio, 1, 0);
    top += 30;
  }
  EnableWindow(window("Opt2"), false);
  ui.click(window("Opt1"));
  takeLog();
  std::vector<std::string> focus;
  for (int vk : {VK_DOWN, VK_DOWN, VK_UP, VK_LEFT}) {
    ui.key(vk);
    focus.push_back(ui.focused() == window("Opt1")   ? "Opt1"
                    : ui.focused() == window("Opt3") ? "Opt3"
                                                     : "?");
  }
  EXPECT_EQ(focus, (std::vector<std::string>{"Opt3", "Opt1", "Opt3", "Opt1"}));
  std::vector<std::string> clicks;
  for (const auto& line : takeLog())
    if (line.find("AccessKeyPress") != std::string::npos) clicks.push_back(line);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Opt3 AccessKeyPress 0", "Opt1 AccessKeyPress 0",
                                              "Opt3 AccessKeyPress 0", "Opt1 AccessKeyPress 0"}));
  // A control that wants the arrows keeps them.
  ui.click(window("Edit"));
  takeLog();
  ui.key(VK_DOWN);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Edit KeyDown 40 0", "Edit KeyUp 40 0"}));
}

TEST_F(DialogKeys, DefaultAndCancelAreExtenderPropertiesOfOneButtonPerForm) {
  auto flag = [&](const char* control, const char* property) {
    return getProperty(host->Extender(control).get(), property).toBool();
  };
  EXPECT_TRUE(flag("OK", "Default"));
  putProperty(host->Extender("Other").get(), "Default", Variant(true));
  EXPECT_FALSE(flag("OK", "Default"));
  EXPECT_TRUE(flag("Other", "Default"));
  ui.key(VK_RETURN);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"Other AccessKeyPress 13"});
  putProperty(host->Extender("Other").get(), "Default", Variant(false));
  EXPECT_EQ(ui::defaultButton(form.hWnd()), 0u);
  putProperty(host->Extender("OK").get(), "Cancel", Variant(true));
  EXPECT_FALSE(flag("Cancel", "Cancel"));
  EXPECT_EQ(ui::cancelButton(form.hWnd()), window("OK"));
  // A control that cannot be a button refuses, and nothing changes.
  EXPECT_EQ(errorOf([&] { putProperty(host->Extender("Edit").get(), "Cancel", Variant(true)); }),
            438);
  EXPECT_EQ(ui::cancelButton(form.hWnd()), window("OK"));
}

TEST_F(DialogKeys, AHiddenDefaultButtonIsNotClicked) {
  host->Visible("OK", false);
  ui.key(VK_RETURN);
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"Edit KeyDown 13 0", "Edit KeyPress 13", "Edit KeyUp 13 0"}));
}

}  // namespace

namespace {

// A window whose input is held keeps the focus, and the keys typed meanwhile reach the focused
// control once the hold ends, in the order they came and ahead of the keys typed after it; a
// click made meanwhile never acts, not even when its window is let go. Holds count; a window
// outside the held one is served.
TEST_F(InputTest, HeldInputKeepsTheFocusAndTheTypingInOrderAndDropsTheClicksMadeMeanwhile) {
  add(kProbe, "A", RECT{10, 10, 50, 30});
  add(kProbe, "B", RECT{10, 50, 50, 70});
  ui.click(window("A"));
  ASSERT_EQ(ui.focused(), window("A"));
  takeLog();
  plat::ui::holdInput(window("A"));
  plat::ui::holdInput(window("B"));
  plat::ui::holdInput(window("A"));
  ui.type("xy");
  ui.moveTo(window("A"), 5, 5);
  ui.moveTo(window("A"), 6, 6);
  ui.click(window("B"));
  EXPECT_EQ(ui.focused(), window("A")) << "nothing held moved the focus";
  EXPECT_TRUE(takeLog().empty()) << "nothing reached the controls while held";
  plat::ui::releaseInput(window("A"));
  ui.pump();
  EXPECT_TRUE(takeLog().empty()) << "A is still held once";
  // Typed as the hold ends, before the loop comes round.
  plat::ui::Input::key('Z', true);
  plat::ui::Input::key('Z', false);
  plat::ui::releaseInput(window("A"));
  ui.pump();
  std::vector<std::string> typed, moved;
  for (const std::string& line : takeLog()) {
    if (line.find("KeyPress") != std::string::npos) typed.push_back(line);
    if (line.find("MouseMove") != std::string::npos) moved.push_back(line);
  }
  EXPECT_EQ(typed,
            (std::vector<std::string>{"A KeyPress 120", "A KeyPress 121", "A KeyPress 122"}));
  EXPECT_EQ(moved.size(), 1u) << "the two moves come as the last of them";
  plat::ui::releaseInput(window("B"));
  ui.pump();
  EXPECT_EQ(ui.focused(), window("A")) << "the click on B made while B was held";
  for (const std::string& line : takeLog()) EXPECT_NE(line.rfind("B ", 0), 0u) << line;
}

thread_local std::vector<plat::UINT> heldRecorderGot;
plat::LRESULT recordHeldInput(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if ((m >= plat::WM_KEYFIRST && m <= plat::WM_KEYLAST) ||
      (m >= plat::WM_MOUSEFIRST && m <= plat::WM_MOUSELAST))
    heldRecorderGot.push_back(m);
  return plat::DefWindowProc(h, m, w, l);
}

// A gesture across a hold: one begun before it ends once the hold is over, whole and once; a
// click or a turn of the wheel made while the window is held, or a press made then and let go
// after it, never acts.
TEST_F(InputTest, AHoldNeitherSplitsNorRepeatsAGestureAndDropsWhatLandsOnItWhileHeld) {
  static const plat::ATOM atom = plat::RegisterClass({"HeldInputRecorder", recordHeldInput});
  ASSERT_NE(atom, 0);
  add(kProbe, "A", RECT{10, 10, 50, 30});
  const plat::HWND rec = plat::CreateWindowEx(
      0, "HeldInputRecorder", "", plat::WS_CHILD | plat::WS_VISIBLE, 100, 10, 40, 20, form.hWnd());
  using Step =
      testing_support::TableStep<void(testing_support::UiHarness&, plat::HWND a, plat::HWND rec)>;
  struct Case {
    const char* what;
    Step before, whileHeld, after;
    std::vector<std::string> once;  // what reaches A once the hold ends (the press before it)
    std::vector<plat::UINT> recorded;
  };
  const Case cases[] = {
      {"a click pressed before the hold",
       [](testing_support::UiHarness& ui, plat::HWND a, plat::HWND) {
         ui.press(a, vbLeftButton, 1, 1);
       },
       [](testing_support::UiHarness& ui, plat::HWND a, plat::HWND) {
         ui.release(a, vbLeftButton, 1, 1);
       },
       nullptr,
       {"A MouseDown 1 0 15 15", "A MouseUp 1 0 15 15", "A Click"},
       {}},
      {"a key pressed before the hold, its character made in it",
       [](testing_support::UiHarness&, plat::HWND, plat::HWND) {
         plat::ui::Input::key('X', true);
         plat::MSG m;
         ASSERT_TRUE(plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE));
         plat::TranslateMessage(m);
         plat::DispatchMessage(m);
       },
       [](testing_support::UiHarness& ui, plat::HWND, plat::HWND) {
         ui.pump();
         ui.keyUp('X');
       },
       nullptr,
       {"A KeyDown 88 0", "A KeyPress 120", "A KeyUp 88 0"},
       {}},
      {"a click made while held",
       nullptr,
       [](testing_support::UiHarness& ui, plat::HWND a, plat::HWND) { ui.click(a); },
       nullptr,
       {},
       {}},
      {"a press made while held, let go after it",
       nullptr,
       [](testing_support::UiHarness& ui, plat::HWND a, plat::HWND) {
         ui.press(a, vbLeftButton, 1, 1);
       },
       [](testing_support::UiHarness& ui, plat::HWND a, plat::HWND) {
         ui.release(a, vbLeftButton, 1, 1);
       },
       {},
       {}},
      {"the wheel turned while held",
       nullptr,
       [](testing_support::UiHarness& ui, plat::HWND, plat::HWND r) { ui.wheel(-120, r); },
       nullptr,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.click(window("A"));
    ui.clock().advance(1000);  // no press of the row makes a double-click of that one
    takeLog();
    heldRecorderGot.clear();
    if (c.before) c.before(ui, window("A"), rec);
    plat::ui::holdInput(window("A"));
    plat::ui::holdInput(rec);
    if (c.whileHeld) c.whileHeld(ui, window("A"), rec);
    plat::ui::releaseInput(window("A"));
    plat::ui::releaseInput(rec);
    ui.pump();
    if (c.after) c.after(ui, window("A"), rec);
    std::vector<std::string> got;
    for (const std::string& line : takeLog())
      if (line.find("Mouse") != std::string::npos || line.find("Key") != std::string::npos ||
          line.find("Click") != std::string::npos)
        if (line.find("MouseMove") == std::string::npos) got.push_back(line);
    EXPECT_EQ(got, c.once);
    EXPECT_EQ(heldRecorderGot, c.recorded);
  }
  plat::DestroyWindow(rec);
}

}  // namespace
