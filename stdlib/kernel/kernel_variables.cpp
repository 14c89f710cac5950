// Variables: the lazy attribute fill, synchronous and asynchronous reads with their
// substitute values, and the write.
#include <algorithm>
#include <array>
#include <optional>

#include "ddtypes/definition_look.h"
#include "ddtypes/variable_look.h"
#include "platform/base/ascii.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using namespace kernel;

namespace {

// A device read is due: not local, readable, not yet available and not waiting to be written.
// Whether the variable is local is looked at without taking its class out of sharing (a class
// never made answers not local, as a new one would).
bool readIsDue(_CVariable* v) {
  bool local = false;
  if (const VariableLookOf look(v); look) {
    DDVariableLook l;
    if (look->LookAtVariable(l)) local = l.local;
  } else {
    local = v->Class()->ClassInfo(ddvCLocal);
  }
  return !local && v->Handling(ddvhTRead) && !v->Available() && !v->ToBeWritten();
}

// The status bytes (response code, communication status, device status) of reply items 1
// and 2; a first byte with bit 7 set is a communication status.
std::array<std::uint8_t, 3> replyStatusBytes(_CTransaction* t) {
  ComPtr<_CDataItemList> reply = t->Reply();
  if (reply->Count() < 2) return {0, 0, 0};
  auto byteOf = [&](std::int32_t i) -> std::uint8_t {
    ComPtr<_CDataItem> it = item(reply.get(), i);
    if (it->Kind() == dddiTDefinition) return required(it->Variable())->Value().toUI1();
    if (it->Kind() == dddiTValue) return it->Value().toUI1();
    return 0;
  };
  const std::uint8_t first = byteOf(1), second = byteOf(2);
  if (first & 0x80) return {0, first, second};
  return {first, 0, second};
}

// Sets and clears one of a variable's marks: by name where the database reads by place (the
// place found by the first call, then kept), else through the definition (byDefinition).
template <class ByDefinition>
auto markByPlace(IStoredReading* reading,
                 void (IStoredReading::*at)(std::int32_t&, std::string_view, bool),
                 std::string_view name, ByDefinition byDefinition) {
  return [reading, at, name, byDefinition, place = std::int32_t{-1}](bool on) mutable {
    if (reading)
      (reading->*at)(place, name, on);
    else
      byDefinition(on);
  };
}

// Gives the variable the value, availability, error and download marks of the other.
void takeValueState(_CVariable* from, _CVariable* to) {
  to->Value(from->GetValuePlain());
  to->Available(from->GetAvailablePlain());
  to->ToBeWritten(from->ToBeWritten());
  to->IsChecked(from->IsChecked());
  to->ErrorCode(from->ErrorCode());
  to->ErrorText(from->ErrorText());
  to->DynAvailability(from->DynAvailability());
  to->Availability(from->Availability());
  to->LastSetTime(from->LastSetTime());
}

}  // namespace

// ---- get ----------------------------------------------------------------------------------------

ComPtr<_CVariable> CHARTKernel::GetVariable(_CDefinition* Definition) {
  return getVariable(parts(), Definition);
}

bool CHARTKernel::ValueLook::lookAt(_CVariable& v) {
  const VariableLookOf look(&v);
  DDVariableLook l;
  if (!look || !look->LookAtVariable(l) || (!validityAlone && !look->LookAtValue(value)))
    return false;
  if (unitTextOf && !unitTextOf->unitTextKnown(unitName, *look, value, unitText)) return false;
  available = l.available;
  validity = l.validity;
  answered = true;
  return true;
}

namespace {
constexpr std::string_view kGetVariable = "IDDKernel_GetVariable";
}  // namespace

