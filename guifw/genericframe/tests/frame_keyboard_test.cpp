// The frame control's keyboard as a user meets it: the control hosted by its ProgID between two
// fields of a window, plain windows inside it standing for the panels (a page of three display
// controls in the display area, the navigation tree, a toolbar and the menu bar), keys pressed
// through the window layer's input and its pre-translation of hosted controls.
#include <gtest/gtest.h>

#include <map>

#include "guifw/genericframe/src/frame_keyboard.h"
#include "guifw/genericframe/src/generic_dtm_gui.h"
#include "guifw/genericframe/tests/recording_panel_manager.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_router.h"
#include "testing/ui_harness.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;
using Log = std::vector<std::string>;

constexpr std::string_view kPanelClass = "FrameKeyboardTestPanel";
constexpr int kShift = 1, kCtrl = 2;

// How a stand-in answers: WM_GETDLGCODE, the characters it handles (answers 1 for), and, for
// the menu bar, the key-downs it translates as accelerators (every key but the modifiers with
// allKeys).
struct Answers {
  LRESULT dialogCode = DLGC_WANTALLKEYS;
  std::vector<WPARAM> handledChars;
  std::vector<WPARAM> acceleratorKeys;
  bool allKeys = false;
};
std::map<HWND, Answers>& answers() {
  static thread_local std::map<HWND, Answers> a;
  return a;
}
// What the stand-ins got (the modifier keys left out): "<name> key <code>", "<name> char
// <code>", "<name> accelerator <code>".
Log& keyLog() {
  static thread_local Log l;
  return l;
}
// Every message the menu bar was handed, by number.
std::vector<UINT>& handedToMenuBar() {
  static thread_local std::vector<UINT> m;
  return m;
}
std::string seen(std::string_view who, std::string_view what, std::uint64_t code) {
  return std::string(who) + " " + std::string(what) + " " + std::to_string(code);
}
bool holds(const std::vector<WPARAM>& v, WPARAM x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// Shift, Ctrl and Alt, which the harness presses around a key.
bool modifier(WPARAM vk) { return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU; }

LRESULT panelProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_KEYDOWN && msg != WM_CHAR && msg != WM_GETDLGCODE && msg != WM_COMMAND)
    return DefWindowProc(h, msg, wParam, lParam);
  const Answers a = answers()[h];
  const std::string name = GetWindowText(h);
  switch (msg) {
    case WM_KEYDOWN:
      if (!modifier(wParam)) keyLog().push_back(seen(name, "key", wParam));
      return 0;
    case WM_CHAR:
      keyLog().push_back(seen(name, "char", wParam));
      return holds(a.handledChars, wParam) ? 1 : 0;
    case WM_GETDLGCODE: return a.dialogCode;
    case WM_COMMAND: {
      if (wParam == 1230 && lParam) {
        const MSG& m = *reinterpret_cast<const MSG*>(lParam);
        handedToMenuBar().push_back(m.message);
        const bool key = m.message == WM_KEYDOWN && !modifier(m.wParam);
        if (a.allKeys ? key : key && holds(a.acceleratorKeys, m.wParam)) {
          keyLog().push_back(seen(name, "accelerator", m.wParam));
          return 1;
        }
        return 0;
      }
      return 0;
    }
    default: return DefWindowProc(h, msg, wParam, lParam);
  }
}

