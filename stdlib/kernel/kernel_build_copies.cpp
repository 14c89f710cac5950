// Copies of builds: what InitializeDB's build of a component model left (the worker database,
// the command and relation lists, the kept relations, the data models' own state of their
// registration, the read counter), kept per thread for the data models' identities and taken
// into the next model of the same identities in place of its build. The refresh relations'
// fills, which no build makes, join the copy when a model of it (its data model the build's)
// first keeps them: a later model takes them with the copy. The arrays and collections such a
// model keeps join it alike, and a later model takes each as its own kept fill when it first
// gets that array or collection without a fill of its own.
//
// A build may keep or take a copy only where a copy cannot be told from the build: both data
// models offer IDDRepeatableBuild and the driver's fills read only through the kernel
// (keepsFills), the kernel and the worker database are new (nothing registered, no switch set,
// nothing counted), the GUI manager is the library's own with no external tracer connected
// (only it sees the frames of the fills), and the build reports no evaluation error. The key
// also holds what the build reads besides the data models: the thread's locale and the GUI
// manager's language. At most kMaxCopies copies are kept in a process, never dropped: a plant has
// some tens of drivers, and a copy holds about what one model's worker database holds (half a
// megabyte for the model Vireo 3x R2); later builds of a driver without a copy build as before.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "interfaces/library/gui_manager_class.h"
#include "stdlib/infra/ext_trace_conn.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using VXRHartComps::IDDComponents;
using VXRHartComps::IDDRepeatableBuild;
using VXRHartTypes::_CDefinitionList;

struct CHARTKernel::BuildCopy {
  BuildKey key;
  ComPtr<plat::Unknown> db;
  ComPtr<_CDefinitionList> commands;
  ComPtr<_CDefinitionList> relations;
  ComPtr<plat::Unknown> driverState;
  ComPtr<plat::Unknown> hostState;
  KeptRelations kept;                  // the contents left out
  std::vector<KeptContents> contents;  // the kept contents that were the stored ones
  std::int32_t readCounter = 0;
  // The arrays and collections the models of the copy kept (never changed), with what each
  // fill read.
  struct Group {
    ComPtr<plat::Unknown> kept;
    FillReads reads;
  };
  ByName<Group> groups;
  // The same for the commands (each kept as its first model kept it, reporting nothing).
  struct Command {
    ComPtr<VXRHartTypes::_CCommand> kept;
    FillReads reads;
  };
  ByName<Command> commandFills;
};

namespace {

constexpr std::size_t kMaxCopies = 64;

// A number of the calling thread's own, never given to another thread.
std::uint64_t thisThread() {
  static std::atomic<std::uint64_t> threads{0};
  static thread_local const std::uint64_t number = ++threads;
  return number;
}

ComPtr<_CDefinition> listEntry(_CDefinitionList* list, std::int32_t i) {
  return list->Item(plat::Variant(i));
}

}  // namespace

bool CHARTKernel::repeatableBuild(IDDComponents& model, BuildKey& key) {
  if (!keepsFills() || commandList_->Count() != 0 || relationList_->Count() != 0 ||
      readCounter_ != 0 || disableRefreshRelations_ || disableUnitRelations_ ||
      writeAllVariablesAfterEdit_ || forceReadInvalidVariables_ || autoDetectStaticObjects_ ||
      optimizeStaticRelations_ || downloadInProgress_ || auditTrail_ || auditTrailMode_ != 0 ||
      !systemTag_.empty() || !staticRelations_.empty() || !relationObjectsByName_.empty() ||
      (arrayCommands_ && arrayCommands_->Count() != 0))
    return false;
  ComPtr<IDDRepeatableBuild> driver = plat::query<IDDRepeatableBuild>(dataModel_);
  ComPtr<IDDRepeatableBuild> host =
      hostDataModel_ ? plat::query<IDDRepeatableBuild>(hostDataModel_) : nullptr;
  if (!driver || (hostDataModel_ && !host)) return false;
  ComPtr<VXRHartComps::IDDDTMGUI> gui = model.DDGUI();
  ComPtr<_CDDDTMGUI> manager = gui ? plat::query<_CDDDTMGUI>(gui) : nullptr;
  if (!manager || manager->ActiveControl() || manager->MessageControl()) return false;
  if (ComPtr<_CExtTraceConn> tracer = manager->ExternalTracer();
      tracer && tracer->CheckConnection())
    return false;
  if (!plat::query<IBuildCopies>(model.DDWorkerDB())) return false;
  key.driver = driver->BuildIdentity();
  key.host = host ? host->BuildIdentity() : nullptr;
  key.thread = thisThread();
  key.locale = plat::Locale::current();
  key.language = gui->LanguageID();
  return key.driver != nullptr && (!host || key.host != nullptr);
}

