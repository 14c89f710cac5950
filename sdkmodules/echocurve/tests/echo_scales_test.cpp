// The echo curve control's view: the zoom into a page of 1250 mm and the scrolling through it,
// the length units of the horizontal scale, the scale step, and the markers the summary puts
// on both scales.
#include <cmath>

#include "sdkmodules/echocurve/tests/echo_control_fixture.h"

namespace echo_control_tests {
namespace {

class EchoScales : public EchoControlTest {
 protected:
  // A started control that has read a curve of the summary.
  TKCVEchoCtrl& readWith(const EchoSummary& s) {
    started();
    finished();
    wholeRead(s);
    bo->take();
    return *control;
  }
  static EchoSummary ofWidth(std::int32_t width) {
    EchoSummary s;
    s.points = 101;
    s.reference = 0;
    s.width = width;
    s.endOfRange = std::min(width, 30000);
    s.blocking = s.media = s.levelOffset = 0;
    return s;
  }
  double chartX(plat::DispId id) { return chartGet(trend(), id).toR8(); }
};

TEST_F(EchoScales, ZoomIsOfferedForACurveWiderThanOnePage) {
  const struct Case {
    std::int32_t width;
    bool zoom;
    std::int32_t scrollMax;
  } cases[] = {{1250, false, 0},
               {1251, true, 1},
               {32767, true, 31517},
               {32768, false, 31518},
               {40000, false, 32767}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.width);
    if (control) {
      std::int32_t answer = 0;
      module->QueryDisconnect(&answer);
      form.Controls().Remove("Echo");
      control = nullptr;
    }
    readWith(ofWidth(k.width));
    EXPECT_EQ(enabled("cmdZoomIn"), k.zoom);
    EXPECT_EQ(property("ctrlHScroll", "Max").toI4(), k.scrollMax) << "within 16 bits";
    EXPECT_EQ(enabled("ctrlHScroll"), !kKestrelBuild && k.width > 1250)
        << "unzoomed the bar scrolls in the Heron's build alone";
  }
}

TEST_F(EchoScales, ZoomingInShowsOnePageAtTheScrollPositionAndZoomingOutTheWhole) {
  readWith(ofWidth(1251));
  click("cmdZoomIn");
  EXPECT_DOUBLE_EQ(EchoControlProbe::zoomFactor(*control), 1251 / 1250.0);
  EXPECT_EQ(chartX(tr::XScActualRangeMin), 0);
  EXPECT_EQ(chartX(tr::XScActualRangeMax), 1250);
  EXPECT_EQ(property("ctrlHScroll", "Min").toI4(), 0);
  EXPECT_EQ(property("ctrlHScroll", "Max").toI4(), 1);
  EXPECT_EQ(property("ctrlHScroll", "LargeChange").toI4(), 1250);
  EXPECT_EQ(property("ctrlHScroll", "SmallChange").toI4(), 1250);
  EXPECT_TRUE(enabled("ctrlHScroll"));
  EXPECT_FALSE(enabled("cmdZoomIn")) << "one zoom level";
  EXPECT_TRUE(enabled("cmdZoomOut"));
  EXPECT_FALSE(enabled("cmdRefresh"));
  for (std::string_view name : {"Scale1", "picLabelX", "cbxChangeMode"})
    EXPECT_FALSE(visible(name)) << name;
  for (std::string_view name : {"picBlockingDistancePosition", "picMediaPosition"})
    EXPECT_FALSE(visible(name)) << "the distance markers hide: " << name;
  click("cmdZoomOut");
  EXPECT_EQ(EchoControlProbe::zoomFactor(*control), 1.0);
  EXPECT_EQ(chartX(tr::XScActualRangeMax), 1251);
  EXPECT_TRUE(enabled("cmdRefresh"));
  EXPECT_TRUE(visible("Scale1"));
  EXPECT_TRUE(bo->take().empty()) << "no partial read was made: no full read again";
}

TEST_F(EchoScales, AZoomedWindowFollowsTheScrollBarAndZoomingOutReadsTheWholeCurveAgain) {
  readWith(ofWidth(10000));
  click("cmdZoomIn");
  plat::putProperty(item("ctrlHScroll"), "Value", Variant(2500));
  for (plat::DispId id : {tr::XScRangeMin, tr::XScActualRangeMin, tr::XScDataRangeMin})
    EXPECT_EQ(chartX(id), 2500) << id;
  for (plat::DispId id : {tr::XScRangeMax, tr::XScActualRangeMax, tr::XScDataRangeMax})
    EXPECT_EQ(chartX(id), 3750) << id;
  finished();  // a cyclic read's end
  click("cmdRefresh");
  ASSERT_EQ(bo->take().size(), 2u) << "the resource, then the partial read";
  finished();
  bo->take();
  click("cmdZoomOut");
  EXPECT_EQ(bo->take(), (Lines{"MakeTransaction 7"})) << "the whole curve again";
  EXPECT_FALSE(EchoControlProbe::partialReadDone(*control));
}

TEST_F(EchoScales, AZoomedRefreshWithoutAPointForTheWindowAsksForNothing) {
  readWith(ofWidth(10000));
  click("cmdZoomIn");
  ECHO_CURVE_GUI::chart::call(trend(), tr::ClearCurve, {Variant(0)});
  finished();  // a cyclic read's end enables Refresh
  bo->take();
  click("cmdRefresh");
  EXPECT_TRUE(bo->take().empty()) << "no point at either end of the window";
  EXPECT_EQ(EchoControlProbe::partialTransactionIndex(*control), -1);
  EXPECT_FALSE(EchoControlProbe::transactionRunning(*control));
  EXPECT_TRUE(enabled("cmdRefresh"));
}

TEST_F(EchoScales, TheUnitCodeChoosesTheHorizontalScalesUnit) {
  readWith({});
  const struct Case {
    TKCRVCOMMONBOLibrary::enumHARTUnits code;
    double divider;
    const char* caption;
  } cases[] = {{TKCRVCOMMONBOLibrary::unit_in_H, 25.4, "[in]"},
               {TKCRVCOMMONBOLibrary::unit_ft_H, 304.8, "[ft]"},
               {TKCRVCOMMONBOLibrary::unit_cm_H, 10, "[cm]"},
               {static_cast<TKCRVCOMMONBOLibrary::enumHARTUnits>(49), 1000, "[m]"},
               {TKCRVCOMMONBOLibrary::unit_undefined_H, 1000, "[m]"},
               {TKCRVCOMMONBOLibrary::unit_m_H, 1000, "[m]"}};
  const double end = kKestrelBuild ? 6500 : 6500 - 250;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption);
    ASSERT_EQ(bo->client->OnUnitsChanged(k.code), plat::S_OK);
    EXPECT_EQ(EchoControlProbe::summary(*control)->LevelUnitsDivider, k.divider);
    const std::string text(k.caption);
    EXPECT_EQ(EchoControlProbe::summary(*control)->StrLevelUnits, text.substr(1, text.size() - 2));
    EXPECT_EQ(caption("lblXCaption"), k.caption);
    EXPECT_DOUBLE_EQ(chartGet(item("Scale1"), sc::RangeMax).toR8(), end / k.divider);
    EXPECT_DOUBLE_EQ(chartGet(item("Scale1"), sc::ActualRangeMax).toR8(), end / k.divider);
  }
  if (kKestrelBuild) {
    push("level_units", Variant(47));
    EXPECT_EQ(caption("lblXCaption"), "[in]") << "the observed unit variable";
  }
}

