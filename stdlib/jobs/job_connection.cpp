// The connect, reconnect, refresh and internal print jobs, and the release and
// release-communication jobs.
#include "stdlib/comm/online_transitions.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/jobs/gui_manager.h"
#include "stdlib/jobs/job_phases.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using VXRHartComps::IDDComponents;
using namespace VXRHartTypes;

namespace {

// DTM states the release jobs set.
constexpr std::int32_t kDtmStateReleased = 11;

// JobSubStatus of a reconnect whose disconnect the channel has not answered yet.
constexpr std::int32_t kAwaitingDisconnect = 1;

ComPtr<IFDTCommWrapper> wrapperOf(IDDComponents* model) {
  ComPtr<IFDTCommWrapper> w;
  plat::ignoreErrors([&] { w = plat::query<IFDTCommWrapper>(model->HARTComm()); });
  return w;
}

void refreshView(IDDComponents* model) {
  ComPtr<VXRHartComps::IDDDTMGUIUpdateControl> u;
  plat::ignoreErrors(
      [&] { u = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(model->DDGUI()); });
  if (u) u->RefreshView();
}

// The end of a connection brings the controls on the model up to date without rebuilding the
// windows: the pages a user opened stay. Where a window is open the connection is checked first,
// as the window's own refresh does (which brings it to its connected state); then the windows'
// items are shown again as the model holds them (the connection made the device's values
// unread, which the refresh reads) and every other control is refreshed.
void refreshKeepingPages(IDDComponents* model) {
  CDDDTMGUI* manager = nullptr;
  plat::ignoreErrors([&] { manager = dynamic_cast<CDDDTMGUI*>(model->DDGUI().get()); });
  // A GUI manager of another class knows no such refresh: it gets its RefreshView.
  if (!manager) return refreshView(model);
  if (manager->HasContainers())
    if (auto wrapper = wrapperOf(model)) plat::ignoreErrors([&] { wrapper->CheckConnection(); });
  manager->RefreshKeepingPages();
}

}  // namespace

// ---- connect and reconnect -------------------------------------------------------------------

void JobPhases::DoStartConnect(Job& job) {
  job.JobStatus = jsStarted;
  auto bo = business();
  std::int32_t before = 0;
  if (bo) {
    before = bo->DtmState();
    bo->DtmState(dtmStateGoingOnline);
  }
  auto wrapper = wrapperOf(online());
  if (!wrapper || !wrapper->Connect()) {
    job.JobStatus = jsFailed;
    if (bo) bo->DtmState(before);
    job.JobErrors = true;
  } else if (bo && OnlineStateValue() == osConnected) {
    // Already online: the wrapper had nothing to connect, and nothing will bring the DTM out of
    // going online again.
    bo->DtmState(before);
  }
  trace("Connect Job: Started");
}

bool JobPhases::DoTriggerConnect(Job& job) {
  trace("Connect Job: Check Connection Status");
  if (job.JobStatus == jsFailed) return false;
  job.JobStatus = jsRunning;
  auto wrapper = wrapperOf(online());
  return wrapper && wrapper->IsConnecting();
}

void JobPhases::DoEndConnect(Job& job) { endConnect(job); }

bool JobPhases::endConnect(Job& job) {
  bool valid = false;
  if (job.JobStatus != jsFailed && online()) {
    valid = ValidateDevice(online());
    if (valid) refreshKeepingPages(online());
  }
  trace("Connect Job: Finished");
  job.JobStatus = jsFinished;
  return valid;
}

bool JobPhases::ValidateDevice(IDDComponents* model) {
  if (emulating()) return true;
  auto db = model->DDWorkerDB();
  auto kernel = model->DDKernelExtension();
  auto methodDef = definition("__VXR__validate_device_method", ddoKMethodDef);
  if (db->ReadObject(methodDef.get())) {
    // The driver's check reads the device: only after the device's identity check.
    if (!deviceChecked()) return false;
    auto method = kernel->GetMethod(methodDef.get());
    if (method && method->Validity())
      kernel->ExecuteMethod(methodDef.get(), method->MakeObject().get(), false);
  }
  auto resultDef = definition("__VXR__validate_device_result", ddoKVariableDef);
  if (db->ReadObject(resultDef.get())) {
    auto v = kernel->GetVariable(resultDef.get());
    if (v && v->GetLegalValue().toI4() == 0) {
      if (auto w = wrapperOf(model)) w->DisConnect();
      return false;
    }
  }
  return true;
}

// The channel answers a disconnect later, and the wrapper does not connect while it is
// disconnecting: the connect waits for the answer. A disconnect that did not happen (the channel
// refused it, or the wrapper gave its request up) leaves the device on its old connection: the
// reconnect fails.
void JobPhases::DoStartReconnect(Job& job) {
  job.JobStatus = jsStarted;
  trace("ReConnect Job: Disconnecting");
  if (!emulating())
    if (auto w = wrapperOf(online())) w->DisConnect();
  if (online() && OnlineStateValue() == osDisconnecting) {
    job.JobSubStatus = kAwaitingDisconnect;
    return;
  }
  if (online() && OnlineStateValue() == osConnected && !emulating()) {
    failReconnect(job);
    return;
  }
  DoStartConnect(job);
}

