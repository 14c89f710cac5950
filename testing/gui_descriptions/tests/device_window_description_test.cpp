// What the shipped descriptions give the device window of the generic frame: every page lists
// only items of the DD menu that owns it and every enumeration popup of the menu bar names a unit
// of its DD menu, so that the writes go through that menu; and the default device's description
// (the Vireo 3x R2, the frame's device of choice) offers every kind of page item, menu bar entry
// and frame setting the frame's controls serve, read by the real reader as the frame reads it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "platform/draw/picture_files.h"
#include "testing/gui_descriptions/tests/shipped_fixture.h"
#include "testing/temp_folder.h"

namespace {

using namespace gui_description_tests;
using namespace CRVH__000GUIXMLREADERLib;

constexpr const char* kDefaultDevice = "VXRHCRV56E50202";

class DeviceWindowDescription : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerServers(); }
};

// The variables and methods each menu of the description names for its page, by page.
std::map<std::string, std::set<std::string>> itemsOfOwningMenus(const plat::XmlNode& root) {
  std::map<std::string, std::set<std::string>> out;
  for (const plat::XmlNode& menu : root.getElementsByTagName("MENU_DEC"))
    for (const auto& [element, attribute] :
         {std::pair{"VARIABLE_NAV", "VAR_REF"}, {"METHOD_NAV", "MET_REF"}})
      for (const plat::XmlNode& entry : menu.getElementsByTagName(element))
        out[*entry.getAttribute("PARDIS_REF")].insert(*entry.getAttribute(attribute));
  return out;
}

TEST_F(DeviceWindowDescription, EveryPageAndUnitPopupWritesThroughTheMenuThatHoldsTheItem) {
  for (const char* project : gd::kEveryModel) {
    SCOPED_TRACE(project);
    Driver driver(project);
    const auto description = shippedDocument(driver, gd::kDescriptionFile);
    const plat::XmlNode root = description->documentElement();
    const std::map<std::string, std::set<std::string>> owned = itemsOfOwningMenus(root);
    for (const plat::XmlNode& page : root.getElementsByTagName("PARDIS_DEC")) {
      const std::string id = *page.getAttribute("PARDIS_ID");
      const auto found = owned.find(id);
      for (const auto& [element, attribute] :
           {std::pair{"VARIABLE_PARDIS", "VAR_REF"}, {"METHOD_PARDIS", "MET_REF"}})
        for (const std::string& item : attributeValues(page, element, attribute))
          EXPECT_TRUE(found != owned.end() && found->second.count(item))
              << id << " shows " << item << ", which no menu of the page names";
    }
    // A unit popup on a menu of the tree names an entry of that menu.
    std::map<std::string, std::set<std::string>> menus;
    for (const plat::XmlNode& menu : root.getElementsByTagName("MENU_DEC")) {
      auto& entries = menus[*menu.getAttribute("MENU_ID")];
      for (const std::string& v : attributeValues(menu, "VARIABLE_NAV", "VAR_REF"))
        entries.insert(v);
    }
    for (const plat::XmlNode& popup : root.getElementsByTagName("MENUBAR_VARIABLE")) {
      const std::string menu = *popup.getAttribute("MENUBAR_MENU_ID");
      const std::string variable = *popup.getAttribute("MENUBAR_VARIABLE_ID");
      if (menus.count(menu)) EXPECT_TRUE(menus[menu].count(variable)) << menu << " " << variable;
      // Its entries write the variable: one the device will not take is not offered.
      EXPECT_TRUE(driver.variable(variable)->Handling(VXRHartTypes::ddvhTWrite))
          << variable << " cannot be written";
    }
    // Every module with a tree closes the window from its navigation bar.
    ComPtr<IGuiXmlModel> reader = readDescription(driver, gd::kOnlineFunction);
    for (const plat::XmlNode& module : root.getElementsByTagName("MODULE_DEC")) {
      if (module.getElementsByTagName("NAVIGATION_AREA").length() == 0) continue;
      const std::string id = *module.getAttribute("MOD_ID");
      std::string value;
      EXPECT_EQ(reader->GetModuleFeature(id, "HorizontalNavigationCloseButtonShow", &value),
                plat::S_OK)
          << id;
      EXPECT_EQ(value, "Enabled") << id << ": the navigation bar's Close button";
    }
  }
}

