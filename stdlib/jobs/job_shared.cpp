// The dispatch of the job phases by kind and the operations the phases share.
#include <cmath>
#include <functional>

#include "ddtypes/menu_look.h"
#include "ddtypes/transaction_look.h"
#include "platform/win/clock.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/comm/communication_object.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/string_table.h"
#include "stdlib/jobs/job_phases.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/kernel/secure_kernel.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using VXRHartComps::IDDComponents;
using namespace VXRHartTypes;

namespace {

// Texts of the string table for error codes: the communication status entries (+ the lowest set
// bit 0..6), "impossible to communicate" among the DD error codes, the response code entries (+
// the code), a reply too short, and "specific error" for any other.
constexpr std::int32_t kCommunicationErrorText = idCommStatusEntry;
constexpr std::int32_t kImpossibleToCommunicate = idDDErrorCodes + 2;
constexpr std::int32_t kResponseCodeText = idResponseCodeEntry;
constexpr std::int32_t kReplyTooShortText = idErrReponseData;
static_assert(kCommunicationErrorText == 1100 && kImpossibleToCommunicate == 1202 &&
              kResponseCodeText == 1700 && kReplyTooShortText == 1012 && idErrorUnknown == 1350);
// The code the status evaluation gives a variable when the exchange failed without a status.
constexpr std::int32_t kFailedExchangeCode = 128;

// The string-table entry for an error code a variable carries without a text: the code of a
// failed exchange, of a reply too short, a communication status byte (bit 7 set) or a response
// code; "specific error" for any other.
std::int32_t errorCodeTextId(std::int32_t code) {
  if (code == kFailedExchangeCode || code == VXRHartComps::BI_ERROR)
    return kImpossibleToCommunicate;
  if (code == kReplyTooShortCode) return kReplyTooShortText;
  if (code > 0x80 && code <= 0xFF) {
    for (int bit = 0; bit <= 6; ++bit)
      if ((code & (1 << bit)) && !findString(kCommunicationErrorText + bit).empty())
        return kCommunicationErrorText + bit;
    return kCommunicationErrorText;
  }
  if (code > 0 && code < 0x80 && !findString(kResponseCodeText + code).empty())
    return kResponseCodeText + code;
  return idErrorUnknown;
}

// The transaction of the job's current transaction definition; null when it has none.
ComPtr<_CTransaction> currentTransaction(const CJobStatusClass& job) {
  ComPtr<_CTransaction> transaction;
  plat::ignoreErrors([&] {
    if (auto t = job.CurrentTransaction)
      transaction = t->Command()->Transactions()->FindItem(t->Number());
  });
  return transaction;
}

// Visits the definition of each variable the transaction's reply reads, from item 3 on (items 1
// and 2 are the response code and the device status).
void forEachReplyVariable(_CTransaction* transaction,
                          const std::function<void(_CDefinition*)>& visit) {
  plat::ignoreErrors([&] {
    if (!transaction) return;
    auto reply = transaction->Reply();
    for (std::int32_t i = 3; i <= reply->Count(); ++i) {
      auto item = reply->Item(Variant(i));
      if (item->Kind() != dddiTDefinition || item->Index() || item->Info()) continue;
      visit(item->Definition().get());
    }
  });
}

// Visits the definitions forEachReplyVariable visits in the reply of the job's current
// transaction, as it visits them in a copy of the transaction: the stored transaction is read in
// place, and the copies of its definitions a copy would hold are taken before the first visit.
// Nothing is visited where the job has no current transaction.
void forEachCurrentReplyVariable(const CJobStatusClass& job,
                                 const std::function<void(_CDefinition*)>& visit) {
  std::vector<ComPtr<_CDefinition>> definitions;
  plat::ignoreErrors([&] {
    auto t = job.CurrentTransaction;
    if (!t) return;
    readTransaction(t->Command()->Transactions().get(), t->Number(),
                    [&](_CTransaction* transaction) {
                      forEachReplyVariable(transaction, [&](_CDefinition* d) {
                        definitions.push_back(d ? d->GetCopy() : ComPtr<_CDefinition>());
                      });
                    });
  });
  plat::ignoreErrors([&] {
    for (const ComPtr<_CDefinition>& d : definitions) visit(d.get());
  });
}

// The name of a job that sends transactions, as its traces give it.
std::string_view transferName(const CJobStatusClass& job) {
  return job.Kind == jkDownload ? "Download" : "Upload";
}

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

// ---- dispatch --------------------------------------------------------------------------------

void JobPhases::start(Job& job) {
  switch (job.Kind) {
    case jkUpload: return DoStartUpload(job);
    case jkDownload: return DoStartDownload(job);
    case jkRelease: return DoStartRelease(job);
    case jkConnect: return DoStartConnect(job);
    case jkReconnect: return DoStartReconnect(job);
    case jkRefresh: return DoStartRefresh(job);
    case jkPrint: return DoStartPrint(job);
    case jkReleaseCommunication: return DoStartPrepareToReleaseCommunication(job);
    default: return;
  }
}

bool JobPhases::trigger(Job& job) {
  switch (job.Kind) {
    case jkUpload: return DoTriggerUpload(job);
    case jkDownload: return DoTriggerDownload(job);
    case jkRelease: return DoTriggerRelease(job);
    case jkConnect: return DoTriggerConnect(job);
    case jkReconnect: return DoTriggerReconnect(job);
    case jkRefresh: return DoTriggerRefresh(job);
    case jkPrint: return DoTriggerPrint(job);
    case jkReleaseCommunication: return DoTriggerPrepareToReleaseCommunication(job);
    default: return false;
  }
}

void JobPhases::end(Job& job) {
  switch (job.Kind) {
    case jkUpload: return DoEndUpload(job);
    case jkDownload: return DoEndDownload(job);
    case jkRelease: return DoEndRelease(job);
    case jkConnect: return DoEndConnect(job);
    case jkReconnect: return DoEndReconnect(job);
    case jkRefresh: return DoEndRefresh(job);
    case jkPrint: return DoEndPrint(job);
    case jkReleaseCommunication: return DoEndPrepareToReleaseCommunication(job);
    default: return;
  }
}

// ---- context ---------------------------------------------------------------------------------

ComPtr<IBusinessObjectServices> JobPhases::business() const {
  return plat::query<IBusinessObjectServices>(provider());
}

ComPtr<IDDComponents> JobPhases::offline() const {
  ComPtr<IDDComponents> m;
  plat::ignoreErrors([&] {
    if (auto p = provider()) m = p->OfflineComponentsObject();
  });
  return m;
}

double JobPhases::now() const { return plat::currentClock().now(); }

void JobPhases::signal() {
  if (const auto& a = e.link_.object())
    plat::ignoreErrors([&] { a->AddSignal(Variant(std::int32_t{1})); });
}

ComPtr<VXRHartComps::IDDDTMGUI> JobPhases::guiOf(IDDComponents* model) {
  ComPtr<VXRHartComps::IDDDTMGUI> gui = model ? model->DDGUI() : nullptr;
  if (!gui) plat::raiseError(91, "CAsnycDataHandler", "Object variable not set");
  return gui;
}

// ---- tracing and texts -------------------------------------------------------------------------

void JobPhases::TraceJob(IDDComponents* model, std::string_view text) const {
  if (!model) return;
  plat::ignoreErrors([&] {
    std::string line = "Asynchronous ";
    line.append(text);
    guiOf(model)->TraceObject()->TraceText(0, line);
  });
}

std::string JobPhases::inLanguage(std::string_view text) const {
  const std::string_view language =
      e.languageId_.empty() ? std::string_view("en") : std::string_view(e.languageId_);
  // The language's text as a language text of a code given as text: the one piece it picks read
  // in place where it is one.
  if (std::string_view part; modDDPrintF::SelectLanguagePartFor(text, language, part))
    return std::string(part);
  return modDDPrintF::SelectLanguageTextFor(text, language);
}

std::string JobPhases::text(std::int32_t id) const { return inLanguage(findString(id)); }

void JobPhases::progress(std::string_view title, std::int32_t percent, bool show) {
  plat::ignoreErrors([&] {
    if (e.container_)
      e.container_->OnProgress(e.systemTag_, title, static_cast<std::int16_t>(percent),
                               show ? 1 : 0);
  });
}

std::string JobPhases::errorReason(_CVariable* variable) const {
  const std::string own = variable->ErrorText();
  if (!own.empty() || variable->ErrorCode() == 0) {
    // A response code's text is its description, ":" and its help: without a help it reads as
    // the description alone.
    std::string reason = inLanguage(own);
    if (reason.size() > 1 && reason.back() == ':') reason.pop_back();
    return reason;
  }
  return text(errorCodeTextId(variable->ErrorCode()));
}

std::string JobPhases::variableErrorText(_CVariable* variable, bool withName) const {
  std::string s = inLanguage(variable->Label());
  if (withName) s.append(" (").append(variable->Definition()->Name()).append(")");
  return s.append(": ").append(errorReason(variable));
}

void JobPhases::showVariableError(_CVariable* variable) {
  auto gui = guiOf(online());
  std::int32_t id = 0;
  gui->ShowUserMessage(id, VXRHartComps::ddmiCritical, text(jtCommandError),
                       variableErrorText(variable, DDConstants::ShowDDInformation()), "", -1,
                       nullptr);
  if (id > 0) gui->HideUserMessage(id);
}

std::string JobPhases::uploadMenuName() const {
  std::string name;
  plat::ignoreErrors(
      [&] { name = provider()->InformationObject()->StdMenuEntry(VXRHartComps::UploadVariables); });
  const auto bracket = name.find('[');
  return trimmed(bracket == std::string::npos ? std::string_view(name)
                                              : std::string_view(name).substr(0, bracket));
}

// ---- command lists, hooks, locks ----------------------------------------------------------------

void JobPhases::BuildCommandList(Job& job, std::string_view arrayName) {
  std::vector<ComPtr<_CTransactionDef>> list;
  auto arrayDef = definition(arrayName, ddoKArrayDef);
  auto object = online()->DDWorkerDB()->ReadObject(arrayDef.get());
  if (object && object->ObjectDefinition()->Kind() == ddoKArrayDef) {
    auto kernel = online()->DDKernel();
    auto elements = kernel->GetArray(arrayDef.get())->Elements();
    for (std::int32_t i = 1; i <= elements->Count(); ++i) {
      auto d = elements->Item(Variant(i))->Definition();
      if (!d || d->Kind() != ddoKCommandDef) continue;
      auto command = kernel->GetCommand(d.get());
      auto transactions = command->Transactions();
      for (std::int32_t t = 1; t <= transactions->Count(); ++t) {
        auto def = create<_CTransactionDef>();
        def->Command(command.get());
        def->Number(transactions->Item(t)->TNo());
        list.push_back(def);
      }
    }
  }
  if (!list.empty()) job.JobSubStatus = 0;
  job.WorkerData = std::move(list);
}

void JobPhases::LockGui(Job* job) {
  if (!provider()) return;
  auto off = offline();
  ComPtr<VXRHartComps::IDDDTMGUI> offGui, onGui;
  plat::ignoreErrors([&] { offGui = off ? off->DDGUI() : nullptr; },
                     [&] { onGui = online() ? online()->DDGUI() : nullptr; });
  for (auto* gui : {offGui.get(), onGui.get()})
    if (auto u = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(gui)) u->LockUpdate(true);
  if (job) {
    if (offGui) {
      job->OfflineLockObject = std::make_unique<CLockObject>();
      job->OfflineLockObject->SetLock(offGui.get());
    }
    if (onGui) {
      job->OnlineLockObject = std::make_unique<CLockObject>();
      job->OnlineLockObject->SetLock(onGui.get());
    }
  }
  e.guiLocked_ = true;
}

void JobPhases::UnlockGui(Job* job) {
  if (!provider()) return;
  auto off = offline();
  ComPtr<VXRHartComps::IDDDTMGUI> offGui, onGui;
  plat::ignoreErrors([&] { offGui = off ? off->DDGUI() : nullptr; },
                     [&] { onGui = online() ? online()->DDGUI() : nullptr; });
  if (job) {
    job->OfflineLockObject.reset();
    job->OnlineLockObject.reset();
  }
  for (auto* gui : {offGui.get(), onGui.get()})
    if (auto u = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(gui)) {
      u->LockUpdate(false);
      u->RefreshView();
    }
  e.guiLocked_ = false;
}

bool JobPhases::RunHookMethod(std::string_view methodName) {
  auto model = online();
  if (!model) return true;
  auto db = model->DDWorkerDB();
  auto kernel = model->DDKernelExtension();
  auto methodDef = definition(methodName, ddoKMethodDef);
  auto abortDef = definition("__VXR__abort_process", ddoKVariableDef);
  auto abortObject = db->ReadObject(abortDef.get());
  const bool hasAbort = abortObject && abortObject->ObjectDefinition()->Kind() == ddoKVariableDef;
  if (hasAbort) model->DDKernel()->WriteVariable(abortDef.get(), Variant(std::int32_t{0}));
  if (!db->ReadObject(methodDef.get())) return true;
  auto method = kernel->GetMethod(methodDef.get());
  if (!method || !method->Validity()) return true;
  plat::ignoreErrors(
      [&] { kernel->ExecuteMethod(methodDef.get(), method->MakeObject().get(), false); });
  if (!hasAbort) return true;
  auto abort = kernel->ReadVariable(abortDef.get());
  if (!abort || abort->Value().toI4() == 0) return true;
  plat::ignoreErrors([&] {
    if (e.container_)
      e.container_->OnErrorMessage(e.systemTag_,
                                   inLanguage(modDDPrintF::GetVariableDisplayString(abort.get())));
  });
  return false;
}

void JobPhases::RefreshAddressInformation() {
  if (!online()) return;
  std::int32_t polling = 0;
  std::string tag, longAddress;
  online()->HARTComm()->GetAddressInformation(polling, tag, longAddress);
}

void JobPhases::ResetConfigurationChangedFlag() {
  if (!e.settings_.resetConfigurationFlag || !online()) return;
  auto kernel = online()->DDKernel();
  auto command =
      kernel->GetSafeCommand(definition("reset_configuration_change_flag", ddoKCommandDef).get());
  if (!command) return;
  auto transactions = command->Transactions();
  const std::int16_t first = transactions->Count() > 0 ? transactions->Item(1)->TNo() : 0;
  kernel->ExecuteCommand(command.get(), first);
}

// ---- transactions ------------------------------------------------------------------------------

ComPtr<_CVariable> JobPhases::responseVariable(_CTransactionDef* t) {
  ComPtr<_CVariable> v;
  plat::ignoreErrors([&] {
    // Read in place: the variable answered is a copy, as a copy of the transaction holds it.
    readTransaction(
        t->Command()->Transactions().get(), t->Number(), [&](_CTransaction* transaction) {
          if (auto held = transaction->Reply()->Item(Variant(std::int32_t{1}))->Variable())
            v = held->GetCopy();
        });
  });
  return v;
}

std::int32_t JobPhases::lastResult() const {
  std::int32_t r = 0;
  plat::ignoreErrors([&] { r = online()->HARTComm()->LastResult(); });
  return r;
}

bool JobPhases::emulating() const {
  bool on = false;
  plat::ignoreErrors([&] { on = online()->HARTComm()->Emulate(); });
  return on;
}

std::int32_t JobPhases::requestsInProgress() const {
  std::int32_t count = 0;
  plat::ignoreErrors([&] {
    if (auto w = plat::query<_CDDCommWrapper>(online()->HARTComm()))
      count = w->CommandsInProgressCount();
  });
  return count;
}

bool JobPhases::deviceChecked() {
  auto model = online();
  auto wrapper = model ? plat::query<IFDTCommWrapper>(model->HARTComm()) : nullptr;
  return wrapper && wrapper->CheckConnection();
}

void JobPhases::disconnect() {
  plat::ignoreErrors([&] {
    if (auto w = plat::query<IFDTCommWrapper>(online()->HARTComm())) w->DisConnect();
  });
}

JobPhases::Repeat JobPhases::repeatDue(Job& job) {
  if (job.StartFailed) return Repeat::None;
  if (lastResult() == VXRHartComps::BI_NO_DEVICE) {
    const double seconds = std::floor((now() - job.JobActionStart) * 86400.0 + 1e-6);
    return seconds < kRetrySeconds ? Repeat::Now : Repeat::None;
  }
  auto response = responseVariable(job.CurrentTransaction.get());
  bool busy = false;
  plat::ignoreErrors([&] { busy = response && response->Value().toI4() == kBusyResponseCode; });
  if (!busy || !busyRepeatFollows(job)) return Repeat::None;
  const std::uint64_t ticks = plat::currentClock().ticks();
  if (job.BusyRepeatAt == 0)
    job.BusyRepeatAt = ticks + static_cast<std::uint64_t>(e.settings_.busyTimeMs);
  if (ticks < job.BusyRepeatAt) return Repeat::Wait;
  job.BusyRepeatAt = 0;
  ++job.BusyRepeats;
  return Repeat::Now;
}

bool JobPhases::handleRepeat(Job& job) {
  switch (repeatDue(job)) {
    case Repeat::Wait: return true;
    case Repeat::Now: send(job); return true;
    case Repeat::None: break;
  }
  return false;
}

void JobPhases::send(Job& job) {
  job.TransactionDone = false;
  job.StartFailed = false;
  job.StartHeldBack = kernelHoldsCallsBack();
  online()->DDKernelExtension()->AsyncExecuteCommandStart(job.CurrentTransaction.get());
  // Done already (answered locally), held back for a replay, or on its way to the device: the
  // engine's life signal ends it. Otherwise the start failed before any request was made.
  if (job.TransactionDone || job.StartHeldBack || transactionInProgress(job)) return;
  endUnsentTransaction(job);
}

bool JobPhases::awaitingTransaction(Job& job) {
  if (!job.CurrentTransaction || job.TransactionDone) return false;
  if (!job.StartHeldBack || kernelHoldsCallsBack() || transactionInProgress(job)) return true;
  // The held-back start has been replayed (or dropped) without making a request.
  endUnsentTransaction(job);
  return false;
}

bool JobPhases::kernelHoldsCallsBack() const {
  bool holds = false;
  plat::ignoreErrors([&] {
    if (auto secure = plat::query<_clsSecureKernel>(online()->DDKernelExtension()))
      holds = secure->EntranceCounter() >= 2;
  });
  return holds;
}

bool JobPhases::transactionInProgress(const Job& job) const {
  bool inProgress = true;
  plat::ignoreErrors([&] {
    if (auto w = plat::query<_CDDCommWrapper>(online()->HARTComm()))
      inProgress = w->IsTransactionInProgress(job.CurrentTransaction.get());
  });
  return inProgress;
}

std::string JobPhases::notSentText(_CTransactionDef* t) {
  std::string number, name;
  plat::ignoreErrors([&] { number = std::to_string(t->Command()->Number()); },
                     [&] { name = t->Command()->Definition()->Name(); });
  return "Command " + number + " (" + name + ") could not be sent";
}

void JobPhases::endUnsentTransaction(Job& job) {
  job.StartFailed = true;
  job.StartHeldBack = false;
  const std::string reason = notSentText(job.CurrentTransaction.get());
  trace(std::string(transferName(job)) + " Job: " + reason);
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  plat::ignoreErrors([&] { db = online()->DDWorkerDB(); });
  // A variable the transaction was to read or write: failed, unless it failed before; either
  // way it is not read again for this job.
  auto fail = [&](_CDefinition* d) {
    plat::ignoreErrors([&] {
      if (!db || !d || d->Kind() != ddoKVariableDef) return;
      auto o = db->ReadObject(d);
      if (!o) return;
      if (o->MakeVariable()->ErrorCode() == 0)
        db->SetVariableError(d, VXRHartComps::BI_COMM_ERR, reason);
      db->SetVariableAvailable(d, true);
    });
  };
  ComPtr<_CTransaction> transaction = currentTransaction(job);
  forEachReplyVariable(transaction.get(), [&](_CDefinition* d) { fail(d); });
  if (job.CurrentObject)
    plat::ignoreErrors([&] { fail(job.CurrentObject->ObjectDefinition().get()); });
  // The response code and device status of the reply hold what an earlier exchange left.
  checkReplyErrors(job, transaction.get(), 3);
  job.TransactionDone = true;
  signal();
}

void JobPhases::settleFailedReads(Job& job) {
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  plat::ignoreErrors([&] { db = online()->DDWorkerDB(); });
  if (!db) return;
  const ComPtr<IStoredVariables> inPlace = plat::query<IStoredVariables>(db);
  const ComPtr<IStoredReading> asRead = plat::query<IStoredReading>(db);
  forEachCurrentReplyVariable(job, [&](_CDefinition* d) {
    plat::ignoreErrors([&] {
      ComPtr<_CObject> o;
      if (inPlace && asRead) {
        // Read in place: ReadObject's copy (ObjectAsRead, its steps taken once) is taken only
        // for a variable in error, whose availability the copy answers.
        bool inError = false;
        if (!inPlace->ReadStoredVariable(d, [&](_CVariable& v) { inError = v.ErrorCode() != 0; }) ||
            !inError)
          return;
        o = asRead->ObjectAsRead(d);
      } else {
        o = db->ReadObject(d);
      }
      if (!o) return;
      auto v = o->MakeVariable();
      if (v->ErrorCode() != 0 && !v->Available()) db->SetVariableAvailable(d, true);
    });
  });
}

ComPtr<_CVariable> JobPhases::replyVariable(VXRHartComps::IDDWorkerDB* db, _CDataItem* item) {
  ComPtr<_CVariable> v;
  plat::ignoreErrors([&] {
    if (db)
      if (auto o = db->ReadObject(item->Definition().get())) v = o->MakeVariable();
  });
  if (!v) plat::ignoreErrors([&] { v = item->Variable(); });
  return v;
}

// A reply item from the check's first on that names a variable (of definition kind, neither
// index nor info): a copy of its definition where asking the item for one raised nothing (taken),
// and its own variable where the data set hands out none for the definition. Only an own
// variable whose error code or text is set is kept (a copy, as a copy of the transaction holds
// it): the check passes over one with neither.
struct JobPhases::CheckedItem {
  bool taken = false;
  ComPtr<_CDefinition> definition;
  ComPtr<_CVariable> own;
};

namespace {

using CheckedItem = JobPhases::CheckedItem;

bool errorOrTextSet(_CVariable& v) { return v.ErrorCode() != 0 || !v.ErrorText().empty(); }

// The items the check reads of the reply from item `from` on, in order. The walk ends where a
// step of it raises, as the check ends there. A transaction lent in place (lent) keeps its
// parts: the definitions and variables are copied.
std::vector<CheckedItem> checkedItems(_CTransaction* transaction, std::int32_t from, bool lent) {
  std::vector<CheckedItem> items;
  plat::ignoreErrors([&] {
    auto reply = transaction->Reply();
    for (std::int32_t i = from; i <= reply->Count(); ++i) {
      auto item = reply->Item(Variant(i));
      if (item->Kind() != dddiTDefinition || item->Index() || item->Info()) continue;
      CheckedItem& c = items.emplace_back();
      plat::ignoreErrors([&] {
        ComPtr<_CDefinition> d = item->Definition();
        c.definition = lent && d ? d->GetCopy() : d;
        c.taken = true;
      });
      plat::ignoreErrors([&] {
        if (auto v = item->Variable(); v && errorOrTextSet(*v)) c.own = lent ? v->GetCopy() : v;
      });
    }
  });
  return items;
}

// The variable replyVariable takes from the data set for the definition, null for none. Where
// the data set lends its stored variables in place, the stored variable is read there and
// ReadObject's copy is handed out only where its error code or text is set (passed: True where
// neither is): ReadStoredVariable takes ReadObject's steps, ObjectAsRead then hands out
// ReadObject's copy without taking them again.
ComPtr<_CVariable> storedReplyVariable(VXRHartComps::IDDWorkerDB* db, IStoredVariables* inPlace,
                                       IStoredReading* asRead, _CDefinition* d, bool& passed) {
  if (!inPlace || !asRead) {
    auto o = db->ReadObject(d);
    return o ? o->MakeVariable() : nullptr;
  }
  bool set = false;
  if (!inPlace->ReadStoredVariable(d, [&](_CVariable& v) { set = errorOrTextSet(v); }))
    return nullptr;
  passed = !set;
  if (passed) return nullptr;
  auto o = asRead->ObjectAsRead(d);
  return o ? o->MakeVariable() : nullptr;
}

}  // namespace

void JobPhases::checkReplyErrors(Job& job, _CTransaction* transaction, std::int32_t from) {
  if (!transaction) return;
  checkItems(job, checkedItems(transaction, from, false));
}

bool JobPhases::checkStoredReplyErrors(Job& job, _CTransactionSet* set, std::int16_t number) {
  auto look = plat::query<IDDTransactionLook>(set);
  std::vector<CheckedItem> items;
  if (!look || !look->LookAtTransaction(
                   number, [&](_CTransaction& t) { items = checkedItems(&t, 1, true); }))
    return false;
  checkItems(job, items);
  return true;
}

void JobPhases::checkItems(Job& job, const std::vector<CheckedItem>& items) {
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  plat::ignoreErrors([&] { db = online()->DDWorkerDB(); });
  const ComPtr<IStoredVariables> inPlace = plat::query<IStoredVariables>(db);
  const ComPtr<IStoredReading> asRead = plat::query<IStoredReading>(db);
  const bool running =
      (job.Kind == jkUpload || job.Kind == jkDownload) && job.JobStatus == jsRunning;
  const bool continueAfterError = job.Kind == jkUpload ? e.settings_.continueUploadAfterError
                                                       : e.settings_.continueDownloadAfterError;
  // A device that did not answer is the trigger's to handle (sent again, then disconnected),
  // as a busy one is.
  const bool deviceLost = lastResult() == VXRHartComps::BI_NO_DEVICE;
  bool warned = false;
  // An error is reported under the variable the transaction was sent for, where it failed
  // with the reply, else under the reply's first variable in error.
  auto subjectOf = [&](const ComPtr<_CVariable>& inError) {
    ComPtr<_CVariable> sentFor;
    plat::ignoreErrors([&] {
      if (!db || !job.CurrentObject) return;
      if (auto o = db->ReadObject(job.CurrentObject->ObjectDefinition().get()))
        if (auto v = o->MakeVariable(); v->ErrorCode() != 0) sentFor = v;
    });
    return sentFor ? sentFor : inError;
  };
  plat::ignoreErrors([&] {
    for (const CheckedItem& c : items) {
      // The variable as the data set holds it now, the item's own without it.
      ComPtr<_CVariable> v;
      bool passed = false;
      plat::ignoreErrors([&] {
        if (db && c.taken)
          v = storedReplyVariable(db.get(), inPlace.get(), asRead.get(), c.definition.get(),
                                  passed);
      });
      if (passed) continue;
      if (!v) v = c.own;
      if (!v) continue;
      if (v->ErrorCode() == 0) {
        // A warning response code: the reply succeeded; its text is only traced.
        if (!warned && !v->ErrorText().empty())
          trace(std::string(transferName(job)) + " Job: Warning " +
                variableErrorText(v.get(), true));
        warned = warned || !v->ErrorText().empty();
        continue;
      }
      // Busy with an attempt to follow, or a device lost: the trigger sends it again.
      if (running &&
          ((v->ErrorCode() == kBusyResponseCode && busyRepeatFollows(job)) || deviceLost))
        break;
      job.JobErrors = true;
      if (running && !continueAfterError) {
        job.JobErrorText = variableErrorText(subjectOf(v).get(), true);
        job.JobStatus = jsFailed;
        break;
      }
      // An upload that goes on after errors reports its first one when it ends failed.
      if (running && job.Kind == jkUpload && job.JobErrorText.empty())
        job.JobErrorText = variableErrorText(subjectOf(v).get(), true);
    }
  });
}

bool JobPhases::sendChosen(Job& job, std::string_view jobName, std::int32_t titleId,
                           std::int32_t percent) {
  job.JobActionStart = now();
  job.BusyRepeats = 0;
  job.BusyRepeatAt = 0;
  send(job);
  trace(std::string(jobName) + " Job: Trigger " + std::to_string(percent) + "%");
  plat::ignoreErrors([&] {
    std::string title = text(titleId);
    if (e.settings_.showOnlineActionVariables) {
      title += " : ";
      if (job.CurrentObject) title += job.CurrentObject->ObjectDefinition()->Name();
    }
    progress(title, percent, true);
  });
  return true;
}

ComPtr<_CDefinition> JobPhases::definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

void JobPhases::giveItemsObject(_CMenu* menu, _CVariable* variable) {
  if (!menu || !variable) return;
  auto items = menu->Items();
  const ComPtr<IDDMenuLook> look = plat::query<IDDMenuLook>(menu);
  // The variable's definition as the compare of the next item takes it: asked again after the
  // variable's object is bound to an item, as asking for it each time would hand it out.
  ComPtr<_CDefinition> named;
  for (std::int32_t i = 1; i <= items->Count(); ++i) {
    // The entry's definition read in place where the menu lends it (an item hands out a copy).
    ComPtr<_CMenuItem> item;
    ComPtr<_CDefinition> d;
    if (look) {
      d = look->EntryDefinition(i);
    } else {
      item = items->Item(Variant(i));
      d = item->Definition();
    }
    if (!d) continue;
    if (!named) named = variable->Definition();
    if (!d->Compare(named.get())) continue;
    if (!item) item = items->Item(Variant(i));
    item->obj(variable->MakeObject().get());
    named = nullptr;
  }
}

void JobPhases::reloadItems(_CMenu* menu, VXRHartComps::IDDWorkerDB* db) {
  if (!menu) return;
  auto items = menu->Items();
  for (std::int32_t i = 1; i <= items->Count(); ++i) {
    auto item = items->Item(Variant(i));
    auto d = item->Definition();
    if (!d || d->Kind() != ddoKVariableDef) continue;
    if (auto o = db->ReadObject(d.get())) item->obj(o.get());
  }
}

void JobPhases::restoreAvailabilityTimes() {
  auto off = offline();
  if (!off || !online()) return;
  auto offDb = off->DDWorkerDB();
  auto onDb = online()->DDWorkerDB();
  for (std::string_view name : {"__VXR__DynAvailTime", "__VXR__StaticAvailTime"}) {
    auto d = definition(name, ddoKVariableDef);
    if (auto o = offDb->ReadObject(d.get())) onDb->WriteValue(d.get(), o->MakeVariable()->Value());
  }
}

void JobPhases::setRelationSwitches(bool refresh, bool units, bool download) {
  plat::ignoreErrors([&] {
    auto kernel = plat::query<_CHARTKernel>(online()->DDKernel());
    if (!kernel) return;
    kernel->DisableRefreshRelations(refresh);
    kernel->DisableUnitRelations(units);
    if (!download) return;
    kernel->DownloadInProgress(false);
  });
}

ComPtr<_CVariable> JobPhases::attributed(IDDComponents* model, _CDefinition* d) {
  auto o = model->DDWorkerDB()->ReadObject(d);
  if (!o) return nullptr;
  if (!o->AttributesAvailable()) {
    ComPtr<_CVariable> full;
    plat::ignoreErrors([&] { full = model->DDKernel()->GetVariable(d); });
    if (full) return full;
  }
  return o->MakeVariable();
}

std::vector<std::pair<ComPtr<_CDefinition>, bool>> JobPhases::onlineVariables() {
  std::vector<std::pair<ComPtr<_CDefinition>, bool>> out;
  auto own = plat::query<_CDDWorkerDB>(online()->DDWorkerDB());
  if (!own) return out;
  // The classes first: computing attributes may read other variables.
  for (const auto& item : own->GetObjectsByKind(ddoKVariableDef)->Items())
    if (auto d = plat::query<_CDefinition>(item.object()))
      if (auto v = attributed(online(), d.get())) out.emplace_back(d, isLocal(v.get()));
  return out;
}

bool JobPhases::isLocal(_CVariable* v) {
  bool local = false;
  plat::ignoreErrors([&] { local = v->Class()->ClassInfo(ddvCLocal); });
  return local;
}

}  // namespace VXRHCRVH__000Vav
