// A kernel for the worker database's tests: it reads and computes variables from the worker
// database of its component model, as the kernel does, and records the members the database
// calls ("GetVariable <name>", "ReadVariable <name>", "WriteVariable <name> <value>",
// "GetMethod <name>", "ExecuteMethod <name>"). Computing a variable whose type is not known
// yet gives it the type kind the test names for it and stores it back. Every other member
// answers as the scripted kernel does.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "testing/doubles/scripted_kernel.h"

namespace workerdb_tests {

class StoreKernel final : public testing_support::ScriptedKernel {
 public:
  std::vector<std::string> calls;
  // The type kind a variable gets when it is computed.
  std::map<std::string, VXRHartTypes::enumDDVariableType> computedTypes;
  // The methods the kernel answers by name.
  std::map<std::string, ComPtr<VXRHartTypes::_CMethod>> methods;
  // Called with each call of ReadVariable and GetVariable as recorded, before the variable is
  // read: what else the kernel changes while it reads or computes it.
  std::function<void(const std::string& call)> whileFetching;

  ComPtr<VXRHartTypes::_CVariable> ReadVariable(_CDefinition* Definition) override {
    return fetch("ReadVariable", Definition);
  }
  ComPtr<VXRHartTypes::_CVariable> GetVariable(_CDefinition* Definition) override {
    return fetch("GetVariable", Definition);
  }
  void WriteVariable(_CDefinition* Definition, const plat::Variant& v) override {
    calls.push_back("WriteVariable " + Definition->Name() + " " + v.toText());
  }
  void ExecuteMethod(_CDefinition* Definition, VXRHartTypes::_CObject*, bool) override {
    calls.push_back("ExecuteMethod " + Definition->Name());
  }
  ComPtr<VXRHartTypes::_CMethod> GetMethod(_CDefinition* Definition) override;

 private:
  ComPtr<VXRHartTypes::_CVariable> fetch(const char* member, _CDefinition* Definition);
};

}  // namespace workerdb_tests
