// The trend chart as the echo curve display drives it: positions on the x axis, curves made
// visible without a scale of their own, points read and written in blocks, the nearest point to
// a position, the plot's place and the data ranges of the value scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/draw/gdi.h"
#include "platform/draw/raster_target.h"
#include "standins/chart/tests/chart_fixture.h"
#include "testing/error_of.h"

using namespace CURVIXLib;
namespace tid = CURVIXLib::trend_id;
using plat::Variant;

namespace {

class PositionTrendTest : public chart_fixture::ChartHostTest {
 protected:
  PositionTrendTest() { trend = add(kTrendProgId, "Echo", plat::RECT{0, 0, 640, 480}); }
  plat::IDispatch* t() { return trend.get(); }
  // Curve c gets points at 300, 400, ... (count of them), each of amplitude its number.
  void points(int c, int count) {
    for (int i = 0; i < count; ++i) {
      double x = 300.0 + 100 * i, y = i;
      std::int32_t status = 0;
      call(t(), tid::AddPointTime, {Variant(c), Variant::byRef(&x), Variant(1)});
      call(t(), tid::AddPointValue,
           {Variant(c), Variant::byRef(&y), Variant::byRef(&status), Variant(false), Variant(1)});
    }
  }
  // Reads count points from start into arrays of doubles and 32-bit numbers.
  std::pair<Variant, Variant> readBlock(int c, int start, int count) {
    Variant values = Variant::array(plat::VT_R8, 0, static_cast<std::uint32_t>(count));
    Variant statuses = Variant::array(plat::VT_I4, 0, static_cast<std::uint32_t>(count));
    call(t(), tid::GetPointValue,
         {Variant(c), Variant(start), Variant::byRef(&values), Variant::byRef(&statuses),
          Variant(false), Variant(count)});
    return {values, statuses};
  }
  plat::RECT plotArea() {
    std::int32_t left = -1, top = -1, width = -1, height = -1;
    call(t(), tid::GetPlotArea,
         {Variant::byRef(&left), Variant::byRef(&top), Variant::byRef(&width),
          Variant::byRef(&height)});
    return {left, top, left + width, top + height};
  }

  plat::ComPtr<plat::IDispatch> trend;
};

TEST_F(PositionTrendTest, BlocksOfFiftyPointsAreReadAndWrittenFromTheirFirstPoint) {
  points(0, 500);
  EXPECT_EQ(get(t(), tid::CurvePointCount, {Variant(0)}).toI4(), 500);
  for (int start : {1, 401}) {
    SCOPED_TRACE(start);
    const auto [values, statuses] = readBlock(0, start, 50);
    for (int i = 0; i < 50; ++i) {
      EXPECT_EQ(values.array().get(i).toR8(), start - 1 + i);
      EXPECT_EQ(statuses.array().get(i).toI4(), 0);
    }
    // Written back changed: those fifty points and no others.
    Variant newValues = Variant::array(plat::VT_R8, 0, 50);
    Variant newStatuses = Variant::array(plat::VT_VARIANT, 0, 50);
    for (int i = 0; i < 50; ++i) {
      newValues.arrayForWrite().put(i, Variant(1000.5 + i));
      newStatuses.arrayForWrite().put(i, Variant(i % 2));
    }
    call(t(), tid::SetCurveY,
         {Variant(0), Variant(start), Variant::byRef(&newValues), Variant::byRef(&newStatuses),
          Variant(false), Variant(50)});
    const auto [read, readStatuses] = readBlock(0, start, 50);
    for (int i = 0; i < 50; ++i) {
      EXPECT_EQ(read.array().get(i).toR8(), 1000.5 + i);
      EXPECT_EQ(readStatuses.array().get(i).toI4(), i % 2);
    }
    const Variant neighbour = readBlock(0, start == 1 ? 51 : 400, 1).first;
    EXPECT_EQ(neighbour.array().get(0).toR8(), start == 1 ? 50 : 399) << "the neighbour is kept";
    double x = 0;
    call(t(), tid::GetPointTime, {Variant(0), Variant(start), Variant::byRef(&x), Variant(1)});
    EXPECT_EQ(x, 300.0 + 100 * (start - 1)) << "the positions stay";
  }
}

// Every element of an array (or the scalar) set to -7, to see what a call writes.
Variant marked(Variant v) {
  if (!v.isArray()) return Variant(-7.0);
  plat::SafeArray& a = v.arrayForWrite();
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a.elementVt() != plat::VT_BSTR) a.setAt(i, Variant(-7));
  return v;
}
bool stillMarked(const Variant& v) {
  if (!v.isArray()) return v.toR8() == -7;
  for (std::size_t i = 0; i < v.array().size(); ++i)
    if (v.array().elementVt() != plat::VT_BSTR && v.array().at(i).toR8() != -7) return false;
  return true;
}

