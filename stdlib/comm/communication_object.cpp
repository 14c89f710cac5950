// The request record: its bytes and reply through the item codec, time-outs.
#include "stdlib/comm/communication_object.h"

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "stdlib/infra/resource_text.h"

namespace VXRHCRVH__000Vav {
namespace {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

constexpr std::int32_t kTextTooShort = 1012;

std::int32_t clockTicks() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(plat::currentClock().ticks()));
}

bool isSecretItemList(_CDataItemList* list) {
  if (!list) return false;
  const std::int32_t n = list->Count();
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = list->Item(Variant(i));
    if (!item || item->Kind() != dddiTDefinition) continue;
    // The kind is looked at in place where the type is made: the item's variable keeps its type
    // shared with the stored variable.
    std::int32_t kind = -1;
    std::int32_t size = 0;
    if (ComPtr<_CVariable> v = item->Variable()) kind = HartItemCodec::variableKind(v.get(), size);
    if (isSecretVariable(kind, HartItemCodec::itemName(item.get()))) return true;
  }
  return false;
}

}  // namespace

bool transactionCarriesSecret(_CTransaction* t) {
  bool secret = false;
  plat::ignoreErrors([&] {
    if (t) secret = isSecretItemList(t->Request().get()) || isSecretItemList(t->Reply().get());
  });
  return secret;
}

CCommunicationObject::~CCommunicationObject() {
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDComponents> m = components.get();
    if (m && TransactionDef) {
      if (ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI())
        gui->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished,
                        Variant::dispatch(ComPtr<plat::Unknown>(TransactionDef)));
    }
    TransactionDef = nullptr;
  });
  LockObject.reset();
  plat::ignoreErrors([&] {
    if (!plat::FindWindowEx(0, 0, {}, kResponseMonitorWindow)) return;
    auto monitor = plat::createObject<plat::Unknown>(kResponseMonitorProgId);
    plat::invokeByName(monitor.get(), "DeleteEntry", plat::DISPATCH_METHOD, {Variant(m_InvokeID)});
  });
  components.reset();
}

void CCommunicationObject::stamp() {
  ResponseData = std::make_unique<HartStream>();
  RequestData = std::make_unique<HartStream>();
  LockObject.reset();
  finished_ = false;
  TimeStamp = clockTicks();
  StartTime = plat::currentClock().now();
}

void CCommunicationObject::InitializeSync(VXRHartComps::IDDComponents* nComponents,
                                          std::string_view nInvokeID, std::int32_t nKind,
                                          std::int16_t nNumber, _CTransaction* nTransaction) {
  stamp();
  m_IsAsync = false;
  m_InvokeID = nInvokeID;
  number = nNumber;
  Kind = nKind;
  components = nComponents;
  Transaction = nTransaction;
}

void CCommunicationObject::InitializeASync(VXRHartComps::IDDComponents* nComponents,
                                           std::string_view nInvokeID, std::int32_t nKind,
                                           _CTransactionDef* nTransactionDef) {
  stamp();
  m_IsAsync = true;
  m_InvokeID = nInvokeID;
  Kind = nKind;
  components = nComponents;
  TransactionDef = nTransactionDef;
  number = nTransactionDef->Command()->Number();
}

bool CCommunicationObject::IsTimeOut(std::int32_t TimeOutMS, bool, bool) {
  if (TimeStamp == 0 || TimedOut) return TimedOut;
  ComPtr<plat::Unknown> monitor;
  bool overdue = false;
  if (plat::FindWindowEx(0, 0, {}, kResponseMonitorWindow)) {
    plat::ignoreErrors(
        [&] { monitor = plat::createObject<plat::Unknown>(kResponseMonitorProgId); });
  } else {
    // Elapsed on the wrapping 32-bit counter: a wrap between stamp and now still counts.
    const std::uint32_t elapsed =
        static_cast<std::uint32_t>(clockTicks()) - static_cast<std::uint32_t>(TimeStamp);
    if (TimeOutMS >= 0 && elapsed > static_cast<std::uint32_t>(TimeOutMS)) {
      overdue = true;
      plat::ignoreErrors(
          [&] { monitor = plat::createObject<plat::Unknown>(kResponseMonitorProgId); });
    }
  }
  if (!monitor) {
    // No monitor: a request older than the time-out is a device that does not answer.
    if (overdue) SetTimeOut(true);
    return overdue;
  }
  const char* kind = Kind == crkTransaction ? (TransactionDef ? "ASyncTrans" : "SyncTrans")
                     : Kind == crkConnect   ? "Connect"
                                            : "Disconnect";
  bool alive = false;
  plat::ignoreErrors([&] {
    alive = plat::invokeByName(monitor.get(), "CheckEntry", plat::DISPATCH_METHOD,
                               {Variant(m_InvokeID), Variant(kind), plat::Variant::date(StartTime)})
                .toBool();
  });
  if (alive) return false;
  SetTimeOut(true);
  return true;
}

