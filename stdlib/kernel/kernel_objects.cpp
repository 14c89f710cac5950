// Methods, arrays and collections, and the refresh and unit relations.
#include <algorithm>
#include <exception>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ddtypes/definition_look.h"
#include "platform/base/ascii.h"
#include "stdlib/infra/xml_converter_detail.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using namespace kernel;
using VXRHartComps::IDDDataModel;
using xmldetail::forEachInSet;

// Has the driver's data model and then the host data model fill the object; the object under
// computation is the definition while the driver computes, and is put back however it ends.
template <class T>
ComPtr<T> CHARTKernel::computeObject(const Parts& p, _CDefinition* def, T* obj,
                                     ComputeMember<T> compute) {
  const std::string name = def->Name();
  ComPtr<T> result(obj);
  {
    Restore<ComPtr<_CDefinition>> computing(objectBeingComputed_, def);
    const std::int32_t reads = readCounter_;
    if (ComPtr<T> r = (required(dataModel_)->*compute)(this, p.model.get(), name, result.get())) {
      result = r;
      recordIfStatic(p, reads, r->MakeObject().get());
    }
  }
  if (hostDataModel_)
    if (ComPtr<T> r = (hostDataModel_.get()->*compute)(this, p.model.get(), name, result.get()))
      result = r;
  return result;
}

// The fills of menus, edit displays and write-as-one relations (kernel_menus.cpp).
template ComPtr<_CMenu> CHARTKernel::computeObject<_CMenu>(const Parts&, _CDefinition*, _CMenu*,
                                                           ComputeMember<_CMenu>);
template ComPtr<_CEditDisplay> CHARTKernel::computeObject<_CEditDisplay>(
    const Parts&, _CDefinition*, _CEditDisplay*, ComputeMember<_CEditDisplay>);
template ComPtr<_CWriteAsOne> CHARTKernel::computeObject<_CWriteAsOne>(const Parts&, _CDefinition*,
                                                                       _CWriteAsOne*,
                                                                       ComputeMember<_CWriteAsOne>);

// ---- methods ------------------------------------------------------------------------------------

ComPtr<_CMethod> CHARTKernel::GetMethod(_CDefinition* Definition) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_GetMethod", Definition);
  ComPtr<_CObject> stored = required(p.db->ReadObject(Definition));
  ComPtr<_CMethod> m = required(stored->MakeMethod());
  if (stored->AttributesAvailable()) {
    t.result(stored.get());
    t.leave(1);
    return m;
  }
  m = computeObject<_CMethod>(p, Definition, m.get(), &IDDDataModel::ComputeMethodAttrs);
  stored->AttributesAvailable(true);
  p.db->WriteObject(stored.get());
  const std::string name = Definition->Name();
  t.line(1, "METHOD ", name, " calculated");
  t.lineAndResult(2, "METHOD ", name, "=", m.get());
  t.leave(2);
  return m;
}

void CHARTKernel::ExecuteMethod(_CDefinition* Method, _CObject* Obj, bool InAbort) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteMethod");
  t.args("> Mthd: ", Method, "> Context: ", Obj, "> InAbort: ", InAbort);
  ComPtr<_CMethod> m = required(GetMethod(Method));
  if (m->Validity()) {
    const std::string name = Method->Name();
    // A body's reads and exchanges are calls of their own: it may ask again what failed.
    Restore<std::int32_t> depth(callDepth_, 0);
    Restore<std::unordered_set<std::string>> failed(failedReads_, {});
    required(dataModel_)->ExecuteMethodBody(this, p.model.get(), name, Obj, InAbort);
    if (hostDataModel_) hostDataModel_->ExecuteMethodBody(this, p.model.get(), name, Obj, InAbort);
  } else {
    p.gui->ObjectError(m->MakeObject().get(), kMethodInvalid);
  }
  t.leave(1);
}

// ---- arrays and collections ---------------------------------------------------------------------

