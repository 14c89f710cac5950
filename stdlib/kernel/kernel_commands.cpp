// Commands: the lazy fill, synchronous and two-part execution, status evaluation, the pre-
// and post-actions of the transferred variables, and the search for read and write commands.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ddtypes/definition_look.h"
#include "ddtypes/transaction_look.h"
#include "ddtypes/variable_look.h"
#include "stdlib/codec/item_codec.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/empty_error_handler.h"
#include "stdlib/infra/xml_converter_detail.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using namespace kernel;
using xmldetail::forEachInSet;

namespace {

// Visits the items of a list in order.
template <class Visit>
void forEachItem(_CDataItemList* list, Visit&& visit) {
  const std::int32_t count = list->Count();
  for (std::int32_t i = 1; i <= count; ++i) visit(item(list, i).get());
}

// The variable items that the transfer stores: definitions without the INFO flag whose
// reference reached a DD object.
bool isTransferred(_CDataItem* i) {
  return isDefinitionItem(i) && !i->Info() && !isUnresolvedItem(i);
}

// Reads what ReadObject's copy of the stored variable would answer (read only reads its fields):
// from the stored variable itself where the worker database lets it be read so (inPlace), else
// from the copy. Raises 91 where ReadObject hands out nothing.
template <class Read>
void readStoredVariable(VXRHartComps::IDDWorkerDB* db, IStoredVariables* inPlace, _CDefinition* d,
                        const Read& read) {
  if (!inPlace) {
    read(*required(db->ReadObject(d))->MakeVariable());
    return;
  }
  if (!inPlace->ReadStoredVariable(d, [&](_CVariable& v) { read(v); }))
    plat::raiseError(plat::rt::ObjectNotSet, kSource);
}

// The transaction's request has an index item (one the second pass of a read search matches).
bool hasIndexItem(_CTransaction* t) {
  bool found = false;
  forEachItem(t->Request().get(), [&](_CDataItem* q) {
    if (!found && q->Index() && isDefinitionItem(q)) found = true;
  });
  return found;
}

// The position of the last item of the list whose reference reached a DD object (0 for none):
// the reply items after it that reached nothing are left without a variable.
std::int32_t lastResolvedItem(_CDataItemList* list) {
  std::int32_t last = 0;
  const std::int32_t count = list->Count();
  for (std::int32_t n = 1; n <= count; ++n) {
    ComPtr<_CDataItem> i = item(list, n);
    if (isDefinitionItem(i.get()) && !isUnresolvedItem(i.get())) last = n;
  }
  return last;
}

// The command's transactions in place of what out held (its room kept).
void takeStoredTransactions(_CCommand* c, std::vector<ComPtr<_CTransaction>>& out) {
  out.clear();
  forEachInSet<_CTransaction>(c->Transactions().get(),
                              [&](_CTransaction* t) { out.emplace_back(t); });
}

std::vector<ComPtr<_CTransaction>> storedTransactions(_CCommand* c) {
  std::vector<ComPtr<_CTransaction>> out;
  takeStoredTransactions(c, out);
  return out;
}

ComPtr<_CTransactionDef> transactionDef(_CCommand* k, std::int16_t number) {
  auto r = create<_CTransactionDef>();
  r->Number(number);
  r->Command(k);
  return r;
}

// The text of the lowest set bit 0..6 of a communication status; bit 0's text where the bit
// has none (so that a disturbed exchange never reads as an empty error).
std::string communicationErrorText(std::uint8_t status) {
  for (int bit = 0; bit <= 6; ++bit) {
    if (!(status & (1u << bit))) continue;
    std::string text = DDConstants::GetResString(1100 + bit);
    return text.empty() ? DDConstants::GetResString(1100) : text;
  }
  return DDConstants::GetResString(1100);
}

}  // namespace

// ---- get ----------------------------------------------------------------------------------------

ComPtr<_CCommand> CHARTKernel::GetCommand(_CDefinition* Definition) {
  return getCommand(Definition, false);
}

ComPtr<_CCommand> CHARTKernel::getCommand(_CDefinition* Definition, bool refill) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_GetCommand", Definition);
  // The stored object is taken (as a copy, when it is to be filled) only where it is handed out
  // or filled: a refill from a kept fill writes a copy of the kept command instead.
  StoredObject at(p, Definition);
  IStoredReading* const reading = at.reading;
  ComPtr<_CObject>& stored = at.object;
  const bool available = at.available;
  const std::int32_t lastChange = at.lastChange;
  auto storedCommand = [&] { return ComPtr<_CCommand>(required(at.take()->MakeCommand())); };
  ComPtr<_CCommand> c = available || !reading ? storedCommand() : nullptr;
  const std::string name = Definition->Name();
  if (available && !refill) {
    noteStoredFill(name);
    t.result(stored.get());
    t.leave(1);
    handedOutCopy_ = handedOutCopyOf_ = nullptr;
    return c;
  }
  // The flag asked at the place the state read found (checked against the name).
  std::int32_t place = at.place;
  if (c ? c->InRecursion() : reading->CommandInRecursionAt(place, name)) {
    if (!c) c = storedCommand();
    if (!recordings_.empty()) recordings_.back()->complete = false;
    p.gui->ObjectError(stored.get(), kCyclicCommand);
    handedOutCopy_ = handedOutCopyOf_ = nullptr;
    return c;
  }
  // A fill another model of the build kept serves as this one's (kernel_build_copies.cpp).
  if (!refill) adoptCommandFill(name);
  // The fill kept stands in for a new one while what it read holds.
  const FillReads* keptRead = nullptr;
  ComPtr<_CCommand> kept = refill ? nullptr : keptCommand(p, HashedName(name), &keptRead, true);
  if (kept && !c) {
    p.db->SetCommandInRecursion(Definition, true);
    OnExit clearMark([&] { p.db->SetCommandInRecursion(Definition, false); });
    Restore<ComPtr<_CDefinition>> computing(objectBeingComputed_, Definition);
    const std::int32_t reads = readCounter_;
    c = kept->GetCopy();
    const std::vector<std::string> reports = keptRead->reports;
    replayFill(*keptRead);
    // What the fill reported, reported again where it would have been: in this frame.
    for (const std::string& text : reports) p.gui->EvaluationError(text);
    recordIfStatic(p, reads, c->MakeObject().get());
    c->InRecursion(false);
    clearMark.release();
    // The copy written as it is: the database keeps that copy itself where nothing else holds
    // it, and hands it out.
    ComPtr<_CObject> written = c->MakeObject();
    written->AttributesAvailable(storedLastChange(p, Definition) == lastChange);
    c = nullptr;
    p.db->WriteObject(written.get());
    written = nullptr;
    c = storedCommand();
    t.line(1, "COMMAND ", name, " calculated");
    t.lineAndResult(2, "COMMAND ", name, "=", c.get());
    t.leave(2);
    handedOutCopy_ = c.get();
    handedOutCopyOf_ = kept.get();
    return c;
  }
  if (!c) c = storedCommand();
  p.db->SetCommandInRecursion(Definition, true);
  ComPtr<_CCommand> original = c;
  OnExit clearMark([&] {
    original->InRecursion(false);
    p.db->SetCommandInRecursion(Definition, false);
  });
  if (kept) {
    Restore<ComPtr<_CDefinition>> computing(objectBeingComputed_, Definition);
    const std::int32_t reads = readCounter_;
    c->SetFromObject(kept.get());
    const std::vector<std::string> reports = keptRead->reports;
    replayFill(*keptRead);
    // What the fill reported, reported again where it would have been: in this frame.
    for (const std::string& text : reports) p.gui->EvaluationError(text);
    recordIfStatic(p, reads, c->MakeObject().get());
    c->InRecursion(false);
    original->InRecursion(false);
    clearMark.release();
  } else {
    Recording recording(*this, name);
    const std::uint64_t errors = fillPromise_ ? fillPromise_->EvaluationErrorsReported() : 0;
    ComPtr<_CCommand> filled;
    {
      Restore<ComPtr<_CDefinition>> computing(objectBeingComputed_, Definition);
      const std::int32_t reads = readCounter_;
      filled = required(dataModel_)->ComputeCmdAttrs(this, p.model.get(), name, c.get());
      if (filled) {
        c = filled;
        recordIfStatic(p, reads, filled->MakeObject().get());
      }
    }
    if (hostDataModel_)
      if (ComPtr<_CCommand> r = hostDataModel_->ComputeCmdAttrs(this, p.model.get(), name, c.get()))
        c = r;
    c->InRecursion(false);
    original->InRecursion(false);
    clearMark.release();
    // A reply variable that the request names as INFO is INFO in the reply too.
    for (const ComPtr<_CTransaction>& tr : storedTransactions(c.get())) {
      auto info = create<_CDefinitionSet>();
      forEachItem(tr->Request().get(), [&](_CDataItem* i) {
        if (isDefinitionItem(i) && i->Info()) info->Insert(i->Definition().get());
      });
      if (info->Count() == 0) continue;
      forEachItem(tr->Reply().get(), [&](_CDataItem* i) {
        if (isDefinitionItem(i) && info->IsInSet(i->Definition().get())) i->Info(true);
      });
    }
    // Kept where the data models filled the stored command itself, reporting nothing or only
    // at the fill's own level (kept with the texts to report again).
    std::vector<std::string> reports;
    auto reportsKept = [&] {
      const std::uint64_t now = fillPromise_->EvaluationErrorsReported();
      return now == errors || (!recording.nestedReports() &&
                               fillPromise_->EvaluationErrorTexts(errors, now, reports));
    };
    if (keepsFills() && c.get() == original.get() && recording.complete() && reportsKept()) {
      recording.reported(std::move(reports));
      recording.file();
      fileKeptCommand(name, c->GetCopy());
      shareCommandFill(name);
    } else {
      recording.incomplete();
      if (keptCommands_.contains(name)) fileKeptCommand(name, nullptr);
    }
  }
  stored->AttributesAvailable(storedLastChange(p, Definition) == lastChange);
  p.db->WriteObject(stored.get());
  t.line(1, "COMMAND ", name, " calculated");
  t.lineAndResult(2, "COMMAND ", name, "=", c.get());
  t.leave(2);
  handedOutCopy_ = handedOutCopyOf_ = nullptr;
  return c;
}

