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

plat::HRESULT ScriptedKernel::QueryInterface(const plat::Iid& iid, void** out) {
  if (iid == VXRHartComps::IDDKernel2::iid && !async_) {
    if (out) *out = nullptr;
    return plat::E_NOINTERFACE;
  }
  return Implements::QueryInterface(iid, out);
}

void ScriptedKernel::record(std::string call) {
  calls_.push_back(std::move(call));
  if (onCall_) onCall_();
}

namespace {
std::string definitionName(VXRHartTypes::_CDefinition* d) { return d ? d->Name() : "(none)"; }
}  // namespace

plat::ComPtr<VXRHartTypes::_CMenu> ScriptedKernel::startMenu(std::string_view member,
                                                             _CDefinition* Definition) {
  record(std::string(member) + " " + definitionName(Definition));
  return menu_;
}

void ScriptedKernel::executeMenu(std::string_view member, VXRHartTypes::_CMenu* Menu,
                                 VXRHartTypes::_CObject* Obj, bool IsEntered) {
  record(std::string(member) + " " + (Menu ? definitionName(Menu->Definition().get()) : "(none)") +
         " " + (Obj ? definitionName(Obj->ObjectDefinition().get()) : "(none)") +
         (IsEntered ? " True" : " False"));
}

plat::ComPtr<VXRHartTypes::_CMenu> ScriptedKernel::StartMenu(_CDefinition* Definition) {
  return startMenu("StartMenu", Definition);
}

plat::ComPtr<VXRHartTypes::_CMenu> ScriptedKernel::AsyncStartMenu(_CDefinition* Definition) {
  return startMenu("AsyncStartMenu", Definition);
}

void ScriptedKernel::ExecuteMenu(VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                                 bool IsEntered) {
  executeMenu("ExecuteMenu", Menu, Obj, IsEntered);
}

void ScriptedKernel::AsyncExecuteMenu(VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                                      bool IsEntered) {
  executeMenu("AsyncExecuteMenu", Menu, Obj, IsEntered);
}

void ScriptedKernel::WriteVariable(_CDefinition* Definition, const plat::Variant& value) {
  record("WriteVariable " + definitionName(Definition) + " " + value.toText());
}

plat::ComPtr<VXRHartTypes::_CVariable> ScriptedKernel::ReadVariable(_CDefinition* Definition) {
  return find(Definition, true);
}

plat::ComPtr<VXRHartTypes::_CVariable> ScriptedKernel::GetVariable(_CDefinition* Definition) {
  return find(Definition, false);
}

}  // namespace testing_support
