// Cost of the Plover 2x R2's commands on the library's kernel: filling all 137 from their records
// (the reference items resolved through the kernel, the dynamic variables' codes held), and the
// kernel's search for the read command of Duration, which only read_Earlier_HistEvent, the last
// of the list, reads. Figures to reach in the release build: 3 ms and 1 ms.
#include <benchmark/benchmark.h>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/plover2xr2/plover_driver.h"

namespace {

void BM_FillPlover137Commands(benchmark::State& state) {
  driver_framework_tests::fillCommandsOnTheLibrarysKernel(state, VXRHCRV56E10201::kDriver);
}
BENCHMARK(BM_FillPlover137Commands)->Unit(benchmark::kMillisecond);

void BM_FindTheReadCommandOfTheLastCommand(benchmark::State& state) {
  driver_framework_tests::ModelOnTheLibrarysKernel k("VXRHCRV56E10201");
  auto duration = DriverFramework::definition("Duration", VXRHartTypes::ddoKVariableDef);
  k.kernel->FindReadCommand(duration.get(), nullptr);  // fills the list once
  for (auto _ : state) benchmark::DoNotOptimize(k.kernel->FindReadCommand(duration.get(), nullptr));
}
BENCHMARK(BM_FindTheReadCommandOfTheLastCommand)->Unit(benchmark::kMicrosecond);

}  // namespace