ComPtr<_CVariable> CHARTKernel::getVariable(const Parts& p, _CDefinition* Definition,
                                            ValueLook* inPlace) {
  // Where fills are kept, the worker database hands out the mark of the variable's last fill
  // with it.
  IStoredReading* const marks = keepsFills() ? p.reading() : nullptr;
  // A frame that would work on the call stack alone (a frameless ask's, or one the worker
  // database's reads come first in) opens only where the variable does not answer in place and is
  // not handed out as stored: it would only be opened and taken off again. It is opened after the
  // read then, and where a step before fails it is opened as it would have been and folded at
  // once, so that the stack left for the report is the same.
  // The definition's name, looked up once: by the frame for its line where it writes one (else
  // for the read), or where the fill needs it.
  std::optional<DefinitionName> named;
  std::optional<KernelTrace> frame;
  if ((!inPlace || !inPlace->frameless) && (!marks || !KernelTrace::wouldWorkOnStackAlone(p)))
    frame.emplace(p, kGetVariable, Definition, named);
  // Without a frame, the name its line would write is looked up for the read (an uninitialised
  // definition has none: the database is handed the definition).
  if (!frame && marks && !(inPlace && inPlace->unitTextOf) && Definition && Definition->Kind() >= 0)
    named.emplace(Definition);
  auto openFolded = [&] {
    if (frame) return;
    try {
      KernelTrace folded(p, kGetVariable, Definition);
    } catch (...) {
    }
  };
  std::uint32_t mark = 0;
  ComPtr<_CObject> stored;
  // Where the database found the stored variable: the renew below finds it there again.
  std::int32_t place = -1;
  if (marks) {
    const PlaceHint& hint = placeHint(Definition);
    if (hint.definition == Definition) place = hint.place;
  }
  // The definition's name where it is known already (the frame looked it up for its line, or the
  // asker of a unit variable's text did): the database then finds the stored object by it.
  auto knownName = [&]() -> std::optional<std::string_view> {
    if (named) return named->view();
    if (inPlace && inPlace->unitTextOf) return inPlace->unitName;
    return std::nullopt;
  };
  if (inPlace && marks && (!frame || !frame->linesTraced())) {
    // A filled variable answers in place what the copy handed out would (its text traced as the
    // result is the copy's, so a frame that traces texts takes the copy).
    try {
      const auto look = [inPlace](_CVariable& s) { return inPlace->lookAt(s); };
      const std::optional<std::string_view> known = knownName();
      const bool answered =
          known ? marks->ReadNamedObjectMarkedOrLookAt(*known, place, mark, stored, look)
                : marks->ReadObjectMarkedOrLookAt(Definition, place, mark, stored, look);
      placeHint(Definition) = PlaceHint{Definition, place};
      if (answered) {
        if (frame) frame->leave(1);
        return nullptr;
      }
      required(stored);
    } catch (...) {
      openFolded();
      throw;
    }
  } else {
    // (A frameless ask without the worker database's reading opens its frame first.)
    if (!frame && !marks) frame.emplace(p, kGetVariable, Definition, named);
    if (marks) {
      try {
        const std::optional<std::string_view> known = knownName();
        stored = required(known ? marks->ReadNamedObjectMarkedAt(*known, place, mark)
                                : marks->ReadObjectMarkedAt(Definition, place, mark));
      } catch (...) {
        openFolded();
        throw;
      }
      placeHint(Definition) = PlaceHint{Definition, place};
    } else {
      stored = required(p.db->ReadObject(Definition));
    }
  }
  // (The worker database's objects answer both without failing.)
  ComPtr<_CVariable> v = stored->MakeVariable();
  if (stored->AttributesAvailable()) {
    if (frame) {
      frame->result(stored.get());
      frame->leave(1);
    }
    return v;
  }
  if (!frame) frame.emplace(p, kGetVariable, Definition, named);
  KernelTrace& t = *frame;
  required(v);
  // Met again while it is filled further up: fill it once more, tolerating every failing
  // step, with device reads suppressed; with reads already suppressed the chain is cyclic.
  const bool tolerant = v->InRecursion();
  if (tolerant && suppressDeviceReads_) {
    plat::ignoreErrors([&] { p.gui->ObjectError(stored.get(), kCyclicVariable); });
    return v;
  }
  std::optional<Restore<bool>> suppress;
  if (tolerant) suppress.emplace(suppressDeviceReads_, true);
  auto step = [tolerant](auto&& f) {
    if (tolerant)
      plat::ignoreErrors(f);
    else
      f();
  };
  // The name looked at in place: the definition is held for the call and keeps its name.
  if (!named) named.emplace(Definition);
  const std::string_view name = named->view();
  // Whether the fill starts from a value the worker database holds already.
  const bool valueHeld = v->GetAvailablePlain();
  variableFillsRunning_.push_back({name, false});
  OnExit endFill([this] { variableFillsRunning_.pop_back(); });

  // The fill kept: the stored variable is what the driver's fill would leave again.
  const FillReads* const kept = tolerant ? nullptr : variableFillHolding(p, mark);
  // A kept fill replayed where the host data model leaves the variable as it is: nothing runs
  // that would look at the fill's mark, and the variable written back is the one read but for
  // its value and state, unless the unit step changes it or a fill it runs writes.
  const bool replayed = kept && marks && !t.linesTraced() && hostLeavesVariable(name);
  const std::uint64_t writtenBefore = variableFillsWritten_;

  // The fill's mark is set and cleared by name, the stored variable found once.
  auto markFill = markByPlace(p.reading(), &IStoredReading::SetVariableInRecursionAt, name,
                              [&](bool on) { p.db->SetVariableInRecursion(Definition, on); });
  if (!replayed) step([&] { markFill(true); });
  OnExit clearMark([&] {
    if (!replayed) markFill(false);
    v->InRecursion(false);
  });
  std::int32_t lastChange = 0;
  step([&] { lastChange = stored->LastChangeLevel(); });
  // The mark the stored variable keeps after this fill: the reads of a complete fill that
  // filled the variable itself and reported nothing.
  std::uint32_t filled = 0;
  step([&] {
    const std::int32_t reads = readCounter_;
    // A kept fill's replay asks nothing of the object being computed.
    if (kept) {
      replayFill(*kept);
      recordIfStatic(p, reads, v.get());
      filled = mark;
      return;
    }
    Restore<ComPtr<_CDefinition>> computing(objectBeingComputed_, Definition);
    std::optional<Recording> recording;
    if (marks && !tolerant) recording.emplace(*this);
    const std::uint64_t errors = fillPromise_ ? fillPromise_->EvaluationErrorsReported() : 0;
    ComPtr<_CVariable> own = v;
    if (ComPtr<_CVariable> r =
            required(dataModel_)->ComputeVarAttrs(this, p.model.get(), name, v.get())) {
      v = r;
      recordIfStatic(p, reads, r.get());
    }
    if (recording && recording->complete() && v.get() == own.get() &&
        fillPromise_->EvaluationErrorsReported() == errors)
      filled = fileVariableFill(recording->reads());
  });
  if (hostDataModel_ && !replayed)
    step([&] {
      if (ComPtr<_CVariable> r =
              hostDataModel_->ComputeVarAttrs(this, p.model.get(), name, v.get()))
        v = r;
    });
  step([&] {
    if (!replayed) markFill(false);
    v->InRecursion(false);
  });
  clearMark.release();
  // A reply stored the value of a variable that held none yet while the fill ran (a read the
  // fill asked for carried it): the object written back keeps that value, not the empty one the
  // fill started from. A value held already stays as the fill found it.
  if (!valueHeld && variableFillsRunning_.back().replyStored)
    step([&] {
      ComPtr<_CVariable> now = required(p.db->ReadObject(Definition))->MakeVariable();
      takeValueState(now.get(), v.get());
      if (ComPtr<_CVariable> inStored = stored->MakeVariable(); inStored.get() != v.get())
        takeValueState(now.get(), inStored.get());
    });
  // Whether the unit step left the variable's unit text as it was read.
  bool unitAsRead = true;
  step([&] {
    ComPtr<_CDefinition> unitDef = v->UnitVariable();
    if (!unitDef) return;
    // A filled unit variable whose text is known answers in place, without the copy.
    const DefinitionName unitName(unitDef.get());
    ValueLook look;
    look.unitTextOf = this;
    look.unitName = unitName.view();
    // A replayed fill's frame ran nothing but the database's reads and the kernel's own steps, so
    // the unit variable's frame would work on the call stack alone as this one does.
    look.frameless = replayed && t.onStackAlone();
    // A replayed fill ran nothing that could change the parts fetched for this call.
    std::optional<Parts> fetched;
    ComPtr<_CVariable> unit =
        getVariable(replayed ? p : fetched.emplace(parts()), unitDef.get(), &look);
    if (!look.answered) required(unit);
    if (!(look.answered ? look.available : unit->Available())) v->Available(false);
    const std::string unitText =
        look.answered ? std::move(look.unitText) : this->unitText(unitName.view(), unit.get());
    // The same text again leaves the variable as it is.
    if (replayed && v->VariableUnit() == unitText) return;
    // A value held before a change of its unit that is still being applied is in the unit it
    // was held in: the unit relations' run converts it and gives it the new text.
    if (!changesApplying_.empty() && v->Available() && changeApplying(unitName.view())) {
      const std::string held = v->VariableUnit();
      if (!held.empty() && held != unitText) return;
    }
    unitAsRead = false;
    v->VariableUnit(unitText);
  });
  step([&] {
    // Renewed in place where the stored variable is still the one read but for value and state.
    if (replayed && unitAsRead && variableFillsWritten_ == writtenBefore &&
        !variableFillsRunning_.back().replyStored) {
      const bool renewed = marks->RenewFilledObject(name, stored.get(), place, lastChange, filled);
      placeHint(Definition) = PlaceHint{Definition, place};
      if (renewed) return;
    }
    ++variableFillsWritten_;
    stored->AttributesAvailable(storedLastChange(p, Definition) == lastChange);
    if (marks)
      marks->WriteFilledObject(stored.get(), filled);
    else
      p.db->WriteObject(stored.get());
  });
  step([&] {
    if (v->Validity())
      p.gui->ShowObject(stored.get());
    else
      p.gui->HideObject(stored.get());
  });
  suppress.reset();
  step([&] {
    t.line(1, "VARIABLE ", name, " calculated");
    t.lineAndResult(2, "VARIABLE ", name, "=", v.get());
    t.leave(2);
  });
  return v;
}

