// Cost of the Plover 2x R2's commands on the library's kernel: filling all 137 from their records
// (the reference items resolved through the kernel, the dynamic variables' codes held), and the
// kernel's search for the read command of Duration, which only read_Earlier_HistEvent, the last
// of the list, reads. Figures to reach in the release build: 3 ms and 1 ms.
#include <benchmark/benchmark.h>

#include <string_view>

#include "drivers/common/bench/kernel_fills.h"
#include "drivers/plover2xr2/plover_driver.h"

namespace {

constexpr std::string_view kCodes[] = {"primary_variable_code", "secondary_variable_code",
                                       "tertiary_variable_code", "fourth_variable_code",
                                       "transmitter_variable_code"};

void BM_FillPlover137Commands(benchmark::State& state) {
  driver_bench::fillEveryCommand(state, DriverFramework::prepared(VXRHCRV56E10201::kDriver),
                                 kCodes);
}
BENCHMARK(BM_FillPlover137Commands)->Unit(benchmark::kMillisecond);

void BM_FindTheReadCommandOfTheLastCommand(benchmark::State& state) {
  driver_bench::findTheReadCommandOf(state, "VXRHCRV56E10201", "Duration", kCodes);
}
BENCHMARK(BM_FindTheReadCommandOfTheLastCommand)->Unit(benchmark::kMicrosecond);

}  // namespace
