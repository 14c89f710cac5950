// The online state of the communication wrapper: the state machine with its connection check,
// connecting and disconnecting, the abort of the communication DTM, the reconnection after a
// lost device, and the connect and disconnect exchange with the parent channel.
#include <string>

#include "ddtypes/variable_look.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/comm/fdt_comm.h"
#include "stdlib/comm/online_transitions.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/event_dispatcher.h"
#include "stdlib/infra/model_settings.h"
#include "stdlib/infra/online_state.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/trace_hooks.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/infra/xml_tools.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

namespace {

constexpr std::int32_t kReconnectDelayMs = 5000;
constexpr std::int16_t kDefaultReconnectRetries = 2;
constexpr std::int32_t kNoDeviceResult = -3;
constexpr std::int32_t kConnectAccepted = 1;
constexpr std::int32_t kAbortText = 1817;
constexpr std::int32_t kNoConnectionTitle = 1051;
constexpr std::int32_t kDeviceSilentText = 21102;
constexpr std::int32_t kConnectFailedText = 21101;
constexpr std::int32_t kUnrequestedConnectText = 23001;
constexpr std::int32_t kUnrequestedDisconnectText = 23002;
constexpr std::int32_t kConnectRequestFailedText = 23004;
constexpr std::int32_t kDisconnectRequestFailedText = 23005;

constexpr std::string_view kDocumentHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

using kernel::variableDef;

std::string stateName(std::int32_t state) { return std::string(OnlineStateName(state)); }

bool isLocal(_CVariable* v) {
  ComPtr<_CVariableClass> c = v ? v->Class() : nullptr;
  return c && c->ClassInfo(ddvCLocal);
}

// What isLocal answers for a copy of the stored variable, looked at in place; a variable of
// another make is asked through its copy.
bool storedIsLocal(_CVariable& stored) {
  if (auto look = plat::query<IDDVariableLook>(&stored)) {
    DDVariableLook l;
    if (look->LookAtVariable(l)) return l.local;
  }
  ComPtr<_CObject> copy = stored.MakeObject()->GetCopy();
  return isLocal(copy ? copy->MakeVariable().get() : nullptr);
}

}  // namespace

// ---- reading and writing the state --------------------------------------------------------------

std::int32_t CDDCommWrapper::GetOnlineState() {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m) return 0;
  std::int32_t state = 0;
  plat::ignoreErrors([&] {
    if (ComPtr<_CVariable> v =
            m->DDKernel()->GetVariable(variableDef("__VXR__DTMOnlineState").get()))
      state = v->Value().toI4();
  });
  return state;
}

// The state a change starts from: "not connected" when the variable cannot be had.
std::int32_t CDDCommWrapper::previousOnlineState() {
  std::int32_t state = osNotConnected;
  plat::ignoreErrors([&] {
    if (ComPtr<_CVariable> v =
            model()->DDKernel()->GetVariable(variableDef("__VXR__DTMOnlineState").get()))
      state = v->Value().toI4();
  });
  return state;
}

void CDDCommWrapper::tellFrameFunctionChanged() {
  plat::ignoreErrors([&] {
    const ComPtr<IFdtModelProvider> provider = m_ModelProvider.get();
    if (!provider) return;
    auto events = plat::query<FDT::IDtmEvents>(provider->ParentContainer());
    if (!events) return;
    plat::check(events->OnFunctionChanged(provider->systemTag()), "CDDCommWrapper");
    WriteTrace("OnFunctionChanged called at container");
  });
}

void CDDCommWrapper::SetOnlineState(std::int32_t newState, bool notifySdk) {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m) return;
  const std::int32_t old = previousOnlineState();
  if (notifySdk && m_SDKManager)
    if (auto sdk = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost>(m_SDKManager))
      plat::check(sdk->OnlineStateChanged(newState), "CDDCommWrapper");
  ComPtr<_CDefinition> def = variableDef("__VXR__DTMOnlineState");
  ComPtr<VXRHartComps::IDDWorkerDB> db = m->DDWorkerDB();
  db->WriteValue(def.get(), Variant(newState));
  if (ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI()) {
    ComPtr<_CObject> o = db->ReadObject(def.get());
    if (o && GetOnlineState() == osWrongDevice)
      if (ComPtr<_CVariable> v = o->MakeVariable()) v->Value(Variant(osWrongDevice));
    gui->ShowObject(o.get());
  }
  if (!m_ModelProvider.get()) return;
  if (!m_Reconnecting) {
    if (newState == osConnected) m_WasConnected = true;
    if (OnlineStateCategory(old) != OnlineStateCategory(newState)) tellFrameFunctionChanged();
  } else if (newState == osNoDevice && m_WasConnected) {
    tellFrameFunctionChanged();
    m_WasConnected = false;
  }
}

