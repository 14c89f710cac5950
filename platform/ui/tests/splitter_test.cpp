// The splitter: its panes, the bar's position and drag, resizing by its styles, and the
// commands of its panes.
#include "platform/ui/splitter.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/tests/dialog_fixture.h"

namespace {

using namespace plat;
using dialog_fixture::DialogTest;
using ui::Splitter;

class SplitterTest : public DialogTest {
 protected:
  // A splitter over the host's client area (500 x 300) with two panes.
  HWND make(Splitter& s, RECT r = {0, 0, 500, 300}) {
    const HWND h = s.create(host, r);
    const HWND a = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, h);
    const HWND b = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, h);
    s.setPanes(a, b);
    return h;
  }
  // Drags the bar's middle by dx (or dy).
  void drag(Splitter& s, int from, int to, bool release = true) {
    const RECT bar = s.barRect();
    const int across = s.vertical() ? (bar.top + bar.bottom) / 2 : (bar.left + bar.right) / 2;
    const POINT start = s.vertical() ? POINT{from, across} : POINT{across, from};
    const POINT end = s.vertical() ? POINT{to, across} : POINT{across, to};
    ui.moveTo(s.hWnd(), start.x, start.y);
    ui.press(s.hWnd(), vbLeftButton, start.x, start.y);
    ui.moveTo(s.hWnd(), end.x, end.y);
    if (release) ui.release(s.hWnd(), vbLeftButton, end.x, end.y);
  }
  static RECT paneRect(const Splitter& s, Splitter::Pane p) { return rectIn(s.pane(p)); }
};

TEST_F(SplitterTest, ThePanesLieEitherSideOfTheBarOrOneFillsTheWindow) {
  Splitter s;
  make(s);
  EXPECT_EQ(s.barWidth(), 4);
  EXPECT_EQ(s.minimumPane(), 0);
  s.setPosition(100);
  EXPECT_EQ(paneRect(s, Splitter::Pane::First), (RECT{0, 0, 100, 300}));
  EXPECT_EQ(paneRect(s, Splitter::Pane::Second), (RECT{104, 0, 500, 300}));
  EXPECT_EQ(s.barRect(), (RECT{100, 0, 104, 300}));
  struct Case {
    Splitter::Pane single;
    RECT first;
    bool firstShown;
    RECT second;
    bool secondShown;
  };
  const Case cases[] = {
      {Splitter::Pane::First, {0, 0, 500, 300}, true, {104, 0, 500, 300}, false},
      {Splitter::Pane::Second, {0, 0, 500, 300}, false, {0, 0, 500, 300}, true},
      {Splitter::Pane::None, {0, 0, 100, 300}, true, {104, 0, 500, 300}, true},
  };
  for (const Case& c : cases) {
    s.setSinglePane(c.single);
    EXPECT_EQ(s.singlePane(), c.single);
    EXPECT_EQ(IsWindowVisible(s.pane(Splitter::Pane::First)), c.firstShown);
    EXPECT_EQ(IsWindowVisible(s.pane(Splitter::Pane::Second)), c.secondShown);
    if (c.firstShown) {
      EXPECT_EQ(paneRect(s, Splitter::Pane::First), c.first);
    }
    if (c.secondShown) {
      EXPECT_EQ(paneRect(s, Splitter::Pane::Second), c.second);
    }
    EXPECT_EQ(isEmptyRect(s.barRect()), c.single != Splitter::Pane::None);
  }
}

TEST_F(SplitterTest, ThePositionIsClampedAndNeverNegative) {
  Splitter s;
  make(s);
  const std::pair<int, int> cases[] = {{-50, 0}, {1000, 496}, {250, 250}};
  for (const auto& [asked, kept] : cases) {
    s.setPosition(asked);
    EXPECT_EQ(s.position(), kept) << asked;
  }
  s.setMinimumPane(20);
  s.setPosition(5);
  EXPECT_EQ(s.position(), 20);
  s.setPosition(490);
  EXPECT_EQ(s.position(), 500 - 4 - 20);
  s.setMinimumPane(300);
  EXPECT_EQ(s.position(), 300) << "a window too small for both: the minimum";
  Splitter empty;
  empty.create(host, RECT{0, 0, 0, 0});
  empty.setPosition(30);
  EXPECT_EQ(empty.position(), 0);
}

TEST_F(SplitterTest, ADragMovesThePanesWithTheMouseAndStopsAtBothMinimums) {
  Splitter s;
  make(s);
  s.setMinimumPane(20);
  s.setPosition(100);
  drag(s, 102, 202, false);
  EXPECT_TRUE(s.dragging());
  EXPECT_EQ(ui.capture(), s.hWnd());
  EXPECT_EQ(s.position(), 200) << "full drag: the panes follow";
  EXPECT_EQ(paneRect(s, Splitter::Pane::First), (RECT{0, 0, 200, 300}));
  ui.release(s.hWnd(), vbLeftButton, 202, 150);
  EXPECT_FALSE(s.dragging());
  EXPECT_EQ(ui.capture(), 0u);
  drag(s, 202, 3);
  EXPECT_EQ(s.position(), 20);
  drag(s, 22, 498);
  EXPECT_EQ(s.position(), 476);
}

