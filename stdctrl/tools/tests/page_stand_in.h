// What the item procedures' tests share: the test driver's component model (a user level that
// may edit) with a recording kernel as its kernel extension (forwarding to the model's own kernel),
// a display stack on a shown form, and a page control stand-in registered with the model's GUI
// manager that does what the parameter page does with the kernel's calls: it builds the pages of
// shown menus and edit displays (a menu already on the stack is updated), refreshes the items of
// shown variables and methods, and answers the edited value of its current edit item (or of the
// item being committed). Errors raised while showing are collected, not handed to the kernel.
#pragma once

#include <string>
#include <vector>

#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/library/gui_interfaces.h"
#include "interfaces/library/gui_manager_class.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "stdctrl/tools/tools_module.h"
#include "testing/doubles/recording_kernel.h"
#include "testing/library_component_model.h"
#include "testing/test_driver/test_driver.h"

namespace tools_tests {

class PageStandIn final
    : public plat::Implements<VXRHartComps::GuiDefaults, VXRHCRVH__000Vav::IGuiCtrl> {
 public:
  PageStandIn(VXRControls::_VXRDisplayStack* stack, ComPtr<VXRControls::_clsVXRParam>& current,
              std::vector<std::string>& log)
      : stack_(stack), current_(current), shown(log) {}

  std::vector<std::string> errors;
  bool online = false;
  bool synchronous = false;

  void ShowObject(_CObject* o) override {
    std::string line = "show " + o->ObjectDefinition()->Name();
    if (o->ObjectDefinition()->Kind() == ddoKVariableDef)
      line += " " + o->MakeVariable()->Value().toText();
    shown.push_back(line);
    try {
      namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
      if (o->ObjectDefinition()->Kind() == ddoKMenuDef && hasPage(o->ObjectDefinition()->Name())) {
        tm::UpdateMenuPage(stack_, o->MakeMenu().get(), this);
        return;
      }
      std::int16_t force = 0;
      tm::ShowDDObject(stack_, o, this, force);
    } catch (const plat::ComError& e) {
      errors.push_back(e.what());
    }
  }
  plat::Variant GetObjectValue(_CObject* o) override {
    return VXRHCRVH__000Ctrl::ToolsModule::GetObjectValue(current_.get(), o);
  }

  // --- IGuiCtrl -----------------------------------------------------------------------------
  void SetStartMenu(std::string_view) override {}
  std::string Title() override { return {}; }
  void Title(std::string_view) override {}
  bool Enabled() override { return true; }
  void Enabled(bool) override {}
  void CollectRefreshData(_CDefinitionSet*) override {}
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
      if (plat::getProperty(stack_->Pages(Variant(i)).get(), "Name").toText() == name) return true;
    return false;
  }

  VXRControls::_VXRDisplayStack* stack_;
  ComPtr<VXRControls::_clsVXRParam>& current_;

 public:
  // Every object shown, as "show <name>" (with " <value>" for a variable).
  std::vector<std::string>& shown;
};

class ItemProceduresTest : public HostedStackTest {
 protected:
  ItemProceduresTest() {
    kernel->onCall([this] { log.push_back(kernel->calls().back()); });
    // A user who may edit (an observer's menus are read-only).
    ComPtr<_CDefinition> level = definitionOf("__VXR__FDTUserLevel", ddoKVariableDef);
    if (!model->DDWorkerDB()->ReadObject(level.get()))
      model->DDWorkerDB()->AddObject(variableOf(level->Name(), ddvTInt)->MakeObject().get());
    model->DDWorkerDB()->WriteValue(level.get(), Variant(std::int32_t{1}));
    model->DDWorkerDB()->SetVariableAvailable(level.get(), true);
    library.kernelExtension(kernel.get());
    manager()->RegisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(page.get()));
  }
  ~ItemProceduresTest() override {
    manager()->UnregisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(page.get()));
    library.kernelExtension(nullptr);
  }
  ComPtr<VXRHCRVH__000Vav::_CDDDTMGUI> manager() {
    return plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(model->DDGUI().get());
  }
  ComPtr<VXRHCRVH__000Vav::IDataBaseExtension> extension() {
    return plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model->DDWorkerDB().get());
  }
  ComPtr<_CObject> stored(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
    return model->DDWorkerDB()->ReadObject(definitionOf(name, kind).get());
  }
  Variant storedValue(std::string_view name) { return stored(name)->MakeVariable()->Value(); }
  // The menu's page, built as the kernel shows it when the menu starts.
  void startMenu(std::string_view name) {
    model->DDKernel()->StartMenu(definitionOf(name, ddoKMenuDef).get());
  }
  void startEditDisplay(std::string_view name) {
    model->DDKernel()->StartEditDisplay(definitionOf(name, ddoKEditDisplayDef).get());
  }
  ComPtr<VXRControls::_VXRDisplay> pageAt(std::int32_t i) {
    return plat::query<VXRControls::_VXRDisplay>(
        plat::getProperty(stack->Pages(Variant(i)).get(), "Object").objectPtr());
  }
  ComPtr<VXRControls::_clsVXRParam> paramAt(std::int32_t page, std::int32_t i) {
    return plat::query<VXRControls::_clsVXRParam>(pageAt(page)->Items()->Item(Variant(i)));
  }
  // The focus on an item's editor, as the user's click puts it there.
  void focus(VXRControls::_clsVXRParam* item) {
    plat::callByName(item->Control().get(), "SetFocus");
    ui.pump();
  }
  // The user selects the item's whole value and types text over it.
  void type(VXRControls::_clsVXRParam* item, std::string_view text) {
    focus(item);
    editOf(item)->SetSelection(0, -1);
    ui.type(text);
    ui.pump();
  }
  void startEditing(std::int32_t pageIndex, std::int32_t itemIndex, bool writeThrough = false) {
    VXRHCRVH__000Ctrl::ToolsModule::StartEditing(model.get(), current, stack.get(), pageIndex,
                                                 itemIndex, page.get(), writeThrough);
  }
  void stopEditing(bool writeThrough = false) {
    VXRHCRVH__000Ctrl::ToolsModule::StopEditing(model.get(), current, stack.get(), page.get(),
                                                writeThrough);
  }
  // The kernel's calls and the objects shown (see PageStandIn) since the last look.
  std::vector<std::string> calls() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  // The same without the objects shown.
  std::vector<std::string> kernelCalls() {
    std::vector<std::string> out;
    for (std::string& line : calls())
      if (line.rfind("show ", 0) != 0) out.push_back(std::move(line));
    return out;
  }

  testing_support::LibraryComponentModel library{testing_support::kTestDriverDataModel};
  ComPtr<VXRHartComps::IDDComponents> model = library.model();
  ComPtr<testing_support::RecordingKernel> kernel =
      plat::makeObject<testing_support::RecordingKernel>(model->DDKernel());
  ComPtr<VXRControls::_clsVXRParam> current;
  std::vector<std::string> log;
  ComPtr<PageStandIn> page = plat::makeObject<PageStandIn>(stack.get(), current, log);
};

}  // namespace tools_tests
