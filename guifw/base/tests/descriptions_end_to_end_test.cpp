// The parameter information on the real description reader, made by its ProgID: on a small
// description of the tests' own (texts, items with a legend, conditional labels, the help call,
// formats, in English, German and Russian), and on the shipped description of the Vireo 3x R2
// with the real SDK manager of an offline instance (an enumeration narrowed by the manager's
// valid and extended items and its value's text, a float and an integer formatted by their
// description and checked against the ranges the manager delivers).
#include <gtest/gtest.h>

#include "guifw/base/cond_label_map.h"
#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/range_part.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/hartcomps/driver.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"
#include "testing/sdk_manager_instance.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
using GuiFrameworkBase::CEnumParameterInfo;
using GuiFrameworkBase::CondLabelMap;
using GuiFrameworkBase::LibraryShare;
using GuiFrameworkBase::RangePart;
using plat::S_FALSE;
using plat::S_OK;
using namespace testing_support::sdk_instance;

// Every test here loads the reader and the manager's instance through one registry.
class WithTheReader : public SdkManagerTest {
 protected:
  static void SetUpTestSuite() {
    registerServers({"CRVH__000GuiXmlReader", "CRVH__000DtmBaseDisplayCtrl"});
    SdkManagerTest::SetUpTestSuite();
  }
  static ComPtr<guixml::IGuiXmlModel> reader() {
    return plat::createObject<guixml::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
  }
  // The valid items as their texts.
  static std::vector<std::string> validTexts(const CEnumParameterInfo& info) {
    std::vector<std::string> out;
    for (const GuiFrameworkBase::EnumItem& i : info.m_items.validItems()) out.push_back(i.text);
    return out;
  }
};

// The tests' own description with the shipped schemas and a device help file beside it.
class OwnDescription : public WithTheReader {
 protected:
  OwnDescription() {
    const auto source = testing_support::sourceTree();
    for (const char* file : {"vadade.xml", "vadadeloc.xml"})
      folder_.make(file, testing_support::TempFolder::read(
                             (source / "guifw/base/tests/descriptions" / file).string()));
    for (const char* schema : {"vadade.xsd", "vadadeloc.xsd"})
      folder_.make(schema, testing_support::TempFolder::read(
                               (source / "guifw/xmlreader/data" / schema).string()));
    helpFile_ = folder_.make("device_help.htm", "<html></html>");
    model_ = reader();
    EXPECT_EQ(model_->Initialize(folder_.path() + "/", "vadade.xml", "vadadeloc.xml", "en", 1, 0),
              S_OK);
  }
  plat::Unknown* model() { return model_.get(); }

  testing_support::TempFolder folder_;
  std::string helpFile_;
  ComPtr<guixml::IGuiXmlModel> model_;
};

TEST_F(OwnDescription, TextsItemsAndLabelsInEachLanguage) {
  LibraryShare share;
  CEnumParameterInfo mode(share);
  mode.ReadLanguage(model());
  EXPECT_EQ(mode.m_strLanguage, "en");
  ASSERT_EQ(mode.ReadParameterInfo("mode", "", "", guixml::PAR_VARIABLE, model()), S_OK);
  ASSERT_EQ(mode.ReadParameterType("mode", guixml::PAR_VARIABLE, model()), S_OK);
  EXPECT_EQ(mode.m_strLabel + "|" + mode.m_strTooltip + "|" + mode.m_strHelpTopic,
            "Mode|How the device runs|mode.htm");
  EXPECT_EQ(mode.m_eVarType, guixml::TYPE_DD_ENUM8);
  EXPECT_EQ(mode.m_eHandlingType, guixml::kREADWRITE);
  EXPECT_EQ(mode.m_nSizeInBit, 8);
  EXPECT_EQ(validTexts(mode), (std::vector<std::string>{" Off", " On", " A Automatic"}));
  std::string text;
  EXPECT_EQ(mode.GetValueText(&text, Variant(3)), S_OK);
  EXPECT_EQ(text, " A Automatic");
  // The manager's names of the valid items match the description's DD strings.
  Variant names = Variant::array(plat::VT_BSTR, 0, 2);
  names.arrayForWrite().put(0, Variant("3:Auto"));
  names.arrayForWrite().put(1, Variant("0:Off"));
  EXPECT_EQ(mode.UpdateValidItems(names, 2), S_OK);
  EXPECT_EQ(validTexts(mode), (std::vector<std::string>{" Off", " A Automatic"}));

  // A text whose label has variants: no plain label, the variants in the map.
  CEnumParameterInfo state(share);
  ASSERT_EQ(state.ReadParameterInfo("state", "", "", guixml::PAR_VARIABLE, model()), S_OK);
  EXPECT_EQ(state.m_bConditionalLabel, 1);
  EXPECT_EQ(state.m_strLabel, "");
  CondLabelMap labels;
  state.ReadConditionalLabels("state", model(), labels);
  std::string label, tooltip;
  EXPECT_TRUE(labels.Lookup(" 1 ", &label, &tooltip));
  EXPECT_EQ(label + "|" + tooltip, "Running|The pump runs");
  EXPECT_TRUE(labels.Lookup("0", &label, &tooltip));
  EXPECT_EQ(label, "Stopped");

  // German after the model's language change, read again as a control reads it.
  ASSERT_EQ(model_->OnLanguageIDChange("de", 0), S_OK);
  mode.ReadLanguage(model());
  EXPECT_EQ(mode.m_strLanguage, "de");
  mode.ReadParameterInfo("mode", "", "", guixml::PAR_VARIABLE, model());
  mode.ReadParameterType("mode", guixml::PAR_VARIABLE, model());
  EXPECT_EQ(mode.m_strLabel, "Betriebsart");
  EXPECT_EQ(validTexts(mode), (std::vector<std::string>{" Aus", " Ein", " A Automatik"}));
  state.ReadConditionalLabels("state", model(), labels);
  EXPECT_TRUE(labels.Lookup("1", &label, &tooltip));
  EXPECT_EQ(label, "L\xC3\xA4uft");

  // Russian.
  ASSERT_EQ(model_->OnLanguageIDChange("ru", 0), S_OK);
  mode.ReadLanguage(model());
  mode.ReadParameterInfo("mode", "", "", guixml::PAR_VARIABLE, model());
  mode.ReadParameterType("mode", guixml::PAR_VARIABLE, model());
  EXPECT_EQ(mode.m_strLanguage, "ru");
  EXPECT_EQ(mode.m_strLabel, "\xD0\xA0\xD0\xB5\xD0\xB6\xD0\xB8\xD0\xBC");  // Режим
  EXPECT_EQ(mode.m_items.GetTextByValue(1, &text), S_OK);
  EXPECT_EQ(text, " \xD0\x92\xD0\xBA\xD0\xBB");  // Вкл
}

