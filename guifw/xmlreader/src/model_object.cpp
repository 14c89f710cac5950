// IGuiXmlModel's answers: arguments to the model's searches and what they found to the
// outputs, lists and tables. Every member answers S_OK or S_FALSE and raises nothing.
#include "guifw/xmlreader/src/model_object.h"

#include <array>

namespace CRVH__000GuiXmlReader {
namespace {

using plat::S_FALSE;
using plat::S_OK;

// Runs a member's body; a failure it raises is answered S_FALSE.
template <class Body>
HRESULT answer(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return S_FALSE;
  }
}

HRESULT okIf(bool found) { return found ? S_OK : S_FALSE; }

// A list (one dimension) or a table (rows in dimension 1) of Variants, lower bounds 0, built
// element by element.
plat::Variant listOf(const std::vector<std::string>& items) {
  plat::Variant v =
      plat::Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(items.size()));
  plat::SafeArray& a = v.arrayForWrite();
  for (std::size_t i = 0; i < items.size(); ++i)
    a.put(static_cast<std::int32_t>(i), plat::Variant(items[i]));
  return v;
}

class Table {
 public:
  Table(std::size_t rows, std::uint32_t columns)
      : v_(plat::Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(rows), 0,
                                 columns)) {}
  void put(std::size_t row, std::int32_t column, const plat::Variant& value) {
    try {
      v_.arrayForWrite().put(static_cast<std::int32_t>(row), column, value);
    } catch (...) {
      complete_ = false;
    }
  }
  // Hands the table to the output: S_OK when every element was stored.
  HRESULT into(plat::Variant* out) {
    *out = std::move(v_);
    return complete_ ? S_OK : S_FALSE;
  }

 private:
  plat::Variant v_;
  bool complete_ = true;
};

// A table of `rows` rows into the output, row r holding the first `columns` Variants rowOf(r)
// gives.
template <class RowOf>
HRESULT rowsInto(std::size_t rows, std::uint32_t columns, plat::Variant* out, RowOf&& rowOf) {
  Table t(rows, columns);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto row = rowOf(r);
    for (std::uint32_t c = 0; c < columns; ++c) t.put(r, static_cast<std::int32_t>(c), row[c]);
  }
  return t.into(out);
}

// A menu-bar entry's row: caption, kind, action, target, and for an enumeration entry its DD
// menu and variable (a module's bar answers the first four).
std::array<plat::Variant, 6> menubarRow(const MenubarEntry& e) {
  const bool isEnum = e.action == kENUM;
  return {plat::Variant(e.label()),
          plat::Variant(static_cast<std::int32_t>(e.kind)),
          plat::Variant(static_cast<std::int32_t>(e.action)),
          plat::Variant(e.target),
          plat::Variant(isEnum ? e.ddMenuId : std::string()),
          plat::Variant(isEnum ? e.variableId : std::string())};
}

}  // namespace

HRESULT GuiXmlModel::Initialize(std::string_view bstrDirectory, std::string_view bstrXMLFile,
                                std::string_view bstrXMLLocalizedFile, std::string_view bstrLangID,
                                std::int32_t lFunctionID, std::int32_t lWndProgress) {
  return answer([&] {
    return model_.initialize(bstrDirectory, bstrXMLFile, bstrXMLLocalizedFile, bstrLangID,
                             lFunctionID, static_cast<plat::HWND>(lWndProgress));
  });
}

HRESULT GuiXmlModel::GetLanguage(std::string* out) {
  return answer([&] {
    if (!out) return S_FALSE;
    *out = model_.language;
    return S_OK;
  });
}

