// Reading one fuzz input into a model and asking every member about what it holds.
#include "guifw/xmlreader/fuzz/model_walk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "guifw/xmlreader/src/model_object.h"
#include "platform/win/prompt.h"

namespace guixml_fuzz {
namespace {

using namespace CRVH__000GUIXMLREADERLib;
using CRVH__000GuiXmlReader::GuiXmlModel;

// Every area once, so that a localisation file finds something of each kind to label.
constexpr const char* kSmallDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<GUI_DESCRIPTION xmlns="urn:vexor:dtm:gui-description" xmlns:dn="urn:vexor:dtm:gui-description"
  xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
  xsi:schemaLocation="urn:vexor:dtm:gui-description vadade.xsd">
  <LABEL_DEC LABEL_ID="tag"/>
  <VAR_DEC VAR_ID="mode"><DATATYPE>DD_ENUM8</DATATYPE><ENUM_ITEM VALUE="1"/><ENUM_ITEM VALUE="2" DDSTRING="two"/></VAR_DEC>
  <VAR_DEC VAR_ID="level"><DATATYPE>DD_FLOAT</DATATYPE></VAR_DEC>
  <FUNCTION_ID ID="1"><MODULE MOD_REF="m"/></FUNCTION_ID>
  <MODULE_DEC MOD_ID="m"><NAVIGATION_AREA><MENU MENU_REF="root"/><MENU_DEC MENU_ID="root">
    <VARIABLE_NAV VAR_REF="level" PARDIS_REF="page" COND="1"/></MENU_DEC></NAVIGATION_AREA>
    <PARDIS_AREA><PARDIS_DEC PARDIS_ID="page" xsi:type="dn:custompardisdecType"><VARIABLE_PARDIS VAR_REF="level"/>
      <HEADLINE_PARDIS LABEL_REF="tag"/></PARDIS_DEC></PARDIS_AREA>
    <MODULEMENUBAR><MENUBAR_ITEM MENUBAR_ID="modItem"/></MODULEMENUBAR>
    <FEATURES><FEATURE NAME="WriteIEEEValue" VALUE="1"/></FEATURES><HEADER_REF ONLINE="on"/></MODULE_DEC>
  <HEADER_AREA USE="ONLINE"><VARIABLE_HEADER STYLEGUIDE_MAPPING="A" VAR_REF="level" ORIGIN="VARIABLE"/></HEADER_AREA>
  <METAINFORMATION><VARIABLE_META VAR_ID="serial"><VALUE SOURCE="s">1</VALUE></VARIABLE_META>
    <AUX_FILES><LOGO TYPE="VENDOR" HREF="v.bmp"/></AUX_FILES>
    <LANGUAGE_SUPPORT><LANGUAGE RFC1766ACR="en" LOCALLABEL="English"/></LANGUAGE_SUPPORT></METAINFORMATION>
  <IMAGE_DEC IMAGE_ID="pic"><REGULAR IREF="p.png"/></IMAGE_DEC>
  <MENUBAR><MENUBAR_POPUP MENUBAR_ID="popup"><MENUBAR_ITEM MENUBAR_ID="item"/></MENUBAR_POPUP></MENUBAR>
  <TOOLBAR TOOLBAR_IMAGELIST="t.bmp"><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON"/></TOOLBAR>
</GUI_DESCRIPTION>
)";

constexpr const char* kSmallLocalisation = R"(<?xml version="1.0" encoding="UTF-8"?>
<LANGUAGE_SUPPORT xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="vadadeloc.xsd">
  <LANG ID="en" DEFAULT="1"><SCOPE ID="GLOBAL"><ID NAME="mode"><LABEL>Mode</LABEL><ENUM ID="2">Two</ENUM></ID>
    <ID NAME="tag"><LABEL DDSTRING="1">One</LABEL></ID></SCOPE>
    <SCOPE ID="m"><ID NAME="page"><LABEL>Page</LABEL></ID></SCOPE></LANG>
  <LANG ID="de"><SCOPE ID="SDKSTDGUI"><ID NAME="navBarCloseButton"><LABEL>Schliessen</LABEL></ID></SCOPE></LANG>
</LANGUAGE_SUPPORT>
)";

void write(const std::string& path, const char* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(data, static_cast<std::streamsize>(size));
}

// Each list is asked about at most this many of its entries, so that a large input stays fast.
constexpr std::size_t kAskedPerList = 32;

template <class List, class F>
void forFirst(const List& list, F&& f) {
  const std::size_t n = std::min(list.size(), kAskedPerList);
  for (std::size_t i = 0; i < n; ++i)
    if (list[i]) f(*list[i]);
}

void askAboutParameter(GuiXmlModel& model, const std::string& id) {
  std::string a, b, c, d, e, f;
  std::int32_t n = 0, m = 0;
  plat::Variant v;
  for (std::int32_t kind = PAR_UNKNOWN; kind <= PAR_HEADLINE; ++kind) {
    const auto k = static_cast<ParType>(kind);
    VarType type = TYPE_UNKNOWN;
    HandlingType handling = kREADWRITE;
    DisplayCondition condition = kDISPLAYALWAYS;
    model.GetParameterType(id, k, &type, &handling);
    model.GetParameterInfo(id, id, "1.2", k, &a, &b, &n, &c, &d, &e);
    model.GetParameterDatatype(id, k, &type, &n, &m, &a, &b);
    model.GetParameterFormat(id, k, &a, &b, &condition, &c, &n);
    model.GetParameterRef(id, k, &f);
  }
  model.GetParameterEnumItems(id, PAR_VARIABLE, &v);
  model.GetConditionalLabelData(id, &v);
}