bool CDDCommWrapper::SetCheckState(std::int32_t newState) {
  if (!CheckStateChangeAllowed(m_CheckState, newState)) return false;
  m_CheckState = newState;
  return true;
}

ComPtr<IBusinessObjectServices> CDDCommWrapper::businessObject() const {
  return plat::query<IBusinessObjectServices>(m_ModelProvider.get());
}

// ---- the state machine
// ---------------------------------------------------------------------------

bool CDDCommWrapper::ProcessOnlineState(std::int32_t newState) {
  if (!model()) return false;
  const std::int32_t old = previousOnlineState();
  TraceEnterFunction("ProcessOnlineState: " + stateName(old) + " -> " + stateName(newState));
  TraceLine("case " + stateName(newState));
  bool valid = false;
  bool answer = runTransition(old, newState, valid);
  if (!valid) {
    SetOnlineState(old, true);
    TraceLine("OnlineState: " + stateName(old) + " -> " + stateName(newState) +
              " --- Transition Failed!");
    answer = newState == osNoConnection;
  }
  TraceMessage("ProcessOnlineState: " + stateName(newState) + "(" + (answer ? "True" : "False") +
               ")");
  return answer;
}

// Carries out the row of the table for old -> newState; valid is False for a refused change.
bool CDDCommWrapper::runTransition(std::int32_t old, std::int32_t newState, bool& valid) {
  const OnlineTransition* row = findOnlineTransition(old, newState);
  if (!row) return false;
  valid = true;
  auto disconnectOnward = [&] {
    bool r = ProcessOnlineState(osPrepareDisconnect);
    if (r) r = ProcessOnlineState(osDisconnecting);
    return r;
  };
  auto lostDevice = [&] {
    Emulate(true);
    if (GetCheckState() != ccsNoDevice) SetCheckState(ccsNoDevice);
    if (!m_Reconnecting) showNoConnectionMessage(DDConstants::GetResString(kDeviceSilentText));
    m_Reconnecting = reconnectCondition();
  };
  switch (row->action) {
    case OnlineAction::ReleaseCommunication:
      SetOnlineState(newState, true);
      valid = old == osNotConnected;
      return true;
    case OnlineAction::DisconnectDone:
      SetOnlineState(newState, true);
      if (auto bo = businessObject()) bo->DtmState(dtmStateCommunicationSet);
      startReconnectTimer();
      return true;
    case OnlineAction::CommunicationSet:
      SetOnlineState(newState, true);
      initializeReconnectCounter();
      return true;
    case OnlineAction::ConnectAbandoned:
      SetOnlineState(newState, true);
      m_Reconnecting = false;
      m_ReleasingCommunication = true;
      return true;
    case OnlineAction::ConnectionEnded:
      SetOnlineState(newState, true);
      startReconnectTimer();
      return true;
    case OnlineAction::ConnectFailed:
      if (auto bo = businessObject()) bo->CancelOnlineJobs();
      m_Reconnecting = reconnectCondition();
      SetOnlineState(newState, true);
      m_LastResult = kNoDeviceResult;
      return disconnectOnward();
    case OnlineAction::LostWhileChecking:
      SetOnlineState(newState, true);
      lostDevice();
      m_LastResult = kNoDeviceResult;
      return disconnectOnward();
    case OnlineAction::LostWhileConnected:
      SetOnlineState(newState, true);
      m_LastResult = kNoDeviceResult;
      lostDevice();
      return disconnectOnward();
    case OnlineAction::WrongDeviceFound:
      SetOnlineState(newState, true);
      m_Reconnecting = false;
      m_ReleasingCommunication = true;
      return disconnectOnward();
    case OnlineAction::PrepareDisconnect:
      SetOnlineState(newState, true);
      return PrepareDisconnectRequest();
    case OnlineAction::PrepareDisconnectAfterLoss:
      SetOnlineState(newState, true);
      finishPendingRequests();
      return PrepareDisconnectRequest();
    case OnlineAction::PrepareDisconnectConnecting:
      SetOnlineState(newState, true);
      m_LastResult = 0;
      SetCheckState(ccsNotActive);
      return PrepareDisconnectRequest();
    case OnlineAction::SendDisconnect:
      SetOnlineState(newState, true);
      return SendDisconnectRequest();
    case OnlineAction::SendConnect:
      SetOnlineState(newState, true);
      m_LastResult = 0;
      if (auto bo = businessObject()) bo->DtmState(dtmStateGoingOnline);
      SetCheckState(ccsConnecting);
      return SendConnectRequest();
    case OnlineAction::EnterCheck:
      SetOnlineState(newState, true);
      SetCheckState(ccsCheckRequest);
      if (m_Reconnecting) RunConnectionCheck();
      return true;
    case OnlineAction::CheckPassed:
      m_Reconnecting = false;
      SetOnlineState(newState, false);
      if (auto bo = businessObject()) bo->DtmState(dtmStateOnline);
      initializeReconnectCounter();
      return true;
    case OnlineAction::DisconnectFailed:
      m_Reconnecting = false;
      SetOnlineState(newState, true);
      if (auto bo = businessObject()) bo->DtmState(dtmStateOnline);
      return true;
  }
  return false;
}