TEST_F(SplitterTest, WithoutFullDragAnOutlineFollowsAndThePanesMoveAtTheRelease) {
  Splitter s;
  const HWND h = make(s);
  s.setFullDrag(false);
  s.setPosition(100);
  drag(s, 102, 252, false);
  EXPECT_EQ(s.position(), 100);
  EXPECT_EQ(paneRect(s, Splitter::Pane::First), (RECT{0, 0, 100, 300}));
  const HWND outline = GetWindow(h, GW_CHILD);
  ASSERT_NE(outline, s.pane(Splitter::Pane::First)) << "the outline stands on top of the panes";
  EXPECT_EQ(rectIn(outline), (RECT{250, 0, 254, 300}));
  RasterTarget image(500, 300);
  ui.pump();
  renderWindow(host, image);
  EXPECT_EQ(image.pixel(POINT{252, 150}), GetSysColor(COLOR_BTNSHADOW)) << "it shows";
  ui.release(h, vbLeftButton, 252, 150);
  EXPECT_EQ(s.position(), 250);
  EXPECT_EQ(paneRect(s, Splitter::Pane::First), (RECT{0, 0, 250, 300}));
  EXPECT_FALSE(IsWindow(outline));
}

TEST_F(SplitterTest, EscOrALostCaptureCancelsTheDrag) {
  for (const bool esc : {true, false}) {
    Splitter s;
    make(s);
    const HWND field = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5,
                                      s.pane(Splitter::Pane::Second));
    SetFocus(field);
    s.setPosition(100);
    drag(s, 101, 301, false);
    EXPECT_EQ(s.position(), 300);
    if (esc)
      ui.key(VK_ESCAPE);
    else
      ReleaseCapture();
    EXPECT_FALSE(s.dragging()) << esc;
    EXPECT_EQ(s.position(), 100) << esc;
    EXPECT_EQ(paneRect(s, Splitter::Pane::First), (RECT{0, 0, 100, 300})) << esc;
    EXPECT_EQ(ui.focused(), field) << "the focus comes back";
    ui.release(s.hWnd(), vbLeftButton, 301, 150);
    EXPECT_EQ(s.position(), 100) << "the release after a cancel moves nothing";
  }
}

TEST_F(SplitterTest, ResizingKeepsWhatTheStylesSay) {
  struct Case {
    DWORD style;
    int after;  // the position once 300 pixels high becomes 400
  };
  // Position 200 of 300: the bottom pane 96, the share 200 / 296 of the room.
  for (const Case& c :
       {Case{Splitter::kBottomAligned, 300}, Case{Splitter::kProportional, 268}, Case{0, 200}}) {
    Splitter s(false);
    const HWND h = make(s);
    s.setStyle(c.style);
    s.setPosition(200);
    MoveWindow(h, 0, 0, 500, 400);
    EXPECT_EQ(s.position(), c.after) << c.style;
    if (c.style == Splitter::kBottomAligned) {
      EXPECT_EQ(paneRect(s, Splitter::Pane::Second), (RECT{0, 304, 500, 400}));
    }
  }
}

TEST_F(SplitterTest, ABarOfZeroOrANonInteractiveSplitterTakesNoDrag) {
  for (const bool zero : {true, false}) {
    Splitter s;
    const HWND h = make(s);
    if (zero)
      s.setBarWidth(0);
    else
      s.setStyle(Splitter::kNonInteractive);
    s.setPosition(100);
    ui.moveTo(h, 100, 150);
    ui.press(h, vbLeftButton, 100, 150);
    ui.moveTo(h, 200, 150);
    ui.release(h, vbLeftButton, 200, 150);
    EXPECT_FALSE(s.dragging()) << zero;
    EXPECT_EQ(s.position(), 100) << zero;
    EXPECT_EQ(paneRect(s, Splitter::Pane::Second).left, zero ? 100 : 104);
  }
}

TEST_F(SplitterTest, OverTheBarTheCursorIsTheBarCursor) {
  Splitter s;
  const HWND h = make(s);
  s.setPosition(100);
  ui.moveTo(h, 101, 10);
  EXPECT_EQ(GetCursor(), 32644u) << "the sizing cursor across";
  const HCURSOR own = LoadCursor(dialog_fixture::kInstance, 249);
  s.setBarCursor(own);
  ui.moveTo(h, 102, 10);
  EXPECT_EQ(GetCursor(), own);
}

TEST_F(SplitterTest, APanesCommandReachesTheParentThroughTwoSplitters) {
  Splitter outer, inner(false);
  const HWND o = outer.create(host, RECT{0, 0, 500, 300});
  const HWND i = inner.create(o, RECT{});
  const HWND left = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, o);
  outer.setPanes(left, i);
  ui::registerDialogClasses();
  const HWND button =
      CreateWindowEx(0, kButtonClass, "Go", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, i, 42);
  const HWND bottom = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, i);
  inner.setPanes(button, bottom);
  outer.setPosition(100);
  inner.setPosition(50);
  std::vector<WPARAM> commands;
  dialog_fixture::hostAnswer() = [&](HWND h, UINT msg, WPARAM wParam,
                                     LPARAM lParam) -> std::optional<LONG_PTR> {
    if (h == host && msg == WM_COMMAND && static_cast<HWND>(lParam) == button &&
        HIWORD(wParam) == BN_CLICKED)
      commands.push_back(wParam);
    return std::nullopt;
  };
  ui.click(button, vbLeftButton, 10, 10);
  EXPECT_EQ(commands, std::vector<WPARAM>{MAKEWPARAM(42, BN_CLICKED)});
  dialog_fixture::hostAnswer() = nullptr;
}

TEST_F(SplitterTest, TheObjectAndItsWindowGoTogether) {
  HWND h = 0;
  {
    Splitter s;
    h = make(s);
    EXPECT_EQ(s.hWnd(), h);
  }
  EXPECT_FALSE(IsWindow(h)) << "the object takes its window along";
  Splitter s;
  h = make(s);
  DestroyWindow(h);
  EXPECT_EQ(s.hWnd(), 0u);
  s.setPosition(10);  // no window: nothing to place
  EXPECT_TRUE(isEmptyRect(s.barRect()));
}

}  // namespace