ComPtr<_CCommand> CHARTKernel::GetSafeCommand(_CDefinition* Definition) {
  return safeCommand(Definition, false);
}

ComPtr<_CCommand> CHARTKernel::safeCommand(_CDefinition* Definition, bool refill) {
  Parts p = parts();
  ComPtr<VXRHartComps::IDDErrorHandler> previous = p.gui->ErrorHandler();
  auto quiet = plat::makeObject<CEmptyErrorHandler>();
  quiet->RaiseCriticalErrors(true);
  p.gui->ErrorHandler(quiet.get());
  OnExit restore([&] { p.gui->ErrorHandler(previous.get()); });
  ComPtr<_CCommand> c;
  plat::ignoreErrors([&] { c = getCommand(Definition, refill); });
  if (quiet->CriticalErrors()) {
    c = nullptr;
    if (previous)
      plat::ignoreErrors([&] {
        required(plat::query<_CEmptyErrorHandler>(previous.get()))->CriticalErrors(true);
      });
  }
  return c;
}

std::vector<CHARTKernel::CommandSlot>& CHARTKernel::commandSlots() {
  // A search nested in another walks the slots that one walks.
  const std::int32_t count = commandList_->Count();
  if (searchDepth_ > 1 || commandSlots_.size() == static_cast<std::size_t>(count))
    return commandSlots_;
  std::vector<CommandSlot> slots(static_cast<std::size_t>(count));
  std::unordered_map<std::string_view, std::size_t> owners;
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n - 1);
    CommandSlot& s = slots[at];
    s.definition = entry(commandList_.get(), n);
    s.named = s.definition->Kind() >= 0;
    s.owner = at;
    if (!s.named) continue;
    s.name = s.definition->Name();
    s.hash = NameHash{}(s.name);
  }
  for (std::size_t at = 0; at < slots.size(); ++at)
    if (slots[at].named) slots[at].owner = owners.emplace(slots[at].name, at).first->second;
  commandSlots_ = std::move(slots);
  return commandSlots_;
}

bool CHARTKernel::commandInRecursion(const Parts& p, IStoredReading* stored, CommandSlot& slot) {
  if (stored && slot.named) return stored->CommandInRecursionAt(slot.position, slot.name);
  return p.db->IsCommandInRecursion(slot.definition.get());
}

ComPtr<_CCommand> CHARTKernel::searchCommand(const Parts& p, std::size_t at, bool inRecursion,
                                             _CCommand** copyOf) {
  CommandSlot& slot = commandSlots_[at];
  // A command in recursion answers as it did without the search's store, and is not kept.
  if (inRecursion) return GetSafeCommand(ComPtr<_CDefinition>(slot.definition).get());
  if (!slot.named) slot.definition->Name();  // raises: an uninitialised definition has no name
  CommandSlot& owner = commandSlots_[slot.owner];
  if (owner.searched) return owner.searchFill;
  // The first fill the search took under the name stays (a search nested in the fill may have
  // taken the command meanwhile).
  auto took = [this, index = slot.owner](const ComPtr<_CCommand>& c) {
    CommandSlot& o = commandSlots_[index];
    if (o.searched) return;
    o.searched = true;
    o.searchFill = c;
  };
  // A kept command serves the search as it is: the search reads it, a result carries a copy,
  // and a search that would change it takes a copy first (isKept).
  if (_CCommand* quiet = takeQuietKept(at)) return ComPtr<_CCommand>(quiet);
  // One kept with errors to report goes through GetCommand, which reports them in its frame.
  const FillReads* keptRead = nullptr;
  if (ComPtr<_CCommand> kept = keptCommand(p, slot, &keptRead, false)) {
    replayFill(*keptRead);
    took(kept);
    return kept;
  }
  // The definition held while its command is filled.
  ComPtr<_CCommand> c = GetSafeCommand(ComPtr<_CDefinition>(slot.definition).get());
  if (copyOf && c && c.get() == handedOutCopy_) *copyOf = handedOutCopyOf_;
  took(c);
  return c;
}

[[gnu::always_inline]] inline _CCommand* CHARTKernel::takeQuietKept(std::size_t at) {
  CommandSlot& slot = commandSlots_[at];
  if (!slot.named) return nullptr;
  CommandSlot& owner = commandSlots_[slot.owner];
  if (owner.searched || !keepsFills()) return nullptr;
  _CCommand* const kept =
      slot.quietChanges == keptChanges_ ? slot.quietKept : workOutQuietKept(slot);
  if (!kept) return nullptr;
  // The kept fill holds without a look at the database (it read no variable), and its replay
  // only advances the read counter: it reads nothing into a running recording and reports
  // nothing.
  advanceReadCounter(slot.fill->readCount);
  owner.searched = true;
  owner.searchFill = kept;
  return kept;
}

_CCommand* CHARTKernel::workOutQuietKept(CommandSlot& slot) {
  slot.quietChanges = keptChanges_;
  slot.quietKept = nullptr;
  refreshSlot(slot);
  if (!slot.kept || !*slot.kept || !slot.fill) return nullptr;
  const FillReads& fill = *slot.fill;
  if (!fill.complete || !fill.reads.empty() || !fill.reports.empty()) return nullptr;
  slot.quietKept = slot.kept->get();
  slot.quietRead = slot.quietKept->Operation() == ddcoTRead;
  return slot.quietKept;
}

// ---- execution ----------------------------------------------------------------------------------

