// The library's real kernel (created by ProgID) with a driver registered under its data model's
// name: a component model of test doubles (the library's worker database, a scripted GUI
// manager, a scripted communication wrapper that decodes replies item by item, the host data
// model stub) that hands out the library's builtin library to the method bodies, InitializeDB
// done. For the drivers' tests.
#pragma once

#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace driver_framework_tests {

struct KernelModel {
  // With tracer, the GUI manager hands that out as its trace object from the start; with
  // hostMaker, the kernel's host data model is the one it makes instead of the stub.
  explicit KernelModel(std::string_view dataModel,
                       plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer = nullptr,
                       VXRHCRVH__000Vav::ClassFactory::HostDataModelMaker hostMaker = nullptr)
      : host(std::move(hostMaker)) {
    if (tracer) gui->traceObject(std::move(tracer));
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    kernel->InitializeDB(dataModel);
  }
  ~KernelModel() {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  KernelModel(const KernelModel&) = delete;
  KernelModel& operator=(const KernelModel&) = delete;

  static plat::ComPtr<VXRHartTypes::_CDefinition> def(
      std::string_view name, VXRHartTypes::enumDDObjectKind kind = VXRHartTypes::ddoKVariableDef) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, kind);
    return d;
  }
  // Puts a value into the data set, available.
  void holds(std::string_view name, const plat::Variant& value) {
    db->WriteValue(def(name).get(), value);
    db->SetVariableAvailable(def(name).get(), true);
  }
  plat::ComPtr<VXRHartTypes::_CVariable> stored(std::string_view name) {
    return db->ReadObject(def(name).get())->MakeVariable();
  }

  testing_support::ScopedHostDataModel host;
  plat::ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB"));
  plat::ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  plat::ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  plat::ComPtr<VXRHartComps::IDDKernel> kernel =
      plat::query<VXRHartComps::IDDKernel>(plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel"));
};

}  // namespace driver_framework_tests
