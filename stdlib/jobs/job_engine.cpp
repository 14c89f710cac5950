// The job engine: queue, settings, the step and the completion signal.
#include "stdlib/jobs/job_engine.h"

#include <algorithm>
#include <cmath>

#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/jobs/gui_manager.h"
#include "stdlib/jobs/job_phases.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using VXRHartComps::IDDComponents;
using namespace VXRHartTypes;

namespace {

constexpr std::int32_t kStepTimerMs = 300;
constexpr std::int32_t kStepSignal = 1;

// The job settings, read in this order; each sets its flags from the value.
struct SettingEntry {
  std::string_view name;
  void (*apply)(CAsnycDataHandler::Settings& s, std::int32_t value);
};
constexpr SettingEntry kSettings[] = {
    {"DisableDownloadRelations",
     [](auto& s, std::int32_t v) {
       s.disableDownloadRefresh = (v & 1) == 1;
       s.disableDownloadUnits = (v & 2) == 2;
     }},
    {"DisableUploadRelations",
     [](auto& s, std::int32_t v) {
       s.disableUploadRefresh = (v & 1) == 1;
       s.disableUploadUnits = (v & 2) == 2;
     }},
    {"RefreshAfterDownload",
     [](auto& s, std::int32_t v) { s.refreshAfterDownload = (v & 1) == 1; }},
    {"ShowOnlineActionVariables",
     [](auto& s, std::int32_t v) { s.showOnlineActionVariables = v == 1; }},
    {"UseMenuDownloadOrder", [](auto& s, std::int32_t v) { s.useMenuDownloadOrder = v == 1; }},
    {"DontCopyDataAfterDownload",
     [](auto& s, std::int32_t v) { s.dontCopyDataAfterDownload = v == 1; }},
    {"ResetConfigurationFlag", [](auto& s, std::int32_t v) { s.resetConfigurationFlag = v == 1; }},
    {"ContinueDownloadAfterError",
     [](auto& s, std::int32_t v) { s.continueDownloadAfterError = v == 1; }},
    {"ContinueUploadAfterError",
     [](auto& s, std::int32_t v) { s.continueUploadAfterError = v == 1; }},
};
static_assert(std::size(kSettings) == 9);

}  // namespace

// ---- construction and termination -------------------------------------------------------------

CAsnycDataHandler::CAsnycDataHandler()
    : link_([this](plat::DispId event, const plat::Variant&) {
        if (event != VXRAsynchronizer::event::TimerEvent &&
            event != VXRAsynchronizer::event::SignalEvent)
          return;
        ComPtr<CAsnycDataHandler> keep(this);
        plat::ignoreErrors([&] {
          if (IsEngineReady()) StepJobs();
        });
      }) {
  if (const auto& a = link_.object()) plat::ignoreErrors([&] { a->SetTimer(kStepTimerMs); });
}

CAsnycDataHandler::~CAsnycDataHandler() {
  PrepareTermination();
  container_ = nullptr;
  auditTrail_ = nullptr;
  link_.reset();
}

void CAsnycDataHandler::PrepareTermination() {
  if (const auto& a = link_.object()) plat::ignoreErrors([&] { a->KillTimer(); });
  if (modelProvider_.get() || online_) {
    if (online_) {
      plat::ignoreErrors([&] {
        if (auto gui = plat::query<_CDDDTMGUI>(online_->DDGUI()))
          gui->UnregisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(this));
      });
      online_ = nullptr;
    }
    modelProvider_.reset();
  }
  auditTrail_ = nullptr;
  xmlConverter_.reset();
}

// ---- initialization and settings --------------------------------------------------------------

void CAsnycDataHandler::Initialize(std::string_view systemTag, IFdtModelProvider* modelProvider,
                                   plat::Unknown* container) {
  if (!modelProvider_.get()) {
    modelProvider_ = modelProvider;
    jobs_.clear();
    haveQueue_ = true;
  }
  systemTag_ = systemTag;
  container_ = plat::query<FDT::IDtmEvents>(container);
  auto provider = modelProvider_.get();
  dataModelClass_.clear();
  plat::ignoreErrors([&] {
    if (auto info = provider ? provider->InformationObject() : nullptr)
      dataModelClass_ = RegUtil::DriverSubKeyName(info->ServerName());
  });
  if (provider && !online_) {
    ComPtr<IDDComponents> model;
    plat::ignoreErrors([&] { model = provider->OnlineComponentsObject(); });
    if (model) {
      plat::ignoreErrors([&] {
        if (auto gui = plat::query<_CDDDTMGUI>(model->DDGUI()))
          gui->RegisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(this));
      });
      online_ = model;
    }
  }
  readSettings();
  if (settings_.auditTrailMode == 1 || settings_.auditTrailMode == 2) {
    if (auto audit = plat::query<VXRHartComps::IFdtAuditTrail>(container)) auditTrail_ = audit;
    xmlConverter_ = std::make_shared<clsXmlConverter>();
    plat::ignoreErrors([&] { xmlConverter_->ComponentModel(online_.get()); });
  } else {
    auditTrail_ = nullptr;
  }
}

