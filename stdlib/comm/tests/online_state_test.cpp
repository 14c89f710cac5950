// The online state of the communication wrapper: the transition and check-state tables, the
// state machine's answers and notifications, and the connect and disconnect exchange with a
// recording parent channel behind the channel client.
#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "interfaces/sdk/sdk_manager.h"
#include "stdlib/comm/online_transitions.h"
#include "stdlib/comm/tests/channel_fixture.h"
#include "stdlib/comm/tests/comm_fixture.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/temp_registry.h"

namespace comm_tests {
namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using VXRHCRVH__000Vav::CheckStateChangeAllowed;
using VXRHCRVH__000Vav::findOnlineTransition;
using VXRHCRVH__000Vav::OnlineAction;

// Every pair of the machine's states against the rows that accept it.
TEST(OnlineTransitions, AcceptedPairsFollowTheTableRowByRow) {
  struct Case {
    std::int32_t from, to;
    std::optional<OnlineAction> action;
  };
  const Case cases[] = {{100, 0, OnlineAction::ReleaseCommunication},
                        {1, 0, OnlineAction::ReleaseCommunication},
                        {11, 1, OnlineAction::DisconnectDone},
                        {0, 1, OnlineAction::CommunicationSet},
                        {20, 1, OnlineAction::ConnectAbandoned},
                        {100, 1, OnlineAction::ConnectionEnded},
                        {21, 1, OnlineAction::ConnectionEnded},
                        {20, 2, OnlineAction::ConnectFailed},
                        {21, 2, OnlineAction::LostWhileChecking},
                        {100, 2, OnlineAction::LostWhileConnected},
                        {21, 3, OnlineAction::WrongDeviceFound},
                        {100, 10, OnlineAction::PrepareDisconnect},
                        {21, 10, OnlineAction::PrepareDisconnect},
                        {3, 10, OnlineAction::PrepareDisconnectAfterLoss},
                        {2, 10, OnlineAction::PrepareDisconnectAfterLoss},
                        {20, 10, OnlineAction::PrepareDisconnectConnecting},
                        {10, 11, OnlineAction::SendDisconnect},
                        {1, 20, OnlineAction::SendConnect},
                        {20, 21, OnlineAction::EnterCheck},
                        {21, 100, OnlineAction::CheckPassed},
                        {11, 100, OnlineAction::DisconnectFailed},
                        // refused
                        {1, 1, std::nullopt},
                        {2, 1, std::nullopt},
                        {1, 2, std::nullopt},
                        {11, 2, std::nullopt},
                        {100, 3, std::nullopt},
                        {1, 10, std::nullopt},
                        {11, 10, std::nullopt},
                        {1, 11, std::nullopt},
                        {100, 20, std::nullopt},
                        {2, 20, std::nullopt},
                        {1, 21, std::nullopt},
                        {20, 100, std::nullopt},
                        {1, 100, std::nullopt},
                        {1, 5, std::nullopt},
                        {-1, 1, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    const auto* row = findOnlineTransition(c.from, c.to);
    ASSERT_EQ(row != nullptr, c.action.has_value());
    if (row) {
      EXPECT_EQ(row->action, *c.action);
    }
  }
  EXPECT_TRUE(findOnlineTransition(1, 0)->validFromNotConnectedOnly);
}

TEST(OnlineTransitions, CategoriesSplitAtOneTenAndHundred) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},  {-5, 1}, {1, 1},   {9, 1},
                                                         {10, 2}, {99, 2}, {100, 3}, {250, 3}};
  for (auto [state, category] : cases)
    EXPECT_EQ(VXRHCRVH__000Vav::OnlineStateCategory(state), category) << state;
}