class FrameKeyboardTest : public ::testing::Test {
 protected:
  FrameKeyboardTest() {
    ui::registerAxHostClass();
    frame_testing::registerRecordingFrame();
    static const ATOM atom = RegisterClass({kPanelClass, &panelProc});
    EXPECT_NE(atom, 0);
    keyLog().clear();
    handedToMenuBar().clear();
    answers().clear();
    window = panel(0, "window", WS_POPUP | WS_VISIBLE, 0);
    before = panel(window, "before", WS_TABSTOP, 0);
    host = CreateWindowEx(0, kAxHostClass, frame_testing::kRecordingFrameProgId,
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 30, 800, 600, window);
    after = panel(window, "after", WS_TABSTOP, 0);
    module = query<SdkTypeCatalog::ISDKModule>(ui::hostedControl(host));
    EXPECT_TRUE(module);
    control = static_cast<KWGenericDtmGui*>(module.get());
    frame = control->hWnd();
    // The panels in the order the frame makes them: the outer splitter with the display area
    // before the navigation host, then the toolbar host and the menu bar.
    const HWND splitter = panel(frame, "splitter");
    const HWND displayHost = panel(splitter, "display host");
    const HWND displayContainer = panel(displayHost, "display container");
    page = panel(displayContainer, "page");
    answers()[page].handledChars = {VK_PRIOR, VK_NEXT};  // it scrolls
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      boxes[i] = panel(page, "box" + n);
      displays[i] = panel(boxes[i], "display" + n);
      panel(displays[i], "label" + n, 0, 0);
      fields[i] = panel(displays[i], "field" + n, WS_TABSTOP, 0);
    }
    const HWND navigationHost = panel(splitter, "navigation host");
    const HWND navigation = panel(navigationHost, "navigation");
    tabs = panel(navigation, "tabs");
    tree = panel(tabs, "tree", WS_TABSTOP, 0);
    const HWND toolbarHost = panel(frame, "toolbar host");
    toolbar = panel(toolbarHost, "toolbar");
    button = panel(toolbar, "button", WS_TABSTOP, 0);
    menuBar = panel(frame, "menu bar", 0, 0);
    answers()[menuBar].acceleratorKeys = {VK_F1 + 4};  // F5
    showPage();
  }
  ~FrameKeyboardTest() override {
    control = nullptr;
    module = nullptr;
    DestroyWindow(window);
  }

  HWND panel(HWND parent, const std::string& name, DWORD style = 0,
             DWORD exStyle = WS_EX_CONTROLPARENT) {
    const DWORD kind = parent ? WS_CHILD | WS_VISIBLE : 0;
    const HWND h = CreateWindowEx(exStyle, kPanelClass, name, kind | style, 0, 0, 60, 20, parent);
    answers()[h];
    return h;
  }
  void showPage() {
    frame_testing::recordingPanels(*control).keyboard = {menuBar, tree, page, false};
  }
  std::string focusName() { return GetFocus() ? GetWindowText(GetFocus()) : "nothing"; }
  Log takeLog() {
    Log l = keyLog();
    keyLog().clear();
    return l;
  }

  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  HWND window = 0, before = 0, host = 0, after = 0, frame = 0;
  HWND page = 0, boxes[3]{}, displays[3]{}, fields[3]{};
  HWND tabs = 0, tree = 0, toolbar = 0, button = 0, menuBar = 0;
  ComPtr<SdkTypeCatalog::ISDKModule> module;
  KWGenericDtmGui* control = nullptr;
};

TEST_F(FrameKeyboardTest, TabWalksThePageLeavesTheFrameAndComesBackAtTheTree) {
  struct Step {
    const char* from;
    int shift;
    const char* to;
  };
  // Forward the tree comes before the page and the page's last field lets the focus go;
  // backward the page's first field goes to the tree and the tree out of the frame.
  const Step steps[] = {
      {"field1", 0, "field2"},      {"field2", 0, "field3"},      {"field3", 0, "after"},
      {"tree", 0, "field1"},        {"field3", kShift, "field2"}, {"field2", kShift, "field1"},
      {"field1", kShift, "tree"},   {"tree", kShift, "before"},   {"button", 0, "field1"},
      {"button", kShift, "field3"},
  };
  const std::map<std::string, HWND> windows{{"field1", fields[0]},
                                            {"field2", fields[1]},
                                            {"field3", fields[2]},
                                            {"tree", tree},
                                            {"button", button}};
  for (const Step& s : steps) {
    SetFocus(windows.at(s.from));
    ui.key(VK_TAB, s.shift);
    EXPECT_EQ(focusName(), s.to) << s.from << (s.shift ? " Shift+Tab" : " Tab");
    EXPECT_EQ(takeLog(), Log{}) << "the frame took the key: " << s.from;
  }
  // Letting the focus go remembered the tree: the focus coming back to the control goes there.
  SetFocus(fields[2]);
  ui.key(VK_TAB);
  ASSERT_EQ(GetFocus(), after);
  EXPECT_EQ(control->panelManager().lastFocusWindow(), tree);
  SetFocus(frame);
  EXPECT_EQ(GetFocus(), tree);
}

