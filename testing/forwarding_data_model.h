// A device driver's data model of the tests that stands in front of another one and forwards
// every member to it unchanged. A test's driver derives from it, names its class interface (and
// any further faces), sets the data model it stands in front of (inner_) and overrides only the
// members whose answers it changes; an override calls the inner member where it adds to it.
// ForwardingPromisingDataModel stands in front of a driver that makes the fill promise and
// makes the inner one's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/hartcomps/driver.h"
#include "platform/objects/unknown.h"

namespace testing_support {

template <class ClassInterface, class... Faces>
class ForwardingDataModel : public plat::Implements<ClassInterface, Faces...> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;
  using IDDComponents = VXRHartComps::IDDComponents;
  using IDDKernel = VXRHartComps::IDDKernel;
  using _CDefinitionList = VXRHartTypes::_CDefinitionList;

  std::shared_ptr<plat::Collection> GetCompilerAttrs() override {
    return inner_->GetCompilerAttrs();
  }
  void InitVariables(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitVariables(cm, c, r);
  }
  void InitCommands(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitCommands(cm, c, r);
  }
  void InitCollections(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitCollections(cm, c, r);
  }
  void InitMenus(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitMenus(cm, c, r);
  }
  void InitEditDisplays(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitEditDisplays(cm, c, r);
  }
  void InitMethods(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitMethods(cm, c, r);
  }
  void InitRelations(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitRelations(cm, c, r);
  }
  void InitArrays(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitArrays(cm, c, r);
  }
  ComPtr<VXRHartTypes::_CArray> ComputeArrayAttrs(IDDKernel* k, IDDComponents* cm,
                                                  std::string_view n,
                                                  VXRHartTypes::_CArray* o) override {
    return inner_->ComputeArrayAttrs(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CCommand> ComputeCmdAttrs(IDDKernel* k, IDDComponents* cm,
                                                  std::string_view n,
                                                  VXRHartTypes::_CCommand* o) override {
    return inner_->ComputeCmdAttrs(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CCollection> ComputeCollectionAttrs(
      IDDKernel* k, IDDComponents* cm, std::string_view n, VXRHartTypes::_CCollection* o) override {
    return inner_->ComputeCollectionAttrs(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CEditDisplay> ComputeEditDisplayAttrs(
      IDDKernel* k, IDDComponents* cm, std::string_view n,
      VXRHartTypes::_CEditDisplay* o) override {
    return inner_->ComputeEditDisplayAttrs(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CMenu> ComputeMenuAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                                VXRHartTypes::_CMenu* o) override {
    return inner_->ComputeMenuAttrs(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CMethod> ComputeMethodAttrs(IDDKernel* k, IDDComponents* cm,
                                                    std::string_view n,
                                                    VXRHartTypes::_CMethod* o) override {
    return inner_->ComputeMethodAttrs(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CRefresh> ComputeRefreshSpecifier(IDDKernel* k, IDDComponents* cm,
                                                          std::string_view n,
                                                          VXRHartTypes::_CRefresh* o) override {
    return inner_->ComputeRefreshSpecifier(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CUnit> ComputeUnitSpecifier(IDDKernel* k, IDDComponents* cm,
                                                    std::string_view n,
                                                    VXRHartTypes::_CUnit* o) override {
    return inner_->ComputeUnitSpecifier(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CVariable> ComputeVarAttrs(IDDKernel* k, IDDComponents* cm,
                                                   std::string_view n,
                                                   VXRHartTypes::_CVariable* o) override {
    return inner_->ComputeVarAttrs(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CWriteAsOne> ComputeWriteAsOneSpecifier(
      IDDKernel* k, IDDComponents* cm, std::string_view n, VXRHartTypes::_CWriteAsOne* o) override {
    return inner_->ComputeWriteAsOneSpecifier(k, cm, n, o);
  }
  void ExecuteMethodBody(IDDKernel* k, IDDComponents* cm, std::string_view n,
                         VXRHartTypes::_CObject* o, bool inAbort) override {
    inner_->ExecuteMethodBody(k, cm, n, o, inAbort);
  }
  bool ComputeMethodValidity(IDDKernel* k, IDDComponents* cm, std::string_view n,
                             VXRHartTypes::_CMethod* o) override {
    return inner_->ComputeMethodValidity(k, cm, n, o);
  }
  ComPtr<VXRHartTypes::_CVariable> ComputeVarType(IDDKernel* k, IDDComponents* cm,
                                                  std::string_view n,
                                                  VXRHartTypes::_CVariable* o) override {
    return inner_->ComputeVarType(k, cm, n, o);
  }
  bool ComputeVarValidity(IDDKernel* k, IDDComponents* cm, std::string_view n,
                          VXRHartTypes::_CVariable* o) override {
    return inner_->ComputeVarValidity(k, cm, n, o);
  }

 protected:
  ComPtr<VXRHartComps::IDDDataModel> inner_;
};

// The same in front of a driver that makes the fill promise: its promise is the inner one's.
template <class ClassInterface>
class ForwardingPromisingDataModel
    : public ForwardingDataModel<ClassInterface, VXRHartComps::IDDFillPromise> {
 public:
  explicit ForwardingPromisingDataModel(plat::ComPtr<VXRHartComps::IDDDataModel> inner)
      : promise_(plat::query<VXRHartComps::IDDFillPromise>(inner)) {
    this->inner_ = std::move(inner);
  }
  bool FillsReadThroughKernel() override { return promise_->FillsReadThroughKernel(); }
  std::uint64_t EvaluationErrorsReported() override { return promise_->EvaluationErrorsReported(); }
  bool EvaluationErrorTexts(std::uint64_t From, std::uint64_t To,
                            std::vector<std::string>& Texts) override {
    return promise_->EvaluationErrorTexts(From, To, Texts);
  }

 private:
  plat::ComPtr<VXRHartComps::IDDFillPromise> promise_;
};

}  // namespace testing_support