void CHARTKernel::askHost() {
  hostLookedAt_ = hostDataModel_.get();
  hostVariables_ = plat::query<VXRHartComps::IDDHostVariables>(hostDataModel_).get();
  hostRelations_ = plat::query<VXRHartComps::IDDHostRelations>(hostDataModel_).get();
}

bool CHARTKernel::hostLeavesVariable(std::string_view name) {
  if (!hostDataModel_) return true;
  lookAtHost();
  return hostVariables_ && hostVariables_->LeavesVariable(name);
}

namespace {
// An enumeration's text is its value's enumerator description, else the value's text: for a
// whole number it is made of the kind, the value and the enumerator set alone.
bool enumeratedUnit(IDDVariableLook* look, const plat::Variant& value) {
  enumDDVariableType kind = ddvTUndefined;
  std::int16_t size = 0;
  return plat::isWholeNumberType(value.vt()) && look && look->LookAtType(kind, size) &&
         kind == ddvTEnumerator;
}
}  // namespace

std::vector<CHARTKernel::UnitText>::iterator CHARTKernel::keptUnitText(std::string_view name) {
  return std::find_if(unitTexts_.begin(), unitTexts_.end(),
                      [&](const UnitText& u) { return u.name == name; });
}

bool CHARTKernel::unitTextKnown(std::string_view name, IDDVariableLook& look,
                                const plat::Variant& value, std::string& text) {
  if (!enumeratedUnit(&look, value)) return false;
  const auto made = keptUnitText(name);
  if (made == unitTexts_.end() || made->value.vt() != value.vt() || !made->value.identical(value))
    return false;
  // The held copy's set stays as it is: it is compared by the address kept with the text.
  bool sameSet = false;
  look.LookAtEnumeratorSet([&](_CEnumeratorSet& set) { sameSet = &set == made->heldSet; });
  if (!sameSet) return false;
  text = made->text;
  return true;
}

