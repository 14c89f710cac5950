// The metainformation (meta variables and their parameter answers, the supported languages),
// the menu bars, the toolbar and a module's features.
#include <gtest/gtest.h>

#include "guifw/xmlreader/tests/description_fixture.h"

using namespace guixml_testing;
using namespace CRVH__000GUIXMLREADERLib;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

// A table's rows, each element as its text.
std::vector<std::string> tableRows(const Variant& table) {
  std::vector<std::string> out;
  const auto& a = table.array();
  for (std::uint32_t r = 0; r < a.count(1); ++r) {
    std::string row;
    for (std::uint32_t c = 0; c < a.count(2); ++c)
      row += (c ? "|" : "") +
             a.get(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c)).toText();
    out.push_back(row);
  }
  return out;
}

// The menu-bar entries of the model: kind, action, target, DD menu, variable, identifier.
std::vector<std::string> menubarOf(
    const std::vector<std::unique_ptr<CRVH__000GuiXmlReader::MenubarEntry>>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries)
    out.push_back(std::to_string(e->kind) + "|" + std::to_string(e->action) + "|" + e->target +
                  "|" + e->ddMenuId + "|" + e->variableId + "|" + e->id());
  return out;
}

TEST(Menubar, EntriesAsTheElementsSayTable) {
  expectEveryCase(
      {
          {"popups nest in one flat list",
           R"(<MENUBAR><MENUBAR_POPUP MENUBAR_ID="file"><MENUBAR_ITEM MENUBAR_ID="open"/><MENUBAR_SEPARATOR/>
            <MENUBAR_POPUP MENUBAR_ID="recent"><MENUBAR_ITEM MENUBAR_ID="last"/></MENUBAR_POPUP></MENUBAR_POPUP>
          <MENUBAR_ITEM MENUBAR_ID="help"/></MENUBAR>)",
           false,
           {"0|0||||file", "2|0||||open", "3|0||||", "0|0||||recent", "2|0||||last", "1|0||||",
            "1|0||||", "2|0||||help"}},
          {"the action words",
           R"(<MENUBAR><MENUBAR_ITEM MENUBAR_TYPE="DIALOGBOX" MENUBAR_ACTION="d"/><MENUBAR_ITEM MENUBAR_TYPE="MODULE" MENUBAR_ACTION="m"/>
          <MENUBAR_ITEM MENUBAR_TYPE="FUNCTION" MENUBAR_ACTION="f"/><MENUBAR_ITEM MENUBAR_TYPE="FUNCTIONONLINE" MENUBAR_ACTION="o"/>
          <MENUBAR_ITEM MENUBAR_TYPE="SETLANGUAGE" MENUBAR_ACTION="de"/></MENUBAR>)",
           false,
           {"2|0|d|||", "2|1|m|||", "2|2|f|||", "2|2|o|||", "2|3|de|||"}},
          {"an unknown action word",
           R"(<MENUBAR><MENUBAR_ITEM MENUBAR_TYPE="module"/></MENUBAR>)",
           true,
           {"2|0||||"}},
          // A variable entry turns the last entry of the whole list into an enumeration menu.
          {"first in a later bar",
           R"(<MENUBAR><MENUBAR_ITEM MENUBAR_ID="a" MENUBAR_TYPE="MODULE"/></MENUBAR>
          <MENUBAR><MENUBAR_VARIABLE MENUBAR_MENU_ID="dd" MENUBAR_VARIABLE_ID="lang"/><MENUBAR_ITEM MENUBAR_ID="b"/></MENUBAR>)",
           false,
           {"2|4||dd|lang|a", "2|0||||b"}},
          {"first in a popup and right after it",
           R"(<MENUBAR><MENUBAR_POPUP><MENUBAR_VARIABLE MENUBAR_MENU_ID="m1" MENUBAR_VARIABLE_ID="v1"/></MENUBAR_POPUP>
          <MENUBAR_VARIABLE MENUBAR_MENU_ID="m2" MENUBAR_VARIABLE_ID="v2"/></MENUBAR>)",
           false,
           {"0|4||m1|v1|", "1|4||m2|v2|"}},
          {"without a variable, without a menu, or with nothing before it",
           R"(<MENUBAR><MENUBAR_VARIABLE MENUBAR_MENU_ID="m" MENUBAR_VARIABLE_ID="v"/><MENUBAR_ITEM/>
          <MENUBAR_VARIABLE MENUBAR_MENU_ID="m"/><MENUBAR_VARIABLE MENUBAR_VARIABLE_ID="v"/></MENUBAR>)",
           true,
           {"2|0||||"}},
      },
      [](ReadModel& read) { return menubarOf(read.store().menubarEntries); });
}

