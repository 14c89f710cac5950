// The model's own members: Initialize's steps, the language switch, the help file, the SDK
// initialisation string, and the searches behind the members.
#include "guifw/xmlreader/src/gui_model.h"

#include <filesystem>
#include <fstream>

#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/win/prompt.h"

namespace CRVH__000GuiXmlReader {
namespace {

inline constexpr std::string_view kOpenFailedCaption = "Open failed!";

// Whether a file can be opened for input; any failure counts as a missing file.
bool canOpenForInput(const std::string& path) {
  if (path.empty()) return false;
  try {
    const std::string resolved = plat::resolvePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(resolved, ec)) return false;
    std::ifstream in(resolved, std::ios::binary);
    return in.is_open();
  } catch (...) {
    return false;
  }
}

const char kLibraryAnchor = 0;

const LabelledElement* labelled(const DescElement* e) {
  return dynamic_cast<const LabelledElement*>(e);
}

}  // namespace

std::string initStringParameter(std::string_view initString, std::string_view name) {
  if (initString.empty() || name.empty()) return {};
  const std::string framed = "|" + std::string(initString) + "|";
  const std::string key = "|" + std::string(name) + "=";
  const std::size_t at = framed.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  std::size_t p = framed.find('|', start);
  std::string value;
  for (;;) {
    if (p == std::string::npos) {
      value = framed.substr(start);
      break;
    }
    if (p + 1 < framed.size() && framed[p + 1] == '|') {
      const std::size_t behind = p + 2;
      if (behind >= framed.size()) {
        value = framed.substr(start);
        break;
      }
      p = framed.find('|', behind);
      continue;
    }
    value = framed.substr(start, p - start);
    break;
  }
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    out += value[i];
    if (value[i] == '|' && i + 1 < value.size() && value[i + 1] == '|') ++i;
  }
  return out;
}

std::int32_t iconIndexOf(std::string_view text) {
  return text.empty() ? static_cast<std::int32_t>(ICON_DEFAULT) : readLong(text);
}

GuiModel::GuiModel() : helpFolder(plat::moduleFolderOf(&kLibraryAnchor)) {}

HRESULT GuiModel::initialize(std::string_view directory, std::string_view file,
                             std::string_view localisationFile, std::string_view languageId,
                             std::int32_t function, plat::HWND progress) {
  dataDirectory = std::string(directory);
  descriptionFile = std::string(file);
  const char separator = dataDirectory.find('/') != std::string::npos ? '/' : '\\';
  if (dataDirectory.empty() || dataDirectory.back() != separator) dataDirectory += separator;
  const std::string description = std::string(directory) + std::string(file);
  const std::string localisation = std::string(directory) + std::string(localisationFile);
  return parseDescriptionFiles(description, localisation, languageId, function, progress) == 0
             ? plat::S_OK
             : plat::S_FALSE;
}

HRESULT GuiModel::changeLanguage(std::string_view languageId, plat::HWND progress) {
  if (languageId == language) return plat::S_OK;
  language = std::string(languageId);
  if (parseLocFile(progress) != 0) {
    plat::MessageBox(0, dataDirectory + descriptionFile, kOpenFailedCaption, plat::MB_OK);
    return plat::S_FALSE;
  }
  return plat::S_OK;
}

HRESULT GuiModel::helpFilePath(std::int32_t type, std::string& path, AnchorType& anchor) {
  std::string file;
  anchor = kEQTOID;
  if (type == kHELPDTM) {
    file = dtmHelpPath;
    anchor = dtmHelpAnchor;
  } else if (type == kHELPUI) {
    file = uiHelpPath;
    anchor = uiHelpAnchor;
  }
  HRESULT result = plat::S_FALSE;
  if (!file.empty()) {
    file = inDataDirectory(file);
    result = plat::S_OK;
  }
  if (file != lastHelpPath || language != lastHelpLanguage) {
    helpCached = false;
    lastHelpPath = file;
    lastHelpLanguage = language;
  }
  if (!helpCached) {
    helpFileExists = canOpenForInput(file);
    if (!helpFileExists) {
      const std::string own = helpFolder + "default_device_help_" + language + ".pdf";
      const std::string english = helpFolder + "default_device_help_en.pdf";
      defaultHelpPath = canOpenForInput(own) ? own : canOpenForInput(english) ? english : "";
    }
    helpCached = true;
  }
  if (!helpFileExists) {
    file = defaultHelpPath;
    anchor = kNO;
  }
  path = file;
  return result;
}

