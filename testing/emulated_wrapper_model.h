// A driver's data model on the library's real kernel, worker database and communication wrapper
// (CDDCommWrapper), in a component model of test doubles (a scripted GUI manager, the host data
// model stub, the business-object double as model provider) that hands the driver's methods the
// library's builtin library, on the manual clock; the device is emulated with the builtin
// profile of the driver's project, answering the driver's own commands too, on the stand-in
// frame's channel and connected directly. The wrapper needs the asynchronizer registered
// (RegisteredServers).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/win/win.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/emulated_line.h"
#include "testing/manual_clock.h"

namespace testing_support {

class EmulatedWrapperModel {
 public:
  // project: the driver's project name ("VXRHCRV56E50202").
  explicit EmulatedWrapperModel(std::string_view project)
      : EmulatedWrapperModel(project, std::string(project) + ".DDDataModel") {}
  // The same with the kernel on another data model (a test's driver in front of the project's
  // one); the device still answers the project's driver.
  EmulatedWrapperModel(std::string_view project, std::string_view dataModel)
      : EmulatedWrapperModel(project, dataModel,
                             HartEmulator::readProfile(HartEmulator::builtinProfile(project))) {}
  // The project's driver on a device of the profile given (another application of the model).
  EmulatedWrapperModel(std::string_view project, HartEmulator::DeviceProfile profile)
      : EmulatedWrapperModel(project, std::string(project) + ".DDDataModel", std::move(profile)) {}
  EmulatedWrapperModel(std::string_view project, std::string_view dataModel,
                       HartEmulator::DeviceProfile profile)
      : line(std::move(profile), std::string(project) + ".DDDataModel") {
    gui->LanguageID("en");
    model->workerDB(db);
    model->gui(gui);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    model->comm(comm);
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    kernel->InitializeDB(dataModel);
    business->schemaPath(EmulatedLine::schemaFolder());
    business->onlineComponents(model);
    comm->FDTModelProvider(business.get());
    comm->FDTCommunication(line.channel.get());
    // The wrapper's channel client passes requests on only after a connection made through it.
    if (comm->Connect()) plat::pumpMessagesFor(100);
    comm->CheckConnection();
    line.device.clearTranscript();
  }
  ~EmulatedWrapperModel() {
    if (line.events) line.events->receiver = nullptr;
    comm->FDTCommunication(nullptr);
    comm->FDTModelProvider(nullptr);
    business->onlineComponents(nullptr);
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  EmulatedWrapperModel(const EmulatedWrapperModel&) = delete;
  EmulatedWrapperModel& operator=(const EmulatedWrapperModel&) = delete;

  testing_support::ScopedManualClock clock;
  EmulatedLine line;
  plat::ComPtr<ComponentContainerDouble> model = plat::makeObject<ComponentContainerDouble>();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  plat::ComPtr<ScriptedGuiManager> gui = plat::makeObject<ScriptedGuiManager>();
  plat::ComPtr<VXRHCRVH__000Vav::CHARTKernel> kernel =
      plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
  plat::ComPtr<VXRHCRVH__000Vav::CDDCommWrapper> comm =
      plat::makeObject<VXRHCRVH__000Vav::CDDCommWrapper>();
  plat::ComPtr<BusinessObjectDouble> business = plat::makeObject<BusinessObjectDouble>();
};

}  // namespace testing_support
