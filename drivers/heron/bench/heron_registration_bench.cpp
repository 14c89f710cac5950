// Cost of the Heron driver's registration (its 776 items into the library's worker database)
// with the making of its dispatch index (figure to reach in the release build: 2 ms), and of
// filling all 445 variables through its data model on the library's kernel (to compare per
// variable with the Vireo's fill of its 1,239).
#include <benchmark/benchmark.h>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/heron/heron_driver.h"

namespace {

void BM_RegisterHeronCatalogueAndIndex(benchmark::State& state) {
  driver_framework_tests::registerCatalogueAndIndex(state, VXRHCRV56E40101::kDriver);
}
BENCHMARK(BM_RegisterHeronCatalogueAndIndex)->Unit(benchmark::kMillisecond);

void BM_FillHeron445VariablesThroughTheLibrarysKernel(benchmark::State& state) {
  driver_framework_tests::fillVariablesThroughTheLibrarysKernel(state, VXRHCRV56E40101::kDriver);
}
BENCHMARK(BM_FillHeron445VariablesThroughTheLibrarysKernel)->Unit(benchmark::kMillisecond);

}  // namespace
