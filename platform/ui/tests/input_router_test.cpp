#include "platform/ui/input_router.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/focus.h"
#include "platform/ui/tests/input_probe.h"
#include "platform/ui/window_paint.h"
#include "testing/error_of.h"

using namespace plat;
using namespace input_probe;
using testing_support::errorOf;

namespace {

// The log without the focus events.
std::vector<std::string> withoutFocus(const std::vector<std::string>& log) {
  std::vector<std::string> v;
  for (const auto& line : log)
    if (line.find("Focus") == std::string::npos) v.push_back(line);
  return v;
}

LRESULT captionProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_NCHITTEST) {
    RECT r;
    GetWindowRect(h, &r);
    const int y = static_cast<std::int16_t>((l >> 16) & 0xFFFF);
    const LRESULT inside = DefWindowProc(h, m, w, l);
    return inside == HTCLIENT && y < r.top + 20 ? HTCAPTION : inside;
  }
  return DefWindowProc(h, m, w, l);
}

LRESULT seeThroughProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return m == WM_NCHITTEST ? HTTRANSPARENT : DefWindowProc(h, m, w, l);
}

using InputHitTest = InputTest;

TEST_F(InputHitTest, FindsTheWindowThatAnswersForThePointThroughTheZOrder) {
  add(kProbe, "Plain", RECT{10, 10, 50, 30});
  auto* boxed = add(kProbe, "Boxed", RECT{60, 10, 100, 30});
  boxed->Appearance(0);
  boxed->BorderStyle(1);
  add(kProbe, "Hidden", RECT{110, 10, 150, 30});
  add(kProbe, "Below", RECT{110, 10, 150, 30});
  host->Visible("Hidden", false);
  add(kProbe, "Disabled", RECT{160, 10, 200, 30});
  EnableWindow(window("Disabled"), false);
  add(kProbe, "Under", RECT{210, 10, 250, 30});
  static const ATOM seeThrough = RegisterClass({"InputTestSeeThrough", seeThroughProc});
  static const ATOM caption = RegisterClass({"InputTestCaption", captionProc});
  ASSERT_NE(seeThrough, 0);
  ASSERT_NE(caption, 0);
  const HWND glass = CreateWindowEx(0, "InputTestSeeThrough", "", WS_CHILD | WS_VISIBLE, 210, 10,
                                    40, 20, form.hWnd());
  SetWindowPos(glass, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const HWND captioned =
      CreateWindowEx(0, "InputTestCaption", "", WS_POPUP | WS_VISIBLE, 400, 0, 100, 100, 0);
  ProbeForm left;
  left.Move(-1500, 4500, 1500, 1500);  // 100 x 100 pixels at (-100, 300)
  left.Show();

  const struct {
    const char* what;
    POINT at;
    HWND expected;
    LRESULT hit;
  } cases[] = {
      {"client", {20, 20}, window("Plain"), HTCLIENT},
      {"border", {60, 15}, window("Boxed"), HTBORDER},
      {"inside the border", {61, 15}, window("Boxed"), HTCLIENT},
      {"caption", {450, 10}, captioned, HTCAPTION},
      {"below the caption", {450, 50}, captioned, HTCLIENT},
      {"outside every window", {700, 700}, 0, HTNOWHERE},
      {"negative screen x", {-50, 350}, left.hWnd(), HTCLIENT},
      {"hidden child skipped", {120, 20}, window("Below"), HTCLIENT},
      {"disabled child passes to its parent", {170, 20}, form.hWnd(), HTCLIENT},
      {"transparent child passes to the one below", {220, 20}, window("Under"), HTCLIENT},
  };
  for (const auto& c : cases) {
    LRESULT hit = -99;
    EXPECT_EQ(ui::Input::hitTest(c.at, &hit), c.expected) << c.what;
    EXPECT_EQ(hit, c.hit) << c.what;
  }

  // The press reaches the window the hit test found, with its own coordinates.
  ui.press(left.hWnd(), vbLeftButton, 50, 50);
  ui.release(left.hWnd(), vbLeftButton, 50, 50);
  ui.click(window("Disabled"), vbLeftButton, 5, 5);
  EXPECT_EQ(withoutFocus(takeLog()),
            (std::vector<std::string>{"Form MouseDown 1 0 750 750", "Form MouseUp 1 0 750 750",
                                      "Form Click", "Form MouseDown 1 0 2475 225",
                                      "Form MouseUp 1 0 2475 225", "Form Click"}));
  DestroyWindow(captioned);
}

TEST_F(InputHitTest, AControlMovedRestackedHiddenOrDisabledIsHitAsItIsNow) {
  add(kProbe, "A", RECT{10, 10, 50, 30});
  add(kProbe, "B", RECT{100, 10, 140, 30});
  const POINT at{20, 20};
  const struct {
    const char* what;
    std::function<void()> change;
    const char* expected;
  } steps[] = {
      {"as placed", [] {}, "A"},
      {"B moved over A (the control added last is on top)",
       [&] { host->Move("B", 150, 150, 600, 300); }, "B"},
      {"B sent to the back", [&] { host->ZOrder("B", 1); }, "A"},
      {"B brought to the front", [&] { host->ZOrder("B", 0); }, "B"},
      {"B hidden", [&] { host->Visible("B", false); }, "A"},
      {"A disabled", [&] { EnableWindow(window("A"), false); }, "Form"},
      {"A moved away and enabled",
       [&] {
         EnableWindow(window("A"), true);
         host->Move("A", 3000, 3000, 600, 300);
       },
       "Form"},
      {"a new control there",
       [&] {
         add(kProbe, "C", RECT{15, 15, 30, 30});
       },
       "C"},
  };
  for (const auto& s : steps) {
    s.change();
    const HWND h = ui::Input::hitTest(at);
    const std::string name = h == form.hWnd()                        ? "Form"
                             : h == window("A")                      ? "A"
                             : h == window("B")                      ? "B"
                             : host->Count() > 2 && h == window("C") ? "C"
                                                                     : "?";
    EXPECT_EQ(name, s.expected) << s.what;
  }
}

// The moves a window of the recording class got: the window and the point in its client area.
struct MoveSeen {
  HWND h;
  POINT at;
  bool operator==(const MoveSeen&) const = default;
};
thread_local std::vector<MoveSeen> movesSeen;

LRESULT recordMoves(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_MOUSEMOVE)
    movesSeen.push_back(
        {h, POINT{static_cast<std::int16_t>(l & 0xFFFF), static_cast<std::int16_t>(l >> 16)}});
  return DefWindowProc(h, m, w, l);
}

