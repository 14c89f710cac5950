// A module's pages: the page declarations with their types and navigation targets, the items
// of each kind with their attributes, the answers of the page members, and the pages that a
// conditional menu marks.
#include <gtest/gtest.h>

#include "guifw/xmlreader/tests/description_fixture.h"

using namespace guixml_testing;
using namespace CRVH__000GUIXMLREADERLib;
using CRVH__000GuiXmlReader::DisplayItem;
using CRVH__000GuiXmlReader::PardisDecl;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

// A description whose function shows the module "m" holding the given pages.
std::string pagesOfModule(const std::string& pages) {
  return R"(<FUNCTION_ID ID="1"><MODULE MOD_REF="m"/></FUNCTION_ID><MODULE_DEC MOD_ID="m"><PARDIS_AREA>)" +
         pages + "</PARDIS_AREA></MODULE_DEC>";
}

std::string customPage(const std::string& items, const std::string& id = "p") {
  return R"(<PARDIS_DEC PARDIS_ID=")" + id + R"(" xsi:type="dn:custompardisdecType">)" + items +
         "</PARDIS_DEC>";
}

// The sixteen fields of an item, in their order, joined by "|": kind, reference, label
// reference, legend, display condition, alignment, format, help reference, font name, normal
// and visited colour, height, weight or width, italic, underline, control style.
std::string fieldsOf(const DisplayItem& i) {
  return std::to_string(i.kind) + "|" + i.reference + "|" + i.labelRef + "|" + i.legend + "|" +
         std::to_string(i.displayCondition) + "|" + i.alignment + "|" + i.format + "|" + i.helpRef +
         "|" + i.fontName + "|" + std::to_string(i.colorNormal) + "|" +
         std::to_string(i.colorVisited) + "|" + std::to_string(i.height) + "|" +
         std::to_string(i.weight) + "|" + std::to_string(i.italic) + "|" +
         std::to_string(i.underline) + "|" + std::to_string(i.style);
}

std::vector<std::string> itemsOf(const PardisDecl& page) {
  std::vector<std::string> out;
  for (const DisplayItem& i : page.items) out.push_back(fieldsOf(i));
  return out;
}

std::vector<std::vector<std::string>> rowsOf(const Variant& table) {
  std::vector<std::vector<std::string>> out;
  const auto& a = table.array();
  for (std::uint32_t r = 0; r < a.count(1); ++r) {
    out.emplace_back();
    for (std::uint32_t c = 0; c < a.count(2); ++c) {
      const Variant v = a.get(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c));
      out.back().push_back(std::to_string(v.vt()) + ":" + v.toText());
    }
  }
  return out;
}