// ---- connecting, checking, disconnecting
// ----------------------------------------------------------

bool CDDCommWrapper::Connect() {
  m_ReleasingCommunication = false;
  m_Reconnecting = false;
  return StartConnect();
}

bool CDDCommWrapper::StartConnect() {
  switch (GetOnlineState()) {
    case osNotConnected:
      finishPendingRequests();
      if (!ProcessOnlineState(osConnecting)) {
        ProcessOnlineState(osNotConnected);
        return false;
      }
      return true;
    case osPrepareDisconnect:
    case osDisconnecting:
    case osConnecting:
    case osConnected: return true;
    default: return false;
  }
}

bool CDDCommWrapper::IsConnecting() {
  bool answer = false;
  ComPtr<CCommunicationObject> last;
  for (const auto& entry : m_CommandsInProgress) {
    last = entry.second;
    if (last->Kind == crkConnect && !last->TimedOut) answer = true;
  }
  if (!answer && GetCheckState() == ccsConnecting) {
    SetCheckState(ccsNotActive);
    m_LastResult = kNoDeviceResult;
    if (last) CommandsInProgressRemove(last->InvokeID());
    ProcessOnlineState(osNoDevice);
  }
  return answer;
}

bool CDDCommWrapper::RunConnectionCheck() {
  if (GetCheckState() == ccsCheckRequest && !m_Emulate) {
    RunDeviceCheck();
    if (!m_Emulate) ProcessOnlineState(osConnected);
  }
  return !m_Emulate;
}

bool CDDCommWrapper::DisConnect() {
  m_Reconnecting = false;
  m_ReleasingCommunication = true;
  return privateDisConnect();
}

bool CDDCommWrapper::privateDisConnect() {
  TraceEnterFunction("CDDCommWrapper::DisConnect");
  bool r = ProcessOnlineState(osPrepareDisconnect);
  if (r) r = ProcessOnlineState(osDisconnecting);
  TraceMessage("CDDCommWrapper::DisConnect");
  return r;
}

bool CDDCommWrapper::PrepareDisconnectRequest() {
  TraceLine("PrepareDisconnectRequest");
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if ((m_CommunicationReference.empty() && m_EmulatorMode != 1) || !m_FDTCommunication) {
    m->HARTComm()->Emulate(true);
    return true;
  }
  if (m_LastResult == kNoDeviceResult)
    m->DDWorkerDB()->SetVariableAvailable(nullptr, false);
  else if (!m_CommunicationReference.empty() && GetCheckState() != ccsCheckRequest &&
           !m->HARTComm()->Emulate())
    CopyConnectionMenuVariables(false);
  if (m_CommandsInProgress.empty()) return true;
  if (m_LastResult != kNoDeviceResult && m_LastResult != -2 && m_ReleasingCommunication) {
    WriteTrace("Enter loop to finish pending transactions");
    clsEventDispatcher dispatcher;
    dispatcher.DoInitialize();
    for (;;) {
      bool allFinished = true;
      for (const auto& entry : std::vector(m_CommandsInProgress)) {
        if (entry.second->Finished())
          entry.second->LockObject.reset();
        else
          allFinished = false;
      }
      if (allFinished) break;
      dispatcher.DoDispatch();
      plat::waitForMessages(10);
    }
    WriteTrace("Enter loop to finish pending transactions");
  } else {
    finishPendingRequests();
  }
  return true;
}