TEST(CheckStates, ChangesOnlyFromTheListedStates) {
  const std::set<std::pair<int, int>> allowed = {{-1, 0}, {1, 0}, {4, 0}, {5, 0}, {6, 0}, {0, 1},
                                                 {5, 1},  {6, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 4},
                                                 {3, 5},  {1, 6}, {2, 6}, {4, 6}};
  for (int from = -2; from <= 7; ++from)
    for (int to = -2; to <= 7; ++to) {
      EXPECT_EQ(CheckStateChangeAllowed(from, to), allowed.count({from, to}) == 1)
          << from << " -> " << to;
    }
}

// The SDK manager: records the online states it is told.
class SdkManagerDouble final
    : public plat::Implements<VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost> {
 public:
  std::vector<std::int32_t> states;
  int communications = 0;
  plat::HRESULT SetCommunication(VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK*) override {
    ++communications;
    return plat::S_OK;
  }
  plat::HRESULT SetDtmSDK(VXRHSDKCRVH__000INTERNALLib::IDtmSDK*) override { return plat::S_OK; }
  plat::HRESULT OnlineStateChanged(std::int32_t s) override {
    states.push_back(s);
    return plat::S_OK;
  }
};

constexpr std::string_view kHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

class OnlineStateTest : public CommTest {
 protected:
  OnlineStateTest() {
    business->parentContainer(plat::query<plat::Unknown>(frame.get()));
    business->systemTag("TT");
    comm->ComponentModel(model.get());
    comm->SDKManager(sdk.get());
    // The device answers the identity read of the connection check (command 0) at once.
    parent->onRequest = [this] {
      if (kinds().back() == "Transaction")
        parent->lastCallback->OnTransactionResponse(id(parent->requests.size() - 1),
                                                    channel_tests::exchangeResponse(0, "FE37E205"));
    };
  }
  ~OnlineStateTest() override {
    comm->SDKManager(nullptr);
    comm->ComponentModel(nullptr);
  }

  std::int32_t state() { return stored("__VXR__DTMOnlineState")->Value().toI4(); }
  void setState(std::int32_t s) { db->WriteValue(def("__VXR__DTMOnlineState").get(), Variant(s)); }
  int framed(std::string_view call) const {
    int n = 0;
    for (const auto& c : frame->calls())
      if (c.rfind(call, 0) == 0) ++n;
    return n;
  }
  // The kinds ("Connect", "Disconnect") and invoke identifiers of the parent's requests.
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& r : parent->requests) out.push_back(r.substr(0, r.find(' ')));
    return out;
  }
  std::string id(std::size_t i) const {
    return parent->requests[i].substr(parent->requests[i].find(' ') + 1);
  }
  static std::string connectResponse() {
    return std::string(kHead) +
           "<ConnectResponse fdt:tag=\"PT-7\" communicationReference=\"R1\">"
           "<LongAddress manufacturerId=\"55\" deviceTypeId=\"226\" "
           "address1=\"1\" address2=\"2\" address3=\"3\"/>"
           "<ShortAddress shortAddress=\"4\"/></ConnectResponse></FDT>";
  }
  // Answers the connect request of that place in the parent's list.
  void respondConnectedTo(std::size_t request) {
    parent->lastCallback->OnConnectResponse(id(request), connectResponse());
    settle();
  }
  void respondConnected() { respondConnectedTo(0); }
  // Hands the queued requests and responses of the channel client on.
  void settle() { plat::pumpMessagesFor(100); }
  // Sets the recording parent as the communication and connects through it.
  void connectThroughParent() {
    comm->FDTCommunication(parent.get());
    ASSERT_TRUE(comm->Connect());
    settle();
    ASSERT_EQ(parent->requests.size(), 1u);
    respondConnected();
  }

  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  ComPtr<SdkManagerDouble> sdk = plat::makeObject<SdkManagerDouble>();
  ComPtr<channel_tests::ParentDouble> parent = plat::makeObject<channel_tests::ParentDouble>();
};

