// Copies of what a component model's build leaves in a database, made from a live database and
// taken into a new one (IBuildCopies).
#include <algorithm>
#include <functional>

#include "platform/win/clock.h"
#include "stdlib/workerdb/internal.h"

namespace VXRHCRVH__000Vav::workerdb {

void Entry::makeOwn() {
  // A stored variable is held by its entry beside its wrapper, so the wrapper's copy copies it;
  // another object is shared with the kept copy until either side makes it its own to change it.
  ComPtr<_CObject> copy = object_->GetCopy();
  ComPtr<_CVariable> content;
  if (kind == VXRHartTypes::ddoKVariableDef) {
    content = copy->MakeVariable();
    // A variable the build set was set when its copy was taken.
    if (content->LastSetTime() != 0) content->LastSetTime(taken_->time);
    if (taken_->availability != TakenCopy::Availability::AsKept)
      content->Available(taken_->availability == TakenCopy::Availability::Available);
    if (taken_->setAvailable) content->LastSetTime(taken_->setAvailableAt);
  }
  if (taken_->lazy) taken_->noteMadeOwn(this);
  letKeptGo();
  object_ = std::move(copy);
  variable_ = std::move(content);
}

std::vector<std::size_t> EntryStore::positionsOf(std::span<const void* const> entries) const {
  // The blocks by their place in memory, each with its number.
  std::vector<std::pair<const Entry*, std::size_t>> blocks;
  blocks.reserve(blocks_.size());
  for (std::size_t b = 0; b < blocks_.size(); ++b) blocks.emplace_back(blocks_[b].get(), b);
  const std::less<const Entry*> before;
  std::sort(blocks.begin(), blocks.end(),
            [&](const auto& a, const auto& b) { return before(a.first, b.first); });
  std::vector<std::size_t> positions;
  positions.reserve(entries.size());
  for (const void* p : entries) {
    const auto* e = static_cast<const Entry*>(p);
    auto at = std::upper_bound(blocks.begin(), blocks.end(), e,
                               [&](const Entry* x, const auto& b) { return before(x, b.first); });
    if (at == blocks.begin()) continue;
    --at;
    if (!before(e, at->first + kBlock)) continue;
    const std::size_t position =
        (at->second << kBlockShift) + static_cast<std::size_t>(e - at->first);
    if (position < size_) positions.push_back(position);
  }
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

bool CDDWorkerDB::holdsOnlyABuild() noexcept {
  return ownNames_.empty() && defaultValues_->Count() == 0 && busCategoryDefaults_->Count() == 0 &&
         staticObjects_->Count() == 0 && !modelProvider_.get() && !dynamicDependencies_ &&
         !dependentObjects_ && !detectConditionalObjects_ && !siStorManager_ && !unitTable_ &&
         !unitCodes_ && methodBackups_.empty() && dbKind_ == -1 && !isSynchronized_ &&
         !synchronousMode_;
}

void CDDWorkerDB::copyIndexAndCounters(const CDDWorkerDB& from) {
  index_ = from.index_;
  foldedNames_ = from.foldedNames_;
  dynAvailTime_ = from.dynAvailTime_;
  readCount_ = from.readCount_;
  staticAvailTime_ = from.staticAvailTime_;
  currentChangeLevel_ = from.currentChangeLevel_;
  cleanChangeLevel_ = from.cleanChangeLevel_;
  disableUnitRecalculation_ = from.disableUnitRecalculation_;
  takeCommandMarks(from);
}

ComPtr<plat::Unknown> CDDWorkerDB::CopyOfBuild() {
  if (!holdsOnlyABuild()) return nullptr;
  ComPtr<CDDWorkerDB> copy = plat::makeObject<CDDWorkerDB>();
  // Every object a copy, owned by no model: what a taker refers to is never changed.
  for (Entry& e : entries_) {
    Entry n;
    n.setObject(e.object()->GetCopy());
    n.name = e.name;  // a name of the process's pool
    n.kind = e.kind;
    copy->entries_.push_back(std::move(n));
  }
  copy->copyIndexAndCounters(*this);
  copy->keptCopy_ = true;
  return ComPtr<plat::Unknown>(static_cast<IBuildCopies*>(copy.get()));
}

bool CDDWorkerDB::TakeCopyOfBuild(plat::Unknown* Copy) {
  auto* copies = Copy ? plat::query<IBuildCopies>(Copy).get() : nullptr;
  auto* from = dynamic_cast<CDDWorkerDB*>(copies);
  if (!from || entries_.size() != 0 || !holdsOnlyABuild() ||
      from->disableUnitRecalculation_ != disableUnitRecalculation_)
    return false;
  // Each entry refers to the copy's object until first asked for it, then makes its own copy.
  // Only a copy CopyOfBuild made is never changed: another database's objects are copied at once.
  taken_ = TakenCopy{};
  taken_.time = plat::currentClock().now();
  if (from->keptCopy_) {
    keptFrom_ = Copy;
    keptSource_ = from;
    taken_.lazy = true;
    taken_.listed = true;
    taken_.entries = from->entries_.size();
    entries_.takeFrom(from->entries_, &taken_);
  } else {
    // Every entry makes its own copy at once; one whose copy fails still refers to the other
    // database's object, which is then held as a kept copy's would be.
    try {
      for (Entry& e : from->entries_) {
        e.object();
        entries_.emplace_back().takeFrom(e, &taken_);
        entries_.back().object();
      }
    } catch (...) {
      keptFrom_ = Copy;
      takeCommandMarks(*from);
      throw;
    }
  }
  copyIndexAndCounters(*from);
  return true;
}

}  // namespace VXRHCRVH__000Vav::workerdb
