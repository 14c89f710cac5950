// Cost of filling the attributes of all 1,239 variables of the model Vireo 3x R2 through its
// data model, the other variables the rules read answered by the library's kernel.
#include <benchmark/benchmark.h>

#include "drivers/vireo3xr2/driver_record.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"

namespace {

using namespace VXRHartTypes;

void BM_FillAllVariables(benchmark::State& state) {
  vireo_tests::VireoKernelModel m;
  auto dm =
      plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject("VXRHCRV56E50202.DDDataModel"));
  const auto names = VXRHCRV56E50202::kDriver.catalogue.variables;
  for (auto _ : state) {
    for (std::string_view name : names) {
      auto v = create<_CVariable>();
      benchmark::DoNotOptimize(dm->ComputeVarAttrs(m.kernel.get(), m.model.get(), name, v.get()));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_FillAllVariables)->Unit(benchmark::kMillisecond);

}  // namespace
