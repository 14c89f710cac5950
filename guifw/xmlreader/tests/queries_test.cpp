// The members that answer from modules, navigation and parameters.
#include <gtest/gtest.h>

#include "guifw/xmlreader/tests/description_fixture.h"

using namespace guixml_testing;
using namespace CRVH__000GUIXMLREADERLib;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

const char* kModel = R"(
  <LABEL_DEC LABEL_ID="tagLabel"/>
  <VAR_DEC VAR_ID="level"><DATATYPE STORAGE="STATIC" SIZE_IN_BIT="32" COND="1">DD_FLOAT</DATATYPE>
    <GUI_FORMAT DISPLAY_CONDITION="OFFLINE" FORMAT_CONTROL="%.3f" ALIGN="LEFT"/></VAR_DEC>
  <VAR_DEC VAR_ID="cond"><DATATYPE>DD_INT8</DATATYPE><MODIFIER HANDLING="COND"/></VAR_DEC>
  <VAR_DEC VAR_ID="mode"><DATATYPE>DD_ENUM8</DATATYPE><ENUM_ITEM VALUE="2" DDSTRING="two"/><ENUM_ITEM VALUE="1"/></VAR_DEC>
  <MET_DEC MET_ID="reset"><MODIFIER HANDLING="WRITEONLY"/></MET_DEC>
  <IMAGE_DEC IMAGE_ID="pic"><REGULAR IREF="pic.png"/></IMAGE_DEC>
  <FUNCTION_ID ID="1"><MODULE MOD_REF="main"/><MODULE MOD_REF="menuMod"/><MODULE MOD_REF="main"/><MODULE MOD_REF="plain"/></FUNCTION_ID>
  <MODULE_DEC MOD_ID="main" MOD_ICON="main.ico" MOD_INTEGRATION="TAB" MOD_INITSTRING="a=1">
    <LINK2MODULE FREF="ext.dll"/>
    <NAVIGATION_AREA NAVIGATION_AREA_IMAGELIST="tree.bmp">
      <MENU MENU_REF="root" IMAGELIST_INDEX="3"/>
      <MENU MENU_REF="second" IMAGELIST_INDEX=""/>
      <MENU_DEC MENU_ID="root">
        <VARIABLE_NAV VAR_REF="level" PARDIS_REF="p1" IMAGELIST_INDEX="x"/>
        <VARIABLE_NAV VAR_REF="level" PARDIS_REF="p2" LABEL_REF="tagLabel"/>
        <METHOD_NAV MET_REF="reset" PARDIS_REF="p3"/>
        <MODULE_NAV MOD_REF="plain"/>
        <MODULE_NAV MOD_REF="nowhere"/>
        <MENU MENU_REF="sub"/>
      </MENU_DEC>
      <MENU_DEC MENU_ID="sub"/>
      <MENU_DEC MENU_ID="sub"/>
    </NAVIGATION_AREA>
  </MODULE_DEC>
  <MODULE_DEC MOD_ID="menuMod" MOD_INTEGRATION="MENU"/>
  <MODULE_DEC MOD_ID="plain" MOD_ICON=""/>)";

class Queries : public ::testing::Test {
 protected:
  Queries() : read(kModel) {
    EXPECT_EQ(read.result, S_OK);
    // Labels come with the localisation file; the store takes them as its reader gives them.
    auto& s = read.store();
    s.firstModule("main")->setLabel("Main", 0, "");
    s.firstModule("plain")->setLabel("Plain", 0, "");
    s.modules[0]->menus[0]->setLabel("Root menu", 0, "");
    s.modules[0]->menus[1]->setLabel("Sub one", 0, "");
    s.modules[0]->menus[2]->setLabel("Sub two", 0, "");
    s.declIndex.findChild("level")->setLabel("Level", 0, "");
    s.declIndex.findChild("level")->setTooltip("The level", "");
    s.declIndex.findChild("tagLabel")->setLabel("Tag", 0, "");
    s.declIndex.findChild("reset")->setLabel("Reset", 0, "");
    s.declIndex.findChild("pic")->setLabel("Picture", 0, "");
    s.declIndex.findChild("cond")->setLabel("Cond", 0, "");
    s.declIndex.findChild("cond")->setLabel("Cond one", 0, "1");
  }
  std::string dir() { return read.store().dataDirectory; }
  static std::vector<std::vector<std::string>> rows(const Variant& table) {
    std::vector<std::vector<std::string>> out;
    const auto& a = table.array();
    for (std::uint32_t r = 0; r < a.count(1); ++r) {
      out.emplace_back();
      for (std::uint32_t c = 0; c < a.count(2); ++c)
        out.back().push_back(
            a.get(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c)).toText());
    }
    return out;
  }
  ReadModel read;
};

