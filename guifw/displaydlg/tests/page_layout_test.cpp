// The page's geometry: columns from what the controls measure, empty fields and new columns,
// the cap of the value-and-unit width, the scroll bars and the messages and keys that scroll.
#include "guifw/displaydlg/tests/display_dialog_probe.h"
#include "guifw/displaydlg/tests/page_fixture.h"
#include "platform/ui/input_router.h"
#include "platform/ui/scroll_bar.h"

namespace {

using namespace display_dialog_testing;

class PageLayout : public PageFixture {};

TEST_F(PageLayout, TwoRowsShareLabelAndValueColumns) {
  script().measures["a"] = {40, 100, 20, 20};
  script().measures["b"] = {60, 80, 0, 20};
  page({{"a"}, {"b"}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(script().callsOf("a", "SetLayout").back(), "a SetLayout 60 100 20");
  EXPECT_EQ(script().callsOf("b", "SetLayout").back(), "b SetLayout 60 125 0");
  const plat::RECT a = rectOf("a"), b = rectOf("b");
  EXPECT_EQ(a.right - a.left, 231);
  EXPECT_EQ(b.right - b.left, 231);
  EXPECT_EQ(a.left, 5);
  EXPECT_EQ(a.top, 10);
  EXPECT_EQ(b.top, 30);
}

TEST_F(PageLayout, AHeadlineAfterTheRowsWidensBothColumns) {
  script().measures["a"] = {40, 100, 20, 20};
  script().measures["b"] = {60, 80, 0, 20};
  script().measures["h"] = {0, 300, 0, 20};
  page({{"a"}, {"b"}, {"h", guixml::PAR_HEADLINE, 0}});
  ASSERT_FALSE(plat::failed(shown()));
  // extra = 300 - 125 - 60 - 26 = 89: both grow by 45.
  EXPECT_EQ(script().callsOf("a", "SetLayout").back(), "a SetLayout 105 145 20");
  EXPECT_EQ(script().callsOf("b", "SetLayout").back(), "b SetLayout 105 170 0");
  EXPECT_EQ(script().callsOf("h", "SetLayout").back(), "h SetLayout 105 170 0");
}

TEST_F(PageLayout, AHeadlineBeforeTheRowsWidensNothing) {
  script().measures["a"] = {40, 100, 20, 20};
  script().measures["b"] = {60, 80, 0, 20};
  script().measures["h"] = {0, 300, 0, 20};
  page({{"h", guixml::PAR_HEADLINE, 0}, {"a"}, {"b"}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(script().callsOf("a", "SetLayout").back(), "a SetLayout 60 100 20");
  EXPECT_EQ(script().callsOf("b", "SetLayout").back(), "b SetLayout 60 125 0");
  // The headline itself still gets its width: 300 - 125 - 60 - 26 = 89 more, for it alone.
  EXPECT_EQ(script().callsOf("h", "SetLayout").back(), "h SetLayout 105 170 0");
  EXPECT_EQ(rectOf("h").right - rectOf("h").left, 105 + 170 + 46);
  EXPECT_EQ(rectOf("a").right - rectOf("a").left, 60 + 125 + 46);
}

TEST_F(PageLayout, AHeadlineAloneOnItsPageGetsItsWholeWidth) {
  script().measures["h"] = {0, 300, 0, 20};
  page({{"h", guixml::PAR_HEADLINE, 0}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(script().callsOf("h", "SetLayout").back(), "h SetLayout 137 137 0");
  EXPECT_EQ(rectOf("h").right - rectOf("h").left, 137 + 137 + 46);
}

TEST_F(PageLayout, EmptyFieldsAddOneGapAndNewColumnsMoveByTheWidestEntry) {
  script().measures["a"] = {40, 100, 0, 20};
  script().measures["b"] = {40, 100, 0, 20};
  script().measures["c"] = {40, 100, 0, 20};
  script().measures["d"] = {40, 100, 0, 20};
  page({{"e0", guixml::PAR_EMPTYELEMENT, guixml::CTRL_EMPTYFIELD},
        {"a"},
        {"e1", guixml::PAR_EMPTYELEMENT, guixml::CTRL_EMPTYFIELD},
        {"e2", guixml::PAR_EMPTYELEMENT, guixml::CTRL_EMPTYFIELD},
        {"b"},
        {"n", guixml::PAR_EMPTYELEMENT, guixml::CTRL_NEWCOLUMN},
        {"e3", guixml::PAR_EMPTYELEMENT, guixml::CTRL_EMPTYFIELD},
        {"c"},
        {"d"}});
  ASSERT_FALSE(plat::failed(shown()));
  const std::int32_t E = 40 + 100 + 46;
  EXPECT_EQ(rectOf("a").top, 10);  // none at the top of a column
  EXPECT_EQ(rectOf("b").top, 40);  // 10 + 20 + one gap of 10
  EXPECT_EQ(rectOf("c").left, 5 + E + 20);
  EXPECT_EQ(rectOf("c").top, 10);  // none right after a new column
  EXPECT_EQ(rectOf("d").top, 30);
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::contentWidth(dialog()), 5 + E + 20 + E);
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::contentHeight(dialog()),
            60);  // the first column's end
}

TEST_F(PageLayout, TheMaximumValueAndUnitWidthCapsTheValueColumn) {
  struct Case {
    const char* feature;
    std::int32_t cap;
  };
  const Case cases[] = {{"100", 100}, {"12", 30}, {"abc", 30}, {"1234567890", Dialog::kUnlimited}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature);
    EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::MaxValueUnitWidthOf(c.feature, Dialog::kUnlimited),
              c.cap);
  }
  model->moduleFeatures["mod|DisplayMaxValueUnitWidth"] = "100";
  script().measures["a"] = {40, 150, 0, 20};
  script().measures["u"] = {40, 50, 120, 20};  // a unit wider than the cap
  page({{"a"}, {"u"}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::maxValueUnitWidth(dialog()), 100);
  EXPECT_EQ(script().callsOf("a", "SetLayout").back(), "a SetLayout 40 100 0");
  EXPECT_EQ(script().callsOf("u", "SetLayout").back(), "u SetLayout 40 0 120");
  EXPECT_EQ(rectOf("a").right - rectOf("a").left, 40 + 100 + 46);
}

TEST_F(PageLayout, ANarrowPageShowsTheHorizontalBarUntilItIsWideEnough) {
  for (const char* id : {"a", "b"}) script().measures[id] = {40, 100, 0, 20};
  page({{"a"}, {"n", guixml::PAR_EMPTYELEMENT, guixml::CTRL_NEWCOLUMN}, {"b"}});
  dialog({200, 300});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_TRUE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::horizontalBar(dialog()));
  EXPECT_FALSE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalBar(dialog()));
  plat::SendMessage(dialog().hWnd(), plat::WM_HSCROLL, plat::SB_LINERIGHT, 0);
  EXPECT_EQ(rectOf("a").left, 5 - 50);  // a line: a quarter of the client width
  resize({800, 300});
  EXPECT_FALSE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::horizontalBar(dialog()));
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::horizontalPosition(dialog()), 0);
  EXPECT_EQ(rectOf("a").left, 5);  // the second pass placed it unscrolled
}