TEST_F(EchoScales, AScaleWithoutRoomKeepsItsStepAndAStepOfNoneMarksNothing) {
  TKCVEchoCtrl& c = readWith({});
  const double step = EchoControlProbe::scaleStep(c);
  EXPECT_DOUBLE_EQ(step, 7750 / (width("Scale1") - EchoControlProbe::highScaleMargin(c) -
                                 EchoControlProbe::lowScaleMargin(c)));
  control->Controls().Move(
      "Scale1", left("Scale1"), top("Scale1"),
      EchoControlProbe::highScaleMargin(c) + EchoControlProbe::lowScaleMargin(c), height("Scale1"));
  EchoSummary wider;
  wider.width = 9000;
  summary(wider);
  EXPECT_EQ(EchoControlProbe::scaleStep(c), step) << "the scale had no room: the step stays";
  // A curve of no width: a step of 0 marks nothing and the scale's low end gets the plot's
  // right margin.
  EchoSummary none;
  none.width = none.endOfRange = 0;
  none.reference = 0;
  none.blocking = none.media = none.levelOffset = 0;
  summary(none);
  EXPECT_EQ(EchoControlProbe::scaleStep(c), step);
  control->Controls().Move("Scale1", left("Scale1"), top("Scale1"), 693, height("Scale1"));
  summary(none);
  EXPECT_EQ(EchoControlProbe::scaleStep(c), 0);
  EXPECT_EQ(chartGet(item("Scale1"), sc::MarginLow).toI4(), EchoControlProbe::lowScaleMargin(c))
      << "the level scale's low end";
  for (std::string_view name :
       {"picBlockingDistancePosition", "picMediaPosition", "picLevelOffset"})
    EXPECT_FALSE(visible(name)) << name;
}

// Where a marker stands: the left of its picture box and whether it shows.
struct MarkerCase {
  const char* what;
  EchoSummary summary;
  const char* marker;
  bool shown;
  double value;  // the marked value, in millimetres or amplitude
};

