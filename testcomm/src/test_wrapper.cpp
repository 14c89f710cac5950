// The test wrapper's life, its connection menu and addresses, and the way a transaction goes to
// the emulator program and back.
#include <algorithm>
#include <map>
#include <optional>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "platform/registry/registry.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "testcomm/src/internal.h"

namespace VXRHartLib {
namespace {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;
using namespace CommEmulatorApp;

constexpr std::string_view kHartKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART";
constexpr std::string_view kOnlineMode = "__VXR__OnlineMode";
constexpr std::string_view kOnlineState = "__VXR__DTMOnlineState";
constexpr std::string_view kDynAvailTime = "__VXR__DynAvailTime";

// The wrappers whose queue timer runs on this thread, by timer.
thread_local std::map<plat::UINT_PTR, CDDTestCommWrapper*> tTimers;

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

std::int32_t readTimeoutSetting() {
  std::int32_t timeout = kDefaultTimeoutMs;
  plat::ignoreErrors([&] {
    if (auto v = plat::registry().readDword(kHartKey, "Timeout"))
      timeout = static_cast<std::int32_t>(*v);
  });
  return timeout;
}

template <class I>
ComPtr<I> createProgramObject(const plat::Clsid& clsid) {
  ComPtr<I> out;
  plat::check(plat::createInstance(clsid, I::iid, out.putVoid()), "CDDTestCommWrapper");
  return out;
}

// The definition of an item of the command's first transaction, as a copy; null without one.
ComPtr<_CDefinition> firstTransactionItem(_CCommand* command, bool reply, std::int32_t index) {
  ComPtr<_CDefinition> found;
  plat::ignoreErrors([&] {
    ComPtr<_CTransaction> t = command->Transactions()->Item(1);
    ComPtr<_CDataItemList> items = reply ? t->Reply() : t->Request();
    if (!items || items->Count() < index) return;
    ComPtr<_CDataItem> item = items->Item(Variant(index));
    if (item->Kind() != dddiTDefinition) return;
    if (ComPtr<_CDefinition> d = item->Definition()) found = d->GetCopy();
  });
  return found;
}

}  // namespace

CDDTestCommWrapper::CDDTestCommWrapper() : timeoutMs_(readTimeoutSetting()) {}

CDDTestCommWrapper::~CDDTestCommWrapper() { stopTimer(); }

ComPtr<VXRHartComps::IDDDTMGUI> CDDTestCommWrapper::gui() const {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  return m ? m->DDGUI() : nullptr;
}
ComPtr<VXRHartComps::IDDKernel> CDDTestCommWrapper::kernel() const {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  return m ? m->DDKernel() : nullptr;
}
ComPtr<VXRHartComps::IDDWorkerDB> CDDTestCommWrapper::workerDB() const {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  return m ? m->DDWorkerDB() : nullptr;
}

void CDDTestCommWrapper::ComponentModel(VXRHartComps::IDDComponents* v) {
  model_ = v;
  // Without a model nothing is finished: what waits stays queued until one is set again.
  if (!v)
    stopTimer();
  else if (!incoming_.empty())
    startTimer();
}

std::vector<std::uint8_t> CDDTestCommWrapper::LastData() {
  if (reply_.size() <= 2) return {};
  return {reply_.begin() + 2, reply_.end()};
}

void CDDTestCommWrapper::Emulate(bool v) {
  emulate_ = v;
  ComPtr<VXRHartComps::IDDKernel> k = kernel();
  ComPtr<VXRHartComps::IDDWorkerDB> db = workerDB();
  if (!k || !db) return;
  const struct {
    std::string_view name;
    std::int32_t off, on;
  } kHostVariables[] = {{kOnlineMode, 1, 0}, {kOnlineState, 100, 0}};
  for (const auto& h : kHostVariables) {
    ComPtr<_CDefinition> d = definition(h.name, ddoKVariableDef);
    k->GetVariable(d.get());
    db->WriteValue(d.get(), Variant(v ? h.on : h.off));
  }
}

// ---- connection menu and addresses -------------------------------------------------------------

ComPtr<_CCommand> CDDTestCommWrapper::FindCommand(std::int16_t number) {
  ComPtr<VXRHartComps::IDDKernel> k = kernel();
  ComPtr<VXRHartComps::IDDWorkerDB> db = workerDB();
  if (!k || !db) return nullptr;
  for (std::int32_t index = db->FindNextObject(1, ddoKCommandDef); index > 0;
       index = db->FindNextObject(index + 1, ddoKCommandDef)) {
    ComPtr<_CCommand> command;
    plat::ignoreErrors([&] {
      ComPtr<_CCommand> stored = db->Object(Variant(index))->MakeCommand();
      command = k->GetSafeCommand(stored->Definition().get());
    });
    if (command && command->Number() == number) return command;
  }
  return nullptr;
}

void CDDTestCommWrapper::Initialize() {
  Emulate(true);
  ComPtr<VXRHartComps::IDDKernel> k = kernel();
  ComPtr<VXRHartComps::IDDWorkerDB> db = workerDB();
  ComPtr<VXRHartComps::IDDDTMGUI> g = gui();
  if (!k || !db) plat::raiseError(plat::rt::ObjectNotSet, "CDDTestCommWrapper");

  pollingAddressDef_ = definition("polling_address", ddoKVariableDef);
  if (!db->ReadObject(pollingAddressDef_.get())) {
    pollingAddressDef_ = nullptr;
    if (ComPtr<_CCommand> c = FindCommand(6))
      pollingAddressDef_ = firstTransactionItem(c.get(), false, 1);
  }
  if (pollingAddressDef_) {
    if (ComPtr<_CVariable> v = k->GetVariable(pollingAddressDef_.get()))
      pollingAddr_ = v->Value().toI4();
  } else {
    if (g) g->EvaluationError("No variable for HART polling address found!");
    pollingAddr_ = 0;
  }

  tagDef_ = definition("tag", ddoKVariableDef);
  if (!db->ReadObject(tagDef_.get())) {
    tagDef_ = nullptr;
    if (ComPtr<_CCommand> c = FindCommand(13)) tagDef_ = firstTransactionItem(c.get(), true, 3);
  }
  if (tagDef_) {
    if (ComPtr<_CVariable> v = k->GetVariable(tagDef_.get())) tag_ = v->Value().toText();
  } else {
    if (g) g->EvaluationError("No variable for HART tag found!");
    tag_.clear();
  }

  // The connection menu: tag, polling address and the dynamic availability time.
  auto menu = create<_CMenu>();
  menu->Label(resourceText(kTextMenuLabel));
  menu->Definition(definition(communicationMenu_, ddoKMenuDef).get());
  ComPtr<_CMenuItemList> items = menu->Items();
  for (const ComPtr<_CDefinition>& d :
       {tagDef_ ? tagDef_->GetCopy() : nullptr,
        pollingAddressDef_ ? pollingAddressDef_->GetCopy() : nullptr,
        definition(kDynAvailTime, ddoKVariableDef)}) {
    if (!d) continue;
    auto item = create<_CMenuItem>();
    item->Definition(d.get());
    items->Add(item.get());
  }
  // It replaces a connection menu the driver or the host data define; without one it is added.
  if (db->ReadObject(menu->Definition().get()))
    db->WriteObject(menu->MakeObject().get());
  else
    db->AddObject(menu->MakeObject().get());
  Emulate(false);
}

void CDDTestCommWrapper::ReadAddressVariables() {
  ComPtr<VXRHartComps::IDDKernel> k = kernel();
  if (!k) return;
  plat::ignoreErrors([&] {
    if (pollingAddressDef_) pollingAddr_ = k->GetVariable(pollingAddressDef_.get())->Value().toI4();
  });
  plat::ignoreErrors([&] {
    if (tagDef_) tag_ = k->GetVariable(tagDef_.get())->Value().toText();
  });
}

void CDDTestCommWrapper::Identify() {
  ReadAddressVariables();
  if (ComPtr<_CCommand> identify = FindCommand(0)) {
    plat::ignoreErrors([&] { kernel()->ExecuteCommand(identify.get(), 0); });
  }
  if (longAddr_.empty()) ReportMessage(kTextNoConnection, true, {});
}

void CDDTestCommWrapper::GetAddressInformation(std::int32_t& PolAddr, std::string& TagName,
                                               std::string& LongAddr) {
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDWorkerDB> db = workerDB();
    if (!db) return;
    if (pollingAddressDef_)
      pollingAddr_ = db->ReadObject(pollingAddressDef_.get())->MakeVariable()->Value().toI4();
    if (tagDef_) tag_ = db->ReadObject(tagDef_.get())->MakeVariable()->Value().toText();
  });
  if (longAddr_.empty() && !emulating()) Identify();
  PolAddr = pollingAddr_;
  TagName = tag_;
  LongAddr = longAddr_;
}