template <class T>
ComPtr<T> CHARTKernel::getGroup(const Parts& p, _CDefinition* Definition,
                                std::string_view entryText, std::string_view kindWord,
                                ComputeMember<T> compute, bool frameless, LateFrame* outer) {
  // Within a frame that works on the call stack alone, the group's own frame would only be
  // opened and taken off again where the stored object is handed out as it is: it opens only
  // where the object is filled (nothing before reads the stack or reports), or, where a step
  // before fails, as it would have been opened, to be folded at once as it would be; a frame
  // around it left to open late (outer) opens first.
  std::optional<KernelTrace> frame;
  if (!frameless) frame.emplace(p, entryText, Definition);
  const int exceptions = std::uncaught_exceptions();
  OnExit leftOut([&] {
    if (frame || std::uncaught_exceptions() <= exceptions) return;
    try {
      if (outer) outer->open();
      KernelTrace folded(p, entryText, Definition);
    } catch (...) {
    }
  });
  advanceReadCounter();
  if (relationFillsRecorded_ > 0) noteGroup(Definition);
  // The stored object is taken (as a copy, when it is to be filled) only where it is handed out
  // or filled: a refill from a kept fill writes a copy of the kept object instead.
  StoredObject at(p, Definition);
  IStoredReading* const reading = at.reading;
  ComPtr<_CObject>& stored = at.object;
  const bool available = at.available;
  const std::int32_t lastChange = at.lastChange;
  auto storedGroup = [&] {
    return ComPtr<T>(required(plat::query<T>(at.take()->UntypedObject().get())));
  };
  recordDependency(p, Definition, false);
  // A filled object is handed out as it is stored; its name is asked for only where a fill is
  // recorded (the database found the definition, so it has one).
  if (available) {
    ComPtr<T> group = storedGroup();
    if (!recordings_.empty()) noteStoredFill(DefinitionName(Definition).view());
    if (frame) {
      frame->result(stored.get());
      frame->leave(1);
    }
    return group;
  }
  if (!frame) {
    if (outer) outer->open();
    frame.emplace(p, entryText, Definition);
  }
  KernelTrace& t = *frame;
  const std::string name = Definition->Name();
  // A fill another model of the build kept serves as this one's (kernel_build_copies.cpp).
  adoptGroupFill(name);
  // Without a kept fill of that name the stored object is checked and taken at once, as always.
  ComPtr<T> group = !reading || !keptGroups_.contains(name) ? storedGroup() : nullptr;
  // The fill kept stands in for a new one while what it read holds.
  const FillReads* keptRead = nullptr;
  // A copy of the kept object, written as it is: the database keeps that copy itself where
  // nothing else holds it, and hands it out.
  bool keptCopyWritten = false;
  plat::Unknown* keptObject = nullptr;  // (held by keptGroups_)
  if (ComPtr<T> kept = plat::query<T>(keptGroup(p, name, &keptRead).get())) {
    keptObject = keptGroups_.find(HashedName(name))->second.get();
    Restore<ComPtr<_CDefinition>> computing(objectBeingComputed_, Definition);
    const std::int32_t reads = readCounter_;
    if (group) {
      group->SetFromObject(kept.get());
    } else {
      group = kept->GetCopy();
      stored = group->MakeObject();
      keptCopyWritten = true;
    }
    replayFill(*keptRead);
    recordIfStatic(p, reads, group->MakeObject().get());
  } else {
    if (!group) group = storedGroup();
    Recording recording(*this, name);
    const std::uint64_t errors = fillPromise_ ? fillPromise_->EvaluationErrorsReported() : 0;
    ComPtr<T> own = group;
    group = computeObject<T>(p, Definition, group.get(), compute);
    if (!fillPromise_ || fillPromise_->EvaluationErrorsReported() != errors) recording.incomplete();
    recording.file();
    // The member looks of the fill kept so far go with it.
    if (auto before = keptGroups_.find(HashedName(name)); before != keptGroups_.end())
      keptMemberLooks_.erase(before->second.get());
    if (keepsFills() && group.get() == own.get() && recording.complete()) {
      keepGroup(name, ComPtr<plat::Unknown>(group->GetCopy().get()));
      shareGroupFill(name);
    } else {
      dropKeptGroup(name);
    }
  }
  stored->AttributesAvailable(storedLastChange(p, Definition) == lastChange);
  if (keptCopyWritten) {
    group = nullptr;
    p.db->WriteObject(stored.get());
    stored = nullptr;
    group = storedGroup();
    // A search that looks into the members of this copy looks at the kept object's.
    if constexpr (std::is_same_v<T, _CCollection>)
      if (searchDepth_ > 0)
        searchKeptCopies_.insert_or_assign(group.get(),
                                           KeptCopy{group, ComPtr<plat::Unknown>(keptObject)});
  } else {
    p.db->WriteObject(stored.get());
  }
  t.line(1, kindWord, name, " calculated");
  t.lineAndResult(2, kindWord, name, "=", group.get());
  t.leave(2);
  return group;
}

namespace {
constexpr std::string_view kGetArray = "IDDKernel_GetArray";
constexpr std::string_view kGetCollection = "IDDKernel_GetCollection";
}  // namespace

ComPtr<_CArray> CHARTKernel::GetArray(_CDefinition* Definition) {
  return getGroup<_CArray>(parts(), Definition, kGetArray, "ARRAY ",
                           &IDDDataModel::ComputeArrayAttrs, false);
}

ComPtr<_CCollection> CHARTKernel::GetCollection(_CDefinition* Definition) {
  return getGroup<_CCollection>(parts(), Definition, kGetCollection, "COLLECTION ",
                                &IDDDataModel::ComputeCollectionAttrs, false);
}

ComPtr<_CObject> CHARTKernel::groupEntry(const Parts& p, LateFrame& t, _CDefinition* d) {
  if (!d) {
    t.text("<Result = Nothing", {});
    t.leave(2);
    return nullptr;
  }
  ComPtr<_CObject> o;
  // An array or a collection is taken as GetArray or GetCollection takes it, with this call's
  // parts; where this frame works on the call stack alone, so would the group's.
  const enumDDObjectKind kind = d->Kind();
  const bool frameless = t.onStackAlone();
  if (kind == ddoKArrayDef)
    o = required(getGroup<_CArray>(p, d, kGetArray, "ARRAY ", &IDDDataModel::ComputeArrayAttrs,
                                   frameless, &t))
            ->MakeObject();
  else if (kind == ddoKCollectionDef)
    o = required(getGroup<_CCollection>(p, d, kGetCollection, "COLLECTION ",
                                        &IDDDataModel::ComputeCollectionAttrs, frameless, &t))
            ->MakeObject();
  else
    o = p.db->ReadObject(d);
  t.result(o.get());
  t.leave(1);
  return o;
}

namespace {
// What an element's or a member's read opens its frame with: the array or collection and the
// index's text, then the database line.
template <class Group>
struct EntryOpening {
  Group* group;
  std::string index;
  static void lines(KernelTrace& t, const void* context) {
    const auto& o = *static_cast<const EntryOpening*>(context);
    t.arg("> Obj: ", o.group);
    t.text("> Idx: ", o.index);
    t.database();
  }
};
}  // namespace

ComPtr<_CObject> CHARTKernel::ReadArrayElement(_CArray* ArrayObject, const Variant& Index) {
  Parts p = parts();
  EntryOpening<_CArray> opening{ArrayObject, {}};
  plat::ignoreErrors([&] { opening.index = Index.toText(); });
  LateFrame t(p, "IDDKernel_ReadArrayElement", &EntryOpening<_CArray>::lines, &opening);
  try {
    ComPtr<_CDefinition> found;
    if (!Index.isNull()) {
      const double wanted = Index.toR8();
      ComPtr<_CElementList> elements = required(ArrayObject)->Elements();
      const std::int32_t count = elements->Count();
      for (std::int32_t i = 1; i <= count && !found; ++i) {
        ComPtr<_CElement> e = elements->Item(Variant(i));
        if (e->Value() == wanted) found = e->Definition();
      }
    }
    return groupEntry(p, t, found.get());
  } catch (...) {
    t.openFailing();
    throw;
  }
}

