// The kernel object: creation, database initialisation, setters, the trace frame and the
// members that are not here yet.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "ddtypes/definition_look.h"
#include "platform/base/ascii.h"
#include "stdlib/infra/empty_error_handler.h"
#include "stdlib/infra/trace_object.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/kernel/class_factory.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using namespace kernel;
using VXRHartComps::IDDDataModel;

// ---- trace frame --------------------------------------------------------------------------------

namespace {

// A trace line put together in place: on the stack where it fits (a frame's own lines mostly
// do), else on the heap.
class Line {
 public:
  // The room is left as it is: only the first size_ bytes are ever read.
  Line() {}
  // The stack's room is filled in place (inlined: a frame adds some ten pieces); a line that
  // outgrows it goes on in the heap.
  [[gnu::always_inline]] Line& add(std::string_view s) {
    if (!heap_.empty() || size_ + s.size() > sizeof(inline_)) return addOnHeap(s);
    // A plain copy: the piece is known to fit (string_view::copy would check it again, out of
    // line).
    if (!s.empty()) std::memcpy(inline_ + size_, s.data(), s.size());
    size_ += s.size();
    return *this;
  }
  Line& add(std::int64_t n) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof(digits), n);
    return add(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
  }
  std::string_view view() const {
    return heap_.empty() ? std::string_view(inline_, size_) : std::string_view(heap_);
  }

 private:
  [[gnu::noinline]] Line& addOnHeap(std::string_view s) {
    if (heap_.empty()) heap_.assign(inline_, size_);
    heap_.append(s);
    return *this;
  }
  char inline_[192];
  std::size_t size_ = 0;
  std::string heap_;
};

constexpr std::string_view kDefinitionOpening = "Definition{Name:";

// "Definition{Name:<name>}" after the label, with ", Kind:<kind>" from level 2; false (nothing
// added) for an uninitialised definition and level 0, which the definition writes itself.
// The name is looked up in name where one is given (and kept there), else in place. A caller
// whose label is a constant hands it joined to "Definition{Name:" as opening, with no label.
bool addDefinition(Line& s, std::string_view label, _CDefinition* definition, std::int16_t level,
                   std::optional<DefinitionName>* name = nullptr,
                   std::string_view opening = kDefinitionOpening) {
  const enumDDObjectKind kind = definition ? definition->Kind() : ddoKUndefined;
  if (kind < 0 || level <= 0) return false;
  if (!label.empty()) s.add(label);
  s.add(opening);
  if (name) {
    if (!*name) name->emplace(definition);
    s.add((*name)->view());
  } else {
    s.add(DefinitionName(definition).view());
  }
  if (level >= 2) s.add(", Kind:").add(static_cast<std::int64_t>(kind));
  s.add("}");
  return true;
}

// A frame's opening, "[ <entry>", followed in one text by the definition's line where withLine
// holds and the level writes one (lineTraced then holds). Inlined into the frame's constructor,
// which makes it on every kernel call.
[[gnu::always_inline]] inline std::string_view openingText(Line& s, std::string_view entry,
                                                           _CDefinition* definition, bool withLine,
                                                           std::int16_t level, bool& lineTraced,
                                                           std::optional<DefinitionName>* name) {
  s.add("[ ").add(entry);
  const std::size_t opening = s.view().size();
  lineTraced =
      withLine && addDefinition(s, {}, definition, level, name, "\r\n> Def: Definition{Name:");
  return lineTraced ? s.view() : s.view().substr(0, opening);
}

}  // namespace

