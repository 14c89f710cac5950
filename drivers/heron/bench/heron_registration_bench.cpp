// Cost of the Heron driver's registration (its 776 items into the library's worker
// database) with the making of its dispatch index. Figure to reach in the release build: 2 ms.
#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/heron/heron_driver.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

void BM_RegisterHeronCatalogueAndIndex(benchmark::State& state) {
  const Driver& d = prepared(VXRHCRV56E40101::kDriver);
  for (auto _ : state) {
    auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
    model->workerDB(plat::query<VXRHartComps::IDDWorkerDB>(
        plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get()));
    auto commands = create<_CDefinitionList>();
    auto relations = create<_CDefinitionList>();
    for (int k = ddoKVariableDef; k <= ddoKCollectionDef; ++k)
      registerItems(d.catalogue, static_cast<enumDDObjectKind>(k), model.get(), commands.get(),
                    relations.get());
    DispatchIndex index(d.dispatch);
    benchmark::DoNotOptimize(index);
    model->workerDB(nullptr);
  }
  state.SetItemsProcessed(state.iterations() * 776);
}
BENCHMARK(BM_RegisterHeronCatalogueAndIndex)->Unit(benchmark::kMillisecond);

}  // namespace
