// What the item procedures' tests share: the test driver's component model (a user level that
// may edit) with a recording kernel as its kernel extension (forwarding to the model's own kernel),
// a display stack on a shown form and the page control stand-in registered with the model's GUI
// manager; the kernel's calls and the objects shown in one log.
#pragma once

#include <string>
#include <vector>

#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/library/gui_manager_class.h"
#include "stdctrl/tools/tests/page_stand_in.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "testing/doubles/recording_kernel.h"
#include "testing/library_component_model.h"
#include "testing/test_driver/test_driver.h"

namespace tools_tests {

class ItemProceduresTest : public HostedStackTest {
 protected:
  ItemProceduresTest() {
    kernel->onCall([this] { log.push_back(kernel->calls().back()); });
    letTheUserEdit(model->DDWorkerDB().get());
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
