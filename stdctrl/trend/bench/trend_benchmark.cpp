// The trend page: live samples appended to six curves of the Vireo 3x R2's "trend_chart_menu"
// on a function window of its offline model, the trend data file of six curves of 10,000 points
// saved and loaded, and the print image of six curves of an hour (3,600 points each).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/draw/text_metric.h"
#include "stdctrl/bench/vireo_function_windows.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "stdctrl/trend/src/std_trend.h"
#include "stdctrl/trend/src/trend_chart.h"
#include "stdctrl/trend/src/trend_data_file.h"
#include "stdctrl/trend/src/trend_picture.h"
#include "stdctrl/trend/tests/trend_page_probe.h"
#include "testing/registered_servers.h"

namespace {

namespace tc = VXRHCRVH__000Ctrl::trend;
// 2024-01-01 00:00:00 as a chart time: seconds since 1970.
constexpr double kChartStart = 1704067200;
using plat::Variant;
using VXRHCRVH__000Ctrl::TrendPageProbe;

// The Vireo's trend page (a window of its own) and a form for charts of their own.
struct TrendBench {
  // The servers registered before the window is made.
  struct Registration {
    Registration() {
      testing_support::registerServersForProcess(
          {std::string(bench_support::kVireoServer), "VXRHartTypes", "VXRHartComps",
           "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "VXRHCRVH__000Vav", "CURVIXLib"});
    }
  } registration;

  // The trend page of a window of the function, opened and refreshed on first use.
  VXRHCRVH__000Ctrl::ctrlStdTrend* page() {
    if (page_) return page_;
    vireo.form.Move(0, 0, 800 * 15, 600 * 15);
    VXRHCRVH__000Ctrl::ctrlGUIContainer* container = vireo.open();
    bench_support::VireoFunctionWindows::pump();
    const std::vector<std::string> keys =
        VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container);
    if (keys.empty()) std::abort();
    page_ =
        dynamic_cast<VXRHCRVH__000Ctrl::ctrlStdTrend*>(container->Controls().Item(keys.front()));
    if (!page_) std::abort();
    return page_;
  }

  // A chart of its own with six drawn curves of the points each.
  plat::Unknown* chartWith(int points) {
    const std::string name = "chart" + std::to_string(++charts);
    plat::RECT place{0, 0, 640, 480};
    plat::AddOptions options;
    options.place = &place;
    plat::Unknown* chart = vireo.form.Controls().Add(tc::kTrendProgId, name, options);
    tc::put(chart, tc::id::UpdateLock, Variant(true));
    for (int c = 0; c < 6; ++c) {
      tc::put(chart, tc::id::CurveScale, c, Variant(c + 1));
      for (int p = 0; p < points; ++p) {
        tc::call(chart, tc::id::AddPointTime, {Variant(c), Variant(kChartStart + p), Variant(1)});
        tc::call(chart, tc::id::AddPointValue,
                 {Variant(c), Variant(c * 10 + (p % 100) / 7.0), Variant(0), Variant(false),
                  Variant(1)});
      }
    }
    tc::put(chart, tc::id::TimeMin, Variant(kChartStart));
    tc::put(chart, tc::id::TimeMax, Variant(kChartStart + points));
    tc::put(chart, tc::id::UpdateLock, Variant(false));
    return chart;
  }

  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  bench_support::VireoFunctionWindows vireo{bench_support::VireoFunctionWindows::RegistryFunction{
      "Trend", "trend_chart_menu", VXRHCRVH__000Ctrl::kStdTrendProgId}};
  VXRHCRVH__000Ctrl::ctrlStdTrend* page_ = nullptr;
  int charts = 0;
};

TrendBench& bench() {
  static TrendBench* b = new TrendBench;
  return *b;
}

// One ShowObject per curve variable of the page, each with a new set time: a point appended to
// each of the six curves. Counted per ShowObject.
void BM_ShowObjectAppendsToSixCurves(benchmark::State& state) {
  VXRHCRVH__000Ctrl::ctrlStdTrend* page = bench().page();
  page->IsOnline(true);
  std::vector<plat::ComPtr<VXRHartTypes::_CObject>> objects;
  std::vector<plat::ComPtr<VXRHartTypes::_CVariable>> variables;
  for (const auto& v : TrendPageProbe::curveVariables(*page)) {
    if (!v) continue;
    variables.push_back(v->GetCopy());
    variables.back()->Available(true);
    objects.push_back(variables.back()->MakeObject());
  }
  if (variables.size() != 6) state.SkipWithError("the menu did not fill six curves");
  double setTime = 45292.0;
  for (auto _ : state) {
    setTime += 1.0 / 86400.0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      variables[i]->LastSetTime(setTime);
      page->ShowObject(objects[i].get());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(objects.size()));
}
BENCHMARK(BM_ShowObjectAppendsToSixCurves)->Unit(benchmark::kMicrosecond);

// The trend data file of six curves of 10,000 points written.
void BM_SaveSixCurvesOf10000Points(benchmark::State& state) {
  plat::Unknown* chart = bench().chartWith(10000);
  const std::string path = std::filesystem::temp_directory_path() / "trend_bench_save.txt";
  for (auto _ : state) tc::SaveTrendData(chart, path);
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveSixCurvesOf10000Points)->Unit(benchmark::kMillisecond);

// The same file read back into a chart.
void BM_LoadSixCurvesOf10000Points(benchmark::State& state) {
  plat::Unknown* chart = bench().chartWith(10000);
  const std::string path = std::filesystem::temp_directory_path() / "trend_bench_load.txt";
  tc::SaveTrendData(chart, path);
  plat::Unknown* target = bench().chartWith(0);
  tc::put(target, tc::id::UpdateLock, Variant(true));
  for (auto _ : state) tc::LoadTrendData(target, path, [] {});
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadSixCurvesOf10000Points)->Unit(benchmark::kMillisecond);

// The print image "BMP,640,480" of six curves of 3,600 points.
void BM_PrintImageOfSixCurvesOfAnHour(benchmark::State& state) {
  plat::Unknown* chart = bench().chartWith(3600);
  for (auto _ : state) {
    Variant path;
    if (!tc::printChart(chart, "BMP,640,480", path)) state.SkipWithError("no print");
    std::filesystem::remove(path.toText());
  }
}
BENCHMARK(BM_PrintImageOfSixCurvesOfAnHour)->Unit(benchmark::kMillisecond);

}  // namespace
