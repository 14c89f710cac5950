// A stand-in for the library's host data model: it registers the host variables the library
// uses ("__VXR__LastCommunicationError", "__VXR__DATASETSTATE", "__VXR__STORAGESTATE",
// "__VXR__LASTCOMMUNICATIONSTATUS", "__VXR__ProgressValue", "__VXR__ProgressTitle", all local) and
// the host method
// "__VXR__METHOD_REFRESH_DATASET", each only where the driver has not registered the name
// already, fills their attributes and records every call it receives ("InitVariables",
// "ComputeVarAttrs __VXR__DATASETSTATE", "ExecuteMethodBody <name>" ...).
//
// refreshRelations(count, changed, reread) registers that many more refresh relations
// ("host_refresh_1" ...), each making `reread` stale when `changed` changes (set it before
// InitializeDB).
//
// hook(name, step) runs a step of the test's own whenever an object of that name is computed
// (after the driver has computed it); a step that raises makes the computation fail.
//
// leavesDriverVariables(true) has it tell the kernel (IDDHostVariables) that its ComputeVarAttrs
// leaves every variable but its host ones and those a hook is set for as the driver filled it.
//
// ScopedHostDataModel installs a maker of stubs into the library's class factory for its
// lifetime; every kernel created meanwhile gets a new stub, the last one made is `last()`. Given
// a maker of its own, it installs that one instead (and `last()` stays null).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaces/hartcomps/driver.h"
#include "stdlib/kernel/class_factory.h"

