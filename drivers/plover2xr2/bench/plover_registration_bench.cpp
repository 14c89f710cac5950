// Cost of the Plover 2x R2 driver's registration (its 812 items into the library's worker
// database) with the making of its dispatch index. Figure to reach in the release build: 2 ms.
#include <benchmark/benchmark.h>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/plover2xr2/plover_driver.h"

namespace {

void BM_RegisterPloverCatalogueAndIndex(benchmark::State& state) {
  driver_framework_tests::registerCatalogueAndIndex(state, VXRHCRV56E10201::kDriver);
}
BENCHMARK(BM_RegisterPloverCatalogueAndIndex)->Unit(benchmark::kMillisecond);

}  // namespace