ComPtr<_CObject> CHARTKernel::ReadCollectionMember(_CCollection* CollectionObject,
                                                   const Variant& Ident) {
  Parts p = parts();
  EntryOpening<_CCollection> opening{CollectionObject, {}};
  plat::ignoreErrors([&] { opening.index = Ident.toText(); });
  const std::string& ident = opening.index;
  LateFrame t(p, "IDDKernel_ReadCollectionMember", &EntryOpening<_CCollection>::lines, &opening);
  try {
    ComPtr<_CDefinition> found;
    if (!Ident.isNull()) {
      auto match = [&](_CMember* m) {
        if (!found && m->Ident() == ident) found = m->Definition();
      };
      // The member looked up by the collection itself where it can, as the visit below finds
      // it; else the members visited in the collection itself where it answers so (its member
      // set stays shared with its copies), up to the first that matches.
      const ComPtr<IDDMemberLook> look = plat::query<IDDMemberLook>(required(CollectionObject));
      if (!look || !look->LookUpMember(ident, found)) {
        if (ComPtr<IDDSetElements> members = plat::query<IDDSetElements>(CollectionObject))
          members->VisitElements([&](plat::Unknown* item) {
            if (ComPtr<_CMember> m = plat::query<_CMember>(item)) match(m.get());
            return !found;
          });
        else
          forEachInSet<_CMember>(CollectionObject->Members().get(), match);
      }
    }
    return groupEntry(p, t, found.get());
  } catch (...) {
    t.openFailing();
    throw;
  }
}

// ---- relations ----------------------------------------------------------------------------------

namespace {

// Whether the contents name the variable as one they act on: a refresh relation's changed
// variables, a unit relation's unit variable.
bool concerns(_CRefresh* contents, _CDefinition* variable) {
  return required(contents->Changed())->IsInSet(variable);
}
bool concerns(_CUnit* contents, _CDefinition* variable) {
  return sameDefinition(variable, contents->Unit().get());
}

// The contents as the object the worker database's StoredContents answers for them.
plat::Unknown* asStored(_CUnit* contents) { return contents; }

// Whether the stored relation's contents are the object the kept fill's run left.
bool storedAsKept(VXRHartComps::IDDWorkerDB* db, _CDefinition* relation,
                  const plat::Unknown* kept) {
  if (!kept) return false;
  ComPtr<IStoredRelations> relations = plat::query<IStoredRelations>(db);
  return relations && relations->StoredContents(relation).get() == kept;
}

// The stored relation as ReadObject hands it out, or (asRead: ReadObject's steps were taken for
// it) as IStoredReading::ObjectAsRead hands it out.
ComPtr<_CObject> readRelation(VXRHartComps::IDDWorkerDB* db, _CDefinition* relation, bool asRead) {
  if (asRead)
    if (ComPtr<IStoredReading> reading = plat::query<IStoredReading>(db))
      return reading->ObjectAsRead(relation);
  return db->ReadObject(relation);
}

}  // namespace

bool CHARTKernel::keepContents(KeptRelation& kept, _CRefresh* filled) {
  bool plain = true;
  kept.fill = std::make_unique<KeptRelation::Fill>();
  std::vector<std::size_t>& hashes = kept.fill->changed;
  const ComPtr<_CVariableDefinitionSet> changed = filled->Changed();
  visitSetElements<_CDefinition>(required(changed), [&](_CDefinition* d) {
    const std::string name = d->Name();
    plain = plat::isAsciiText(name);
    if (plain) hashes.push_back(plat::AsciiFoldHash{}(name));
    return plain;
  });
  if (!plain) return false;
  std::sort(hashes.begin(), hashes.end());
  hashes.shrink_to_fit();
  return true;
}

bool CHARTKernel::keepContents(KeptRelation&, _CUnit*) {
  return true;  // the run's write-back gives the stored contents to hold
}

void CHARTKernel::holdUnitContents(KeptRelation& kept, ComPtr<plat::Unknown> stored) {
  const ComPtr<_CUnit> unit = plat::query<_CUnit>(stored.get());
  kept.unit = unit ? unit->Unit() : nullptr;
  kept.reread = unit ? unit->Reread() : nullptr;
  kept.contents = std::move(stored);
}

_CDefinition* CHARTKernel::keptUnitOf(const KeptRelation& kept, _CUnit* contents) {
  ComPtr<_CUnit> asked;
  if (!contents) {
    asked = plat::query<_CUnit>(kept.contents.get());
    contents = asked.get();
  }
  const bool holds = contents && kept.unit && contents->Unit().get() == kept.unit.get() &&
                     contents->Reread().get() == kept.reread.get();
  return holds ? kept.unit.get() : nullptr;
}

bool CHARTKernel::mayConcern(const KeptRelation& kept, const OfferedVariable& offer) {
  if (!kept.fill) return true;
  if (!offer.plainName) return true;
  const std::vector<std::size_t>& hashes = kept.fill->changed;
  return std::binary_search(hashes.begin(), hashes.end(), offer.nameHash);
}

CHARTKernel::OfferedVariable CHARTKernel::offered(const Parts& p, _CDefinition* variable) {
  OfferedVariable offer;
  offer.variable = variable;
  if (!variable) return offer;
  // The parts hold the database, and so its relations, for as long as the offers are made.
  if (ComPtr<IStoredRelations> relations = plat::query<IStoredRelations>(p.db))
    offer.relations = relations.get();
  offer.fillsThroughKernel = fillsPromised();
  const DefinitionName name(variable);
  offer.plainName = plat::isAsciiText(name.view());
  if (offer.plainName) offer.nameHash = plat::AsciiFoldHash{}(name.view());
  return offer;
}

