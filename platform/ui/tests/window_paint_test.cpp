#include "platform/ui/window_paint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/raster_target.h"
#include "platform/ui/screen_image.h"
#include "testing/manual_clock.h"
#include "testing/observed_screen.h"

using namespace plat;

namespace {

// What a paint test's windows did, in order.
std::vector<std::string>& paintLog() {
  static thread_local std::vector<std::string> v;
  return v;
}

// GWLP_USERDATA bits of a painting window: erase itself, draw a line over its client.
constexpr LONG_PTR kErasesItself = 1, kDrawsALine = 2;

LRESULT paintingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  const LONG_PTR how = GetWindowLongPtr(h, GWLP_USERDATA);
  switch (m) {
    case WM_ERASEBKGND:
      paintLog().push_back("erase " + std::to_string(h));
      if (how & kErasesItself) {
        reinterpret_cast<Canvas*>(w)->fillRect(RECT{0, 0, 1, 1}, 0x0000FF);
        return 1;
      }
      return 0;
    case WM_PAINT: {
      paintLog().push_back("paint " + std::to_string(h));
      PAINTSTRUCT ps;
      Canvas* c = BeginPaint(h, &ps);
      if (how & kDrawsALine) c->line(POINT{0, 0}, POINT{5, 0});
      EndPaint(h, ps);
      return 0;
    }
    default: return DefWindowProc(h, m, w, l);
  }
}

// A target that keeps what it is handed.
struct RecordingTarget final : CanvasTarget {
  std::vector<DrawOp> ops;
  void execute(const DrawOp& op) override { ops.push_back(op); }
};

class WindowPaint : public ::testing::Test {
 protected:
  WindowPaint() { paintLog().clear(); }
  ~WindowPaint() override {
    for (HWND h : tops_) DestroyWindow(h);
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    }
  }
  HWND window(HWND parent, RECT r, bool visible = true, LONG_PTR how = 0) {
    static const ATOM atom = RegisterClass({"PaintTestWindow", paintingProc});
    EXPECT_NE(atom, 0);
    const DWORD style = (parent ? WS_CHILD : 0) | (visible ? WS_VISIBLE : 0);
    HWND h = CreateWindowEx(0, "PaintTestWindow", "", style, r.left, r.top, r.width(), r.height(),
                            parent);
    EXPECT_NE(h, 0u);
    SetWindowLongPtr(h, GWLP_USERDATA, how);
    if (!parent) tops_.push_back(h);
    return h;
  }
  testing_support::ScopedManualClock clock_{1000};
  std::vector<HWND> tops_;
};

}  // namespace

TEST_F(WindowPaint, RenderingComposesTheTreeBottomUpAndClipsEachWindowToItsAncestors) {
  struct Node {
    int parent;  // index into the nodes, -1 for the top-level window
    RECT rect;
    bool visible;
  };
  struct Expected {
    int node;  // whose background fill
    RECT rect;
    RECT clip;
  };
  struct Case {
    const char* name;
    std::vector<Node> nodes;
    std::vector<Expected> ops;
  };
  const Case cases[] = {
      {"a child is drawn over its parent, at its place",
       {{-1, {0, 0, 100, 80}, true}, {0, {10, 20, 40, 50}, true}},
       {{0, {0, 0, 100, 80}, {0, 0, 100, 80}}, {1, {10, 20, 40, 50}, {10, 20, 40, 50}}}},
      {"the first child is on top of its later siblings",
       {{-1, {0, 0, 100, 80}, true}, {0, {0, 0, 30, 30}, true}, {0, {10, 10, 50, 50}, true}},
       {{0, {0, 0, 100, 80}, {0, 0, 100, 80}},
        {2, {10, 10, 50, 50}, {10, 10, 50, 50}},
        {1, {0, 0, 30, 30}, {0, 0, 30, 30}}}},
      {"a hidden child and what it holds are left out",
       {{-1, {0, 0, 100, 80}, true}, {0, {10, 10, 50, 50}, false}, {1, {0, 0, 5, 5}, true}},
       {{0, {0, 0, 100, 80}, {0, 0, 100, 80}}}},
      {"a grandchild sits in its parent and is clipped to every ancestor",
       {{-1, {0, 0, 100, 80}, true}, {0, {60, 50, 120, 90}, true}, {1, {10, 10, 50, 30}, true}},
       {{0, {0, 0, 100, 80}, {0, 0, 100, 80}},
        {1, {60, 50, 120, 90}, {60, 50, 100, 80}},
        {2, {70, 60, 110, 80}, {70, 60, 100, 80}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<HWND> hs;
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
      const Node& n = c.nodes[i];
      hs.push_back(
          window(n.parent < 0 ? 0 : hs[static_cast<std::size_t>(n.parent)], n.rect, n.visible));
      setWindowBackColor(hs.back(), static_cast<COLORREF>(0x10 + i));
    }
    RecordingTarget t;
    renderWindow(hs[0], t);
    std::vector<Expected> got;
    for (const DrawOp& op : t.ops) {
      ASSERT_EQ(op.kind, OpKind::FillRect);
      got.push_back(Expected{static_cast<int>(op.color) - 0x10, op.rect, op.clip});
    }
    ASSERT_EQ(got.size(), c.ops.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].node, c.ops[i].node);
      EXPECT_EQ(got[i].rect, c.ops[i].rect);
      EXPECT_EQ(got[i].clip, c.ops[i].clip);
    }
    DestroyWindow(hs[0]);
    tops_.clear();
  }
}

