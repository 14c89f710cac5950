#include "platform/ui/scroll_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

using namespace plat;

namespace {

// What the bar's parent heard: "code" or "code@pos" for the thumb codes.
std::vector<std::string>& heard() {
  static thread_local std::vector<std::string> v;
  return v;
}

LRESULT listenScroll(HWND h, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (msg == WM_VSCROLL || msg == WM_HSCROLL) {
    const int code = static_cast<int>(LOWORD(w));
    std::string s = std::to_string(code);
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) s += "@" + std::to_string(HIWORD(w));
    heard().push_back(s);
  }
  return DefSubclassProc(h, msg, w, l);
}

class ScrollBarTest : public ::testing::Test {
 protected:
  ScrollBarTest() {
    heard().clear();
    ui::registerScrollBarClass();
    form.Show();
    SetWindowSubclass(form.hWnd(), listenScroll, 1, 0);
    bar = CreateWindowEx(0, kScrollBarClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_VERT, 10,
                         10, 16, 200, form.hWnd());
  }
  std::vector<std::string> take() { return std::exchange(heard(), {}); }
  POINT centre(ui::ScrollPart part) const {
    const RECT r = ui::scrollBarPart(bar, part);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void setInfo(UINT mask, int min, int max, int pos, UINT page = 0) {
    SCROLLINFO si{mask, min, max, page, pos};
    SetScrollInfo(bar, SB_CTL, &si);
  }

  testing_support::UiHarness ui;
  Form form;
  HWND bar = 0;
};

TEST_F(ScrollBarTest, RangeAndPositionAreThirtyTwoBitAndClamped) {
  setInfo(SIF_RANGE | SIF_POS, 0, 100000, 70000);
  SCROLLINFO si{SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &si));
  EXPECT_EQ(si.nMax, 100000);
  EXPECT_EQ(si.nPos, 70000);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 70000);
  // A page of 10 leaves 99,991 as the last position; a lower range moves the position in.
  setInfo(SIF_PAGE | SIF_POS, 0, 0, 100000, 10);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 99991);
  SetScrollRange(bar, SB_CTL, 0, 50);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 41);
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, -5), 41);  // answers the position before
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
  // A reversed bar keeps its position between its ends.
  setInfo(SIF_RANGE | SIF_POS | SIF_PAGE, 100, 0, 150, 0);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 100);
  const RECT thumbAtMin = ui::scrollBarPart(bar, ui::ScrollPart::Thumb);
  EXPECT_EQ(thumbAtMin.top, ui::kScrollBarThickness);  // the minimum is at the top
  SetScrollPos(bar, SB_CTL, 0);
  EXPECT_EQ(ui::scrollBarPart(bar, ui::ScrollPart::Thumb).bottom, 200 - ui::kScrollBarThickness);
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsAfter350AndEvery50Milliseconds) {
  setInfo(SIF_RANGE, 0, 100, 0);
  const POINT down = centre(ui::ScrollPart::DownArrow);
  ui.moveTo(bar, down.x, down.y);
  ui.press(bar, vbLeftButton, down.x, down.y);
  EXPECT_EQ(take(), std::vector<std::string>{"1"});
  ui.advance(349);
  EXPECT_TRUE(take().empty());
  ui.advance(1);
  EXPECT_EQ(take(), std::vector<std::string>{"1"});
  ui.advance(49);
  EXPECT_TRUE(take().empty());
  ui.advance(1);
  EXPECT_EQ(take(), std::vector<std::string>{"1"});
  ui.advance(100);
  EXPECT_EQ(take(), (std::vector<std::string>{"1", "1"}));
  ui.release(bar, vbLeftButton, down.x, down.y);
  EXPECT_EQ(take(), std::vector<std::string>{"8"});
  ui.advance(500);
  EXPECT_TRUE(take().empty());
}

TEST_F(ScrollBarTest, TrackPressPagesUntilTheThumbReachesTheCursor) {
  setInfo(SIF_RANGE | SIF_POS, 0, 10, 0);
  const RECT track = ui::scrollBarPart(bar, ui::ScrollPart::PageDown);
  const POINT at{8, track.top + 40};
  ui.moveTo(bar, at.x, at.y);
  ui.press(bar, vbLeftButton, at.x, at.y);
  EXPECT_EQ(take(), std::vector<std::string>{"3"});
  SetScrollPos(bar, SB_CTL, 10);  // the thumb now covers the end of the track
  ui.advance(400);
  EXPECT_TRUE(take().empty());
  ui.release(bar, vbLeftButton, at.x, at.y);
  EXPECT_EQ(take(), std::vector<std::string>{"8"});
}

