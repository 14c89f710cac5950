// The job engine of one DTM instance on a real device driver, its device emulated on the stand-in
// frame's channel: an online component model (the library's kernel with the error-trapping kernel
// extension the running system gives it, worker database, GUI manager and communication
// wrapper), an offline model of the same driver (the library's kernel and worker database, a
// scripted GUI manager and an emulating wrapper), the business-object double as model provider,
// the frame's container recording what the engine reports, all on the manual clock. The device
// answers the driver's own commands as well. The user answers the messages of the online model
// through `user`, a scripted GUI manager that is the online GUI manager's active control. Needs
// the asynchronizer registered (RegisteredServers). For the drivers' tests and benchmarks.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/classes.h"
#include "platform/win/win.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"
#include "standins/frame/frame_container.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/jobs/gui_manager.h"
#include "stdlib/jobs/job_engine.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/kernel/secure_kernel.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/emulated_line.h"
#include "testing/job_engine_probe.h"
#include "testing/manual_clock.h"

namespace testing_support {

class EmulatedJobEngine {
 public:
  static constexpr std::string_view kTag = "DTM1";

  // project: the driver's project name ("VXRHCRV56E50202"); the device of its builtin profile.
  explicit EmulatedJobEngine(std::string_view project)
      : EmulatedJobEngine(project,
                          HartEmulator::readProfile(HartEmulator::builtinProfile(project))) {}
  EmulatedJobEngine(std::string_view project, HartEmulator::DeviceProfile profile)
      : line(std::move(profile), std::string(project) + ".DDDataModel") {
    const std::string dataModel = std::string(project) + ".DDDataModel";
    information = plat::createObject<VXRHartComps::IKernelInformation>(std::string(project) +
                                                                       ".KernelInformation");
    online->kernelInformation(information);
    online->workerDB(onlineDb);
    online->gui(gui);
    online->kernel(onlineKernel);
    onlineExtension->ComponentModel(online.get());
    online->kernelExtension(onlineExtension);
    online->comm(comm);
    online->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    onlineKernel->InitializeDB(dataModel);
    gui->ComponentModel(online.get());
    gui->LanguageID("en");
    user->LanguageID("en");
    gui->ActiveControl(user.get());

    offline->kernelInformation(information);
    offline->workerDB(offlineDb);
    offline->gui(offlineGui);
    offline->kernel(offlineKernel);
    offline->kernelExtension(offlineKernel);
    offline->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    offlineComm->Emulate(true);
    offline->comm(offlineComm);
    offlineKernel->InitializeDB(dataModel);
    offlineGui->LanguageID("en");

    business->systemTag(std::string(kTag));
    business->schemaPath(EmulatedLine::schemaFolder());
    business->parentContainer(plat::query<plat::Unknown>(frame));
    business->informationObject(information);
    business->onlineComponents(online);
    business->offlineComponents(offline);
    comm->FDTModelProvider(business.get());
    comm->FDTCommunication(line.channel.get());
    engine->Initialize(kTag, business.get(), static_cast<FDT::IFdtContainer*>(frame.get()));
  }
  ~EmulatedJobEngine() {
    engine->PrepareTermination();
    engine = nullptr;
    if (line.events) line.events->receiver = nullptr;
    gui->ActiveControl(nullptr);
    gui->ComponentModel(nullptr);
    comm->FDTCommunication(nullptr);
    comm->FDTModelProvider(nullptr);
    business->onlineComponents(nullptr);
    business->offlineComponents(nullptr);
    business->parentContainer(nullptr);
    online->kernelExtension(nullptr);
    onlineExtension->ComponentModel(nullptr);
    online->kernel(nullptr);
    online->gui(nullptr);
    offline->kernelExtension(nullptr);
    offline->kernel(nullptr);
  }
  EmulatedJobEngine(const EmulatedJobEngine&) = delete;
  EmulatedJobEngine& operator=(const EmulatedJobEngine&) = delete;

