#include "stdlib/hostdata/fdt_data_model.h"

#include "platform/base/ascii.h"

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/workerdb.h"
#include "stdlib/hostdata/host_catalogue.h"
#include "stdlib/hostdata/host_command.h"
#include "stdlib/hostdata/host_menus.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::ComPtr;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;

namespace {

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  ComPtr<_CDefinition> def = create<_CDefinition>();
  def->Initialize(name, kind);
  return def;
}

}  // namespace

ComPtr<VXRHartComps::IDDDataModel> newFDTDataModel() { return plat::makeObject<CFDTDataModel>(); }

CFDTDataModel::CFDTDataModel() : driverOwned_(create<_CDefinitionSet>()) {}

const void* CFDTDataModel::BuildIdentity() {
  static constexpr char kIdentity = 0;
  return &kIdentity;
}

ComPtr<plat::Unknown> CFDTDataModel::StateAfterRegistration() {
  return ComPtr<plat::Unknown>(driverOwned_->GetCopy().get());
}

void CFDTDataModel::TakeStateAfterRegistration(plat::Unknown* State) {
  ComPtr<_CDefinitionSet> owned = State ? plat::query<_CDefinitionSet>(State) : nullptr;
  driverOwned_ = owned ? owned->GetCopy() : create<_CDefinitionSet>();
}

void CFDTDataModel::AddHostObject(VXRHartComps::IDDWorkerDB* db, _CObject* object) {
  ComPtr<_CDefinition> def = object->ObjectDefinition();
  if (db->ReadObject(def.get()))
    driverOwned_->Insert(def.get());
  else
    db->AddObject(object);
}

bool CFDTDataModel::driverOwns(_CDefinition* def) {
  return driverOwned_->Count() > 0 && driverOwned_->IsInSet(def);
}

void CFDTDataModel::InitVariables(IDDComponents* ComponentModel, _CDefinitionList*,
                                  _CDefinitionList*) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = ComponentModel->DDWorkerDB();
  for (const HostCatalogue::HostVariable& v : HostCatalogue::hostVariables()) {
    ComPtr<_CVariable> variable = create<_CVariable>();
    variable->Definition(definition(v.name, ddoKVariableDef).get());
    AddHostObject(db.get(), variable->MakeObject().get());
  }
}

void CFDTDataModel::InitCommands(IDDComponents* ComponentModel, _CDefinitionList*,
                                 _CDefinitionList*) {
  ComPtr<_CCommand> command = create<_CCommand>();
  command->Definition(definition(HostCatalogue::kHostCommand, ddoKCommandDef).get());
  AddHostObject(ComponentModel->DDWorkerDB().get(), command->MakeObject().get());
}

void CFDTDataModel::InitMenus(IDDComponents* ComponentModel, _CDefinitionList*, _CDefinitionList*) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = ComponentModel->DDWorkerDB();
  for (std::string_view name : HostCatalogue::kHostMenus) {
    ComPtr<_CMenu> menu = create<_CMenu>();
    menu->Definition(definition(name, ddoKMenuDef).get());
    AddHostObject(db.get(), menu->MakeObject().get());
  }
}

void CFDTDataModel::InitMethods(IDDComponents* ComponentModel, _CDefinitionList*,
                                _CDefinitionList*) {
  ComPtr<_CMethod> method = create<_CMethod>();
  method->Definition(definition(HostCatalogue::kRefreshMethod, ddoKMethodDef).get());
  ComponentModel->DDWorkerDB()->AddObject(method->MakeObject().get());
}

ComPtr<_CCommand> CFDTDataModel::ComputeCmdAttrs(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                                 std::string_view Name, _CCommand* Obj) {
  ComPtr<_CDefinition> def = Obj->Definition();
  if (def->Name() != HostCatalogue::kHostCommand || driverOwns(def.get())) return Obj;
  return modFDTDataModel::ResetConfigurationChangeFlagAttrs(Kernel, ComponentModel, Name, Obj);
}

ComPtr<_CMenu> CFDTDataModel::ComputeMenuAttrs(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                               std::string_view Name, _CMenu* Obj) {
  ComPtr<_CDefinition> def = Obj->Definition();
  const modFDTDataModel::HostMenuProcedure procedure =
      modFDTDataModel::hostMenuProcedure(def->Name());
  if (!procedure || driverOwns(def.get())) return Obj;
  return procedure(Kernel, ComponentModel, Name, Obj);
}

ComPtr<_CMethod> CFDTDataModel::ComputeMethodAttrs(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                                   std::string_view, _CMethod* Obj) {
  ComPtr<_CDefinition> def = Obj->Definition();
  if (def->Name() != HostCatalogue::kRefreshMethod || driverOwns(def.get())) return Obj;
  return modFDTDataModel::RefreshDataSetLabel(Kernel, ComponentModel, Obj);
}

bool CFDTDataModel::ComputeMethodValidity(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                          std::string_view, _CMethod* Obj) {
  ComPtr<_CDefinition> def = Obj->Definition();
  if (def->Name() != HostCatalogue::kRefreshMethod || driverOwns(def.get())) return Obj->Validity();
  return modFDTDataModel::RefreshDataSetValidity(Kernel, ComponentModel, Obj)->Validity();
}

bool CFDTDataModel::LeavesVariable(std::string_view Name) {
  // ComputeVarAttrs looks at the stored definition's name, which may differ from the one asked
  // for in the case of its letters: no name with the host prefix in any case is left.
  constexpr std::string_view prefix = "__VXR__";
  // The prefix's underscores have no case: a name that does not start with two is left at once.
  if (Name.size() < prefix.size() || Name[0] != '_' || Name[1] != '_') return true;
  return !plat::AsciiFoldEqual{}(Name.substr(0, prefix.size()), prefix);
}

ComPtr<_CVariable> CFDTDataModel::ComputeVarAttrs(IDDKernel* Kernel, IDDComponents*,
                                                  std::string_view, _CVariable* Obj) {
  ComPtr<_CDefinition> def = Obj->Definition();
  const HostCatalogue::HostVariable* record = HostCatalogue::findHostVariable(def->Name());
  if (!record || driverOwns(def.get())) return Obj;
  HostCatalogue::applyHostVariable(*record, Kernel, Obj);
  return Obj;
}

void CFDTDataModel::ExecuteMethodBody(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                      std::string_view Name, _CObject* Obj, bool InAbort) {
  if (Name == HostCatalogue::kRefreshMethod)
    modFDTDataModel::RefreshDataSetBody(Kernel, ComponentModel, Name, Obj, InAbort);
}

}  // namespace VXRHCRVH__000Vav
