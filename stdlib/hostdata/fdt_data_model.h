// CFDTDataModel: the library's own data model, which every kernel drives after the device
// driver's. It registers the host objects (the 33 host variables, the host command, the seven
// host menus, the data-set refresh method) in the component model's worker database, each only
// where the driver has not registered the name already (names compared ignoring letter case),
// and computes their attributes when the kernel asks for them.
//
// Its only state is the driver-owned name set: the definitions of the host names that the driver
// defines itself. The Compute members leave such objects exactly as the driver computed them,
// and leave every object that is not a host object of their kind unchanged; they decide by the
// name of the object's own definition, compared exactly. The refresh method is registered
// without that check, so a driver that defines it gets both bodies run, its own first.
//
// No member traps errors: an error of the worker database, a DD object, the kernel or an
// attribute procedure goes to the kernel; objects registered before the failing one stay.
// The library installs newFDTDataModel as the maker of every kernel's host data model.
#pragma once

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/driver.h"

namespace VXRHCRVH__000Vav {

class CFDTDataModel final
    : public plat::Implements<VXRHartComps::IDDDataModel, VXRHartComps::IDDRepeatableBuild,
                              VXRHartComps::IDDHostVariables, VXRHartComps::IDDHostRelations> {
 public:
  CFDTDataModel();

  // Every variable whose name has not the host prefix, in any case of its letters (ComputeVarAttrs
  // computes the host ones unless the driver owns them).
  bool LeavesVariable(std::string_view Name) override;
  // ComputeRefreshSpecifier and ComputeUnitSpecifier hand back what they are given.
  bool LeavesRelationContents() override { return true; }

  // The same registration for every model: its state is a copy of the driver-owned name set.
  const void* BuildIdentity() override;
  plat::ComPtr<plat::Unknown> StateAfterRegistration() override;
  void TakeStateAfterRegistration(plat::Unknown* State) override;

  std::shared_ptr<plat::Collection> GetCompilerAttrs() override { return {}; }
  void InitVariables(VXRHartComps::IDDComponents* ComponentModel, VXRHartTypes::_CDefinitionList*,
                     VXRHartTypes::_CDefinitionList*) override;
  void InitCommands(VXRHartComps::IDDComponents* ComponentModel, VXRHartTypes::_CDefinitionList*,
                    VXRHartTypes::_CDefinitionList*) override;
  void InitCollections(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                       VXRHartTypes::_CDefinitionList*) override {}
  void InitMenus(VXRHartComps::IDDComponents* ComponentModel, VXRHartTypes::_CDefinitionList*,
                 VXRHartTypes::_CDefinitionList*) override;
  void InitEditDisplays(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                        VXRHartTypes::_CDefinitionList*) override {}
  void InitMethods(VXRHartComps::IDDComponents* ComponentModel, VXRHartTypes::_CDefinitionList*,
                   VXRHartTypes::_CDefinitionList*) override;
  void InitRelations(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                     VXRHartTypes::_CDefinitionList*) override {}
  void InitArrays(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                  VXRHartTypes::_CDefinitionList*) override {}

  plat::ComPtr<VXRHartTypes::_CArray> ComputeArrayAttrs(VXRHartComps::IDDKernel*,
                                                        VXRHartComps::IDDComponents*,
                                                        std::string_view,
                                                        VXRHartTypes::_CArray* Obj) override {
    return Obj;
  }
  plat::ComPtr<VXRHartTypes::_CCommand> ComputeCmdAttrs(VXRHartComps::IDDKernel* Kernel,
                                                        VXRHartComps::IDDComponents* ComponentModel,
                                                        std::string_view Name,
                                                        VXRHartTypes::_CCommand* Obj) override;
  plat::ComPtr<VXRHartTypes::_CCollection> ComputeCollectionAttrs(
      VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view,
      VXRHartTypes::_CCollection* Obj) override {
    return Obj;
  }
  plat::ComPtr<VXRHartTypes::_CEditDisplay> ComputeEditDisplayAttrs(
      VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view,
      VXRHartTypes::_CEditDisplay* Obj) override {
    return Obj;
  }
  plat::ComPtr<VXRHartTypes::_CMenu> ComputeMenuAttrs(VXRHartComps::IDDKernel* Kernel,
                                                      VXRHartComps::IDDComponents* ComponentModel,
                                                      std::string_view Name,
                                                      VXRHartTypes::_CMenu* Obj) override;
  plat::ComPtr<VXRHartTypes::_CMethod> ComputeMethodAttrs(
      VXRHartComps::IDDKernel* Kernel, VXRHartComps::IDDComponents* ComponentModel,
      std::string_view Name, VXRHartTypes::_CMethod* Obj) override;
  plat::ComPtr<VXRHartTypes::_CRefresh> ComputeRefreshSpecifier(
      VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view,
      VXRHartTypes::_CRefresh* Obj) override {
    return Obj;
  }
  plat::ComPtr<VXRHartTypes::_CUnit> ComputeUnitSpecifier(VXRHartComps::IDDKernel*,
                                                          VXRHartComps::IDDComponents*,
                                                          std::string_view,
                                                          VXRHartTypes::_CUnit* Obj) override {
    return Obj;
  }
  plat::ComPtr<VXRHartTypes::_CVariable> ComputeVarAttrs(
      VXRHartComps::IDDKernel* Kernel, VXRHartComps::IDDComponents* ComponentModel,
      std::string_view Name, VXRHartTypes::_CVariable* Obj) override;
  plat::ComPtr<VXRHartTypes::_CWriteAsOne> ComputeWriteAsOneSpecifier(
      VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view,
      VXRHartTypes::_CWriteAsOne* Obj) override {
    return Obj;
  }
  void ExecuteMethodBody(VXRHartComps::IDDKernel* Kernel,
                         VXRHartComps::IDDComponents* ComponentModel, std::string_view Name,
                         VXRHartTypes::_CObject* Obj, bool InAbort) override;
  bool ComputeMethodValidity(VXRHartComps::IDDKernel* Kernel,
                             VXRHartComps::IDDComponents* ComponentModel, std::string_view Name,
                             VXRHartTypes::_CMethod* Obj) override;
  plat::ComPtr<VXRHartTypes::_CVariable> ComputeVarType(VXRHartComps::IDDKernel* Kernel,
                                                        VXRHartComps::IDDComponents* ComponentModel,
                                                        std::string_view Name,
                                                        VXRHartTypes::_CVariable* Obj) override {
    return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj);
  }
  bool ComputeVarValidity(VXRHartComps::IDDKernel* Kernel,
                          VXRHartComps::IDDComponents* ComponentModel, std::string_view Name,
                          VXRHartTypes::_CVariable* Obj) override {
    return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj)->Validity();
  }

 private:
  friend struct HostDataModelProbe;

  // Adds the object unless the worker database holds its name already; then the name is the
  // driver's.
  void AddHostObject(VXRHartComps::IDDWorkerDB* db, VXRHartTypes::_CObject* object);
  // Whether the host object's definition is the driver's.
  bool driverOwns(VXRHartTypes::_CDefinition* def);

  // The driver-owned name set.
  plat::ComPtr<VXRHartTypes::_CDefinitionSet> driverOwned_;
};

// A new host data model.
plat::ComPtr<VXRHartComps::IDDDataModel> newFDTDataModel();

}  // namespace VXRHCRVH__000Vav
