// The benchmark bodies every model's registration benchmark runs: registering its catalogue
// into the library's worker database with the making of its dispatch index, filling every
// variable through its data model (created by ProgID) on the library's kernel, and filling every
// command from its table on the library's kernel with the model registered and the assignment
// codes held (0 to 3 for the four dynamic variables, 0 for the transmitter variable code).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/library_kernel_model.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/host_data_model_stub.h"

namespace driver_framework_tests {

inline void registerCatalogueAndIndex(benchmark::State& state,
                                      const DriverFramework::Driver& record) {
  using namespace VXRHartTypes;
  const DriverFramework::Driver& d = DriverFramework::prepared(record);
  for (auto _ : state) {
    auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
    model->workerDB(plat::query<VXRHartComps::IDDWorkerDB>(
        plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get()));
    auto commands = create<_CDefinitionList>();
    auto relations = create<_CDefinitionList>();
    for (int k = ddoKVariableDef; k <= ddoKCollectionDef; ++k)
      DriverFramework::registerItems(d.catalogue, static_cast<enumDDObjectKind>(k), model.get(),
                                     commands.get(), relations.get());
    DriverFramework::DispatchIndex index(d.dispatch);
    benchmark::DoNotOptimize(index);
    model->workerDB(nullptr);
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(DriverFramework::countsOf(d.catalogue).all()));
}

inline void fillVariablesThroughTheLibrarysKernel(benchmark::State& state,
                                                  const DriverFramework::Driver& record) {
  using namespace VXRHartTypes;
  FrameModel m;
  testing_support::ScopedHostDataModel host;
  auto comm = plat::makeObject<testing_support::ScriptedCommWrapper>();
  auto kernel = plat::query<VXRHartComps::IDDKernel>(
      plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel").get());
  m.model->comm(comm);
  m.model->kernel(kernel);
  m.model->kernelExtension(kernel);
  comm->completeSynchronously(true);
  const std::string dataModel = std::string(record.identity.project) + ".DDDataModel";
  kernel->InitializeDB(dataModel);
  auto dm = plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject(dataModel));
  const auto names = DriverFramework::prepared(record).catalogue.variables;
  for (auto _ : state) {
    for (std::string_view name : names) {
      auto v = create<_CVariable>();
      plat::ignoreErrors([&] {
        benchmark::DoNotOptimize(dm->ComputeVarAttrs(kernel.get(), m.model.get(), name, v.get()));
      });
      m.gui->recordingTracer()->clear();  // the test double's record of the library's trace
    }
  }
  m.model->kernelExtension(nullptr);
  m.model->kernel(nullptr);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}

inline void fillCommandsOnTheLibrarysKernel(benchmark::State& state,
                                            const DriverFramework::Driver& record) {
  using namespace VXRHartTypes;
  ModelOnTheLibrarysKernel k(record.identity.project);
  const DriverFramework::Driver& d = DriverFramework::prepared(record);
  for (auto _ : state) {
    for (std::string_view name : d.catalogue.commands) {
      auto c = create<_CCommand>();
      c->Definition(DriverFramework::definition(name, ddoKCommandDef).get());
      benchmark::DoNotOptimize(DriverFramework::dispatch(
          d.dispatch.commands, DriverFramework::Context{k.kernel.get(), k.model.get(), name, d},
          c.get()));
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(d.catalogue.commands.size()));
}

// Every menu the model binds, filled from its table on the library's kernel with the model
// registered, the assignment codes held and the values a benchmark holds besides.
inline void fillMenusOnTheLibrarysKernel(benchmark::State& state,
                                         const DriverFramework::Driver& record,
                                         std::span<const std::pair<std::string_view, int>> held) {
  using namespace VXRHartTypes;
  ModelOnTheLibrarysKernel k(record.identity.project);
  for (const auto& [name, value] : held) {
    auto d = DriverFramework::definition(name, ddoKVariableDef);
    k.db->WriteValue(d.get(), plat::Variant(static_cast<std::int16_t>(value)));
    k.db->SetVariableAvailable(d.get(), true);
  }
  const DriverFramework::Driver& d = DriverFramework::prepared(record);
  for (auto _ : state) {
    for (const auto& b : d.dispatch.menus) {
      auto m = create<_CMenu>();
      m->Definition(DriverFramework::definition(b.name, ddoKMenuDef).get());
      benchmark::DoNotOptimize(DriverFramework::dispatch(
          d.dispatch.menus, DriverFramework::Context{k.kernel.get(), k.model.get(), b.name, d},
          m.get()));
    }
    k.gui->recordingTracer()->clear();  // the test double's record of the library's trace
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.dispatch.menus.size()));
}

}  // namespace driver_framework_tests
