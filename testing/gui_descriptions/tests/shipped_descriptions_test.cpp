// Every model's shipped GUI description and localisation: valid for their schemas in every
// installed data folder, what the writer makes of the drivers as they are now, read by the real
// reader into both functions' modules, pages, header, bars and languages, the extern modules of
// the tank view's and the save-to-file module's functions, and in step with the driver: every
// name one of its items, every declaration its type, handling, enumerators and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/draw/picture_files.h"
#include "testing/gui_descriptions/model_content.h"
#include "testing/gui_descriptions/tests/shipped_fixture.h"
#include "testing/language_text.h"
#include "testing/program_run.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

using namespace gui_description_tests;
using namespace CRVH__000GUIXMLREADERLib;
using namespace VXRHartTypes;
namespace fs = std::filesystem;

constexpr const char* kSaveToFileProgId = "TKCRVSaveToFile.ctlSaveToFile";
constexpr const char* kTrendProgId = "CRVHARTSDKTrend2.ctrlStdTrend";

class ShippedGuiDescriptions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerServers(); }
};

TEST_F(ShippedGuiDescriptions, EveryFileValidatesAgainstItsSchemaInEveryInstalledFolder) {
  testing_support::TempFolder scratch;
  for (const char* project : gd::kEveryModel)
    for (const std::string out : {"/lib/", "/bin/"}) {
      const std::string folder = testing_support::buildDir() + out + project + "/";
      for (const auto& [file, schema] : {std::pair{gd::kDescriptionFile, "vadade.xsd"},
                                         {gd::kLocalisationFile, "vadadeloc.xsd"}}) {
        SCOPED_TRACE(folder + file);
        const testing_support::ProgramRun run = testing_support::runProgram(
            scratch.path(),
            {"/usr/bin/xmllint", "--noout", "--schema", folder + schema, folder + file});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("validates"), std::string::npos) << run.err;
      }
    }
}

// A driver change that the shipped files do not follow fails here until dtm_gui_descriptions
// has written them again.
TEST_F(ShippedGuiDescriptions, AreWhatTheWriterMakesOfTheDriversNow) {
  const fs::path tree = testing_support::sourceTree();
  const auto expectShipped = [](const fs::path& folder, const gd::Files& files) {
    for (const auto& [name, content] : files) {
      SCOPED_TRACE((folder / name).string());
      const std::string shipped = testing_support::TempFolder::read((folder / name).string());
      EXPECT_TRUE(shipped == content)
          << "out of step with the driver: run dtm_gui_descriptions and commit what it writes";
    }
  };
  for (const char* project : gd::kEveryModel) {
    Driver driver(project);
    const gd::ModelContent content = gd::readModelContent(driver.model().get());
    expectShipped(tree / gd::kDriverDataFolders / project, gd::modelFiles(content));
    if (project == gd::kEveryModel[0])
      expectShipped(tree / gd::kSharedPictureFolder, gd::sharedPictureFiles(content));
  }
}

// The values each model's header shows, as its driver names them.
struct HeaderValues {
  const char* project;
  const char* primary;
  const char* secondary;  // "" without one
};
constexpr HeaderValues kHeaderValues[] = {
    {"VXRHCRV56E50202", "pv_digital_value", ""},
    {"VXRHCRV00005600E20301", "pv_digital_value", ""},
    {"VXRHCRV56E10201", "pv_digital_value", "sv_digital_value"},
    {"VXRHCRV56E10101", "pv_digital_value", "sv_digital_value"},
    {"VXRHCRV56E40101", "level_value", ""},
    {"VXRHCRV56E20101", "pv_digital_value", ""},
    {"VXRHCRV56E50101A", "pv_digital_value", ""},
};

// The variable, origin and type a header place answers; empty when it answers nothing.
std::string headerPlace(IGuiXmlModel* reader, Mode mode, const char* mapping) {
  std::string id, label, status;
  ParType origin = PAR_VARIABLE;
  HeaderVarType type = HEADERVARTYPE_UNDEF;
  if (reader->GetHeaderVarRef(mode, mapping, &id, &origin, &label, &status, &type) != plat::S_OK)
    return {};
  return id + " " + std::to_string(origin) + " " + std::to_string(type);
}

