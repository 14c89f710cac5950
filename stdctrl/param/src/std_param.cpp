// The standard parameter page: its life, its members for the container, the GUI manager and the
// kernel, and the services it asks of its container.
#include "stdctrl/param/src/std_param.h"

#include <optional>

#include "ddtypes/variable_look.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl {

using plat::ComPtr;
using plat::Variant;
using VXRControls::_VXRDisplay;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDDTMGUI;
using VXRHartComps::IDDKernel;
using VXRHCRVH__000Vav::IGuiContainer;
namespace ddt = VXRHartTypes;

namespace {

constexpr std::int32_t kCyrillicCharset = 204;

ComPtr<ddt::_CDefinition> menuDefinition(std::string_view name) {
  auto definition = ddt::create<ddt::_CDefinition>();
  definition->Initialize(name, ddt::ddoKMenuDef);
  return definition;
}

}  // namespace

plat::ClassEntry stdParamClassEntry() {
  return plat::classEntry<ctrlStdParam, _ctrlStdParam>("ctrlStdParam", kStdParamProgId);
}

ctrlStdParam::ctrlStdParam() = default;

ctrlStdParam::~ctrlStdParam() {
  stackExtender_ = nullptr;
  stack_ = nullptr;
  currentItem_ = nullptr;
  lastShownMenu_ = nullptr;
}

plat::HRESULT ctrlStdParam::QueryInterface(const plat::Iid& iid, void** out) {
  if (!out) return plat::E_POINTER;
  *out = nullptr;
  using plat::detail::castTo;
  if (iid != plat::Unknown::iid &&
      (castTo<_ctrlStdParam>(static_cast<_ctrlStdParam*>(this), iid, out) ||
       castTo<VXRHCRVH__000Vav::IGuiCtrl>(static_cast<VXRHCRVH__000Vav::IGuiCtrl*>(this), iid,
                                          out) ||
       castTo<VXRHCRVH__000Vav::IGuiCtrl2>(static_cast<VXRHCRVH__000Vav::IGuiCtrl2*>(this), iid,
                                           out) ||
       castTo<IDDDTMGUI>(static_cast<IDDDTMGUI*>(this), iid, out) ||
       castTo<VXRHartComps::IDDDTMGUIUpdateControl>(
           static_cast<VXRHartComps::IDDDTMGUIUpdateControl*>(this), iid, out))) {
    AddRef();
    return plat::S_OK;
  }
  return plat::UserControl::QueryInterface(iid, out);
}

// ---- life ----------------------------------------------------------------------------------

void ctrlStdParam::UserControl_InitProperties() {
  addStack();
  enabled_ = plat::UserControl::Enabled();
}

void ctrlStdParam::UserControl_ReadProperties(plat::ControlPropertyBag&) { addStack(); }

void ctrlStdParam::addStack() {
  plat::ControlHost& host = Controls();
  stack_ = plat::query<VXRControls::_VXRDisplayStack>(
      host.Add(VXRControls::kDisplayStackProgId, kStackObjName));
  stackExtender_ = host.Extender(kStackObjName);
  host.Visible(kStackObjName, true);
  connectStackEvents();
  UserControl_Resize();
}

void ctrlStdParam::UserControl_Resize() {
  if (!stack_) return;
  Controls().Move(kStackObjName, 0, 0, ScaleWidth(), ScaleHeight());
}

// ---- the container's services --------------------------------------------------------------

ComPtr<IGuiContainer> ctrlStdParam::container() const {
  return plat::query<IGuiContainer>(plat::UserControl::Parent().objectPtr());
}

ComPtr<IDDComponents> ctrlStdParam::model(bool synchronous) const {
  ComPtr<IGuiContainer> c = container();
  return c ? c->GetComponentModel(synchronous) : nullptr;
}

void ctrlStdParam::activeControl(plat::Unknown* control) const {
  if (auto c = plat::query<_ctrlGUIContainer>(plat::UserControl::Parent().objectPtr()))
    c->ActiveCtrl(control);
}

void ctrlStdParam::notifyObservedDataChange() {
  ComPtr<VXRHCRVH__000Vav::IGuiManager> manager;
  plat::ignoreErrors([&] {
    if (auto gui = plat::query<IDDDTMGUI>(plat::UserControl::Parent().objectPtr()))
      if (ComPtr<IDDComponents> components = gui->ComponentModel())
        manager = plat::query<VXRHCRVH__000Vav::IGuiManager>(components->DDGUI().get());
  });
  if (manager) plat::ignoreErrors([&] { manager->ObservedDataChangeEvent(); });
}

