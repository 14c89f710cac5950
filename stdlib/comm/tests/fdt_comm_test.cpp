#include <numeric>

#include "stdlib/comm/tests/channel_fixture.h"
#include "testing/channel_client_probe.h"
#include "testing/registry_values.h"

using namespace channel_tests;
using VXRHCRVH__000Vav::jidReleaseExclusive;
using VXRHCRVH__000Vav::jidRequestExclusive;
using VXRHCRVH__000Vav::rmAsync;
using VXRHCRVH__000Vav::rmAsyncSerial;
using VXRHCRVH__000Vav::rmAsyncSerialOpt;
using VXRHCRVH__000Vav::rmDirect;
using Answer = ParentDouble::Answer;

namespace {

using VXRHCRVH__000Vav::ChannelClientProbe;

using Strings = std::vector<std::string>;

}  // namespace

// ---- request methods --------------------------------------------------------------------------

TEST_F(ChannelTest, RequestMethodComesFromTheRegistry) {
  struct Case {
    std::optional<std::int32_t> value;
    std::int32_t method;
  };
  const Case cases[] = {{std::nullopt, rmAsyncSerial}, {0, rmDirect},         {1, rmAsync},
                        {3, rmAsyncSerialOpt},         {7, rmAsyncSerialOpt}, {-1, -1}};
  for (const Case& c : cases) {
    requestMode(c.value);
    EXPECT_EQ(ChannelClientProbe::RequestMethod(*plat::makeObject<clsFDTComm>()), c.method)
        << (c.value ? std::to_string(*c.value) : "missing");
  }
}

TEST_F(ChannelTest, FamilyFolderIsReadOnlyWhenTheLibraryKeyCannotBeOpened) {
  testing_support::setDword(plat::registry().createKey(std::string(kFamilyFolder)),
                            "TransactionRequestMode", 1);
  // The library key is there without the value: the default, not the folder's value.
  EXPECT_EQ(ChannelClientProbe::RequestMethod(*plat::makeObject<clsFDTComm>()), rmAsyncSerial);

  plat::registry().deleteKey(std::string(kLibraryKey));
  EXPECT_EQ(ChannelClientProbe::RequestMethod(*plat::makeObject<clsFDTComm>()), rmAsync);
  plat::registry().createKey(std::string(kFamilyFolder)).removeValue("TransactionRequestMode");
}

