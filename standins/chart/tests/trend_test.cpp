// The trend chart as the trend page drives it: points appended and read back, the chart time,
// the break points of offline stretches, the drawing into a device context and the display
// state kept across a print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/draw/font_object.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/errors/errors.h"
#include "platform/win/prompt.h"
#include "standins/chart/src/trend_model.h"
#include "standins/chart/tests/chart_fixture.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

using namespace CURVIXLib;
namespace tid = CURVIXLib::trend_id;
using plat::Variant;

namespace {

constexpr double kDay0 = 1797552000;  // 2026-12-18 00:00:00, in seconds since 1970
constexpr double kSecond = 1;

class TrendTest : public chart_fixture::ChartHostTest {
 protected:
  TrendTest() { trend = add(kTrendProgId, "Chart", plat::RECT{0, 0, 640, 480}); }
  plat::IDispatch* t() { return trend.get(); }
  void appendLive(int curve, double time, double value) {
    put(t(), tid::NewPointValue, Variant(value), {Variant(curve)});
    put(t(), tid::NewPointTime, Variant(time), {Variant(curve)});
  }
  std::int32_t count(plat::DispId which, int curve) {
    return get(t(), which, {Variant(curve)}).toI4();
  }
  std::pair<double, std::int32_t> point(int curve, int k) {
    Variant value, status, time;
    call(t(), tid::GetPointValue,
         {Variant(curve), Variant(k), Variant::byRef(&value), Variant::byRef(&status),
          Variant(false), Variant(1)});
    return {value.toR8(), status.toI4()};
  }

  plat::ComPtr<plat::IDispatch> trend;
};

TEST_F(TrendTest, PointsAppendedEitherWayAreCountedReadBackAndMeasured) {
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  call(t(), tid::AddPointTime, {Variant(0), Variant(kDay0), Variant(1)});
  call(t(), tid::AddPointValue, {Variant(0), Variant(4.5), Variant(0), Variant(false), Variant(1)});
  appendLive(0, kDay0 + kSecond, -2.0);
  appendLive(0, kDay0 + 2 * kSecond, 7.25);
  EXPECT_EQ(count(tid::CurvePointCount, 0), 3);
  EXPECT_EQ(count(tid::CurveSampleCount, 0), 2) << "the live points since the clear";
  Variant time;
  call(t(), tid::GetPointTime, {Variant(0), Variant(2), Variant::byRef(&time), Variant(1)});
  EXPECT_DOUBLE_EQ(time.toR8(), kDay0 + kSecond);
  EXPECT_EQ(point(0, 1), (std::pair<double, std::int32_t>{4.5, 0}));
  EXPECT_EQ(point(0, 3), (std::pair<double, std::int32_t>{7.25, 0}));
  EXPECT_EQ(testing_support::errorOf([&] { point(0, 4); }), 9);
  EXPECT_EQ(testing_support::errorOf([&] { point(12, 1); }), 9);

  Variant t0, t1, y0, y1;
  EXPECT_TRUE(call(t(), tid::GetCurveExtent,
                   {Variant(0), Variant::byRef(&t0), Variant::byRef(&t1), Variant::byRef(&y0),
                    Variant::byRef(&y1)})
                  .toBool());
  EXPECT_DOUBLE_EQ(t0.toR8(), kDay0);
  EXPECT_DOUBLE_EQ(t1.toR8(), kDay0 + 2 * kSecond);
  EXPECT_EQ(y0.toR8(), -2);
  EXPECT_EQ(y1.toR8(), 7.25);
  EXPECT_EQ(get(t(), tid::ScaleValueMin, {Variant(1)}).toR8(), -2);
  EXPECT_EQ(get(t(), tid::ScaleValueMax, {Variant(1)}).toR8(), 7.25);
  EXPECT_TRUE(get(t(), tid::ScaleHasData, {Variant(1)}).toBool());
  EXPECT_FALSE(get(t(), tid::ScaleHasData, {Variant(2)}).toBool());
  EXPECT_DOUBLE_EQ(get(t(), tid::TimeDataMin).toR8(), kDay0);
  EXPECT_DOUBLE_EQ(get(t(), tid::TimeDataMax).toR8(), kDay0 + 2 * kSecond);

  call(t(), tid::ClearCurve, {Variant(0)});
  EXPECT_EQ(count(tid::CurvePointCount, 0), -1) << "a curve without points";
  EXPECT_EQ(count(tid::CurveSampleCount, 0), 0);
  EXPECT_FALSE(get(t(), tid::ScaleHasData, {Variant(1)}).toBool());
  appendLive(0, kDay0 + 3 * kSecond, 1.0);
  EXPECT_EQ(count(tid::CurveSampleCount, 0), 1) << "1 after a cleared curve's first live point";
}

TEST_F(TrendTest, ChartTimeCountsSecondsSince1970) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    double expected;
  };
  const Case cases[] = {
      {1970, 1, 1, 0, 0, 0, 0, 0},
      {2024, 1, 1, 0, 0, 0, 0, 1704067200},
      {2024, 1, 1, 12, 30, 15, 500, 1704112215.5},
      {2026, 12, 18, 0, 0, 0, 0, kDay0},
      {2026, 12, 18, 9, 30, 15, 0, kDay0 + 9 * 3600 + 30 * 60 + 15},
      {2026, 12, 18, 0, 0, 1, 500, kDay0 + 1.5},
      {2026, 12, 18, 24, 0, 0, 0, kDay0 + 86400},  // parts out of range roll over
      {2000, 2, 29, 6, 0, 0, 0, 951804000},
      {1969, 12, 31, 23, 59, 59, 0, -1},
      {1899, 12, 30, 0, 0, 0, 0, -2209161600},
  };
  for (const Case& c : cases) {
    const double v = call(t(), tid::ToChartTime,
                          {Variant(c.y), Variant(c.mo), Variant(c.d), Variant(c.h), Variant(c.mi),
                           Variant(c.s), Variant(c.ms)})
                         .toR8();
    EXPECT_EQ(v, c.expected) << c.y << "-" << c.mo << "-" << c.d << " " << c.h;
  }
  EXPECT_EQ(testing_support::errorOf([&] {
              call(t(), tid::ToChartTime,
                   {Variant(10000), Variant(1), Variant(1), Variant(0), Variant(0), Variant(0),
                    Variant(0)});
            }),
            5)
      << "beyond the dates of the automation runtime";
}