TEST_F(WindowPaint, BeginPaintErasesBeforeTheProcedureDraws) {
  struct Case {
    const char* name;
    LONG_PTR how;
    std::vector<OpKind> surface;
  };
  const Case cases[] = {
      {"the background colour when the procedure does not erase",
       kDrawsALine,
       {OpKind::FillRect, OpKind::Line}},
      {"nothing more when it erases itself",
       kErasesItself | kDrawsALine,
       {OpKind::FillRect, OpKind::Line}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    paintLog().clear();
    HWND h = window(0, RECT{0, 0, 20, 10}, true, c.how);
    InvalidateRect(h, nullptr);
    DoEvents();
    const std::string n = std::to_string(h);
    EXPECT_EQ(paintLog(), (std::vector<std::string>{"paint " + n, "erase " + n}));
    ASSERT_NE(windowSurface(h), nullptr);
    std::vector<OpKind> kinds;
    for (const DrawOp& op : windowSurface(h)->ops()) kinds.push_back(op.kind);
    EXPECT_EQ(kinds, c.surface);
    const RECT erased = windowSurface(h)->ops()[0].rect;
    EXPECT_EQ(erased, ((c.how & kErasesItself) ? RECT{0, 0, 1, 1} : RECT{0, 0, 20, 10}));
  }
}

TEST_F(WindowPaint, APartialUpdatePaintsOverTheSurfaceInsideItsArea) {
  HWND h = window(0, RECT{0, 0, 20, 10}, true, kDrawsALine);
  InvalidateRect(h, nullptr);
  DoEvents();
  ASSERT_EQ(windowSurface(h)->ops().size(), 2u);
  RECT part{2, 2, 6, 6};
  InvalidateRect(h, &part);
  DoEvents();
  const auto& ops = windowSurface(h)->ops();
  ASSERT_EQ(ops.size(), 4u) << "the earlier paint is kept";
  EXPECT_EQ(ops[2].rect, part);
  EXPECT_EQ(ops[3].clip, part);
  InvalidateRect(h, nullptr);
  DoEvents();
  EXPECT_EQ(windowSurface(h)->ops().size(), 2u) << "a whole update starts afresh";
}

TEST_F(WindowPaint, APartPaintedAgainAndAgainKeepsOnlyItsLastPaint) {
  HWND h = window(0, RECT{0, 0, 20, 10}, true, kDrawsALine);
  InvalidateRect(h, nullptr);
  DoEvents();
  RECT part{2, 0, 6, 6};
  for (int i = 0; i < 100; ++i) {
    InvalidateRect(h, &part);
    DoEvents();
  }
  const auto& ops = windowSurface(h)->ops();
  ASSERT_EQ(ops.size(), 4u) << "the whole paint and the part's last one";
  EXPECT_EQ(ops[2].rect, part);
}

// A screen that keeps the picture and renders only what the paint observer reports shows what a
// fresh render shows, whatever the windows of the tree did.
TEST_F(WindowPaint, WhatChildrenDoReachesAScreenThatRendersOnlyWhatWasPainted) {
  HWND top = window(0, RECT{0, 0, 120, 90});
  HWND box = window(top, RECT{5, 5, 115, 85});
  HWND a = window(box, RECT{0, 0, 30, 12}), b = window(box, RECT{10, 20, 40, 32}),
       c = window(box, RECT{50, 40, 80, 52});
  setWindowBackColor(top, 0xFFFFFF);
  setWindowBackColor(box, 0xC0C0C0);
  setWindowBackColor(a, 0x0000FF);
  setWindowBackColor(b, 0x00FF00);
  setWindowBackColor(c, 0xFF0000);
  const auto pump = [] {
    while (DoEvents() > 0) {
    }
  };
  pump();
  testing_support::ObservedScreen screen(top);
  struct Case {
    const char* name;
    void (*change)(HWND box, HWND a, HWND b, HWND c);
  };
  const Case cases[] = {
      {"a child moves", [](HWND, HWND a, HWND, HWND) { MoveWindow(a, 60, 60, 30, 12); }},
      {"a child grows", [](HWND, HWND, HWND b, HWND) { MoveWindow(b, 10, 20, 60, 30); }},
      {"a child shrinks", [](HWND, HWND, HWND b, HWND) { MoveWindow(b, 10, 20, 20, 8); }},
      {"a child is hidden", [](HWND, HWND, HWND, HWND c) { ShowWindow(c, SW_HIDE); }},
      {"it is shown again", [](HWND, HWND, HWND, HWND c) { ShowWindow(c, SW_SHOW); }},
      {"a child goes beneath another it overlaps",
       [](HWND, HWND a, HWND, HWND c) {
         MoveWindow(a, 55, 45, 30, 12);
         SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
       }},
      {"a child gets a border",
       [](HWND, HWND, HWND b, HWND) {
         SetWindowLongPtr(b, GWL_STYLE, GetWindowLongPtr(b, GWL_STYLE) | WS_BORDER);
       }},
      {"the children's container moves",
       [](HWND box, HWND, HWND, HWND) { MoveWindow(box, 0, 10, 110, 80); }},
      {"a child goes", [](HWND, HWND, HWND b, HWND) { DestroyWindow(b); }},
  };
  for (const Case& k : cases) {
    k.change(box, a, b, c);
    pump();
    EXPECT_EQ(screen.stalePixels(), 0u) << k.name;
  }
}

// The areas a screen renders: fewer, each pixel of those told still in one.
TEST(PaintedAreas, AreCoalescedWithoutLeavingAPixelOut) {
  struct Case {
    const char* name;
    std::vector<RECT> told, rendered;
  };
  const Case cases[] = {
      {"nested windows' paints",
       {{0, 0, 100, 100}, {10, 10, 50, 50}, {20, 20, 30, 30}},
       {{0, 0, 100, 100}}},
      {"the inner first", {{20, 20, 30, 30}, {0, 0, 100, 100}}, {{0, 0, 100, 100}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 0, 15, 10}}, {{0, 0, 15, 10}}},
      {"far apart", {{0, 0, 10, 10}, {90, 90, 100, 100}}, {{0, 0, 10, 10}, {90, 90, 100, 100}}},
      {"one that grew takes in another",
       {{0, 0, 10, 10}, {40, 0, 50, 10}, {10, 0, 40, 10}},
       {{0, 0, 50, 10}}},
      {"empty ones", {{5, 5, 5, 9}, {0, 0, 4, 4}}, {{0, 0, 4, 4}}},
  };
  for (const Case& c : cases) {
    std::vector<RECT> areas = c.told;
    coalesceAreas(areas);
    EXPECT_EQ(areas, c.rendered) << c.name;
  }
}