void CDDCommWrapper::finishPendingRequests() {
  while (!m_CommandsInProgress.empty()) {
    ComPtr<CCommunicationObject> first = m_CommandsInProgress.front().second;
    plat::ignoreErrors([&] {
      first->LockObject.reset();
      first->Finished(true);
    });
    const std::string id = m_CommandsInProgress.front().first;
    CommandsInProgressRemove(id);
  }
}

void CDDCommWrapper::OnConnectionEstablished() {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  ComPtr<_CVariable> refresh;
  plat::ignoreErrors([&] {
    if (ComPtr<_CObject> o =
            m->DDWorkerDB()->ReadObject(variableDef("__VXR__RefreshOnConnect").get()))
      refresh = o->MakeVariable();
  });
  if (!refresh || refresh->Value().toI4() == 1) SetVariablesAvailable(false);
  ProcessOnlineState(osCheckConnection);
  if (auto bo = businessObject()) bo->DtmState(dtmStateOnline);
}

void CDDCommWrapper::SetVariablesAvailable(bool available) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = model()->DDWorkerDB();
  auto library = plat::query<_CDDWorkerDB>(db);
  if (!library) {
    db->SetVariableAvailable(nullptr, available);
    return;
  }
  // Each variable is read with ReadObject's steps and looked at in place: where ReadObject
  // hands out no variable, its copy was not local either.
  const auto stored = plat::query<IStoredVariables>(db);
  const std::shared_ptr<plat::Collection> variables = library->GetObjectsByKind(ddoKVariableDef);
  for (const Variant& item : variables->Items()) {
    auto d = plat::query<_CDefinition>(item.object());
    if (!d) continue;
    bool local = false;
    if (stored) {
      stored->ReadStoredVariable(d.get(), [&](_CVariable& v) { local = storedIsLocal(v); });
    } else {
      ComPtr<_CObject> o = db->ReadObject(d.get());
      ComPtr<_CVariable> v = o ? o->MakeVariable() : nullptr;
      local = isLocal(v.get());
    }
    if (local) continue;
    db->SetVariableAvailable(d.get(), available);
  }
}

void CDDCommWrapper::CopyConnectionMenuVariables(bool toOnline) {
  const ComPtr<IFdtModelProvider> provider = m_ModelProvider.get();
  if (!provider) return;
  ComPtr<VXRHartComps::IDDComponents> offline = provider->OfflineComponentsObject();
  ComPtr<VXRHartComps::IDDComponents> online = provider->OnlineComponentsObject();
  if (!offline || !online) return;
  const ComPtr<VXRHartComps::IDDComponents>& source = toOnline ? offline : online;
  const ComPtr<VXRHartComps::IDDComponents>& target = toOnline ? online : offline;
  ComPtr<VXRHartComps::IDDWorkerDB> sourceDb = source->DDWorkerDB();
  ComPtr<VXRHartComps::IDDWorkerDB> targetDb = target->DDWorkerDB();
  if (toOnline)
    targetDb->WriteObject(sourceDb->ReadObject(variableDef("__VXR__BUSCATEGORY").get()).get());
  ComPtr<_CMenu> menu;
  plat::ignoreErrors([&] {
    menu =
        target->DDKernel()->GetMenu(kernel::newDefinition(m_CommunicationMenu, ddoKMenuDef).get());
  });
  ComPtr<_CMenuItemList> items = menu ? menu->Items() : nullptr;
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDefinition> d = items->Item(Variant(i))->Definition();
    if (!d || d->Kind() != ddoKVariableDef) continue;
    ComPtr<_CVariable> v;
    plat::ignoreErrors([&] { v = source->DDKernelExtension()->ReadVariable(d.get()); });
    if (!v) continue;
    v->ToBeWritten(false);
    ComPtr<_CObject> o = v->MakeObject();
    sourceDb->WriteObject(o.get());
    source->DDGUI()->ShowObject(o.get());
    const bool local = isLocal(v.get());
    if (toOnline && v->Handling(ddvhTRead) && !local) v->Available(false);
    if (!toOnline && local) continue;
    targetDb->WriteObject(o.get());
    target->DDGUI()->ShowObject(targetDb->ReadObject(d.get()).get());
  }
}

