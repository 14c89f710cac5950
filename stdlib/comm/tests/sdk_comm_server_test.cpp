#include "stdlib/comm/tests/channel_fixture.h"
#include "testing/channel_client_probe.h"
#include "testing/error_of.h"

using namespace channel_tests;
using SdkTypeCatalog::ISDKCommServer;

namespace {

using VXRHCRVH__000Vav::ChannelClientProbe;

class SdkServerTest : public ChannelTest {
 protected:
  void SetUp() override {
    bind(VXRHCRVH__000Vav::rmAsyncSerial);
    ASSERT_EQ(client->CreateCommServer(server.put()), plat::S_OK);
    ASSERT_EQ(server->Attach(commClient.get()), plat::S_OK);
  }
  // Sends the protocol record and answers its request with the document.
  void exchange(std::string_view response) {
    ASSERT_EQ(server->AsynchronousTransaction(status.get(), protocol.get()), plat::S_OK);
    EXPECT_EQ(status->status, SdkTypeCatalog::sdkASRunning);
    pump();
    ASSERT_EQ(parent->requests.size(), 1u);
    requestId = parent->requests[0].substr(std::string("Transaction ").size());
    respond(requestId, response);
    pump();
  }

  ComPtr<ISDKCommServer> server;
  ComPtr<CommClientDouble> commClient = plat::makeObject<CommClientDouble>();
  ComPtr<StatusDouble> status = plat::makeObject<StatusDouble>();
  ComPtr<ProtocolDouble> protocol = plat::makeObject<ProtocolDouble>();
  std::string requestId;
};

std::string sdkRequest(std::string_view command, std::string_view bytes) {
  return "<?xml version=\"1.0\"?>\r\n"
         "<FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
         "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">\r\n"
         "<DataExchangeRequest commandNumber=\"" +
         std::string(command) +
         "\" communicationReference=\"HART1\">\r\n"
         "<fdt:CommunicationData byteArray=\"" +
         std::string(bytes) +
         "\"/>\r\n"
         "</DataExchangeRequest>\r\n"
         "</FDT>\r\n";
}

}  // namespace

TEST_F(SdkServerTest, RequestDocumentCarriesCommandAndBytes) {
  struct Case {
    std::int32_t command;
    plat::Variant bytes;
    std::string document;
  };
  const Case cases[] = {
      {140, bytes({0x0A, 0x1B}), sdkRequest("140", "0A1B")},
      {3, plat::Variant(), sdkRequest("3", "")},  // no request bytes: an empty byteArray
  };
  for (const Case& c : cases) {
    parent->requests.clear();
    parent->documents.clear();
    protocol->command = c.command;
    protocol->request = c.bytes;
    exchange(exchangeResponse(0, "01"));
    ASSERT_EQ(parent->documents.size(), 1u);
    EXPECT_EQ(parent->documents[0], c.document);
  }
}

TEST_F(SdkServerTest, ResponseFillsTheProtocolRecord) {
  struct Case {
    const char* name;
    std::string response;
    std::int32_t status;
    std::string reply;
    std::string error;
  };
  const Case cases[] = {
      {"bytes and code", exchangeResponse(0, "0A1B2C"), 0, "0A 1B 2C", ""},
      {"lowest byte of the code", exchangeResponse(260, "00"), 4, "00", ""},
      {"no communication data", exchangeResponse(0, ""), 0, "", ""},
      {"communication error", kHead + "<fdt:CommunicationError communicationError=\"1F 2\"/></FDT>",
       0, "", "1F 02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    parent->requests.clear();
    status->status = SdkTypeCatalog::sdkASInitialized;
    status->result = plat::Variant();
    exchange(c.response);
    EXPECT_EQ(status->status, SdkTypeCatalog::sdkASDone);
    EXPECT_TRUE(status->result.toBool());
    EXPECT_EQ(protocol->status, c.status);
    EXPECT_EQ(hexOf(protocol->reply), c.reply);
    EXPECT_EQ(hexOf(protocol->errorCode), c.error);
    EXPECT_EQ(protocol->deviceStatus, -1) << "never set";
  }
  EXPECT_TRUE(wrapper->received.empty());
}

TEST_F(SdkServerTest, BreakByCallerEndsAsBreakByCallee) {
  ASSERT_EQ(server->AsynchronousTransaction(status.get(), protocol.get()), plat::S_OK);
  pump();
  status->status = SdkTypeCatalog::sdkASBreakByCaller;
  respond(parent->requests.at(0).substr(std::string("Transaction ").size()));
  pump();
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASBreakByCallee);
  EXPECT_EQ(protocol->reply.toText(), "untouched");

  // Cancelled before it was sent: never sent, and it keeps the caller's break.
  auto cancelled = plat::makeObject<StatusDouble>();
  ASSERT_EQ(server->AsynchronousTransaction(cancelled.get(), protocol.get()), plat::S_OK);
  cancelled->status = SdkTypeCatalog::sdkASBreakByCaller;
  pump();
  EXPECT_EQ(parent->requests.size(), 1u);
  EXPECT_EQ(cancelled->status, SdkTypeCatalog::sdkASBreakByCaller);
  EXPECT_EQ(ChannelClientProbe::QueuedJobCount(*client), 0u);
}