TEST_F(InputHitTest, AMoveAfterTheLayoutChangedGoesWhereTheWindowsAreNow) {
  // Two moves to the same screen point with a change between them: what the router keeps of
  // the layout from the first must not decide the second.
  static const ATOM atom = RegisterClass({"InputTestMoveRecorder", recordMoves});
  ASSERT_NE(atom, 0);
  const auto make = [](DWORD style, int x, int y, int cx, int cy, HWND parent) {
    return CreateWindowEx(0, "InputTestMoveRecorder", "", style, x, y, cx, cy, parent);
  };
  // On the screen: top at (400, 300), its client area from there; the container's client area
  // at (420, 320), the leaf's at (430, 330). The point is (15, 15) in the leaf.
  const HWND top = make(WS_POPUP | WS_VISIBLE, 400, 300, 200, 200, 0);
  const HWND container = make(WS_CHILD | WS_VISIBLE, 20, 20, 100, 100, top);
  HWND leaf = make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, container);
  const HWND cover = make(WS_POPUP, 440, 340, 20, 20, 0);  // hidden until shown
  const POINT at{445, 345};
  const struct {
    const char* what;
    std::function<void()> change;
    std::function<HWND()> expected;
    POINT inExpected;
  } steps[] = {
      {"as placed", [] {}, [&] { return leaf; }, {15, 15}},
      {"nothing changed", [] {}, [&] { return leaf; }, {15, 15}},
      {"the container moved",
       [&] { MoveWindow(container, 25, 25, 100, 100); },
       [&] { return leaf; },
       {10, 10}},
      {"a border on the container",
       [&] { SetWindowLongPtr(container, GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_BORDER); },
       [&] { return leaf; },
       {9, 9}},
      {"the leaf hidden", [&] { ShowWindow(leaf, SW_HIDE); }, [&] { return container; }, {19, 19}},
      {"the leaf shown", [&] { ShowWindow(leaf, SW_SHOWNA); }, [&] { return leaf; }, {9, 9}},
      {"the leaf moved away",
       [&] { MoveWindow(leaf, 60, 60, 30, 30); },
       [&] { return container; },
       {19, 19}},
      {"the leaf back and destroyed",
       [&] {
         MoveWindow(leaf, 10, 10, 50, 50);
         DestroyWindow(leaf);
       },
       [&] { return container; },
       {19, 19}},
      {"a new leaf there",
       [&] { leaf = make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, container); },
       [&] { return leaf; },
       {9, 9}},
      {"the leaf given to the top window, below the container",
       [&] { SetParent(leaf, top); },
       [&] { return container; },
       {19, 19}},
      {"the leaf raised over the container",
       [&] { SetWindowPos(leaf, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); },
       [&] { return leaf; },
       {35, 35}},
      {"a hidden window over the point shown",
       [&] { ShowWindow(cover, SW_SHOWNA); },
       [&] { return cover; },
       {5, 5}},
      {"it hidden again", [&] { ShowWindow(cover, SW_HIDE); }, [&] { return leaf; }, {35, 35}},
      {"the top window moved",
       [&] { MoveWindow(top, 390, 290, 200, 200); },
       [&] { return leaf; },
       {45, 45}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    movesSeen.clear();
    ui.moveToScreen(at);
    EXPECT_EQ(movesSeen, (std::vector<MoveSeen>{{s.expected(), s.inExpected}}));
    EXPECT_EQ(ui::Input::hitTest(at), s.expected());
  }
  DestroyWindow(cover);
  DestroyWindow(top);
}