TEST_F(OwnDescription, FormatsBitEnumerationsAndTheHelpCall) {
  LibraryShare share;
  CEnumParameterInfo level(share);
  ASSERT_EQ(level.ReadParameterInfo("level", "", "", guixml::PAR_VARIABLE, model()), S_OK);
  ASSERT_EQ(level.ReadParameterType("level", guixml::PAR_VARIABLE, model()), S_OK);
  EXPECT_EQ(level.m_strFormat + "|" + level.m_strAlignment, "5.2f|RIGHT");
  EXPECT_EQ(level.m_eDisplayCondition, guixml::kDISPLAYNOTZERO);
  std::string text;
  EXPECT_EQ(level.GetValueText(&text, Variant(3.14159)), S_OK);
  EXPECT_EQ(text, " 3.14");

  CEnumParameterInfo alarms(share);
  ASSERT_EQ(alarms.ReadParameterType("alarms", guixml::PAR_VARIABLE, model()), S_OK);
  EXPECT_EQ(alarms.GetValueText(&text, Variant(6)), S_OK);
  EXPECT_EQ(text, " Fault");

  // The help: the device help file anchored at the help topic; the SDK's help program.
  EXPECT_EQ(model_->SetSDKInitialization(
                "HelpApplication=viewer|HelpParameter=-f [HELPFILEPATHNAME] -t [HELPTOPIC]"),
            S_OK);
  ASSERT_EQ(level.PrepareParameterHelp(model()), S_OK);
  std::string application, command;
  CEnumParameterInfo::AnchorType anchor{};
  level.GetHelpTexts(&application, &command, &anchor);
  EXPECT_EQ(anchor, guixml::kEQTOHELPTOPIC);
  EXPECT_EQ(application, "viewer");
  std::string path;
  model_->GetHelpFilePath(guixml::kHELPDTM, &path, &anchor);
  EXPECT_EQ(command, "-f " + path + " -t level.htm");
  EXPECT_NE(path.find("device_help.htm"), std::string::npos) << path;

  // In German the decimal separator is the user's.
  plat::LocaleScope german(testing_support::germanLocale());
  LibraryShare germanShare;
  CEnumParameterInfo germanLevel(germanShare);
  germanLevel.ReadParameterType("level", guixml::PAR_VARIABLE, model());
  EXPECT_EQ(germanLevel.GetValueText(&text, Variant(3.14159)), S_OK);
  EXPECT_EQ(text, " 3,14");
}

// The offline Vireo 3x R2, its shipped description read for the offline function.
class VireoDescription : public WithTheReader {
 protected:
  void SetUp() override {
    instance();
    ASSERT_FALSE(HasFatalFailure());
    model_ = reader();
    const std::string folder =
        VXRHartComps::DriverDataFolder(*model(sdkAToffline)->KernelInformation()) + "\\";
    ASSERT_EQ(model_->Initialize(folder, "vadade.xml", "vadadeloc.xml", "en", 20010, 0), S_OK);
  }
  void TearDown() override { model_ = nullptr; }
  plat::Unknown* description() { return model_.get(); }
  // What the manager delivers for an attribute of the offline data set, inside the enabling.
  Variant delivered(std::string_view name, SdkTypeCatalog::enumSDKStdAttributeObserver attribute,
                    LibraryShare& share) {
    GuiFrameworkBase::CSdkObserverLink link(share, attribute);
    auto callback = plat::makeObject<RecordingCallback>();
    EXPECT_EQ(link.Attach(name, manager(), callback.get(), 0), S_OK);
    EXPECT_EQ(link.SelectSlot(0), S_OK);
    link.DetachAll();
    EXPECT_EQ(callback->updates.size(), 1u) << name << " " << attribute;
    return callback->updates.empty() ? Variant() : callback->updates[0].value;
  }

