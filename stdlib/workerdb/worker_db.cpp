// The worker database as a whole: the object store, the change counter, the availability
// times, static objects, dependency records, recursion flags, variable flags and the state of
// the data set.
#include "stdlib/workerdb/worker_db.h"

#include <array>
#include <deque>
#include <mutex>
#include <new>
#include <optional>

#include "ddtypes/definition_look.h"
#include "platform/automation/text.h"
#include "platform/base/ascii.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/win/clock.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/workerdb/internal.h"

namespace VXRHCRVH__000Vav {

namespace workerdb {

using namespace VXRHartTypes;

namespace {

// The counter never goes above this plus one; the step after that starts again at 1.
constexpr std::int32_t kLastPlainChangeLevel = 2000000000;
constexpr std::string_view kOnlineModeName = "__VXR__OnlineMode";

// The registered names, kept once a process: a driver registers the same names in every
// instance and both its component models, so an entry views the pool's text instead of
// holding a copy. Made once and never released: the texts it holds are viewed by entries until
// the process ends. At most so many names and bytes, so that names made at run time cannot grow
// it without end; none where it is full (the database keeps its own copy then). The pool finds
// a name by the hash the caller took (NameHash of the name: equal names hash alike), in a table
// of slots as the name index keeps them (the text's place and the upper half of its hash).
std::optional<std::string_view> pooledName(std::string_view name, std::size_t hash) {
  constexpr std::size_t kMaxNames = 65536, kMaxBytes = std::size_t{4} << 20;
  struct Slot {
    std::uint32_t text = 0;  // place in texts plus one; 0: empty
    std::uint32_t tag = 0;
  };
  struct Pool {
    std::mutex lock;
    std::vector<Slot> slots = std::vector<Slot>(1024);  // at most half full
    std::deque<std::string> texts;                      // stable addresses
    std::size_t bytes = 0;
  };
  static Pool* const pool = new Pool;
  const auto tag = static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
  std::lock_guard<std::mutex> hold(pool->lock);
  std::size_t mask = pool->slots.size() - 1;
  std::size_t i = tag & mask;
  for (;; i = (i + 1) & mask) {
    const Slot& s = pool->slots[i];
    if (s.text == 0) break;
    if (s.tag == tag && pool->texts[s.text - 1] == name) return pool->texts[s.text - 1];
  }
  if (pool->texts.size() >= kMaxNames || pool->bytes + name.size() > kMaxBytes) return std::nullopt;
  if ((pool->texts.size() + 1) * 2 > pool->slots.size()) {
    std::vector<Slot> grown(pool->slots.size() * 2);
    mask = grown.size() - 1;
    for (const Slot& s : pool->slots) {
      if (s.text == 0) continue;
      std::size_t at = s.tag & mask;
      while (grown[at].text != 0) at = (at + 1) & mask;
      grown[at] = s;
    }
    pool->slots.swap(grown);
    i = tag & mask;
    while (pool->slots[i].text != 0) i = (i + 1) & mask;
  }
  const std::string_view kept = pool->texts.emplace_back(name);
  pool->slots[i] = Slot{static_cast<std::uint32_t>(pool->texts.size()), tag};
  pool->bytes += name.size();
  return kept;
}

}  // namespace

// ---- names -------------------------------------------------------------------------------------

std::string foldName(std::string_view name) { return plat::LCase(name); }

bool valuesDiffer(const plat::Variant& a, const plat::Variant& b) {
  if (a.isArray() || b.isArray() || a.isObject() || b.isObject()) return !a.identical(b);
  // The same text or whole number compares equal: a value written back unchanged (most writes)
  // is answered without the comparison's copies.
  if ((plat::isWholeNumberType(a.vt()) || a.vt() == plat::VT_BSTR || a.vt() == plat::VT_BOOL) &&
      a.identical(b))
    return false;
  plat::VarCmp c = compare(a, b, 0);
  return c != plat::VarCmp::Eq && c != plat::VarCmp::Null;
}

std::string definitionName(_CDefinition* definition) noexcept {
  std::string name;
  if (definition) plat::ignoreErrors([&] { name = definition->Name(); });
  return name;
}

NameOfDefinition::NameOfDefinition(_CDefinition* definition) noexcept {
  if (!definition || VXRHartTypes::lookAtDefinitionName(definition, view_)) return;
  read_ = definitionName(definition);
  view_ = read_;
}

void DependencySet::insert(std::string_view name, enumDDObjectKind kind) {
  for (auto& item : items)
    if (plat::equalsNoCaseAscii(item.first, name)) {
      item.second = kind;
      return;
    }
  items.emplace_back(std::string(name), kind);
}

bool DependencySet::contains(std::string_view name) const noexcept {
  for (const auto& item : items)
    if (plat::equalsNoCaseAscii(item.first, name)) return true;
  return false;
}

// ---- the store ---------------------------------------------------------------------------------

std::string_view CDDWorkerDB::keyAt(std::uint32_t position) const {
  if (!foldedNames_.empty()) {
    auto it = foldedNames_.find(position);
    if (it != foldedNames_.end()) return it->second;
  }
  return entries_[position].name;
}

std::uint32_t CDDWorkerDB::positionOf(std::string_view name) const {
  const auto key = [this](std::uint32_t position) { return keyAt(position); };
  bool plain = true;
  const std::size_t hash = NameHash::hash(name, plain);
  if (!plain) return index_.find(foldName(name), key);
  return index_.find(name, hash, key);
}

std::size_t CDDWorkerDB::seenSlot(const char* text) noexcept {
  const auto place = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text));
  return static_cast<std::size_t>((place * 0x9E3779B97F4A7C15ull) >> (64 - kSeenNamesShift));
}