// A window that holds the frame alone: the focus the frame lets go comes back at once, at the
// tree going forward and at the page's last field going back.
TEST_F(FrameKeyboardTest, WithNothingOutsideTheFrameTabGoesRoundInsideIt) {
  DestroyWindow(before);
  DestroyWindow(after);
  struct Step {
    const char* from;
    int shift;
    const char* to;
  };
  const Step steps[] = {
      {"field3", 0, "tree"},      {"tree", 0, "field1"},   {"field1", kShift, "tree"},
      {"tree", kShift, "field3"}, {"field2", 0, "field3"},
  };
  const std::map<std::string, HWND> windows{
      {"field1", fields[0]}, {"field2", fields[1]}, {"field3", fields[2]}, {"tree", tree}};
  for (const Step& s : steps) {
    SetFocus(windows.at(s.from));
    ui.key(VK_TAB, s.shift);
    EXPECT_EQ(focusName(), s.to) << s.from << (s.shift ? " Shift+Tab" : " Tab");
    EXPECT_EQ(takeLog(), Log{}) << "the frame took the key: " << s.from;
  }
}

TEST_F(FrameKeyboardTest, TabSkipsDisplayControlsThatCannotTakeTheFocus) {
  struct Case {
    const char* name;
    void (*change)(HWND box, HWND field);
    const char* from1;  // where Tab from field1 goes
  };
  const Case cases[] = {
      {"hidden display", [](HWND box, HWND) { ShowWindow(box, SW_HIDE); }, "field3"},
      {"disabled field", [](HWND, HWND field) { EnableWindow(field, false); }, "field3"},
      {"no tab stop",
       [](HWND, HWND field) {
         SetWindowLongPtr(field, GWL_STYLE, GetWindowLongPtr(field, GWL_STYLE) & ~WS_TABSTOP);
       },
       "field3"},
      {"nothing changed", [](HWND, HWND) {}, "field2"},
  };
  for (const Case& c : cases) {
    c.change(boxes[1], fields[1]);
    SetFocus(fields[0]);
    ui.key(VK_TAB);
    EXPECT_EQ(focusName(), c.from1) << c.name;
    ShowWindow(boxes[1], SW_SHOW);
    EnableWindow(fields[1], true);
    SetWindowLongPtr(fields[1], GWL_STYLE, GetWindowLongPtr(fields[1], GWL_STYLE) | WS_TABSTOP);
  }
  // Without a tree to go to, Shift+Tab from the first field leaves the frame.
  ShowWindow(GetParent(GetParent(GetParent(tree))), SW_HIDE);
  SetFocus(fields[0]);
  ui.key(VK_TAB, kShift);
  EXPECT_EQ(GetFocus(), before);
}

TEST_F(FrameKeyboardTest, AModuleDisplayIsWalkedByItsOwnTabStops) {
  const HWND moduleContainer = panel(GetParent(page), "module container");
  const HWND moduleDisplay = panel(moduleContainer, "module");
  const HWND first = panel(moduleDisplay, "m1", WS_TABSTOP, 0);
  panel(moduleDisplay, "m label", 0, 0);
  const HWND group = panel(moduleDisplay, "m group");
  const HWND inner = panel(group, "m inner", WS_TABSTOP, 0);
  const HWND last = panel(moduleDisplay, "m2", WS_TABSTOP, 0);
  frame_testing::recordingPanels(*control).keyboard = {menuBar, tree, moduleDisplay, true};
  struct Step {
    HWND from;
    int shift;
    const char* to;
    Log reached;
  };
  const Step steps[] = {
      {first, 0, "m2", {}},  // the label and the group hold no stop of their own
      {last, kShift, "m1", {}},
      {last, 0, "after", {}},
      {first, kShift, "tree", {}},
      {tree, 0, "m1", {}},
      // Deeper inside the module its own keys decide: the frame leaves Tab alone.
      {inner, 0, "m inner", {seen("m inner", "key", VK_TAB), seen("m inner", "char", '\t')}},
  };
  for (const Step& s : steps) {
    SetFocus(s.from);
    ui.key(VK_TAB, s.shift);
    EXPECT_EQ(focusName(), s.to) << GetWindowText(s.from);
    EXPECT_EQ(takeLog(), s.reached) << GetWindowText(s.from);
  }
  // A scroll key in a module display asks the module's window once.
  SetFocus(first);
  ui.key(VK_NEXT);
  EXPECT_EQ(takeLog(), (Log{seen("module", "char", VK_NEXT), seen("m1", "key", VK_NEXT)}));
  EXPECT_EQ(GetFocus(), first);
}

