// The online job engine of one DTM instance: the frame's online requests (upload, download,
// release, connect, reconnect, refresh, internal print, release of the communication) queued
// as jobs and worked off one at a time, each in a start, a trigger and an end phase.
//
// Contract:
// - The business object creates the engine, calls Initialize on its Environment and again once
//   each component model is built, queues jobs with StartJob and calls PrepareTermination
//   before it lets the engine go. The engine keeps the business object as a weak reference.
// - The queue is keyed by InvokeID in insertion order: a second StartJob with a queued InvokeID
//   adds nothing. Only the first job runs: one step (a posted signal or the 300 ms timer)
//   starts it, triggers it or, when its trigger answers False, ends and removes it. Steps run
//   only while the model provider has an offline component model and a container is set; a
//   step inside a phase that pumps messages does nothing.
// - A phase that raises fails its job: the error is traced, JobStatus -1 with the error's
//   description as JobErrorText, the end phase runs (locks, online action, the frame's report)
//   and the job leaves the queue. An end phase runs at most once per job.
// - The engine is a registered control of the online GUI manager: the life signal 3 of the
//   running job's transaction marks it done (and failed for a variable error, unless the job's
//   "Continue...AfterError" setting is on) and raises a step. A reply variable with error code 0
//   and a text (a warning response code) is no error: the text is traced.
// - A job never waits for a transaction that was not sent: a start that the kernel extension
//   trapped before it reached the communication wrapper ends the transaction at once as a
//   failed one (its reply variables, and the variable it was sent for, get BI_COMM_ERR and a
//   text naming the command, unless they carry an error already), judged by the same rules;
//   it is not sent again. A start held back by the kernel extension waits for its replay.
// - A variable that a finished transaction of an upload or download left in error and
//   unavailable counts as available (with its error) for the rest of the job, so that no read
//   asks the device for it again until the next job starts. An upload that goes on after
//   errors reports its first variable error with its failure.
// - An upload whose device is lost after a first send ends failed with what the device sent:
//   the variables read go to the offline data set, the others keep their offline values. A
//   failed upload that copied any value (so too one that went on after errors) leaves the data
//   set modified (data-set state 1), never all loaded.
// - An upload reads every variable of its list itself: an error a variable holds when the upload
//   starts (from before it, or from a read its start's evaluation made) is cleared and the
//   variable counts as unread, so a read that fails again is the upload's failure.
// - Every job that goes to the device (upload, download, refresh, a reconnect at its end, and the
//   driver's own device validation) runs the online wrapper's connection check before it reads
//   or writes anything, so the device's identity is checked once after each connection; a device
//   that is not connected or does not match fails the job (the frame hears of it as of any
//   failure of that job).
// - A reconnect disconnects and, while the wrapper waits for the channel's answer to that,
//   waits before it connects; a disconnect the wrapper gave up (timed out) fails the job.
// - A transaction of an upload or download that the device answers busy is sent again after
//   the busy time ("BusyTimeout" of the HART key), up to its attempts in all ("__VXR__RETRYNO",
//   5 without it); the busy answer to the last attempt is the variables' error (label, name and
//   the device's busy text), which fails the job as any other unless it goes on after errors.
//   A device that does not answer is asked again for 20 s from the first send.
// - Settings are read from the driver's sub-key of the library key, then the library key,
//   default 0; no request time-out is read and no job times out by itself.
// - Everything runs on the frame's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/audit_trail.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/library/business_object.h"
#include "interfaces/library/gui_interfaces.h"
#include "interfaces/library/model_provider.h"
#include "platform/base/ascii.h"
#include "platform/com/weak_ref.h"
#include "runtime/asynchronizer/asynchronizer_link.h"
#include "stdlib/comm/busy_repeats.h"
#include "stdlib/infra/locks.h"

namespace VXRHCRVH__000Vav {

class clsXmlConverter;

// Job kinds.
enum enumJobKind : std::int32_t {
  jkUpload = 0,
  jkDownload = 1,
  jkRelease = 2,
  jkConnect = 3,
  jkReconnect = 4,
  jkRefresh = 5,
  jkPrint = 6,
  jkReleaseCommunication = 7,
};

// Values of JobStatus.
enum enumJobStatus : std::int32_t {
  jsQueued = 0,
  jsStarted = 1,
  jsRunning = 2,
  jsFinished = 3,
  jsFailed = -1,
  jsCancelled = -2,
};

// The InvokeIDs of the jobs the library queues itself.
inline constexpr std::string_view kConnectJobId = "CONNECT";
inline constexpr std::string_view kReleaseJobId = "PrepareToRelease";
inline constexpr std::string_view kReleaseCommunicationJobId = "PrepareToReleaseCommunication";

// What the release job asks of the business object beyond its services: its own termination.
// The business object implements it beside IBusinessObjectServices; without it the release
// job leaves that step out.
struct IBusinessObjectTermination : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6F0D2C41-93B8-4E57-A1C6-5B2E8D7F3A90}");
  virtual void PrepareTermination() = 0;
};