inline std::uint32_t CDDWorkerDB::positionOfSeen(std::string_view name) noexcept {
  if (seenNames_) {
    const SeenName& seen = seenNames_[seenSlot(name.data())];
    if (seen.placePlusOne != 0 && seen.text == name.data() && seen.size == name.size() &&
        entries_[seen.placePlusOne - 1].name == name)
      return seen.placePlusOne - 1;
  }
  return positionNoted(name);
}

std::uint32_t CDDWorkerDB::positionNoted(std::string_view name) noexcept {
  const std::uint32_t at = positionOf(name);
  if (at == PositionIndex::kNone || name.size() > UINT32_MAX) return at;
  if (!seenNames_) {
    seenNames_.reset(new (std::nothrow) SeenName[std::size_t{1} << kSeenNamesShift]);
    if (!seenNames_) return at;
  }
  seenNames_[seenSlot(name.data())] =
      SeenName{name.data(), static_cast<std::uint32_t>(name.size()), at + 1};
  return at;
}

Entry* CDDWorkerDB::find(std::string_view name) noexcept {
  const std::uint32_t at = positionOfSeen(name);
  return at == PositionIndex::kNone ? nullptr : &entries_[at];
}

Entry* CDDWorkerDB::findAtByName(std::int32_t& Position, std::string_view name) noexcept {
  // Two names the index files under one key differ in the case of ASCII letters only.
  if (Position >= 0 && static_cast<std::size_t>(Position) < entries_.size()) {
    Entry& e = entries_[static_cast<std::size_t>(Position)];
    if (NameEq{}(e.name, name)) return &e;
  }
  const std::uint32_t at = positionOfSeen(name);
  if (at == PositionIndex::kNone) {
    Position = -1;
    return nullptr;
  }
  Position = static_cast<std::int32_t>(at);
  return &entries_[at];
}

Entry& CDDWorkerDB::require(_CDefinition* definition, std::string_view source) {
  Entry* e = find(definition);
  if (!e) plat::raiseError(plat::rt::InvalidCall, std::string(source));
  return *e;
}

void CDDWorkerDB::ComponentModel(IDDComponents* v) {
  componentModel_ = v;
  if (!v) return;
  const plat::Variant setting =
      RegUtil::GetDriverSetting(v, "DisableUnitRecalculation", plat::Variant(std::int32_t{0}));
  disableUnitRecalculation_ = valuesDiffer(setting, plat::Variant(std::int32_t{0}));
}