// A picture file the reader names, read: its size, or nothing when it does not read.
std::string pictureSize(const std::string& path) {
  const std::string bytes = testing_support::TempFolder::read(plat::resolvePath(path));
  const plat::PictureRead read =
      plat::readBmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  return read.ok() ? std::to_string(read.image.width) + "x" + std::to_string(read.image.height)
                   : std::string(plat::faultText(read.fault));
}

TEST_F(ShippedGuiDescriptions, BothFunctionsOfEveryModelReadIntoModulesPagesHeaderAndBars) {
  for (const HeaderValues& model : kHeaderValues) {
    SCOPED_TRACE(model.project);
    Driver driver(model.project);
    const std::string dir = driver.dataPath();
    for (const auto& [function, online] :
         {std::pair{gd::kOfflineFunction, 0}, {gd::kOnlineFunction, 1}}) {
      SCOPED_TRACE(function);
      ComPtr<IGuiXmlModel> reader = readDescription(driver, function);
      std::int32_t isOnline = -1;
      EXPECT_EQ(reader->GetFunctionIdIsOnline(&isOnline), plat::S_OK);
      EXPECT_EQ(isOnline, online);

      Variant tabs, others;
      EXPECT_EQ(reader->GetTabModules(1, &tabs), plat::S_OK);
      EXPECT_EQ(rows(tabs), (std::vector<std::vector<std::string>>{{gd::kParameterModule, "0"}}));
      EXPECT_EQ(reader->GetTabModules(0, &others), online ? plat::S_OK : plat::S_FALSE);
      std::vector<std::string> modules = {gd::kParameterModule};
      if (online) {
        EXPECT_EQ(rows(others),
                  (std::vector<std::vector<std::string>>{{gd::kDiagnosisModule, "1"}}));
        modules.push_back(gd::kDiagnosisModule);
      }

      for (const std::string& module : modules) {
        SCOPED_TRACE(module);
        Variant roots;
        ASSERT_EQ(reader->GetModuleRootMenus(module, &roots), plat::S_OK);
        // Every menu the tree reaches lists rows, and every page an entry names shows rows.
        std::set<std::string> menus, pages;
        std::function<void(const std::string&, const std::string&)> visit =
            [&](const std::string& parent, const std::string& item) {
              std::string label, page;
              std::int32_t conditional = 0, icon = 0;
              ItemType type = ITEM_UNKNOWN;
              ASSERT_EQ(reader->GetItemInfo(module, parent, item, &label, &conditional, &icon,
                                            &page, &type),
                        plat::S_OK)
                  << item;
              pages.insert(page);
              if ((type != ITEM_ROOTMENU && type != ITEM_MENU) || !menus.insert(item).second)
                return;
              Variant entries;
              ASSERT_EQ(reader->GetMenuItems(module, item, &entries), plat::S_OK) << item;
              for (const std::vector<std::string>& row : rows(entries)) visit(item, row[0]);
            };
        for (const std::vector<std::string>& root : rows(roots)) visit("", root[0]);
        EXPECT_GT(menus.size(), 1u);
        for (const std::string& page : pages) {
          std::string image, label, valid;
          Variant items;
          std::int32_t rw = -1;
          DisplayType type = DISPLAY_UNKNOWN;
          EXPECT_EQ(reader->GetDisplayItems(module, page, &image, &items, &rw), plat::S_OK) << page;
          EXPECT_EQ(reader->GetDisplayInfo(module, page, &label, &type, &valid), plat::S_OK)
              << page;
          EXPECT_EQ(type, DISPLAY_CUSTOM) << page;
        }
        std::string icons;
        ASSERT_EQ(reader->GetModuleTreeIconList(module, &icons), plat::S_OK);
        EXPECT_EQ(pictureSize(icons), "128x16");
      }

      // The header's places in their modes.
      const std::string meta = std::string(gd::kMetaDeviceType) + " 1 0";
      EXPECT_EQ(headerPlace(reader.get(), MODE_GENERAL, "DEVICENAME"), meta);
      EXPECT_EQ(headerPlace(reader.get(), MODE_GENERAL, "DEVICETAG1"), "tag 2 0");
      EXPECT_EQ(headerPlace(reader.get(), MODE_GENERAL, "DEVICETAG2"), "descriptor 2 0");
      EXPECT_EQ(headerPlace(reader.get(), MODE_GENERAL, "LEFT"),
                std::string(gd::kDevicePicture) + " 5 0");
      EXPECT_EQ(headerPlace(reader.get(), MODE_ONLINE, "DEVICEMEASUREDVALUE1"),
                std::string(model.primary) + " 2 0");
      EXPECT_EQ(headerPlace(reader.get(), MODE_ONLINE, "DEVICESTATUS"),
                std::string(gd::kCommunicationStatusVariable) + " 2 2");
      EXPECT_EQ(headerPlace(reader.get(), MODE_OFFLINE, "V0H2"),
                std::string(model.primary) + " 2 0");
      EXPECT_EQ(headerPlace(reader.get(), MODE_OFFLINE, "V1H2"),
                *model.secondary ? std::string(model.secondary) + " 2 0" : std::string());
      std::string offlineRef, onlineRef;
      EXPECT_EQ(reader->GetHeaderRefs(gd::kParameterModule, &offlineRef, &onlineRef), plat::S_OK);
      EXPECT_EQ(offlineRef + " " + onlineRef, "OFFLINE ONLINE");
      Variant vendor, device;
      EXPECT_EQ(reader->GetLogo(LOGO_VENDOR, &vendor), plat::S_OK);
      ASSERT_EQ(rows(vendor).size(), 1u);
      EXPECT_EQ(pictureSize(rows(vendor)[0][0]), "193x73");
      EXPECT_EQ(reader->GetLogo(LOGO_DEVICE, &device), plat::S_OK);
      ASSERT_EQ(rows(device).size(), 1u);
      EXPECT_EQ(pictureSize(rows(device)[0][0]), "64x64");
      std::string picture;
      EXPECT_EQ(reader->GetParameterRef(gd::kDevicePicture, PAR_IMAGE, &picture), plat::S_OK);
      EXPECT_EQ(picture, rows(device)[0][0]);

      // Languages, bars and the features the controls read.
      Variant languages;
      EXPECT_EQ(reader->GetSupportedLanguages(&languages), plat::S_OK);
      EXPECT_EQ(rows(languages),
                (std::vector<std::vector<std::string>>{
                    {"de", "Deutsch"}, {"en", "English"}, {"fr", "Français"}, {"ru", "Русский"}}));
      std::string toolbarIcons;
      EXPECT_EQ(reader->GetToolbarIconsList(&toolbarIcons), plat::S_OK);
      EXPECT_EQ(pictureSize(toolbarIcons), "32x16");
      Variant toolbar, menubar;
      EXPECT_EQ(reader->GetToolbarItems(&toolbar), plat::S_OK);
      for (const std::vector<std::string>& button : rows(toolbar))
        EXPECT_EQ(button[2], std::to_string(kMODULE)) << button[3];
      EXPECT_EQ(reader->GetMenubarItems(&menubar), plat::S_OK);
      std::size_t languageItems = 0;
      for (const std::vector<std::string>& entry : rows(menubar))
        if (entry[2] == std::to_string(kSETLANGUAGE)) ++languageItems;
      EXPECT_EQ(languageItems, std::size(gd::kLanguages));
      for (const auto& [feature, value] : {std::pair{"InitialMenuExpandLevels", "1"},
                                           {"TreeValueUnitColumnsShow", "Enabled"},
                                           {"DisplayConfirmation", "Enabled"},
                                           {"ShowCommunicationStatus", "Enabled"}}) {
        std::string found;
        EXPECT_EQ(reader->GetModuleFeature(gd::kParameterModule, feature, &found), plat::S_OK);
        EXPECT_EQ(found, value) << feature;
      }
    }
  }
}