bool CDDCommWrapper::WaitConnected() {
  if (GetOnlineState() == osNotConnected) ProcessOnlineState(osConnecting);
  clsEventDispatcher dispatcher;
  dispatcher.DoInitialize();
  for (std::int32_t s = GetOnlineState(); s == osConnecting || s == osCheckConnection;
       s = GetOnlineState()) {
    if (s == osCheckConnection) {
      // Nothing else may come to check it: a check that does not run ends the wait.
      if (!RunConnectionCheck() && GetOnlineState() == osCheckConnection) break;
      continue;
    }
    // A connect request that timed out, or none at all, ends the attempt (through "no device").
    if (!IsConnecting()) continue;
    dispatcher.DoDispatch();
    plat::waitForMessages(10);
  }
  return GetOnlineState() == osConnected;
}

// ---- setting the communication, abort
// -------------------------------------------------------------

void CDDCommWrapper::FDTCommunication(FDT::IFdtCommunication* v) {
  auto sdk = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost>(m_SDKManager);
  if (v) {
    if (!m_FDTCommunication) m_FDTCommunication = plat::makeObject<clsFDTComm>();
    plat::query<_clsFDTComm>(m_FDTCommunication)->CommunicationDTM(v);
    ProcessOnlineState(osNotConnected);
    SetCheckState(ccsNotActive);
    if (sdk)
      plat::check(sdk->SetCommunication(plat::query<VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK>(
                                            m_FDTCommunication)
                                            .get()),
                  "CDDCommWrapper");
    return;
  }
  if (sdk) plat::check(sdk->SetCommunication(nullptr), "CDDCommWrapper");
  if (m_FDTCommunication) {
    if (auto client = plat::query<_clsFDTComm>(m_FDTCommunication))
      client->CommunicationDTM(nullptr);
    m_FDTCommunication = nullptr;
    ProcessOnlineState(osNoConnection);
  }
}

void CDDCommWrapper::releaseConnection() {
  m_Reconnecting = false;
  for (const VXRAsynchronizer::AsynchronizerLink* link : {&m_Link, &m_connectRecoverEvents})
    if (const auto& timer = link->object())
      plat::ignoreErrors([&] { plat::check(timer->KillTimer(), "CDDCommWrapper"); });
  finishPendingRequests();
  m_ResponseQueue.clear();
  // Without a component model the state machine stays where it is.
  plat::ignoreErrors([&] { FDTCommunication(nullptr); });
}

void CDDCommWrapper::FDTContainer(FDT::IFdtContainer* v) {
  m_FDTContainer = v;
  if (!v || !m_ContainerSchemaPath.empty()) return;
  plat::ignoreErrors([&] {
    std::string tag;
    if (ComPtr<IFdtModelProvider> provider = m_ModelProvider.get()) tag = provider->systemTag();
    std::string path;
    plat::check(v->GetXmlSchemaPath(tag, &path), "CDDCommWrapper");
    m_ContainerSchemaPath = path;
  });
}

std::string CDDCommWrapper::schemaPath() {
  std::string path;
  plat::ignoreErrors([&] {
    if (ComPtr<IFdtModelProvider> provider = m_ModelProvider.get()) path = provider->SchemaPath();
  });
  return path.empty() ? m_ContainerSchemaPath : path;
}

plat::HRESULT CDDCommWrapper::OnAbort(std::string_view) {
  return plat::boundary([&] {
    Emulate(true);
    m_CommunicationReference.clear();
    if (auto bo = businessObject()) bo->CancelOnlineJobs();
    while (!m_CommandsInProgress.empty()) {
      const std::string id = m_CommandsInProgress.front().first;
      plat::ignoreErrors([&] { m_CommandsInProgress.front().second->Finished(true); });
      CommandsInProgressRemove(id);
    }
    plat::ignoreErrors([&] {
      const ComPtr<IFdtModelProvider> provider = m_ModelProvider.get();
      if (!provider) return;
      auto events = plat::query<FDT::IDtmEvents>(provider->ParentContainer());
      if (!events) return;
      plat::check(events->OnErrorMessage(provider->systemTag(),
                                         GetLanguageText(DDConstants::GetResString(kAbortText))),
                  "CDDCommWrapper");
    });
    m_Reconnecting = reconnectCondition();
    if (ComPtr<VXRHartComps::IDDComponents> m = model()) m->HARTComm()->Emulate(true);
    if (auto bo = businessObject()) bo->DtmState(dtmStateCommunicationSet);
    ProcessOnlineState(osNotConnected);
  });
}