template <class T>
ComPtr<T> CHARTKernel::relationContents(const Parts& p, _CDefinition* relation, T* contents,
                                        ComputeMember<T> compute, bool* asKept) {
  const std::string name = relation->Name();
  // A unit relation's stored contents, which these copy, may be the kept fill's (whether they
  // are is asked first: the look at what the fill read may refill what it read).
  if constexpr (std::is_same_v<T, _CUnit>)
    if (const KeptRelation* kept = keepsFills() ? keptRelations_.find(name) : nullptr;
        kept && kept->contents && storedAsKept(p.db.get(), relation, kept->contents.get()) &&
        keptUnitOf(*kept) && keptRelationHolding(p, kept, true)) {
      Restore<ComPtr<_CDefinition>> computing(objectBeingComputed_, relation);
      const std::int32_t before = readCounter_;
      replayFill(readsOf(*kept));
      recordIfStatic(p, before, contents->MakeObject().get());
      if (asKept) *asKept = true;
      return ComPtr<T>(contents);
    }
  Recording recording(*this, name);
  // The arrays and collections taken meanwhile are noted for the relation's fill.
  Restore<std::int32_t> relationFill(relationFillsRecorded_, relationFillsRecorded_ + 1);
  const std::uint64_t errors = fillPromise_ ? fillPromise_->EvaluationErrorsReported() : 0;
  // A refresh relation's kept contents stand in for the driver's fill where that fill read
  // nothing through the kernel (it gives the same contents again, and its run asks the kernel
  // nothing that is left undone); what is kept then stays as it is.
  // The kept relation's slot, which a fill kept below takes again (the slots may move meanwhile).
  std::uint32_t keptSlot = UINT32_MAX;
  if constexpr (std::is_same_v<T, _CRefresh>)
    if (const KeptRelation* kept = keepsFills() ? keptRelations_.find(name, keptSlot) : nullptr;
        kept && kept->refreshChanged && kept->refreshReread && readsOf(*kept).reads.empty() &&
        readsOf(*kept).readCount == 0) {
      ComPtr<T> filled = keptRefreshFill(p, relation, contents, *kept, compute);
      if (!fillPromise_ || fillPromise_->EvaluationErrorsReported() != errors)
        recording.incomplete();
      if (filled.get() != contents || !recording.complete())
        keptRelations_.erase(name);
      else if (asKept)
        *asKept = true;
      return filled;
    }
  ComPtr<T> filled = computeObject<T>(p, relation, contents, compute);
  if (!fillPromise_ || fillPromise_->EvaluationErrorsReported() != errors) recording.incomplete();
  if (keepsFills() && filled.get() == contents && recording.complete()) {
    KeptRelation& kept = keptRelations_.put(name, keptSlot);
    if (keepContents(kept, filled.get())) {
      FillReads reads;
      const bool readSomething = recording.readsSoFar(reads);
      if (readSomething) {
        if (!kept.fill) kept.fill = std::make_unique<KeptRelation::Fill>();
        kept.fill->reads = std::move(reads);
      }
      if constexpr (std::is_same_v<T, _CRefresh>) {
        // The sets stand in for fills that read nothing only.
        if (!readSomething) {
          kept.refreshChanged = filled->Changed();
          kept.refreshReread = filled->Reread();
        }
        shareRefreshFill(name, kept);
      }
      if (asKept) *asKept = true;
    } else {
      keptRelations_.erase(name);
    }
  } else {
    keptRelations_.erase(name);
  }
  return filled;
}

ComPtr<_CRefresh> CHARTKernel::keptRefreshFill(const Parts& p, _CDefinition* relation,
                                               _CRefresh* contents, const KeptRelation& kept,
                                               ComputeMember<_CRefresh> compute) {
  // As computeObject fills the contents, with the kept sets given in place of the driver's fill:
  // fresh copies, as every fill gives sets of its own, unless the contents are the run's own (a
  // copy of the stored relation's), which it only reads, and no host data model reads, changes
  // or holds them: then the kept sets themselves.
  ComPtr<_CRefresh> result(contents);
  {
    Restore<ComPtr<_CDefinition>> computing(objectBeingComputed_, relation);
    const std::int32_t before = readCounter_;
    if (lendsKeptSets(p)) {
      contents->Changed(kept.refreshChanged.get());
      contents->Reread(kept.refreshReread.get());
    } else {
      contents->Changed(kept.refreshChanged->GetCopy().get());
      contents->Reread(kept.refreshReread->GetCopy().get());
    }
    replayFill(readsOf(kept));
    recordIfStatic(p, before, contents->MakeObject().get());
  }
  if (hostDataModel_)
    if (ComPtr<_CRefresh> r =
            (hostDataModel_.get()->*compute)(this, p.model.get(), relation->Name(), result.get()))
      result = r;
  return result;
}

bool CHARTKernel::lendsKeptSets(const Parts& p) {
  // The library's worker database (the one that answers IStoredRelations) hands out a copy of a
  // relation whose attributes are not computed: the contents filled are then the run's own.
  if (!plat::query<IStoredRelations>(p.db)) return false;
  if (!hostDataModel_) return true;
  lookAtHost();
  return hostRelations_ && hostRelations_->LeavesRelationContents();
}

void CHARTKernel::queueRelationObject(_CDefinition* relation, _CDefinition* variable) {
  plat::ignoreErrors([&] {
    std::vector<ComPtr<_CDefinition>>& queue = relationObjectsByName_[relation->Name()];
    const std::string name = variable->Name();
    for (const ComPtr<_CDefinition>& q : queue)
      if (plat::equalsNoCaseAscii(q->Name(), name)) return;
    queue.emplace_back(variable);
  });
}

void CHARTKernel::clearQueuedRelationObjects(_CDefinition* relation) {
  plat::ignoreErrors([&] {
    if (relationObjectsByName_.empty()) return;
    auto queued = relationObjectsByName_.find(relation->Name());
    if (queued != relationObjectsByName_.end()) relationObjectsByName_.erase(queued);
  });
}