void CDDTestCommWrapper::SetAddressInformation(std::int32_t PolAddr, std::string_view TagName,
                                               std::string_view LongAddr) {
  pollingAddr_ = PolAddr;
  tag_ = TagName;
  longAddr_ = LongAddr;
  ComPtr<VXRHartComps::IDDWorkerDB> db = workerDB();
  if (!db) return;
  if (pollingAddressDef_) {
    db->WriteValue(pollingAddressDef_.get(), Variant(PolAddr));
    db->SetVariableToBeWritten(pollingAddressDef_.get(), false);
  }
  if (tagDef_) {
    db->WriteValue(tagDef_.get(), Variant(TagName));
    db->SetVariableToBeWritten(tagDef_.get(), false);
  }
}

// ---- transactions ----------------------------------------------------------------------------

void CDDTestCommWrapper::clearReplyErrors(_CTransaction* T) {
  ComPtr<_CDataItemList> items = T ? T->Reply() : nullptr;
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = items->Item(Variant(i));
    if (item->Kind() != dddiTDefinition) continue;
    if (ComPtr<_CVariable> var = item->Variable()) {
      var->ErrorCode(0);
      var->ErrorText("");
      var->Available(true);
    }
  }
}

ComPtr<CommunicationData> CDDTestCommWrapper::BuildCommunicationData(std::int16_t number,
                                                                     _CTransaction* T) {
  auto data = createProgramObject<CommunicationData>(kCommunicationDataClass);
  data->PollingAddr(static_cast<std::int16_t>(pollingAddr_));
  data->Tag(tag_);
  if (longAddr_.empty() && number != 0) {
    Identify();
    data->PollingAddr(static_cast<std::int16_t>(pollingAddr_));
    data->Tag(tag_);
  }
  data->LongAddr(longAddr_);
  data->RequestData("");
  Encoded request = EncodeItems(T ? T->Request().get() : nullptr, nullptr);
  data->RequestInfo(request.values.get());
  data->RequestData(request.hex);
  data->ResponseData("");
  // The proposal: what the reply variables would answer, none of them written.
  const ValueOverrides proposal = ProposedReply(T);
  Encoded reply = EncodeItems(T ? T->Reply().get() : nullptr, &proposal);
  data->ResponseInfo(reply.values.get());
  data->ResponseData(reply.hex);
  data->Command(number);
  data->CommandStatus(kStatusRequested);
  data->Callback(nullptr);
  return data;
}