TEST_F(WindowPaint, ANewSizeStartsANewSurface) {
  HWND h = window(0, RECT{0, 0, 20, 10});
  InvalidateRect(h, nullptr);
  DoEvents();
  MoveWindow(h, 0, 0, 30, 15);
  RECT part{0, 0, 1, 1};
  InvalidateRect(h, &part);
  DoEvents();
  ASSERT_EQ(windowSurface(h)->width(), 30);
  ASSERT_EQ(windowSurface(h)->ops().size(), 1u);
  EXPECT_EQ(windowSurface(h)->ops()[0].rect, (RECT{0, 0, 30, 15}));
}

TEST_F(WindowPaint, ABackColourChangeRepaintsAndTheSameColourSendsNothing) {
  HWND h = window(0, RECT{0, 0, 20, 10});
  setWindowBackColor(h, 0x00FF00);
  DoEvents();
  paintLog().clear();
  setWindowBackColor(h, 0x00FF00);
  DoEvents();
  EXPECT_TRUE(paintLog().empty());
  setWindowBackColor(h, 0x0000FF);
  DoEvents();
  ASSERT_EQ(paintLog().size(), 2u);
  EXPECT_EQ(windowSurface(h)->ops().back().color, 0x0000FFu);
}

TEST_F(WindowPaint, ARenderedWindowHasItsChildrenPixelsAtTheirPlace) {
  HWND top = window(0, RECT{0, 0, 60, 40});
  HWND child = window(top, RECT{10, 10, 30, 30});
  HWND hidden = window(top, RECT{40, 10, 50, 20}, false);
  setWindowBackColor(top, 0xFFFFFF);
  setWindowBackColor(child, 0x0000FF);
  setWindowBackColor(hidden, 0xFF0000);
  RasterTarget image(60, 40, 0);
  renderWindow(top, image);
  struct Probe {
    POINT at;
    COLORREF color;
  };
  constexpr Probe kProbes[] = {
      {{0, 0}, 0xFFFFFF},   {{10, 10}, 0x0000FF}, {{29, 29}, 0x0000FF},
      {{30, 30}, 0xFFFFFF}, {{45, 15}, 0xFFFFFF},
  };
  for (const Probe& p : kProbes) {
    SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
    EXPECT_EQ(image.pixel(p.at), p.color);
  }
}