void CHARTKernel::executeOneRelation(_CDefinition* relation, _CDefinition* variable,
                                     RelationRun how) {
  switch (relation->Kind()) {
    case ddoKRefreshDef: executeRefresh(relation, variable, how == RelationRun::RunAsRead); break;
    case ddoKUnitDef: executeUnit(relation, variable, how == RelationRun::RunAsRead); break;
    default: break;
  }
}

// What the worker database's look at an offered relation finds: what the run would act on, the
// stored contents where they count as computed, else a fill, which the kept contents stand in
// for while what they read holds (a unit relation's kept contents are the stored ones, while the
// stored object is the one the kept fill's run left and holds the unit and the reread set that
// run left in it). What was kept of the relation is looked up only where a fill would be taken:
// most relations offered count as computed and act on nothing.
struct CHARTKernel::OfferLook {
  enum class Acts { Yes, No, UnlessAFillDiffers };
  OfferLook(const OfferedVariable& o, KeptRelations& k, bool unit = false,
            std::string_view relationName = {}, RelationPlace* at = nullptr)
      : offer(o), keptRelations(k), unitRelation(unit), name(relationName), place(at) {}
  const OfferedVariable& offer;
  KeptRelations& keptRelations;
  bool unitRelation = false;
  std::string_view name;
  RelationPlace* place = nullptr;
  const KeptRelation* kept = nullptr;
  Acts acts = Acts::Yes;
  const KeptRelation* findKept() {
    kept = place ? keptRelations.find(name, place->kept) : keptRelations.find(name);
    return kept;
  }
  Acts actsOn(_CObject& stored, _CRefresh* refresh, _CUnit* unit) {
    _CDefinition* const variable = offer.variable;
    if (unitRelation) {
      _CUnit* const contents = required(unit);
      if (stored.AttributesAvailable()) return concerns(contents, variable) ? Acts::Yes : Acts::No;
      const KeptRelation* const k = findKept();
      if (k && k->contents && asStored(contents) == k->contents.get())
        if (_CDefinition* shown = keptUnitOf(*k, contents);
            shown && !sameDefinition(variable, shown))
          return Acts::UnlessAFillDiffers;
      return Acts::Yes;
    }
    if (stored.AttributesAvailable())
      return concerns(required(refresh), variable) ? Acts::Yes : Acts::No;
    if (const KeptRelation* k = findKept(); k && !mayConcern(*k, offer))
      return Acts::UnlessAFillDiffers;
    return Acts::Yes;
  }
  // The look handed to the database, as a plain function with the look as its context. A unit
  // relation that acts on nothing is written back by the look itself, as a run ends.
  static bool look(void* at, _CObject& stored, _CRefresh* refresh, _CUnit* unit) {
    OfferLook& l = *static_cast<OfferLook*>(at);
    l.acts = l.actsOn(stored, refresh, unit);
    return l.unitRelation && l.acts == Acts::No;
  }
};

CHARTKernel::RelationRun CHARTKernel::passOver(const Parts& p, _CDefinition* relation,
                                               const OfferedVariable& offer, RelationPlace* place,
                                               RelationNameLook* known) {
  _CDefinition* const variable = offer.variable;
  if (!variable || !keepsFills(offer.fillsThroughKernel)) return RelationRun::Run;
  const enumDDObjectKind kind = relation->Kind();
  const bool unitRelation = kind == ddoKUnitDef;
  if (unitRelation ? disableUnitRelations_ : kind != ddoKRefreshDef || disableRefreshRelations_)
    return RelationRun::Run;
  IStoredRelations* const storedRelations = offer.relations;
  if (!storedRelations) return RelationRun::Run;
  // Read in place: an offer passes most relations over. The look at the name is asked of the
  // relation once a place.
  ComPtr<IDDDefinitionLook> asked;
  IDDDefinitionLook* nameLook = nullptr;
  if (known) {
    nameLook = known->look;
  } else {
    asked = plat::query<IDDDefinitionLook>(relation);
    nameLook = asked.get();
  }
  // The name is read (a string of its own) only where the relation answers no look at it.
  std::string_view name;
  std::optional<std::string> read;
  if (!nameLook || !nameLook->LookAtName(name)) name = read.emplace(relation->Name());
  // A queue is acted on by the next run.
  if (!relationObjectsByName_.empty() && relationObjectsByName_.contains(name))
    return RelationRun::Run;
  OfferLook look(offer, keptRelations_, unitRelation, name, place);
  std::int32_t unknownPlace = -1;
  std::int32_t& entryPlace = place ? place->entry : unknownPlace;
  if (!storedRelations->LookAtNamedRelationOfKindToStoreAt(kind, name, entryPlace, &OfferLook::look,
                                                           &look))
    return RelationRun::Run;
  return passOverLooked(p, look, entryPlace);
}

CHARTKernel::RelationRun CHARTKernel::passOverLooked(const Parts& p, const OfferLook& look,
                                                     std::int32_t entryPlace) {
  using Acts = OfferLook::Acts;
  const Acts acts = look.acts;
  if (acts == Acts::Yes) return RelationRun::RunAsRead;
  if (acts == Acts::UnlessAFillDiffers) {
    const bool unitRelation = look.unitRelation;
    const KeptRelation* holding =
        keptRelationHolding(p, look.kept, unitRelation, look.offer.fillsThroughKernel);
    if (!holding) return RelationRun::RunAsRead;
    // A fill that advances no read is recorded as static: a refresh fill, whose contents are not
    // kept, is then taken by a run.
    const FillReads& reads = readsOf(*holding);
    if (autoDetectStaticObjects_ && reads.readCount == 0 && !unitRelation)
      return RelationRun::RunAsRead;
    // The fill the kept contents stand in for, as relationContents takes it (the replay changes
    // nothing of what is kept: the kept relation holds its contents on).
    const std::int32_t before = readCounter_;
    replayFill(reads);
    if (autoDetectStaticObjects_ && readCounter_ == before)
      recordStaticObject(p, plat::query<_CUnit>(holding->contents.get())->MakeObject().get());
    // A unit relation's run ends by writing the relation back.
    if (unitRelation) look.offer.relations->StoreNamedRelationAsReadAt(look.name, entryPlace);
  }
  return RelationRun::PassedOver;
}

