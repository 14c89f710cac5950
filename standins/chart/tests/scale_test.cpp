// The value axis as its owners use it: ranges set by code, places asked by value, and the
// user's zooming and scrolling of an interactive scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/draw/font_object.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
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

// The float type's limits as the range (a variable without ranges of its own), on a scale
// lying and on one standing: a few short labels with exponents, inside the control and apart;
// a range of no width draws the axis alone.
TEST_F(ScaleTest, TheFloatLimitsAreLabelledShortlyAndADegenerateRangeNotAtAll) {
  const double limit = 3.4028234663853e38;
  struct Place {
    const char* name;
    plat::RECT rect;
    bool upright;
  };
  for (const Place& p :
       {Place{"Lying", {0, 100, 360, 140}, false}, Place{"Standing", {400, 20, 454, 320}, true}}) {
    SCOPED_TRACE(p.name);
    scale = add(kScaleProgId, p.name, p.rect);
    const plat::HWND w = form.Controls().windowOf(p.name);
    put(scale.get(), sid::RangeMin, -limit);
    put(scale.get(), sid::RangeMax, limit);
    put(scale.get(), sid::ActualMin, -limit);
    put(scale.get(), sid::ActualMax, limit);
    const DrawnLabels d = drawnLabels(*ui.displayList(w), "");
    ASSERT_GE(d.texts.size(), 3u);
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
      EXPECT_LE(d.texts[i].size(), 7u) << d.texts[i];
      EXPECT_TRUE(d.texts[i] == "0" || d.texts[i].find("E+38") != std::string::npos) << d.texts[i];
      EXPECT_GE(d.spans[i].first, 0) << d.texts[i];
      EXPECT_LE(d.spans[i].second, p.rect.width()) << d.texts[i];
      if (!p.upright && i > 0) EXPECT_GT(d.spans[i].first, d.spans[i - 1].second) << d.texts[i];
    }
    for (const auto& [lo, hi] : {std::pair{5.0, 5.0}, std::pair{limit, limit}}) {
      put(scale.get(), sid::ActualMin, lo);
      put(scale.get(), sid::ActualMax, hi);
      EXPECT_TRUE(drawnLabels(*ui.displayList(w), "").texts.empty()) << lo << ".." << hi;
    }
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

namespace {

// The labels' texts and the centres of their boxes along the axis, in drawing order.
std::vector<std::pair<std::string, std::int32_t>> labelsAlong(const plat::Canvas& canvas,
                                                              bool vertical) {
  std::vector<std::pair<std::string, std::int32_t>> out;
  for (const plat::DrawOp& op : canvas.ops()) {
    if (op.kind != plat::OpKind::Text) continue;
    const plat::TextSize e = plat::currentTextMetric().extent(op.font, op.text);
    out.emplace_back(op.text, vertical ? op.points[0].y + e.cy / 2 : op.points[0].x + e.cx / 2);
  }
  return out;
}

TEST_F(ScaleTest, TheMarginsSitAtTheValueEndsAndMirroredPutsTheLowEndRight) {
  put(scale.get(), sid::MarginRight, 20);  // the low end's
  put(scale.get(), sid::MarginLeft, 40);   // the high end's
  put(scale.get(), sid::Mirrored, true);
  EXPECT_TRUE(get(scale.get(), sid::Mirrored).toBool());
  const auto placeOf = [&](double value) {
    plat::Variant x, y;
    EXPECT_TRUE(call(scale.get(), sid::ValueToPoint,
                     {plat::Variant(static_cast<std::int32_t>(window())), plat::Variant(value),
                      plat::Variant::byRef(&x), plat::Variant::byRef(&y)})
                    .toBool());
    return x.toR8();
  };
  EXPECT_EQ(placeOf(0), 360 - 20) << "the low end right, its margin from the right edge";
  EXPECT_EQ(placeOf(100), 40) << "the high end left";
  const auto labels = labelsAlong(*ui.displayList(window()), false);
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(labels.front().first, "0");
  EXPECT_NEAR(labels.front().second, 340, 1);
  EXPECT_EQ(labels.back().first, "100");
  EXPECT_NEAR(labels.back().second, 40, 1);
  // Not mirrored: the low end's margin from the left.
  put(scale.get(), sid::Mirrored, false);
  EXPECT_EQ(placeOf(0), 20);
  EXPECT_EQ(placeOf(100), 320);
}

TEST_F(ScaleTest, AScaleTallerThanWideRunsUpItsRightEdge) {
  scale = add(kScaleProgId, "Upright", plat::RECT{400, 20, 454, 320});  // 54 x 300
  const plat::HWND upright = form.Controls().windowOf("Upright");
  put(scale.get(), sid::MarginRight, 30);  // low end
  put(scale.get(), sid::MarginLeft, 10);   // high end
  put(scale.get(), sid::ActualMax, 105.0);
  const auto placeOf = [&](double value) {
    plat::Variant x, y;
    EXPECT_TRUE(call(scale.get(), sid::ValueToPoint,
                     {plat::Variant(static_cast<std::int32_t>(form.hWnd())), plat::Variant(value),
                      plat::Variant::byRef(&x), plat::Variant::byRef(&y)})
                    .toBool());
    return std::pair<double, double>{x.toR8(), y.toR8()};
  };
  EXPECT_EQ(placeOf(0), (std::pair<double, double>{400 + 53, 20 + 300 - 30})) << "at the bottom";
  EXPECT_EQ(placeOf(105), (std::pair<double, double>{400 + 53, 20 + 10}));
  const plat::Canvas& drawn = *ui.displayList(upright);
  bool axis = false;
  for (const plat::DrawOp& op : drawn.ops())
    if (op.kind == plat::OpKind::Line && op.points[0].x == 53 && op.points[1].x == 53) axis = true;
  EXPECT_TRUE(axis) << "the axis along the right edge";
  const auto labels = labelsAlong(drawn, true);
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels.front().first, "0");
  EXPECT_NEAR(labels.front().second, 270, 1);
  for (std::size_t i = 1; i < labels.size(); ++i)
    EXPECT_LT(labels[i].second, labels[i - 1].second) << "rising values upwards";
  for (const plat::DrawOp& op : drawn.ops())
    if (op.kind == plat::OpKind::Text)
      EXPECT_LE(op.points[0].x + plat::currentTextMetric().extent(op.font, op.text).cx, 53 - 4)
          << op.text << " left of its tick";
  // Mirrored: the low end at the top.
  put(scale.get(), sid::Mirrored, true);
  EXPECT_EQ(placeOf(0).second, 20 + 30);
  EXPECT_EQ(placeOf(105).second, 20 + 300 - 10);
}

// The caption of an upright scale stands above its axis within the control's width: one too
// wide is drawn in a smaller font, never below 5 points; one that fits keeps the scale's font.
TEST_F(ScaleTest, AnUprightScalesCaptionFitsItsWidth) {
  struct CaptionCase {
    std::string caption;
    std::int32_t width;
    bool smaller;
  };
  const CaptionCase cases[] = {
      {"Signal [%]", 44, true},
      {"%", 44, false},
      {"A caption far too long for any narrow upright scale", 30, true},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.caption);
    const std::string name = "Caption" + std::to_string(c.width) + c.caption.substr(0, 1);
    scale = add(kScaleProgId, name, plat::RECT{400, 20, 400 + c.width, 320});
    put(scale.get(), sid::Caption, plat::Variant(c.caption));
    // The tick labels are drawn in the scale's own font.
    const plat::DrawOp* drawn = nullptr;
    double points = 0;
    for (const plat::DrawOp& op : ui.displayList(form.Controls().windowOf(name))->ops()) {
      if (op.kind != plat::OpKind::Text) continue;
      if (op.text == c.caption)
        drawn = &op;
      else
        points = op.font.sizePoints;
    }
    ASSERT_NE(drawn, nullptr);
    ASSERT_GT(points, 5.0);
    EXPECT_EQ(drawn->font.sizePoints < points, c.smaller);
    EXPECT_GE(drawn->font.sizePoints, 5.0);
    if (drawn->font.sizePoints > 5.0)
      EXPECT_LE(drawn->points[0].x + plat::currentTextMetric().extent(drawn->font, c.caption).cx,
                c.width);
  }
}