// A page item as the reader answers it: reference, kind, control style; the first row that
// names the reference (an empty reference: the first row of the kind).
struct PageItem {
  const char* page;
  const char* reference;
  ParType kind;
  ControlStyle style;
};
constexpr PageItem kPageItems[] = {
    {"page_calibration_menu", "headline_calibration_menu", PAR_HEADLINE, CTRL_VAR_HEADLINE},
    {"page_calibration_menu", "level_units", PAR_VARIABLE, CTRL_VAR_COMBO},
    {"page_calibration_menu", "MeasType", PAR_VARIABLE, CTRL_VAR_RADIO},
    {"page_calibration_menu", "damping", PAR_VARIABLE, CTRL_VAR_EDIT},
    {"page_calibration_menu", "SZAlarmReset_method", PAR_METHODE, CTRL_MET_BUTTON},
    {"page_calibration_menu", "", PAR_EMPTYELEMENT, CTRL_EMPTYFIELD},
    {"page_calibration_menu", "", PAR_EMPTYELEMENT, CTRL_NEWCOLUMN},
    {"page_root_menu", "device_picture", PAR_IMAGE, CTRL_UNKNOWN},
    {"page_present_status_menu", "device_status", PAR_VARIABLE, CTRL_VAR_CHECKBOX},
};

// The frame's settings in the default device's modules, as the frame reads them.
struct FeatureValue {
  const char* module;
  const char* name;
  const char* value;
};
constexpr FeatureValue kFeatures[] = {
    {"parameter", "MaxMRUdisplays", "8"},
    {"parameter", "InitialShowTreeview", "Enabled"},
    {"parameter", "InitialShowHeaderview", "Enabled"},
    {"parameter", "InitialShowPicture", "Enabled"},
    {"parameter", "EnableButtonTree", "Enabled"},
    {"parameter", "EnableButtonHeader", "Enabled"},
    {"parameter", "EnableButtonPicture", "Enabled"},
    {"parameter", "EnableUIHelpButton", "Enabled"},
    {"parameter", "UIHelpButtonIconIndex", "7"},
    {"parameter", "HeaderLeftLogoOnTop", "Enabled"},
    {"parameter", "HeaderRightLogoOnTop", "Enabled"},
    {"parameter", "HeaderBackgroundColor", "SYSTEM"},
    {"parameter", "SetHorizontalNavigationPathDivider", " > "},
    {"parameter", "HorizontalNavigationLogoLeftPath", "navigation_logo.bmp"},
    {"parameter", "HorizontalNavigationNaviBarShow", "Enabled"},
    {"parameter", "HorizontalNavigationCloseButtonShow", "Enabled"},
    {"parameter", "InitialMenuExpandLevels", "1"},
    {"diagnosis", "SetHorizontalNavigationPathDivider", " > "},
    {"diagnosis", "HorizontalNavigationLogoLeftPath", "navigation_logo.bmp"},
    {"diagnosis", "HorizontalNavigationNaviBarShow", "Enabled"},
    {"diagnosis", "HorizontalNavigationCloseButtonShow", "Enabled"},
};