// The Heron's tank view is the one module of its own function, declared by the control's ProgID
// and labelled as the model's SDK configuration offers that function; no other model, and no
// other function of the Heron, declares it.
TEST_F(ShippedGuiDescriptions, OnlyTheHeronDeclaresTheTankViewAsTheExternModuleOfItsFunction) {
  constexpr const char* kHeron = "VXRHCRV56E40101";
  for (const char* project : gd::kEveryModel) {
    SCOPED_TRACE(project);
    Driver driver(project);
    const bool heron = std::string_view(project) == kHeron;
    const auto description = shippedDocument(driver, gd::kDescriptionFile);
    const std::vector<std::string> declared =
        heron
            ? std::vector<std::string>{"CRVTankViewE4.ctlTankView", kSaveToFileProgId, kTrendProgId}
            : std::vector<std::string>{kSaveToFileProgId, kTrendProgId};
    EXPECT_EQ(attributeValues(description->documentElement(), "LINK2MODULE", "FREF"), declared);
    for (const std::int32_t function : {gd::kOfflineFunction, gd::kOnlineFunction}) {
      std::string module, label, init;
      EXPECT_EQ(readDescription(driver, function)
                    ->GetExternModule(gd::kTankViewModule, &module, &label, &init),
                plat::S_FALSE)
          << function;
    }
    ComPtr<IGuiXmlModel> reader = readDescription(driver, gd::kTankViewFunction);
    Variant tabs, others;
    EXPECT_EQ(reader->GetTabModules(1, &tabs), plat::S_FALSE);
    std::string module = "-", label = "-", init = "-";
    if (!heron) {
      EXPECT_EQ(reader->GetTabModules(0, &others), plat::S_FALSE);
      EXPECT_EQ(reader->GetExternModule(gd::kTankViewModule, &module, &label, &init),
                plat::S_FALSE);
      continue;
    }
    std::int32_t isOnline = -1;
    EXPECT_EQ(reader->GetFunctionIdIsOnline(&isOnline), plat::S_OK);
    EXPECT_EQ(isOnline, 1);
    EXPECT_EQ(reader->GetTabModules(0, &others), plat::S_OK);
    EXPECT_EQ(
        rows(others),
        (std::vector<std::vector<std::string>>{{gd::kTankViewModule, std::to_string(kNONE)}}));
    // The SDK configuration's entry of the function: the same control, the same texts.
    const auto conf = shippedDocument(driver, "SDKConf.xml");
    const plat::XmlNodeList entry =
        conf->selectNodes("//GUI[@functionID=\"" + std::to_string(gd::kTankViewFunction) + "\"]");
    ASSERT_EQ(entry.length(), 1);
    const std::string offered = *entry.item(0).selectNodes("Label").item(0).getAttribute("value");
    EXPECT_EQ(*entry.item(0).selectNodes("ProgID").item(0).getAttribute("value"),
              "CRVTankViewE4.ctlTankView");
    for (const auto& [code, text] : {std::pair{"en", "Tank view"},
                                     {"de", "Tankansicht"},
                                     {"fr", "Tank view"},
                                     {"ru", "Вид резервуара"},
                                     {"en", "Tank view"}}) {
      SCOPED_TRACE(code);
      ASSERT_EQ(reader->OnLanguageIDChange(code, 0), plat::S_OK);
      module = label = init = "-";
      EXPECT_EQ(reader->GetExternModule(gd::kTankViewModule, &module, &label, &init), plat::S_OK);
      EXPECT_EQ(module, "CRVTankViewE4.ctlTankView");
      EXPECT_EQ(label, text);
      EXPECT_EQ(label, testing_support::languagePart(offered, code));
      EXPECT_EQ(init, "-");  // no initialisation string: the output is left alone
    }
  }
}

