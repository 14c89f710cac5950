// Cost of the Heron's commands and menus on the library's kernel: filling all 145 commands from
// their records (the reference items resolved through the kernel, the dynamic variables' codes
// held) and all 72 menus that are bound (their conditions read through the kernel, the
// measurement and the primary variable held). Figures to reach in the release build: 3 ms and
// 1 ms.
#include <benchmark/benchmark.h>

#include <span>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/kernel_model.h"
#include "drivers/heron/heron_driver.h"

namespace {

using namespace VXRHartTypes;
using driver_framework_tests::KernelModel;

// The library's kernel with the model registered, the codes and the measurement held.
struct HeronOnTheLibrarysKernel : KernelModel {
  HeronOnTheLibrarysKernel() : KernelModel("VXRHCRV56E40101.DDDataModel") {
    const std::string_view codes[] = {"primary_variable_code", "secondary_variable_code",
                                      "tertiary_variable_code", "fourth_variable_code",
                                      "measure_type"};
    const std::int16_t values[] = {1, 0, 5, 7, 1};
    for (std::size_t i = 0; i < std::size(codes); ++i) holds(codes[i], plat::Variant(values[i]));
  }
};

template <class Obj>
void fillAll(benchmark::State& state, std::span<const std::string_view> names,
             std::span<const DriverFramework::Binding<Obj>> table, enumDDObjectKind kind) {
  HeronOnTheLibrarysKernel k;
  const DriverFramework::Driver& d = DriverFramework::prepared(VXRHCRV56E40101::kDriver);
  for (auto _ : state) {
    for (std::string_view name : names) {
      auto o = create<Obj>();
      o->Definition(KernelModel::def(name, kind).get());
      benchmark::DoNotOptimize(DriverFramework::dispatch(
          table, DriverFramework::Context{k.kernel.get(), k.model.get(), name, d}, o.get()));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}

void BM_FillHeron145Commands(benchmark::State& state) {
  const DriverFramework::Driver& d = DriverFramework::prepared(VXRHCRV56E40101::kDriver);
  fillAll<_CCommand>(state, d.catalogue.commands, d.dispatch.commands, ddoKCommandDef);
}
BENCHMARK(BM_FillHeron145Commands)->Unit(benchmark::kMillisecond);

void BM_FillHeron72Menus(benchmark::State& state) {
  const DriverFramework::Driver& d = DriverFramework::prepared(VXRHCRV56E40101::kDriver);
  std::vector<std::string_view> bound;
  for (const auto& b : d.dispatch.menus) bound.push_back(b.name);
  fillAll<_CMenu>(state, bound, d.dispatch.menus, ddoKMenuDef);
}
BENCHMARK(BM_FillHeron72Menus)->Unit(benchmark::kMillisecond);

}  // namespace