TEST_F(DeviceWindowDescription, TheDefaultDeviceOffersEveryKindOfItemMenuAndSetting) {
  Driver driver(kDefaultDevice);
  ComPtr<IGuiXmlModel> reader = readDescription(driver, gd::kOnlineFunction, "de");

  for (const PageItem& want : kPageItems) {
    SCOPED_TRACE(std::string(want.page) + " " + want.reference);
    std::string image;
    Variant items;
    std::int32_t rw = -1;
    ASSERT_EQ(reader->GetDisplayItems(gd::kParameterModule, want.page, &image, &items, &rw),
              plat::S_OK);
    bool found = false;
    for (const std::vector<std::string>& row : rows(items)) {
      if (row[6] != std::to_string(want.kind)) continue;
      if (*want.reference ? row[0] != want.reference : row[7] != std::to_string(want.style))
        continue;
      EXPECT_EQ(row[7], std::to_string(want.style));
      found = true;
      break;
    }
    EXPECT_TRUE(found);
  }
  // The damping is edited as a number with a fraction, the bits shown read-only.
  for (const auto& [name, type, handling] :
       {std::tuple{"damping", TYPE_DD_FLOAT, "READWRITE"},
        std::tuple{"device_status", TYPE_DD_BIT_ENUM8, "READONLY"}}) {
    VarType found = TYPE_UNKNOWN;
    std::int32_t bits = 0, conditional = 0;
    std::string storage, foundHandling;
    EXPECT_EQ(reader->GetParameterDatatype(name, PAR_VARIABLE, &found, &bits, &conditional,
                                           &storage, &foundHandling),
              plat::S_OK);
    EXPECT_EQ(found, type) << name;
    EXPECT_EQ(foundHandling, handling) << name;
  }

  // Two setup pages lead to each other.
  std::string first, previous, next, last, home;
  ASSERT_EQ(reader->GetDisplayButtonNav(gd::kParameterModule, "page_basic_setup_menu", &first,
                                        &previous, &next, &last, &home),
            plat::S_OK);
  EXPECT_EQ(next, "page_advanced_setup_menu");
  ASSERT_EQ(reader->GetDisplayButtonNav(gd::kParameterModule, "page_advanced_setup_menu", &first,
                                        &previous, &next, &last, &home),
            plat::S_OK);
  EXPECT_EQ(previous, "page_basic_setup_menu");
  EXPECT_EQ(home, "page_root_menu");

  // The menu bar in German: the module commands, the languages, the level unit of the
  // calibration menu with its values.
  Variant bar;
  ASSERT_EQ(reader->GetMenubarItems(&bar), plat::S_OK);
  std::vector<std::vector<std::string>> popups;
  std::set<std::string> languages, modules;
  for (const std::vector<std::string>& row : rows(bar)) {
    if (row[1] == std::to_string(kPOPUP_BEGIN)) popups.push_back({row[0], row[2], row[4], row[5]});
    if (row[1] == std::to_string(kMENUITEM) && row[2] == std::to_string(kSETLANGUAGE))
      languages.insert(row[3]);
    if (row[1] == std::to_string(kMENUITEM) && row[2] == std::to_string(kMODULE))
      modules.insert(row[3]);
  }
  const std::string enumeration = std::to_string(kENUM), dialog = std::to_string(kDIALOGBOX);
  EXPECT_EQ(popups, (std::vector<std::vector<std::string>>{
                        {"Ansicht", dialog, "", ""},
                        {"Sprache", dialog, "", ""},
                        {"Füllstandseinheit", enumeration, "calibration_menu", "level_units"}}));
  EXPECT_TRUE(languages.count("en") && languages.count("de"));
  EXPECT_EQ(modules, (std::set<std::string>{"parameter", "diagnosis"}));
  Variant units;
  EXPECT_EQ(reader->GetParameterEnumItems("level_units", PAR_VARIABLE, &units), plat::S_OK);
  EXPECT_GE(rows(units).size(), 2u);

  for (const FeatureValue& f : kFeatures) {
    std::string value = "-";
    EXPECT_EQ(reader->GetModuleFeature(f.module, f.name, &value), plat::S_OK)
        << f.module << " " << f.name;
    EXPECT_EQ(value, f.value) << f.module << " " << f.name;
  }
  // The navigation bar's logo lies in the data folder and is lower than the bar's 24 pixels.
  const std::string logo = testing_support::TempFolder::read(
      plat::resolvePath(driver.dataPath() + "navigation_logo.bmp"));
  const plat::PictureRead read =
      plat::readBmp({reinterpret_cast<const std::uint8_t*>(logo.data()), logo.size()});
  ASSERT_TRUE(read.ok());
  EXPECT_LT(read.image.height, 24);
  EXPECT_GT(read.image.width, read.image.height);

  // The offline window reads the same settings.
  ComPtr<IGuiXmlModel> offline = readDescription(driver, gd::kOfflineFunction);
  std::string limit;
  EXPECT_EQ(offline->GetModuleFeature(gd::kParameterModule, "MaxMRUdisplays", &limit), plat::S_OK);
  EXPECT_EQ(limit, "8");
}