TEST(Menubar, PopupsAndItemsAreLabelledThroughTheDeclarationIndex) {
  ReadModel read(
      R"(<MENUBAR><MENUBAR_POPUP MENUBAR_ID="file"><MENUBAR_ITEM MENUBAR_ID="open" MENUBAR_TYPE="DIALOGBOX" MENUBAR_ACTION="dlg"/>
        <MENUBAR_SEPARATOR/><MENUBAR_ITEM MENUBAR_ID="lang"/><MENUBAR_VARIABLE MENUBAR_MENU_ID="dd" MENUBAR_VARIABLE_ID="v"/>
      </MENUBAR_POPUP></MENUBAR>)",
      1, false, localisation(R"(<LANG ID="en" DEFAULT="1"><SCOPE ID="GLOBAL">
        <ID NAME="file"><LABEL>File</LABEL></ID><ID NAME="open"><LABEL>Open...</LABEL></ID>
        <ID NAME="lang"><LABEL>Language</LABEL></ID></SCOPE></LANG>)"));
  ASSERT_EQ(read.result, S_OK);
  Variant items;
  EXPECT_EQ(read.model->GetMenubarItems(&items), S_OK);
  // The DD menu and the variable are answered for an enumeration entry only.
  EXPECT_EQ(tableRows(items),
            (std::vector<std::string>{"File|0|0|||", "Open...|2|0|dlg||", "|3|0|||",
                                      "Language|2|4||dd|v", "|1|0|||"}));
  ReadModel none("");
  Variant untouched(7);
  EXPECT_EQ(none.model->GetMenubarItems(&untouched), S_FALSE);
  EXPECT_EQ(untouched.toText(), "7");
}

TEST(Menubar, ModuleBarsOfTheFirstModule) {
  ReadModel read(
      R"(<FUNCTION_ID ID="1"><MODULE MOD_REF="m"/><MODULE MOD_REF="m"/><MODULE MOD_REF="n"/></FUNCTION_ID>
      <MODULE_DEC MOD_ID="m"><MODULEMENUBAR><MENUBAR_POPUP MENUBAR_ID="tools"><MENUBAR_ITEM MENUBAR_TYPE="FUNCTION" MENUBAR_ACTION="7"/>
        </MENUBAR_POPUP><MENUBAR_VARIABLE MENUBAR_MENU_ID="dd" MENUBAR_VARIABLE_ID="v"/></MODULEMENUBAR></MODULE_DEC>
      <MENUBAR><MENUBAR_ITEM MENUBAR_ID="global"/></MENUBAR>)");
  ASSERT_EQ(read.result, S_OK);
  const auto& s = read.store();
  EXPECT_EQ(menubarOf(s.modules[0]->menubar),
            (std::vector<std::string>{"0|0||||tools", "2|2|7|||", "1|4||dd|v|"}));
  EXPECT_EQ(s.declIndex.findChild("tools"), s.modules[0]->menubar[0].get());
  s.modules[1]->menubar.push_back(std::make_unique<CRVH__000GuiXmlReader::MenubarEntry>());
  Variant items, untouched(7);
  EXPECT_EQ(read.model->GetModulebarItems("m", &items), S_OK);
  EXPECT_EQ(tableRows(items), (std::vector<std::string>{"|0|0|", "|2|2|7", "|1|4|"}));
  EXPECT_EQ(read.model->GetModulebarItems("n", &untouched), S_FALSE);
  EXPECT_EQ(read.model->GetModulebarItems("x", &untouched), S_FALSE);
  EXPECT_EQ(untouched.toText(), "7");
  EXPECT_EQ(menubarOf(s.menubarEntries), (std::vector<std::string>{"2|0||||global"}));
}