TEST_F(OnlineStateTest, ConnectAnswersByStateAndSendsNothingOutsideNotConnected) {
  comm->FDTCommunication(parent.get());
  const std::pair<std::int32_t, bool> cases[] = {{21, false}, {2, false}, {3, false}, {0, false},
                                                 {10, true},  {11, true}, {20, true}, {100, true}};
  for (auto [s, answer] : cases) {
    setState(s);
    EXPECT_EQ(comm->Connect(), answer) << s;
    EXPECT_EQ(state(), s);
  }
  settle();
  EXPECT_TRUE(parent->requests.empty());
}

TEST_F(OnlineStateTest, ReleaseWhileConnectedWritesTheStateBackAndAnswersTrue) {
  setState(100);
  frame->clearCalls();
  EXPECT_TRUE(comm->ChangeOnlineState(0));
  EXPECT_EQ(state(), 100);
  EXPECT_EQ(framed("OnFunctionChanged"), 2);
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{0, 100}));
}

TEST_F(OnlineStateTest, SdkManagerHearsEveryAcceptedChangeButTheCheckedConnection) {
  struct Case {
    std::int32_t from, to;
    bool answer;
    std::vector<std::int32_t> told;
  };
  const Case cases[] = {{1, 0, true, {0}},    {0, 1, true, {1}},       {20, 21, true, {21}},
                        {21, 100, true, {}},  {11, 100, true, {100}},  {20, 1, true, {1}},
                        {1, 100, false, {1}}, {100, 20, false, {100}}, {2, 0, true, {0, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    setState(c.from);
    sdk->states.clear();
    EXPECT_EQ(comm->ChangeOnlineState(c.to), c.answer);
    EXPECT_EQ(sdk->states, c.told);
  }
}

TEST_F(OnlineStateTest, ConnectAndDisconnectRunTheExchangeOnTheParentChannel) {
  comm->SetAddressInformation(15, "A&B/C", "");
  comm->FDTCommunication(parent.get());
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(comm->GetCheckState(), 0);
  EXPECT_EQ(sdk->communications, 1);
  ASSERT_TRUE(comm->Connect());
  EXPECT_EQ(state(), 20);
  EXPECT_EQ(comm->GetCheckState(), 1);
  EXPECT_EQ(business->DtmState(), 8);
  settle();
  ASSERT_EQ(kinds(), (std::vector<std::string>{"Connect"}));
  EXPECT_EQ(parent->documents[0], std::string(kHead) +
                                      "<ConnectRequest fdt:tag=\"A&amp;B&#47;C\"><ShortAddress "
                                      "shortAddress=\"15\"/></ConnectRequest></FDT>");
  EXPECT_TRUE(comm->IsConnecting());

  respondConnected();
  EXPECT_EQ(state(), 21);
  EXPECT_EQ(comm->GetCheckState(), 2);
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), "R1");
  EXPECT_FALSE(comm->IsConnecting());
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_EQ(state(), 100);
  EXPECT_EQ(business->DtmState(), 7);
  std::int32_t pol = 0;
  std::string tag, longAddr;
  comm->GetAddressInformation(pol, tag, longAddr);
  EXPECT_EQ(pol, 4);
  EXPECT_EQ(tag, "PT-7");
  EXPECT_EQ(longAddr, "55226123");

  sdk->states.clear();
  EXPECT_TRUE(comm->DisConnect());
  settle();
  // The connection check read the device's identity in between.
  ASSERT_EQ(kinds(), (std::vector<std::string>{"Connect", "Transaction", "Disconnect"}));
  EXPECT_EQ(parent->documents[2],
            std::string(kHead) + "<DisconnectRequest communicationReference=\"R1\"/></FDT>");
  EXPECT_EQ(state(), 11);
  parent->lastCallback->OnDisconnectResponse(id(2),
                                             std::string(kHead) + "<DisconnectResponse/></FDT>");
  settle();
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{10, 11, 1}));
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), "");
  EXPECT_EQ(business->DtmState(), 10);
}

