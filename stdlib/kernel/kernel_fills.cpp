// What fills read: the recording of the variables a driver reads while it fills a command, an
// array or a collection, and the commands kept as their last complete fill left them. A kept
// command stands in for a fill only while every variable that fill read is available with the
// value it read: the driver's fill depends on nothing else, so it would give the same command.
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <optional>

#include "platform/base/ascii.h"
#include "stdlib/infra/trace_object.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using namespace kernel;

namespace {

// A real, a date, a currency, a Boolean or a text: a value held alike is the same value.
bool scalarOrText(plat::VarType vt) {
  switch (vt) {
    case plat::VT_BOOL:
    case plat::VT_R4:
    case plat::VT_R8:
    case plat::VT_DATE:
    case plat::VT_CY:
    case plat::VT_BSTR: return true;
    default: return false;
  }
}

// The same value of the same type (a value that cannot be compared is taken as changed).
// Scalars and texts held alike are the same without the comparison, and integers that are not
// held alike differ (the comparison of one integer type goes by value).
bool sameReading(const plat::Variant& a, const plat::Variant& b) {
  if (a.vt() != b.vt()) return false;
  if (a.isEmpty() || a.isNull()) return true;
  if (plat::isWholeNumberType(a.vt())) return a.identical(b);
  if (scalarOrText(a.vt()) && a.identical(b)) return true;
  bool same = false;
  plat::ignoreErrors([&] { same = plat::compare(a, b, 0) == plat::VarCmp::Eq; });
  return same;
}

// Whether the value compares with one of its own type (sameReading) by what it holds alone, the
// same every time, and the same as itself: a scalar or a text (no object, no array and no decimal,
// whose scale may be out of range).
bool plainReading(const plat::Variant& v) {
  const plat::VarType vt = v.vt();
  return plat::isWholeNumberType(vt) || scalarOrText(vt) || vt == plat::VT_EMPTY ||
         vt == plat::VT_NULL || vt == plat::VT_ERROR;
}

// A new filing mark, never 0 (shared by every kernel of the process, as filed reads are copied
// from one kernel's build into another's).
std::uint64_t newFiling() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

void CHARTKernel::noteRead(_CDefinition* variable, _CVariable* read) {
  if (!read || !read->Available()) return noteReading(variable, false, plat::Variant());
  noteReading(variable, true, read->Value());
}

void CHARTKernel::noteReading(_CDefinition* variable, bool available, plat::Variant value) {
  FillReads& running = *recordings_.back();
  if (!available) {
    running.complete = false;
    return;
  }
  for (FillRead& r : running.reads)
    if (sameDefinition(r.variable.get(), variable)) {
      if (!sameReading(r.value, value)) running.complete = false;
      r.direct = true;
      return;
    }
  running.reads.push_back({ComPtr<_CDefinition>(variable), std::move(value), -1, true});
}

void CHARTKernel::noteStoredFill(std::string_view name) {
  if (recordings_.empty()) return;
  auto found = fillReads_.find(HashedName(name));
  noteStoredFill(found == fillReads_.end() ? nullptr : &found->second);
}

void CHARTKernel::noteStoredFill(const FillReads* reads) {
  if (recordings_.empty()) return;
  FillReads& running = *recordings_.back();
  // A fill that reported errors reports them inside the call that stands in for it: the fill
  // around it has no errors of its own level only.
  if (!reads || !reads->complete || !reads->reports.empty()) {
    running.complete = false;
    return;
  }
  // Most kept fills read nothing, whose merge changes nothing.
  if (reads->reads.empty()) return;
  const std::uint64_t filing = reads->filing;
  if (filing != 0)
    for (const std::uint64_t merged : running.merged)
      if (merged == filing) return;
  mergeReads(running, reads->reads);
  // The merge again would change nothing: every variable it reads is now in the recording (the
  // first entry of each stays the first, nothing leaves it and no entry's value changes), and
  // comparing each value again with the same entry gives the same answer (fills whose values may
  // not are filed without a mark).
  if (filing == 0) return;
  std::array<std::uint64_t, 4>& m = running.merged;
  m = {filing, m[0], m[1], m[2]};
}

void CHARTKernel::noteGroup(_CDefinition* group) {
  std::vector<FillGroup>& groups = recordings_.back()->groups;
  for (const FillGroup& g : groups)
    if (sameDefinition(g.definition.get(), group)) return;
  groups.push_back(FillGroup{ComPtr<_CDefinition>(group)});
}

void CHARTKernel::mergeGroups(FillReads& to, const std::vector<FillGroup>& from) {
  for (const FillGroup& g : from)
    if (std::none_of(to.groups.begin(), to.groups.end(), [&](const FillGroup& t) {
          return sameDefinition(t.definition.get(), g.definition.get());
        }))
      to.groups.push_back(g);
}

const CHARTKernel::FillReads* CHARTKernel::readsHolding(const Parts& p, const HashedName& name,
                                                        bool reporting) {
  auto found = fillReads_.find(name);
  return readsHolding(p, found == fillReads_.end() ? nullptr : &found->second, reporting);
}

const CHARTKernel::FillReads* CHARTKernel::readsHolding(const Parts& p, const FillReads* kept,
                                                        bool reporting) {
  if (!kept || !kept->complete) return nullptr;
  const FillReads& reads = *kept;
  if (!reporting && !reads.reports.empty()) return nullptr;
  return readingsHold(p, reads) ? &reads : nullptr;
}

bool CHARTKernel::readingsHold(const Parts& p, const FillReads& reads) {
  // A fill that read nothing holds (most do): the database is not asked.
  if (reads.reads.empty()) return true;
  // The worker database's own reading spares the copy of each variable ReadObject makes.
  IStoredReading* const stored = p.reading();
  for (const FillRead& r : reads.reads) {
    if (stored) {
      plat::Variant value;
      if (!stored->ReadAvailableValueAt(r.variable.get(), r.place, value) ||
          !sameReading(value, r.value))
        return false;
      continue;
    }
    ComPtr<_CObject> o = p.db->ReadObject(r.variable.get());
    ComPtr<_CVariable> v = o ? o->MakeVariable() : nullptr;
    if (!v || !v->Available() || !sameReading(v->Value(), r.value)) return false;
  }
  return true;
}

constinit const CHARTKernel::FillReads CHARTKernel::noReads_{};

namespace {
std::uint32_t nameHash(std::string_view name) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
}
}  // namespace

