// Cost of the Heron's commands and menus on the library's kernel: filling all 145 commands from
// their records (the reference items resolved through the kernel, the dynamic variables' codes
// held) and all 72 menus that are bound (their conditions read through the kernel, a flow
// measurement held). Figures to reach in the release build: 3 ms and 1 ms.
#include <benchmark/benchmark.h>

#include <string_view>
#include <utility>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/heron/heron_driver.h"

namespace {

void BM_FillHeron145Commands(benchmark::State& state) {
  driver_framework_tests::fillCommandsOnTheLibrarysKernel(state, VXRHCRV56E40101::kDriver);
}
BENCHMARK(BM_FillHeron145Commands)->Unit(benchmark::kMillisecond);

void BM_FillHeron72Menus(benchmark::State& state) {
  constexpr std::pair<std::string_view, int> kFlowMeasurement[] = {{"measure_type", 1}};
  driver_framework_tests::fillMenusOnTheLibrarysKernel(state, VXRHCRV56E40101::kDriver,
                                                       kFlowMeasurement);
}
BENCHMARK(BM_FillHeron72Menus)->Unit(benchmark::kMillisecond);

}  // namespace
