// Cost of the Kestrel R2's commands on the library's kernel: filling all 142 from their records
// (the reference items resolved through the kernel, the dynamic variables' codes held), and the
// kernel's search for the read command of FlowPt20 (read_strapping_table, transaction 19) over
// the filled command list. Figures to reach in the release build: 3 ms and 1 ms.
#include <benchmark/benchmark.h>

#include <string_view>

#include "drivers/common/bench/kernel_fills.h"
#include "drivers/kestrelr2/kestrel_driver.h"

namespace {

constexpr std::string_view kCodes[] = {"primary_variable_code", "secondary_variable_code",
                                       "tertiary_variable_code", "fourth_variable_code",
                                       "transmitter_variable_code"};

void BM_FillKestrel142Commands(benchmark::State& state) {
  driver_bench::fillEveryCommand(state, DriverFramework::prepared(VXRHCRV00005600E20301::kDriver),
                                 kCodes);
}
BENCHMARK(BM_FillKestrel142Commands)->Unit(benchmark::kMillisecond);

// FlowPt20 is read by the last transaction of read_strapping_table, three quarters down the list.
void BM_FindTheReadCommandOfFlowPt20(benchmark::State& state) {
  driver_bench::findTheReadCommandOf(state, "VXRHCRV00005600E20301", "FlowPt20", kCodes);
}
BENCHMARK(BM_FindTheReadCommandOfFlowPt20)->Unit(benchmark::kMicrosecond);

}  // namespace