TEST_F(OnlineStateTest, FailedDisconnectStaysConnectedAndTalksToTheDevice) {
  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  EXPECT_TRUE(comm->DisConnect());
  settle();
  ASSERT_EQ(kinds().back(), "Disconnect");
  parent->lastCallback->OnDisconnectResponse(id(parent->requests.size() - 1), "");
  settle();
  EXPECT_EQ(state(), 100);
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), "R1");
  EXPECT_FALSE(comm->Emulate());
}

// The frame takes the channel away (the release of the communication has set the DTM state 6):
// a disconnect that fails cannot keep the connection, else the release asks for it for ever.
TEST_F(OnlineStateTest, FailedDisconnectWhileTheFrameReleasesTheChannelEndsTheConnection) {
  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  EXPECT_TRUE(comm->DisConnect());
  settle();
  ASSERT_EQ(kinds().back(), "Disconnect");
  business->DtmState(6);
  parent->lastCallback->OnDisconnectResponse(id(parent->requests.size() - 1), "");
  settle();
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), "");
  EXPECT_TRUE(comm->Emulate());
  EXPECT_EQ(business->DtmState(), 10);
}

TEST_F(OnlineStateTest, AbortFromTheCommunicationDtmEndsInNotConnected) {
  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  frame->clearCalls();
  EXPECT_EQ(comm->OnAbort("R1"), plat::S_OK);
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), "");
  EXPECT_TRUE(comm->Emulate());
  EXPECT_EQ(framed("OnErrorMessage TT The communication DTM sent abort."), 1);
  EXPECT_EQ(business->DtmState(), 10);
}

TEST_F(OnlineStateTest, UnansweredConnectEndsThroughNoDevice) {
  comm->FDTCommunication(parent.get());
  ASSERT_TRUE(comm->Connect());
  settle();
  clock->advance(61000);
  comm->TimerEvent();
  sdk->states.clear();
  EXPECT_FALSE(comm->IsConnecting());
  EXPECT_EQ(comm->GetCheckState(), 0);
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{2, 10, 11, 1}));
}

TEST_F(OnlineStateTest, LostDeviceReconnectsWhileTheCounterLasts) {
  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  sdk->states.clear();
  gui->answer(VXRHartComps::BI_SUCCESS);
  EXPECT_TRUE(comm->ChangeOnlineState(2));
  EXPECT_EQ(gui->unanswered(), 0u);
  settle();
  ASSERT_EQ(kinds().back(), "Disconnect");
  parent->lastCallback->OnDisconnectResponse(id(parent->requests.size() - 1), "<ok/>");
  settle();
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{2, 10, 11, 1}));
  EXPECT_TRUE(CommWrapperProbe::Reconnecting(*comm));
  comm->m_connectRecoverEvents_TimerEvent();
  EXPECT_EQ(state(), 20);
  EXPECT_EQ(comm->ReconnectRetryCounter(), 1);
}

TEST_F(OnlineStateTest, NoReconnectionAfterARequestedDisconnection) {
  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  EXPECT_TRUE(comm->DisConnect());
  settle();
  parent->lastCallback->OnDisconnectResponse(id(parent->requests.size() - 1), "<ok/>");
  settle();
  EXPECT_FALSE(CommWrapperProbe::Reconnecting(*comm));
  comm->m_connectRecoverEvents_TimerEvent();
  EXPECT_EQ(state(), 1);
}