TEST_F(TrendTest, ABreakStatusMarksOnlyThePointAppendedAfterIt) {
  put(t(), tid::CurveScale, Variant(1), {Variant(2)});
  auto status = [&] { return get(t(), tid::NewPointStatus, {Variant(2)}).toI4(); };
  EXPECT_EQ(status(), 0) << "an empty curve";
  appendLive(2, kDay0, 5.0);
  put(t(), tid::NewPointStatus, Variant(-1), {Variant(2)});
  EXPECT_EQ(status(), -1) << "pending";
  appendLive(2, kDay0 + kSecond, 5.0);
  EXPECT_EQ(status(), -1) << "the last point is the break: no second one is asked for";
  appendLive(2, kDay0 + 2 * kSecond, 6.0);
  appendLive(2, kDay0 + 3 * kSecond, 7.0);
  EXPECT_EQ(status(), 0);
  EXPECT_EQ(point(2, 1).second, 0);
  EXPECT_EQ(point(2, 2).second, -1);
  EXPECT_EQ(point(2, 3).second, 0);
  EXPECT_EQ(point(2, 4).second, 0);
  // A break point holds no value of the curve's extent.
  Variant t0, t1, y0, y1;
  put(t(), tid::NewPointValue, Variant(-100.0), {Variant(2)});
  put(t(), tid::NewPointStatus, Variant(-1), {Variant(2)});
  put(t(), tid::NewPointTime, Variant(kDay0 + 4 * kSecond), {Variant(2)});
  call(t(), tid::GetCurveExtent,
       {Variant(2), Variant::byRef(&t0), Variant::byRef(&t1), Variant::byRef(&y0),
        Variant::byRef(&y1)});
  EXPECT_EQ(y0.toR8(), 5);
  EXPECT_EQ(y1.toR8(), 7);
}

// A new chart shows the last two minutes up to the clock's present; live points past its end
// move the range on, its width kept, until the user looks back before the latest point; a fit
// to the data's end follows again.
TEST_F(TrendTest, TheShownTimeFollowsThePresentUntilTheUserLooksBack) {
  const double now = chartTimeOf(ui.clock().now()), span = 120 * kSecond;
  EXPECT_DOUBLE_EQ(get(t(), tid::TimeMax).toR8(), now);
  EXPECT_NEAR(get(t(), tid::TimeMin).toR8(), now - span, 1e-9);
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  const auto shown = [&] {
    return std::pair<double, double>{get(t(), tid::TimeMin).toR8(), get(t(), tid::TimeMax).toR8()};
  };
  struct Step {
    const char* what;
    double pointAt;   // seconds after now
    double lookBack;  // seconds before the latest point the user sets the end to; 0 for none
    double shownEnd;  // seconds after now
  };
  const Step steps[] = {
      {"a point inside the range", -30, 0, 0},
      {"a point past its end", 10, 0, 10},
      {"the next", 11, 0, 11},
      {"looked back", 11, 60, -49},
      {"a point while looking back", 12, 0, -49},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.lookBack > 0) {
      const auto [from, to] = shown();
      put(t(), tid::TimeMax, Variant(to - s.lookBack * kSecond));
      put(t(), tid::TimeMin, Variant(from - s.lookBack * kSecond));
    } else {
      appendLive(0, now + s.pointAt * kSecond, 1.0);
    }
    const auto [from, to] = shown();
    EXPECT_NEAR(to, now + s.shownEnd * kSecond, 1e-9);
    EXPECT_NEAR(to - from, span, 1e-9) << "the width is kept";
  }
  // Fitted to the data's end: the next point is followed again.
  put(t(), tid::TimeMax, get(t(), tid::TimeDataMax));
  appendLive(0, now + 15 * kSecond, 1.0);
  EXPECT_NEAR(get(t(), tid::TimeMax).toR8(), now + 15 * kSecond, 1e-9);
}

