// The tooltips of a display row: the tracking tip a control places itself, the hover tips over
// the label and the state icon on the manual clock, the texts they show, how a tip is kept on
// the screen, and how a row hands its pointer and timer messages to its two hover tips.
#include "guifw/base/display_tooltips.h"

#include "guifw/base/tests/row_fixture.h"
#include "platform/ui/system_values.h"
#include "testing/hover_tooltip_probe.h"

namespace {

using namespace guifw_row_testing;
using GuiFrameworkBase::CHoverToolTip;
using GuiFrameworkBase::CTKToolTipCtrl;
using GuiFrameworkBase::HoverToolTipProbe;
using GuiFrameworkBase::MoveIntoDesktop;

plat::RECT screenRect(plat::HWND h) {
  plat::RECT r;
  plat::GetWindowRect(h, &r);
  return r;
}
plat::POINT topLeft(plat::HWND h) {
  const plat::RECT r = screenRect(h);
  return plat::POINT{r.left, r.top};
}

// A shown host at (100, 100) with an owner child of 60 x 20 at (10, 10); the host routes its
// pointer and timer messages to the hover tip under test.
CHoverToolTip* routedTip = nullptr;
plat::LRESULT tipHostProc(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l) {
  if (routedTip && (msg == plat::WM_MOUSEMOVE || msg == plat::WM_TIMER)) {
    bool handled = true;
    routedTip->OnPointer(msg, w, l, handled);
    EXPECT_FALSE(handled) << "the handled flag is always cleared";
  }
  return plat::DefWindowProc(h, msg, w, l);
}

class HoverTip : public ::testing::Test {
 protected:
  HoverTip() {
    static const plat::ATOM atom = plat::RegisterClass({"GuiFrameworkTipHost", &tipHostProc});
    (void)atom;
    host = plat::CreateWindowEx(0, "GuiFrameworkTipHost", "", plat::WS_POPUP | plat::WS_VISIBLE,
                                100, 100, 200, 100, 0);
    owner = plat::CreateWindowEx(0, plat::kStaticClass, "", plat::WS_CHILD | plat::WS_VISIBLE, 10,
                                 10, 60, 20, host);
    tip.Attach(owner, host);
    routedTip = &tip;
    ui.moveToScreen(5, 5);
  }
  ~HoverTip() override {
    routedTip = nullptr;
    tip.Detach();
    plat::DestroyWindow(host);
  }
  // The screen point of the owner's client point.
  static plat::POINT at(int x, int y) { return plat::POINT{110 + x, 110 + y}; }
  bool showing() const { return plat::IsWindowVisible(tip.window()); }