TEST_F(OnlineStateTest, RefreshOnConnectDecidesWhetherOnlineValuesStay) {
  struct Case {
    std::int32_t refresh;  // "__VXR__RefreshOnConnect"
    bool kept;
  };
  const Case cases[] = {{0, true}, {1, false}, {2, true}};
  comm->FDTCommunication(parent.get());
  // A local value the kernel has given out (its class is known from then on).
  ASSERT_TRUE(kernel->GetVariable(def("local_counter").get())->Class()->ClassInfo(ddvCLocal));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refresh);
    db->WriteValue(def("__VXR__RefreshOnConnect").get(), Variant(c.refresh));
    db->WriteValue(def("damping").get(), Variant(1.5));
    db->WriteValue(def("local_counter").get(), Variant(4));
    ASSERT_TRUE(stored("damping")->Available());
    ASSERT_TRUE(comm->Connect());
    settle();
    respondConnectedTo(parent->requests.size() - 1);
    ASSERT_EQ(state(), 21);
    EXPECT_EQ(stored("damping")->Available(), c.kept);
    EXPECT_DOUBLE_EQ(stored("damping")->Value().toR8(), 1.5);
    EXPECT_TRUE(stored("local_counter")->Available()) << "local values always stay";
    ASSERT_TRUE(comm->DisConnect());
    settle();
    parent->lastCallback->OnDisconnectResponse(id(parent->requests.size() - 1), "<ok/>");
    settle();
    ASSERT_EQ(state(), 1);
  }
}

TEST_F(OnlineStateTest, WaitConnectedConnectsAndChecksOrReportsTheFailure) {
  struct Case {
    channel_tests::ParentDouble::Answer answer;
    bool connected;
    std::int32_t state;
  };
  const Case cases[] = {{channel_tests::ParentDouble::Answer::Refuse, false, 1},
                        {channel_tests::ParentDouble::Answer::Accept, true, 100}};
  parent->onRequest = [&, answerIdentityRead = parent->onRequest] {
    answerIdentityRead();
    if (kinds().back() == "Connect" && parent->script.empty())
      parent->lastCallback->OnConnectResponse(id(parent->requests.size() - 1), connectResponse());
  };
  comm->FDTCommunication(parent.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.connected);
    if (c.answer == channel_tests::ParentDouble::Answer::Refuse) {
      parent->script.push_back(c.answer);
      gui->answer(VXRHartComps::BI_SUCCESS);  // "Connect request failed"
    }
    EXPECT_EQ(comm->WaitConnected(), c.connected);
    EXPECT_EQ(state(), c.state);
  }
}

TEST_F(OnlineStateTest, TheContainerNamesTheSchemaFolderWhenTheModelProviderDoesNot) {
  business->schemaPath("");
  comm->FDTContainer(plat::query<FDT::IFdtContainer>(frame).get());
  connectThroughParent();
  EXPECT_EQ(state(), 21) << "the connect response was read with the container's schemas";
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), "R1");
}

// The offline component model beside the fixture's online one, on the same driver.
struct OfflineModel {
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<VXRHCRVH__000Vav::CHARTKernel> kernel = plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
  ComPtr<CDDCommWrapper> comm = plat::makeObject<CDDCommWrapper>();  // no channel: emulating

