// The online state of the communication wrapper: the transition and check-state tables, the
// state machine's answers and notifications, and the connect and disconnect exchange with a
// recording parent channel behind the channel client.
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

namespace comm_tests {
namespace {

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
  void respondConnected() {
    parent->lastCallback->OnConnectResponse(
        id(0), std::string(kHead) +
                   "<ConnectResponse fdt:tag=\"PT-7\" communicationReference=\"R1\">"
                   "<LongAddress manufacturerId=\"55\" deviceTypeId=\"226\" "
                   "address1=\"1\" address2=\"2\" address3=\"3\"/>"
                   "<ShortAddress shortAddress=\"4\"/></ConnectResponse></FDT>");
    settle();
  }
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
  EXPECT_EQ(comm->CommunicationReference(), "R1");
  std::int32_t pol = 0;
  std::string tag, longAddr;
  comm->GetAddressInformation(pol, tag, longAddr);
  EXPECT_EQ(pol, 4);
  EXPECT_EQ(tag, "PT-7");
  EXPECT_EQ(longAddr, "55226123");
  EXPECT_FALSE(comm->IsConnecting());
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_EQ(state(), 100);
  EXPECT_EQ(business->DtmState(), 7);

  sdk->states.clear();
  EXPECT_TRUE(comm->DisConnect());
  settle();
  ASSERT_EQ(parent->requests.size(), 2u);
  EXPECT_EQ(kinds()[1], "Disconnect");
  EXPECT_EQ(parent->documents[1],
            std::string(kHead) + "<DisconnectRequest communicationReference=\"R1\"/></FDT>");
  EXPECT_EQ(state(), 11);
  parent->lastCallback->OnDisconnectResponse(id(1),
                                             std::string(kHead) + "<DisconnectResponse/></FDT>");
  settle();
  EXPECT_EQ(sdk->states, (std::vector<std::int32_t>{10, 11, 1}));
  EXPECT_EQ(comm->CommunicationReference(), "");
  EXPECT_EQ(business->DtmState(), 10);
}

TEST_F(OnlineStateTest, FailedDisconnectStaysConnectedAndTalksToTheDevice) {
  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  EXPECT_TRUE(comm->DisConnect());
  settle();
  ASSERT_EQ(parent->requests.size(), 2u);
  parent->lastCallback->OnDisconnectResponse(id(1), "");
  settle();
  EXPECT_EQ(state(), 100);
  EXPECT_EQ(comm->CommunicationReference(), "R1");
  EXPECT_FALSE(comm->Emulate());
}

TEST_F(OnlineStateTest, AbortFromTheCommunicationDtmEndsInNotConnected) {
  connectThroughParent();
  ASSERT_TRUE(comm->CheckConnection());
  frame->clearCalls();
  EXPECT_EQ(comm->OnAbort("R1"), plat::S_OK);
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(comm->CommunicationReference(), "");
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
  EXPECT_TRUE(comm->Reconnecting());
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
  EXPECT_FALSE(comm->Reconnecting());
  comm->m_connectRecoverEvents_TimerEvent();
  EXPECT_EQ(state(), 1);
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
  ASSERT_TRUE(comm->Reconnecting());
  plat::pumpMessagesFor(5000);
  ASSERT_EQ(state(), 20);
  ASSERT_EQ(comm->CommandsInProgressCount(), 1);
  const std::size_t sent = parent->requests.size();

  comm->ComponentModel(nullptr);
  EXPECT_EQ(comm->CommandsInProgressCount(), 0);
  EXPECT_FALSE(comm->FDTCommunication());
  EXPECT_FALSE(comm->Reconnecting());
  EXPECT_EQ(sdk->communications, 2) << "the SDK manager lets the channel client go";
  plat::pumpMessagesFor(20000);
  EXPECT_EQ(parent->requests.size(), sent) << "no further attempt";
}

}  // namespace
}  // namespace comm_tests
