#include "guifw/genericframe/src/presentation_model.h"

#include "guifw/genericframe/src/display_host.h"
#include "guifw/genericframe/src/frame_resources.h"

#include "platform/com/classes.h"
#include "platform/errors/errors.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;
namespace gx = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;

namespace {

constexpr std::string_view kNoValue = "-----";
constexpr std::string_view kNoUnit = "---";

// The rows of a table the model answers: element (r, c) of a two-dimensional array, element r of
// a one-dimensional one (its column 0).
struct Rows {
  const SafeArray* array = nullptr;
  std::uint32_t count = 0;
  explicit Rows(const Variant& v) {
    if (!v.isArray()) return;
    array = &v.array();
    count = array->count(1);
  }
  std::string text(std::uint32_t r, std::int32_t c) const {
    Variant cell;
    if (array->dims() == 2) {
      if (static_cast<std::uint32_t>(c) >= array->count(2)) return {};
      cell = array->get(array->lower(1) + static_cast<std::int32_t>(r), array->lower(2) + c);
    } else {
      if (c != 0) return {};
      cell = array->get(array->lower(1) + static_cast<std::int32_t>(r));
    }
    cell = cell.deref();
    if (cell.isString()) return cell.str();
    if (cell.isEmpty() || cell.isNull()) return {};
    return cell.toText();
  }
};

}  // namespace

bool isGeneratedIdentifier(std::string_view id) {
  return id.size() > 2 && id[0] == '_' && id[1] == '_' && id[2] >= '0' && id[2] <= '9';
}

std::int32_t generatedNumber(std::string_view id) {
  if (!isGeneratedIdentifier(id)) return 0;
  std::int64_t n = 0;
  for (std::size_t i = 2; i < id.size() && id[i] >= '0' && id[i] <= '9'; ++i) {
    n = n * 10 + (id[i] - '0');
    if (n > INT32_MAX) n = INT32_MAX;
  }
  return static_cast<std::int32_t>(n);
}

CGuiTreeItem::CGuiTreeItem(std::string_view identifier, std::int32_t itemKind,
                           std::int32_t parentHandle)
    : id(identifier), parent(parentHandle), generated(isGeneratedIdentifier(identifier)) {
  SetKind(itemKind);
}

void CGuiTreeItem::SetKind(std::int32_t itemKind) {
  kind = itemKind;
  if (icon != gx::ICON_DEFAULT) return;
  struct KindIcon {
    std::int32_t kind, icon;
    sdk::enumSDKStdAttributeObserver attribute;
  };
  static constexpr KindIcon kKinds[] = {
      {gx::ITEM_ROOTMENU, 0, sdk::sdkAOMenuItemsExt},
      {gx::ITEM_MENU, 1, sdk::sdkAOMenuItemsExt},
      {gx::ITEM_VARIABLE, 2, sdk::sdkAOValue},
      {gx::ITEM_EDITDISPLAY, 5, sdk::sdkAOMenuItemsExt},
      {gx::ITEM_METHOD, 3, sdk::sdkAOValue},
      {gx::ITEM_MODULE, 3, sdk::sdkAOValue},
  };
  for (const KindIcon& k : kKinds)
    if (k.kind == itemKind) {
      icon = k.icon;
      valueLink.setAttribute(k.attribute);
      return;
    }
  valueLink.setAttribute(sdk::sdkAOValue);
}

void CGuiTreeItem::DetachObservers() {
  forEachLink([](CTreeDtmObject& link) { link.DetachAll(); });
  const auto forget = [](auto& callback) {
    if (callback) ignoreErrors([&] { callback->SetNavCtrlPtr(nullptr); });
    callback = nullptr;
  };
  forget(valueCallback);
  forget(unitCallback);
  forget(validityCallback);
  forget(menuCallback);
  forget(labelRefCallback);
  forget(iconCallback);
  forget(displayValidityCallback);
  if (condEnumCallback) ignoreErrors([&] { condEnumCallback->SetOCBGuiPtr(nullptr); });
  condEnumCallback = nullptr;
  if (labelCallback) ignoreErrors([&] { labelCallback->SetLabelModule(nullptr); });
  forget(labelCallback);
  expanded = false;
}

CGuiPresentationModel::CGuiPresentationModel()
    : imageInstance_(static_cast<std::int32_t>(FrameLibraryInstance())) {}