TEST_F(InputHitTest, APressOnACaptionIsANonClientMessage) {
  static const ATOM caption =
      RegisterClass({"InputTestCaption2", [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                       if (m == WM_NCLBUTTONDOWN) note("NCLBUTTONDOWN " + std::to_string(w));
                       return captionProc(h, m, w, l);
                     }});
  ASSERT_NE(caption, 0);
  const HWND captioned =
      CreateWindowEx(0, "InputTestCaption2", "", WS_POPUP | WS_VISIBLE, 400, 0, 100, 100, 0);
  ui::Input::mouseButton(vbLeftButton, true, POINT{450, 5});
  ui::Input::mouseButton(vbLeftButton, false, POINT{450, 5});
  ui.pump();
  EXPECT_EQ(takeLog(), std::vector<std::string>{"NCLBUTTONDOWN 2"});
  DestroyWindow(captioned);
}

using MouseEvents = InputTest;

TEST_F(MouseEvents, APressAndReleaseInsideClickAndAReleaseOutsideDoesNot) {
  add(kProbe, "Btn", RECT{10, 10, 50, 30});
  const HWND b = window("Btn");

  ui.press(b, vbLeftButton, 5, 5);
  EXPECT_EQ(ui.capture(), b);
  ui.release(b, vbLeftButton, 5, 5);
  EXPECT_EQ(ui.capture(), 0u);
  EXPECT_EQ(
      withoutFocus(takeLog()),
      (std::vector<std::string>{"Btn MouseDown 1 0 75 75", "Btn MouseUp 1 0 75 75", "Btn Click"}));

  // Pressed, dragged out, released: the control follows the cursor beyond its size.
  ui.advance(1000);  // not a double click
  ui.press(b, vbLeftButton, 5, 5);
  ui.moveTo(b, 60, -3);
  EXPECT_EQ(ui.capture(), b);
  ui.release(b, vbLeftButton, 60, -3);
  EXPECT_EQ(ui.capture(), 0u);
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"Btn MouseDown 1 0 75 75", "Btn MouseMove 1 0 900 -45",
                                      "Btn MouseUp 1 0 900 -45"}));

  // The right button and the shift keys are reported; only the left button clicks.
  ui.click(b, vbRightButton, 2, 2, vbShiftMask | vbCtrlMask);
  std::vector<std::string> mouse;
  for (const auto& line : takeLog())
    if (line.find("Mouse") != std::string::npos || line.find("Click") != std::string::npos)
      mouse.push_back(line);
  EXPECT_EQ(mouse, (std::vector<std::string>{"Btn MouseDown 2 3 30 30", "Btn MouseUp 2 3 30 30"}));
}

