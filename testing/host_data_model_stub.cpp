#include "testing/host_data_model_stub.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/workerdb.h"
#include "stdlib/hostdata/fdt_data_model.h"

namespace testing_support {

using namespace VXRHartTypes;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;

namespace {

struct HostVariable {
  const char* name;
  enumDDVariableType type;
  std::int16_t size;
};
inline constexpr HostVariable kHostVariables[] = {
    {"__VXR__LastCommunicationError", ddvTASCII, 255},
    {"__VXR__DATASETSTATE", ddvTInt, 4},
    {"__VXR__STORAGESTATE", ddvTInt, 2},
    {"__VXR__LASTCOMMUNICATIONSTATUS", ddvTInt, 4},
    {"__VXR__ProgressValue", ddvTFloat, 0},
    {"__VXR__ProgressTitle", ddvTASCII, 255},
};
inline constexpr std::string_view kRefreshMethod = "__VXR__METHOD_REFRESH_DATASET";

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

const HostVariable* hostVariable(std::string_view name) {
  for (const HostVariable& v : kHostVariables)
    if (name == v.name) return &v;
  return nullptr;
}

template <class T>
void addUnlessPresent(IDDComponents* cm, std::string_view name, enumDDObjectKind kind) {
  ComPtr<_CDefinition> def = definition(name, kind);
  if (cm->DDWorkerDB()->ReadObject(def.get())) return;
  auto object = create<T>();
  object->Definition(def.get());
  cm->DDWorkerDB()->AddObject(object->MakeObject().get());
}

}  // namespace

std::vector<std::string> HostDataModelStub::callsStartingWith(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const std::string& c : calls_)
    if (c.starts_with(prefix)) out.push_back(c);
  return out;
}

void HostDataModelStub::record(std::string_view member, std::string_view name) {
  if (keepCalls_) {
    std::string line(member);
    if (!name.empty()) line.append(" ").append(name);
    calls_.push_back(std::move(line));
  }
  if (member.starts_with("Compute"))
    if (auto h = hooks_.find(name); h != hooks_.end() && h->second) h->second();
}

void HostDataModelStub::InitVariables(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) {
  record("InitVariables");
  for (const HostVariable& v : kHostVariables)
    addUnlessPresent<_CVariable>(cm, v.name, ddoKVariableDef);
}
void HostDataModelStub::InitCommands(IDDComponents*, _CDefinitionList*, _CDefinitionList*) {
  record("InitCommands");
}
void HostDataModelStub::InitCollections(IDDComponents*, _CDefinitionList*, _CDefinitionList*) {
  record("InitCollections");
}
void HostDataModelStub::InitMenus(IDDComponents*, _CDefinitionList*, _CDefinitionList*) {
  record("InitMenus");
}
void HostDataModelStub::InitEditDisplays(IDDComponents*, _CDefinitionList*, _CDefinitionList*) {
  record("InitEditDisplays");
}
void HostDataModelStub::InitMethods(IDDComponents* cm, _CDefinitionList*, _CDefinitionList*) {
  record("InitMethods");
  addUnlessPresent<_CMethod>(cm, kRefreshMethod, ddoKMethodDef);
}
void HostDataModelStub::InitRelations(IDDComponents* cm, _CDefinitionList*,
                                      _CDefinitionList* relations) {
  record("InitRelations");
  for (int i = 1; i <= refreshCount_; ++i) {
    const std::string name = "host_refresh_" + std::to_string(i);
    addUnlessPresent<_CRefresh>(cm, name, ddoKRefreshDef);
    relations->Add(definition(name, ddoKRefreshDef).get());
  }
}
void HostDataModelStub::InitArrays(IDDComponents*, _CDefinitionList*, _CDefinitionList*) {
  record("InitArrays");
}