TEST(Pages, ItemsAsTheirElementsSayTable) {
  expectEveryCase(
      {
          {"variable without CONTROLSTYLE",
           R"(<VARIABLE_PARDIS VAR_REF="v"/>)",
           false,
           {"2|v|||0|||||-1|-1|0|0|0|0|1"}},
          {"variable with every attribute",
           R"(<VARIABLE_PARDIS VAR_REF="v" LABEL_REF="l" LEGEND="1.2" HELPREF="h" CONTROLSTYLE="COMBO"/>)",
           false,
           {"2|v|l|1.2|0|||h||-1|-1|0|0|0|0|6"}},
          {"the variable styles",
           R"(<VARIABLE_PARDIS VAR_REF="a" CONTROLSTYLE="LIST"/><VARIABLE_PARDIS VAR_REF="b" CONTROLSTYLE="RADIO"/>
          <VARIABLE_PARDIS VAR_REF="c" CONTROLSTYLE="CHECKBOX"/><VARIABLE_PARDIS VAR_REF="d" CONTROLSTYLE="STATIC"/>
          <VARIABLE_PARDIS VAR_REF="e" CONTROLSTYLE="EDIT"/><VARIABLE_PARDIS VAR_REF="f" CONTROLSTYLE="LED"/>)",
           false,
           {"2|a|||0|||||-1|-1|0|0|0|0|5", "2|b|||0|||||-1|-1|0|0|0|0|3",
            "2|c|||0|||||-1|-1|0|0|0|0|4", "2|d|||0|||||-1|-1|0|0|0|0|2",
            "2|e|||0|||||-1|-1|0|0|0|0|1", "2|f|||0|||||-1|-1|0|0|0|0|11"}},
          {"EDIT in lower case",
           R"(<VARIABLE_PARDIS VAR_REF="v" CONTROLSTYLE="edit"/>)",
           true,
           {"2|v|||0|||||-1|-1|0|0|0|0|0"}},
          // A later GUI_FORMAT sets only what it names; "%COND%" sets no format of an item.
          {"two formats",
           R"(<VARIABLE_PARDIS VAR_REF="v"><GUI_FORMAT DISPLAY_CONDITION="NOTZERO" ALIGN="LEFT" FORMAT_CONTROL="%.1f"/>
          <GUI_FORMAT FORMAT_CONTROL="%.3f"/><GUI_FORMAT FORMAT_CONTROL="%COND%"/></VARIABLE_PARDIS>)",
           false,
           {"2|v|||2|LEFT|%.3f|||-1|-1|0|0|0|0|1"}},
          {"a format without a display condition",
           R"(<VARIABLE_PARDIS VAR_REF="v"><GUI_FORMAT ALIGN="RIGHT"/></VARIABLE_PARDIS>)",
           false,
           {"2|v|||0|RIGHT||||-1|-1|0|0|0|0|1"}},
          {"variable without VAR_REF",
           R"(<VARIABLE_PARDIS LABEL_REF="l"/><EMPTYFIELD_PARDIS/>)",
           true,
           {"6||||0|||||-1|-1|0|0|0|0|8"}},
          {"methods",
           R"(<METHOD_PARDIS MET_REF="a"/><METHOD_PARDIS MET_REF="b" CONTROLSTYLE="BUTTON"/>)",
           false,
           {"3|a|||0|||||-1|-1|0|0|0|0|0", "3|b|||0|||||-1|-1|0|0|0|0|7"}},
          {"method style in lower case, method without MET_REF",
           R"(<METHOD_PARDIS MET_REF="a" CONTROLSTYLE="button"/><METHOD_PARDIS CONTROLSTYLE="BUTTON"/>)",
           true,
           {"3|a|||0|||||-1|-1|0|0|0|0|0"}},
          {"image", R"(<IMAGE_PARDIS IMAGE_REF="pic"/>)", false, {"5|pic|||0|||||-1|-1|0|0|0|0|0"}},
          {"image without IMAGE_REF", R"(<IMAGE_PARDIS/>)", true, {}},
          // The width goes into the weight field, the height into the height field.
          {"module",
           R"(<MODULE_PARDIS MOD_ID="trend" MOD_PROGID="Trend.Control" MOD_INITSTRING="a=1" WIDTH="300" HEIGHT="200"/>)",
           false,
           {"4|trend|Trend.Control|a=1|0|||||-1|-1|200|300|0|0|0"}},
          {"module without size",
           R"(<MODULE_PARDIS MOD_ID="trend" MOD_PROGID="Trend.Control"/>)",
           false,
           {"4|trend|Trend.Control||0|||||-1|-1|0|0|0|0|0"}},
          {"module without MOD_PROGID or MOD_ID",
           R"(<MODULE_PARDIS MOD_ID="trend"/><MODULE_PARDIS MOD_PROGID="Trend.Control"/>)",
           true,
           {}},
          {"headline with a weight only",
           R"(<HEADLINE_PARDIS LABEL_REF="title" WEIGHT="700"/>)",
           false,
           {"7|title|title||0|||||-1|-1|0|700|0|0|12"}},
          {"headline with every font attribute",
           R"(<HEADLINE_PARDIS LABEL_REF="t" FONTNAME="Arial" COLOR_NORMAL="16711680" COLOR_VISITED="-1" HEIGHT="14" WEIGHT="400" ITALIC="no" UNDERLINE="TRUE"/>)",
           false,
           {"7|t|t||0||||Arial|16711680|-1|14|400|1|1|12"}},
          {"headline without LABEL_REF reads no font",
           R"(<HEADLINE_PARDIS FONTNAME="Arial" COLOR_NORMAL="5" HEIGHT="14" WEIGHT="700" ITALIC="1" UNDERLINE="1"/>)",
           false,
           {"7||||0|||||-1|-1|0|0|0|0|12"}},
          {"the boolean words",
           R"(<HEADLINE_PARDIS LABEL_REF="a" ITALIC="false" UNDERLINE="FALSE"/><HEADLINE_PARDIS LABEL_REF="b" ITALIC="0" UNDERLINE=""/>
          <HEADLINE_PARDIS LABEL_REF="c" ITALIC="False"/>)",
           false,
           {"7|a|a||0|||||-1|-1|0|0|0|0|12", "7|b|b||0|||||-1|-1|0|0|0|1|12",
            "7|c|c||0|||||-1|-1|0|0|0|0|12"}},
          {"empty field and new column",
           R"(<EMPTYFIELD_PARDIS/><NEWCOLUMN_PARDIS/>)",
           false,
           {"6||||0|||||-1|-1|0|0|0|0|8", "6||||0|||||-1|-1|0|0|0|0|9"}},
          {"document order across kinds",
           R"(<VARIABLE_PARDIS VAR_REF="a"/><NEWCOLUMN_PARDIS/><HOR_NAV TARGET="NEXT" PARDIS_REF="q"/><VARIABLE_PARDIS VAR_REF="b"/>)",
           false,
           {"2|a|||0|||||-1|-1|0|0|0|0|1", "6||||0|||||-1|-1|0|0|0|0|9",
            "2|b|||0|||||-1|-1|0|0|0|0|1"}},
          {"unknown elements skipped",
           R"(<SOMETHING/>text<VARIABLE_PARDIS VAR_REF="a"/>)",
           true,
           {"2|a|||0|||||-1|-1|0|0|0|0|1"}},
      },
      [](ReadModel& read) { return itemsOf(*read.store().modules.at(0)->pages.at(0)); },
      [](const std::string& items) { return pagesOfModule(customPage(items)); });
}