struct CHARTKernel::BuildCopies {
  std::mutex lock;
  std::vector<std::unique_ptr<BuildCopy>> copies;
};

CHARTKernel::BuildCopies& CHARTKernel::buildCopies() {
  static BuildCopies* const copies = new BuildCopies;  // kept to the end of the process
  return *copies;
}

bool CHARTKernel::sameBuild(const BuildKey& a, const BuildKey& b) {
  return a.driver == b.driver && a.host == b.host && a.thread == b.thread &&
         a.language == b.language && a.locale == b.locale;
}

void CHARTKernel::attachKeptContents(IDDComponents& model,
                                     const std::vector<KeptContents>& relations) {
  ComPtr<IStoredRelations> stored = plat::query<IStoredRelations>(model.DDWorkerDB());
  for (const KeptContents& r : relations)
    if (KeptRelation* k = keptRelations_.find(r.name))
      holdUnitContents(*k, stored ? stored->StoredContents(r.relation.get()) : nullptr);
}

bool CHARTKernel::takeBuildCopy(IDDComponents& model, const BuildKey& key) {
  BuildCopies& s = buildCopies();
  BuildCopy* copy = nullptr;
  {
    std::lock_guard<std::mutex> hold(s.lock);
    for (const auto& c : s.copies)
      if (sameBuild(c->key, key)) copy = c.get();  // never dropped once kept
  }
  if (!copy) return false;
  ComPtr<IBuildCopies> db = plat::query<IBuildCopies>(model.DDWorkerDB());
  ComPtr<_CDefinitionList> commands = copy->commands->GetCopy();
  ComPtr<_CDefinitionList> relations = copy->relations->GetCopy();
  KeptRelations kept = copy->kept.withoutContents();
  if (!db || !db->TakeCopyOfBuild(copy->db.get())) return false;
  commandList_ = std::move(commands);
  relationList_ = std::move(relations);
  keptRelations_ = std::move(kept);
  readCounter_ = copy->readCounter;
  plat::query<IDDRepeatableBuild>(dataModel_)->TakeStateAfterRegistration(copy->driverState.get());
  if (hostDataModel_)
    plat::query<IDDRepeatableBuild>(hostDataModel_)
        ->TakeStateAfterRegistration(copy->hostState.get());
  attachKeptContents(model, copy->contents);
  buildCopy_ = copy;
  return true;
}

void CHARTKernel::shareRefreshFill(std::string_view name, const KeptRelation& kept) {
  BuildCopy* const copy = buildCopy_;
  if (!copy || !kept.fill || !kept.fill->reads.reports.empty() || copy->kept.find(name)) return;
  KeptRelation& shared = copy->kept.put(name);
  shared.fill = std::make_unique<KeptRelation::Fill>(*kept.fill);
}

void CHARTKernel::shareGroupFill(const std::string& name) {
  BuildCopy* const copy = buildCopy_;
  if (!copy || copy->groups.contains(name)) return;
  auto kept = keptGroups_.find(HashedName(name));
  auto reads = fillReads_.find(HashedName(name));
  if (kept == keptGroups_.end() || reads == fillReads_.end() || !reads->second.complete ||
      !reads->second.reports.empty())
    return;
  copy->groups.try_emplace(name, BuildCopy::Group{kept->second, reads->second});
}