// Each model's online function of an extern module has that module alone, declared by the
// control's ProgID with the initialisation string and the texts of the model's SDK
// configuration entry.
struct ExternFunction {
  std::int32_t function;
  const char* module;
  std::string_view progId;
  const char* initialisation;
};

void expectExternModuleOfItsFunction(const ExternFunction& e) {
  for (const char* project : gd::kEveryModel) {
    SCOPED_TRACE(project);
    Driver driver(project);
    ComPtr<IGuiXmlModel> reader = readDescription(driver, e.function);
    std::int32_t isOnline = -1;
    EXPECT_EQ(reader->GetFunctionIdIsOnline(&isOnline), plat::S_OK);
    EXPECT_EQ(isOnline, 1);
    Variant others;
    EXPECT_EQ(reader->GetTabModules(0, &others), plat::S_OK);
    EXPECT_EQ(rows(others),
              (std::vector<std::vector<std::string>>{{e.module, std::to_string(kNONE)}}));
    const auto conf = shippedDocument(driver, "SDKConf.xml");
    const plat::XmlNodeList entry =
        conf->selectNodes("//GUI[@functionID=\"" + std::to_string(e.function) + "\"]");
    ASSERT_EQ(entry.length(), 1);
    const std::string offered = *entry.item(0).selectNodes("Label").item(0).getAttribute("value");
    const std::string initialisation =
        *entry.item(0).selectNodes("Initialization").item(0).getAttribute("value");
    EXPECT_EQ(initialisation, e.initialisation);
    for (const char* code : {"en", "de", "fr", "ru"}) {
      SCOPED_TRACE(code);
      ASSERT_EQ(reader->OnLanguageIDChange(code, 0), plat::S_OK);
      std::string module, label, init;
      EXPECT_EQ(reader->GetExternModule(e.module, &module, &label, &init), plat::S_OK);
      EXPECT_EQ(module, e.progId);
      EXPECT_EQ(label, testing_support::languagePart(offered, code));
      EXPECT_EQ(init, initialisation);
    }
  }
}

