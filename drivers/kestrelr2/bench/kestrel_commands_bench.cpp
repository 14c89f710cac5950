// Cost of the Kestrel R2's commands on the library's kernel: filling all 142 from their records
// (the reference items resolved through the kernel, the dynamic variables' codes held), and the
// kernel's search for the read command of FlowPt20 (read_strapping_table, transaction 19) over
// the filled command list. Figures to reach in the release build: 3 ms and 1 ms.
#include <benchmark/benchmark.h>

#include <string_view>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/kestrelr2/kestrel_driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

ComPtr<_CDefinition> named(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

using KestrelOnTheLibrarysKernel = driver_framework_tests::ModelOnTheLibrarysKernel;

void BM_FillKestrel142Commands(benchmark::State& state) {
  driver_framework_tests::fillCommandsOnTheLibrarysKernel(state, VXRHCRV00005600E20301::kDriver);
}
BENCHMARK(BM_FillKestrel142Commands)->Unit(benchmark::kMillisecond);

// FlowPt20 is read by the last transaction of read_strapping_table, three quarters down the list.
void BM_FindTheReadCommandOfFlowPt20(benchmark::State& state) {
  KestrelOnTheLibrarysKernel k("VXRHCRV00005600E20301");
  auto point = named("FlowPt20");
  k.kernel->FindReadCommand(point.get(), nullptr);  // fills the list once
  for (auto _ : state) benchmark::DoNotOptimize(k.kernel->FindReadCommand(point.get(), nullptr));
}
BENCHMARK(BM_FindTheReadCommandOfFlowPt20)->Unit(benchmark::kMicrosecond);

}  // namespace