TEST_F(MouseEvents, ASecondPressSoonAndNearIsADoubleClick) {
  add(kProbe, "Btn", RECT{10, 10, 50, 30});
  const HWND b = window("Btn");
  ui.click(b);  // takes the focus
  ui.advance(1000);
  takeLog();

  const struct {
    const char* what;
    std::uint32_t pause;
    int dx;
    bool isDouble;
  } cases[] = {
      {"within 500 ms", 300, 0, true},
      {"at 500 ms and 4 pixels", 500, 4, true},
      {"after 600 ms", 600, 0, false},
      {"5 pixels away", 100, 5, false},
  };
  for (const auto& c : cases) {
    ui.click(b, vbLeftButton, 5, 5);
    ui.advance(c.pause);
    ui.click(b, vbLeftButton, 5 + c.dx, 5);
    const std::string x2 = std::to_string((5 + c.dx) * 15);
    const std::vector<std::string> expected =
        c.isDouble
            ? std::vector<std::string>{"Btn MouseDown 1 0 75 75", "Btn MouseUp 1 0 75 75",
                                       "Btn Click", "Btn DblClick", "Btn MouseUp 1 0 " + x2 + " 75"}
            : std::vector<std::string>{
                  "Btn MouseDown 1 0 75 75",         "Btn MouseUp 1 0 75 75",         "Btn Click",
                  "Btn MouseDown 1 0 " + x2 + " 75", "Btn MouseUp 1 0 " + x2 + " 75", "Btn Click"};
    EXPECT_EQ(takeLog(), expected) << c.what;
    ui.advance(1000);
  }
}

// A windowless label that logs the mouse events its container's hit test gives it.
class MouseLabel final : public WindowlessControl {
 public:
  void paint(Canvas&) override {}
  void mouse(Mouse kind, int button, int shift, POINT at) override {
    static constexpr const char* kNames[] = {"MouseDown", "MouseMove", "MouseUp", "Click",
                                             "DblClick"};
    std::string line = std::string("Label ") + kNames[static_cast<int>(kind)];
    if (kind != Mouse::Click && kind != Mouse::DblClick)
      line +=
          " " + std::to_string(button) + " " + std::to_string(at.x) + " " + std::to_string(at.y);
    note(line);
  }
};

TEST_F(MouseEvents, AWindowlessLabelOverAPictureTakesTheMouseWhereItLies) {
  add(kProbe, "Picture", RECT{10, 10, 110, 60});
  const HWND picture = window("Picture");
  MouseLabel label;
  addWindowless(picture, &label, RECT{5, 5, 45, 25});
  ui.click(picture, vbLeftButton, 10, 10);
  ui.advance(1000);
  ui.click(picture, vbLeftButton, 60, 10);
  ui.advance(1000);
  ui.press(picture, vbLeftButton, 10, 10);
  ui.moveTo(picture, 70, 40);
  ui.release(picture, vbLeftButton, 70, 40);
  EXPECT_EQ(withoutFocus(takeLog()),
            (std::vector<std::string>{
                "Label MouseDown 1 5 5", "Label MouseUp 1 5 5", "Label Click",
                "Picture MouseDown 1 0 900 150", "Picture MouseUp 1 0 900 150", "Picture Click",
                "Label MouseDown 1 5 5", "Label MouseMove 1 65 35", "Label MouseUp 1 65 35"}));
  removeWindowless(picture, &label);
}

LRESULT noteCaptureChanged(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (m == WM_CAPTURECHANGED) note("CAPTURECHANGED");
  return DefSubclassProc(h, m, w, l);
}

TEST_F(MouseEvents, AnExplicitCaptureTakesEveryMoveUntilItsWindowIsHidden) {
  add(kProbe, "Btn", RECT{10, 10, 50, 30});
  add(kProbe, "Other", RECT{100, 10, 140, 30});
  const HWND b = window("Btn");
  SetWindowSubclass(b, noteCaptureChanged, 1, 0);
  SetCapture(b);
  ui.moveTo(window("Other"), 5, 5);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"Btn MouseMove 0 0 1425 75"});
  host->Visible("Btn", false);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"CAPTURECHANGED"});
  EXPECT_EQ(ui.capture(), 0u);
  ui.moveTo(window("Other"), 6, 5);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"Other MouseMove 0 0 90 75"});
}

