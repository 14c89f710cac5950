// The trend recorder hosted in a form on the SDK manager's double and the chart: one tick of
// six curves that hold a day of samples (86,400 points each), a thousand samples of reported
// changes, a resize with the full redraw of the control at 1000 x 600 pixels with six curves of
// an hour (3,600 points each); the trend data file of six curves of a day saved and loaded, a
// text recording of six curves of an hour loaded, and the metafile of a 640 x 480 chart.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/trend_recorder.h"
#include "sdkmodules/trend/tests/trend_recorder_probe.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace {

namespace sdk = SdkTypeCatalog;
namespace chart = CRVHARTSDKTrend2::chart;
using plat::Variant;

constexpr const char* kNames[] = {"level",   "distance",    "volume",
                                  "current", "temperature", "quality"};
// 2024-01-01 00:00:00, the manual clock's start, in the chart's seconds.
constexpr double kStartX = 1704067200;

void pump() {
  for (int i = 0; i < 20 && plat::DoEvents() > 0; ++i) {
  }
}

// A recorder of six observed variables, online and connected, in a form of 1000 x 600 pixels.
struct Recorder {
  Recorder() {
    testing_support::registerServersForProcess({"CURVIXLib", "VXRAsynchronizer"});
    std::filesystem::create_directories(folder);
    std::ofstream config(folder / "TrendConfig.xml", std::ios::binary);
    config << "<?xml version=\"1.0\"?><SDKTrendmodule_Configuration><format version=\"1\"/>"
              "<curves>";
    int id = 0;
    for (const char* n : kNames)
      config << "<curve id=\"" << ++id << "\" par_id=\"" << n
             << "\" min=\"0\" max=\"100\" colour=\"FF\"/>";
    config << "</curves><variables>";
    for (const char* n : kNames) config << "<variable name=\"" << n << "\"/>";
    config << "</variables></SDKTrendmodule_Configuration>";
    config.close();
    manager->dataPath(folder.string());
    for (const char* n : kNames) {
      manager->knows(sdk::sdkATonline, n);
      manager->push(sdk::sdkATonline, n, sdk::sdkAOValidity, Variant(1));
      manager->push(sdk::sdkATonline, n, sdk::sdkAOUnit, Variant("m"));
      manager->push(sdk::sdkATonline, n, sdk::sdkAOValue, Variant(1.5));
    }
    form.Move(0, 0, 1000 * 15, 600 * 15);
    form.Show();
    trend = dynamic_cast<CRVHARTSDKTrend2::ctrlStdTrend*>(
        form.Controls().Add(CRVHARTSDKTrend2::kTrendControlProgId, "trend"));
    if (!trend) std::abort();
    form.Controls().Move("trend", 0, 0, 1000 * 15, 600 * 15);
    form.Controls().Visible("trend", true);
    pump();
    if (plat::failed(trend->Initialize("Trend", 20200, "", manager.get()))) std::abort();
    if (!CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend)) std::abort();
    pump();
  }
  ~Recorder() {
    trend->Disconnect();
    form.Controls().Remove("trend");
    pump();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Each curve cleared and given the points, a second apart, before the clock's start.
  void fill(int points) {
    plat::Unknown* c = trend->chartObject();
    chart::UpdateLockBracket lock(c);
    for (int k = 0; k < 6; ++k) {
      chart::call(c, chart::ClearCurve, {Variant(k)});
      for (int p = 0; p < points; ++p) {
        chart::call(c, chart::AddCurveX, {Variant(k), Variant(kStartX - points + p), Variant(1)});
        chart::call(
            c, chart::AddCurveY,
            {Variant(k), Variant(10.0 * k + (p % 60)), Variant(0), Variant(false), Variant(1)});
      }
    }
  }
  std::int32_t points(int curve) {
    return chart::get(trend->chartObject(), chart::CurveValueCount, {Variant(curve)}).toI4();
  }

  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("trend_recorder_benchmark_" + std::to_string(::getpid()));
  testing_support::ScopedManualClock clock;
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::Form form;
  CRVHARTSDKTrend2::ctrlStdTrend* trend = nullptr;
};

void BM_TickOfSixCurvesOfADay(benchmark::State& state) {
  Recorder r;
  r.fill(86400);
  const std::int32_t before = r.points(5);
  for (auto _ : state) r.trend->TimerEvent();
  if (r.points(5) != before + static_cast<std::int32_t>(state.iterations()))
    state.SkipWithError("a tick sampled no curve");
}
BENCHMARK(BM_TickOfSixCurvesOfADay)->Unit(benchmark::kMicrosecond);