bool CDDTestCommWrapper::ExecuteCommand(std::int16_t Number, _CTransaction* Transaction) {
  ComPtr<CDDTestCommWrapper> keep(this);
  if (emulating()) {
    clearReplyErrors(Transaction);
    return false;
  }
  ComPtr<CommunicationData> data = BuildCommunicationData(Number, Transaction);
  ComPtr<ICommunication> program = createProgramObject<ICommunication>(kCommunicationClass);
  program->StartTransaction(data.get());
  ComPtr<VXRHartComps::IDDDTMGUI> g = gui();
  // The user interface stays locked while the wait lasts, whatever ends it.
  struct UiLock {
    VXRHartComps::IDDDTMGUI* gui;
    std::int32_t id = 0;
    explicit UiLock(VXRHartComps::IDDDTMGUI* g) : gui(g) {
      if (gui) plat::ignoreErrors([&] { id = gui->SetUILock(); });
    }
    ~UiLock() {
      if (gui && id) plat::ignoreErrors([&] { gui->ReleaseUILock(id); });
    }
  };
  std::optional<UiLock> lock(std::in_place, g.get());
  const std::uint64_t started = plat::currentClock().ticks();
  const Variant signal = Variant::dispatch(ComPtr<plat::Unknown>(Transaction));
  bool timedOut = false;
  while (data->CommandStatus() == kStatusRequested || data->CommandStatus() == kStatusInProgress) {
    if (plat::currentClock().ticks() - started >= static_cast<std::uint64_t>(timeoutMs_)) {
      timedOut = true;
      break;
    }
    plat::pumpMessagesFor(kWaitStepMs);
    if (g)
      plat::ignoreErrors([&] { g->LifeSignal(VXRHartComps::glsCommunicationInProgress, signal); });
  }
  lock.reset();
  // A device that never answers ends as a reply without bytes.
  if (timedOut) {
    data->ResponseType(0);
    data->ResponseData("");
  }
  ComPtr<_CCommand> command;
  return ProcessReply(Transaction, command.get(), data.get()) && !timedOut;
}