TEST_F(MouseEvents, APressIntoAnInactiveFormActivatesItBeforeItGetsThePress) {
  ProbeForm second;
  second.Move(6000, 0, 1500, 1500);
  second.Show();
  ASSERT_EQ(activeForm(), &second);
  ui.click(form.hWnd(), vbLeftButton, 300, 200);
  EXPECT_EQ(activeForm(), &form);
  EXPECT_EQ(withoutFocus(takeLog()),
            (std::vector<std::string>{"Form MouseDown 1 0 4500 3000", "Form MouseUp 1 0 4500 3000",
                                      "Form Click"}));
}

TEST_F(MouseEvents, TheCursorIsThatOfTheControlUnderItUnlessScreenMousePointerIsSet) {
  auto* a = add(kProbe, "A", RECT{10, 10, 50, 30});
  add(kProbe, "B", RECT{60, 10, 100, 30});
  a->MousePointer(3);
  form.MousePointer(11);
  const struct {
    const char* what;
    int screenPointer;
    const char* over;
    HCURSOR expected;
  } cases[] = {
      {"a control's I-beam", 0, "A", IDC_IBEAM},
      {"a control's default is the arrow", 0, "B", IDC_ARROW},
      {"the form's hourglass over its own area", 0, "Form", IDC_WAIT},
      {"Screen.MousePointer wins over the control", 2, "A", 32515},
      {"and over the form", 13, "Form", 32650},
      {"back to the control's own", 0, "A", IDC_IBEAM},
  };
  for (const auto& c : cases) {
    ui::setScreenMousePointer(c.screenPointer);
    if (std::string(c.over) == "Form")
      ui.moveTo(form.hWnd(), 300, 200);
    else
      ui.moveTo(window(c.over), 5, 5);
    EXPECT_EQ(GetCursor(), c.expected) << c.what;
  }
  EXPECT_EQ(errorOf([&] { a->MousePointer(16); }), 380);
  EXPECT_EQ(a->MousePointer(), 3);
  EXPECT_EQ(errorOf([] { ui::setScreenMousePointer(100); }), 380);
  EXPECT_EQ(ui::screenMousePointer(), 0);
}

thread_local std::vector<int> wheelDeltas;
thread_local WNDPROC pageProc = nullptr;
thread_local WNDPROC formProc = nullptr;

LRESULT pageWheel(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_MOUSEWHEEL) {
    wheelDeltas.push_back(static_cast<std::int16_t>((w >> 16) & 0xFFFF));
    return 0;
  }
  return CallWindowProc(pageProc, h, m, w, l);
}

LRESULT formWheel(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_MOUSEWHEEL) wheelDeltas.push_back(1000 + static_cast<std::int16_t>(w >> 16));
  return CallWindowProc(formProc, h, m, w, l);
}

// The wheel scrolls what lies under the pointer, whichever window has the focus: a page the
// user never clicked takes it, and a window that does not handle it passes it to its parent.
TEST_F(MouseEvents, TheWheelReachesTheWindowUnderThePointerAndElseItsParent) {
  wheelDeltas.clear();
  add(kProbe, "Page", RECT{10, 10, 100, 100});
  add(kProbe, "Field", RECT{120, 10, 200, 40});
  const HWND page = window("Page");
  ui.click(window("Field"));
  ASSERT_EQ(GetFocus(), window("Field"));
  pageProc = SetWindowProc(page, pageWheel);
  formProc = SetWindowProc(form.hWnd(), formWheel);
  ui.wheel(-120, page);
  EXPECT_EQ(wheelDeltas, std::vector<int>{-120});

  SetWindowProc(page, pageProc);  // the hook is gone: the page passes the wheel on
  ui.wheel(120, page);
  EXPECT_EQ(wheelDeltas, (std::vector<int>{-120, 1120}));
  SetWindowProc(form.hWnd(), formProc);
}

TEST_F(MouseEvents, BadInputIsRefusedAndPostsNothing) {
  add(kProbe, "Btn", RECT{10, 10, 50, 30});
  ui.click(window("Btn"));
  const struct {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"key code 256", [] { ui::Input::key(256, true); }},
      {"key code -1", [] { ui::Input::key(-1, true); }},
      {"delta beyond 16 bits",
       [] {
         ui::Input::wheel(40000, POINT{1, 1});
       }},
      {"point beyond 16 bits",
       [] {
         ui::Input::mouseMove(POINT{70000, 1});
       }},
      {"negative point beyond 16 bits",
       [] {
         ui::Input::mouseButton(1, true, POINT{1, -40000});
       }},
      {"unknown button",
       [] {
         ui::Input::mouseButton(3, true, POINT{1, 1});
       }},
      {"a surrogate", [] { ui::Input::character(0xD800); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf(c.call), static_cast<std::int32_t>(E_INVALIDARG)) << c.what;
    EXPECT_EQ(queuedMessageCount(), 0u) << c.what;
  }
  EXPECT_EQ(GetKeyState(VK_LBUTTON) & 0x8000, 0);
}