  OfflineModel() { wireDriverModel(model.get(), db, gui, kernel, comm); }
  ~OfflineModel() {
    model->comm(nullptr);
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  ComPtr<_CVariable> stored(std::string_view name) const {
    ComPtr<_CObject> o = db->ReadObject(def(name).get());
    return o ? o->MakeVariable() : nullptr;
  }
};

TEST_F(OnlineStateTest, ConnectionMenuIsCopiedToTheOnlineDataSetAndBack) {
  OfflineModel offline;
  business->offlineComponents(offline.model);
  comm->CommunicationMenu("settings_menu");  // mode, damping, limit
  offline.db->WriteValue(def("__VXR__BUSCATEGORY").get(), Variant(3));
  offline.db->WriteValue(def("mode").get(), Variant(1));
  offline.db->WriteValue(def("damping").get(), Variant(2.5));
  offline.db->SetVariableToBeWritten(def("damping").get(), true);

  comm->CopyConnectionMenuVariables(true);
  EXPECT_EQ(stored("__VXR__BUSCATEGORY")->Value().toI4(), 3);
  EXPECT_DOUBLE_EQ(stored("damping")->Value().toR8(), 2.5);
  EXPECT_EQ(stored("mode")->Value().toI4(), 1);
  EXPECT_FALSE(stored("damping")->Available()) << "read from the device once connected";
  EXPECT_FALSE(offline.stored("damping")->ToBeWritten());

  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  // The values read from the device (the disconnection reads the menu's values through the
  // kernel, which asks the device only for values it does not have).
  db->WriteValue(def("mode").get(), Variant(0));
  db->WriteValue(def("damping").get(), Variant(7.25));
  db->WriteValue(def("limit").get(), Variant(1.0));
  db->WriteValue(def("__VXR__BUSCATEGORY").get(), Variant(1));
  ASSERT_TRUE(comm->DisConnect());
  EXPECT_DOUBLE_EQ(offline.stored("damping")->Value().toR8(), 7.25);
  EXPECT_EQ(offline.stored("mode")->Value().toI4(), 0);
  EXPECT_EQ(offline.stored("__VXR__BUSCATEGORY")->Value().toI4(), 3) << "copied one way only";
  business->offlineComponents(nullptr);
}

// ---- on the stand-in frame's channel and emulated device --------------------------------------

constexpr std::string_view kLostDevicePrompt = "Device does not respond! Disconnecting ...";

std::size_t count(const std::vector<std::int32_t>& states, std::int32_t state) {
  return static_cast<std::size_t>(std::count(states.begin(), states.end(), state));
}

class StandInFrameTest : public OnlineStateTest {
 protected:
  // As the component model starts its wrapper: emulating, with its 2000 ms tick.
  StandInFrameTest() { comm->Initialize(); }
  // Connects and checks the device. The test driver reads command 0's preamble count into
  // "polling_address", the address a reconnection asks for: the device stays at 0.
  void connect() {
    OnlineStateTest::connect();
    db->WriteValue(def("polling_address").get(), Variant(0));
  }
  // The next connect requests are answered with a communication error.
  void refuseConnections(int times) {
    if (times == 0) return;
    FdtFrame::ChannelFault refused;
    refused.kind = FdtFrame::ChannelFault::Kind::CommunicationError;
    refused.on = FdtFrame::RequestKind::Connect;
    refused.text = "no device";
    refused.times = times;
    line.channel->addFault(refused);
  }
  // Sends command 13 to a device silent for its five attempts: each times out and the device
  // is lost.
  void loseTheDeviceByTimeOut() {
    FdtFrame::ChannelFault silent;
    silent.kind = FdtFrame::ChannelFault::Kind::NoAnswer;
    silent.on = FdtFrame::RequestKind::DataExchange;
    silent.times = 5;
    line.channel->addFault(silent);
    for (int i = 0; i < 6; ++i) gui->answer(VXRHartComps::BI_SUCCESS);
    auto tag = variable("t", ddvTPackedASCII, 8);
    auto t = transaction({}, {constant(0), constant(0), ref(tag)});
    comm->ExecuteCommand(13, t.get());
    settle();
  }
  std::size_t lostDeviceMessages() const {
    std::size_t n = 0;
    for (const auto& m : gui->messages())
      if (m.prompt.rfind(kLostDevicePrompt, 0) == 0) ++n;
    return n;
  }
  std::size_t connectFailureMessages() const {
    std::size_t n = 0;
    for (const auto& m : gui->messages())
      if (m.prompt.rfind("Connection to device could not be established!", 0) == 0) ++n;
    return n;
  }
  // Reads the driver settings of this registry text again, then goes back to the servers'.
  void driverSettings(const std::string& regText) {
    {
      testing_support::TempRegistry settings(regText);
      comm->ComponentModel(model.get());
    }
    plat::useRegistryFile(servers_->path());
  }
};

TEST_F(StandInFrameTest, ConnectCheckAndDisconnectWalkTheStates) {
  comm->FDTCommunication(line.channel.get());
  EXPECT_EQ(state(), 1);
  ASSERT_TRUE(comm->Connect());
  EXPECT_EQ(state(), 20);
  EXPECT_EQ(comm->GetCheckState(), 1);
  settle();
  EXPECT_EQ(state(), 21);
  EXPECT_EQ(comm->GetCheckState(), 2);
  EXPECT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_EQ(state(), 100);
  EXPECT_EQ(comm->GetCheckState(), 4);
  EXPECT_EQ(line.channel->connectionCount(), 1u);
  EXPECT_TRUE(comm->DisConnect());
  settle();
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(line.channel->connectionCount(), 0u);
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{1, 20, 21, 10, 11, 1}));
  EXPECT_TRUE(comm->Emulate());
}