CHARTKernel::KeptRelations::Slot* CHARTKernel::KeptRelations::slot(std::string_view name,
                                                                   std::uint32_t hash) {
  for (Slot& s : slots_)
    if (s.hash == hash && std::string_view(names_).substr(s.at, s.size) == name) return &s;
  return nullptr;
}

CHARTKernel::KeptRelation* CHARTKernel::KeptRelations::find(std::string_view name) {
  if (used_ == 0) return nullptr;
  Slot* s = slot(name, nameHash(name));
  return s && s->used ? &s->kept : nullptr;
}

CHARTKernel::KeptRelation* CHARTKernel::KeptRelations::search(std::string_view name,
                                                              std::uint32_t& hint) {
  if (used_ == 0) return nullptr;
  Slot* s = slot(name, nameHash(name));
  if (s) hint = static_cast<std::uint32_t>(s - slots_.data());
  return s && s->used ? &s->kept : nullptr;
}

CHARTKernel::KeptRelation& CHARTKernel::KeptRelations::put(std::string_view name) {
  std::uint32_t unknown = UINT32_MAX;
  return put(name, unknown);
}

CHARTKernel::KeptRelation& CHARTKernel::KeptRelations::put(std::string_view name,
                                                           std::uint32_t hint) {
  Slot* s = hint < slots_.size() && slots_[hint].size == name.size() &&
                    std::string_view(names_).substr(slots_[hint].at, slots_[hint].size) == name
                ? &slots_[hint]
                : nullptr;
  const std::size_t hash = s ? s->hash : nameHash(name);
  if (!s) s = slot(name, hash);
  if (!s) {
    // A name too long for a slot is not kept.
    if (name.size() > 0xFFFF || names_.size() + name.size() > 0xFFFFFFFFu) {
      static KeptRelation unkept;
      unkept = KeptRelation{};
      return unkept;
    }
    Slot added;
    added.hash = hash;
    added.at = static_cast<std::uint32_t>(names_.size());
    added.size = static_cast<std::uint16_t>(name.size());
    names_.append(name);
    slots_.push_back(std::move(added));
    s = &slots_.back();
  }
  if (!s->used) ++used_;
  s->used = true;
  s->kept = KeptRelation{};
  return s->kept;
}