TEST_F(PositionTrendTest, ABlockTheCallerCannotHoldIsRefusedWithNothingChanged) {
  points(0, 500);
  struct Case {
    const char* what;
    int start, count;
    Variant values;
    bool byReference;
    std::int32_t error;
  };
  const Case cases[] = {
      {"past the curve's end", 480, 50, Variant::array(plat::VT_R8, 0, 50), true, 9},
      {"from point 0", 0, 5, Variant::array(plat::VT_R8, 0, 5), true, 9},
      {"a scalar for three points", 1, 3, Variant(0.0), true, 5},
      {"an array too short", 1, 50, Variant::array(plat::VT_R8, 0, 49), true, 5},
      {"an array of texts", 1, 2, Variant::array(plat::VT_BSTR, 0, 2), true, 5},
      {"a two-dimensional array", 1, 2, Variant::array2(plat::VT_R8, 0, 2, 0, 2), true, 5},
      {"an array by value", 1, 2, Variant::array(plat::VT_R8, 0, 2), false, 5},
      {"no point", 1, 0, Variant::array(plat::VT_R8, 0, 2), true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (plat::DispId member : {tid::GetPointValue, tid::SetCurveY}) {
      SCOPED_TRACE(member);
      Variant values = marked(c.values);
      Variant statuses = marked(Variant::array(plat::VT_I4, 0, 60));
      std::vector<Variant> args{Variant(0),
                                Variant(c.start),
                                c.byReference ? Variant::byRef(&values) : values,
                                Variant::byRef(&statuses),
                                Variant(false),
                                Variant(c.count)};
      EXPECT_EQ(testing_support::errorOf(
                    [&] { plat::invokeById(t(), member, plat::DISPATCH_METHOD, args); }),
                c.error);
      EXPECT_TRUE(stillMarked(values)) << "the caller's values are not written";
      EXPECT_TRUE(stillMarked(statuses)) << "nor its statuses";
    }
    const auto kept = readBlock(0, 1, 500).first;
    for (int i = 0; i < 500; ++i) ASSERT_EQ(kept.array().get(i).toR8(), i) << "point " << i + 1;
  }
  // An element that does not convert changes no point either.
  Variant values = Variant::array(plat::VT_VARIANT, 0, 3);
  values.arrayForWrite().put(0, Variant(7.0));
  values.arrayForWrite().put(2, Variant("seven"));
  Variant statuses = Variant::array(plat::VT_I4, 0, 3);
  EXPECT_EQ(testing_support::errorOf([&] {
              call(t(), tid::SetCurveY,
                   {Variant(0), Variant(1), Variant::byRef(&values), Variant::byRef(&statuses),
                    Variant(false), Variant(3)});
            }),
            13);
  EXPECT_EQ(readBlock(0, 1, 1).first.array().get(0).toR8(), 0);
  // One point goes through scalars, as the trend page reads its points.
  double value = 0;
  std::int32_t status = -5;
  call(t(), tid::GetPointValue,
       {Variant(0), Variant(7), Variant::byRef(&value), Variant::byRef(&status), Variant(false),
        Variant(1)});
  EXPECT_EQ(value, 6);
  EXPECT_EQ(status, 0);
}

TEST_F(PositionTrendTest, TheNearestPointToAPositionIsFoundTheEarlierOnATie) {
  EXPECT_EQ(call(t(), tid::FindCurvePoint, {Variant(0), Variant(350.0), Variant(-1.0)}).toI4(), -1)
      << "no points";
  points(0, 20);  // 300, 400, ... 2200
  struct Case {
    double x;
    std::int32_t index;
  };
  const Case cases[] = {{0, 0}, {349, 0}, {350, 0}, {351, 1}, {1250, 9}, {2200, 19}, {99999, 19}};
  for (const Case& c : cases)
    EXPECT_EQ(call(t(), tid::FindCurvePoint, {Variant(0), Variant(c.x), Variant(-1.0)}).toI4(),
              c.index)
        << c.x;
  EXPECT_EQ(get(t(), tid::CurvePointCount, {Variant(1)}).toI4(), -1) << "another curve: none";
}

// The position style: one 100-pixel value axis band left of the plot in scale 1's colour, the
// x axis band beneath it, no legend, no scale titles, no time title or time labels, plain
// numbers along the x axis.
TEST_F(PositionTrendTest, ThePositionStylePlotsRightOfOneValueBandWithPlainNumbers) {
  put(t(), tid::CurveLabel, Variant(std::string("Echo curve")), {Variant(0)});
  put(t(), tid::CurveVisible, Variant(true), {Variant(0)});
  points(0, 20);
  const plat::RECT timePlot = plotArea();
  put(t(), tid::XScRangeMin, Variant(0.0));
  put(t(), tid::XScRangeMax, Variant(2500.0));
  put(t(), tid::TimeMin, Variant(0.0));
  put(t(), tid::TimeMax, Variant(2500.0));
  put(t(), tid::ScaleColor, Variant(0x008000), {Variant(1)});
  put(t(), tid::ScaleMax, Variant(105.0), {Variant(1)});
  const plat::RECT plot = plotArea();
  EXPECT_EQ(plot.left, 1 + 6 + 100) << "border, margin and the one band";
  EXPECT_LT(plot.top, timePlot.top) << "no legend line above";
  EXPECT_EQ(plot.bottom, 480 - 1 - kPositionXAxisBand) << "the x axis band beneath";
  EXPECT_EQ(plot.right, 640 - 1 - 6);
  const auto& ops = ui.displayList(form.Controls().windowOf("Echo"))->ops();
  std::vector<std::string> texts;
  bool band = false;
  for (const plat::DrawOp& op : ops) {
    if (op.kind == plat::OpKind::Text) texts.push_back(op.text);
    if (op.kind == plat::OpKind::Line && op.points[0].x == plot.left - 1 &&
        op.points[1].x == plot.left - 1 && op.color == 0x008000)
      band = true;
  }
  EXPECT_TRUE(band) << "the value axis at the band's right edge, in scale 1's colour";
  for (const std::string& text : texts) {
    EXPECT_EQ(text.find(':'), std::string::npos) << "no time label: " << text;
    EXPECT_NE(text, "Echo curve") << "no legend";
    EXPECT_EQ(text.find("Time"), std::string::npos) << "no time title";
  }
  for (const char* number : {"0", "1000", "2000", "100"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), number), texts.end()) << number;
  // The numbers beneath the plot stand right of its left edge: the band is the value axis's.
  for (const plat::DrawOp& op : ops)
    if (op.kind == plat::OpKind::Text && op.points[0].y > plot.bottom)
      EXPECT_GE(op.points[0].x, plot.left) << op.text;
  // The range stays where it was put while the clock runs on.
  ui.advance(5000);
  EXPECT_EQ(get(t(), tid::TimeMax).toR8(), 2500);
  EXPECT_EQ(get(t(), tid::XScRangeMax).toR8(), 2500);
  EXPECT_EQ(get(t(), tid::TimeDataMax).toR8(), 2200) << "the data range is the points' extent";
}

