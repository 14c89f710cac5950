// Cost of computing all 91 menus of the model Vireo 3x R2 once, every condition holding (the
// largest lists and every kernel read), on a kernel that answers from memory.
#include <benchmark/benchmark.h>

#include <string>

#include "drivers/vireo3xr2/driver_record.h"
#include "drivers/vireo3xr2/tests/menu_kernel.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;

void BM_ComputeAll91Menus(benchmark::State& state) {
  const Driver& driver = prepared(VXRHCRV56E50202::kDriver);
  auto kernel = plat::makeObject<vireo_menus::MenuKernel>();
  kernel->value("MeasType", plat::Variant(3));
  kernel->value("ProbeModel", plat::Variant(13));
  kernel->value("primary_variable_code", plat::Variant(1));
  for (int n = 1; n <= 19; ++n) kernel->value("Marker" + std::to_string(n), plat::Variant(1));
  for (auto _ : state) {
    for (std::string_view name : driver.catalogue.menus) {
      auto menu = create<_CMenu>();
      benchmark::DoNotOptimize(dispatch(driver.dispatch.menus,
                                        Context{kernel.get(), nullptr, name, driver}, menu.get()));
    }
  }
  state.SetItemsProcessed(state.iterations() * 91);
}
BENCHMARK(BM_ComputeAll91Menus);

}  // namespace
