// The channel client between test doubles: a communication wrapper that records the responses
// it receives, a parent channel that records the requests and answers as scripted (the test
// plays the frame and calls the responses), the business-object double and an online component
// model with the library's worker database and a scripted GUI manager, whose tracer records
// the channel client's traces.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/library/fdt_callbacks.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "stdlib/comm/fdt_comm.h"
#include "stdlib/comm/sdk_comm_server.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/registry_values.h"

namespace channel_tests {

using plat::ComPtr;
using VXRHCRVH__000Vav::clsFDTComm;
using VXRHCRVH__000Vav::clsFdtCommJob;
using VXRHCRVH__000Vav::JobRef;

// One call received, as "<member> <invokeId>" with its document apart.
struct Received {
  std::string call;
  std::string document;
};

// The communication wrapper as the channel client sees it.
class WrapperDouble final
    : public plat::Implements<FDT::IFdtCommunicationEvents, VXRHCRVH__000Vav::_CDDCommWrapper,
                              VXRHCRVH__000Vav::IFDTCommWrapper> {
 public:
  std::vector<Received> received;
  std::set<std::string> synchronous, secret;
  ComPtr<testing_support::BusinessObjectDouble> businessObject;

  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    for (const auto& r : received) out.push_back(r.call);
    return out;
  }

  plat::HRESULT OnAbort(std::string_view reference) override {
    return add("OnAbort", reference, "");
  }
  plat::HRESULT OnConnectResponse(std::string_view id, std::string_view doc) override {
    return add("OnConnectResponse", id, doc);
  }
  plat::HRESULT OnDisconnectResponse(std::string_view id, std::string_view doc) override {
    return add("OnDisconnectResponse", id, doc);
  }
  plat::HRESULT OnTransactionResponse(std::string_view id, std::string_view doc) override {
    return add("OnTransactionResponse", id, doc);
  }

  bool IsSyncCommandInProgress(std::string_view id) override {
    return synchronous.count(std::string(id)) != 0;
  }
  bool CarriesSecret(std::string_view id) override { return secret.count(std::string(id)) != 0; }
  std::int16_t CommandsInProgressCount() override { return 0; }
  bool IsTransactionInProgress(VXRHartTypes::_CTransactionDef*) override { return false; }
  void SDKManager(plat::Unknown*) override {}
  void SetCommunicationEventsSink(FDT::IFdtCommunicationEvents* sink) override {
    if (businessObject) businessObject->CommEventSink(sink);
  }
  ComPtr<FDT::IFdtCommunicationEvents> ModelProviderEvents() override {
    return plat::query<FDT::IFdtCommunicationEvents>(
        static_cast<VXRHCRVH__000Vav::IFdtModelProvider*>(businessObject.get()));
  }

  std::string CommunicationMenu() override { return {}; }
  void CommunicationMenu(std::string_view) override {}
  ComPtr<FDT::IFdtCommunication> FDTCommunication() override { return nullptr; }
  void FDTCommunication(FDT::IFdtCommunication*) override {}
  ComPtr<FDT::IFdtContainer> FDTContainer() override { return nullptr; }
  void FDTContainer(FDT::IFdtContainer*) override {}
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> FDTModelProvider() override { return businessObject; }
  void FDTModelProvider(VXRHCRVH__000Vav::IFdtModelProvider*) override {}
  bool Connect() override { return false; }
  bool IsConnecting() override { return false; }
  bool CheckConnection() override { return false; }
  bool DisConnect() override { return false; }

 private:
  plat::HRESULT add(std::string_view member, std::string_view id, std::string_view doc) {
    received.push_back({std::string(member) + " " + std::string(id), std::string(doc)});
    return plat::S_OK;
  }
};

// The frame's parent channel: records each request ("Connect c1", "Transaction t1" ...) and
// answers True unless the test scripted False or an error for the next requests.
class ParentDouble final : public plat::Implements<FDT::IFdtCommunication> {
 public:
  enum class Answer { Accept, Refuse, Raise };
  std::vector<std::string> requests;
  std::vector<std::string> documents;
  std::deque<Answer> script;
  ComPtr<FDT::IFdtCommunicationEvents> lastCallback;
  std::function<void()> onRequest;  // runs inside each request member