TEST_F(StandInFrameTest, AbortOfTheChannelEndsInNotConnectedWithItsMessage) {
  connect();
  FdtFrame::ChannelFault abort;
  abort.kind = FdtFrame::ChannelFault::Kind::Abort;
  abort.on = FdtFrame::RequestKind::DataExchange;
  line.channel->addFault(abort);
  frame->clearCalls();
  sdk->states.clear();
  auto tag = variable("t", ddvTPackedASCII, 8);
  auto t = transaction({}, {constant(0), constant(0), ref(tag)});
  comm->ExecuteCommand(13, t.get());
  settle();
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(sdk->states.back(), 1);
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), "");
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
  EXPECT_TRUE(comm->Emulate());
  EXPECT_EQ(framed("OnErrorMessage TT The communication DTM sent abort."), 1);
}

TEST_F(StandInFrameTest, LostDeviceReconnectsEveryFiveSecondsWhileTheCounterLasts) {
  struct Case {
    std::optional<std::int16_t> retries;  // "__VXR__VXRsingleStorage_RECONNECTRETRYNO"
    std::size_t attempts;
  };
  const Case cases[] = {{std::nullopt, 2}, {1, 1}, {3, 3}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.retries ? std::to_string(*c.retries) : "default");
    if (c.retries)
      db->WriteValue(def("__VXR__VXRsingleStorage_RECONNECTRETRYNO").get(), Variant(*c.retries));
    connect();
    sdk->states.clear();
    const std::size_t messagesBefore = lostDeviceMessages();
    refuseConnections(static_cast<int>(c.attempts));
    loseTheDeviceByTimeOut();
    ASSERT_EQ(sdk->states, (std::vector<std::int32_t>{2, 10, 11, 1}));
    EXPECT_EQ(lostDeviceMessages(), messagesBefore + 1);
    EXPECT_EQ(CommWrapperProbe::Reconnecting(*comm), c.attempts > 0);
    // Each attempt 5000 ms after the disconnection before it (the time of the answers apart).
    std::uint64_t previous = clock->ticks();
    for (std::size_t attempt = 1; attempt <= c.attempts; ++attempt) {
      for (int step = 0; step < 200 && count(sdk->states, 20) < attempt; ++step)
        plat::pumpMessagesFor(50);
      ASSERT_EQ(count(sdk->states, 20), attempt);
      const std::uint64_t at = clock->ticks();
      EXPECT_GE(at - previous, 4850u);
      EXPECT_LE(at - previous, 5200u);
      previous = at;
      settle();
      EXPECT_EQ(state(), 1) << "the refused attempt ends through no device";
    }
    plat::pumpMessagesFor(20000);
    EXPECT_EQ(count(sdk->states, 20), c.attempts) << "no attempt once the counter is used up";
    EXPECT_FALSE(CommWrapperProbe::Reconnecting(*comm));
    EXPECT_EQ(lostDeviceMessages(), messagesBefore + 1) << "none during the reconnection";
    EXPECT_EQ(connectFailureMessages(), 0u) << "a failed reconnection shows nothing";
  }
}