void CHARTKernel::offerRelation(const Parts& p, _CDefinition* relation, _CDefinition* variable) {
  offerRelation(p, relation, offered(p, variable));
}

void CHARTKernel::offerRelation(const Parts& p, _CDefinition* relation,
                                const OfferedVariable& variable, RelationPlace* place,
                                RelationNameLook* known) {
  const RelationRun how = passOver(p, relation, variable, place, known);
  if (how != RelationRun::PassedOver) executeOneRelation(relation, variable.variable, how);
}

// The relations of the list the worker database looks at in one pass for an offer
// (PassRelationsToStoreAt), one after the other from the one at `at`: each as the offer would look
// at it, taken out of its place of relationOffers_ for its offer as ExecuteRelations takes it
// out, and put back after.
struct CHARTKernel::RelationPass {
  RelationPass(CHARTKernel& k, const Parts& p, _CDefinitionList& l, IDDDefinitionListLook& e,
               const OfferedVariable& offer)
      : kernel(k), parts(p), list(l), entries(e), look(offer, k.keptRelations_) {}
  CHARTKernel& kernel;
  const Parts& parts;
  _CDefinitionList& list;
  IDDDefinitionListLook& entries;
  OfferLook look;
  std::int32_t at = 1;  // the relation named last (before the pass: the one to name first)
  bool named = false;   // whether it was named (and is taken out of its place)
  bool looked = false;  // whether its look was called (and answered)
  RelationOffered taken;
  std::string read;  // the name where the relation answers no look at it
  // The rest of the offer of the relation named last where its look was called, as passOver and
  // offerRelation go on after the look (before the next relation is named, as the offers one
  // after the other take them).
  void finishOffer() {
    if (!looked) return;
    looked = false;
    const RelationRun how = kernel.passOverLooked(parts, look, taken.place.entry);
    if (how != RelationRun::PassedOver)
      kernel.executeOneRelation(taken.known.relation.get(), look.offer.variable, how);
  }
  // The relation named last back in its place.
  void putBack() {
    if (!named) return;
    named = false;
    const std::size_t slot = static_cast<std::size_t>(at - 1);
    if (slot >= kernel.relationOffers_.size()) return;
    RelationOffered& kept = kernel.relationOffers_.data()[slot];
    kept.place = taken.place;
    kept.known.relation.swap(taken.known.relation);
    kept.known.look = taken.known.look;
  }
  // The next relation, where the offer looks at it as passOver would (the relation is then taken
  // out of its place); none where the list ends or the offer goes on otherwise (queued, a kind
  // not run, past the places).
  static bool next(void* context, enumDDObjectKind& kind, std::string_view& name,
                   std::int32_t*& position) {
    RelationPass& pass = *static_cast<RelationPass*>(context);
    CHARTKernel& k = pass.kernel;
    RelationOffered& taken = pass.taken;
    _CDefinition* relation = nullptr;
    for (;;) {
      if (pass.named) {
        pass.finishOffer();
        pass.putBack();
        ++pass.at;
      }
      const std::int32_t i = pass.at;
      if (i > pass.list.Count()) return false;
      const std::size_t slot = static_cast<std::size_t>(i - 1);
      if (slot >= k.relationOffers_.size() || !k.keepsFills(pass.look.offer.fillsThroughKernel))
        return false;
      // Looked at in its place: nothing runs before it is taken out or passed.
      RelationOffered& kept = k.relationOffers_.data()[slot];
      if (_CDefinition* lent = pass.entries.LookAtEntry(i); kept.known.relation.get() != lent)
        kept.known = takeLook(ComPtr<_CDefinition>(lent));
      relation = kept.known.relation.get();
      if (!relation) return false;
      kind = relation->Kind();
      if (kind == ddoKUnitDef || kind == ddoKRefreshDef) {
        taken.place = kept.place;
        taken.known.relation.swap(kept.known.relation);
        taken.known.look = kept.known.look;
        pass.named = true;
        break;
      }
      // A relation of another kind takes nothing of an offer (its run does nothing).
      ++pass.at;
    }
    const bool unitRelation = kind == ddoKUnitDef;
    if (unitRelation ? k.disableUnitRelations_ : k.disableRefreshRelations_) {
      pass.putBack();
      return false;
    }
    if (IDDDefinitionLook* nameLook = taken.known.look; !nameLook || !nameLook->LookAtName(name))
      name = pass.read = relation->Name();
    if (!k.relationObjectsByName_.empty() && k.relationObjectsByName_.contains(name)) {
      pass.putBack();
      return false;
    }
    OfferLook& look = pass.look;
    look.unitRelation = unitRelation;
    look.name = name;
    look.place = &taken.place;
    look.kept = nullptr;
    look.acts = OfferLook::Acts::Yes;
    position = &taken.place.entry;
    return true;
  }
  // The look at the relation named last, handed to the database with the pass as its context.
  static bool lookAtNamed(void* context, _CObject& stored, _CRefresh* refresh, _CUnit* unit) {
    RelationPass& pass = *static_cast<RelationPass*>(context);
    const bool writeBack = OfferLook::look(&pass.look, stored, refresh, unit);
    pass.looked = true;
    return writeBack;
  }
  static RelationNameLook takeLook(ComPtr<_CDefinition> relation) {
    const ComPtr<IDDDefinitionLook> look = plat::query<IDDDefinitionLook>(relation.get());
    return RelationNameLook{std::move(relation), look.get()};
  }
};