void CHARTKernel::KeptRelations::erase(std::string_view name) {
  if (used_ == 0) return;
  Slot* s = slot(name, nameHash(name));
  if (!s || !s->used) return;
  s->used = false;
  s->kept = KeptRelation{};
  --used_;
}

void CHARTKernel::KeptRelations::reserve(std::size_t relations, std::size_t text) {
  slots_.reserve(relations);
  names_.reserve(text);
}

CHARTKernel::KeptRelations CHARTKernel::KeptRelations::withoutContents() const {
  KeptRelations copy;
  copy.names_ = names_;
  copy.used_ = used_;
  copy.slots_.reserve(slots_.size());
  for (const Slot& s : slots_) {
    Slot& c = copy.slots_.emplace_back();
    c.hash = s.hash;
    c.at = s.at;
    c.size = s.size;
    c.used = s.used;
    if (s.kept.fill) c.kept.fill = std::make_unique<KeptRelation::Fill>(*s.kept.fill);
  }
  return copy;
}

void CHARTKernel::KeptRelations::clear() {
  names_.clear();
  slots_.clear();
  used_ = 0;
}

const CHARTKernel::KeptRelation* CHARTKernel::keptRelationHolding(const Parts& p,
                                                                  const KeptRelation* kept,
                                                                  bool unit, bool promised) {
  if (!keepsFills(promised) || !kept || (unit && !kept->contents)) return nullptr;
  const FillReads& reads = readsOf(*kept);
  // A fill that read nothing holds (most do): the database is not asked.
  if (reads.reads.empty()) return kept;
  std::vector<_CDefinition*> stale;
  if (!staleReadRefills(p, reads, stale)) return nullptr;
  if (!stale.empty()) refillStaleReads(p, stale);
  return kept;
}

bool CHARTKernel::staleReadRefills(const Parts& p, const FillReads& reads,
                                   std::vector<_CDefinition*>& stale) {
  ComPtr<IStoredRelations> relations = plat::query<IStoredRelations>(p.db);
  if (!relations) return false;
  // Stale reads are taken only where the fill advanced the read counter and the trace shows no
  // lines (the fill's reads would show theirs).
  std::optional<bool> staleTaken, groupsKept;
  auto staleMayBeTaken = [&] {
    if (!staleTaken) staleTaken = reads.readCount > 0 && !traceShowsLines(p);
    return *staleTaken;
  };
  // Whether each array and collection the fill took would take its kept fill again.
  auto groupsTakenAgain = [&] {
    if (!groupsKept)
      groupsKept = std::all_of(reads.groups.begin(), reads.groups.end(),
                               [&](const FillGroup& g) { return keptGroupHolds(p, g); });
    return *groupsKept;
  };
  // Whether what a variable's fill read comes before the variable (at) in the reads, in the
  // order that fill read it: where a refill inside the fill, taking it again, leaves it.
  auto readBefore = [&](std::size_t at, const FillReads& own) {
    auto from = reads.reads.begin();
    const auto end = reads.reads.begin() + static_cast<std::ptrdiff_t>(at);
    for (const FillRead& o : own.reads) {
      from = std::find_if(from, end, [&](const FillRead& r) {
        return sameDefinition(r.variable.get(), o.variable.get());
      });
      if (from == end) return false;
      ++from;
    }
    return true;
  };
  for (std::size_t i = 0; i < reads.reads.size(); ++i) {
    const FillRead& r = reads.reads[i];
    plat::Variant value;
    bool computed = true;
    std::uint32_t mark = 0;
    // The database checks the place the read kept against the variable's name.
    if (!relations->ReadValueToRefillAt(r.variable.get(), r.place, value, computed, mark) ||
        !sameReading(value, r.value))
      return false;
    if (computed) continue;
    // The variable's kept fill holds: a refill takes it again, which leaves the stored variable
    // as it stands (its value, validity and availability), where the host data model leaves it.
    if (!staleMayBeTaken() || !hostLeavesVariable(DefinitionName(r.variable.get()).view()))
      return false;
    // Read by the fill itself: refilled as the fill's read would refill it, which adds what the
    // variable's fill read to the fill's reads, as the kept ones hold it already. Its own kept
    // fill must hold for that refill to take it again.
    if (r.direct) {
      const FillReads* own = variableFillHolding(p, mark);
      if (!own || !readBefore(i, *own)) return false;
      stale.push_back(r.variable.get());
      continue;
    }
    // Read only inside fills nested in this one: a variable's the fill read itself (computed,
    // or stale with its kept fill holding: taken again) or an array's or collection's, each of
    // which takes its kept fill again. None of them reads the variable through the kernel, so
    // the fill leaves it stale as it stands, whether or not a kept fill of its own would hold
    // (one that took the copy of a build holds none until it is written on its own).
    if (!groupsTakenAgain()) return false;
  }
  return true;
}

