// Writing a model's GUI description and its localisation.
#include "testing/gui_descriptions/description_files.h"

#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/errors/errors.h"
#include "testing/gui_descriptions/description_pictures.h"
#include "testing/language_text.h"

namespace testing_support::gui_descriptions {

using namespace VXRHartTypes;

namespace {

constexpr const char* kNamespace = "urn:vexor:dtm:gui-description";
constexpr std::size_t kItemsPerColumn = 12;

// The icons of the tree image list, by their place in it.
constexpr const char* kRootMenuIcon = "0";
constexpr const char* kMenuIcon = "1";
constexpr const char* kVariableIcon = "2";
constexpr const char* kMethodIcon = "3";

// Texts of our own, one column per language of kLanguages.
using Texts = std::array<const char*, std::size(kLanguages)>;
constexpr Texts kViewTexts = {"View", "Ansicht", "Affichage", "Вид"};
constexpr Texts kLanguageTexts = {"Language", "Sprache", "Langue", "Язык"};
constexpr Texts kModelTexts = {"Model", "Modell", "Modèle", "Модель"};

struct BuiltinLabel {
  const char* key;
  Texts texts;
};
// The reader's built-in labels (their English texts its defaults), translated.
constexpr BuiltinLabel kBuiltinLabels[] = {
    {"naviColumnHeadLabel", {"Label", "Bezeichnung", "Libellé", "Название"}},
    {"naviColumnHeadValue", {"Value", "Wert", "Valeur", "Значение"}},
    {"naviColumnHeadUnit", {"Unit", "Einheit", "Unité", "Единица"}},
    {"toolInfoRanges", {"Ranges:", "Bereiche:", "Plages :", "Диапазоны:"}},
    {"toolInfoRange", {"Range:", "Bereich:", "Plage :", "Диапазон:"}},
    {"toolInfoRangeTo", {"up to ", "bis zu ", "jusqu'à ", "до "}},
    {"toolInfoRangeRest",
     {" characters allowed", " Zeichen erlaubt", " caractères autorisés", " символов допустимо"}},
    {"toolInfoPressEnter",
     {"Press Enter to confirm", "Mit der Eingabetaste bestätigen",
      "Appuyez sur Entrée pour confirmer", "Нажмите Enter для подтверждения"}},
    {"toolInfoOutOfRange",
     {"Out of range.", "Außerhalb des Bereichs.", "Hors de la plage.", "Вне диапазона."}},
    {"toolInfoInvalidCharacter",
     {"Invalid character", "Ungültiges Zeichen", "Caractère non valide", "Недопустимый символ"}},
    {"toolInfoCharactersAllowed",
     {"0..9, A..Z are allowed", "0..9, A..Z sind erlaubt", "0..9, A..Z sont autorisés",
      "Допустимы 0..9, A..Z"}},
    {"toolInfoAscii8BitAllowed",
     {"Only ISO Latin-1 characters are allowed.", "Nur Zeichen aus ISO Latin-1 sind erlaubt.",
      "Seuls les caractères ISO Latin-1 sont autorisés.", "Допустимы только символы ISO Latin-1."}},
    {"toolInfoDateFormat",
     {"Format: DD.MM.YYYY (Year 1900 .. 2155)", "Format: TT.MM.JJJJ (Jahr 1900 .. 2155)",
      "Format : JJ.MM.AAAA (année 1900 .. 2155)", "Формат: ДД.ММ.ГГГГ (год 1900 .. 2155)"}},
    {"toolInfoStateErrorText", {"Error: ", "Fehler: ", "Erreur : ", "Ошибка: "}},
    {"toolInfoStateErrorCode",
     {"Error code: ", "Fehlercode: ", "Code d'erreur : ", "Код ошибки: "}},
    {"toolBarToggleTree",
     {"toggle the tree window", "Baumansicht ein- oder ausblenden",
      "afficher ou masquer l'arborescence", "показать или скрыть дерево"}},
    {"toolBarToggleHeader",
     {"toggle the header window", "Kopfbereich ein- oder ausblenden",
      "afficher ou masquer l'en-tête", "показать или скрыть заголовок"}},
    {"toolBarTogglePictures",
     {"toggle pictures in display", "Bilder der Anzeige ein- oder ausblenden",
      "afficher ou masquer les images", "показать или скрыть изображения"}},
    {"toolBarDtmHelp",
     {"start DTM help", "DTM-Hilfe starten", "ouvrir l'aide du DTM", "открыть справку DTM"}},
    {"toolBarUIHelp",
     {"start user interface help", "Hilfe zur Bedienoberfläche starten",
      "ouvrir l'aide de l'interface", "открыть справку по интерфейсу"}},
    {"navBarGoHome", {"Go home", "Zur Startseite", "Aller à l'accueil", "На главную"}},
    {"navBarGoStart", {"goto start", "Zum Anfang", "Aller au début", "В начало"}},
    {"navBarGoBack", {"one step back", "Einen Schritt zurück", "Un pas en arrière", "Шаг назад"}},
    {"navBarGoForward", {"one step forward", "Einen Schritt vor", "Un pas en avant", "Шаг вперёд"}},
    {"navBarGoLast",
     {"goto last step", "Zum letzten Schritt", "Aller à la dernière étape", "К последнему шагу"}},
    {"navBarCloseButton", {"Close", "Schließen", "Fermer", "Закрыть"}},
};

using Attributes = std::vector<std::pair<const char*, std::string>>;

// Text or an attribute value as XML: the markup characters, and in attributes the blanks that
// the parser would turn into spaces, as references; any other control character is refused.
std::string escaped(std::string_view text, bool attribute) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      case '\r': out += "&#13;"; break;
      case '\n': out += attribute ? "&#10;" : "\n"; break;
      case '\t': out += attribute ? "&#9;" : "\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          plat::raiseError(
              plat::E_INVALIDARG, "gui_descriptions",
              "a text holds a control character XML cannot carry: " + std::string(text));
        out += c;
    }
  }
  return out;
}