void BM_ThousandChangeSamples(benchmark::State& state) {
  Recorder r;
  r.fill(3600);
  double value = 0;
  for (auto _ : state) {
    for (int k = 0; k < 1000; ++k)
      r.manager->push(sdk::sdkATonline, kNames[k % 6], sdk::sdkAOValue, Variant(value += 0.25));
  }
  if (r.points(0) < 3600 + 166 * static_cast<std::int32_t>(state.iterations()))
    state.SkipWithError("a change was not sampled");
}
BENCHMARK(BM_ThousandChangeSamples)->Unit(benchmark::kMillisecond);

void BM_ResizeAndRedrawWithSixCurvesOfAnHour(benchmark::State& state) {
  Recorder r;
  r.fill(3600);
  const plat::HWND window = r.trend->hWnd();
  plat::RasterTarget image(1000, 600);
  bool wide = false;
  for (auto _ : state) {
    // Two sizes in turn, so that each is a change the layout follows.
    wide = !wide;
    r.form.Controls().Move("trend", 0, 0, (wide ? 1000 : 990) * 15, (wide ? 600 : 590) * 15);
    plat::renderWindow(window, image);
  }
  // The chart drew its curves: polylines of the points in view.
  std::size_t drawnPoints = 0;
  if (const plat::Canvas* surface =
          plat::windowSurface(r.trend->Controls().windowOf(CRVHARTSDKTrend2::kChartName)))
    for (const plat::DrawOp& op : surface->ops())
      if (op.kind == plat::OpKind::Polyline) drawnPoints += op.points.size();
  if (drawnPoints < 6 * 100) state.SkipWithError("the curves were not drawn");
  state.counters["drawnPoints"] = static_cast<double>(drawnPoints);
}
BENCHMARK(BM_ResizeAndRedrawWithSixCurvesOfAnHour)->Unit(benchmark::kMillisecond);

std::string recordingPath(const Recorder& r, const char* name) {
  return (r.folder / name).string();
}

void BM_SaveOfSixCurvesOfADay(benchmark::State& state) {
  Recorder r;
  r.fill(86400);
  const std::string path = recordingPath(r, "day.xml");
  for (auto _ : state)
    if (!r.trend->SaveTrendData(path)) state.SkipWithError("the file was not written");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_SaveOfSixCurvesOfADay)->Unit(benchmark::kMillisecond);

void BM_LoadOfSixCurvesOfADay(benchmark::State& state) {
  Recorder r;
  r.fill(86400);
  const std::string path = recordingPath(r, "day.xml");
  if (!r.trend->SaveTrendData(path)) state.SkipWithError("the file was not written");
  for (auto _ : state) r.trend->LoadTrendData(path);
  if (r.points(5) != 86400) state.SkipWithError("the curves were not loaded");
}
BENCHMARK(BM_LoadOfSixCurvesOfADay)->Unit(benchmark::kMillisecond);

void BM_LoadOfATextRecordingOfSixCurvesOfAnHour(benchmark::State& state) {
  Recorder r;
  std::string text;
  for (int c = 0; c < 6; ++c) {
    text += std::string(kNames[c]) + " [m]\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n3600\t3600\r\n\r\n";
    for (int p = 0; p < 3600; ++p)
      text += std::to_string(static_cast<long>(kStartX) + p) + "\t" + std::to_string(p % 60) +
              ".25\r\n";
    text += "\r\n\r\n";
  }
  const std::string path = recordingPath(r, "hour.txt");
  std::ofstream(path, std::ios::binary) << text;
  for (auto _ : state) r.trend->LoadTextRecording(path);
  if (r.points(5) != 3600) state.SkipWithError("the curves were not loaded");
}
BENCHMARK(BM_LoadOfATextRecordingOfSixCurvesOfAnHour)->Unit(benchmark::kMillisecond);

void BM_MetafileOfAChartOf640By480(benchmark::State& state) {
  Recorder r;
  r.fill(3600);
  // The chart is the control less its button column and row (20 pixels each).
  r.form.Controls().Move("trend", 0, 0, 660 * 15, 500 * 15);
  pump();
  plat::ControlHost& c = r.trend->Controls();
  plat::putProperty(c.Item("picScreenShot"), "Picture",
                    chart::get(r.trend->chartObject(), chart::TrendImage));
  const std::string path = recordingPath(r, "chart.emf");
  for (auto _ : state)
    if (!r.trend->SaveMetafile(path)) state.SkipWithError("the metafile was not written");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_MetafileOfAChartOf640By480)->Unit(benchmark::kMillisecond);

}  // namespace