std::string CHARTKernel::unitText(std::string_view name, _CVariable* unit) {
  const plat::Variant value = unit->Value();
  const ComPtr<IDDVariableLook> look = plat::query<IDDVariableLook>(unit);
  if (!enumeratedUnit(look.get(), value)) return modDDPrintF::GetVariableDisplayString(unit, value);
  std::string text;
  if (unitTextKnown(name, *look, value, text)) return text;
  text = modDDPrintF::GetVariableDisplayString(unit, value);
  if (const auto made = keptUnitText(name); made != unitTexts_.end()) unitTexts_.erase(made);
  // The text kept is the held copy's own, made of the set it holds.
  ComPtr<_CVariable> held = unit->GetCopy();
  ComPtr<IDDVariableLook> heldLook = plat::query<IDDVariableLook>(held.get());
  // The set the copy keeps is the one a second look finds while the first one's is held.
  const _CEnumeratorSet* heldSet = nullptr;
  if (!enumeratedUnit(heldLook.get(), value) ||
      !heldLook->LookAtEnumeratorSet([&](_CEnumeratorSet& set) {
        heldLook->LookAtEnumeratorSet([&](_CEnumeratorSet& again) {
          if (&again == &set) heldSet = &set;
        });
      }))
    return text;
  std::string heldText = modDDPrintF::GetVariableDisplayString(held.get(), value);
  unitTexts_.push_back(UnitText{std::string(name), std::move(held), std::move(heldLook), value,
                                std::move(heldText), heldSet});
  return text;
}

// ---- synchronous read ---------------------------------------------------------------------------