  ComPtr<guixml::IGuiXmlModel> model_;
};

TEST_F(VireoDescription, AnEnumerationNarrowedByTheManagersItemsShowsItsValue) {
  LibraryShare share;
  CEnumParameterInfo info(share);
  ASSERT_EQ(
      info.ReadParameterInfo("primary_variable_code", "", "", guixml::PAR_VARIABLE, description()),
      S_OK);
  ASSERT_EQ(info.ReadParameterType("primary_variable_code", guixml::PAR_VARIABLE, description()),
            S_OK);
  EXPECT_EQ(info.m_strLabel, "PV is");
  EXPECT_EQ(info.m_eVarType, guixml::TYPE_DD_ENUM8);
  const std::vector<std::string> declared = validTexts(info);
  ASSERT_GE(declared.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(declared.begin(), declared.begin() + 4),
            (std::vector<std::string>{" Level", " Volume", " Ifclvl", " Ifcvol"}));

  // The manager's valid items (values) and extended items (names) of the same variable.
  const Variant values =
      delivered("primary_variable_code", SdkTypeCatalog::sdkAOValidEnumItems, share);
  ASSERT_EQ(values.vt(), plat::VT_ARRAY | plat::VT_I4);
  EXPECT_EQ(info.UpdateValidItems(values, 1), S_OK);
  EXPECT_EQ(info.m_items.Count(), static_cast<std::int32_t>(values.array().count()));
  const Variant names =
      delivered("primary_variable_code", SdkTypeCatalog::sdkAOExtValidEnumItems, share);
  ASSERT_EQ(names.vt(), plat::VT_ARRAY | plat::VT_BSTR);
  EXPECT_EQ(info.UpdateValidItems(names, 2), S_OK);
  EXPECT_EQ(validTexts(info), declared);  // every item the manager names is one declared

  // The value the manager delivers, shown as its item.
  store(sdkAToffline, "primary_variable_code", Variant(1));
  const Variant value = delivered("primary_variable_code", SdkTypeCatalog::sdkAOValue, share);
  std::string text;
  EXPECT_EQ(info.GetValueText(&text, value), S_OK);
  EXPECT_EQ(text, " Volume");
  std::int32_t state = 0;
  EXPECT_EQ(info.GetValueState(value, &state), S_OK);
  EXPECT_EQ(state, 14);

  // German texts after the model's language change.
  ASSERT_EQ(model_->OnLanguageIDChange("de", 0), S_OK);
  info.ReadLanguage(description());
  EXPECT_EQ(info.m_strLanguage, "de");
  info.ReadParameterInfo("primary_variable_code", "", "", guixml::PAR_VARIABLE, description());
  EXPECT_EQ(info.m_strLabel, "PV ist");
  EXPECT_NE(info.m_strTooltip.find("Prim\xC3\xA4rindex"), std::string::npos);
}

TEST_F(VireoDescription, NumbersFormattedByTheirDescriptionAndCheckedAgainstTheManagersRanges) {
  plat::LocaleScope german(testing_support::germanLocale());
  LibraryShare share;
  struct Case {
    const char* name;
    Variant stored;
    std::string shown;
    std::vector<std::pair<std::string, bool>> checks;
  } cases[] = {
      {"damping",
       Variant(1.25),
       " 1,2",
       {{" 1,2", true}, {"3,4E+38", true}, {"3,5E+38", false}, {"+INF", false}}},
      {"polling_address",
       Variant(std::uint8_t{5}),
       "5",
       {{"63", true}, {"64", false}, {"3F", true}, {"-1", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CEnumParameterInfo info(share);
    RangePart range(info);
    ASSERT_EQ(info.ReadParameterType(c.name, guixml::PAR_VARIABLE, description()), S_OK);
    range.SetTypeBounds(info.m_eVarType);
    store(sdkAToffline, c.name, c.stored);
    std::string text;
    EXPECT_EQ(info.GetValueText(&text, delivered(c.name, SdkTypeCatalog::sdkAOValue, share)), S_OK);
    EXPECT_EQ(text, c.shown);
    range.SetRange(delivered(c.name, SdkTypeCatalog::sdkAORanges, share));
    for (const auto& [check, passes] : c.checks)
      EXPECT_EQ(range.CheckValue(check, range.m_nMaxTextLength), passes) << check;
  }
}

}  // namespace
