// Cost of filling all 437 variables of the model Plover 2x R2 through its data model, the values
// its rules read answered by the library's kernel on the library's worker database (the driver
// registered by InitializeDB): the figure to set beside the Vireo 3x R2's BM_FillAllVariables, a
// variable for a variable (at most the Vireo's per-variable figure on the same build).
#include <benchmark/benchmark.h>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/plover2xr2/plover_driver.h"

namespace {

void BM_FillPlover437VariablesThroughTheLibrarysKernel(benchmark::State& state) {
  driver_framework_tests::fillVariablesThroughTheLibrarysKernel(state, VXRHCRV56E10201::kDriver);
}
BENCHMARK(BM_FillPlover437VariablesThroughTheLibrarysKernel)->Unit(benchmark::kMillisecond);

}  // namespace