ComPtr<_CVariable> CHARTKernel::readUnitVariableFirst(const Parts& p, _CVariable* v) {
  ComPtr<_CDefinition> unitDef = v->UnitVariable();
  if (!unitDef) return nullptr;
  ComPtr<_CVariable> unit;
  plat::ignoreErrors([&] { unit = GetVariable(unitDef.get()); });
  if (!unit) unit = required(p.db->ReadObject(unitDef.get()))->MakeVariable();
  if (unit->Available()) return unit;
  unit->UnitVariable(nullptr);
  p.db->WriteObject(unit->MakeObject().get());
  ReadVariable(unit->Definition().get());
  return required(p.db->ReadObject(unitDef.get()))->MakeVariable();
}

void CHARTKernel::storeNoReadCommand(const Parts& p, _CVariable* v) {
  v->ErrorCode(-1);
  v->ErrorText(kNoReadText);
  p.db->SetVariableAvailable(v->Definition().get(), true);
  v->Available(true);
  p.db->WriteObject(v->MakeObject().get());
}

void CHARTKernel::noteFailedRead(const Parts& p, _CTransactionDef* trans, _CDefinition* variable) {
  // Failed: still not available, or available with the error the status evaluation gave it.
  auto failed = [&](_CDefinition* d) {
    ComPtr<_CObject> o = p.db->ReadObject(d);
    if (!o) return false;
    ComPtr<_CVariable> v = o->MakeVariable();
    return !v->Available() || v->ErrorCode() != 0;
  };
  if (!failed(variable)) return;
  failedReads_.insert(variable->Name());
  plat::ignoreErrors([&] {
    ComPtr<_CTransaction> sent = trans->Command()->Transactions()->FindItem(trans->Number());
    ComPtr<_CDataItemList> reply = sent->Reply();
    const std::int32_t count = reply->Count();
    for (std::int32_t n = 1; n <= count; ++n) {
      ComPtr<_CDataItem> i = item(reply.get(), n);
      if (!isDefinitionItem(i.get()) || i->Info()) continue;
      ComPtr<_CDefinition> d = i->Definition();
      if (d && d->Kind() == ddoKVariableDef && failed(d.get())) failedReads_.insert(d->Name());
    }
  });
}

ComPtr<_CVariable> CHARTKernel::ReadVariable(_CDefinition* Definition) {
  return recordedRead(Definition, nullptr);
}

plat::Variant CHARTKernel::ReadVariableValue(_CDefinition* Definition) {
  ValueLook look;
  ComPtr<_CVariable> v = recordedRead(Definition, &look);
  if (look.answered) return std::move(look.value);
  return v ? v->Value() : plat::Variant();
}

ComPtr<_CVariable> CHARTKernel::recordedRead(_CDefinition* Definition, ValueLook* inPlace) {
  if (recordings_.empty()) return readVariable(Definition, inPlace);
  FillReads* running = recordings_.back();
  ComPtr<_CVariable> v;
  try {
    v = readVariable(Definition, inPlace);
  } catch (...) {
    // A fill that goes on after a failed read depends on more than values.
    running->complete = false;
    throw;
  }
  if (inPlace && inPlace->answered)
    noteReading(Definition, inPlace->available, inPlace->value);
  else
    noteRead(Definition, v.get());
  return v;
}