TEST(Pages, DeclarationsTypesAndNavigationTable) {
  expectEveryCase(
      {
          {"the two types",
           R"(<PARDIS_DEC PARDIS_ID="a" xsi:type="dn:custompardisdecType" VALIDITY_ID="valid"/>
          <PARDIS_DEC PARDIS_ID="b" xsi:type="dn:singlemodulepardisdecType"/>)",
           false,
           {"a|0|valid|||||", "b|1||||||"}},
          // The type is compared as written, prefix included: another prefix or none is unknown.
          {"a type without the prefix dn",
           R"(<PARDIS_DEC PARDIS_ID="a" xsi:type="custompardisdecType"/>
          <PARDIS_DEC xmlns:x="urn:vexor:dtm:gui-description" PARDIS_ID="b" xsi:type="x:custompardisdecType"/>)",
           false,
           {"a|2||||||", "b|2||||||"}},
          {"without PARDIS_ID or xsi:type",
           R"(<PARDIS_DEC xsi:type="dn:custompardisdecType"/><PARDIS_DEC PARDIS_ID="b"/>
          <PARDIS_DEC PARDIS_ID="c" xsi:type="dn:custompardisdecType"/>)",
           true,
           {"c|0||||||"}},
          {"the five targets",
           R"(<PARDIS_DEC PARDIS_ID="a" xsi:type="dn:custompardisdecType">
            <HOR_NAV TARGET="FIRST" PARDIS_REF="f"/><HOR_NAV TARGET="PREVIOUS" PARDIS_REF="p"/>
            <HOR_NAV TARGET="NEXT" PARDIS_REF="n"/><HOR_NAV TARGET="LAST" PARDIS_REF="l"/>
            <HOR_NAV TARGET="HOME" PARDIS_REF="h"/></PARDIS_DEC>)",
           false,
           {"a|0||f|p|n|l|h"}},
          {"a later target replaces, an unknown word or a missing reference changes nothing",
           R"(<PARDIS_DEC PARDIS_ID="a" xsi:type="dn:custompardisdecType">
            <HOR_NAV TARGET="NEXT" PARDIS_REF="n1"/><HOR_NAV TARGET="NEXT" PARDIS_REF="n2"/>
            <HOR_NAV TARGET="next" PARDIS_REF="x"/><HOR_NAV TARGET="UP" PARDIS_REF="x"/>
            <HOR_NAV TARGET="LAST"/><HOR_NAV PARDIS_REF="x"/></PARDIS_DEC>)",
           true,
           {"a|0||||n2||"}},
          {"other children of the area skipped",
           R"(<PAGE PARDIS_ID="x"/><PARDIS_DEC PARDIS_ID="a" xsi:type="dn:custompardisdecType"/>)",
           true,
           {"a|0||||||"}},
      },
      // Per page kept: identifier, type, validity and the five targets, joined by "|".
      [](ReadModel& read) {
        std::vector<std::string> got;
        for (const auto& p : read.store().modules.at(0)->pages)
          got.push_back(p->id() + "|" + std::to_string(p->displayType) + "|" + p->validityId + "|" +
                        p->first + "|" + p->previous + "|" + p->next + "|" + p->last + "|" +
                        p->home);
        return got;
      },
      pagesOfModule);
}

