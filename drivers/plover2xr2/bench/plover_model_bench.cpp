// Cost of the model Plover 2x R2 in the library: computing all 84 menus on a counting kernel,
// building its component model as the business object does (812 driver items and the host
// items), and the upload job against the in-process emulated Plover 2x R2 per HART transaction.
// Figures to reach in the release build: at most 1 ms for the menus, at most 10 ms for the
// component model, at least 90 transactions per CPU-second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/listed_kernel.h"
#include "drivers/common/tests/model_run_benchmarks.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "platform/errors/errors.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;

constexpr std::string_view kProject = "VXRHCRV56E10201";

void BM_ComputePlover84Menus(benchmark::State& state) {
  const Driver& d = prepared(VXRHCRV56E10201::kDriver);
  auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
  auto gui = plat::makeObject<testing_support::ScriptedGuiManager>();
  model->gui(gui);
  auto kernel = plat::makeObject<driver_framework_tests::ListedKernel>(d);
  kernel->ComponentModel(model.get());
  kernel->value("specific_model", 0);
  kernel->value("primary_variable_code", 1);
  kernel->value("secondary_variable_code", 2);
  kernel->value("tertiary_variable_code", 2);
  kernel->value("fourth_variable_code", 3);
  kernel->value("pulse_mode", 2);
  for (int n = 1; n <= 10; ++n) kernel->value("Marker" + std::to_string(n), 1);
  std::size_t menus = 0;
  for (auto _ : state) {
    for (std::string_view name : d.catalogue.menus) {
      auto menu = create<_CMenu>();
      plat::ignoreErrors([&] {  // a shared menu may read what this kernel does not hold
        benchmark::DoNotOptimize(
            dispatch(d.dispatch.menus, Context{kernel.get(), model.get(), name, d}, menu.get()));
      });
      ++menus;
    }
  }
  model->gui(nullptr);
  state.SetItemsProcessed(static_cast<std::int64_t>(menus));
}
BENCHMARK(BM_ComputePlover84Menus)->Unit(benchmark::kMillisecond);

void BM_BuildThePloverComponentModel(benchmark::State& state) {
  driver_framework_tests::buildComponentModel(state, kProject);
}
BENCHMARK(BM_BuildThePloverComponentModel)->Unit(benchmark::kMillisecond);

void BM_PloverEmulatedUploadPerTransaction(benchmark::State& state) {
  driver_framework_tests::emulatedUploadPerTransaction(state, kProject);
}
BENCHMARK(BM_PloverEmulatedUploadPerTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
