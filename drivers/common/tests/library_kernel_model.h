// A model's data model on the library's kernel and worker database, registered by
// InitializeDB, the device answering through the scripted communication wrapper (replies decoded
// by the test driver's decoder), the host data model stubbed; the four dynamic variable codes
// held as 0 to 3 and the transmitter variable code as 0, so that references read no device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace driver_framework_tests {

// The library's kernel with a model registered, the assignment codes held.
struct ModelOnTheLibrarysKernel {
  explicit ModelOnTheLibrarysKernel(std::string_view project) {
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
    kernel->InitializeDB(std::string(project) + ".DDDataModel");
    const std::string_view codes[] = {"primary_variable_code", "secondary_variable_code",
                                      "tertiary_variable_code", "fourth_variable_code",
                                      "transmitter_variable_code"};
    std::int16_t code = 0;
    for (std::string_view name : codes) {
      auto d = DriverFramework::definition(name, VXRHartTypes::ddoKVariableDef);
      db->WriteValue(d.get(), plat::Variant(static_cast<std::int16_t>(code++ % 4)));
      db->SetVariableAvailable(d.get(), true);
    }
  }
  ~ModelOnTheLibrarysKernel() {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  ModelOnTheLibrarysKernel(const ModelOnTheLibrarysKernel&) = delete;
  ModelOnTheLibrarysKernel& operator=(const ModelOnTheLibrarysKernel&) = delete;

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