// Six drawn scales with long titles: each title in its scale's colour, none over another,
// every one within the chart.
TEST_F(TrendTest, TheTitlesOfTheValueScalesNeverOverlap) {
  const plat::COLORREF colours[] = {0x0000FF, 0x008000, 0xFF0000, 0x008080, 0x800080, 0x808000};
  for (int k = 1; k <= 6; ++k) {
    put(t(), tid::CurveScale, Variant(k), {Variant(k - 1)});
    put(t(), tid::CurveLabel, Variant("V" + std::to_string(k)), {Variant(k - 1)});
    put(t(), tid::ScaleColor, Variant(static_cast<std::int32_t>(colours[k - 1])), {Variant(k)});
    put(t(), tid::ScaleTitle, Variant("Interface volume " + std::to_string(k) + " [m3]"),
        {Variant(k)});
  }
  const plat::Canvas* c = ui.displayList(form.Controls().windowOf("Chart"));
  std::vector<plat::RECT> titles;
  for (const plat::DrawOp& op : c->ops()) {
    if (op.kind != plat::OpKind::Text || op.text.rfind("Interface volume", 0) != 0) continue;
    const int k = op.text[17] - '0';
    EXPECT_EQ(op.color, colours[k - 1]) << op.text;
    const plat::TextSize e = plat::currentTextMetric().extent(op.font, op.text);
    const plat::RECT r{op.points[0].x, op.points[0].y, op.points[0].x + e.cx,
                       op.points[0].y + e.cy};
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, 640) << op.text;
    for (const plat::RECT& other : titles)
      EXPECT_TRUE(plat::isEmptyRect(plat::intersectRect(r, other))) << op.text;
    titles.push_back(r);
  }
  EXPECT_EQ(titles.size(), 6u);
}

// Drawn with every decoration off: the plot from (56, 8 + lh) to (634, 468 - lh), one value
// axis band of 50 pixels left of it, the time axis along its bottom.
TEST_F(TrendTest, DrawToDCPlacesAxesAndPointsWhereTheLayoutPutsThem) {
  for (plat::DispId option :
       {tid::DisplayOption17, tid::DisplayOption18, tid::DisplayOption19, tid::DisplayOption22})
    put(t(), option, Variant(false));
  put(t(), tid::BorderStyle, Variant(0));
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  put(t(), tid::CurveColor, Variant(0x0000FF), {Variant(0)});
  put(t(), tid::ScaleColor, Variant(0x008000), {Variant(1)});
  put(t(), tid::TimeMin, Variant(kDay0));
  put(t(), tid::TimeMax, Variant(kDay0 + 100 * kSecond));
  // A line at 20 from 0 s to 25 s, a break at 50 s, a line at 20 from 75 s to 100 s.
  for (double s : {0.0, 25.0, 50.0, 75.0, 100.0}) {
    put(t(), tid::NewPointValue, Variant(20.0), {Variant(0)});
    if (s == 50) put(t(), tid::NewPointStatus, Variant(-1), {Variant(0)});
    put(t(), tid::NewPointTime, Variant(kDay0 + s * kSecond), {Variant(0)});
  }
  plat::Canvas canvas(640, 480);
  plat::RasterTarget image(640, 480);
  canvas.attach(&image);
  const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Window);
  call(t(), tid::DrawToDC,
       {Variant(static_cast<std::int32_t>(dc)), Variant(0), Variant(0), Variant(640), Variant(480),
        Variant(0), Variant(3)});
  plat::DeleteDC(dc);

  const std::int32_t lh = fixed_.lineHeight(plat::FontSpec{});
  const std::int32_t top = 8 + lh, bottom = 468 - lh, left = 56, right = 634;
  auto at = [&](std::int32_t x, std::int32_t y) { return image.pixel({x, y}); };
  for (std::int32_t x : {left, 300, right - 1}) EXPECT_EQ(at(x, bottom), 0u) << "time axis " << x;
  for (std::int32_t y : {top, 200, bottom - 1}) EXPECT_EQ(at(55, y), 0x008000u) << "value axis";
  const auto y20 = static_cast<std::int32_t>(std::lround(bottom - 1 - 0.2 * (bottom - 1 - top)));
  const double xPerSecond = (right - 1 - left) / 100.0;
  for (double s : {0.0, 10.0, 24.0, 76.0, 99.0})
    EXPECT_EQ(at(static_cast<std::int32_t>(std::lround(left + s * xPerSecond)), y20), 0x0000FFu)
        << "curve at " << s << " s";
  for (double s : {35.0, 50.0, 65.0})
    EXPECT_EQ(at(static_cast<std::int32_t>(std::lround(left + s * xPerSecond)), y20), 0xFFFFFFu)
        << "the break at " << s << " s";
}