// One job: a plain record.
class CJobStatusClass {
 public:
  std::string InvokeID;
  std::int32_t Kind = 0;
  std::int32_t JobStatus = 0;
  std::int32_t JobSubStatus = 0;
  plat::ComPtr<VXRHartTypes::_CObject> CurrentObject;
  plat::ComPtr<VXRHartTypes::_CTransactionDef> CurrentTransaction;
  bool TransactionDone = false;
  // The kernel extension held the start of CurrentTransaction back, to be replayed later.
  bool StartHeldBack = false;
  // CurrentTransaction could not be started: it ended as a failed transaction, unsent.
  bool StartFailed = false;
  plat::ComPtr<VXRHartTypes::_CMenu> WorkerObject;
  // The command list; empty for none.
  std::vector<plat::ComPtr<VXRHartTypes::_CTransactionDef>> WorkerData;
  // A download's order of writes beyond the variables' relations: by a variable's name, the
  // variables that are written before it (what the refresh relations tell).
  std::unordered_map<std::string, std::vector<std::string>, plat::AsciiFoldHash,
                     plat::AsciiFoldEqual>
      WrittenBefore;
  double LastJobAction = 0;
  double JobActionStart = 0;
  // The attempts a transaction gets while the device answers busy ("__VXR__RETRYNO", read as
  // an upload or download starts), the repeats of CurrentTransaction sent so far, and the tick
  // count before which the next repeat waits (0: none waits).
  std::int32_t BusyAttempts = kDefaultRetries;
  std::int32_t BusyRepeats = 0;
  std::uint64_t BusyRepeatAt = 0;
  std::unique_ptr<CLockObject> OnlineLockObject;
  std::unique_ptr<CLockObject> OfflineLockObject;
  bool JobErrors = false;
  std::string JobErrorText;
  // Set once the job's end phase has run.
  bool Ended = false;
};

class CAsnycDataHandler final : public plat::Implements<VXRHartComps::IDDDTMGUI, IGuiContainer> {
 public:
  using JobPtr = std::shared_ptr<CJobStatusClass>;

  CAsnycDataHandler();
  ~CAsnycDataHandler() override;

  // --- set by the business object -----------------------------------------------------------
  bool bAllowDownloadMenu = false;
  std::int32_t lDownloadMethod = 0;

  // --- library-internal -----------------------------------------------------------------------
  // Keeps the tag, the model provider (first call only; it is also the business object) and
  // the container; registers with the online GUI manager once there is an online model; reads
  // the settings.
  void Initialize(std::string_view systemTag, IFdtModelProvider* modelProvider,
                  plat::Unknown* container);
  // Stops the timer, unregisters from the online GUI manager, drops every reference.
  void PrepareTermination();
  std::string StartJob(std::string_view InvokeID, std::int32_t Kind);
  // Marks the job (empty: the first) cancelled.
  void CancelJob(std::string_view InvokeID);
  // Removes every upload and download job, ending the unfinished ones.
  void CancelOnlineJobs();
  // Ends the job when it is neither failed nor finished, then removes it.
  void RemoveJob(std::string_view InvokeID);
  bool JobExists(std::string_view InvokeID) const;
  bool ConnectJobQueued() const;

  // One step of the engine; the asynchronizer's signal and timer call it.
  void StepJobs();
  // The communication is let go (the instance is back to "communication set"): a release of
  // the communication that waits for it takes its next step at once, not on the next tick.
  void CommunicationReleased();
  bool IsEngineReady();