void CDDWorkerDB::AddObject(_CObject* DDObject) {
  if (!DDObject) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.AddObject");
  ComPtr<_CDefinition> definition = DDObject->ObjectDefinition();
  Entry entry;
  const std::string name = definition->Name();
  entry.name = name;  // viewed only until the entry is filed; then a kept name
  entry.kind = definition->Kind();
  if (entry.kind == ddoKVariableDef) {
    entry.setVariable(DDObject->MakeVariable());
    _CVariable* v = entry.variable().get();
    plat::Variant found;
    // A driver registers its items before the defaults are read: no look-up then.
    if (defaultValues_->Count() > 0 && defaultValues_->TryItem(plat::Variant(entry.name), &found)) {
      plat::ignoreErrors([&] { v->DefaultValue(found); },
                         [&] {
                           v->Value(v->DefaultValue());
                           v->Available(true);
                           v->DynAvailability(dynAvailTime_);
                           v->Availability(staticAvailTime_);
                         });
    }
  }
  // The name is hashed once, in the pass that tells whether it is plain ASCII: for the pool,
  // and for the look-up and the index where it is its own key (another name's key, its folded
  // form, is hashed too).
  bool plain = true;
  const std::size_t nameHash = NameHash::hash(name, plain);
  std::string folded = plain ? std::string() : foldName(name);
  const std::string_view key = plain ? std::string_view(name) : std::string_view(folded);
  const std::size_t hash = plain ? nameHash : NameHash{}(key);
  const auto keyOf = [this](std::uint32_t position) { return keyAt(position); };
  if (index_.find(key, hash, keyOf) != PositionIndex::kNone)
    return;  // a second object of that name is dropped silently
  entry.setObject(DDObject);
  // Room for a command's filing taken first, so that filing it cannot fail once it is added.
  const bool command = entry.kind == ddoKCommandDef;
  if (command) unreadCommands_.reserve(unreadCommands_.size() + 1);
  const std::optional<std::string_view> pooled = pooledName(name, nameHash);
  entry.name = pooled ? *pooled : std::string_view(ownNames_.emplace_back(name));
  entries_.push_back(std::move(entry));
  if (command) noteCommandUnread(entries_.back());
  const auto position = static_cast<std::uint32_t>(entries_.size() - 1);
  if (!plain) foldedNames_.emplace(position, std::move(folded));
  index_.add(hash, position);
  plat::ignoreErrors([&] { applyAvailabilityTimes(entries_.back()); });
}

ComPtr<_CObject> CDDWorkerDB::Object(const plat::Variant& Index) {
  const plat::Variant index = Index.deref();
  Entry* e = nullptr;
  if (index.vt() == plat::VT_BSTR) {
    e = find(index.str());
    if (!e) plat::raiseError(plat::rt::InvalidCall, "CDDWorkerDB.Object");
  } else {
    const std::int32_t position = index.toI4();
    if (position < 1 || position > Count())
      plat::raiseError(plat::rt::SubscriptOutOfRange, "CDDWorkerDB.Object");
    e = &entries_[static_cast<std::size_t>(position - 1)];
  }
  return e->object()->GetCopy();
}

bool CDDWorkerDB::AvailablePlainAt(std::int32_t Position) {
  if (Position < 1 || Position > Count())
    plat::raiseError(plat::rt::SubscriptOutOfRange, "CDDWorkerDB.Object");
  Entry& e = entries_[static_cast<std::size_t>(Position - 1)];
  return e.variable() && e.variable()->GetAvailablePlain();
}

std::int32_t CDDWorkerDB::FindNextObject(std::int32_t Start, std::optional<enumDDObjectKind> Kind) {
  const enumDDObjectKind kind = Kind.value_or(ddoKVariableDef);
  const std::int32_t n = Count();
  for (std::int32_t i = Start; i <= n; ++i) {
    if (i < 1) plat::raiseError(plat::rt::SubscriptOutOfRange, "CDDWorkerDB.FindNextObject");
    if (entries_[static_cast<std::size_t>(i - 1)].kind == kind) return i;
  }
  return -1;
}

ComPtr<plat::IEnumVariant> CDDWorkerDB::NewEnum() {
  std::vector<plat::Variant> items;
  items.reserve(entries_.size());
  for (Entry& e : entries_) items.push_back(plat::Variant::dispatch(e.object()));
  return plat::makeVariantEnumerator(std::move(items));
}

std::shared_ptr<plat::Collection> CDDWorkerDB::definitionsWhere(bool (*keep)(const Entry&,
                                                                             std::int32_t),
                                                                std::int32_t arg) {
  auto out = std::make_shared<plat::Collection>();
  for (Entry& e : entries_)
    if (keep(e, arg))
      out->Add(plat::Variant::dispatch(e.object()->ObjectDefinition()), plat::Variant(e.name));
  return out;
}

