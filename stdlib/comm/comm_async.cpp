// The asynchronous half of the communication wrapper: asynchronous commands, the response
// queue, the time-out tick and the exchange with the emulator program.
#include <random>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/infra/resource_text.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

namespace {

constexpr std::int32_t kUnrequestedText = 23003;
constexpr std::int32_t kResponseSignal = 1;

double nextRandom() {
  static thread_local std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

ComPtr<CommEmulatorApp::IInfoList> newWrapperInfoList() {
  ComPtr<CommEmulatorApp::IInfoList> list;
  plat::check(plat::createInstance(CommEmulatorApp::kInfoListClass, CommEmulatorApp::IInfoList::iid,
                                   list.putVoid()),
              "CDDCommWrapper");
  return list;
}

// Adds each variable of the list under its item's name.
void fillInfo(CommEmulatorApp::IInfoList* info, _CDataItemList* items) {
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    plat::ignoreErrors([&] {
      ComPtr<_CDataItem> item = items->Item(Variant(i));
      if (item->Kind() != dddiTDefinition) return;
      ComPtr<_CVariable> v = item->Variable();
      if (v) info->Add(item->Definition()->Name(), v->Value());
    });
  }
}

}  // namespace

ComPtr<_CTransaction> CDDCommWrapper::freshTransaction(_CTransactionDef* def) {
  return def->Command()->Transactions()->FindItem(def->Number());
}

bool CDDCommWrapper::AsyncExecuteCommand(_CTransactionDef* Trans) {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m_FDTCommunication || m_Emulate) {
    ComPtr<_CTransaction> t = freshTransaction(Trans);
    ComPtr<_CDataItemList> reply = t->Reply();
    const std::int32_t n = reply ? reply->Count() : 0;
    for (std::int32_t i = 1; i <= n; ++i) {
      ComPtr<_CDataItem> item = reply->Item(Variant(i));
      if (item->Kind() != dddiTDefinition) continue;
      if (ComPtr<_CVariable> v = item->Variable()) v->Available(true);
    }
    Trans->Command()->Transactions()->Insert(t.get());
    m->DDKernel()->AsyncExecuteCommandEnd(Trans);
    if (auto gui = m->DDGUI())
      gui->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished,
                      Variant::dispatch(ComPtr<plat::Unknown>(Trans)));
    return false;
  }
  auto request = plat::makeObject<CCommunicationObject>();
  request->InitializeASync(m.get(), API32Helpers::NewGuidString(false), crkTransaction, Trans);
  request->ComParent = this;
  request->Transaction = freshTransaction(Trans);
  markSecret(request.get());
  SendRequest(request.get(), m_EmulatorMode == 1);
  return false;
}

plat::HRESULT CDDCommWrapper::OnTransactionResponse(std::string_view invokeId,
                                                    std::string_view response) {
  return plat::boundary([&] {
    for (const auto& entry : m_ResponseQueue)
      if (plat::equalsNoCaseAscii(entry.first, invokeId))
        plat::raiseError(457, "CDDCommWrapper", "This key is already associated with an element");
    m_ResponseQueue.emplace_back(std::string(invokeId), std::string(response));
    if (m_Asynchronizer) m_Asynchronizer->AddSignal(Variant(kResponseSignal));
  });
}

void CDDCommWrapper::SignalEvent(const Variant& id) {
  if (id.isNumeric() && id.toI4() == kResponseSignal) {
    if (m_ResponseQueue.empty()) return;
    auto [key, response] = std::move(m_ResponseQueue.front());
    m_ResponseQueue.erase(m_ResponseQueue.begin());
    HandleTransactionResponse(key, response);
    return;
  }
  const std::string key = id.toText();
  ComPtr<CCommunicationObject> request = findRequest(key);
  if (!request) return;
  request->Finished(true);
  if (request->TransactionDef) completeAsync(request.get());
}

void CDDCommWrapper::completeAsync(CCommunicationObject* request) {
  ComPtr<CCommunicationObject> keep(request);
  request->TransactionDef->Command()->Transactions()->Insert(request->Transaction.get());
  model()->DDKernel()->AsyncExecuteCommandEnd(request->TransactionDef.get());
  CommandsInProgressRemove(request->InvokeID());
}