  FixedMetric metric_;
  testing_support::UiHarness ui;
  plat::HWND host = 0;
  plat::HWND owner = 0;
  CHoverToolTip tip{GuiFrameworkBase::kLabelTooltipTimer};
};

TEST_F(HoverTip, ItOpensAtTheSecondRestingTickBelowThePointerAndClosesWhenThePointerLeaves) {
  tip.SetTooltipText("Level of the tank");
  EXPECT_EQ(plat::GetWindowText(tip.window()), "") << "attached, hidden";
  ui.moveToScreen(at(20, 5));
  EXPECT_EQ(HoverToolTipProbe::runningTimer(tip), GuiFrameworkBase::kLabelTooltipTimer)
      << "the timer starts";
  ui.advance(250);
  EXPECT_EQ(HoverToolTipProbe::restCount(tip), 0) << "the first tick takes the position";
  ui.advance(250);
  EXPECT_EQ(HoverToolTipProbe::restCount(tip), 1);
  EXPECT_FALSE(showing()) << "not after 500 ms";
  ui.advance(250);
  EXPECT_TRUE(HoverToolTipProbe::shown(tip));
  ASSERT_TRUE(showing());
  EXPECT_EQ(plat::GetWindowText(tip.window()), "Level of the tank");
  EXPECT_EQ(topLeft(tip.window()), (plat::POINT{130, 140})) << "25 pixels below the pointer";
  ui.advance(1000);
  EXPECT_TRUE(showing()) << "it stays while the pointer rests";
  EXPECT_EQ(HoverToolTipProbe::runningTimer(tip), GuiFrameworkBase::kLabelTooltipTimer)
      << "the timer still runs";

  ui.moveToScreen(at(80, 5));
  EXPECT_FALSE(showing()) << "the pointer left the owner";
  EXPECT_FALSE(HoverToolTipProbe::shown(tip));
  EXPECT_EQ(HoverToolTipProbe::runningTimer(tip), 0u);
  EXPECT_EQ(HoverToolTipProbe::restCount(tip), 0);
  ui.advance(1000);
  EXPECT_FALSE(showing());
}

TEST_F(HoverTip, AMoveOfOnePixelStillRestsAndTwoPixelsStartTheRestAgain) {
  struct Case {
    plat::POINT second;  // where the pointer goes after the first tick
    bool rests;
  };
  const Case cases[] = {
      {at(21, 5), true},  {at(21, 6), true},  {at(19, 4), true},
      {at(22, 5), false}, {at(20, 7), false}, {at(18, 5), false},
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.second.x) + "," + std::to_string(c.second.y);
    CHoverToolTip fresh(GuiFrameworkBase::kLabelTooltipTimer);
    fresh.Attach(owner, host);
    fresh.SetTooltipText("Tip");
    routedTip = &fresh;
    ui.moveToScreen(at(20, 5));
    ui.advance(250);
    ASSERT_EQ(HoverToolTipProbe::restCount(fresh), 0) << where;
    ui.moveToScreen(c.second);
    ui.advance(250);
    EXPECT_EQ(HoverToolTipProbe::restCount(fresh), c.rests ? 1 : 0) << where;
    ui.advance(250);
    EXPECT_EQ(HoverToolTipProbe::shown(fresh), c.rests) << where;
    ui.advance(250);
    EXPECT_TRUE(HoverToolTipProbe::shown(fresh)) << where << ": two ticks of rest after the move";
    ui.moveToScreen(at(100, 40));
    routedTip = &tip;
  }
}

TEST_F(HoverTip, ItsTextIsTheFirstTextThenTheSecondAfterABlankLine) {
  struct Case {
    const char* first;
    const char* second;
    const char* shown;
  };
  const Case cases[] = {
      {"Level", "", "Level"},
      {"", "Variable: level", "Variable: level"},
      {"Level", "Variable: level", "Level\r\n\r\nVariable: level"},
      {"Two\\nlines", "", "Two\nlines"},
  };
  for (const Case& c : cases) {
    tip.SetTooltipText(c.first);
    tip.SetSecondText(c.second);
    ui.moveToScreen(at(20, 5));
    ui.advance(750);
    ASSERT_TRUE(showing()) << c.shown;
    EXPECT_EQ(plat::GetWindowText(tip.window()), c.shown);
    ui.moveToScreen(at(100, 40));  // off the owner, on the host
  }
  tip.SetSecondText("");
  tip.SetTooltipText(std::string(9000, 'x'));
  ui.moveToScreen(at(20, 5));
  ui.advance(750);
  EXPECT_EQ(plat::GetWindowText(tip.window()).size(), GuiFrameworkBase::kMaxTipCharacters);
}

TEST_F(HoverTip, DetachedItHasNoWindowAndTakesNoMessage) {
  tip.Detach();
  EXPECT_EQ(tip.window(), 0u);
  ui.moveToScreen(at(20, 5));
  ui.advance(1000);
  EXPECT_EQ(HoverToolTipProbe::runningTimer(tip), 0u);
  EXPECT_FALSE(HoverToolTipProbe::shown(tip));
}