namespace {
bool holdsTheSingleStorageMark(const Entry& e, std::int32_t = 0) {
  // A name shorter than the mark cannot hold it: most are, and are passed without a search.
  return e.kind == ddoKVariableDef && e.name.size() >= kSingleStorageMark.size() &&
         e.name.find(kSingleStorageMark) != std::string::npos;
}
}  // namespace

std::shared_ptr<plat::Collection> CDDWorkerDB::GetSingleStorageDefinitions() {
  if (!taken_.lazy || !keptSource_) return definitionsWhere(holdsTheSingleStorageMark, 0);
  // The entries of the take hold the kept copy's names and kinds, which never change: the kept
  // copy finds the positions once for all its takers.
  std::optional<std::vector<std::uint32_t>>& kept = keptSource_->singleStorageAt_;
  if (!kept) {
    std::vector<std::uint32_t> at;
    const EntryStore& from = keptSource_->entries_;
    for (std::size_t i = 0; i < from.size(); ++i)
      if (holdsTheSingleStorageMark(from[i])) at.push_back(static_cast<std::uint32_t>(i));
    kept = std::move(at);
  }
  auto out = std::make_shared<plat::Collection>();
  auto add = [&](Entry& e) {
    out->Add(plat::Variant::dispatch(e.object()->ObjectDefinition()), plat::Variant(e.name));
  };
  for (const std::uint32_t p : *kept)
    if (p < taken_.entries && p < entries_.size()) add(entries_[p]);
  for (std::size_t p = taken_.entries; p < entries_.size(); ++p)
    if (holdsTheSingleStorageMark(entries_[p])) add(entries_[p]);
  return out;
}

std::shared_ptr<plat::Collection> CDDWorkerDB::GetObjectsByKind(std::int32_t Kind) {
  return definitionsWhere([](const Entry& e, std::int32_t kind) { return e.kind == kind; }, Kind);
}

void CDDWorkerDB::ModelProvider(IFdtModelProvider* v) { modelProvider_ = v; }

// ---- change levels and availability -----------------------------------------------------------

void CDDWorkerDB::nextChangeLevel() {
  if (currentChangeLevel_ > kLastPlainChangeLevel)
    resetChangeLevels();
  else
    ++currentChangeLevel_;
}

void CDDWorkerDB::resetChangeLevels() {
  currentChangeLevel_ = 1;
  for (Entry& e : entries_) {
    e.object()->ChangeLevel(0);
    e.object()->LastChangeLevel(0);
  }
  cleanChangeLevel_ = 0;
}

void CDDWorkerDB::applyAvailabilityTimes(Entry& e) {
  if (e.kind != ddoKVariableDef) return;
  _CVariable* v = e.variable().get();
  auto applyHostTime = [&](std::int32_t& time, void (_CVariable::*spread)(std::int32_t)) {
    std::int32_t t = v->Value().toI4();
    if (t == 0) t = -1;
    if (t == time) return;
    if (v->Available()) {
      time = t;
      forEachVariable([&](Entry& other) { (other.variable().get()->*spread)(t); });
    } else {
      v->Value(plat::Variant(time));
    }
  };
  if (e.name == kDynAvailTimeName) {
    applyHostTime(dynAvailTime_, &_CVariable::DynAvailability);
  } else if (e.name == kStaticAvailTimeName) {
    applyHostTime(staticAvailTime_, &_CVariable::Availability);
  } else {
    v->DynAvailability(dynAvailTime_);
    v->Availability(staticAvailTime_);
  }
}

// ---- static objects and dependencies ----------------------------------------------------------

void CDDWorkerDB::DetectConditionalObjects(bool v) {
  detectConditionalObjects_ = v;
  if (v)
    for (Entry& e : entries_) e.object()->AttributesAvailable(false);
}

void CDDWorkerDB::StaticObjects(std::shared_ptr<plat::Collection> v) {
  staticObjects_ = v ? std::move(v) : std::make_shared<plat::Collection>();
}

bool CDDWorkerDB::isStatic(std::string_view name) const {
  return staticObjects_->Count() != 0 && staticObjects_->Contains(name);
}

bool CDDWorkerDB::IsStaticObject(_CDefinition* Definition) {
  return Definition && isStatic(definitionName(Definition));
}

