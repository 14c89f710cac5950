// The channel client's job queue and the treatment of one job per signal.
#include "interfaces/sdk/sdk_contract.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/comm/fdt_comm.h"
#include "stdlib/comm/sdk_comm_server.h"

namespace VXRHCRVH__000Vav {

namespace {

bool isResponse(std::int32_t kind) {
  return kind >= jidConnectResponse && kind <= jidTransactionResponse;
}

// What a request kind is called in the traces of its sending and of its refusal.
struct RequestTexts {
  std::string_view sent;
  std::string_view failed;
};
constexpr RequestTexts kRequestTexts[] = {
    {"Done ConnectRequest for InvokeID: ", "Failed to send connect request job: "},
    {"Done DisconnectRequest for InvokeID: ", "Failed to send disconnect request job: "},
    {"Done TransactionRequest InvokeID: ", "Failed to send transaction request job: "},
};
static_assert(std::size(kRequestTexts) == jidTransactionRequest - jidConnectRequest + 1);

}  // namespace

// ---- the queue --------------------------------------------------------------------------------

void clsFDTComm::QueueJob(JobRef job, std::string_view key) {
  bool second = false;
  if (m_CommWrapper && !FdtCommJobs.empty())
    plat::ignoreErrors([&] { second = m_CommWrapper->IsSyncCommandInProgress(key); });
  try {
    FdtCommJobs.add(std::move(job), key, second);
  } catch (const plat::ComError& e) {
    TraceError("Could not add external communication Job for InvokeID: " + std::string(key) +
               "\r\n" + e.description());
  }
}

void clsFDTComm::RemoveJob(std::string_view key) { FdtCommJobs.remove(key); }

void clsFDTComm::SuspendJob(JobRef job, std::string_view key) {
  try {
    m_SuspendedJobs.add(std::move(job), key);
  } catch (const plat::ComError& e) {
    TraceError("Could not add external communication Job for InvokeID: " + std::string(key) +
               "\r\n" + e.description());
  }
}

void clsFDTComm::ResumeSuspendedJobs() {
  std::string last;
  try {
    while (JobRef head = FdtCommJobs.head()) {
      last = FdtCommJobs.entries().front().first;
      m_SuspendedJobs.add(head, last);
      FdtCommJobs.remove(last);
    }
  } catch (const plat::ComError& e) {
    TraceError("Could not resume suspended jobs for InvokeID: " + last + "\r\n" + e.description());
  }
  std::swap(FdtCommJobs, m_SuspendedJobs);
  m_SuspendedJobs.clear();
}

void clsFDTComm::AddSignal(std::string_view id) {
  if (m_Async.object()) plat::check(m_Async.object()->AddSignal(plat::Variant(std::string(id))));
}

JobRef clsFDTComm::TriggerNextJob() {
  JobRef head = FdtCommJobs.head();
  if (!head) {
    TraceInfo("TriggerNextJob: No Job");
    return nullptr;
  }
  const std::string id = FdtCommJobs.entries().front().first;
  AddSignal(id);
  TraceInfo({"TriggerNextJob: ", id});
  return head;
}

void clsFDTComm::AddAsyncPendingJob(const JobRef& job) {
  TraceInfo({"AddAsyncPendingJob(", job->InvokeID, ")"});
  if (hasPendingJobCollection_)
    plat::ignoreErrors([&] { PendingJobCollection.add(job, job->InvokeID); });
}

void clsFDTComm::RemoveAsyncPendingJob(std::string_view invokeId) {
  TraceInfo({"RemoveAsyncPendingJob(", invokeId, ")"});
  PendingJobCollection.remove(invokeId);
}

void clsFDTComm::ClearAsyncPendingJobs() {
  TraceInfo("ClearAsyncPendingJobs");
  PendingJobCollection.clear();
}

// ---- sending and answering --------------------------------------------------------------------

bool clsFDTComm::sendToParent(const clsFdtCommJob& job) {
  FDT::FdtBool answer = 0;
  try {
    switch (job.ID) {
      case jidConnectRequest:
        plat::check(CommunicationDTM_->ConnectRequest(this, job.InvokeID, protocolId(),
                                                      job.CommFrame, &answer));
        break;
      case jidDisconnectRequest:
        plat::check(CommunicationDTM_->DisconnectRequest(job.InvokeID, job.CommFrame, &answer));
        break;
      case jidTransactionRequest:
        m_TransactionStartTick = static_cast<std::int32_t>(plat::GetTickCount());
        plat::check(CommunicationDTM_->TransactionRequest(job.InvokeID, job.CommFrame, &answer));
        break;
      default: return true;
    }
  } catch (const plat::ComError& e) {
    // A parent channel that fails has not taken the request: no response will come.
    TraceError("Error while treating job for InvokeID: " + job.InvokeID + "\r\n" + e.description());
    return false;
  }
  return answer != 0;
}

void clsFDTComm::SendFailureResponse(const clsFdtCommJob& job) {
  if (job.ID < jidConnectRequest || job.ID > jidTransactionRequest) return;
  TraceInfo({kRequestTexts[job.ID - jidConnectRequest].failed, job.InvokeID});
  auto response = std::make_shared<clsFdtCommJob>();
  response->Initialize(job.ID + (jidConnectResponse - jidConnectRequest), job.InvokeID, "");
  if (!job.UserID.empty()) {
    // A server's request is answered to that server.
    response->UserData = job.UserData;
    response->UserID = job.UserID;
    response->IsSynchronous = job.IsSynchronous;
    handBack(response);
    return;
  }
  forwardResponse(*response);
}

void clsFDTComm::forwardResponse(const clsFdtCommJob& job) {
  if (!m_CallBack) return;
  switch (job.ID) {
    case jidConnectResponse:
      plat::check(m_CallBack->OnConnectResponse(job.InvokeID, job.CommFrame));
      break;
    case jidDisconnectResponse:
      plat::check(m_CallBack->OnDisconnectResponse(job.InvokeID, job.CommFrame));
      break;
    case jidTransactionResponse:
      plat::check(m_CallBack->OnTransactionResponse(job.InvokeID, job.CommFrame));
      break;
    default: break;
  }
}

void clsFDTComm::handBack(const JobRef& job) {
  plat::ComPtr<clsSDKCommServ> s = server(job->UserID);
  if (!s) return;
  TraceInfo({" *** Calling Response for Direct Transaction ", job->InvokeID,
             " [Synchronous:", boolText(job->IsSynchronous), "] ***"});
  plat::ignoreErrors([&] { s->JobFinished(job); });
  TraceInfo({" *** Response Called: ", job->InvokeID, " ***"});
}

// ---- exclusive use ----------------------------------------------------------------------------

void clsFDTComm::handleRequestExclusive(const JobRef& job) {
  TraceInfo({"Handling RequestExclusive [InvokeId:", job->InvokeID, "] from ", job->UserID});
  plat::ComPtr<clsSDKCommServ> s = server(job->UserID);
  if (!s)
    plat::raiseError(plat::rt::SubscriptOutOfRange, "clsFDTComm",
                     "No communication server " + job->UserID);
  auto status = plat::query<SdkTypeCatalog::ISDKAsyncStatus>(job->UserData);
  if (status) {
    bool granted = false;
    if (m_ExclusiveUser.empty()) {
      m_ExclusiveUser = job->UserID;
      TraceInfo({"Exclusive given to ", job->UserID});
      granted = true;
    }
    plat::check(status->put_Result(plat::Variant(granted)));
  }
  TraceInfo({"Calling Response for RequestExclusive ", job->InvokeID,
             " [Synchronous:", boolText(job->IsSynchronous), "]"});
  plat::ignoreErrors([&] { s->JobFinished(job); });
}

// True when the holder released: the suspended jobs are back at the head.
bool clsFDTComm::handleReleaseExclusive(const JobRef& job) {
  RemoveJob(job->InvokeID);
  TraceInfo("Handling ReleaseExclusive");
  if (job->UserID != m_ExclusiveUser) return false;
  m_ExclusiveUser.clear();
  TraceInfo({"Exclusive released from ", job->UserID});
  ResumeSuspendedJobs();
  TriggerNextJob();
  return true;
}

// ---- the treatment ----------------------------------------------------------------------------

void clsFDTComm::DeleteJob(std::string_view InvokeID) {
  TraceInfo("DeleteJob called");
  RemoveJob(InvokeID);
  if (m_PendingJob) {
    if (m_PendingJob->InvokeID == InvokeID) {
      TraceInfo("DeleteJob - pending job deleted.");
      m_PendingJob = nullptr;
    }
    TriggerNextJob();
  }
  TraceInfo({"DeleteJob(", InvokeID, ")"});
}

void clsFDTComm::m_Async_SignalEvent(std::string_view id) {
  TraceInfo({"Job Treatment for InvokeID: ", id});
  if (FdtCommJobs.empty()) return;
  TraceInfo({"FdtCommJobs:", std::to_string(FdtCommJobs.size())});

  JobRef job = FdtCommJobs.head();
  bool first = true;
  if (job && FdtCommJobs.entries().front().first != id) {
    if (JobRef keyed = FdtCommJobs.find(id)) {
      job = keyed;
      first = false;
    }
  }
  if (!job) {
    TraceError({"Job not found ", id, ". Treatment not possible."});
    return;
  }
  TraceInfo({"Job Treatment for InvokeID: ", job->InvokeID});

  // Another user's job waits while a server holds the channel.
  if (!m_ExclusiveUser.empty() && m_ExclusiveUser != job->UserID && !isResponse(job->ID)) {
    TraceInfo({"Exclusive ", m_ExclusiveUser, " active! Queuing job [InvokeId:", job->InvokeID,
               "/UserID:", job->UserID, "]"});
    TraceInfo({"   [Kind: ", std::to_string(job->ID), "]"});
    SuspendJob(job, job->InvokeID);
    RemoveJob(job->InvokeID);
    if (!FdtCommJobs.empty()) TriggerNextJob();
    return;
  }

  // A server's job its caller cancelled is not sent.
  if (!job->UserID.empty()) {
    auto status = plat::query<SdkTypeCatalog::ISDKAsyncStatus>(job->UserData);
    SdkTypeCatalog::enumSDKAsyncStatus current = SdkTypeCatalog::sdkASInitialized;
    if (status && plat::succeeded(status->get_Status(&current)) &&
        current == SdkTypeCatalog::sdkASBreakByCaller) {
      if (plat::ComPtr<clsSDKCommServ> s = server(job->UserID))
        plat::ignoreErrors([&] { s->JobFinished(job); });
      else
        status->put_Status(SdkTypeCatalog::sdkASError);
      RemoveJob(job->InvokeID);
      if (!FdtCommJobs.empty()) TriggerNextJob();
      return;
    }
  }

  try {
    if (m_RequestMethod <= rmAsync)
      parallelTreatment(job, first, id);
    else
      serialTreatment(job, first, id);
  } catch (const plat::ComError& e) {
    TraceError("Error while treating job for InvokeID: " + job->InvokeID + "\r\n" +
               e.description());
    if (!m_PendingJob) TriggerNextJob();
    TraceInfo({"m_Async_SignalEvent(5) (", id, ")"});
  }
}

void clsFDTComm::parallelTreatment(const JobRef& job, bool first, std::string_view id) {
  if (!CommunicationDTM_ || !m_CallBack) return;
  bool result = true;
  if (job->ID == jidRequestExclusive) {
    if (first) {
      RemoveJob(job->InvokeID);
      handleRequestExclusive(job);
    }
    TriggerNextJob();
    return;
  }
  if (job->ID == jidReleaseExclusive && handleReleaseExclusive(job)) return;

  RemoveJob(job->InvokeID);
  if (job->ID < jidConnectResponse) {
    AddAsyncPendingJob(job);
    result = sendToParent(*job);
    if (job->ID >= jidConnectRequest)
      TraceInfo({kRequestTexts[job->ID - jidConnectRequest].sent, job->InvokeID});
  } else if (isResponse(job->ID)) {
    JobRef request = PendingJobCollection.find(job->InvokeID);
    RemoveAsyncPendingJob(job->InvokeID);
    if (request && !request->UserID.empty()) {
      job->UserData = request->UserData;
      job->UserID = request->UserID;
      job->IsSynchronous = request->IsSynchronous;
      handBack(job);
    } else {
      forwardResponse(*job);
    }
    static constexpr std::string_view kDone[] = {
        "Done OnConnectResponse for InvokeID: ", "Done OnDisconnectResponse for InvokeID: ",
        "Done OnTransactionResponse for InvokeID: "};
    TraceInfo({kDone[job->ID - jidConnectResponse], job->InvokeID});
  }
  if (!result) {
    RemoveAsyncPendingJob(job->InvokeID);
    SendFailureResponse(*job);
  }
  TraceInfo({"m_Async_SignalEvent(4) (", id, ")"});
}

void clsFDTComm::serialTreatment(const JobRef& job, bool first, std::string_view id) {
  if (!CommunicationDTM_ || !m_CallBack) return;
  if (job->ID < jidConnectResponse) {
    const bool notFirst = m_ExclusiveUser.empty() && !first;
    if (notFirst || m_PendingJob) {
      if (notFirst)
        TraceInfo({"Job ", job->InvokeID, " queued: This is not the first job in the queue."});
      if (m_PendingJob)
        TraceInfo(
            {"Job ", job->InvokeID, " queued: waiting for pending job ", m_PendingJob->InvokeID});
    } else {
      m_PendingJob = job;
      TraceInfo({"Set m_PendingJob = job, invokeid", job->InvokeID});
      RemoveJob(job->InvokeID);
      TraceInfo({"job.id < jidConnectResponse, Number of Async Jobs: ",
                 std::to_string(FdtCommJobs.size())});
      const bool result = sendToParent(*job);
      if (job->ID >= jidConnectRequest)
        TraceInfo({kRequestTexts[job->ID - jidConnectRequest].sent, job->InvokeID, ", Result ",
                   boolText(result)});
      if (!result) {
        m_PendingJob = nullptr;
        SendFailureResponse(*job);
        // The queue goes on: nothing else would signal the jobs waiting behind.
        if (!FdtCommJobs.empty()) TriggerNextJob();
      }
    }
  } else if (job->ID < jidRequestExclusive) {
    treatSerialResponse(job, id);
    return;
  } else {
    RemoveJob(job->InvokeID);
    if (job->ID == jidRequestExclusive) {
      handleRequestExclusive(job);
      TriggerNextJob();
    } else if (job->ID == jidReleaseExclusive) {
      handleReleaseExclusive(job);
    }
  }
  TraceInfo({"m_Async_SignalEvent(4) (", id, ")"});
}

void clsFDTComm::treatSerialResponse(const JobRef& job, std::string_view id) {
  RemoveJob(job->InvokeID);
  TraceInfo(
      {"job.id is response job,  Number of Async Jobs: ", std::to_string(FdtCommJobs.size())});
  // Only the response of the request out is that request's answer.
  const bool answersPending = m_PendingJob && m_PendingJob->InvokeID == job->InvokeID;
  bool forward = true;
  if (answersPending && !m_PendingJob->UserID.empty()) {
    job->UserData = m_PendingJob->UserData;
    job->UserID = m_PendingJob->UserID;
    job->IsSynchronous = m_PendingJob->IsSynchronous;
    forward = false;
    if (server(job->UserID)) {
      m_PendingJob = nullptr;
      handBack(job);
    }
  }

  if (m_RequestMethod == rmAsyncSerialOpt) {
    TraceInfo("m_RequestMethod = rmAsyncSerialOpt, Optimize");
    if (answersPending && m_PendingJob) {
      JobRef twin;
      for (const auto& [key, queued] : FdtCommJobs.entries())
        if (queued->CompareData(*m_PendingJob)) {
          twin = queued;
          break;
        }
      if (twin) {
        // The request answered gets its response first, then its twin the same one.
        if (forward) forwardResponse(*job);
        RemoveJob(twin->InvokeID);
        m_PendingJob = twin;
        TraceInfo({"Set m_PendingJob = nextJob, ", twin->InvokeID});
        auto reply = std::make_shared<clsFdtCommJob>();
        reply->Initialize(job->ID, twin->InvokeID, job->CommFrame);
        TraceInfo({"FdtCommJobsAdd ", reply->InvokeID});
        QueueJob(reply, reply->InvokeID);
        m_Async_SignalEvent(reply->InvokeID);
        TraceInfo({"m_Async_SignalEvent(3) (", id, ")"});
        return;
      }
    }
  }

  if (answersPending) m_PendingJob = nullptr;
  if (forward) forwardResponse(*job);
  if (!m_PendingJob) TriggerNextJob();
  TraceInfo({"m_Async_SignalEvent(4) (", id, ")"});
}

}  // namespace VXRHCRVH__000Vav
