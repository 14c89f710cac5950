// The emulator as the outside emulator program: the classes the library creates by class
// identifier, one emulated transaction, and Finisched on the record's callback.
#include "standins/emulator/emulator_program.h"

#include "interfaces/emulator/comm_emulator.h"
#include "platform/com/classes.h"
#include "platform/win/win.h"
#include "standins/emulator/tests/device_fixture.h"

namespace HartEmulatorTest {
namespace {

using namespace CommEmulatorApp;

class RecordingCallback final : public plat::Implements<CommCallback> {
 public:
  void Finisched(CommunicationData* CommObject) override {
    finished.push_back(plat::ComPtr<CommunicationData>(CommObject));
    at.push_back(plat::currentClock().ticks());
  }
  std::vector<plat::ComPtr<CommunicationData>> finished;
  std::vector<std::uint64_t> at;
};

template <class I>
plat::ComPtr<I> createByClsid(const plat::Clsid& clsid) {
  plat::ComPtr<I> out;
  EXPECT_EQ(plat::createInstance(clsid, I::iid, out.putVoid()), plat::S_OK);
  return out;
}

class EmulatorProgram : public DeviceTest {
 protected:
  void SetUp() override { HartEmulator::registerEmulatorProgram(); }
  void TearDown() override {
    if (device_) HartEmulator::detachDevice(device_.get());
    callback_->finished.clear();  // the records hold the callback
  }
  void attach(const std::string& profile) {
    make(profile);
    HartEmulator::attachDevice(device_.get());
  }
  // Starts one transaction as the library does: a new record and a new communication object.
  plat::ComPtr<CommunicationData> start(std::int16_t command, std::string_view requestHex) {
    auto data = createByClsid<CommunicationData>(kCommunicationDataClass);
    data->Command(command);
    data->RequestData(requestHex);
    data->Callback(callback_.get());
    data->TagData(plat::Variant("invoke-1"));
    data->RequestInfo()->Add("tag", plat::Variant("TANK"));
    createByClsid<ICommunication>(kCommunicationClass)->StartTransaction(data.get());
    return data;
  }

  plat::ComPtr<RecordingCallback> callback_ = plat::makeObject<RecordingCallback>();
};

TEST_F(EmulatorProgram, AnswersByBytesAndCallsFinischedWithTheRecord) {
  attach("final_assembly 0x00002A\n");
  auto data = start(19, "00 01 02");
  ASSERT_EQ(callback_->finished.size(), 1u);
  EXPECT_EQ(callback_->finished[0].get(), data.get());
  EXPECT_EQ(data->ResponseData(), "00 40 00 01 02");
  EXPECT_EQ(data->ResponseType(), 0);
  EXPECT_EQ(data->TagData().toText(), "invoke-1");
  EXPECT_EQ(device().state().profile.finalAssembly, 0x000102u);

  // A 16-bit command: its number follows the status bytes; separators may be missing.
  data = start(2000, "");
  // The response code stays in the reply's first byte; the status says the record is answered.
  EXPECT_EQ(data->ResponseData(), "40 40 07 D0");
  EXPECT_EQ(data->CommandStatus(), HartEmulator::kStatusFinished);
  EXPECT_EQ(callback_->finished.size(), 2u);
}

TEST_F(EmulatorProgram, ADelayedReplyIsFinishedByATimerAndSilenceNever) {
  attach("fault 16 delay 250 times 1\nfault 12 silence\n");
  auto delayed = start(16, "");
  EXPECT_TRUE(callback_->finished.empty());
  EXPECT_EQ(delayed->CommandStatus(), HartEmulator::kStatusPending);
  plat::pumpMessagesFor(249);
  EXPECT_TRUE(callback_->finished.empty());
  plat::pumpMessagesFor(1);
  ASSERT_EQ(callback_->finished.size(), 1u);
  EXPECT_EQ(delayed->CommandStatus(), HartEmulator::kStatusFinished);
  EXPECT_EQ(callback_->at[0], 1250u);
  EXPECT_EQ(callback_->finished[0]->ResponseData(), "00 00 00 00 00");

  auto silent = start(12, "");
  silent->CommandStatus(1);
  plat::pumpMessagesFor(10000);
  EXPECT_EQ(callback_->finished.size(), 1u);
  EXPECT_EQ(silent->CommandStatus(), 1);
}

TEST_F(EmulatorProgram, KeepsARecordOfEveryTransactionHandedToADevice) {
  attach("");
  HartEmulator::clearReceivedTransactions();
  auto data = createByClsid<CommunicationData>(kCommunicationDataClass);
  data->Command(18);
  data->RequestData("0A 0b");
  data->LongAddr("16E50A3C51");
  createByClsid<ICommunication>(kCommunicationClass)->StartTransaction(data.get());
  const auto& received = HartEmulator::receivedTransactions();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].command, 18);
  EXPECT_EQ(received[0].request, (std::vector<std::uint8_t>{0x0A, 0x0B}));
  EXPECT_EQ(received[0].longAddr, "16E50A3C51");
  HartEmulator::clearReceivedTransactions();
  EXPECT_TRUE(HartEmulator::receivedTransactions().empty());
}

TEST_F(EmulatorProgram, RequestDataThatIsNoByteTextChangesNothing) {
  attach("");
  auto data = createByClsid<CommunicationData>(kCommunicationDataClass);
  data->Command(19);
  data->RequestData("00 0");
  data->Callback(callback_.get());
  auto comm = createByClsid<ICommunication>(kCommunicationClass);
  EXPECT_THROW(comm->StartTransaction(data.get()), plat::ComError);
  EXPECT_TRUE(callback_->finished.empty());
  EXPECT_TRUE(device().transcript().empty());
  // The list class of the program.
  auto list = createByClsid<IInfoList>(kInfoListClass);
  list->Add("pv", plat::Variant(1.5));
  EXPECT_EQ(list->Item(1)->Name(), "pv");
  EXPECT_EQ(list->Count(), 1);
}

}  // namespace
}  // namespace HartEmulatorTest
