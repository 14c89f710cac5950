// Cost of the model's commands on the library's kernel: filling all 145 from their records
// (reference items resolved through the kernel), and the kernel's search for the read command
// of the last command's variable, over the filled command list; the read of an unavailable
// variable that the device does not answer and a write it refuses, on a fresh kernel each time.
#include <benchmark/benchmark.h>

#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/driver_record.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"

namespace {

using namespace VXRHartTypes;
using vireo_tests::VireoKernelModel;

struct VireoKernel : VireoKernelModel {
  VireoKernel() { holdCodes(); }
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

// message written and the write refused as busy, nothing else answered: the status, the
// relations it runs and the read back, on a fresh kernel each time.
void WriteAVariableTheDeviceRefuses(benchmark::State& state) {
  auto message = VireoKernelModel::def("message");
  testing_support::CommReply busy;
  busy.status = {32, 0, 0};
  busy.data = testing_support::replyBytes(32, 0);
  for (auto _ : state) {
    state.PauseTiming();
    {
      VireoKernelModel k;
      k.holds("message", plat::Variant(std::string_view("OLD")));
      k.comm->reply(17, 0, busy);
      state.ResumeTiming();
      k.kernel->WriteVariable(message.get(), plat::Variant(std::string_view("NEW")));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(WriteAVariableTheDeviceRefuses)->Unit(benchmark::kMillisecond);

}  // namespace