void CAsnycDataHandler::readSettings() {
  auto read = [&](std::string_view name) {
    std::int32_t v = 0;
    plat::ignoreErrors(
        [&] { v = RegUtil::ReadRegistryValue(dataModelClass_, kLibraryKey, name, 0).toI4(); });
    return v;
  };
  Settings s;
  const std::int32_t mode = read("AuditTrailMode");
  s.auditTrailMode = (mode == 1 || mode == 2) ? mode : 0;
  for (const auto& entry : kSettings) entry.apply(s, read(entry.name));
  s.busyTimeMs = busyTimeSetting();
  settings_ = s;
}

// ---- the queue --------------------------------------------------------------------------------

CAsnycDataHandler::JobPtr CAsnycDataHandler::findJob(std::string_view InvokeID) const {
  for (const auto& j : jobs_)
    if (j->InvokeID == InvokeID) return j;
  return nullptr;
}

void CAsnycDataHandler::removeFromQueue(const JobPtr& job) {
  jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
}

std::string CAsnycDataHandler::StartJob(std::string_view InvokeID, std::int32_t Kind) {
  if (!findJob(InvokeID)) {
    auto job = std::make_shared<CJobStatusClass>();
    job->Kind = Kind;
    job->InvokeID = InvokeID;
    job->JobStatus = jsQueued;
    jobs_.push_back(std::move(job));
  }
  stepSoon();
  return std::string(InvokeID);
}

void CAsnycDataHandler::stepSoon() {
  if (const auto& a = link_.object())
    plat::ignoreErrors([&] { a->AddSignal(plat::Variant(kStepSignal)); });
}

void CAsnycDataHandler::CommunicationReleased() {
  if (jobs_.empty()) return;
  const CJobStatusClass& job = *jobs_.front();
  if (job.Kind == jkReleaseCommunication && job.JobStatus != jsQueued) stepSoon();
}

void CAsnycDataHandler::CancelJob(std::string_view InvokeID) {
  JobPtr job = InvokeID.empty() ? (jobs_.empty() ? nullptr : jobs_.front()) : findJob(InvokeID);
  if (job) job->JobStatus = jsCancelled;
}

void CAsnycDataHandler::RemoveJob(std::string_view InvokeID) {
  JobPtr job = findJob(InvokeID);
  if (!job) return;
  if (job->JobStatus != jsFailed && job->JobStatus != jsFinished && !job->Ended &&
      job->Kind != jkRelease && job->Kind != jkReleaseCommunication) {
    job->Ended = true;
    JobPhases(*this).end(*job);
  }
  removeFromQueue(job);
}

void CAsnycDataHandler::CancelOnlineJobs() {
  std::size_t i = 0;
  while (i < jobs_.size()) {
    JobPtr job = jobs_[i];
    if (job->Kind == jkUpload || job->Kind == jkDownload) {
      RemoveJob(job->InvokeID);
      JobPhases(*this).UnlockGui(nullptr);
      // An end phase may have changed the queue: go on after the jobs already passed.
      i = std::min(i, jobs_.size());
    } else {
      ++i;
    }
  }
}

bool CAsnycDataHandler::JobExists(std::string_view InvokeID) const {
  return static_cast<bool>(findJob(InvokeID));
}

bool CAsnycDataHandler::ConnectJobQueued() const {
  return std::any_of(jobs_.begin(), jobs_.end(),
                     [](const JobPtr& j) { return j->Kind == jkConnect; });
}

// ---- the step -------------------------------------------------------------------------------

bool CAsnycDataHandler::IsEngineReady() {
  bool ready = false;
  plat::ignoreErrors([&] {
    auto provider = modelProvider_.get();
    ready = provider && provider->OfflineComponentsObject();
  });
  return ready;
}

void CAsnycDataHandler::StepJobs() {
  if (!haveQueue_ || jobs_.empty() || !container_) return;
  JobPtr job = jobs_.front();
  if (busy_) return;
  busy_ = true;
  ComPtr<CAsnycDataHandler> keep(this);
  struct ClearGuard {
    bool& busy;
    ~ClearGuard() { busy = false; }
  } guard{busy_};
  try {
    if (job->JobStatus == jsQueued) {
      DoStartJob(*job);
      // A release's first trigger waits for nothing: it comes at once, not on the next tick.
      if (job->Kind == jkRelease || job->Kind == jkReleaseCommunication) stepSoon();
    } else if (!DoTriggerJob(*job)) {
      DoEndJob(*job);
      removeFromQueue(job);
    }
  } catch (const plat::ComError& error) {
    failJob(job, error);
  }
}

