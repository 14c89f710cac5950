// The library's real kernel (created by ProgID) with the model Vireo 3x R2 registered: a component
// model of test doubles (the library's worker database, a scripted GUI manager, a scripted
// communication wrapper that decodes replies item by item, the host data model stub) that hands
// out the library's builtin library to the method bodies (the actions of variables run on it),
// InitializeDB done. For the driver's tests and benchmarks.
#pragma once

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace vireo_tests {

struct VireoKernelModel {
  VireoKernelModel() {
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    kernel->InitializeDB("VXRHCRV56E50202.DDDataModel");
  }
  ~VireoKernelModel() {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  VireoKernelModel(const VireoKernelModel&) = delete;
  VireoKernelModel& operator=(const VireoKernelModel&) = delete;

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
  // The dynamic variables assigned and the device variable codes set, as a read would give them
  // (0 to 3 in turn), so that the commands' references need no read.
  void holdCodes() {
    const char* codes[] = {
        "primary_variable_code",    "secondary_variable_code", "tertiary_variable_code",
        "quaternary_variable_code", "device_variable_code_1",  "device_variable_code_2",
        "device_variable_code_3",   "device_variable_code_4",  "device_variable_code"};
    std::int32_t code = 0;
    for (const char* name : codes) holds(name, plat::Variant(code++ % 4));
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

}  // namespace vireo_tests
