#include "testing/doubles/scripted_gui_xml_model.h"

namespace testing_support {

namespace lib = CRVH__000GUIXMLREADERLib;
using plat::E_NOTIMPL;
using plat::HRESULT;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

std::string words(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) {
    out += ' ';
    out += p;
  }
  return out;
}

std::string number(std::int32_t n) { return std::to_string(n); }

// The answer of a member: the forced one, else the natural one.
HRESULT answerOf(const void* forced, HRESULT forcedResult, HRESULT natural) {
  return forced ? forcedResult : natural;
}

}  // namespace

Variant ScriptedGuiXmlModel::table(const std::vector<std::vector<Variant>>& rows) {
  std::size_t columns = 0;
  for (const auto& r : rows) columns = std::max(columns, r.size());
  Variant out = Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(rows.size()), 0,
                                static_cast<std::uint32_t>(columns));
  plat::SafeArray& a = out.arrayForWrite();
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      a.put(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c), rows[r][c]);
  return out;
}

void ScriptedGuiXmlModel::answer(std::string member, HRESULT result, std::string errorText) {
  forced_[std::move(member)] = Forced{result, std::move(errorText)};
}

const ScriptedGuiXmlModel::Forced* ScriptedGuiXmlModel::call(std::string member,
                                                             std::string arguments) {
  calls_.push_back(member + arguments);
  const auto it = forced_.find(member);
  return it == forced_.end() ? nullptr : &it->second;
}

HRESULT ScriptedGuiXmlModel::forcedResult(const Forced& f) {
  if (plat::failed(f.result))
    plat::setErrorInfo(
        plat::ComError(plat::numberFromHresult(f.result), "ScriptedGuiXmlModel", f.errorText));
  return f.result;
}

const ScriptedGuiXmlModel::Parameter* ScriptedGuiXmlModel::find(std::string_view id) const {
  const auto it = parameters.find(id);
  return it == parameters.end() ? nullptr : &it->second;
}

// Each member: a forced failure answers at once; otherwise the script fills the outputs and the
// forced result, if any, is the answer.
#define SCRIPTED_FAILURE(f)                                        \
  if ((f) && plat::failed((f)->result)) return forcedResult(*(f)); \
  const HRESULT forced = (f) ? (f)->result : S_OK