ComPtr<_CVariable> CHARTKernel::readVariable(_CDefinition* Definition, ValueLook* inPlace) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ReadVariable", Definition);
  const auto call = callLevel();
  advanceReadCounter();
  // Such a read ends once it has the variable: its value may be looked at in place.
  const bool endsWithTheVariable =
      suppressDeviceReads_ && !(detectConditionalObjects_ && objectBeingComputed_);
  ComPtr<_CVariable> v = getVariable(p, Definition, endsWithTheVariable ? inPlace : nullptr);
  if (inPlace && inPlace->answered) return nullptr;
  required(v);
  if (detectConditionalObjects_ && objectBeingComputed_)
    recordDependency(p, Definition, v->Class()->ClassInfo(ddvCDynamic));
  if (v->InReadRecursion() || suppressDeviceReads_) return v;

  const std::string name = Definition->Name();
  // A valid variable that needs no device read ends here: its read marks would be set and
  // cleared with nothing between them but looks at the copy, so the worker database's own
  // reading (which no double stands in for) is not asked to set them. Whether a read is due is
  // looked at once: for a valid variable nothing runs before the look that could change it.
  std::optional<bool> dueSeen;
  if (p.reading() && v->Validity()) {
    dueSeen = readIsDue(v.get());
    if (!*dueSeen) {
      p.gui->ShowObject(v->MakeObject().get());
      t.line(1, "Read VARIABLE ", name, " completed");
      t.lineAndResult(2, "VARIABLE ", name, ":", v.get());
      t.leave(3);
      return v;
    }
  }
  // The read mark is set and cleared by name, the stored variable found once.
  auto markRead = markByPlace(p.reading(), &IStoredReading::SetVariableInReadRecursionAt, name,
                              [&](bool on) { p.db->SetVariableInReadRecursion(Definition, on); });
  v->InReadRecursion(true);
  markRead(true);
  ComPtr<_CVariable> marked = v;
  OnExit clearMark([&] {
    marked->InReadRecursion(false);
    markRead(false);
  });
  auto clearNow = [&] {
    clearMark.release();
    marked->InReadRecursion(false);
    markRead(false);
  };

  if (!v->Validity()) p.gui->ObjectError(v->MakeObject().get(), kReadInvalid);
  if (!v->Validity() && !forceReadInvalidVariables_) {
    v->Value(substituteValue(v.get()));
    v->Available(true);
    p.db->WriteObject(v->MakeObject().get());
  } else if ((dueSeen ? *dueSeen : readIsDue(v.get())) && !p.model->HARTComm()->Emulate() &&
             !failedReads_.contains(name)) {
    readUnitVariableFirst(p, v.get());
    ComPtr<_CTransactionDef> trans = FindReadCommand(Definition, nullptr);
    ComPtr<_CVariable> again = required(p.db->ReadObject(Definition))->MakeVariable();
    if (again->Available()) {
      marked = again;
      clearNow();
      p.gui->ShowObject(again->MakeObject().get());
      t.leave(1);
      return again;
    }
    if (!trans) {
      p.gui->ObjectError(again->MakeObject().get(), kCannotRead);
      marked = again;
      clearNow();
      storeNoReadCommand(p, again.get());
      p.gui->ShowObject(again->MakeObject().get());
      t.result(again.get());
      t.leave(2);
      return again;
    }
    if (failedReads_.contains(name)) {
      // A read nested in the search has failed for this variable meanwhile.
      v = again;
    } else {
      // A failed exchange shows in the variable; the error itself is dropped here.
      plat::ignoreErrors([&] { ExecuteCommand(trans->Command().get(), trans->Number()); });
      noteFailedRead(p, trans.get(), Definition);
      v = required(GetVariable(Definition));
    }
  }
  clearNow();
  p.gui->ShowObject(v->MakeObject().get());
  t.line(1, "Read VARIABLE ", name, " completed");
  t.lineAndResult(2, "VARIABLE ", name, ":", v.get());
  t.leave(3);
  return v;
}

// ---- asynchronous read --------------------------------------------------------------------------

void CHARTKernel::AsyncReadVariable(_CDefinition* Definition) {
  asyncRead(Definition, AsyncRead::Plain);
}

ComPtr<_CTransactionDef> CHARTKernel::AsyncReadVariableEx(_CDefinition* Definition) {
  return asyncRead(Definition, AsyncRead::Ex);
}

