#include <algorithm>

#include <gtest/gtest.h>

#include "stdlib/comm/emulator_data.h"
#include "stdlib/comm/tests/comm_fixture.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/temp_registry.h"

namespace comm_tests {
namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using VXRHartComps::BI_COMM_ERR;
using VXRHartComps::BI_NO_DEVICE;
using VXRHartComps::BI_SUCCESS;

class AsyncTest : public CommTest {
 protected:
  ComPtr<_CTransactionDef> readTag() {
    auto td = create<_CTransactionDef>();
    td->Command(kernel->GetCommand(def("read_tag", ddoKCommandDef).get()).get());
    td->Number(0);
    return td;
  }
  std::size_t finishedSignals() const {
    auto s = lifeSignals();
    return static_cast<std::size_t>(
        std::count(s.begin(), s.end(), VXRHartComps::glsAsyncCommunicationFinished));
  }
  std::size_t kernelEnds() const {
    std::size_t n = 0;
    for (const auto& l : traces())
      if (l.find("IDDKernel_AsyncExecuteCommandEnd") != std::string::npos &&
          l.find("AddStack") != std::string::npos)
        ++n;
    return n;
  }
  std::size_t exchangesOf13() const {
    return static_cast<std::size_t>(std::count_if(line.device.transcript().begin(),
                                                  line.device.transcript().end(),
                                                  [](const auto& e) { return e.command == 13; }));
  }
};

TEST_F(AsyncTest, AnEmulatedCommandEndsAtOnceWithItsVariablesAvailable) {
  connect();
  comm->Emulate(true);
  stored("tag")->Available(false);
  auto td = readTag();
  kernel->AsyncExecuteCommandStart(td.get());
  EXPECT_EQ(finishedSignals(), 1u);
  EXPECT_EQ(kernelEnds(), 1u);
  EXPECT_TRUE(stored("tag")->Available());
  EXPECT_FALSE(comm->AsyncExecuteCommand(td.get()));
  EXPECT_TRUE(line.device.transcript().empty());
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
}

TEST_F(AsyncTest, ACommandOnTheChannelEndsWithItsResponse) {
  connect();
  auto td = readTag();
  kernel->AsyncExecuteCommandStart(td.get());
  EXPECT_EQ(comm->CommandsInProgressCount(), 1);
  EXPECT_FALSE(comm->IsSyncCommandInProgress("nothing"));
  plat::pumpMessagesFor(100);
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
  EXPECT_EQ(exchangesOf13(), 1u);
  EXPECT_EQ(kernelEnds(), 1u);
  EXPECT_EQ(comm->LastResult(), BI_SUCCESS);
}

TEST_F(AsyncTest, AFailedSendEndsWithTheFixedText) {
  comm->FDTCommunication(line.channel.get());  // no connection: nothing goes out
  auto td = readTag();
  kernel->AsyncExecuteCommandStart(td.get());
  plat::pumpMessagesFor(10);
  EXPECT_EQ(comm->LastResult(), BI_COMM_ERR);
  auto tag = stored("tag");
  EXPECT_EQ(tag->ErrorCode(), BI_COMM_ERR);
  EXPECT_EQ(tag->ErrorText(), VXRHCRVH__000Vav::kNotSentText);
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
  EXPECT_EQ(kernelEnds(), 1u);
}

TEST_F(AsyncTest, ResponsesAreHandledOnePerSignalInArrivalOrder) {
  EXPECT_EQ(comm->OnTransactionResponse("first", "<a byteArray=\"01\"/>"), plat::S_OK);
  EXPECT_EQ(comm->OnTransactionResponse("second", "<b/>"), plat::S_OK);
  EXPECT_NE(comm->OnTransactionResponse("first", "<c/>"), plat::S_OK)
      << "a second response while the first is queued";
  auto unrequested = [&] {
    std::vector<std::string> out;
    for (const auto& l : traces())
      if (l.find("not requested") != std::string::npos) out.push_back(l);
    return out;
  };
  comm->SignalEvent(Variant(1));
  ASSERT_EQ(unrequested().size(), 1u);
  EXPECT_NE(unrequested()[0].find("InvokID:first\r\nResponse: <a byteArray=\"01\"/>"),
            std::string::npos);
  EXPECT_EQ(unrequested()[0].rfind("TraceText -1: Transaction response received", 0), 0u);
  comm->SignalEvent(Variant(1));
  ASSERT_EQ(unrequested().size(), 2u);
  EXPECT_NE(unrequested()[1].find("InvokID:second"), std::string::npos);
  plat::pumpMessagesFor(10);
  EXPECT_EQ(unrequested().size(), 2u) << "the posted signals find the queue empty";
}

TEST_F(AsyncTest, ATimedOutCommandIsRemovedAndReportedOnce) {
  comm->Initialize();
  connect();
  silenceChannel();
  for (int i = 0; i < 2; ++i) gui->answer(BI_SUCCESS);  // the warning and the lost device
  comm->LastResult(BI_SUCCESS);
  auto td = readTag();
  kernel->AsyncExecuteCommandStart(td.get());
  plat::pumpMessagesFor(59000);
  EXPECT_EQ(comm->CommandsInProgressCount(), 1) << "not before the time-out";
  plat::pumpMessagesFor(4000);
  EXPECT_EQ(comm->CommandsInProgressCount(), 1) << "only the disconnect request the channel keeps";
  EXPECT_EQ(finishedSignals(), 1u);
  EXPECT_EQ(kernelEnds(), 0u) << "a timed-out command only ends";
  EXPECT_EQ(comm->LastResult(), BI_NO_DEVICE);
  // The time-out warning, then the lost device's message.
  ASSERT_EQ(gui->messages().size(), 2u);
  EXPECT_EQ(stored("tag")->ErrorCode(), BI_NO_DEVICE);
  EXPECT_EQ(stored("tag")->ErrorText(), gui->messages()[0].prompt);
  EXPECT_EQ(gui->messages()[1].prompt.rfind("Device does not respond! Disconnecting ...", 0), 0u);
  EXPECT_EQ(stored("__VXR__DTMOnlineState")->Value().toI4(), 11)
      << "the lost device goes on to the disconnection";
  plat::pumpMessagesFor(4000);
  EXPECT_EQ(finishedSignals(), 1u);
}

// A wrapper created under an emulator mode of the registry, in the fixture's model.
class EmulatorTest : public AsyncTest {
 protected:
  void useMode(int mode) {
    {
      testing_support::TempRegistry settings(
          "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Emulator]\r\n\"Mode\"=dword:0000000" +
          std::to_string(mode) + "\r\n");
      emulated = plat::makeObject<CDDCommWrapper>();
    }
    plat::useRegistryFile(servers_->path());
    ASSERT_EQ(CommWrapperProbe::EmulatorMode(*emulated), mode);
    model->comm(emulated);
    emulated->FDTModelProvider(business.get());
    comm = emulated;
  }
  ComPtr<CDDCommWrapper> emulated;
};

TEST_F(EmulatorTest, ModeOneAnswersFromTheEmulatorProgramWithSimulatedValues) {
  useMode(1);
  comm->FDTCommunication(line.channel.get());
  auto dynamic = create<_CVariableClass>();
  dynamic->ClassInfo(ddvCDynamic, true);
  auto level = variable("level", ddvTFloat, 4), current = variable("current", ddvTFloat, 4),
       plain = variable("plain", ddvTFloat, 4);
  level->Class(dynamic.get());
  level->ConstantUnit("%");
  level->Value(Variant(50.0));
  current->Class(dynamic.get());
  current->ConstantUnit("mA");
  current->Value(Variant(12.0));
  plain->Value(Variant(3.0));
  auto rc = variable("rc", ddvTUnsigned, 1);
  // The emulated device knows no command 130: it answers code 64 without data.
  auto t = transaction({}, {ref(rc), constant(0), ref(level), ref(current), ref(plain)});
  EXPECT_TRUE(comm->ExecuteCommand(130, t.get()));
  EXPECT_NEAR(level->Value().toR8(), 60.0, 5.0);
  EXPECT_NEAR(current->Value().toR8(), 14.4, 2.0);
  EXPECT_DOUBLE_EQ(plain->Value().toR8(), 3.0);
  EXPECT_EQ(comm->LastStatus(), (std::vector<std::uint8_t>{64, 0, 0}));
  EXPECT_EQ(rc->Value().toI4(), 64);
  EXPECT_EQ(line.device.transcript().size(), 1u) << "the emulator program asked the device";
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);