  // Connects the online model to the device, as a connect job would; answers whether it did.
  // The device's transcript and the frame's calls start afresh.
  bool connect() {
    if (!comm->Connect()) return false;
    for (int i = 0; i < 20 && comm->IsConnecting(); ++i) plat::pumpMessagesFor(100);
    if (!comm->CheckConnection()) return false;
    line.device.clearTranscript();
    frame->clearCalls();
    return true;
  }
  // The frame's user level in both data sets (0, the observer, sees every menu item read-only).
  void userLevel(std::int32_t level) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize("__VXR__FDTUserLevel", VXRHartTypes::ddoKVariableDef);
    for (auto* db : {onlineDb.get(), offlineDb.get()}) {
      db->WriteValue(d.get(), plat::Variant(level));
      db->SetVariableAvailable(d.get(), true);
    }
  }
  // Runs the engine until its queue is empty (or the steps run out); answers whether it is.
  bool runJobs(int steps = 4000) {
    for (int i = 0; i < steps && !VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty(); ++i)
      plat::pumpMessagesFor(300);
    return VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty();
  }
  // The frame's calls that start with prefix.
  std::vector<std::string> frameCalls(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& c : frame->calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  // The commands the device was asked, in order.
  std::vector<int> asked() const {
    std::vector<int> out;
    for (const HartEmulator::Exchange& x : line.device.transcript()) out.push_back(x.command);
    return out;
  }
  // The stored variable of a data set.
  static plat::ComPtr<VXRHartTypes::_CVariable> variable(VXRHartComps::IDDWorkerDB* db,
                                                         std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    auto o = db->ReadObject(d.get());
    return o ? o->MakeVariable() : nullptr;
  }
  // The prompts of the messages the user was shown, in order.
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& m : user->messages()) out.push_back(m.prompt);
    return out;
  }

  testing_support::ScopedManualClock clock{1000};
  EmulatedLine line;
  plat::ComPtr<VXRHartComps::IKernelInformation> information;
  plat::ComPtr<ComponentContainerDouble> online = plat::makeObject<ComponentContainerDouble>();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> onlineDb =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  plat::ComPtr<VXRHCRVH__000Vav::CDDDTMGUI> gui = plat::makeObject<VXRHCRVH__000Vav::CDDDTMGUI>();
  plat::ComPtr<ScriptedGuiManager> user = plat::makeObject<ScriptedGuiManager>();
  plat::ComPtr<VXRHCRVH__000Vav::CHARTKernel> onlineKernel =
      plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
  // The online kernel extension as the running system has it: a failure below a call is shown
  // as an evaluation error and does not reach the caller.
  plat::ComPtr<VXRHCRVH__000Vav::clsSecureKernel> onlineExtension =
      plat::makeObject<VXRHCRVH__000Vav::clsSecureKernel>();
  plat::ComPtr<VXRHCRVH__000Vav::CDDCommWrapper> comm =
      plat::makeObject<VXRHCRVH__000Vav::CDDCommWrapper>();
  plat::ComPtr<ComponentContainerDouble> offline = plat::makeObject<ComponentContainerDouble>();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> offlineDb =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  plat::ComPtr<VXRHCRVH__000Vav::CHARTKernel> offlineKernel =
      plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
  plat::ComPtr<ScriptedGuiManager> offlineGui = plat::makeObject<ScriptedGuiManager>();
  plat::ComPtr<ScriptedCommWrapper> offlineComm = plat::makeObject<ScriptedCommWrapper>();
  plat::ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  plat::ComPtr<BusinessObjectDouble> business = plat::makeObject<BusinessObjectDouble>();
  plat::ComPtr<VXRHCRVH__000Vav::CAsnycDataHandler> engine =
      plat::makeObject<VXRHCRVH__000Vav::CAsnycDataHandler>();
};

}  // namespace testing_support