TEST_F(SdkServerTest, RefusedRequestReportsAnErrorToItsServer) {
  parent->script = {ParentDouble::Answer::Refuse};
  ASSERT_EQ(server->AsynchronousTransaction(status.get(), protocol.get()), plat::S_OK);
  pump();
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASError);
  EXPECT_EQ(status->error, "Communication DTM Return FALSE on the call TransactionRequest");
  EXPECT_TRUE(wrapper->received.empty());
  EXPECT_FALSE(ChannelClientProbe::PendingJob(*client));
}

TEST_F(SdkServerTest, UnsupportedCallsFail) {
  auto another = plat::makeObject<CommClientDouble>();
  EXPECT_NE(server->Attach(another.get()), plat::S_OK);
  EXPECT_EQ(server->SynchronousTransaction(status.get(), protocol.get()), plat::E_NOTIMPL);
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASInitialized);
  EXPECT_TRUE(parent->requests.empty());
  ASSERT_EQ(server->OnPreparedToReleaseCommServer(), plat::S_OK);
  EXPECT_EQ(commClient->calls, (std::vector<std::string>{"ReleaseCommServer"}))
      << "the first client stays attached";
}

TEST_F(SdkServerTest, ExclusiveUseIsGrantedOnceAndReleasedOnDetach) {
  ASSERT_EQ(server->RequestExclusive(status.get()), plat::S_OK);
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASRunning);
  pump();
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASDone);
  EXPECT_TRUE(status->result.toBool());

  auto again = plat::makeObject<StatusDouble>();
  ASSERT_EQ(server->RequestExclusive(again.get()), plat::S_OK);
  EXPECT_EQ(again->error, "Exclusive Communication already granted");
  EXPECT_FALSE(again->result.toBool());
  EXPECT_EQ(again->status, SdkTypeCatalog::sdkASDone);

  ASSERT_EQ(server->Detach(), plat::S_OK);
  EXPECT_TRUE(commClient->calls.empty()) << "dropped before the shutdown";
  pump();
  EXPECT_EQ(ChannelClientProbe::ExclusiveUser(*client), "");
  EXPECT_TRUE(traced("Exclusive released from"));
}

TEST_F(SdkServerTest, ShutDownServerRefusesWithItsTexts) {
  client->CommunicationDTM(nullptr);
  EXPECT_EQ(commClient->calls, (std::vector<std::string>{"PrepareToReleaseCommServer"}));
  ASSERT_EQ(server->AsynchronousTransaction(status.get(), protocol.get()), plat::S_OK);
  EXPECT_EQ(status->error, "Job could not be created!");
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASError);
  auto exclusive = plat::makeObject<StatusDouble>();
  ASSERT_EQ(server->RequestExclusive(exclusive.get()), plat::S_OK);
  EXPECT_EQ(exclusive->error, "No connection to communication object!");
  EXPECT_FALSE(exclusive->result.toBool());
  EXPECT_EQ(exclusive->status, SdkTypeCatalog::sdkASError);
  EXPECT_EQ(ChannelClientProbe::QueuedJobCount(*client), 0u);
}

TEST_F(SdkServerTest, TransactionsNeedAConnectionAndAProtocolRecord) {
  EXPECT_EQ(server->AsynchronousTransaction(nullptr, protocol.get()), plat::E_POINTER);
  ASSERT_EQ(server->AsynchronousTransaction(status.get(), nullptr), plat::S_OK);
  EXPECT_EQ(status->error, "Job could not be created!");
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASError);

  // Without a communication reference the record counts as wrong.
  ASSERT_EQ(client->OnConnectResponse("c9", kHead + "</FDT>"), plat::S_OK);
  pump();
  auto second = plat::makeObject<StatusDouble>();
  ASSERT_EQ(server->AsynchronousTransaction(second.get(), protocol.get()), plat::S_OK);
  EXPECT_EQ(second->status, SdkTypeCatalog::sdkASError);
  EXPECT_TRUE(parent->requests.empty());
}
