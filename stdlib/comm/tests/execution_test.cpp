#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "stdlib/comm/tests/comm_fixture.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/temp_registry.h"

namespace comm_tests {
namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using VXRHartComps::BI_COMM_ERR;
using VXRHartComps::BI_ERROR;
using VXRHartComps::BI_NO_DEVICE;
using VXRHartComps::BI_SUCCESS;

const std::string kExecutionHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

// A channel answer of the scripted kind: the document as it stands.
FdtFrame::ChannelFault answerWith(std::string document, int times) {
  FdtFrame::ChannelFault f;
  f.kind = FdtFrame::ChannelFault::Kind::Unparsable;
  f.on = FdtFrame::RequestKind::DataExchange;
  f.times = times;
  f.text = std::move(document);
  return f;
}

std::size_t exchangesOf(const HartEmulator::HartDevice& d, std::uint16_t command) {
  std::size_t n = 0;
  for (const auto& e : d.transcript())
    if (e.command == command) ++n;
  return n;
}

TEST_F(CommTest, UniversalCommandsDecodeAsTheEmulatorEncodesThem) {
  connect();
  // Command 0: the identity of a HART 7 device.
  auto expand = variable("expand", ddvTUnsigned, 1), type = variable("type", ddvTUnsigned, 2),
       preambles = variable("preambles", ddvTUnsigned, 1),
       revision = variable("revision", ddvTUnsigned, 1), id = variable("id", ddvTUnsigned, 3);
  auto rc = variable("rc", ddvTUnsigned, 1), ds = variable("ds", ddvTUnsigned, 1);
  auto t0 =
      transaction({}, {ref(rc), ref(ds), ref(expand), ref(type), ref(preambles), ref(revision),
                       constant(0), constant(0), constant(0), constant(0), ref(id)});
  EXPECT_TRUE(comm->ExecuteCommand(0, t0.get()));
  EXPECT_EQ(comm->LastResult(), BI_SUCCESS);
  EXPECT_EQ(expand->Value().toI4(), 254);
  EXPECT_EQ(type->Value().toI4(), line.device.state().profile.deviceType);
  EXPECT_EQ(preambles->Value().toI4(), line.device.state().profile.preambles);
  EXPECT_EQ(revision->Value().toI4(), 7);
  EXPECT_EQ(id->Value().toI4(), static_cast<std::int32_t>(line.device.state().profile.deviceId));
  EXPECT_EQ(rc->Value().toI4(), 0);

  // Command 13: packed tag and descriptor, then the date.
  auto tag = variable("tag", ddvTPackedASCII, 8),
       descriptor = variable("descriptor", ddvTPackedASCII, 16),
       date = variable("date", ddvTDate, 3);
  auto t13 = transaction({}, {ref(rc), ref(ds), ref(tag), ref(descriptor), ref(date)});
  comm->ExecuteCommand(13, t13.get());
  EXPECT_EQ(comm->LastResult(), BI_SUCCESS);
  EXPECT_EQ(tag->Value().toText(), "EMULATED");
  EXPECT_EQ(date->Value().toI4(), 0x01017C);

  // Command 48: the additional status bytes.
  std::vector<ComPtr<_CDataItem>> reply{ref(rc), ref(ds)};
  std::vector<ComPtr<_CVariable>> status;
  for (int i = 0; i < 9; ++i) {
    status.push_back(variable("s" + std::to_string(i), ddvTUnsigned, 1));
    status.back()->Value(Variant(99));
    reply.push_back(ref(status.back()));
  }
  auto t48 = transaction({}, reply);
  comm->ExecuteCommand(48, t48.get());
  EXPECT_EQ(comm->LastResult(), BI_SUCCESS);
  for (const auto& s : status) EXPECT_EQ(s->Value().toI4(), 0);
  EXPECT_EQ(comm->LastData().size(), 9u);
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
}

// A device model whose process commands read its own values: the loop current, then units and
// value of the device variables that the four slots name (slot 2 shares the units of slot 0).
struct ProcessValue {
  const char* name;
  const char* value;
};
constexpr ProcessValue kProcessValues[] = {
    {"loopCurrent", "10.39"},
    {"primary_variable_code", "0"},
    {"secondary_variable_code", "1"},
    {"tertiary_variable_code", "2"},
    {"quaternary_variable_code", "3"},
    {"level_value", "2.437"},
    {"level_units", "45"},
    {"volume_value", "18.62"},
    {"volume_units", "43"},
    {"ifclvl_value", "-1.25"},
    {"ifcvol_value", "0.5"},
};

HartEmulator::DeviceProfile processModel() {
  HartEmulator::DeviceProfile p;
  p.driver = "VXRHCRV56E50202.DDDataModel";
  for (const ProcessValue& v : kProcessValues) p.values.emplace_back(v.name, v.value);
  return p;
}

TEST_F(CommTest, DynamicVariablesDecodeAsTheEmulatorEncodesThem) {
  testing_support::EmulatedLine model3(processModel());
  connect(model3);
  // Command 3: the loop current, then four pairs of units and value.
  struct Field {
    const char* name;
    enumDDVariableType kind;
    double expected;
  };
  constexpr Field kFields[] = {
      {"current", ddvTFloat, 10.39f}, {"pvUnits", ddvTUnsigned, 45}, {"pv", ddvTFloat, 2.437f},
      {"svUnits", ddvTUnsigned, 43},  {"sv", ddvTFloat, 18.62f},     {"tvUnits", ddvTUnsigned, 45},
      {"tv", ddvTFloat, -1.25f},      {"qvUnits", ddvTUnsigned, 43}, {"qv", ddvTFloat, 0.5f},
  };
  auto rc = variable("rc", ddvTUnsigned, 1), ds = variable("ds", ddvTUnsigned, 1);
  rc->Value(Variant(99));
  std::vector<ComPtr<_CDataItem>> reply{ref(rc), ref(ds)};
  std::vector<ComPtr<_CVariable>> fields;
  for (const Field& f : kFields) {
    fields.push_back(variable(f.name, f.kind, 1));
    reply.push_back(ref(fields.back()));
  }
  auto t3 = transaction({}, reply);
  EXPECT_TRUE(comm->ExecuteCommand(3, t3.get()));
  EXPECT_EQ(comm->LastResult(), BI_SUCCESS);
  EXPECT_EQ(rc->Value().toI4(), 0);
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    EXPECT_DOUBLE_EQ(fields[i]->Value().toR8(), kFields[i].expected) << kFields[i].name;
    EXPECT_TRUE(fields[i]->Available()) << kFields[i].name;
  }
  ASSERT_EQ(model3.device.transcript().size(), 1u);
  EXPECT_EQ(model3.device.transcript()[0].command, 3);
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
  comm->FDTCommunication(nullptr);
}