TEST_F(TrendTest, ARestoredDisplayStateGivesTheChartBackUnchanged) {
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  put(t(), tid::CurveStyle, Variant(-1), {Variant(0)});
  put(t(), tid::TimeMin, Variant(kDay0));
  put(t(), tid::TimeMax, Variant(kDay0 + 864 * kSecond));
  put(t(), tid::ScaleMin, Variant(-3.5), {Variant(1)});
  put(t(), tid::ScaleMax, Variant(12.25), {Variant(1)});
  appendLive(0, kDay0 + 432 * kSecond, 4.0);
  auto pixelsOf = [&] {
    auto p = plat::query<plat::IPicture>(get(t(), tid::Picture).object().get());
    EXPECT_TRUE(p && p->Type() == plat::PictureType::Bitmap);
    const auto pixels = p ? plat::picturePixels(p.get()) : nullptr;
    return pixels ? pixels->pixels : std::vector<std::uint32_t>{};
  };
  ASSERT_FALSE(pixelsOf().empty());
  const auto before = pixelsOf();
  const Variant state = call(t(), tid::SaveDisplayState);

  // What a print changes.
  put(t(), tid::UpdateLock, Variant(true));
  put(t(), tid::CurveStyle, Variant(0), {Variant(0)});
  for (plat::DispId option :
       {tid::DisplayOption22, tid::DisplayOption17, tid::DisplayOption19, tid::DisplayOption18})
    put(t(), option, Variant(false));
  put(t(), tid::BorderStyle, Variant(0));
  put(t(), tid::ScaleMax, Variant(99.0), {Variant(1)});
  put(t(), tid::TimeMax, Variant(kDay0 + 86400 * kSecond));
  EXPECT_NE(pixelsOf(), before);

  call(t(), tid::RestoreDisplayState, {state, Variant(true)});
  put(t(), tid::UpdateLock, Variant(false));
  EXPECT_EQ(pixelsOf(), before);
  EXPECT_EQ(get(t(), tid::CurveStyle, {Variant(0)}).toI4(), -1);
  EXPECT_EQ(get(t(), tid::ScaleMax, {Variant(1)}).toR8(), 12.25);
  EXPECT_TRUE(get(t(), tid::DisplayOption18).toBool());
  EXPECT_EQ(get(t(), tid::BorderStyle).toI4(), 1);

  // A text the chart did not write is refused with nothing changed.
  for (const char* bad : {"", "TS1", "TS1;1;1;1;1;1;0;1", "XX1;1", "TS1;nan"}) {
    EXPECT_EQ(testing_support::errorOf([&] {
                call(t(), tid::RestoreDisplayState, {Variant(std::string(bad)), Variant(true)});
              }),
              5)
        << bad;
  }
  EXPECT_EQ(pixelsOf(), before);
}

TEST_F(TrendTest, TheConfigurationDialogNamesTheDrawnCurvesAndChangesNothing) {
  put(t(), tid::CurveScale, Variant(2), {Variant(1)});
  put(t(), tid::CurveLabel, Variant(std::string("Distance")), {Variant(1)});
  put(t(), tid::CurveColor, Variant(0x123456), {Variant(1)});
  const Variant state = call(t(), tid::SaveDisplayState);
  ui.prompt().answerButton(plat::IDOK);
  call(t(), tid::ShowConfigDialog);
  ASSERT_EQ(ui.prompt().questions().size(), 1u);
  EXPECT_EQ(ui.prompt().questions()[0].text, "Curve 1: colour &H123456, scale 2: Distance\n");
  EXPECT_EQ(call(t(), tid::SaveDisplayState).toText(), state.toText());
}

TEST_F(TrendTest, ADoubleClickOnAnAxisOrALegendEntryRecoloursItAndTellsTheHost) {
  for (plat::DispId option : {tid::DisplayOption17, tid::DisplayOption19, tid::DisplayOption22})
    put(t(), option, Variant(false));
  put(t(), tid::CurveScale, Variant(3), {Variant(2)});
  put(t(), tid::CurveLabel, Variant(std::string("Level")), {Variant(2)});
  std::vector<std::pair<std::string, std::int32_t>> told;
  for (const char* event : {"ScaleColorChanged", "CurveColorChanged"})
    form.Controls().setHandler("Chart", event,
                               plat::typedHandler<std::int32_t>([&told, event](std::int32_t i) {
                                 told.push_back({event, i});
                               }));
  const plat::HWND h = form.Controls().windowOf("Chart");
  struct Case {
    plat::POINT at;  // the axis band of scale 3, left of the plot; the legend's first entry
    std::uint32_t colour;
    std::pair<std::string, std::int32_t> event;
    plat::DispId member;
    std::int32_t index;
  };
  const Case cases[] = {
      {{30, 200}, 0x00AA00, {"ScaleColorChanged", 3}, tid::ScaleColor, 3},
      {{10, 8}, 0x0000AA, {"CurveColorChanged", 2}, tid::CurveColor, 2},
  };
  for (const Case& c : cases) {
    plat::PromptAnswer chosen;
    chosen.colour = c.colour;
    ui.prompt().answer(chosen);
    ui.advance(1000);
    ui.doubleClick(h, plat::vbLeftButton, c.at.x, c.at.y);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), c.event);
    EXPECT_EQ(get(t(), c.member, {Variant(c.index)}).toI4(), static_cast<std::int32_t>(c.colour));
  }
  EXPECT_EQ(told.size(), 2u);
  // Without dialogs a double click asks nothing.
  put(t(), tid::DialogsAllowed, Variant(false));
  ui.advance(1000);
  ui.doubleClick(h, plat::vbLeftButton, 30, 200);
  EXPECT_EQ(told.size(), 2u);
}