class XmlText {
 public:
  XmlText() { out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"; }
  void comment(const std::string& text) { line("<!-- " + text + " -->"); }
  void open(const char* name, const Attributes& attributes = {}) {
    line("<" + tag(name, attributes) + ">");
    ++depth_;
  }
  void close(const char* name) {
    --depth_;
    line(std::string("</") + name + ">");
  }
  void empty(const char* name, const Attributes& attributes = {}) {
    line("<" + tag(name, attributes) + "/>");
  }
  void element(const char* name, const Attributes& attributes, std::string_view text) {
    line("<" + tag(name, attributes) + ">" + escaped(text, false) + "</" + name + ">");
  }
  // An element on one line whose content is written by fill into the given text.
  std::string& openLine(const char* name, const Attributes& attributes) {
    pending_ = std::string(2 * depth_, ' ') + "<" + tag(name, attributes) + ">";
    pendingName_ = name;
    return pending_;
  }
  void closeLine() {
    out_ += pending_ + "</" + pendingName_ + ">\n";
    pending_.clear();
  }
  static std::string inline_(const char* name, const Attributes& attributes,
                             std::string_view text) {
    return "<" + tag(name, attributes) + ">" + escaped(text, false) + "</" + name + ">";
  }
  const std::string& text() const { return out_; }

 private:
  static std::string tag(const char* name, const Attributes& attributes) {
    std::string t = name;
    for (const auto& [attribute, value] : attributes)
      t += std::string(" ") + attribute + "=\"" + escaped(value, true) + "\"";
    return t;
  }
  void line(const std::string& text) { out_ += std::string(2 * depth_, ' ') + text + "\n"; }

  std::string out_;
  std::size_t depth_ = 0;
  std::string pending_;
  std::string pendingName_;
};

std::string modelName(const ModelContent& m) {
  constexpr std::string_view prefix = "Model ";
  return m.deviceName.starts_with(prefix) ? m.deviceName.substr(prefix.size()) : m.deviceName;
}

std::string number(std::int64_t n) { return std::to_string(n); }

[[noreturn]] void refuse(const ModelContent& m, const std::string& what) {
  plat::raiseError(plat::E_INVALIDARG, "gui_descriptions", m.project + ": " + what);
}

// The DATATYPE word of a driver's type and its size in bits.
std::pair<std::string, std::int32_t> dataType(const ModelContent& m, const std::string& name,
                                              const VariableContent& v) {
  const auto sized = [&](const char* stem, bool ulong = false) -> std::pair<std::string, int> {
    if (v.size >= 1 && v.size <= 4) return {stem + number(8 * v.size), 8 * v.size};
    if (ulong && v.size > 4 && v.size <= 8) return {"DD_ULONG", 8 * v.size};
    refuse(m, name + " has a size no data type word gives: " + number(v.size));
  };
  switch (v.kind) {
    case ddvTFloat: return {"DD_FLOAT", 32};
    case ddvTDouble: return {"DD_DOUBLE", 64};
    case ddvTInt: return sized("DD_INT");
    case ddvTUnsigned: return sized("DD_UINT", true);
    case ddvTEnumerator: return sized("DD_ENUM");
    case ddvTBitEnumerator: return sized("DD_BIT_ENUM");
    case ddvTIndex: return {"DD_INDEX", 8 * v.size};
    case ddvTASCII: return {"DD_VISIBLE_STR", 8 * v.size};
    case ddvTPackedASCII: return {"DD_VISIBLE_STR_PACKED", 6 * v.size};
    case ddvTPassword: return {"DD_PASSWORD", 8 * v.size};
    case ddvTDate: return {"DD_DATE", 8 * v.size};
    case ddvTTime: return {"DD_TIME", 8 * v.size};
    case ddvTDateAndTime: return {"DD_DATETIME", 8 * v.size};
    case ddvTDuration: return {"DD_TIMEVALUE", 8 * v.size};
    default: refuse(m, name + " has a type no data type word gives: " + number(v.kind));
  }
}

const char* controlStyle(const VariableContent& v) {
  if (v.kind == ddvTEnumerator) return "COMBO";
  if (v.kind == ddvTBitEnumerator) return "CHECKBOX";
  if (!v.writable || v.dynamic) return "STATIC";
  return "EDIT";
}

// The menus of the model's modules: each tree once, a menu both trees reach in the first.
struct Module {
  const char* id;
  const char* integration;
  const std::vector<MenuContent>* menus;
};
std::vector<Module> modulesOf(const ModelContent& m) {
  std::vector<Module> out{{kParameterModule, "TAB", &m.parameterMenus}};
  if (!m.diagnosisMenus.empty()) out.push_back({kDiagnosisModule, "MENU", &m.diagnosisMenus});
  return out;
}

std::string menubarIdOf(const std::string& what) { return "menubar_" + what; }

// A module another server provides: its own function, declared by its ProgID, with our texts
// and the initialisation string the module takes ("" for none).
struct ExternModule {
  const char* project;  // the one model that offers it; null: every model
  const char* id;
  std::int32_t function;
  const char* progId;
  Texts label;
  const char* initialisation = "";
};
constexpr ExternModule kExternModules[] = {
    {"VXRHCRV56E40101",
     kTankViewModule,
     kTankViewFunction,
     "CRVTankViewE4.ctlTankView",
     {"Tank view", "Tankansicht", "Tank view", "Вид резервуара"}},  // French: the English text
    {nullptr,
     kSaveToFileModule,
     kSaveToFileFunction,
     "TKCRVSaveToFile.ctlSaveToFile",
     {"Save Parameters to File", "Parameter in Datei speichern", "Save Parameters to File",
      "Сохранить параметры в файл"},
     kSaveToFileInitialisation},
    {nullptr,
     kTrendModule,
     kTrendFunction,
     "CRVHARTSDKTrend2.ctrlStdTrend",
     {"Trend recorder", "Trendschreiber", "Trend recorder", "Регистратор тренда"},
     kTrendInitialisation},
};
std::vector<const ExternModule*> externModulesOf(const ModelContent& m) {
  std::vector<const ExternModule*> out;
  for (const ExternModule& e : kExternModules)
    if (!e.project || m.project == e.project) out.push_back(&e);
  return out;
}

// What a model's description holds beyond the rule, so that its device window shows every kind
// of item, menu and setting the frame's controls serve. Each names entries the rule already
// writes for the model's own menus (a page lists only items of the DD menu that owns it, so that
// its writes go through that menu); the writer refuses an addition the driver no longer holds.

// A page item shown in another control style than the rule gives it.
struct PageStyle {
  const char* project;
  const char* menu;
  const char* item;
  const char* style;
};
constexpr PageStyle kPageStyles[] = {
    {"VXRHCRV56E50202", "calibration_menu", "MeasType", "RADIO"},
};

// An empty field on a menu's page, in front of the item it names.
struct EmptyField {
  const char* project;
  const char* menu;
  const char* before;
};
constexpr EmptyField kEmptyFields[] = {
    {"VXRHCRV56E50202", "calibration_menu", "ProbeLength"},
};

// The unit popup of the menu bar on a writable unit of a page's menu, in place of the primary
// value's unit, with texts of our own.
struct UnitPopup {
  const char* project;
  const char* menu;
  const char* variable;
  Texts label;
};
constexpr UnitPopup kUnitPopups[] = {
    {"VXRHCRV56E50202",
     "calibration_menu",
     "level_units",
     {"Level Units", "Füllstandseinheit", "Level Units", "Level Units"}},
    // The primary value's unit follows the level's and cannot be written itself.
    {"VXRHCRV56E50101A",
     "calibration_menu",
     "level_units",
     {"Level Units", "Füllstandseinheit", "Level Units", "Level Units"}},
};

// A module feature the frame reads, beyond those the rule gives the parameter module.
struct ModuleFeature {
  const char* project;
  const char* module;
  const char* name;
  const char* value;
};
constexpr const char* kVireo = "VXRHCRV56E50202";
constexpr ModuleFeature kModuleFeatures[] = {
    {kVireo, kParameterModule, "MaxMRUdisplays", "8"},
    {kVireo, kParameterModule, "InitialShowTreeview", "Enabled"},
    {kVireo, kParameterModule, "InitialShowHeaderview", "Enabled"},
    {kVireo, kParameterModule, "InitialShowPicture", "Enabled"},
    {kVireo, kParameterModule, "EnableButtonTree", "Enabled"},
    {kVireo, kParameterModule, "EnableButtonHeader", "Enabled"},
    {kVireo, kParameterModule, "EnableButtonPicture", "Enabled"},
    {kVireo, kParameterModule, "EnableUIHelpButton", "Enabled"},
    {kVireo, kParameterModule, "UIHelpButtonIconIndex", "7"},
    {kVireo, kParameterModule, "HeaderLeftLogoOnTop", "Enabled"},
    {kVireo, kParameterModule, "HeaderRightLogoOnTop", "Enabled"},
    {kVireo, kParameterModule, "HeaderBackgroundColor", "SYSTEM"},
    {kVireo, kParameterModule, "SetHorizontalNavigationPathDivider", " > "},
    {kVireo, kParameterModule, "HorizontalNavigationLogoLeftPath", kNavigationLogoFile},
    {kVireo, kParameterModule, "HorizontalNavigationNaviBarShow", "Enabled"},
    {kVireo, kParameterModule, "HorizontalNavigationCloseButtonShow", "Enabled"},
    {kVireo, kDiagnosisModule, "SetHorizontalNavigationPathDivider", " > "},
    {kVireo, kDiagnosisModule, "HorizontalNavigationLogoLeftPath", kNavigationLogoFile},
    {kVireo, kDiagnosisModule, "HorizontalNavigationNaviBarShow", "Enabled"},
    {kVireo, kDiagnosisModule, "HorizontalNavigationCloseButtonShow", "Enabled"},
};

const MenuContent* menuOf(const ModelContent& m, std::string_view name) {
  for (const std::vector<MenuContent>* menus : {&m.parameterMenus, &m.diagnosisMenus})
    for (const MenuContent& menu : *menus)
      if (menu.name == name) return &menu;
  return nullptr;
}
bool holds(const MenuContent& menu, std::string_view item) {
  for (const MenuEntry& e : menu.entries)
    if (e.name == item && e.kind != ddoKMenuDef) return true;
  return false;
}

// An addition's menu and item, as the model's trees hold them.
void checkAddition(const ModelContent& m, const char* menu, const char* item) {
  const MenuContent* found = menuOf(m, menu);
  if (!found || !holds(*found, item))
    refuse(m, std::string("an addition names ") + item + " of " + menu +
                  ", which the driver's menus no longer hold");
}

const char* styleOf(const ModelContent& m, const MenuContent& menu, const MenuEntry& e) {
  for (const PageStyle& s : kPageStyles)
    if (m.project == s.project && menu.name == s.menu && e.name == s.item) return s.style;
  return controlStyle(m.variables.at(e.name));
}

bool emptyFieldBefore(const ModelContent& m, const MenuContent& menu, const MenuEntry& e) {
  for (const EmptyField& f : kEmptyFields)
    if (m.project == f.project && menu.name == f.menu && e.name == f.before) return true;
  return false;
}

// The menu bar's unit popup: its DD menu, variable and texts (null: the variable's own label);
// none without a unit.
struct UnitPopupOf {
  std::string menu, variable;
  const Texts* label = nullptr;
};
std::optional<UnitPopupOf> unitPopupOf(const ModelContent& m) {
  for (const UnitPopup& u : kUnitPopups)
    if (m.project == u.project) return UnitPopupOf{u.menu, u.variable, &u.label};
  // A unit the device will not take is not offered: its entries would do nothing.
  const auto unit = m.variables.find(m.primaryUnit);
  if (m.primaryUnitMenu.empty() || unit == m.variables.end() || !unit->second.writable)
    return std::nullopt;
  return UnitPopupOf{m.primaryUnitMenu, m.primaryUnit};
}

// The features of a module: the rule's for the parameter module, then the model's additions and,
// for every module, the navigation bar's Close button.
std::vector<std::pair<std::string, std::string>> featuresOf(const ModelContent& m,
                                                            std::string_view module) {
  std::vector<std::pair<std::string, std::string>> out;
  if (module == kParameterModule)
    out = {{"InitialMenuExpandLevels", "1"},
           {"TreeValueUnitColumnsShow", "Enabled"},
           {"DisplayConfirmation", "Enabled"},
           {"ShowCommunicationStatus", "Enabled"}};
  for (const ModuleFeature& f : kModuleFeatures)
    if (m.project == f.project && module == f.module) out.emplace_back(f.name, f.value);
  // Every model's device window closes from its navigation bar.
  constexpr std::string_view kCloseButton = "HorizontalNavigationCloseButtonShow";
  if (std::none_of(out.begin(), out.end(), [&](const auto& f) { return f.first == kCloseButton; }))
    out.emplace_back(kCloseButton, "Enabled");
  return out;
}

void checkAdditions(const ModelContent& m) {
  for (const PageStyle& s : kPageStyles)
    if (m.project == s.project) checkAddition(m, s.menu, s.item);
  for (const EmptyField& f : kEmptyFields)
    if (m.project == f.project) checkAddition(m, f.menu, f.before);
  for (const UnitPopup& u : kUnitPopups)
    if (m.project == u.project) checkAddition(m, u.menu, u.variable);
  for (const ModuleFeature& f : kModuleFeatures) {
    bool declared = false;
    for (const Module& module : modulesOf(m))
      declared = declared || (m.project == f.project && std::string_view(module.id) == f.module);
    if (m.project == f.project && !declared)
      refuse(m, std::string("a feature names the module ") + f.module + ", which it lacks");
  }
}

// Every identifier the global index takes, each once.
void checkDeclarations(const ModelContent& m) {
  std::set<std::string> ids;
  const auto declare = [&](const std::string& id) {
    if (!ids.insert(id).second) refuse(m, "the identifier " + id + " is declared twice");
  };
  std::set<std::string> headlines;
  for (const Module& module : modulesOf(m))
    for (const MenuContent& menu : *module.menus) headlines.insert(headlineOf(menu.name));
  for (const std::string& h : headlines) declare(h);
  for (const auto& [name, v] : m.variables) declare(name);
  for (const auto& [name, v] : m.reportVariables) declare(name);
  for (const Module& module : modulesOf(m)) declare(module.id);
  for (const ExternModule* e : externModulesOf(m)) declare(e->id);
  declare(kMetaDeviceType);
  for (const auto& [name, method] : m.methods) declare(name);
  declare(menubarIdOf("view"));
  for (const Module& module : modulesOf(m)) declare(menubarIdOf(module.id));
  declare(menubarIdOf("language"));
  for (const Language& l : kLanguages) declare(menubarIdOf(l.code));
  if (const auto unit = unitPopupOf(m)) declare(menubarIdOf(unit->variable));
  checkAdditions(m);
}

void writeModule(XmlText& x, const ModelContent& m, const Module& module) {
  const std::vector<MenuContent>& menus = *module.menus;
  x.open("MODULE_DEC", {{"MOD_ID", module.id},
                        {"MOD_ICON", kDevicePictureFile},
                        {"MOD_INTEGRATION", module.integration}});
  x.open("NAVIGATION_AREA", {{"NAVIGATION_AREA_IMAGELIST", kTreeImagesFile}});
  x.empty("MENU", {{"MENU_REF", menus.front().name},
                   {"PARDIS_REF", pageOf(menus.front().name)},
                   {"IMAGELIST_INDEX", kRootMenuIcon}});
  for (const MenuContent& menu : menus) {
    x.open("MENU_DEC", {{"MENU_ID", menu.name}});
    for (const MenuEntry& e : menu.entries) {
      if (e.kind == ddoKVariableDef)
        x.empty("VARIABLE_NAV", {{"VAR_REF", e.name},
                                 {"PARDIS_REF", pageOf(menu.name)},
                                 {"IMAGELIST_INDEX", kVariableIcon}});
      else if (e.kind == ddoKMethodDef)
        x.empty("METHOD_NAV", {{"MET_REF", e.name},
                               {"PARDIS_REF", pageOf(menu.name)},
                               {"IMAGELIST_INDEX", kMethodIcon}});
      else
        x.empty(
            "MENU",
            {{"MENU_REF", e.name}, {"PARDIS_REF", pageOf(e.name)}, {"IMAGELIST_INDEX", kMenuIcon}});
    }
    x.close("MENU_DEC");
  }
  x.close("NAVIGATION_AREA");

  x.open("PARDIS_AREA");
  for (std::size_t p = 0; p < menus.size(); ++p) {
    const MenuContent& menu = menus[p];
    x.open("PARDIS_DEC",
           {{"PARDIS_ID", pageOf(menu.name)}, {"xsi:type", "dn:custompardisdecType"}});
    x.empty("HEADLINE_PARDIS", {{"LABEL_REF", headlineOf(menu.name)}});
    if (p == 0) x.empty("IMAGE_PARDIS", {{"IMAGE_REF", kDevicePicture}});
    std::size_t items = 0;
    for (const MenuEntry& e : menu.entries) {
      if (e.kind == ddoKMenuDef) continue;
      if (items > 0 && items % kItemsPerColumn == 0) x.empty("NEWCOLUMN_PARDIS");
      ++items;
      if (emptyFieldBefore(m, menu, e)) x.empty("EMPTYFIELD_PARDIS");
      if (e.kind == ddoKVariableDef)
        x.empty("VARIABLE_PARDIS", {{"VAR_REF", e.name}, {"CONTROLSTYLE", styleOf(m, menu, e)}});
      else
        x.empty("METHOD_PARDIS", {{"MET_REF", e.name}, {"CONTROLSTYLE", "BUTTON"}});
    }
    x.empty("HOR_NAV", {{"TARGET", "FIRST"}, {"PARDIS_REF", pageOf(menus.front().name)}});
    if (p > 0)
      x.empty("HOR_NAV", {{"TARGET", "PREVIOUS"}, {"PARDIS_REF", pageOf(menus[p - 1].name)}});
    if (p + 1 < menus.size())
      x.empty("HOR_NAV", {{"TARGET", "NEXT"}, {"PARDIS_REF", pageOf(menus[p + 1].name)}});
    x.empty("HOR_NAV", {{"TARGET", "LAST"}, {"PARDIS_REF", pageOf(menus.back().name)}});
    x.empty("HOR_NAV", {{"TARGET", "HOME"}, {"PARDIS_REF", pageOf(menus.front().name)}});
    x.close("PARDIS_DEC");
  }
  x.close("PARDIS_AREA");

  if (const auto features = featuresOf(m, module.id); !features.empty()) {
    x.open("FEATURES");
    for (const auto& [name, value] : features)
      x.empty("FEATURE", {{"NAME", name}, {"VALUE", value}});
    x.close("FEATURES");
  }
  x.empty("HEADER_REF", {{"ONLINE", "ONLINE"}, {"OFFLINE", "OFFLINE"}});
  x.close("MODULE_DEC");
}

void header(XmlText& x, const char* mapping, const std::string& variable,
            const char* origin = "VARIABLE", const char* type = nullptr) {
  Attributes a{{"STYLEGUIDE_MAPPING", mapping}, {"VAR_REF", variable}, {"ORIGIN", origin}};
  if (type) a.emplace_back("HEADER_VAR_TYPE", type);
  x.empty("VARIABLE_HEADER", a);
}

// The part of a driver text in language number l of kLanguages.
std::string part(std::string_view text, std::size_t l) {
  return languagePart(text, kLanguages[l].code);
}

}  // namespace