TEST_F(ChannelTest, NegativeMethodRefusesEveryRequestWithoutQueuing) {
  requestMode(-1);
  client = plat::makeObject<clsFDTComm>();
  client->CommunicationDTM(parent.get());
  FDT::FdtBool ok = -1;
  EXPECT_EQ(client->ConnectRequest(wrapper.get(), "c1", "", "<connect/>", &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  ok = -1;
  EXPECT_EQ(client->DisconnectRequest("d1", "<disconnect/>", &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_FALSE(transaction("t1"));
  EXPECT_EQ(ChannelClientProbe::QueuedJobCount(*client), 0u);
  pump();
  EXPECT_TRUE(parent->requests.empty());
  EXPECT_TRUE(wrapper->received.empty());
  EXPECT_FALSE(traced("Job Treatment")) << "no signal was posted";
}

TEST_F(ChannelTest, ConnectBindsTheWrapperAndTheBusinessObjectAsSink) {
  bind(rmAsyncSerial);
  EXPECT_EQ(businessObject->commEventSink().get(),
            static_cast<FDT::IFdtCommunicationEvents*>(client.get()));
  EXPECT_EQ(parent->lastCallback.get(), static_cast<FDT::IFdtCommunicationEvents*>(client.get()))
      << "the queued methods answer through the channel client";
  EXPECT_EQ(client->CommunicationReference(), "HART1");
  // A connect response without the element empties the reference and is still passed on.
  respondConnect("c9");
  EXPECT_EQ(client->CommunicationReference(), "HART1");
  EXPECT_EQ(client->OnConnectResponse("c9", kHead + "</FDT>"), plat::S_OK);
  pump();
  EXPECT_EQ(client->CommunicationReference(), "");
  EXPECT_EQ(wrapper->calls(), (Strings{"OnConnectResponse c9", "OnConnectResponse c9"}));
}

// ---- the direct method ------------------------------------------------------------------------

TEST_F(ChannelTest, DirectConnectOnlyWhileCommunicationIsSet) {
  requestMode(rmDirect);
  client = plat::makeObject<clsFDTComm>();
  client->CommunicationDTM(parent.get());
  businessObject->DtmState(7);
  FDT::FdtBool ok = -1;
  EXPECT_EQ(client->ConnectRequest(wrapper.get(), "c1", "P", "<connect/>", &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(parent->requests.empty());
  EXPECT_TRUE(traces().empty()) << "a refused direct connect writes no trace";

  businessObject->DtmState(10);
  std::int32_t stateAtCall = 0;
  parent->onRequest = [&] { stateAtCall = businessObject->DtmState(); };
  EXPECT_EQ(client->ConnectRequest(wrapper.get(), "c2", "P", "<connect/>", &ok), plat::S_OK);
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(stateAtCall, 8) << "going online before the parent channel is asked";
  EXPECT_EQ(parent->requests, (Strings{"Connect c2"}));
  EXPECT_EQ(parent->lastCallback.get(),
            static_cast<FDT::IFdtCommunicationEvents*>(businessObject.get()))
      << "the business object answers the frame in the direct method";
  EXPECT_TRUE(
      traced("IFdtCommunication_ConnectRequest\r\nInvokeID: c2\r\nXML-Doc: "
             "<connect/>\r\nResult: True"));

  // The connect job and the wrapper mark the DTM going online before they ask.
  businessObject->DtmState(8);
  EXPECT_EQ(client->ConnectRequest(wrapper.get(), "c3", "P", "<connect/>", &ok), plat::S_OK);
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(parent->requests, (Strings{"Connect c2", "Connect c3"}));
  EXPECT_EQ(businessObject->DtmState(), 8);
}

TEST_F(ChannelTest, DirectTransactionDurationIsMeasuredFromItsRequest) {
  bind(rmDirect);
  clock_->advance(5000);
  EXPECT_TRUE(transaction("t1"));
  EXPECT_EQ(parent->requests, (Strings{"Transaction t1"}));
  clock_->advance(40);
  // The frame answers the business object, which hands the response on.
  EXPECT_EQ(businessObject->OnTransactionResponse("t1", exchangeResponse(0, "01")), plat::S_OK);
  EXPECT_EQ(stored("__VXR__STAT_LAST_TRANS_DURATION").toI4(), 40);
  pump();
  EXPECT_EQ(wrapper->calls(), (Strings{"OnTransactionResponse t1"}));
}

// ---- the serial method ------------------------------------------------------------------------

TEST_F(ChannelTest, SerialSendsOneRequestAtATime) {
  bind(rmAsyncSerial);
  EXPECT_TRUE(transaction("A"));
  EXPECT_TRUE(transaction("B"));
  pump();
  EXPECT_EQ(parent->requests, (Strings{"Transaction A"}));
  EXPECT_TRUE(traced("Job B queued: waiting for pending job A"));
  respond("A");
  pump();
  EXPECT_EQ(wrapper->calls(), (Strings{"OnTransactionResponse A"}));
  EXPECT_EQ(wrapper->received[0].document, exchangeResponse(0, "01"));
  EXPECT_EQ(parent->requests, (Strings{"Transaction A", "Transaction B"}));
  ASSERT_TRUE(ChannelClientProbe::PendingJob(*client));
  EXPECT_EQ(ChannelClientProbe::PendingJob(*client)->InvokeID, "B");
}

TEST_F(ChannelTest, SynchronousCommandsRequestTakesTheSecondPlace) {
  bind(rmAsyncSerial);
  transaction("A");
  pump();
  wrapper->synchronous.insert("S");
  for (const char* id : {"B", "C", "D", "S"}) transaction(id);
  pump();
  for (const char* id : {"A", "B", "S", "C", "D"}) {
    respond(id);
    pump();
  }
  EXPECT_EQ(parent->requests, (Strings{"Transaction A", "Transaction B", "Transaction S",
                                       "Transaction C", "Transaction D"}));
}

TEST_F(ChannelTest, SignalOfAVanishedJobTreatsTheHead) {
  bind(rmAsyncSerial);
  transaction("X");  // its own signal is still on its way
  client->m_Async_SignalEvent("gone");
  EXPECT_EQ(parent->requests, (Strings{"Transaction X"}));
  pump();
  EXPECT_EQ(parent->requests, (Strings{"Transaction X"})) << "sent once";
}

TEST_F(ChannelTest, DeletingThePendingRequestSendsTheNext) {
  bind(rmAsyncSerial);
  transaction("A");
  transaction("B");
  pump();
  client->DeleteJob("A");
  EXPECT_TRUE(traced("DeleteJob - pending job deleted."));
  pump();
  EXPECT_EQ(parent->requests, (Strings{"Transaction A", "Transaction B"}));
  // A late response to A still reaches the wrapper, and B stays out.
  respond("A");
  pump();
  EXPECT_EQ(wrapper->calls(), (Strings{"OnTransactionResponse A"}));
  ASSERT_TRUE(ChannelClientProbe::PendingJob(*client));
  EXPECT_EQ(ChannelClientProbe::PendingJob(*client)->InvokeID, "B");
}

TEST_F(ChannelTest, AbortClearsThePendingRequestAndStartsNothing) {
  bind(rmAsyncSerial);
  transaction("A");
  transaction("B");
  pump();
  EXPECT_EQ(client->OnAbort("HART1"), plat::S_OK);
  EXPECT_FALSE(ChannelClientProbe::PendingJob(*client));
  EXPECT_EQ(wrapper->calls(), (Strings{"OnAbort HART1"}));
  pump();
  EXPECT_EQ(parent->requests, (Strings{"Transaction A"}));
  EXPECT_EQ(ChannelClientProbe::QueuedJobCount(*client), 1u);
}

// ---- refusals ---------------------------------------------------------------------------------

TEST_F(ChannelTest, RefusedRequestIsAnsweredAtOnceWithAnEmptyDocument) {
  struct Case {
    const char* name;
    std::int32_t method;
    Answer answer;
  };
  const Case cases[] = {{"serial refuses", rmAsyncSerial, Answer::Refuse},
                        {"serial raises", rmAsyncSerial, Answer::Raise},
                        {"parallel refuses", rmAsync, Answer::Refuse},
                        {"parallel raises", rmAsync, Answer::Raise}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bind(c.method);
    parent->script = {c.answer};
    FDT::FdtBool ok = 0;
    EXPECT_EQ(client->ConnectRequest(wrapper.get(), "c2", "", "<connect/>", &ok), plat::S_OK);
    EXPECT_EQ(ok, -1) << "queued methods accept";
    transaction("B");
    pump();
    ASSERT_GE(wrapper->received.size(), 1u);
    EXPECT_EQ(wrapper->received[0].call, "OnConnectResponse c2");
    EXPECT_EQ(wrapper->received[0].document, "");
    EXPECT_TRUE(traced("Failed to send connect request job: c2"));
    // The queue goes on: the request behind is sent.
    EXPECT_EQ(parent->requests, (Strings{"Connect c2", "Transaction B"}));
    if (c.method == rmAsyncSerial) {
      ASSERT_TRUE(ChannelClientProbe::PendingJob(*client));
      EXPECT_EQ(ChannelClientProbe::PendingJob(*client)->InvokeID, "B");
    }
    client->CommunicationDTM(nullptr);
  }
}

// ---- statistics -------------------------------------------------------------------------------

TEST_F(ChannelTest, DurationsAverageOverTheLastHundred) {
  bind(rmAsyncSerial);
  for (int d = 1; d <= 150; ++d) {
    const std::string id = "t" + std::to_string(d);
    transaction(id);
    pump();
    clock_->advance(static_cast<std::uint64_t>(d));
    respond(id);
    pump();
    if (d == 2) {
      EXPECT_EQ(stored("__VXR__STAT_TRANS_DURATION_AVERAGE").toR8(), 1.5)
          << "before the ring fills";
    }
  }
  EXPECT_EQ(stored("__VXR__STAT_LAST_TRANS_DURATION").toI4(), 150);
  EXPECT_DOUBLE_EQ(stored("__VXR__STAT_TRANS_DURATION_AVERAGE").toR8(), 100.5);
  const auto shown = gui->calls();
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const testing_support::GuiCall& c) {
    return c.member == "ShowObject" && c.text == "__VXR__STAT_TRANS_DURATION_AVERAGE";
  }));
}

// ---- responses and their requests -------------------------------------------------------------

TEST_F(ChannelTest, ResponseToAnotherRequestLeavesThePendingOneInPlace) {
  bind(rmAsyncSerial);
  ComPtr<SdkTypeCatalog::ISDKCommServer> server;
  ASSERT_EQ(client->CreateCommServer(server.put()), plat::S_OK);
  auto status = plat::makeObject<StatusDouble>();
  auto protocol = plat::makeObject<ProtocolDouble>();
  protocol->command = 140;
  ASSERT_EQ(server->AsynchronousTransaction(status.get(), protocol.get()), plat::S_OK);
  pump();
  ASSERT_TRUE(ChannelClientProbe::PendingJob(*client));
  const std::string sdkId = ChannelClientProbe::PendingJob(*client)->InvokeID;

  // A late response to a request the wrapper gave up: the wrapper's, not the server's.
  respond("late", exchangeResponse(0, "FF"));
  pump();
  EXPECT_EQ(wrapper->calls(), (Strings{"OnTransactionResponse late"}));
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASRunning);
  ASSERT_TRUE(ChannelClientProbe::PendingJob(*client));
  EXPECT_EQ(ChannelClientProbe::PendingJob(*client)->InvokeID, sdkId);

  respond(sdkId, exchangeResponse(0, "0102"));
  pump();
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASDone);
  EXPECT_EQ(hexOf(protocol->reply), "01 02");
  EXPECT_EQ(wrapper->received.size(), 1u) << "the server's response is not the wrapper's";
  EXPECT_FALSE(ChannelClientProbe::PendingJob(*client));
}

TEST_F(ChannelTest, ParallelMethodsAnswerAServersRequestToThatServer) {
  for (std::int32_t method : {rmDirect, rmAsync}) {
    SCOPED_TRACE(method);
    bind(method);
    ComPtr<SdkTypeCatalog::ISDKCommServer> server;
    ASSERT_EQ(client->CreateCommServer(server.put()), plat::S_OK);
    auto status = plat::makeObject<StatusDouble>();
    auto protocol = plat::makeObject<ProtocolDouble>();
    ASSERT_EQ(server->AsynchronousTransaction(status.get(), protocol.get()), plat::S_OK);
    pump();
    ASSERT_EQ(parent->requests.size(), 1u);
    const std::string id = parent->requests[0].substr(std::string("Transaction ").size());
    respond(id, exchangeResponse(0, "AB"));
    pump();
    EXPECT_TRUE(wrapper->received.empty());
    EXPECT_EQ(status->status, SdkTypeCatalog::sdkASDone);
    EXPECT_EQ(hexOf(protocol->reply), "AB");
    server->Detach();
    client->CommunicationDTM(nullptr);
  }
}

TEST_F(ChannelTest, OptimisedMethodAnswersBothTwinsAndSendsOne) {
  bind(rmAsyncSerialOpt);
  transaction("X", requestDocument(3));
  transaction("Y", requestDocument(3));
  transaction("Z", requestDocument(48));
  pump();
  respond("X", exchangeResponse(0, "42"));
  pump();
  ASSERT_EQ(wrapper->calls(), (Strings{"OnTransactionResponse X", "OnTransactionResponse Y"}));
  EXPECT_EQ(wrapper->received[1].document, exchangeResponse(0, "42"));
  EXPECT_EQ(parent->requests, (Strings{"Transaction X", "Transaction Z"}));
}

TEST_F(ChannelTest, SecretRequestsKeepTheirBytesOutOfTraces) {
  bind(rmAsyncSerial);
  wrapper->secret.insert("s1");
  transaction("s1", requestDocument(130, "0A1B2C"));
  transaction("p1", requestDocument(3, "0D0E"));
  pump();
  respond("s1", exchangeResponse(0, "0A1B2C"));
  pump();
  respond("p1", exchangeResponse(0, "0D0E"));
  pump();
  EXPECT_EQ(parent->documents[0], requestDocument(130, "0A1B2C")) << "the bytes sent are unchanged";
  EXPECT_EQ(wrapper->received[0].document, exchangeResponse(0, "0A1B2C"));
  for (const std::string& t : traces()) EXPECT_EQ(t.find("0A1B2C"), std::string::npos) << t;
  EXPECT_TRUE(traced("byteArray=\"********\""));
  EXPECT_TRUE(traced("byteArray=\"0D0E\"")) << "other requests are traced whole";
}

// ---- exclusive use ----------------------------------------------------------------------------

class ExclusiveTest : public ChannelTest {
 protected:
  void SetUp() override {
    bind(rmAsyncSerial);
    holder = makeServer();
    holderStatus = plat::makeObject<StatusDouble>();
    ASSERT_EQ(holder->RequestExclusive(holderStatus.get()), plat::S_OK);
    pump();
    ASSERT_EQ(holderStatus->status, SdkTypeCatalog::sdkASDone);
    ASSERT_TRUE(ChannelClientProbe::Exclusive(*holder));
    tracer()->clear();
  }
  ComPtr<VXRHCRVH__000Vav::clsSDKCommServ> makeServer() {
    ComPtr<SdkTypeCatalog::ISDKCommServer> s;
    EXPECT_EQ(client->CreateCommServer(s.put()), plat::S_OK);
    return ComPtr<VXRHCRVH__000Vav::clsSDKCommServ>(
        static_cast<VXRHCRVH__000Vav::clsSDKCommServ*>(s.get()));
  }
  JobRef exclusiveJob(std::int32_t kind, std::string_view user, std::string_view id,
                      plat::ComPtr<plat::Unknown> status = nullptr) {
    auto job = std::make_shared<clsFdtCommJob>();
    job->Initialize(kind, id, "");
    job->UserID = user;
    job->UserData = std::move(status);
    return job;
  }

  ComPtr<VXRHCRVH__000Vav::clsSDKCommServ> holder;
  ComPtr<StatusDouble> holderStatus;
};

TEST_F(ExclusiveTest, OtherUsersWaitAndGoBackToTheHeadOnRelease) {
  EXPECT_EQ(ChannelClientProbe::ExclusiveUser(*client), ChannelClientProbe::UserID(*holder));
  transaction("W1");
  pump();
  EXPECT_TRUE(parent->requests.empty());
  EXPECT_TRUE(traced("Exclusive " + ChannelClientProbe::UserID(*holder) +
                     " active! Queuing job [InvokeId:W1/UserID:]"));
  EXPECT_TRUE(traced("   [Kind: 3]"));
  transaction("W2");
  pump();
  EXPECT_EQ(ChannelClientProbe::SuspendedJobCount(*client), 2u);

  ASSERT_EQ(holder->ReleaseExclusive(), plat::S_OK);
  transaction("W3");  // queued behind the release
  pump();
  EXPECT_EQ(ChannelClientProbe::ExclusiveUser(*client), "");
  EXPECT_EQ(parent->requests, (Strings{"Transaction W1"}));
  for (const char* id : {"W1", "W2"}) {
    respond(id);
    pump();
  }
  EXPECT_EQ(parent->requests, (Strings{"Transaction W1", "Transaction W2", "Transaction W3"}));
}

TEST_F(ExclusiveTest, SecondRequestOfTheHolderIsRefusedAndForeignReleasesDoNothing) {
  auto again = plat::makeObject<StatusDouble>();
  client->AddJob(
      exclusiveJob(jidRequestExclusive, ChannelClientProbe::UserID(*holder), "x2", again));
  pump();
  EXPECT_FALSE(again->result.toBool());
  EXPECT_EQ(again->status, SdkTypeCatalog::sdkASDone);

  auto other = makeServer();
  client->AddJob(exclusiveJob(jidReleaseExclusive, ChannelClientProbe::UserID(*other), "r1"));
  pump();
  EXPECT_EQ(ChannelClientProbe::ExclusiveUser(*client), ChannelClientProbe::UserID(*holder));
  EXPECT_EQ(ChannelClientProbe::QueuedJobCount(*client), 0u) << "the release is removed";
  EXPECT_FALSE(traced("Exclusive released from"));
}

TEST_F(ExclusiveTest, AnotherServersRequestIsGrantedAfterTheRelease) {
  auto second = makeServer();
  auto status = plat::makeObject<StatusDouble>();
  ASSERT_EQ(second->RequestExclusive(status.get()), plat::S_OK);
  pump();
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASRunning) << "suspended, not refused";
  EXPECT_EQ(ChannelClientProbe::SuspendedJobCount(*client), 1u);

  ASSERT_EQ(holder->ReleaseExclusive(), plat::S_OK);
  pump();
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASDone);
  EXPECT_TRUE(ChannelClientProbe::Exclusive(*second));
  EXPECT_EQ(ChannelClientProbe::ExclusiveUser(*client), ChannelClientProbe::UserID(*second));
}

