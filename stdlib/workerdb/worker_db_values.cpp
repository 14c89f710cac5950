// The worker database's exchange of objects and values: objects handed out and stored back
// with their change levels, values written with their download marks and the special host
// variables, and the invalidation of objects that read a changed value.
#include <optional>

#include "ddtypes/definition_look.h"
#include "ddtypes/variable_look.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/workerdb/internal.h"

namespace VXRHCRVH__000Vav::workerdb {

using namespace VXRHartTypes;

namespace {

// Every 26th ReadObject gives the user interface a sign of life.
constexpr std::int32_t kReadsPerLifeSignal = 26;
constexpr std::string_view kInvokeIdPrefix = "INTERNAL";

// Whether the written variable holds what the stored one holds but for its value and state,
// looked at without taking a part of either out of sharing.
bool sameAttributes(_CVariable* stored, _CVariable* written) {
  const VXRHartTypes::VariableLookOf look(stored);
  return stored && written && look && look->SameAttributesAs(written);
}

// The written variable's value and state taken by the stored one in place (false, nothing
// changed, where either is no variable of this library).
bool takeStateOf(Entry& stored, _CVariable* written) {
  const VXRHartTypes::VariableLookOf look(stored.variable().get());
  return written && look && look->TakeStateOf(written);
}

}  // namespace

void CDDWorkerDB::showObject(_CObject* object) {
  ComPtr<IDDComponents> model = componentModel_.get();
  if (!model) return;
  if (ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI()) gui->ShowObject(object);
}

void CDDWorkerDB::lifeSignalStep() {
  if (++readCount_ >= kReadsPerLifeSignal) {
    readCount_ = 0;
    plat::ignoreErrors([&] {
      if (ComPtr<IDDComponents> model = componentModel_.get())
        if (ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI())
          gui->LifeSignal(VXRHartComps::glsCalculationInProgress);
    });
  }
}

[[gnu::always_inline]] inline void CDDWorkerDB::attributesStepOf(Entry& e, _CObject* object) {
  if (detectConditionalObjects_)
    dependenciesStep(e, object);
  else if (!isStatic(e.name))
    object->AttributesAvailable(object->ChangeLevel() == currentChangeLevel_);
}

void CDDWorkerDB::attributesStep(Entry& e) { attributesStepOf(e, e.object().get()); }

void CDDWorkerDB::dependenciesStep(Entry& e, _CObject* object) {
  if (!dynamicDependencies_) return;
  auto it = findName(*dynamicDependencies_, e.name);
  if (it == dynamicDependencies_->end()) return;
  bool expired = false;
  for (const auto& item : it->second.items) {
    Entry* read = find(item.first);
    if (!read) plat::raiseError(plat::rt::InvalidCall, "CDDWorkerDB.ReadObject");
    if (!read->variable()) continue;  // only variables expire
    if ((expired = !read->variable()->Available())) break;
  }
  if (expired) {
    object->AttributesAvailable(false);
    dynamicDependencies_->erase(it);
  }
}

Entry* CDDWorkerDB::readEntry(_CDefinition* Definition) {
  std::int32_t position = -1;
  return readEntryAt(Definition, position);
}

Entry* CDDWorkerDB::readEntryAt(_CDefinition* Definition, std::int32_t& Position) {
  return readNamedEntryAt(NameOfDefinition(Definition).view(), Position);
}

Entry* CDDWorkerDB::readNamedEntryAt(std::string_view name, std::int32_t& Position) {
  lifeSignalStep();
  // Position: where a former look-up found the object (any value for none), tried first.
  Entry* e = findAt(Position, name);
  if (!e) return nullptr;
  attributesStep(*e);
  return e;
}

namespace {
// What ReadObject hands out of an entry whose steps are taken: a filled object other than a
// variable as it is stored, else a copy.
ComPtr<_CObject> handedOut(Entry& e) {
  _CObject* object = e.object().get();
  if (object->AttributesAvailable() && e.kind != ddoKVariableDef) return e.object();
  return object->GetCopy();
}
// The levels a variable written takes from the stored one (s, its variable sv, look its look
// where the caller has it, else null: it is looked for where the type is asked): levels above
// this store's (current) come from the other data set and are not taken over, and where the
// stored variable has a type, a level the one written has not (0) is the stored one. The stored
// type is looked at in place where it is made: taken out, it would be taken out of sharing with
// the copies handed out.
void takeStoredLevels(_CObject* written, _CObject* s, _CVariable* sv,
                      VXRHartTypes::IDDVariableLook* look, std::int32_t current) {
  // Each level is read once: the reads only look.
  const std::int32_t storedLevel = s->ChangeLevel(), storedLast = s->LastChangeLevel();
  std::int32_t level = written->ChangeLevel(), last = written->LastChangeLevel();
  // An object written with the stored levels (a copy handed out and written back) keeps them:
  // each step below would give a level the value it holds, so the type is not looked at.
  if (level == storedLevel && last == storedLast) return;
  if (level > current) written->ChangeLevel(level = storedLevel);
  if (last > current) written->LastChangeLevel(last = storedLast);
  if (level != 0 && last != 0) return;
  bool typed = false;
  enumDDVariableType storedKind = ddvTUndefined;
  std::int16_t storedSize = 0;
  std::optional<VXRHartTypes::VariableLookOf> found;
  if (!look) look = found.emplace(sv).get();
  if (look && look->LookAtType(storedKind, storedSize)) {
    typed = storedKind != ddvTUndefined;
  } else {
    ComPtr<_CType> type = sv->TypeInfo();
    typed = type && type->Kind() != ddvTUndefined;
  }
  if (!typed) return;
  if (level == 0) written->ChangeLevel(storedLevel);
  if (last == 0) written->LastChangeLevel(storedLast);
}

}  // namespace

ComPtr<_CObject> CDDWorkerDB::ReadObject(_CDefinition* Definition) {
  try {
    Entry* e = readEntry(Definition);
    return e ? handedOut(*e) : nullptr;
  } catch (const plat::ComError&) {
    return nullptr;
  }
}

bool CDDWorkerDB::ReadObjectState(_CDefinition* Definition, bool& AttributesAvailable,
                                  std::int32_t& LastChangeLevel) {
  try {
    Entry* e = readEntry(Definition);
    if (!e) return false;
    AttributesAvailable = e->object()->AttributesAvailable();
    LastChangeLevel = e->object()->LastChangeLevel();
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

ComPtr<_CObject> CDDWorkerDB::ReadObjectMarked(_CDefinition* Definition, std::uint32_t& FillMark) {
  std::int32_t position = -1;
  return ReadObjectMarkedAt(Definition, position, FillMark);
}

ComPtr<_CObject> CDDWorkerDB::ReadObjectMarkedAt(_CDefinition* Definition, std::int32_t& Position,
                                                 std::uint32_t& FillMark) {
  return ReadNamedObjectMarkedAt(NameOfDefinition(Definition).view(), Position, FillMark);
}

ComPtr<_CObject> CDDWorkerDB::ReadNamedObjectMarkedAt(std::string_view Name, std::int32_t& Position,
                                                      std::uint32_t& FillMark) {
  FillMark = 0;
  try {
    Entry* e = readNamedEntryAt(Name, Position);
    if (!e) return nullptr;
    ComPtr<_CObject> out = handedOut(*e);
    FillMark = e->fillMark;
    return out;
  } catch (const plat::ComError&) {
    return nullptr;
  }
}

bool CDDWorkerDB::ReadObjectMarkedOrLookAt(_CDefinition* Definition, std::int32_t& Position,
                                           std::uint32_t& FillMark, ComPtr<_CObject>& Object,
                                           const std::function<bool(_CVariable&)>& Look) {
  return ReadNamedObjectMarkedOrLookAt(NameOfDefinition(Definition).view(), Position, FillMark,
                                       Object, Look);
}

bool CDDWorkerDB::ReadNamedObjectMarkedOrLookAt(std::string_view Name, std::int32_t& Position,
                                                std::uint32_t& FillMark, ComPtr<_CObject>& Object,
                                                const std::function<bool(_CVariable&)>& Look) {
  FillMark = 0;
  Object = nullptr;
  Entry* e = nullptr;
  try {
    e = readNamedEntryAt(Name, Position);
  } catch (const plat::ComError&) {
    return false;
  }
  if (!e) return false;
  if (e->kind == ddoKVariableDef && e->variable() && e->object()->AttributesAvailable() &&
      Look(*e->variable()))
    return true;
  try {
    ComPtr<_CObject> out = handedOut(*e);
    FillMark = e->fillMark;
    Object = std::move(out);
  } catch (const plat::ComError&) {
  }
  return false;
}

void CDDWorkerDB::WriteFilledObject(_CObject* DDObject, std::uint32_t FillMark) {
  store(DDObject, true, {FillMark, false});
}

bool CDDWorkerDB::RenewFilledObject(std::string_view Name, _CObject* DDObject,
                                    std::int32_t& Position, std::int32_t LastChange,
                                    std::uint32_t FillMark) {
  if (detectConditionalObjects_ || !DDObject) return false;
  Entry* e = findAt(Position, Name);
  if (!e || e->kind != ddoKVariableDef || e->name == kDynAvailTimeName ||
      e->name == kStaticAvailTimeName)
    return false;
  ComPtr<_CVariable> incoming = DDObject->MakeVariable();
  _CVariable* const sv = e->variable().get();
  const VXRHartTypes::VariableLookOf storedLook(sv);
  const VXRHartTypes::VariableLookOf incomingLook(incoming.get());
  if (!storedLook || !incomingLook) return false;
  if (defaultValues_->Count() > 0) {
    bool defaulted = false;
    plat::ignoreErrors([&] {
      plat::Variant found;
      defaulted = defaultValues_->TryItem(plat::Variant(e->name), &found);
    });
    if (defaulted) return false;
  }

  // The steps of the read of the stored last change level.
  lifeSignalStep();
  attributesStep(*e);
  _CObject* const s = e->object().get();
  DDObject->AttributesAvailable(s->LastChangeLevel() == LastChange);

  // The steps store() takes with the object written and the stored variable; the stored
  // variable holds what the one written holds but for its value and state, which it takes.
  bool local = false;
  VXRHartTypes::DDVariableLook look;
  if (incomingLook->LookAtVariable(look)) {
    local = look.local;
  } else {
    ComPtr<_CVariableClass> c = incoming->Class();
    local = c && c->ClassInfo(ddvCLocal);
  }
  if (local || !incoming->Handling(ddvhTRead)) {
    if (local) incoming->Available(true);
  } else {
    incoming->DynAvailability(dynAvailTime_);
    incoming->Availability(staticAvailTime_);
  }
  takeStoredLevels(DDObject, s, sv, storedLook.get(), currentChangeLevel_);
  // Both values read as store() reads them to compare them (a read may convert a text or stamp
  // its time); without conditional objects the comparison decides nothing.
  (void)sv->Value();
  (void)incoming->Value();
  DDObject->ChangeLevel(currentChangeLevel_);
  e->fillMark = FillMark;
  storedLook->TakeStateOf(incoming.get());
  s->AttributesAvailable(DDObject->AttributesAvailable());
  s->ChangeLevel(DDObject->ChangeLevel());
  s->LastChangeLevel(DDObject->LastChangeLevel());
  if (siStorManager_ && siStorManager_->MayBeSingleStorageName(e->name) &&
      siStorManager_->IsSingleStorageObject(s->ObjectDefinition().get()))
    siStorManager_->Update(dbKind_, s);
  applyAvailabilityTimes(*e);
  return true;
}

void CDDWorkerDB::WriteValueAndStateOf(_CObject* DDObject) {
  store(DDObject, true, {std::nullopt, true});
}

void CDDWorkerDB::ForgetFillMarks() {
  // An entry that refers to the kept copy holds none: only a write of its own gives it one.
  forEachOwnEntry({}, [](Entry& e) { e.fillMark = 0; });
}

bool CDDWorkerDB::ReadObjectStateAt(_CDefinition* Definition, bool& AttributesAvailable,
                                    std::int32_t& LastChangeLevel, std::int32_t& Position) {
  std::int32_t at = Position;
  Position = -1;
  try {
    Entry* e = readEntryAt(Definition, at);
    if (!e) return false;
    AttributesAvailable = e->object()->AttributesAvailable();
    LastChangeLevel = e->object()->LastChangeLevel();
    Position = at;
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

ComPtr<_CObject> CDDWorkerDB::ObjectAsReadAt(std::int32_t Position) {
  if (Position < 0 || static_cast<std::size_t>(Position) >= entries_.size()) return nullptr;
  try {
    return handedOut(entries_[static_cast<std::size_t>(Position)]);
  } catch (const plat::ComError&) {
    return nullptr;
  }
}

ComPtr<_CObject> CDDWorkerDB::ObjectAsRead(_CDefinition* Definition) {
  try {
    Entry* e = Definition ? find(Definition) : nullptr;
    return e ? handedOut(*e) : nullptr;
  } catch (const plat::ComError&) {
    return nullptr;
  }
}

// Taken in place by the look that writes back, which most offers of a unit relation end with.
[[gnu::always_inline]] inline void CDDWorkerDB::storeRelationAsRead(Entry& e) {
  _CObject* s = e.object().get();
  s->AttributesAvailable(false);
  s->ChangeLevel(currentChangeLevel_);
  s->LastChangeLevel(currentChangeLevel_);
  // The entry's name answers for a relation that is no shared one (the stored definition's name
  // differs from it in ASCII case at most), without taking the object's definition.
  if (siStorManager_ && siStorManager_->MayBeSingleStorageName(e.name) &&
      siStorManager_->IsSingleStorageObject(s->ObjectDefinition().get()))
    siStorManager_->Update(dbKind_, s);
  // Availability times are a variable's only (a relation's entry takes none).
  if (e.kind == ddoKVariableDef) applyAvailabilityTimes(e);
}

// The look of LookAtNamedRelationOfKindToStoreAt, and of PassRelationsToStoreAt where
// unconcerned units pass (passUnits): Offered is then the variable offered.
[[gnu::always_inline]] inline CDDWorkerDB::RelationLookEnd CDDWorkerDB::lookAtRelation(
    enumDDObjectKind kind, std::string_view Name, std::int32_t& Position, bool passUnits,
    _CDefinition* Offered, RelationLookToStore Look, void* Context) {
  Entry* e = nullptr;
  bool store = false;
  bool looked = true;
  try {
    if (kind != ddoKRefreshDef && kind != ddoKUnitDef) {
      Position = -1;
      return RelationLookEnd::NotLooked;
    }
    e = findAt(Position, Name);
    if (!e || e->kind != kind) return RelationLookEnd::NotLooked;
    // The entry's object taken once: nothing below changes the entry's object.
    _CObject* const object = e->object().get();
    // The contents asked for once: the stored object answers the same ones again.
    ComPtr<_CRefresh> refresh;
    ComPtr<_CUnit> unit;
    if (kind == ddoKRefreshDef)
      refresh = object->MakeRefresh();
    else
      unit = object->MakeUnit();
    const bool inRecursion = kind == ddoKRefreshDef ? refresh->InRecursion() : unit->InRecursion();
    if (inRecursion) return RelationLookEnd::NotLooked;
    lifeSignalStep();
    attributesStepOf(*e, object);
    // A unit relation the offered variable is not the unit of is written back as it stands.
    bool passes = false;
    if (passUnits && unit && object->AttributesAvailable()) {
      const ComPtr<_CDefinition> shown = unit->Unit();
      passes = !(Offered && shown && Offered->Compare(shown.get()));
    }
    if (passes) {
      store = true;
      looked = false;
    } else {
      store = Look(Context, *object, refresh.get(), unit.get());
    }
  } catch (const plat::ComError&) {
    return RelationLookEnd::NotLooked;
  }
  // The write-back raises as a call of its own would.
  if (store) storeRelationAsRead(*e);
  return looked ? RelationLookEnd::Looked : RelationLookEnd::Passed;
}

bool CDDWorkerDB::LookAtNamedRelationOfKindToStoreAt(enumDDObjectKind kind, std::string_view Name,
                                                     std::int32_t& Position,
                                                     RelationLookToStore Look, void* Context) {
  return lookAtRelation(kind, Name, Position, false, nullptr, Look, Context) ==
         RelationLookEnd::Looked;
}

IStoredRelations::RelationPassEnd CDDWorkerDB::PassRelationsToStoreAt(NextRelationToLook Next,
                                                                      _CDefinition* Offered,
                                                                      RelationLookToStore Look,
                                                                      void* Context) {
  for (;;) {
    enumDDObjectKind kind = ddoKUndefined;
    std::string_view name;
    std::int32_t* position = nullptr;
    // Next raises as the caller's own code would: outside the look.
    if (!Next(Context, kind, name, position)) return RelationPassEnd::NoneLeft;
    switch (lookAtRelation(kind, name, *position, true, Offered, Look, Context)) {
      case RelationLookEnd::Passed:
      case RelationLookEnd::Looked: break;
      case RelationLookEnd::NotLooked: return RelationPassEnd::NotLooked;
    }
  }
}

void CDDWorkerDB::StoreRelationAsRead(_CDefinition* Relation) {
  StoreNamedRelationAsReadAt(definitionName(Relation), -1);
}

void CDDWorkerDB::StoreNamedRelationAsReadAt(std::string_view Name, std::int32_t Position) {
  Entry* e = findAt(Position, Name);
  if (!e) plat::raiseError(plat::rt::InvalidCall, "CDDWorkerDB.WriteObject");
  storeRelationAsRead(*e);
}

bool CDDWorkerDB::ReadValueToRefill(_CDefinition* Variable, plat::Variant& Value, bool& Computed,
                                    std::uint32_t& FillMark) {
  std::int32_t position = -1;
  return ReadValueToRefillAt(Variable, position, Value, Computed, FillMark);
}

bool CDDWorkerDB::ReadValueToRefillAt(_CDefinition* Variable, std::int32_t& Position,
                                      plat::Variant& Value, bool& Computed,
                                      std::uint32_t& FillMark) {
  try {
    Entry* e = readEntryAt(Variable, Position);
    if (!e || !e->variable() || !e->variable()->Validity() || !e->variable()->Available())
      return false;
    _CVariable* const v = e->variable().get();
    const bool computed = e->object()->AttributesAvailable();
    if (!computed && (v->InRecursion() || v->UnitVariable())) return false;
    Value = v->Value();
    Computed = computed;
    if (!computed) FillMark = e->fillMark;
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

ComPtr<plat::Unknown> CDDWorkerDB::StoredContents(_CDefinition* Relation) {
  try {
    const enumDDObjectKind kind = Relation ? Relation->Kind() : ddoKUndefined;
    if (kind != ddoKRefreshDef && kind != ddoKUnitDef) return nullptr;
    Entry* e = find(Relation);
    if (!e || e->kind != kind) return nullptr;
    if (kind == ddoKRefreshDef) return ComPtr<plat::Unknown>(e->object()->MakeRefresh().get());
    return ComPtr<plat::Unknown>(e->object()->MakeUnit().get());
  } catch (const plat::ComError&) {
    return nullptr;
  }
}

bool CDDWorkerDB::ReadAvailableValue(_CDefinition* Definition, plat::Variant& Value) {
  std::int32_t position = -1;
  return ReadAvailableValueAt(Definition, position, Value);
}

bool CDDWorkerDB::ReadAvailableValueAt(_CDefinition* Definition, std::int32_t& Position,
                                       plat::Variant& Value) {
  try {
    Entry* e = readEntryAt(Definition, Position);
    if (!e || !e->variable() || !e->variable()->Available()) return false;
    Value = e->variable()->Value();
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

bool CDDWorkerDB::ReadLastChangeLevel(_CDefinition* Definition, std::int32_t& Level) {
  std::int32_t position = -1;
  return ReadLastChangeLevelAt(Definition, position, Level);
}

bool CDDWorkerDB::ReadLastChangeLevelAt(_CDefinition* Definition, std::int32_t& Position,
                                        std::int32_t& Level) {
  try {
    Entry* e = readEntryAt(Definition, Position);
    if (!e) return false;
    Level = e->object()->LastChangeLevel();
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

bool CDDWorkerDB::ReadStoredVariable(_CDefinition* Definition,
                                     const std::function<void(_CVariable&)>& read) {
  Entry* e = nullptr;
  try {
    e = readEntry(Definition);
  } catch (const plat::ComError&) {
    return false;
  }
  if (!e || !e->variable()) return false;
  read(*e->variable());
  return true;
}

ComPtr<_CDefinition> CDDWorkerDB::AvailableDeviceVariableAt(std::int32_t Position) {
  if (!AvailablePlainAt(Position)) return nullptr;
  return availableDeviceDefinition(entries_[static_cast<std::size_t>(Position - 1)]);
}

ComPtr<_CDefinition> CDDWorkerDB::NextAvailableDeviceVariable(std::int32_t Start,
                                                              std::int32_t& Position) {
  if (Start < 1) plat::raiseError(plat::rt::SubscriptOutOfRange, "CDDWorkerDB.FindNextObject");
  const std::int32_t n = Count();
  for (std::int32_t i = Start; i <= n; ++i) {
    Entry& e = entries_[static_cast<std::size_t>(i - 1)];
    // FindNextObject's kind, then AvailablePlainAt's answer.
    if (e.kind != ddoKVariableDef || !e.variable() || !e.variable()->GetAvailablePlain()) continue;
    if (ComPtr<_CDefinition> d = availableDeviceDefinition(e)) {
      Position = i;
      return d;
    }
  }
  Position = -1;
  return nullptr;
}

ComPtr<_CDefinition> CDDWorkerDB::availableDeviceDefinition(Entry& e) {
  if (const VariableLookOf look(e.variable().get()); look) {
    DDVariableLook l;
    if (!look->LookAtVariable(l) || l.local) return nullptr;
    return look->CopyOfVariableDefinition();
  }
  // A variable of another make is asked through a copy.
  ComPtr<_CVariable> copy = e.object()->GetCopy()->MakeVariable();
  if (!copy || !copy->GetAvailablePlain()) return nullptr;
  if (copy->Class() && copy->Class()->ClassInfo(ddvCLocal)) return nullptr;
  return copy->Definition();
}

void CDDWorkerDB::WriteValue(_CDefinition* Definition, const plat::Variant& value) {
  const std::string name = definitionName(Definition);
  Entry* e = find(name);
  if (!e) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.WriteValue");
  if (e->kind == ddoKVariableDef) {
    _CVariable* v = e->variable().get();
    v->IsChecked(true);
    const plat::Variant current = v->Value();
    const bool newIsNaN = API32Helpers::IsNaNOrInfinite(value);
    const bool currentIsNaN = API32Helpers::IsNaNOrInfinite(current);
    const bool changed =
        !(newIsNaN && currentIsNaN) &&
        (newIsNaN || currentIsNaN || valuesDiffer(value, current) || !v->Available());
    if (changed) {
      v->Available(true);
      v->ToBeWritten(mayBeWritten(v));
      v->Value(value);
      if (name == kDynAvailTimeName) {
        v->Available(true);
        v->ToBeWritten(false);
      } else if (v->ToBeWritten() && synchronousMode_) {
        writeThrough(*v);
      }
    }
    if (detectConditionalObjects_) {
      NameSet visited;
      invalidateDependents(name, visited);
    }
    nextChangeLevel();
    e->object()->LastChangeLevel(currentChangeLevel_);
    if (name == kInvokeFunctionName) startOnlineJob(value);
    showObject(e->object().get());
    if (siStorManager_ && siStorManager_->IsSingleStorageObject(Definition))
      siStorManager_->Update(dbKind_, e->object().get());
  }
  applyAvailabilityTimes(*e);
}

void CDDWorkerDB::writeThrough(_CVariable& v) {
  ComPtr<IDDComponents> model = componentModel_.get();
  if (!model) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.WriteValue");
  ComPtr<VXRHartComps::IDDCommWrapper> comm = model->HARTComm();
  if (comm && comm->Emulate()) {
    isSynchronized_ = false;
    return;
  }
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel();
  if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.WriteValue");
  kernel->WriteVariable(v.Definition().get(), v.Value());
}

void CDDWorkerDB::startOnlineJob(const plat::Variant& value) {
  const std::int32_t request = value.toI4();
  if (request == 0) return;
  const std::string invokeId = std::string(kInvokeIdPrefix) + API32Helpers::NewGuidString(false);
  ComPtr<IFdtModelProvider> provider = modelProvider_.get();
  if (!provider) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.WriteValue");
  ComPtr<IOnlineJobStarter> starter = plat::query<IOnlineJobStarter>(provider);
  if (!starter) plat::raiseError(plat::rt::NoSuchMember, "CDDWorkerDB.WriteValue");
  starter->StartOnlineJob(request, invokeId);
}

void CDDWorkerDB::StoreObject(_CObject* DDObject, bool PropagateSingleStorage) {
  store(DDObject, PropagateSingleStorage);
}

Entry& CDDWorkerDB::store(_CObject* DDObject, bool PropagateSingleStorage, FillMarkRule marks) {
  if (!DDObject) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.WriteObject");
  // The definition is not held on: the stored object may keep the object written itself where
  // nothing else holds a part of it. Its name and kind are read where the wrapper lends them, so
  // that neither the written object nor its definition is taken out of sharing with its copies.
  // The name is the text of the definition the written object lends, which the caller holds
  // with it and nothing here renames; it is copied only where the definition is read otherwise.
  std::string_view name;
  std::string nameRead;
  enumDDObjectKind kind = VXRHartTypes::ddoKUndefined;
  Entry* stored = nullptr;
  {
    ComPtr<_CDefinition> handedOut;
    _CDefinition* definition = VXRHartTypes::lookAtObjectDefinition(DDObject);
    if (!definition) {
      handedOut = DDObject->ObjectDefinition();
      definition = handedOut.get();
    }
    if (!VXRHartTypes::lookAtDefinitionName(definition, name)) {
      nameRead = definition->Name();
      name = nameRead;
    } else if (handedOut) {
      nameRead = name;
      name = nameRead;
    }
    kind = definition->Kind();
    // Looked up by the definition's own text, which a look-up before found.
    stored = find(name);
  }
  if (!stored) plat::raiseError(plat::rt::InvalidCall, "CDDWorkerDB.WriteObject");
  _CObject* s = stored->object().get();

  ComPtr<_CVariable> incoming;
  if (kind == ddoKVariableDef) {
    incoming = DDObject->MakeVariable();
    // Looked at in place: taking the class out would take it out of sharing with the copies.
    bool local = false;
    VXRHartTypes::DDVariableLook look;
    if (const VXRHartTypes::VariableLookOf at(incoming.get()); at && at->LookAtVariable(look)) {
      local = look.local;
    } else {
      ComPtr<_CVariableClass> c = incoming->Class();
      local = c && c->ClassInfo(ddvCLocal);
    }
    if (local || !incoming->Handling(ddvhTRead)) {
      if (local || name == kDynAvailTimeName) incoming->Available(true);
    } else {
      incoming->DynAvailability(dynAvailTime_);
      incoming->Availability(staticAvailTime_);
    }
  }

  if (stored->kind == ddoKVariableDef) {
    _CVariable* sv = stored->variable().get();
    if (!incoming) incoming = DDObject->MakeVariable();
    takeStoredLevels(DDObject, s, sv, nullptr, currentChangeLevel_);
    plat::ignoreErrors([&] {
      plat::Variant found;
      if (defaultValues_->Count() > 0 &&
          defaultValues_->TryItem(plat::Variant(stored->name), &found))
        sv->DefaultValue(found);
    });
    // Both values are read (a read may convert a text or stamp its time); they are compared
    // only where conditional objects are detected, the one use of the comparison.
    const plat::Variant storedValue = sv->Value();
    const plat::Variant writtenValue = incoming->Value();
    if (detectConditionalObjects_ && (valuesDiffer(storedValue, writtenValue) ||
                                      (sv->ToBeWritten() && !incoming->ToBeWritten()))) {
      nextChangeLevel();
      DDObject->LastChangeLevel(currentChangeLevel_);
      if (dependentObjects_) {
        NameSet visited;
        invalidateDependents(definitionName(incoming->Definition().get()), visited);
      }
    }
    DDObject->ChangeLevel(currentChangeLevel_);
  } else {
    DDObject->ChangeLevel(currentChangeLevel_);
    DDObject->LastChangeLevel(currentChangeLevel_);
  }

  // Whether the variable written holds what the stored one holds but for its value and state
  // (asked only where a write that keeps the same fill finds a mark).
  bool onlyValueAndState = false;
  if (marks.given) {
    stored->fillMark = *marks.given;
  } else if (stored->fillMark != 0) {
    onlyValueAndState =
        marks.keepSameFill && sameAttributes(stored->variable().get(), incoming.get());
    if (!onlyValueAndState) stored->fillMark = 0;
  }
  // Such a variable gives the stored one its value and state in place, and the object its
  // stamps: the other fields, which the copy of every field would give, it holds already.
  if (onlyValueAndState && takeStateOf(*stored, incoming.get())) {
    s->AttributesAvailable(DDObject->AttributesAvailable());
    s->ChangeLevel(DDObject->ChangeLevel());
    s->LastChangeLevel(DDObject->LastChangeLevel());
  } else if (stored->kind == ddoKVariableDef) {
    // The entry lets its own handle go first, so that a stored variable nothing else holds
    // takes the written one's fields in place instead of being replaced by a new copy; on a
    // failure the entry takes back what the wrapper holds, which SetFromObject left as it was
    // (the variable it had: taking it back is a reference, which cannot fail).
    _CVariable* const held = stored->variable().get();
    stored->setVariable(nullptr);
    try {
      s->SetFromObject(DDObject);
    } catch (...) {
      stored->setVariable(ComPtr<_CVariable>(held));
      throw;
    }
    stored->setVariable(s->MakeVariable());
  } else if (stored->kind == ddoKCommandDef) {
    // A command takes the written one's in-recursion mark (read where it is next asked).
    noteCommandUnread(*stored);
    s->SetFromObject(DDObject);
  } else {
    s->SetFromObject(DDObject);
  }
  if (PropagateSingleStorage && siStorManager_ && siStorManager_->MayBeSingleStorageName(name) &&
      siStorManager_->IsSingleStorageObject(s->ObjectDefinition().get()))
    siStorManager_->Update(dbKind_, s);
  applyAvailabilityTimes(*stored);
  if (name == kDynAvailTimeName && incoming) {
    incoming->Available(true);
    incoming->ToBeWritten(false);
    showObject(DDObject);
  }
  return *stored;
}

void CDDWorkerDB::invalidateDependents(std::string_view name, NameSet& visited) {
  if (!dependentObjects_) return;
  auto it = findName(*dependentObjects_, name);
  if (it == dependentObjects_->end()) return;
  // Copied: nothing is recorded meanwhile, but a recursion must not hold the iterator.
  const auto items = it->second.items;
  for (const auto& [dependent, kind] : items) {
    if (findName(visited, dependent) != visited.end()) continue;
    if (Entry* d = find(dependent)) {
      d->object()->AttributesAvailable(false);
      d->object()->LastChangeLevel(currentChangeLevel_);
    }
    visited.insert(foldName(dependent));
    if (kind == ddoKArrayDef || kind == ddoKCollectionDef) invalidateDependents(dependent, visited);
  }
}

ComPtr<_CValueList> CDDWorkerDB::ReadValues(_CDataItemList* DataItemList) {
  ComPtr<_CValueList> values = create<_CValueList>();
  const std::int32_t n = DataItemList->Count();
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = DataItemList->Item(plat::Variant(i));
    if (item->Kind() == dddiTDefinition) {
      Entry& e = require(item->Definition().get(), "CDDWorkerDB.ReadValues");
      if (!e.variable()) plat::raiseError(plat::rt::TypeMismatch, "CDDWorkerDB.ReadValues");
      values->Add(e.variable()->Value(), 0, 0);
    } else {
      values->Add(item->Value(), 0, 0);
    }
  }
  return values;
}

void CDDWorkerDB::WriteValues(_CDataItemList* DataItemList, _CValueList* ValueList) {
  const std::int32_t n = DataItemList->Count();
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = DataItemList->Item(plat::Variant(i));
    if (item->Kind() == dddiTDefinition)
      WriteValue(item->Definition().get(), ValueList->Item(plat::Variant(i)));
  }
}

}  // namespace VXRHCRVH__000Vav::workerdb