namespace testing_support {

class HostDataModelStub final
    : public plat::Implements<VXRHartComps::IDDDataModel, VXRHartComps::IDDHostVariables> {
 public:
  // Whether it tells the kernel that it leaves every variable but the host ones and those a
  // hook is set for (IDDHostVariables; off: it tells of none).
  void leavesDriverVariables(bool on) { leavesDriverVariables_ = on; }
  bool LeavesVariable(std::string_view name) override;
  // Whether its ComputeVarAttrs leaves the variable of that name as it is (not a host one, no
  // hook set), told to the kernel or not.
  bool leaves(std::string_view name) const;
  const std::vector<std::string>& calls() const { return calls_; }
  // Whether calls are recorded (benchmarks switch it off).
  void keepCalls(bool on) { keepCalls_ = on; }
  void refreshRelations(int count, std::string changed, std::string reread) {
    refreshCount_ = count;
    refreshChanged_ = std::move(changed);
    refreshReread_ = std::move(reread);
  }
  void hook(std::string name, std::function<void()> step) {
    hooks_[std::move(name)] = std::move(step);
  }
  // The calls of one member ("InitVariables") or with one prefix ("Compute").
  std::vector<std::string> callsStartingWith(std::string_view prefix) const;

  std::shared_ptr<plat::Collection> GetCompilerAttrs() override { return {}; }
  void InitVariables(VXRHartComps::IDDComponents* cm, VXRHartTypes::_CDefinitionList*,
                     VXRHartTypes::_CDefinitionList*) override;
  void InitCommands(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                    VXRHartTypes::_CDefinitionList*) override;
  void InitCollections(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                       VXRHartTypes::_CDefinitionList*) override;
  void InitMenus(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                 VXRHartTypes::_CDefinitionList*) override;
  void InitEditDisplays(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                        VXRHartTypes::_CDefinitionList*) override;
  void InitMethods(VXRHartComps::IDDComponents* cm, VXRHartTypes::_CDefinitionList*,
                   VXRHartTypes::_CDefinitionList*) override;
  void InitRelations(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                     VXRHartTypes::_CDefinitionList*) override;
  void InitArrays(VXRHartComps::IDDComponents*, VXRHartTypes::_CDefinitionList*,
                  VXRHartTypes::_CDefinitionList*) override;
  plat::ComPtr<VXRHartTypes::_CArray> ComputeArrayAttrs(VXRHartComps::IDDKernel*,
                                                        VXRHartComps::IDDComponents*,
                                                        std::string_view name,
                                                        VXRHartTypes::_CArray* obj) override;
  plat::ComPtr<VXRHartTypes::_CCommand> ComputeCmdAttrs(VXRHartComps::IDDKernel*,
                                                        VXRHartComps::IDDComponents*,
                                                        std::string_view name,
                                                        VXRHartTypes::_CCommand* obj) override;
  plat::ComPtr<VXRHartTypes::_CCollection> ComputeCollectionAttrs(
      VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view name,
      VXRHartTypes::_CCollection* obj) override;
  plat::ComPtr<VXRHartTypes::_CEditDisplay> ComputeEditDisplayAttrs(
      VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view name,
      VXRHartTypes::_CEditDisplay* obj) override;
  plat::ComPtr<VXRHartTypes::_CMenu> ComputeMenuAttrs(VXRHartComps::IDDKernel*,
                                                      VXRHartComps::IDDComponents*,
                                                      std::string_view name,
                                                      VXRHartTypes::_CMenu* obj) override;
  plat::ComPtr<VXRHartTypes::_CMethod> ComputeMethodAttrs(VXRHartComps::IDDKernel*,
                                                          VXRHartComps::IDDComponents*,
                                                          std::string_view name,
                                                          VXRHartTypes::_CMethod* obj) override;
  plat::ComPtr<VXRHartTypes::_CRefresh> ComputeRefreshSpecifier(
      VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view name,
      VXRHartTypes::_CRefresh* obj) override;
  plat::ComPtr<VXRHartTypes::_CUnit> ComputeUnitSpecifier(VXRHartComps::IDDKernel*,
                                                          VXRHartComps::IDDComponents*,
                                                          std::string_view name,
                                                          VXRHartTypes::_CUnit* obj) override;
  plat::ComPtr<VXRHartTypes::_CVariable> ComputeVarAttrs(VXRHartComps::IDDKernel*,
                                                         VXRHartComps::IDDComponents*,
                                                         std::string_view name,
                                                         VXRHartTypes::_CVariable* obj) override;
  plat::ComPtr<VXRHartTypes::_CWriteAsOne> ComputeWriteAsOneSpecifier(
      VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view name,
      VXRHartTypes::_CWriteAsOne* obj) override;
  void ExecuteMethodBody(VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*,
                         std::string_view name, VXRHartTypes::_CObject*, bool InAbort) override;
  bool ComputeMethodValidity(VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*,
                             std::string_view, VXRHartTypes::_CMethod*) override {
    return true;
  }
  plat::ComPtr<VXRHartTypes::_CVariable> ComputeVarType(VXRHartComps::IDDKernel* k,
                                                        VXRHartComps::IDDComponents* cm,
                                                        std::string_view name,
                                                        VXRHartTypes::_CVariable* obj) override {
    return ComputeVarAttrs(k, cm, name, obj);
  }
  bool ComputeVarValidity(VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*, std::string_view,
                          VXRHartTypes::_CVariable*) override {
    return true;
  }

 private:
  void record(std::string_view member, std::string_view name = {});
  // Records a computation the stub leaves as it is.
  template <class T>
  plat::ComPtr<T> seen(std::string_view member, std::string_view name, T* obj) {
    record(member, name);
    return obj;
  }
  std::vector<std::string> calls_;
  std::map<std::string, std::function<void()>, std::less<>> hooks_;
  bool leavesDriverVariables_ = false;
  bool keepCalls_ = true;
  int refreshCount_ = 0;
  std::string refreshChanged_;
  std::string refreshReread_;
};

class ScopedHostDataModel {
 public:
  explicit ScopedHostDataModel(VXRHCRVH__000Vav::ClassFactory::HostDataModelMaker maker = nullptr);
  ~ScopedHostDataModel();
  ScopedHostDataModel(const ScopedHostDataModel&) = delete;
  ScopedHostDataModel& operator=(const ScopedHostDataModel&) = delete;

  HostDataModelStub* last() const { return last_.get(); }

 private:
  plat::ComPtr<HostDataModelStub> last_;
  VXRHCRVH__000Vav::ClassFactory::HostDataModelMaker previous_;
};

// A maker of the library's own host data model, for a ScopedHostDataModel that gives kernels that
// one instead of stubs.
VXRHCRVH__000Vav::ClassFactory::HostDataModelMaker libraryHostDataModel();

// Stores a value of a host variable the stub does not define (user level, lock state ...),
// adding the variable to the worker database first where it is missing.
void setHostVariable(VXRHartComps::IDDWorkerDB* db, std::string_view name,
                     const plat::Variant& value);

}  // namespace testing_support
