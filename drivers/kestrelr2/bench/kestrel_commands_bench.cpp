// Cost of the Kestrel R2's commands on the library's kernel: filling all 142 from their records
// (the reference items resolved through the kernel, the dynamic variables' codes held), and the
// kernel's search for the read command of FlowPt20 (read_strapping_table, transaction 19) over
// the filled command list. Figures to reach in the release build: 3 ms and 1 ms.
#include <benchmark/benchmark.h>

#include <string_view>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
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

// The library's kernel with the model registered, the assignment codes held.
struct KestrelOnTheLibrarysKernel {
  KestrelOnTheLibrarysKernel() {
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
    kernel->InitializeDB("VXRHCRV00005600E20301.DDDataModel");
    const std::string_view codes[] = {"primary_variable_code", "secondary_variable_code",
                                      "tertiary_variable_code", "fourth_variable_code",
                                      "transmitter_variable_code"};
    std::int16_t code = 0;
    for (std::string_view name : codes) {
      db->WriteValue(named(name).get(), plat::Variant(static_cast<std::int16_t>(code++ % 4)));
      db->SetVariableAvailable(named(name).get(), true);
    }
  }
  ~KestrelOnTheLibrarysKernel() {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }

  testing_support::ScopedHostDataModel host;
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB"));
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHartComps::IDDKernel> kernel =
      plat::query<VXRHartComps::IDDKernel>(plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel"));
};

void BM_FillKestrel142Commands(benchmark::State& state) {
  KestrelOnTheLibrarysKernel k;
  const DriverFramework::Driver& d = DriverFramework::prepared(VXRHCRV00005600E20301::kDriver);
  for (auto _ : state) {
    for (std::string_view name : d.catalogue.commands) {
      auto c = create<_CCommand>();
      c->Definition(named(name, ddoKCommandDef).get());
      benchmark::DoNotOptimize(DriverFramework::dispatch(
          d.dispatch.commands, DriverFramework::Context{k.kernel.get(), k.model.get(), name, d},
          c.get()));
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(d.catalogue.commands.size()));
}
BENCHMARK(BM_FillKestrel142Commands)->Unit(benchmark::kMillisecond);

// FlowPt20 is read by the last transaction of read_strapping_table, three quarters down the list.
void BM_FindTheReadCommandOfFlowPt20(benchmark::State& state) {
  KestrelOnTheLibrarysKernel k;
  auto point = named("FlowPt20");
  k.kernel->FindReadCommand(point.get(), nullptr);  // fills the list once
  for (auto _ : state) benchmark::DoNotOptimize(k.kernel->FindReadCommand(point.get(), nullptr));
}
BENCHMARK(BM_FindTheReadCommandOfFlowPt20)->Unit(benchmark::kMicrosecond);

}  // namespace