void CDDCommWrapper::HandleTransactionResponse(const std::string& invokeId,
                                               std::string_view response) {
  ComPtr<CCommunicationObject> request = findRequest(invokeId);
  if (!request) {
    std::string text = StdCodeLibCompat::ResStringVar(kUnrequestedText).toText();
    text += invokeId;
    text += "\r\nResponse: ";
    text += CarriesSecret(invokeId) ? maskSecretBytes(response) : std::string(response);
    plat::ignoreErrors([&] {
      if (auto gui = model()->DDGUI())
        if (auto tracer = gui->TraceObject()) tracer->TraceText(-1, text);
    });
    return;
  }
  if (request->TransactionDef)
    plat::ignoreErrors(
        [&] { request->Transaction = freshTransaction(request->TransactionDef.get()); });
  if (_CTransaction* t = request->Transaction.get()) {
    if (!response.empty()) {
      ParseDataExchangeResponse(request.get(), response);
    } else {
      LastResult(VXRHartComps::BI_COMM_ERR);
      ComPtr<_CDataItemList> reply = t->Reply();
      const std::int32_t n = reply ? reply->Count() : 0;
      ComPtr<VXRHartComps::IDDWorkerDB> db;
      plat::ignoreErrors([&] {
        if (ComPtr<IFdtModelProvider> provider = m_ModelProvider.get())
          if (auto online = provider->OnlineComponentsObject()) db = online->DDWorkerDB();
      });
      if (!db) db = model()->DDWorkerDB();
      for (std::int32_t i = 3; i <= n; ++i) {
        ComPtr<_CDataItem> item = reply->Item(Variant(i));
        if (item->Kind() != dddiTDefinition) continue;
        ComPtr<_CVariable> v = item->Variable();
        if (!v) continue;
        v->ErrorCode(m_LastResult);
        v->ErrorText(kNotSentText);
        v->Available(true);
        // The request ends whatever the data set makes of the mark.
        if (db) plat::ignoreErrors([&] { db->WriteObject(v->MakeObject().get()); });
      }
    }
  }
  if (m_EmulatorMode > 1) {
    SendRequest(request.get(), true);
    return;
  }
  request->Finished(true);
  if (m_LastResult == VXRHartComps::BI_NO_DEVICE) deviceLost();
  if (request->TransactionDef) {
    completeAsync(request.get());
  } else if (response.empty()) {
    // A synchronous request that never went out: nobody waits for it any more.
    CommandsInProgressRemove(invokeId);
  }
}

bool CDDCommWrapper::HasKernel() {
  bool has = false;
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDComponents> m = model();
    has = m && m->DDKernel();
  });
  return has;
}

void CDDCommWrapper::TimerEvent() {
  if (m_TimerBusy) return;
  m_TimerBusy = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m_TimerBusy};
  if (!HasKernel()) return;
  const auto requests = m_CommandsInProgress;
  for (const auto& [key, request] : requests) {
    request->IsTimeOut(m_Timeout, true, true);
    if (!request->TimedOut) continue;
    requestTimedOut(request.get());
    // A disconnect given up ends as a failed one; that ends every request in progress.
    if (request->Kind == crkDisconnect) {
      endFailedDisconnect(key);
      return;
    }
    CommandsInProgressRemove(key);
    // A synchronous command decides after its last attempt.
    if (request->IsAsync()) deviceLost();
  }
}

void CDDCommWrapper::requestTimedOut(CCommunicationObject* request) {
  // A device that does not answer: no result of the request is a success.
  LastResult(VXRHartComps::BI_NO_DEVICE);
  plat::ignoreErrors([&] {
    ComPtr<_CTransaction> t = request->Transaction;
    if (request->TransactionDef) t = freshTransaction(request->TransactionDef.get());
    if (!t) return;
    MarkReplyVariables(t.get(), VXRHartComps::BI_NO_DEVICE, request->timeoutText());
    // No kernel completes an asynchronous command that timed out: the marks are stored here.
    if (!request->TransactionDef) return;
    ComPtr<VXRHartComps::IDDWorkerDB> db = model()->DDWorkerDB();
    ComPtr<_CDataItemList> reply = t->Reply();
    for (std::int32_t i = 3; i <= reply->Count(); ++i)
      plat::ignoreErrors([&] {
        ComPtr<_CDataItem> item = reply->Item(Variant(i));
        if (item->Kind() != dddiTDefinition || item->Index() || item->Info()) return;
        if (ComPtr<_CVariable> v = item->Variable()) db->WriteObject(v->MakeObject().get());
      });
  });
}

// ---- the emulator exchange ----------------------------------------------------------------------