TEST(HoverTipText, ABackslashAndNIsALineFeedAndTwoBackslashesAreOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\\nb", "a\nb"},  {"a\\\\b", "a\\b"}, {"a\\\\nb", "a\\nb"}, {"a\\\\\\nb", "a\\\nb"},
      {"a\\xb", "a\\xb"}, {"end\\", "end\\"}, {"\\n\\n", "\n\n"},   {"", ""},
  };
  for (const auto& [text, shown] : cases)
    EXPECT_EQ(CHoverToolTip::UnescapeText(text), shown) << text;
}

class TrackingTip : public ::testing::Test {
 protected:
  TrackingTip() { owner = shownRecorder({0, 0, 100, 20}); }
  ~TrackingTip() override { plat::DestroyWindow(owner); }
  FixedMetric metric_;
  testing_support::UiHarness ui;
  plat::HWND owner = 0;
  CTKToolTipCtrl tracking;
};

TEST_F(TrackingTip, TheSameTextKeepsTheTipWhereItIsAndAnotherOpensItAnew) {
  tracking.SetToolTip(true, owner, 100, 200, "Press Enter to confirm");
  const plat::HWND first = tracking.toolTipWindow();
  ASSERT_TRUE(plat::IsWindowVisible(first));
  EXPECT_EQ(topLeft(first), (plat::POINT{100, 205})) << "5 pixels below the point";
  EXPECT_EQ(plat::GetWindowText(first), "Press Enter to confirm");
  tracking.SetToolTip(true, owner, 300, 300, "Press Enter to confirm");
  EXPECT_EQ(tracking.toolTipWindow(), first);
  EXPECT_EQ(topLeft(first), (plat::POINT{100, 205})) << "kept at the first place";
  tracking.MoveTo(120, 220);
  EXPECT_EQ(topLeft(first), (plat::POINT{120, 220})) << "moved without the shift";
  tracking.SetToolTip(true, owner, 300, 300, "Another text");
  EXPECT_FALSE(plat::IsWindow(first));
  ASSERT_TRUE(plat::IsWindowVisible(tracking.toolTipWindow()));
  EXPECT_EQ(topLeft(tracking.toolTipWindow()), (plat::POINT{300, 305}));
  const plat::HWND second = tracking.toolTipWindow();
  tracking.SetToolTip(false, 0, 0, 0, "");
  EXPECT_FALSE(plat::IsWindow(second));
  EXPECT_EQ(tracking.toolTipWindow(), 0u);
  tracking.MoveTo(1, 1);  // no tip: nothing
}

TEST_F(TrackingTip, ALongTextIsCutTo8191Characters) {
  std::string text;
  for (int i = 0; i < 8200; ++i) text += "\xC3\xA9";  // é, two bytes each
  tracking.SetToolTip(true, owner, 10, 10, text);
  EXPECT_EQ(tracking.toolTipText(), text.substr(0, 2 * GuiFrameworkBase::kMaxTipCharacters));
  EXPECT_EQ(plat::GetWindowText(tracking.toolTipWindow()), tracking.toolTipText());
}

TEST_F(TrackingTip, ATipOverNoWindowShowsNothing) {
  const plat::HWND gone = recorderWindow();
  plat::DestroyWindow(gone);
  tracking.SetToolTip(true, gone, 10, 10, "Text");
  EXPECT_FALSE(plat::IsWindowVisible(tracking.toolTipWindow()));
  tracking.SetToolTip(true, owner, 10, 10, "Text");
  EXPECT_TRUE(plat::IsWindowVisible(tracking.toolTipWindow())) << "over its owner it shows";
}

