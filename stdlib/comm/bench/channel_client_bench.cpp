// CPU per transaction through the serial request method: the wrapper's request queued and
// sent to the parent channel on its signal, the frame's response queued and forwarded to the
// wrapper on its own. The parent channel and the wrapper do nothing with what they get.
#include <benchmark/benchmark.h>

#include <string>

#include "interfaces/library/fdt_callbacks.h"
#include "platform/win/win.h"
#include "stdlib/comm/fdt_comm.h"
#include "testing/channel_client_probe.h"

namespace {

using VXRHCRVH__000Vav::ChannelClientProbe;

using plat::ComPtr;

class QuietParent final : public plat::Implements<FDT::IFdtCommunication> {
 public:
  plat::HRESULT Abort(std::string_view) override { return plat::S_OK; }
  plat::HRESULT ConnectRequest(FDT::IFdtCommunicationEvents*, std::string_view, std::string_view,
                               std::string_view, FDT::FdtBool* result) override {
    return accept(result);
  }
  plat::HRESULT DisconnectRequest(std::string_view, std::string_view,
                                  FDT::FdtBool* result) override {
    return accept(result);
  }
  plat::HRESULT TransactionRequest(std::string_view, std::string_view,
                                   FDT::FdtBool* result) override {
    ++sent;
    return accept(result);
  }
  plat::HRESULT GetSupportedProtocols(plat::Variant*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SequenceBegin(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SequenceEnd(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SequenceStart(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }

  std::int64_t sent = 0;

 private:
  static plat::HRESULT accept(FDT::FdtBool* result) {
    *result = -1;
    return plat::S_OK;
  }
};

class QuietWrapper final
    : public plat::Implements<FDT::IFdtCommunicationEvents, VXRHCRVH__000Vav::_CDDCommWrapper> {
 public:
  plat::HRESULT OnAbort(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnConnectResponse(std::string_view, std::string_view) override {
    return plat::S_OK;
  }
  plat::HRESULT OnDisconnectResponse(std::string_view, std::string_view) override {
    return plat::S_OK;
  }
  plat::HRESULT OnTransactionResponse(std::string_view, std::string_view) override {
    ++answered;
    return plat::S_OK;
  }
  bool IsSyncCommandInProgress(std::string_view) override { return false; }
  bool CarriesSecret(std::string_view) override { return false; }
  std::int16_t CommandsInProgressCount() override { return 0; }
  bool IsTransactionInProgress(VXRHartTypes::_CTransactionDef*) override { return false; }
  void SDKManager(plat::Unknown*) override {}
  void SetCommunicationEventsSink(FDT::IFdtCommunicationEvents*) override {}
  ComPtr<FDT::IFdtCommunicationEvents> ModelProviderEvents() override { return nullptr; }

  std::int64_t answered = 0;
};

constexpr std::string_view kRequest =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><DataExchangeRequest commandNumber=\"3\" "
    "communicationReference=\"HART1\"><fdt:CommunicationData byteArray=\"\"/>"
    "</DataExchangeRequest></FDT>";
constexpr std::string_view kResponse =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><DataExchangeResponse "
    "communicationReference=\"HART1\"><Status deviceStatus=\"0\"><CommandResponse value=\"0\"/>"
    "</Status><fdt:CommunicationData byteArray=\"40A000003F8000004120000042C80000\"/>"
    "</DataExchangeResponse></FDT>";

void pump() {
  while (plat::DoEvents() > 0) {
  }
}

void BM_SerialTransactionRequestResponseForward(benchmark::State& state) {
  auto client = plat::makeObject<VXRHCRVH__000Vav::clsFDTComm>();
  auto parent = plat::makeObject<QuietParent>();
  auto wrapper = plat::makeObject<QuietWrapper>();
  if (ChannelClientProbe::RequestMethod(*client) != VXRHCRVH__000Vav::rmAsyncSerial) {
    state.SkipWithError("the registry names another request method");
    return;
  }
  client->CommunicationDTM(parent.get());
  FDT::FdtBool ok = 0;
  client->ConnectRequest(wrapper.get(), "connect", "", "<connect/>", &ok);
  pump();
  client->OnConnectResponse("connect", "");
  pump();
  std::int64_t n = 0;
  std::string id;
  for (auto _ : state) {
    id = "5C1E0B7A-0000-4000-8000-" + std::to_string(1000000000000 + n++);
    client->TransactionRequest(id, kRequest, &ok);
    pump();
    client->OnTransactionResponse(id, kResponse);
    pump();
  }
  if (wrapper->answered != n + 0 || parent->sent != n)
    state.SkipWithError("a transaction was lost");
  state.SetItemsProcessed(n);
  client->CommunicationDTM(nullptr);
}
BENCHMARK(BM_SerialTransactionRequestResponseForward);

}  // namespace