namespace {

void record(std::unique_ptr<NameMap<DependencySet>>& sets, std::string_view key,
            _CDefinition* member) {
  if (!sets) sets = std::make_unique<NameMap<DependencySet>>();
  auto it = findName(*sets, key);
  if (it == sets->end()) it = sets->emplace(foldName(key), DependencySet{}).first;
  it->second.insert(member->Name(), member->Kind());
}

bool recorded(const std::unique_ptr<NameMap<DependencySet>>& sets, std::string_view key,
              std::string_view member) {
  if (!sets) return false;
  auto it = findName(*sets, key);
  return it != sets->end() && it->second.contains(member);
}

}  // namespace

void CDDWorkerDB::AddDynamicDependency(_CDefinition* Object, _CDefinition* Variable) {
  record(dynamicDependencies_, Object->Name(), Variable);
}

void CDDWorkerDB::AddDependency(_CDefinition* Object, _CDefinition* Item) {
  record(dependentObjects_, Item->Name(), Object);
}

bool CDDWorkerDB::DependsOn(_CDefinition* A, _CDefinition* B) {
  const std::string a = definitionName(A);
  const std::string b = definitionName(B);
  return recorded(dynamicDependencies_, a, b) || recorded(dependentObjects_, b, a);
}

// ---- recursion flags ---------------------------------------------------------------------------

// The flag a recursion member reads and writes on a stored object of its kind.
struct RecursionFlag {
  enumDDObjectKind kind;  // ddoKUndefined: no kind test, the conversion decides
  bool allWithoutDefinition;
  bool (*get)(Entry&);
  void (*set)(Entry&, bool);
};

namespace {

constexpr RecursionFlag kCommandFlag{
    ddoKCommandDef, true, [](Entry& e) { return e.object()->MakeCommand()->InRecursion(); },
    [](Entry& e, bool v) { e.object()->MakeCommand()->InRecursion(v); }};
constexpr RecursionFlag kVariableFlag{ddoKVariableDef, true,
                                      [](Entry& e) { return e.variable()->InRecursion(); },
                                      [](Entry& e, bool v) { e.variable()->InRecursion(v); }};
constexpr RecursionFlag kReadFlag{ddoKVariableDef, true,
                                  [](Entry& e) { return e.variable()->InReadRecursion(); },
                                  [](Entry& e, bool v) { e.variable()->InReadRecursion(v); }};
// The relation flags convert without a kind test: another kind fails with error 13. There is
// no form for all relations.
constexpr RecursionFlag kRefreshFlag{
    ddoKUndefined, false, [](Entry& e) { return e.object()->MakeRefresh()->InRecursion(); },
    [](Entry& e, bool v) { e.object()->MakeRefresh()->InRecursion(v); }};
constexpr RecursionFlag kUnitFlag{ddoKUndefined, false,
                                  [](Entry& e) { return e.object()->MakeUnit()->InRecursion(); },
                                  [](Entry& e, bool v) { e.object()->MakeUnit()->InRecursion(v); }};

bool ofKind(const Entry& e, const RecursionFlag& flag) {
  return flag.kind == ddoKUndefined || e.kind == flag.kind;
}

}  // namespace

void CDDWorkerDB::setFlag(_CDefinition* definition, const RecursionFlag& flag, bool value) {
  if (!definition) {
    if (flag.allWithoutDefinition)
      for (Entry& e : entries_)
        if (e.kind == flag.kind) flag.set(e, value);
    return;
  }
  Entry* e = find(definition);
  if (e && ofKind(*e, flag)) flag.set(*e, value);
}

bool CDDWorkerDB::flagOf(_CDefinition* definition, const RecursionFlag& flag) {
  Entry* e = definition ? find(definition) : nullptr;
  return e && ofKind(*e, flag) && flag.get(*e);
}

void CDDWorkerDB::noteCommandMark(const Entry& e, bool marked) {
  auto at = std::find(markedCommands_.begin(), markedCommands_.end(), &e);
  if (marked != (at != markedCommands_.end())) {
    if (marked) {
      markedCommands_.push_back(&e);
    } else {
      *at = markedCommands_.back();
      markedCommands_.pop_back();
    }
  }
  // Known now (a failure above leaves it to be read).
  auto unread = std::find(unreadCommands_.begin(), unreadCommands_.end(), &e);
  if (unread != unreadCommands_.end()) unreadCommands_.erase(unread);
}