TEST(Pages, TwoPagesOfOneIdentifierAreBothKeptAndTheFirstIsFound) {
  ReadModel read(pagesOfModule(customPage(R"(<VARIABLE_PARDIS VAR_REF="a"/>)") +
                               customPage(R"(<VARIABLE_PARDIS VAR_REF="b"/>)")));
  ASSERT_EQ(read.result, S_OK);
  const auto& m = *read.store().modules[0];
  ASSERT_EQ(m.pages.size(), 2u);
  EXPECT_EQ(m.findChild("p"), m.pages[0].get());
  Variant items;
  std::string image;
  std::int32_t rwro = -1;
  EXPECT_EQ(read.model->GetDisplayItems("m", "p", &image, &items, &rwro), S_OK);
  EXPECT_EQ(items.array().get(0, 0).toText(), "a");
}

const char* kPagesWithEveryKind = R"(
  <FUNCTION_ID ID="1"><MODULE MOD_REF="m"/><MODULE MOD_REF="n"/><MODULE MOD_REF="m"/></FUNCTION_ID>
  <MODULE_DEC MOD_ID="m"><PARDIS_AREA>
    <PARDIS_DEC PARDIS_ID="all" xsi:type="dn:singlemodulepardisdecType" VALIDITY_ID="ok">
      <VARIABLE_PARDIS VAR_REF="level" LABEL_REF="tag" LEGEND="1.2" HELPREF="help" CONTROLSTYLE="STATIC">
        <GUI_FORMAT DISPLAY_CONDITION="OFFLINE" ALIGN="LEFT" FORMAT_CONTROL="%.2f"/></VARIABLE_PARDIS>
      <METHOD_PARDIS MET_REF="reset" CONTROLSTYLE="BUTTON"/>
      <IMAGE_PARDIS IMAGE_REF="pic"/>
      <MODULE_PARDIS MOD_ID="trend" MOD_PROGID="Trend.Control" MOD_INITSTRING="a=1" WIDTH="300" HEIGHT="200"/>
      <HEADLINE_PARDIS LABEL_REF="title" FONTNAME="Arial" COLOR_NORMAL="255" HEIGHT="12" WEIGHT="700" ITALIC="1"/>
      <EMPTYFIELD_PARDIS/>
      <NEWCOLUMN_PARDIS/>
      <HOR_NAV TARGET="HOME" PARDIS_REF="start"/><HOR_NAV TARGET="PREVIOUS" PARDIS_REF="before"/>
    </PARDIS_DEC>
    <PARDIS_DEC PARDIS_ID="empty" xsi:type="dn:custompardisdecType"/>
  </PARDIS_AREA></MODULE_DEC>
  <MODULE_DEC MOD_ID="n"/>)";