// Every model's SDK configuration offers the frame for both functions, labelled in every
// language of its description, its init string opening the tree at a page of its own
// description that shows the device's values.
struct StartPage {
  const char* project;
  std::vector<const char*> menus;  // the tree path below the parameter module
};
const StartPage kStartPages[] = {
    {"VXRHCRV56E50202", {"root_menu", "device_setup_menu", "calibration_menu"}},
    {"VXRHCRV00005600E20301", {"root_menu", "device_setup_menu", "basic_configuration_menu"}},
    {"VXRHCRV56E10201",
     {"root_menu", "DeviceSetupMenu", "AdvancedConfigMenu", "STPConditionsMenu"}},
    {"VXRHCRV56E10101",
     {"root_menu", "DeviceSetupMenu", "AdvancedConfigMenu", "STPConditionsMenu"}},
    {"VXRHCRV56E40101", {"root_menu", "device_setup_menu", "system_config_menu"}},
    {"VXRHCRV56E20101", {"root_menu", "device_setup_menu", "basic_configuration_menu"}},
    {"VXRHCRV56E50101A", {"root_menu", "device_setup_menu", "calibration_menu"}},
};

TEST_F(DeviceWindowDescription, EveryModelOffersTheFrameOfflineAndOnline) {
  ASSERT_EQ(std::size(kStartPages), std::size(gd::kEveryModel));
  for (const StartPage& start : kStartPages) {
    SCOPED_TRACE(start.project);
    Driver driver(start.project);
    const auto conf = shippedDocument(driver, "SDKConf.xml");
    const auto description = shippedDocument(driver, gd::kDescriptionFile);
    const std::vector<std::string> languages =
        attributeValues(description->documentElement(), "LANGUAGE", "RFC1766ACR");
    ASSERT_GE(languages.size(), 2u);
    std::string path = gd::kParameterModule;
    for (const char* menu : start.menus) path += std::string("/") + menu;
    for (const auto& [function, online] :
         {std::pair{gd::kOfflineFunction, "0"}, {gd::kOnlineFunction, "1"}}) {
      SCOPED_TRACE(function);
      const plat::XmlNodeList entry =
          conf->selectNodes("//GUI[@functionID=\"" + std::to_string(function) + "\"]");
      ASSERT_EQ(entry.length(), 1);
      const auto setting = [&](const char* name) {
        const plat::XmlNodeList s = entry.item(0).selectNodes(name);
        return s.length() ? s.item(0).getAttribute("value").value_or("") : std::string("-");
      };
      EXPECT_EQ(setting("ProgID"), "CRVH__000Gui.KWGenericDtmGui");
      EXPECT_EQ(setting("IsOnline"), online);
      EXPECT_EQ(setting("RequiresOnline"), online);
      EXPECT_EQ(setting("Initialization"), "StartupMenuPath=" + path + "||Jump=true");
      // The label: the English text first, then a text of each other language.
      const std::string label = setting("Label");
      EXPECT_NE(label.substr(0, label.find('|')), "") << label;
      for (const std::string& language : languages) {
        if (language == "en") continue;
        const std::size_t at = label.find("|" + language + "|");
        ASSERT_NE(at, std::string::npos) << language << " in " << label;
        const std::size_t text = at + language.size() + 2;
        EXPECT_TRUE(text < label.size() && label[text] != '|') << language << " in " << label;
      }
      // The path's menus are the tree's, each a menu of the one before, and the last one's
      // page shows variables.
      ComPtr<IGuiXmlModel> reader = readDescription(driver, function);
      std::string parent, page;
      for (const char* menu : start.menus) {
        std::string label;
        std::int32_t conditional = 0, icon = 0;
        ItemType type = ITEM_UNKNOWN;
        EXPECT_EQ(reader->GetItemInfo(gd::kParameterModule, parent, menu, &label, &conditional,
                                      &icon, &page, &type),
                  plat::S_OK)
            << menu;
        EXPECT_EQ(page, std::string("page_") + menu);
        parent = menu;
      }
      std::string image;
      Variant items;
      std::int32_t rw = -1;
      ASSERT_EQ(reader->GetDisplayItems(gd::kParameterModule, page, &image, &items, &rw),
                plat::S_OK);
      std::size_t variables = 0;
      for (const std::vector<std::string>& row : rows(items))
        variables += row[6] == std::to_string(PAR_VARIABLE);
      EXPECT_GE(variables, 2u) << page;
    }
  }
}

}  // namespace