std::size_t enteredLoops(const std::vector<std::string>& traces) {
  return static_cast<std::size_t>(
      std::count_if(traces.begin(), traces.end(), [](const std::string& l) {
        return l.find(": Enter Communication Loop ") != std::string::npos;
      }));
}

TEST_F(CommTest, ABusyDeviceIsAskedAgainUpToTheRetryCount) {
  connect();
  const std::string busyWithData =
      kExecutionHead +
      "<DataExchangeResponse communicationReference=\"HART1\"><Status deviceStatus=\"0\">"
      "<CommandResponse value=\"32\"/></Status><fdt:CommunicationData byteArray=\"00\"/>"
      "</DataExchangeResponse></FDT>";
  struct Case {
    const char* name;
    std::optional<std::int32_t> retries;
    std::size_t sent;
  };
  const Case cases[] = {{"five without a setting", std::nullopt, 5},
                        {"one attempt", 1, 1},
                        {"none counts as one", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.retries) db->WriteValue(def("__VXR__RETRYNO").get(), Variant(*c.retries));
    // Busy answers for exactly the expected attempts; one more would reach the device.
    line.channel->addFault(answerWith(busyWithData, static_cast<int>(c.sent)));
    auto rc = variable("rc", ddvTUnsigned, 1);
    auto t = transaction({}, {ref(rc), constant(0)});
    comm->LastResult(BI_SUCCESS);
    gui->recordingTracer()->clear();
    comm->ExecuteCommand(130, t.get());
    EXPECT_EQ(enteredLoops(traces()), c.sent);
    EXPECT_EQ(rc->Value().toI4(), 32);
    EXPECT_TRUE(line.device.transcript().empty());
  }
}