void CHARTKernel::prepareRequest(const Parts&, _CDataItemList* request, KernelTrace& t,
                                 std::string_view invalidExit) {
  // An item whose reference reached nothing has no variable to send: it goes to the wrapper as
  // it is, which reports it and builds the request without it.
  forEachItem(request, [&](_CDataItem* i) {
    if (!isDefinitionItem(i) || isUnresolvedItem(i)) return;
    ComPtr<_CDefinition> def = i->Definition();
    if (!i->Info() || !i->Variable()) i->Variable(GetVariable(def.get()).get());
    ComPtr<_CVariable> v = required(i->Variable());
    if (!v->Validity()) {
      parts().gui->ObjectError(v->MakeObject().get(), kReadInvalid);
      t.leaveWith(invalidExit);
      return;
    }
    if (i->Info() || v->Available()) return;
    if (ComPtr<_CDefinition> unitDef = v->UnitVariable()) {
      ComPtr<_CVariable> unit = required(GetVariable(unitDef.get()));
      if (unit->ToBeWritten() &&
          v->VariableUnit() == modDDPrintF::GetVariableDisplayString(unit.get()))
        return;
    }
    i->Variable(ReadVariable(def.get()).get());
  });
}

void CHARTKernel::prepareReply(const Parts& p, _CDataItemList* request, _CDataItemList* reply,
                               bool skipInRecursion, KernelTrace* t) {
  // A reply may end in items whose reference reached nothing (a dynamic-variable slot the device
  // does not use): the reply is read up to them. One with items to read after it cannot be read.
  const std::int32_t resolvedEnd = lastResolvedItem(reply);
  std::int32_t position = 0;
  forEachItem(reply, [&](_CDataItem* i) {
    ++position;
    if (!isDefinitionItem(i)) return;
    if (position > resolvedEnd && isUnresolvedItem(i)) return;
    ComPtr<_CDefinition> def = i->Definition();
    ComPtr<_CDataItem> match;
    const std::int32_t count = request->Count();
    for (std::int32_t r = 1; r <= count && !match; ++r) {
      ComPtr<_CDataItem> candidate = item(request, r);
      if (isDefinitionItem(candidate.get()) &&
          sameDefinition(candidate->Definition().get(), def.get()))
        match = candidate;
    }
    if (match) {
      i->Variable(required(match->Variable())->GetCopy().get());
      return;
    }
    if (i->Info() && i->Variable()) return;
    if (skipInRecursion && p.db->IsVariableInRecursion(def.get())) {
      i->Variable(required(p.db->ReadObject(def.get()))->MakeVariable().get());
      return;
    }
    ComPtr<_CVariable> v = required(GetVariable(def.get()));
    i->Variable(v.get());
    if (!v->Validity()) {
      if (t) t->leaveWith("AsyncExecuteCommandStart: Exit(2)");
      p.gui->ObjectError(v->MakeObject().get(), kWriteInvalid);
    }
  });
}

void CHARTKernel::runPreActions(_CCommand* c, _CTransaction* t) {
  if (c->Operation() == ddcoTWrite) ExecutePreWrites(t->Request().get());
  if (c->Operation() == ddcoTRead) ExecutePreReads(t->Reply().get());
}

void CHARTKernel::refreshRequest(_CDataItemList* request) {
  forEachItem(request, [&](_CDataItem* i) {
    if (isTransferred(i)) i->Variable(GetVariable(i->Definition().get()).get());
  });
}

void CHARTKernel::storeAfterExchange(const Parts& p, _CCommand* c, _CTransaction* t) {
  // The variables sent: their reply echoes hold the mark of before the exchange, and must not
  // put it back into the worker database.
  std::vector<std::string> written;
  forEachItem(t->Request().get(), [&](_CDataItem* i) {
    if (!isTransferred(i)) return;
    ComPtr<_CVariable> v = required(i->Variable());
    if (v->ToBeWritten() && !i->Index()) {
      v->ToBeWritten(false);
      p.db->SetVariableToBeWritten(i->Definition().get(), false);
      written.push_back(i->Definition()->Name());
    }
    ComPtr<_CObject> o = v->MakeObject();
    p.db->WriteObject(o.get());
    p.gui->ShowObject(o.get());
  });
  applyReplyUnits(t->Reply().get());
  const bool read = c->Operation() == ddcoTRead;
  const ComPtr<IStoredVariables> inPlace = read ? plat::query<IStoredVariables>(p.db) : nullptr;
  forEachItem(t->Reply().get(), [&](_CDataItem* i) {
    if (!isTransferred(i)) return;
    // A read does not overwrite a value the user changed and has not written yet.
    if (read) {
      bool toBeWritten = false;
      readStoredVariable(p.db.get(), inPlace.get(), i->Definition().get(),
                         [&](_CVariable& v) { toBeWritten = v.ToBeWritten(); });
      if (toBeWritten) return;
    }
    ComPtr<_CVariable> v = required(i->Variable());
    if (v->ToBeWritten() && !written.empty() &&
        std::find(written.begin(), written.end(), i->Definition()->Name()) != written.end())
      v->ToBeWritten(false);
    // The reply changed the value and state of a variable the kernel handed out: a kept fill of
    // it stays what the driver's fill would give, where the rest is as stored.
    if (IStoredReading* reading = keepsFills() ? p.reading() : nullptr)
      reading->WriteValueAndStateOf(v->MakeObject().get());
    else
      p.db->WriteObject(v->MakeObject().get());
    if (!variableFillsRunning_.empty()) noteReplyStored(i->Definition().get());
  });
  if (c->Operation() == ddcoTWrite) ExecutePostWrites(t->Request().get());
  if (read) ExecutePostReads(t->Reply().get());
}

void CHARTKernel::noteReplyStored(_CDefinition* variable) {
  const DefinitionName name(variable);
  for (VariableFillRunning& f : variableFillsRunning_)
    if (plat::AsciiFoldEqual{}(f.name, name.view())) f.replyStored = true;
}

bool CHARTKernel::changeApplying(std::string_view name) {
  for (const ComPtr<_CDefinition>& d : changesApplying_)
    if (plat::AsciiFoldEqual{}(DefinitionName(d.get()).view(), name)) return true;
  return false;
}

void CHARTKernel::changesApplied() {
  if (!changesApplying_.empty() || readInChangingUnits_.empty()) return;
  // Taken first: what marking them runs may read and add again.
  const std::vector<ComPtr<_CDefinition>> stale = std::move(readInChangingUnits_);
  readInChangingUnits_.clear();
  plat::ignoreErrors([&] {
    Parts p = parts();
    for (const ComPtr<_CDefinition>& d : stale) {
      p.db->SetVariableAvailable(d.get(), false);
      if (ComPtr<_CObject> o = p.db->ReadObject(d.get())) p.gui->ShowObject(o.get());
    }
  });
}

void CHARTKernel::finishAfterStatus(const Parts& p, _CDataItemList* reply) {
  // A value the device gave while a change of its unit is being applied, the new unit stored
  // here and not yet written to the device, is in the unit the device still had: it is read
  // again once every change is applied. A reply that carries the unit too is in the unit it
  // carries.
  if (!changesApplying_.empty())
    forEachItem(reply, [&](_CDataItem* i) {
      if (!isTransferred(i) || !i->Variable()) return;
      ComPtr<_CDefinition> unit = i->Variable()->UnitVariable();
      if (!unit || !changeApplying(DefinitionName(unit.get()).view())) return;
      ComPtr<_CObject> stored = p.db->ReadObject(unit.get());
      if (!stored || !stored->MakeVariable()->ToBeWritten()) return;
      bool unitInReply = false;
      forEachItem(reply, [&](_CDataItem* other) {
        unitInReply = unitInReply || (isTransferred(other) &&
                                      sameDefinition(other->Definition().get(), unit.get()));
      });
      if (!unitInReply) readInChangingUnits_.emplace_back(i->Definition());
    });
  // The reply's values are stored: each is a change being applied until its relations ran.
  ApplyingChanges applying(*this);
  forEachItem(reply, [&](_CDataItem* i) {
    if (isTransferred(i)) applying.add(i->Definition().get());
  });
  forEachItem(reply, [&](_CDataItem* i) {
    if (isTransferred(i) && required(i->Variable())->Available())
      ExecuteRelations(i->Definition().get());
  });
  forEachItem(reply, [&](_CDataItem* i) {
    if (!isTransferred(i)) return;
    ComPtr<_CDefinition> def = i->Definition();
    p.db->SetVariableAvailable(def.get(), required(i->Variable())->Available());
    ComPtr<_CVariable> v = required(GetVariable(def.get()));
    i->Variable(v.get());
    p.gui->ShowObject(v->MakeObject().get());
  });
}

