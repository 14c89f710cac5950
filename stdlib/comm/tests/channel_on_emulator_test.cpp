// The channel client in front of the stand-in frame's parent channel and an emulated device:
// the wrapper's and an SDK module's requests share the channel and come back to each.
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/comm/tests/channel_fixture.h"
#include "testing/channel_client_probe.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/emulated_line.h"

using namespace channel_tests;
using testing_support::EmulatedLine;

namespace {

using VXRHCRVH__000Vav::ChannelClientProbe;

using VXRHCRVH__000Vav::CommWrapperProbe;

const std::string kConnect = kHead +
                             "<ConnectRequest fdt:tag=\"TT-101\"><ShortAddress "
                             "shortAddress=\"0\"/></ConnectRequest></FDT>";

std::string commandZero(std::string_view reference) {
  return kHead + "<DataExchangeRequest commandNumber=\"0\" communicationReference=\"" +
         std::string(reference) + "\"/></FDT>";
}

}  // namespace

TEST_F(ChannelTest, WrapperAndModuleShareTheEmulatedChannel) {
  EmulatedLine line;
  requestMode(VXRHCRVH__000Vav::rmAsyncSerial);
  client = plat::makeObject<clsFDTComm>();
  client->CommunicationDTM(line.channel.get());
  FDT::FdtBool ok = 0;
  ASSERT_EQ(client->ConnectRequest(wrapper.get(), "c1", "", kConnect, &ok), plat::S_OK);
  plat::pumpMessagesFor(1000);
  ASSERT_EQ(wrapper->calls(), (std::vector<std::string>{"OnConnectResponse c1"}))
      << line.channel->lastRefusal();
  const std::string reference = client->CommunicationReference();
  ASSERT_FALSE(reference.empty());

  ComPtr<SdkTypeCatalog::ISDKCommServer> server;
  ASSERT_EQ(client->CreateCommServer(server.put()), plat::S_OK);
  auto status = plat::makeObject<StatusDouble>();
  auto protocol = plat::makeObject<ProtocolDouble>();
  protocol->command = 0;
  EXPECT_TRUE(transaction("t1", commandZero(reference)));
  ASSERT_EQ(server->AsynchronousTransaction(status.get(), protocol.get()), plat::S_OK);
  plat::pumpMessagesFor(1000);

  ASSERT_EQ(wrapper->calls(),
            (std::vector<std::string>{"OnConnectResponse c1", "OnTransactionResponse t1"}));
  EXPECT_NE(wrapper->received[1].document.find("<fdt:CommunicationData byteArray=\"FE37E2"),
            std::string::npos)
      << wrapper->received[1].document;
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASDone);
  EXPECT_EQ(hexOf(protocol->reply).substr(0, 8), "FE 37 E2");
  EXPECT_EQ(protocol->status, 0);
  EXPECT_EQ(line.device.transcript().size(), 3u) << "identity, then one request each";
  EXPECT_GT(stored("__VXR__STAT_TRANS_DURATION_AVERAGE").toR8(), 0.0);
  ASSERT_EQ(server->Detach(), plat::S_OK);
  client->CommunicationDTM(nullptr);
}

// The library's wrapper on the channel client: the connect request hands the business object
// the client as its sink, a synchronous command goes out and comes back through the client,
// and the wrapper's end of the request drops its job there.
TEST_F(ChannelTest, WrapperCommandsTravelThroughTheClient) {
  EmulatedLine line;
  requestMode(VXRHCRVH__000Vav::rmAsyncSerial);
  auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
  model->kernel(kernel);
  // The wrapper keeps its online state in its host variable.
  auto state = VXRHartTypes::create<VXRHartTypes::_CVariable>();
  auto stateDef = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  stateDef->Initialize("__VXR__DTMOnlineState", VXRHartTypes::ddoKVariableDef);
  state->Definition(stateDef.get());
  state->TypeInfo()->Kind(VXRHartTypes::ddvTInt);
  db->AddObject(state->MakeObject().get());
  kernel->variable("__VXR__DTMOnlineState", state);
  auto real = plat::makeObject<VXRHCRVH__000Vav::CDDCommWrapper>();
  real->ComponentModel(model.get());
  real->FDTModelProvider(businessObject.get());
  // The wrapper makes its own channel client on the frame's channel.
  real->FDTCommunication(line.channel.get());
  client = static_cast<clsFDTComm*>(real->FDTCommunication().get());

  FDT::FdtBool ok = 0;
  ASSERT_EQ(client->ConnectRequest(real.get(), "c1", "", kConnect, &ok), plat::S_OK);
  EXPECT_EQ(businessObject->commEventSink().get(),
            static_cast<FDT::IFdtCommunicationEvents*>(client.get()));
  plat::pumpMessagesFor(1000);
  ASSERT_FALSE(client->CommunicationReference().empty()) << line.channel->lastRefusal();
  CommWrapperProbe::CommunicationReference(*real, client->CommunicationReference());
  line.device.clearTranscript();
  tracer()->clear();

  auto transaction = VXRHartTypes::create<VXRHartTypes::_CTransaction>();
  transaction->Request(VXRHartTypes::create<VXRHartTypes::_CDataItemList>().get());
  transaction->Reply(VXRHartTypes::create<VXRHartTypes::_CDataItemList>().get());
  EXPECT_TRUE(real->ExecuteCommand(0, transaction.get()));
  EXPECT_EQ(real->LastResult(), VXRHartComps::BI_SUCCESS);
  ASSERT_EQ(line.device.transcript().size(), 1u);
  EXPECT_EQ(line.device.transcript()[0].command, 0);
  EXPECT_TRUE(traced("DeleteJob called"));
  EXPECT_FALSE(ChannelClientProbe::PendingJob(*client));

  real->FDTCommunication(nullptr);
  client->CommunicationDTM(nullptr);
  businessObject->CommEventSink(nullptr);
  client = nullptr;
  real->FDTModelProvider(nullptr);
  real->ComponentModel(nullptr);
  model->kernel(nullptr);
}
