// What the module's procedures share.
#include "stdctrl/tools/shared_tools.h"

#include <vector>

#include "platform/automation/locale.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "stdctrl/support/ctrl_strings.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

VXRHCRVH__000Vav::_Tools* sharedTools() {
  thread_local plat::ComPtr<VXRHCRVH__000Vav::_Tools> tools;
  if (!tools) tools = plat::createObject<VXRHCRVH__000Vav::_Tools>(VXRHCRVH__000Vav::kToolsProgId);
  return tools.get();
}

std::string currentLanguageCode() { return StdCodeCtlCompat::LanguageKey(); }

std::string controlLibraryString(std::int32_t id) { return std::string(findCtrlString(id)); }

std::string standardText(std::int32_t id) {
  // The library's standard strings are fixed: each one's text in a language is kept for the
  // thread (every refresh of a parameter item asks one for its state tooltip).
  struct Kept {
    std::int32_t id;
    std::uint32_t codePage;  // the Russian texts' single-byte form depends on it
    std::string language, text;
  };
  constexpr std::size_t kMostKept = 64;
  thread_local std::vector<Kept> kept;
  const std::string& language = StdCodeCtlCompat::LanguageKey();
  const std::uint32_t codePage = plat::Locale::current().ansiCodePage;
  for (const Kept& k : kept)
    if (k.id == id && k.codePage == codePage && k.language == language) return k.text;
  std::string text = GetLangText(sharedTools()->AccessStandardString(id).toText());
  if (kept.size() == kMostKept) kept.clear();
  kept.push_back({id, codePage, language, text});
  return text;
}

std::string displayText(std::string_view ddText) {
  std::string text = GetLangText(ddText);
  return sharedTools()->FilterCtrlChars(text);
}

plat::ComPtr<VXRHartTypes::_CType> typeOf(VXRHartTypes::_CVariable* variable) {
  plat::ComPtr<VXRHartTypes::_CType> type = variable->TypeInfo();
  if (!type) plat::raiseError(plat::rt::ObjectNotSet, "ToolsModule", "The variable has no type");
  return type;
}

plat::ComPtr<VXRHartTypes::_CObject> objectIn(const plat::Variant& v) {
  return plat::query<VXRHartTypes::_CObject>(v.deref().objectPtr());
}

plat::ComPtr<plat::Unknown> controlOf(plat::IDispatch* extender) {
  return plat::getProperty(extender, "Object").object();
}

bool isVisible(plat::IDispatch* extender) {
  return plat::getProperty(extender, "Visible").toBool();
}

void setVisible(plat::IDispatch* extender, bool on) {
  plat::putProperty(extender, "Visible", plat::Variant(on));
}

plat::ComPtr<VXRControls::_VXRDisplay> pageOf(plat::IDispatch* extender) {
  return plat::query<VXRControls::_VXRDisplay>(plat::getProperty(extender, "Parent").objectPtr());
}

plat::ComPtr<VXRControls::_VXRDisplay> pageAt(VXRControls::_VXRDisplayStack* stack,
                                              std::int32_t index) {
  auto page = plat::query<VXRControls::_VXRDisplay>(
      controlOf(required(stack->Pages(plat::Variant(index))).get()).get());
  if (!page) plat::raiseError(plat::rt::ObjectNotSet, "ToolsModule", "No page at that index");
  return page;
}

PageShows::PageShows(VXRControls::_VXRDisplay* page) {
  const plat::Variant extra = page->ExtraData();
  plat::Unknown* shown = extra.deref().objectPtr();
  if (auto m = plat::query<VXRHartTypes::_CMenu>(shown)) {
    if (m->Definition()->Kind() == VXRHartTypes::ddoKMenuDef) menu = m;
  } else if (auto e = plat::query<VXRHartTypes::_CEditDisplay>(shown)) {
    if (e->Definition()->Kind() == VXRHartTypes::ddoKEditDisplayDef) editDisplay = e;
  }
}

plat::ComPtr<VXRHartTypes::_CObject> PageShows::object() const {
  if (menu) return menu->MakeObject();
  return required(editDisplay)->MakeObject();
}

plat::ComPtr<VXRHartTypes::_CDefinition> PageShows::definition() const {
  if (menu) return menu->Definition();
  return required(editDisplay)->Definition();
}

PageItem::PageItem(plat::Unknown* entry)
    : param(plat::query<VXRControls::_clsVXRParam>(entry)),
      action(param ? nullptr : plat::query<VXRControls::_clsVXRAction>(entry)) {}

plat::Variant PageItem::Tag() const {
  if (param) return param->Tag();
  return action ? action->Tag() : plat::Variant();
}

void PageItem::Tag(const plat::Variant& tag) const {
  if (param)
    param->Tag(tag);
  else if (action)
    action->Tag(tag);
}

plat::ComPtr<plat::IDispatch> PageItem::Control() const {
  if (param) return param->Control();
  return action ? action->Control() : nullptr;
}

plat::ComPtr<GuiManager> guiManagerOf(VXRHartComps::IDDComponents* model) {
  return plat::query<GuiManager>(model->DDGUI().get());
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
