// The model on the library's real kernel and communication wrapper, the device emulated with
// its builtin profile on the stand-in frame's channel: what the device answers reaches the
// variables, and so does a response code the device is made to give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/win/clock.h"
#include "standins/emulator/builtin_profiles.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/emulated_line.h"
#include "testing/host_data_model_stub.h"
#include "testing/registered_servers.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

ComPtr<_CDefinition> def(std::string_view name) {
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  return d;
}

class VireoOnTheEmulatedLine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }

  VireoOnTheEmulatedLine() {
    gui->LanguageID("en");
    model->workerDB(db);
    model->gui(gui);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    model->comm(comm);
    kernel->InitializeDB("VXRHCRV56E50202.DDDataModel");
    business->schemaPath(testing_support::EmulatedLine::schemaFolder());
    business->onlineComponents(model);
    comm->FDTModelProvider(business.get());
    comm->FDTCommunication(line.channel.get());
    comm->CommunicationReference(line.connect(comm.get()));
    line.device.clearTranscript();
  }
  ~VireoOnTheEmulatedLine() override {
    if (line.events) line.events->receiver = nullptr;
    comm->FDTCommunication(nullptr);
    comm->FDTModelProvider(nullptr);
    business->onlineComponents(nullptr);
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }

  ComPtr<_CVariable> stored(std::string_view name) const {
    return db->ReadObject(def(name).get())->MakeVariable();
  }
  // The commands the device was asked, in order.
  std::vector<int> asked() const {
    std::vector<int> out;
    for (const HartEmulator::Exchange& e : line.device.transcript()) out.push_back(e.command);
    return out;
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  plat::ScopedManualClock clock;
  testing_support::ScopedHostDataModel host;
  testing_support::EmulatedLine line{
      HartEmulator::readProfile(HartEmulator::builtinProfile("VXRHCRV56E50202"))};
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<VXRHCRVH__000Vav::CHARTKernel> kernel = plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
  ComPtr<VXRHCRVH__000Vav::CDDCommWrapper> comm =
      plat::makeObject<VXRHCRVH__000Vav::CDDCommWrapper>();
  ComPtr<testing_support::BusinessObjectDouble> business =
      plat::makeObject<testing_support::BusinessObjectDouble>();
};

TEST_F(VireoOnTheEmulatedLine, AReadTakesTheDevicesValue) {
  ASSERT_FALSE(comm->CommunicationReference().empty());
  kernel->ReadVariable(def("message").get());
  ComPtr<_CVariable> message = stored("message");
  EXPECT_TRUE(message->Available());
  EXPECT_EQ(message->ErrorCode(), 0);
  EXPECT_EQ(message->Value().toText().substr(0, 27), "GUIDED WAVE RADAR ON TANK 4");
  // The search for message's read command reads the dynamic variables' assignments first.
  EXPECT_EQ(asked(), (std::vector<int>{50, 12}));
}

// The device answers the commands named with a response code instead of running them; the code
// reaches the variable as its error, with the answering command's text. The first search reads
// the assignments (50) once.
TEST_F(VireoOnTheEmulatedLine, AResponseCodeOfTheDeviceReachesTheVariable) {
  ASSERT_FALSE(comm->CommunicationReference().empty());
  const struct {
    const char* name;
    bool write;
    std::vector<int> faulted;
    std::uint32_t code;
    std::int32_t error;
    std::string text;
    std::vector<int> asked;
  } cases[] = {
      {"read refused",
       false,
       {12},
       16,
       1048576,
       "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu:",
       {50, 12}},
      {"busy to a write and its read back", true, {17, 12}, 32, 32, "Busy:", {17, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    line.device.clearFaults();
    line.device.clearTranscript();
    db->SetVariableAvailable(def("message").get(), false);
    db->SetVariableError(def("message").get(), 0, "");
    for (int command : c.faulted)
      line.device.addFault(
          {command, HartEmulator::FaultKind::ResponseCode, c.code, 0, HartEmulator::kAlways});
    if (c.write)
      kernel->WriteVariable(def("message").get(), Variant(std::string_view("TANK 5")));
    else
      kernel->ReadVariable(def("message").get());
    ComPtr<_CVariable> message = stored("message");
    EXPECT_EQ(message->ErrorCode(), c.error);
    EXPECT_EQ(message->ErrorText(), c.text);
    EXPECT_EQ(asked(), c.asked);
    EXPECT_EQ(stored("__VXR__LastCommunicationError")->Value().toText(), c.text);
  }
}

}  // namespace