  auto tag = variable("tag", ddvTPackedASCII, 8);
  auto t13 = transaction({}, {ref(rc), constant(0), ref(tag)});
  comm->ExecuteCommand(13, t13.get());
  EXPECT_EQ(tag->Value().toText(), "EMULATED");
}

TEST_F(EmulatorTest, ModeTwoFinishesACommandOnlyAfterTheEmulatorProgram) {
  useMode(2);
  connect();
  auto td = readTag();
  kernel->AsyncExecuteCommandStart(td.get());
  plat::pumpMessagesFor(100);
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
  EXPECT_EQ(exchangesOf13(), 2u) << "the channel's exchange, then the emulator program's";
  EXPECT_EQ(kernelEnds(), 1u);
}

// A channel that connects at once, takes every transaction, keeps its invoke identifier and
// never answers.
class KeepingChannel final : public plat::Implements<FDT::IFdtCommunication> {
 public:
  std::vector<std::string> invokeIds;
  FDT::IFdtCommunicationEvents* events = nullptr;  // the channel client, which holds this
  plat::HRESULT Abort(std::string_view) override { return plat::S_OK; }
  plat::HRESULT ConnectRequest(FDT::IFdtCommunicationEvents* callBack, std::string_view invokeId,
                               std::string_view, std::string_view, FDT::FdtBool* result) override {
    *result = 1;
    events = callBack;
    return callBack->OnConnectResponse(
        invokeId,
        "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
        "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><ConnectResponse fdt:tag=\"TT\" "
        "communicationReference=\"HART1\"><ShortAddress shortAddress=\"0\"/></ConnectResponse>"
        "</FDT>");
  }
  plat::HRESULT DisconnectRequest(std::string_view, std::string_view,
                                  FDT::FdtBool* result) override {
    *result = 0;
    return plat::S_OK;
  }
  // Keeps every request unanswered but the identity read of the connection check (command 0).
  plat::HRESULT TransactionRequest(std::string_view invokeId, std::string_view document,
                                   FDT::FdtBool* result) override {
    *result = 1;
    if (document.find("commandNumber=\"0\"") != std::string_view::npos)
      return events->OnTransactionResponse(
          invokeId,
          "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
          "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><DataExchangeResponse "
          "communicationReference=\"HART1\"><Status deviceStatus=\"0\"><CommandResponse "
          "value=\"0\"/></Status><fdt:CommunicationData byteArray=\"FE37E205\"/>"
          "</DataExchangeResponse></FDT>");
    invokeIds.emplace_back(invokeId);
    return plat::S_OK;
  }
  plat::HRESULT GetSupportedProtocols(Variant*) override { return plat::S_OK; }
  plat::HRESULT SequenceBegin(std::string_view, FDT::FdtBool* result) override {
    *result = 0;
    return plat::S_OK;
  }
  plat::HRESULT SequenceEnd(std::string_view, FDT::FdtBool* result) override {
    *result = 0;
    return plat::S_OK;
  }
  plat::HRESULT SequenceStart(std::string_view, FDT::FdtBool* result) override {
    *result = 0;
    return plat::S_OK;
  }
};