TEST_F(Queries, TabModulesAndTheFirstModulesIntegration) {
  Variant tabs, others, untouched(7);
  EXPECT_EQ(read.model->GetTabModules(1, &tabs), S_OK);
  EXPECT_EQ(rows(tabs), (std::vector<std::vector<std::string>>{{"main", "0"}}));
  // The second module "main" was never declared (a declaration applies to the first), so it
  // is no tab; its row still carries the first module's integration.
  EXPECT_EQ(read.model->GetTabModules(0, &others), S_OK);
  EXPECT_EQ(rows(others), (std::vector<std::vector<std::string>>{
                              {"menuMod", "1"}, {"main", "0"}, {"plain", "2"}}));
  ReadModel empty("");
  EXPECT_EQ(empty.model->GetTabModules(1, &untouched), S_FALSE);
  EXPECT_EQ(untouched.toText(), "7");
}

TEST_F(Queries, ModuleMembersTable) {
  std::string icon = "keep", tree = "keep", ext = "keep";
  EXPECT_EQ(read.model->GetModuleIcon("main", &icon), S_OK);
  EXPECT_EQ(icon, dir() + "main.ico");
  icon = "keep";
  EXPECT_EQ(read.model->GetModuleIcon("plain", &icon), S_FALSE);
  EXPECT_EQ(icon, "");  // emptied first
  icon = "keep";
  EXPECT_EQ(read.model->GetModuleIcon("unknown", &icon), S_FALSE);
  EXPECT_EQ(icon, "keep");
  EXPECT_EQ(read.model->GetModuleTreeIconList("main", &tree), S_OK);
  EXPECT_EQ(tree, dir() + "tree.bmp");
  tree = "keep";
  EXPECT_EQ(read.model->GetModuleTreeIconList("plain", &tree), S_FALSE);
  EXPECT_EQ(tree, "keep");
  EXPECT_EQ(read.model->GetExternModulePath("main", &ext), S_OK);
  EXPECT_EQ(ext, dir() + "ext.dll");
  std::string module = "m", label = "l", init = "i";
  EXPECT_EQ(read.model->GetExternModule("main", &module, &label, &init), S_OK);
  EXPECT_EQ(module + "|" + label + "|" + init, "ext.dll|Main|a=1");
  module = "m", label = "l", init = "i";
  EXPECT_EQ(read.model->GetExternModule("menuMod", &module, &label, &init), S_FALSE);
  EXPECT_EQ(module + "|" + label + "|" + init, "m|l|i");
  std::string name, ico, trees, help = "h";
  EXPECT_EQ(read.model->GetModuleInfo("main", &name, &ico, &trees, &help), S_OK);
  EXPECT_EQ(name + "|" + ico + "|" + trees + "|" + help,
            "Main|" + dir() + "main.ico|" + dir() + "tree.bmp|");
  EXPECT_EQ(read.model->GetModuleInfo("unknown", &name, &ico, &trees, &help), S_FALSE);
  Variant roots, none(1);
  EXPECT_EQ(read.model->GetModuleRootMenus("main", &roots), S_OK);
  ASSERT_EQ(roots.array().dims(), 1);
  EXPECT_EQ(roots.array().get(0).toText() + "," + roots.array().get(1).toText(), "root,second");
  EXPECT_EQ(read.model->GetModuleRootMenus("plain", &none), S_FALSE);
  EXPECT_EQ(none.toText(), "1");
}

TEST_F(Queries, MenuItemsOfTheFirstModulesFirstMenu) {
  // A menu only the second module of an identifier declares is not found.
  read.store().modules[2]->addMenu(std::make_unique<CRVH__000GuiXmlReader::MenuDecl>());
  read.store().modules[2]->menus[0]->setId("late");
  read.store().modules[2]->menus[0]->entries.push_back({"x", "", "p", ITEM_VARIABLE, ""});
  Variant items, none(1);
  EXPECT_EQ(read.model->GetMenuItems("main", "root", &items), S_OK);
  EXPECT_EQ(rows(items), (std::vector<std::vector<std::string>>{{"level", "p1"},
                                                                {"level", "p2"},
                                                                {"reset", "p3"},
                                                                {"plain", ""},
                                                                {"nowhere", ""},
                                                                {"sub", ""}}));
  EXPECT_EQ(read.model->GetMenuItems("main", "late", &none), S_FALSE);
  EXPECT_EQ(read.model->GetMenuItems("main", "sub", &none), S_FALSE);  // no entries
  EXPECT_EQ(none.toText(), "1");
}