bool JobPhases::DoTriggerReconnect(Job& job) {
  if (job.JobSubStatus != kAwaitingDisconnect) return DoTriggerConnect(job);
  const std::int32_t state = OnlineStateValue();
  if (state == osDisconnecting && requestsInProgress() > 0) {
    trace("ReConnect Job: Waiting for Disconnect Finished");
    return true;
  }
  if (state == osDisconnecting || state == osConnected) {
    failReconnect(job);
    return false;
  }
  job.JobSubStatus = 0;
  DoStartConnect(job);
  return true;
}

void JobPhases::failReconnect(Job& job) {
  VXRHartComps::enumDDBuiltinResponses result = VXRHartComps::BI_SUCCESS;
  plat::ignoreErrors([&] { result = online()->HARTComm()->LastResult(); });
  // A request given up is one the device (or its channel) did not answer.
  trace(result == VXRHartComps::BI_NO_DEVICE || OnlineStateValue() == osDisconnecting
            ? "ReConnect Job: Disconnect not answered"
            : "ReConnect Job: Disconnect refused");
  job.JobSubStatus = 0;
  job.JobStatus = jsFailed;
  job.JobErrors = true;
}

void JobPhases::invokedFunctionFinished(Job& job, bool success) {
  if (job.InvokeID.find("INTERNAL") != std::string::npos) return;
  plat::ignoreErrors([&] {
    if (e.container_)
      e.container_->OnInvokedFunctionFinished(e.systemTag_, job.InvokeID, success ? 1 : 0);
  });
}

void JobPhases::DoEndReconnect(Job& job) {
  // The device connected anew is checked before anything reads it: a device that does not match
  // is refused (in words) and the reconnect fails.
  if (job.JobStatus != jsFailed && !deviceChecked()) {
    job.JobStatus = jsFailed;
    job.JobErrors = true;
  }
  const bool started = job.JobStatus != jsFailed;
  const bool valid = endConnect(job);
  // The frame hears of success only when the device is online again and passed its check.
  invokedFunctionFinished(job, started && valid && !emulating());
}

// ---- refresh -------------------------------------------------------------------------------

void JobPhases::DoStartRefresh(Job& job) {
  job.JobStatus = jsStarted;
  auto model = online();
  // The values are read again from the device, so the device is checked first: one that is not
  // connected or does not match (refused in words) fails the refresh, which changes nothing.
  if (!model || !deviceChecked()) {
    job.JobStatus = jsFailed;
    job.JobErrors = true;
    trace("Refresh Job: Started");
    return;
  }
  guiOf(model)->StopCurrentEditing();
  auto db = model->DDWorkerDB();
  if (plat::query<_CDDWorkerDB>(db)) {
    for (const auto& [d, local] : onlineVariables()) {
      if (local) continue;
      db->SetVariableAvailable(d.get(), false);
      db->SetVariableToBeWritten(d.get(), false);
    }
  } else {
    db->SetVariableAvailable(nullptr, false);
    db->SetVariableToBeWritten(nullptr, false);
  }
  refreshView(model);
  job.JobStatus = jsRunning;
  trace("Refresh Job: Started");
}

bool JobPhases::DoTriggerRefresh(Job& job) {
  job.JobStatus = jsFinished;
  trace("Refresh Job: Trigger Status");
  return false;
}

void JobPhases::DoEndRefresh(Job& job) {
  invokedFunctionFinished(job, !job.JobErrors);
  trace("Refresh Job: Finished");
}

// ---- internal print --------------------------------------------------------------------------

void JobPhases::DoStartPrint(Job& job) {
  auto off = offline();
  TraceJob(off.get(), "Internal Print: Started");
  job.JobStatus = jsStarted;
  std::string failure;
  try {
    if (!e.container_)
      plat::raiseError(91, "CAsnycDataHandler", "The frame's container is missing");
    plat::check(e.container_->OnPrint(e.systemTag_, job.InvokeID), "IDtmEvents");
    job.JobStatus = jsRunning;
    return;
  } catch (const plat::ComError& error) {
    failure = error.description();
  }
  plat::ignoreErrors([&] {
    guiOf(off.get())->EvaluationError("Error On Printing: " +
                                      StdCodeLibCompat::FilterCtrlChars(failure));
  });
  job.JobStatus = jsFailed;
}

bool JobPhases::DoTriggerPrint(Job& job) {
  job.JobStatus = jsFinished;
  TraceJob(offline().get(), "Internal Print: Trigger");
  return false;
}

void JobPhases::DoEndPrint(Job&) { TraceJob(offline().get(), "Internal Print: Finished"); }

// ---- release -------------------------------------------------------------------------------