TEST_F(ScrollBarTest, ThumbDragSendsTrackPositionsThenThePositionAndEnd) {
  setInfo(SIF_RANGE | SIF_POS, 0, 152, 0);
  const POINT thumb = centre(ui::ScrollPart::Thumb);
  ui.moveTo(bar, thumb.x, thumb.y);
  ui.press(bar, vbLeftButton, thumb.x, thumb.y);
  ui.moveTo(bar, thumb.x, thumb.y + 10);
  ui.moveTo(bar, thumb.x, thumb.y + 20);
  SCROLLINFO si{SIF_TRACKPOS | SIF_POS};
  GetScrollInfo(bar, SB_CTL, &si);
  EXPECT_EQ(si.nTrackPos, 20);  // a track of 152 pixels less the thumb: one position a pixel
  EXPECT_EQ(si.nPos, 0);        // the owner has not moved it
  ui.release(bar, vbLeftButton, thumb.x, thumb.y + 20);
  EXPECT_EQ(take(), (std::vector<std::string>{"5@10", "5@20", "4@20", "8"}));
}

TEST_F(ScrollBarTest, PositionsBeyond16BitsTravelWholeThroughGetScrollInfo) {
  setInfo(SIF_RANGE | SIF_POS, 0, 1520000, 0);
  const POINT thumb = centre(ui::ScrollPart::Thumb);
  ui.moveTo(bar, thumb.x, thumb.y);
  ui.press(bar, vbLeftButton, thumb.x, thumb.y);
  ui.moveTo(bar, thumb.x, thumb.y + 10);
  SCROLLINFO si{SIF_TRACKPOS};
  GetScrollInfo(bar, SB_CTL, &si);
  EXPECT_EQ(si.nTrackPos, 100000);
  ui.release(bar, vbLeftButton, thumb.x, thumb.y + 10);
  EXPECT_EQ(take(), (std::vector<std::string>{"5@" + std::to_string(100000 & 0xFFFF),
                                              "4@" + std::to_string(100000 & 0xFFFF), "8"}));
}

TEST_F(ScrollBarTest, KeysScrollWhileFocused) {
  setInfo(SIF_RANGE, 0, 100, 0);
  SetFocus(bar);
  const std::pair<int, const char*> keys[] = {{VK_DOWN, "1"},  {VK_UP, "0"},   {VK_NEXT, "3"},
                                              {VK_PRIOR, "2"}, {VK_HOME, "6"}, {VK_END, "7"}};
  for (const auto& [vk, code] : keys) {
    ui.key(vk);
    EXPECT_EQ(take(), (std::vector<std::string>{code, "8"})) << vk;
  }
}

TEST_F(ScrollBarTest, PaintsArrowsAndThumbInTheClassicLook) {
  setInfo(SIF_RANGE | SIF_POS, 0, 10, 5);
  const Canvas* list = ui.displayList(bar);
  ASSERT_NE(list, nullptr);
  // The arrows and the thumb are filled with the face colour.
  for (ui::ScrollPart part :
       {ui::ScrollPart::UpArrow, ui::ScrollPart::Thumb, ui::ScrollPart::DownArrow}) {
    const RECT r = ui::scrollBarPart(bar, part);
    EXPECT_TRUE(std::any_of(list->ops().begin(), list->ops().end(), [&](const DrawOp& op) {
      return op.kind == OpKind::FillRect && op.rect == r &&
             op.color == resolveColor(ui::kFaceColor);
    })) << static_cast<int>(part);
  }
  EnableWindow(bar, false);
  ui.pump();
  EXPECT_EQ(ui::scrollBarPart(bar, ui::ScrollPart::Thumb).bottom -
                ui::scrollBarPart(bar, ui::ScrollPart::Thumb).top,
            0);  // a disabled bar shows no thumb
}

}  // namespace

namespace {

struct Heard {
  HWND from;
  std::string what;
};
std::vector<Heard>& heardByWindow() {
  static thread_local std::vector<Heard> v;
  return v;
}
LRESULT listenOwnScroll(HWND h, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (msg == WM_VSCROLL)
    heardByWindow().push_back({static_cast<HWND>(l), std::to_string(LOWORD(w))});
  return DefSubclassProc(h, msg, w, l);
}

TEST_F(ScrollBarTest, AWindowsOwnScrollBarTakesItsRoomAndSendsWmVscrollToTheWindow) {
  heardByWindow().clear();
  // The form's own window carries the bar (a form's procedure serves it, as a user control's).
  const HWND w = form.hWnd();
  RECT before;
  GetClientRect(w, &before);
  ASSERT_TRUE(ShowScrollBar(w, SB_VERT, true));
  RECT after;
  GetClientRect(w, &after);
  EXPECT_EQ(after.right, before.right - ui::kScrollBarThickness);
  SCROLLINFO si{SIF_RANGE | SIF_POS, 0, 100000, 0, 70000};
  EXPECT_EQ(SetScrollInfo(w, SB_VERT, &si), 70000);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 70000);
  SetWindowSubclass(w, listenOwnScroll, 2, 0);
  const RECT down = ui::scrollBarPart(w, ui::ScrollPart::DownArrow, SB_VERT);
  EXPECT_EQ(down.left, after.right);
  const int x = (down.left + down.right) / 2, y = (down.top + down.bottom) / 2;
  ui.moveTo(w, x, y);
  ui.press(w, vbLeftButton, x, y);
  ui.advance(360);  // held: it repeats once
  ui.release(w, vbLeftButton, x, y);
  ASSERT_EQ(heardByWindow().size(), 3u);
  EXPECT_EQ(heardByWindow()[0].from, 0u) << "lParam 0: the window's own bar";
  EXPECT_EQ(heardByWindow()[0].what, "1");
  EXPECT_EQ(heardByWindow()[1].what, "1");
  EXPECT_EQ(heardByWindow()[2].what, "8");
}