// Everything the chart draws for a size, as the drawing operations.
std::vector<plat::DrawOp> opsDrawn(plat::IDispatch* chart, std::int32_t width, std::int32_t height,
                                   plat::DcKind kind = plat::DcKind::Window) {
  plat::Canvas canvas(width, height);
  const plat::HDC dc = plat::createDC(canvas, kind);
  plat::invokeById(chart, tid::DrawToDC, plat::DISPATCH_METHOD,
                   {Variant(static_cast<std::int32_t>(dc)), Variant(0), Variant(0), Variant(width),
                    Variant(height), Variant(0), Variant(3)});
  plat::DeleteDC(dc);
  return canvas.ops();
}

// Everything the chart draws for a size, as text operations.
std::vector<std::string> textsDrawn(plat::IDispatch* chart, std::int32_t width, std::int32_t height,
                                    plat::DcKind kind) {
  std::vector<std::string> texts;
  for (const plat::DrawOp& op : opsDrawn(chart, width, height, kind))
    if (op.kind == plat::OpKind::Text) texts.push_back(op.text);
  return texts;
}

bool holds(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(TrendTest, TheLanguageChoosesTheDateOfTheTimeTitle) {
  put(t(), tid::TimeMin, Variant(kDay0));
  put(t(), tid::TimeMax, Variant(kDay0 + 60 * kSecond));
  struct Case {
    std::int32_t language;
    std::string_view title, expected;
  };
  const Case cases[] = {
      {7, "Zeit", "Zeit (18.12.2026)"},    {12, "Temps", "Temps (18/12/2026)"},
      {16, "Tempo", "Tempo (18/12/2026)"}, {10, "Tiempo", "Tiempo (18/12/2026)"},
      {25, "Time", "Time (18.12.2026)"},   {9, "Time", "Time (12/18/2026)"},
      {11, "Time", "Time (12/18/2026)"},
  };
  for (const Case& c : cases) {
    put(t(), tid::LanguageId, Variant(c.language));
    put(t(), tid::TimeTitle, Variant(std::string(c.title)));
    const auto texts = textsDrawn(t(), 640, 480, plat::DcKind::Window);
    EXPECT_TRUE(holds(texts, c.expected)) << c.language;
    EXPECT_TRUE(holds(texts, "00:00:10")) << "the time labels";
    EXPECT_FALSE(holds(texts, "00:00:00")) << "the label at the left end would pass the edge";
  }
  put(t(), tid::DisplayOption19, Variant(false));
  EXPECT_FALSE(holds(textsDrawn(t(), 640, 480, plat::DcKind::Window), "Time (12/18/2026)"))
      << "no time title while the option is off";
}

TEST_F(TrendTest, AMetafileTargetOfAnySizeTakesTheDrawing) {
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  put(t(), tid::CurveLabel, Variant(std::string("Level")), {Variant(0)});
  put(t(), tid::ScaleTitle, Variant(std::string("m")), {Variant(1)});
  for (const auto& [w, h] : {std::pair{320, 200}, std::pair{1600, 1200}}) {
    plat::Canvas canvas(w, h);
    const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Metafile);
    call(t(), tid::DrawToDC,
         {Variant(static_cast<std::int32_t>(dc)), Variant(0), Variant(0), Variant(w), Variant(h),
          Variant(0), Variant(3)});
    plat::DeleteDC(dc);
    bool border = false, legend = false, title = false;
    for (const plat::DrawOp& op : canvas.ops()) {
      if (op.kind == plat::OpKind::FrameRect && op.rect.right == w && op.rect.bottom == h)
        border = true;
      if (op.kind == plat::OpKind::Text && op.text == "Level") legend = true;
      if (op.kind == plat::OpKind::Text && op.text == "m") title = true;
    }
    EXPECT_TRUE(border && legend && title) << w << " x " << h;
  }
  EXPECT_EQ(testing_support::errorOf([&] {
              call(t(), tid::DrawToDC,
                   {Variant(987654), Variant(0), Variant(0), Variant(10), Variant(10), Variant(0),
                    Variant(3)});
            }),
            5)
      << "no device context";
}

// A curve given no label of its own (a host that names only the scales) is named in the legend
// by its scale's title; a curve's own label wins.
TEST_F(TrendTest, TheLegendNamesACurveWithoutALabelByItsScale) {
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  put(t(), tid::CurveLabel, Variant(std::string("Level")), {Variant(0)});
  put(t(), tid::ScaleTitle, Variant(std::string("m")), {Variant(1)});
  put(t(), tid::CurveScale, Variant(2), {Variant(1)});
  put(t(), tid::ScaleTitle, Variant(std::string("Data 2")), {Variant(2)});
  const auto texts = textsDrawn(t(), 640, 480, plat::DcKind::Window);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Data 2"), 2) << "the legend and the title";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "m"), 1) << "the title alone";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Level"), 1);
}

// A value scale shown from 0 to 255 (a device's range) labels its top, which is no multiple of
// its step, as well as the multiples below it.
TEST_F(TrendTest, AValueScaleLabelsTheTopOfItsShownRange) {
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  put(t(), tid::ScaleMax, Variant(255.0), {Variant(1)});
  put(t(), tid::ScaleMin, Variant(0.0), {Variant(1)});
  const auto texts = textsDrawn(t(), 640, 480, plat::DcKind::Window);
  for (const char* label : {"0", "100", "240", "255"}) EXPECT_TRUE(holds(texts, label)) << label;
}