TEST_F(Queries, ItemInfoTable) {
  struct Row {
    const char* parent;
    const char* item;
    ItemType callerType;
    plat::HRESULT result;
    std::string label;
    std::int32_t conditional, icon;
    std::string display;
    ItemType type;
  } rows[] = {
      {"", "root", ITEM_UNKNOWN, S_OK, "Root menu", 0, 3, "", ITEM_ROOTMENU},
      {"", "second", ITEM_UNKNOWN, S_OK, "", 0, -1, "", ITEM_ROOTMENU},
      {"", "nothing", ITEM_UNKNOWN, S_OK, "", 0, -1, "", ITEM_UNKNOWN},
      {"root", "level", ITEM_UNKNOWN, S_OK, "Level", 0, 0, "p1", ITEM_VARIABLE},
      {"root", "reset", ITEM_UNKNOWN, S_OK, "Reset", 0, -1, "p3", ITEM_METHOD},
      {"root", "plain", ITEM_UNKNOWN, S_OK, "Plain", 0, -1, "", ITEM_MODULE},
      {"root", "nowhere", ITEM_UNKNOWN, S_FALSE, "", 0, 0, "", ITEM_MODULE},
      // ITEM_MENU: every menu of that identifier sets the label, the last one stays.
      {"root", "sub", ITEM_UNKNOWN, S_OK, "Sub two", 0, -1, "", ITEM_MENU},
      {"nomenu", "level", ITEM_UNKNOWN, S_FALSE, "", 0, 0, "", ITEM_UNKNOWN},
      // No entry matches: the caller's type decides.
      {"root", "cond", ITEM_VARIABLE, S_OK, "", 1, -1, "", ITEM_VARIABLE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.parent) + "/" + r.item);
    std::string label, display;
    std::int32_t conditional = 0, icon = 0;
    ItemType type = r.callerType;
    EXPECT_EQ(read.model->GetItemInfo("main", r.parent, r.item, &label, &conditional, &icon,
                                      &display, &type),
              r.result);
    EXPECT_EQ(type, r.type);
    if (r.result != S_OK) continue;
    EXPECT_EQ(label, r.label);
    EXPECT_EQ(conditional, r.conditional);
    EXPECT_EQ(icon, r.icon);
    EXPECT_EQ(display, r.display);
  }
  // The label reference's declaration gives the label.
  std::string label, display;
  std::int32_t conditional = 0, icon = 0;
  ItemType type = ITEM_UNKNOWN;
  ASSERT_EQ(read.model->GetMenuItems("main", "root", nullptr), S_FALSE);
  auto& entries = read.store().modules[0]->menus[0]->entries;
  entries.erase(entries.begin());
  EXPECT_EQ(read.model->GetItemInfo("main", "root", "level", &label, &conditional, &icon, &display,
                                    &type),
            S_OK);
  EXPECT_EQ(label, "Tag");
  EXPECT_EQ(CRVH__000GuiXmlReader::iconIndexOf("3"), 3);
  EXPECT_EQ(CRVH__000GuiXmlReader::iconIndexOf(""), -1);
  EXPECT_EQ(CRVH__000GuiXmlReader::iconIndexOf("x"), 0);
}

TEST_F(Queries, ParameterTypeTable) {
  struct Row {
    const char* id;
    ParType kind;
    plat::HRESULT result;
    VarType type;
    HandlingType handling;
  } rows[] = {
      {"level", PAR_VARIABLE, S_OK, TYPE_DD_FLOAT, kREADWRITE},
      {"cond", PAR_VARIABLE, S_OK, TYPE_DD_INT8, kCONDITIONAL},
      {"reset", PAR_METHODE, S_FALSE, TYPE_DD_VISIBLE_STR, kWRITEONLY},  // handling only
      {"unknown", PAR_VARIABLE, S_FALSE, TYPE_DD_VISIBLE_STR, kREADONLY},
      {"level", PAR_IMAGE, S_FALSE, TYPE_DD_VISIBLE_STR, kREADONLY},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    VarType type = TYPE_DD_VISIBLE_STR;
    HandlingType handling = kREADONLY;
    EXPECT_EQ(read.model->GetParameterType(r.id, r.kind, &type, &handling), r.result);
    EXPECT_EQ(type, r.type);
    EXPECT_EQ(handling, r.handling);
  }
}