// The toolbar entries: kind, action, target, bitmap index, identifier.
std::vector<std::string> toolbarOf(ReadModel& read) {
  std::vector<std::string> out;
  for (const auto& e : read.store().toolbarEntries)
    out.push_back(std::to_string(e->kind) + "|" + std::to_string(e->action) + "|" + e->target +
                  "|" + std::to_string(e->bitmapIndex) + "|" + e->id());
  return out;
}

TEST(Toolbar, EntriesAndTheImageListTable) {
  struct Row {
    const char* name;
    const char* areas;
    bool loose;
    std::vector<std::string> expected;
    const char* imageList;
  } rows[] = {
      {"a check item with defaults",
       R"(<TOOLBAR><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_CHECK"/></TOOLBAR>)",
       false,
       {"2|0||0|"},
       ""},
      {"every attribute",
       R"(<TOOLBAR TOOLBAR_IMAGELIST="bar.bmp"><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="FUNCTIONONLINE"
            TOOLBAR_ACTION="12" TOOLBAR_ID="online" TOOLBAR_BITMAPINDEX="3"/>
          <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_SEPARATOR"/>
          <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="MODULE" TOOLBAR_ACTION="trend"/>
          <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="FUNCTION"/>
          <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="DIALOGBOX"/></TOOLBAR>)",
       false,
       {"0|5|12|3|online", "1|0||0|", "0|1|trend|0|", "0|2||0|", "0|0||0|"},
       "bar.bmp"},
      {"two toolbars: both item lists, the later image list",
       R"(<TOOLBAR TOOLBAR_IMAGELIST="a.bmp"><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ID="one"/></TOOLBAR>
          <TOOLBAR TOOLBAR_IMAGELIST="b.bmp"><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_CHECK" TOOLBAR_ID="two"/></TOOLBAR>
          <TOOLBAR/>)",
       false,
       {"0|0||0|one", "2|0||0|two"},
       "b.bmp"},
      // An unknown kind is none of the three; an item without a kind ends its toolbar.
      {"an unknown kind and a missing kind",
       R"(<TOOLBAR><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_check" TOOLBAR_ACTIONTYPE="SETLANGUAGE"/>
            <TOOLBARITEM_DEC TOOLBAR_ID="stop"/><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON"/></TOOLBAR>
          <TOOLBAR><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ID="next"/></TOOLBAR>)",
       true,
       {"-1|0||0|", "0|0||0|next"},
       ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ReadModel read(r.areas, 1, r.loose);
    ASSERT_EQ(read.result, S_OK);
    EXPECT_EQ(toolbarOf(read), r.expected);
    for (const auto& e : read.store().toolbarEntries)  // toolbar entries are in no index
      if (!e->id().empty()) EXPECT_EQ(read.store().declIndex.findChild(e->id()), nullptr);
    std::string path = "keep";
    EXPECT_EQ(read.model->GetToolbarIconsList(&path), *r.imageList ? S_OK : S_FALSE);
    EXPECT_EQ(path, *r.imageList ? read.store().dataDirectory + r.imageList : "");
  }
}

TEST(Toolbar, ItemsTableHasSixColumns) {
  ReadModel read(
      R"(<TOOLBAR><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="MODULE"
      TOOLBAR_ACTION="trend" TOOLBAR_ID="t" TOOLBAR_BITMAPINDEX="4"/></TOOLBAR>)");
  Variant items, untouched(7);
  EXPECT_EQ(read.model->GetToolbarItems(&items), S_OK);
  EXPECT_EQ(tableRows(items), (std::vector<std::string>{"|0|1|trend|4|t"}));
  EXPECT_EQ(items.array().get(0, 4).vt(), plat::VT_I4);
  ReadModel none("");
  EXPECT_EQ(none.model->GetToolbarItems(&untouched), S_FALSE);
  EXPECT_EQ(untouched.toText(), "7");
}