void CDDWorkerDB::noteCommandUnread(Entry& e) {
  if (std::find(unreadCommands_.begin(), unreadCommands_.end(), &e) == unreadCommands_.end())
    unreadCommands_.push_back(&e);
}

namespace {
// Whether the command entry's object carries the mark; one whose mark cannot be read counts as
// marked, so that a look-up asks it (and fails) as it would.
bool commandMarked(Entry& e) {
  try {
    return kCommandFlag.get(e);
  } catch (...) {
    return true;
  }
}
}  // namespace

void CDDWorkerDB::readCommandMarks() {
  while (!unreadCommands_.empty()) {
    Entry& e = *unreadCommands_.back();
    noteCommandMark(e, commandMarked(e));
  }
}

void CDDWorkerDB::takeCommandMarks(const CDDWorkerDB& from) {
  const std::vector<const void*> marked(from.markedCommands_.begin(), from.markedCommands_.end());
  const std::vector<const void*> unread(from.unreadCommands_.begin(), from.unreadCommands_.end());
  for (const std::size_t at : from.entries_.positionsOf(marked))
    if (at < entries_.size()) noteCommandMark(entries_[at], true);
  for (const std::size_t at : from.entries_.positionsOf(unread))
    if (at < entries_.size()) noteCommandUnread(entries_[at]);
}

void CDDWorkerDB::SetCommandInRecursion(_CDefinition* Definition, bool NewValue) {
  // As setFlag sets it, each entry marked filed as it is marked.
  if (!Definition) {
    for (Entry& e : entries_)
      if (e.kind == kCommandFlag.kind) {
        kCommandFlag.set(e, NewValue);
        noteCommandMark(e, NewValue);
      }
    return;
  }
  Entry* e = find(Definition);
  if (!e || !ofKind(*e, kCommandFlag)) return;
  kCommandFlag.set(*e, NewValue);
  noteCommandMark(*e, NewValue);
}
bool CDDWorkerDB::IsCommandInRecursion(_CDefinition* Definition) {
  return flagOf(Definition, kCommandFlag);
}
bool CDDWorkerDB::CommandInRecursionNamed(std::string_view Name) {
  Entry* e = find(Name);
  return e && ofKind(*e, kCommandFlag) && kCommandFlag.get(*e);
}
bool CDDWorkerDB::CommandInRecursionAt(std::int32_t& Position, std::string_view Name) {
  // While no command is marked, none is looked up.
  readCommandMarks();
  if (markedCommands_.empty()) return false;
  Entry* e = findAt(Position, Name);
  return e && ofKind(*e, kCommandFlag) && kCommandFlag.get(*e);
}
void CDDWorkerDB::SetVariableInReadRecursionAt(std::int32_t& Position, std::string_view Name,
                                               bool NewValue) {
  Entry* e = findAt(Position, Name);
  if (e && ofKind(*e, kReadFlag)) kReadFlag.set(*e, NewValue);
}
void CDDWorkerDB::SetVariableInRecursionAt(std::int32_t& Position, std::string_view Name,
                                           bool NewValue) {
  Entry* e = findAt(Position, Name);
  if (e && ofKind(*e, kVariableFlag)) kVariableFlag.set(*e, NewValue);
}
void CDDWorkerDB::SetVariableInRecursion(_CDefinition* Definition, bool NewValue) {
  setFlag(Definition, kVariableFlag, NewValue);
}
bool CDDWorkerDB::IsVariableInRecursion(_CDefinition* Definition) {
  return flagOf(Definition, kVariableFlag);
}
void CDDWorkerDB::SetVariableInReadRecursion(_CDefinition* Definition, bool NewValue) {
  setFlag(Definition, kReadFlag, NewValue);
}
bool CDDWorkerDB::IsVariableInReadRecursion(_CDefinition* Definition) {
  return flagOf(Definition, kReadFlag);
}
void CDDWorkerDB::SetRefreshInRecursion(_CDefinition* Definition, bool NewValue) {
  setFlag(Definition, kRefreshFlag, NewValue);
}
bool CDDWorkerDB::IsRefreshInRecursion(_CDefinition* Definition) {
  return flagOf(Definition, kRefreshFlag);
}
void CDDWorkerDB::SetUnitInRecursion(_CDefinition* Definition, bool NewValue) {
  setFlag(Definition, kUnitFlag, NewValue);
}
bool CDDWorkerDB::IsUnitInRecursion(_CDefinition* Definition) {
  return flagOf(Definition, kUnitFlag);
}