TEST_F(EchoScales, TheMarkersStandAtTheirValuesOnTheScalesOrHide) {
  EchoSummary base;
  const auto with = [&](auto change) {
    EchoSummary s = base;
    change(s);
    return s;
  };
  const MarkerCase cases[] = {
      {"blocking distance at the width", with([](EchoSummary& s) { s.blocking = s.width; }),
       "picBlockingDistancePosition", true, 7750},
      {"one millimetre past it", with([](EchoSummary& s) { s.blocking = s.width + 1; }),
       "picBlockingDistancePosition", false, 0},
      {"media at 0", with([](EchoSummary& s) { s.media = 0; }), "picMediaPosition", true, 0},
      {"level offset beyond the range",
       with([](EchoSummary& s) { s.levelOffset = kKestrelBuild ? s.endOfRange + 1 : s.width + 1; }),
       "picLevelOffset", false, 0},
      {"level offset", with([](EchoSummary& s) { s.levelOffset = 500; }), "picLevelOffset", true,
       kKestrelBuild ? 6000 : 500},
      {"target at 100", with([](EchoSummary& s) { s.target = 100; }), "picTargetAmplitude", true,
       100},
      {"target at 0", with([](EchoSummary& s) { s.target = 0; }), "picTargetAmplitude", true, 0},
      {"target at 101", with([](EchoSummary& s) { s.target = 101; }), "picTargetAmplitude", false,
       0},
      {"target of the word 65535", with([](EchoSummary& s) { s.target = 65535; }),
       "picTargetAmplitude", false, 0},
  };
  started();
  finished();
  for (const MarkerCase& k : cases) {
    SCOPED_TRACE(k.what);
    summary(k.summary);
    EXPECT_EQ(visible(k.marker), k.shown);
    if (!k.shown) continue;
    if (std::string_view(k.marker) == "picTargetAmplitude") {
      const double h = chartGet(item("Scale2"), sc::MarginHeight).toI4();
      const double l = chartGet(item("Scale2"), sc::MarginLow).toI4();
      EXPECT_EQ(left(k.marker), left("Scale2") + width("Scale2") - 10);
      EXPECT_NEAR(top(k.marker),
                  top("Scale2") + h + (height("Scale2") - h - l) * (100 - k.value) / 100, 0.5);
    } else {
      const double from = kKestrelBuild ? k.value : k.value - k.summary.reference;
      const double offset =
          kKestrelBuild
              ? EchoControlProbe::highScaleMargin(*control)
              : std::nearbyint(k.summary.reference / EchoControlProbe::scaleStep(*control) +
                               EchoControlProbe::highScaleMargin(*control));
      EXPECT_NEAR(left(k.marker),
                  left("Scale1") + offset + from / EchoControlProbe::scaleStep(*control) - 1, 0.5);
      EXPECT_NEAR(top(k.marker), top("Scale1") - 0.59 * 27, 0.5);
    }
  }
  // Zoomed in, a new summary keeps the distance markers hidden and the target where it was.
  summary(base);
  wholeRead(base);
  click("cmdZoomIn");
  const double targetTop = top("picTargetAmplitude");
  EchoSummary lower = base;
  lower.target = 10;
  summary(lower);
  EXPECT_FALSE(visible("picBlockingDistancePosition"));
  EXPECT_FALSE(visible("picMediaPosition"));
  EXPECT_EQ(top("picTargetAmplitude"), targetTop);
}

TEST_F(EchoScales, TheLevelViewMirrorsTheHorizontalScale) {
  TKCVEchoCtrl& c = readWith({});
  EXPECT_TRUE(EchoControlProbe::levelScale(c));
  EXPECT_TRUE(chartGet(item("Scale1"), sc::Mirrored).toBool());
  const std::int32_t lMH = chartGet(item("Scale1"), sc::MarginHeight).toI4();
  const std::int32_t lML = chartGet(item("Scale1"), sc::MarginLow).toI4();
  push("echo_list_mode", Variant(0));
  EXPECT_FALSE(chartGet(item("Scale1"), sc::Mirrored).toBool());
  EXPECT_EQ(chartGet(item("Scale1"), sc::MarginHeight).toI4(), lML) << "the ends swap";
  EXPECT_EQ(chartGet(item("Scale1"), sc::MarginLow).toI4(), lMH);
  EXPECT_EQ(
      lML, static_cast<std::int32_t>(std::nearbyint((7750 - 6500) / EchoControlProbe::scaleStep(c) +
                                                    EchoControlProbe::lowScaleMargin(c))))
      << "the range's end short of the curve's";
}

}  // namespace
}  // namespace echo_control_tests
