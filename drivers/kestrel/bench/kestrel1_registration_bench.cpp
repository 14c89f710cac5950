// Cost of the Kestrel driver's registration (its 741 items into the library's worker database)
// with the making of its dispatch index (figure to reach in the release build: 2 ms), and of
// filling all 437 variables through its data model on the library's kernel (to compare per
// variable with the Vireo's fill of its 1,239).
#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/kestrel/kestrel1_driver.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/host_data_model_stub.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

void BM_RegisterKestrelCatalogueAndIndex(benchmark::State& state) {
  const Driver& d = prepared(VXRHCRV56E20101::kDriver);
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
  state.SetItemsProcessed(state.iterations() * 741);
}
BENCHMARK(BM_RegisterKestrelCatalogueAndIndex)->Unit(benchmark::kMillisecond);

void BM_FillKestrel437VariablesThroughTheLibrarysKernel(benchmark::State& state) {
  driver_framework_tests::FrameModel m;
  testing_support::ScopedHostDataModel host;
  auto comm = plat::makeObject<testing_support::ScriptedCommWrapper>();
  auto kernel = plat::query<VXRHartComps::IDDKernel>(
      plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel").get());
  m.model->comm(comm);
  m.model->kernel(kernel);
  m.model->kernelExtension(kernel);
  comm->completeSynchronously(true);
  kernel->InitializeDB("VXRHCRV56E20101.DDDataModel");
  auto dm =
      plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject("VXRHCRV56E20101.DDDataModel"));
  const auto names = prepared(VXRHCRV56E20101::kDriver).catalogue.variables;
  for (auto _ : state) {
    for (std::string_view name : names) {
      auto v = create<_CVariable>();
      plat::ignoreErrors([&] {
        benchmark::DoNotOptimize(dm->ComputeVarAttrs(kernel.get(), m.model.get(), name, v.get()));
      });
    }
    m.gui->recordingTracer()->clear();
  }
  m.model->kernelExtension(nullptr);
  m.model->kernel(nullptr);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_FillKestrel437VariablesThroughTheLibrarysKernel)->Unit(benchmark::kMillisecond);

}  // namespace