void CHARTKernel::adoptGroupFill(const std::string& name) {
  BuildCopy* const copy = buildCopy_;
  if (!copy || !keepsFills() || copy->groups.empty()) return;
  auto shared = copy->groups.find(HashedName(name));
  if (shared == copy->groups.end() || keptGroups_.contains(HashedName(name))) return;
  fileFillReads(name, &shared->second.reads);
  keepGroup(name, shared->second.kept);
}

void CHARTKernel::shareCommandFill(const std::string& name) {
  BuildCopy* const copy = buildCopy_;
  if (!copy || copy->commandFills.contains(name)) return;
  auto kept = keptCommands_.find(HashedName(name));
  auto reads = fillReads_.find(HashedName(name));
  if (kept == keptCommands_.end() || !kept->second || reads == fillReads_.end() ||
      !reads->second.complete || !reads->second.reports.empty())
    return;
  copy->commandFills.try_emplace(name, BuildCopy::Command{kept->second, reads->second});
}

void CHARTKernel::adoptCommandFill(const std::string& name) {
  BuildCopy* const copy = buildCopy_;
  if (!copy || !keepsFills() || copy->commandFills.empty()) return;
  auto shared = copy->commandFills.find(HashedName(name));
  if (shared == copy->commandFills.end() || keptCommands_.contains(HashedName(name))) return;
  fileFillReads(name, &shared->second.reads);
  fileKeptCommand(name, shared->second.kept);
}

void CHARTKernel::keepBuildCopy(IDDComponents& model, BuildKey&& key) {
  BuildCopies& s = buildCopies();
  std::lock_guard<std::mutex> hold(s.lock);
  if (s.copies.size() >= kMaxCopies) return;
  for (const auto& c : s.copies)
    if (sameBuild(c->key, key)) return;
  ComPtr<IBuildCopies> db = plat::query<IBuildCopies>(model.DDWorkerDB());
  ComPtr<IStoredRelations> stored = plat::query<IStoredRelations>(model.DDWorkerDB());
  if (!db || !stored) return;
  auto copy = std::make_unique<BuildCopy>();
  const std::int32_t count = relationList_->Count();
  std::vector<std::int32_t> places;  // of the kept contents that are the stored ones
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<_CDefinition> d = listEntry(relationList_.get(), i);
    const KeptRelation* k = keptRelations_.find(d->Name());
    if (k && k->contents && k->contents.get() == stored->StoredContents(d.get()).get() &&
        keptUnitOf(*k))
      places.push_back(i);
  }
  copy->db = db->CopyOfBuild();
  if (!copy->db) return;
  copy->key = std::move(key);
  copy->commands = commandList_->GetCopy();
  copy->relations = relationList_->GetCopy();
  // The copy's own list is never handed out: its definitions stand for the relations' names.
  for (std::int32_t i : places) {
    ComPtr<_CDefinition> d = listEntry(copy->relations.get(), i);
    std::string name = d->Name();
    copy->contents.push_back({std::move(d), std::move(name)});
  }
  copy->kept = keptRelations_.withoutContents();
  copy->driverState = plat::query<IDDRepeatableBuild>(dataModel_)->StateAfterRegistration();
  if (hostDataModel_)
    copy->hostState = plat::query<IDDRepeatableBuild>(hostDataModel_)->StateAfterRegistration();
  copy->readCounter = readCounter_;
  // The copy may share the stored relations with this database until either side changes one:
  // the kept contents are the ones it answers now.
  attachKeptContents(model, copy->contents);
  buildCopy_ = copy.get();
  s.copies.push_back(std::move(copy));
}

}  // namespace VXRHCRVH__000Vav