TEST_F(ScaleTest, AnEnabledDataRangeBoundsTheTicks) {
  put(scale.get(), sid::DataRangeMin, 20.0);
  put(scale.get(), sid::DataRangeMax, 60.0);
  EXPECT_EQ(get(scale.get(), sid::DataRangeMax).toR8(), 60);
  const auto texts = [&] {
    std::vector<std::string> out;
    for (const auto& [text, at] : labelsAlong(*ui.displayList(window()), false))
      out.push_back(text);
    return out;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}))
      << "off: the whole shown range";
  put(scale.get(), sid::DataRangeEnabled, true);
  EXPECT_EQ(texts(), (std::vector<std::string>{"20", "40", "60"}));
}

TEST_F(ScaleTest, ALockedScaleDrawsNothingNewUntilUnlocked) {
  ui.pump();
  put(scale.get(), sid::LockUpdate, true);
  put(scale.get(), sid::Caption, plat::Variant(std::string("Distance [m]")));
  const auto hasCaption = [&] {
    for (const plat::DrawOp& op : ui.displayList(window())->ops())
      if (op.kind == plat::OpKind::Text && op.text == "Distance [m]") return true;
    return false;
  };
  EXPECT_FALSE(hasCaption());
  put(scale.get(), sid::LockUpdate, false);
  EXPECT_TRUE(hasCaption());
}

TEST_F(ScaleTest, TheImageAndTheDrawingIntoAContextShowTheScale) {
  put(scale.get(), sid::Caption, plat::Variant(std::string("Level")));
  auto picture = plat::query<plat::IPicture>(get(scale.get(), sid::ScaleImage).object().get());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Type(), plat::PictureType::Bitmap);
  const auto pixels = plat::picturePixels(picture.get());
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 360);
  EXPECT_EQ(pixels->height, 40);
  EXPECT_NE(std::count(pixels->pixels.begin(), pixels->pixels.end(), pixels->pixels.front()),
            static_cast<std::ptrdiff_t>(pixels->pixels.size()))
      << "the axis and its labels are in the picture";
  plat::Canvas canvas(800, 200);
  const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Metafile);
  call(scale.get(), sid::DrawScaleTo,
       {plat::Variant(static_cast<std::int32_t>(dc)), plat::Variant(100), plat::Variant(50),
        plat::Variant(360), plat::Variant(40)});
  plat::DeleteDC(dc);
  bool caption = false, axis = false;
  for (const plat::DrawOp& op : canvas.ops()) {
    caption = caption || (op.kind == plat::OpKind::Text && op.text == "Level");
    axis = axis || (op.kind == plat::OpKind::Line && op.points[0] == plat::POINT{120, 50} &&
                    op.points[1] == plat::POINT{341 + 100, 50});
  }
  EXPECT_TRUE(caption);
  EXPECT_TRUE(axis) << "laid out for the area given, at its place";
  EXPECT_NE(testing_support::errorOf([&] {
              call(scale.get(), sid::DrawScaleTo,
                   {plat::Variant(std::int32_t{424242}), plat::Variant(0), plat::Variant(0),
                    plat::Variant(10), plat::Variant(10)});
            }),
            0)
      << "no such context";
}

}  // namespace
