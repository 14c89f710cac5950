// The communication wrapper: its frame, settings and the synchronous execution of commands.
#include "stdlib/comm/comm_wrapper.h"

#include <algorithm>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/business_object.h"
#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/infra/event_dispatcher.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/kernel/kernel_trace.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;
using VXRHartComps::enumDDBuiltinResponses;

namespace {

using kernel::variableDef;

// A value of "SOFTWARE\Vexor\HART" as a 32-bit number; the fallback when it is missing or
// cannot be read.
std::int32_t hartSetting(std::string_view name, std::int32_t fallback) {
  std::int32_t value = fallback;
  plat::ignoreErrors([&] {
    std::string path(kVexorKey);
    path += "HART";
    const std::optional<Variant> v = RegistryKey::findValueAt(path, name);
    if (v && !v->isEmpty() && !v->isNull()) value = v->toI4();
  });
  return value;
}

std::int32_t readTimeoutSetting() { return hartSetting("Timeout", kDefaultTimeoutMs); }

}  // namespace

std::int16_t busyAttempts(VXRHartComps::IDDComponents* model) {
  std::int16_t attempts = kDefaultRetries;
  if (!model) return attempts;
  plat::ignoreErrors([&] {
    if (ComPtr<_CVariable> v = model->DDKernel()->GetVariable(variableDef("__VXR__RETRYNO").get()))
      attempts = v->Value().toI2();
  });
  return attempts;
}

std::int32_t busyTimeSetting() {
  const std::int32_t ms = hartSetting("BusyTimeout", kDefaultBusyTimeMs);
  return ms >= 0 ? ms : kDefaultBusyTimeMs;
}

CDDCommWrapper::CDDCommWrapper()
    : m_Link([this](plat::DispId event, const Variant& argument) {
        // The wrapper stays alive while its event runs; the event's errors end there.
        ComPtr<CDDCommWrapper> keep(this);
        plat::boundary([&] {
          if (event == VXRAsynchronizer::event::TimerEvent)
            TimerEvent();
          else if (event == VXRAsynchronizer::event::SignalEvent)
            SignalEvent(argument);
        });
      }),
      m_connectRecoverEvents([this](plat::DispId event, const Variant&) {
        ComPtr<CDDCommWrapper> keep(this);
        plat::boundary([&] {
          if (event == VXRAsynchronizer::event::TimerEvent) m_connectRecoverEvents_TimerEvent();
        });
      }) {
  m_Asynchronizer = m_Link.object();
  m_EmulatorMode = RegUtil::IsEmulatorMode();
  m_Timeout = readTimeoutSetting();
  m_CallBackInterface = plat::makeObject<CDDCommEmulCallBack>();
  m_CallBackInterface->Advise(this);
  plat::ignoreErrors([&] { m_LastCommStatusDef = variableDef("__VXR__LASTCOMMUNICATIONSTATUS"); });
}

CDDCommWrapper::~CDDCommWrapper() {
  m_connectRecoverEvents.reset();
  m_Link.reset();
  m_CallBackInterface->Advise(nullptr);
  // The records go first: they may still tell the GUI manager about their end.
  for (auto& entry : m_CommandsInProgress) entry.second->ComParent = nullptr;
  m_CommandsInProgress.clear();
}

// ---- properties -------------------------------------------------------------------------------

void CDDCommWrapper::ComponentModel(VXRHartComps::IDDComponents* v) {
  m_ComponentModel = v;
  if (!v) {
    releaseConnection();
    FDTModelProvider(nullptr);
    m_SDKManager = nullptr;
    return;
  }
  readDriverSettings();
}

void CDDCommWrapper::readDriverSettings() {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  plat::ignoreErrors([&] {
    m_AutoRecoverConnection =
        RegUtil::GetDriverSetting(m.get(), "Autoreconnect", Variant(1)).toI4() == 1;
  });
  plat::ignoreErrors([&] {
    const std::int32_t mode =
        RegUtil::GetDriverSetting(m.get(), "AuditTrailMode", Variant(0)).toI4();
    m_AuditTrailMode = mode >= 0 && mode <= 2 ? mode : 0;
  });
}

