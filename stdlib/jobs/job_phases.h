// The phases of the job engine's jobs and the operations they share. Private to stdlib/jobs:
// the engine makes one JobPhases per call and passes it the job.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/library/data_extensions.h"
#include "interfaces/library/fdt_callbacks.h"
#include "stdlib/comm/comm_seam.h"
#include "stdlib/infra/event_dispatcher.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/jobs/job_engine.h"
#include "stdlib/kernel/hart_kernel.h"

namespace VXRHCRVH__000Vav {

// String-table texts of the jobs.
enum JobText : std::int32_t {
  jtCommandError = 1400,
  jtUploadData = 22000,
  jtDownloadData = 22001,
  jtPreparingUpload = 22003,
  jtPreparingDownload = 22004,
  jtUploadFailed = 22005,
  jtDownloadFailed = 22006,
};

// Retries of a silent device stop this many whole seconds after the first send.
inline constexpr std::int32_t kRetrySeconds = 20;
inline constexpr std::int32_t kBusyResponseCode = 32;

class JobPhases {
 public:
  using Job = CJobStatusClass;
  template <class T>
  using ComPtr = plat::ComPtr<T>;

  explicit JobPhases(CAsnycDataHandler& engine) : e(engine) {}

  // --- the dispatch by kind -------------------------------------------------------------------
  void start(Job& job);
  bool trigger(Job& job);
  void end(Job& job);

  // --- shared operations ----------------------------------------------------------------------
  ComPtr<IFdtModelProvider> provider() const { return e.modelProvider_.get(); }
  ComPtr<IBusinessObjectServices> business() const;
  VXRHartComps::IDDComponents* online() const { return e.online_.get(); }
  ComPtr<VXRHartComps::IDDComponents> offline() const;
  // The model's GUI manager; raises 91 when it has none.
  static ComPtr<VXRHartComps::IDDDTMGUI> guiOf(VXRHartComps::IDDComponents* model);
  void TraceJob(VXRHartComps::IDDComponents* model, std::string_view text) const;
  void trace(std::string_view text) const { TraceJob(online(), text); }
  void BuildCommandList(Job& job, std::string_view arrayName);
  bool IsGuiLocked() const { return e.guiLocked_; }
  void LockGui(Job* job);
  void UnlockGui(Job* job);
  bool RunHookMethod(std::string_view methodName);
  bool DownloadMethodHas(std::int32_t mask) const { return (e.lDownloadMethod & mask) == mask; }
  void RefreshAddressInformation();
  void ResetConfigurationChangedFlag();
  // OnProgress to the frame, errors ignored.
  void progress(std::string_view title, std::int32_t percent, bool show);
  void hideProgress() { progress("", 0, false); }
  // A string-table text in the engine's language.
  std::string text(std::int32_t id) const;
  std::string inLanguage(std::string_view text) const;
  // The variable's error as a critical message through the online GUI manager.
  void showVariableError(VXRHartTypes::_CVariable* variable);
  // "label (name): error" in the engine's language.
  std::string variableErrorText(VXRHartTypes::_CVariable* variable, bool withName) const;
  // The upload menu's name: the kernel information's first standard menu entry, cut before
  // its first "[" and trimmed.
  std::string uploadMenuName() const;
  // The variable's reply variable (the response code) of the transaction, null when unknown.
  static ComPtr<VXRHartTypes::_CVariable> responseVariable(VXRHartTypes::_CTransactionDef* t);
  // What a finished transaction waits for: nothing more (None), the busy time before it is
  // sent again (Wait), or its repeat now (Now, counted). A busy answer is repeated while the
  // transaction has attempts left, a silent device within the retry window of the first send;
  // never a transaction that could not be started.
  enum class Repeat : std::uint8_t { None, Wait, Now };
  Repeat repeatDue(Job& job);
  // Whether the busy answer to the job's transaction is followed by another attempt.
  static bool busyRepeatFollows(const Job& job) { return job.BusyRepeats + 1 < job.BusyAttempts; }
  // The trigger's look at a finished transaction: waits out the busy time or sends the repeat
  // due, answering True (the trigger ends there, more to come); False when none follows.
  bool handleRepeat(Job& job);
  // Starts CurrentTransaction; a start that reached no request ends it as failed at once.
  void send(Job& job);
  // Whether the job still waits for its transaction; a held-back start whose replay reached no
  // request ends the transaction as failed here.
  bool awaitingTransaction(Job& job);
  // The transaction that could not be started, ended as a failed one.
  void endUnsentTransaction(Job& job);
  // The error check of a finished transaction's reply (the engine's life signal and an unsent
  // transaction): a variable error fails a running upload or download unless its
  // "Continue...AfterError" setting is on (an upload then keeps its first error's text); a busy
  // or lost device is left to the trigger; a warning (error code 0 with a text) is traced. The
  // reply items from `from` on are checked.
  void checkReplyErrors(Job& job, VXRHartTypes::_CTransaction* transaction, std::int32_t from = 1);
  // The same check of the set's stored transaction of the number, read in place where the set
  // lends it (True); False, with nothing done, where it does not.
  bool checkStoredReplyErrors(Job& job, VXRHartTypes::_CTransactionSet* set, std::int16_t number);
  // What the check reads of a reply item, and the check of the items so read.
  struct CheckedItem;
  void checkItems(Job& job, const std::vector<CheckedItem>& items);
  // The variable behind a reply item as the data set holds it now (the item's own without it).
  static ComPtr<VXRHartTypes::_CVariable> replyVariable(VXRHartComps::IDDWorkerDB* db,
                                                        VXRHartTypes::_CDataItem* item);
  // The reply variables of the job's finished transaction that it left in error and unavailable
  // count as available (with their error) for the rest of the job: no read of the data set asks
  // the device for them again until the next job's start.
  void settleFailedReads(Job& job);
  // Whether the online kernel extension holds asynchronous starts back for a later replay.
  bool kernelHoldsCallsBack() const;
  // Whether the online communication wrapper has a request of the job's transaction in
  // progress; True when the wrapper cannot tell.
  bool transactionInProgress(const Job& job) const;
  // "Command <number> (<name>) could not be sent".
  static std::string notSentText(VXRHartTypes::_CTransactionDef* t);
  // The variable's error text; a text for its error code where it has none.
  std::string errorReason(VXRHartTypes::_CVariable* variable) const;
  // Sends the chosen transaction, traces "<job> Job: Trigger <percent>%" and shows the progress
  // under the title text; answers True (more follows).
  bool sendChosen(Job& job, std::string_view jobName, std::int32_t titleId, std::int32_t percent);
  // Every variable item of the menu naming the variable holds it.
  static void giveItemsObject(VXRHartTypes::_CMenu* menu, VXRHartTypes::_CVariable* variable);
  // Every variable item of the menu holds its variable as the data set has it now.
  static void reloadItems(VXRHartTypes::_CMenu* menu, VXRHartComps::IDDWorkerDB* db);
  // A new definition.
  static ComPtr<VXRHartTypes::_CDefinition> definition(std::string_view name,
                                                       VXRHartTypes::enumDDObjectKind kind);
  std::int32_t lastResult() const;
  bool emulating() const;
  // The online wrapper's requests in progress (0 without a wrapper).
  std::int32_t requestsInProgress() const;
  void disconnect();
  // The device check every job that goes to the device runs before it reads or writes anything:
  // the online wrapper's connection check, which checks the identity of a device once after it
  // came online (a device that does not match is refused there, in words, and disconnected).
  // False when the device is not connected or was refused.
  bool deviceChecked();
  // Copies the two availability times of the offline data set into the online one.
  void restoreAvailabilityTimes();
  void setRelationSwitches(bool refresh, bool units, bool download);
  static bool isLocal(VXRHartTypes::_CVariable* v);
  // Every variable of the online data set with whether it is of the local class; empty when
  // the worker database is not the library's own.
  std::vector<std::pair<ComPtr<VXRHartTypes::_CDefinition>, bool>> onlineVariables();
  // The stored variable with its attributes (computed through the kernel where the data set
  // holds no attributes yet); null when the data set has none.
  static ComPtr<VXRHartTypes::_CVariable> attributed(VXRHartComps::IDDComponents* model,
                                                     VXRHartTypes::_CDefinition* d);
  double now() const;
  // Raises the engine's step signal.
  void signal();