TEST_F(ExclusiveTest, ParallelMethodGrantsOnlyAtTheHead) {
  bind(rmAsync);
  holder = makeServer();
  auto status = plat::makeObject<StatusDouble>();
  transaction("W1");
  client->AddJob(
      exclusiveJob(jidRequestExclusive, ChannelClientProbe::UserID(*holder), "x1", status));
  // The request's own signal finds it second: it stays, and the head is signalled instead.
  client->m_Async_SignalEvent("x1");
  EXPECT_EQ(ChannelClientProbe::QueuedJobCount(*client), 2u);
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASInitialized);
  pump();
  EXPECT_EQ(parent->requests, (Strings{"Transaction W1"}));
  EXPECT_EQ(ChannelClientProbe::ExclusiveUser(*client), ChannelClientProbe::UserID(*holder));
  EXPECT_TRUE(status->result.toBool());
}

TEST_F(ChannelTest, ServersAreKeptByTheirOwnKeys) {
  bind(rmAsyncSerial);
  ComPtr<SdkTypeCatalog::ISDKCommServer> first, second;
  ASSERT_EQ(client->CreateCommServer(first.put()), plat::S_OK);
  ASSERT_EQ(client->CreateCommServer(second.put()), plat::S_OK);
  auto* a = static_cast<VXRHCRVH__000Vav::clsSDKCommServ*>(first.get());
  auto* b = static_cast<VXRHCRVH__000Vav::clsSDKCommServ*>(second.get());
  EXPECT_EQ(ChannelClientProbe::UserID(*a).size(), 36u);
  EXPECT_NE(ChannelClientProbe::UserID(*a), ChannelClientProbe::UserID(*b));
  client->RemoveCommServer("not a key");
  auto client1 = plat::makeObject<CommClientDouble>();
  ASSERT_EQ(first->Attach(client1.get()), plat::S_OK);
  client->RemoveCommServer(ChannelClientProbe::UserID(*a));
  EXPECT_EQ(client1->calls, (Strings{"PrepareToReleaseCommServer"}));
  auto status = plat::makeObject<StatusDouble>();
  ASSERT_EQ(first->RequestExclusive(status.get()), plat::S_OK);
  EXPECT_EQ(status->error, "No connection to communication object!");
}

TEST_F(ChannelTest, ConnectNeedsTheWrapperAsCallback) {
  requestMode(rmAsyncSerial);
  client = plat::makeObject<clsFDTComm>();
  client->CommunicationDTM(parent.get());
  // The business object answers communication events too, but it is no wrapper.
  FDT::FdtBool ok = 0;
  EXPECT_NE(client->ConnectRequest(businessObject.get(), "c1", "", "<connect/>", &ok), plat::S_OK);
  EXPECT_EQ(ChannelClientProbe::QueuedJobCount(*client), 0u);
}