TEST_F(ShippedGuiDescriptions,
       EveryModelDeclaresTheSaveToFileModuleAsTheExternModuleOfItsFunction) {
  expectExternModuleOfItsFunction({gd::kSaveToFileFunction, gd::kSaveToFileModule,
                                   kSaveToFileProgId, gd::kSaveToFileInitialisation});
}

TEST_F(ShippedGuiDescriptions, EveryModelDeclaresTheTrendRecorderAsTheExternModuleOfItsFunction) {
  expectExternModuleOfItsFunction(
      {gd::kTrendFunction, gd::kTrendModule, kTrendProgId, gd::kTrendInitialisation});
}

// The data type, size and handling a driver's variable declares in every description.
struct Declared {
  VarType type;
  std::int32_t bits;
  std::string storage, handling;
  bool operator==(const Declared&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Declared& d) {
  return out << d.type << " " << d.bits << " " << d.storage << " " << d.handling;
}

Declared declaredFor(_CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  std::int32_t size = 0;
  plat::ignoreErrors([&] { size = t->Size(); });
  // The first word of a kind sized in bytes, and how many bits a byte or character gives.
  const auto sized = [&](VarType first) { return VarType(first + size - 1); };
  Declared d{TYPE_UNKNOWN, 8 * size, "", v->Handling(ddvhTWrite) ? "READWRITE" : "READONLY"};
  bool dynamic = false;
  plat::ignoreErrors([&] { dynamic = v->Class()->ClassInfo(ddvCDynamic); });
  d.storage = dynamic ? "DYNAMIC" : "STATIC";
  switch (t->Kind()) {
    case ddvTFloat: d.type = TYPE_DD_FLOAT, d.bits = 32; break;
    case ddvTDouble: d.type = TYPE_DD_DOUBLE, d.bits = 64; break;
    case ddvTInt: d.type = sized(TYPE_DD_INT8); break;
    case ddvTUnsigned: d.type = sized(TYPE_DD_UINT8); break;
    case ddvTEnumerator: d.type = sized(TYPE_DD_ENUM8); break;
    case ddvTBitEnumerator: d.type = sized(TYPE_DD_BIT_ENUM8); break;
    case ddvTASCII: d.type = TYPE_DD_VISIBLE_STR; break;
    case ddvTPackedASCII: d.type = TYPE_DD_VISIBLE_STR_PACKED, d.bits = 6 * size; break;
    case ddvTDate: d.type = TYPE_DD_DATE; break;
    case ddvTIndex: d.type = TYPE_DD_INDEX; break;
    case ddvTPassword: d.type = TYPE_DD_PASSWORD; break;
    default: break;
  }
  return d;
}

// The enumerators of a driver's variable as the reader answers them: label in the language,
// value, legend, DD string.
std::vector<std::vector<std::string>> enumeratorRows(_CVariable* v, std::string_view language) {
  std::vector<std::vector<std::string>> out;
  ComPtr<_CType> t = v->TypeInfo();
  const auto add = [&](std::int32_t value, const std::string& description) {
    out.push_back({testing_support::languagePart(description, language), std::to_string(value), "",
                   description});
  };
  if (t->Kind() == ddvTEnumerator)
    for (std::int32_t i = 1; i <= t->EnumeratorSet()->Count(); ++i)
      add(t->EnumeratorSet()->Item(i)->Value(), t->EnumeratorSet()->Item(i)->Description());
  if (t->Kind() == ddvTBitEnumerator)
    for (std::int32_t i = 1; i <= t->BitEnumeratorSet()->Count(); ++i)
      add(t->BitEnumeratorSet()->Item(i)->Value(), t->BitEnumeratorSet()->Item(i)->Description());
  return out;
}

// The items a description declares for a driver's variable: the driver's own (offline); for an
// enumeration that follows other variables (COND 2) those first, then the others its fill gives
// for other values of what it reads, each under a value of the offline ones.
void expectDriversEnumerators(const std::vector<std::vector<std::string>>& declared,
                              const std::vector<std::vector<std::string>>& offline,
                              std::int32_t conditional) {
  if (conditional != 2) {
    EXPECT_EQ(declared, offline);
    return;
  }
  ASSERT_GT(declared.size(), offline.size()) << "an enumeration that follows others has more";
  EXPECT_TRUE(std::equal(offline.begin(), offline.end(), declared.begin()));
  for (std::size_t i = offline.size(); i < declared.size(); ++i) {
    EXPECT_TRUE(std::any_of(offline.begin(), offline.end(),
                            [&](const auto& o) { return o[1] == declared[i][1]; }))
        << declared[i][0] << " under a value the driver's items have";
    EXPECT_TRUE(std::none_of(offline.begin(), offline.end(), [&](const auto& o) {
      return o[3] == declared[i][3];
    })) << declared[i][0];
  }
}

// The text of an element as written, blanks at its ends included.
std::string textOf(const plat::XmlNode& element) {
  return element && element.firstChild() ? element.firstChild().nodeValue() : std::string();
}

std::string labelOf(IGuiXmlModel* reader, const std::string& id, ParType kind) {
  std::string value, label, tooltip, topic, help;
  std::int32_t conditional = 0;
  reader->GetParameterInfo(id, "", "", kind, &value, &label, &conditional, &tooltip, &topic, &help);
  return label;
}

TEST_F(ShippedGuiDescriptions, EveryNameIsTheDriversAndEveryDeclarationAgreesWithIt) {
  for (const char* project : gd::kEveryModel) {
    SCOPED_TRACE(project);
    Driver driver(project);
    const auto description = shippedDocument(driver, gd::kDescriptionFile);
    const auto localisation = shippedDocument(driver, gd::kLocalisationFile);
    const plat::XmlNode root = description->documentElement();

    // Every reference names an item of the driver of its kind.
    const auto expectHeld = [&](const char* element, const char* attribute, enumDDObjectKind kind) {
      for (const std::string& name : attributeValues(root, element, attribute))
        EXPECT_TRUE(driver.holds(name, kind)) << element << " " << attribute << " " << name;
    };
    for (const auto& [element, attribute] : {std::pair{"VAR_DEC", "VAR_ID"},
                                             {"VARIABLE_NAV", "VAR_REF"},
                                             {"VARIABLE_PARDIS", "VAR_REF"},
                                             {"MENUBAR_VARIABLE", "MENUBAR_VARIABLE_ID"}})
      expectHeld(element, attribute, ddoKVariableDef);
    for (const plat::XmlNode& header : root.getElementsByTagName("VARIABLE_HEADER"))
      if (header.getAttribute("ORIGIN") == "VARIABLE")
        EXPECT_TRUE(driver.holds(*header.getAttribute("VAR_REF"), ddoKVariableDef));
    for (const auto& [element, attribute] :
         {std::pair{"MET_DEC", "MET_ID"}, {"METHOD_NAV", "MET_REF"}, {"METHOD_PARDIS", "MET_REF"}})
      expectHeld(element, attribute, ddoKMethodDef);
    for (const auto& [element, attribute] : {std::pair{"MENU_DEC", "MENU_ID"},
                                             {"MENU", "MENU_REF"},
                                             {"MENUBAR_VARIABLE", "MENUBAR_MENU_ID"}})
      expectHeld(element, attribute, ddoKMenuDef);

    // Every page reference names a page of its own module, and the reader finds it there.
    ComPtr<IGuiXmlModel> reader = readDescription(driver, gd::kOnlineFunction);
    std::map<std::string, std::set<std::string>> moduleIndex;
    for (const plat::XmlNode& module : root.getElementsByTagName("MODULE_DEC")) {
      const std::string id = *module.getAttribute("MOD_ID");
      const std::vector<std::string> pageIds = attributeValues(module, "PARDIS_DEC", "PARDIS_ID");
      const std::set<std::string> pages(pageIds.begin(), pageIds.end());
      for (const char* element : {"MENU", "VARIABLE_NAV", "METHOD_NAV", "HOR_NAV"})
        for (const std::string& ref : attributeValues(module, element, "PARDIS_REF")) {
          EXPECT_TRUE(pages.count(ref)) << id << " " << element << " " << ref;
          std::string label, valid;
          DisplayType type = DISPLAY_UNKNOWN;
          EXPECT_EQ(reader->GetDisplayInfo(id, ref, &label, &type, &valid), plat::S_OK) << ref;
        }
      moduleIndex[id] = pages;
      for (const std::string& menu : attributeValues(module, "MENU_DEC", "MENU_ID"))
        moduleIndex[id].insert(menu);
    }

    // Every declared variable: the driver's type, handling, enumerators and English label.
    for (const std::string& name : attributeValues(root, "VAR_DEC", "VAR_ID")) {
      SCOPED_TRACE(name);
      ComPtr<_CVariable> v = driver.variable(name);
      Declared found{};
      std::int32_t conditional = 0;
      EXPECT_EQ(reader->GetParameterDatatype(name, PAR_VARIABLE, &found.type, &found.bits,
                                             &conditional, &found.storage, &found.handling),
                plat::S_OK);
      EXPECT_EQ(found, declaredFor(v.get()));
      Variant items;
      reader->GetParameterEnumItems(name, PAR_VARIABLE, &items);
      expectDriversEnumerators(rows(items), enumeratorRows(v.get(), "en"), conditional);
      EXPECT_EQ(labelOf(reader.get(), name, PAR_VARIABLE),
                testing_support::languagePart(v->Label(), "en"));
    }

    // Every text of a scope is for something the description declares there; the GLOBAL scope
    // also labels the other variables of the save-to-file module's report, each the driver's.
    std::set<std::string> declared;
    for (const auto& [element, attribute] : {std::pair{"LABEL_DEC", "LABEL_ID"},
                                             {"VAR_DEC", "VAR_ID"},
                                             {"VARIABLE_META", "VAR_ID"},
                                             {"MET_DEC", "MET_ID"},
                                             {"MODULE", "MOD_REF"},
                                             {"MENUBAR_POPUP", "MENUBAR_ID"},
                                             {"MENUBAR_ITEM", "MENUBAR_ID"}})
      for (const std::string& id : attributeValues(root, element, attribute)) declared.insert(id);
    for (const plat::XmlNode& scope : localisation->getElementsByTagName("SCOPE")) {
      const std::string id = *scope.getAttribute("ID");
      if (id == "SDKSTDGUI") continue;
      const std::set<std::string>& known = id == "GLOBAL" ? declared : moduleIndex[id];
      EXPECT_FALSE(known.empty()) << "scope " << id;
      for (const plat::XmlNode& text : scope.getElementsByTagName("ID")) {
        const std::string name = *text.getAttribute("NAME");
        if (known.count(name)) continue;
        ASSERT_EQ(id, "GLOBAL") << "scope " << id << " " << name;
        ASSERT_TRUE(driver.holds(name, ddoKVariableDef)) << name;
        const plat::XmlNodeList labels = text.getElementsByTagName("LABEL");
        if (*scope.parentNode().getAttribute("ID") == "en")
          EXPECT_EQ(labels.length() ? textOf(labels.item(0)) : std::string(),
                    testing_support::languagePart(driver.variable(name)->Label(), "en"))
              << name;
      }
    }
  }
}

// Texts of the drivers in their languages, as the reader answers them after a switch: a module
// (the label of the driver's diagnosis menu), a variable and the meta variable (the label of the
// driver's device_type).
struct LanguageCase {
  const char* project;
  const char* language;
  ParType kind;  // PAR_MODULE: a module of the description
  const char* id;
  const char* text;
};
constexpr LanguageCase kLanguageCases[] = {
    {"VXRHCRV56E50202", "de", PAR_MODULE, "diagnosis", "Diagnose"},
    {"VXRHCRV56E10201", "de", PAR_VARIABLE, "secondary_variable_code", "SV ist"},
    {"VXRHCRV56E10201", "fr", PAR_VARIABLE, "secondary_variable_code", "VS est"},
    {"VXRHCRV56E50202", "fr", PAR_META, "meta_device_type", "Modèle"},
    {"VXRHCRV56E10201", "ru", PAR_MODULE, "parameter", "Главное меню"},
    {"VXRHCRV56E10201", "ru", PAR_VARIABLE, "secondary_variable_code", "ВП это"},
    {"VXRHCRV56E50202", "ru", PAR_MODULE, "diagnosis", "Diagnosis"},
};

TEST_F(ShippedGuiDescriptions, ALanguageSwitchGivesTheDriversOwnTexts) {
  for (const LanguageCase& c : kLanguageCases) {
    SCOPED_TRACE(std::string(c.project) + " " + c.language + " " + c.id);
    Driver driver(c.project);
    ComPtr<IGuiXmlModel> reader = readDescription(driver, gd::kOnlineFunction);
    ASSERT_EQ(reader->OnLanguageIDChange(c.language, 0), plat::S_OK);
    std::string label = "-", icon, tree, help;
    if (c.kind == PAR_MODULE)
      reader->GetModuleInfo(c.id, &label, &icon, &tree, &help);
    else
      label = labelOf(reader.get(), c.id, c.kind);
    EXPECT_EQ(label, c.text);
  }
  // Every variable of every model in every language: its label and enumeration texts, as the
  // frame reads them and as the save-to-file module finds them in the file.
  for (const char* project : gd::kEveryModel) {
    SCOPED_TRACE(project);
    Driver driver(project);
    ComPtr<IGuiXmlModel> reader = readDescription(driver, gd::kOnlineFunction);
    const auto description = shippedDocument(driver, gd::kDescriptionFile);
    const auto localisation = shippedDocument(driver, gd::kLocalisationFile);
    const std::vector<std::string> names =
        attributeValues(description->documentElement(), "VAR_DEC", "VAR_ID");
    // The IDs of a block's global scope, by name.
    const auto block = [&](const char* code) {
      std::map<std::string, plat::XmlNode> ids;
      for (const plat::XmlNode& id : localisation->selectNodes(std::string("//LANG[@ID=\"") + code +
                                                               "\"]/SCOPE[@ID=\"GLOBAL\"]/ID"))
        ids.emplace(*id.getAttribute("NAME"), id);
      return ids;
    };
    const std::map<std::string, plat::XmlNode> english = block("en");
    // Each language in turn, and English again, whose texts replace every other.
    for (const char* code : {"en", "de", "fr", "ru", "en"}) {
      SCOPED_TRACE(code);
      ASSERT_EQ(reader->OnLanguageIDChange(code, 0), plat::S_OK);
      const std::map<std::string, plat::XmlNode> own = block(code);
      // The save-to-file module's look-up: the language's block, else the English one.
      const auto saved = [&](const std::string& name, const char* query) {
        for (const auto* ids : {&own, &english})
          if (const auto at = ids->find(name); at != ids->end())
            if (at->second.selectNodes(query).length() > 0) return at->second.selectNodes(query);
        return plat::XmlNodeList();
      };
      for (const std::string& name : names) {
        ComPtr<_CVariable> v = driver.variable(name);
        const std::string label = testing_support::languagePart(v->Label(), code);
        EXPECT_EQ(labelOf(reader.get(), name, PAR_VARIABLE), label) << name;
        Variant items;
        reader->GetParameterEnumItems(name, PAR_VARIABLE, &items);
        const auto declared = rows(items);
        Declared found{};
        std::int32_t conditional = 0;
        reader->GetParameterDatatype(name, PAR_VARIABLE, &found.type, &found.bits, &conditional,
                                     &found.storage, &found.handling);
        expectDriversEnumerators(declared, enumeratorRows(v.get(), code), conditional);
        ASSERT_TRUE(english.count(name)) << name;
        EXPECT_EQ(textOf(saved(name, "LABEL").item(0)), label) << name;
        std::vector<std::vector<std::string>> texts;
        for (const plat::XmlNode& e : saved(name, "ENUM"))
          texts.push_back({textOf(e), *e.getAttribute("ID"), "", *e.getAttribute("DDSTRING")});
        EXPECT_EQ(texts, declared) << name;
      }
    }
  }
}

}  // namespace