bool CDDTestCommWrapper::AsyncExecuteCommand(_CTransactionDef* Trans) {
  ComPtr<CDDTestCommWrapper> keep(this);
  if (!Trans) return false;
  if (emulating()) {
    incoming_.push_back(Completion{nullptr, ComPtr<_CTransactionDef>(Trans)});
    startTimer();
    return false;
  }
  ComPtr<_CCommand> command = Trans->Command();
  ComPtr<_CTransaction> T = command->Transactions()->FindItem(Trans->Number());
  ComPtr<CommunicationData> data = BuildCommunicationData(command->Number(), T.get());
  data->Callback(this);
  data->TagDataRef(Variant::dispatch(ComPtr<plat::Unknown>(Trans)));
  createProgramObject<ICommunication>(kCommunicationClass)->StartTransaction(data.get());
  return false;
}

void CDDTestCommWrapper::Finisched(CommunicationData* CommObject) {
  if (!CommObject) return;
  ComPtr<_CTransactionDef> def;
  plat::ignoreErrors(
      [&] { def = plat::query<_CTransactionDef>(CommObject->TagData().object().get()); });
  if (!def) return;
  incoming_.push_back(Completion{ComPtr<CommunicationData>(CommObject), def});
  startTimer();
}

void CDDTestCommWrapper::startTimer() {
  if (timer_ || !model()) return;
  timer_ = plat::SetTimer(0, 0, kQueueTickMs, &CDDTestCommWrapper::onTick);
  tTimers[timer_] = this;
}

void CDDTestCommWrapper::stopTimer() {
  if (!timer_) return;
  plat::KillTimer(0, timer_);
  tTimers.erase(timer_);
  timer_ = 0;
}

void CDDTestCommWrapper::onTick(plat::HWND, plat::UINT, plat::UINT_PTR id, plat::DWORD) {
  auto it = tTimers.find(id);
  if (it == tTimers.end()) return;
  ComPtr<CDDTestCommWrapper> self(it->second);
  if (!self->incoming_.empty() && self->model()) {
    const Completion next = self->incoming_.front();
    self->incoming_.pop_front();
    plat::ignoreErrors([&] { self->FinishOne(next); });
  }
  if (self->incoming_.empty()) self->stopTimer();
}

void CDDTestCommWrapper::FinishOne(const Completion& c) {
  ComPtr<_CCommand> command = c.def->Command();
  ComPtr<_CTransactionSet> set = command->Transactions();
  ComPtr<_CTransaction> T = set->FindItem(c.def->Number());
  // An emulated completion carries no reply.
  ProcessReply(T.get(), command.get(), c.data.get());
  if (T) set->Insert(T.get());
  if (ComPtr<VXRHartComps::IDDKernel> k = kernel()) k->AsyncExecuteCommandEnd(c.def.get());
  if (ComPtr<VXRHartComps::IDDDTMGUI> g = gui())
    g->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished,
                  Variant::dispatch(ComPtr<plat::Unknown>(c.def)));
}

}  // namespace VXRHartLib
