// The window scroll bars of cStdScrollBar on a shown form of the window layer, driven through
// the harness: the lets, the moves by code and by the user, the subclassing and its end.
#include "sdkmodules/support/std_scroll_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/raster_target.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "testing/recording_window.h"
#include "testing/ui_harness.h"

namespace {

using SdkModuleSupport::cStdScrollBar;
namespace ui = plat::ui;

// The events as "VChange 3", in order.
class HeardEvents final : public SdkModuleSupport::StdScrollBarEvents {
 public:
  void HChange(std::int32_t p) override { lines.push_back("HChange " + std::to_string(p)); }
  void HScroll(std::int32_t p) override { lines.push_back("HScroll " + std::to_string(p)); }
  void VChange(std::int32_t p) override { lines.push_back("VChange " + std::to_string(p)); }
  void VScroll(std::int32_t p) override { lines.push_back("VScroll " + std::to_string(p)); }
  std::vector<std::string> take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};

class StdScrollBarTest : public ::testing::Test {
 protected:
  StdScrollBarTest() {
    form.Move(0, 0, 400 * 15, 300 * 15);
    form.Show();
    ui.pump();
    bars = std::make_unique<cStdScrollBar>();
    bars->Events(&heard);
    bars->SubClass(window());
  }
  plat::HWND window() { return form.hWnd(); }
  plat::SCROLLINFO info(int bar) {
    plat::SCROLLINFO si;
    si.fMask = plat::SIF_ALL;
    plat::GetScrollInfo(window(), bar, &si);
    return si;
  }
  void send(plat::UINT msg, int code) { plat::SendMessage(window(), msg, code, 0); }
  plat::POINT middleOf(ui::ScrollPart part, int bar = plat::SB_VERT) {
    const plat::RECT r = ui::scrollBarPart(window(), part, bar);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void clickPart(ui::ScrollPart part) {
    const plat::POINT p = middleOf(part);
    ui.moveTo(window(), p.x, p.y);
    ui.click(window(), plat::vbLeftButton, p.x, p.y);
  }
  // The vertical bar with the range 3 to 600, a page of 100 and a step of 10.
  void verticalBar() {
    bars->VScroll(true);
    bars->VMin(3);
    bars->VMax(600);
    bars->VPage(100);
    bars->VSmallChange(10);
    ui.pump();
  }
  // The colour of the up arrow's point, as the window renders.
  plat::COLORREF upArrowInk() {
    ui.pump();
    plat::RECT client;
    plat::GetClientRect(window(), &client);
    plat::RasterTarget image(client.right + ui::kScrollBarThickness,
                             client.bottom + ui::kScrollBarThickness);
    plat::renderWindow(window(), image);
    return image.pixel(middleOf(ui::ScrollPart::UpArrow));
  }

  testing_support::UiHarness ui;
  plat::Form form;
  HeardEvents heard;
  std::unique_ptr<cStdScrollBar> bars;
};

TEST_F(StdScrollBarTest, ARangeLetSendsBothEndsKeepingTheOtherEnd) {
  bars->VMin(3);
  bars->VMax(600);
  EXPECT_EQ(info(plat::SB_VERT).nMin, 3);
  EXPECT_EQ(info(plat::SB_VERT).nMax, 600);
  EXPECT_EQ(bars->VMin(), 3);
  EXPECT_EQ(bars->VMax(), 600);
  // The other order, on the other bar: the maximum first, then the minimum keeps it.
  bars->HMax(250);
  bars->HMin(-20);
  EXPECT_EQ(info(plat::SB_HORZ).nMin, -20);
  EXPECT_EQ(info(plat::SB_HORZ).nMax, 250);
  bars->HPage(30);
  bars->HPos(500);
  EXPECT_EQ(bars->HPage(), 30);
  EXPECT_EQ(bars->HPos(), 221) << "the window keeps the position within the range less the page";
  EXPECT_EQ(info(plat::SB_VERT).nMin, 3) << "the vertical bar kept its range";
}

TEST_F(StdScrollBarTest, EachScrollCodeMovesFromWhatTheWindowHoldsAndRaisesItsEvent) {
  verticalBar();
  bars->HScroll(true);
  bars->HMax(50);
  bars->HPage(10);
  struct Case {
    plat::UINT msg;
    int startAt;
    int code;
    const char* event;
  };
  const Case cases[] = {
      {plat::WM_VSCROLL, 200, plat::SB_LINEDOWN, "VChange 210"},
      {plat::WM_VSCROLL, 200, plat::SB_LINEUP, "VChange 190"},
      {plat::WM_VSCROLL, 200, plat::SB_PAGEDOWN, "VChange 300"},
      {plat::WM_VSCROLL, 200, plat::SB_PAGEUP, "VChange 100"},
      {plat::WM_VSCROLL, 200, plat::SB_TOP, "VChange 3"},
      {plat::WM_VSCROLL, 200, plat::SB_BOTTOM, "VChange 501"},  // the maximum less the page
      {plat::WM_VSCROLL, 4, plat::SB_LINEUP, "VChange 3"},      // clamped at the minimum
      {plat::WM_VSCROLL, 450, plat::SB_PAGEDOWN, "VChange 501"},
      {plat::WM_VSCROLL, 200, plat::SB_THUMBTRACK, "VScroll 200"},
      {plat::WM_HSCROLL, 5, plat::SB_LINEDOWN, "HChange 6"},
      {plat::WM_HSCROLL, 5, plat::SB_BOTTOM, "HChange 41"},
      {plat::WM_HSCROLL, 5, plat::SB_THUMBPOSITION, "HScroll 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    const int bar = c.msg == plat::WM_VSCROLL ? plat::SB_VERT : plat::SB_HORZ;
    plat::SCROLLINFO at{plat::SIF_POS, 0, 0, 0, c.startAt};
    plat::SetScrollInfo(window(), bar, &at);  // moved behind the object's back
    EXPECT_EQ(plat::SendMessage(window(), c.msg, c.code, 0), 0);
    EXPECT_EQ(heard.take(), std::vector<std::string>{c.event});
    const std::string shown = std::to_string(info(bar).nPos);
    EXPECT_NE(std::string(c.event).find(" " + shown), std::string::npos) << shown;
  }
  send(plat::WM_VSCROLL, plat::SB_ENDSCROLL);
  EXPECT_TRUE(heard.take().empty()) << "the end of a move is the previous procedure's";
}

TEST_F(StdScrollBarTest, AnArrowClickedBelowTheMinimumIsClampedAndReportedClamped) {
  verticalBar();
  bars->VPos(8);
  clickPart(ui::ScrollPart::UpArrow);
  EXPECT_EQ(heard.take(), std::vector<std::string>{"VChange 3"});
  EXPECT_EQ(bars->VPos(), 3);
}

TEST_F(StdScrollBarTest, TheDisableFlagKeepsABarThatCannotScrollVisibleAndGrey) {
  verticalBar();
  const plat::COLORREF active = upArrowInk();
  EXPECT_EQ(active, plat::resolveColor(ui::kButtonTextColor));
  bars->VDisableNoScroll(true);
  bars->VPage(1000);  // the page covers the whole range
  EXPECT_TRUE(plat::GetWindowLongPtr(window(), plat::GWL_STYLE) & plat::WS_VSCROLL);
  EXPECT_EQ(upArrowInk(), plat::resolveColor(ui::kGrayTextColor));
  const plat::RECT thumb = ui::scrollBarPart(window(), ui::ScrollPart::Thumb, plat::SB_VERT);
  EXPECT_EQ(thumb.bottom - thumb.top, 0) << "a disabled bar shows no thumb";
  clickPart(ui::ScrollPart::DownArrow);
  EXPECT_TRUE(heard.take().empty()) << "a disabled bar moves nothing";
  // Room to scroll again: enabled.
  bars->VPage(50);
  EXPECT_EQ(upArrowInk(), active);
  // Without the flag the same page leaves the bar as the window layer keeps it: enabled.
  bars->VDisableNoScroll(false);
  bars->VPage(1000);
  EXPECT_EQ(upArrowInk(), active);
}

TEST_F(StdScrollBarTest, ShowingBothBarsGivesEachItsRangePageAndStepAndKeepsThemWhenFull) {
  bars->ShowBars({3, 600, 100, 10}, {-5, 50, 60, 4});
  ui.pump();
  const auto style = plat::GetWindowLongPtr(window(), plat::GWL_STYLE);
  EXPECT_TRUE(style & plat::WS_VSCROLL);
  EXPECT_TRUE(style & plat::WS_HSCROLL) << "a page over the whole range still shows its bar";
  struct Case {
    int bar;
    int min, max, page;
    plat::UINT msg;
    const char* afterLineDown;
  };
  const Case cases[] = {
      {plat::SB_VERT, 3, 600, 100, plat::WM_VSCROLL, "VChange 13"},
      // The page covers the range: the bar is grey and a line down moves nothing.
      {plat::SB_HORZ, -5, 50, 60, plat::WM_HSCROLL, "HChange -5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterLineDown);
    const plat::SCROLLINFO si = info(c.bar);
    EXPECT_EQ(si.nMin, c.min);
    EXPECT_EQ(si.nMax, c.max);
    EXPECT_EQ(static_cast<int>(si.nPage), c.page);
    send(c.msg, plat::SB_LINEDOWN);
    EXPECT_EQ(heard.take(), std::vector<std::string>{c.afterLineDown});
  }
  EXPECT_EQ(upArrowInk(), plat::resolveColor(ui::kButtonTextColor))
      << "the vertical bar can scroll";
}

TEST_F(StdScrollBarTest, ShowingOrHidingTheValueItHasDoesNothing) {
  const auto shown = [&] {
    return (plat::GetWindowLongPtr(window(), plat::GWL_STYLE) & plat::WS_HSCROLL) != 0;
  };
  bars->HScroll(true);
  EXPECT_TRUE(shown());
  plat::ShowScrollBar(window(), plat::SB_HORZ, false);  // hidden behind the object's back
  bars->HScroll(true);
  EXPECT_FALSE(shown()) << "the object had the value: nothing sent";
  bars->HScroll(false);
  bars->HScroll(true);
  EXPECT_TRUE(shown());
}

TEST_F(StdScrollBarTest, SubclassingTwiceSubclassesOnce) {
  const plat::WNDPROC procedure = plat::GetWindowProc(window());
  EXPECT_EQ(procedure, &SdkModuleSupport::MStdScrollBar::WindowProc);
  bars->SubClass(window());
  cStdScrollBar other;
  HeardEvents otherHeard;
  other.Events(&otherHeard);
  other.SubClass(window());
  EXPECT_EQ(other.Window(), 0u) << "a window that carries the property is left alone";
  EXPECT_EQ(plat::GetWindowProc(window()), procedure);
  verticalBar();
  send(plat::WM_VSCROLL, plat::SB_LINEDOWN);
  EXPECT_EQ(heard.take(), std::vector<std::string>{"VChange 13"}) << "one move, once";
  EXPECT_TRUE(otherHeard.take().empty());
  other.SubClass(0);
  other.SubClass(12345);
  EXPECT_EQ(other.Window(), 0u) << "no window: nothing";
}

TEST_F(StdScrollBarTest, DraggingTheThumbRaisesScrollEventsAndOneMoreAtTheRelease) {
  verticalBar();
  const plat::POINT from = middleOf(ui::ScrollPart::Thumb);
  const plat::RECT track = ui::scrollBarPart(window(), ui::ScrollPart::PageDown, plat::SB_VERT);
  ui.moveTo(window(), from.x, from.y);
  ui.press(window(), plat::vbLeftButton, from.x, from.y);
  ui.moveTo(window(), from.x, from.y + 30);
  ui.moveTo(window(), from.x, (track.top + track.bottom) / 2);
  ui.release(window(), plat::vbLeftButton, from.x, (track.top + track.bottom) / 2);
  const std::vector<std::string> events = heard.take();
  ASSERT_EQ(events.size(), 3u) << "two moves, then the release";
  for (const std::string& e : events) EXPECT_EQ(e.rfind("VScroll ", 0), 0u) << e;
  EXPECT_EQ(events[1], events[2]) << "the release reports where the thumb was let go";
  EXPECT_LT(std::stoi(events[0].substr(8)), std::stoi(events[1].substr(8)));
  EXPECT_EQ("VScroll " + std::to_string(bars->VPos()), events.back());
}

TEST_F(StdScrollBarTest, TheObjectsEndGivesTheWindowItsProcedureBack) {
  verticalBar();
  bars.reset();
  EXPECT_NE(plat::GetWindowProc(window()), &SdkModuleSupport::MStdScrollBar::WindowProc);
  EXPECT_EQ(plat::GetProp(window(), "nvStdScroll"), 0);
  const int before = info(plat::SB_VERT).nPos;
  send(plat::WM_VSCROLL, plat::SB_LINEDOWN);
  EXPECT_EQ(info(plat::SB_VERT).nPos, before) << "the form's own procedure moves nothing";
  // A new object may take the window again.
  cStdScrollBar again;
  again.Events(&heard);
  again.SubClass(window());
  send(plat::WM_VSCROLL, plat::SB_LINEDOWN);
  EXPECT_EQ(heard.take(), std::vector<std::string>{"VChange " + std::to_string(before + 1)});
}

// A window of a class of its own whose procedure records what reaches it, and a subclass that
// comes after the object's and passes everything on.
plat::WNDPROC& laterPrevious() {
  static thread_local plat::WNDPROC p = nullptr;
  return p;
}
plat::LRESULT laterSubclass(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  return plat::CallWindowProc(laterPrevious(), h, m, w, l);
}
plat::LRESULT recordingScrolls(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if (m == plat::WM_VSCROLL) testing_support::got().push_back({h, m, w});
  return testing_support::recordingProc(h, m, w, l);
}

class StdScrollBarEndTest : public testing_support::RecordingWindows {
 protected:
  plat::HWND recorder() {
    static const plat::ATOM atom = plat::RegisterClass({"StdScrollBarRecorder", recordingScrolls});
    EXPECT_NE(atom, 0);
    const plat::HWND h =
        plat::CreateWindowEx(0, "StdScrollBarRecorder", "", plat::WS_POPUP, 0, 0, 100, 100, 0);
    windows_.push_back(h);
    return h;
  }
};

TEST_F(StdScrollBarEndTest, AnObjectGoneBeforeItsWindowLeavesItsMessagesToThePreviousProcedure) {
  const plat::HWND h = recorder();
  HeardEvents heard;
  {
    cStdScrollBar bars;
    bars.Events(&heard);
    bars.SubClass(h);
    plat::SendMessage(h, plat::WM_VSCROLL, plat::SB_LINEDOWN, 0);
    EXPECT_EQ(heard.take().size(), 1u);
    EXPECT_TRUE(testing_support::got().empty()) << "the object took the move";
    // A later subclass on top, which passes everything on to the object's procedure.
    laterPrevious() = plat::SetWindowProc(h, &laterSubclass);
  }
  EXPECT_EQ(plat::GetWindowProc(h), &laterSubclass) << "the later subclass stays";
  plat::SendMessage(h, plat::WM_VSCROLL, plat::SB_LINEDOWN, 0);
  plat::SendMessage(h, plat::WM_USER, 7, 0);
  EXPECT_TRUE(heard.take().empty());
  EXPECT_EQ(testing_support::got(),
            (std::vector<testing_support::Got>{{h, plat::WM_VSCROLL, plat::SB_LINEDOWN},
                                               {h, plat::WM_USER, 7}}))
      << "the procedure the object replaced got both";
  // The window goes with its entry; a new window is no business of the gone object.
  plat::DestroyWindow(h);
  windows_.clear();
}

TEST_F(StdScrollBarEndTest, AWindowDestroyedFirstLeavesTheObjectWithNoWindow) {
  const plat::HWND h = recorder();
  windows_.clear();
  cStdScrollBar bars;
  bars.SubClass(h);
  EXPECT_EQ(bars.Window(), h);
  plat::DestroyWindow(h);
  EXPECT_EQ(bars.Window(), 0u);
  bars.VPos(5);  // no window: nothing to set, nothing to reach
  EXPECT_EQ(bars.VPos(), 0);
}

}  // namespace