void CDDWorkerDB::ResetInRecursionFlags() {
  for (Entry& e : entries_) {
    if (e.kind == ddoKVariableDef) {
      e.variable()->InRecursion(false);
      e.variable()->InReadRecursion(false);
    } else if (e.kind == ddoKCommandDef) {
      e.object()->MakeCommand()->InRecursion(false);
      noteCommandMark(e, false);
    }
  }
}

// ---- variable flags ----------------------------------------------------------------------------

bool mayBeWritten(_CVariable* v) {
  ComPtr<_CVariableClass> c = v->Class();
  return v->Handling(ddvhTWrite) && !(c && c->ClassInfo(ddvCLocal));
}

void CDDWorkerDB::SetVariableError(_CDefinition* Definition, std::int32_t NewIndex,
                                   std::string_view NewValue) {
  forVariables(Definition, [&](Entry& e) {
    e.variable()->ErrorText(NewValue);
    e.variable()->ErrorCode(NewIndex);
  });
}

void CDDWorkerDB::SetVariableAvailable(_CDefinition* Definition, bool NewValue) {
  if (Definition) {
    forVariables(Definition, [&](Entry& e) { e.variable()->Available(NewValue); });
    return;
  }
  // A variable that still refers to the kept copy takes the availability when it makes its own
  // copy, as if set now.
  taken_.availability =
      NewValue ? TakenCopy::Availability::Available : TakenCopy::Availability::Unavailable;
  if (NewValue) {
    taken_.setAvailable = true;
    taken_.setAvailableAt = plat::currentClock().now();
  }
  // An entry that still refers to the kept copy is left as it is, unless it is the time of the
  // dynamic availability, which stays available.
  std::size_t dynamicTime[1] = {0};
  std::span<const std::size_t> also;
  if (!NewValue)
    if (const std::uint32_t at = positionOf(kDynAvailTimeName); at != PositionIndex::kNone) {
      dynamicTime[0] = at;
      also = dynamicTime;
    }
  forEachOwnEntry(also, [&](Entry& e) {
    if (e.kind != ddoKVariableDef) return;
    const bool available = NewValue || e.name == kDynAvailTimeName;
    if (available != NewValue || !e.refersToKeptCopy()) e.variable()->Available(available);
  });
  if (!NewValue) nextChangeLevel();
}

void CDDWorkerDB::SetVariableIsChecked(_CDefinition* Definition, bool NewValue) {
  forVariables(Definition, [&](Entry& e) { e.variable()->IsChecked(NewValue); });
}

void CDDWorkerDB::SetVariableToBeWritten(_CDefinition* Definition, bool NewValue) {
  forVariables(Definition, [&](Entry& e) {
    e.variable()->ToBeWritten(NewValue && mayBeWritten(e.variable().get()));
  });
}

// ---- the data set ------------------------------------------------------------------------------

void CDDWorkerDB::IsDirty(bool v) {
  nextChangeLevel();
  if (!v) cleanChangeLevel_ = currentChangeLevel_;
}

void CDDWorkerDB::SynchronousMode(bool v) {
  synchronousMode_ = v;
  ComPtr<_CDefinition> definition = create<_CDefinition>();
  definition->Initialize(kOnlineModeName, ddoKVariableDef);
  Entry* e = find(kOnlineModeName);
  if (!e || !e->variable()) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.SynchronousMode");
  const plat::Variant mode = e->variable()->Value();
  const plat::Variant zero(std::int16_t{0});
  const plat::Variant three(std::int16_t{3});
  if (compare(mode, zero, 0) != plat::VarCmp::Gt || compare(mode, three, 0) != plat::VarCmp::Lt)
    return;
  ComPtr<IDDComponents> model = componentModel_.get();
  if (!model) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.SynchronousMode");
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel();
  if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.SynchronousMode");
  kernel->GetVariable(definition.get());
  WriteValue(definition.get(), plat::Variant(static_cast<std::int16_t>(v ? 2 : 1)));
}

}  // namespace workerdb

ComPtr<_CDDWorkerDB> newWorkerDB() { return plat::makeObject<workerdb::CDDWorkerDB>(); }

}  // namespace VXRHCRVH__000Vav
