// The declaration areas as the readers take them: identifiers, data types, handling, formats,
// enumeration items, images, and the readers' own tolerance under a looser schema.
#include <gtest/gtest.h>

#include "guifw/xmlreader/tests/description_fixture.h"

using namespace guixml_testing;
using namespace CRVH__000GUIXMLREADERLib;
using CRVH__000GuiXmlReader::VariableDecl;

namespace {

TEST(Declarations, VariablesAsTheirChildrenSayTable) {
  struct Row {
    const char* name;
    const char* decl;
    bool loose;
    VarType type;
    HandlingType handling;
  } rows[] = {
      {"float", R"(<VAR_DEC VAR_ID="v"><DATATYPE>DD_FLOAT</DATATYPE></VAR_DEC>)", false,
       TYPE_DD_FLOAT, kREADWRITE},
      {"password", R"(<VAR_DEC VAR_ID="v"><DATATYPE>DD_PASSWORD</DATATYPE></VAR_DEC>)", false,
       TYPE_DD_PASSWORD, kREADWRITE},
      {"blank before the word", R"(<VAR_DEC VAR_ID="v"><DATATYPE> DD_FLOAT</DATATYPE></VAR_DEC>)",
       true, TYPE_UNKNOWN, kREADWRITE},
      {"comment last", R"(<VAR_DEC VAR_ID="v"><DATATYPE>DD_INT8<!-- x --></DATATYPE></VAR_DEC>)",
       false, TYPE_UNKNOWN, kREADWRITE},
      {"empty datatype", R"(<VAR_DEC VAR_ID="v"><DATATYPE/></VAR_DEC>)", true, TYPE_UNKNOWN,
       kREADWRITE},
      {"handling", R"(<VAR_DEC VAR_ID="v"><MODIFIER HANDLING="WRITEONLY"/></VAR_DEC>)", false,
       TYPE_UNKNOWN, kWRITEONLY},
      {"cond handling", R"(<VAR_DEC VAR_ID="v"><MODIFIER HANDLING="COND"/></VAR_DEC>)", false,
       TYPE_UNKNOWN, kCONDITIONAL},
      {"lower-case handling", R"(<VAR_DEC VAR_ID="v"><MODIFIER HANDLING="readonly"/></VAR_DEC>)",
       true, TYPE_UNKNOWN, kREADWRITE},
      {"not unique", R"(<VAR_DEC VAR_ID="__1ab"/>)", false, TYPE_DD_NOTUNIQUE, kREADWRITE},
      {"four characters", R"(<VAR_DEC VAR_ID="__12"/>)", false, TYPE_UNKNOWN, kREADWRITE},
      {"a line break inside", "<VAR_DEC VAR_ID=\"__1ab\">\n</VAR_DEC>", false, TYPE_UNKNOWN,
       kREADWRITE},
      {"no digit third", R"(<VAR_DEC VAR_ID="__abc"/>)", false, TYPE_UNKNOWN, kREADWRITE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ReadModel read(r.decl, 1, r.loose);
    ASSERT_EQ(read.result, plat::S_OK);
    ASSERT_EQ(read.store().variables.size(), 1u);
    EXPECT_EQ(read.store().variables[0]->dataType, r.type);
    EXPECT_EQ(read.store().variables[0]->handling, r.handling);
  }
}

TEST(Declarations, DatatypeAttributesFormatsAndValues) {
  ReadModel read(R"(
    <VAR_DEC VAR_ID="v">
      <DATATYPE STORAGE="DYNAMIC" SIZE_IN_BIT="16" COND="2">DD_UINT16</DATATYPE>
      <GUI_FORMAT DISPLAY_CONDITION="NOTZERO" FORMAT_CONTROL="%.2f" ALIGN="RIGHT"/>
      <GUI_FORMAT FORMAT_CONTROL="%COND%"/>
      <VALUE SOURCE="device">12</VALUE>
    </VAR_DEC>
    <VAR_DEC VAR_ID="w"><GUI_FORMAT FORMAT_CONTROL="%COND%"/></VAR_DEC>)");
  ASSERT_EQ(read.result, plat::S_OK);
  const VariableDecl& v = *read.store().variables[0];
  EXPECT_EQ(v.storage, 2);
  EXPECT_EQ(v.sizeInBit, 16);
  EXPECT_EQ(v.conditionalAttribute, 2);
  EXPECT_EQ(v.dataType, TYPE_DD_UINT16);
  EXPECT_EQ(v.displayCondition, kDISPLAYNOTZERO);
  EXPECT_EQ(v.format, "%.2f");  // "%COND%" sets only the flag
  EXPECT_EQ(v.alignment, "RIGHT");
  EXPECT_EQ(v.conditionalFormat, 1);
  const VariableDecl& w = *read.store().variables[1];
  EXPECT_EQ(w.format, "");
  EXPECT_EQ(w.conditionalFormat, 1);
}

TEST(Declarations, EnumerationItemsKeepEveryValueTheIndexTheFirst) {
  ReadModel read(R"(
    <VAR_DEC VAR_ID="mode">
      <ENUM_ITEM VALUE="3" DDSTRING="three"/>
      <ENUM_ITEM VALUE="1"/>
      <ENUM_ITEM VALUE="3" DDSTRING="again"/>
      <ENUM_ITEM DDSTRING="no value"/>
      <ENUM_ITEM VALUE=" -7x"/>
    </VAR_DEC>)",
                 1, true);
  ASSERT_EQ(read.result, plat::S_OK);
  const auto& items = read.store().variables[0]->enumItems;
  ASSERT_EQ(items.items().size(), 4u);
  EXPECT_EQ(items.items()[0]->value, 3);
  EXPECT_EQ(items.items()[0]->ddString(), "three");
  EXPECT_EQ(items.items()[1]->ddString(), "");
  EXPECT_EQ(items.items()[3]->value, -7);
  EXPECT_EQ(items.findChild("3"), items.items()[0].get());
  EXPECT_EQ(items.findEnumItem(3, ""), items.items()[0].get());
}

TEST(Declarations, IdentifiersListsAndTheIndex) {
  ReadModel read(R"(
    <LABEL_DEC LABEL_ID="tag"/>
    <VAR_DEC VAR_ID="v"><DATATYPE>DD_INT8</DATATYPE></VAR_DEC>
    <VAR_DEC VAR_ID="v"><DATATYPE>DD_INT16</DATATYPE></VAR_DEC>
    <VAR_DEC VAR_ID=""/>
    <MET_DEC MET_ID="reset"><MODIFIER HANDLING="READONLY"/></MET_DEC>
    <IMAGE_DEC IMAGE_ID="logo"><REGULAR IREF="r.png"/><SMALL IREF="s.png"/><LINK HELPID="42" MENU="root"/></IMAGE_DEC>)");
  ASSERT_EQ(read.result, plat::S_OK);
  auto& s = read.store();
  ASSERT_EQ(s.variables.size(), 3u);
  EXPECT_EQ(s.declIndex.findChild("v"), s.variables[0].get());
  EXPECT_EQ(s.declIndex.findChild(""), nullptr);
  ASSERT_EQ(s.labels.size(), 1u);
  EXPECT_EQ(s.declIndex.findChild("tag"), s.labels[0].get());
  ASSERT_EQ(s.methods.size(), 1u);
  EXPECT_EQ(s.methods[0]->handling, kREADONLY);
  ASSERT_EQ(s.images.size(), 1u);
  EXPECT_EQ(s.images[0]->images[0], "r.png");
  EXPECT_EQ(s.images[0]->images[1], "");
  EXPECT_EQ(s.images[0]->images[2], "s.png");
  EXPECT_EQ(s.images[0]->helpId, 42);
  EXPECT_EQ(s.images[0]->linkMenu, "root");
}

TEST(Declarations, AnElementWithoutItsIdentifierEndsItsAreaOnly) {
  ReadModel read(R"(
    <VAR_DEC VAR_ID="a"/>
    <VAR_DEC><DATATYPE>DD_FLOAT</DATATYPE></VAR_DEC>
    <VAR_DEC VAR_ID="b"/>
    <MET_DEC MET_ID="m1"/>
    <MET_DEC/>
    <MET_DEC MET_ID="m2"/>
    <LABEL_DEC LABEL_ID="l"/>)",
                 1, true);
  ASSERT_EQ(read.result, plat::S_OK);
  auto& s = read.store();
  ASSERT_EQ(s.variables.size(), 1u);
  EXPECT_EQ(s.variables[0]->id(), "a");
  ASSERT_EQ(s.methods.size(), 1u);
  EXPECT_EQ(s.labels.size(), 1u);
}

TEST(Declarations, ReadLongReadsAsAStringToLongConversion) {
  struct Row {
    const char* text;
    std::int32_t value;
  } rows[] = {{"12", 12},
              {" \t-5", -5},
              {"+7", 7},
              {"12abc", 12},
              {"abc", 0},
              {"", 0},
              {"- 1", 0},
              {"99999999999", INT32_MAX},
              {"-99999999999", INT32_MIN}};
  for (const Row& r : rows) EXPECT_EQ(CRVH__000GuiXmlReader::readLong(r.text), r.value) << r.text;
}

}  // namespace
