// The empty data model: every member of IDDDataModel answers its empty value (null, false, an
// empty collection pointer) and registers nothing. The library's empty class of the contract is
// it; a driver of a test or benchmark derives from it and overrides only what it needs.
#pragma once

#include <memory>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/automation/collection.h"

namespace VXRHartComps {

using VXRHartTypes::_CRefresh;
using VXRHartTypes::_CUnit;

class EmptyDataModel : public plat::Implements<IDDDataModel> {
 public:
  std::shared_ptr<plat::Collection> GetCompilerAttrs() override { return {}; }
  void InitVariables(IDDComponents*, _CDefinitionList*, _CDefinitionList*) override {}
  void InitCommands(IDDComponents*, _CDefinitionList*, _CDefinitionList*) override {}
  void InitCollections(IDDComponents*, _CDefinitionList*, _CDefinitionList*) override {}
  void InitMenus(IDDComponents*, _CDefinitionList*, _CDefinitionList*) override {}
  void InitEditDisplays(IDDComponents*, _CDefinitionList*, _CDefinitionList*) override {}
  void InitMethods(IDDComponents*, _CDefinitionList*, _CDefinitionList*) override {}
  void InitRelations(IDDComponents*, _CDefinitionList*, _CDefinitionList*) override {}
  void InitArrays(IDDComponents*, _CDefinitionList*, _CDefinitionList*) override {}
  ComPtr<_CArray> ComputeArrayAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                    _CArray*) override {
    return {};
  }
  ComPtr<_CCommand> ComputeCmdAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                    _CCommand*) override {
    return {};
  }
  ComPtr<_CCollection> ComputeCollectionAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                              _CCollection*) override {
    return {};
  }
  ComPtr<_CEditDisplay> ComputeEditDisplayAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                                _CEditDisplay*) override {
    return {};
  }
  ComPtr<_CMenu> ComputeMenuAttrs(IDDKernel*, IDDComponents*, std::string_view, _CMenu*) override {
    return {};
  }
  ComPtr<_CMethod> ComputeMethodAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                      _CMethod*) override {
    return {};
  }
  ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel*, IDDComponents*, std::string_view,
                                            _CRefresh*) override {
    return {};
  }
  ComPtr<_CUnit> ComputeUnitSpecifier(IDDKernel*, IDDComponents*, std::string_view,
                                      _CUnit*) override {
    return {};
  }
  ComPtr<_CVariable> ComputeVarAttrs(IDDKernel*, IDDComponents*, std::string_view,
                                     _CVariable*) override {
    return {};
  }
  ComPtr<_CWriteAsOne> ComputeWriteAsOneSpecifier(IDDKernel*, IDDComponents*, std::string_view,
                                                  _CWriteAsOne*) override {
    return {};
  }
  void ExecuteMethodBody(IDDKernel*, IDDComponents*, std::string_view, _CObject*, bool) override {}
  bool ComputeMethodValidity(IDDKernel*, IDDComponents*, std::string_view, _CMethod*) override {
    return false;
  }
  ComPtr<_CVariable> ComputeVarType(IDDKernel*, IDDComponents*, std::string_view,
                                    _CVariable*) override {
    return {};
  }
  bool ComputeVarValidity(IDDKernel*, IDDComponents*, std::string_view, _CVariable*) override {
    return false;
  }
};

}  // namespace VXRHartComps