TEST(Pages, DisplayItemsFifteenColumnsOfEveryKind) {
  ReadModel read(kPagesWithEveryKind);
  ASSERT_EQ(read.result, S_OK);
  Variant items;
  std::string image = "keep";
  std::int32_t rwro = -1;
  EXPECT_EQ(read.model->GetDisplayItems("m", "all", &image, &items, &rwro), S_OK);
  EXPECT_EQ(image, "");
  EXPECT_EQ(rwro, 0);
  // Strings 8, numbers 3, flags 11 (VT codes), each followed by its text.
  const std::vector<std::vector<std::string>> expected = {
      {"8:level", "8:tag", "8:1.2", "3:3", "8:LEFT", "8:%.2f", "3:2", "3:2", "8:", "3:-1", "3:-1",
       "3:0", "3:0", "11:False", "11:False"},
      {"8:reset", "8:", "8:", "3:0", "8:", "8:", "3:3", "3:7", "8:", "3:-1", "3:-1", "3:0", "3:0",
       "11:False", "11:False"},
      {"8:pic", "8:", "8:", "3:0", "8:", "8:", "3:5", "3:0", "8:", "3:-1", "3:-1", "3:0", "3:0",
       "11:False", "11:False"},
      {"8:trend", "8:Trend.Control", "8:a=1", "3:0", "8:", "8:", "3:4", "3:0", "8:", "3:-1", "3:-1",
       "3:200", "3:300", "11:False", "11:False"},
      {"8:title", "8:title", "8:", "3:0", "8:", "8:", "3:7", "3:12", "8:Arial", "3:255", "3:-1",
       "3:12", "3:700", "11:True", "11:False"},
      {"8:", "8:", "8:", "3:0", "8:", "8:", "3:6", "3:8", "8:", "3:-1", "3:-1", "3:0", "3:0",
       "11:False", "11:False"},
      {"8:", "8:", "8:", "3:0", "8:", "8:", "3:6", "3:9", "8:", "3:-1", "3:-1", "3:0", "3:0",
       "11:False", "11:False"},
  };
  EXPECT_EQ(rowsOf(items), expected);

  std::string label = "keep", validity = "keep";
  DisplayType type = DISPLAY_UNKNOWN;
  EXPECT_EQ(read.model->GetDisplayInfo("m", "all", &label, &type, &validity), S_OK);
  EXPECT_EQ(label + "|" + std::to_string(type) + "|" + validity, "|1|ok");
  std::string first = "k", previous = "k", next = "k", last = "k", home = "k";
  EXPECT_EQ(read.model->GetDisplayButtonNav("m", "all", &first, &previous, &next, &last, &home),
            S_OK);
  EXPECT_EQ(first + "|" + previous + "|" + next + "|" + last + "|" + home, "|before|||start");
}

