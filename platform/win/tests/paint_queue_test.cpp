#include <gtest/gtest.h>

#include <vector>

#include "platform/win/tests/test_windows.h"

using namespace plat;
using namespace wintest;

namespace {

// The messages of the paint cycle and the ones it is ordered against, in order.
std::vector<std::pair<HWND, UINT>> paintTrail() {
  std::vector<std::pair<HWND, UINT>> r;
  for (auto& s : seenOf({WM_PAINT, WM_USER, WM_TIMER})) r.emplace_back(s.hwnd, s.msg);
  return r;
}

HWND shownWindow(HWND h) {
  ShowWindow(h, SW_SHOW);
  seen().clear();
  return h;
}

}  // namespace

using PaintQueueTest = QueueTest;

TEST_F(PaintQueueTest, InvalidatingTwiceGivesOnePaintAfterPostedMessagesAndBeforeADueTimer) {
  HWND w = shownWindow(window());
  SetTimer(w, 7, 10);
  clock_->advance(10);  // the timer is due
  RECT a{0, 0, 4, 4}, b{5, 5, 8, 8};
  InvalidateRect(w, &a);
  PostMessage(w, WM_USER, 1);
  InvalidateRect(w, &b);
  RECT u;
  ASSERT_TRUE(GetUpdateRect(w, &u));
  EXPECT_EQ(u, (RECT{0, 0, 8, 8}));
  EXPECT_EQ(DoEvents(), 3);
  EXPECT_EQ(paintTrail(),
            (std::vector<std::pair<HWND, UINT>>{{w, WM_USER}, {w, WM_PAINT}, {w, WM_TIMER}}));
  EXPECT_FALSE(GetUpdateRect(w, &u)) << "dispatching the paint validates the window";
}

TEST_F(PaintQueueTest, WhatHoldsAPaintBack) {
  struct Case {
    const char* name;
    bool visible;
    bool redrawOff;
    bool outsideClient;
    int paints;
  };
  constexpr Case kCases[] = {
      {"a visible window is painted", true, false, false, 1},
      {"a hidden window is not", false, false, false, 0},
      {"redraw off holds it back", true, true, false, 0},
      {"an area outside the client is nothing to paint", true, false, true, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HWND w = window();
    if (c.visible) ShowWindow(w, SW_SHOW);
    if (c.redrawOff) SendMessage(w, WM_SETREDRAW, 0);
    RECT r = c.outsideClient ? RECT{20, 20, 30, 30} : RECT{1, 1, 3, 3};
    InvalidateRect(w, &r);
    seen().clear();
    DoEvents();
    EXPECT_EQ(static_cast<int>(seenOf({WM_PAINT}).size()), c.paints);
  }
}

TEST_F(PaintQueueTest, RedrawOnAgainReleasesTheHeldPaint) {
  HWND w = shownWindow(window());
  SendMessage(w, WM_SETREDRAW, 0);
  InvalidateRect(w, nullptr);
  InvalidateRect(w, nullptr);
  DoEvents();
  EXPECT_TRUE(seenOf({WM_PAINT}).empty());
  SendMessage(w, WM_SETREDRAW, 1);
  seen().clear();
  DoEvents();
  EXPECT_EQ(seenOf({WM_PAINT}).size(), 1u);
}

TEST_F(PaintQueueTest, EachWindowIsPaintedOnceInTheOrderItWasInvalidated) {
  HWND top = shownWindow(window());
  HWND a = window(top, WS_VISIBLE), b = window(top, WS_VISIBLE);
  InvalidateRect(b, nullptr);
  InvalidateRect(a, nullptr);
  InvalidateRect(b, nullptr);
  DoEvents();
  EXPECT_EQ(paintTrail(), (std::vector<std::pair<HWND, UINT>>{{b, WM_PAINT}, {a, WM_PAINT}}));
}

TEST_F(PaintQueueTest, UpdateWindowPaintsAtOnceAndOnlyWhenThereIsSomethingToPaint) {
  HWND w = shownWindow(window());
  UpdateWindow(w);
  EXPECT_TRUE(seenOf({WM_PAINT}).empty());
  InvalidateRect(w, nullptr);
  UpdateWindow(w);
  EXPECT_EQ(seenOf({WM_PAINT}).size(), 1u);
  DoEvents();
  EXPECT_EQ(seenOf({WM_PAINT}).size(), 1u) << "nothing is left to paint";
}

TEST_F(PaintQueueTest, ALoopThatDropsAPaintIsNotHandedItForever) {
  HWND w = shownWindow(window());
  InvalidateRect(w, nullptr);
  MSG m;
  int taken = 0;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE) && taken < 5) ++taken;
  EXPECT_EQ(taken, 1);
  InvalidateRect(w, nullptr);
  EXPECT_TRUE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) << "a new invalidation paints again";
  EXPECT_EQ(m.message, WM_PAINT);
}