void ctrlStdParam::stopAllEditing() {
  auto gui = plat::query<IDDDTMGUI>(plat::UserControl::Parent().objectPtr());
  if (!gui) return;
  ComPtr<IDDComponents> components = gui->ComponentModel();
  if (!components) return;
  if (ComPtr<IDDDTMGUI> manager = components->DDGUI()) manager->StopCurrentEditing();
}

std::int32_t ctrlStdParam::pageCount() const { return stack_ ? stack_->Count() : 0; }

ComPtr<_VXRDisplay> ctrlStdParam::page(std::int32_t index) const {
  return plat::query<_VXRDisplay>(ToolsModule::controlOf(stack_->Pages(Variant(index)).get()));
}

ComPtr<plat::Unknown> ctrlStdParam::itemAt(std::int32_t pageIndex, std::int32_t itemIndex) const {
  return page(pageIndex)->Items()->Item(Variant(itemIndex));
}

void ctrlStdParam::closePagesFrom(std::int32_t pageIndex) { stack_->ActivatePage(pageIndex); }

// ---- IGuiCtrl ------------------------------------------------------------------------------

void ctrlStdParam::SetStartMenu(std::string_view vNewValue) {
  ComPtr<ddt::_CDefinition> definition = menuDefinition(vNewValue);
  {
    ComPtr<ddt::_CObject> found;
    ComPtr<IDDComponents> components = model();
    if (components)
      plat::ignoreErrors([&] { found = components->DDWorkerDB()->ReadObject(definition.get()); });
    if (!found)
      plat::raiseError(plat::E_NOTIMPL, "OCX", "DD-Object " + definition->Name() + " not found");
  }
  if (vNewValue != startMenuName_ || pageCount() == 0) {
    startMenuName_ = std::string(vNewValue);
    closePagesFrom(0);
  }
}

std::string ctrlStdParam::Title() {
  if (pageCount() > 0) return page(1)->Title();
  ComPtr<IDDComponents> components = model();
  if (!components) return {};
  enteredMenuName_ = startMenuName_;
  std::optional<std::string> title;
  plat::ignoreErrors([&] {
    ComPtr<IDDKernel> kernel = components->DDKernelExtension();
    if (ComPtr<ddt::_CMenu> menu =
            kernel ? kernel->GetMenu(menuDefinition(startMenuName_).get()) : nullptr)
      title = ToolsModule::GetLangText(menu->Label(), "");
  });
  return title ? *title : "\"" + startMenuName_ + "\"";
}

void ctrlStdParam::Title(std::string_view) { plat::raiseError(plat::E_NOTIMPL); }

void ctrlStdParam::Enabled(bool v) {
  if (ctrlGUIContainer::activeLoops() < 1)
    plat::UserControl::Enabled(v);
  else if (v && !plat::UserControl::Enabled())
    plat::UserControl::Enabled(true);
  enabled_ = v;
}

void ctrlStdParam::CollectRefreshData(ddt::_CDefinitionSet* DynData) {
  if (!isOnline_ || !ToolsModule::isVisible(Extender().get()) || pageCount() < 1) return;
  for (const ComPtr<plat::Unknown>& entry : page(pageCount())->Items()->NewEnum()) {
    ComPtr<ddt::_CObject> bound = ToolsModule::objectIn(ToolsModule::PageItem(entry.get()).Tag());
    // The kind is read on the item's own object; the flags as a copy would answer them (reading
    // the availability may change it), looked at in place without the copy.
    if (!bound || bound->ObjectDefinition()->Kind() != ddt::ddoKVariableDef) continue;
    ddt::DDVariableLook look;
    ComPtr<ddt::IDDVariableLook> lookAt = plat::query<ddt::IDDVariableLook>(bound.get());
    if (!lookAt || !lookAt->LookAtVariable(look)) continue;
    if (!look.available && look.validity && !look.local && look.readable)
      DynData->Insert(lookAt->CopyOfVariableDefinition().get());
  }
}

void ctrlStdParam::CollectObservedData(ddt::_CDefinitionSet* ObsData) {
  if (!isOnline_ || !ToolsModule::isVisible(Extender().get()) || pageCount() < 1) return;
  VXRControls::_clsVXRCollection* items = nullptr;
  plat::ignoreErrors([&] { items = page(pageCount())->Items(); });
  if (!items) return;
  const std::int32_t count = items->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<ddt::_CObject> copy;
    plat::ignoreErrors([&] {
      copy = ToolsModule::objectIn(ToolsModule::PageItem(items->Item(Variant(i)).get()).Tag())
                 ->GetCopy();
    });
    if (copy) ObsData->Insert(copy->ObjectDefinition().get());
  }
}

