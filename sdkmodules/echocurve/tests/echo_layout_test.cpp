// The echo curve control's layout: the canvas of at least 802 x 600 pixels with the window's
// scroll bars when the control is smaller, the panels and buttons placed by each resize, the
// check boxes that give way to the buttons, and the scales hidden after a resize of the trend
// panel until the layout timer sees the chart settled.
#include "platform/ui/control_messages.h"
#include "platform/win/win.h"
#include "sdkmodules/echocurve/tests/echo_control_fixture.h"

namespace echo_control_tests {
namespace {

class EchoLayout : public EchoControlTest {
 protected:
  // The control hosted with that inner size (its client area, the window's bars aside).
  TKCVEchoCtrl& inner(int w, int h) {
    TKCVEchoCtrl& c = control ? *control : host(w, h);
    for (int i = 0; i < 3; ++i) {
      const int extraX = static_cast<int>(width("Echo") - c.ScaleWidth());
      const int extraY = static_cast<int>(height("Echo") - c.ScaleHeight());
      form.Controls().Move("Echo", 0, 0, (w + extraX) * 15.0, (h + extraY) * 15.0);
      ui.pump();
    }
    EXPECT_EQ(c.ScaleWidth(), w);
    EXPECT_EQ(c.ScaleHeight(), h);
    return c;
  }
  double width(std::string_view name) {
    return name == "Echo" ? form.Controls().Width(name) / 15 : EchoControlTest::width(name);
  }
  double height(std::string_view name) {
    return name == "Echo" ? form.Controls().Height(name) / 15 : EchoControlTest::height(name);
  }
  plat::SCROLLINFO bar(int which) {
    plat::SCROLLINFO si;
    si.fMask = plat::SIF_ALL;
    plat::GetScrollInfo(control->hWnd(), which, &si);
    return si;
  }
};

constexpr int kStatusHeight = BuildTraits::kStatusPanelHeight;
constexpr int kTrendHeight = 600 - 5 - 49 - kStatusHeight - 43;

TEST_F(EchoLayout, ASmallControlScrollsItsCanvas) {
  TKCVEchoCtrl& c = inner(500, 400);
  EXPECT_EQ(width("picBack"), 802);
  EXPECT_EQ(height("picBack"), 600);
  EXPECT_TRUE(EchoControlProbe::windowScrollBars(c)->HScroll());
  EXPECT_TRUE(EchoControlProbe::windowScrollBars(c)->VScroll());
  EXPECT_EQ(bar(plat::SB_HORZ).nPage, 500u);
  EXPECT_EQ(bar(plat::SB_VERT).nPage, 400u);
  EXPECT_EQ(bar(plat::SB_HORZ).nMin, 3);
  EXPECT_EQ(bar(plat::SB_HORZ).nMax, 800);
  EXPECT_EQ(bar(plat::SB_VERT).nMax, 600);
  plat::SendMessage(c.hWnd(), plat::WM_HSCROLL, plat::SB_LEFT, 0);
  ui.pump();
  EXPECT_EQ(left("picBack"), -3) << "the bar's start is 3";
  plat::SendMessage(c.hWnd(), plat::WM_VSCROLL, plat::SB_BOTTOM, 0);
  ui.pump();
  EXPECT_EQ(top("picBack"), -(600 - 400 + 1));
}

TEST_F(EchoLayout, ALargeControlGrowsTheCanvasAndItsPanels) {
  TKCVEchoCtrl& c = inner(1000, 700);
  EXPECT_FALSE(EchoControlProbe::windowScrollBars(c)->HScroll());
  EXPECT_FALSE(EchoControlProbe::windowScrollBars(c)->VScroll());
  EXPECT_EQ(left("picBack"), 0);
  EXPECT_EQ(top("picBack"), 2);
  EXPECT_EQ(width("picBack"), 1002);
  EXPECT_EQ(height("picBack"), 700);
  for (std::string_view name : {"picHeaderBack", "picScrollBack", "picStatusBack"})
    EXPECT_EQ(width(name), 1000) << name;
  EXPECT_EQ(width("picTrendBack"), 1000);
  EXPECT_EQ(height("picTrendBack"), 700 - 5 - 49 - kStatusHeight - 43);
  EXPECT_EQ(top("picStatusBack"), 700 - kStatusHeight - 1);
  EXPECT_EQ(top("picScrollBack"), 700 - kStatusHeight - 1 - 43 - 1);
}

TEST_F(EchoLayout, TheSmallestCanvasPlacesEveryButtonAndPanelAsDesigned) {
  inner(700, 500);
  const struct Place {
    const char* name;
    double left, top, width, height;  // -1: not checked
  } places[] = {
      {"picStatusBack", 1, 600 - kStatusHeight - 1, 800, kStatusHeight},
      {"picStatus", 1, BuildTraits::kStatusOrigin, 797, BuildTraits::kStatusHeight},
      {"cmdTR", 688, 8, 97, 22},
      {"cmdComments", 581, 8, 97, 22},
      {"cmdZoomIn", 474, 8, 97, 22},
      {"cmdZoomOut", 367, 8, 97, 22},
      {"cmdRefresh", 688, 36, 97, 22},
      {"cmdPrint", 581, 36, 97, 22},
      {"cmdSave", 474, 36, 97, 22},
      {"picProgress", 12, 39, 432, 15},
      {"picProgress2", 1, 1, 430, 13},
      {"ProgressBar1", 0, 0, 430, 13},
      {"picHeader", 1, 1, 748, 46},
      {"picHeader2", 749, 1, 49, 46},
      {"picScroll", 1, 1, 797, 40},
      {"picTrendBack", 1, 51, 800, kTrendHeight},
      {"Scale1", 79, -1, 693, -1},
      {"trEchoCurveDisplay", 79, 1, 699, kTrendHeight - 3},
      {"Scale2", -1, -1, -1, kTrendHeight - 11},
      {"picCrv", 1, 1, 118, kTrendHeight - 3},
      {"picTrendGrayBack", 1, 1, 797, kTrendHeight - 3},
      {"picLabelX", 349, kTrendHeight - 28, 161, 22},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    if (p.left >= 0) EXPECT_EQ(left(p.name), p.left);
    if (p.top >= 0) EXPECT_EQ(top(p.name), p.top);
    if (p.width >= 0) EXPECT_EQ(width(p.name), p.width);
    if (p.height >= 0) EXPECT_EQ(height(p.name), p.height);
  }
  EXPECT_TRUE(visible("chkCyclicUpdate"));
  EXPECT_TRUE(visible("chkDisplayEchoRejection"));
  EXPECT_EQ(width("lblHeader"), 748 - 56 - 12);
}

TEST_F(EchoLayout, ACheckBoxThatWouldReachTheButtonsIsHidden) {
  host();
  const struct Case {
    double statusWidth;
    bool cyclic, rejection;
  } cases[] = {{800, true, true}, {600, true, false}, {500, false, false}, {1000, true, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.statusWidth);
    control->Controls().Move("picStatusBack", 1, top("picStatusBack"), k.statusWidth,
                             height("picStatusBack"));
    ui.pump();
    EXPECT_EQ(left("cmdZoomOut"), k.statusWidth - 3 - 12 - 4 * 97 - 3 * 10);
    EXPECT_EQ(visible("chkCyclicUpdate"), k.cyclic);
    EXPECT_EQ(visible("chkDisplayEchoRejection"), k.rejection);
  }
}

TEST_F(EchoLayout, EveryResizeOfTheTrendPanelHidesTheScalesUntilTheChartSettles) {
  started();
  wholeRead();
  ui.advance(1200);
  EXPECT_FALSE(property("tmrWorkAround", "Enabled").toBool()) << "settled after the start";
  for (std::string_view name : {"Scale1", "Scale2", "ctrlHScroll", "picLabelX"})
    EXPECT_TRUE(visible(name)) << name;
  for (int size : {900, 750}) {
    SCOPED_TRACE(size);
    form.Controls().Move("Echo", 0, 0, (size + 100) * 15.0, size * 15.0);
    ui.pump();
    for (std::string_view name : {"Scale1", "Scale2", "ctrlHScroll", "picYLabels", "picLabelX"})
      EXPECT_FALSE(visible(name)) << name;
    EXPECT_FALSE(visible("picBlockingDistancePosition")) << "the markers too";
    EXPECT_TRUE(property("tmrWorkAround", "Enabled").toBool());
    ui.advance(400);
    EXPECT_TRUE(property("tmrWorkAround", "Enabled").toBool()) << "the first tick takes the place";
    ui.advance(400);
    EXPECT_FALSE(property("tmrWorkAround", "Enabled").toBool()) << "the second sees it settled";
    for (std::string_view name : {"Scale1", "Scale2", "ctrlHScroll", "picLabelX"})
      EXPECT_TRUE(visible(name)) << name;
    EXPECT_FALSE(visible("picYLabels")) << "nothing shows the y labels again";
    EXPECT_TRUE(visible("picBlockingDistancePosition"));
    std::int32_t l = 0, t = 0, w = 0, h = 0;
    ECHO_CURVE_GUI::chart::call(
        trend(), tr::GetPlotArea,
        {Variant::byRef(&l), Variant::byRef(&t), Variant::byRef(&w), Variant::byRef(&h)});
    EXPECT_EQ(top("Scale1"), t + h + 2) << "under the plot";
  }
}

}  // namespace
}  // namespace echo_control_tests