  plat::HRESULT Abort(std::string_view) override { return plat::S_OK; }
  plat::HRESULT ConnectRequest(FDT::IFdtCommunicationEvents* callBack, std::string_view invokeId,
                               std::string_view, std::string_view frame,
                               FDT::FdtBool* result) override {
    lastCallback = callBack;
    return answer("Connect", invokeId, frame, result);
  }
  plat::HRESULT DisconnectRequest(std::string_view invokeId, std::string_view frame,
                                  FDT::FdtBool* result) override {
    return answer("Disconnect", invokeId, frame, result);
  }
  plat::HRESULT TransactionRequest(std::string_view invokeId, std::string_view frame,
                                   FDT::FdtBool* result) override {
    return answer("Transaction", invokeId, frame, result);
  }
  plat::HRESULT GetSupportedProtocols(plat::Variant*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SequenceBegin(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SequenceEnd(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }
  plat::HRESULT SequenceStart(std::string_view, FDT::FdtBool*) override { return plat::E_NOTIMPL; }

 private:
  plat::HRESULT answer(std::string_view kind, std::string_view id, std::string_view frame,
                       FDT::FdtBool* result) {
    requests.push_back(std::string(kind) + " " + std::string(id));
    documents.emplace_back(frame);
    if (onRequest) onRequest();
    Answer a = Answer::Accept;
    if (!script.empty()) {
      a = script.front();
      script.pop_front();
    }
    if (a == Answer::Raise) return plat::E_FAIL;
    *result = a == Answer::Accept ? FDT::FdtBool(-1) : FDT::FdtBool(0);
    return plat::S_OK;
  }
};

// Serves the thread's messages until none is left: every signal posted meanwhile is treated.
inline void pump() {
  for (int rounds = 0; rounds < 1000 && plat::DoEvents() > 0; ++rounds) {
  }
}

inline const std::string kHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

// A data-exchange response with its response code and reply bytes ("" leaves them out).
inline std::string exchangeResponse(int code, std::string_view bytes) {
  std::string doc = kHead + "<DataExchangeResponse communicationReference=\"HART1\"><Status " +
                    "deviceStatus=\"0\"><CommandResponse value=\"" + std::to_string(code) +
                    "\"/></Status>";
  if (!bytes.empty()) doc += "<fdt:CommunicationData byteArray=\"" + std::string(bytes) + "\"/>";
  return doc + "</DataExchangeResponse></FDT>";
}

inline std::string requestDocument(int command, std::string_view bytes = "0A") {
  return kHead + "<DataExchangeRequest commandNumber=\"" + std::to_string(command) +
         "\" communicationReference=\"HART1\"><fdt:CommunicationData byteArray=\"" +
         std::string(bytes) + "\"/></DataExchangeRequest></FDT>";
}

inline const std::string kConnectResponse =
    kHead +
    "<ConnectResponse fdt:tag=\"TT-101\" communicationReference=\"HART1\"><LongAddress "
    "manufacturerId=\"55\" deviceTypeId=\"226\" address1=\"10\" address2=\"11\" "
    "address3=\"12\"/><ShortAddress shortAddress=\"0\"/></ConnectResponse></FDT>";

// The status object of an SDK module's request.
class StatusDouble final : public plat::Implements<SdkTypeCatalog::ISDKAsyncStatus> {
 public:
  plat::Variant owner, worker, result;
  SdkTypeCatalog::enumSDKAsyncStatus status = SdkTypeCatalog::sdkASInitialized;
  std::string error;

  plat::HRESULT get_OwnerData(plat::Variant* v) override { return get(v, owner); }
  plat::HRESULT put_OwnerData(const plat::Variant& v) override { return put(owner, v); }
  plat::HRESULT get_Status(SdkTypeCatalog::enumSDKAsyncStatus* v) override {
    *v = status;
    return plat::S_OK;
  }
  plat::HRESULT put_Status(SdkTypeCatalog::enumSDKAsyncStatus v) override {
    status = v;
    return plat::S_OK;
  }
  plat::HRESULT get_ErrorInformation(std::string* v) override {
    *v = error;
    return plat::S_OK;
  }
  plat::HRESULT put_ErrorInformation(std::string_view v) override {
    error = v;
    return plat::S_OK;
  }
  plat::HRESULT get_WorkerData(plat::Variant* v) override { return get(v, worker); }
  plat::HRESULT put_WorkerData(const plat::Variant& v) override { return put(worker, v); }
  plat::HRESULT get_Result(plat::Variant* v) override { return get(v, result); }
  plat::HRESULT put_Result(const plat::Variant& v) override { return put(result, v); }

 private:
  static plat::HRESULT get(plat::Variant* out, const plat::Variant& v) {
    *out = v;
    return plat::S_OK;
  }
  static plat::HRESULT put(plat::Variant& to, const plat::Variant& v) {
    to = v;
    return plat::S_OK;
  }
};

// The record of one HART transaction of an SDK module.
class ProtocolDouble final : public plat::Implements<SdkTypeCatalog::ISDKHProtocol> {
 public:
  std::int32_t command = 0, status = -1, deviceStatus = -1;
  plat::Variant request, reply = plat::Variant("untouched"), errorCode = plat::Variant("untouched");

  plat::HRESULT get_Command(std::int32_t* v) override { return out(v, command); }
  plat::HRESULT put_Command(std::int32_t v) override { return in(command, v); }
  plat::HRESULT get_RequestData(plat::Variant* v) override { return out(v, request); }
  plat::HRESULT put_RequestData(const plat::Variant& v) override { return in(request, v); }
  plat::HRESULT get_ReplyData(plat::Variant* v) override { return out(v, reply); }
  plat::HRESULT put_ReplyData(const plat::Variant& v) override { return in(reply, v); }
  plat::HRESULT get_Status(std::int32_t* v) override { return out(v, status); }
  plat::HRESULT put_Status(std::int32_t v) override { return in(status, v); }
  plat::HRESULT get_ErrorCode(plat::Variant* v) override { return out(v, errorCode); }
  plat::HRESULT put_ErrorCode(const plat::Variant& v) override { return in(errorCode, v); }
  plat::HRESULT get_DeviceStatus(std::int32_t* v) override { return out(v, deviceStatus); }
  plat::HRESULT put_DeviceStatus(std::int32_t v) override { return in(deviceStatus, v); }

 private:
  template <class T>
  static plat::HRESULT out(T* to, const T& v) {
    *to = v;
    return plat::S_OK;
  }
  template <class T>
  static plat::HRESULT in(T& to, const T& v) {
    to = v;
    return plat::S_OK;
  }
};

// An SDK module's client of a communication server: records "PrepareToReleaseCommServer" and
// "ReleaseCommServer".
class CommClientDouble final : public plat::Implements<SdkTypeCatalog::ISDKCommClient> {
 public:
  std::vector<std::string> calls;
  plat::HRESULT OnExclusivePing(std::int16_t* alive) override {
    *alive = -1;
    return plat::S_OK;
  }
  plat::HRESULT PrepareToReleaseCommServer() override {
    calls.emplace_back("PrepareToReleaseCommServer");
    return plat::S_OK;
  }
  plat::HRESULT ReleaseCommServer() override {
    calls.emplace_back("ReleaseCommServer");
    return plat::S_OK;
  }
};

// The bytes of a byte array value as hexadecimal text ("0A 1B").
inline std::string hexOf(const plat::Variant& v) {
  std::string out;
  if (!v.isArray()) return "<no array>";
  const plat::SafeArray& a = v.array();
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint8_t b = a.bytes()[i];
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

inline plat::Variant bytes(std::initializer_list<std::uint8_t> b) {
  return plat::Variant::bytes(b.begin(), b.size());
}

class ChannelTest : public ::testing::Test {
 protected:
  static constexpr std::string_view kLibraryKey =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
  static constexpr std::string_view kFamilyFolder =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";

  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer", "LoomcastLib"});
  }

  ChannelTest() {
    requestMode(std::nullopt);
    wrapper->businessObject = businessObject;
    businessObject->onlineComponents(model);
    businessObject->schemaPath(schemaFolder());
    model->gui(gui);
    model->workerDB(db);
    for (const char* name :
         {"__VXR__STAT_LAST_TRANS_DURATION", "__VXR__STAT_TRANS_DURATION_AVERAGE"}) {
      auto v = VXRHartTypes::create<VXRHartTypes::_CVariable>();
      auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
      d->Initialize(name, VXRHartTypes::ddoKVariableDef);
      v->Definition(d.get());
      v->TypeInfo()->Kind(VXRHartTypes::ddvTDouble);
      v->Class()->ClassInfo(VXRHartTypes::ddvCLocal, true);
      db->AddObject(v->MakeObject().get());
    }
  }
  ~ChannelTest() override {
    if (client) client->CommunicationDTM(nullptr);
    businessObject->CommEventSink(nullptr);
    client = nullptr;
    pump();
    requestMode(std::nullopt);
  }

  static std::string schemaFolder() { return CHANNEL_TEST_SCHEMA_DIR; }

  // Sets "TransactionRequestMode" of the library key (nothing: removes it).
  static void requestMode(std::optional<std::int32_t> mode) {
    plat::RegKey& key = plat::registry().createKey(std::string(kLibraryKey));
    if (mode)
      testing_support::setDword(key, "TransactionRequestMode", static_cast<std::uint32_t>(*mode));
    else
      key.removeValue("TransactionRequestMode");
  }

  // A channel client bound as the wrapper binds it: parent channel, then the connect request.
  void bind(std::int32_t mode) {
    requestMode(mode);
    if (client) client->CommunicationDTM(nullptr);
    parent = plat::makeObject<ParentDouble>();
    businessObject->DtmState(VXRHCRVH__000Vav::dtmStateCommunicationSet);
    client = plat::makeObject<clsFDTComm>();
    client->CommunicationDTM(parent.get());
    FDT::FdtBool ok = 0;
    ASSERT_EQ(client->ConnectRequest(wrapper.get(), "c1", "", "<connect/>", &ok), plat::S_OK);
    pump();
    if (mode >= 0) {
      ASSERT_EQ(parent->requests, std::vector<std::string>{"Connect c1"})
          << ::testing::PrintToString(traces());
      respondConnect("c1");
    }
    parent->requests.clear();
    parent->documents.clear();
    wrapper->received.clear();
    tracer()->clear();
  }
  void respondConnect(std::string_view id) {
    ASSERT_EQ(client->OnConnectResponse(id, kConnectResponse), plat::S_OK);
    pump();
  }

  bool transaction(std::string_view id, std::string_view doc = "") {
    FDT::FdtBool ok = 0;
    EXPECT_EQ(
        client->TransactionRequest(id, doc.empty() ? requestDocument(3) : std::string(doc), &ok),
        plat::S_OK);
    return ok != 0;
  }
  void respond(std::string_view id, std::string_view doc = "") {
    EXPECT_EQ(client->OnTransactionResponse(
                  id, doc.empty() ? exchangeResponse(0, "01") : std::string(doc)),
              plat::S_OK);
  }

  testing_support::RecordingTracer* tracer() const { return gui->recordingTracer(); }
  // The channel client's trace texts of level 0 and -1, without the class prefix.
  std::vector<std::string> traces() const {
    std::vector<std::string> out;
    for (const auto& c : tracer()->calls())
      if (c.member == "TraceText") {
        std::string t = c.text;
        if (t.rfind("clsFdtComm::", 0) == 0) t.erase(0, 12);
        out.push_back((c.level == -1 ? "E " : "") + t);
      }
    return out;
  }
  bool traced(std::string_view text) const {
    for (const auto& t : traces())
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  plat::Variant stored(std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return db->ReadObject(d.get())->MakeVariable()->Value();
  }

  testing_support::ScopedManualClock clock_;
  ComPtr<testing_support::BusinessObjectDouble> businessObject =
      plat::makeObject<testing_support::BusinessObjectDouble>();
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  ComPtr<WrapperDouble> wrapper = plat::makeObject<WrapperDouble>();
  ComPtr<ParentDouble> parent = plat::makeObject<ParentDouble>();
  ComPtr<clsFDTComm> client;

  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace channel_tests
