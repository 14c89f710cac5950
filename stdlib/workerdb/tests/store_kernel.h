// A kernel for the worker database's tests: it reads and computes variables from the worker
// database of its component model, as the kernel does, and records the members the database
// calls ("GetVariable <name>", "ReadVariable <name>", "WriteVariable <name> <value>",
// "GetMethod <name>", "ExecuteMethod <name>"). Computing a variable whose type is not known
// yet gives it the type kind the test names for it and stores it back.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/weak_ref.h"

namespace workerdb_tests {

class StoreKernel final : public plat::Implements<VXRHartComps::IDDKernel> {
 public:
  using _CDefinition = VXRHartTypes::_CDefinition;
  template <class T>
  using ComPtr = plat::ComPtr<T>;

  std::vector<std::string> calls;
  // The type kind a variable gets when it is computed.
  std::map<std::string, VXRHartTypes::enumDDVariableType> computedTypes;
  // The method the kernel answers by name (valid unless the test says otherwise).
  std::map<std::string, ComPtr<VXRHartTypes::_CMethod>> methods;
  std::function<void()> onExecuteMethod;

  // --- IDDKernel ----------------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override { componentModel_ = v; }
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return componentModel_.get(); }
  void DataModel(VXRHartComps::IDDDataModel*) override {}
  ComPtr<VXRHartComps::IDDDataModel> DataModel() override { return {}; }
  void AsyncReadVariable(_CDefinition*) override {}
  ComPtr<VXRHartTypes::_CVariable> ReadVariable(_CDefinition* Definition) override {
    return fetch("ReadVariable", Definition);
  }
  ComPtr<VXRHartTypes::_CVariable> GetVariable(_CDefinition* Definition) override {
    return fetch("GetVariable", Definition);
  }
  void WriteVariable(_CDefinition* Definition, const plat::Variant& v) override {
    calls.push_back("WriteVariable " + Definition->Name() + " " + v.toText());
  }
  ComPtr<VXRHartTypes::_CCommand> GetCommand(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CCommand> GetSafeCommand(_CDefinition*) override { return {}; }
  void ExecuteCommand(VXRHartTypes::_CCommand*, std::int16_t) override {}
  void AsyncExecuteCommandStart(VXRHartTypes::_CTransactionDef*) override {}
  void AsyncExecuteCommandEnd(VXRHartTypes::_CTransactionDef*) override {}
  ComPtr<VXRHartTypes::_CMenu> StartMenu(_CDefinition*) override { return {}; }
  void ExecuteMenu(VXRHartTypes::_CMenu*, VXRHartTypes::_CObject*, bool) override {}
  ComPtr<VXRHartTypes::_CWriteAsOne> StartWriteAsOne(_CDefinition*) override { return {}; }
  void ExecuteWriteAsOne(VXRHartTypes::_CWriteAsOne*, VXRHartTypes::_CVariable*, bool) override {}
  ComPtr<VXRHartTypes::_CEditDisplay> StartEditDisplay(_CDefinition*) override { return {}; }
  void ExecuteEditDisplay(VXRHartTypes::_CEditDisplay*, VXRHartTypes::_CObject*, bool) override {}
  void ExecuteMethod(_CDefinition* Definition, VXRHartTypes::_CObject*, bool) override {
    calls.push_back("ExecuteMethod " + Definition->Name());
    if (onExecuteMethod) onExecuteMethod();
  }
  void ExecuteRefresh(_CDefinition*, _CDefinition*) override {}
  void ExecuteUnit(_CDefinition*, _CDefinition*) override {}
  void ExecuteRelations(_CDefinition*) override {}
  ComPtr<VXRHartTypes::_CArray> GetArray(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CCollection> GetCollection(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CTransactionDef> FindReadCommand(_CDefinition*,
                                                         VXRHartTypes::_CTransactionDef*) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CTransactionDef> FindWriteCommand(_CDefinition*) override { return {}; }
  void ExecutePreWrites(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePostWrites(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePreReads(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePostReads(VXRHartTypes::_CDataItemList*) override {}
  void ExecuteActions(VXRHartTypes::_CDefinitionList*, VXRHartTypes::_CObject*) override {}
  ComPtr<VXRHartTypes::_CObject> ReadArrayElement(VXRHartTypes::_CArray*,
                                                  const plat::Variant&) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CObject> ReadCollectionMember(VXRHartTypes::_CCollection*,
                                                      const plat::Variant&) override {
    return {};
  }
  void InitializeDB(std::string_view) override {}
  ComPtr<VXRHartTypes::_CMenu> GetMenu(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CEditDisplay> GetEditDisplay(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CMethod> GetMethod(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CWriteAsOne> GetWriteAsOne(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CDefinitionList> Commands() override { return {}; }
  ComPtr<VXRHartTypes::_CVariable> CalculateVariableType(_CDefinition*) override { return {}; }
  bool GetVariableValidity(_CDefinition*) override { return false; }
  bool GetMethodValidity(_CDefinition*) override { return false; }

 private:
  ComPtr<VXRHartTypes::_CVariable> fetch(const char* member, _CDefinition* Definition);

  plat::WeakRef<VXRHartComps::IDDComponents> componentModel_;
};

}  // namespace workerdb_tests