TEST(Pages, PageMembersForMissingPagesAndModules) {
  ReadModel read(kPagesWithEveryKind);
  ASSERT_EQ(read.result, S_OK);
  auto& store = read.store();
  // A page that only the second module "m" holds: a description gives every declaration of
  // "m" to the first module, so the page is added by hand.
  auto later = std::make_unique<PardisDecl>();
  later->setId("later");
  later->items.push_back(DisplayItem{});
  later->rwroCond = 1;
  store.modules[2]->addPage(std::move(later));

  struct Row {
    const char* module;
    const char* page;
    plat::HRESULT items;
    std::int32_t rwro;  // -1: not written
    bool hasTable;
    plat::HRESULT info;
  } rows[] = {
      {"m", "empty", S_FALSE, 0, false, S_OK},  // a page without items
      {"m", "later", S_OK, 1, true, S_FALSE},   // found by the items search alone
      {"m", "none", S_FALSE, -1, false, S_FALSE}, {"x", "all", S_FALSE, -1, false, S_FALSE},
      {"n", "all", S_FALSE, -1, false, S_FALSE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.module) + "/" + r.page);
    Variant items(7);
    std::string image = "keep";
    std::int32_t rwro = -1;
    EXPECT_EQ(read.model->GetDisplayItems(r.module, r.page, &image, &items, &rwro), r.items);
    EXPECT_EQ(image, "");  // always written
    EXPECT_EQ(rwro, r.rwro);
    EXPECT_EQ(items.isArray(), r.hasTable);
    if (!r.hasTable) EXPECT_EQ(items.toText(), "7");
    std::string label = "keep", validity = "keep";
    DisplayType type = DISPLAY_CUSTOM;
    std::string f = "keep", p = "keep", n = "keep", l = "keep", h = "keep";
    EXPECT_EQ(read.model->GetDisplayInfo(r.module, r.page, &label, &type, &validity), r.info);
    EXPECT_EQ(read.model->GetDisplayButtonNav(r.module, r.page, &f, &p, &n, &l, &h), r.info);
    if (r.info == S_FALSE) {
      EXPECT_EQ(label + validity + f + p + n + l + h, "keepkeepkeepkeepkeepkeepkeep");
      EXPECT_EQ(type, DISPLAY_CUSTOM);
    }
  }
}

// The pages a menu with the read/write condition names get the mark; nothing clears it, and
// pages of other modules or named only by other menus keep none.
TEST(ConditionalPages, PagesNamedByConditionalMenusAreMarked) {
  const std::string pages = customPage("", "byCond") + customPage("", "byRwro") +
                            customPage("", "notMarked") + customPage("", "byRoot") +
                            customPage("", "twice") + customPage("", "twice") +
                            customPage("", "plain");
  ReadModel read(R"(
    <FUNCTION_ID ID="1"><MODULE MOD_REF="m"/><MODULE MOD_REF="o"/></FUNCTION_ID>
    <MODULE_DEC MOD_ID="m">
      <NAVIGATION_AREA>
        <MENU MENU_REF="a" PARDIS_REF="byRoot"/>
        <MENU_DEC MENU_ID="a">
          <VARIABLE_NAV VAR_REF="v" PARDIS_REF="byCond" COND="1"/>
          <METHOD_NAV MET_REF="x" PARDIS_REF="twice"/>
        </MENU_DEC>
        <MENU_DEC MENU_ID="b" RWRO_COND="1"><MENU MENU_REF="c" PARDIS_REF="byRwro"/></MENU_DEC>
        <MENU_DEC MENU_ID="c" RWRO_COND="0">
          <VARIABLE_NAV VAR_REF="v" PARDIS_REF="notMarked" COND="1"/>
        </MENU_DEC>
        <MENU_DEC MENU_ID="d"><VARIABLE_NAV VAR_REF="v" PARDIS_REF="byCond"/>
          <VARIABLE_NAV VAR_REF="v" PARDIS_REF="plain"/></MENU_DEC>
      </NAVIGATION_AREA>
      <PARDIS_AREA>)" +
                 pages + R"(</PARDIS_AREA>
    </MODULE_DEC>
    <MODULE_DEC MOD_ID="o"><PARDIS_AREA>)" +
                 customPage("", "byCond") + R"(</PARDIS_AREA></MODULE_DEC>)");
  ASSERT_EQ(read.result, S_OK);
  std::vector<std::string> marks;
  for (const auto& module : read.store().modules)
    for (const auto& page : module->pages)
      marks.push_back(module->id() + "/" + page->id() + "=" + std::to_string(page->rwroCond));
  EXPECT_EQ(marks,
            (std::vector<std::string>{"m/byCond=1", "m/byRwro=1", "m/notMarked=0", "m/byRoot=0",
                                      "m/twice=1", "m/twice=1", "m/plain=0", "o/byCond=0"}));
  Variant items;
  std::string image;
  std::int32_t rwro = -1;
  EXPECT_EQ(read.model->GetDisplayItems("m", "byCond", &image, &items, &rwro), S_FALSE);
  EXPECT_EQ(rwro, 1);
}

}  // namespace
