// Cost of the model's commands on the library's kernel: filling all 145 from their records
// (reference items resolved through the kernel), and the kernel's search for the read command
// of the last command's variable, over the filled command list; the read of an unavailable
// variable that the device does not answer, on a fresh kernel each time.
#include <benchmark/benchmark.h>

#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/driver_record.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"

namespace {

using namespace VXRHartTypes;
using vireo_tests::VireoKernelModel;

// The dynamic variables assigned and the device variable codes set, as a read would give them.
struct VireoKernel : VireoKernelModel {
  VireoKernel() {
    const char* codes[] = {
        "primary_variable_code",    "secondary_variable_code", "tertiary_variable_code",
        "quaternary_variable_code", "device_variable_code_1",  "device_variable_code_2",
        "device_variable_code_3",   "device_variable_code_4",  "device_variable_code"};
    std::int32_t code = 0;
    for (const char* name : codes) holds(name, plat::Variant(code++ % 4));
  }
};

void FillEveryCommand(benchmark::State& state) {
  VireoKernel k;
  const auto& bindings = Vireo3xR2::kCommandBlock.attrs;
  for (auto _ : state) {
    for (const auto& b : bindings) {
      auto c = create<_CCommand>();
      c->Definition(VireoKernelModel::def(b.name, ddoKCommandDef).get());
      const DriverFramework::Context context{k.kernel.get(), k.model.get(), b.name,
                                             VXRHCRV56E50202::kDriver, b.record};
      benchmark::DoNotOptimize(b.procedure(context, c.get()));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bindings.size()));
}
BENCHMARK(FillEveryCommand)->Unit(benchmark::kMillisecond);

// VolPt02 is read by read_lvlvol_01_02, the last of the list.
void FindTheReadCommandOfTheLastCommand(benchmark::State& state) {
  VireoKernel k;
  auto volume = VireoKernelModel::def("VolPt02");
  k.kernel->FindReadCommand(volume.get(), nullptr);  // fills the list once
  for (auto _ : state) benchmark::DoNotOptimize(k.kernel->FindReadCommand(volume.get(), nullptr));
}
BENCHMARK(FindTheReadCommandOfTheLastCommand)->Unit(benchmark::kMicrosecond);

// level_units not available, nothing scripted: the search fills the commands (their reference
// items read index variables) and every exchange fails.
void ReadAnUnavailableVariableTheDeviceDoesNotAnswer(benchmark::State& state) {
  auto units = VireoKernelModel::def("level_units");
  for (auto _ : state) {
    state.PauseTiming();
    {
      VireoKernelModel k;
      state.ResumeTiming();
      benchmark::DoNotOptimize(k.kernel->ReadVariable(units.get()));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(ReadAnUnavailableVariableTheDeviceDoesNotAnswer)->Unit(benchmark::kMillisecond);

}  // namespace