void CHARTKernel::ExecuteCommand(_CCommand* Command, std::int16_t Transaction) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteCommand");
  const auto call = callLevel();
  t.arg("> Cmd: ", Command);
  t.text("> Tno: ", std::to_string(Transaction));
  t.database();
  ComPtr<_CTransaction> working =
      required(required(Command)->Transactions()->FindItem(Transaction));
  ComPtr<_CDataItemList> request = working->Request(), reply = working->Reply();
  prepareRequest(p, request.get(), t, "IDDKernel_ExecuteCommand: Exit(1)");
  prepareReply(p, request.get(), reply.get(), false, nullptr);
  runPreActions(Command, working.get());
  refreshRequest(request.get());
  p.model->HARTComm()->ExecuteCommand(Command->Number(), working.get());

  std::array<std::uint8_t, 2> status{0, 0};
  if (reply->Count() >= 2) {
    for (std::int32_t n = 1; n <= 2; ++n) {
      ComPtr<_CDataItem> i = item(reply.get(), n);
      status[n - 1] =
          isDefinitionItem(i.get()) ? required(i->Variable())->Value().toUI1() : i->Value().toUI1();
    }
  }
  const ExchangeRecord exchange = exchangeRecord(p);
  storeAfterExchange(p, Command, working.get());
  evaluateCommandStatus(p, transactionDef(Command, working->TNo()).get(), exchange);
  finishAfterStatus(p, reply.get());

  // The stored transaction shows the last response code and device status.
  for (const ComPtr<_CTransaction>& s : storedTransactions(Command)) {
    if (s->TNo() != Transaction) continue;
    ComPtr<_CDataItemList> storedReply = s->Reply();
    for (std::int32_t n = 1; n <= 2 && n <= storedReply->Count(); ++n) {
      ComPtr<_CDataItem> i = item(storedReply.get(), n);
      const Variant byte(status[n - 1]);
      if (isDefinitionItem(i.get())) {
        if (!i->Variable())
          i->Variable(required(p.db->ReadObject(i->Definition().get()))->MakeVariable().get());
        i->Variable()->Value(byte);
      } else if (i->Kind() == dddiTValue) {
        i->Value(byte);
      }
    }
    break;
  }
  const std::string name = Command->Definition()->Name();
  t.line(1, "COMMAND ", name, " completed");
  if (t.linesTraced())
    t.line(2, "COMMAND ", name, " Result:", working->ToString(t.level()).toText());
  t.leave(2);
}

namespace {
// Traces the transaction of an asynchronous half and takes a copy of it from its command.
ComPtr<_CTransaction> openHalf(KernelTrace& t, _CTransactionDef* trans,
                               ComPtr<_CCommand>& command) {
  t.arg("> Trans: ", trans);
  t.database();
  command = required(required(trans)->Command());
  return required(command->Transactions()->FindItem(trans->Number()));
}
}  // namespace

void CHARTKernel::AsyncExecuteCommandStart(_CTransactionDef* Trans) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_AsyncExecuteCommandStart");
  ComPtr<_CCommand> command;
  ComPtr<_CTransaction> working = openHalf(t, Trans, command);
  ComPtr<_CDataItemList> request = working->Request(), reply = working->Reply();
  prepareRequest(p, request.get(), t, "IDDKernel_AsyncExecuteCommand: Exit(1)");
  prepareReply(p, request.get(), reply.get(), true, &t);
  runPreActions(command.get(), working.get());
  refreshRequest(request.get());
  command->Transactions()->Insert(working.get());
  p.model->HARTComm()->AsyncExecuteCommand(Trans);
  t.leave(3);
}

void CHARTKernel::AsyncExecuteCommandEnd(_CTransactionDef* Trans) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_AsyncExecuteCommandEnd");
  const auto call = callLevel();
  ComPtr<_CCommand> command;
  ComPtr<_CTransaction> working = openHalf(t, Trans, command);
  const ExchangeRecord exchange = exchangeRecord(p);
  storeAfterExchange(p, command.get(), working.get());
  evaluateCommandStatus(p, Trans, exchange);
  finishAfterStatus(p, working->Reply().get());
  command->Transactions()->Insert(working.get());
  t.line(1, "COMMAND ", command->Definition()->Name(), " completed asynchroneous.");
  if (t.linesTraced()) t.line(2, "COMMAND Result:", Trans->ToString(t.level()).toText());
  t.leave(1);
}

// ---- status -------------------------------------------------------------------------------------

void CHARTKernel::applyReplyUnits(_CDataItemList* reply) {
  forEachItem(reply, [&](_CDataItem* a) {
    if (!isDefinitionItem(a) || !a->Variable()) return;
    ComPtr<_CDefinition> unitDef = a->Variable()->UnitVariable();
    if (!unitDef) return;
    const std::int32_t count = reply->Count();
    for (std::int32_t n = 1; n <= count; ++n) {
      ComPtr<_CDataItem> b = item(reply, n);
      if (!isDefinitionItem(b.get()) || !sameDefinition(b->Definition().get(), unitDef.get()))
        continue;
      a->Variable()->VariableUnit(modDDPrintF::GetVariableDisplayString(required(b->Variable())));
      break;
    }
  });
}

CHARTKernel::ExchangeRecord CHARTKernel::exchangeRecord(const Parts& p) {
  ComPtr<VXRHartComps::IDDCommWrapper> comm = p.model->HARTComm();
  return {comm->LastStatus(), comm->LastResult()};
}

void CHARTKernel::evaluateCommandStatus(const Parts& p, _CTransactionDef* trans,
                                        const ExchangeRecord& exchange) {
  ComPtr<_CCommand> command = required(trans->Command());
  const std::vector<std::uint8_t>& status = exchange.status;
  const std::uint8_t response = status.size() > 0 ? status[0] : 0;
  const std::uint8_t communication = status.size() > 1 ? status[1] : 0;
  // The stored transaction is read in place; the definitions kept are copies, as a copy of the
  // transaction holds them.
  std::vector<ComPtr<_CDefinition>> replyVariables;
  ComPtr<_CResponseCode> found;
  readTransaction(command->Transactions().get(), trans->Number(), [&](_CTransaction* t) {
    const ComPtr<_CDataItemList> reply = required(t)->Reply();
    replyVariables.reserve(static_cast<std::size_t>(reply->Count()));
    forEachItem(reply.get(), [&](_CDataItem* i) {
      if (isTransferred(i) && i->Definition()->Kind() == ddoKVariableDef)
        replyVariables.push_back(i->Definition()->GetCopy());
    });
    if (response != 0) plat::ignoreErrors([&] { found = t->ResponseCodes()->FindItem(response); });
  });

  std::int32_t code = 0;
  std::string text;
  if (response != 0) {
    if (!found) plat::ignoreErrors([&] { found = command->ResponseCodes()->FindItem(response); });
    if (found) {
      text = found->Description() + ":" + found->Help();
      const enumDDResponseCodeType kind = found->Kind();
      const bool success =
          kind == ddrcTSUCCESS || kind == ddrcTDATA_ENTRY_WARNING || kind == ddrcTMISC_WARNING;
      code = success ? 0 : (found->Value() == 32 ? 32 : 1048576);
    } else {
      code = response;
      text = DDConstants::GetResString(1700 + response);
      if (text.empty()) text = DDConstants::GetResString(1350);
    }
  } else if (communication != 0) {
    code = (communication & 0x7F) ? communication : 1;
    text = communicationErrorText(communication);
  } else if (exchange.result != VXRHartComps::BI_SUCCESS) {
    code = -1;
    text = DDConstants::GetResString(1202);
    // A reply too short for its items: the decoding marked the items it did not reach, and the
    // whole reply fails for that reason, in the words of those items.
    for (const ComPtr<_CDefinition>& d : replyVariables)
      if (required(p.db->ReadObject(d.get()))->MakeVariable()->ErrorCode() ==
          HartItemCodec::kReplyTooShortCode) {
        code = HartItemCodec::kReplyTooShortCode;
        text = DDConstants::GetResString(idErrReponseData);
        break;
      }
  }

  const ComPtr<IStoredVariables> inPlace = plat::query<IStoredVariables>(p.db);
  for (const ComPtr<_CDefinition>& d : replyVariables) {
    bool errorSet = false;
    readStoredVariable(p.db.get(), inPlace.get(), d.get(), [&](_CVariable& v) {
      errorSet = code == -1 ? v.ErrorCode() != 0 : !v.ErrorText().empty();
    });
    if (code == -1) {
      if (errorSet) continue;
      p.db->SetVariableError(d.get(), 128, text);
    } else if (!errorSet) {
      p.db->SetVariableError(d.get(), code, text);
    }
    p.db->SetVariableAvailable(d.get(), true);
  }
  for (const ComPtr<_CDefinition>& d : replyVariables)
    p.gui->ShowObject(required(p.db->ReadObject(d.get())));
  WriteVariable(newDefinition("__VXR__LastCommunicationError", ddoKVariableDef).get(),
                Variant(code != 0 ? std::string_view(text) : std::string_view()));
}