HRESULT GuiXmlModel::SetLanguage(std::string_view id) {
  return answer([&] {
    if (model_.language != id) model_.language = std::string(id);
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetSupportedLanguages(plat::Variant* out) {
  return answer([&] {
    std::map<std::string, std::string, Utf16Less> languages;
    if (!out || model_.supportedLanguages(languages) != 0 || languages.empty()) return S_FALSE;
    Table t(languages.size(), 2);
    std::size_t r = 0;
    for (const auto& [code, label] : languages) {
      t.put(r, 0, plat::Variant(code));
      t.put(r++, 1, plat::Variant(label));
    }
    return t.into(out);
  });
}

HRESULT GuiXmlModel::GetHelpFilePath(std::int32_t type, std::string* path, AnchorType* anchor) {
  return answer([&] {
    if (!path || !anchor) return S_FALSE;
    return model_.helpFilePath(type, *path, *anchor);
  });
}

HRESULT GuiXmlModel::GetTabModules(std::int32_t isTab, plat::Variant* out) {
  return answer([&] {
    std::vector<std::string> ids;
    if (!out || model_.tabModules(isTab != 0, ids) != 0 || ids.empty()) return S_FALSE;
    Table t(ids.size(), 2);
    for (std::size_t r = 0; r < ids.size(); ++r) {
      t.put(r, 0, plat::Variant(ids[r]));
      const ModuleDecl* first = model_.firstModule(ids[r]);
      t.put(r, 1, plat::Variant(static_cast<std::int32_t>(first ? first->integration : kNONE)));
    }
    return t.into(out);
  });
}

HRESULT GuiXmlModel::GetModuleIcon(std::string_view id, std::string* out) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(id);
    if (!m || !out) return S_FALSE;
    out->clear();
    if (m->icon.empty()) return S_FALSE;
    *out = model_.inDataDirectory(m->icon);
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetModuleRootMenus(std::string_view id, plat::Variant* out) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(id);
    if (!m || !out || m->rootMenu.entries.empty()) return S_FALSE;
    std::vector<std::string> refs;
    for (const MenuEntry& e : m->rootMenu.entries) refs.push_back(e.reference);
    *out = listOf(refs);
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetModuleTreeIconList(std::string_view id, std::string* out) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(id);
    if (!m || !out || m->treeIconList.empty()) return S_FALSE;
    *out = model_.inDataDirectory(m->treeIconList);
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetModuleInfo(std::string_view id, std::string* name, std::string* icon,
                                   std::string* treeIcons, std::string* helpFile) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(id);
    if (!m || !name || !icon || !treeIcons || !helpFile) return S_FALSE;
    *name = m->label();
    *icon = m->icon.empty() ? std::string() : model_.inDataDirectory(m->icon);
    *treeIcons = m->treeIconList.empty() ? std::string() : model_.inDataDirectory(m->treeIconList);
    *helpFile = m->helpFile;
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetExternModulePath(std::string_view id, std::string* out) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(id);
    if (!m || !out || m->externModule.empty()) return S_FALSE;
    *out = model_.inDataDirectory(m->externModule);
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetMenuItems(std::string_view moduleId, std::string_view menuId,
                                  plat::Variant* out) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(moduleId);
    const MenuDecl* menu = m ? m->firstMenu(menuId) : nullptr;
    if (!menu || !out || menu->entries.empty()) return S_FALSE;
    Table t(menu->entries.size(), 2);
    for (std::size_t r = 0; r < menu->entries.size(); ++r) {
      t.put(r, 0, plat::Variant(menu->entries[r].reference));
      t.put(r, 1, plat::Variant(menu->entries[r].displayRef));
    }
    return t.into(out);
  });
}

HRESULT GuiXmlModel::GetDisplayItems(std::string_view moduleId, std::string_view pageId,
                                     std::string* imagePath, plat::Variant* out,
                                     std::int32_t* rwroCond) {
  return answer([&] {
    if (!imagePath || !out || !rwroCond) return S_FALSE;
    imagePath->clear();  // no element of a description fills a page's image
    const PardisDecl* page = model_.anyModulesPage(moduleId, pageId);
    if (!page) return S_FALSE;
    *rwroCond = page->rwroCond ? 1 : 0;
    if (page->items.empty()) return S_FALSE;
    return rowsInto(page->items.size(), 15, out, [&](std::size_t r) {
      const DisplayItem& i = page->items[r];
      return std::array<plat::Variant, 15>{
          plat::Variant(i.reference),
          plat::Variant(i.labelRef),
          plat::Variant(i.legend),
          plat::Variant(static_cast<std::int32_t>(i.displayCondition)),
          plat::Variant(i.alignment),
          plat::Variant(i.format),
          plat::Variant(static_cast<std::int32_t>(i.kind)),
          plat::Variant(static_cast<std::int32_t>(i.style)),
          plat::Variant(i.fontName),
          plat::Variant(i.colorNormal),
          plat::Variant(i.colorVisited),
          plat::Variant(i.height),
          plat::Variant(i.weight),
          plat::Variant(i.italic != 0),
          plat::Variant(i.underline != 0),
      };
    });
  });
}

