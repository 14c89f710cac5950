// The value axis as its owners use it: ranges set by code, places asked by value, and the
// user's zooming and scrolling of an interactive scale.
#include <gtest/gtest.h>

#include <limits>

#include "platform/draw/font_object.h"
#include "platform/draw/text_metric.h"
#include "platform/errors/errors.h"
#include "platform/ui/input_router.h"
#include "standins/chart/tests/chart_fixture.h"
#include "testing/error_of.h"

using namespace CURVIXLib;
namespace sid = CURVIXLib::scale_id;

namespace {

class ScaleTest : public chart_fixture::ChartHostTest {
 protected:
  ScaleTest() {
    // A 360-pixel axis from 20 to 340 over 0 to 100, at 10, 50 on the form.
    scale = add(kScaleProgId, "DScale", plat::RECT{10, 50, 370, 90});
  }
  double number(plat::DispId which) { return get(scale.get(), which).toR8(); }
  plat::HWND window() { return form.Controls().windowOf("DScale"); }

  plat::ComPtr<plat::IDispatch> scale;
};

TEST_F(ScaleTest, ANewScaleShowsZeroToAHundredWithinAMillionEitherSide) {
  EXPECT_EQ(number(sid::ActualMin), 0);
  EXPECT_EQ(number(sid::ActualMax), 100);
  EXPECT_EQ(number(sid::RangeMin), -1e6);
  EXPECT_EQ(number(sid::RangeMax), 1e6);
  EXPECT_EQ(get(scale.get(), sid::MarginLeft).toI4(), 20);
  EXPECT_EQ(get(scale.get(), sid::Interactive).toBool(), false);
}

TEST_F(ScaleTest, TheShownRangeIsKeptInsideTheLimits) {
  put(scale.get(), sid::RangeMax, 50.0);
  EXPECT_EQ(number(sid::ActualMax), 50) << "a limit moves a shown end beyond it";
  put(scale.get(), sid::ActualMin, -5e6);
  EXPECT_EQ(number(sid::ActualMin), -1e6);
  // Values that are no finite numbers are refused with nothing changed.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(testing_support::errorOf([&] { put(scale.get(), sid::ActualMax, nan); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { put(scale.get(), sid::Resolution, 0.0); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { put(scale.get(), sid::TickSize, -1); }), 380);
  EXPECT_EQ(number(sid::ActualMax), 50);
}

TEST_F(ScaleTest, ValueToPointAnswersPlacesInTheAskingWindowsCoordinates) {
  struct Case {
    double value;
    bool placed;
    double x;  // in the form's client pixels
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0, true, 30},    {100, true, 350}, {50, true, 190}, {-10, true, -2},
      {250, true, 830}, {nan, false, 0},  {inf, false, 0}, {-inf, false, 0},
  };
  for (const Case& c : cases) {
    plat::Variant x(-1.0), y(-1.0);
    const bool placed =
        call(scale.get(), sid::ValueToPoint,
             {plat::Variant(static_cast<std::int32_t>(form.hWnd())), plat::Variant(c.value),
              plat::Variant::byRef(&x), plat::Variant::byRef(&y)})
            .toBool();
    EXPECT_EQ(placed, c.placed) << c.value;
    if (!c.placed) {
      EXPECT_EQ(x.toR8(), -1) << "left untouched";
      continue;
    }
    EXPECT_DOUBLE_EQ(x.toR8(), c.x) << c.value;
    EXPECT_EQ(y.toR8(), 50) << c.value;
  }
  // In its own coordinates, and for a window that does not exist.
  plat::Variant x, y;
  EXPECT_TRUE(call(scale.get(), sid::ValueToPoint,
                   {plat::Variant(static_cast<std::int32_t>(window())), plat::Variant(0.0),
                    plat::Variant::byRef(&x), plat::Variant::byRef(&y)})
                  .toBool());
  EXPECT_EQ(x.toR8(), 20);
  EXPECT_FALSE(call(scale.get(), sid::ValueToPoint,
                    {plat::Variant(std::int32_t{987654}), plat::Variant(0.0),
                     plat::Variant::byRef(&x), plat::Variant::byRef(&y)})
                   .toBool());
  // A shown range of zero width places nothing.
  put(scale.get(), sid::ActualMax, 0.0);
  EXPECT_FALSE(call(scale.get(), sid::ValueToPoint,
                    {plat::Variant(static_cast<std::int32_t>(window())), plat::Variant(0.0),
                     plat::Variant::byRef(&x), plat::Variant::byRef(&y)})
                   .toBool());
}

TEST_F(ScaleTest, TheAxisItsTicksAndTheCaptionAreDrawnBetweenTheMargins) {
  put(scale.get(), sid::Caption, plat::Variant(std::string("Level [%]")));
  put(scale.get(), sid::TickSize, 10);
  ui.pump();
  const auto& ops = ui.displayList(window())->ops();
  std::vector<std::int32_t> ticks;
  bool axis = false, caption = false;
  for (const plat::DrawOp& op : ops) {
    if (op.kind == plat::OpKind::Line && op.points[0].y == 0 && op.points[1].y == 0)
      axis = op.points[0].x == 20 && op.points[1].x == 341;
    if (op.kind == plat::OpKind::Line && op.points[0].x == op.points[1].x && op.points[1].y == 11)
      ticks.push_back(op.points[0].x);
    if (op.kind == plat::OpKind::Text && op.text == "Level [%]") caption = true;
  }
  EXPECT_TRUE(axis);
  EXPECT_TRUE(caption);
  // 0 to 100 over 320 pixels: every 20 (40 pixels at least between labels).
  EXPECT_EQ(ticks, (std::vector<std::int32_t>{20, 84, 148, 212, 276, 340}));
}