namespace {

// A windowless control that fills itself with one colour.
struct FilledLabel final : WindowlessControl {
  explicit FilledLabel(COLORREF c) : color(c) {}
  void paint(Canvas& canvas) override {
    canvas.fillRect(RECT{0, 0, canvas.width(), canvas.height()}, color);
  }
  COLORREF color;
};

}  // namespace

TEST_F(WindowPaint, AWindowlessLabelPaintsBeneathAWindowedChildThatOverlapsIt) {
  HWND top = window(0, RECT{0, 0, 60, 40});
  HWND picture = window(top, RECT{20, 0, 40, 20});
  setWindowBackColor(top, 0xFFFFFF);
  setWindowBackColor(picture, 0x0000FF);
  FilledLabel label(0x00FF00), over(0xFF0000);
  ASSERT_TRUE(addWindowless(top, &label, RECT{10, 5, 30, 15}));
  ASSERT_TRUE(addWindowless(top, &over, RECT{0, 10, 12, 12}));
  EXPECT_FALSE(addWindowless(top, &label, RECT{})) << "once only";
  struct Probe {
    POINT at;
    COLORREF color;
  };
  const auto probe = [&](std::initializer_list<Probe> probes) {
    RasterTarget image(60, 40, 0);
    renderWindow(top, image);
    for (const Probe& p : probes) {
      SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
      EXPECT_EQ(image.pixel(p.at), p.color);
    }
  };
  probe({{{15, 6}, 0x00FF00},    // the label
         {{25, 6}, 0x0000FF},    // the picture box over it
         {{11, 10}, 0xFF0000},   // the later windowless sibling on top of the label
         {{5, 30}, 0xFFFFFF}});  // the container
  zOrderWindowless(top, &over, 1);
  probe({{{11, 10}, 0x00FF00}});
  moveWindowless(top, &label, RECT{40, 30, 50, 35});
  probe({{{15, 6}, 0xFFFFFF}, {{45, 32}, 0x00FF00}});
  removeWindowless(top, &label);
  removeWindowless(top, &over);
  probe({{{45, 32}, 0xFFFFFF}, {{5, 11}, 0xFFFFFF}});
}