TEST_F(StandInFrameTest, ALostDeviceFoundAgainIsConnectedAndTheCounterRefilled) {
  connect();
  sdk->states.clear();
  frame->clearCalls();
  loseTheDeviceByTimeOut();
  EXPECT_EQ(framed("OnFunctionChanged"), 1) << "the loss; the reconnection's states are quiet";
  ASSERT_TRUE(CommWrapperProbe::Reconnecting(*comm));
  plat::pumpMessagesFor(5100);
  EXPECT_EQ(state(), 100) << "the reconnection checks the device at once";
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{2, 10, 11, 1, 20, 21}));
  EXPECT_EQ(framed("OnFunctionChanged"), 2) << "connected again";
  EXPECT_FALSE(CommWrapperProbe::Reconnecting(*comm));
  EXPECT_EQ(comm->ReconnectRetryCounter(), 2);
  EXPECT_EQ(lostDeviceMessages(), 1u);
}

TEST_F(StandInFrameTest, NoReconnectionWithAutoreconnectOtherThanOne) {
  driverSettings(
      "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000]\r\n"
      "\"Autoreconnect\"=dword:00000002\r\n");
  ASSERT_FALSE(CommWrapperProbe::AutoRecoverConnection(*comm));
  connect();
  sdk->states.clear();
  loseTheDeviceByTimeOut();
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{10, 11, 1})) << "disconnected, not lost";
  EXPECT_EQ(lostDeviceMessages(), 0u);
  EXPECT_FALSE(CommWrapperProbe::Reconnecting(*comm));
  plat::pumpMessagesFor(20000);
  EXPECT_EQ(count(sdk->states, 20), 0u);
}

TEST_F(StandInFrameTest, NoReconnectionAfterARequestedDisconnection) {
  connect();
  sdk->states.clear();
  EXPECT_TRUE(comm->DisConnect());
  settle();
  EXPECT_EQ(state(), 1);
  plat::pumpMessagesFor(20000);
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{10, 11, 1}));
  EXPECT_EQ(lostDeviceMessages(), 0u);
}

std::uint32_t references(plat::Unknown* object) {
  object->AddRef();
  return object->Release();
}

// The model owns the wrapper and the wrapper its requests: a request must not own the model.
TEST_F(OnlineStateTest, ARequestInProgressDoesNotKeepTheModel) {
  const std::uint32_t before = references(static_cast<VXRHartComps::IDDComponents*>(model.get()));
  auto t = transaction({}, {constant(0), constant(0)});
  ComPtr<CCommunicationObject> request = record(0, t.get());
  EXPECT_EQ(references(static_cast<VXRHartComps::IDDComponents*>(model.get())), before);
}

TEST_F(OnlineStateTest, ReleasedModelEndsAPendingConnectAndTheReconnection) {
  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  gui->answer(VXRHartComps::BI_SUCCESS);
  ASSERT_TRUE(comm->ChangeOnlineState(2));
  settle();
  parent->lastCallback->OnDisconnectResponse(id(parent->requests.size() - 1), "<ok/>");
  settle();
  ASSERT_TRUE(CommWrapperProbe::Reconnecting(*comm));
  plat::pumpMessagesFor(5000);
  ASSERT_EQ(state(), 20);
  ASSERT_EQ(comm->CommandsInProgressCount(), 1);
  const std::size_t sent = parent->requests.size();

  comm->ComponentModel(nullptr);
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
  EXPECT_FALSE(comm->FDTCommunication());
  EXPECT_FALSE(CommWrapperProbe::Reconnecting(*comm));
  EXPECT_EQ(sdk->communications, 2) << "the SDK manager lets the channel client go";
  plat::pumpMessagesFor(20000);
  EXPECT_EQ(parent->requests.size(), sent) << "no further attempt";
}

}  // namespace
}  // namespace comm_tests
