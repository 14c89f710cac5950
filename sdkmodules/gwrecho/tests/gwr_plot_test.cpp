// The echo control's summary and plot: the record's conversion, the x positions, the
// amplitudes, the stored points, the threshold lines, the interface box and the level unit.
#include "sdkmodules/gwrecho/src/gwr_summary_record.h"
#include "sdkmodules/gwrecho/tests/gwr_echo_fixture.h"

namespace gwr_echo_tests {
namespace {

using TKCRVE5HEchoCurveGUI::clsECSummaryData;

TEST(GwrSummaryRecord, SixteenBitWordsReadSignedAboveTheThreshold) {
  struct Case {
    std::int32_t word, value;
  };
  for (const Case& c : {Case{0, 0}, Case{32766, 32766}, Case{32767, -32769}, Case{65535, -1},
                        Case{40000, 40000 - 65536}}) {
    SCOPED_TRACE(c.word);
    GwrSummary given;
    given.level = c.word;
    given.width = c.word;  // the width stays as delivered
    clsECSummaryData s;
    s.Store(given.array(1));  // counted from the array's lower bound
    EXPECT_EQ(s.LevelPosition, c.value);
    EXPECT_EQ(s.EchoWidth, c.word);
  }
}

TEST(GwrSummaryRecord, ARecordOfElevenElementsFailsWithElevenStored) {
  Variant eleven = valueArray({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  clsECSummaryData s;
  EXPECT_THROW(s.Store(eleven), plat::ComError);
  EXPECT_EQ(s.EchoPoints, 5);
  EXPECT_EQ(s.InterfaceThreshold, 15);
  EXPECT_EQ(s.EoPThreshold, 0);
  EXPECT_THROW(s.Store(Variant("no record")), plat::ComError);
}

TEST_F(GwrEchoTest, AFullReadPlotsFromZeroToTheWidthAtTwiceTheAmplitudePlus20) {
  ready();
  GwrSummary s;
  s.points = 3;
  s.width = 1000;
  EXPECT_EQ(summary(s), plat::S_OK);
  EXPECT_EQ(part({0, 255}), plat::S_OK);
  EXPECT_EQ(part({100}), plat::S_OK);
  const std::vector<std::pair<double, double>> expected = {{0, 20}, {500, 530}, {1000, 220}};
  EXPECT_EQ(points(0), expected);
  EXPECT_EQ(GwrEchoProbe::storedCount(*control), 3);
  // The threshold lines span the curve and one more millimetre.
  EXPECT_EQ(points(1), (std::vector<std::pair<double, double>>{{0, 100}, {1001, 100}}));
  EXPECT_EQ(points(3), (std::vector<std::pair<double, double>>{{0, 140}, {1001, 140}}));
  EXPECT_EQ(pointCount(2), 0) << "the interface threshold only while the box is ticked";
}

TEST_F(GwrEchoTest, ASinglePointRecordKeepsThePreviousStep) {
  ready();
  GwrSummary s;
  s.points = 11;
  s.width = 1000;
  EXPECT_EQ(summary(s), plat::S_OK);
  s.points = 1;
  EXPECT_EQ(summary(s), plat::S_OK);
  EXPECT_EQ(GwrEchoProbe::xStep(*control), 100.0);
}

TEST_F(GwrEchoTest, A2500PointCurveIsDrawnWholeAnd1999AreKeptForTheRedraw) {
  ready();
  GwrSummary s;
  s.points = 2500;
  wholeRead(s);
  EXPECT_EQ(pointCount(0), 2500);
  EXPECT_EQ(GwrEchoProbe::storedCount(*control), 1999);
  tick("chkInterfaceIndicators", true);
  EXPECT_EQ(pointCount(2), 2);
  EXPECT_EQ(pointCount(0), 2500);
  tick("chkInterfaceIndicators", false);
  EXPECT_EQ(pointCount(0), 1999);
  EXPECT_EQ(pointCount(1), 2);
  EXPECT_EQ(pointCount(2), 0);
  EXPECT_EQ(pointCount(3), 2);
}

TEST_F(GwrEchoTest, TheInterfaceBoxBeforeTheFirstSummaryDoesNothing) {
  bo->readAnswer = 0;
  started();
  tick("chkInterfaceIndicators", true);
  EXPECT_EQ(pointCount(2), 0);
  tick("chkInterfaceIndicators", false);
  EXPECT_EQ(pointCount(1), 0);
}

TEST_F(GwrEchoTest, ARecordOfElevenElementsFailsTheCallbackBeforeTheLines) {
  ready();
  Variant eleven = valueArray({384, 8345, 436, 586, 1000, 65535, 436, 6536, 0, 60, 40});
  EXPECT_NE(bo->client->OnGetSummaryData(&eleven), plat::S_OK);
  EXPECT_EQ(GwrEchoProbe::summary(*control)->InterfaceThreshold, 40);
  EXPECT_EQ(GwrEchoProbe::summary(*control)->EoPThreshold, 0);
  EXPECT_EQ(pointCount(1), 0);
  EXPECT_EQ(pointCount(3), 0);
}

TEST_F(GwrEchoTest, TheLevelUnitNamesTheScaleAndDividesItsEnds) {
  ready();
  EXPECT_EQ(summary(), plat::S_OK);  // 436 to 6536 mm: 6.1 m of probe
  struct Case {
    std::int32_t code;
    double factor;
    std::string_view caption;
  };
  for (const Case& c :
       {Case{48, 10, "Level [cm]"}, Case{44, 304.8, "Level [ft]"}, Case{47, 25.4, "Level [in]"},
        Case{49, 1000, "Level [m]"}, Case{45, 1000, "Level [m]"}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(bo->client->OnUnitsChanged(static_cast<TKCRVHARTBOLib::enumHARTUnits>(c.code)),
              plat::S_OK);
    EXPECT_EQ(GwrEchoProbe::unitFactor(*control), c.factor);
    EXPECT_EQ(chartGet(item("Scale1"), sc::Caption).toText(), c.caption);
    EXPECT_DOUBLE_EQ(chartGet(item("Scale1"), sc::RangeMax).toR8(), 6100 / c.factor);
    EXPECT_EQ(chartGet(item("Scale1"), sc::RangeMin).toR8(), 0.0);
  }
}

TEST_F(GwrEchoTest, TheChartIsSetUpWithItsFourCurvesAndAxes) {
  started();
  plat::Unknown* const t = trend();
  for (std::int32_t c = 0; c <= 6; ++c)
    EXPECT_EQ(chartGet(t, tr::CurveVisible, {Variant(c)}).toBool(), c <= 3) << c;
  EXPECT_EQ(chartGet(t, tr::CurveColor, {Variant(2)}).toI4(), 0x0099FF);
  EXPECT_EQ(chartGet(t, tr::CurveColor, {Variant(1)}).toI4(), 0xFF0000);
  EXPECT_EQ(chartGet(t, tr::YScRangeMax, {Variant(1)}).toR8(), 530.0);
  EXPECT_EQ(chartGet(t, tr::XScRangeMax).toR8(), 10000.0);
}

}  // namespace
}  // namespace gwr_echo_tests
