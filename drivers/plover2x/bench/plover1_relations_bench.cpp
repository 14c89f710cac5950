// Cost of one walk of the Plover 2x's relation list on the library's kernel (its 87 relations,
// the 60 write-as-one ones passed over): the relations offered a variable that a unit relation
// names, as every write of it runs them.
#include <benchmark/benchmark.h>

#include "drivers/common/tests/library_kernel_model.h"

namespace {

void BM_RunPlover2xRelationsOfAUnitVariable(benchmark::State& state) {
  driver_framework_tests::ModelOnTheLibrarysKernel k("VXRHCRV56E10101");
  k.db->SetVariableAvailable(nullptr, true);
  const auto flowUnits = driver_framework_tests::KernelModel::def("flow_units");
  for (auto _ : state) k.kernel->ExecuteRelations(flowUnits.get());
}
BENCHMARK(BM_RunPlover2xRelationsOfAUnitVariable)->Unit(benchmark::kMicrosecond);

}  // namespace
