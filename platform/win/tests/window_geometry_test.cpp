#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/win/tests/test_windows.h"
#include "platform/win/window_layout.h"

using namespace plat;
using namespace wintest;

using WindowGeometry = QueueTest;

TEST_F(WindowGeometry, SetWindowPosOrdersASiblingAsAsked) {
  struct Case {
    const char* name;
    int moved;   // which of the children a, b, c
    HWND after;  // HWND_TOP, HWND_BOTTOM, or kAfter + index of a sibling
    UINT flags;
    std::vector<int> order;  // top first
  };
  constexpr HWND kAfter = 100;
  const Case cases[] = {
      {"to the bottom", 0, HWND_BOTTOM, SWP_NOMOVE | SWP_NOSIZE, {1, 2, 0}},
      {"to the top", 2, HWND_TOP, SWP_NOMOVE | SWP_NOSIZE, {2, 0, 1}},
      {"after a sibling", 0, kAfter + 1, SWP_NOMOVE | SWP_NOSIZE, {1, 0, 2}},
      {"no z-order leaves the order",
       2,
       HWND_TOP,
       SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE,
       {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = window();
    const HWND kids[] = {window(top), window(top), window(top)};
    const HWND after = c.after >= kAfter ? kids[c.after - kAfter] : c.after;
    ASSERT_TRUE(SetWindowPos(kids[c.moved], after, 0, 0, 0, 0, c.flags));
    std::vector<int> order;
    for (HWND h : GetChildren(top))
      order.push_back(static_cast<int>(std::find(std::begin(kids), std::end(kids), h) - kids));
    EXPECT_EQ(order, c.order);
    RECT r;
    GetWindowRectInParent(kids[c.moved], &r);
    EXPECT_EQ(r, (RECT{0, 0, 10, 10})) << "no move, no size";
  }
}

TEST_F(WindowGeometry, SetWindowPosRefusesAWindowThatIsNoSiblingAndChangesNothing) {
  HWND top = window(), other = window();
  HWND a = window(top), b = window(top), stranger = window(other);
  EXPECT_FALSE(SetWindowPos(a, stranger, 5, 5, 20, 20, 0));
  EXPECT_EQ(GetChildren(top), (std::vector<HWND>{a, b}));
  RECT r;
  GetWindowRectInParent(a, &r);
  EXPECT_EQ(r, (RECT{0, 0, 10, 10}));
}

TEST_F(WindowGeometry, SetWindowPosMovesSizesAndSetsTopmost) {
  HWND w = window();
  ASSERT_TRUE(SetWindowPos(w, HWND_TOPMOST, 3, 4, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW));
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{3, 4, 13, 14}));
  EXPECT_TRUE(GetWindowLongPtr(w, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(IsWindowVisible(w));
  SetWindowPos(w, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
  EXPECT_FALSE(GetWindowLongPtr(w, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(IsWindowVisible(w));
}

TEST_F(WindowGeometry, AnEdgeBeyondWhatAnIntHoldsStopsAtTheLargestOrSmallestOne) {
  constexpr int kMax = INT32_MAX, kMin = INT32_MIN;
  struct Case {
    int x, y, width, height;
    RECT expected;
  };
  const Case cases[] = {
      {5, 7, kMax, kMax, {5, 7, kMax, kMax}},
      {-5, -9, kMin, kMin, {-5, -9, kMin, kMin}},
      {kMax, 0, 1, 1, {kMax, 0, kMax, 1}},
      {-5, 3, kMax, 4, {-5, 3, kMax - 5, 7}},
  };
  const HWND parent = window();
  for (const Case& c : cases) {
    const HWND moved = window(parent);
    ASSERT_TRUE(MoveWindow(moved, c.x, c.y, c.width, c.height));
    RECT r;
    GetWindowRectInParent(moved, &r);
    EXPECT_EQ(r, c.expected) << c.x << " " << c.width;
    const HWND made =
        CreateWindowEx(0, recordingClass(), "", WS_CHILD, c.x, c.y, c.width, c.height, parent);
    GetWindowRectInParent(made, &r);
    EXPECT_EQ(r, c.expected) << c.x << " " << c.width << " made";
    DestroyWindow(made);
    DestroyWindow(moved);
  }
}

TEST_F(WindowGeometry, TheBorderSeparatesTheWindowFromItsClientArea) {
  struct Case {
    const char* name;
    DWORD style;
    DWORD exStyle;
    RECT client;
    POINT childOnScreen;  // the screen point of (0, 0) in a child at (5, 5)
  };
  const Case cases[] = {
      {"no border", 0, 0, {0, 0, 40, 30}, {105, 205}},
      {"fixed single", WS_BORDER, 0, {0, 0, 38, 28}, {106, 206}},
      {"3-D", 0, WS_EX_CLIENTEDGE, {0, 0, 36, 26}, {107, 207}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = CreateWindowEx(c.exStyle, recordingClass(), "", c.style, 100, 200, 40, 30, 0);
    windows_.push_back(top);
    HWND child = CreateWindowEx(0, recordingClass(), "", WS_CHILD, 5, 5, 10, 10, top);
    RECT r;
    GetClientRect(top, &r);
    EXPECT_EQ(r, c.client);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    EXPECT_EQ(p, c.childOnScreen);
    ScreenToClient(child, &p);
    EXPECT_EQ(p, (POINT{0, 0}));
    POINT q{1, 2};
    MapWindowPoints(child, top, &q, 1);
    EXPECT_EQ(q, (POINT{6, 7}));
  }
}

TEST_F(WindowGeometry, WindowFromPointFindsTheDeepestVisibleWindowOnTop) {
  HWND back = window(0, WS_VISIBLE), front = window(0, WS_VISIBLE);
  MoveWindow(back, 0, 0, 100, 100);
  MoveWindow(front, 50, 50, 100, 100);
  HWND inner = window(back, WS_VISIBLE);  // (0, 0) to (10, 10) in back
  HWND hidden = window(front, 0);
  MoveWindow(hidden, 0, 0, 50, 50);
  struct Probe {
    POINT at;
    HWND expected;
  };
  const Probe probes[] = {
      {{5, 5}, inner}, {{20, 20}, back}, {{60, 60}, front}, {{99, 99}, front}, {{300, 300}, 0},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
    EXPECT_EQ(WindowFromPoint(p.at), p.expected);
  }
  SetWindowPos(back, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(POINT{60, 60}), back) << "a topmost window comes first";
  EXPECT_EQ(ChildWindowFromPoint(back, POINT{5, 5}), inner);
  EXPECT_EQ(ChildWindowFromPoint(back, POINT{50, 5}), back);
  EXPECT_EQ(ChildWindowFromPoint(back, POINT{500, 5}), 0u);
}

TEST_F(WindowGeometry, ReorderingTopLevelWindowsAndReparentingMoveTheLayoutVersion) {
  // What keeps a hit-test of the layout (the input router's) relies on every such change.
  HWND a = window(), b = window(), c = window();
  HWND kid = window(a);
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a top-level window to the top",
       [&] { SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"a top-level window to the bottom",
       [&] { SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"a top-level window after another",
       [&] { SetWindowPos(b, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"a child to another parent", [&] { SetParent(kid, b); }},
      {"a child made top-level", [&] { SetParent(kid, 0); }},
      {"a top-level window made a child", [&] { SetParent(kid, c); }},
  };
  for (const auto& k : cases) {
    const std::uint64_t before = windowLayoutVersion();
    k.change();
    EXPECT_NE(windowLayoutVersion(), before) << k.what;
  }
  EXPECT_EQ(GetParent(kid), c);
}

TEST_F(WindowGeometry, ScreenPlacesFollowEveryChangeOfTheWindowAndItsAncestors) {
  // Each place is asked before the change as well, so that what was found then cannot stand in
  // for what holds after it.
  HWND top = window(0, WS_VISIBLE), other = window(0, WS_VISIBLE);
  MoveWindow(top, 100, 200, 300, 300);
  MoveWindow(other, 500, 50, 100, 100);
  HWND middle = window(top, WS_VISIBLE);
  MoveWindow(middle, 10, 20, 200, 200);
  HWND leaf = window(middle, WS_VISIBLE);
  MoveWindow(leaf, 5, 6, 40, 30);
  const auto leafOrigin = [&] {
    POINT p{0, 0};
    ClientToScreen(leaf, &p);
    return p;
  };
  const auto leafRect = [&] {
    RECT r{};
    GetWindowRect(leaf, &r);
    return r;
  };
  const struct {
    const char* what;
    std::function<void()> change;
    POINT origin;  // the leaf's client (0, 0) on the screen
  } steps[] = {
      {"as placed", [] {}, {115, 226}},
      {"the top-level window moved", [&] { MoveWindow(top, 90, 190, 300, 300); }, {105, 216}},
      {"the middle window moved",
       [&] { SetWindowPos(middle, 0, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
       {125, 236}},
      {"a border on the middle window",
       [&] { SetWindowLongPtr(middle, GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_BORDER); },
       {126, 237}},
      {"a 3-D edge on the top-level window",
       [&] { SetWindowLongPtr(top, GWL_EXSTYLE, WS_EX_CLIENTEDGE); },
       {128, 239}},
      {"a menu bar on the top-level window", [&] { setWindowMenuBarHeight(top, 19); }, {128, 258}},
      {"the leaf moved", [&] { MoveWindow(leaf, 0, 0, 40, 30); }, {123, 252}},
      {"the leaf given to another parent", [&] { SetParent(leaf, other); }, {500, 50}},
      {"the leaf made top-level",
       [&] {
         SetParent(leaf, 0);
         windows_.push_back(leaf);
         MoveWindow(leaf, 7, 8, 40, 30);
       },
       {7, 8}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    (void)leafOrigin();
    (void)leafRect();
    s.change();
    EXPECT_EQ(leafOrigin(), s.origin);
    EXPECT_EQ(leafRect(), (RECT{s.origin.x, s.origin.y, s.origin.x + 40, s.origin.y + 30}));
    POINT back = s.origin;
    ScreenToClient(leaf, &back);
    EXPECT_EQ(back, (POINT{0, 0}));
  }
}