// ---- reconnection ------------------------------------------------------------------------------

std::int16_t CDDCommWrapper::GetReconnectRetryCount() {
  std::int16_t count = kDefaultReconnectRetries;
  plat::ignoreErrors([&] {
    if (ComPtr<_CVariable> v = model()->DDKernel()->GetVariable(
            variableDef("__VXR__VXRsingleStorage_RECONNECTRETRYNO").get()))
      count = v->Value().toI2();
  });
  return count;
}

void CDDCommWrapper::initializeReconnectCounter() {
  m_ReconnectRetryCounter = GetReconnectRetryCount();
  TraceLine("Initialize: ReconnectRetryCounter(" + std::to_string(m_ReconnectRetryCounter) + ")");
}

void CDDCommWrapper::decrementReconnectCounter() {
  if (m_ReconnectRetryCounter > 0) --m_ReconnectRetryCounter;
  TraceLine("Decrement: ReconnectRetryCounter(" + std::to_string(m_ReconnectRetryCounter) + ")");
}

std::int16_t CDDCommWrapper::ReconnectRetryCounter() {
  TraceLine("ReconnectRetryCounter(" + std::to_string(m_ReconnectRetryCounter) + ")");
  return m_ReconnectRetryCounter;
}

bool CDDCommWrapper::reconnectCondition() {
  return ReconnectRetryCounter() != 0 && m_AutoRecoverConnection && !m_ReleasingCommunication;
}

void CDDCommWrapper::startReconnectTimer() {
  if (!m_AutoRecoverConnection || m_ReleasingCommunication || !m_Reconnecting) return;
  if (const auto& timer = m_connectRecoverEvents.object())
    plat::check(timer->SetTimer(kReconnectDelayMs), "CDDCommWrapper");
}

void CDDCommWrapper::m_connectRecoverEvents_TimerEvent() {
  if (m_ReconnectTimerBusy) return;
  m_ReconnectTimerBusy = true;
  struct Release {
    bool& busy;
    ~Release() { busy = false; }
  } release{m_ReconnectTimerBusy};
  const auto& timer = m_connectRecoverEvents.object();
  const std::int32_t s = GetOnlineState();
  if (s == osNotConnected && m_Reconnecting && !m_ReleasingCommunication) {
    TraceLine("  - m_connectRecoverEvents_TimerEvent::Reconnect");
    if (timer) plat::check(timer->KillTimer(), "CDDCommWrapper");
    ProcessOnlineState(osConnecting);
    if (ReconnectRetryCounter() > 0) decrementReconnectCounter();
  } else if (s != osConnected && s != osNoConnection) {
    TraceLine("  - m_connectRecoverEvents_TimerEvent, State: " + stateName(s));
  } else {
    TraceLine("  - m_connectRecoverEvents_TimerEvent:: - Timer Killed");
    if (timer) plat::check(timer->KillTimer(), "CDDCommWrapper");
  }
}

// The message "could not establish a connection" with its prompt.
void CDDCommWrapper::showNoConnectionMessage(const std::string& prompt) {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  ComPtr<VXRHartComps::IDDDTMGUI> gui = m ? m->DDGUI() : nullptr;
  if (!gui) return;
  std::int32_t id = 0;
  gui->ShowUserMessage(id, VXRHartComps::ddmiCritical,
                       DDConstants::GetResString(kNoConnectionTitle), prompt, "", -1, nullptr);
  if (id > 0) gui->HideUserMessage(id);
}

// ---- the connect and disconnect exchange
// ----------------------------------------------------------