void CHARTKernel::refillStaleReads(const Parts& p, const std::vector<_CDefinition*>& stale) {
  // What the refills take again goes to no recording and leaves the read counter as it was:
  // the kept fill's replay gives both as far as the fill, refills included.
  FillReads refills;
  recordings_.push_back(&refills);
  OnExit pop([this] { recordings_.pop_back(); });
  const std::int32_t counter = readCounter_;
  for (_CDefinition* variable : stale) getVariable(p, variable);
  readCounter_ = counter;
}

bool CHARTKernel::traceShowsLines(const Parts& p) {
  ComPtr<VXRHartComps::IDDDebugTracer> tracer = required(p.gui)->TraceObject();
  const auto passes = plat::query<ITraceTextsPassedOn>(tracer);
  return !passes || passes->PassesTextsOn();
}

std::int32_t CHARTKernel::storedLastChange(const Parts& p, _CDefinition* definition) {
  if (IStoredReading* stored = p.reading()) {
    std::int32_t level = 0;
    PlaceHint* hint = p.kernel ? &p.kernel->placeHint(definition) : nullptr;
    std::int32_t place = hint && hint->definition == definition ? hint->place : -1;
    if (!stored->ReadLastChangeLevelAt(definition, place, level))
      plat::raiseError(plat::rt::ObjectNotSet, kSource);
    if (hint) *hint = PlaceHint{definition, place};
    return level;
  }
  return required(p.db->ReadObject(definition))->LastChangeLevel();
}

ComPtr<_CCommand> CHARTKernel::keptCommand(const Parts& p, const HashedName& name,
                                           const FillReads** reads, bool reporting) {
  if (!keepsFills()) return nullptr;
  auto kept = keptCommands_.find(name);
  if (kept == keptCommands_.end() || !kept->second) return nullptr;
  *reads = readsHolding(p, name, reporting);
  return *reads ? kept->second : nullptr;
}

ComPtr<_CCommand> CHARTKernel::keptCommand(const Parts& p, CommandSlot& slot,
                                           const FillReads** reads, bool reporting) {
  if (!keepsFills()) return nullptr;
  refreshSlot(slot);
  if (!slot.kept || !*slot.kept) return nullptr;
  *reads = readsHolding(p, slot.fill, reporting);
  return *reads ? *slot.kept : nullptr;
}

void CHARTKernel::refreshSlot(CommandSlot& slot) {
  if (slot.fillsLayout == fillsLayout_) return;
  const HashedName name(slot.name, slot.hash);
  auto kept = keptCommands_.find(name);
  slot.kept = kept == keptCommands_.end() ? nullptr : &kept->second;
  auto filed = fillReads_.find(name);
  slot.fill = filed == fillReads_.end() ? nullptr : &filed->second;
  slot.reads = nullptr;
  slot.fillsLayout = fillsLayout_;
}

void CHARTKernel::fileFillReads(const std::string& name, const FillReads* reads) {
  auto [filed, added] = fillReads_.try_emplace(name);
  ++keptChanges_;
  if (added) {
    ++fillsLayout_;
    keptGroupsLayout_ = 0;
  }
  if (reads) {
    filed->second = *reads;
    filed->second.merged = {};
  } else {
    filed->second = FillReads{};
    filed->second.complete = false;
  }
  const std::vector<FillRead>& read = filed->second.reads;
  filed->second.filing =
      std::all_of(read.begin(), read.end(), [](const FillRead& r) { return plainReading(r.value); })
          ? newFiling()
          : 0;
}

void CHARTKernel::fileKeptCommand(const std::string& name, ComPtr<_CCommand> command) {
  auto [kept, added] = keptCommands_.try_emplace(name);
  ++keptChanges_;
  if (added) ++fillsLayout_;
  kept->second = std::move(command);
}