KernelTrace::KernelTrace(const CHARTKernel::Parts& p, std::string_view entry,
                         _CDefinition* definition, bool withDefinition,
                         std::optional<DefinitionName>* name)
    : entry_(entry) {
  IDDDTMGUI* gui = required(p.gui);
  bool lineTraced = false;
  if (IQuietCallStack* const own = p.quietStack()) {
    std::int32_t level = 1;
    if ((quiet_.stack = own->LendQuietStack(level))) {
      // As the manager's trace object answers where it passes nothing on: it takes no lines and
      // ignores them, and it takes the opening and the definition's line as one text.
      level_ = static_cast<std::int16_t>(level);
      linesTraced_ = false;
      textsIgnored_ = true;
      Line s;
      call_stack::open(*quiet_.stack, quiet_.position,
                       openingText(s, entry, definition, withDefinition, level_, lineTraced, name));
    }
  }
  if (!quiet_.stack) {
    tracer_ = gui->TraceObject();
    required(tracer_);
    const auto passes = plat::query<ITraceTextsPassedOn>(tracer_);
    // A trace object that takes the opening and the definition's line as one text is handed
    // one.
    if (withDefinition && passes && passes->OpensFrameWithLine()) {
      level_ = static_cast<std::int16_t>(tracer_->TraceInfoLevel());
      tracerAnswers(passes.get());
      Line s;
      tracer_->AddStack(openingText(s, entry, definition, true, level_, lineTraced, name));
    } else {
      tracer_->AddStack(Line().add("[ ").add(entry).view());
      level_ = static_cast<std::int16_t>(tracer_->TraceInfoLevel());
      if (passes) tracerAnswers(passes.get());
    }
  }
  if (p.kernel && p.kernel->reportsCounted(reportsBefore_)) recordingKernel_ = p.kernel;
  if (!withDefinition) return;
  if (!lineTraced) definitionArg("> Def: ", definition, name);
  database();
}

bool KernelTrace::wouldWorkOnStackAlone(const CHARTKernel::Parts& p) {
  // Asked as the constructor asks (a frame without a GUI manager raises at once: it opens first).
  IQuietCallStack* const own = p.gui ? p.quietStack() : nullptr;
  std::int32_t level = 1;
  return own && own->LendQuietStack(level);
}

void KernelTrace::tracerAnswers(ITraceTextsPassedOn* passes) {
  linesTraced_ = passes->PassesTextsOn();
  textsIgnored_ = !linesTraced_ && passes->IgnoresWhatItPassesNotOn();
}

KernelTrace::~KernelTrace() {
  if (recordingKernel_) recordingKernel_->frameClosed(reportsBefore_);
}

KernelTrace::QuietFrame::~QuietFrame() {
  if (position < 2) return;
  plat::ignoreErrors([&] { call_stack::fold(*stack, position); });
}

// The trace object's TraceStack, or what it does where it passes nothing on.
void KernelTrace::stackLine(std::string_view s) {
  if (tracer_) {
    tracer_->TraceStack(s);
  } else if (quiet_.position >= 2 && !s.empty()) {
    call_stack::addLine(*quiet_.stack, quiet_.position, s);
  }
}

// The same for ReleaseStack, which then takes no text.
void KernelTrace::release(std::string_view exitText) {
  if (tracer_) {
    tracer_->ReleaseStack(exitText);
  } else if (quiet_.position >= 2) {
    call_stack::release(*quiet_.stack, quiet_.position);
    quiet_.position = 0;
  }
}

void KernelTrace::text(std::string_view label, std::string_view value) {
  stackLine(Line().add(label).add(value).view());
}

void KernelTrace::arg(std::string_view label, _CDefinition* definition) {
  definitionArg(label, definition, nullptr);
}

void KernelTrace::definitionArg(std::string_view label, _CDefinition* definition,
                                std::optional<DefinitionName>* name) {
  Line s;
  if (!addDefinition(s, label, definition, level_, name))
    return text(label, definition ? definition->ToString(level_).toText() : std::string());
  stackLine(s.view());
}

// The text at level 1 the array or collection's look gives the pieces of, else its ToString.
template <class Group>
void KernelTrace::groupArg(std::string_view label, Group* group) {
  std::string_view tag, name;
  plat::ComPtr<IDDGroupTextLook> look;
  if (level_ == 1 && group) look = plat::query<IDDGroupTextLook>(group);
  if (!look || !look->LookAtTextAtLevelOne(tag, name))
    return withText(group, [&](std::string_view s) { text(label, s); });
  stackLine(Line().add(label).add(tag).add("Definition{Name:").add(name).add("}}").view());
}

