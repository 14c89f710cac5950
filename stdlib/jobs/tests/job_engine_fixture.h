// The job engine of one DTM instance on the stand-in frame: an online component model (the
// library's kernel, worker database and GUI manager on the tests' hand-made driver, with the
// communication wrapper on an emulated device of the stand-in channel), an offline model of
// the same driver with a scripted GUI manager, the business-object double as model provider,
// the frame's container recording what the engine reports, all on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/win/win.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/jobs/job_engine.h"
#include "stdlib/jobs/tests/gui_manager_fixture.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/emulated_line.h"
#include "testing/job_engine_probe.h"
#include "testing/registry_values.h"
#include "testing/test_driver/test_driver.h"

namespace job_engine_tests {

using namespace VXRHartTypes;
using gui_manager_tests::def;
using gui_manager_tests::Lines;
using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Vav::CAsnycDataHandler;
using VXRHCRVH__000Vav::CJobStatusClass;

inline constexpr std::string_view kTag = "DTM1";

// The lines of `all` that start with `prefix`.
inline Lines startingWith(const Lines& all, std::string_view prefix) {
  Lines out;
  for (const auto& l : all)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

class JobEngineTest : public gui_manager_tests::GuiManagerTest {
 protected:
  static void SetUpTestSuite() {
    servers_ = new testing_support::RegisteredServers(
        {"VXRAsynchronizer", std::string(testing_support::kTestDriverServer)});
  }

  JobEngineTest() {
    information = plat::createObject<VXRHartComps::IKernelInformation>(
        testing_support::kTestDriverKernelInformation);
    // The online model: the GUI manager of the base fixture.
    model_->kernelInformation(information);
    model_->workerDB(onlineDb);
    model_->gui(gui_);
    model_->kernel(onlineKernel);
    model_->kernelExtension(onlineKernel);
    model_->comm(comm);
    onlineKernel->InitializeDB(testing_support::kTestDriverDataModel);
    attach();
    // The offline model.
    offline->kernelInformation(information);
    offline->workerDB(offlineDb);
    offline->gui(offlineGui);
    offline->kernel(offlineKernel);
    offline->kernelExtension(offlineKernel);
    offlineComm->Emulate(true);
    offline->comm(offlineComm);
    offlineKernel->InitializeDB(testing_support::kTestDriverDataModel);
    offlineGui->LanguageID("en");

    business->systemTag(std::string(kTag));
    business->schemaPath(testing_support::EmulatedLine::schemaFolder());
    business->parentContainer(plat::query<plat::Unknown>(frame));
    business->informationObject(information);
    business->onlineComponents(model_);
    business->offlineComponents(offline);
    comm->FDTModelProvider(business.get());
    comm->FDTCommunication(line.channel.get());
  }
  ~JobEngineTest() override {
    engine->PrepareTermination();
    engine = nullptr;
    if (line.events) line.events->receiver = nullptr;
    comm->FDTCommunication(nullptr);
    comm->FDTModelProvider(nullptr);
    business->onlineComponents(nullptr);
    business->offlineComponents(nullptr);
    business->parentContainer(nullptr);
    model_->kernelExtension(nullptr);
    model_->kernel(nullptr);
    model_->comm(comm_);
    offline->kernelExtension(nullptr);
    offline->kernel(nullptr);
  }

  // The engine as the business object sets it up.
  void initialize() {
    engine->Initialize(kTag, business.get(), static_cast<FDT::IFdtContainer*>(frame.get()));
  }
  // Connects the online model to the device, as a connect job would.
  void connect() {
    ASSERT_TRUE(comm->Connect());
    for (int i = 0; i < 20 && comm->IsConnecting(); ++i) plat::pumpMessagesFor(100);
    ASSERT_TRUE(comm->CheckConnection());
    line.device.clearTranscript();
    frame->clearCalls();
  }
  // Runs the engine until its queue is empty (or the steps run out); answers whether it is.
  bool runJobs(int steps = 400) {
    for (int i = 0; i < steps && !VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty(); ++i)
      plat::pumpMessagesFor(300);
    return VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty();
  }
  // One step of the engine, as its timer or signal gives it.
  void step() { engine->StepJobs(); }
  CJobStatusClass* job(std::size_t i = 0) const {
    return i < VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).size()
               ? VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine)[i].get()
               : nullptr;
  }
  // The job traces written through the online and the offline GUI manager.
  Lines jobTraces() const { return startingWith(jobTextsOf(traces()), "Asynchronous "); }
  Lines offlineJobTraces() const {
    return startingWith(jobTextsOf(offlineGui->recordingTracer()->lines()), "Asynchronous ");
  }
  static Lines jobTextsOf(const Lines& all) {
    Lines out;
    for (const auto& l : all) {
      const auto colon = l.find(": ");
      out.push_back(colon == std::string::npos ? l : l.substr(colon + 2));
    }
    return out;
  }
  // The first transaction of the online model's command.
  ComPtr<_CTransactionDef> transactionOf(std::string_view command) {
    auto t = create<_CTransactionDef>();
    t->Command(onlineKernel->GetCommand(def(command, ddoKCommandDef).get()).get());
    t->Number(0);
    return t;
  }
  // An upload job "up", running, with the command's transaction in flight.
  ComPtr<_CTransactionDef> runningUploadReading(std::string_view command) {
    engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
    auto t = transactionOf(command);
    job()->CurrentTransaction = t;
    job()->JobStatus = 2;
    return t;
  }
  Lines frameCalls(std::string_view member) const { return startingWith(frame->calls(), member); }
  ComPtr<_CVariable> onlineVariable(std::string_view name) const {
    auto o = onlineDb->ReadObject(def(name).get());
    return o ? o->MakeVariable() : nullptr;
  }
  std::int32_t onlineState() const {
    auto v = onlineVariable("__VXR__DTMOnlineState");
    return v ? v->Value().toI4() : -1;
  }
  ComPtr<_CVariable> offlineVariable(std::string_view name) const {
    auto o = offlineDb->ReadObject(def(name).get());
    return o ? o->MakeVariable() : nullptr;
  }
  void setting(std::string_view name, std::int32_t value) {
    testing_support::setDword(library(), std::string(name), static_cast<std::uint32_t>(value));
  }

  // A device that answers the commands of the tests' driver.
  testing_support::EmulatedLine line{HartEmulator::DeviceProfile{},
                                     testing_support::kTestDriverDataModel};
  ComPtr<VXRHartComps::IKernelInformation> information;
  ComPtr<VXRHartComps::IDDWorkerDB> onlineDb =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  ComPtr<VXRHCRVH__000Vav::CHARTKernel> onlineKernel =
      plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
  ComPtr<VXRHCRVH__000Vav::CDDCommWrapper> comm =
      plat::makeObject<VXRHCRVH__000Vav::CDDCommWrapper>();
  ComPtr<testing_support::ComponentContainerDouble> offline =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> offlineDb =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  ComPtr<VXRHCRVH__000Vav::CHARTKernel> offlineKernel =
      plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
  ComPtr<testing_support::ScriptedGuiManager> offlineGui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<testing_support::ScriptedCommWrapper> offlineComm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  ComPtr<testing_support::BusinessObjectDouble> business =
      plat::makeObject<testing_support::BusinessObjectDouble>();
  ComPtr<CAsnycDataHandler> engine = plat::makeObject<CAsnycDataHandler>();
};

}  // namespace job_engine_tests
