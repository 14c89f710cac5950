// The page procedures on the Vireo 3x R2's offline model, on a display stack hosted by a shown
// form: the menu "upload_variables_show" (70 items) shown as the topmost page again (cleared and
// built afresh); one variable shown again on a stack of three pages of 150 items; the update of
// the 70-item page with its unchanged menu; one Enter commit of a value on that page (the edit
// ended and begun again through the kernel, the value stored, the item refreshed).
#include <benchmark/benchmark.h>

#include <string>

#include "ddcontrols/controls.h"
#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/gui_manager_class.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tests/page_stand_in.h"
#include "stdctrl/tools/tools_module.h"
#include "testing/library_component_model.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

void pump() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
}

ComPtr<_CDefinition> definitionOf(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// The Vireo's offline model and a shown stack.
struct Scene {
  Scene() {
    testing_support::registerServersForProcess({"VXRHCRVH__000Vav", "VXRHartTypes", "LoomcastLib",
                                                "VXRControls", "VXRAsynchronizer",
                                                "VXRHCRV56E50202"});
    library =
        std::make_unique<testing_support::LibraryComponentModel>("VXRHCRV56E50202.DDDataModel");
    model = library->model();
    form.Move(0, 0, 500 * 15, 400 * 15);
    form.Show();
    plat::RECT place{0, 0, 480, 380};
    plat::AddOptions options;
    options.place = &place;
    stack = plat::query<VXRControls::_VXRDisplayStack>(
        form.Controls().Add(VXRControls::kDisplayStackProgId, "Stack", options));
    form.Controls().Visible("Stack", true);
    pump();
  }
  // A menu with each entry's current object, as the kernel shows it.
  ComPtr<_CMenu> menu(std::string_view name) {
    VXRHartComps::IDDKernel* k = model->DDKernel().get();
    ComPtr<_CMenu> m = k->GetMenu(definitionOf(name, ddoKMenuDef).get());
    ComPtr<_CMenuItemList> entries = m->Items();
    for (std::int32_t i = 1; i <= entries->Count(); ++i) {
      ComPtr<_CMenuItem> entry = entries->Item(Variant(i));
      ComPtr<_CDefinition> d = entry->Definition();
      if (d->Kind() == ddoKVariableDef) entry->obj(k->GetVariable(d.get())->MakeObject().get());
      if (d->Kind() == ddoKMenuDef) entry->obj(k->GetMenu(d.get())->MakeObject().get());
      if (d->Kind() == ddoKMethodDef) entry->obj(k->GetMethod(d.get())->MakeObject().get());
    }
    return m;
  }
  // A menu of the first `count` variables of the worker database.
  ComPtr<_CMenu> variablesMenu(std::string_view name, std::int32_t count) {
    VXRHartComps::IDDWorkerDB* db = model->DDWorkerDB().get();
    VXRHartComps::IDDKernel* k = model->DDKernel().get();
    auto m = create<_CMenu>();
    m->Definition(definitionOf(name, ddoKMenuDef).get());
    ComPtr<_CMenuItemList> entries = m->Items();
    for (std::int32_t at = db->FindNextObject(1); at > 0 && entries->Count() < count;
         at = db->FindNextObject(at + 1)) {
      ComPtr<_CDefinition> d = db->Object(Variant(at))->ObjectDefinition();
      auto entry = create<_CMenuItem>();
      entry->Definition(d.get());
      entry->obj(k->GetVariable(d.get())->MakeObject().get());
      entries->Add(entry.get());
    }
    return m;
  }

  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  testing_support::ScopedManualClock clock{1000};
  std::unique_ptr<testing_support::LibraryComponentModel> library;
  ComPtr<VXRHartComps::IDDComponents> model;
  plat::Form form;
  ComPtr<VXRControls::_VXRDisplayStack> stack;
};

void ShowTheUploadMenuAgain(benchmark::State& state) {
  Scene scene;
  ComPtr<_CObject> upload = scene.menu("upload_variables_show")->MakeObject();
  std::int16_t flag = 0;
  tm::ShowDDObject(scene.stack.get(), upload.get(), nullptr, flag);
  for (auto _ : state) {
    tm::ShowDDObject(scene.stack.get(), upload.get(), nullptr, flag);
    pump();
  }
  state.counters["items"] = upload->MakeMenu()->Items()->Count();
}
BENCHMARK(ShowTheUploadMenuAgain)->Unit(benchmark::kMillisecond);

void ShowOneVariableOnThreePages(benchmark::State& state) {
  Scene scene;
  ComPtr<_CMenu> menu;
  for (const char* name : {"page_one", "page_two", "page_three"}) {
    menu = scene.variablesMenu(name, 150);
    tm::BuildMenuPage(scene.stack.get(), menu.get(), nullptr);
  }
  pump();
  ComPtr<_CObject> shown = menu->Items()->Item(Variant(75))->obj();
  shown->MakeVariable()->Available(true);
  std::int16_t flag = 0;
  for (auto _ : state) tm::ShowDDObject(scene.stack.get(), shown.get(), nullptr, flag);
  state.counters["items"] = 3 * menu->Items()->Count();
}
BENCHMARK(ShowOneVariableOnThreePages)->Unit(benchmark::kMicrosecond);

void UpdateAnUnchangedMenuPage(benchmark::State& state) {
  Scene scene;
  ComPtr<_CMenu> upload = scene.menu("upload_variables_show");
  tm::BuildMenuPage(scene.stack.get(), upload.get(), nullptr);
  pump();
  for (auto _ : state)
    benchmark::DoNotOptimize(tm::UpdateMenuPage(scene.stack.get(), upload.get(), nullptr));
}
BENCHMARK(UpdateAnUnchangedMenuPage)->Unit(benchmark::kMicrosecond);

// Enter on a value of the upload menu's page, as the page does it offline: the variable marked to
// be written, the edit ended (the kernel takes the value back and stores it, the menu is started
// again) and begun again, the item refreshed from the worker database.
void CommitAValueWithEnter(benchmark::State& state) {
  Scene scene;
  tools_tests::letTheUserEdit(scene.model->DDWorkerDB().get());
  ComPtr<VXRControls::_clsVXRParam> current;
  std::vector<std::string> shown;
  auto page = plat::makeObject<tools_tests::PageStandIn>(scene.stack.get(), current, shown);
  auto manager = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(scene.model->DDGUI().get());
  manager->RegisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(page.get()));
  scene.model->DDKernel()->StartMenu(definitionOf("upload_variables_show", ddoKMenuDef).get());
  pump();
  // The first value the user may change.
  auto display = plat::query<VXRControls::_VXRDisplay>(
      plat::getProperty(scene.stack->Pages(Variant(1)).get(), "Object").objectPtr());
  VXRControls::_clsVXRCollection* items = display->Items();
  std::int32_t index = 0;
  ComPtr<VXRControls::_clsVXRParam> item;
  for (std::int32_t i = 1; i <= items->Count() && !item; ++i) {
    auto param = plat::query<VXRControls::_clsVXRParam>(items->Item(Variant(i)));
    if (!param || (param->ParamState() & VXRControls::vxrStateReadOnly)) continue;
    ComPtr<_CObject> object = tm::objectIn(param->Tag());
    const enumDDVariableType kind = object->MakeVariable()->TypeInfo()->Kind();
    if (kind != ddvTFloat && kind != ddvTDouble) continue;
    item = param;
    index = i;
  }
  if (!item) {
    state.SkipWithError("no value to change on the page");
    return;
  }
  ComPtr<_CDefinition> definition = tm::objectIn(item->Tag())->ObjectDefinition();
  VXRHartComps::IDDWorkerDB* db = scene.model->DDWorkerDB().get();
  tm::StartEditing(scene.model.get(), current, scene.stack.get(), 1, index, page.get(), false);
  for (auto _ : state) {
    db->SetVariableToBeWritten(definition.get(), true);
    tm::objectIn(item->Tag())->MakeVariable()->ToBeWritten(true);
    tm::StopEditing(scene.model.get(), current, scene.stack.get(), page.get(), false);
    tm::StartEditing(scene.model.get(), current, scene.stack.get(), 1, index, page.get(), false);
    tm::RefreshItem(item.get(), db->ReadObject(definition.get()).get(), page.get(), true);
    shown.clear();
  }
  manager->UnregisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(page.get()));
  if (!page->errors.empty()) state.SkipWithError(page->errors.front().c_str());
  state.counters["items"] = items->Count();
}
BENCHMARK(CommitAValueWithEnter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