void CDDCommWrapper::FDTModelProvider(IFdtModelProvider* v) { m_ModelProvider = v; }

void CDDCommWrapper::Emulate(bool v) {
  m_Emulate = v;
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m) return;
  ComPtr<_CDefinition> def = variableDef("__VXR__OnlineMode");
  bool wasEmulating = false;
  if (ComPtr<_CVariable> mode = m->DDKernel()->GetVariable(def.get()))
    wasEmulating = mode->Value().toI4() == 0;
  m->DDWorkerDB()->WriteValue(def.get(), Variant(static_cast<std::int32_t>(v ? 0 : 1)));
  const ComPtr<IFdtModelProvider> provider = m_ModelProvider.get();
  if (v == wasEmulating || !provider) return;
  plat::ignoreErrors([&] {
    auto events = plat::query<FDT::IDtmEvents>(provider->ParentContainer());
    if (!events) return;
    const bool online = !v;
    events->OnOnlineStateChanged(provider->systemTag(), online ? -1 : 0);
    WriteTrace(std::string("OnOnlineStateChanged called at container with value ") +
               (online ? "True" : "False"));
  });
}

void CDDCommWrapper::LastResult(enumDDBuiltinResponses v) {
  if (v == m_LastResult) return;
  m_LastResult = v;
  if (v == VXRHartComps::BI_ABORT && !m_Emulate) m_LastResult = VXRHartComps::BI_SUCCESS;
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m || !m_LastCommStatusDef) return;
  ComPtr<VXRHartComps::IDDKernel> k = m->DDKernel();
  if (!k) return;
  // The kernel's write may run relations that read from the device themselves: the record of
  // this exchange (result, status, data) is what stands afterwards, not what theirs left.
  const std::int32_t result = m_LastResult;
  const std::array<std::uint8_t, 3> status = m_LastStatus;
  const HartStream data = m_LastData;
  k->WriteVariable(m_LastCommStatusDef.get(), Variant(result));
  // Their result reached the host variable too: it is written back once (what exchanges that
  // write runs in turn is set back as well).
  if (m_LastResult != result) {
    m_LastResult = result;
    k->WriteVariable(m_LastCommStatusDef.get(), Variant(result));
    m_LastResult = result;
  }
  m_LastStatus = status;
  m_LastData = data;
}

std::vector<std::uint8_t> CDDCommWrapper::LastData() {
  std::vector<std::uint8_t> bytes = m_LastData.bytes();
  if (bytes.size() <= 2) return {0, 0, 0};
  return {bytes.begin() + 2, bytes.end()};
}

// ---- the channel client's side ------------------------------------------------------------------

bool CDDCommWrapper::IsSyncCommandInProgress(std::string_view invokeId) {
  ComPtr<CCommunicationObject> r = findRequest(invokeId);
  return r && !r->IsAsync();
}

bool CDDCommWrapper::IsTransactionInProgress(_CTransactionDef* Trans) {
  if (!Trans) return false;
  for (const auto& entry : m_CommandsInProgress) {
    _CTransactionDef* running = entry.second->TransactionDef.get();
    if (!running) continue;
    if (running == Trans) return true;
    bool same = false;
    plat::ignoreErrors([&] {
      same = running->Number() == Trans->Number() &&
             running->Command()->Definition()->Compare(Trans->Command()->Definition().get());
    });
    if (same) return true;
  }
  return false;
}

void CDDCommWrapper::SetCommunicationEventsSink(FDT::IFdtCommunicationEvents* sink) {
  if (auto services = plat::query<IBusinessObjectServices>(m_ModelProvider.get()))
    services->CommEventSink(sink);
}

ComPtr<FDT::IFdtCommunicationEvents> CDDCommWrapper::ModelProviderEvents() {
  return plat::query<FDT::IFdtCommunicationEvents>(m_ModelProvider.get());
}

// ---- requests in progress
// -------------------------------------------------------------------------