// ---- actions ------------------------------------------------------------------------------------

namespace {
// Whether the variable's list of those actions is empty, looked at in place: a list never made
// is not made for the look (it would be a new, empty one).
bool noActionsIn(_CVariable* v, DDVariableActions list) {
  std::int32_t count = 0;
  const VariableLookOf look(v);
  return look && look->LookAtActionCount(list, count) && count == 0;
}
}  // namespace

void CHARTKernel::executeItemActions(_CDataItemList* items, Actions which) {
  static constexpr std::string_view kEntries[] = {
      "IDDKernel_ExecutePreWrites", "IDDKernel_ExecutePostWrites", "IDDKernel_ExecutePreReads",
      "IDDKernel_ExecutePostReads"};
  static constexpr DDVariableActions kLists[] = {
      DDVariableActions::PreWrite, DDVariableActions::PostWrite, DDVariableActions::PreRead,
      DDVariableActions::PostRead};
  static_assert(std::size(kEntries) == static_cast<std::size_t>(Actions::PostRead) + 1);
  static_assert(std::size(kLists) == std::size(kEntries));
  Parts p = parts();
  KernelTrace t(p, kEntries[static_cast<std::size_t>(which)]);
  t.arg("> Req: ", items);
  t.database();
  bool quiet = t.onStackAlone();
  forEachItem(items, [&](_CDataItem* i) {
    if (!isTransferred(i)) return;
    ComPtr<_CVariable> v = required(i->Variable());
    if (quiet && noActionsIn(v.get(), kLists[static_cast<std::size_t>(which)])) return;
    ComPtr<_CDefinitionList> list;
    switch (which) {
      case Actions::PreWrite: list = v->PreWriteActions(); break;
      case Actions::PostWrite: list = v->PostWriteActions(); break;
      case Actions::PreRead: list = v->PreReadActions(); break;
      case Actions::PostRead: list = v->PostReadActions(); break;
    }
    // An empty list runs nothing: where this frame works on the call stack alone and nothing
    // has run since it opened (that could have set a trace connection up), the frame
    // ExecuteActions would open and take off again at once is not made.
    if (quiet && list && list->Count() == 0) return;
    quiet = false;
    ExecuteActions(list.get(), v->MakeObject().get());
  });
  t.leave(1);
}

void CHARTKernel::ExecutePreWrites(_CDataItemList* Request) {
  executeItemActions(Request, Actions::PreWrite);
}
void CHARTKernel::ExecutePostWrites(_CDataItemList* Request) {
  executeItemActions(Request, Actions::PostWrite);
}
void CHARTKernel::ExecutePreReads(_CDataItemList* Request) {
  executeItemActions(Request, Actions::PreRead);
}
void CHARTKernel::ExecutePostReads(_CDataItemList* Request) {
  executeItemActions(Request, Actions::PostRead);
}

void CHARTKernel::ExecuteActions(_CDefinitionList* Request, _CObject* Obj) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteActions");
  // An empty list runs nothing: a frame on the call stack alone is left without the texts of
  // its arguments, which nothing would read before leave() took them off again.
  if (Request && t.onStackAlone() && Request->Count() == 0) return t.leave(1);
  t.arg("> Req: ", Request);
  t.arg("> Obj: ", Obj);
  t.database();
  const std::int32_t count = required(Request)->Count();
  for (std::int32_t i = 1; i <= count; ++i) ExecuteMethod(entry(Request, i).get(), Obj, false);
  t.leave(1);
}

// ---- search -------------------------------------------------------------------------------------

namespace {
// Ends a search: a found transaction carries a copy of its command as it now stands.
ComPtr<_CTransactionDef> searchResult(KernelTrace& t, _CCommand* k, ComPtr<_CTransactionDef> r) {
  if (!r) {
    t.text("<Result = Nothing ", {});
    t.leave(2);
    return nullptr;
  }
  r->Command(k->GetCopy().get());
  t.result(r.get());
  t.leave(1);
  return r;
}
}  // namespace

void CHARTKernel::forgetSearch() {
  for (CommandSlot& s : commandSlots_) {
    s.searched = false;
    s.searchFill = nullptr;
  }
  searchCollectionLooks_.clear();
  searchCollections_.clear();
  searchCollectionDefs_.clear();
  searchKeptCopies_.clear();
}

_CDefinition* CHARTKernel::searchCollectionDef(std::string_view name) {
  for (const SearchCollectionDef& made : searchCollectionDefs_)
    if (made.name == name) return made.definition.get();
  searchCollectionDefs_.push_back(
      SearchCollectionDef{std::string(name), newDefinition(name, ddoKCollectionDef)});
  return searchCollectionDefs_.back().definition.get();
}

ComPtr<_CTransactionDef> CHARTKernel::matchReadTransaction(_CCommand* k, _CTransaction* t,
                                                           _CDefinition* d) {
  ComPtr<_CDataItemList> request = t->Request(), reply = t->Reply();
  const std::int32_t count = reply->Count();
  for (std::int32_t n = 1; n <= count; ++n) {
    ComPtr<_CDataItem> r = item(reply.get(), n);
    if (!isTransferred(r.get()) || !sameDefinition(r->Definition().get(), d)) continue;
    bool infoOrIndex = false;
    forEachItem(request.get(), [&](_CDataItem* q) {
      if (isDefinitionItem(q) && (q->Info() || q->Index()) &&
          sameDefinition(q->Definition().get(), d))
        infoOrIndex = true;
    });
    if (!infoOrIndex) return transactionDef(k, t->TNo());
  }
  return nullptr;
}

ComPtr<_CTransactionDef> CHARTKernel::matchWriteTransaction(_CCommand* k, _CTransaction* t,
                                                            _CDefinition* d) {
  ComPtr<_CDataItemList> request = t->Request();
  const std::int32_t count = request->Count();
  for (std::int32_t n = 1; n <= count; ++n) {
    ComPtr<_CDataItem> q = item(request.get(), n);
    if (isTransferred(q.get()) && sameDefinition(q->Definition().get(), d))
      return transactionDef(k, t->TNo());
  }
  return nullptr;
}

namespace {
// A definition as a read search compares it: its kind and name (none for an uninitialised one,
// which no transferred item matches).
std::string readKey(_CDefinition* d) {
  if (!d || d->Kind() < 0) return {};
  return std::to_string(d->Kind()) + ":" + d->Name();
}
}  // namespace

std::shared_ptr<const CHARTKernel::KeptReads> CHARTKernel::keptReads(CommandSlot& slot,
                                                                     _CCommand* k) {
  if (!k || keptCommands_.empty()) return nullptr;
  refreshSlot(slot);
  if (!slot.kept || slot.kept->get() != k) return nullptr;
  if (!slot.reads) {
    auto filed = keptReads_.find(HashedName(slot.name, slot.hash));
    if (filed == keptReads_.end()) filed = keptReads_.emplace(slot.name, nullptr).first;
    slot.reads = &filed->second;
  }
  workOutReads(*slot.reads, k);
  return *slot.reads;
}

