// The bar graph as the observe and simulation pages drive it: its layout from its width, its
// range on the chart's axis carried into bar and slider, and its caption.
#include "stdctrl/observe/src/bar_graph.h"

#include <gtest/gtest.h>

#include "platform/draw/font_object.h"
#include "platform/ui/input_router.h"
#include "stdctrl/observe/src/chart_members.h"
#include "stdctrl/observe/tests/observe_fixture.h"
#include "testing/registered_servers.h"

using namespace VXRHCRVH__000Ctrl;

namespace {

class BarGraphTest : public observe_fixture::ObserveHostTest {
 protected:
  ctrlBarGraph* graph(std::string_view name, plat::RECT place) {
    return add<ctrlBarGraph>(kBarGraphProgId, name, place);
  }
  static double axis(ctrlBarGraph* g, plat::DispId id) { return chart::get(g->scale(), id).toR8(); }
  static double sliderAxis(ctrlBarGraph* g, plat::DispId id) {
    auto* s = dynamic_cast<plat::UserControl*>(g->Controls().Item("ctrlSlider"));
    return chart::get(s->Controls().Item("DScale"), id).toR8();
  }

  testing_support::RegisteredServers chart_{{"CURVIXLib"}};
};

TEST_F(BarGraphTest, EverySizeFollowsTheWidth) {
  struct Case {
    bool slider;
    double height, barLeft, barTop, barWidth, scaleTop, margin;
  };
  const Case cases[] = {
      {false, 67, 18, 11, 264, 30, 20},
      {true, 120, 28, 64, 244, 83, 30},
  };
  int n = 0;
  for (const Case& c : cases) {
    auto* g = graph("Graph" + std::to_string(++n), plat::RECT{0, 0, 300, 100});
    g->IndicatorsVisible(true);
    g->SliderVisible(c.slider);
    ui.pump();
    EXPECT_EQ(g->ScaleWidth(), 300);
    EXPECT_EQ(g->ScaleHeight(), c.height) << c.slider;
    plat::ControlHost& parts = g->Controls();
    EXPECT_EQ(parts.Left("ctrlBar"), c.barLeft) << c.slider;
    EXPECT_EQ(parts.Top("ctrlBar"), c.barTop) << c.slider;
    EXPECT_EQ(parts.Width("ctrlBar"), c.barWidth) << c.slider;
    EXPECT_EQ(parts.Height("ctrlBar"), 17) << c.slider;
    EXPECT_EQ(parts.Top("DScale"), c.scaleTop) << c.slider;
    EXPECT_EQ(parts.Height("DScale"), c.height - c.scaleTop) << c.slider;
    EXPECT_EQ(axis(g, chart::kMarginLeft), c.margin) << c.slider;
    EXPECT_EQ(axis(g, chart::kMarginRight), c.margin) << c.slider;
    EXPECT_EQ(axis(g, chart::kTickSize), 10) << c.slider;
    auto font = plat::query<plat::IFontObject>(chart::get(g->scale(), chart::kFont).objectPtr());
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Size(), 8) << c.slider;
    EXPECT_EQ(parts.Visible("ctrlSlider"), c.slider);
  }
  auto* narrow = graph("Narrow", plat::RECT{0, 200, 69, 260});
  EXPECT_EQ(narrow->ScaleWidth(), 70) << "widened to 70";
  EXPECT_EQ(narrow->ScaleHeight(), 13 + 2) << "55 x 0.233 and the band without markers";
}

TEST_F(BarGraphTest, ANewGraphHoldsItsBarItsHiddenSliderAndFourHiddenMarkers) {
  auto* g = graph("Graph", plat::RECT{0, 0, 300, 100});
  plat::ControlHost& parts = g->Controls();
  EXPECT_TRUE(parts.Visible("ctrlBar"));
  EXPECT_FALSE(parts.Visible("ctrlSlider"));
  EXPECT_FALSE(g->SliderVisible());
  EXPECT_FALSE(g->IndicatorsVisible());
  const plat::Variant images = plat::getProperty(parts.Item("ImageListIndicators"), "ListImages");
  int i = 0;
  for (const char* name : {"ImgTempMin", "ImgTempMax", "ImgFullMin", "ImgFullMax"}) {
    ++i;
    EXPECT_FALSE(parts.Visible(name)) << name;
    auto marker = plat::query<_ctrlIndicator>(parts.Item(name));
    ASSERT_TRUE(marker) << name;
    EXPECT_EQ(marker->MaskColor(), 0x0000FF) << name;
    const plat::Variant item = plat::callByName(images.objectPtr(), "Item", {plat::Variant(i)});
    EXPECT_EQ(plat::getProperty(item.objectPtr(), "Picture").objectPtr(),
              static_cast<plat::Unknown*>(marker->Picture().get()))
        << name;
  }
  // The axis's own range until the first SetRange, taken by the bar.
  EXPECT_EQ(g->bar()->MinValue(), 0);
  EXPECT_EQ(g->bar()->MaxValue(), 100);
}