TEST(Features, TheModuleAnswersItsFeatures) {
  ReadModel read(R"(<FUNCTION_ID ID="1"><MODULE MOD_REF="m"/></FUNCTION_ID>
      <MODULE_DEC MOD_ID="m"><FEATURES><FEATURE NAME="InitialMenuExpandLevels" VALUE="1"/>
        <FEATURE NAME="InitialMenuExpandLevels" VALUE="2"/><FEATURE NAME="WriteIEEEValue" VALUE=""/>
        <FEATURE NAME="NoValue"/><FEATURE VALUE="noName"/><OTHER/></FEATURES></MODULE_DEC>)",
                 1, true);
  ASSERT_EQ(read.result, S_OK);
  struct Row {
    const char* module;
    const char* name;
    plat::HRESULT result;
    const char* value;
  } rows[] = {
      {"m", "InitialMenuExpandLevels", S_OK, "2"},  // the later one
      {"m", "WriteIEEEValue", S_FALSE, ""},         // empty: the output is emptied
      {"m", "NoValue", S_FALSE, "keep"},
      {"m", "initialmenuexpandlevels", S_FALSE, "keep"},
      {"x", "InitialMenuExpandLevels", S_FALSE, "keep"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string value = "keep";
    EXPECT_EQ(read.model->GetModuleFeature(r.module, r.name, &value), r.result);
    EXPECT_EQ(value, r.value);
  }
  EXPECT_EQ(read.store().modules[0]->features.size(), 2u);
}

const char* kMeta = R"(
  <METAINFORMATION>
    <VARIABLE_META VAR_ID="serial"><MODIFIER HANDLING="READONLY"/></VARIABLE_META>
    <VARIABLE_META VAR_ID="serial"><DATATYPE STORAGE="CONSTANT" SIZE_IN_BIT="24">DD_UINT24</DATATYPE>
      <MODIFIER HANDLING="WRITEONLY"/><GUI_FORMAT FORMAT_CONTROL="%COND%" ALIGN="RIGHT" DISPLAY_CONDITION="READONLY"/>
      <VALUE SOURCE="device">12345</VALUE></VARIABLE_META>
    <AUX_FILES><LOGO TYPE="DEVICE" HREF="d.bmp"/></AUX_FILES>
    <LANGUAGE_SUPPORT><LANGUAGE RFC1766ACR="en" LOCALLABEL="English"/><LANGUAGE RFC1766ACR="de" LOCALLABEL="Deutsch"/>
      <LANGUAGE RFC1766ACR="en" LOCALLABEL="Second"/><LANGUAGE RFC1766ACR="&#xE000;" LOCALLABEL="private"/>
      <LANGUAGE RFC1766ACR="&#x10000;" LOCALLABEL="linear b"/><LANGUAGE RFC1766ACR="De" LOCALLABEL="capital"/>
      <LANGUAGE RFC1766ACR="fr"/></LANGUAGE_SUPPORT>
    <VARIABLE_META><DATATYPE>DD_FLOAT</DATATYPE></VARIABLE_META>
    <VARIABLE_META VAR_ID="lost"/>
  </METAINFORMATION>
  <METAINFORMATION><VARIABLE_META VAR_ID="later"/></METAINFORMATION>
  <IMAGE_DEC IMAGE_ID="pic"/>
  <LABEL_DEC LABEL_ID="title"/>)";

