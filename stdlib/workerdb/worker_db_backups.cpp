// Value backups of DD method runs: the first read of each variable a method uses is kept, and
// when the run ends the changed variables are put back, unless the method saved its values.
#include "platform/base/ascii.h"
#include "platform/errors/errors.h"
#include "stdlib/workerdb/internal.h"

namespace VXRHCRVH__000Vav::workerdb {

using namespace VXRHartTypes;

namespace {

// The component model's parts that a restore goes through.
struct RestoreParts {
  ComPtr<IDDWorkerDB> db;
  ComPtr<VXRHartComps::IDDDTMGUI> gui;
};

RestoreParts partsOf(IDDComponents* model, const char* source) {
  if (!model) plat::raiseError(plat::rt::ObjectNotSet, source);
  RestoreParts parts{model->DDWorkerDB(), model->DDGUI()};
  if (!parts.db || !parts.gui) plat::raiseError(plat::rt::ObjectNotSet, source);
  return parts;
}

// The definitions of a list; elements that are no definition are passed over.
std::vector<ComPtr<_CDefinition>> definitionsOf(const plat::Collection& list) {
  std::vector<ComPtr<_CDefinition>> out;
  for (const plat::Variant& item : list.Items())
    if (ComPtr<_CDefinition> d = plat::query<_CDefinition>(item.objectPtr())) out.push_back(d);
  return out;
}

ComPtr<_CVariable> currentVariable(IDDWorkerDB& db, _CDefinition* definition) {
  ComPtr<_CObject> object = db.ReadObject(definition);
  if (!object) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.RestoreBackups");
  return object->MakeVariable();
}

}  // namespace

std::vector<CDDWorkerDB::Backup>::iterator CDDWorkerDB::findBackup(std::string_view name) {
  auto it = methodBackups_.begin();
  for (; it != methodBackups_.end(); ++it)
    if (plat::equalsNoCaseAscii(it->name, name)) break;
  return it;
}

ComPtr<_CVariable> CDDWorkerDB::ReadVariableWithBackup(_CDefinition* Definition) {
  const bool kept = findBackup(definitionName(Definition)) != methodBackups_.end();
  ComPtr<IDDComponents> model = componentModel_.get();
  if (!model) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.ReadVariableWithBackup");
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel();
  if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.ReadVariableWithBackup");
  ComPtr<_CVariable> v = kernel->ReadVariable(Definition);
  if (!kept && v) methodBackups_.push_back({v->Definition()->Name(), v->GetCopy()});
  return v;
}

void CDDWorkerDB::restoreBackup(IDDWorkerDB& db, _CVariable* copy) {
  ComPtr<_CDefinition> definition = copy->Definition();
  db.WriteObject(copy->MakeObject().get());
  db.WriteValue(definition.get(), copy->Value());
  db.SetVariableAvailable(definition.get(), copy->Available());
  db.SetVariableToBeWritten(definition.get(), copy->ToBeWritten());
}

void CDDWorkerDB::RestoreBackups(const std::shared_ptr<plat::Collection>& Definitions) {
  RestoreParts parts = partsOf(componentModel_.get().get(), "CDDWorkerDB.RestoreBackups");
  if (!Definitions) {
    // Walked on a copy: a restore may come back into this database.
    const std::vector<Backup> backups = methodBackups_;
    for (const Backup& b : backups) {
      plat::ignoreErrors([&] {
        ComPtr<_CDefinition> definition = b.copy->Definition();
        if (b.copy->Compare(currentVariable(*parts.db, definition.get()).get())) return;
        restoreBackup(*parts.db, b.copy.get());
        parts.gui->ShowObject(parts.db->ReadObject(definition.get()).get());
      });
    }
    methodBackups_.clear();
    return;
  }
  for (const ComPtr<_CDefinition>& d : definitionsOf(*Definitions)) {
    auto it = findBackup(definitionName(d.get()));
    if (it == methodBackups_.end()) continue;
    ComPtr<_CVariable> copy = it->copy;
    ComPtr<_CDefinition> definition = copy->Definition();
    ComPtr<_CVariable> current = currentVariable(*parts.db, definition.get());
    if (!copy->Compare(current.get())) {
      if (current->ToBeWritten()) restoreBackup(*parts.db, copy.get());
      parts.gui->ShowObject(parts.db->ReadObject(definition.get()).get());
    }
    it = findBackup(definitionName(d.get()));
    if (it != methodBackups_.end()) methodBackups_.erase(it);
  }
}

void CDDWorkerDB::CommitBackups(const std::shared_ptr<plat::Collection>& Definitions) {
  RestoreParts parts = partsOf(componentModel_.get().get(), "CDDWorkerDB.CommitBackups");
  if (!Definitions) {
    const std::vector<Backup> backups = std::move(methodBackups_);
    methodBackups_.clear();
    for (const Backup& b : backups)
      plat::ignoreErrors(
          [&] { parts.gui->ShowObject(parts.db->ReadObject(b.copy->Definition().get()).get()); });
    return;
  }
  for (const ComPtr<_CDefinition>& d : definitionsOf(*Definitions)) {
    auto it = findBackup(definitionName(d.get()));
    if (it == methodBackups_.end()) continue;
    parts.gui->ShowObject(parts.db->ReadObject(d.get()).get());
    it = findBackup(definitionName(d.get()));
    if (it != methodBackups_.end()) methodBackups_.erase(it);
  }
}

}  // namespace VXRHCRVH__000Vav::workerdb