CGuiPresentationModel::~CGuiPresentationModel() {
  modules_.clear();
  listener_ = nullptr;
  navigation_ = nullptr;
  model_ = nullptr;
}

HRESULT CGuiPresentationModel::SetNavigationCtrl(NavigationCtrl* control) {
  navigation_ = control;
  return navigation_ ? 0 : 1;
}

HRESULT CGuiPresentationModel::Initialize(std::string_view dataDirectory,
                                          std::string_view descriptionFile,
                                          std::string_view localisationFile,
                                          std::string_view language, std::int32_t functionId,
                                          std::int32_t progressWindow,
                                          std::string_view initString) {
  ComPtr<Unknown> object;
  const HRESULT created = boundary([&] { object = CreateObject(kGuiXmlModelClass); });
  if (failed(created)) return created;
  model_ = query<IGuiXmlModel>(object);
  if (!model_) return E_NOINTERFACE;
  try {
    const HRESULT hr = model_->Initialize(dataDirectory, descriptionFile, localisationFile,
                                          language, functionId, progressWindow);
    if (hr != S_OK) return hr;
    check(model_->SetSDKInitialization(initString));
  } catch (...) {
    return E_FAIL;
  }
  readHelpDocuments();
  return S_OK;
}

std::string CGuiPresentationModel::helpDocument(std::int32_t kind, const std::string& path) {
  std::string pattern;
  const std::string_view key = kind == 0 ? "HelpDtmParameter" : "HelpUiParameter";
  if (model_->ParseInitString(key, &pattern) != S_OK) return path;
  std::string language;
  if (model_->GetLanguage(&language) != S_OK) language = "en";
  return ExpandHelpTemplate(pattern, language, path, environment_);
}

void CGuiPresentationModel::readHelpDocuments() {
  if (!model_) return;
  ignoreErrors([&] {
    std::string path;
    gx::AnchorType anchor = gx::kEQTOID;
    check(model_->GetHelpFilePath(gx::kHELPDTM, &path, &anchor));
    dtmHelp_ = helpDocument(0, path);
    dtmHelpAnchor_ = anchor;
  });
  ignoreErrors([&] {
    std::string path;
    gx::AnchorType anchor = gx::kEQTOID;
    check(model_->GetHelpFilePath(gx::kHELPUI, &path, &anchor));
    uiHelp_ = helpDocument(1, path);
    uiHelpAnchor_ = anchor;
  });
}

void CGuiPresentationModel::GetHelpDocument(std::int32_t kind, std::string* text,
                                            std::int32_t* anchor) const {
  if (kind == 0 || kind == 1) {
    if (text) *text = kind == 0 ? dtmHelp_ : uiHelp_;
    if (anchor) *anchor = kind == 0 ? dtmHelpAnchor_ : uiHelpAnchor_;
    return;
  }
  if (anchor) *anchor = 1;
}

HRESULT CGuiPresentationModel::GetHelpProgram(std::int32_t kind, std::string* text) {
  if (kind != 0 && kind != 1) return kind - 1;
  if (!model_) return E_POINTER;
  return boundary([&]() -> HRESULT {
    std::string value;
    const HRESULT hr =
        model_->ParseInitString(kind == 0 ? "HelpDtmApplication" : "HelpUiApplication", &value);
    if (text) *text = value;
    return hr;
  });
}

// ---- the tree --------------------------------------------------------------------------------

HRESULT CGuiPresentationModel::LoadModules(Unknown* listener, std::string_view language) {
  listener_ = listener;
  HRESULT result = S_OK;
  try {
    if (!model_ || !navigation_) raiseError(rt::ObjectRequired);
    Variant list;
    result = model_->GetTabModules(1, &list);
    if (result == S_OK) {
      const Rows rows(list);
      for (std::uint32_t r = 0; r < rows.count; ++r) {
        // A module the model cannot describe is left out; its answer stands unless a later
        // module answers.
        std::int32_t number = -1;
        const HRESULT info = addModule(rows.text(r, 0), language, number);
        if (failed(info)) {
          result = info;
          continue;
        }
        result = LoadModuleRootMenus(number, listener);
      }
    }
    if (!modules_.empty() && startItem_ != -1) {
      currentModule_ = startModule_;
      check(navigation_->SelectTreeItem(startModule_, startItem_, 0));
    }
  } catch (...) {
    result = E_FAIL;
  }
  listener_ = nullptr;
  return result;
}

