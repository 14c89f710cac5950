// The model on the library's real kernel and communication wrapper, the device emulated with
// its builtin profile on the stand-in frame's channel: what the device answers reaches the
// variables, and so does a response code the device is made to give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/emulated_wrapper_model.h"
#include "testing/registered_servers.h"

namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;
using vireo_tests::VireoKernelModel;

ComPtr<_CDefinition> def(std::string_view name) { return VireoKernelModel::def(name); }

class VireoOnTheEmulatedLine : public ::testing::Test,
                               public testing_support::EmulatedWrapperModel {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  VireoOnTheEmulatedLine() : EmulatedWrapperModel("VXRHCRV56E50202") {}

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
};

TEST_F(VireoOnTheEmulatedLine, AReadTakesTheDevicesValue) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  kernel->ReadVariable(def("message").get());
  ComPtr<_CVariable> message = stored("message");
  EXPECT_TRUE(message->Available());
  EXPECT_EQ(message->ErrorCode(), 0);
  EXPECT_EQ(message->Value().toText().substr(0, 27), "GUIDED WAVE RADAR ON TANK 4");
  // Connecting read the dynamic variables' assignments (50) for the identity check's command
  // search already: the read of message asks only its own command.
  EXPECT_EQ(asked(), (std::vector<int>{12}));
}

// The device answers the commands named with a response code instead of running them; the code
// reaches the variable as its error, with the answering command's text. A busy device is asked
// again up to the retry count (five times in all) before its answer stands.
TEST_F(VireoOnTheEmulatedLine, AResponseCodeOfTheDeviceReachesTheVariable) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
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
       {12}},
      {"busy to a write and its read back",
       true,
       {17, 12},
       32,
       32,
       "Busy:",
       {17, 17, 17, 17, 17, 12, 12, 12, 12, 12}},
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

// A method of the driver runs on the line: its builtin library asks the user, and the device
// takes the driver's own command (205, reset temperatures) without a response code.
TEST_F(VireoOnTheEmulatedLine, ADriverMethodSendsTheDriversOwnCommand) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  gui->answerInput(Variant(1));  // "Are you sure?": Yes
  kernel->ExecuteMethod(VireoKernelModel::def("TempReset_method", ddoKMethodDef).get(), nullptr,
                        false);
  ASSERT_EQ(asked(), (std::vector<int>{205}));
  EXPECT_EQ(line.device.transcript()[0].reply.responseCode(), 0);
  ASSERT_EQ(gui->messages().size(), 1u) << "only the question";
  EXPECT_EQ(gui->unanswered(), 0u);
}

}  // namespace
