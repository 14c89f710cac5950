// The trend chart drawn as a print image draws it: six curves of an hour of one point a second
// into a 640 x 480 raster.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/draw/raster_target.h"
#include "standins/chart/src/trend_model.h"

namespace {

void BM_DrawSixCurvesOfAnHourInto640x480(benchmark::State& state) {
  CURVIXLib::TrendModel model;
  constexpr double kStart = 46374, kSecond = 1.0 / 86400;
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

}  // namespace
