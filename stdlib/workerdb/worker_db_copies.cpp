// Copies of what a component model's build leaves in a database, made from a live database and
// taken into a new one (IBuildCopies).
#include "platform/win/clock.h"
#include "stdlib/workerdb/internal.h"

namespace VXRHCRVH__000Vav::workerdb {

bool CDDWorkerDB::holdsOnlyABuild() noexcept {
  return ownNames_.empty() && defaultValues_->Count() == 0 && busCategoryDefaults_->Count() == 0 &&
         staticObjects_->Count() == 0 && !modelProvider_.get() && !dynamicDependencies_ &&
         !dependentObjects_ && !detectConditionalObjects_ && !siStorManager_ && !unitTable_ &&
         !unitCodes_ && methodBackups_.empty() && dbKind_ == -1 && !isSynchronized_ &&
         !synchronousMode_;
}

void CDDWorkerDB::copyContents(const CDDWorkerDB& from, bool live) {
  // Every object a copy: a stored variable is held by its entry beside its wrapper, so the
  // wrapper's copy copies it; another object is shared with the copy until either side makes it
  // its own to change it. A live database holds each variable's content as its own.
  for (const Entry& e : from.entries_) {
    Entry n;
    n.object = e.object->GetCopy();
    if (live && e.kind == VXRHartTypes::ddoKVariableDef) n.variable = n.object->MakeVariable();
    n.name = e.name;  // a name of the process's pool
    n.kind = e.kind;
    entries_.push_back(std::move(n));
  }
  index_ = from.index_;
  foldedNames_ = from.foldedNames_;
  dynAvailTime_ = from.dynAvailTime_;
  readCount_ = from.readCount_;
  staticAvailTime_ = from.staticAvailTime_;
  currentChangeLevel_ = from.currentChangeLevel_;
  cleanChangeLevel_ = from.cleanChangeLevel_;
  disableUnitRecalculation_ = from.disableUnitRecalculation_;
}

ComPtr<plat::Unknown> CDDWorkerDB::CopyOfBuild() {
  if (!holdsOnlyABuild()) return nullptr;
  ComPtr<CDDWorkerDB> copy = plat::makeObject<CDDWorkerDB>();
  copy->copyContents(*this, false);
  return ComPtr<plat::Unknown>(static_cast<IBuildCopies*>(copy.get()));
}

bool CDDWorkerDB::TakeCopyOfBuild(plat::Unknown* Copy) {
  auto* copies = Copy ? plat::query<IBuildCopies>(Copy).get() : nullptr;
  auto* from = dynamic_cast<CDDWorkerDB*>(copies);
  if (!from || entries_.size() != 0 || !holdsOnlyABuild() ||
      from->disableUnitRecalculation_ != disableUnitRecalculation_)
    return false;
  copyContents(*from, true);
  // A variable the build set was set when its copy is taken.
  const double now = plat::currentClock().now();
  forEachVariable([&](Entry& e) {
    if (e.variable->LastSetTime() != 0) e.variable->LastSetTime(now);
  });
  return true;
}

}  // namespace VXRHCRVH__000Vav::workerdb