// The emulator's answer by bytes: a first byte with bit 7 is a communication status, any other
// a response code; fewer than two bytes give neither.
TEST_F(AsyncTest, AnEmulatorAnswerByBytesSetsTheStatusFromItsFirstTwoBytes) {
  struct Case {
    const char* bytes;
    std::vector<std::uint8_t> status;
    std::int32_t responseCode, deviceStatus;
  };
  const Case cases[] = {
      {"82 00 04 20 C4 14 61 C8", {0, 0x82, 0}, 0x82, 0},
      {"40 10", {0x40, 0, 0x10}, 0x40, 0x10},
      {"07", {0, 0, 0}, 0, 0},
      {"00 50", {0, 0, 0x50}, 0, 0x50},
      {"", {0, 0, 0}, 0, 0},
  };
  auto channel = plat::makeObject<KeepingChannel>();
  comm->FDTCommunication(channel.get());
  ASSERT_TRUE(comm->Connect());
  plat::pumpMessagesFor(100);
  ASSERT_EQ(CommWrapperProbe::CommunicationReference(*comm), "HART1");
  ASSERT_TRUE(comm->CheckConnection());
  for (const Case& c : cases) {
    kernel->AsyncExecuteCommandStart(readTag().get());
    plat::pumpMessagesFor(10);  // the channel client passes the request on
    ASSERT_FALSE(channel->invokeIds.empty()) << c.bytes;
    auto answer = plat::makeObject<VXRHCRVH__000Vav::CDDCommEmulatorData>();
    answer->TagData(Variant(channel->invokeIds.back()));
    answer->ResponseType(0);
    answer->ResponseData(c.bytes);
    comm->OnFinished(answer.get());
    plat::pumpMessagesFor(100);
    EXPECT_EQ(comm->LastStatus(), c.status) << c.bytes;
    EXPECT_EQ(stored("response_code")->Value().toI4(), c.responseCode) << c.bytes;
    EXPECT_EQ(stored("device_status")->Value().toI4(), c.deviceStatus) << c.bytes;
    EXPECT_EQ(comm->CommandsInProgressCount(), 0) << c.bytes;
  }
  EXPECT_EQ(kernelEnds(), std::size(cases));
  comm->FDTCommunication(nullptr);
}

}  // namespace
}  // namespace comm_tests