bool CHARTKernel::workOutReadHashes(CommandSlot& slot, _CCommand* k) {
  const std::shared_ptr<const KeptReads> known = keptReads(slot, k);
  if (!known) return false;
  // Reads taken over from the command kept before have the hashes they had.
  if (slot.hashedReads != known->reads) {
    slot.readHashes.clear();
    for (const NameSet& reads : *known->reads)
      for (const std::string& key : reads) slot.readHashes.push_back(NameHash{}(key));
    std::sort(slot.readHashes.begin(), slot.readHashes.end());
    slot.readHashes.erase(std::unique(slot.readHashes.begin(), slot.readHashes.end()),
                          slot.readHashes.end());
    slot.hashedReads = known->reads;
  }
  slot.readsIndexed = known->indexed;
  slot.readsCommand = k;
  return true;
}

[[gnu::always_inline]] inline bool CHARTKernel::keptReadsNone(CommandSlot& slot, _CCommand* k,
                                                              std::size_t keyHash) {
  if (slot.readsCommand.get() != k && !workOutReadHashes(slot, k)) return false;
  return !slot.readsIndexed &&
         !std::binary_search(slot.readHashes.begin(), slot.readHashes.end(), keyHash);
}

bool CHARTKernel::readsNone(CommandSlot& slot, _CCommand* k, std::size_t keyHash) {
  if (!k || keptCommands_.empty()) return false;
  refreshSlot(slot);
  if (!slot.kept || slot.kept->get() != k) return false;
  return keptReadsNone(slot, k, keyHash);
}

namespace {

// Each item of a transaction's request and reply as the reads look at it: the request's items
// that name a definition as INFO (1) or index (2), the reply's transferred items (1), each with
// its definition's kind and name (none for an uninitialised one).
struct ShapeItem {
  std::uint8_t marks = 0;
  std::int32_t kind = -1;
  std::string name;
};
struct ShapedTransaction {
  std::vector<ShapeItem> request, reply;
};

std::uint8_t requestMarks(_CDataItem* q) {
  if (!isDefinitionItem(q)) return 0;
  return static_cast<std::uint8_t>((q->Info() ? 1 : 0) | (q->Index() ? 2 : 0));
}

std::uint8_t replyMarks(_CDataItem* r) { return isTransferred(r) ? 1 : 0; }

// Whether the item is the shape's item (its definition's kind and name looked at in place).
bool sameItem(const ShapeItem& s, _CDataItem* i, std::uint8_t marks) {
  if (s.marks != marks) return false;
  if (marks == 0) return true;
  ComPtr<_CDefinition> d = i->Definition();
  const std::int32_t kind = d ? d->Kind() : -1;
  if (kind != s.kind) return false;
  return kind < 0 || DefinitionName(d.get()).view() == s.name;
}

ShapeItem shapeItem(_CDataItem* i, std::uint8_t marks) {
  ShapeItem s;
  s.marks = marks;
  if (marks == 0) return s;
  ComPtr<_CDefinition> d = i->Definition();
  s.kind = d ? d->Kind() : -1;
  if (s.kind >= 0) s.name = std::string(DefinitionName(d.get()).view());
  return s;
}

template <class Marks>
bool sameItems(const std::vector<ShapeItem>& shape, _CDataItemList* list, Marks marks) {
  const std::int32_t count = list->Count();
  if (static_cast<std::size_t>(count) != shape.size()) return false;
  for (std::int32_t n = 1; n <= count; ++n) {
    ComPtr<_CDataItem> i = item(list, n);
    if (!sameItem(shape[static_cast<std::size_t>(n - 1)], i.get(), marks(i.get()))) return false;
  }
  return true;
}

bool sameShape(const std::vector<ShapedTransaction>& shape,
               const std::vector<ComPtr<_CTransaction>>& transactions) {
  if (shape.size() != transactions.size()) return false;
  for (std::size_t t = 0; t < transactions.size(); ++t)
    if (!sameItems(shape[t].request, transactions[t]->Request().get(), requestMarks) ||
        !sameItems(shape[t].reply, transactions[t]->Reply().get(), replyMarks))
      return false;
  return true;
}

// A definition as a read search compares it, from its kind and name (none for an
// uninitialised one).
std::string shapeKey(const ShapeItem& s) {
  if (s.kind < 0) return {};
  return std::to_string(s.kind) + ":" + s.name;
}

}  // namespace

struct CHARTKernel::ReadShape {
  std::vector<ShapedTransaction> transactions;
};

void CHARTKernel::workOutReads(std::shared_ptr<const KeptReads>& known, _CCommand* k) {
  if (known && known->command.get() == k) return;
  auto fresh = std::make_shared<KeptReads>();
  fresh->command = k;
  fresh->transactions = storedTransactions(k);
  if (known && known->shape && sameShape(known->shape->transactions, fresh->transactions)) {
    fresh->reads = known->reads;
    fresh->indexed = known->indexed;
    fresh->shape = known->shape;
    known = std::move(fresh);
    return;
  }
  auto shape = std::make_shared<ReadShape>();
  auto reads = std::make_shared<std::vector<NameSet>>();
  for (const ComPtr<_CTransaction>& tr : fresh->transactions) {
    ShapedTransaction& shaped = shape->transactions.emplace_back();
    forEachItem(tr->Request().get(),
                [&](_CDataItem* q) { shaped.request.push_back(shapeItem(q, requestMarks(q))); });
    forEachItem(tr->Reply().get(),
                [&](_CDataItem* r) { shaped.reply.push_back(shapeItem(r, replyMarks(r))); });
    std::unordered_set<std::string> named;
    NameSet transferred;
    for (const ShapeItem& q : shaped.request) {
      if (q.marks & 2) fresh->indexed = true;
      if (q.marks == 0) continue;
      if (std::string key = shapeKey(q); !key.empty()) named.insert(key);
    }
    for (const ShapeItem& r : shaped.reply) {
      if (r.marks == 0) continue;
      std::string key = shapeKey(r);
      if (!key.empty() && !named.contains(key)) transferred.insert(std::move(key));
    }
    reads->push_back(std::move(transferred));
  }
  fresh->reads = std::move(reads);
  fresh->shape = std::move(shape);
  known = std::move(fresh);
}

const std::vector<CHARTKernel::MemberLook>& CHARTKernel::membersOf(_CCollection* c) {
  if (auto known = searchCollectionLooks_.find(c); known != searchCollectionLooks_.end())
    return *known->second->members;
  // A copy of a kept collection has the members the kept object has: they are looked at once.
  const KeptCopy* keptCopy = nullptr;
  if (auto copy = searchKeptCopies_.find(c); copy != searchKeptCopies_.end())
    keptCopy = &copy->second;
  MemberLooks members;
  if (keptCopy)
    if (auto look = keptMemberLooks_.find(keptCopy->kept.get()); look != keptMemberLooks_.end())
      members = look->second.members;
  if (!members) {
    auto looks = std::make_shared<std::vector<MemberLook>>();
    auto add = [&](_CMember* m) {
      MemberLook member;
      if (ComPtr<_CDefinition> d = m->Definition()) {
        member.defined = true;
        member.kind = d->Kind();
        if (member.kind >= 0) member.name = d->Name();
      }
      looks->push_back(std::move(member));
      return true;
    };
    // The members visited in the collection itself where it answers so (its member set stays
    // shared with its copies).
    if (ComPtr<IDDSetElements> set = plat::query<IDDSetElements>(c))
      set->VisitElements([&](plat::Unknown* item) {
        ComPtr<_CMember> m = plat::query<_CMember>(item);
        return !m || add(m.get());
      });
    else
      visitSetElements<_CMember>(c->Members().get(), add);
    members = std::move(looks);
    if (keptCopy)
      keptMemberLooks_.emplace(keptCopy->kept.get(), KeptMemberLook{keptCopy->kept, members});
  }
  searchCollections_.push_back(CollectionLook{ComPtr<_CCollection>(c), std::move(members)});
  searchCollectionLooks_.emplace(c, &searchCollections_.back());
  return *searchCollections_.back().members;
}