ComPtr<CCommunicationObject> CDDCommWrapper::findRequest(std::string_view invokeId) const {
  for (const auto& entry : m_CommandsInProgress)
    if (plat::equalsNoCaseAscii(entry.first, invokeId)) return entry.second;
  return nullptr;
}

void CDDCommWrapper::CommandsInProgressRemove(const std::string& invokeId) {
  ComPtr<CCommunicationObject> removed;
  plat::ignoreErrors([&] {
    auto it =
        std::find_if(m_CommandsInProgress.begin(), m_CommandsInProgress.end(),
                     [&](const auto& e) { return plat::equalsNoCaseAscii(e.first, invokeId); });
    if (it != m_CommandsInProgress.end()) {
      removed = std::move(it->second);
      m_CommandsInProgress.erase(it);
    }
    if (auto client = plat::query<_clsFDTComm>(m_FDTCommunication)) client->DeleteJob(invokeId);
  });
  // The record ends here unless its caller still holds it.
  removed = nullptr;
}

void CDDCommWrapper::WriteTrace(std::string_view text) {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m) return;
  if (ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI())
    if (auto tracer = gui->TraceObject()) tracer->TraceText(0, text);
}

void CDDCommWrapper::markSecret(CCommunicationObject* request) {
  if (transactionCarriesSecret(request->Transaction.get()))
    m_SecretRequests.insert(request->InvokeID());
}

void CDDCommWrapper::setStatus(std::uint8_t first, std::uint8_t deviceStatus) {
  if (first & 0x80) {
    m_LastStatus[0] = 0;
    m_LastStatus[1] = first;
  } else {
    m_LastStatus[0] = first;
    m_LastStatus[1] = 0;
  }
  m_LastStatus[2] = deviceStatus;
}

// ---- sending and the synchronous execution
// --------------------------------------------------------

bool CDDCommWrapper::SendRequest(CCommunicationObject* request, bool useEmulator) {
  if (useEmulator) {
    ComPtr<CommEmulatorApp::CommunicationData> data;
    plat::check(plat::createInstance(CommEmulatorApp::kCommunicationDataClass,
                                     CommEmulatorApp::CommunicationData::iid, data.putVoid()),
                "CDDCommWrapper");
    data->Command(request->number);
    plat::ignoreErrors([&] { data->LongAddr(m_LongAddr); });
    data->PollingAddr(static_cast<std::int16_t>(m_PolAddr));
    data->Tag(m_TagName);
    data->Callback(m_CallBackInterface.get());
    data->TagData(Variant(request->InvokeID()));
    FillEmulatorData(data.get(), request);
    data->RequestData(request->RequestData->Length() ? request->RequestData->HexString(0, -1)
                                                     : std::string());
    data->ResponseData(request->ResponseData->Length() ? request->ResponseData->HexString(0, -1)
                                                       : std::string());
    ComPtr<CommEmulatorApp::ICommunication> emulator;
    plat::check(plat::createInstance(CommEmulatorApp::kCommunicationClass,
                                     CommEmulatorApp::ICommunication::iid, emulator.putVoid()),
                "CDDCommWrapper");
    m_Emulator = emulator;
    ComPtr<VXRHartComps::IDDComponents> m = model();
    if (m)
      if (auto gui = m->DDGUI()) gui->LifeSignal(VXRHartComps::glsCommunicationInProgress);
    if (m_EmulatorMode == 1 && !findRequest(request->InvokeID()))
      m_CommandsInProgress.emplace_back(request->InvokeID(), ComPtr<CCommunicationObject>(request));
    emulator->StartTransaction(data.get());
    return true;
  }
  const std::string document = BuildDataExchangeRequest(request);
  if (ComPtr<VXRHartComps::IDDComponents> m = model())
    if (auto gui = m->DDGUI()) gui->LifeSignal(VXRHartComps::glsCommunicationInProgress);
  m_CommandsInProgress.emplace_back(request->InvokeID(), ComPtr<CCommunicationObject>(request));
  bool sent = false;
  if (!m_CommunicationReference.empty() && m_FDTCommunication) {
    FDT::FdtBool result = 0;
    plat::check(m_FDTCommunication->TransactionRequest(request->InvokeID(), document, &result),
                "CDDCommWrapper");
    sent = result != 0;
  }
  if (!sent) OnTransactionResponse(request->InvokeID(), "");
  return sent;
}

