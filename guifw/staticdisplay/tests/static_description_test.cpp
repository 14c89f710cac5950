// The static control on the real description reader, created by its ProgID through the
// registry, with a small description the test writes: a constant item of the metainformation
// shown without observations and in the new language after a change, a variable's label and
// value in both languages, and the header menu of a module's features.
#include <gtest/gtest.h>

#include "guifw/staticdisplay/src/static_display_ctrl.h"
#include "guifw/staticdisplay/tests/static_fixture.h"
#include "testing/label_link_probe.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

using namespace static_display_testing;
using GuiFrameworkBase::LabelLinkProbe;
namespace impl = CRVH__000DtmStaticDisplayCtrl;

constexpr const char* kDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<GUI_DESCRIPTION xmlns="urn:vexor:dtm:gui-description" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="urn:vexor:dtm:gui-description vadade.xsd">
  <VAR_DEC VAR_ID="level">
    <DATATYPE STORAGE="DYNAMIC" SIZE_IN_BIT="32">DD_FLOAT</DATATYPE>
    <MODIFIER HANDLING="READONLY"/>
    <GUI_FORMAT FORMAT_CONTROL="5.2f" ALIGN="RIGHT" DISPLAY_CONDITION="ALWAYS"/>
  </VAR_DEC>
  <METAINFORMATION>
    <VARIABLE_META VAR_ID="serial"><DATATYPE STORAGE="CONSTANT" SIZE_IN_BIT="24">DD_UINT24</DATATYPE>
      <MODIFIER HANDLING="READONLY"/><VALUE SOURCE="description">A-12345</VALUE></VARIABLE_META>
  </METAINFORMATION>
  <FUNCTION_ID ID="20011"><MODULE MOD_REF="mod"/></FUNCTION_ID>
  <MODULE_DEC MOD_ID="mod"><FEATURES>
    <FEATURE NAME="PseudoHeaderMenuName" VALUE="HeadMenu"/>
    <FEATURE NAME="AddFunctionIdToPseudoHeaderMenu" VALUE="Enabled"/>
    <FEATURE NAME="HeaderBackgroundColor" VALUE="C0C0FF"/>
  </FEATURES></MODULE_DEC>
</GUI_DESCRIPTION>
)";

constexpr const char* kLocalisation = R"(<?xml version="1.0" encoding="UTF-8"?>
<LANGUAGE_SUPPORT xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="vadadeloc.xsd">
  <LANG ID="en" DEFAULT="1"><SCOPE ID="GLOBAL">
    <ID NAME="level"><LABEL>Level</LABEL><TOOLTIP>The level in the tank</TOOLTIP></ID>
    <ID NAME="serial"><LABEL>Serial number</LABEL></ID>
  </SCOPE></LANG>
  <LANG ID="de"><SCOPE ID="GLOBAL">
    <ID NAME="level"><LABEL>Füllstand</LABEL><TOOLTIP>Der Füllstand im Tank</TOOLTIP></ID>
    <ID NAME="serial"><LABEL>Seriennummer</LABEL></ID>
  </SCOPE></LANG>
</LANGUAGE_SUPPORT>
)";

class StaticOnTheReader : public StaticFixture {
 protected:
  static void SetUpTestSuite() {
    servers_ = new testing_support::RegisteredServers(
        {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader"});
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }
  StaticOnTheReader() {
    folder_.make("vadade.xml", kDescription);
    folder_.make("vadadeloc.xml", kLocalisation);
    const auto source = testing_support::sourceTree();
    for (const char* schema : {"vadade.xsd", "vadadeloc.xsd"})
      folder_.make(schema, testing_support::TempFolder::read(
                               (source / "guifw/xmlreader/data" / schema).string()));
    reader_ = plat::createObject<guixml::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
    EXPECT_EQ(
        reader_->Initialize(folder_.path() + "/", "vadade.xml", "vadadeloc.xml", "en", 20011, 0),
        plat::S_OK);
  }
  // Bound on the reader in place of the scripted model.
  Ctrl& onReader(std::string_view variable, ItemSetup s) {
    Ctrl& c = host();
    c.SetType(s.parType, 0, s.controlType);
    c.SetModuleID("mod");
    c.SetFunctionID(s.functionId);
    if (s.inHeader) c.SetInHeader(1, dialog->unk());
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    EXPECT_EQ(
        c.SetVariableInfo(variable, "", "", guixml::kDISPLAYALWAYS, "", "", reader_.get(),
                          static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), s.slot),
        plat::S_OK);
    c.DisplayActivation(1);
    c.EnableObservers(s.slot);
    ui.pump();
    return c;
  }
  void toGerman(Ctrl& c) {
    ASSERT_EQ(reader_->OnLanguageIDChange("de", 0), plat::S_OK);
    EXPECT_EQ(c.OnLanguageIDChange(reader_.get()), plat::S_OK);
  }

  static testing_support::RegisteredServers* servers_;
  testing_support::TempFolder folder_;
  plat::ComPtr<guixml::IGuiXmlModel> reader_;
};
testing_support::RegisteredServers* StaticOnTheReader::servers_ = nullptr;

TEST_F(StaticOnTheReader, AConstantItemShowsTheDescriptionsTextInEachLanguage) {
  ItemSetup meta;
  meta.parType = guixml::PAR_META;
  Ctrl& c = onReader("serial", meta);
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " A-12345");
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(c)), "Serial number: ");
  EXPECT_TRUE(callsOf("GetObjectID").empty());
  c.SetUnit("mm");
  toGerman(c);
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(c)), "Seriennummer: ");
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " A-12345");
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::unitLink(c)), "");
  EXPECT_TRUE(callsOf("Attach").empty());
}

TEST_F(StaticOnTheReader, AVariableShowsItsLabelAndFormattedValueInTheNewLanguage) {
  Ctrl& c = onReader("level", {});
  manager->push(kOffline, "level", sdk::sdkAOValue, Variant(12.5));
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(c)), "Level: ");
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " 12.50");
  toGerman(c);
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(c)), "Füllstand: ");
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " 12.50");
}

TEST_F(StaticOnTheReader, TheHeaderMenuAndColourComeFromTheModulesFeatures) {
  ItemSetup header;
  header.inHeader = true;
  header.functionId = 20011;
  Ctrl& c = onReader("level", header);
  EXPECT_EQ(StaticDisplayProbe::headerSettings(c).menuName, "HeadMenu20011");
  EXPECT_EQ(StaticDisplayProbe::headerSettings(c).backgroundColor, 0xC0C0FFu);
  EXPECT_TRUE(StaticDisplayProbe::headerBrush(c));
}

}  // namespace