bool CDDCommWrapper::SendConnectRequest() {
  if (!m_CommunicationReference.empty()) return true;
  if (!m_FDTCommunication) return false;
  SetCheckState(ccsConnecting);
  std::int32_t polAddr = 0;
  std::string tag, longAddr;
  GetAddressInformation(polAddr, tag, longAddr);
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m) return false;
  if (ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI()) gui->StopCurrentEditing();
  if (m_EmulatorMode == 1) {
    // The emulator program answers: connected at once.
    Emulate(false);
    OnConnectionEstablished();
    return true;
  }
  plat::ignoreErrors([&] {
    std::string document(kDocumentHead);
    document += "<ConnectRequest fdt:tag=\"";
    document += xmlTools::XmlEscape(Variant(m_TagName));
    document += "\"><ShortAddress shortAddress=\"";
    document += std::to_string(m_PolAddr);
    document += "\"/></ConnectRequest></FDT>";
    const std::string protocolId = GetBusCategory(m.get());
    const std::string invokeId = API32Helpers::NewGuidString(false);
    auto request = plat::makeObject<CCommunicationObject>();
    request->InitializeSync(m.get(), invokeId, crkConnect, -1, nullptr);
    request->ComParent = this;
    m_CommandsInProgress.emplace_back(invokeId, request);
    FDT::FdtBool accepted = 0;
    plat::check(m_FDTCommunication->ConnectRequest(this, invokeId, protocolId, document, &accepted),
                "CDDCommWrapper");
    if (accepted) {
      m_LastResult = kConnectAccepted;
    } else {
      CommandsInProgressRemove(invokeId);
      if (auto bo = businessObject()) bo->DtmState(dtmStateCommunicationSet);
      ProcessOnlineState(osNoDevice);
    }
  });
  return m_LastResult == kConnectAccepted;
}

plat::HRESULT CDDCommWrapper::OnConnectResponse(std::string_view invokeId,
                                                std::string_view response) {
  return plat::boundary([&] {
    ComPtr<CCommunicationObject> request;
    plat::ignoreErrors([&] { request = findRequest(invokeId); });
    ComPtr<VXRHartComps::IDDComponents> m = model();
    if (!request) {
      if (ComPtr<VXRHartComps::IDDDTMGUI> gui = m ? m->DDGUI() : nullptr)
        gui->EvaluationError(DDConstants::GetResString(kUnrequestedConnectText) +
                             std::string(invokeId) + "\r\n" + std::string(response));
      return;
    }
    if (m) {
      std::string failure;
      clsXml doc;
      if (response.empty()) {
        failure = DDConstants::GetResString(kConnectRequestFailedText);
      } else {
        const std::string schemas = schemaPath();
        doc.SchemaPath(schemas);
        plat::ignoreErrors([&] { LoadWithSchemas(doc.DomObj(), response, schemas); });
        plat::ignoreErrors([&] {
          plat::XmlNode root;
          plat::XmlNode e = doc.GetFirstElement("FDT/fdt:CommunicationError", root);
          if (!e) return;
          std::optional<std::string> error = e.getAttribute("communicationError");
          if (error && !error->empty()) failure = DDConstants::GetResString(kConnectFailedText);
        });
      }
      if (!failure.empty()) {
        Emulate(true);
        bool show = !m_Reconnecting;
        if (response.empty()) {
          m_ReleasingCommunication = true;
          m_Reconnecting = false;
          show = true;
        }
        if (show) showNoConnectionMessage(failure);
        m_LastResult = kNoDeviceResult;
        SetCheckState(ccsNoDevice);
        ProcessOnlineState(osNoDevice);
      } else {
        plat::ignoreErrors([&] {
          plat::XmlNode root;
          plat::XmlNode e = doc.GetFirstElement("FDT/ConnectResponse", root);
          if (!e) plat::raiseError(plat::rt::ObjectNotSet, "CDDCommWrapper");
          plat::ignoreErrors([&] {
            if (auto tag = e.getAttribute("fdt:tag")) m_TagName = *tag;
          });
          auto reference = e.getAttribute("communicationReference");
          if (!reference) plat::raiseError(plat::rt::ObjectNotSet, "CDDCommWrapper");
          m_CommunicationReference = *reference;
          Emulate(false);
          plat::XmlNode longAddress = doc.GetFirstElement("FDT/ConnectResponse/LongAddress", root);
          if (longAddress) {
            std::string joined;
            for (std::string_view name :
                 {"manufacturerId", "deviceTypeId", "address1", "address2", "address3"}) {
              auto part = longAddress.getAttribute(name);
              if (!part) plat::raiseError(plat::rt::ObjectNotSet, "CDDCommWrapper");
              joined += *part;
            }
            m_LongAddr = joined;
          }
          plat::XmlNode shortAddress =
              doc.GetFirstElement("FDT/ConnectResponse/ShortAddress", root);
          auto polling = shortAddress ? shortAddress.getAttribute("shortAddress") : std::nullopt;
          if (!polling) plat::raiseError(plat::rt::ObjectNotSet, "CDDCommWrapper");
          m_PolAddr = Variant(*polling).toI4();
          OnConnectionEstablished();
        });
      }
    }
    request->Finished(true);
    CommandsInProgressRemove(std::string(invokeId));
  });
}

