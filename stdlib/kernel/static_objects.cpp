// Static objects: an object whose computation read no variable (nested computations included)
// cannot depend on a value; it is recorded in the worker database, which keeps its attributes
// from then on. With OptimizeStaticRelations a static refresh or unit relation leaves the
// general relation list and is filed under each variable that triggers it.
#include <vector>

#include "platform/base/ascii.h"
#include "stdlib/infra/xml_converter_detail.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using namespace kernel;
using xmldetail::forEachInSet;

void CHARTKernel::recordIfStatic(const Parts& p, std::int32_t readsBefore, _CObject* computed) {
  if (autoDetectStaticObjects_ && computed && readCounter_ == readsBefore)
    recordStaticObject(p, computed);
}

void CHARTKernel::recordIfStatic(const Parts& p, std::int32_t readsBefore, _CVariable* computed) {
  if (autoDetectStaticObjects_ && computed && readCounter_ == readsBefore)
    recordIfStatic(p, readsBefore, computed->MakeObject().get());
}

void CHARTKernel::recordStaticObject(const Parts& p, _CObject* computed) {
  ComPtr<_CDefinition> d = required(computed->ObjectDefinition());
  ComPtr<_CDDWorkerDB> db = required(plat::query<_CDDWorkerDB>(p.db.get()));
  if (db->IsStaticObject(d.get())) return;
  const plat::Variant name(d->Name());
  db->StaticObjects()->Add(name, name);  // never null
  if (!optimizeStaticRelations_) return;
  const enumDDObjectKind kind = d->Kind();
  if (kind != ddoKRefreshDef && kind != ddoKUnitDef) return;
  for (std::int32_t at = relationList_->FindFirst(d.get()); at > 0;
       at = relationList_->FindFirst(d.get()))
    relationList_->Remove(plat::Variant(at));
  if (kind == ddoKRefreshDef) {
    ComPtr<_CVariableDefinitionSet> changed = required(computed->MakeRefresh())->Changed();
    forEachInSet<_CDefinition>(
        changed.get(), [&](_CDefinition* variable) { addStaticRelation(variable, d.get()); });
  } else {
    addStaticRelation(required(computed->MakeUnit())->Unit().get(), d.get());
  }
}

void CHARTKernel::addStaticRelation(_CDefinition* object, _CDefinition* relation) {
  ComPtr<_CDefinitionSet>& set = staticRelations_[required(object)->Name()];
  if (!set) set = create<_CDefinitionSet>();
  if (!set->IsInSet(relation)) set->Add(relation);
}

void CHARTKernel::runStaticRelations(const Parts& p, _CDefinition* variable) {
  if (!variable) return;
  auto filed = staticRelations_.find(variable->Name());
  if (filed == staticRelations_.end()) return;
  ComPtr<_CDefinitionSet> set = filed->second;  // running may file further relations
  std::vector<ComPtr<_CDefinition>> relations;
  forEachInSet<_CDefinition>(set.get(), [&](_CDefinition* r) { relations.emplace_back(r); });
  for (const ComPtr<_CDefinition>& r : relations) offerRelation(p, r.get(), variable);
}

}  // namespace VXRHCRVH__000Vav