HRESULT GuiXmlModel::GetDisplayInfo(std::string_view moduleId, std::string_view pageId,
                                    std::string* label, DisplayType* type, std::string* validId) {
  return answer([&] {
    const PardisDecl* page = model_.firstModulesPage(moduleId, pageId);
    if (!page || !label || !type || !validId) return S_FALSE;
    *label = page->label();
    *type = page->displayType;
    *validId = page->validityId;
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetDisplayButtonNav(std::string_view moduleId, std::string_view pageId,
                                         std::string* first, std::string* previous,
                                         std::string* next, std::string* last, std::string* home) {
  return answer([&] {
    const PardisDecl* page = model_.firstModulesPage(moduleId, pageId);
    if (!page || !first || !previous || !next || !last || !home) return S_FALSE;
    *first = page->first;
    *previous = page->previous;
    *next = page->next;
    *last = page->last;
    *home = page->home;
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetItemInfo(std::string_view moduleId, std::string_view parent,
                                 std::string_view item, std::string* label,
                                 std::int32_t* isConditional, std::int32_t* iconId,
                                 std::string* displayId, ItemType* type) {
  return answer([&] {
    if (!label || !isConditional || !iconId || !displayId || !type) return S_FALSE;
    GuiModel::ItemInfo io;
    io.label = *label;
    io.displayRef = *displayId;
    io.type = *type;
    const std::int32_t found = model_.itemInfo(moduleId, parent, item, io);
    *type = io.type;
    if (found != 0) return S_FALSE;
    *label = io.label;
    *isConditional = io.conditional;
    *iconId = iconIndexOf(io.imageIndex);
    *displayId = io.displayRef;
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetLogo(LogoType type, plat::Variant* out) {
  return answer([&] {
    if (!out || model_.logos.empty()) return S_FALSE;
    std::vector<std::string> files;
    for (const LogoEntry& logo : model_.logos)
      if (logo.type == type)
        files.push_back(logo.file.empty() ? std::string() : model_.inDataDirectory(logo.file));
    *out = listOf(files);
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetMetaVarRef(plat::Variant* out) {
  return answer([&] {
    if (!out || model_.metaVariables.empty()) return S_FALSE;
    std::vector<std::string> ids;
    for (const auto& m : model_.metaVariables)
      if (m) ids.push_back(m->id());
    *out = listOf(ids);
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetParameterType(std::string_view id, ParType kind, VarType* type,
                                      HandlingType* handling) {
  return answer([&] {
    if (!type || !handling) return S_FALSE;
    return okIf(model_.parameterType(id, kind, *type, *handling) == 0);
  });
}

HRESULT GuiXmlModel::GetParameterInfo(std::string_view id, std::string_view labelRef,
                                      std::string_view legend, ParType kind, std::string* value,
                                      std::string* label, std::int32_t* isConditional,
                                      std::string* tooltip, std::string* helpTopic,
                                      std::string* helpRef) {
  return answer([&] {
    if (!value || !label || !isConditional || !tooltip || !helpTopic || !helpRef) return S_FALSE;
    GuiModel::ParameterInfo info;
    const std::int32_t found = model_.parameterInfo(id, labelRef, kind, info);
    *value = info.value;
    *label = legend.empty() ? info.label : std::string(legend) + " " + info.label;
    *isConditional = info.conditional;
    *tooltip = info.tooltip;
    *helpTopic = info.helpTopic;
    *helpRef = info.helpRef;
    return okIf(found == 0);
  });
}

HRESULT GuiXmlModel::GetParameterDatatype(std::string_view id, ParType kind, VarType* type,
                                          std::int32_t* sizeInBit, std::int32_t* conditional,
                                          std::string* storage, std::string* handling) {
  return answer([&] {
    if (!type || !sizeInBit || !conditional || !storage || !handling) return S_FALSE;
    GuiModel::ParameterDatatype io;
    io.type = *type;
    io.sizeInBit = *sizeInBit;
    io.conditional = *conditional;
    bool found = false;
    const std::int32_t result = model_.parameterDatatype(id, kind, io, found);
    if (found) {
      *type = io.type;
      *sizeInBit = io.sizeInBit;
      *conditional = io.conditional;
    }
    *storage = io.storage;
    *handling = io.handling;
    return okIf(result == 0);
  });
}

HRESULT GuiXmlModel::GetParameterFormat(std::string_view id, ParType kind, std::string* format,
                                        std::string* alignment, DisplayCondition* condition,
                                        std::string* style, std::int32_t* conditionalFormat) {
  return answer([&] {
    if (!format || !alignment || !condition || !style || !conditionalFormat) return S_FALSE;
    GuiModel::ParameterFormat f;
    const std::int32_t found = model_.parameterFormat(id, kind, f);
    *format = f.format;
    *alignment = f.alignment;
    *condition = f.condition;
    *style = f.style;
    *conditionalFormat = f.conditionalFormat;
    return okIf(found == 0);
  });
}

HRESULT GuiXmlModel::GetParameterEnumItems(std::string_view id, ParType, plat::Variant* out) {
  return answer([&] {
    if (!out || model_.declIndex.empty()) return S_FALSE;
    const auto* v = dynamic_cast<const VariableDecl*>(model_.declIndex.findChild(id));
    if (!v) return S_FALSE;
    const std::vector<const EnumItem*> items = v->enumItems.inDisplayOrder();
    if (items.empty()) return S_FALSE;
    Table t(items.size(), 4);
    for (std::size_t r = 0; r < items.size(); ++r) {
      t.put(r, 0, plat::Variant(items[r]->label()));
      t.put(r, 1, plat::Variant(items[r]->value));
      t.put(r, 2, plat::Variant(items[r]->legend()));
      t.put(r, 3, plat::Variant(items[r]->ddString()));
    }
    return t.into(out);
  });
}

HRESULT GuiXmlModel::GetHeaderVarRef(Mode mode, std::string_view mapping, std::string* parId,
                                     ParType* origin, std::string* labelRef, std::string* statusId,
                                     HeaderVarType* varType) {
  return answer([&] {
    const HeaderEntry* e = model_.headerEntry(mode, mapping);
    if (!e || !parId || !origin || !labelRef || !varType) return S_FALSE;
    *parId = e->reference;
    *origin = e->origin;
    labelRef->clear();
    if (statusId) *statusId = e->statusRef;
    *varType = e->varType;
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetParameterRef(std::string_view id, ParType kind, std::string* out) {
  return answer([&] {
    if (!out) return S_FALSE;
    std::string ref;
    const std::int32_t found = model_.parameterRef(id, kind, ref);
    *out = ref.empty() ? std::string() : model_.inDataDirectory(ref);
    return okIf(found == 0);
  });
}

HRESULT GuiXmlModel::GetMenubarItems(plat::Variant* out) {
  return answer([&] {
    const auto& entries = model_.menubarEntries;
    if (!out || entries.empty()) return S_FALSE;
    return rowsInto(entries.size(), 6, out, [&](std::size_t r) { return menubarRow(*entries[r]); });
  });
}

HRESULT GuiXmlModel::GetExternModule(std::string_view id, std::string* externModule,
                                     std::string* label, std::string* init) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(id);
    if (!m || !externModule || !label || !init) return S_FALSE;
    bool written = false;
    auto write = [&written](std::string* out, const std::string& v) {
      if (v.empty()) return;
      *out = v;
      written = true;
    };
    write(externModule, m->externModule);
    write(label, m->label());
    write(init, m->initString);
    return okIf(written);
  });
}

HRESULT GuiXmlModel::GetModulebarItems(std::string_view moduleId, plat::Variant* out) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(moduleId);
    if (!m || !out || m->menubar.empty()) return S_FALSE;
    return rowsInto(m->menubar.size(), 4, out,
                    [&](std::size_t r) { return menubarRow(*m->menubar[r]); });
  });
}

HRESULT GuiXmlModel::GetToolbarItems(plat::Variant* out) {
  return answer([&] {
    const auto& entries = model_.toolbarEntries;
    if (!out || entries.empty()) return S_FALSE;
    return rowsInto(entries.size(), 6, out, [&](std::size_t r) {
      const ToolbarEntry& e = *entries[r];
      return std::array<plat::Variant, 6>{plat::Variant(e.label()),
                                          plat::Variant(static_cast<std::int32_t>(e.kind)),
                                          plat::Variant(static_cast<std::int32_t>(e.action)),
                                          plat::Variant(e.target),
                                          plat::Variant(e.bitmapIndex),
                                          plat::Variant(e.id())};
    });
  });
}

HRESULT GuiXmlModel::GetToolbarIconsList(std::string* out) {
  return answer([&] {
    if (!out) return S_FALSE;
    const bool named = !model_.toolbarImageList.empty();
    *out = named ? model_.inDataDirectory(model_.toolbarImageList) : std::string();
    return okIf(named);
  });
}

HRESULT GuiXmlModel::OnLanguageIDChange(std::string_view id, std::int32_t lWndProgress) {
  return answer([&] { return model_.changeLanguage(id, static_cast<plat::HWND>(lWndProgress)); });
}

HRESULT GuiXmlModel::GetConditionalLabelData(std::string_view id, plat::Variant* out) {
  return answer([&] {
    const auto* e = dynamic_cast<const LabelledElement*>(model_.declIndex.findChild(id));
    if (!e || !out || !e->isConditionalLabel()) return S_FALSE;
    const std::vector<KeyedText> texts = e->keyedTexts();
    return rowsInto(texts.size(), 3, out, [&](std::size_t r) {
      return std::array<plat::Variant, 3>{plat::Variant(texts[r].ddString),
                                          plat::Variant(texts[r].label),
                                          plat::Variant(texts[r].tooltip)};
    });
  });
}

HRESULT GuiXmlModel::GetModuleFeature(std::string_view moduleId, std::string_view name,
                                      std::string* out) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(moduleId);
    const std::string* value = m ? m->feature(name) : nullptr;
    if (!value || !out) return S_FALSE;
    out->clear();
    if (value->empty()) return S_FALSE;
    *out = *value;
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetFunctionIdIsOnline(std::int32_t* online) {
  if (!online) return S_FALSE;
  *online = model_.functionIsOnline;
  return S_OK;
}

HRESULT GuiXmlModel::GetHeaderRefs(std::string_view moduleId, std::string* offline,
                                   std::string* online) {
  return answer([&] {
    const ModuleDecl* m = model_.firstModule(moduleId);
    if (!m || !offline || !online) return S_FALSE;
    bool written = false;
    for (auto [out, value] :
         {std::pair{offline, &m->headerRefOffline}, std::pair{online, &m->headerRefOnline}}) {
      if (value->empty()) continue;
      *out = *value;
      written = true;
    }
    return okIf(written);
  });
}

HRESULT GuiXmlModel::GetHeaderCtrlInfo(Mode mode, std::string_view mapping, std::string* id,
                                       std::string* progId, std::string* init, std::int32_t* width,
                                       std::int32_t* height) {
  return answer([&] {
    const HeaderEntry* e = model_.headerEntry(mode, mapping);
    if (!e) return S_FALSE;
    if (height) *height = e->height;
    if (width) *width = e->width;
    if (id) *id = e->moduleId;
    if (progId) *progId = e->moduleProgId;
    if (init) *init = e->moduleInit;
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetGuiLabel(std::string_view key, std::string* out) {
  return answer([&] {
    const auto* e = dynamic_cast<const LabelledElement*>(model_.builtInLabels.findChild(key));
    if (!e) return S_FALSE;
    if (out) *out = e->label();
    return S_OK;
  });
}

HRESULT GuiXmlModel::SetSDKInitialization(std::string_view text) {
  return answer([&] {
    model_.setSdkInitialization(text);
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetSDKInitialization(std::string* out) {
  return answer([&] {
    if (out) *out = model_.sdkInitialization;
    return S_OK;
  });
}

HRESULT GuiXmlModel::GetSDKInitHelp(std::string* application, std::string* parameter) {
  return answer([&] {
    const bool exists = model_.helpFileExists;
    if (application) *application = exists ? model_.helpApplication : std::string();
    if (parameter) *parameter = exists ? model_.helpParameter : std::string();
    return S_OK;
  });
}

HRESULT GuiXmlModel::ParseInitString(std::string_view name, std::string* out) {
  return answer([&] {
    if (model_.sdkInitialization.empty()) return S_FALSE;
    const std::string value = initStringParameter(model_.sdkInitialization, name);
    if (out) *out = value;
    return okIf(!value.empty());
  });
}

HRESULT GuiXmlModel::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == IGuiXmlModel::iid ? S_OK : S_FALSE;
}

}  // namespace CRVH__000GuiXmlReader