TEST_F(FrameKeyboardTest, EnterEscapeCtrlBreakAndExecuteReachTheFieldUntranslated) {
  // A menu bar that would take every key, and a field whose dialog code lets the dialog
  // manager take Enter and Escape: neither may see these keys.
  answers()[menuBar].allKeys = true;
  answers()[fields[1]].dialogCode = 0;
  struct Case {
    int vk;
    int shift;
    Log reached;
  };
  const Case cases[] = {
      {VK_RETURN, 0, {seen("field2", "key", VK_RETURN), seen("field2", "char", '\r')}},
      {VK_ESCAPE, 0, {seen("field2", "key", VK_ESCAPE), seen("field2", "char", 0x1B)}},
      {kVkCancel, kCtrl, {seen("field2", "key", kVkCancel)}},
      {kVkExecute, 0, {seen("field2", "key", kVkExecute)}},
      // Other keys go to the menu bar's accelerators first.
      {VK_F1 + 4, 0, {seen("menu bar", "accelerator", VK_F1 + 4)}},
      {VK_TAB, kCtrl, {seen("menu bar", "accelerator", VK_TAB)}},
  };
  for (const Case& c : cases) {
    SetFocus(fields[1]);
    ui.key(c.vk, c.shift);
    EXPECT_EQ(takeLog(), c.reached) << c.vk;
    EXPECT_EQ(GetFocus(), fields[1]) << c.vk;
  }
  // In a direct child of the control the menu bar's accelerators decide about Tab as well.
  SetFocus(menuBar);
  ui.key(VK_TAB);
  EXPECT_EQ(takeLog(), (Log{seen("menu bar", "accelerator", VK_TAB)}));
  EXPECT_EQ(GetFocus(), menuBar);
}

TEST_F(FrameKeyboardTest, ACharacterForAWindowWithoutADialogCodeIsNotTranslated) {
  struct Case {
    LRESULT dialogCode;
    int vk;
    Log reached;
  };
  const Case cases[] = {
      {0, VK_RETURN, {seen("field2", "key", VK_RETURN), seen("field2", "char", '\r')}},
      {0, VK_ESCAPE, {seen("field2", "key", VK_ESCAPE), seen("field2", "char", 0x1B)}},
      // A window with a code that asks for no characters: the control's dialog manager takes
      // the character of Enter and Escape.
      {DLGC_WANTARROWS, VK_RETURN, {seen("field2", "key", VK_RETURN)}},
      {DLGC_WANTARROWS, VK_ESCAPE, {seen("field2", "key", VK_ESCAPE)}},
      {DLGC_WANTARROWS, 'A', {seen("field2", "key", 'A'), seen("field2", "char", 'a')}},
  };
  for (const Case& c : cases) {
    answers()[fields[1]].dialogCode = c.dialogCode;
    SetFocus(fields[1]);
    ui.key(c.vk);
    EXPECT_EQ(takeLog(), c.reached) << c.dialogCode << " " << c.vk;
  }
}