void GuiModel::setSdkInitialization(std::string_view text) {
  sdkInitialization = std::string(text);
  helpApplication = initStringParameter(sdkInitialization, "HelpApplication");
  helpParameter = initStringParameter(sdkInitialization, "HelpParameter");
}

// ---- searches ----

std::int32_t GuiModel::supportedLanguages(
    std::map<std::string, std::string, Utf16Less>& out) const {
  out.clear();
  if (languages.empty()) return -1;
  for (const auto& l : languages)
    if (l) out.emplace(l->code, l->localLabel);
  return 0;
}

std::int32_t GuiModel::tabModules(bool isTab, std::vector<std::string>& out) const {
  if (modules.empty()) return -1;
  out.clear();
  for (const auto& m : modules)
    if (m && (m->integration == kTAB) == isTab) out.push_back(m->id());
  return 0;
}

std::int32_t GuiModel::itemInfo(std::string_view moduleId, std::string_view parent,
                                std::string_view item, ItemInfo& io) const {
  io.conditional = 0;
  const ModuleDecl* module = firstModule(moduleId);
  if (!module) return -1;
  auto take = [&io](const MenuEntry& e) {
    io.labelRef = e.labelRef;
    io.displayRef = e.displayRef;
    io.type = e.type;
    io.imageIndex = e.imageIndex;
  };
  if (parent.empty()) {
    if (const MenuEntry* e = module->rootMenu.entries.first(item)) take(*e);
    if (const MenuDecl* menu = module->firstMenu(item)) io.label = menu->label();
  } else {
    const MenuDecl* menu = module->firstMenu(parent);
    if (!menu) return -1;
    if (const MenuEntry* e = menu->entries.first(item)) {
      take(*e);
      if (e->type == ITEM_MENU)
        for (const auto& m : module->menus)
          if (m && m->id() == item) io.label = m->label();
    }
  }
  const LabelledElement* record = nullptr;
  switch (io.type) {
    case ITEM_VARIABLE:
      if (!io.labelRef.empty())
        record = labelled(declIndex.findChild(io.labelRef));
      else if (!variables.empty())
        record = labelled(declIndex.findChild(item));
      break;
    case ITEM_METHOD:
      if (!methods.empty()) record = labelled(declIndex.findChild(item));
      break;
    case ITEM_MODULE:
      if (const ModuleDecl* m = firstModule(item)) {
        io.label = m->label();
        return 0;
      }
      return -1;
    default: return 0;
  }
  if (!record) return -1;
  io.conditional = record->isConditionalLabel() ? 1 : 0;
  io.label = io.conditional ? std::string() : record->label();
  return 0;
}

std::int32_t GuiModel::parameterType(std::string_view id, ParType kind, VarType& type,
                                     HandlingType& handling) const {
  switch (kind) {
    case PAR_META:
      for (const auto& m : metaVariables) {
        if (!m || m->id() != id) continue;
        handling = m->handling;
        type = m->dataType;
        if (m->dataType != TYPE_UNKNOWN) return 0;
      }
      return -1;
    case PAR_VARIABLE:
      if (const VariableDecl* v = firstVariables.find(id)) {
        handling = v->handling;
        type = v->dataType;
        return v->dataType != TYPE_UNKNOWN ? 0 : -1;
      }
      return -1;
    case PAR_METHODE:
      if (const MethodDecl* m = firstMethods.find(id)) handling = m->handling;
      return -1;
    default: return -1;
  }
}

std::int32_t GuiModel::parameterInfo(std::string_view id, std::string_view labelRef, ParType kind,
                                     ParameterInfo& out) const {
  bool listEmpty = true;
  switch (kind) {
    case PAR_META: listEmpty = metaVariables.empty(); break;
    case PAR_VARIABLE: listEmpty = variables.empty(); break;
    case PAR_METHODE: listEmpty = methods.empty(); break;
    case PAR_IMAGE:
    case PAR_MODULE:
    case PAR_HEADLINE: listEmpty = images.empty(); break;
    default: return -1;
  }
  if (declIndex.empty() || listEmpty) return -1;
  const DescElement* found = declIndex.findChild(id);
  const LabelledElement* record = labelled(found);
  if (!record) return -1;
  const auto* variable = dynamic_cast<const VariableDecl*>(found);
  const auto* meta = dynamic_cast<const MetaVariable*>(found);
  switch (kind) {
    case PAR_META:
      if (meta) out.value = meta->value;
      out.label = record->label();
      out.tooltip = record->tooltip();
      out.helpTopic = record->helpTopic();
      if (variable) out.helpRef = variable->helpRef;
      return 0;
    case PAR_VARIABLE: {
      if (meta) out.value = meta->value;
      out.helpTopic = record->helpTopic();
      if (variable) out.helpRef = variable->helpRef;
      out.conditional = record->isConditionalLabel() ? 1 : 0;
      out.label = out.conditional ? std::string() : record->label();
      out.tooltip = out.conditional ? std::string() : record->tooltip();
      if (labelRef.empty()) return 0;
      const LabelledElement* ref = labelled(declIndex.findChild(labelRef));
      if (!ref) return -1;
      out.conditional = ref->isConditionalLabel() ? 1 : 0;
      if (out.conditional) {
        out.label.clear();
        out.tooltip.clear();
      } else {
        out.label = ref->label();
      }
      return 0;
    }
    case PAR_METHODE:
    case PAR_IMAGE:
      out.label = record->label();
      out.tooltip = record->tooltip();
      out.helpTopic = record->helpTopic();
      return 0;
    default:  // modules and headlines: the label only
      out.label = record->label();
      return 0;
  }
}

