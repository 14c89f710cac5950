// The echo chart's geometry: the level scale's margins over the probe, the markers along the
// curve, the trend panel's sizes, the layout timer, the zoom and a partial read's points.
#include "platform/draw/pango_metric.h"
#include "sdkmodules/gwrecho/tests/gwr_echo_fixture.h"

namespace gwr_echo_tests {
namespace {

constexpr std::string_view kMarkers[] = {"picLevelPosition", "picFiducialPosition",
                                         "picBlockingDistancePosition"};

TEST_F(GwrEchoTest, AMarkerShowsOnlyForAPositionOnTheCurve) {
  ready();
  for (const auto& [position, shown] :
       {std::pair{-1, false}, std::pair{0, true}, std::pair{4000, true}, std::pair{8345, true},
        std::pair{8346, false}}) {
    SCOPED_TRACE(position);
    GwrSummary s;
    s.level = position;
    s.fiducial = position;
    s.blocking = position;
    EXPECT_EQ(summary(s), plat::S_OK);
    for (std::string_view name : kMarkers) EXPECT_EQ(visible(name), shown) << name;
  }
}

TEST_F(GwrEchoTest, TheMarkersStandWhereTheirPositionsFallOnTheLevelScale) {
  ready();
  EXPECT_EQ(summary(), plat::S_OK);
  const double u = GwrEchoProbe::unitsPerPixel(*control);
  ASSERT_GT(u, 0);
  const double margin = chartGet(item("Scale1"), sc::MarginHeight).toI4();
  // The level 5120 mm along the curve, 436 below the reference point, to the whole pixel the
  // marker takes in its pixel container.
  EXPECT_NEAR(left("picLevelPosition"), left("Scale1") + margin + (5120 - 436) / u - 1, 0.5);
  EXPECT_NEAR(top("picLevelPosition"), top("Scale1") - 27 * 0.59, 0.07);
  EXPECT_EQ(height("picLevelPosition"), 27);
}

TEST_F(GwrEchoTest, TheScaleMarginsSpanTheProbe) {
  ready();
  struct Case {
    std::int32_t reference, endOfProbe;
    bool referenceMargin, endMargin;
  };
  for (const Case& c : {Case{436, 6536, true, true}, Case{-200, 6536, false, true},
                        Case{436, 8345, true, false}, Case{436, 9000, true, false}}) {
    SCOPED_TRACE(c.reference);
    GwrSummary s;
    s.reference = c.reference;
    s.endOfProbe = c.endOfProbe;
    EXPECT_EQ(summary(s), plat::S_OK);
    const double u = GwrEchoProbe::unitsPerPixel(*control);
    const std::int32_t high = chartGet(item("Scale1"), sc::MarginHeight).toI4();
    const std::int32_t low = chartGet(item("Scale1"), sc::MarginLow).toI4();
    EXPECT_EQ(high, c.referenceMargin
                        ? std::lround(c.reference / u + GwrEchoProbe::plotLeft(*control))
                        : GwrEchoProbe::plotLeft(*control));
    EXPECT_EQ(low, c.endMargin ? std::lround((8345 - c.endOfProbe) / u +
                                             GwrEchoProbe::rightMargin(*control))
                               : GwrEchoProbe::rightMargin(*control));
    EXPECT_TRUE(chartGet(item("Scale1"), sc::Mirrored).toBool());
  }
}

TEST_F(GwrEchoTest, ZoomingInIsOfferedOnlyForCurvesWiderThanTheWindow) {
  ready();
  for (const auto& [echoWidth, offered] : {std::pair{1250, false}, std::pair{1251, true},
                                           std::pair{8345, true}, std::pair{40000, false}}) {
    SCOPED_TRACE(echoWidth);
    GwrSummary s;
    s.width = echoWidth;
    EXPECT_EQ(summary(s), plat::S_OK);
    finished();
    EXPECT_EQ(enabled("cmdZoomIn"), offered);
  }
}

TEST_F(GwrEchoTest, ZoomingInHidesTheLevelScaleAndMarkersAndScrollsTheWindow) {
  ready();
  wholeRead();
  click("cmdZoomIn");
  ui.pump();
  EXPECT_DOUBLE_EQ(GwrEchoProbe::zoomFactor(*control), 8345 / 1250.0);
  EXPECT_FALSE(visible("Scale1"));
  for (std::string_view name : kMarkers) EXPECT_FALSE(visible(name)) << name;
  EXPECT_TRUE(enabled("cmdZoomOut"));
  EXPECT_TRUE(enabled("ctrlHScroll"));
  EXPECT_EQ(property("ctrlHScroll", "Max").toI4(), 8345 - 1250);
  EXPECT_EQ(chartGet(trend(), tr::XScRangeMax).toR8(), 1250.0);
  plat::putProperty(item("ctrlHScroll"), "Value", Variant(1250));
  ui.pump();
  EXPECT_EQ(chartGet(trend(), tr::XScRangeMin).toR8(), 1250.0);
  EXPECT_EQ(chartGet(trend(), tr::XScRangeMax).toR8(), 2500.0);
  click("cmdZoomOut");
  ui.pump();
  EXPECT_EQ(GwrEchoProbe::zoomFactor(*control), 1.0);
  EXPECT_TRUE(visible("Scale1"));
  EXPECT_TRUE(enabled("cmdRefresh"));
}

// A read that ends before the layout timer has settled the panel's first size: the user zooms
// in meanwhile, and the timer's last tick keeps the level scale hidden; Zoom Out shows it.
TEST_F(GwrEchoTest, ZoomingInBeforeTheLayoutTimerSettlesKeepsTheLevelScaleHidden) {
  ready();
  wholeRead();
  ASSERT_TRUE(property("tmrWorkAround", "Enabled").toBool()) << "the panel's size not settled";
  click("cmdZoomIn");
  ui.pump();
  settle();
  EXPECT_FALSE(property("tmrWorkAround", "Enabled").toBool());
  EXPECT_FALSE(visible("Scale1"));
  EXPECT_TRUE(visible("Scale2"));
  for (std::string_view name : kMarkers) EXPECT_FALSE(visible(name)) << name;
  EXPECT_TRUE(enabled("cmdZoomOut"));
  click("cmdZoomOut");
  ui.pump();
  EXPECT_TRUE(visible("Scale1"));
  EXPECT_TRUE(enabled("cmdZoomIn"));
}

TEST_F(GwrEchoTest, ThePartsOfAPartialReadLandAtTheirOwnPlaces) {
  ready();
  GwrSummary s;
  s.points = 384;
  wholeRead(s);
  bo->take();
  click("cmdZoomIn");
  ui.pump();
  plat::putProperty(item("ctrlHScroll"), "Value", Variant(2179));  // point 100
  ui.pump();
  plat::putProperty(control->Controls().Extender("cmdRefresh").get(), "Enabled", Variant(true));
  click("cmdRefresh");
  ui.pump();
  ASSERT_EQ(bo->take().front().rfind("MakePartialTransaction 3 100 ", 0), 0u);
  EXPECT_EQ(part({200, 201}), plat::S_OK);
  const auto p = points(0);
  ASSERT_EQ(p.size(), 384u);
  EXPECT_DOUBLE_EQ(p[100].second, 420);
  EXPECT_DOUBLE_EQ(p[101].second, 422);
  EXPECT_NEAR(p[100].first, 100 * 8345 / 383.0, 1e-9);
  EXPECT_DOUBLE_EQ(p[102].second, 2 * (102 % 50) + 20) << "the points after the part as they were";
  EXPECT_EQ(GwrEchoProbe::storedPoint(*control, 100).second, 420);
}

TEST_F(GwrEchoTest, TheTrendPanelSetsTheChartsSizeAndTheTimerWaitsForItToSettle) {
  for (const auto& [controlWidth, chartWidth, scaleWidth] :
       {std::tuple{600, 679.0, 673.0}, std::tuple{700, 679.0, 673.0},
        std::tuple{1000, 1000 - 3 - 18.0, 1000 - 3 - 6 - 18.0}}) {
    SCOPED_TRACE(controlWidth);
    if (control) form.Controls().Remove("Echo");
    control = nullptr;
    host(controlWidth, 700);
    EXPECT_EQ(width("trEchoCurveDisplay"), chartWidth);
    EXPECT_EQ(width("Scale1"), scaleWidth);
    EXPECT_EQ(left("trEchoCurveDisplay"), 19);
    EXPECT_TRUE(property("tmrWorkAround", "Enabled").toBool());
    EXPECT_FALSE(visible("Scale2"));
    settle();
    EXPECT_FALSE(property("tmrWorkAround", "Enabled").toBool());
    EXPECT_TRUE(visible("Scale1"));
    EXPECT_TRUE(visible("Scale2"));
    EXPECT_TRUE(visible("picScaleYNums"));
  }
  module = nullptr;
}

TEST_F(GwrEchoTest, TheYNumbersSpanTheSignalScalesZeroTo100) {
  // Heights whose span of the signal scale is no multiple of the ten steps between the numbers:
  // each number stays at its own tenth of the span, the last one inside the panel.
  for (int controlHeight = 600; controlHeight < 610; ++controlHeight) {
    SCOPED_TRACE(controlHeight);
    if (control) {
      std::int32_t answer = 0;
      module->QueryDisconnect(&answer);
      form.Controls().Remove("Echo");
    }
    control = nullptr;
    host(1000, controlHeight);
    ready();
    settle();
    const auto labelTop = [&](int i) {
      return plat::getProperty(control->Controls().Extender("lbl255", i).get(), "Top").toR8();
    };
    const double panel = height("picScaleYNums");
    const double span = panel - 20;
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(labelTop(i) - labelTop(0), span * i / 10, 0.5) << i;
    const double labelHeight =
        plat::getProperty(control->Controls().Extender("lbl255", 10).get(), "Height").toR8();
    EXPECT_LE(labelTop(10) + labelHeight, panel) << "the last number inside its panel";
  }
  EXPECT_EQ(plat::getProperty(control->Controls().Item("lbl255", 4), "Caption").toText(), "  51");
}

// The numbers' panel lies over the signal scale's own labels (0 to 100): none of them shows
// beside the numbers, not even the widest, "100", measured as the programs measure it (the
// DejaVu fonts' digits are wider than the tests' fixed metric's).
TEST_F(GwrEchoTest, TheYNumbersHideTheSignalScalesOwnLabels) {
  plat::PangoTextMetric programs;
  const plat::ScopedTextMetric measured(programs);
  ready();
  settle();
  const plat::Canvas* drawn = ui.displayList(control->Controls().windowOf("Scale2"));
  ASSERT_NE(drawn, nullptr);
  const std::string caption = chartGet(item("Scale2"), sc::Caption).toText();
  const double panelLeft = left("picScaleYNums"), panelTop = top("picScaleYNums");
  int labels = 0;
  for (const plat::DrawOp& op : drawn->ops()) {
    if (op.kind != plat::OpKind::Text || op.text == caption) continue;
    ++labels;
    const auto size = plat::currentTextMetric().extent(op.font, op.text);
    const double x = left("Scale2") + op.points[0].x, y = top("Scale2") + op.points[0].y;
    EXPECT_GE(x, panelLeft) << op.text;
    EXPECT_LE(x + size.cx, panelLeft + width("picScaleYNums")) << op.text;
    EXPECT_GE(y, panelTop) << op.text;
    EXPECT_LE(y + size.cy, panelTop + height("picScaleYNums")) << op.text;
  }
  EXPECT_GE(labels, 2);
}

TEST_F(GwrEchoTest, TheSignalScaleFillsTheChartsAxisBand) {
  ready();
  settle();
  // The plot starts where the 44-pixel signal scale, laid over the chart's left edge, ends.
  EXPECT_EQ(GwrEchoProbe::plotLeft(*control), 45);
  EXPECT_EQ(left("Scale2"), left("trEchoCurveDisplay") + 1);
  EXPECT_EQ(left("Scale2") + width("Scale2"),
            left("trEchoCurveDisplay") + GwrEchoProbe::plotLeft(*control));
}

}  // namespace
}  // namespace gwr_echo_tests