void CDDCommWrapper::FillEmulatorData(CommEmulatorApp::CommunicationData* data,
                                      CCommunicationObject* request) {
  _CTransaction* t = request->Transaction.get();
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (m_EmulatorMode == 1 && t) {
    std::string language;
    plat::ignoreErrors([&] { language = m->DDGUI()->LanguageID(); });
    ComPtr<_CDataItemList> reply = t->Reply();
    const std::int32_t n = reply ? reply->Count() : 0;
    for (std::int32_t i = 1; i <= n; ++i) {
      ComPtr<_CDataItem> item = reply->Item(Variant(i));
      if (item->Kind() != dddiTDefinition) continue;
      ComPtr<_CVariable> v = item->Variable();
      if (!v || !v->Class() || !v->Class()->ClassInfo(ddvCDynamic)) continue;
      ComPtr<_CType> type = v->TypeInfo();
      const enumDDVariableType kind = type ? type->Kind() : ddvTUndefined;
      const double r = nextRandom();
      if (kind >= ddvTFloat && kind <= ddvTUnsigned) {
        std::string unit = v->VariableUnit();
        if (unit.empty()) unit = v->ConstantUnit();
        if (!unit.empty()) unit = StdCodeLibCompat::LangText(unit, Variant(language));
        const double value = v->Value().toR8();
        if (unit.find("mA") != std::string::npos && unit.find('%') == std::string::npos) {
          v->Value(Variant(value + 0.2 * (4 + (20 - value)) + (r - 0.5) * 4));
        } else if (plat::ignoreErrors([&] {
                     v->Value(Variant(value + 0.2 * (100 - value) + (r - 0.5) * 10));
                   }) != 0) {
          plat::ignoreErrors([&] { v->Value(Variant(0)); });
        }
      } else if (kind == ddvTBitEnumerator && v->Definition()->Name() != "device_status") {
        plat::ignoreErrors([&] {
          std::int32_t x = r <= 0.5 ? 0 : 1;
          for (std::int16_t b = 0; b < type->Size(); ++b) x *= 256;
          v->Value(Variant(x));
        });
      }
      if (!v->IsLegalValue()) v->Value(v->GetLegalValue());
    }
  }
  ComPtr<CommEmulatorApp::IInfoList> requestInfo = newWrapperInfoList();
  data->RequestInfo(requestInfo.get());
  if (t) fillInfo(requestInfo.get(), t->Request().get());
  request->BuildRequestData();
  ComPtr<CommEmulatorApp::IInfoList> responseInfo = newWrapperInfoList();
  data->ResponseInfo(responseInfo.get());
  if (t) fillInfo(responseInfo.get(), t->Reply().get());
  request->BuildReplyData();
}

void CDDCommWrapper::OnFinished(CommEmulatorApp::CommunicationData* CommObject) {
  std::string key;
  ComPtr<CCommunicationObject> request;
  plat::ignoreErrors([&] {
    key = CommObject->TagData().toText();
    request = findRequest(key);
  });
  if (!request) return;
  ReadEmulatorResponse(CommObject, request.get());
  if (m_Asynchronizer) m_Asynchronizer->AddSignal(Variant(key));
}

void CDDCommWrapper::ReadEmulatorResponse(CommEmulatorApp::CommunicationData* data,
                                          CCommunicationObject* request) {
  _CTransaction* t = request->Transaction.get();
  if (!t) return;
  ComPtr<_CDataItemList> reply = t->Reply();
  const std::int32_t n = reply ? reply->Count() : 0;
  auto itemValue = [&](std::int32_t i) -> std::int32_t {
    std::int32_t value = 0;
    plat::ignoreErrors([&] {
      ComPtr<_CDataItem> item = reply->Item(Variant(i));
      if (item->Kind() == dddiTDefinition)
        value = item->Variable()->Value().toI4();
      else
        value = item->Value().toI4();
    });
    return value;
  };
  std::int32_t rc = 0, ds = 0;
  if (data->ResponseType() == 1) {
    ComPtr<CommEmulatorApp::IInfoList> info = data->ResponseInfo();
    const std::int32_t count = info ? info->Count() : 0;
    for (std::int32_t e = 1; e <= count; ++e) {
      ComPtr<CommEmulatorApp::IInfoEntry> entry = info->Item(e);
      for (std::int32_t i = 1; i <= n; ++i) {
        ComPtr<_CDataItem> item = reply->Item(Variant(i));
        if (item->Kind() != dddiTDefinition || item->Definition()->Name() != entry->Name())
          continue;
        ComPtr<_CVariable> v = item->Variable();
        bool differs = true;
        if (v)
          plat::ignoreErrors(
              [&] { differs = plat::compare(v->Value(), entry->Value()) != plat::VarCmp::Eq; });
        if (v && v->Handling(ddvhTWrite) && differs) {
          v->Value(entry->Value());
          v->Available(true);
        }
        break;
      }
    }
    rc = itemValue(1);
    ds = itemValue(2);
  } else {
    auto stream = std::make_unique<HartStream>();
    const std::string hex = data->ResponseData();
    if (!hex.empty()) stream->HexString(0, hex);
    if (stream->Length() > 1) {
      rc = stream->Unsigned(0, 1);
      ds = stream->Unsigned(1, 1);
    }
    request->ResponseData = std::move(stream);
    request->ReadReply();
    ComPtr<CommEmulatorApp::IInfoList> requestInfo = data->RequestInfo();
    if (requestInfo && requestInfo->Count() > 0)
      for (std::int32_t i = 1; i <= n; ++i)
        plat::ignoreErrors([&] {
          if (auto v = reply->Item(Variant(i))->Variable()) v->ToBeWritten(false);
        });
  }
  setStatus(static_cast<std::uint8_t>(rc), static_cast<std::uint8_t>(ds));
  for (std::int32_t i = 1; i <= 2 && i <= n; ++i) {
    plat::ignoreErrors([&] {
      ComPtr<_CDataItem> item = reply->Item(Variant(i));
      const Variant value(i == 1 ? rc : ds);
      if (item->Kind() == dddiTDefinition) {
        if (!item->Variable())
          item->Variable(model()->DDKernel()->GetVariable(item->Definition().get()).get());
        item->Variable()->Value(value);
      } else {
        item->Value(value);
      }
    });
  }
}

}  // namespace VXRHCRVH__000Vav