HRESULT ScriptedGuiXmlModel::GetLanguage(std::string* out) {
  const Forced* f = call("GetLanguage", {});
  SCRIPTED_FAILURE(f);
  if (out) *out = language;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::SetLanguage(std::string_view id) {
  const Forced* f = call("SetLanguage", words({id}));
  SCRIPTED_FAILURE(f);
  language = id;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetHelpFilePath(std::int32_t type, std::string* path,
                                             AnchorType* anchor) {
  const Forced* f = call("GetHelpFilePath", words({number(type)}));
  SCRIPTED_FAILURE(f);
  if (path) *path = helpFilePath;
  if (anchor) *anchor = anchorType;
  return answerOf(f, forced, helpFilePath.empty() ? S_FALSE : S_OK);
}

HRESULT ScriptedGuiXmlModel::GetParameterType(std::string_view id, ParType kind, VarType* type,
                                              HandlingType* handling) {
  const Forced* f = call("GetParameterType", words({id, number(kind)}));
  SCRIPTED_FAILURE(f);
  const Parameter* p = find(id);
  if (!p) return answerOf(f, forced, S_FALSE);
  if (type) *type = p->type;
  if (handling) *handling = p->handling;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetParameterInfo(std::string_view id, std::string_view labelRef,
                                              std::string_view legend, ParType kind,
                                              std::string* value, std::string* label,
                                              std::int32_t* conditional, std::string* tooltip,
                                              std::string* helpTopic, std::string* helpRef) {
  const Forced* f = call("GetParameterInfo", words({id, labelRef, legend, number(kind)}));
  SCRIPTED_FAILURE(f);
  const Parameter* p = find(id);
  if (!p) return answerOf(f, forced, S_FALSE);
  if (value) *value = p->value;
  if (label) *label = p->label;
  if (conditional) *conditional = p->conditionalLabel;
  if (tooltip) *tooltip = p->tooltip;
  if (helpTopic) *helpTopic = p->helpTopic;
  if (helpRef) *helpRef = p->helpRef;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetParameterDatatype(std::string_view id, ParType kind, VarType* type,
                                                  std::int32_t* size, std::int32_t* conditional,
                                                  std::string* storage, std::string* handling) {
  const Forced* f = call("GetParameterDatatype", words({id, number(kind)}));
  SCRIPTED_FAILURE(f);
  const Parameter* p = find(id);
  if (!p) return answerOf(f, forced, S_FALSE);
  if (type) *type = p->declaredType;
  if (size) *size = p->sizeInBit;
  if (conditional) *conditional = p->conditionalAttribute;
  if (storage) *storage = p->storage;
  if (handling) *handling = p->handlingText;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetParameterFormat(std::string_view id, ParType kind,
                                                std::string* format, std::string* alignment,
                                                DisplayCondition* condition, std::string* style,
                                                std::int32_t* conditionalFormat) {
  const Forced* f = call("GetParameterFormat", words({id, number(kind)}));
  SCRIPTED_FAILURE(f);
  const Parameter* p = find(id);
  if (!p) return answerOf(f, forced, S_FALSE);
  if (format) *format = p->format;
  if (alignment) *alignment = p->alignment;
  if (condition) *condition = p->displayCondition;
  if (style) *style = p->style;
  if (conditionalFormat) *conditionalFormat = p->conditionalFormat;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetParameterEnumItems(std::string_view id, ParType kind,
                                                   Variant* items) {
  const Forced* f = call("GetParameterEnumItems", words({id, number(kind)}));
  SCRIPTED_FAILURE(f);
  const Parameter* p = find(id);
  if (!p || p->enumItems.isEmpty()) return answerOf(f, forced, S_FALSE);
  if (items) *items = p->enumItems;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetConditionalLabelData(std::string_view id, Variant* labels) {
  const Forced* f = call("GetConditionalLabelData", words({id}));
  SCRIPTED_FAILURE(f);
  const Parameter* p = find(id);
  if (!p || p->conditionalLabels.isEmpty()) return answerOf(f, forced, S_FALSE);
  if (labels) *labels = p->conditionalLabels;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetSDKInitHelp(std::string* application, std::string* parameter) {
  const Forced* f = call("GetSDKInitHelp", {});
  SCRIPTED_FAILURE(f);
  if (!sdkInitHelp) return answerOf(f, forced, S_FALSE);
  if (application) *application = sdkInitHelp->first;
  if (parameter) *parameter = sdkInitHelp->second;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetGuiLabel(std::string_view id, std::string* text) {
  const Forced* f = call("GetGuiLabel", words({id}));
  SCRIPTED_FAILURE(f);
  const auto it = guiLabels.find(id);
  if (it == guiLabels.end()) return answerOf(f, forced, S_FALSE);
  if (text) *text = it->second;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetModuleFeature(std::string_view module, std::string_view name,
                                              std::string* value) {
  const Forced* f = call("GetModuleFeature", words({module, name}));
  SCRIPTED_FAILURE(f);
  const auto it = moduleFeatures.find(std::string(module) + "|" + std::string(name));
  if (it == moduleFeatures.end()) return answerOf(f, forced, S_FALSE);
  if (value) *value = it->second;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetLogo(lib::LogoType type, Variant* out) {
  const Forced* f = call("GetLogo", words({number(type)}));
  SCRIPTED_FAILURE(f);
  const auto it = logos.find(type);
  if (it == logos.end()) return answerOf(f, forced, S_FALSE);
  if (out) {
    Variant list =
        Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(it->second.size()));
    plat::SafeArray& a = list.arrayForWrite();
    for (std::size_t i = 0; i < it->second.size(); ++i)
      a.put(static_cast<std::int32_t>(i), Variant(it->second[i]));
    *out = std::move(list);
  }
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetHeaderVarRef(lib::Mode mode, std::string_view mapping,
                                             std::string* parameter, ParType* origin,
                                             std::string* labelRef, std::string* statusId,
                                             lib::HeaderVarType* type) {
  const Forced* f = call("GetHeaderVarRef", words({number(mode), mapping}));
  SCRIPTED_FAILURE(f);
  const auto it = headerEntries.find(headerKey(mode, mapping));
  if (it == headerEntries.end()) return answerOf(f, forced, S_FALSE);
  const HeaderEntry& e = it->second;
  if (parameter) *parameter = e.parameter;
  if (origin) *origin = e.origin;
  if (labelRef) *labelRef = e.labelRef;
  if (statusId) *statusId = e.statusId;
  if (type) *type = e.type;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetParameterRef(std::string_view id, ParType kind, std::string* out) {
  const Forced* f = call("GetParameterRef", words({id, number(kind)}));
  SCRIPTED_FAILURE(f);
  const auto it = parameterRefs.find(id);
  if (it == parameterRefs.end()) return answerOf(f, forced, S_FALSE);
  if (out) *out = it->second;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetHeaderCtrlInfo(lib::Mode mode, std::string_view mapping,
                                               std::string* id, std::string* progId,
                                               std::string* init, std::int32_t* width,
                                               std::int32_t* height) {
  const Forced* f = call("GetHeaderCtrlInfo", words({number(mode), mapping}));
  SCRIPTED_FAILURE(f);
  const auto it = headerControls.find(headerKey(mode, mapping));
  if (it == headerControls.end()) return answerOf(f, forced, S_FALSE);
  const HeaderControlEntry& e = it->second;
  if (id) *id = e.id;
  if (progId) *progId = e.progId;
  if (init) *init = e.init;
  if (width) *width = e.width;
  if (height) *height = e.height;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetMenuItems(std::string_view module, std::string_view menu,
                                          Variant* items) {
  const Forced* f = call("GetMenuItems", words({module, menu}));
  SCRIPTED_FAILURE(f);
  if (menuItems.isEmpty()) return answerOf(f, forced, E_NOTIMPL);
  if (items) *items = menuItems;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetDisplayItems(std::string_view module, std::string_view display,
                                             std::string* imagePath, Variant* items,
                                             std::int32_t* rwro) {
  const Forced* f = call("GetDisplayItems", words({module, display}));
  SCRIPTED_FAILURE(f);
  if (!page) return answerOf(f, forced, E_NOTIMPL);
  if (imagePath) *imagePath = page->imagePath;
  if (items) *items = page->items;
  if (rwro) *rwro = page->rwroConditions;
  return answerOf(f, forced, S_OK);
}

HRESULT ScriptedGuiXmlModel::GetItemInfo(std::string_view module, std::string_view menu,
                                         std::string_view item, std::string*, std::int32_t*,
                                         std::int32_t*, std::string*, lib::ItemType* type) {
  const Forced* f = call("GetItemInfo", words({module, menu, item}));
  SCRIPTED_FAILURE(f);
  const auto it = itemTypes.find(item);
  if (it == itemTypes.end()) return answerOf(f, forced, S_FALSE);
  if (type) *type = it->second;
  return answerOf(f, forced, S_OK);
}

#undef SCRIPTED_FAILURE

HRESULT ScriptedGuiXmlModel::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IGuiXmlModel::iid ? S_OK : S_FALSE;
}

HRESULT ScriptedGuiXmlModel::Initialize(std::string_view, std::string_view, std::string_view,
                                        std::string_view, std::int32_t, std::int32_t) {
  return initializeAnswer.value_or(E_NOTIMPL);
}
HRESULT ScriptedGuiXmlModel::GetSupportedLanguages(Variant*) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::GetTabModules(std::int32_t isTab, Variant* rows) {
  if (tabModules.empty()) return E_NOTIMPL;
  const auto it = tabModules.find(isTab);
  if (it == tabModules.end()) return S_FALSE;
  if (rows) *rows = it->second;
  return S_OK;
}
HRESULT ScriptedGuiXmlModel::GetModuleIcon(std::string_view, std::string*) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::GetModuleRootMenus(std::string_view, Variant*) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::GetModuleTreeIconList(std::string_view, std::string*) {
  return E_NOTIMPL;
}
HRESULT ScriptedGuiXmlModel::GetModuleInfo(std::string_view module, std::string* name, std::string*,
                                           std::string*, std::string*) {
  const Forced* f = call("GetModuleInfo", words({module}));
  if (f && plat::failed(f->result)) return forcedResult(*f);
  const HRESULT forced = f ? f->result : S_OK;
  if (!modules.count(module)) return answerOf(f, forced, S_FALSE);
  if (name) *name = std::string(module);
  return answerOf(f, forced, S_OK);
}
HRESULT ScriptedGuiXmlModel::GetExternModulePath(std::string_view, std::string*) {
  return E_NOTIMPL;
}
HRESULT ScriptedGuiXmlModel::GetDisplayInfo(std::string_view, std::string_view, std::string*,
                                            lib::DisplayType*, std::string*) {
  return E_NOTIMPL;
}
HRESULT ScriptedGuiXmlModel::GetDisplayButtonNav(std::string_view, std::string_view, std::string*,
                                                 std::string*, std::string*, std::string*,
                                                 std::string*) {
  return E_NOTIMPL;
}
HRESULT ScriptedGuiXmlModel::GetMetaVarRef(Variant*) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::GetMenubarItems(Variant* rows) {
  const Forced* f = call("GetMenubarItems", {});
  if (f && plat::failed(f->result)) return forcedResult(*f);
  const HRESULT forced = f ? f->result : S_OK;
  if (!menubarItems) return E_NOTIMPL;
  if (rows) *rows = *menubarItems;
  return answerOf(f, forced, S_OK);
}
HRESULT ScriptedGuiXmlModel::GetExternModule(std::string_view, std::string*, std::string*,
                                             std::string*) {
  return E_NOTIMPL;
}
HRESULT ScriptedGuiXmlModel::GetModulebarItems(std::string_view module, Variant* rows) {
  const Forced* f = call("GetModulebarItems", words({module}));
  if (f && plat::failed(f->result)) return forcedResult(*f);
  const HRESULT forced = f ? f->result : S_OK;
  const auto it = modulebarItems.find(module);
  if (it == modulebarItems.end()) return E_NOTIMPL;
  if (rows) *rows = it->second;
  return answerOf(f, forced, S_OK);
}
HRESULT ScriptedGuiXmlModel::GetToolbarItems(Variant*) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::GetToolbarIconsList(std::string*) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::OnLanguageIDChange(std::string_view, std::int32_t) {
  return E_NOTIMPL;
}
HRESULT ScriptedGuiXmlModel::GetFunctionIdIsOnline(std::int32_t*) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::GetHeaderRefs(std::string_view module, std::string* offline,
                                           std::string* online) {
  if (headerRefs.empty()) return E_NOTIMPL;
  const auto it = headerRefs.find(module);
  if (it == headerRefs.end()) return S_FALSE;
  if (offline) *offline = it->second.first;
  if (online) *online = it->second.second;
  return S_OK;
}
HRESULT ScriptedGuiXmlModel::SetSDKInitialization(std::string_view) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::GetSDKInitialization(std::string*) { return E_NOTIMPL; }
HRESULT ScriptedGuiXmlModel::ParseInitString(std::string_view, std::string*) { return E_NOTIMPL; }

}  // namespace testing_support