struct Posted {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Posted&) const = default;
};
thread_local std::vector<Posted> postedToRecorder;

LRESULT recordInput(HWND h, UINT m, WPARAM w, LPARAM l) {
  if ((m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSEWHEEL))
    postedToRecorder.push_back({m, w, l});
  return DefWindowProc(h, m, w, l);
}

TEST_F(MouseEvents, TheRouterPostsTheMessagesWithTheirFlagsAndPoints) {
  static const ATOM atom = RegisterClass({"InputTestRecorder", recordInput});
  ASSERT_NE(atom, 0);
  const HWND rec = CreateWindowEx(0, "InputTestRecorder", "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20,
                                  form.hWnd());
  postedToRecorder.clear();
  SetFocus(rec);
  ui.key('B');
  ui.key('C', vbShiftMask);
  ui.key('D', vbAltMask);
  ui.press(rec, vbLeftButton, 3, 4, vbCtrlMask);
  ui.moveTo(rec, -5, 30);
  ui.release(rec, vbLeftButton, -5, 30);
  ui.wheel(-120, rec);
  const LPARAM up = static_cast<LPARAM>(0xC0000001u);
  const auto at = [](int x, int y) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                               static_cast<std::uint16_t>(x));
  };
  const POINT wheelAt = testing_support::UiHarness::screenPoint(rec, 1, 1);
  EXPECT_EQ(postedToRecorder,
            (std::vector<Posted>{
                {WM_KEYDOWN, 'B', 1},
                {WM_CHAR, 'b', 1},
                {WM_KEYUP, 'B', up},
                {WM_KEYDOWN, VK_SHIFT, 1},
                {WM_KEYDOWN, 'C', 1},
                {WM_CHAR, 'C', 1},
                {WM_KEYUP, 'C', up},
                {WM_KEYUP, VK_SHIFT, up},
                {WM_SYSKEYDOWN, VK_MENU, 1},
                {WM_SYSKEYDOWN, 'D', 1},
                {WM_SYSCHAR, 'd', 1},
                {WM_SYSKEYUP, 'D', up},
                {WM_SYSKEYUP, VK_MENU, up},
                {WM_KEYDOWN, VK_CONTROL, 1},
                {WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, at(3, 4)},
                {WM_KEYUP, VK_CONTROL, up},
                {WM_MOUSEMOVE, MK_LBUTTON, at(-5, 30)},
                {WM_LBUTTONUP, 0, at(-5, 30)},
                {WM_MOUSEWHEEL, static_cast<WPARAM>(0xFF88u) << 16, at(wheelAt.x, wheelAt.y)}}));
  DestroyWindow(rec);
}

// ---- Keys ---------------------------------------------------------------------------------------

using KeyRouting = InputTest;