// The labels a scale draws: their texts, left edges and widths, and the lowest bottom of any.
struct DrawnLabels {
  std::vector<std::string> texts;
  std::vector<std::pair<std::int32_t, std::int32_t>> spans;
  std::int32_t bottom = 0;
};
DrawnLabels drawnLabels(const plat::Canvas& canvas, const std::string& caption) {
  DrawnLabels d;
  for (const plat::DrawOp& op : canvas.ops()) {
    if (op.kind != plat::OpKind::Text || op.text == caption) continue;
    const plat::TextSize extent = plat::currentTextMetric().extent(op.font, op.text);
    d.texts.push_back(op.text);
    d.spans.emplace_back(op.points[0].x, op.points[0].x + extent.cx);
    d.bottom = std::max(d.bottom, op.points[0].y + extent.cy);
  }
  return d;
}

// A font eight times the scale's zoom (the bar graph's rule) over a wide axis: labels on a
// step their texts fit, a digit apart at least, never touching.
TEST_F(ScaleTest, OnlyLabelsThatFitAreDrawnHoweverLargeTheFont) {
  struct Case {
    double lo, hi;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {0, 10, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {0, 100, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
      {0, 22, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22"}},
      {-1.5, 1.5, {"-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5"}},
  };
  scale = add(kScaleProgId, "Wide", plat::RECT{0, 100, 1000, 280});
  auto font = plat::query<plat::IFontObject>(get(scale.get(), sid::Font).objectPtr());
  ASSERT_TRUE(font);
  font->Size(8 * 1000 / 300.0);
  put(scale.get(), sid::MarginLeft, 67);
  put(scale.get(), sid::MarginRight, 67);
  put(scale.get(), sid::TickSize, 33);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lo << ".." << c.hi);
    put(scale.get(), sid::ActualMin, c.lo);
    put(scale.get(), sid::ActualMax, c.hi);
    const DrawnLabels d = drawnLabels(*ui.displayList(form.Controls().windowOf("Wide")), "");
    EXPECT_EQ(d.texts, c.labels);
    const std::int32_t digit = plat::currentTextMetric().extent(font->spec(), "0").cx;
    for (std::size_t i = 1; i < d.spans.size(); ++i)
      EXPECT_GE(d.spans[i].first - d.spans[i - 1].second, digit) << d.texts[i];
  }
}

// A scale lower than its ticks and a line of its font: the ticks shorten, then the font
// shrinks, and every label lies within the control; the caption stays beneath them.
TEST_F(ScaleTest, ALowScaleKeepsItsLabelsWithinItsHeight) {
  for (const std::int32_t height : {13, 20, 30}) {
    SCOPED_TRACE(height);
    const std::string name = "Low" + std::to_string(height);
    scale = add(kScaleProgId, name, plat::RECT{0, 300, 360, 300 + height});
    put(scale.get(), sid::TickSize, 8);
    const DrawnLabels d = drawnLabels(*ui.displayList(form.Controls().windowOf(name)), "");
    EXPECT_FALSE(d.texts.empty());
    EXPECT_LE(d.bottom, height);
  }
}

TEST_F(ScaleTest, TheWheelZoomsAnInteractiveScaleAroundThePointerAndTellsTheHost) {
  int changes = 0;
  form.Controls().setHandler("DScale", "ActualRangeChanged",
                             [&](std::span<plat::Variant>) { ++changes; });
  put(scale.get(), sid::ActualMax, 20.0);
  ui.wheel(plat::WHEEL_DELTA, window());
  EXPECT_EQ(changes, 0) << "not interactive: nothing";
  put(scale.get(), sid::Interactive, true);
  ui.click(window(), plat::vbLeftButton, 340, 5);  // the pointer at 20
  ui.wheel(plat::WHEEL_DELTA, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(number(sid::ActualMin), 10);
  EXPECT_EQ(number(sid::ActualMax), 20);
  ui.wheel(-plat::WHEEL_DELTA, 0);
  EXPECT_EQ(number(sid::ActualMin), 0);
  EXPECT_EQ(number(sid::ActualMax), 20);
  // Never narrower than the resolution, never beyond the limits.
  put(scale.get(), sid::Resolution, 5.0);
  ui.wheel(3 * plat::WHEEL_DELTA, 0);
  EXPECT_EQ(number(sid::ActualMax) - number(sid::ActualMin), 5);
  put(scale.get(), sid::RangeMin, 0.0);
  put(scale.get(), sid::RangeMax, 30.0);
  ui.wheel(-5 * plat::WHEEL_DELTA, 0);
  EXPECT_EQ(number(sid::ActualMin), 0);
  EXPECT_EQ(number(sid::ActualMax), 30);
}

TEST_F(ScaleTest, ADragScrollsAnInteractiveScale) {
  std::vector<std::pair<double, double>> seen;
  form.Controls().setHandler("DScale", "ActualRangeChanged", [&](std::span<plat::Variant>) {
    seen.push_back({number(sid::ActualMin), number(sid::ActualMax)});
  });
  put(scale.get(), sid::Interactive, true);
  // 320 pixels show 100: 32 pixels to the left scroll by 10 upwards.
  ui.drag(window(), {200, 5}, {168, 5});
  ASSERT_FALSE(seen.empty());
  EXPECT_DOUBLE_EQ(seen.back().first, 10);
  EXPECT_DOUBLE_EQ(seen.back().second, 110);
  // Changes by code tell nobody.
  const std::size_t before = seen.size();
  put(scale.get(), sid::ActualMin, 0.0);
  EXPECT_EQ(seen.size(), before);
}

}  // namespace
