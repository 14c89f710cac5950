// The tank view on its paths that run while it shows: a percent update that loads the tank
// picture of a new step, a resize of the control at its design size, and the reading of the
// Heron's configuration. The view is hosted on a form with the scripted SDK manager over the
// Heron's data folder beside the program.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/form.h"
#include "sdkmodules/tankview/src/tank_view.h"
#include "sdkmodules/tankview/tests/tank_configuration_probe.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace {

namespace sdk = SdkTypeCatalog;
using CRVTankView_E4::ctlTankView;
using plat::Variant;

// The Heron's data folder beside the program (the build copies and draws it there).
std::string heronFolder() {
  char exe[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  return (std::filesystem::path(std::string(exe, n > 0 ? static_cast<std::size_t>(n) : 0))
              .parent_path() /
          "VXRHCRV56E40101")
      .string();
}

// The view on a shown form, in its level mode, its percent observed.
struct HostedView {
  HostedView() {
    plat::addClass(plat::classEntry<ctlTankView, CRVTankView_E4::_ctlTankView>(
        "ctlTankView", CRVTankView_E4::kTankViewProgId));
    manager->dataPath(heronFolder());
    for (const char* name : {"measure_type", "level_value", "percent_range"})
      manager->knows(sdk::sdkATonline, name);
    for (const char* name : {"measure_type", "level_value", "percent_range"}) {
      manager->push(sdk::sdkATonline, name, sdk::sdkAOValue, Variant(std::int32_t{0}));
      manager->push(sdk::sdkATonline, name, sdk::sdkAOAvailable, Variant(std::int32_t{1}));
    }
    form.Move(0, 0, 1100 * 15, 900 * 15);
    form.Show();
    const plat::RECT place{0, 0, 1016, 813};
    plat::AddOptions options;
    options.place = &place;
    view = dynamic_cast<ctlTankView*>(
        form.Controls().Add(CRVTankView_E4::kTankViewProgId, "tank", options));
    form.Controls().Visible("tank", true);
    plat::DoEvents();
    view->Initialize("20400", 20400, "", manager.get());
    plat::DoEvents();
  }
  ~HostedView() {
    view->Disconnect();
    form.Controls().Remove("tank");
    plat::DoEvents();
    plat::removeClass(CRVTankView_E4::_ctlTankView::clsid);
  }
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::Form form;
  ctlTankView* view = nullptr;
};

// Each update a step of its own: 10 % and 60 % in turn.
void BM_PercentUpdateToANewTankPicture(benchmark::State& state) {
  HostedView h;
  const Variant percents[] = {Variant(10.0), Variant(60.0)};
  std::size_t i = 0;
  for (auto _ : state) {
    h.manager->push(sdk::sdkATonline, "percent_range", sdk::sdkAOValue, percents[i++ & 1]);
    plat::DoEvents();
  }
  if (!plat::getProperty(h.view->Controls().Extender("imgTank").get(), "Picture").objectPtr())
    state.SkipWithError("no tank picture loaded");
}
BENCHMARK(BM_PercentUpdateToANewTankPicture)->Unit(benchmark::kMillisecond);

// The control at 1016 x 813 and one pixel smaller in turn, each laid out and painted.
void BM_ResizeAtTheDesignSize(benchmark::State& state) {
  HostedView h;
  int k = 0;
  for (auto _ : state) {
    const int less = k++ & 1;
    h.form.Controls().Move("tank", 0, 0, (1016 - less) * 15, (813 - less) * 15);
    plat::DoEvents();
  }
}
BENCHMARK(BM_ResizeAtTheDesignSize)->Unit(benchmark::kMillisecond);

void BM_ReadTheHeronsConfiguration(benchmark::State& state) {
  const std::string file = heronFolder() + "/TankViewConfig.XML";
  for (auto _ : state) {
    CRVTankView_E4::clsConfiguration configuration;
    configuration.ReadConfiguration(file);
    if (!CRVTankView_E4::TankConfigurationProbe::modes(configuration) ||
        CRVTankView_E4::TankConfigurationProbe::modes(configuration)->size() != 3)
      state.SkipWithError("the Heron's three modes not read");
    benchmark::DoNotOptimize(configuration);
  }
}
BENCHMARK(BM_ReadTheHeronsConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace
