// The model on the library's real kernel and communication wrapper, the device emulated with its
// builtin profile on the stand-in frame's channel: the frames its twins' commands send and what
// each transaction stores, the device variables asked for by code, a response code answered as
// the command's set gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/emulated_wrapper_model.h"
#include "testing/registered_servers.h"

namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;
using Bytes = std::vector<std::uint8_t>;

ComPtr<_CDefinition> lineDef(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class Vireo3x2OnTheEmulatedLine : public ::testing::Test,
                                  public testing_support::EmulatedWrapperModel {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  // The lengths held in metres, as the device gives them: no unit change converts them.
  Vireo3x2OnTheEmulatedLine() : EmulatedWrapperModel("VXRHCRV56E50101A") {
    holds("level_units", Variant(std::int16_t{45}));
  }

  ComPtr<_CVariable> stored(std::string_view name) const {
    return db->ReadObject(lineDef(name).get())->MakeVariable();
  }
  void holds(std::string_view name, const Variant& value) {
    db->WriteValue(lineDef(name).get(), value);
    db->SetVariableAvailable(lineDef(name).get(), true);
  }
  ComPtr<_CCommand> command(std::string_view name) {
    return kernel->GetCommand(lineDef(name, ddoKCommandDef).get());
  }
  // The requests of a command the device received, in order.
  std::vector<Bytes> requestsOf(int number) const {
    std::vector<Bytes> out;
    for (const HartEmulator::Exchange& e : line.device.transcript())
      if (e.command == number) out.emplace_back(e.requestBytes().begin(), e.requestBytes().end());
    return out;
  }
  std::vector<int> asked() const {
    std::vector<int> out;
    for (const HartEmulator::Exchange& e : line.device.transcript()) out.push_back(e.command);
    return out;
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// The identity of universal revision 5 in twelve data bytes.
TEST_F(Vireo3x2OnTheEmulatedLine, IdentifiesTheDeviceInTwelveBytes) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  kernel->ExecuteCommand(command("read_unique_identifier").get(), 0);
  ASSERT_EQ(asked(), std::vector<int>{0});
  EXPECT_EQ(line.device.transcript().back().reply.bytes().size(), 14u);
  EXPECT_EQ(stored("device_id")->Value().toI4(), 0x0A1F37);
  EXPECT_EQ(stored("device_type")->Value().toI4(), 0xE5);
}

// Both transactions of 131 send the command without data; each stores the 4-byte float in its
// own variable only.
TEST_F(Vireo3x2OnTheEmulatedLine, TheProbeLengthAndItsCopyReadTheSameFrame) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  kernel->ExecuteCommand(command("read_ProbeLength").get(), 2);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("ProbeLength2")->Value().toR8()), 6.1f);
  EXPECT_NE(stored("ProbeLength")->Value().toR8(), 6.1f);
  kernel->ExecuteCommand(command("read_ProbeLength").get(), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("ProbeLength")->Value().toR8()), 6.1f);
  const std::vector<Bytes> requests = requestsOf(131);
  ASSERT_GE(requests.size(), 2u);
  for (const Bytes& r : requests) EXPECT_TRUE(r.empty());
}

// A twin goes out through its parameter's write command in its own transaction; the parameter
// keeps its value. A signed value travels in two bytes.
TEST_F(Vireo3x2OnTheEmulatedLine, TwinsAreWrittenThroughTheirParametersCommands) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  holds("TrimLevel", Variant(0.25));
  holds("TrimLevel2", Variant(1.5));
  kernel->ExecuteCommand(command("set_TrimLevel").get(), 2);
  EXPECT_EQ(requestsOf(140), (std::vector<Bytes>{{0x3F, 0xC0, 0x00, 0x00}}));
  EXPECT_EQ(stored("TrimLevel2")->Value().toR8(), 1.5);
  EXPECT_EQ(stored("TrimLevel")->Value().toR8(), 0.25);

  holds("MZq3_Corr", Variant(std::int16_t{-1}));
  kernel->ExecuteCommand(command("set_MZq3_Corr").get(), 1);
  holds("MZq3_Corr2", Variant(std::int16_t{-2}));
  kernel->ExecuteCommand(command("set_MZq3_Corr").get(), 2);
  EXPECT_EQ(requestsOf(195), (std::vector<Bytes>{{0xFF, 0xFF}, {0xFF, 0xFE}}));
  // The device takes either transaction's value as the parameter's: FF FE reads back as -2.
  kernel->ExecuteCommand(command("read_MZq3_Corr").get(), 1);
  EXPECT_EQ(stored("MZq3_Corr")->Value().toI4(), -2);

  // The sensitivity's write test is transaction 2 of 160, its twin 3.
  holds("Sensitivity_test", Variant(std::int16_t{51}));
  kernel->ExecuteCommand(command("set_Sensitivity").get(), 2);
  EXPECT_EQ(requestsOf(160), (std::vector<Bytes>{{51}}));
}

// 33 asks for the four device variables by code in both transactions; its second stores the
// trend copies and the units, the interface values' unit bytes are dropped.
TEST_F(Vireo3x2OnTheEmulatedLine, TheDeviceVariablesAreReadByCode) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  kernel->ExecuteCommand(command("read_transmitter_variables").get(), 2);
  ASSERT_FALSE(requestsOf(33).empty());
  EXPECT_EQ(requestsOf(33).back(), (Bytes{0, 1, 2, 3}));
  EXPECT_FLOAT_EQ(static_cast<float>(stored("level_value_Trend")->Value().toR8()), 2.437f);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("volume_value_Trend")->Value().toR8()), 18620.0f);
  EXPECT_EQ(stored("IfcVol")->Value().toR8(), 0.0);
  EXPECT_EQ(stored("level_units")->Value().toI4(), 45);
  EXPECT_EQ(stored("volume_units")->Value().toI4(), 41);
}

// The device refuses the target mode with 28: the variable carries the code's text, which has
// no language parts.
TEST_F(Vireo3x2OnTheEmulatedLine, ARefusalReachesTheVariableAsTheCommandDescribesIt) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  holds("TargOperMode", Variant(std::int16_t{1}));
  line.device.addFault({174, HartEmulator::FaultKind::ResponseCode, 28, 0, HartEmulator::kAlways});
  db->SetVariableError(lineDef("TargOperMode").get(), 0, "");
  kernel->ExecuteCommand(command("set_TargOperMode").get(), 1);
  EXPECT_NE(stored("TargOperMode")->ErrorCode(), 0);
  EXPECT_EQ(stored("TargOperMode")->ErrorText(), "No Target detected:");
}

// The history: the present status, then the earlier events; past the oldest the device answers
// 29, a success kind for this command.
TEST_F(Vireo3x2OnTheEmulatedLine, TheHistoryWalksBackToItsOldestEvent) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  kernel->ExecuteCommand(command("read_Status_and_Time").get(), 0);
  kernel->ExecuteCommand(command("read_Earlier_HistEvent").get(), 0);
  EXPECT_EQ(stored("Status_event")->Value().toI4(), 20);
  EXPECT_EQ(stored("Occurred_units")->Value().toI4(), 52);
  for (int i = 0; i < 3; ++i) kernel->ExecuteCommand(command("read_Earlier_HistEvent").get(), 0);
  EXPECT_EQ(line.device.transcript().back().reply.responseCode(), 29);
  EXPECT_EQ(stored("Status_event")->ErrorCode(), 0);
}

}  // namespace