ComPtr<_CArray> HostDataModelStub::ComputeArrayAttrs(IDDKernel*, IDDComponents*,
                                                     std::string_view name, _CArray* obj) {
  return seen("ComputeArrayAttrs", name, obj);
}
ComPtr<_CCommand> HostDataModelStub::ComputeCmdAttrs(IDDKernel*, IDDComponents*,
                                                     std::string_view name, _CCommand* obj) {
  return seen("ComputeCmdAttrs", name, obj);
}
ComPtr<_CCollection> HostDataModelStub::ComputeCollectionAttrs(IDDKernel*, IDDComponents*,
                                                               std::string_view name,
                                                               _CCollection* obj) {
  return seen("ComputeCollectionAttrs", name, obj);
}
ComPtr<_CEditDisplay> HostDataModelStub::ComputeEditDisplayAttrs(IDDKernel*, IDDComponents*,
                                                                 std::string_view name,
                                                                 _CEditDisplay* obj) {
  return seen("ComputeEditDisplayAttrs", name, obj);
}
ComPtr<_CMenu> HostDataModelStub::ComputeMenuAttrs(IDDKernel*, IDDComponents*,
                                                   std::string_view name, _CMenu* obj) {
  return seen("ComputeMenuAttrs", name, obj);
}
ComPtr<_CMethod> HostDataModelStub::ComputeMethodAttrs(IDDKernel*, IDDComponents*,
                                                       std::string_view name, _CMethod* obj) {
  record("ComputeMethodAttrs", name);
  if (name == kRefreshMethod) {
    obj->Label("Refresh data set");
    obj->Validity(true);
  }
  return obj;
}
ComPtr<_CRefresh> HostDataModelStub::ComputeRefreshSpecifier(IDDKernel*, IDDComponents*,
                                                             std::string_view name,
                                                             _CRefresh* obj) {
  record("ComputeRefreshSpecifier", name);
  if (name.starts_with("host_refresh_")) {
    auto changed = create<_CVariableDefinitionSet>();
    changed->Add(definition(refreshChanged_, ddoKVariableDef).get());
    obj->Changed(changed.get());
    auto reread = create<_CVariableDefinitionSet>();
    reread->Add(definition(refreshReread_, ddoKVariableDef).get());
    obj->Reread(reread.get());
  }
  return obj;
}
ComPtr<_CUnit> HostDataModelStub::ComputeUnitSpecifier(IDDKernel*, IDDComponents*,
                                                       std::string_view name, _CUnit* obj) {
  return seen("ComputeUnitSpecifier", name, obj);
}
bool HostDataModelStub::LeavesVariable(std::string_view name) {
  return leavesDriverVariables_ && leaves(name);
}
bool HostDataModelStub::leaves(std::string_view name) const {
  return !hostVariable(name) && !hooks_.contains(name);
}

ComPtr<_CVariable> HostDataModelStub::ComputeVarAttrs(IDDKernel*, IDDComponents*,
                                                      std::string_view name, _CVariable* obj) {
  record("ComputeVarAttrs", name);
  const HostVariable* v = hostVariable(name);
  if (!v) return obj;
  obj->Class()->ClassInfo(ddvCLocal, true);
  obj->Handling(ddvhTRead, true);
  obj->Handling(ddvhTWrite, true);
  obj->TypeInfo()->Kind(v->type);
  if (v->size > 0) obj->TypeInfo()->Size(v->size);  // 0: the kind's own size
  obj->Label(name);
  return obj;
}
ComPtr<_CWriteAsOne> HostDataModelStub::ComputeWriteAsOneSpecifier(IDDKernel*, IDDComponents*,
                                                                   std::string_view name,
                                                                   _CWriteAsOne* obj) {
  return seen("ComputeWriteAsOneSpecifier", name, obj);
}
void HostDataModelStub::ExecuteMethodBody(IDDKernel*, IDDComponents*, std::string_view name,
                                          _CObject*, bool InAbort) {
  record(InAbort ? "ExecuteMethodBody(abort)" : "ExecuteMethodBody", name);
}

ScopedHostDataModel::ScopedHostDataModel(VXRHCRVH__000Vav::ClassFactory::HostDataModelMaker maker)
    : previous_(
          VXRHCRVH__000Vav::ClassFactory::installHostDataModel(maker ? std::move(maker) : [this] {
            last_ = plat::makeObject<HostDataModelStub>();
            return plat::ComPtr<VXRHartComps::IDDDataModel>(last_.get());
          })) {}

ScopedHostDataModel::~ScopedHostDataModel() {
  VXRHCRVH__000Vav::ClassFactory::installHostDataModel(std::move(previous_));
}

VXRHCRVH__000Vav::ClassFactory::HostDataModelMaker libraryHostDataModel() {
  return &VXRHCRVH__000Vav::newFDTDataModel;
}

void setHostVariable(VXRHartComps::IDDWorkerDB* db, std::string_view name,
                     const plat::Variant& value) {
  ComPtr<_CDefinition> d = definition(name, ddoKVariableDef);
  if (!db->ReadObject(d.get())) {
    auto v = create<_CVariable>();
    v->Definition(d.get());
    db->AddObject(v->MakeObject().get());
  }
  db->WriteValue(d.get(), value);
}

}  // namespace testing_support