void CCommunicationObject::SetTimeOut(bool Verbatime) {
  TimedOut = true;
  finished_ = true;
  if (!Verbatime || !components.get()) return;
  plat::ignoreErrors([&] {
    const std::string text = timeoutText();
    if (!text.empty()) ShowCommunicationWarning(text);
  });
}

std::string CCommunicationObject::timeoutText() const {
  if (Kind == crkConnect) return "ConnectRequest " + m_InvokeID + " timed out!";
  if (Kind == crkDisconnect) return "DisconnectRequest " + m_InvokeID + " timed out!";
  std::int32_t tno = 0;
  if (Transaction)
    tno = Transaction->TNo();
  else if (TransactionDef)
    tno = TransactionDef->Number();
  else
    return {};
  return "Transaction " + m_InvokeID + ":C" + std::to_string(number) + "T" + std::to_string(tno) +
         " timed out!";
}

void CCommunicationObject::ShowCommunicationWarning(const std::string& text) {
  ComPtr<VXRHartComps::IDDComponents> m = components.get();
  ComPtr<VXRHartComps::IDDDTMGUI> gui = m ? m->DDGUI() : nullptr;
  if (!gui) return;
  std::int32_t id = 0;
  plat::ignoreErrors([&] {
    gui->ShowUserMessage(id, VXRHartComps::ddmiCritical, "Communication Warning", text, "", -1);
  });
  plat::ignoreErrors([&] {
    if (auto tracer = gui->TraceObject()) tracer->TraceText(-100, text);
  });
}

bool CCommunicationObject::ItemFault(std::int32_t textId, bool critical, std::string_view name) {
  if (ComParent) ComParent->ReportDDLError(textId, critical ? 2 : 1, name);
  return false;
}

std::string CCommunicationObject::ReplyTooShort() {
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDComponents> m = components.get();
    ComPtr<VXRHartComps::IDDCommWrapper> comm = m ? m->HARTComm() : nullptr;
    if (comm && comm->LastStatus().at(0) == 0) comm->LastResult(VXRHartComps::BI_ERROR);
  });
  return StdCodeLibCompat::ResStringVar(kTextTooShort).toText();
}

ComPtr<VXRHartComps::IDDWorkerDB> CCommunicationObject::WorkerDB() {
  ComPtr<VXRHartComps::IDDComponents> m = components.get();
  return m ? m->DDWorkerDB() : nullptr;
}

void CCommunicationObject::BuildRequestData() {
  if (Transaction) BuildData(Transaction->Request().get(), *RequestData);
}

void CCommunicationObject::BuildReplyData() {
  ResponseData->Length(0);
  if (Transaction) BuildData(Transaction->Reply().get(), *ResponseData);
}

void CCommunicationObject::BuildData(_CDataItemList* items, HartStream& target) {
  const HartStream s =
      HartItemCodec::encodeItems(HartItemCodec::kChannelOptions, *this, items, number);
  if (s.Length() > 0) target.HexString(0, s.HexString(0, -1));
}

bool CCommunicationObject::ReadReply() {
  if (!Transaction) return true;
  ComPtr<_CDataItemList> items = Transaction->Reply();
  // Decoded from the response stream itself, held for the decoding, rather than from a stream
  // of its own filled with the response's bytes: the decoding only reads it.
  const HartStream s = *ResponseData;
  return HartItemCodec::decodeItems(HartItemCodec::kChannelOptions, *this, items.get(), number,
                                    s) != HartItemCodec::DecodeEnd::TooShort;
}

}  // namespace VXRHCRVH__000Vav