TEST_F(ScrollBarTest, TheRenderDrawsAChildWindowsOwnBarBesideItsClientArea) {
  // The bar control's window itself carries an own horizontal bar here: any child window can.
  const HWND child = CreateWindowEx(0, kScrollBarClass, "", WS_CHILD | WS_VISIBLE | SBS_VERT, 100,
                                    10, 60, 60, form.hWnd());
  ShowScrollBar(child, SB_HORZ, true);
  SCROLLINFO si{SIF_RANGE | SIF_POS, 0, 10, 0, 5};
  SetScrollInfo(child, SB_HORZ, &si);
  ui.pump();
  RasterTarget image(320, 240);
  renderWindow(form.hWnd(), image);
  const RECT thumb = ui::scrollBarPart(child, ui::ScrollPart::Thumb, SB_HORZ);
  EXPECT_EQ(thumb.top, 44);
  EXPECT_EQ(image.pixel(POINT{100 + (thumb.left + thumb.right) / 2, 10 + 52}),
            resolveColor(ui::kFaceColor));
}

TEST_F(ScrollBarTest, TheRenderDrawsATopLevelWindowsOwnBarsBesideItsClientArea) {
  const HWND w = form.hWnd();
  ShowScrollBar(w, SB_VERT, true);
  ShowScrollBar(w, SB_HORZ, true);
  SCROLLINFO si{SIF_RANGE | SIF_POS, 0, 10, 0, 0};
  SetScrollInfo(w, SB_VERT, &si);
  RECT client;
  GetClientRect(w, &client);
  ui.pump();
  RasterTarget image(client.right + ui::kScrollBarThickness,
                     client.bottom + ui::kScrollBarThickness);
  renderWindow(w, image);
  // The vertical bar's up arrow and thumb at the top of the strip right of the client area.
  const RECT thumb = ui::scrollBarPart(w, ui::ScrollPart::Thumb, SB_VERT);
  EXPECT_EQ(thumb.left, client.right);
  EXPECT_EQ(image.pixel(POINT{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2}),
            resolveColor(ui::kFaceColor));
  const RECT up = ui::scrollBarPart(w, ui::ScrollPart::UpArrow, SB_VERT);
  EXPECT_NE(image.pixel(POINT{(up.left + up.right) / 2, (up.top + up.bottom) / 2}), 0xFFFFFFu);
  EXPECT_NE(image.pixel(POINT{client.right / 2, client.bottom + 8}), 0xFFFFFFu)
      << "the horizontal bar below";
  // The harness's picture takes the bars in.
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/form.png";
  ui.renderPng(w, path);
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const PictureRead png = readPng(bytes);
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.image.width, client.right + ui::kScrollBarThickness);
  EXPECT_EQ(png.image.height, client.bottom + ui::kScrollBarThickness);
}

}  // namespace

namespace {

TEST_F(ScrollBarTest, AnOwnBarSetWithDisableNoScrollWhileItCannotScrollIsDisabled) {
  const HWND w = form.hWnd();
  ShowScrollBar(w, SB_VERT, true);
  const auto thumbLength = [&] {
    const RECT t = ui::scrollBarPart(w, ui::ScrollPart::Thumb, SB_VERT);
    return t.bottom - t.top;
  };
  const auto pressDown = [&] {
    heardByWindow().clear();
    const RECT down = ui::scrollBarPart(w, ui::ScrollPart::DownArrow, SB_VERT);
    const int x = (down.left + down.right) / 2, y = (down.top + down.bottom) / 2;
    ui.moveTo(w, x, y);
    ui.click(w, vbLeftButton, x, y);
    return heardByWindow().size();
  };
  SetWindowSubclass(w, listenOwnScroll, 3, 0);
  struct Case {
    UINT mask;
    std::int32_t max;
    UINT page;
    bool enabled;
  };
  const Case cases[] = {
      {SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 10, 20, false},  // the page covers the range
      {SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 0, false},    // a range of one position
      {SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 100, 20, true},  // room to scroll
      {SIF_RANGE | SIF_PAGE, 10, 20, true},                         // no flag: as before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    const SCROLLINFO si{c.mask, 0, c.max, c.page, 0};
    SetScrollInfo(w, SB_VERT, &si);
    ui.pump();
    EXPECT_TRUE(GetWindowLongPtr(w, GWL_STYLE) & WS_VSCROLL) << "shown either way";
    EXPECT_EQ(pressDown() > 0, c.enabled);
    if (!c.enabled) EXPECT_EQ(thumbLength(), 0);
  }
  // A position set with the flag while it cannot scroll keeps it disabled.
  const SCROLLINFO covered{SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 10, 20, 0};
  SetScrollInfo(w, SB_VERT, &covered);
  const SCROLLINFO pos{SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 3};
  SetScrollInfo(w, SB_VERT, &pos);
  EXPECT_EQ(pressDown(), 0u);
}

}  // namespace