void askEveryMember(GuiXmlModel& model) {
  const auto& s = model.model();
  std::string a, b, c, d, e;
  std::int32_t n = 0, w = 0, h = 0;
  plat::Variant v;
  DisplayType displayType = DISPLAY_UNKNOWN;
  forFirst(s.modules, [&](const CRVH__000GuiXmlReader::ModuleDecl& module) {
    const std::string& id = module.id();
    model.GetModuleInfo(id, &a, &b, &c, &d);
    model.GetModuleRootMenus(id, &v);
    model.GetModulebarItems(id, &v);
    model.GetHeaderRefs(id, &a, &b);
    for (const auto& [name, value] : module.features) model.GetModuleFeature(id, name, &a);
    forFirst(module.menus, [&](const CRVH__000GuiXmlReader::MenuDecl& menu) {
      model.GetMenuItems(id, menu.id(), &v);
      for (std::size_t i = 0; i < std::min(menu.entries.size(), kAskedPerList); ++i) {
        ItemType type = ITEM_UNKNOWN;
        model.GetItemInfo(id, menu.id(), menu.entries[i].reference, &a, &n, &w, &b, &type);
      }
    });
    forFirst(module.pages, [&](const CRVH__000GuiXmlReader::PardisDecl& page) {
      model.GetDisplayItems(id, page.id(), &a, &v, &n);
      model.GetDisplayInfo(id, page.id(), &a, &displayType, &b);
      model.GetDisplayButtonNav(id, page.id(), &a, &b, &c, &d, &e);
    });
  });
  forFirst(s.variables, [&](const auto& r) { askAboutParameter(model, r.id()); });
  forFirst(s.metaVariables, [&](const auto& r) { askAboutParameter(model, r.id()); });
  forFirst(s.labels, [&](const auto& r) { askAboutParameter(model, r.id()); });
  forFirst(s.builtInLabelRecords, [&](const auto& r) { model.GetGuiLabel(r.id(), &a); });
  forFirst(s.headerEntries, [&](const CRVH__000GuiXmlReader::HeaderEntry& entry) {
    for (std::int32_t mode = MODE_GENERAL; mode <= MODE_OFFLINE; ++mode) {
      ParType origin = PAR_UNKNOWN;
      HeaderVarType type = HEADERVARTYPE_UNDEF;
      model.GetHeaderVarRef(static_cast<Mode>(mode), entry.mapping, &a, &origin, &b, &c, &type);
      model.GetHeaderCtrlInfo(static_cast<Mode>(mode), entry.mapping, &a, &b, &c, &w, &h);
    }
  });
  model.GetLogo(LOGO_VENDOR, &v);
  model.GetLogo(LOGO_DEVICE, &v);
  model.GetMetaVarRef(&v);
  model.GetMenubarItems(&v);
  model.GetToolbarItems(&v);
  model.GetToolbarIconsList(&a);
  model.GetSupportedLanguages(&v);
  model.GetTabModules(0, &v);
  model.GetTabModules(1, &v);
  model.GetFunctionIdIsOnline(&n);
  for (std::int32_t type : {kHELPDTM, kHELPUI}) {
    AnchorType anchor = kNO;
    model.GetHelpFilePath(type, &a, &anchor);
  }
}

plat::HRESULT readAndAsk(const std::string& folder) {
  auto model = plat::makeObject<GuiXmlModel>();
  const plat::HRESULT result = model->Initialize(folder, "vadade.xml", "vadadeloc.xml", "en", 1, 0);
  askEveryMember(*model);
  model->OnLanguageIDChange("de", 0);
  askEveryMember(*model);
  return result;
}

}  // namespace

const std::string& fuzzFolder() {
  static const std::string dir = [] {
    const std::string d = std::filesystem::temp_directory_path().string() + "/guixml_fuzz_" +
                          std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(d);
    const auto data = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
    for (const char* schema : {"vadade.xsd", "vadadeloc.xsd"})
      std::filesystem::copy_file(data / schema, d + schema,
                                 std::filesystem::copy_options::overwrite_existing);
    plat::setProcessUserPrompt(
        std::make_shared<plat::NonInteractivePrompt>([](std::string_view) {}));
    return d;
  }();
  return dir;
}

plat::HRESULT readDescription(const std::string& folder, const std::uint8_t* data,
                              std::size_t size) {
  write(folder + "vadade.xml", reinterpret_cast<const char*>(data), size);
  write(folder + "vadadeloc.xml", kSmallLocalisation,
        std::char_traits<char>::length(kSmallLocalisation));
  return readAndAsk(folder);
}

plat::HRESULT readLocalisation(const std::string& folder, const std::uint8_t* data,
                               std::size_t size) {
  write(folder + "vadade.xml", kSmallDescription,
        std::char_traits<char>::length(kSmallDescription));
  write(folder + "vadadeloc.xml", reinterpret_cast<const char*>(data), size);
  return readAndAsk(folder);
}

}  // namespace guixml_fuzz
