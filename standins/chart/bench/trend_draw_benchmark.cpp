// The trend chart drawn as a print image draws it: six curves of an hour of one point a second
// into a 640 x 480 raster; and the echo curve's thousand points written and read as one block
// through the chart's member table.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/raster_target.h"
#include "standins/chart/src/trend_control.h"
#include "standins/chart/src/trend_model.h"

namespace {

void BM_DrawSixCurvesOfAnHourInto640x480(benchmark::State& state) {
  CURVIXLib::TrendModel model;
  constexpr double kStart = 1797552000, kSecond = 1;  // 2026-12-18, in chart seconds
  model.timeMin = kStart;
  model.timeMax = kStart + 3600 * kSecond;
  for (int c = 0; c < 6; ++c) {
    model.curves[c].scale = c + 1;
    model.curves[c].label = "Curve " + std::to_string(c);
    for (int s = 0; s < 3600; ++s)
      model.append(c, kStart + s * kSecond, 50 + 40 * std::sin(s / (60.0 + 10 * c)), 0);
  }
  plat::Canvas canvas(640, 480);
  canvas.setRecording(false);
  plat::RasterTarget image(640, 480);
  canvas.attach(&image);
  for (auto _ : state) {
    image.clear(0xFFFFFF);
    CURVIXLib::paintTrend(model, canvas, {0, 0, 640, 480});
    benchmark::DoNotOptimize(image.pixels().data());
  }
}
BENCHMARK(BM_DrawSixCurvesOfAnHourInto640x480)->Unit(benchmark::kMillisecond);

// A curve of a thousand points, and arrays of a thousand values and statuses for its block.
struct ThousandPointBlock {
  ThousandPointBlock() {
    for (int i = 0; i < 1000; ++i) {
      double x = 300.0 + 25 * i, y = i % 100;
      std::int32_t status = 0;
      plat::invokeById(chart.get(), CURVIXLib::trend_id::AddPointTime, plat::DISPATCH_METHOD,
                       {plat::Variant(0), plat::Variant::byRef(&x), plat::Variant(1)});
      plat::invokeById(chart.get(), CURVIXLib::trend_id::AddPointValue, plat::DISPATCH_METHOD,
                       {plat::Variant(0), plat::Variant::byRef(&y), plat::Variant::byRef(&status),
                        plat::Variant(false), plat::Variant(1)});
      values.arrayForWrite().put(i, plat::Variant(i * 0.5));
    }
  }
  void run(plat::DispId member) {
    plat::invokeById(chart.get(), member, plat::DISPATCH_METHOD,
                     {plat::Variant(0), plat::Variant(1), plat::Variant::byRef(&values),
                      plat::Variant::byRef(&statuses), plat::Variant(false), plat::Variant(1000)});
  }
  plat::ComPtr<CURVIXLib::TrendControl> made = plat::makeObject<CURVIXLib::TrendControl>();
  plat::ComPtr<plat::IDispatch> chart{static_cast<CURVIXLib::_DTrend*>(made.get())};
  plat::Variant values = plat::Variant::array(plat::VT_R8, 0, 1000);
  plat::Variant statuses = plat::Variant::array(plat::VT_I4, 0, 1000);
};

void BM_BlockWriteOfAThousandPoints(benchmark::State& state) {
  ThousandPointBlock block;
  for (auto _ : state) block.run(CURVIXLib::trend_id::SetCurveY);
}
BENCHMARK(BM_BlockWriteOfAThousandPoints)->Unit(benchmark::kMicrosecond);

void BM_BlockReadOfAThousandPoints(benchmark::State& state) {
  ThousandPointBlock block;
  for (auto _ : state) block.run(CURVIXLib::trend_id::GetPointValue);
}
BENCHMARK(BM_BlockReadOfAThousandPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