std::int32_t GuiModel::parameterDatatype(std::string_view id, ParType kind, ParameterDatatype& io,
                                         bool& found) const {
  found = false;
  std::int32_t result = -1;
  HandlingType handling = kREADONLY;
  std::int32_t storage = 0;
  if (kind == PAR_META) {
    for (const auto& m : metaVariables) {
      if (!m || m->id() != id) continue;
      found = true;
      handling = m->handling;
      storage = m->storage;
      io.type = m->dataType;
      io.sizeInBit = 0;
      if (m->dataType != TYPE_UNKNOWN) {
        result = 0;
        break;
      }
    }
  } else if (kind == PAR_VARIABLE) {
    if (const VariableDecl* v = firstVariables.find(id)) {
      found = true;
      handling = v->handling;
      storage = v->storage;
      io.sizeInBit = v->sizeInBit;
      io.conditional = v->conditionalAttribute;
      io.type = v->dataType;
      result = v->dataType != TYPE_UNKNOWN ? 0 : -1;
    }
  }
  constexpr std::string_view kHandlingWords[] = {"READONLY", "READWRITE", "WRITEONLY"};
  constexpr std::string_view kStorageWords[] = {"", "STATIC", "DYNAMIC", "CONSTANT"};
  io.handling.clear();
  io.storage.clear();
  if (handling >= kREADONLY && handling <= kWRITEONLY)
    io.handling = kHandlingWords[handling];
  else
    result = -1;
  if (storage >= 1 && storage <= 3) io.storage = kStorageWords[storage];
  return result;
}

std::int32_t GuiModel::parameterFormat(std::string_view id, ParType kind,
                                       ParameterFormat& out) const {
  const VariableDecl* v = nullptr;
  if (kind == PAR_META)
    v = firstMetaVariables.find(id);
  else if (kind == PAR_VARIABLE)
    v = firstVariables.find(id);
  if (!v) return -1;
  out.format = v->format;
  out.alignment = v->alignment;
  out.condition = v->displayCondition;
  out.style = v->style;
  if (kind == PAR_VARIABLE) out.conditionalFormat = v->conditionalFormat;
  return 0;
}

std::int32_t GuiModel::parameterRef(std::string_view id, ParType kind, std::string& out) const {
  if (kind != PAR_IMAGE || images.empty()) return -1;
  const ImageDecl* image = firstImages.find(id);
  if (!image) return -1;
  const auto size = static_cast<std::size_t>(imageSizeIndex);
  out = size < image->images.size() ? image->images[size] : std::string();
  return 0;
}

const PardisDecl* GuiModel::anyModulesPage(std::string_view moduleId,
                                           std::string_view pageId) const {
  for (const auto& m : modules)
    if (m && m->id() == moduleId)
      if (const auto* page = dynamic_cast<const PardisDecl*>(m->findChild(pageId))) return page;
  return nullptr;
}

const PardisDecl* GuiModel::firstModulesPage(std::string_view moduleId,
                                             std::string_view pageId) const {
  const ModuleDecl* m = firstModule(moduleId);
  return m ? dynamic_cast<const PardisDecl*>(m->findChild(pageId)) : nullptr;
}

const HeaderEntry* GuiModel::headerEntry(Mode mode, std::string_view mapping) const {
  const std::string_view use = mode == MODE_ONLINE    ? "ONLINE"
                               : mode == MODE_OFFLINE ? "OFFLINE"
                                                      : "GENERAL";
  for (const auto& e : headerEntries)
    if (e && e->mapping == mapping && e->use == use) return e.get();
  return nullptr;
}

}  // namespace CRVH__000GuiXmlReader