TEST_F(PositionTrendTest, TheDataRangeSwitchAloneMakesThePositionStyleToo) {
  const plat::RECT before = plotArea();
  put(t(), tid::XScDataRangeEnabled, Variant(true));
  EXPECT_TRUE(get(t(), tid::XScDataRangeEnabled).toBool());
  EXPECT_NE(plotArea().left, before.left);
  EXPECT_EQ(plotArea().left, 107);
}

// A window designed with its own band width (a host that lays a narrower axis over the chart)
// keeps the plot that far from its margin; a negative width counts as none.
TEST_F(PositionTrendTest, ADesignedBandWidthMovesThePlotsLeftEdge) {
  for (const auto& [width, plotLeft] :
       {std::pair{38, 1 + 6 + 38}, std::pair{0, 1 + 6}, std::pair{-5, 1 + 6}}) {
    SCOPED_TRACE(width);
    const auto bag = plat::makePropertyBag();
    ASSERT_EQ(bag->Write("PositionAxisWidth", Variant(width)), plat::S_OK);
    const plat::RECT place{0, 0, 640, 480};
    plat::AddOptions options;
    options.place = &place;
    options.saved = bag.get();
    const auto designed =
        plat::query<plat::IDispatch>(form.Controls().Add(kTrendProgId, "Designed", options));
    put(designed.get(), tid::XScDataRangeEnabled, Variant(true));
    std::int32_t left = -1, top = -1, w = -1, h = -1;
    call(designed.get(), tid::GetPlotArea,
         {Variant::byRef(&left), Variant::byRef(&top), Variant::byRef(&w), Variant::byRef(&h)});
    EXPECT_EQ(left, plotLeft);
    EXPECT_EQ(left + w, 640 - 1 - 6) << "the right edge as without the setting";
    form.Controls().Remove("Designed");
  }
}