// Across, an arrow moves a quarter of the client width, a page the client width, and no
// position passes the one that shows the page's right edge and the margin beside it; the wheel
// with Shift held moves a line across.
TEST_F(PageLayout, TheWidePageScrollsAcrossByLinesAndPagesUpToItsRightEdge) {
  for (const char* id : {"a", "b", "c"}) script().measures[id] = {40, 100, 0, 20};
  page({{"a"},
        {"n", guixml::PAR_EMPTYELEMENT, guixml::CTRL_NEWCOLUMN},
        {"b"},
        {"m", guixml::PAR_EMPTYELEMENT, guixml::CTRL_NEWCOLUMN},
        {"c"}});
  dialog({200, 300});
  ASSERT_FALSE(plat::failed(shown()));
  using Probe = CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe;
  const std::int32_t content = Probe::contentWidth(dialog());
  ASSERT_EQ(content, 5 + 3 * 186 + 2 * 20);
  const std::int32_t last = content + 5 - 200;  // the right edge and a margin as the left one
  const plat::HWND w = dialog().hWnd();
  plat::SCROLLINFO bar;
  bar.fMask = plat::SIF_RANGE | plat::SIF_PAGE;
  ASSERT_TRUE(plat::GetScrollInfo(w, plat::SB_HORZ, &bar));
  EXPECT_EQ(bar.nMax - static_cast<std::int32_t>(bar.nPage) + 1, last)
      << "the bar's thumb ends where the page does";
  struct Step {
    int code;
    std::int32_t track;
    std::int32_t position;
  };
  const Step steps[] = {
      {plat::SB_LINERIGHT, 0, 50},
      {plat::SB_LINERIGHT, 0, 100},
      {plat::SB_PAGERIGHT, 0, 300},
      {plat::SB_PAGERIGHT, 0, last},
      {plat::SB_LINERIGHT, 0, last},
      {plat::SB_LINELEFT, 0, (last - 50) - (last - 50) % 2},
      {plat::SB_LEFT, 0, 0},
      {plat::SB_LINELEFT, 0, 0},
      {plat::SB_THUMBTRACK, 1000, last},
      {plat::SB_PAGELEFT, 0, last - 200 - (last - 200) % 2},
      {plat::SB_RIGHT, 0, last},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.code);
    plat::SendMessage(w, plat::WM_HSCROLL,
                      static_cast<plat::WPARAM>(step.code | (step.track << 16)), 0);
    EXPECT_EQ(Probe::horizontalPosition(dialog()), step.position);
    EXPECT_EQ(rectOf("c").right, content - step.position) << "the rightmost entry";
  }
  EXPECT_EQ(rectOf("c").right, 200 - 5) << "the last position shows the page's right edge";
  dialog().MouseWheel((120 << 16) + static_cast<std::int32_t>(plat::MK_SHIFT), 0);  // left
  EXPECT_EQ(Probe::horizontalPosition(dialog()), (last - 50) - (last - 50) % 2);
  dialog().MouseWheel(-120 * 65536 + static_cast<std::int32_t>(plat::MK_SHIFT), 0);
  EXPECT_EQ(Probe::horizontalPosition(dialog()), last);
  EXPECT_EQ(Probe::verticalPosition(dialog()), 0);
}

