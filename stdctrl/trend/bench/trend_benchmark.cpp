// The trend page: live samples appended to six curves of the Vireo 3x R2's "trend_chart_menu"
// on a function window of its offline model, the trend data file of six curves of 10,000 points
// saved and loaded, and the print image of six curves of an hour (3,600 points each).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "interfaces/fdt/activex_control.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/form.h"
#include "platform/win/win.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/trend/src/std_trend.h"
#include "stdctrl/trend/src/trend_chart.h"
#include "stdctrl/trend/src/trend_data_file.h"
#include "stdctrl/trend/src/trend_picture.h"
#include "testing/doubles/message_control_double.h"
#include "testing/registered_servers.h"
#include "testing/stand_in_frame.h"

namespace {

namespace tc = VXRHCRVH__000Ctrl::trend;
using plat::Variant;

constexpr std::string_view kVireoServer = "VXRHCRV56E50202";
constexpr std::string_view kLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
constexpr std::string_view kCall = R"(<FDT><FDTFunctionCall func:functionId="20"/></FDT>)";

void pumpMessages() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
}

// A configured Vireo instance on the stand-in frame whose registry function 20 shows
// "trend_chart_menu" on a trend page, and a form for charts of their own.
struct TrendBench {
  TrendBench() {
    testing_support::registerServersForProcess({std::string(kVireoServer), "VXRHartTypes",
                                                "VXRHartComps", "VXRAsynchronizer", "VXRFDTTools",
                                                "LoomcastLib", "VXRHCRVH__000Vav", "CURVIXLib"});
    testing_support::MessageControlDouble::registerClass();
    const std::string driver =
        std::string(kLibraryKey) + "\\" + std::string(kVireoServer) + ".DDDataModel";
    plat::registry().createKey(driver).setString("Description", "Model Vireo 3x R2");
    plat::RegKey& f = plat::registry().createKey(driver + "\\Functions\\Trend");
    f.setDword("FUNCTIONID", 20);
    f.setString("LABEL", "Trend");
    f.setString("NAME", "Trend");
    f.setDword("ONLINEUSE", 0);
    f.setString("STARTOBJECT", "trend_chart_menu");
    f.setString("STARTCONTROL", VXRHCRVH__000Ctrl::kStdTrendProgId);
    dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    if (!dtm) std::abort();
    frame->host("DTM1", dtm.get());
    FDT::FdtBool ok = 0;
    dtm->InitNew(R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType=")" +
                     std::string(kVireoServer) + R"(.DDDataModel"/></FDT>)",
                 &ok);
    dtm->Config(
        R"(<FDT><FDTUserInformation userLevel="planningEngineer" projectName="P" userName="U"/></FDT>)",
        &ok);
    form.Move(0, 0, 800 * 15, 600 * 15);
    form.Show();
  }

  // The trend page of the function window, opened on first use.
  VXRHCRVH__000Ctrl::ctrlStdTrend* openPage() {
    if (page) return page;
    plat::IHostedControl* c = form.Controls().Add(VXRHCRVH__000Ctrl::kGuiContainerProgId, "window");
    form.Controls().Visible("window", true);
    auto* container = dynamic_cast<VXRHCRVH__000Ctrl::ctrlGUIContainer*>(c);
    FDT::FdtBool ok = 0;
    plat::query<FDT::IDtmActiveXControl>(c)->Init("{BENCH}", kCall, dtm.get(), &ok);
    if (!ok) std::abort();
    pumpMessages();
    const std::vector<std::string> keys = container->PageKeys();
    if (keys.empty()) std::abort();
    page = dynamic_cast<VXRHCRVH__000Ctrl::ctrlStdTrend*>(container->Controls().Item(keys.front()));
    return page;
  }

  // A chart of its own with six drawn curves of the points each.
  plat::Unknown* chartWith(int points) {
    const std::string name = "chart" + std::to_string(++charts);
    plat::RECT place{0, 0, 640, 480};
    plat::AddOptions options;
    options.place = &place;
    plat::Unknown* chart = form.Controls().Add(tc::kTrendProgId, name, options);
    tc::put(chart, tc::id::UpdateLock, Variant(true));
    for (int c = 0; c < 6; ++c) {
      tc::put(chart, tc::id::CurveScale, c, Variant(c + 1));
      for (int p = 0; p < points; ++p) {
        tc::call(chart, tc::id::AddPointTime,
                 {Variant(c), Variant(45292.0 + p / 86400.0), Variant(1)});
        tc::call(chart, tc::id::AddPointValue,
                 {Variant(c), Variant(c * 10 + (p % 100) / 7.0), Variant(0), Variant(false),
                  Variant(1)});
      }
    }
    tc::put(chart, tc::id::TimeMin, Variant(45292.0));
    tc::put(chart, tc::id::TimeMax, Variant(45292.0 + points / 86400.0));
    tc::put(chart, tc::id::UpdateLock, Variant(false));
    return chart;
  }

  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  plat::ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  plat::ComPtr<FDT::IDtm> dtm;
  plat::Form form;
  int charts = 0;
  VXRHCRVH__000Ctrl::ctrlStdTrend* page = nullptr;
};

TrendBench& bench() {
  static TrendBench* b = new TrendBench;
  return *b;
}

// One ShowObject per curve variable of the page, each with a new set time: a point appended to
// each of the six curves. Counted per ShowObject.
void BM_ShowObjectAppendsToSixCurves(benchmark::State& state) {
  VXRHCRVH__000Ctrl::ctrlStdTrend* page = bench().openPage();
  page->IsOnline(true);
  std::vector<plat::ComPtr<VXRHartTypes::_CObject>> objects;
  std::vector<plat::ComPtr<VXRHartTypes::_CVariable>> variables;
  for (const auto& v : page->curveVariables()) {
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