void KernelTrace::arg(std::string_view label, _CArray* array) { groupArg(label, array); }

void KernelTrace::arg(std::string_view label, _CCollection* collection) {
  groupArg(label, collection);
}

void KernelTrace::database() {
  if (!textsIgnored_) tracer_->TraceStack({});
}

void KernelTrace::traceLine(std::int32_t traceLevel, std::string_view a, std::string_view b,
                            std::string_view c, std::string_view d) {
  tracer_->TraceText(traceLevel, Line().add(a).add(b).add(c).add(d).view());
}

void KernelTrace::leave(int exitNumber) {
  if (textsIgnored_) {
    release({});
    return;
  }
  tracer_->ReleaseStack(
      Line().add("] ").add(entry_).add(": Exit(").add(std::int64_t{exitNumber}).add(")").view());
}

void KernelTrace::leaveWith(std::string_view exitText) {
  if (!tracer_) return release({});
  tracer_->ReleaseStack(Line().add("] ").add(exitText).view());
}

// ---- shared helpers -----------------------------------------------------------------------------

namespace kernel {

ComPtr<_CDefinition> newDefinition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

ComPtr<_CDataItem> item(_CDataItemList* list, std::int32_t i) { return list->Item(Variant(i)); }

ComPtr<_CDefinition> entry(_CDefinitionList* list, std::int32_t i) {
  return list->Item(Variant(i));
}

bool sameDefinition(_CDefinition* a, _CDefinition* b) { return a && b && a->Compare(b); }

bool isDefinitionItem(_CDataItem* i) { return i->Kind() == dddiTDefinition; }

bool isUnresolvedItem(_CDataItem* i) {
  if (!isDefinitionItem(i)) return false;
  ComPtr<_CDefinition> d = i->Definition();
  return !d || d->Kind() == ddoKUndefined;
}

}  // namespace kernel

// ---- object -------------------------------------------------------------------------------------

CHARTKernel::CHARTKernel()
    : commandList_(create<_CDefinitionList>()),
      relationList_(create<_CDefinitionList>()),
      hostDataModel_(ClassFactory::newHostDataModel()),
      arrayCommands_(std::make_shared<plat::Collection>()) {}

// The lists, the host data model and the collections go first, then the rest.
CHARTKernel::~CHARTKernel() {
  commandList_ = nullptr;
  relationList_ = nullptr;
  hostDataModel_ = nullptr;
  arrayCommands_.reset();
  relationObjectsByName_.clear();
  objectBeingComputed_ = nullptr;
  auditTrail_ = nullptr;
}

IStoredReading* CHARTKernel::Parts::reading() const {
  if (!readingAsked_) {
    readingAsked_ = true;
    // The Parts that shares its answer holds its database, so the same address is the same
    // database.
    SharedReading* const shared = kernel ? &kernel->sharedReading_ : nullptr;
    if (shared && shared->owner && shared->db == db.get()) {
      reading_ = shared->reading;
      return reading_;
    }
    reading_ = plat::query<IStoredReading>(db).get();  // db holds the object
    if (shared && !shared->owner) *shared = SharedReading{db.get(), reading_, this};
  }
  return reading_;
}

IQuietCallStack* CHARTKernel::Parts::askQuietStack() const {
  quietStackAsked_ = true;
  // As for the reading: the Parts that shares its answer holds its GUI manager.
  SharedQuietStack* const shared = kernel ? &kernel->sharedQuietStack_ : nullptr;
  if (shared && shared->owner && shared->gui == gui.get()) {
    quietStack_ = shared->quiet;
    return quietStack_;
  }
  quietStack_ = plat::query<IQuietCallStack>(gui).get();  // gui holds the object
  if (shared && !shared->owner) *shared = SharedQuietStack{gui.get(), quietStack_, this};
  return quietStack_;
}