bool CHARTKernel::isCollectionMember(_CDefinition* collection, _CDefinition* d,
                                     enumDDObjectKind kind, const std::string& name) {
  ComPtr<_CCollection> c = GetCollection(collection);
  if (!c) return false;
  // A member is the definition where both have its kind and name (sameDefinition), or both are
  // uninitialised.
  for (const MemberLook& m : membersOf(c.get())) {
    if (!m.defined) continue;
    if (d && m.kind == kind && (kind < 0 || m.name == name)) return true;
    if (m.kind == ddoKCollectionDef &&
        isCollectionMember(searchCollectionDef(m.name), d, kind, name))
      return true;
  }
  return false;
}

ComPtr<_CTransactionDef> CHARTKernel::matchIndexedTransaction(ComPtr<_CCommand>& k,
                                                              ComPtr<_CTransaction>& t,
                                                              _CDefinition* d, bool forWrite) {
  Parts p = parts();
  ComPtr<_CDataItemList> request = t->Request();
  const std::int32_t count = request->Count();
  // The name of d, taken at the first index item (the search changes no definition).
  std::optional<std::string> dNameTaken;
  for (std::int32_t n = 1; n <= count; ++n) {
    ComPtr<_CDataItem> x = item(request.get(), n);
    if (!x->Index() || !isDefinitionItem(x.get())) continue;
    ComPtr<_CDefinition> xDef = x->Definition();
    ComPtr<_CVariable> index = required(GetVariable(xDef.get()));
    const enumDDObjectKind dKind = d->Kind();
    if (!dNameTaken) dNameTaken = dKind >= 0 ? d->Name() : std::string();
    const std::string& dName = *dNameTaken;
    // The index's array, looked at without taking its type out of sharing where the variable
    // answers so: the definition of the array and the value of the element that reaches d.
    ComPtr<_CDefinition> arrayDef;
    std::optional<std::int16_t> elementValue;
    if (auto look = plat::query<IDDVariableLook>(index)) {
      std::vector<DDElementLook> elements;
      if (!look->LookAtIndexArray(arrayDef, elements)) continue;
      for (const DDElementLook& e : elements) {
        if (!e.defined) continue;
        const bool reaches = e.kind == ddoKCollectionDef
                                 ? isCollectionMember(searchCollectionDef(e.name), d, dKind, dName)
                                 : e.kind == dKind && (dKind < 0 || e.name == dName);
        if (reaches) {
          elementValue = e.value;
          break;
        }
      }
    } else {
      if (index->TypeInfo()->Kind() != ddvTIndex) continue;
      ComPtr<_CArray> array = required(index->TypeInfo()->ArrayObject());
      arrayDef = array->Definition();
      ComPtr<_CElementList> elements = array->Elements();
      const std::int32_t ecount = elements->Count();
      for (std::int32_t e = 1; e <= ecount && !elementValue; ++e) {
        ComPtr<_CElement> candidate = elements->Item(Variant(e));
        ComPtr<_CDefinition> ed = candidate->Definition();
        const bool reaches = ed && ed->Kind() == ddoKCollectionDef
                                 ? isCollectionMember(ed.get(), d, dKind, dName)
                                 : sameDefinition(ed.get(), d);
        if (reaches) elementValue = candidate->Value();
      }
    }
    if (!elementValue) continue;

    const bool variable = d->Kind() == ddoKVariableDef;
    ComPtr<_CObjectSet> saved;
    if (variable) {
      saved = create<_CObjectSet>();
      forEachItem(request.get(), [&](_CDataItem* q) {
        if (isDefinitionItem(q) && q->Info()) saved->Insert(required(p.db->ReadObject(xDef.get())));
      });
    }
    index->Value(Variant(*elementValue));
    index->Available(true);
    p.db->WriteObject(index->MakeObject().get());
    if (!matchIndexedTransaction(k, t, arrayDef.get(), forWrite)) {
      if (variable && isKept(k.get())) {
        k = k->GetCopy();
        t = required(k->Transactions()->FindItem(t->TNo()));
      }
      if (variable) spreadIndexes(t.get(), xDef.get(), forWrite);
      // Evaluated again, whatever the worker database thinks of its last evaluation: the
      // new index selects other items.
      if (ComPtr<_CCommand> again = safeCommand(k->Definition().get(), true)) {
        k = again;
        t = required(k->Transactions()->FindItem(t->TNo()));
      }
    }
    ComPtr<_CTransactionDef> r = forWrite ? matchWriteTransaction(k.get(), t.get(), d)
                                          : matchReadTransaction(k.get(), t.get(), d);
    if (r) {
      // The result carries a copy: the stored command keeps its transactions.
      k = k->GetCopy();
      r->Command(k.get());
      t = required(k->Transactions()->FindItem(r->Number()));
      ComPtr<_CDefinition> indexDef = index->Definition();
      for (ComPtr<_CDataItemList> list : {t->Request(), t->Reply()})
        forEachItem(list.get(), [&](_CDataItem* q) {
          if (isDefinitionItem(q) && sameDefinition(q->Definition().get(), indexDef.get()))
            q->Variable(index.get());
        });
      k->Transactions()->Insert(t.get());
    }
    if (saved && saved->Count() > 0)
      forEachInSet<_CObject>(saved.get(), [&](_CObject* o) { p.db->WriteObject(o); });
    return r;
  }
  return nullptr;
}

namespace {
// The element that an index variable's current value selects; none when it selects none.
ComPtr<_CDefinition> selectedElement(_CVariable* index, ComPtr<_CElementList>& elements) {
  ComPtr<_CDefinition> current;
  plat::ignoreErrors([&] {
    elements = index->TypeInfo()->ArrayObject()->Elements();
    const Variant value = index->Value();
    for (std::int32_t e = 1; e <= elements->Count() && !current; ++e) {
      ComPtr<_CElement> el = elements->Item(Variant(e));
      if (plat::compare(Variant(el->Value()), value, 0) == plat::VarCmp::Eq)
        current = el->Definition();
    }
  });
  return current;
}
}  // namespace

void CHARTKernel::spreadIndexes(_CTransaction* t, _CDefinition* j, bool forWrite) {
  Parts p = parts();
  // The element the search chose is taken already: no other index item repeats it.
  auto taken = create<_CDefinitionSet>();
  plat::ignoreErrors([&] {
    ComPtr<_CElementList> chosenElements;
    ComPtr<_CVariable> chosen = required(p.db->ReadObject(j))->MakeVariable();
    if (ComPtr<_CDefinition> c = selectedElement(chosen.get(), chosenElements))
      taken->Insert(c.get());
  });
  forEachItem(t->Request().get(), [&](_CDataItem* x) {
    if (!isDefinitionItem(x)) return;
    ComPtr<_CDefinition> xDef = x->Definition();
    ComPtr<_CVariable> w = required(p.db->ReadObject(xDef.get()))->MakeVariable();
    if (w->TypeInfo()->Kind() != ddvTIndex || !x->Index() || sameDefinition(xDef.get(), j)) return;
    ComPtr<_CElementList> elements;
    ComPtr<_CDefinition> current = selectedElement(w.get(), elements);
    // An index whose value selects no element is passed over, for reads as for writes.
    if (!current) return;
    auto variableOf = [&](_CDefinition* d) -> ComPtr<_CVariable> {
      ComPtr<_CVariable> v;
      plat::ignoreErrors([&] {
        ComPtr<_CObject> o = p.db->ReadObject(d);
        if (o && (forWrite || o->ObjectDefinition()->Kind() == ddoKVariableDef))
          v = o->MakeVariable();
      });
      return v;
    };
    auto done = [&](_CVariable* v) { return forWrite ? !v->ToBeWritten() : v->Available(); };
    ComPtr<_CVariable> cv = variableOf(current.get());
    if ((cv && done(cv.get())) || taken->IsInSet(current.get())) {
      for (std::int32_t e = 1; elements && e <= elements->Count(); ++e) {
        ComPtr<_CElement> el = elements->Item(Variant(e));
        ComPtr<_CDefinition> ed = el->Definition();
        ComPtr<_CVariable> ev = variableOf(ed.get());
        if (!ev || done(ev.get()) || taken->IsInSet(ed.get())) continue;
        current = ed;
        p.db->WriteValue(xDef.get(), Variant(el->Value()));
        break;
      }
    }
    taken->Insert(current.get());
  });
}

