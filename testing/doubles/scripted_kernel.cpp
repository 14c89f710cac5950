#include "testing/doubles/scripted_kernel.h"

#include "ddtypes/ddtypes.h"

namespace testing_support {

plat::ComPtr<VXRHartTypes::_CVariable> ScriptedKernel::find(_CDefinition* Definition, bool record) {
  if (!Definition) plat::raiseError(plat::rt::ObjectNotSet, "ScriptedKernel", "No definition");
  std::string name = Definition->Name();
  if (record) reads_.push_back(name);
  auto it = variables_.find(name);
  if (it == variables_.end())
    plat::raiseError(plat::E_INVALIDARG, "ScriptedKernel",
                     "The worker database holds no variable " + name);
  return it->second;
}

plat::ComPtr<VXRHartTypes::_CVariable> ScriptedKernel::ReadVariable(_CDefinition* Definition) {
  return find(Definition, true);
}

plat::ComPtr<VXRHartTypes::_CVariable> ScriptedKernel::GetVariable(_CDefinition* Definition) {
  return find(Definition, false);
}

}  // namespace testing_support