  // --- IDDDTMGUI ------------------------------------------------------------------------------
  void ErrorHandler(VXRHartComps::IDDErrorHandler*) override {}
  plat::ComPtr<VXRHartComps::IDDErrorHandler> ErrorHandler() override { return nullptr; }
  void ComponentModel(VXRHartComps::IDDComponents*) override {}
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return nullptr; }
  void LanguageID(std::string_view v) override { languageId_ = v; }
  std::string LanguageID() override { return languageId_; }
  plat::ComPtr<VXRHartComps::IDDDebugTracer> TraceObject() override { return nullptr; }
  void ShowObject(VXRHartTypes::_CObject*) override {}
  void HideObject(VXRHartTypes::_CObject*) override {}
  void ObjectError(VXRHartTypes::_CObject*, std::int32_t) override {}
  void ResponseCodeError(std::span<const std::uint8_t>, VXRHartTypes::_CTransactionDef*) override {}
  void EvaluationError(std::string_view) override {}
  plat::Variant GetObjectValue(VXRHartTypes::_CObject*) override { return {}; }
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t&,
                                                       VXRHartComps::enumDDMessageIcon,
                                                       std::string_view, std::string_view,
                                                       std::string_view, std::int32_t,
                                                       VXRHartTypes::_CVariable*) override {
    return VXRHartComps::enumDDBuiltinResponses{};
  }
  void HideUserMessage(std::int32_t) override {}
  void LifeSignal(VXRHartComps::enumGuiLifeSignal LifeSignalCode,
                  const plat::Variant& SignalObject) override;
  void StopCurrentEditing() override {}
  std::int32_t SetUILock() override { return 0; }
  bool IsUILocked() override { return false; }
  void ReleaseUILock(std::int32_t) override {}

  // --- IGuiContainer --------------------------------------------------------------------------
  bool SyncProcessLock() override { return false; }
  void SyncProcessLock(bool) override {}
  plat::ComPtr<VXRHartComps::IDDComponents> GetComponentModel(bool) override { return nullptr; }
  bool LockControls() override { return lockControls_; }
  void LockControls(bool v) override { lockControls_ = v; }
  void RemoveAllMenus() override {}
  void ExternalHelpFile(std::string_view) override {}
  enumBottomBarStyle BottomBarStyle() override { return enumBottomBarStyle{}; }
  void BottomBarStyle(enumBottomBarStyle) override {}

  // --- the settings as read ------------------------------------------------------------------
  struct Settings {
    std::int32_t auditTrailMode = 0;
    bool disableDownloadRefresh = false;
    bool disableDownloadUnits = false;
    bool disableUploadRefresh = false;
    bool disableUploadUnits = false;
    bool refreshAfterDownload = false;
    bool showOnlineActionVariables = false;
    bool useMenuDownloadOrder = false;
    bool dontCopyDataAfterDownload = false;
    bool resetConfigurationFlag = false;
    bool continueDownloadAfterError = false;
    bool continueUploadAfterError = false;
    // Milliseconds between two attempts of a transaction the device answered busy.
    std::int32_t busyTimeMs = kDefaultBusyTimeMs;
  };

  // Index / count of the band low..high, rounded half to even.
  static std::int16_t ScaleProgress(std::int32_t index, std::int32_t count, std::int32_t low,
                                    std::int32_t high);

 private:
  friend class JobPhases;

  JobPtr findJob(std::string_view InvokeID) const;
  void removeFromQueue(const JobPtr& job);
  void DoStartJob(CJobStatusClass& job);
  bool DoTriggerJob(CJobStatusClass& job);
  void DoEndJob(CJobStatusClass& job);
  // A phase that raised: the job fails, its end phase runs and it leaves the queue.
  void failJob(const JobPtr& job, const plat::ComError& error);
  void readSettings();
  // Asks for a step as soon as the thread's queue is served: for a job whose next step waits
  // for nothing (the tick stays for the waits on the outside).
  void stepSoon();

  std::string systemTag_;
  plat::WeakRef<IFdtModelProvider> modelProvider_;
  plat::ComPtr<FDT::IDtmEvents> container_;
  plat::ComPtr<VXRHartComps::IDDComponents> online_;
  std::string dataModelClass_;
  std::string languageId_;
  std::vector<JobPtr> jobs_;
  bool haveQueue_ = false;
  bool busy_ = false;
  bool guiLocked_ = false;
  bool lockControls_ = false;
  std::uint8_t progress_ = 0;
  Settings settings_;
  plat::ComPtr<VXRHartComps::IFdtAuditTrail> auditTrail_;
  std::shared_ptr<clsXmlConverter> xmlConverter_;
  bool auditTransactionOpen_ = true;
  VXRAsynchronizer::AsynchronizerLink link_;

  friend struct JobEngineProbe;
};

}  // namespace VXRHCRVH__000Vav