TEST(Metainformation, MetaVariablesLogosAndLanguages) {
  ReadModel read(kMeta, 1, true, localisation(R"(<LANG ID="en" DEFAULT="1"><SCOPE ID="GLOBAL">
        <ID NAME="serial"><LABEL>Serial</LABEL><TOOLTIP>Its serial number</TOOLTIP><HELPTOPIC>serial.htm</HELPTOPIC></ID>
        <ID NAME="title"><LABEL>Title</LABEL></ID></SCOPE></LANG>)"));
  ASSERT_EQ(read.result, S_OK);
  const auto& s = read.store();
  // A meta variable without VAR_ID ends the rest of its area; the next area is read.
  ASSERT_EQ(s.metaVariables.size(), 3u);
  EXPECT_EQ(s.metaVariables[2]->id(), "later");
  EXPECT_EQ(s.declIndex.findChild("serial"), s.metaVariables[0].get());
  EXPECT_EQ(s.metaVariables[1]->value, "12345");
  EXPECT_EQ(s.metaVariables[1]->valueSource, "device");
  EXPECT_EQ(s.logos.size(), 1u);

  Variant refs;
  EXPECT_EQ(read.model->GetMetaVarRef(&refs), S_OK);
  const auto& a = refs.array();
  ASSERT_EQ(a.count(1), 3u);
  EXPECT_EQ(a.get(0).toText() + "|" + a.get(1).toText() + "|" + a.get(2).toText(),
            "serial|serial|later");

  // Languages by their code in the order of UTF-16 units, the first label of a code.
  Variant languages;
  EXPECT_EQ(read.model->GetSupportedLanguages(&languages), S_OK);
  EXPECT_EQ(tableRows(languages),
            (std::vector<std::string>{"De|capital", "de|Deutsch", "en|English",
                                      "\xF0\x90\x80\x80|linear b", "\xEE\x80\x80|private"}));
}

TEST(Metainformation, ParameterAnswersOfMetaVariables) {
  ReadModel read(kMeta, 1, true, localisation(R"(<LANG ID="en" DEFAULT="1"><SCOPE ID="GLOBAL">
        <ID NAME="serial"><LABEL>Serial</LABEL><TOOLTIP>Its serial number</TOOLTIP><HELPTOPIC>serial.htm</HELPTOPIC></ID>
        <ID NAME="title"><LABEL>Title</LABEL></ID></SCOPE></LANG>)"));
  ASSERT_EQ(read.result, S_OK);
  // The type: the first declaration has none, so the second one answers.
  VarType type = TYPE_UNKNOWN;
  HandlingType handling = kREADWRITE;
  EXPECT_EQ(read.model->GetParameterType("serial", PAR_META, &type, &handling), S_OK);
  EXPECT_EQ(type, TYPE_DD_UINT24);
  EXPECT_EQ(handling, kWRITEONLY);
  EXPECT_EQ(read.model->GetParameterType("later", PAR_META, &type, &handling), S_FALSE);

  // The texts and the value come from the record the declaration index holds: the first one.
  std::string value = "k", label = "k", tooltip = "k", topic = "k", help = "k";
  std::int32_t conditional = -1;
  EXPECT_EQ(read.model->GetParameterInfo("serial", "", "", PAR_META, &value, &label, &conditional,
                                         &tooltip, &topic, &help),
            S_OK);
  EXPECT_EQ(value + "|" + label + "|" + tooltip + "|" + topic + "|" + help,
            "|Serial|Its serial number|serial.htm|");
  EXPECT_EQ(conditional, 0);

  std::int32_t size = -1, cond = -1;
  std::string storage, handlingWord;
  EXPECT_EQ(read.model->GetParameterDatatype("serial", PAR_META, &type, &size, &cond, &storage,
                                             &handlingWord),
            S_OK);
  EXPECT_EQ(std::to_string(type) + "|" + std::to_string(size) + "|" + std::to_string(cond) + "|" +
                storage + "|" + handlingWord,
            "9|0|-1|CONSTANT|WRITEONLY");

  std::string format = "k", alignment = "k", style = "k";
  DisplayCondition condition = kDISPLAYOFFLINE;
  std::int32_t conditionalFormat = -1;
  EXPECT_EQ(read.model->GetParameterFormat("serial", PAR_META, &format, &alignment, &condition,
                                           &style, &conditionalFormat),
            S_OK);
  EXPECT_EQ(format + "|" + alignment + "|" + std::to_string(condition) + "|" +
                std::to_string(conditionalFormat),
            "||0|0");  // the first declaration; meta variables give no conditional format

  // Modules and headlines: the label only, as long as any image is declared.
  for (ParType kind : {PAR_MODULE, PAR_HEADLINE}) {
    label = tooltip = "k";
    EXPECT_EQ(read.model->GetParameterInfo("title", "", "", kind, &value, &label, &conditional,
                                           &tooltip, &topic, &help),
              S_OK);
    EXPECT_EQ(label + "|" + tooltip, "Title|");
  }
  ReadModel noImage(R"(<LABEL_DEC LABEL_ID="title"/>)");
  EXPECT_EQ(noImage.model->GetParameterInfo("title", "", "", PAR_HEADLINE, &value, &label,
                                            &conditional, &tooltip, &topic, &help),
            S_FALSE);
}

}  // namespace