ComPtr<_CTransactionDef> CHARTKernel::asyncRead(_CDefinition* Definition, AsyncRead kind,
                                                bool unitFirst) {
  Parts p = parts();
  KernelTrace t(
      p,
      kind == AsyncRead::Plain ? "IDDKernel_AsyncReadVariable" : "IDDKernel3_AsyncReadVariableEx",
      Definition);
  ComPtr<_CVariable> v = required(GetVariable(Definition));
  if (!v->Validity() && kind == AsyncRead::Plain)
    p.gui->ObjectError(v->MakeObject().get(), kReadInvalid);
  if (!v->Validity() && !forceReadInvalidVariables_) {
    v->Value(substituteValue(v.get()));
    v->Available(true);
    p.db->WriteObject(v->MakeObject().get());
    if (kind == AsyncRead::Ex) p.gui->ObjectError(v->MakeObject().get(), kReadInvalid);
    t.leave(2);
    return nullptr;
  }
  if (!readIsDue(v.get())) {
    p.gui->ShowObject(v->MakeObject().get());
    t.leave(2);
    return nullptr;
  }
  // A background read never waits for the device (a synchronous read would lock the user
  // interface): a unit variable not available is read first the same way, and the variable
  // itself at its reader's next turn, once its unit is there. A unit that needs no read, or
  // none that can start, lets the variable's read go on.
  if (ComPtr<_CDefinition> unitDef = unitFirst ? v->UnitVariable() : nullptr) {
    ComPtr<_CVariable> unit;
    plat::ignoreErrors([&] { unit = GetVariable(unitDef.get()); });
    if (!unit) unit = required(p.db->ReadObject(unitDef.get()))->MakeVariable();
    if (!unit->Available()) {
      ComPtr<_CTransactionDef> started;
      plat::ignoreErrors([&] { started = asyncRead(unitDef.get(), kind, false); });
      if (started) {
        t.leave(2);
        return started;
      }
      unit = required(p.db->ReadObject(unitDef.get()))->MakeVariable();
    }
    v->VariableUnit(modDDPrintF::GetVariableDisplayString(unit.get()));
  }
  // Commands 0 and 1 serve only where no other command reads the variable.
  ComPtr<_CTransactionDef> chosen, command1, command0;
  for (ComPtr<_CTransactionDef> found = FindReadCommand(Definition, nullptr); found;
       found = FindReadCommand(Definition, found.get())) {
    const std::int16_t number = found->Command()->Number();
    if (number >= 2) {
      chosen = found;
      break;
    }
    (number == 1 ? command1 : command0) = found->GetCopy();
  }
  if (!chosen) chosen = command1 ? command1 : command0;
  if (!chosen) {
    storeNoReadCommand(p, v.get());
    p.gui->ShowObject(v->MakeObject().get());
    p.gui->ObjectError(v->MakeObject().get(), kCannotRead);
    t.leave(1);
    plat::raiseError(plat::hr(0x8000FFFF), kSource, std::string(kNoReadText));
  }
  AsyncExecuteCommandStart(chosen.get());
  t.leave(2);
  return chosen;
}

// ---- substitute values --------------------------------------------------------------------------

Variant CHARTKernel::substituteValue(_CVariable* v) {
  enumDDVariableType own = static_cast<enumDDVariableType>(-1);
  if (v->IsLegalValue(v->DefaultValue(), &own)) return v->DefaultValue();
  ComPtr<_CType> type = v->TypeInfo();
  switch (type->Kind()) {
    case ddvTFloat:
    case ddvTDouble:
    case ddvTInt:
    case ddvTUnsigned:
      return type->MaxRangeNo() < 1 ? Variant(std::int16_t{1}) : rangeSubstituteValue(v);
    case ddvTEnumerator: {
      ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
      if (!set || set->Count() == 0) return Variant(std::int16_t{0});
      return Variant(set->Item(1)->Value());
    }
    case ddvTIndex: {
      ComPtr<_CArray> array = type->ArrayObject();
      ComPtr<_CElementList> elements = array ? array->Elements() : nullptr;
      if (!elements || elements->Count() == 0) return Variant(std::int16_t{0});
      return Variant(elements->Item(Variant(1))->Value());
    }
    case ddvTASCII:
    case ddvTPackedASCII:
    case ddvTPassword:
    case ddvTBitString: return Variant(std::string_view());
    default: return Variant(std::int16_t{0});
  }
}

Variant CHARTKernel::rangeSubstituteValue(_CVariable* v) {
  const Variant current = v->Value();
  Variant best = v->DefaultValue();
  ComPtr<_CType> type = v->TypeInfo();
  const std::int16_t ranges = type->MaxRangeNo();
  auto less = [](const Variant& a, const Variant& b) {
    return plat::compare(a, b, 0) == plat::VarCmp::Lt;
  };
  for (std::int32_t i = 0; i <= ranges; ++i) {
    const Variant low = type->MinValues(i), high = type->MaxValues(i);
    if (low.isNull() && high.isNull()) continue;
    const bool aboveLow = low.isNull() || !less(current, low);
    const bool belowHigh = high.isNull() || !less(high, current);
    if (aboveLow && belowHigh) return current;
    const Variant& bound = low.isNull() ? high : low;
    if (less(bound, best)) best = bound;
  }
  return best;
}

// ---- write --------------------------------------------------------------------------------------

