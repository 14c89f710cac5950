// The function's modules, their declarations and navigation areas.
#include <gtest/gtest.h>

#include "guifw/xmlreader/tests/description_fixture.h"

using namespace guixml_testing;
using namespace CRVH__000GUIXMLREADERLib;

namespace {

TEST(FunctionModules, OnlineFlagAndTheFirstMatchingFunctionTable) {
  struct Row {
    const char* name;
    std::string areas;
    std::int32_t function;
    bool loose;
    std::int32_t online;
    std::vector<std::string> modules;
  } rows[] = {
      {"function 4 without IS_ONLINE",
       R"(<FUNCTION_ID ID="4"><MODULE MOD_REF="a"/></FUNCTION_ID>)",
       4,
       false,
       0,
       {"a"}},
      {"function 1 without IS_ONLINE",
       R"(<FUNCTION_ID ID="1"><MODULE MOD_REF="a"/></FUNCTION_ID>)",
       1,
       false,
       1,
       {"a"}},
      {"false", R"(<FUNCTION_ID ID="4" IS_ONLINE="false"/>)", 4, false, 0, {}},
      {"zero", R"(<FUNCTION_ID ID="1" IS_ONLINE="0"/>)", 1, false, 0, {}},
      {"other word", R"(<FUNCTION_ID ID="4" IS_ONLINE="yes"/>)", 4, false, 1, {}},
      {"empty word", R"(<FUNCTION_ID ID="4" IS_ONLINE=""/>)", 4, false, 1, {}},
      {"leading number",
       R"(<FUNCTION_ID ID="12abc"><MODULE MOD_REF="b"/></FUNCTION_ID>)",
       12,
       true,
       1,
       {"b"}},
      {"two of one ID",
       R"(<FUNCTION_ID ID="2"><MODULE MOD_REF="a"/></FUNCTION_ID><FUNCTION_ID ID="2"><MODULE MOD_REF="b"/></FUNCTION_ID>)",
       2,
       false,
       1,
       {"a"}},
      {"no match",
       R"(<FUNCTION_ID ID="3" IS_ONLINE="0"><MODULE MOD_REF="a"/></FUNCTION_ID>)",
       4,
       false,
       1,
       {}},
      {"module without MOD_REF",
       R"(<FUNCTION_ID ID="1"><MODULE/><MODULE MOD_REF="c"/></FUNCTION_ID>)",
       1,
       true,
       1,
       {"c"}},
      {"without ID",
       R"(<FUNCTION_ID/><FUNCTION_ID ID="1"><MODULE MOD_REF="a"/></FUNCTION_ID>)",
       1,
       true,
       1,
       {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ReadModel read(r.areas, r.function, r.loose);
    ASSERT_EQ(read.result, plat::S_OK);
    std::int32_t online = -1;
    EXPECT_EQ(read.model->GetFunctionIdIsOnline(&online), plat::S_OK);
    EXPECT_EQ(online, r.online);
    std::vector<std::string> ids;
    for (const auto& m : read.store().modules) ids.push_back(m->id());
    EXPECT_EQ(ids, r.modules);
    for (const auto& m : read.store().modules)
      EXPECT_EQ(read.store().declIndex.findChild(m->id()) != nullptr, true);
    EXPECT_EQ(read.store().indexes.size(), 1 + r.modules.size());
  }
  ReadModel none("");
  EXPECT_EQ(none.model->GetFunctionIdIsOnline(nullptr), plat::S_FALSE);
}

TEST(ModuleDeclarations, OnlyListedModulesAndBothDeclarationsApply) {
  ReadModel read(R"(
    <FUNCTION_ID ID="1"><MODULE MOD_REF="main"/></FUNCTION_ID>
    <MODULE_DEC MOD_ID="main" MOD_ICON="a.ico" MOD_INTEGRATION="TAB"><LINK2MODULE FREF="ext.dll"/></MODULE_DEC>
    <MODULE_DEC MOD_ID="other" MOD_ICON="o.ico"><NAVIGATION_AREA><MENU_DEC MENU_ID="m"/></NAVIGATION_AREA></MODULE_DEC>
    <MODULE_DEC MOD_ID="main" MOD_ICON="b.ico" MOD_INITSTRING="x=1"/>)");
  ASSERT_EQ(read.result, plat::S_OK);
  ASSERT_EQ(read.store().modules.size(), 1u);
  const auto& m = *read.store().modules[0];
  EXPECT_EQ(m.icon, "b.ico");
  EXPECT_EQ(m.initString, "x=1");
  EXPECT_EQ(m.integration, kTAB);
  EXPECT_EQ(m.externModule, "ext.dll");
  EXPECT_TRUE(m.menus.empty());
}

const char* kNavigation = R"(
    <FUNCTION_ID ID="1"><MODULE MOD_REF="main"/></FUNCTION_ID>
    <MODULE_DEC MOD_ID="main">
      <NAVIGATION_AREA NAVIGATION_AREA_IMAGELIST="tree.bmp">
        <MENU MENU_REF="root" PARDIS_REF="p0" IMAGELIST_INDEX="3"/>
        <MENU/>
        <MENU_DEC MENU_ID="root">
          <MENU MENU_REF="sub"/>
          <VARIABLE_NAV VAR_REF="level" PARDIS_REF="p1" LABEL_REF="tag" COND="1"/>
          <VARIABLE_NAV VAR_REF="nopage"/>
          <METHOD_NAV MET_REF="reset" PARDIS_REF="p2"/>
          <METHOD_NAV MET_REF="nopage"/>
          <MODULE_NAV MOD_REF="trend"/>
          <MODULE_NAV PARDIS_REF="p3"/>
        </MENU_DEC>
        <MENU_DEC MENU_ID="sub" RWRO_COND="yes"><VARIABLE_NAV VAR_REF="x" PARDIS_REF="p" COND="1"/></MENU_DEC>
        <MENU_DEC MENU_ID="plain" RWRO_COND="1"/>
        <MENU_DEC><VARIABLE_NAV VAR_REF="lost" PARDIS_REF="p"/></MENU_DEC>
        <MENU_DEC MENU_ID="root"/>
      </NAVIGATION_AREA>
    </MODULE_DEC>)";

TEST(Navigation, MenusEntriesAndTheirFlags) {
  ReadModel read(kNavigation, 1, true);
  ASSERT_EQ(read.result, plat::S_OK);
  const auto& m = *read.store().modules[0];
  EXPECT_EQ(m.treeIconList, "tree.bmp");
  ASSERT_EQ(m.rootMenu.entries.size(), 2u);
  EXPECT_EQ(m.rootMenu.entries[0].type, ITEM_ROOTMENU);
  EXPECT_EQ(m.rootMenu.entries[0].reference, "root");
  EXPECT_EQ(m.rootMenu.entries[0].displayRef, "p0");
  EXPECT_EQ(m.rootMenu.entries[0].imageIndex, "3");
  EXPECT_EQ(m.rootMenu.entries[1].type, ITEM_UNKNOWN);
  ASSERT_EQ(m.menus.size(), 4u);  // the one without MENU_ID is dropped with its entries
  const auto& root = *m.menus[0];
  struct Entry {
    ItemType type;
    std::string ref, page, label;
  };
  const Entry expected[] = {{ITEM_MENU, "sub", "", ""},
                            {ITEM_VARIABLE, "level", "p1", "tag"},
                            {ITEM_METHOD, "reset", "p2", ""},
                            {ITEM_MODULE, "trend", "", ""}};
  ASSERT_EQ(root.entries.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(root.entries[i].type, expected[i].type) << i;
    EXPECT_EQ(root.entries[i].reference, expected[i].ref) << i;
    EXPECT_EQ(root.entries[i].displayRef, expected[i].page) << i;
    EXPECT_EQ(root.entries[i].labelRef, expected[i].label) << i;
  }
  EXPECT_EQ(root.rwro, 1);         // a VARIABLE_NAV with COND "1", no RWRO_COND
  EXPECT_EQ(m.menus[1]->rwro, 0);  // RWRO_COND other than "1" wins
  EXPECT_EQ(m.menus[2]->rwro, 1);
  EXPECT_EQ(m.findChild("root"), m.menus[0].get());  // the first menu of an identifier
  EXPECT_EQ(m.firstMenu("root"), m.menus[0].get());
}

}  // namespace