TEST_F(PositionTrendTest, ACurveMadeVisibleIsDrawnAgainstTheScaleOfItsNumberUntilHidden) {
  points(2, 3);  // amplitudes 0, 1, 2
  EXPECT_FALSE(get(t(), tid::CurveVisible, {Variant(2)}).toBool()) << "scale 0: not drawn";
  EXPECT_FALSE(get(t(), tid::ScaleHasData, {Variant(3)}).toBool());
  put(t(), tid::CurveVisible, Variant(true), {Variant(2)});
  EXPECT_TRUE(get(t(), tid::CurveVisible, {Variant(2)}).toBool());
  EXPECT_TRUE(get(t(), tid::ScaleHasData, {Variant(3)}).toBool()) << "curve 2 on scale 3";
  EXPECT_EQ(get(t(), tid::ScaleValueMax, {Variant(3)}).toR8(), 2);
  put(t(), tid::CurveScale, Variant(1), {Variant(2)});
  EXPECT_TRUE(get(t(), tid::ScaleHasData, {Variant(1)}).toBool()) << "a scale of its own counts";
  EXPECT_FALSE(get(t(), tid::ScaleHasData, {Variant(3)}).toBool());
  put(t(), tid::CurveVisible, Variant(false), {Variant(2)});
  EXPECT_FALSE(get(t(), tid::ScaleHasData, {Variant(1)}).toBool()) << "hidden";
  EXPECT_EQ(get(t(), tid::CurveScale, {Variant(2)}).toI4(), 1) << "its scale is kept";
  // A curve beyond the six scales has none of its number.
  points(9, 2);
  put(t(), tid::CurveVisible, Variant(true), {Variant(9)});
  EXPECT_FALSE(get(t(), tid::CurveVisible, {Variant(9)}).toBool());
}

TEST_F(PositionTrendTest, AValueScalesDataRangeIsWhatWasPutWhileItIsEnabled) {
  put(t(), tid::CurveScale, Variant(2), {Variant(0)});
  points(0, 4);  // amplitudes 0 to 3
  put(t(), tid::ScaleValueMin, Variant(0.0), {Variant(2)});
  put(t(), tid::ScaleValueMax, Variant(105.0), {Variant(2)});
  EXPECT_EQ(get(t(), tid::ScaleValueMax, {Variant(2)}).toR8(), 3) << "off: the drawn extent";
  put(t(), tid::YScDataRangeEnabled, Variant(true), {Variant(2)});
  EXPECT_EQ(get(t(), tid::ScaleValueMin, {Variant(2)}).toR8(), 0);
  EXPECT_EQ(get(t(), tid::ScaleValueMax, {Variant(2)}).toR8(), 105);
  EXPECT_EQ(get(t(), tid::ScaleValueMax, {Variant(3)}).toR8(), 0) << "each scale its own";
  EXPECT_EQ(testing_support::errorOf([&] {
              put(t(), tid::ScaleValueMax, Variant(std::numeric_limits<double>::infinity()),
                  {Variant(2)});
            }),
            380);
  EXPECT_EQ(get(t(), tid::ScaleValueMax, {Variant(2)}).toR8(), 105);
}

// A system colour is kept as given and drawn as it resolves; another value with the top bit
// is refused.
TEST_F(PositionTrendTest, ASystemColourIsKeptAndDrawnAsItResolves) {
  put(t(), tid::XScRangeMin, Variant(0.0));
  put(t(), tid::ScaleColor, Variant(static_cast<std::int32_t>(0x8000000Fu)), {Variant(1)});
  put(t(), tid::CurveColor, Variant(static_cast<std::int32_t>(0x80000008u)), {Variant(0)});
  EXPECT_EQ(static_cast<std::uint32_t>(get(t(), tid::ScaleColor, {Variant(1)}).toI4()),
            0x8000000Fu);
  EXPECT_EQ(static_cast<std::uint32_t>(get(t(), tid::CurveColor, {Variant(0)}).toI4()),
            0x80000008u);
  const plat::RECT plot = plotArea();
  bool axis = false;
  for (const plat::DrawOp& op : ui.displayList(form.Controls().windowOf("Echo"))->ops())
    axis = axis || (op.kind == plat::OpKind::Line && op.points[0].x == plot.left - 1 &&
                    op.color == plat::RGB(192, 192, 192));
  EXPECT_TRUE(axis) << "the value axis in the button face's grey";
  for (std::uint32_t wrong : {0x81000000u, 0x1000000u})
    EXPECT_EQ(testing_support::errorOf([&] {
                put(t(), tid::ScaleColor, Variant(static_cast<std::int32_t>(wrong)), {Variant(1)});
              }),
              380)
        << wrong;
}

}  // namespace
