// The echo control's window: the canvas and the window's scroll bars, the panels, the status
// area's buttons and check box panel, and the legend laid out from its texts.
#include <filesystem>

#include "sdkmodules/gwrecho/tests/gwr_echo_fixture.h"

namespace gwr_echo_tests {
namespace {

TEST_F(GwrEchoTest, ASmallControlKeepsTheLeastCanvasAndScrollsIt) {
  host(500, 400);
  EXPECT_EQ(width("picBack"), 702);
  EXPECT_EQ(height("picBack"), 588);
  const auto* bars = GwrEchoProbe::windowScrollBars(*control);
  EXPECT_TRUE(bars->HScroll());
  EXPECT_TRUE(bars->VScroll());
  // Each page is the inner size beside the other bar (16 pixels).
  EXPECT_EQ(bars->HPage(), 500 - 16);
  EXPECT_EQ(bars->VPage(), 400 - 16);
  // The panels inside the canvas: header, trend, scroll strip and status from the top.
  EXPECT_EQ(top("picStatusBack"), 588 - 119 - 1);
  EXPECT_EQ(top("picScrollBack"), 588 - 119 - 1 - 43 - 1);
  EXPECT_EQ(height("picTrendBack"), 588 - 5 - 49 - 119 - 43);
  EXPECT_EQ(width("picHeaderBack"), 700);
}

// The page a DTM window of the default size gives the module (1015 x 590 pixels) holds the
// whole canvas: the window shows no bars of its own, and the chart's scroll bar lies inside its
// strip, both its arrows to be seen.
TEST_F(GwrEchoTest, TheCanvasFitsTheDtmWindowsPageAndTheScrollBarItsStrip) {
  host(1015, 590);
  ready();
  wholeRead();
  settle();
  const auto* bars = GwrEchoProbe::windowScrollBars(*control);
  EXPECT_FALSE(bars->HScroll());
  EXPECT_FALSE(bars->VScroll());
  EXPECT_LE(top("picBack") + height("picBack"), 592) << "the canvas, set 2 down";
  EXPECT_GE(top("picStatusBack") + height("picStatusBack"), 588)
      << "the status panel at the bottom";
  EXPECT_GT(width("ctrlHScroll"), 900);
  EXPECT_LE(left("ctrlHScroll") + width("ctrlHScroll"), width("picScroll"));
  EXPECT_GE(left("ctrlHScroll"), 0);
}

TEST_F(GwrEchoTest, AControlBeyondTheLeastCanvasHidesTheBarsAndPutsTheCanvasBack) {
  host(500, 400);
  control->Controls().Move("picBack", -50, -30, width("picBack"), height("picBack"));
  form.Controls().Move("Echo", 0, 0, 900 * 15, 700 * 15);
  ui.pump();
  const auto* bars = GwrEchoProbe::windowScrollBars(*control);
  EXPECT_FALSE(bars->HScroll());
  EXPECT_FALSE(bars->VScroll());
  EXPECT_EQ(left("picBack"), 0);
  EXPECT_EQ(top("picBack"), 2);
  EXPECT_EQ(width("picBack"), 902);
  EXPECT_EQ(height("picBack"), 700);
}

TEST_F(GwrEchoTest, TheStatusAreaKeepsItsLeastWidthAndLinesTheButtonsUpFromTheRight) {
  for (const auto& [controlWidth, statusWidth] :
       {std::pair{600, 697.0}, std::pair{700, 697.0}, std::pair{1000, 1000 - 3.0}}) {
    SCOPED_TRACE(controlWidth);
    if (control) form.Controls().Remove("Echo");
    control = nullptr;
    host(controlWidth, 700);
    EXPECT_EQ(width("picStatus"), statusWidth);
    EXPECT_EQ(left("cmdComments"), statusWidth - 12 - 97);
    EXPECT_EQ(left("cmdZoomIn"), statusWidth - 2 * (12 + 97));
    EXPECT_EQ(left("cmdZoomOut"), statusWidth - 3 * (12 + 97));
    EXPECT_EQ(left("cmdRefresh"), statusWidth - 12 - 97);
    EXPECT_EQ(left("cmdSave"), statusWidth - 3 * (12 + 97));
    EXPECT_EQ(width("picProgress"), left("cmdSave") - 12 - 10);
    EXPECT_EQ(width("picChecks"), left("cmdSave") - 12 - 12);
    EXPECT_TRUE(visible("picChecks"));
  }
  module = nullptr;
}

TEST_F(GwrEchoTest, TheCheckBoxPanelHidesWhenItsRoomFallsBelowTenPixels) {
  host(700, 700);
  control->Controls().Move("cmdSave", 0, 36, 97 * 4 + 150, 22);
  control->Controls().Move("cmdPrint", 0, 36, 97, 22);
  // The status panel resized: its row laid out again.
  form.Controls().Move("Echo", 0, 0, 720 * 15, 700 * 15);
  ui.pump();
  EXPECT_LT(left("cmdSave") - 12 - left("picChecks"), 10);
  EXPECT_FALSE(visible("picChecks"));
}

TEST_F(GwrEchoTest, ALongTranslatedLegendPushesTheFollowingEntriesRight) {
  started();
  const double englishThreshold = left("lblThreshold");
  const double englishLine = property("lineThreshold", "X1").toR8();
  EXPECT_EQ(left("lblThreshold"), left("lblEchoCurve") + width("lblEchoCurve") + 10 + 65);
  EXPECT_EQ(property("lineEchoCurve", "X2").toR8() - property("lineEchoCurve", "X1").toR8(), 30);
  EXPECT_EQ(module->OnLanguageIDChange("de"), plat::S_OK);
  EXPECT_GT(left("lblThreshold"), englishThreshold + 100);
  EXPECT_GT(property("lineThreshold", "X1").toR8(), englishLine + 100);
  EXPECT_EQ(left("lblThreshold"), left("lblEchoCurve") + width("lblEchoCurve") + 10 + 65);
  // The second row: vertical lines 35 pixels before the next label.
  EXPECT_EQ(property("lineFiducialPosition", "X1").toR8(),
            property("lineFiducialPosition", "X2").toR8());
  EXPECT_EQ(left("lblBlockingDistancePosition"),
            property("lineFiducialPosition", "X1").toR8() + 35);
}

TEST_F(GwrEchoTest, TheWindowsBarsMoveTheCanvas) {
  host(500, 400);
  const plat::HWND w = control->hWnd();
  const auto* bars = GwrEchoProbe::windowScrollBars(*control);
  plat::SendMessage(w, plat::WM_HSCROLL, plat::SB_LINEDOWN, 0);
  plat::SendMessage(w, plat::WM_HSCROLL, plat::SB_LINEDOWN, 0);
  ui.pump();
  EXPECT_GT(bars->HPos(), 3);
  EXPECT_EQ(left("picBack"), -bars->HPos());
  plat::SendMessage(w, plat::WM_VSCROLL, plat::SB_LINEDOWN, 0);
  ui.pump();
  EXPECT_EQ(top("picBack"), -bars->VPos());
}

TEST_F(GwrEchoTest, ThePaintRendersTheWindow) {
  ready();
  wholeRead();
  settle();
  const std::string png = folder.path() + "/echo.png";
  ui.renderPng(control->hWnd(), png);
  EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace gwr_echo_tests