// A busy device answers without data bytes: an error reply (LastResult -1), asked again all
// the same until the device answers or the retry count is spent.
TEST_F(CommTest, ABusyReplyWithoutDataIsAskedAgainUpToTheRetryCount) {
  struct Case {
    const char* name;
    int busyReplies;  // then the device answers
    std::size_t sent;
    std::int32_t responseCode;
    VXRHartComps::enumDDBuiltinResponses result;
  };
  const Case cases[] = {
      {"busy twice, then the answer", 2, 3, 0, BI_SUCCESS},
      {"busy to the last attempt", HartEmulator::kAlways, 5, 32, BI_ERROR},
  };
  connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line.device.clearFaults();
    line.device.clearTranscript();
    line.device.addFault({HartEmulator::kEveryCommand, HartEmulator::FaultKind::ResponseCode,
                          HartEmulator::kBusy, 0, c.busyReplies});
    auto rc = variable("rc", ddvTUnsigned, 1);
    auto t = transaction({}, {ref(rc), constant(0)});
    comm->ExecuteCommand(13, t.get());
    EXPECT_EQ(exchangesOf(line.device, 13), c.sent);
    EXPECT_EQ(rc->Value().toI4(), c.responseCode);
    EXPECT_EQ(comm->LastResult(), c.result);
  }
}

TEST_F(CommTest, WithoutACommunicationReferenceNothingIsSentAndTheCommandFails) {
  comm->FDTCommunication(line.channel.get());
  auto v = variable("v", ddvTUnsigned, 1);
  auto t = transaction({}, {constant(0), constant(0), ref(v)});
  EXPECT_TRUE(comm->ExecuteCommand(13, t.get()));
  EXPECT_EQ(comm->LastResult(), BI_COMM_ERR);
  plat::pumpMessagesFor(10);
  EXPECT_EQ(v->ErrorCode(), BI_COMM_ERR);
  EXPECT_EQ(v->ErrorText(), VXRHCRVH__000Vav::kNotSentText);
  EXPECT_EQ(comm->CommandsInProgressCount(), 0) << "the request that never went out is dropped";
  EXPECT_TRUE(line.device.transcript().empty());
}

TEST_F(CommTest, CommandsAreAnsweredLocallyWhileEmulatingOrWithoutAChannel) {
  auto rc = variable("rc", ddvTUnsigned, 1), ds = variable("ds", ddvTUnsigned, 1),
       v = variable("v", ddvTUnsigned, 1);
  rc->Value(Variant(5));
  ds->Value(Variant(6));
  v->Value(Variant(7));
  auto t = transaction({}, {ref(rc), ref(ds), ref(v)});
  comm->LastResult(BI_ERROR);
  EXPECT_FALSE(comm->ExecuteCommand(13, t.get())) << "no channel";
  EXPECT_EQ(rc->Value().toI4(), 0);
  EXPECT_EQ(ds->Value().toI4(), 0);
  EXPECT_EQ(v->Value().toI4(), 7);
  EXPECT_TRUE(v->Available());
  EXPECT_EQ(comm->LastResult(), BI_ERROR) << "the result stays";

  connect();
  comm->Emulate(true);
  EXPECT_EQ(stored("__VXR__OnlineMode")->Value().toI4(), 0);
  EXPECT_FALSE(comm->ExecuteCommand(13, t.get()));
  EXPECT_TRUE(line.device.transcript().empty());
  CommWrapperProbe::IdentifyInProgress(*comm, true);
  EXPECT_FALSE(comm->ExecuteCommand(13, t.get())) << "only command 0 identifies";
  auto t0 = transaction({}, {ref(rc), ref(ds)});
  EXPECT_TRUE(comm->ExecuteCommand(0, t0.get()));
  EXPECT_EQ(exchangesOf(line.device, 0), 1u);
}

TEST_F(CommTest, LastResultMirrorsItsHostVariable) {
  comm->LastResult(BI_ERROR);
  EXPECT_EQ(stored("__VXR__LASTCOMMUNICATIONSTATUS")->Value().toI4(), BI_ERROR);
  comm->LastResult(VXRHartComps::BI_ABORT);
  EXPECT_EQ(comm->LastResult(), BI_SUCCESS) << "an abort while not emulating is a success";
  EXPECT_EQ(stored("__VXR__LASTCOMMUNICATIONSTATUS")->Value().toI4(), BI_SUCCESS);
}

