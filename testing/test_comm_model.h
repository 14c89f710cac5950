// The library's own component model of a driver (CDDComponents created by ProgID) with the
// test communication wrapper of VXRHartLib as its communication wrapper, no frame at all: the
// servers loaded through the registry, the stand-in emulator program in the class table, the
// device of the driver's builtin profile (or one given) attached to it, on the manual clock.
// After Initialize the model's GUI manager is a scripted one, so that the test answers the
// wrapper's messages.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/emulator_program.h"
#include "standins/emulator/hart_device.h"
#include "stdlib/kernel/component_model.h"
#include "testcomm/test_comm_wrapper.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace testing_support {

class TestCommModel {
 public:
  // project: the driver's project name ("VXRHCRV56E50202"); profile: the device's profile text
  // ("" for the driver's builtin one).
  explicit TestCommModel(std::string_view project, std::string_view profile = {})
      : servers({"VXRHCRVH__000Vav", "VXRHartLib", "LoomcastLib", "VXRAsynchronizer",
                 std::string(project)}) {
    HartEmulator::registerEmulatorProgram();
    HartEmulator::clearReceivedTransactions();
    device = std::make_unique<HartEmulator::HartDevice>(HartEmulator::readProfile(
        profile.empty() ? HartEmulator::builtinProfile(project) : profile));
    HartEmulator::attachDevice(device.get());
    components =
        plat::createObject<VXRHCRVH__000Vav::_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
    components->DataModelClass(std::string(project) + ".DDDataModel");
    components->KernelExtensionClass("VXRHCRVH__000Vav.clsSecureKernel");
    components->CommWrapperClass(VXRHartLib::kTestCommWrapperProgId);
    components->Initialize(true);
    model = plat::query<VXRHartComps::IDDComponents>(components.get());
    gui->LanguageID("en");
    gui->ComponentModel(model.get());
    components->DDDTMGUI(gui.get());
    comm = model->HARTComm();
    device->clearTranscript();
  }
  ~TestCommModel() {
    plat::ignoreErrors([&] { components->PrepareTermination(); });
    HartEmulator::detachDevice(device.get());
  }
  TestCommModel(const TestCommModel&) = delete;
  TestCommModel& operator=(const TestCommModel&) = delete;

  plat::ComPtr<VXRHartTypes::_CVariable> variable(std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    plat::ComPtr<VXRHartTypes::_CObject> o = model->DDWorkerDB()->ReadObject(d.get());
    return o ? o->MakeVariable() : nullptr;
  }

  RegisteredServers servers;
  testing_support::ScopedManualClock clock;
  std::unique_ptr<HartEmulator::HartDevice> device;
  plat::ComPtr<VXRHCRVH__000Vav::_CDDComponents> components;
  plat::ComPtr<VXRHartComps::IDDComponents> model;
  plat::ComPtr<VXRHartComps::IDDCommWrapper> comm;
  plat::ComPtr<ScriptedGuiManager> gui = plat::makeObject<ScriptedGuiManager>();
};

}  // namespace testing_support