TEST_F(PaintQueueTest, ValidatingPartOfTheAreaKeepsItWhole) {
  HWND w = shownWindow(window());
  RECT all{0, 0, 10, 10}, part{0, 0, 5, 5}, u;
  InvalidateRect(w, &all);
  ValidateRect(w, &part);
  ASSERT_TRUE(GetUpdateRect(w, &u));
  EXPECT_EQ(u, all);
  ValidateRect(w, &all);
  EXPECT_FALSE(GetUpdateRect(w, &u));
}

// What a visible child covers of its parent changes: the parent is to paint where the child
// was and where it is now. A hidden child, or a change that leaves the child as it was, asks
// for nothing.
TEST_F(PaintQueueTest, AChildThatChangesWhatItCoversHasItsParentPaintThere) {
  struct Case {
    const char* name;
    bool visibleChild;
    void (*change)(HWND child, HWND parent, HWND other);
    RECT update;  // of the parent; empty for none
  };
  const Case cases[] = {
      {"a move", true, [](HWND c, HWND, HWND) { MoveWindow(c, 30, 40, 10, 5); },
       RECT{2, 3, 40, 45}},
      {"a new size", true, [](HWND c, HWND, HWND) { MoveWindow(c, 2, 3, 20, 6); },
       RECT{2, 3, 22, 9}},
      {"the same place again", true, [](HWND c, HWND, HWND) { MoveWindow(c, 2, 3, 10, 5); },
       RECT{}},
      {"hidden", true, [](HWND c, HWND, HWND) { ShowWindow(c, SW_HIDE); }, RECT{2, 3, 12, 8}},
      {"shown", false, [](HWND c, HWND, HWND) { ShowWindow(c, SW_SHOW); }, RECT{2, 3, 12, 8}},
      {"moved while hidden", false, [](HWND c, HWND, HWND) { MoveWindow(c, 30, 40, 10, 5); },
       RECT{}},
      {"destroyed", true, [](HWND c, HWND, HWND) { DestroyWindow(c); }, RECT{2, 3, 12, 8}},
      {"put at the bottom of the order", true,
       [](HWND c, HWND, HWND) {
         SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
       },
       RECT{2, 3, 12, 8}},
      {"given a border", true,
       [](HWND c, HWND, HWND) {
         SetWindowLongPtr(c, GWL_STYLE, GetWindowLongPtr(c, GWL_STYLE) | WS_BORDER);
       },
       RECT{2, 3, 12, 8}},
      {"given another parent", true, [](HWND c, HWND, HWND other) { SetParent(c, other); },
       RECT{2, 3, 12, 8}},
  };
  for (const Case& c : cases) {
    HWND parent = window(0, WS_VISIBLE);
    MoveWindow(parent, 0, 0, 100, 100);
    HWND other = window(0, WS_VISIBLE);
    HWND child = window(parent, c.visibleChild ? WS_VISIBLE : 0);
    window(parent, WS_VISIBLE);  // a sibling, so that the order can change
    MoveWindow(child, 2, 3, 10, 5);
    DoEvents();
    ValidateRect(parent, nullptr);
    c.change(child, parent, other);
    RECT u{};
    const bool pending = GetUpdateRect(parent, &u);
    EXPECT_EQ(pending, !(c.update == RECT{})) << c.name;
    if (pending) EXPECT_EQ(u, c.update) << c.name;
  }
}
