// Cost of the Kestrel R2 driver's registration (its 867 items into the library's worker
// database) with the making of its dispatch index, and of computing its 76 menus once, every
// condition holding where it can (the largest lists and every kernel read), on a kernel that
// answers from memory. Figures to reach in the release build: 2 ms and 1 ms. And of filling all
// 523 variables once through the driver's tables on that kernel, the selectors holding values
// (to compare per variable with the Vireo's fill of its 1,239).
#include <benchmark/benchmark.h>

#include <string>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/kestrelr2/kestrel_driver.h"
#include "drivers/kestrelr2/tests/kestrel_kernel.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

void BM_RegisterKestrelCatalogueAndIndex(benchmark::State& state) {
  driver_framework_tests::registerCatalogueAndIndex(state, VXRHCRV00005600E20301::kDriver);
}
BENCHMARK(BM_RegisterKestrelCatalogueAndIndex)->Unit(benchmark::kMillisecond);

void BM_ComputeKestrel76Menus(benchmark::State& state) {
  const Driver& d = prepared(VXRHCRV00005600E20301::kDriver);
  auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
  auto gui = plat::makeObject<testing_support::ScriptedGuiManager>();
  model->gui(gui);
  auto kernel = plat::makeObject<kestrel_tests::KestrelKernel>(d);
  kernel->ComponentModel(model.get());
  kernel->value("measure_type", 1);
  kernel->value("primary_variable_code", 1);
  for (const char* code :
       {"secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"})
    kernel->value(code, 2);
  for (int n = 1; n <= 19; ++n) kernel->value("Marker" + std::to_string(n), 1);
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
BENCHMARK(BM_ComputeKestrel76Menus)->Unit(benchmark::kMillisecond);

void BM_FillKestrel523Variables(benchmark::State& state) {
  const Driver& d = prepared(VXRHCRV00005600E20301::kDriver);
  auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
  auto gui = plat::makeObject<testing_support::ScriptedGuiManager>();
  model->gui(gui);
  auto kernel = plat::makeObject<kestrel_tests::KestrelKernel>(d);
  kernel->ComponentModel(model.get());
  for (const char* selector : {"level_units", "volume_units", "flow_units", "header_unit",
                               "measure_type", "primary_variable_code", "pv_digital_units",
                               "PeakDetectReference", "DTM_LED_Handling", "Runtime_units"})
    kernel->value(selector, 1);
  for (int n = 1; n <= 19; ++n) {
    kernel->value("Marker" + std::to_string(n), 1);
    kernel->value("Occurred_units" + std::to_string(n), 51);
    kernel->value("Duration_units" + std::to_string(n), 52);
  }
  std::size_t filled = 0;
  for (auto _ : state) {
    for (std::string_view name : d.catalogue.variables) {
      auto v = create<_CVariable>();
      plat::ignoreErrors([&] {  // a code table this kernel does not hold
        benchmark::DoNotOptimize(
            dispatch(d.dispatch.variables, Context{kernel.get(), model.get(), name, d}, v.get()));
      });
      ++filled;
    }
  }
  model->gui(nullptr);
  state.SetItemsProcessed(static_cast<std::int64_t>(filled));
}
BENCHMARK(BM_FillKestrel523Variables)->Unit(benchmark::kMillisecond);

// The same fills through the data model, the values the rules read answered by the library's
// kernel on the library's worker database (the driver registered by InitializeDB): the figure
// to set beside the Vireo 3x R2's BM_FillAllVariables, a variable for a variable.
void BM_FillKestrel523VariablesThroughTheLibrarysKernel(benchmark::State& state) {
  driver_framework_tests::fillVariablesThroughTheLibrarysKernel(state,
                                                                VXRHCRV00005600E20301::kDriver);
}
BENCHMARK(BM_FillKestrel523VariablesThroughTheLibrarysKernel)->Unit(benchmark::kMillisecond);

}  // namespace