void CHARTKernel::WriteVariable(_CDefinition* Definition, const Variant& value) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_WriteVariable");
  const auto call = callLevel();
  t.arg("> Def: ", Definition);
  // A secret's value is never written for people to read.
  const std::string name = Definition->Name();
  std::int32_t kind = -1;
  plat::ignoreErrors([&] {
    if (ComPtr<_CObject> o = p.db->ReadObject(Definition))
      kind = o->MakeVariable()->TypeInfo()->Kind();
  });
  if (kind == -1 && !isSecretVariable(kind, name))
    plat::ignoreErrors([&] { kind = GetVariable(Definition)->TypeInfo()->Kind(); });
  std::string valueText;
  if (isSecretVariable(kind, name))
    valueText = kSecretMask;
  else
    plat::ignoreErrors([&] { valueText = value.toText(); });
  t.text("> Val: ", valueText);
  t.database();

  ComPtr<_CVariable> v = required(GetVariable(Definition));
  if (!v->Validity()) p.gui->ObjectError(v->MakeObject().get(), kWriteInvalid);
  enumDDVariableType own = static_cast<enumDDVariableType>(-1);
  const bool local = v->Class()->ClassInfo(ddvCLocal);
  const bool legal = v->IsLegalValue(value, &own);
  const bool hostVariable = name.starts_with(kHostPrefix);

  // From its store to its reply's relations the new value is a change being applied.
  ApplyingChanges applying(*this);
  if (!local && v->Handling(ddvhTWrite) && legal) {
    applying.add(Definition);
    v->Value(value);
    p.db->SetVariableError(Definition, 0, "");
    p.db->WriteValue(Definition, value);
    p.gui->ShowObject(required(p.db->ReadObject(Definition)));
    ComPtr<_CTransactionDef> trans = FindWriteCommand(Definition);
    if (!trans) {
      p.gui->ObjectError(v->MakeObject().get(), kCannotWrite);
      t.leave(1);
      p.db->SetVariableToBeWritten(Definition, false);
      return;
    }
    bool audit = false;
    if (auditTrail_ && auditTrailMode_ != 0 && pendingAuditTrailVariable_ &&
        pendingAuditTrailVariable_->Name() == name) {
      pendingAuditTrailVariable_ = nullptr;
      audit = auditTrail_->OpenTransaction(systemTag_);
    }
    // An opened audit transaction is closed on every way out; the event only on success.
    ComPtr<VXRHartComps::IFdtAuditTrail> trail = auditTrail_;
    OnExit closeAudit([&] { trail->CloseTransaction(systemTag_); });
    if (!audit || !trail) closeAudit.release();

    ComPtr<_CCommand> command = trans->Command();
    const std::int16_t number = trans->Number();
    ExecuteCommand(command.get(), number);
    ComPtr<_CTransaction> done = required(command->Transactions()->FindItem(number));
    const std::array<std::uint8_t, 3> status = replyStatusBytes(done.get());
    if (status[0] != 0 || status[1] != 0) {
      p.db->SetVariableAvailable(Definition, false);
      p.db->SetVariableToBeWritten(Definition, false);
      failedReads_.erase(name);
      ComPtr<_CVariable> back = required(p.model->DDKernel())->ReadVariable(Definition);
      p.gui->ShowObject(required(back)->MakeObject().get());
    }
    if (status[1] != 0) {
      p.gui->ObjectError(v->MakeObject().get(), kCannotWrite);
    } else {
      if (status[0] == 0 && audit && auditTrail_ && auditTrailMode_ != 0) {
        closeAudit.release();
        plat::ignoreErrors([&] {
          ComPtr<_CVariable> now = required(p.db->ReadObject(Definition))->MakeVariable();
          if (now->ErrorCode() == 0) trail->RecordEvent(systemTag_, pendingAuditTrailEvent_);
        });
        plat::ignoreErrors([&] { trail->CloseTransaction(systemTag_); });
      }
      p.gui->ResponseCodeError(status, trans.get());
      if (!hostVariable) modFDTDataModel::SetDataSetState(p.model.get(), 1);
    }
  } else if (local && legal) {
    v->Value(value);
    p.db->SetVariableError(Definition, 0, "");
    p.db->WriteValue(Definition, value);
    ExecuteRelations(Definition);
    v->IsChecked(true);
    if (!hostVariable) modFDTDataModel::SetDataSetState(p.model.get(), 1);
    p.gui->ShowObject(required(p.db->ReadObject(Definition)));
  } else {
    p.gui->ObjectError(v->MakeObject().get(), kWriteIllegal);
    p.db->SetVariableToBeWritten(Definition, false);
  }
  t.line(1, "Write VARIABLE ", name, " Completed");
  if (t.linesTraced()) t.line(2, "VARIABLE ", name, ":", v->ToString(t.level()).toText());
  t.leave(2);
}

}  // namespace VXRHCRVH__000Vav