TEST_F(TrendTest, UpdateLockHoldsTheRedrawUntilItIsReleased) {
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  const plat::HWND h = form.Controls().windowOf("Chart");
  auto shown = [&](std::string_view text) {
    for (const plat::DrawOp& op : ui.displayList(h)->ops())
      if (op.kind == plat::OpKind::Text && op.text == text) return true;
    return false;
  };
  ui.pump();
  put(t(), tid::UpdateLock, Variant(true));
  put(t(), tid::ScaleTitle, Variant(std::string("Pressure")), {Variant(1)});
  ui.pump();
  EXPECT_FALSE(shown("Pressure"));
  put(t(), tid::UpdateLock, Variant(false));
  ui.pump();
  EXPECT_TRUE(shown("Pressure"));
}

TEST_F(TrendTest, ALoopZoomShowsTheDraggedRectangle) {
  for (plat::DispId option :
       {tid::DisplayOption17, tid::DisplayOption18, tid::DisplayOption19, tid::DisplayOption22})
    put(t(), option, Variant(false));
  put(t(), tid::BorderStyle, Variant(0));
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  put(t(), tid::TimeMin, Variant(kDay0));
  put(t(), tid::TimeMax, Variant(kDay0 + 577 * kSecond));
  const std::int32_t lh = fixed_.lineHeight(plat::FontSpec{});
  const std::int32_t top = 8 + lh, bottom = 468 - lh;  // the plot, as drawn with nothing else
  put(t(), tid::ScaleMin, Variant(0.0), {Variant(1)});
  put(t(), tid::ScaleMax, Variant(double(bottom - 1 - top)), {Variant(1)});  // a value a pixel
  const plat::HWND h = form.Controls().windowOf("Chart");
  ui.drag(h, {156, bottom - 1 - 50}, {356, bottom - 1 - 150});
  EXPECT_DOUBLE_EQ(get(t(), tid::TimeMin).toR8(), kDay0) << "zooming is off";
  put(t(), tid::LoopZoom, Variant(true));
  ui.advance(1000);  // not a double click
  ui.drag(h, {156, bottom - 1 - 50}, {356, bottom - 1 - 150});
  EXPECT_NEAR(get(t(), tid::TimeMin).toR8(), kDay0 + 100 * kSecond, 1e-9);
  EXPECT_NEAR(get(t(), tid::TimeMax).toR8(), kDay0 + 300 * kSecond, 1e-9);
  EXPECT_NEAR(get(t(), tid::ScaleMin, {Variant(1)}).toR8(), 50, 1e-9);
  EXPECT_NEAR(get(t(), tid::ScaleMax, {Variant(1)}).toR8(), 150, 1e-9);
}

// Five minutes of 2024-01-01 from 10:00:00: the time axis labels the times of day of that
// span, the time title its date; the picture of the chart holds them too.
TEST_F(TrendTest, TheTimeAxisLabelsTheTimesOfDayOfTheShownSpan) {
  const auto chartTime = [&](int h, int mi, int s) {
    return call(t(), tid::ToChartTime,
                {Variant(2024), Variant(1), Variant(1), Variant(h), Variant(mi), Variant(s),
                 Variant(0)})
        .toR8();
  };
  put(t(), tid::TimeMin, Variant(chartTime(10, 0, 0)));
  put(t(), tid::TimeMax, Variant(chartTime(10, 5, 0)));
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  put(t(), tid::CurveLabel, Variant(std::string("Level")), {Variant(0)});
  for (int s = 0; s <= 300; s += 30) appendLive(0, chartTime(10, 0, s), 50.0 + (s % 60 ? 10 : -10));
  const auto texts = textsDrawn(t(), 640, 480, plat::DcKind::Window);
  for (const char* label : {"10:01:00", "10:02:00", "10:03:00", "10:04:00"})
    EXPECT_TRUE(holds(texts, label)) << label;
  EXPECT_TRUE(holds(texts, "Time (01/01/2024)"));
  for (const std::string& text : texts)
    EXPECT_TRUE(text.rfind("09:", 0) != 0 && text.rfind("10:06", 0) != 0) << text;

  testing_support::TempFolder folder;
  const std::string png = folder.path() + "/time_axis.png";
  ui.renderPng(form.Controls().windowOf("Chart"), png);
  const auto picture = plat::LoadPicture(png);
  ASSERT_TRUE(picture);
  const auto pixels = plat::picturePixels(picture.get());
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 640);
}