void CHARTKernel::ExecuteRelations(_CDefinition* Relation) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteRelations", Relation);
  const auto call = callLevel();
  ApplyingChanges applying(*this);
  applying.add(Relation);
  if (disableRefreshRelations_ && disableUnitRelations_) {
    t.leaveWith("IDDKernel_ExecuteRelation: Exit(2)");
    return;
  }
  // Static relations filed under the variable run first, then those left in the list (a copy:
  // running may file further relations).
  ComPtr<_CDefinitionList> list = relationList_;
  if (optimizeStaticRelations_) {
    runStaticRelations(p, Relation);
    list = relationList_->GetCopy();
  }
  const OfferedVariable offer = offered(p, Relation);
  // The list (or its copy) holds the relations in the order InitializeDB filed them. Each offer
  // works on a place of its own, taken back after it: a run may offer relations anew.
  const std::int32_t count = list->Count();
  if (relationOffers_.size() != static_cast<std::size_t>(count))
    relationOffers_.assign(count, RelationOffered{});
  // The entries are looked at in place (held for their offer), not handed out as the list's own.
  // The relation kept with its place holds an entry that is still the one kept for its offer:
  // it is taken out meanwhile (a run may offer relations anew) and put back after.
  const ComPtr<IDDDefinitionListLook> entries = plat::query<IDDDefinitionListLook>(list.get());
  const auto offerAt = [&](std::int32_t i) {
    const std::size_t at = static_cast<std::size_t>(i - 1);
    RelationOffered taken;
    if (at < relationOffers_.size()) {
      RelationOffered& kept = relationOffers_.data()[at];
      taken.place = kept.place;
      taken.known.relation.swap(kept.known.relation);
      taken.known.look = kept.known.look;
    }
    RelationPlace& place = taken.place;
    RelationNameLook& known = taken.known;
    if (entries) {
      if (_CDefinition* lent = entries->LookAtEntry(i); known.relation.get() != lent)
        known = RelationPass::takeLook(ComPtr<_CDefinition>(lent));
    } else if (ComPtr<_CDefinition> e = entry(list.get(), i); known.relation != e) {
      known = RelationPass::takeLook(std::move(e));
    }
    offerRelation(p, known.relation.get(), offer, &place, &known);
    if (at < relationOffers_.size()) {
      RelationOffered& kept = relationOffers_.data()[at];
      kept.place = place;
      kept.known.relation.swap(known.relation);
      kept.known.look = known.look;
    }
  };
  // Where the database looks at the relations in one pass, the relations it passes over (most
  // unit relations: written back as they stand) take no offer of their own, and those it looks
  // at go on with their offers as the pass names the next; the pass ends with a relation whose
  // offer goes on here. Without kept fills every offer runs its relation.
  if (!entries || !offer.variable || !offer.relations || !keepsFills(offer.fillsThroughKernel)) {
    for (std::int32_t i = 1; i <= list->Count(); ++i) offerAt(i);
  } else {
    RelationPass pass(*this, p, *list, *entries, offer);
    for (std::int32_t i = 1; i <= list->Count();) {
      pass.at = i;
      const IStoredRelations::RelationPassEnd end = offer.relations->PassRelationsToStoreAt(
          &RelationPass::next, offer.variable, &RelationPass::lookAtNamed, &pass);
      i = pass.at;
      if (end == IStoredRelations::RelationPassEnd::NoneLeft) {
        if (i <= list->Count()) offerAt(i);
      } else {
        // A relation the database's look answers nothing for runs, as passOver answers then.
        executeOneRelation(pass.taken.known.relation.get(), offer.variable, RelationRun::Run);
        pass.putBack();
      }
      ++i;
    }
  }
  t.leaveWith("IDDKernel_ExecuteRelation: Exit(1)");
}

void CHARTKernel::ExecuteRefresh(_CDefinition* Relation, _CDefinition* ObjectDef) {
  executeRefresh(Relation, ObjectDef, false);
}

void CHARTKernel::executeRefresh(_CDefinition* Relation, _CDefinition* ObjectDef, bool asRead) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteRefresh");
  const auto call = callLevel();
  t.arg("> Def: ", Relation);
  t.arg("> Context: ", required(ObjectDef));
  t.database();
  if (disableRefreshRelations_) return t.leave(3);
  if (p.db->IsRefreshInRecursion(Relation)) {
    queueRelationObject(Relation, ObjectDef);
    return t.leave(1);
  }
  p.db->SetRefreshInRecursion(Relation, true);
  OnExit clearMark([&] { p.db->SetRefreshInRecursion(Relation, false); });
  ComPtr<_CObject> stored = required(readRelation(p.db.get(), Relation, asRead));
  ComPtr<_CRefresh> refresh = required(stored->MakeRefresh());
  if (!stored->AttributesAvailable())
    refresh = relationContents<_CRefresh>(p, Relation, refresh.get(),
                                          &IDDDataModel::ComputeRefreshSpecifier);
  p.db->SetRefreshInRecursion(Relation, false);
  clearMark.release();

  ComPtr<_CVariableDefinitionSet> changed = refresh->Changed();
  ComPtr<_CDefinition> trigger;
  if (changed->IsInSet(ObjectDef)) {
    trigger = ObjectDef;
  } else if (auto q = relationObjectsByName_.find(Relation->Name());
             q != relationObjectsByName_.end()) {
    for (const ComPtr<_CDefinition>& queued : q->second)
      if (!trigger && changed->IsInSet(queued.get())) trigger = queued;
  }
  if (trigger)
    forEachInSet<_CDefinition>(refresh->Reread().get(),
                               [&](_CDefinition* r) { p.db->SetRefresh(r, trigger.get()); });
  clearQueuedRelationObjects(Relation);
  t.leave(2);
}

