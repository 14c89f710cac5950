// A kernel in a component model of test doubles, initialised from the tests' hand-made
// driver: a worker database kept in memory, a scripted GUI manager with its recording
// tracer, a scripted communication wrapper that decodes replies as the driver lays them out,
// and the host data model stub.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/infra/empty_error_handler.h"
#include "stdlib/kernel/hart_kernel.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/memory_worker_db.h"
#include "testing/registered_servers.h"
#include "testing/test_driver/test_driver.h"

namespace kernel_tests {

using namespace VXRHartTypes;
using VXRHCRVH__000Vav::CHARTKernel;

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class KernelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRHCRVTestDriver"});
  }

  KernelTest() {
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
  }
  ~KernelTest() override { model->kernel(nullptr); }

  void initialize() {
    kernel->InitializeDB(testing_support::kTestDriverDataModel);
    tracer()->clear();
    guiMark_ = gui->calls().size();
  }
  // The GUI calls since initialisation (of one member when given).
  std::vector<testing_support::GuiCall> guiCalls(std::string_view member = {}) const {
    std::vector<testing_support::GuiCall> out;
    for (std::size_t i = guiMark_; i < gui->calls().size(); ++i)
      if (member.empty() || gui->calls()[i].member == member) out.push_back(gui->calls()[i]);
    return out;
  }

  testing_support::RecordingTracer* tracer() const { return gui->recordingTracer(); }
  testing_support::HostDataModelStub* hostStub() const { return host.last(); }
  ComPtr<_CVariable> stored(std::string_view name) const { return db->variable(name); }
  // Scripts a successful reply of transaction 0: response code 0, device status 0, payload.
  void reply(std::int16_t command, std::vector<std::uint8_t> payload, std::uint8_t response = 0,
             std::uint8_t commStatus = 0) {
    testing_support::CommReply r;
    r.status = {response, commStatus, 0};
    r.data = testing_support::replyBytes(commStatus ? commStatus : response, 0, std::move(payload));
    comm->reply(command, 0, r);
  }
  std::vector<std::string> exchanges() const {
    std::vector<std::string> out;
    for (const auto& c : comm->calls())
      if (c.member == "ExecuteCommand" || c.member == "AsyncExecuteCommand")
        out.push_back(c.member + " " + std::to_string(c.command));
    return out;
  }
  // The object errors reported, as "name index".
  std::vector<std::string> objectErrors() const {
    std::vector<std::string> out;
    for (const auto& c : guiCalls("ObjectError"))
      out.push_back(c.text + " " + std::to_string(c.number));
    return out;
  }
  std::vector<std::string> traceLines() const { return tracer()->lines(); }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  std::size_t guiMark_ = 0;
  testing_support::ScopedHostDataModel host;
  plat::ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  plat::ComPtr<testing_support::MemoryWorkerDB> db =
      plat::makeObject<testing_support::MemoryWorkerDB>();
  plat::ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  plat::ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  plat::ComPtr<CHARTKernel> kernel = plat::makeObject<CHARTKernel>();
};

}  // namespace kernel_tests
