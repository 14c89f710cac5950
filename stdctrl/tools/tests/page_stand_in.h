// A stand-in for the parameter page control, registered with a component model's GUI manager, that
// does what the page does with the kernel's calls: it builds the pages of shown menus and edit
// displays on its stack (a menu already on the stack is updated), refreshes the items of shown
// variables and methods, and answers the edited value of its current edit item (or of the item
// being committed), and a user level that may edit. Every object shown is logged ("show <name>",
// with " <value>" for a variable); errors raised while showing are collected, not handed to the
// kernel.
#pragma once

#include <string>
#include <vector>

#include "ddcontrols/controls.h"
#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdctrl/tools/tools_module.h"

namespace tools_tests {

// The frame's user level in the worker database: one who may edit (an observer sees every menu
// item read-only).
inline void letTheUserEdit(VXRHartComps::IDDWorkerDB* db) {
  auto level = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  level->Initialize("__VXR__FDTUserLevel", VXRHartTypes::ddoKVariableDef);
  if (!db->ReadObject(level.get())) {
    auto v = VXRHartTypes::create<VXRHartTypes::_CVariable>();
    v->Definition(level.get());
    auto type = VXRHartTypes::create<VXRHartTypes::_CType>();
    type->Kind(VXRHartTypes::ddvTInt);
    type->Size(4);
    v->TypeInfo(type.get());
    db->AddObject(v->MakeObject().get());
  }
  db->WriteValue(level.get(), plat::Variant(std::int32_t{1}));
  db->SetVariableAvailable(level.get(), true);
}

class PageStandIn final
    : public plat::Implements<VXRHartComps::GuiDefaults, VXRHCRVH__000Vav::IGuiCtrl> {
 public:
  PageStandIn(VXRControls::_VXRDisplayStack* stack,
              plat::ComPtr<VXRControls::_clsVXRParam>& current, std::vector<std::string>& log)
      : stack_(stack), current_(current), shown(log) {}

  std::vector<std::string> errors;
  bool online = false;
  bool synchronous = false;

  void ShowObject(VXRHartTypes::_CObject* o) override {
    std::string line = "show " + o->ObjectDefinition()->Name();
    if (o->ObjectDefinition()->Kind() == VXRHartTypes::ddoKVariableDef)
      line += " " + o->MakeVariable()->Value().toText();
    shown.push_back(line);
    try {
      namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
      if (o->ObjectDefinition()->Kind() == VXRHartTypes::ddoKMenuDef &&
          hasPage(o->ObjectDefinition()->Name())) {
        tm::UpdateMenuPage(stack_, o->MakeMenu().get(), this);
        return;
      }
      std::int16_t force = 0;
      tm::ShowDDObject(stack_, o, this, force);
    } catch (const plat::ComError& e) {
      errors.push_back(e.what());
    }
  }
  plat::Variant GetObjectValue(VXRHartTypes::_CObject* o) override {
    return VXRHCRVH__000Ctrl::ToolsModule::GetObjectValue(current_.get(), o);
  }

  // --- IGuiCtrl -----------------------------------------------------------------------------
  void SetStartMenu(std::string_view) override {}
  std::string Title() override { return {}; }
  void Title(std::string_view) override {}
  bool Enabled() override { return true; }
  void Enabled(bool) override {}
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet*) override {}
  bool QueryClose() override { return true; }
  bool IsOnline() override { return online; }
  void IsOnline(bool v) override { online = v; }
  VXRHCRVH__000Vav::enumGuiActions ActionType() override { return {}; }
  void ActionType(VXRHCRVH__000Vav::enumGuiActions) override {}
  void RefreshAllData() override {}
  bool SynchronousMode() override { return synchronous; }
  void SynchronousMode(bool v) override { synchronous = v; }

 private:
  bool hasPage(const std::string& name) {
    for (std::int32_t i = 1; i <= stack_->Count(); ++i)
      if (plat::getProperty(stack_->Pages(plat::Variant(i)).get(), "Name").toText() == name)
        return true;
    return false;
  }

  VXRControls::_VXRDisplayStack* stack_;
  plat::ComPtr<VXRControls::_clsVXRParam>& current_;

 public:
  // Every object shown, as "show <name>" (with " <value>" for a variable).
  std::vector<std::string>& shown;
};

}  // namespace tools_tests