  // --- upload ---------------------------------------------------------------------------------
  void DoStartUpload(Job& job);
  bool DoTriggerUpload(Job& job);
  void DoEndUpload(Job& job);
  void SendUploadFinished(Job& job, bool success);

  // --- download -------------------------------------------------------------------------------
  void DoStartDownload(Job& job);
  bool DoTriggerDownload(Job& job);
  void DoEndDownload(Job& job);
  void SendDownloadFinished(Job& job, bool success);
  std::string NotWrittenReport(Job& job, std::int32_t reason);
  std::string VariableDisplayName(ComPtr<VXRHartTypes::_CVariable>& variable);
  void SyncWrittenFlags(VXRHartTypes::_CMenu* list);
  void AuditDownloadFinished(Job& job);
  void InvalidateOnlineData(bool available);
  // The next variable of the download list to write or read, with its position in the list;
  // null when the list is done.
  ComPtr<VXRHartTypes::_CVariable> nextInDefaultOrder(Job& job, std::int32_t& position);
  ComPtr<VXRHartTypes::_CVariable> nextInMenuOrder(Job& job, std::int32_t& position);

  // --- release and release of the communication -----------------------------------------------
  void DoStartRelease(Job& job);
  bool DoTriggerRelease(Job& job);
  void DoEndRelease(Job& job);
  void DoStartPrepareToReleaseCommunication(Job& job);
  bool DoTriggerPrepareToReleaseCommunication(Job& job);
  void DoEndPrepareToReleaseCommunication(Job& job);
  bool IsOnlineStateSettled();
  std::int32_t OnlineStateValue();

  // --- connect, reconnect, refresh, print -----------------------------------------------------
  void DoStartConnect(Job& job);
  bool DoTriggerConnect(Job& job);
  void DoEndConnect(Job& job);
  void DoStartReconnect(Job& job);
  bool DoTriggerReconnect(Job& job);
  void DoEndReconnect(Job& job);
  // A reconnect whose disconnect did not happen fails, its trace naming why.
  void failReconnect(Job& job);
  void DoStartRefresh(Job& job);
  bool DoTriggerRefresh(Job& job);
  void DoEndRefresh(Job& job);
  void DoStartPrint(Job& job);
  bool DoTriggerPrint(Job& job);
  void DoEndPrint(Job& job);
  bool ValidateDevice(VXRHartComps::IDDComponents* model);
  // The connect's end; answers whether the device passed its validation. A valid device's
  // windows on the online model are brought up to date in place (the connection checked, their
  // items shown again), not rebuilt: the pages a user opened stay.
  bool endConnect(Job& job);
  void invokedFunctionFinished(Job& job, bool success);

  CAsnycDataHandler& e;
};

}  // namespace VXRHCRVH__000Vav