// A scale member asked with scale 0 is the time axis's counterpart; other scale members refuse
// it as any index outside 1 to 6.
TEST_F(TrendTest, AValueScaleMemberOfScaleZeroIsTheTimeAxis) {
  put(t(), tid::TimeTitle, Variant(std::string("Zeit")));
  EXPECT_EQ(get(t(), tid::ScaleTitle, {Variant(0)}).toText(), "Zeit");
  put(t(), tid::ScaleTitle, Variant(std::string("Uhrzeit")), {Variant(0)});
  EXPECT_EQ(get(t(), tid::TimeTitle).toText(), "Uhrzeit");
  put(t(), tid::ScaleMin, Variant(kDay0), {Variant(0)});
  put(t(), tid::ScaleMax, Variant(kDay0 + 60), {Variant(0)});
  EXPECT_EQ(get(t(), tid::TimeMin).toR8(), kDay0);
  EXPECT_EQ(get(t(), tid::TimeMax).toR8(), kDay0 + 60);
  appendLive(0, kDay0 + 10, 1.0);
  EXPECT_EQ(get(t(), tid::ScaleValueMax, {Variant(0)}).toR8(), kDay0 + 10);
  for (plat::DispId member : {tid::ScaleColor, tid::ScaleHasData})
    EXPECT_EQ(testing_support::errorOf([&] { get(t(), member, {Variant(0)}); }), 9) << member;
  EXPECT_EQ(testing_support::errorOf([&] { get(t(), tid::ScaleTitle, {Variant(7)}); }), 9);
  EXPECT_EQ(get(t(), tid::ScaleRangeMin, {Variant(1)}).toR8(), -1e6) << "scale 1 untouched";
}

// The chart's font of character set 204 shows the code page 1252 text of Cyrillic bytes as
// Cyrillic letters; the setting is kept.
TEST_F(TrendTest, AFontOfTheCyrillicCharacterSetIsKeptAndShowsCyrillic) {
  auto font = plat::query<plat::IFontObject>(get(t(), tid::Font).object().get());
  ASSERT_TRUE(font);
  font->Charset(204);
  EXPECT_EQ(plat::query<plat::IFontObject>(get(t(), tid::Font).object().get())->Charset(), 204);
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  put(t(), tid::CurveLabel, Variant(std::string("\u00D2\u00F0\u00E5\u00ED\u00E4")), {Variant(0)});
  plat::Canvas canvas(640, 480);
  const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Window);
  call(t(), tid::DrawToDC,
       {Variant(static_cast<std::int32_t>(dc)), Variant(0), Variant(0), Variant(640), Variant(480),
        Variant(0), Variant(3)});
  plat::DeleteDC(dc);
  bool shown = false;
  for (const plat::DrawOp& op : canvas.ops())
    if (op.kind == plat::OpKind::Text && op.font.charset == 204 &&
        plat::displayText(op.text, op.font.charset) == "\u0422\u0440\u0435\u043D\u0434")
      shown = true;
  EXPECT_TRUE(shown) << "the legend's label in Cyrillic";
  // Another font object set by reference takes the place of the first.
  auto other = plat::makeFont();
  other->Charset(0);
  put(t(), tid::Font, Variant::dispatch(plat::ComPtr<plat::Unknown>(other)));
  EXPECT_EQ(plat::query<plat::IFontObject>(get(t(), tid::Font).object().get())->Charset(), 0);
}

// IdenticalXData is kept for the caller; curves keep their own x values whatever it says.
TEST_F(TrendTest, CurvesKeepTheirOwnTimesWhateverIdenticalXDataSays) {
  for (bool identical : {true, false}) {
    put(t(), tid::IdenticalXData, Variant(identical));
    EXPECT_EQ(get(t(), tid::IdenticalXData).toBool(), identical);
    for (int c : {0, 1}) call(t(), tid::ClearCurve, {Variant(c)});
    appendLive(0, kDay0 + 1, 1.0);
    appendLive(1, kDay0 + 2, 2.0);
    appendLive(1, kDay0 + 3, 3.0);
    EXPECT_EQ(count(tid::CurvePointCount, 0), 1);
    EXPECT_EQ(count(tid::CurvePointCount, 1), 2);
    Variant time;
    call(t(), tid::GetPointTime, {Variant(1), Variant(1), Variant::byRef(&time), Variant(1)});
    EXPECT_EQ(time.toR8(), kDay0 + 2);
  }
}

// A recording placed point by point at times of the caller's own (read back from a file, an
// hour, a day or a year old) stays where the caller shows it while the clock runs on; the next
// live point has the range follow the present again.
TEST_F(TrendTest, ARecordingPlacedByTheCallerStaysShownWhileTheClockRunsOn) {
  const double now = chartTimeOf(ui.clock().now());
  put(t(), tid::CurveScale, Variant(1), {Variant(0)});
  for (double age : {3600.0, 86400.0, 365 * 86400.0}) {
    SCOPED_TRACE(age);
    call(t(), tid::ClearCurve, {Variant(0)});
    const double start = now - age;
    for (int s = 0; s <= 40; s += 2) {
      call(t(), tid::AddPointTime, {Variant(0), Variant(start + s), Variant(1)});
      call(t(), tid::AddPointValue,
           {Variant(0), Variant(2.0 + s / 100.0), Variant(0), Variant(false), Variant(1)});
    }
    EXPECT_DOUBLE_EQ(get(t(), tid::TimeDataMin).toR8(), start) << "the points' extent";
    EXPECT_DOUBLE_EQ(get(t(), tid::TimeDataMax).toR8(), start + 40);
    put(t(), tid::TimeMax, get(t(), tid::TimeDataMax));
    put(t(), tid::TimeMin, get(t(), tid::TimeDataMin));
    ui.advance(5000);
    EXPECT_DOUBLE_EQ(get(t(), tid::TimeMin).toR8(), start);
    EXPECT_DOUBLE_EQ(get(t(), tid::TimeMax).toR8(), start + 40);
  }
  appendLive(1, chartTimeOf(ui.clock().now()), 1.0);
  EXPECT_DOUBLE_EQ(get(t(), tid::TimeMax).toR8(), chartTimeOf(ui.clock().now()));
}