void CAsnycDataHandler::failJob(const JobPtr& job, const plat::ComError& error) {
  JobPhases phases(*this);
  plat::ignoreErrors([&] {
    phases.trace("Job " + job->InvokeID + " failed: " + error.source() + ":" +
                 std::to_string(error.number()) + "=" + error.description());
  });
  job->JobStatus = jsFailed;
  job->JobErrors = true;
  job->JobErrorText = error.description();
  plat::ignoreErrors([&] { DoEndJob(*job); });
  removeFromQueue(job);
}

void CAsnycDataHandler::DoStartJob(CJobStatusClass& job) { JobPhases(*this).start(job); }

bool CAsnycDataHandler::DoTriggerJob(CJobStatusClass& job) { return JobPhases(*this).trigger(job); }

void CAsnycDataHandler::DoEndJob(CJobStatusClass& job) {
  if (job.Ended) return;
  job.Ended = true;
  JobPhases(*this).end(job);
}

// ---- the completion signal ----------------------------------------------------------------

void CAsnycDataHandler::LifeSignal(VXRHartComps::enumGuiLifeSignal LifeSignalCode,
                                   const plat::Variant& SignalObject) {
  if (jobs_.empty() || LifeSignalCode != VXRHartComps::glsAsyncCommunicationFinished) return;
  JobPtr job = jobs_.front();
  ComPtr<_CTransactionDef> signalled, current = job->CurrentTransaction;
  ComPtr<_CTransaction> transaction;
  // The audit trail of a download's write reads the transaction after the check: only then is
  // a copy of it taken; otherwise the check reads the stored transaction in place.
  const bool audited =
      auditTrail_ && settings_.auditTrailMode == 1 && job->Kind == jkDownload && xmlConverter_;
  ComPtr<_CTransactionSet> set;
  std::int16_t number = 0;
  bool same = false;
  plat::ignoreErrors([&] {
    signalled = plat::query<_CTransactionDef>(SignalObject.object());
    if (!signalled || !current) return;
    same = signalled->Command()->Definition()->Compare(current->Command()->Definition().get()) &&
           signalled->Number() == current->Number();
    if (!same) return;
    if (audited) {
      transaction = current->Command()->Transactions()->FindItem(current->Number());
    } else {
      set = current->Command()->Transactions();
      number = current->Number();
    }
  });
  if (!same) return;
  JobPhases phases(*this);
  if (!set || !phases.checkStoredReplyErrors(*job, set.get(), number)) {
    if (set) plat::ignoreErrors([&] { transaction = set->FindItem(number); });
    phases.checkReplyErrors(*job, transaction.get());
  }
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  plat::ignoreErrors([&] { db = online_->DDWorkerDB(); });
  // Audit trail of a download's write in mode 1.
  plat::ignoreErrors([&] {
    if (!auditTrail_ || settings_.auditTrailMode != 1 || job->Kind != jkDownload ||
        job->JobStatus != jsRunning || !transaction || !xmlConverter_)
      return;
    if (current->Command()->Operation() != ddcoTWrite) return;
    auto reply = transaction->Reply();
    for (std::int32_t i = 1; i <= reply->Count(); ++i) {
      auto item = reply->Item(plat::Variant(i));
      if (item->Kind() != dddiTDefinition || item->Info()) continue;
      auto v = JobPhases::replyVariable(db.get(), item.get());
      if (!v || JobPhases::isLocal(v.get())) continue;
      const std::string name = v->Definition()->Name();
      if (name == "device_status" || name == "response_code") continue;
      plat::ignoreErrors([&] {
        const std::string doc = xmlConverter_->xmlAUTDeviceVariableEvents(
            v.get(), phases.inLanguage(v->Label()), v->Value());
        auditTrail_->RecordEvent(systemTag_, doc);
      });
    }
  });
  job->TransactionDone = true;
  if (const auto& a = link_.object())
    plat::ignoreErrors([&] { a->AddSignal(plat::Variant(kStepSignal)); });
}

std::int16_t CAsnycDataHandler::ScaleProgress(std::int32_t index, std::int32_t count,
                                              std::int32_t low, std::int32_t high) {
  const double v = static_cast<double>(index) / count * (high - low) + low;
  return static_cast<std::int16_t>(std::nearbyint(v));
}

}  // namespace VXRHCRVH__000Vav