TEST_F(BarGraphTest, SetRangeTakesEitherOrderIgnoresEqualEndsAndReachesBarAndSlider) {
  auto* g = graph("Graph", plat::RECT{0, 0, 300, 100});
  struct Case {
    double low, high;
    double min, max, rangeMin, rangeMax, resolution;
  };
  const Case cases[] = {
      {0, 22, 0, 22, 10 - 1e5, 10 + 1e5, 0.001},
      {22, 0, 0, 22, 10 - 1e5, 10 + 1e5, 0.001},
      {5, 5, 0, 22, 10 - 1e5, 10 + 1e5, 0.001},  // nothing changes
      {-30, -10, -30, -10, -10 - 1e5, -10 + 1e5, 0.001},
      {-50, 50, -50, 50, 100 - 1e6, 100 + 1e6, 0.01},
      {0, 4000, 0, 4000, 1000 - 1e7, 1000 + 1e7, 0.1},
  };
  for (const Case& c : cases) {
    g->SetRange(c.low, c.high);
    double low = 0, high = 0;
    g->GetRange(low, high);
    EXPECT_EQ(low, c.min) << c.low << ".." << c.high;
    EXPECT_EQ(high, c.max) << c.low << ".." << c.high;
    EXPECT_DOUBLE_EQ(axis(g, chart::kRangeMin), c.rangeMin) << c.low << ".." << c.high;
    EXPECT_DOUBLE_EQ(axis(g, chart::kRangeMax), c.rangeMax) << c.low << ".." << c.high;
    EXPECT_DOUBLE_EQ(axis(g, chart::kResolution), c.resolution) << c.low << ".." << c.high;
    EXPECT_EQ(g->bar()->MinValue(), c.min);
    EXPECT_EQ(g->bar()->MaxValue(), c.max);
    EXPECT_EQ(sliderAxis(g, chart::kActualMin), c.min);
    EXPECT_EQ(sliderAxis(g, chart::kActualMax), c.max);
    EXPECT_DOUBLE_EQ(sliderAxis(g, chart::kRangeMax), c.rangeMax);
  }
}

TEST_F(BarGraphTest, TheCaptionIsTheLabelWithTheUnitInBrackets) {
  auto* g = graph("Graph", plat::RECT{0, 0, 300, 100});
  auto caption = [&] { return chart::get(g->scale(), chart::kCaption).toText(); };
  g->Label("Level");
  EXPECT_EQ(caption(), "Level");
  g->Unit("%");
  EXPECT_EQ(caption(), "Level [%]");
  g->Unit("");
  EXPECT_EQ(caption(), "Level");
}

TEST_F(BarGraphTest, ZoomingAnInteractiveAxisCarriesItsRangeIntoBarAndSlider) {
  auto* g = graph("Graph", plat::RECT{0, 0, 300, 100});
  g->SliderVisible(true);
  g->SetRange(0, 20);
  g->ScaleInteractive(true);
  EXPECT_TRUE(g->ScaleInteractive());
  const plat::HWND axisWindow = g->Controls().windowOf("DScale");
  ui.click(axisWindow, plat::vbLeftButton, 270, 5);  // the right end of the axis: 20
  ui.wheel(plat::WHEEL_DELTA, 0);
  EXPECT_EQ(axis(g, chart::kActualMin), 10);
  EXPECT_EQ(g->bar()->MinValue(), 10);
  EXPECT_EQ(g->bar()->MaxValue(), 20);
  EXPECT_EQ(sliderAxis(g, chart::kActualMin), 10);
  EXPECT_EQ(sliderAxis(g, chart::kActualMax), 20);
}

TEST_F(BarGraphTest, TheSlidersCommittedNumberReachesTheOwner) {
  auto* g = graph("Graph", plat::RECT{0, 0, 300, 100});
  std::vector<double> set;
  form.Controls().setHandler("Graph", "SliderValueChange",
                             [&](std::span<plat::Variant> a) { set.push_back(a[0].toR8()); });
  g->SliderVisible(true);
  g->SetRange(0, 100);
  g->SliderEnabled(true);
  double start = 10;
  g->SetSliderValue(start);
  EXPECT_EQ(g->SliderValue(), 10);
  auto* s = dynamic_cast<plat::UserControl*>(g->Controls().Item("ctrlSlider"));
  plat::query<_ctrlSliderButton>(s->Controls().Item("ctrlSliderButton"))->ValueText("42");
  ui.advance(3400);
  EXPECT_EQ(set, (std::vector<double>{42}));
}

}  // namespace