bool CDDCommWrapper::SendDisconnectRequest() {
  if ((m_CommunicationReference.empty() && m_EmulatorMode != 1) || !m_FDTCommunication) {
    ProcessOnlineState(osNotConnected);
    return true;
  }
  const std::string invokeId = API32Helpers::NewGuidString(false);
  std::string document(kDocumentHead);
  document += "<DisconnectRequest communicationReference=\"";
  document += m_CommunicationReference;
  document += "\"/></FDT>";
  auto request = plat::makeObject<CCommunicationObject>();
  request->InitializeSync(model().get(), invokeId, crkDisconnect, -1, nullptr);
  request->ComParent = this;
  m_CommandsInProgress.emplace_back(invokeId, request);
  model()->HARTComm()->Emulate(true);
  bool answer = false;
  plat::ignoreErrors([&] {
    if (m_EmulatorMode == 1) {
      plat::check(OnDisconnectResponse(invokeId, "EmulateOnly"), "CDDCommWrapper");
      answer = true;
      return;
    }
    FDT::FdtBool accepted = 0;
    plat::check(m_FDTCommunication->DisconnectRequest(invokeId, document, &accepted),
                "CDDCommWrapper");
    answer = accepted != 0;
  });
  // A disconnect the channel refused (or failed to take) is never answered: it ends at once as a
  // failed one, as the queued channel reports a refused request, instead of holding the state at
  // disconnecting, where no connect would start again.
  if (!answer) endFailedDisconnect(invokeId);
  return answer;
}

void CDDCommWrapper::endFailedDisconnect(const std::string& invokeId) {
  plat::ignoreErrors([&] { plat::check(OnDisconnectResponse(invokeId, ""), "CDDCommWrapper"); });
}

plat::HRESULT CDDCommWrapper::OnDisconnectResponse(std::string_view invokeId,
                                                   std::string_view response) {
  return plat::boundary([&] {
    ComPtr<CCommunicationObject> request;
    plat::ignoreErrors([&] { request = findRequest(invokeId); });
    ComPtr<VXRHartComps::IDDComponents> m = model();
    ComPtr<VXRHartComps::IDDDTMGUI> gui = m ? m->DDGUI() : nullptr;
    if (!request) {
      if (gui)
        gui->EvaluationError(DDConstants::GetResString(kUnrequestedDisconnectText) +
                             std::string(invokeId) + "\r\n" + std::string(response));
      return;
    }
    std::int32_t next = osNotConnected;
    if (response.empty()) {
      // The disconnection failed: the connection stays, and so does talking to the device;
      // unless the frame is taking the channel away: then the connection goes with it, as the
      // channel would refuse every further disconnect of it as well.
      if (gui)
        gui->EvaluationError(DDConstants::GetResString(kDisconnectRequestFailedText) +
                             std::string(invokeId) + "\r\n");
      auto bo = businessObject();
      if (!bo || bo->DtmState() != dtmStateReleasingCommunication) next = osConnected;
    }
    if (next == osNotConnected) {
      m_LongAddr.clear();
      m_CommunicationReference.clear();
      m_TagName.clear();
    }
    ComPtr<CCommunicationObject> last;
    while (!m_CommandsInProgress.empty()) {
      last = m_CommandsInProgress.front().second;
      const std::string id = m_CommandsInProgress.front().first;
      last->Finished(true);
      CommandsInProgressRemove(id);
    }
    if (next == osNotConnected) {
      if (auto bo = businessObject()) bo->DtmState(dtmStateCommunicationSet);
    } else {
      Emulate(false);
    }
    ProcessOnlineState(next);
    if (last) last->Finished(true);
  });
}

}  // namespace VXRHCRVH__000Vav
