// Cost of the Vireo 3x 2 driver's registration (its 640 items into the library's worker
// database) with the making of its dispatch index (figure to reach in the release build: 2 ms),
// of filling all 368 variables through its data model on the library's kernel, and of filling
// all its commands from their records on the library's kernel (at most 3 ms).
#include <benchmark/benchmark.h>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"

namespace {

void BM_RegisterVireo3x2CatalogueAndIndex(benchmark::State& state) {
  driver_framework_tests::registerCatalogueAndIndex(state, VXRHCRV56E50101A::kDriver);
}
BENCHMARK(BM_RegisterVireo3x2CatalogueAndIndex)->Unit(benchmark::kMillisecond);

void BM_FillVireo3x2368VariablesThroughTheLibrarysKernel(benchmark::State& state) {
  driver_framework_tests::fillVariablesThroughTheLibrarysKernel(state, VXRHCRV56E50101A::kDriver);
}
BENCHMARK(BM_FillVireo3x2368VariablesThroughTheLibrarysKernel)->Unit(benchmark::kMillisecond);

void BM_FillVireo3x2Commands(benchmark::State& state) {
  driver_framework_tests::fillCommandsOnTheLibrarysKernel(state, VXRHCRV56E50101A::kDriver);
}
BENCHMARK(BM_FillVireo3x2Commands)->Unit(benchmark::kMillisecond);

}  // namespace