bool ctrlStdParam::QueryClose() {
  StopCurrentEditing();
  closePagesFrom(0);
  return false;
}

void ctrlStdParam::RefreshAllData() {
  closePagesFrom(0);
  if (startMenuName_.empty()) return;
  if (pageCount() > 0) closePagesFrom(0);
  ComPtr<ddt::_CDefinition> definition = menuDefinition(startMenuName_);
  ComPtr<IDDComponents> components = model();
  if (!components) return;
  ComPtr<IDDKernel> kernel = components->DDKernelExtension();
  enteredMenuName_ = definition->Name();
  ToolsModule::StartMenu(kernel.get(), definition.get(), isOnline_);
}

// ---- IDDDTMGUI -----------------------------------------------------------------------------

void ctrlStdParam::ComponentModel(IDDComponents* v) {
  if (!v) return;
  plat::ignoreErrors([&] {
    if (auto update = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(v->DDGUI().get()))
      lockUpdate_ = update->LockUpdate();
  });
}

void ctrlStdParam::LanguageID(std::string_view v) {
  const std::int32_t charset = v == "ru" ? kCyrillicCharset : 0;
  plat::FontSpec font = plat::UserControl::Font();
  font.charset = static_cast<std::uint8_t>(charset);
  plat::UserControl::Font(font);
  if (!stack_) return;
  ComPtr<plat::IFontObject> stackFont = stack_->Font();
  stackFont->Charset(charset);
  stack_->Font(stackFont.get());
}

std::string ctrlStdParam::LanguageID() { plat::raiseError(plat::E_NOTIMPL); }

void ctrlStdParam::ShowObject(ddt::_CObject* DDObject) {
  if (lockUpdate_) return;
  ComPtr<ddt::_CDefinition> definition = DDObject->ObjectDefinition();
  const ddt::enumDDObjectKind kind = definition->Kind();
  std::int16_t noForce = 0;
  if (kind != ddt::ddoKMenuDef && kind != ddt::ddoKEditDisplayDef) {
    ToolsModule::ShowDDObject(stack_.get(), DDObject, self(), noForce);
    return;
  }
  if (kind == ddt::ddoKMenuDef) lastShownMenu_ = definition;
  if (definition->Name() == enteredMenuName_) {
    ToolsModule::ShowDDObject(stack_.get(), DDObject, self(), noForce);
    enteredMenuName_.clear();
    notifyObservedDataChange();
    return;
  }
  // A menu the page did not ask for updates the top page where it shows that menu; an edit
  // display the page did not ask for is not the page's to show.
  if (kind == ddt::ddoKMenuDef &&
      ToolsModule::UpdateMenuPage(stack_.get(), DDObject->MakeMenu().get(), self()))
    notifyObservedDataChange();
}

void ctrlStdParam::HideObject(ddt::_CObject* DDObject) {
  if (lockUpdate_) return;
  ToolsModule::HideObjectItems(stack_.get(), DDObject);
}

void ctrlStdParam::ObjectError(ddt::_CObject*, std::int32_t) { plat::raiseError(plat::E_NOTIMPL); }

void ctrlStdParam::ResponseCodeError(std::span<const std::uint8_t>, ddt::_CTransactionDef*) {
  plat::raiseError(plat::E_NOTIMPL);
}

void ctrlStdParam::EvaluationError(std::string_view) { plat::raiseError(plat::E_NOTIMPL); }

Variant ctrlStdParam::GetObjectValue(ddt::_CObject* DDObject) {
  return ToolsModule::GetObjectValue(currentItem_.get(), DDObject);
}

VXRHartComps::enumDDBuiltinResponses ctrlStdParam::ShowUserMessage(
    std::int32_t&, VXRHartComps::enumDDMessageIcon, std::string_view, std::string_view,
    std::string_view, std::int32_t, ddt::_CVariable*) {
  plat::raiseError(plat::E_NOTIMPL);
}

void ctrlStdParam::HideUserMessage(std::int32_t) { plat::raiseError(plat::E_NOTIMPL); }

void ctrlStdParam::StopCurrentEditing() {
  if (!currentItem_) return;
  ComPtr<IDDComponents> components;
  plat::ignoreErrors([&] { components = model(); });
  if (!components) {
    plat::ignoreErrors([&] { plat::callByName(currentItem_->Control().get(), "SetFocus"); });
    return;
  }
  activeControl(nullptr);
  ToolsModule::StopEditing(components.get(), currentItem_, stack_.get(), self(),
                           synchronousMode_ && isOnline_);
}

}  // namespace VXRHCRVH__000Ctrl
