#include "stdlib/comm/fdt_comm.h"

#include <cstdlib>
#include <limits>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/fdt_callbacks.h"
#include "platform/com/classes.h"
#include "platform/win/win.h"
#include "platform/xml/xml.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/comm/sdk_comm_server.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/infra/model_settings.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/trace_object.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/kernel/kernel_trace.h"

namespace VXRHCRVH__000Vav {

namespace {

constexpr std::string_view kTracePrefix = "clsFdtComm::";
constexpr std::string_view kLastDurationName = "__VXR__STAT_LAST_TRANS_DURATION";
constexpr std::string_view kAverageDurationName = "__VXR__STAT_TRANS_DURATION_AVERAGE";

FDT::FdtBool fdtBool(bool b) { return b ? FDT::FdtBool(-1) : FDT::FdtBool(0); }

using kernel::variableDef;

}  // namespace

// ---- creation and end -------------------------------------------------------------------------

// The asynchronizer's signals keep the channel client alive while they are treated.
clsFDTComm::clsFDTComm()
    : m_Async([this](plat::DispId event, const plat::Variant& argument) {
        if (event != VXRAsynchronizer::event::SignalEvent) return;
        plat::ComPtr<clsFDTComm> keep(this);
        const std::string signal = argument.toText();
        plat::ignoreErrors([&] { m_Async_SignalEvent(signal); });
      }) {
  readRequestMethod();
  hasPendingJobCollection_ = m_RequestMethod <= rmAsync && m_RequestMethod >= rmDirect;
  m_LastDurationDef = variableDef(kLastDurationName);
  m_AverageDurationDef = variableDef(kAverageDurationName);
}

clsFDTComm::~clsFDTComm() { m_Async.reset(); }

// The first key only when it opens; the family folder only when it does not.
void clsFDTComm::readRequestMethod() {
  plat::ignoreErrors([&] {
    std::optional<RegistryKey> key;
    if (plat::ignoreErrors([&] { key = RegistryKey::open(kLibraryKey); }) != 0)
      key = RegistryKey::open(std::string(kVexorKey) + "HART\\DTMs\\");
    m_RequestMethod = key->value("TransactionRequestMode").toI4();
  });
  if (m_RequestMethod > rmAsyncSerialOpt) m_RequestMethod = rmAsyncSerialOpt;
}

void clsFDTComm::CommunicationDTM(FDT::IFdtCommunication* v) {
  CommunicationDTM_ = v;
  if (v) return;
  auto servers = m_CommServers;  // a server's shutdown may call back
  for (auto& entry : servers) plat::ignoreErrors([&] { entry.second->ShutdownServer(); });
  m_BusinessObject = nullptr;
  m_DirectCallBack = nullptr;
}

// ---- tracing ----------------------------------------------------------------------------------

bool clsFDTComm::HasComponents() {
  if (!m_Components && m_CallBack)
    plat::ignoreErrors([&] {
      auto wrapper = plat::query<IFDTCommWrapper>(m_CallBack);
      if (!wrapper) return;
      auto provider = wrapper->FDTModelProvider();
      if (provider) m_Components = provider->OnlineComponentsObject();
    });
  return m_Components != nullptr;
}

void clsFDTComm::traceText(std::int32_t level, std::string_view text) { traceParts(level, {text}); }

void clsFDTComm::traceParts(std::int32_t level, std::initializer_list<std::string_view> parts) {
  if (!HasComponents()) return;
  plat::ignoreErrors([&] {
    plat::ComPtr<VXRHartComps::IDDDTMGUI> gui = m_Components->DDGUI();
    // Where the manager's own trace object would pass nothing on, none is made: it would ignore
    // the line.
    if (const auto own = plat::query<IQuietCallStack>(gui)) {
      std::shared_ptr<plat::Collection> stack;
      std::int32_t level = 0;
      if (own->QuietStack(stack, level)) return;
    }
    plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer = gui->TraceObject();
    // A trace object that passes nothing on and ignores what it does not is handed no line.
    if (auto passes = plat::query<ITraceTextsPassedOn>(tracer);
        passes && !passes->PassesTextsOn() && passes->IgnoresWhatItPassesNotOn())
      return;
    std::size_t size = kTracePrefix.size();
    for (std::string_view part : parts) size += part.size();
    std::string line;
    line.reserve(size);
    line.append(kTracePrefix);
    for (std::string_view part : parts) line.append(part);
    tracer->TraceText(level, line);
  });
}

void clsFDTComm::TraceInfo(std::string_view text) { traceText(0, text); }
void clsFDTComm::TraceError(std::string_view text) { traceText(-1, text); }
void clsFDTComm::TraceInfo(std::initializer_list<std::string_view> parts) { traceParts(0, parts); }
void clsFDTComm::TraceError(std::initializer_list<std::string_view> parts) {
  traceParts(-1, parts);
}

std::string_view clsFDTComm::traceableDocument(std::string_view invokeId, std::string_view document,
                                               std::string& masked) {
  bool secret = false;
  if (m_CommWrapper) plat::ignoreErrors([&] { secret = m_CommWrapper->CarriesSecret(invokeId); });
  if (!secret) return document;
  masked = maskSecretBytes(document);
  return masked;
}

void clsFDTComm::traceRequest(std::string_view member, std::string_view invokeId,
                              std::string_view fieldbusFrame, bool result) {
  if (!HasComponents()) return;
  std::string masked;
  const std::string_view document = traceableDocument(invokeId, fieldbusFrame, masked);
  TraceInfo({member, "\r\nInvokeID: ", invokeId, "\r\nXML-Doc: ", document,
             "\r\nResult: ", boolText(result)});
}

// ---- requests ---------------------------------------------------------------------------------

plat::HRESULT clsFDTComm::ConnectRequest(FDT::IFdtCommunicationEvents* callBack,
                                         std::string_view invokeId, std::string_view protocolId,
                                         std::string_view fieldbusFrame, FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  return plat::boundary([&] {
    m_CallBack = callBack;
    auto wrapper = plat::query<_CDDCommWrapper>(callBack);
    if (!wrapper)
      plat::raiseError(plat::rt::TypeMismatch, "clsFDTComm",
                       "The callback of a connect request must be the communication wrapper");
    m_CommWrapper = wrapper;
    m_ProtocolId = protocolId;
    m_CommWrapper->SetCommunicationEventsSink(this);
    plat::ignoreErrors([&] {
      m_DirectCallBack = m_CommWrapper->ModelProviderEvents();
      m_BusinessObject = plat::query<IBusinessObjectServices>(m_DirectCallBack);
    });
    if (!m_DirectCallBack) m_DirectCallBack = callBack;

    bool ok = false;
    if (m_RequestMethod == rmDirect) {
      // The connect job and the wrapper mark the DTM going online before they ask for the
      // connection: that state is the connect's own, not a reason to refuse it.
      const std::int32_t state = m_BusinessObject ? m_BusinessObject->DtmState() : 0;
      if (state != dtmStateCommunicationSet && state != dtmStateGoingOnline) {
        *result = fdtBool(false);
        return;
      }
      m_BusinessObject->DtmState(dtmStateGoingOnline);
      FDT::FdtBool answer = 0;
      plat::check(CommunicationDTM_
                      ? CommunicationDTM_->ConnectRequest(m_DirectCallBack.get(), invokeId,
                                                          protocolId, fieldbusFrame, &answer)
                      : plat::E_POINTER);
      ok = answer != 0;
    } else if (m_RequestMethod > rmDirect) {
      auto job = std::make_shared<clsFdtCommJob>();
      job->Initialize(jidConnectRequest, invokeId, fieldbusFrame);
      QueueJob(job, invokeId);
      AddSignal(invokeId);
      ok = true;
    }
    traceRequest("IFdtCommunication_ConnectRequest", invokeId, fieldbusFrame, ok);
    *result = fdtBool(ok);
  });
}

plat::HRESULT clsFDTComm::request(std::int32_t kind, std::string_view member,
                                  std::string_view invokeId, std::string_view fieldbusFrame,
                                  FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  return plat::boundary([&] {
    bool ok = false;
    if (m_RequestMethod == rmDirect) {
      if (!CommunicationDTM_) plat::raiseError(plat::rt::ObjectNotSet, "clsFDTComm");
      FDT::FdtBool answer = 0;
      if (kind == jidTransactionRequest) {
        m_TransactionStartTick = static_cast<std::int32_t>(plat::GetTickCount());
        plat::check(CommunicationDTM_->TransactionRequest(invokeId, fieldbusFrame, &answer));
      } else {
        plat::check(CommunicationDTM_->DisconnectRequest(invokeId, fieldbusFrame, &answer));
      }
      ok = answer != 0;
    } else if (m_RequestMethod > rmDirect) {
      auto job = std::make_shared<clsFdtCommJob>();
      job->Initialize(kind, invokeId, fieldbusFrame);
      QueueJob(job, invokeId);
      AddSignal(invokeId);
      ok = true;
    }
    traceRequest(member, invokeId, fieldbusFrame, ok);
    *result = fdtBool(ok);
  });
}

plat::HRESULT clsFDTComm::DisconnectRequest(std::string_view invokeId,
                                            std::string_view fieldbusFrame, FDT::FdtBool* result) {
  return request(jidDisconnectRequest, "IFdtCommunication_DisconnectRequest", invokeId,
                 fieldbusFrame, result);
}

plat::HRESULT clsFDTComm::TransactionRequest(std::string_view invokeId,
                                             std::string_view fieldbusFrame, FDT::FdtBool* result) {
  return request(jidTransactionRequest, "IFdtCommunication_TransactionRequest", invokeId,
                 fieldbusFrame, result);
}

plat::HRESULT clsFDTComm::Abort(std::string_view) { return plat::S_OK; }

plat::HRESULT clsFDTComm::GetSupportedProtocols(plat::Variant* result) {
  if (!result) return plat::E_POINTER;
  *result = plat::Variant();
  return plat::S_OK;
}

plat::HRESULT clsFDTComm::SequenceBegin(std::string_view, FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::S_OK;
}
plat::HRESULT clsFDTComm::SequenceEnd(std::string_view, FDT::FdtBool* result) {
  return SequenceBegin({}, result);
}
plat::HRESULT clsFDTComm::SequenceStart(std::string_view, FDT::FdtBool* result) {
  return SequenceBegin({}, result);
}

// ---- responses --------------------------------------------------------------------------------

void clsFDTComm::takeCommunicationReference(std::string_view response) {
  m_CommunicationReference.clear();
  plat::ignoreErrors([&] {
    plat::XmlDocument doc;
    if (!LoadWithSchemas(doc, response, SchemaPath())) return;
    plat::XmlNode node = doc.selectSingleNode("FDT/ConnectResponse");
    if (!node) return;
    m_CommunicationReference = node.getAttribute("communicationReference").value_or("");
  });
}

void clsFDTComm::queueResponse(std::int32_t kind, std::string_view member,
                               std::string_view invokeId, std::string_view response) {
  // Traced under the request's identifier, before the request out may be cleared.
  std::string masked;
  const std::string_view traceDoc =
      HasComponents() ? traceableDocument(invokeId, response, masked) : std::string_view();
  auto job = std::make_shared<clsFdtCommJob>();
  job->Initialize(kind, invokeId, response);
  std::string userId;
  if (GetUserID(invokeId, userId)) {
    job->UserID = userId;
    TraceInfo(
        {member, kind == jidTransactionResponse ? ": set UserID to " : ": set UserID to", userId});
  } else {
    TraceError({member, kind == jidConnectResponse ? ": no pending job object available"
                                                   : ": !!!!Pending Job not available"});
  }
  QueueJob(job, invokeId);
  AddSignal(invokeId);
  if (HasComponents())
    TraceInfo({"IFdtCommunicationEvents_", member, "\r\nInvokeID: ", invokeId,
               "\r\nXML-Doc: ", traceDoc, "\r\n"});
}

plat::HRESULT clsFDTComm::OnConnectResponse(std::string_view invokeId, std::string_view response) {
  return plat::boundary([&] {
    takeCommunicationReference(response);
    queueResponse(jidConnectResponse, "OnConnectResponse", invokeId, response);
  });
}

plat::HRESULT clsFDTComm::OnDisconnectResponse(std::string_view invokeId,
                                               std::string_view response) {
  return plat::boundary(
      [&] { queueResponse(jidDisconnectResponse, "OnDisconnectResponse", invokeId, response); });
}

plat::HRESULT clsFDTComm::OnTransactionResponse(std::string_view invokeId,
                                                std::string_view response) {
  return plat::boundary([&] {
    const std::int64_t difference =
        std::llabs(static_cast<std::int64_t>(static_cast<std::int32_t>(plat::GetTickCount())) -
                   m_TransactionStartTick);
    updateStatistics(difference > std::numeric_limits<std::int32_t>::max()
                         ? 0
                         : static_cast<std::int32_t>(difference));
    queueResponse(jidTransactionResponse, "OnTransactionResponse", invokeId, response);
  });
}

plat::HRESULT clsFDTComm::OnAbort(std::string_view communicationReference) {
  return plat::boundary([&] {
    TraceInfo("IFdtCommunicationEvents_OnAbort\r\nCommunicationReference: " +
              std::string(communicationReference));
    if (hasPendingJobCollection_)
      ClearAsyncPendingJobs();
    else
      m_PendingJob = nullptr;
    if (m_CallBack) plat::check(m_CallBack->OnAbort(communicationReference));
  });
}

bool clsFDTComm::GetUserID(std::string_view invokeId, std::string& userId) {
  userId.clear();
  bool found = false;
  if (hasPendingJobCollection_) {
    if (JobRef job = PendingJobCollection.find(invokeId)) {
      userId = job->UserID;
      found = true;
    }
  } else if (m_PendingJob && m_PendingJob->InvokeID == invokeId) {
    userId = m_PendingJob->UserID;
    found = true;
  }
  TraceInfo("GetUserID: " + userId);
  return found;
}

std::string clsFDTComm::SchemaPath() {
  std::string path;
  plat::ignoreErrors([&] {
    if (auto provider = plat::query<IFdtModelProvider>(m_BusinessObject))
      path = provider->SchemaPath();
  });
  return path;
}

std::string clsFDTComm::protocolId() {
  if (m_ProtocolId.empty())
    m_ProtocolId = GetBusCategory(HasComponents() ? m_Components.get() : nullptr);
  return m_ProtocolId;
}

// ---- SDK communication servers ----------------------------------------------------------------

plat::HRESULT clsFDTComm::CreateCommServer(SdkTypeCatalog::ISDKCommServer** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  return plat::boundary([&] {
    auto server = plat::makeObject<clsSDKCommServ>();
    const std::string key = API32Helpers::NewGuidString(false);
    server->InitServer(key, this);
    m_CommServers.emplace_back(key, server);
    *result = server.detach();
  });
}

void clsFDTComm::RemoveCommServer(std::string_view key) {
  for (auto it = m_CommServers.begin(); it != m_CommServers.end(); ++it) {
    if (it->first != key) continue;
    plat::ComPtr<clsSDKCommServ> server = it->second;
    m_CommServers.erase(it);
    server->ShutdownServer();
    return;
  }
}

plat::ComPtr<clsSDKCommServ> clsFDTComm::server(std::string_view key) const {
  for (const auto& [k, s] : m_CommServers)
    if (k == key) return s;
  return nullptr;
}

void clsFDTComm::AddJob(JobRef job) {
  plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer;
  if (HasComponents()) plat::ignoreErrors([&] { tracer = m_Components->DDGUI()->TraceObject(); });
  const std::string id = job->InvokeID;
  if (tracer)
    plat::ignoreErrors([&] {
      tracer->AddStack(std::string(kTracePrefix) + "AddJob " + id +
                       " [Synchronous:" + std::string(boolText(job->IsSynchronous)) + "]");
    });
  QueueJob(std::move(job), id);
  AddSignal(id);
  if (tracer)
    plat::ignoreErrors([&] { tracer->ReleaseStack(std::string(kTracePrefix) + "AddJob"); });
}

// ---- statistics -------------------------------------------------------------------------------

void clsFDTComm::writeStatistic(VXRHartTypes::_CDefinition* def, const plat::Variant& value) {
  plat::ignoreErrors([&] {
    auto db = m_Components->DDWorkerDB();
    auto variable = db->ReadObject(def)->MakeVariable();
    variable->Value(value);
    variable->Available(true);
    db->WriteObject(variable->MakeObject().get());
    m_Components->DDGUI()->ShowObject(db->ReadObject(def).get());
  });
}

void clsFDTComm::updateStatistics(std::int32_t duration) {
  if (!HasComponents()) return;
  writeStatistic(m_LastDurationDef.get(), plat::Variant(duration));
  if (m_DurationCount < static_cast<std::int16_t>(m_Durations.size())) ++m_DurationCount;
  m_Durations[m_DurationIndex - 1] = duration;
  m_DurationIndex = m_DurationIndex == static_cast<std::int16_t>(m_Durations.size())
                        ? std::int16_t(1)
                        : static_cast<std::int16_t>(m_DurationIndex + 1);
  double sum = 0;
  for (std::int16_t i = 0; i < m_DurationCount; ++i) sum += m_Durations[i];
  writeStatistic(m_AverageDurationDef.get(), plat::Variant(sum / m_DurationCount));
}

}  // namespace VXRHCRVH__000Vav