struct CHARTKernel::SeenCommand {
  bool got = false;
  bool indexed = false;
  // The command's transactions: those of its kept reads, or those taken of the command.
  const std::vector<ComPtr<_CTransaction>>* transactions = nullptr;
  std::vector<ComPtr<_CTransaction>> taken;
  std::shared_ptr<const KeptReads> kept;  // a kept command's reads, for the first pass
};

std::vector<std::vector<CHARTKernel::SeenCommand>>& CHARTKernel::SeenRoom::freeRooms() {
  thread_local std::vector<std::vector<SeenCommand>> rooms;
  return rooms;
}

CHARTKernel::SeenRoom::SeenRoom(std::size_t commands) {
  auto& freeSeenRooms = freeRooms();
  if (!freeSeenRooms.empty()) {
    seen_ = std::move(freeSeenRooms.back());
    freeSeenRooms.pop_back();
  }
  seen_.resize(commands);
}

CHARTKernel::SeenRoom::~SeenRoom() {
  // Nothing the search took outlives it (a list's room stays for the next search). A command's
  // transactions are taken or its reads kept only where transactions is set first.
  for (SeenCommand& s : seen_) {
    s.got = false;
    s.indexed = false;
    if (!s.transactions) continue;
    s.transactions = nullptr;
    s.taken.clear();
    s.kept.reset();
  }
  freeRooms().push_back(std::move(seen_));
}

ComPtr<_CTransactionDef> CHARTKernel::FindReadCommand(_CDefinition* Definition,
                                                      _CTransactionDef* Trans) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_FindReadCommand");
  t.arg("> Def: ", Definition);
  if (Trans)
    t.arg("> Prev: ", Trans);
  else
    t.text("> Prev = Nothing", {});
  t.database();
  const Nesting search(searchDepth_, [this] { forgetSearch(); });
  if (!Trans)
    if (ComPtr<_CTransactionDef> r = arrayCommandFor(p, Definition, false))
      return searchResult(t, r->Command().get(), r);
  ComPtr<_CCommand> prevCommand = Trans ? required(Trans->Command()) : nullptr;
  ComPtr<_CDefinition> prevDef = prevCommand ? prevCommand->Definition() : nullptr;
  const std::int16_t prevNumber = Trans ? Trans->Number() : 0;
  const std::int32_t count = commandList_->Count();
  // What the first pass learnt of each command of the list: the second pass only matches
  // transactions with index items, and the command a search filled and its transactions stay
  // as they are until the outermost search ends (a search changes copies only). A command the
  // first pass did not get (in recursion) is taken afresh.
  using Seen = SeenCommand;
  const std::string wanted = readKey(Definition);
  const HashedName wantedKey(wanted);
  // The worker database's look-up of a command's in-recursion flag by a name the search has.
  IStoredReading* const stored = p.reading();
  std::vector<CommandSlot>& slots = commandSlots();
  const SeenRoom room(static_cast<std::size_t>(count > 0 ? count + 1 : 1));
  std::vector<Seen>& seen = room.seen();
  for (int pass = 1; pass <= 2; ++pass) {
    bool skipping = Trans != nullptr;
    for (std::int32_t n = 1; n <= count; ++n) {
      Seen& known = seen[static_cast<std::size_t>(n)];
      CommandSlot& slot = slots[static_cast<std::size_t>(n - 1)];
      if (pass == 2 && known.got && !known.indexed) {
        // Passed over as the full loop would pass it over, the walk to the previous
        // command included.
        if (skipping && sameDefinition(slot.definition.get(), prevDef.get())) skipping = false;
        continue;
      }
      _CDefinition* c = slot.definition.get();
      const bool isPrevious = skipping && sameDefinition(c, prevDef.get());
      if (skipping && !isPrevious) continue;
      skipping = false;
      // The name, taken once; an uninitialised definition has none (it raises where the search
      // asks for it).
      if (commandInRecursion(p, stored, slot)) continue;
      _CCommand* copyOf = nullptr;
      // A quiet kept command is taken here as searchCommand would take it.
      _CCommand* const quiet =
          isPrevious ? nullptr : takeQuietKept(static_cast<std::size_t>(n - 1));
      ComPtr<_CCommand> k = isPrevious ? prevCommand
                            : quiet    ? ComPtr<_CCommand>(quiet)
                                       : searchCommand(p, static_cast<std::size_t>(n - 1), false,
                                                    pass == 1 ? &copyOf : nullptr);
      const bool again = pass == 2 && known.got;
      if (pass == 1) known.got = true;
      // (A kept command is never changed: its operation is the one looked at when it was kept.)
      if (!k || (quiet ? !slot.quietRead : k->Operation() != ddcoTRead)) continue;
      if (!again) {
        // A kept command none of whose transactions can match is passed over in both passes
        // (as the walk of its transactions would find nothing, and it has no index item).
        // A copy of the kept command, handed out as the fill's stand-in, reads what it reads.
        if (!isPrevious && (quiet ? keptReadsNone(slot, quiet, wantedKey.hash)
                                  : readsNone(slot, copyOf ? copyOf : k.get(), wantedKey.hash)))
          continue;
        known.kept = isPrevious ? nullptr : keptReads(slot, k.get());
        if (known.kept) {
          known.transactions = &known.kept->transactions;
          known.indexed = known.kept->indexed;
        } else {
          known.transactions = &known.taken;
          takeStoredTransactions(k.get(), known.taken);
          known.indexed =
              std::any_of(known.taken.begin(), known.taken.end(),
                          [](const ComPtr<_CTransaction>& tr) { return hasIndexItem(tr.get()); });
        }
      }
      const std::vector<ComPtr<_CTransaction>>& transactions = *known.transactions;
      bool skipTransactions = isPrevious;
      for (std::size_t i = 0; i < transactions.size(); ++i) {
        ComPtr<_CTransaction> tr = transactions[i];
        if (skipTransactions) {
          if (tr->TNo() == prevNumber) skipTransactions = false;
          continue;
        }
        ComPtr<_CTransactionDef> r;
        if (pass == 2)
          r = matchIndexedTransaction(k, tr, Definition, false);
        else if (known.kept)
          r = (*known.kept->reads)[i].contains(wantedKey) ? transactionDef(k.get(), tr->TNo())
                                                          : nullptr;
        else
          r = matchReadTransaction(k.get(), tr.get(), Definition);
        if (r) return searchResult(t, k.get(), r);
      }
    }
  }
  return searchResult(t, nullptr, nullptr);
}

ComPtr<_CTransactionDef> CHARTKernel::FindWriteCommand(_CDefinition* Definition) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_FindWriteCommand", Definition);
  const Nesting search(searchDepth_, [this] { forgetSearch(); });
  if (ComPtr<_CTransactionDef> r = arrayCommandFor(p, Definition, true))
    return searchResult(t, r->Command().get(), r);
  const std::int32_t count = commandList_->Count();
  IStoredReading* const stored = p.reading();
  std::vector<CommandSlot>& slots = commandSlots();
  for (int pass = 1; pass <= 2; ++pass) {
    for (std::int32_t n = 1; n <= count; ++n) {
      const std::size_t at = static_cast<std::size_t>(n - 1);
      ComPtr<_CCommand> k = searchCommand(p, at, commandInRecursion(p, stored, slots[at]));
      if (!k || k->Operation() != ddcoTWrite) continue;
      for (ComPtr<_CTransaction> tr : storedTransactions(k.get())) {
        ComPtr<_CTransactionDef> r = pass == 1
                                         ? matchWriteTransaction(k.get(), tr.get(), Definition)
                                         : matchIndexedTransaction(k, tr, Definition, true);
        if (r) return searchResult(t, k.get(), r);
      }
    }
  }
  return searchResult(t, nullptr, nullptr);
}

}  // namespace VXRHCRVH__000Vav