bool CDDCommWrapper::ExecuteCommand(std::int16_t Number, _CTransaction* Transaction) {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  const bool toChannel =
      m_FDTCommunication && (!m_Emulate || (Number == 0 && m_IdentifyInProgress));
  if (!toChannel) {
    ComPtr<_CDataItemList> reply = Transaction->Reply();
    const std::int32_t n = reply ? reply->Count() : 0;
    for (std::int32_t i = 1; i <= n; ++i) {
      ComPtr<_CDataItem> item = reply->Item(Variant(i));
      if (item->Kind() != dddiTDefinition) continue;
      ComPtr<_CVariable> var = item->Variable();
      if (!var) plat::raiseError(plat::rt::ObjectNotSet, "CDDCommWrapper");
      var->Available(true);
      if (i <= 2) var->Value(Variant(0));
    }
    return false;
  }
  std::int16_t attempts = busyAttempts(m.get());
  ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI();
  std::shared_ptr<CLockObject> lock;
  ComPtr<CCommunicationObject> request;
  for (;;) {
    request = plat::makeObject<CCommunicationObject>();
    if (!lock) {
      lock = std::make_shared<CLockObject>();
      lock->SetLock(gui.get());
    }
    const std::string invokeId = API32Helpers::NewGuidString(false);
    request->InitializeSync(m.get(), invokeId, crkTransaction, Number, Transaction);
    request->LockObject = lock;
    request->ComParent = this;
    markSecret(request.get());
    if (!SendRequest(request.get(), m_EmulatorMode == 1)) {
      LastResult(VXRHartComps::BI_COMM_ERR);
      break;
    }
    WriteTrace("Enter Communication Loop " + invokeId);
    clsEventDispatcher dispatcher;
    dispatcher.DoInitialize();
    do {
      dispatcher.DoDispatch();
      plat::waitForMessages(10);
      if (gui) gui->LifeSignal(VXRHartComps::glsCommunicationInProgress);
    } while (!request->Finished());
    WriteTrace("Exit Communication Loop " + invokeId);
    // A busy device answers without data bytes, which makes the reply an error reply
    // (LastResult -1): busy it is all the same, and asked again.
    const bool busyWithoutData =
        m_LastResult == VXRHartComps::BI_ERROR && m_LastStatus[0] == kBusyResponse;
    bool retry = false;
    plat::ignoreErrors([&] {
      ComPtr<_CDataItem> first = Transaction->Reply()->Item(Variant(1));
      if (ComPtr<_CVariable> v = first ? first->Variable() : nullptr)
        retry = (v->Value().toI4() == kBusyResponse &&
                 (m_LastResult == VXRHartComps::BI_SUCCESS || busyWithoutData)) ||
                request->TimedOut;
    });
    retry = retry || m_LastResult == VXRHartComps::BI_NO_DEVICE;
    CommandsInProgressRemove(invokeId);
    --attempts;
    if (attempts <= 0 || !retry) break;
  }
  if (m_RecordFailedReads &&
      (m_LastStatus[0] != 0 || m_LastStatus[1] != 0 || m_LastResult != VXRHartComps::BI_SUCCESS))
    m_FailedReads.emplace_back(Number, ComPtr<_CTransaction>(Transaction));
  // A device lost or silent to the last attempt.
  if (m_LastResult == VXRHartComps::BI_NO_DEVICE || request->TimedOut) deviceLost();
  if (gui) gui->LifeSignal(VXRHartComps::glsCommunicationInProgress);
  request->LockObject.reset();
  lock.reset();
  return true;
}

void CDDCommWrapper::deviceLost() {
  if (!m_AutoRecoverConnection) {
    DisConnect();
    return;
  }
  // The online state "no device": the state machine disconnects and, while the reconnect
  // counter lasts, reconnects from there.
  plat::ignoreErrors([&] { ChangeOnlineState(kOnlineStateNoDevice); });
}

}  // namespace VXRHCRVH__000Vav
