// Cost of filling the attributes of all 1,239 variables of the model Vireo 3x R2 through its
// data model, the other variables the rules read answered by the library's kernel.
#include <vector>

#include <benchmark/benchmark.h>

#include "drivers/vireo3xr2/driver_record.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"
#include "testing/doubles/recording_tracer.h"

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

// The attributes of each variable through the kernel, in turn, as an upload and its documents
// ask for them: every value held (as after a read), a reply's write before each variable
// (which leaves every object of the data set to be computed again), then the variable and its
// read command. The trace the test GUI records is let go after each variable.
void BM_AttributesOfEachVariableThroughTheKernel(benchmark::State& state) {
  vireo_tests::VireoKernelModel m;
  m.holdCodes();
  m.db->SetVariableAvailable(nullptr, true);
  const auto written = vireo_tests::VireoKernelModel::def("primary_variable_code");
  std::vector<plat::ComPtr<_CDefinition>> defs;
  for (std::string_view name : VXRHCRV56E50202::kDriver.catalogue.variables)
    defs.push_back(vireo_tests::VireoKernelModel::def(name));
  for (auto _ : state) {
    for (const auto& d : defs) {
      m.db->WriteValue(written.get(), plat::Variant(std::int32_t{0}));
      plat::ignoreErrors([&] { benchmark::DoNotOptimize(m.kernel->GetVariable(d.get())); });
      plat::ignoreErrors(
          [&] { benchmark::DoNotOptimize(m.kernel->FindReadCommand(d.get(), nullptr)); });
      m.gui->recordingTracer()->clear();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(defs.size()));
}
BENCHMARK(BM_AttributesOfEachVariableThroughTheKernel)->Unit(benchmark::kMillisecond);

}  // namespace