plat::Unknown* CHARTKernel::keptGroupHolding(const Parts& p, std::string_view name,
                                             const FillReads** reads) {
  if (!keepsFills()) return nullptr;
  const HashedName hashed(name);
  auto kept = keptGroups_.find(hashed);
  if (kept == keptGroups_.end()) return nullptr;
  *reads = readsHolding(p, hashed);
  return *reads ? kept->second.get() : nullptr;
}

bool CHARTKernel::keptGroupHolds(const Parts& p, const FillGroup& group) {
  if (!keepsFills()) return false;
  // The places stay while no name is added to or taken from either table (a node keeps its
  // place in a rehash): only then is the group's name looked up again.
  if (group.layout == 0 || group.layout != keptGroupsLayout_) {
    const HashedName name(DefinitionName(group.definition.get()).view());
    auto kept = keptGroups_.find(name);
    auto filed = kept == keptGroups_.end() ? fillReads_.end() : fillReads_.find(name);
    group.kept = kept == keptGroups_.end() ? nullptr : &kept->second;
    group.fill = filed == fillReads_.end() ? nullptr : &filed->second;
    // (A mark from the filings' counter, which no other kernel holds.)
    if (keptGroupsLayout_ == 0) keptGroupsLayout_ = newFiling();
    group.layout = keptGroupsLayout_;
  }
  if (!group.kept) return false;
  return readsHolding(p, group.fill, true) && group.kept->get();
}

void CHARTKernel::keepGroup(const std::string& name, ComPtr<plat::Unknown> kept) {
  auto [at, added] = keptGroups_.try_emplace(name);
  if (added) keptGroupsLayout_ = 0;
  at->second = std::move(kept);
}

void CHARTKernel::dropKeptGroup(const std::string& name) {
  if (keptGroups_.erase(name)) keptGroupsLayout_ = 0;
}

bool CHARTKernel::isKept(_CCommand* k) const {
  if (!k) return false;
  for (const auto& [name, kept] : keptCommands_)
    if (kept.get() == k) return true;
  return false;
}

void CHARTKernel::forgetFills() {
  fillReads_.clear();
  keptCommands_.clear();
  ++fillsLayout_;
  ++keptChanges_;
  keptGroups_.clear();
  keptGroupsLayout_ = 0;
  keptMemberLooks_.clear();
  keptRelations_.clear();
  keptReads_.clear();
  forgetVariableFills();
}

// ---- kept variable fills -----------------------------------------------------------------------

namespace {

// At most this many different reads are filed; one more drops them all (and every mark).
constexpr std::size_t kMostVariableFills = 512;
constexpr std::uint32_t kMarkPositionBits = 16;
static_assert((std::size_t{1} << kMarkPositionBits) > kMostVariableFills);

// (Of the kernel's FillReads.)
template <class Reads>
std::size_t readsHash(const Reads& reads) {
  std::size_t h = std::hash<std::int32_t>{}(reads.readCount) ^ (reads.reads.size() << 20);
  for (const auto& r : reads.reads) {
    std::string name;
    plat::ignoreErrors([&] { name = r.variable->Name(); });
    h = h * 1000003u ^ std::hash<std::string>{}(plat::toLowerAscii(name));
    h = h * 1000003u ^ static_cast<std::size_t>(r.value.vt());
  }
  return h;
}

template <class Reads>
bool sameReads(const Reads& a, const Reads& b) {
  if (a.readCount != b.readCount || a.reads.size() != b.reads.size()) return false;
  for (std::size_t i = 0; i < a.reads.size(); ++i)
    if (!sameDefinition(a.reads[i].variable.get(), b.reads[i].variable.get()) ||
        !sameReading(a.reads[i].value, b.reads[i].value))
      return false;
  return true;
}

}  // namespace

std::uint32_t CHARTKernel::fileVariableFill(const FillReads& reads) {
  const std::size_t hash = readsHash(reads);
  std::size_t at = 0;
  while (at < variableFills_.size() &&
         (variableFillHashes_[at] != hash || !sameReads(variableFills_[at], reads)))
    ++at;
  if (at == variableFills_.size()) {
    if (at == kMostVariableFills) {
      forgetVariableFills();
      at = 0;
    }
    FillReads filed;
    filed.reads = reads.reads;
    filed.readCount = reads.readCount;
    variableFills_.push_back(std::move(filed));
    variableFillHashes_.push_back(hash);
  }
  return (variableFillGeneration_ << kMarkPositionBits) | static_cast<std::uint32_t>(at + 1);
}