HRESULT CGuiPresentationModel::addModule(std::string_view id, std::string_view language,
                                         std::int32_t& number) {
  CGuiModuleEntry entry;
  entry.id = std::string(id);
  std::string text;
  if (model_->GetModuleIcon(entry.id, &text) == S_OK) entry.iconPath = text;
  std::string iconList;
  if (model_->GetModuleTreeIconList(entry.id, &iconList) != S_OK) {
    check(navigation_->LoadStdImageList(imageInstance_, kStandardTreeImages, kTreeImageMask));
    entry.imageList = 0;
  } else {
    entry.treeIconList = iconList;
    std::int32_t list = 0;
    if (navigation_->LoadUserImageListFromFile(iconList, kTreeImageMask, &list) != S_OK) list = 0;
    entry.imageList = list;
  }
  std::string name, icon, treeIcons, help;
  const HRESULT result = model_->GetModuleInfo(entry.id, &name, &icon, &treeIcons, &help);
  if (failed(result)) return result;
  if (result == S_OK) entry.label = name;
  number = -1;
  check(navigation_->AddModule(entry.iconPath, entry.label, entry.imageList, language, entry.id,
                               &number));
  modules_[number] = std::move(entry);
  return result;
}

std::int32_t CGuiPresentationModel::FindModule(std::string_view id) const {
  for (const auto& [number, entry] : modules_)
    if (entry.id == id) return number;
  return -1;
}

std::int32_t CGuiPresentationModel::LoadMenuModule(std::string_view id, Unknown* listener,
                                                   std::string_view language) {
  if (!model_ || !navigation_) return -1;
  Variant roots;
  if (model_->GetModuleRootMenus(id, &roots) != S_OK) return -1;
  std::int32_t number = -1;
  ignoreErrors([&] {
    listener_ = listener;
    if (failed(addModule(id, language, number))) number = -1;
    if (number != -1) LoadModuleRootMenus(number, listener);
  });
  listener_ = nullptr;
  return number;
}

std::int32_t CGuiPresentationModel::FirstRootItem(std::int32_t module) const {
  const auto found = modules_.find(module);
  if (found == modules_.end()) return -1;
  for (const auto& [handle, item] : found->second.items)
    if (item.parent == -1) return handle;
  return -1;
}

HRESULT CGuiPresentationModel::LoadModuleRootMenus(std::int32_t module, Unknown* listener) {
  return boundary([&]() -> HRESULT {
    const auto found = modules_.find(module);
    if (found == modules_.end() || !model_ || !navigation_) return E_POINTER;
    const std::string moduleId = found->second.id;
    Variant roots;
    HRESULT hr = model_->GetModuleRootMenus(moduleId, &roots);
    if (hr != S_OK) return hr;
    const Rows rows(roots);
    bool lastAddFailed = false;
    for (std::uint32_t r = 0; r < rows.count; ++r) {
      const std::string id = rows.text(r, 0);
      std::string label, display;
      std::int32_t conditional = 0, icon = gx::ICON_DEFAULT;
      gx::ItemType kind = gx::ITEM_UNKNOWN;
      check(model_->GetItemInfo(moduleId, "", id, &label, &conditional, &icon, &display, &kind));
      CGuiTreeItem item;
      item.id = id;
      item.generated = isGeneratedIdentifier(id);
      item.icon = icon;
      item.SetKind(kind);
      item.position = static_cast<std::int32_t>(r);
      item.conditionalLabel = conditional;
      item.displayId = display;
      std::int32_t handle = -1;
      hr = navigation_->AddRootMenu(module, id, label, item.icon, kind, &handle);
      lastAddFailed = hr != S_OK;
      if (lastAddFailed) continue;
      if (conditional) ApplyConditionalLabels(id, module, handle);
      RegisterItem(module, handle, std::move(item));
      if (startItem_ == -1) {
        startModule_ = module;
        startItem_ = handle;
      }
      loadMenuItems(module, handle, listener);
    }
    if (lastAddFailed) return E_FAIL;
    return navigation_->ExpandRoot(module);
  });
}