TEST_F(CommTest, SettingsComeFromTheRegistry) {
  {
    testing_support::TempRegistry settings(
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART]\r\n\"Timeout\"=dword:00015f90\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Emulator]\r\n\"Mode\"=dword:00000002\r\n");
    auto w = plat::makeObject<CDDCommWrapper>();
    EXPECT_EQ(CommWrapperProbe::Timeout(*w), 90000);
    EXPECT_EQ(CommWrapperProbe::EmulatorMode(*w), 2);
  }
  plat::useRegistryFile(servers_->path());
  EXPECT_EQ(CommWrapperProbe::Timeout(*comm), 60000);
  EXPECT_EQ(CommWrapperProbe::EmulatorMode(*comm), 0);
}

TEST_F(CommTest, ASilentDeviceTimesOutEveryAttemptAndIsLost) {
  comm->Initialize();
  connect();
  gui->recordingTracer()->clear();  // the connection's own exchanges
  silenceChannel();
  for (int i = 0; i < 6; ++i) gui->answer(BI_SUCCESS);
  auto v = variable("v", ddvTUnsigned, 1);
  auto info = variable("info", ddvTUnsigned, 1);
  auto t = transaction({}, {constant(0), constant(0), ref(v), ref(info, 0, true)});
  comm->LastResult(BI_SUCCESS);
  const std::uint64_t start = clock->ticks();
  comm->ExecuteCommand(13, t.get());
  EXPECT_GE(clock->ticks() - start, 5u * 60000u);
  // Five time-out warnings, then the lost device's message.
  ASSERT_EQ(gui->messages().size(), 6u);
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& m = gui->messages()[i];
    EXPECT_EQ(m.title, "Communication Warning");
    EXPECT_EQ(m.prompt.rfind("Transaction ", 0), 0u);
    EXPECT_EQ(m.prompt.substr(m.prompt.size() - 17), ":C13T0 timed out!");
  }
  EXPECT_EQ(gui->messages()[5].prompt.rfind("Device does not respond! Disconnecting ...", 0), 0u);
  EXPECT_EQ(comm->LastResult(), BI_NO_DEVICE);
  EXPECT_EQ(v->ErrorCode(), BI_NO_DEVICE);
  EXPECT_EQ(v->ErrorText(), gui->messages()[4].prompt);
  EXPECT_EQ(info->ErrorCode(), 0) << "qualified items are not marked";
  EXPECT_EQ(enteredLoops(traces()), 5u);
  EXPECT_EQ(comm->CommandsInProgressCount(), 1) << "the disconnect request the channel keeps";
  // The lost device goes on, through the state machine, to the disconnection.
  EXPECT_EQ(stored("__VXR__DTMOnlineState")->Value().toI4(), 11);
  EXPECT_TRUE(comm->Emulate());
}

TEST_F(CommTest, APasswordReachesTheDeviceAndNoTrace) {
  connect();
  kernel->WriteVariable(def("password").get(), Variant("S3cr3t!!"));
  ComPtr<_CCommand> cmd = kernel->GetCommand(def("write_password", ddoKCommandDef).get());
  kernel->ExecuteCommand(cmd.get(), 0);
  ASSERT_GE(exchangesOf(line.device, 150), 1u);
  const auto& e = line.device.transcript().back();
  EXPECT_EQ(std::string(e.request.begin(), e.request.begin() + e.requestSize), "S3cr3t!!");
  // The request is marked: a late response to it is traced with its bytes hidden.
  std::string invokeId;
  for (const auto& l : traces())
    if (auto at = l.find(": Enter Communication Loop "); at != std::string::npos)
      invokeId = l.substr(at + 27);
  ASSERT_FALSE(invokeId.empty());
  EXPECT_TRUE(comm->CarriesSecret(invokeId));
  comm->OnTransactionResponse(
      invokeId,
      kExecutionHead +
          "<DataExchangeResponse communicationReference=\"HART1\"><Status "
          "deviceStatus=\"0\"><CommandResponse value=\"0\"/></Status><fdt:"
          "CommunicationData byteArray=\"5333637233742121\"/></DataExchangeResponse></FDT>");
  plat::pumpMessagesFor(10);
  bool traced = false;
  for (const auto& l : traces()) {
    EXPECT_EQ(l.find("S3cr3t"), std::string::npos) << l;
    EXPECT_EQ(l.find("5333637233742121"), std::string::npos) << l;
    traced = traced || l.find("byteArray=\"********\"") != std::string::npos;
  }
  EXPECT_TRUE(traced);
  EXPECT_FALSE(comm->CarriesSecret("another"));
}

}  // namespace
}  // namespace comm_tests
