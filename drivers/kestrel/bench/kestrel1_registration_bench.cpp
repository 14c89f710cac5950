// Cost of the Kestrel driver's registration (its 741 items into the library's worker database)
// with the making of its dispatch index (figure to reach in the release build: 2 ms), of filling
// all 437 variables through its data model on the library's kernel (to compare per variable with
// the Vireo's fill of its 1,239), and of filling all its commands from their records on the
// library's kernel (at most 3 ms).
#include <benchmark/benchmark.h>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/kestrel/kestrel1_driver.h"

namespace {

void BM_RegisterKestrelCatalogueAndIndex(benchmark::State& state) {
  driver_framework_tests::registerCatalogueAndIndex(state, VXRHCRV56E20101::kDriver);
}
BENCHMARK(BM_RegisterKestrelCatalogueAndIndex)->Unit(benchmark::kMillisecond);

void BM_FillKestrel437VariablesThroughTheLibrarysKernel(benchmark::State& state) {
  driver_framework_tests::fillVariablesThroughTheLibrarysKernel(state, VXRHCRV56E20101::kDriver);
}
BENCHMARK(BM_FillKestrel437VariablesThroughTheLibrarysKernel)->Unit(benchmark::kMillisecond);

void BM_FillKestrelCommands(benchmark::State& state) {
  driver_framework_tests::fillCommandsOnTheLibrarysKernel(state, VXRHCRV56E20101::kDriver);
}
BENCHMARK(BM_FillKestrelCommands)->Unit(benchmark::kMillisecond);

}  // namespace