HRESULT CGuiPresentationModel::loadMenuItems(std::int32_t module, std::int32_t parent,
                                             Unknown* listener) {
  CGuiModuleEntry& entry = modules_[module];
  const std::string moduleId = entry.id;
  const std::string menuId = entry.items[parent].id;
  Variant table;
  const HRESULT hr = model_->GetMenuItems(moduleId, menuId, &table);
  if (hr != S_OK) return hr;
  const Rows rows(table);
  std::vector<CGuiMenuElement> elements;
  elements.reserve(rows.count);
  bool anyGenerated = false;
  for (std::uint32_t r = 0; r < rows.count; ++r) {
    const std::string id = rows.text(r, 0);
    std::string label, display;
    std::int32_t conditional = 0, icon = gx::ICON_DEFAULT;
    gx::ItemType kind = gx::ITEM_UNKNOWN;
    check(model_->GetItemInfo(moduleId, menuId, id, &label, &conditional, &icon, &display, &kind));
    CGuiTreeItem item;
    item.id = id;
    item.generated = isGeneratedIdentifier(id);
    item.icon = icon;
    item.parent = parent;
    item.SetKind(kind);
    item.position = static_cast<std::int32_t>(r);
    item.conditionalLabel = conditional;
    item.displayId = rows.text(r, 1);
    if (!item.displayId.empty()) {
      std::string displayLabel, validity;
      gx::DisplayType type = gx::DISPLAY_UNKNOWN;
      if (model_->GetDisplayInfo(moduleId, item.displayId, &displayLabel, &type, &validity) == S_OK)
        item.displayValidityRef = validity;
    }
    {
      gx::VarType type{};
      std::int32_t bits = 0, attribute = 0;
      std::string storage, handling;
      if (model_->GetParameterDatatype(id, gx::PAR_VARIABLE, &type, &bits, &attribute, &storage,
                                       &handling) == S_OK)
        item.conditionalAttribute = attribute;
    }
    std::int32_t handle = -1;
    if (navigation_->InsertTreeItem(module, parent, id, label, item.icon, kind, &handle) != S_OK)
      continue;
    if (conditional) ApplyConditionalLabels(id, module, handle);
    const bool generated = isGeneratedIdentifier(id);
    anyGenerated = anyGenerated || generated;
    elements.push_back({generated, generatedNumber(id), id, module, handle});
    RegisterItem(module, handle, std::move(item));
    if (kind == gx::ITEM_VARIABLE) {
      check(navigation_->UpdateVariable(module, handle, kNoValue));
      check(navigation_->UpdateVariableUnit(module, handle, kNoUnit));
    } else if (kind == gx::ITEM_MENU) {
      loadMenuItems(module, handle, listener);
    }
  }
  CGuiTreeItem& menu = modules_[module].items[parent];
  if (anyGenerated)
    menu.elements = std::move(elements);
  else
    menu.elements.reset();
  return S_OK;
}

HRESULT CGuiPresentationModel::RegisterItem(std::int32_t module, std::int32_t handle,
                                            CGuiTreeItem entry) {
  CGuiModuleEntry& m = modules_[module];
  m.identifiers[entry.id] = handle;
  if (!entry.displayId.empty()) m.displays[entry.displayId] = handle;
  m.items[handle] = std::move(entry);
  return 0;
}

void CGuiPresentationModel::ApplyConditionalLabels(std::string_view id, std::int32_t module,
                                                   std::int32_t item) {
  if (!model_ || !navigation_) return;
  Variant labels;
  if (model_->GetConditionalLabelData(id, &labels) == S_OK)
    check(navigation_->SetConditionalLabels(module, item, labels));
}

// ---- questions --------------------------------------------------------------------------------

HRESULT CGuiPresentationModel::FindItem(std::int32_t module, std::int32_t item,
                                        CGuiTreeItem** found) {
  const auto m = modules_.find(module);
  if (m == modules_.end()) return E_POINTER;
  const auto i = m->second.items.find(item);
  if (i == m->second.items.end()) return E_POINTER;
  if (found) *found = &i->second;
  return 0;
}

HRESULT CGuiPresentationModel::GetItem(std::int32_t module, std::int32_t item, CGuiTreeItem* copy) {
  CGuiTreeItem* found = nullptr;
  const HRESULT hr = FindItem(module, item, &found);
  if (hr == 0 && copy) *copy = *found;
  return hr;
}

HRESULT CGuiPresentationModel::GetModuleId(std::int32_t module, std::string* id) {
  const auto m = modules_.find(module);
  if (m == modules_.end()) return 1;
  if (id) *id = m->second.id;
  return 0;
}

HRESULT CGuiPresentationModel::SetCurrentItem(std::uint32_t, std::int32_t module, std::int32_t item,
                                              bool& handled) {
  currentModule_ = module;
  currentItem_ = item;
  handled = true;
  return 1;
}

