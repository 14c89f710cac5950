// The echo curve control's data path on the chart: where the points of a read land, the
// summary's spacing and its failures, the threshold line, the copy at the end of a read, the
// progress and error callbacks, and a zoomed read written into the shown curve in place.
#include <cmath>

#include "sdkmodules/echocurve/tests/echo_control_fixture.h"

namespace echo_control_tests {
namespace {

class EchoData : public EchoControlTest {
 protected:
  // Sends the summary's points in parts of the sizes given, amplitude 10 each, and ends.
  void readInParts(const EchoSummary& s, const std::vector<int>& sizes) {
    summary(s);
    for (int size : sizes) ASSERT_EQ(part(echoArray(std::vector<double>(size, 10))), plat::S_OK);
    finished();
  }
  std::vector<double> positions(std::int32_t curve) {
    std::vector<double> out;
    for (const auto& [x, y] : points(curve)) out.push_back(x);
    return out;
  }
  std::vector<double> amplitudes(std::int32_t curve) {
    std::vector<double> out;
    for (const auto& [x, y] : points(curve)) out.push_back(y);
    return out;
  }
};

TEST_F(EchoData, ThePointsOfAReadLieOneStepApartWhateverItsParts) {
  ready();
  EchoSummary s;
  s.points = 101;
  s.reference = 300;
  s.width = 10300;
  s.endOfRange = 10300;
  const std::vector<std::vector<int>> cuts = {{101}, {50, 51}, {32, 32, 32, 5}, {1, 99, 1}};
  for (const std::vector<int>& cut : cuts) {
    SCOPED_TRACE(cut.size());
    readInParts(s, cut);
    EXPECT_EQ(EchoControlProbe::echoStep(*control), kKestrelBuild ? 100 : 103);
    const std::vector<double> x = positions(0);
    ASSERT_EQ(x.size(), 101u);
    for (std::size_t k = 0; k < x.size(); ++k) {
      const double expected = kKestrelBuild ? 300.0 + 100.0 * k : 103.0 * k;
      ASSERT_EQ(x[k], expected) << k;
    }
    EXPECT_EQ(pointCount(3), -1) << "the curve being read is emptied";
    EXPECT_FALSE(chartGet(trend(), tr::CurveVisible, {Variant(3)}).toBool());
  }
}

TEST_F(EchoData, ASummaryThatCannotBeTakenEndsItsPreparationAndTheCallGoesOn) {
  TKCVEchoCtrl& c = ready();
  summary();
  const double rejectionStep = EchoControlProbe::rejectionStep(c);
  EXPECT_EQ(rejectionStep, 25) << "(4250 - 250) / 160";
  const struct Case {
    const char* what;
    Variant summary;
  } cases[] = {
      {"one point, another width",
       [] {
         EchoSummary s;
         s.points = 1;
         s.rejectionPoints = 81;
         return s.array();
       }()},
      {"one point, no width",
       [] {
         EchoSummary s;
         s.points = 1;
         s.width = s.endOfRange = s.reference;
         s.rejectionPoints = 81;
         return s.array();
       }()},
      {"not an array", Variant(5)},
      {"too short", echoArray({301, 7750, 250})},
      {"a text",
       [] {
         Variant a = EchoSummary().array();
         a.arrayForWrite().put(3, Variant("deadband"));
         return a;
       }()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Variant v = k.summary;
    EXPECT_EQ(bo->client->OnGetSummaryData(&v), plat::S_OK);
    EXPECT_EQ(EchoControlProbe::rejectionStep(c), rejectionStep)
        << "ended before the rejection step";
  }
  Variant nothing;
  EXPECT_EQ(bo->client->OnGetSummaryData(nullptr), plat::S_OK);
  EXPECT_EQ(bo->client->OnGetSummaryData(&nothing), plat::S_OK);
}

TEST_F(EchoData, AmplitudesAreDrawnFiveHigherAndTheThresholdIsALine) {
  ready();
  EchoSummary s;
  s.threshold = 40;
  summary(s);
  const auto line = points(2);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line[0].second, 45);
  EXPECT_EQ(line[1].second, 45);
  EXPECT_EQ(line[0].first, 0 + s.reference) << "the x range's start and the reference";
  EXPECT_EQ(line[1].first, s.width + s.reference) << "its end and the rejection start";
  ASSERT_EQ(part(echoArray({0, 100, 7})), plat::S_OK);
  finished();
  EXPECT_EQ(amplitudes(0), (std::vector<double>{5, 105, 12}));
}

TEST_F(EchoData, AnEndWithoutPartsKeepsTheShownCurves) {
  ready();
  wholeRead();
  const auto shown = points(0);
  ASSERT_EQ(shown.size(), 301u);
  finished();
  EXPECT_EQ(points(0), shown);
  summary();
  finished();
  EXPECT_EQ(points(0), shown) << "a summary and an end, no part";
}

TEST_F(EchoData, TheRejectionCurveRunsFromItsOffsetToItsEndpoint) {
  ready();
  summary();
  std::vector<double> values(161, 20);
  ASSERT_EQ(rejectionPart(echoArray(std::vector<double>(values.begin(), values.begin() + 100))),
            plat::S_OK);
  ASSERT_EQ(rejectionPart(echoArray(std::vector<double>(values.begin() + 100, values.end()))),
            plat::S_OK);
  EXPECT_EQ(pointCount(4), 161);
  finished();
  const std::vector<double> x = positions(1);
  ASSERT_EQ(x.size(), 161u);
  EXPECT_EQ(x.front(), 250);
  EXPECT_EQ(x.back(), 4250);
  EXPECT_EQ(amplitudes(1).front(), 25);
}

TEST_F(EchoData, ProgressIsShownUpTo100) {
  ready();
  const struct Case {
    Variant given;
    double shown;
  } cases[] = {{Variant(150), 100},
               {Variant(37.5), 37.5},
               {Variant(std::uint8_t{100}), 100},
               {Variant(0), 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(bo->client->OnProgress(Variant(""), k.given), plat::S_OK);
    EXPECT_EQ(property("ProgressBar1", "Value").toR8(), k.shown);
  }
  EXPECT_TRUE(plat::failed(bo->client->OnProgress(Variant(""), Variant(-3))))
      << "a value the progress bar refuses fails the call";
  summary();
  EXPECT_EQ(property("ProgressBar1", "Value").toR8(), 0) << "a summary starts the bar afresh";
}

TEST_F(EchoData, AnErrorIsToldInTheTextOfItsNumberOrTheGeneralOne) {
  ready();
  const struct Case {
    Variant message;
    const char* told;
  } cases[] = {{Variant(7), "ErrorMessage 20000 Error seven."},
               {Variant(8), "ErrorMessage 20000 The curve could not be read."},
               {Variant("no number"), "ErrorMessage 20000 The curve could not be read."}};
  for (const Case& k : cases) {
    EXPECT_EQ(bo->client->OnErrorInfo(k.message), plat::S_OK);
    EXPECT_EQ(managerCalls("ErrorMessage"), Lines{k.told});
  }
}

TEST_F(EchoData, AnErrorWithoutEitherTextIsAnUnknownOne) {
  std::string messages(kEchoTestMessages);
  for (const char* id : {"<Message id=\"Message.ErrorComm\">The curve could not be read.</Message>",
                         "<Message id=\"Message.ErrorComm_7\">Error seven.</Message>"})
    messages.erase(messages.find(id), std::string_view(id).size());
  folder.make("CVEchoMessages.xml", messages);
  ready();
  EXPECT_EQ(bo->client->OnErrorInfo(Variant(7)), plat::S_OK);
  EXPECT_EQ(managerCalls("ErrorMessage"), Lines{"ErrorMessage 20000 Unknown Error!"});
}

TEST_F(EchoData, AZoomedReadWritesItsPartsIntoTheShownCurveInPlace) {
  ready();
  EchoSummary s;
  s.points = 1001;
  s.reference = 0;
  s.width = 10000;
  s.endOfRange = 10000;
  wholeRead(s);
  const auto before = points(0);
  ASSERT_EQ(before.size(), 1001u);
  click("cmdZoomIn");
  ASSERT_GT(EchoControlProbe::zoomFactor(*control), 1.0);
  // The shown window from 4000 mm: point 400 (10 mm a step) to point 525.
  plat::putProperty(item("ctrlHScroll"), "Value", Variant(4000));
  bo->take();
  finished();  // a cyclic read's end enables Refresh again
  bo->take();
  click("cmdRefresh");
  EXPECT_EQ(bo->take(), (Lines{"MakePartialTransaction 7 400 125"}));
  EXPECT_TRUE(EchoControlProbe::partialReadDone(*control));
  EXPECT_EQ(EchoControlProbe::partialTransactionIndex(*control), 400);
  ASSERT_EQ(part(echoArray(std::vector<double>(50, 60))), plat::S_OK);
  ASSERT_EQ(part(echoArray(std::vector<double>(50, 70))), plat::S_OK);
  EXPECT_EQ(EchoControlProbe::partialTransactionIndex(*control), 500);
  const auto after = points(0);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < after.size(); ++k) {
    ASSERT_EQ(after[k].first, before[k].first) << "the positions stay, " << k;
    const double expected = k >= 400 && k < 450 ? 65 : k >= 450 && k < 500 ? 75 : before[k].second;
    ASSERT_EQ(after[k].second, expected) << k;
  }
  EXPECT_EQ(pointCount(3), -1) << "the curve being read gets nothing";
  // A part reaching past the curve's points is refused with nothing written.
  EXPECT_TRUE(plat::failed(part(echoArray(std::vector<double>(502, 99)))));
  EXPECT_EQ(points(0), after);
  EXPECT_EQ(EchoControlProbe::partialTransactionIndex(*control), 500);
  EXPECT_TRUE(plat::failed(part(Variant(3)))) << "no array";
  finished();
  EXPECT_EQ(points(0), after) << "the end keeps the curve written in place";
}

TEST_F(EchoData, TheChartIsSetUpWithTheDefaultsBeforeAnyRead) {
  TKCVEchoCtrl& c = started();
  EXPECT_EQ(EchoControlProbe::echoStep(c), 1250);
  EXPECT_EQ(EchoControlProbe::zoomFactor(c), 1.0);
  EXPECT_EQ(property("ctrlHScroll", "Value").toI4(), 0);
  for (std::int32_t curve : {0, 1, 2}) {
    EXPECT_TRUE(chartGet(trend(), tr::CurveVisible, {Variant(curve)}).toBool()) << curve;
    EXPECT_EQ(chartGet(trend(), tr::CurveOption2, {Variant(curve)}).toI4(), 1);
    EXPECT_EQ(chartGet(trend(), tr::CurveOption, {Variant(curve)}).toI4(), -1);
  }
  for (std::int32_t curve : {5, 6})
    EXPECT_FALSE(chartGet(trend(), tr::CurveVisible, {Variant(curve)}).toBool()) << curve;
  const std::pair<std::int32_t, std::int32_t> colours[] = {
      {0, 0x000000}, {1, 0x0000FF}, {2, 0xFF0000}, {3, 0x000000}, {4, 0x0000FF}};
  for (const auto& [curve, colour] : colours)
    EXPECT_EQ(chartGet(trend(), tr::CurveColor, {Variant(curve)}).toI4(), colour) << curve;
  for (std::int32_t curve : {3, 4})
    EXPECT_EQ(chartGet(trend(), tr::CurveScale, {Variant(curve)}).toI4(), 1) << curve;
  for (std::int32_t k = 1; k <= 5; ++k)
    EXPECT_EQ(static_cast<std::uint32_t>(chartGet(trend(), tr::YScForeColor, {Variant(k)}).toI4()),
              0x8000000Fu)
        << k;
}

}  // namespace
}  // namespace echo_control_tests
