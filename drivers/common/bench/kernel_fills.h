// What the drivers' benchmarks measure alike on the library's kernel, for any model by its
// project name: every variable filled through the model's data model, the values its rules read
// answered by the library's kernel on the library's worker database (the driver registered by
// InitializeDB); every command filled from the driver's tables with the assignment codes held;
// and the kernel's search for one variable's read command over the filled command list.
//
// Contract:
// - Each function runs the benchmark's loop itself and sets the items processed (variables or
//   commands); a fill that raises (a value this data set does not hold) counts as done.
// - The fixture holds the codes 0 to 3 in turn in every code variable named, available, before
//   the first iteration; nothing else of the data set is written.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace driver_bench {

// The library's kernel with the model registered.
struct LibrarysKernel : driver_framework_tests::FrameModel {
  LibrarysKernel(const std::string& project, std::span<const std::string_view> codes = {}) {
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
    kernel->InitializeDB(project + ".DDDataModel");
    std::int16_t code = 0;
    for (std::string_view name : codes) {
      db->WriteValue(DriverFramework::definition(name, VXRHartTypes::ddoKVariableDef).get(),
                     plat::Variant(static_cast<std::int16_t>(code++ % 4)));
      db->SetVariableAvailable(
          DriverFramework::definition(name, VXRHartTypes::ddoKVariableDef).get(), true);
    }
  }
  ~LibrarysKernel() {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  LibrarysKernel(const LibrarysKernel&) = delete;
  LibrarysKernel& operator=(const LibrarysKernel&) = delete;

  testing_support::ScopedHostDataModel host;
  plat::ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  plat::ComPtr<VXRHartComps::IDDKernel> kernel = plat::query<VXRHartComps::IDDKernel>(
      plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel").get());
};

// Every variable of the model filled once per iteration through its data model.
inline void fillEveryVariableThroughTheLibrarysKernel(benchmark::State& state,
                                                      const DriverFramework::Driver& driver) {
  LibrarysKernel k(std::string(driver.identity.project));
  auto dm = plat::query<VXRHartComps::IDDDataModel>(
      plat::CreateObject(std::string(driver.identity.project) + ".DDDataModel"));
  const auto names = driver.catalogue.variables;
  for (auto _ : state) {
    for (std::string_view name : names) {
      auto v = VXRHartTypes::create<VXRHartTypes::_CVariable>();
      plat::ignoreErrors([&] {
        benchmark::DoNotOptimize(dm->ComputeVarAttrs(k.kernel.get(), k.model.get(), name, v.get()));
      });
    }
    k.gui->recordingTracer()->clear();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}

// Every command of the model filled once per iteration from its tables.
inline void fillEveryCommand(benchmark::State& state, const DriverFramework::Driver& driver,
                             std::span<const std::string_view> codes) {
  LibrarysKernel k(std::string(driver.identity.project), codes);
  for (auto _ : state) {
    for (std::string_view name : driver.catalogue.commands) {
      auto c = VXRHartTypes::create<VXRHartTypes::_CCommand>();
      c->Definition(DriverFramework::definition(name, VXRHartTypes::ddoKCommandDef).get());
      benchmark::DoNotOptimize(DriverFramework::dispatch(
          driver.dispatch.commands,
          DriverFramework::Context{k.kernel.get(), k.model.get(), name, driver}, c.get()));
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(driver.catalogue.commands.size()));
}

// The kernel's search for the read command of one variable, the command list filled once first.
inline void findTheReadCommandOf(benchmark::State& state, const std::string& project,
                                 std::string_view variable,
                                 std::span<const std::string_view> codes) {
  LibrarysKernel k(project, codes);
  auto point = DriverFramework::definition(variable, VXRHartTypes::ddoKVariableDef);
  k.kernel->FindReadCommand(point.get(), nullptr);  // fills the list once
  for (auto _ : state) benchmark::DoNotOptimize(k.kernel->FindReadCommand(point.get(), nullptr));
}

}  // namespace driver_bench