TEST_F(TrackingTip, MovedIntoTheDesktopAtEachEdgeKeepingItsSize) {
  plat::RECT desktop;
  plat::GetClientRect(plat::GetDesktopWindow(), &desktop);
  ASSERT_EQ(desktop, (plat::RECT{0, 0, 1024, 768}));
  struct Case {
    plat::RECT window;
    plat::POINT moved;
  };
  const Case cases[] = {
      {{900, 100, 1100, 150}, {824, 100}},  // beyond the right edge
      {{100, 740, 300, 790}, {100, 718}},   // below the bottom
      {{-30, 100, 170, 150}, {0, 100}},     // left of the screen
      {{100, -20, 300, 30}, {100, 0}},      // above it
      {{950, 750, 1150, 800}, {824, 718}},
      {{50, 50, 2050, 1050}, {0, 0}},  // larger than the screen: its top and left edges
      {{10, 10, 210, 60}, {10, 10}},
  };
  const plat::HWND window = recorderWindow();
  for (const Case& c : cases) {
    plat::MoveWindow(window, c.window.left, c.window.top, c.window.width(), c.window.height());
    MoveIntoDesktop(window);
    const plat::RECT r = screenRect(window);
    EXPECT_EQ((plat::POINT{r.left, r.top}), c.moved) << c.window.left << "," << c.window.top;
    EXPECT_EQ((plat::SIZE{r.width(), r.height()}),
              (plat::SIZE{c.window.width(), c.window.height()}));
  }
  plat::DestroyWindow(window);
  // A tracking tip opened at the right edge ends on the screen.
  tracking.SetToolTip(true, owner, 1020, 100, "Press Enter to confirm");
  const plat::RECT tip = screenRect(tracking.toolTipWindow());
  EXPECT_EQ(tip.right, 1024);
  EXPECT_EQ(tip.top, 105);
}

class RowTooltips : public RowFixture {};

TEST_F(RowTooltips, TheRowHandsPointerAndTimerMessagesToTheTipOverWhichThePointerIs) {
  TestRowControl& row = addRow("Row", {20, 20, 260, 43});
  row.labelLink.SetText("Level: ");
  ui.pump();
  row.m_labelTooltip.SetTooltipText("Label tip");
  row.m_stateTooltip.SetTooltipText("State tip");
  const plat::HWND label = row.item(kLabelItem), icon = row.item(kIconItem);
  ui.moveTo(label, 3, 3);
  EXPECT_EQ(HoverToolTipProbe::runningTimer(row.m_labelTooltip),
            GuiFrameworkBase::kLabelTooltipTimer);
  EXPECT_EQ(HoverToolTipProbe::runningTimer(row.m_stateTooltip), 0u);
  ui.advance(750);
  EXPECT_TRUE(HoverToolTipProbe::shown(row.m_labelTooltip));
  EXPECT_EQ(plat::GetWindowText(row.m_labelTooltip.window()), "Label tip");

  ui.moveTo(icon, 8, 8);
  EXPECT_EQ(HoverToolTipProbe::runningTimer(row.m_stateTooltip),
            GuiFrameworkBase::kStateTooltipTimer);
  ui.advance(250);
  EXPECT_FALSE(HoverToolTipProbe::shown(row.m_labelTooltip))
      << "the label's own tick saw the pointer leave";
  ui.advance(500);
  EXPECT_TRUE(HoverToolTipProbe::shown(row.m_stateTooltip));

  // A timer of another identifier reaches neither tip and leaves the handled flag alone.
  ui.moveTo(row.item(kValueItem), 3, 3);
  for (bool preset : {true, false}) {
    bool handled = preset;
    EXPECT_EQ(row.OnToolTipMessage(plat::WM_TIMER, 4002, 0, handled), 0);
    EXPECT_EQ(handled, preset);
    handled = preset;
    row.OnToolTipMessage(plat::WM_MOUSEMOVE, 0, 0, handled);
    EXPECT_EQ(handled, preset) << "over neither owner";
  }
  EXPECT_TRUE(HoverToolTipProbe::shown(row.m_stateTooltip)) << "no message of its own yet";
  bool handled = true;
  row.OnToolTipMessage(plat::WM_TIMER, GuiFrameworkBase::kStateTooltipTimer, 0, handled);
  EXPECT_FALSE(handled);
  EXPECT_FALSE(HoverToolTipProbe::shown(row.m_stateTooltip))
      << "its own timer saw the pointer gone";
}

}  // namespace
