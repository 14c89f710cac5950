// Cost of the Plover 2x driver's registration (its 809 items into the library's worker
// database) with the making of its dispatch index. Figure to reach in the release build: 2 ms.
#include <benchmark/benchmark.h>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/plover2x/plover1_driver.h"

namespace {

void BM_RegisterPlover2xCatalogueAndIndex(benchmark::State& state) {
  driver_framework_tests::registerCatalogueAndIndex(state, VXRHCRV56E10101::kDriver);
}
BENCHMARK(BM_RegisterPlover2xCatalogueAndIndex)->Unit(benchmark::kMillisecond);

}  // namespace