std::string pageOf(const std::string& menu) { return "page_" + menu; }
std::string headlineOf(const std::string& menu) { return "headline_" + menu; }

std::string descriptionText(const ModelContent& m) {
  checkDeclarations(m);
  const std::vector<Module> modules = modulesOf(m);
  XmlText x;
  x.comment("The GUI description of the model " + modelName(m) +
            ", written from its driver by dtm_gui_descriptions (testing/gui_descriptions/): "
            "write it again after the driver changes.");
  x.open("GUI_DESCRIPTION", {{"xmlns", kNamespace},
                             {"xmlns:dn", kNamespace},
                             {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                             {"xsi:schemaLocation", std::string(kNamespace) + " vadade.xsd"}});

  std::set<std::string> headlines;
  for (const Module& module : modules)
    for (const MenuContent& menu : *module.menus)
      if (headlines.insert(menu.name).second)
        x.empty("LABEL_DEC", {{"LABEL_ID", headlineOf(menu.name)}});

  for (const auto& [name, v] : m.variables) {
    x.open("VAR_DEC", {{"VAR_ID", name}});
    const auto [word, bits] = dataType(m, name, v);
    Attributes type{{"STORAGE", v.dynamic ? "DYNAMIC" : "STATIC"}, {"SIZE_IN_BIT", number(bits)}};
    // COND 2: the controls show the device's own items (its extended valid items).
    if (v.followsOthers) type.emplace_back("COND", "2");
    x.element("DATATYPE", type, word);
    x.empty("MODIFIER", {{"HANDLING", v.writable ? "READWRITE" : "READONLY"}});
    if (!v.format.empty()) x.empty("GUI_FORMAT", {{"FORMAT_CONTROL", v.format}});
    for (const EnumeratorText& e : v.enumerators)
      x.empty("ENUM_ITEM", {{"VALUE", number(e.value)}, {"DDSTRING", e.description}});
    x.close("VAR_DEC");
  }

  x.open("FUNCTION_ID", {{"ID", number(kOfflineFunction)}, {"IS_ONLINE", "FALSE"}});
  x.empty("MODULE", {{"MOD_REF", kParameterModule}});
  x.close("FUNCTION_ID");
  x.open("FUNCTION_ID", {{"ID", number(kOnlineFunction)}, {"IS_ONLINE", "TRUE"}});
  for (const Module& module : modules) x.empty("MODULE", {{"MOD_REF", module.id}});
  x.close("FUNCTION_ID");
  const std::vector<const ExternModule*> externs = externModulesOf(m);
  for (const ExternModule* e : externs) {
    x.open("FUNCTION_ID", {{"ID", number(e->function)}, {"IS_ONLINE", "TRUE"}});
    x.empty("MODULE", {{"MOD_REF", e->id}});
    x.close("FUNCTION_ID");
  }

  for (const Module& module : modules) writeModule(x, m, module);
  for (const ExternModule* e : externs) {
    Attributes declaration{{"MOD_ID", e->id}};
    if (*e->initialisation) declaration.emplace_back("MOD_INITSTRING", e->initialisation);
    declaration.emplace_back("MOD_INTEGRATION", "NONE");
    x.open("MODULE_DEC", declaration);
    x.empty("LINK2MODULE", {{"FREF", e->progId}});
    x.close("MODULE_DEC");
  }

  x.open("HEADER_AREA", {{"USE", "GENERAL"}});
  header(x, "DEVICENAME", kMetaDeviceType, "META");
  header(x, "DEVICETAG1", kTagVariable);
  header(x, "DEVICETAG2", kDescriptorVariable);
  x.empty("IMAGE_HEADER", {{"LAYOUT_POSITION", "LEFT"}, {"IMAGE_REF", kDevicePicture}});
  x.close("HEADER_AREA");
  x.open("HEADER_AREA", {{"USE", "ONLINE"}});
  header(x, "DEVICEMEASUREDVALUE1", m.primaryValue);
  header(x, "DEVICESTATUS", kCommunicationStatusVariable, "VARIABLE", "LED");
  x.close("HEADER_AREA");
  // Offline the header asks for no measured value by name: the places of the online ones.
  x.open("HEADER_AREA", {{"USE", "OFFLINE"}});
  header(x, "V0H2", m.primaryValue);
  if (!m.secondaryValue.empty()) header(x, "V1H2", m.secondaryValue);
  x.close("HEADER_AREA");

  x.open("METAINFORMATION");
  const std::string name = modelName(m);
  x.open("VARIABLE_META", {{"VAR_ID", kMetaDeviceType}});
  x.element("DATATYPE", {{"STORAGE", "CONSTANT"}, {"SIZE_IN_BIT", number(8 * name.size())}},
            "DD_VISIBLE_STR");
  x.empty("MODIFIER", {{"HANDLING", "READONLY"}});
  x.element("VALUE", {{"SOURCE", "CONSTANT"}}, name);
  x.close("VARIABLE_META");
  x.open("AUX_FILES");
  x.empty("LOGO", {{"TYPE", "VENDOR"}, {"HREF", kVendorLogoFile}});
  x.empty("LOGO", {{"TYPE", "DEVICE"}, {"HREF", kDevicePictureFile}});
  x.close("AUX_FILES");
  x.open("LANGUAGE_SUPPORT");
  for (const Language& l : kLanguages)
    x.empty("LANGUAGE", {{"RFC1766ACR", l.code}, {"LOCALLABEL", l.localName}});
  x.close("LANGUAGE_SUPPORT");
  x.close("METAINFORMATION");

  for (const auto& [method, content] : m.methods) x.empty("MET_DEC", {{"MET_ID", method}});

  x.open("IMAGE_DEC", {{"IMAGE_ID", kDevicePicture}});
  x.empty("REGULAR", {{"IREF", kDevicePictureFile}});
  x.close("IMAGE_DEC");

  x.open("MENUBAR");
  x.open("MENUBAR_POPUP", {{"MENUBAR_ID", menubarIdOf("view")}});
  for (const Module& module : modules)
    x.empty("MENUBAR_ITEM", {{"MENUBAR_ID", menubarIdOf(module.id)},
                             {"MENUBAR_ACTION", module.id},
                             {"MENUBAR_TYPE", "MODULE"}});
  x.close("MENUBAR_POPUP");
  x.open("MENUBAR_POPUP", {{"MENUBAR_ID", menubarIdOf("language")}});
  for (const Language& l : kLanguages)
    x.empty("MENUBAR_ITEM", {{"MENUBAR_ID", menubarIdOf(l.code)},
                             {"MENUBAR_ACTION", l.code},
                             {"MENUBAR_TYPE", "SETLANGUAGE"}});
  x.close("MENUBAR_POPUP");
  if (const auto unit = unitPopupOf(m)) {
    x.open("MENUBAR_POPUP", {{"MENUBAR_ID", menubarIdOf(unit->variable)}});
    x.empty("MENUBAR_VARIABLE",
            {{"MENUBAR_MENU_ID", unit->menu}, {"MENUBAR_VARIABLE_ID", unit->variable}});
    x.close("MENUBAR_POPUP");
  }
  x.close("MENUBAR");

  x.open("TOOLBAR", {{"TOOLBAR_IMAGELIST", kToolbarImagesFile}});
  for (std::size_t i = 0; i < modules.size(); ++i)
    x.empty("TOOLBARITEM_DEC", {{"TOOLBAR_ITEMTYPE", "TOOLBAR_BUTTON"},
                                {"TOOLBAR_ACTIONTYPE", "MODULE"},
                                {"TOOLBAR_ACTION", modules[i].id},
                                {"TOOLBAR_ID", std::string("toolbar_") + modules[i].id},
                                {"TOOLBAR_BITMAPINDEX", number(static_cast<std::int64_t>(i))}});
  x.close("TOOLBAR");
  x.close("GUI_DESCRIPTION");
  return x.text();
}

namespace {

// The texts of one ID of a scope in every language of kLanguages.
struct TextsOfId {
  std::string name;
  std::vector<std::string> labels, tooltips;  // per language; tooltips empty for none
  const std::vector<EnumeratorText>* enumerators = nullptr;
};

// An ID whose texts are a driver's: each language's part of them.
TextsOfId driverTexts(std::string name, std::string_view label, std::string_view help = {},
                      const std::vector<EnumeratorText>* enumerators = nullptr) {
  TextsOfId t{std::move(name), {}, {}, enumerators};
  for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
    t.labels.push_back(part(label, l));
    t.tooltips.push_back(part(help, l));
  }
  return t;
}
TextsOfId ownTexts(std::string name, const Texts& texts) {
  TextsOfId t{std::move(name), {}, {}, nullptr};
  for (const char* text : texts) {
    t.labels.push_back(text);
    t.tooltips.emplace_back();
  }
  return t;
}

// The ID's line in block l: the default block gives every text, another block the texts that
// differ from the default block's (its enumeration texts all or none, so that their order stays
// the default's); nothing when no text differs.
void writeId(XmlText& x, const TextsOfId& t, std::size_t l) {
  const bool all = l == 0;
  bool enumerations = false;
  if (t.enumerators)
    for (const EnumeratorText& e : *t.enumerators)
      enumerations = enumerations || all || part(e.description, l) != part(e.description, 0);
  const bool label = all || t.labels[l] != t.labels[0];
  const bool tooltip = !t.tooltips[l].empty() && (all || t.tooltips[l] != t.tooltips[0]);
  if (!label && !tooltip && !enumerations) return;
  std::string& line = x.openLine("ID", {{"NAME", t.name}});
  if (label) line += XmlText::inline_("LABEL", {}, t.labels[l]);
  if (tooltip) line += XmlText::inline_("TOOLTIP", {}, t.tooltips[l]);
  if (enumerations)
    for (const EnumeratorText& e : *t.enumerators)
      line += XmlText::inline_("ENUM", {{"ID", number(e.value)}, {"DDSTRING", e.description}},
                               part(e.description, l));
  x.closeLine();
}

}  // namespace