const CHARTKernel::FillReads* CHARTKernel::variableFillHolding(const Parts& p, std::uint32_t mark) {
  if (!mark || (mark >> kMarkPositionBits) != variableFillGeneration_ || !keepsFills())
    return nullptr;
  const std::size_t at = (mark & ((1u << kMarkPositionBits) - 1)) - 1;
  if (at >= variableFills_.size()) return nullptr;
  const FillReads& reads = variableFills_[at];
  if (reads.reads.empty()) return &reads;
  IStoredReading* const stored = p.reading();
  if (!stored) return nullptr;
  for (const FillRead& r : reads.reads) {
    plat::Variant value;
    if (!stored->ReadAvailableValueAt(r.variable.get(), r.place, value) ||
        !sameReading(value, r.value))
      return nullptr;
  }
  return &reads;
}

void CHARTKernel::forgetVariableFills() {
  variableFills_.clear();
  variableFillHashes_.clear();
  // A new generation: no mark given before names a fill filed from now on.
  variableFillGeneration_ = variableFillGeneration_ % ((1u << (32 - kMarkPositionBits)) - 1) + 1;
  plat::ignoreErrors([&] {
    if (ComPtr<VXRHartComps::IDDComponents> model = componentModel_.get())
      if (ComPtr<IStoredReading> stored = plat::query<IStoredReading>(model->DDWorkerDB()))
        stored->ForgetFillMarks();
  });
}

// ---- recording ----------------------------------------------------------------------------------

CHARTKernel::Recording::Recording(CHARTKernel& kernel, std::string name)
    : kernel_(kernel),
      name_(std::move(name)),
      readsBefore_(kernel.readCounter_),
      exceptions_(std::uncaught_exceptions()) {
  if (auto filed = kernel_.fillReads_.find(HashedName(name_)); filed != kernel_.fillReads_.end())
    kernel_.fileFillReads(name_, nullptr);
  kernel_.recordings_.push_back(&reads_);
}

CHARTKernel::Recording::Recording(CHARTKernel& kernel)
    : kernel_(kernel), readsBefore_(kernel.readCounter_), exceptions_(std::uncaught_exceptions()) {
  kernel_.recordings_.push_back(&reads_);
}

CHARTKernel::FillReads CHARTKernel::Recording::reads() const {
  FillReads r = reads_;
  const std::int32_t now = kernel_.readCounter_;
  r.readCount = now >= readsBefore_ ? now - readsBefore_ : 0;
  return r;
}

CHARTKernel::Recording::~Recording() {
  kernel_.recordings_.pop_back();
  if (std::uncaught_exceptions() > exceptions_) reads_.complete = false;
  if (kernel_.recordings_.empty()) return;
  FillReads& outer = *kernel_.recordings_.back();
  if (!reads_.complete) outer.complete = false;
  mergeReads(outer, reads_.reads);
  if (!reads_.groups.empty()) mergeGroups(outer, reads_.groups);
}

void CHARTKernel::Recording::file() {
  const std::int32_t now = kernel_.readCounter_;
  reads_.readCount = now >= readsBefore_ ? now - readsBefore_ : 0;
  kernel_.fileFillReads(name_, reads_.complete ? &reads_ : nullptr);
}

bool CHARTKernel::Recording::readsSoFar(FillReads& reads) const {
  const std::int32_t now = kernel_.readCounter_;
  const std::int32_t count = now >= readsBefore_ ? now - readsBefore_ : 0;
  if (reads_.reads.empty() && count == 0 && reads_.reports.empty()) return false;
  reads = reads_;
  reads.readCount = count;
  return true;
}

void CHARTKernel::replayFill(const FillReads& reads) {
  advanceReadCounter(reads.readCount);
  noteStoredFill(&reads);
}

void CHARTKernel::mergeReads(FillReads& to, const std::vector<FillRead>& from) {
  for (const FillRead& r : from) {
    auto known = std::find_if(to.reads.begin(), to.reads.end(), [&](const FillRead& t) {
      return sameDefinition(t.variable.get(), r.variable.get());
    });
    if (known == to.reads.end()) {
      to.reads.push_back(r);
      to.reads.back().direct = false;
    } else if (!sameReading(known->value, r.value))
      to.complete = false;
  }
}

}  // namespace VXRHCRVH__000Vav