// ---- language ---------------------------------------------------------------------------------

std::string CGuiPresentationModel::itemLabel(const CGuiModuleEntry& entry, std::int32_t handle,
                                             const CGuiTreeItem& item) {
  std::string label;
  const CGuiTreeItem* parent = nullptr;
  if (const auto p = entry.items.find(item.parent); p != entry.items.end()) parent = &p->second;
  if (parent && parent->elements) {
    for (const CGuiMenuElement& e : *parent->elements)
      if (e.item == handle && e.generated) {
        std::string value, tooltip, topic, reference;
        std::int32_t conditional = 0;
        check(model_->GetParameterInfo(e.identifier, "", "", gx::PAR_VARIABLE, &value, &label,
                                       &conditional, &tooltip, &topic, &reference));
        return label;
      }
  }
  std::string display;
  std::int32_t conditional = 0, icon = 0;
  gx::ItemType kind = gx::ITEM_UNKNOWN;
  check(model_->GetItemInfo(entry.id, parent ? std::string_view(parent->id) : std::string_view(),
                            item.id, &label, &conditional, &icon, &display, &kind));
  return label;
}

HRESULT CGuiPresentationModel::OnLanguageIDChange(std::string_view language,
                                                  std::int32_t progressWindow) {
  if (!model_) return E_FAIL;
  HRESULT hr = S_OK;
  try {
    hr = model_->OnLanguageIDChange(language, progressWindow);
    check(hr);
  } catch (...) {
    return E_FAIL;
  }
  readHelpDocuments();
  if (!navigation_) return hr;
  for (auto& moduleSlot : modules_) {
    const std::int32_t number = moduleSlot.first;
    CGuiModuleEntry& entry = moduleSlot.second;
    ignoreErrors([&] {
      std::string name, icon, treeIcons, help;
      const HRESULT info = model_->GetModuleInfo(entry.id, &name, &icon, &treeIcons, &help);
      check(info);
      if (info == S_OK) check(navigation_->OnLanguageIDChangeModuleItem(number, name, language));
    });
    for (auto& itemSlot : entry.items) {
      const std::int32_t handle = itemSlot.first;
      CGuiTreeItem& item = itemSlot.second;
      ignoreErrors([&] {
        const std::string label = itemLabel(entry, handle, item);
        if (item.conditionalLabel) ApplyConditionalLabels(item.id, number, handle);
        check(navigation_->OnLanguageIDChangeTreeItem(number, handle, label));
      });
      ignoreErrors([&] {
        if (item.valueCallback)
          item.valueCallback->SetEntry(item.id, item.kind, number, handle, model_.get());
      });
      item.forEachLink([](CTreeDtmObject& link) { link.Suspend(); });
      item.forEachLink([](CTreeDtmObject& link) {
        link.Resume(0);
        link.Resume(1);
      });
    }
  }
  return hr;
}

// ---- observations -----------------------------------------------------------------------------

void CGuiPresentationModel::NotifyModuleLinks(std::int32_t, CGuiDisplayHost& host,
                                              std::string_view busId, std::int32_t status) {
  for (auto& module : modules_)
    for (auto& entry : module.second.items) {
      const CGuiTreeItem& item = entry.second;
      if (item.kind == gx::ITEM_MODULE)
        ignoreErrors([&] { host.ConnectionChange(item.id, busId, status); });
    }
}

void CGuiPresentationModel::ResumeAll(std::int32_t slot) {
  for (auto& [number, entry] : modules_)
    for (auto& [handle, item] : entry.items)
      item.forEachLink([slot](CTreeDtmObject& link) { link.Resume(slot); });
}

void CGuiPresentationModel::SuspendAll(Unknown* listener) {
  for (auto& [number, entry] : modules_)
    for (auto& [handle, item] : entry.items)
      item.forEachLink([](CTreeDtmObject& link) { link.Suspend(); });
  if (listener) return;
  for (auto& moduleSlot : modules_) {
    for (auto& itemSlot : moduleSlot.second.items) {
      CGuiTreeItem& item = itemSlot.second;
      item.DetachObservers();
      item.menuOffline = nullptr;
      item.menuOnline = nullptr;
    }
  }
  modules_.clear();
  navigation_ = nullptr;
}

}  // namespace CRVH__000GenericDtmFrame