TEST_F(FrameKeyboardTest, ScrollKeysReachThePageAsCharacters) {
  struct Case {
    const char* name;
    HWND focus;
    int vk;
    bool displayControlHandles;
    Log reached;
    HWND focusAfter;
  };
  const Case cases[] = {
      {"Page Down scrolls the page",
       fields[1],
       VK_NEXT,
       false,
       {seen("display2", "char", VK_NEXT), seen("page", "char", VK_NEXT)},
       fields[1]},
      {"Page Up too",
       fields[1],
       VK_PRIOR,
       false,
       {seen("display2", "char", VK_PRIOR), seen("page", "char", VK_PRIOR)},
       fields[1]},
      {"the display control handles it itself",
       fields[1],
       VK_NEXT,
       true,
       {seen("display2", "char", VK_NEXT)},
       fields[1]},
      {"an arrow nobody scrolls with goes on to the field",
       fields[1],
       VK_DOWN,
       false,
       {seen("display2", "char", VK_DOWN), seen("page", "char", VK_DOWN),
        seen("field2", "key", VK_DOWN)},
       fields[1]},
      {"the page itself focused scrolls",
       page,
       VK_NEXT,
       false,
       {seen("display container", "char", VK_NEXT), seen("page", "char", VK_NEXT)},
       page},
      {"in the tree the key stays with the tree",
       tree,
       VK_DOWN,
       false,
       {seen("tabs", "char", VK_DOWN), seen("tree", "key", VK_DOWN)},
       tree},
      {"outside the display the tree takes the focus",
       button,
       VK_NEXT,
       false,
       {seen("toolbar", "char", VK_NEXT), seen("button", "key", VK_NEXT)},
       tree},
  };
  for (const Case& c : cases) {
    answers()[displays[1]].handledChars =
        c.displayControlHandles ? std::vector<WPARAM>{VK_NEXT} : std::vector<WPARAM>{};
    SetFocus(c.focus);
    ui.key(c.vk);
    EXPECT_EQ(takeLog(), c.reached) << c.name;
    EXPECT_EQ(GetFocus(), c.focusAfter) << c.name;
  }
}

TEST_F(FrameKeyboardTest, NumericPadKeysGoToTheFocusedWindowsParentOnly) {
  answers()[tabs].handledChars = {kVkAdd, kVkSubtract, kVkMultiply};  // the tree expands
  struct Case {
    HWND focus;
    int vk;
    Log reached;
  };
  const Case cases[] = {
      // No second attempt at the page: the field types the character.
      {fields[1],
       kVkAdd,
       {seen("display2", "char", kVkAdd), seen("field2", "key", kVkAdd),
        seen("field2", "char", '+')}},
      {tree, kVkSubtract, {seen("tabs", "char", kVkSubtract)}},
      {tree, kVkMultiply, {seen("tabs", "char", kVkMultiply)}},
      // Outside the display the focus stays where it is.
      {button,
       kVkMultiply,
       {seen("toolbar", "char", kVkMultiply), seen("button", "key", kVkMultiply),
        seen("button", "char", '*')}},
  };
  for (const Case& c : cases) {
    SetFocus(c.focus);
    ui.key(c.vk);
    EXPECT_EQ(takeLog(), c.reached) << GetWindowText(c.focus) << " " << c.vk;
    EXPECT_EQ(GetFocus(), c.focus);
  }
}

TEST_F(FrameKeyboardTest, OnlyKeyAndMouseMessagesAreLookedAt) {
  auto translation = query<IPreTranslateMessage>(module);
  ASSERT_TRUE(translation);
  SetFocus(fields[1]);
  struct Case {
    UINT message;
    bool looked;
  };
  const Case cases[] = {
      {WM_KEYUP, true},     {0x108, true},
      {0x109, false},       {WM_MOUSEMOVE, true},
      {WM_LBUTTONUP, true}, {WM_MOUSEWHEEL, true},
      {0x20B, false},       {WM_TIMER, false},
      {WM_COMMAND, false},  {WM_MOUSEFIRST - 1, false},
  };
  for (const Case& c : cases) {
    handedToMenuBar().clear();
    MSG m;
    m.hwnd = fields[1];
    m.message = c.message;
    EXPECT_FALSE(translation->PreTranslateMessage(m)) << c.message;
    EXPECT_EQ(handedToMenuBar() == std::vector<UINT>{c.message}, c.looked) << c.message;
  }
}

}  // namespace