TEST_F(KeyRouting, KeyPreviewSeesTheKeyFirstAndCanStopOrChangeIt) {
  panelLayout()["Box"] = {{std::string(kProbe), "Edit"}};
  auto* box = add<Probe>(kPanel, "Box", RECT{10, 10, 200, 100});
  const HWND edit = inner(box, "Edit");
  auto* editProbe = dynamic_cast<Probe*>(box->Controls().Item("Edit"));
  ASSERT_NE(editProbe, nullptr);

  const struct {
    const char* what;
    bool formPreview, boxPreview;
    int formSwallow, boxSwallow;
    int formChangeTo;
    std::vector<std::string> expected;
  } cases[] = {
      {"no preview",
       false,
       false,
       -1,
       -1,
       -1,
       {"Edit KeyDown 65 0", "Edit KeyPress 97", "Edit KeyUp 65 0"}},
      {"the form first, then the user control, then the focused control",
       true,
       true,
       -1,
       -1,
       -1,
       {"Form KeyDown 65 0", "Box KeyDown 65 0", "Edit KeyDown 65 0", "Form KeyPress 97",
        "Box KeyPress 97", "Edit KeyPress 97", "Form KeyUp 65 0", "Box KeyUp 65 0",
        "Edit KeyUp 65 0"}},
      {"the form swallows the key",
       true,
       true,
       65,
       -1,
       -1,
       {"Form KeyDown 65 0", "Form KeyPress 97", "Box KeyPress 97", "Edit KeyPress 97",
        "Form KeyUp 65 0", "Box KeyUp 65 0", "Edit KeyUp 65 0"}},
      {"the user control swallows the key",
       false,
       true,
       -1,
       65,
       -1,
       {"Box KeyDown 65 0", "Box KeyPress 97", "Edit KeyPress 97", "Box KeyUp 65 0",
        "Edit KeyUp 65 0"}},
      {"the form changes the character",
       true,
       false,
       -1,
       -1,
       'b',
       {"Form KeyDown 65 0", "Edit KeyDown 65 0", "Form KeyPress 97", "Edit KeyPress 98",
        "Form KeyUp 65 0", "Edit KeyUp 65 0"}},
      {"the form swallows the character",
       true,
       false,
       -1,
       -1,
       0,
       {"Form KeyDown 65 0", "Edit KeyDown 65 0", "Form KeyPress 97", "Form KeyUp 65 0",
        "Edit KeyUp 65 0"}},
  };
  ui.click(edit);
  EXPECT_EQ(ui.focused(), edit);
  for (const auto& c : cases) {
    form.KeyPreview(c.formPreview);
    box->KeyPreview(c.boxPreview);
    form.swallowKey = c.formSwallow;
    box->swallowKey = c.boxSwallow;
    form.changeCharFrom = c.formChangeTo >= 0 ? 'a' : -1;
    form.changeCharTo = c.formChangeTo;
    takeLog();
    ui.key('A');
    EXPECT_EQ(takeLog(), c.expected) << c.what;
  }
  (void)editProbe;
}

TEST_F(KeyRouting, AControlRemovedByAPreviewingContainerGetsNoMoreOfTheKey) {
  panelLayout()["Box"] = {{std::string(kProbe), "Edit"}};
  auto* box = add<Probe>(kPanel, "Box", RECT{10, 10, 200, 100});
  ui.click(inner(box, "Edit"));
  box->KeyPreview(true);
  box->onKeyDown = [box] { box->Controls().Remove("Edit"); };
  takeLog();
  ui.key('A');
  std::vector<std::string> keys;
  for (const std::string& line : takeLog())
    if (line.find(" Key") != std::string::npos) keys.push_back(line);
  // The focus falls back to the container, which gets the key's release.
  EXPECT_EQ(keys, (std::vector<std::string>{"Box KeyDown 65 0", "Box KeyUp 65 0"}));
}

TEST_F(KeyRouting, TypingUsesTheKeysOfTheUsTableAndPostsOtherCharactersAsTheyAre) {
  add(kProbe, "Edit", RECT{10, 10, 50, 30});
  ui.click(window("Edit"));
  takeLog();
  ui.type("aA\xC3\xBC");  // a, A, u-umlaut
  std::vector<std::string> presses;
  for (const auto& line : takeLog())
    if (line.find("KeyPress") != std::string::npos) presses.push_back(line);
  EXPECT_EQ(presses, (std::vector<std::string>{"Edit KeyPress 97", "Edit KeyPress 65",
                                               "Edit KeyPress 252"}));
}

TEST_F(KeyRouting, KeysPostedToAHiddenLoadedFormArriveInOrderOnTheNextTurn) {
  ProbeForm hidden;
  hidden.Load();
  PostMessage(hidden.hWnd(), WM_KEYDOWN, 3, 0);
  PostMessage(hidden.hWnd(), WM_KEYUP, 3, static_cast<LPARAM>(0xC0000000u));
  EXPECT_TRUE(takeLog().empty());
  ui.pump();
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Form KeyDown 3 0", "Form KeyUp 3 0"}));
  EXPECT_FALSE(hidden.Visible());
}

TEST_F(KeyRouting, KeysGoToTheActiveFormWhenNothingHasTheFocus) {
  SetFocus(0);
  ui.key(VK_F1, vbShiftMask);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Form KeyDown 16 1", "Form KeyDown 112 1",
                                                 "Form KeyUp 112 1", "Form KeyUp 16 0"}));
}

}  // namespace