// What the chart writes for a size, each text with its place and colour.
struct TextDrawn {
  std::string text;
  plat::RECT place;
  plat::COLORREF color;
};
TextDrawn textDrawnOf(const plat::DrawOp& op) {
  const plat::TextSize e = plat::currentTextMetric().extent(op.font, op.text);
  return {op.text,
          {op.points[0].x, op.points[0].y, op.points[0].x + e.cx, op.points[0].y + e.cy},
          op.color};
}
std::vector<TextDrawn> textPlacesDrawn(plat::IDispatch* chart, std::int32_t width,
                                       std::int32_t height) {
  std::vector<TextDrawn> out;
  for (const plat::DrawOp& op : opsDrawn(chart, width, height))
    if (op.kind == plat::OpKind::Text) out.push_back(textDrawnOf(op));
  return out;
}

// Six value scales of ranges whose labels grow to seven digits: no tick label of one axis comes
// near another axis's line (each band is as wide as its labels need).
TEST_F(TrendTest, TheTickLabelsOfNeighbouringValueAxesNeverTouch) {
  const plat::COLORREF colours[] = {0x0000FF, 0x008000, 0xFF0000, 0x008080, 0x800080, 0x808000};
  const double tops[] = {100, 100000, 10, 100, 1000000, 20};
  for (int k = 1; k <= 6; ++k) {
    put(t(), tid::CurveScale, Variant(k), {Variant(k - 1)});
    put(t(), tid::ScaleColor, Variant(static_cast<std::int32_t>(colours[k - 1])), {Variant(k)});
    put(t(), tid::ScaleMin, Variant(0.0), {Variant(k)});
    put(t(), tid::ScaleMax, Variant(tops[k - 1]), {Variant(k)});
  }
  for (plat::DispId option : {tid::DisplayOption18, tid::DisplayOption19})
    put(t(), option, Variant(false));
  // The axis lines (upright lines as tall as the plot) and the labels, in their scales' colours.
  struct Axis {
    std::int32_t x;
    plat::COLORREF color;
  };
  std::vector<Axis> axes;
  std::vector<TextDrawn> labels;
  for (const plat::DrawOp& op : opsDrawn(t(), 1000, 480)) {
    if (op.kind == plat::OpKind::Line && op.points[0].x == op.points[1].x &&
        std::abs(op.points[1].y - op.points[0].y) > 200)
      axes.push_back({op.points[0].x, op.color});
    if (op.kind == plat::OpKind::Text &&
        op.text.find_first_not_of("0123456789") == std::string::npos)
      labels.push_back(textDrawnOf(op));
  }
  ASSERT_GE(axes.size(), 6u);
  ASSERT_GT(labels.size(), 30u);
  for (const TextDrawn& label : labels) {
    if (label.text.size() < 6) continue;
    for (const Axis& axis : axes)
      if (axis.color != label.color)
        EXPECT_TRUE(axis.x + 4 <= label.place.left || label.place.right + 4 <= axis.x)
            << label.text << " at " << label.place.left << " beside the axis at " << axis.x;
  }
}

// A legend of names longer than the chart is wide flows into lines within the chart; a name
// longer than a whole line is cut short with an ellipsis.
TEST_F(TrendTest, TheLegendWrapsAndShortensWithinTheChart) {
  const std::string names[] = {"PV Flow [SCFM]", "Process Temperature [°C]", "Signal [mW]",
                               "PV % Range [%]", "PV Loop Current [mA]",     std::string(80, 'W')};
  for (int c = 0; c < 6; ++c) {
    put(t(), tid::CurveScale, Variant(c + 1), {Variant(c)});
    put(t(), tid::CurveLabel, Variant(names[c]), {Variant(c)});
  }
  constexpr std::int32_t kWidth = 400;
  const std::vector<TextDrawn> drawn = textPlacesDrawn(t(), kWidth, 480);
  int legendLines = 0;
  std::int32_t lastTop = -1;
  bool shortened = false;
  for (const TextDrawn& d : drawn) {
    const bool named = std::find(std::begin(names), std::end(names), d.text) != std::end(names);
    const bool cut = d.text.size() > 3 && d.text.substr(d.text.size() - 3) == "\u2026";
    if (!named && !cut) continue;
    shortened = shortened || cut;
    EXPECT_GE(d.place.left, 0) << d.text;
    EXPECT_LE(d.place.right, kWidth) << d.text;
    if (d.place.top != lastTop) ++legendLines;
    lastTop = d.place.top;
  }
  EXPECT_TRUE(shortened) << "the name wider than the chart";
  EXPECT_GE(legendLines, 3);
}

}  // namespace