std::vector<std::pair<std::string, std::string>> CHARTKernel::RefreshWriteOrder() {
  Parts p = parts();
  // The refresh relations of the list and those filed under their variables, each once.
  std::vector<ComPtr<_CDefinition>> relations;
  std::unordered_set<std::string, plat::AsciiFoldHash, plat::AsciiFoldEqual> seen;
  const auto take = [&](_CDefinition* d) {
    if (d && d->Kind() == ddoKRefreshDef && seen.insert(d->Name()).second)
      relations.emplace_back(d);
  };
  for (std::int32_t i = 1; i <= relationList_->Count(); ++i)
    take(entry(relationList_.get(), i).get());
  for (const auto& filed : staticRelations_) forEachInSet<_CDefinition>(filed.second.get(), take);

  std::vector<std::pair<std::string, std::string>> order;
  silently(p, [&] {
    for (const ComPtr<_CDefinition>& relation : relations)
      plat::ignoreErrors([&] {
        if (p.db->IsRefreshInRecursion(relation.get())) return;
        ComPtr<_CObject> stored = required(readRelation(p.db.get(), relation.get(), false));
        ComPtr<_CRefresh> refresh = required(stored->MakeRefresh());
        if (!stored->AttributesAvailable()) {
          p.db->SetRefreshInRecursion(relation.get(), true);
          OnExit clearMark([&] { p.db->SetRefreshInRecursion(relation.get(), false); });
          refresh = relationContents<_CRefresh>(p, relation.get(), refresh.get(),
                                                &IDDDataModel::ComputeRefreshSpecifier);
        }
        ComPtr<_CVariableDefinitionSet> changed = refresh->Changed();
        forEachInSet<_CDefinition>(refresh->Reread().get(), [&](_CDefinition* reread) {
          forEachInSet<_CDefinition>(changed.get(), [&](_CDefinition* trigger) {
            if (!reread->Compare(trigger)) order.emplace_back(reread->Name(), trigger->Name());
          });
        });
      });
  });
  return order;
}

bool CHARTKernel::dependsOn(const Parts& p, _CDefinition* object, _CDefinition* variable) {
  ComPtr<_CDDWorkerDB> db = plat::query<_CDDWorkerDB>(p.db.get());
  return db && db->DependsOn(object, variable);
}

void CHARTKernel::ExecuteUnit(_CDefinition* Relation, _CDefinition* ObjectDef) {
  executeUnit(Relation, ObjectDef, false);
}

void CHARTKernel::executeUnit(_CDefinition* Relation, _CDefinition* ObjectDef, bool asRead) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteUnit");
  const auto call = callLevel();
  t.arg("> Def: ", Relation);
  if (ObjectDef) t.arg("> Context: ", ObjectDef);
  t.database();
  if (disableUnitRelations_) return t.leave(3);
  if (p.db->IsUnitInRecursion(Relation)) {
    if (ObjectDef) queueRelationObject(Relation, ObjectDef);
    return t.leave(1);
  }
  ComPtr<_CObject> stored = required(readRelation(p.db.get(), Relation, asRead));
  ComPtr<_CUnit> unit = required(stored->MakeUnit());
  ComPtr<_CDefinition> oldUnit = unit->Unit() ? unit->Unit()->GetCopy() : nullptr;
  p.db->SetUnitInRecursion(Relation, true);
  OnExit clearMark([&] { p.db->SetUnitInRecursion(Relation, false); });
  // Whether the contents acted on are the kept fill's: then the stored contents this run writes
  // back are held as that fill's.
  bool asKept = false;
  if (!stored->AttributesAvailable()) {
    unit = relationContents<_CUnit>(p, Relation, unit.get(), &IDDDataModel::ComputeUnitSpecifier,
                                    &asKept);
  } else if (keepsFills() && !keptRelations_.empty()) {
    const KeptRelation* kept = keptRelations_.find(Relation->Name());
    asKept = kept && storedAsKept(p.db.get(), Relation, kept->contents.get()) && keptUnitOf(*kept);
  }
  p.db->SetUnitInRecursion(Relation, false);
  clearMark.release();
  ComPtr<_CDefinition> newUnit = unit->Unit();

  ComPtr<_CDefinition> given;
  const bool unitChanged = !sameDefinition(newUnit.get(), oldUnit.get());
  if (!ObjectDef) {
    given = newUnit;
  } else if (sameDefinition(ObjectDef, oldUnit.get()) && unitChanged) {
    given = newUnit;
  } else if (sameDefinition(ObjectDef, newUnit.get())) {
    given = ObjectDef;
  } else if (unitChanged && dependsOn(p, Relation, ObjectDef)) {
    given = newUnit;
  } else if (auto q = relationObjectsByName_.find(Relation->Name());
             q != relationObjectsByName_.end()) {
    const std::vector<ComPtr<_CDefinition>> queued = q->second;
    for (const ComPtr<_CDefinition>& v : queued) {
      if (!sameDefinition(v.get(), newUnit.get())) continue;
      clearQueuedRelationObjects(Relation);
      ComPtr<_CVariable> u = required(p.db->ReadObject(newUnit.get()))->MakeVariable();
      if (u->Available())
        given = newUnit;
      else
        required(p.model->DDKernel())->ReadVariable(newUnit.get());
      break;
    }
  }
  if (given) {
    ComPtr<_CVariableDefinitionSet> reread = unit->Reread();
    if (ComPtr<IStoredRelations> relations = plat::query<IStoredRelations>(p.db))
      relations->SetUnits(reread.get(), given.get());
    else
      forEachInSet<_CDefinition>(reread.get(),
                                 [&](_CDefinition* r) { p.db->SetUnit(r, given.get()); });
  }
  clearQueuedRelationObjects(Relation);
  stored->AttributesAvailable(false);
  p.db->WriteObject(stored.get());
  if (asKept)
    if (KeptRelation* kept = keptRelations_.find(Relation->Name()))
      if (ComPtr<IStoredRelations> relations = plat::query<IStoredRelations>(p.db))
        holdUnitContents(*kept, relations->StoredContents(Relation));
  t.leave(2);
}

}  // namespace VXRHCRVH__000Vav
