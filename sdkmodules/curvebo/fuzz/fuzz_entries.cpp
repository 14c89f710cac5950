#include "sdkmodules/curvebo/fuzz/fuzz_entries.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "sdkmodules/curvebo/src/curve_replies.h"
#include "sdkmodules/curvebo/src/hart_transaction.h"
#include "sdkmodules/curvebo/src/modules_config.h"

namespace TKCRVCOMMONBOHART::fuzz {

namespace {

namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

void require(bool holds) {
  if (!holds) std::abort();
}

std::size_t pointsIn(const Variant* v) { return v && v->isArray() ? v->array().size() : 0; }

// A client that checks what it is told against the reply it came from.
class CheckingClient final : public plat::Implements<TKCRVCOMMONBOLibrary::ITKCRVBOCallback> {
 public:
  std::size_t replySize = 0;
  std::size_t echoPoints = 0, rejectionPoints = 0, ends = 0;
  HRESULT OnGetCurveData(Variant* v) override {
    require(pointsIn(v) >= 1 && pointsIn(v) <= replySize);
    echoPoints += pointsIn(v);
    return plat::S_OK;
  }
  HRESULT OnGetRJData(Variant* v) override {
    require(pointsIn(v) >= 1 && pointsIn(v) <= replySize);
    rejectionPoints += pointsIn(v);
    return plat::S_OK;
  }
  HRESULT OnGetSummaryData(Variant* v) override {
    require(v && v->isArray());
    return plat::S_OK;
  }
  HRESULT OnDataFinished() override { return end(); }
  HRESULT OnDataRefreshed() override { return end(); }
  HRESULT OnErrorInfo(const Variant& v) override {
    require(v.vt() == plat::VT_I4);
    return plat::S_OK;
  }
  HRESULT OnProgress(const Variant&, const Variant& percent) override {
    require(percent.vt() == plat::VT_UI1);
    return plat::S_OK;
  }
  HRESULT OnUnitsChanged(TKCRVCOMMONBOLibrary::enumHARTUnits) override { return plat::S_OK; }
  HRESULT OnGetVariable(std::string_view, const Variant&, std::string_view, const Variant&,
                        const Variant&) override {
    return plat::S_OK;
  }
  HRESULT OnInvalidVariable(std::string_view) override { return plat::S_OK; }
  HRESULT OnMeasTypeChanged(std::int32_t) override { return plat::S_OK; }
  HRESULT OnGetEnumItems(std::string_view, const Variant&) override { return plat::S_OK; }
  HRESULT OnGetUnit(std::string_view, std::string_view) override { return plat::S_OK; }
  HRESULT OnGetValue(std::string_view, const Variant&) override { return plat::S_OK; }