std::string localisationText(const ModelContent& m) {
  checkDeclarations(m);
  const std::vector<Module> modules = modulesOf(m);
  std::vector<TextsOfId> global;
  std::set<std::string> headlines;
  for (const Module& module : modules)
    for (const MenuContent& menu : *module.menus)
      if (headlines.insert(menu.name).second)
        global.push_back(driverTexts(headlineOf(menu.name), menu.label));
  for (const auto& [name, v] : m.variables)
    global.push_back(driverTexts(name, v.label, v.help, &v.enumerators));
  // The labels and value texts the save-to-file module's report takes of the other variables.
  for (const auto& [name, v] : m.reportVariables)
    global.push_back(driverTexts(name, v.label, {}, &v.enumerators));
  for (const Module& module : modules)
    global.push_back(driverTexts(module.id, module.menus->front().label));
  for (const ExternModule* e : externModulesOf(m)) global.push_back(ownTexts(e->id, e->label));
  global.push_back(m.deviceTypeLabel.empty() ? ownTexts(kMetaDeviceType, kModelTexts)
                                             : driverTexts(kMetaDeviceType, m.deviceTypeLabel));
  for (const auto& [name, method] : m.methods)
    global.push_back(driverTexts(name, method.label, method.help));
  global.push_back(ownTexts(menubarIdOf("view"), kViewTexts));
  for (const Module& module : modules)
    global.push_back(driverTexts(menubarIdOf(module.id), module.menus->front().label));
  global.push_back(ownTexts(menubarIdOf("language"), kLanguageTexts));
  for (const Language& language : kLanguages)
    global.push_back(driverTexts(menubarIdOf(language.code), language.localName));
  if (const auto unit = unitPopupOf(m))
    global.push_back(unit->label ? ownTexts(menubarIdOf(unit->variable), *unit->label)
                                 : driverTexts(menubarIdOf(unit->variable),
                                               m.variables.at(unit->variable).label));
  std::vector<std::vector<TextsOfId>> scopes;
  for (const Module& module : modules) {
    scopes.emplace_back();
    for (const MenuContent& menu : *module.menus) {
      scopes.back().push_back(driverTexts(menu.name, menu.label));
      scopes.back().push_back(driverTexts(pageOf(menu.name), menu.label));
    }
  }
  std::vector<TextsOfId> builtins;
  for (const BuiltinLabel& b : kBuiltinLabels) builtins.push_back(ownTexts(b.key, b.texts));

  XmlText x;
  x.comment("The texts of the GUI description of the model " + modelName(m) +
            ", written from its driver by dtm_gui_descriptions (testing/gui_descriptions/): "
            "write them again after the driver changes.");
  x.open("LANGUAGE_SUPPORT", {{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                              {"xsi:noNamespaceSchemaLocation", "vadadeloc.xsd"}});
  for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
    Attributes lang{{"ID", kLanguages[l].code}};
    if (l == 0) lang.emplace_back("DEFAULT", "1");
    x.open("LANG", lang);
    const auto scope = [&](const std::string& id, const std::vector<TextsOfId>& texts) {
      x.open("SCOPE", {{"ID", id}});
      for (const TextsOfId& t : texts) writeId(x, t, l);
      x.close("SCOPE");
    };
    scope("GLOBAL", global);
    for (std::size_t k = 0; k < modules.size(); ++k) scope(modules[k].id, scopes[k]);
    scope("SDKSTDGUI", builtins);
    x.close("LANG");
  }
  x.close("LANGUAGE_SUPPORT");
  return x.text();
}

namespace {
std::string bmp(const plat::Pixmap& image) {
  const std::vector<std::uint8_t> bytes = plat::writeBmp(image);
  return std::string(bytes.begin(), bytes.end());
}
}  // namespace

Files modelFiles(const ModelContent& model) {
  return {{kDescriptionFile, descriptionText(model)},
          {kLocalisationFile, localisationText(model)},
          {kDevicePictureFile, bmp(devicePicture(model.deviceIcon))}};
}

Files sharedPictureFiles(const ModelContent& model) {
  return {{kVendorLogoFile, bmp(vendorLogo(model.familyIcon))},
          {kNavigationLogoFile, bmp(navigationLogo(model.familyIcon))},
          {kTreeImagesFile, bmp(treeImages())},
          {kToolbarImagesFile, bmp(toolbarImages())}};
}

}  // namespace testing_support::gui_descriptions