TEST_F(PageLayout, LinesPagesKeysAndTheWheelScrollTheLongPage) {
  std::vector<Row> rows;
  for (int i = 0; i < 30; ++i) rows.push_back({"v" + std::to_string(i)});
  page(rows);
  dialog({400, 200});
  ASSERT_FALSE(plat::failed(shown()));
  ASSERT_TRUE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalBar(dialog()));
  ASSERT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::contentHeight(dialog()), 10 + 30 * 20);
  const plat::HWND w = dialog().hWnd();
  plat::RECT client;
  plat::GetClientRect(w, &client);
  const std::int32_t h = client.bottom - client.top;
  const std::int32_t step = std::max(h / 100, 1);
  const auto snapped = [&](std::int32_t p) { return p - p % step; };
  plat::SendMessage(w, plat::WM_VSCROLL, plat::SB_LINEDOWN, 0);
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalPosition(dialog()),
            snapped(h / 4));
  plat::SendMessage(w, plat::WM_VSCROLL, plat::SB_LINEUP, 0);
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalPosition(dialog()), 0);
  EXPECT_EQ(plat::SendMessage(w, plat::WM_CHAR, 0x22, 0), 1);  // Page Down
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalPosition(dialog()), snapped(h));
  plat::setKeyState(plat::VK_CONTROL, true);
  EXPECT_EQ(plat::SendMessage(w, plat::WM_CHAR, 0x28, 0), 1);  // Ctrl+Down
  plat::setKeyState(plat::VK_CONTROL, false);
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalPosition(dialog()),
            snapped(h + h / 4));
  EXPECT_EQ(plat::SendMessage(w, plat::WM_CHAR, 'a', 0), 0);
  dialog().MouseWheel(120 << 16, 0);  // towards the screen: up
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalPosition(dialog()),
            snapped(snapped(h + h / 4) - h / 4));
  plat::SendMessage(w, plat::WM_MOUSEWHEEL, static_cast<plat::WPARAM>(-120 * 65536), 0);
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalPosition(dialog()),
            snapped(h + h / 4));
  plat::SendMessage(w, plat::WM_VSCROLL, plat::SB_BOTTOM, 0);
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalPosition(dialog()),
            CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::contentHeight(dialog()) + 30 -
                h);  // the last place
  EXPECT_EQ(rectOf("v0").top,
            10 - CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalPosition(dialog()));
  // Without the vertical bar the horizontal keys and Page Down do nothing.
  plat::setKeyState(plat::VK_CONTROL, true);
  EXPECT_EQ(plat::SendMessage(w, plat::WM_CHAR, 0x27, 0), 1);
  plat::setKeyState(plat::VK_CONTROL, false);
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::horizontalPosition(dialog()), 0);
  EXPECT_EQ(plat::SendMessage(w, plat::WM_CONTEXTMENU, 0, 0), 1);
}

TEST_F(PageLayout, ASingleModulePageGivesTheModuleTheWholeWindowWithoutBars) {
  page({{"m", guixml::PAR_MODULE, guixml::CTRL_MOD_BUTTON, "Some.Module"}});
  script().measures["m"] = {0, 2000, 0, 2000};
  dialog({500, 300});
  ASSERT_FALSE(plat::failed(shown(lib::DISPLAY_SINGLE_MODULE)));
  EXPECT_FALSE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::horizontalBar(dialog()));
  EXPECT_FALSE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::verticalBar(dialog()));
  EXPECT_EQ(script().callsOf("m", "SetSize").back(), "m SetSize 500 300");
  plat::RECT r;
  plat::GetWindowRect(hosted("m")->window, &r);
  EXPECT_EQ(r.right - r.left, 500);
  EXPECT_EQ(r.bottom - r.top, 300);
}

}  // namespace