 private:
  HRESULT end() {
    ++ends;
    return plat::S_OK;
  }
};

// A server that grants exclusive access and answers every request inside the call with the same
// reply, up to a limit; a request past it stays unanswered.
class AnsweringServer final : public plat::Implements<sdk::ISDKCommServer> {
 public:
  std::vector<std::uint8_t> reply;
  std::int32_t status = 0;
  int requests = 0;
  HRESULT Attach(sdk::ISDKCommClient*) override { return plat::S_OK; }
  HRESULT RequestExclusive(sdk::ISDKAsyncStatus* s) override {
    s->put_Result(Variant(true));
    s->put_Status(sdk::sdkASDone);
    return plat::S_OK;
  }
  HRESULT ReleaseExclusive() override { return plat::S_OK; }
  HRESULT OnPreparedToReleaseCommServer() override { return plat::S_OK; }
  HRESULT Detach() override { return plat::S_OK; }
  HRESULT SynchronousTransaction(sdk::ISDKAsyncStatus*, sdk::ISDKHProtocol*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT AsynchronousTransaction(sdk::ISDKAsyncStatus* s, sdk::ISDKHProtocol* p) override {
    s->put_Status(sdk::sdkASRunning);
    if (++requests > 300) return plat::S_OK;
    p->put_ReplyData(Variant::bytes(reply.data(), reply.size()));
    p->put_Status(status);
    s->put_Result(Variant(true));
    s->put_Status(sdk::sdkASDone);
    return plat::S_OK;
  }
};

class ServingManager final : public plat::Implements<sdk::ISDKManager> {
 public:
  plat::ComPtr<AnsweringServer> server = plat::makeObject<AnsweringServer>();
  HRESULT RequestModule(sdk::typeSDKModuleIdentifier, sdk::ISDKAsyncStatus*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT DestroyModule(sdk::typeSDKModuleIdentifier, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT get_DDInformation(sdk::ISDKDDInformation**) override { return plat::E_NOTIMPL; }
  HRESULT GetObjectID(sdk::enumSDKAccessType, std::string_view, sdk::ISDKDDObjectID**) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetObjectObserver(sdk::ISDKDDObjectID*, sdk::ISDKObjectObserver**) override {
    return plat::E_NOTIMPL;
  }
  HRESULT CreateCommunicationObject(sdk::ISDKCommServer** result) override {
    *result = plat::ComPtr<sdk::ISDKCommServer>(server.get()).detach();
    return plat::S_OK;
  }
  HRESULT get_DDProcessing(sdk::ISDKDDProcessing**) override { return plat::E_NOTIMPL; }
};

class CountingOwner final : public ReadOwner {
 public:
  int ended = 0;
  void readEnded(bool) override { ++ended; }
};

// A summary of a word of points at 0 and a byte of rejection points at 2.
ModulesConfig defaultRecord() {
  ModulesConfig r;
  r.kind = ConfigKind::Hart;
  r.readCurveSummary = 199;
  r.readCurveData = 226;
  r.entries = {{0, 2}, {2, 1}};
  r.hasRejectionPoints = true;
  r.rejectionPointsAt = 2;
  return r;
}

}  // namespace

void readConfiguration(const std::uint8_t* data, std::size_t size) {
  ModulesConfigDocument doc;
  if (!doc.loadText(std::string_view(reinterpret_cast<const char*>(data), size))) return;
  ModulesConfig record;
  doc.read(record);
  for (std::string_view name :
       {"UnitsVariable", "LevelRangeVariable", "ProbeLengthVariable", "DigitalValueVariable",
        "DigitalUnitVariable", "PrimaryVariableCodeVariable"})
    doc.firstText(name);
}

void takeReplies(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  const std::int32_t status = data[0];
  const std::uint8_t flags = data[1];
  const std::size_t textSize = std::min<std::size_t>(data[2] << 8 | data[3], size - 4);
  const std::string_view text(reinterpret_cast<const char*>(data + 4), textSize);
  const std::span<const std::uint8_t> reply(data + 4 + textSize, size - 4 - textSize);

  auto record = std::make_shared<ModulesConfig>(defaultRecord());
  ModulesConfigDocument doc;
  if (textSize > 0 && doc.loadText(text)) {
    ModulesConfig read;
    if (doc.read(read)) *record = read;
  }
  const bool target = flags & 1;
  const ReadRules& rules = flags & 2 ? kRadarReadRules : kCommonReadRules;
  for (const ReadRules* r : {&kCommonReadRules, &kRadarReadRules})
    if (const auto s = takeSummary(*record, reply, target, *r))
      require(s->values.size() == record->entries.size());

  auto manager = plat::makeObject<ServingManager>();
  manager->server->reply.assign(reply.begin(), reply.end());
  manager->server->status = status;
  auto client = plat::makeObject<CheckingClient>();
  client->replySize = reply.size();
  CountingOwner owner;
  auto transaction = std::make_shared<HartTransaction>(
      &owner, plat::ComPtr<CurveClient>(client.get()),
      plat::ComPtr<sdk::ISDKManager>(manager.get()), record, rules);
  transaction->targetRejection = target;
  transaction->cyclic = flags & 8;
  if (flags & 4) {
    transaction->start = 100;
    transaction->length = 50;
  }
  transaction->event(TransactionEvent::Connect);
  transaction->event(TransactionEvent::StartRead);
  if (owner.ended == 0) transaction->event(TransactionEvent::Abort);
  require(owner.ended == 1 && client->ends == 1);
  require(transaction->attempts() <= 4);
  // Never more points than the summary announced (a partial read: than it asked for).
  std::size_t echoEnd = 50, rejectionEnd = 0;
  if (const auto s = takeSummary(*record, reply, target, rules)) {
    if (!(flags & 4)) echoEnd = s->curveEnd;
    rejectionEnd = s->rejectionEnd;
  }
  require(client->echoPoints <= echoEnd);
  require(client->rejectionPoints <= rejectionEnd);
  transaction->event(TransactionEvent::Disconnect);
}

}  // namespace TKCRVCOMMONBOHART::fuzz