CHARTKernel::Parts::~Parts() {
  if (!kernel) return;
  if (kernel->sharedReading_.owner == this) kernel->sharedReading_ = SharedReading{};
  if (kernel->sharedQuietStack_.owner == this) kernel->sharedQuietStack_ = SharedQuietStack{};
}

CHARTKernel::StoredObject::StoredObject(const Parts& p, _CDefinition* definition)
    : reading(p.reading()) {
  if (reading) {
    // The place the last read of that definition found is tried first.
    PlaceHint* hint = p.kernel ? &p.kernel->placeHint(definition) : nullptr;
    if (hint && hint->definition == definition) place = hint->place;
    if (!reading->ReadObjectStateAt(definition, available, lastChange, place))
      plat::raiseError(plat::rt::ObjectNotSet, kSource);
    if (hint) *hint = PlaceHint{definition, place};
    return;
  }
  object = required(p.db->ReadObject(definition));
  available = object->AttributesAvailable();
  lastChange = object->LastChangeLevel();
}

_CObject* CHARTKernel::StoredObject::take() {
  if (!object) object = required(reading->ObjectAsReadAt(place));
  return object.get();
}

CHARTKernel::Parts CHARTKernel::parts() {
  Parts p;
  p.model = componentModel_.get();
  required(p.model);
  p.db = p.model->DDWorkerDB();
  p.gui = p.model->DDGUI();
  p.kernel = this;
  return p;
}

bool CHARTKernel::reportsCounted(std::uint64_t& reports) {
  if (recordings_.empty() || !fillPromise_) return false;
  reports = fillPromise_->EvaluationErrorsReported();
  return true;
}

void CHARTKernel::frameClosed(std::uint64_t reportsBefore) {
  // The recordings open now are the ones open when the frame opened (fills nest in frames).
  if (recordings_.empty() || !fillPromise_) return;
  if (fillPromise_->EvaluationErrorsReported() == reportsBefore) return;
  for (FillReads* r : recordings_) r->nestedReports = true;
}

namespace {
// Past this the read counter starts again at 0.
constexpr std::int32_t kReadCounterBound = 2000000000;
}  // namespace

void CHARTKernel::advanceReadCounter() {
  readCounter_ = readCounter_ > kReadCounterBound ? 0 : readCounter_ + 1;
}

void CHARTKernel::advanceReadCounter(std::int32_t steps) {
  while (steps > 0) {
    if (readCounter_ > kReadCounterBound) {
      readCounter_ = 0;
      --steps;
      continue;
    }
    // The advances up to the first value past the bound, at once.
    const auto step = static_cast<std::int32_t>(
        std::min<std::int64_t>(steps, std::int64_t{kReadCounterBound} + 1 - readCounter_));
    readCounter_ += step;
    steps -= step;
  }
}

void CHARTKernel::InitializeDB(std::string_view DataModelClass) {
  buildCopy_ = nullptr;
  forgetFills();
  commandSlots_.clear();
  relationOffers_.clear();
  dataModel_ = plat::createObject<IDDDataModel>(DataModelClass);
  fillPromise_ = plat::query<VXRHartComps::IDDFillPromise>(dataModel_.get());
  ComPtr<VXRHartComps::IDDComponents> model = required(componentModel_.get());
  // A build the same as one kept already is taken from its copy (kernel_build_copies.cpp).
  BuildKey key;
  const bool repeatable = repeatableBuild(*model, key);
  if (repeatable && takeBuildCopy(*model, key)) return;
  const std::uint64_t reportsBefore = repeatable ? fillPromise_->EvaluationErrorsReported() : 0;
  using Init =
      void (IDDDataModel::*)(VXRHartComps::IDDComponents*, _CDefinitionList*, _CDefinitionList*);
  static constexpr Init kInits[] = {
      &IDDDataModel::InitVariables,    &IDDDataModel::InitCommands,    &IDDDataModel::InitMenus,
      &IDDDataModel::InitEditDisplays, &IDDDataModel::InitMethods,     &IDDDataModel::InitRelations,
      &IDDDataModel::InitArrays,       &IDDDataModel::InitCollections,
  };
  static_assert(std::size(kInits) == 8);
  for (IDDDataModel* m : {dataModel_.get(), hostDataModel_.get()}) {
    if (!m) continue;
    for (Init init : kInits) (m->*init)(model.get(), commandList_.get(), relationList_.get());
  }

  // The unit relations give every variable its current unit.
  if (keepsFills()) {
    // The kept relations' table takes its room once.
    const std::int32_t count = relationList_->Count();
    std::size_t text = 0;
    for (std::int32_t i = 1; i <= count; ++i) text += entry(relationList_.get(), i)->Name().size();
    keptRelations_.reserve(static_cast<std::size_t>(count), text);
  }
  executeUnitRelations(false);
  model->DDWorkerDB()->SetVariableAvailable(nullptr, false);
  if (repeatable && fillPromise_->EvaluationErrorsReported() == reportsBefore)
    keepBuildCopy(*model, std::move(key));
}