void JobPhases::DoStartRelease(Job& job) {
  job.JobStatus = jsStarted;
  job.JobSubStatus = 0;
  TraceJob(offline().get(), "Release Job: Started");
  e.progress_ = 0;
}

bool JobPhases::DoTriggerRelease(Job& job) {
  e.progress_ = e.progress_ == 100 ? 0 : 100;
  if (e.container_) progress("Release", e.progress_, false);
  job.JobStatus = jsRunning;
  auto bo = business();
  if (bo) {
    auto windows = bo->OpenControls();
    if (windows && windows->Count() > 0) {
      const std::string first = windows->Item(Variant(std::int32_t{1})).toText();
      plat::ignoreErrors([&] {
        if (auto w = plat::query<FDT::IFdtFunctionWindows>(e.container_)) {
          FDT::FdtBool ok = 0;
          w->CloseFunctionWindow(first, &ok);
        }
      });
      return true;
    }
  }
  auto p = provider();
  if (!e.container_ || !p) return false;
  auto container = plat::query<FDT::IFdtContainer>(e.container_);
  ComPtr<IDataBaseExtension> data;
  plat::ignoreErrors([&] { data = plat::query<IDataBaseExtension>(offline()->DDWorkerDB()); });
  const bool dirty = data && data->IsDirty();
  if (job.JobSubStatus == 0) {
    if (!dirty || !container) return false;
    FDT::FdtBool accepted = 0;
    if (plat::failed(container->SaveRequest(e.systemTag_, &accepted)) || !accepted) return false;
    job.JobSubStatus = 1;
    // The frame may have saved inside the request; the next calls wait while it is dirty.
    e.stepSoon();
    return true;
  }
  if (job.JobSubStatus == 1 && dirty) {
    TraceJob(offline().get(), "Release Job: Trigger Waiting for Persistent Status");
    return true;
  }
  return false;
}

void JobPhases::DoEndRelease(Job& job) {
  if (auto bo = business()) bo->DtmState(kDtmStateReleased);
  TraceJob(offline().get(), "Release Job: Finished");
  if (auto t = plat::query<IBusinessObjectTermination>(provider())) t->PrepareTermination();
  plat::ignoreErrors([&] {
    if (e.container_) e.container_->OnPreparedToRelease(e.systemTag_);
  });
  job.JobStatus = jsFinished;
}

// ---- release of the communication --------------------------------------------------------------

void JobPhases::DoStartPrepareToReleaseCommunication(Job& job) {
  job.JobStatus = jsStarted;
  job.JobSubStatus = 0;
  if (auto bo = business())
    if (bo->DtmState() != dtmStateCommunicationSet) bo->DtmState(dtmStateReleasingCommunication);
  TraceJob(offline().get(), "PrepareToReleaseCommunication Job: Started");
  e.progress_ = 0;
}

std::int32_t JobPhases::OnlineStateValue() {
  std::int32_t state = 0;
  plat::ignoreErrors([&] {
    auto v = online()->DDKernel()->GetVariable(
        definition("__VXR__DTMOnlineState", ddoKVariableDef).get());
    if (v) state = v->Value().toI4();
  });
  return state;
}

bool JobPhases::IsOnlineStateSettled() {
  if (!online()) return true;
  const std::int32_t s = OnlineStateValue();
  return s != 10 && s != 11 && s != 20;
}

bool JobPhases::DoTriggerPrepareToReleaseCommunication(Job& job) {
  if (!provider()) return false;
  e.progress_ = e.progress_ == 100 ? 0 : 100;
  if (e.container_) progress("PrepareToReleaseCommunication", e.progress_, false);
  job.JobStatus = jsRunning;
  auto bo = business();
  if ((bo && bo->DtmState() == dtmStateCommunicationSet) || !online()) return false;
  if (modEventDispatcher::DispatchLevel() > 0) {
    TraceJob(offline().get(),
             "PrepareToReleaseCommunication Job: Trigger Waiting for synchronous communications");
    return true;
  }
  if (e.lockControls_) {
    TraceJob(offline().get(), "Release Job: Trigger Waiting for Pending Transactions");
    return true;
  }
  if (!IsOnlineStateSettled()) {
    TraceJob(offline().get(),
             "PrepareToReleaseCommunication Job: Trigger Waiting for Changing Status");
    return true;
  }
  if (emulating()) return false;
  if (auto w = wrapperOf(online())) {
    e.CancelOnlineJobs();
    w->DisConnect();
  }
  TraceJob(offline().get(), "Release Job: Trigger Waiting for Disconnect Finished");
  return true;
}

void JobPhases::DoEndPrepareToReleaseCommunication(Job& job) {
  TraceJob(offline().get(), "PrepareToReleaseCommunication Job: Finished");
  job.JobStatus = jsFinished;
  plat::ignoreErrors([&] {
    if (e.container_) e.container_->OnPreparedToReleaseCommunication(e.systemTag_);
  });
}

}  // namespace VXRHCRVH__000Vav