TEST_F(Queries, ParameterInfoTable) {
  struct Row {
    const char* id;
    const char* labelRef;
    const char* legend;
    ParType kind;
    plat::HRESULT result;
    std::string label, tooltip;
    std::int32_t conditional;
  } rows[] = {
      {"level", "", "", PAR_VARIABLE, S_OK, "Level", "The level", 0},
      {"level", "", "1.2", PAR_VARIABLE, S_OK, "1.2 Level", "The level", 0},
      {"level", "tagLabel", "", PAR_VARIABLE, S_OK, "Tag", "The level", 0},
      {"level", "missing", "", PAR_VARIABLE, S_FALSE, "Level", "The level", 0},
      {"cond", "", "", PAR_VARIABLE, S_OK, "", "", 1},
      {"reset", "", "", PAR_METHODE, S_OK, "Reset", "", 0},
      {"pic", "", "", PAR_IMAGE, S_OK, "Picture", "", 0},
      {"tagLabel", "", "", PAR_HEADLINE, S_OK, "Tag", "", 0},
      {"level", "", "", PAR_EMPTYELEMENT, S_FALSE, "", "", 0},
      {"unknown", "", "", PAR_VARIABLE, S_FALSE, "", "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.id) + " " + r.labelRef + " " + std::to_string(r.kind));
    std::string value = "v", label = "l", tooltip = "t", topic = "h", ref = "r";
    std::int32_t conditional = 9;
    EXPECT_EQ(read.model->GetParameterInfo(r.id, r.labelRef, r.legend, r.kind, &value, &label,
                                           &conditional, &tooltip, &topic, &ref),
              r.result);
    EXPECT_EQ(label, r.label);
    EXPECT_EQ(tooltip, r.tooltip);
    EXPECT_EQ(conditional, r.conditional);
    EXPECT_EQ(value + topic + ref, "");  // always written
  }
  // A headline in a description without any image declaration.
  ReadModel noImages(R"(<LABEL_DEC LABEL_ID="h"/>)");
  std::string v, l, t, h, r;
  std::int32_t c = 0;
  EXPECT_EQ(noImages.model->GetParameterInfo("h", "", "", PAR_HEADLINE, &v, &l, &c, &t, &h, &r),
            S_FALSE);
}

TEST_F(Queries, ParameterDatatypeTable) {
  struct Row {
    const char* id;
    ParType kind;
    plat::HRESULT result;
    VarType type;
    std::int32_t size, cond;
    std::string storage, handling;
  } rows[] = {
      {"level", PAR_VARIABLE, S_OK, TYPE_DD_FLOAT, 32, 1, "STATIC", "READWRITE"},
      {"cond", PAR_VARIABLE, S_FALSE, TYPE_DD_INT8, 0, 0, "", ""},
      {"unknown", PAR_VARIABLE, S_FALSE, TYPE_DD_DATE, 5, 6, "", "READONLY"},
      {"reset", PAR_METHODE, S_FALSE, TYPE_DD_DATE, 5, 6, "", "READONLY"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    VarType type = TYPE_DD_DATE;
    std::int32_t size = 5, cond = 6;
    std::string storage = "s", handling = "h";
    EXPECT_EQ(
        read.model->GetParameterDatatype(r.id, r.kind, &type, &size, &cond, &storage, &handling),
        r.result);
    EXPECT_EQ(type, r.type);
    EXPECT_EQ(size, r.size);
    EXPECT_EQ(cond, r.cond);
    EXPECT_EQ(storage, r.storage);
    EXPECT_EQ(handling, r.handling);
  }
}

TEST_F(Queries, ParameterFormatEnumItemsAndRef) {
  std::string format = "f", align = "a", style = "s";
  DisplayCondition condition = kDISPLAYNOTZERO;
  std::int32_t flag = 5;
  EXPECT_EQ(read.model->GetParameterFormat("level", PAR_VARIABLE, &format, &align, &condition,
                                           &style, &flag),
            S_OK);
  EXPECT_EQ(format + "|" + align + "|" + style, "%.3f|LEFT|");
  EXPECT_EQ(condition, kDISPLAYOFFLINE);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(read.model->GetParameterFormat("unknown", PAR_VARIABLE, &format, &align, &condition,
                                           &style, &flag),
            S_FALSE);
  EXPECT_EQ(format + align + style, "");
  EXPECT_EQ(condition, kDISPLAYALWAYS);

  Variant items, none(3);
  EXPECT_EQ(read.model->GetParameterEnumItems("mode", PAR_META, &items), S_OK);  // any kind
  EXPECT_EQ(items.array().get(0, 1).vt(), plat::VT_I4);
  EXPECT_EQ(rows(items),
            (std::vector<std::vector<std::string>>{{"", "2", "", "two"}, {"", "1", "", ""}}));
  EXPECT_EQ(read.model->GetParameterEnumItems("level", PAR_VARIABLE, &none), S_FALSE);
  EXPECT_EQ(none.toText(), "3");

  std::string ref = "keep";
  EXPECT_EQ(read.model->GetParameterRef("pic", PAR_IMAGE, &ref), S_OK);
  EXPECT_EQ(ref, dir() + "pic.png");
  EXPECT_EQ(read.model->GetParameterRef("pic", PAR_VARIABLE, &ref), S_FALSE);
  EXPECT_EQ(ref, "");
}

// Declarations of one identifier declared twice: every search answers from the first one.
TEST(QueriesOfDeclarations, AnIdentifierDeclaredTwiceAnswersFromItsFirstDeclaration) {
  ReadModel read(R"(
    <VAR_DEC VAR_ID="twice"><DATATYPE SIZE_IN_BIT="32">DD_FLOAT</DATATYPE>
      <GUI_FORMAT FORMAT_CONTROL="%.1f"/></VAR_DEC>
    <VAR_DEC VAR_ID="twice"><DATATYPE SIZE_IN_BIT="8">DD_INT8</DATATYPE>
      <GUI_FORMAT FORMAT_CONTROL="%d"/></VAR_DEC>
    <MET_DEC MET_ID="reset"><MODIFIER HANDLING="WRITEONLY"/></MET_DEC>
    <MET_DEC MET_ID="reset"><MODIFIER HANDLING="READONLY"/></MET_DEC>
    <IMAGE_DEC IMAGE_ID="pic"><REGULAR IREF="first.png"/></IMAGE_DEC>
    <IMAGE_DEC IMAGE_ID="pic"><REGULAR IREF="second.png"/></IMAGE_DEC>)",
                 1, true);
  ASSERT_EQ(read.result, S_OK);
  VarType type = TYPE_UNKNOWN;
  HandlingType handling = kREADONLY;
  EXPECT_EQ(read.model->GetParameterType("twice", PAR_VARIABLE, &type, &handling), S_OK);
  EXPECT_EQ(type, TYPE_DD_FLOAT);
  read.model->GetParameterType("reset", PAR_METHODE, &type, &handling);
  EXPECT_EQ(handling, kWRITEONLY);
  std::int32_t size = 0, cond = 0;
  std::string storage, handlingWord;
  EXPECT_EQ(read.model->GetParameterDatatype("twice", PAR_VARIABLE, &type, &size, &cond, &storage,
                                             &handlingWord),
            S_OK);
  EXPECT_EQ(size, 32);
  std::string format, align, style;
  DisplayCondition condition = kDISPLAYALWAYS;
  std::int32_t flag = 0;
  EXPECT_EQ(read.model->GetParameterFormat("twice", PAR_VARIABLE, &format, &align, &condition,
                                           &style, &flag),
            S_OK);
  EXPECT_EQ(format, "%.1f");
  std::string ref;
  EXPECT_EQ(read.model->GetParameterRef("pic", PAR_IMAGE, &ref), S_OK);
  EXPECT_EQ(ref, read.store().dataDirectory + "first.png");
}

TEST_F(Queries, AreasTheDescriptionLacksAnswerNothing) {
  std::string text = "keep";
  Variant v(1);
  EXPECT_EQ(read.model->GetGuiLabel("noSuchKey", &text), S_FALSE);
  EXPECT_EQ(read.model->GetModuleFeature("main", "x", &text), S_FALSE);
  EXPECT_EQ(read.model->GetMenubarItems(&v), S_FALSE);
  EXPECT_EQ(read.model->GetSupportedLanguages(&v), S_FALSE);
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(v.toText(), "1");
  auto support = plat::query<ISupportErrorInfo>(read.model.get());
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IGuiXmlModel::iid), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(plat::Unknown::iid), S_FALSE);
}

}  // namespace