void CHARTKernel::silently(const Parts& p, const std::function<void()>& work) {
  VXRHartComps::IDDDTMGUI* gui = required(p.gui.get());
  ComPtr<VXRHartComps::IDDErrorHandler> previous = gui->ErrorHandler();
  gui->ErrorHandler(plat::makeObject<CEmptyErrorHandler>().get());
  OnExit restoreHandler([&] { gui->ErrorHandler(previous.get()); });
  Restore<bool> suppress(suppressDeviceReads_, true);
  work();
}

void CHARTKernel::executeUnitRelations(bool passOverFailures) {
  silently(parts(), [&] {
    const std::int32_t count = relationList_->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      ComPtr<_CDefinition> d = entry(relationList_.get(), i);
      if (d->Kind() != ddoKUnitDef) continue;
      if (passOverFailures)
        plat::ignoreErrors([&] { ExecuteUnit(d.get(), nullptr); });
      else
        ExecuteUnit(d.get(), nullptr);
    }
  });
}

void CHARTKernel::GiveUnitsAgain() {
  if (auto extension = plat::query<IDataBaseExtension>(parts().db.get()))
    extension->IsDirty(extension->IsDirty());
  executeUnitRelations(true);
}

ComPtr<_CDefinitionList> CHARTKernel::Commands() { return commandList_->GetCopy(); }

void CHARTKernel::DetectConditionalObjects(bool v) {
  // Fills are kept only while no conditional objects are detected: switching the detection on
  // (or off again) drops them all. Leaving it off keeps the relation fills the unit relations of
  // InitializeDB filed, so that the first write after the model's build passes over the
  // relations they hold; the commands, groups and variables those runs filled are dropped as
  // before (kept, they would hold some kilobytes of an instance that is never read again).
  const bool keepRelations = !v && !detectConditionalObjects_;
  detectConditionalObjects_ = v;
  KeptRelations relations;
  if (keepRelations) relations = std::move(keptRelations_);
  forgetFills();
  if (keepRelations) keptRelations_ = std::move(relations);
  required(plat::query<_CDDWorkerDB>(required(componentModel_.get())->DDWorkerDB().get()))
      ->DetectConditionalObjects(v);
}

void CHARTKernel::recordDependency(const Parts& p, _CDefinition* item, bool dynamic) {
  if (!detectConditionalObjects_ || !objectBeingComputed_) return;
  ComPtr<_CDDWorkerDB> db = required(plat::query<_CDDWorkerDB>(p.db.get()));
  if (dynamic) db->AddDynamicDependency(objectBeingComputed_.get(), item);
  db->AddDependency(objectBeingComputed_.get(), item);
}

void CHARTKernel::ArrayCommands(std::shared_ptr<plat::Collection> v) {
  arrayCommands_ = v ? std::move(v) : std::make_shared<plat::Collection>();
}

void CHARTKernel::PendingAuditTrail(_CDefinition* variable, std::string_view eventDocument) {
  pendingAuditTrailVariable_ = variable;
  pendingAuditTrailEvent_ = eventDocument;
}

}  // namespace VXRHCRVH__000Vav
